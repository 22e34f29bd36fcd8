// A set of flags over an enum class whose values are single bits (masks). Keeps the raw word for files
// and for the SDL calls that want one, and keeps call sites free of casts.

#pragma once

#include <initializer_list>
#include <type_traits>

template <class Enum> class ZEFlags
{
    static_assert(std::is_enum_v<Enum>, "ZEFlags holds the bits of an enumeration");

public:
    using Bits = std::underlying_type_t<Enum>;

    constexpr ZEFlags() = default;
    constexpr ZEFlags(Enum flag) : mBits(static_cast<Bits>(flag)) {}
    constexpr ZEFlags(std::initializer_list<Enum> flags)
    {
        for (Enum flag : flags)
            Set(flag);
    }

    // For words read from a file or handed over by a library.
    static constexpr ZEFlags FromBits(Bits bits)
    {
        ZEFlags flags;
        flags.mBits = bits;
        return flags;
    }

    constexpr Bits GetBits() const { return mBits; }

    // True when every bit of the flag is set.
    constexpr bool Has(Enum flag) const
    {
        return (mBits & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
    }
    constexpr bool HasAny(ZEFlags other) const { return (mBits & other.mBits) != 0; }
    constexpr bool IsEmpty() const { return mBits == 0; }

    constexpr ZEFlags& Set(Enum flag, bool on = true)
    {
        if (on)
            mBits = static_cast<Bits>(mBits | static_cast<Bits>(flag));
        else
            Clear(flag);
        return *this;
    }
    constexpr ZEFlags& Clear(Enum flag)
    {
        mBits = static_cast<Bits>(mBits & ~static_cast<Bits>(flag));
        return *this;
    }
    constexpr ZEFlags& Toggle(Enum flag)
    {
        mBits = static_cast<Bits>(mBits ^ static_cast<Bits>(flag));
        return *this;
    }

    constexpr ZEFlags operator|(ZEFlags other) const
    {
        return FromBits(static_cast<Bits>(mBits | other.mBits));
    }
    constexpr ZEFlags operator&(ZEFlags other) const
    {
        return FromBits(static_cast<Bits>(mBits & other.mBits));
    }
    constexpr ZEFlags& operator|=(ZEFlags other)
    {
        mBits = static_cast<Bits>(mBits | other.mBits);
        return *this;
    }
    constexpr ZEFlags& operator&=(ZEFlags other)
    {
        mBits = static_cast<Bits>(mBits & other.mBits);
        return *this;
    }
    constexpr bool operator==(const ZEFlags&) const = default;

private:
    Bits mBits = 0;
};
