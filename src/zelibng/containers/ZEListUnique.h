// A list that appends a value only when it does not hold it yet.
#pragma once

#include "zelibng/containers/ZEList.h"

template <typename T> class ZEListUnique : public ZEList<T>
{
public:
    using ZEList<T>::InsertLast;

    // A value already present stays where it is, and the cursor rests on it.
    void InsertLast(const T& item)
    {
        if (this->Find(item, true) < 0)
            ZEList<T>::InsertLast(item);
    }
};
