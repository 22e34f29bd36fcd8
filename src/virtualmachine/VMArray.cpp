/*
 * Bounds-checks writes into a byte vector and resizes it; Resize and Append can move the buffer,
 * so pointers from GetPtr must be fetched again afterwards.
 */
#include "virtualmachine/VMArray.h"

#include <cstring>

bool VMArray::Set(std::int32_t offset, const void* bytes, std::int32_t length)
{
    if (!Holds(offset, length))
        return false;
    if (length > 0)
        std::memcpy(maubData.data() + offset, bytes, static_cast<std::size_t>(length));
    return true;
}

void VMArray::Resize(std::int32_t size, bool keep)
{
    if (size <= 0) {
        // The swap releases the capacity, which clear would keep.
        std::vector<std::uint8_t>().swap(maubData);
        return;
    }
    // Without this, old bytes would survive the resize.
    if (!keep)
        maubData.clear();
    maubData.resize(static_cast<std::size_t>(size), 0);
}

void VMArray::Append(const void* bytes, std::int32_t length)
{
    if (length <= 0)
        return;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    maubData.insert(maubData.end(), first, first + length);
}
