// A byte array, the storage unit of the script machine: instance members, local variables, temporaries
// and parameters are all one of these. Cells inside it need not be aligned, so callers copy bytes.

#pragma once

#include <cstdint>
#include <vector>

class VMArray
{
public:
    std::int32_t Size() const { return static_cast<std::int32_t>(maubData.size()); }

    // The byte at that offset; the caller has checked that it lies inside.
    std::uint8_t* GetPtr(std::int32_t offset) { return maubData.data() + offset; }
    const std::uint8_t* GetPtr(std::int32_t offset) const { return maubData.data() + offset; }

    // Copies LENGTH bytes to OFFSET; false, and nothing copied, when they would not lie wholly inside.
    bool Set(std::int32_t offset, const void* bytes, std::int32_t length);

    // A size of 0 or less empties the array and frees its buffer. Otherwise the array holds that many
    // bytes, zero-filled, except that with KEEP the first bytes that both sizes share are kept.
    void Resize(std::int32_t size, bool keep);

    // Adds LENGTH bytes at the end.
    void Append(const void* bytes, std::int32_t length);

    // True when the LENGTH bytes from OFFSET lie wholly inside the array.
    bool Holds(std::int64_t offset, std::int64_t length) const
    {
        return offset >= 0 && length >= 0 && offset + length <= static_cast<std::int64_t>(maubData.size());
    }

private:
    std::vector<std::uint8_t> maubData;
};

// The static area shared by all machines. Nothing gives it a size, so every static operand lies outside it.
class VMStaticArea : public VMArray
{};
