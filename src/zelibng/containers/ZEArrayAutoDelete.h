// An array of pointers that owns what they point to: emptying it or destroying it deletes every object
// it still holds.
#pragma once

#include "zelibng/containers/ZEArray.h"

#include <type_traits>

template <typename T> class ZEArrayAutoDelete : public ZEArray<T>
{
    static_assert(std::is_pointer_v<T>, "ZEArrayAutoDelete holds pointers");

public:
    ZEArrayAutoDelete() = default;
    ZEArrayAutoDelete(const ZEArrayAutoDelete&) = delete;
    ZEArrayAutoDelete& operator=(const ZEArrayAutoDelete&) = delete;
    ~ZEArrayAutoDelete() { Destroy(); }

    void Destroy()
    {
        for (T item : *this)
            delete item;
        ZEArray<T>::Destroy();
    }
};
