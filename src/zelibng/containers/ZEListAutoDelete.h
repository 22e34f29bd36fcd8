// A list of pointers that owns what they point to, but only at the end: its destructor deletes every
// object still held. Removing an item or emptying the list deletes nothing, so whoever takes an item
// out frees it. Resize grows with null pointers, which the owner fills while reading a stream.
#pragma once

#include "zelibng/containers/ZEList.h"

#include <type_traits>

template <typename T> class ZEListAutoDelete : public ZEList<T>
{
    static_assert(std::is_pointer_v<T>, "ZEListAutoDelete holds pointers");

public:
    ZEListAutoDelete() = default;
    ZEListAutoDelete(const ZEListAutoDelete&) = delete;
    ZEListAutoDelete& operator=(const ZEListAutoDelete&) = delete;
    ~ZEListAutoDelete()
    {
        for (T item : *this)
            delete item;
    }
};
