/*
 * Checks two small value helpers: a set of flags over an enum, and the conversion of
 * floating-point numbers to integers. The flag tests compare the raw word after each change, since
 * that word is what gets stored. The narrowing tests fix results for inputs where a plain C++ cast
 * would be undefined, such as NaN, infinity and values out of range.
 */
#include "zelibng/base/ZEFlags.h"
#include "zelibng/base/ZENarrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

enum class Blit : std::uint16_t
{
    Alpha = 0x0001,
    Keying = 0x0002,
    Mirror = 0x0100,
};

}   // namespace

TEST(Flags, SetClearAndTestSingleBits)
{
    ZEFlags<Blit> flags{Blit::Alpha, Blit::Mirror};
    EXPECT_TRUE(flags.Has(Blit::Alpha));
    EXPECT_FALSE(flags.Has(Blit::Keying));
    EXPECT_EQ(flags.GetBits(), 0x0101);

    // Clear returns the flags themselves, so calls can be chained: 0x0101 becomes 0x0100 and then
    // 0x0102.
    flags.Clear(Blit::Alpha).Set(Blit::Keying);
    EXPECT_EQ(flags.GetBits(), 0x0102);
    // With false as its second argument Set clears the bit, leaving only 0x0002.
    flags.Set(Blit::Mirror, false);
    EXPECT_EQ(flags, ZEFlags<Blit>(Blit::Keying));
    flags.Toggle(Blit::Keying);
    EXPECT_TRUE(flags.IsEmpty());
}

TEST(Flags, WordsRoundTripAndCombine)
{
    const auto stored = ZEFlags<Blit>::FromBits(0x0103);
    EXPECT_TRUE(stored.Has(Blit::Alpha));
    EXPECT_TRUE(stored.Has(Blit::Keying));
    EXPECT_TRUE(stored.Has(Blit::Mirror));
    EXPECT_EQ((ZEFlags<Blit>(Blit::Alpha) | Blit::Keying).GetBits(), 0x0003);
    EXPECT_EQ((stored & Blit::Mirror).GetBits(), 0x0100);
    EXPECT_TRUE(stored.HasAny(ZEFlags<Blit>{Blit::Keying}));
    EXPECT_FALSE(ZEFlags<Blit>(Blit::Alpha).HasAny(Blit::Mirror));
}

TEST(Narrow, DefinedForEveryInput)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fraction is dropped towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(ZENarrow<int>(2.9f), 2);
    EXPECT_EQ(ZENarrow<int>(-2.9f), -2);
    EXPECT_EQ(ZENarrow<std::uint16_t>(639.99f), 639);
    // A negative value wraps as an integer narrows, as the screen arithmetic expects.
    EXPECT_EQ(ZENarrow<std::uint16_t>(-1.0f), 65535);
    // 65539 is reduced modulo 65536, which leaves 3.
    EXPECT_EQ(ZENarrow<std::uint16_t>(65536.0f + 3.0f), 3);
    EXPECT_EQ(ZENarrow<int>(nan), 0);
    EXPECT_EQ(ZENarrow<std::uint16_t>(nan), 0);
    // A 64-bit target has no wider integer to wrap from, so values beyond its range stop at its
    // limits.
    EXPECT_EQ(ZENarrow<std::int64_t>(inf), INT64_MAX);
    EXPECT_EQ(ZENarrow<std::int64_t>(-inf), INT64_MIN);
    EXPECT_EQ(ZENarrow<std::int64_t>(1e30), INT64_MAX);
    EXPECT_EQ(ZENarrow<std::int64_t>(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(ZENarrow<std::uint8_t>(255.5), 255);
}
