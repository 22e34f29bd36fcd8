// The blit entry points: the plain copy's halving, doubling and tables, the colour-key mark, the
// alpha dispatch, keying, constant alpha, the cursor's tint, box clipping, and blits whose boxes
// hang off their surfaces.

#include "ScreenFixture.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/graphics/ZEBlendRules.h"
#include "zelibng/graphics/ZEChannelBlitters.h"
#include "zelibng/graphics/ZEFastBlitters.h"
#include "zelibng/graphics/ZEPixelFormat.h"
#include "zelibng/graphics/ZEStretchBlitters.h"

#include <functional>

namespace {

using Box = ZEGeoBoundingBox2D;

// Runs each test once per screen format given at the end of the file. Expected values therefore go
// through helpers such as Pack, White and Transparent wherever the two layouts differ.
class Blit : public ScreenTest
{
protected:
    // A surface whose pixel (x, y) is pattern(x, y).
    std::uint32_t Patterned(std::uint16_t width, std::uint16_t height,
                            const std::function<std::uint16_t(int, int)>& pattern)
    {
        const std::uint32_t id = MakeSurface(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixel(id, x, y, pattern(x, y));
        return id;
    }
    // Gives each pixel a value that tells where it came from, unique while x stays below 100. The
    // 1 keeps it from being 0, the value of an unwritten pixel in the surfaces made here without a
    // colour.
    static std::uint16_t Coordinates(int x, int y) { return static_cast<std::uint16_t>(1 + x + 100 * y); }
};

TEST_P(Blit, HalvingTakesEvenPixelsOfEvenRows)
{
    const std::uint32_t source = Patterned(64, 64, Coordinates);
    const std::uint32_t destination = MakeSurface(32, 32);
    const Box from(0.0f, 0.0f, 64.0f, 64.0f), to(0.0f, 0.0f, 32.0f, 32.0f);
    ASSERT_TRUE(mpManager->Blit(source, &from, destination, &to, {}));
    // Steps of 7 and 5 visit both odd and even destination pixels without checking all of them.
    for (int y = 0; y < 32; y += 7)
        for (int x = 0; x < 32; x += 5)
            EXPECT_EQ(Pixel(destination, x, y), Coordinates(2 * x, 2 * y));
}

TEST_P(Blit, DoublingWritesBlocks)
{
    const std::uint32_t source = Patterned(64, 64, Coordinates);
    const std::uint32_t destination = MakeSurface(128, 128);
    const Box from(0.0f, 0.0f, 64.0f, 64.0f), to(0.0f, 0.0f, 128.0f, 128.0f);
    ASSERT_TRUE(mpManager->Blit(source, &from, destination, &to, {}));
    for (int y = 0; y < 128; y += 9)
        for (int x = 0; x < 128; x += 11)
            EXPECT_EQ(Pixel(destination, x, y), Coordinates(x / 2, y / 2));
}

TEST_P(Blit, StretchTables)
{
    // An entry says how many destination pixels one source pixel covers, so the len entries add up
    // to count. They are copied into a vector because the owning pointer goes away when the lambda
    // returns.
    const auto table = [](int len, int count) {
        const auto entries = Reference::build_ref(len, count);
        std::vector<std::uint32_t> values(entries.get(), entries.get() + len);
        return values;
    };
    // When enlarging, the entries share out the remainder, as 7 over 3 does with 3, 2, 2. When
    // shrinking, a 0 marks a source pixel that is skipped.
    EXPECT_EQ(table(4, 8), (std::vector<std::uint32_t>{2, 2, 2, 2}));
    EXPECT_EQ(table(8, 4), (std::vector<std::uint32_t>{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(table(3, 7), (std::vector<std::uint32_t>{3, 2, 2}));
    // One source pixel may cover more than a byte counts.
    EXPECT_EQ(table(1, 300), (std::vector<std::uint32_t>{300}));

    // 4 x 1 to 8 x 1 is not a doubling of both sides: the tables write every pixel twice.
    const std::uint32_t source = Patterned(4, 1, Coordinates);
    const std::uint32_t destination = MakeSurface(8, 1);
    const Box from(0.0f, 0.0f, 4.0f, 1.0f), to(0.0f, 0.0f, 8.0f, 1.0f);
    ASSERT_TRUE(mpManager->Blit(source, &from, destination, &to, {}));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(destination, x, 0), Coordinates(x / 2, 0));

    // 8 to 4 keeps the odd columns, the tables being read from their far end.
    const std::uint32_t wide = Patterned(8, 3, Coordinates);
    const std::uint32_t narrow = MakeSurface(4, 1);
    const Box all(0.0f, 0.0f, 8.0f, 3.0f), shrunk(0.0f, 0.0f, 4.0f, 1.0f);
    ASSERT_TRUE(mpManager->Blit(wide, &all, narrow, &shrunk, {}));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Pixel(narrow, x, 0), Coordinates(2 * x + 1, 2));
}

TEST_P(Blit, TheKeyMarkStaysUntilTheSourceIsADestination)
{
    // Column 1 holds the transparent colour in each row, so a keyed copy leaves that column of the
    // destination as it was.
    const std::uint32_t source =
        Patterned(4, 4, [this](int x, int) { return x == 1 ? Transparent() : 0x0101; });
    const std::uint32_t destination = MakeSurface(4, 4, 0x0202);
    ASSERT_TRUE(mpManager->Blit(source, nullptr, destination, nullptr, ZEBlit::Transparent));
    EXPECT_EQ(Pixel(destination, 1, 0), 0x0202);
    EXPECT_EQ(Pixel(destination, 0, 0), 0x0101);

    // A new destination with its own colour tells a skipped pixel (0x0303) from one copied here
    // and from one left by the first blit.
    const std::uint32_t second = MakeSurface(4, 4, 0x0303);
    ASSERT_TRUE(mpManager->Blit(source, nullptr, second, nullptr, {}));
    EXPECT_EQ(Pixel(second, 1, 2), 0x0303) << "still keyed without the flag";

    // Writing into the source ends its keying. It also overwrites the picture with colours that
    // are not transparent, so the next step has to put one transparent pixel back before there is
    // anything to check.
    ASSERT_TRUE(mpManager->Blit(second, nullptr, source, nullptr, {}));
    const std::uint32_t third = MakeSurface(4, 4, 0x0404);
    SetPixel(source, 1, 1, Transparent());
    ASSERT_TRUE(mpManager->Blit(source, nullptr, third, nullptr, {}));
    EXPECT_EQ(Pixel(third, 1, 1), Transparent()) << "the mark went when the source was a destination";
}

TEST_P(Blit, SizesOfNothingDrawNothing)
{
    const std::uint32_t source = MakeSurface(8, 8, 0x1111);
    const std::uint32_t destination = MakeSurface(8, 8, 0x2222);
    // The first box is half a pixel wide and the second has its corners swapped; flat, below, has
    // a width but no height. Each covers no whole pixel.
    const Box empty(2.0f, 2.0f, 2.5f, 6.0f), inverted(6.0f, 6.0f, 2.0f, 2.0f), good(0.0f, 0.0f, 4.0f, 4.0f);
    const Box flat(2.0f, 2.0f, 6.0f, 2.0f);
    const std::uint16_t key = 0x001F;
    // The return value tells a refusal from a blit that merely had nothing to draw. The plain copy
    // answers false for either box being empty, while the calls further down answer true.
    EXPECT_FALSE(mpManager->Blit(source, &empty, destination, &good, {}));
    EXPECT_FALSE(mpManager->Blit(source, &good, destination, &inverted, {}));
    // Only the plain copy, the keying and the channel alpha refuse an empty destination.
    EXPECT_FALSE(mpManager->BlitAlphaKeying(source, &good, destination, &inverted, key, 50, {}));
    EXPECT_FALSE(mpManager->BlitAlphaKeying(source, &good, destination, &flat, key, 50, {}));
    EXPECT_FALSE(mpManager->BlitAlpha(source, &good, destination, &flat, source, ZEBlit::Transparent));
    // An empty source box against a real destination is a stretch by which nothing is drawn.
    EXPECT_TRUE(mpManager->BlitAlphaKeying(source, &empty, destination, &good, key, 50, {}));
    EXPECT_TRUE(mpManager->BlitAlpha(source, &empty, destination, &good, source, ZEBlit::Transparent));
    EXPECT_TRUE(mpManager->BlitAlpha(source, &empty, destination, &good, source, ZEBlit::AlphaRed));
    EXPECT_TRUE(mpManager->BlitAlphaConstant(source, &empty, destination, &good, 50, {}));
    // The constant alpha and the tinted keying draw nothing over an empty destination and go on.
    EXPECT_TRUE(mpManager->BlitAlphaConstant(source, &good, destination, &flat, 50, {}));
    EXPECT_TRUE(mpManager->BlitAlphaConstant(source, &flat, destination, &flat, 50, {}));
    EXPECT_TRUE(mpManager->BlitColoredAlphaKeying(source, &good, destination, &flat, key, 50, 0, {}));
    EXPECT_TRUE(mpManager->BlitColoredAlphaKeying(source, &good, destination, &inverted, key, 50, 0, {}));
    // 99 names no surface made here, and either side being unknown makes the copy return false.
    EXPECT_FALSE(mpManager->Blit(99, nullptr, destination, nullptr, {}));
    EXPECT_FALSE(mpManager->Blit(source, nullptr, 99, nullptr, {}));
    // The calls above that name this destination, whether they returned true or false, must leave
    // all 64 pixels alone.
    EXPECT_EQ(Pixels(destination), std::vector<std::uint16_t>(64, 0x2222));
}

TEST_P(Blit, AlphaDispatchByFlagWord)
{
    const std::uint32_t source = MakeSurface(4, 4, 0xFFFF & White());
    const std::uint32_t alpha = MakeSurface(4, 4, Pack(20, 7, 9));
    const std::uint32_t destination = MakeSurface(4, 4, 0);
    ASSERT_TRUE(mpManager->BlitAlpha(source, nullptr, destination, nullptr, alpha,
                                     {ZEBlit::Transparent, ZEBlit::AlphaRed}));
    // The expected pixel comes from a direct call to the lane routine with the same source, alpha
    // and black destination. The test thus checks which routine is chosen, not the blend itself.
    std::uint16_t s = White(), d = 0, a = Pack(20, 7, 9);
    if (Is565())
        ZEBlitters::AsmMMXBlitRedAlphaTransparent16(&s, &d, &a, 1, 1, 0, 0, 0);
    else
        ZEBlitters::AsmMMXBlitRedAlphaTransparent15(&s, &d, &a, 1, 1, 0, 0, 0);
    EXPECT_EQ(Pixel(destination, 3, 3), d);

    // Words that mean nothing are reported and draw nothing.
    const std::uint32_t untouched = MakeSurface(4, 4, 0x0101);
    EXPECT_TRUE(
        mpManager->BlitAlpha(source, nullptr, untouched, nullptr, alpha, ZEBlitFlags::FromBits(0x4001)));
    // The set-up word also returns true, so only the unchanged pixel shows that nothing was drawn.
    EXPECT_TRUE(mpManager->BlitAlpha(source, nullptr, untouched, nullptr, alpha, ZEBlit::SetUpOnly));
    EXPECT_EQ(Pixel(untouched, 2, 2), 0x0101);
}

TEST_P(Blit, EachAlphaWordReachesItsRoutine)
{
    using namespace ZEBlitters;
    // The three channels of the alpha differ, so a routine that read the wrong one would give
    // another weight.
    const std::uint16_t s = Pack(25, 12, 9), a = Pack(9, 21, 17), d = Pack(3, 30, 28);
    const bool f16 = Is565();
    // What each routine makes of one pixel, called directly.
    const auto plain = [&](auto routine) {
        std::uint16_t out = d;
        routine(&s, &out, &a, 1, 1, 0, 0, 0);
        return out;
    };
    // The alpha pointer is a parameter because the inverse routine is given the source itself as
    // its alpha picture, as its case below does with &s.
    const auto keyed = [&](auto routine, const std::uint16_t* alpha) {
        std::uint16_t out = d;
        routine(&s, &out, alpha, 1, 1, 0, 0, 0, Transparent());
        return out;
    };
    struct Case
    {
        // The raw bits are used so that words without a name of their own can be tried as well.
        std::uint32_t word;
        std::uint16_t expected;
        bool alphaIsSource;
    };
    // The low bit on its own (0x001) reaches the same routine as 0x401: a transparent blit that
    // names no channel takes its alpha from blue.
    std::vector<Case> cases = {
        {0x201, keyed(f16 ? BlitGreenAlphaTransparent16 : BlitGreenAlphaTransparent15, &a), false},
        {0x401, keyed(f16 ? BlitBlueAlphaTransparent16 : BlitBlueAlphaTransparent15, &a), false},
        {0x001, keyed(f16 ? BlitBlueAlphaTransparent16 : BlitBlueAlphaTransparent15, &a), false},
        {0x2401, keyed(f16 ? BlitBlueAlphaTransparentNoSource16 : BlitBlueAlphaTransparentNoSource15, &a),
         false},
        {0x1401, keyed(f16 ? BlitBlueAlphaInvTransparent16 : BlitBlueAlphaInvTransparent15, &s), true},
    };
    // These words lack the transparent bit and are run only in 5-6-5. In 5-5-5 the red one ends
    // the program, as the next test shows.
    if (f16) {
        cases.push_back({0x100, plain(BlitRedAlpha16), false});
        cases.push_back({0x200, plain(BlitGreenAlpha16), false});
    }
    for (const Case& c : cases) {
        const std::uint32_t source = MakeSurface(4, 4, s);
        // Passing the source's own id makes the manager read both pictures from one surface, to
        // match the direct call with &s.
        const std::uint32_t alpha = c.alphaIsSource ? source : MakeSurface(4, 4, a);
        const std::uint32_t destination = MakeSurface(4, 4, d);
        ASSERT_TRUE(mpManager->BlitAlpha(source, nullptr, destination, nullptr, alpha,
                                         ZEBlitFlags::FromBits(c.word)));
        EXPECT_EQ(Pixel(destination, 2, 1), c.expected) << std::hex << c.word;
    }
}

TEST_P(Blit, UnsupportedAlphaRoutinesAreFatal)
{
    const std::uint32_t source = MakeSurface(4, 4);
    const std::uint32_t destination = MakeSurface(4, 4);
    if (Is565()) {
        // The call runs in a child process, which must exit with code 1 and name the routine on
        // its error output. The test process itself goes on, so several such calls can follow one
        // another.
        EXPECT_EXIT(mpManager->BlitAlpha(source, nullptr, destination, nullptr, source, ZEBlit::AlphaBlue),
                    ::testing::ExitedWithCode(1), "BlitBlueAlpha16");
    } else
        EXPECT_EXIT(mpManager->BlitAlpha(source, nullptr, destination, nullptr, source, ZEBlit::AlphaRed),
                    ::testing::ExitedWithCode(1), "Calling BlitRedAlpha15");
    EXPECT_EXIT(mpManager->BlitClippedAlpha(source, nullptr, destination, nullptr, source, 10,
                                            {ZEBlit::Transparent, ZEBlit::AlphaGreen}),
                ::testing::ExitedWithCode(1),
                Is565() ? "BlitClippedGreenAlphaTransparent16" : "BlitClippedGreenAlphaTransparent15");
}

TEST_P(Blit, KeyingDarkensUnderKeyPixels)
{
    constexpr std::uint16_t key = 0x001F;
    // All three channels are even, so halving them loses nothing and both layouts can share the
    // expected Pack(10, 5, 3).
    const std::uint16_t background = Pack(20, 10, 6);
    const std::uint32_t source = Patterned(4, 4, [](int x, int) { return x < 2 ? key : 0x0842; });
    const std::uint32_t half = MakeSurface(4, 4, background);
    const std::uint32_t none = MakeSurface(4, 4, background);
    // The percentage says how much darker the pixel gets, so it runs against the factor: 50 gives
    // 128 / 256 and 0 gives 256 / 256, which changes nothing.
    ASSERT_TRUE(mpManager->BlitAlphaKeying(source, nullptr, half, nullptr, key, 50, {}));
    ASSERT_TRUE(mpManager->BlitAlphaKeying(source, nullptr, none, nullptr, key, 0, {}));
    EXPECT_EQ(Pixel(half, 0, 0), Pack(10, 5, 3)) << "50 % gives the factor 128";
    EXPECT_EQ(Pixel(none, 1, 3), background) << "0 % gives 256";
    EXPECT_EQ(Pixel(half, 3, 3), 0x0842);

    // The set-up word draws nothing.
    const std::uint32_t untouched = MakeSurface(4, 4, background);
    EXPECT_TRUE(mpManager->BlitAlphaKeying(source, nullptr, untouched, nullptr, key, 50, ZEBlit::SetUpOnly));
    EXPECT_TRUE(mpManager->BlitAlphaConstant(source, nullptr, untouched, nullptr, 50, ZEBlit::SetUpOnly));
    EXPECT_TRUE(mpManager->BlitColoredAlphaKeying(source, nullptr, untouched, nullptr, key, 50, 0,
                                                  ZEBlit::SetUpOnly));
    EXPECT_EQ(Pixels(untouched), std::vector<std::uint16_t>(16, background));
}

TEST_P(Blit, KeyingShrinksByHalfWhateverTheFactor)
{
    // 100 pixels across into 40: the factor below 1 becomes 0.5 on both axes.
    const std::uint32_t source = Patterned(100, 8, Coordinates);
    const std::uint32_t destination = MakeSurface(40, 8);
    const Box from(0.0f, 0.0f, 100.0f, 8.0f), to(0.0f, 0.0f, 40.0f, 8.0f);
    ASSERT_TRUE(mpManager->BlitAlphaKeying(source, &from, destination, &to, 0x001F, 50, {}));
    // Source column 14 and row 6 are twice 7 and 3. Row 0 would be a poor choice for a check,
    // since Coordinates(30, 0) is 31, which is the key.
    EXPECT_EQ(Pixel(destination, 7, 3), Coordinates(14, 6));
    EXPECT_EQ(Pixel(destination, 39, 3), Coordinates(78, 6));
    // Row 4 would need source row 8, one past the last.
    EXPECT_EQ(Pixel(destination, 5, 4), 0) << "rows past half the source are not written";
}

TEST_P(Blit, ConstantAlpha)
{
    const std::uint32_t source = Patterned(8, 8, Coordinates);
    const std::uint32_t full = MakeSurface(8, 8, 0x4321);
    const std::uint32_t none = MakeSurface(8, 8, 0x4321);
    // 100 % must give the source exactly and 0 % must leave the destination exactly, with no loss
    // from rounding at either end.
    ASSERT_TRUE(mpManager->BlitAlphaConstant(source, nullptr, full, nullptr, 100, {}));
    ASSERT_TRUE(mpManager->BlitAlphaConstant(source, nullptr, none, nullptr, 0, {}));
    EXPECT_EQ(Pixels(full), Pixels(source));
    EXPECT_EQ(Pixels(none), std::vector<std::uint16_t>(64, 0x4321));

    // 50 % becomes the weight 128. The expected value comes from the library's truncated sum for
    // the current layout, so this checks the percentage and the choice of layout rather than the
    // formula.
    const std::uint32_t half = MakeSurface(8, 8, 0x4321);
    ASSERT_TRUE(mpManager->BlitAlphaConstant(source, nullptr, half, nullptr, 50, {}));
    const std::uint16_t expected =
        Is565() ? ZEPixel::BlendTruncatedSum<ZEPixel::Format16>(Coordinates(3, 2), 0x4321, 128)
                : ZEPixel::BlendTruncatedSum<ZEPixel::Format15>(Coordinates(3, 2), 0x4321, 128);
    EXPECT_EQ(Pixel(half, 3, 2), expected);

    const std::uint32_t other = MakeSurface(4, 4, 0x4321);
    const Box smaller(0.0f, 0.0f, 4.0f, 4.0f);
    // Shrinking 8 x 8 to 4 x 4 is refused, whether the destination is given as a box or as the
    // whole surface. Enlarging works, as the stretched constant case below shows.
    EXPECT_FALSE(mpManager->BlitAlphaConstant(source, nullptr, other, &smaller, 50, {}));
    EXPECT_FALSE(mpManager->BlitAlphaConstant(source, nullptr, other, nullptr, 50, {}));
}

TEST_P(Blit, TintedKeying)
{
    constexpr std::uint16_t key = 0x001F;
    // One pixel for each outcome: the key is replaced by the tint mixed into the destination, the
    // transparent colour leaves the destination alone, and the last colour is copied.
    const std::uint32_t source = Patterned(3, 1, [this](int x, int) {
        return x == 0 ? key : x == 1 ? Transparent() : 0x0842;
    });
    const std::uint32_t destination = MakeSurface(3, 1, 0);
    const std::uint16_t tint = White();
    // No flag is passed, yet the transparent pixel is still expected to be skipped.
    ASSERT_TRUE(mpManager->BlitColoredAlphaKeying(source, nullptr, destination, nullptr, key, 50, tint, {}));
    // Half the tint over black: 248 x 128 / 256 = 124, cut to 120 (or 252 -> 124 for 6-bit green).
    EXPECT_EQ(Pixel(destination, 0, 0), Is565() ? Pack(15, 15, 15) | (1 << 5) : Pack(15, 15, 15));
    EXPECT_EQ(Pixel(destination, 1, 0), 0);
    EXPECT_EQ(Pixel(destination, 2, 0), 0x0842);
}

TEST_P(Blit, ClipForBlitCutsBothBoxes)
{
    // The left edge lies 10 pixels off the screen, so the source box loses its first 10 columns as
    // well. The pixels that remain keep their places.
    Box destination(-10.0f, 5.0f, 30.0f, 25.0f), source(0.0f, 0.0f, 40.0f, 20.0f);
    ASSERT_TRUE(mpManager->ClipForBlit(destination, source));
    EXPECT_EQ(destination.GetMin(), ZEGeoPoint2D(0.0f, 5.0f));
    EXPECT_EQ(destination.GetMax(), ZEGeoPoint2D(30.0f, 25.0f));
    EXPECT_EQ(source.GetMin(), ZEGeoPoint2D(10.0f, 0.0f));
    EXPECT_EQ(source.GetMax(), ZEGeoPoint2D(40.0f, 20.0f));

    // Here the far edges are cut, at 64 and 48. The destination loses 16 columns and 12 rows, so
    // the source ends at 30 - 16 = 14 and 20 - 12 = 8.
    Box right(50.0f, 40.0f, 80.0f, 60.0f), same(0.0f, 0.0f, 30.0f, 20.0f);
    mpManager->ClipForBlit(right, same);
    EXPECT_EQ(right.GetMax(), ZEGeoPoint2D(64.0f, 48.0f));
    EXPECT_EQ(same.GetMax(), ZEGeoPoint2D(14.0f, 8.0f));
}

// A blit whose destination box hangs off a small surface writes, inside it, exactly what the same
// blit writes onto a large surface where the box fits; nothing outside is touched (the sanitizer run
// watches that). The background is even, since a stretched run cut by the edge can only be blended
// against the first of its pixels that exists.
TEST_P(Blit, BoxesOffTheSurfaceLeaveThePixelsInsideAsTheyWouldBe)
{
    // The lowest box edge below is -13 and the highest 44. Shifted by 40 they become 27 and 84,
    // well inside the 100 x 100 surface, so the reference blit is never clipped.
    constexpr int kOffset = 40;
    // Mixes key pixels, transparent pixels and pixels that tell their position, so each kind meets
    // the surface edge somewhere. A cut that starts at the wrong source pixel shows up as a
    // shifted pattern.
    const std::uint32_t source = Patterned(40, 40, [this](int x, int y) {
        return (x + y) % 7 == 0   ? static_cast<std::uint16_t>(0x001F)
               : (x * y) % 5 == 0 ? Transparent()
                                  : Coordinates(x, y);
    });
    // The largest value is 39 * 1500 + 39 * 77 = 61503, which fits into 16 bits without wrapping.
    const std::uint32_t alpha =
        Patterned(40, 40, [](int x, int y) { return static_cast<std::uint16_t>(x * 1500 + y * 77); });
    const struct
    {
        const char* what;
        Box from, to;
        // The destination id and box are parameters so that one case can be run on both surfaces.
        // The source and alpha ids are captured and must stay valid through the whole loop.
        std::function<void(ZEDrawManager&, const Box&, std::uint32_t, const Box&)> blit;
    } cases[] = {
        {"plain copy",
         {0, 0, 30, 30},
         {-7, -9, 23, 21},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // This and the next two cases pass no flag and come before the first copy that sets
             // the key mark on the shared source. The source is never a destination here, so that
             // mark would not go away again.
             m.Blit(source, &f, d, &t, {});
         }},
        {"halving",
         {0, 0, 40, 40},
         {-3, 5, 17, 25},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // Three columns cut from the left of the destination stand for six columns of the
             // source.
             m.Blit(source, &f, d, &t, {});
         }},
        {"doubling",
         {0, 0, 20, 20},
         {-11, -5, 29, 35},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // An odd cut of 11 columns and 5 rows splits a doubled block, so the first visible
             // pixel is the second half of one.
             m.Blit(source, &f, d, &t, {});
         }},
        {"tables",
         {0, 0, 30, 17},
         {-6, 3, 39, 44},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // 30 x 17 becomes 45 x 41, neither a halving nor a doubling, so the copy goes through
             // the tables. The six columns cut on the left must still use up their table entries.
             m.Blit(source, &f, d, &t, ZEBlit::Transparent);
         }},
        {"keying",
         {0, 0, 30, 30},
         {5, -8, 35, 22},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // With this flag the three kinds of source pixel take three ways: the key darkens,
             // the transparent colour is skipped, and the rest is copied.
             m.BlitAlphaKeying(source, &f, d, &t, 0x001F, 50, ZEBlit::Transparent);
         }},
        {"keying doubled",
         {0, 0, 20, 20},
         {-5, -3, 35, 37},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // The cuts of 5 and 3 are odd, so the edge splits doubled blocks in both directions.
             m.BlitAlphaKeying(source, &f, d, &t, 0x001F, 50, ZEBlit::Transparent);
         }},
        {"keying halved",
         {0, 0, 40, 40},
         {-5, 9, 15, 29},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // 65 % is used here, and the bottom edge at 29 hangs off as well as the left one.
             m.BlitAlphaKeying(source, &f, d, &t, 0x001F, 65, {});
         }},
        {"red alpha",
         {0, 0, 30, 30},
         {-7, 2, 23, 32},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // The alpha picture has to be cut by the same 7 columns as the source, or each pixel
             // would be blended with a neighbour's alpha.
             m.BlitAlpha(source, &f, d, &t, alpha, {ZEBlit::Transparent, ZEBlit::AlphaRed});
         }},
        {"green alpha stretched",
         {0, 0, 20, 20},
         {-13, -2, 17, 28},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // 20 becomes 30, a factor of 1.5. The 13 columns cut off are 13 / 1.5 = 8.67 source
             // columns, so the edge falls inside a run.
             m.BlitAlpha(source, &f, d, &t, alpha, {ZEBlit::Transparent, ZEBlit::AlphaGreen});
         }},
        {"blue alpha doubled",
         {0, 0, 20, 20},
         {-9, -9, 31, 31},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // No channel is named, so the alpha is read from blue.
             m.BlitAlpha(source, &f, d, &t, alpha, ZEBlit::Transparent);
         }},
        {"constant",
         {0, 0, 30, 30},
         {-1, -2, 29, 28},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // Cutting only one column and two rows catches a start that is off by one.
             m.BlitAlphaConstant(source, &f, d, &t, 40, ZEBlit::Transparent);
         }},
        {"constant stretched",
         {0, 0, 30, 20},
         {-10, 4, 35, 44},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // The factors differ, 45 / 30 = 1.5 across and 40 / 20 = 2 down, so mixing up the
             // axes would show.
             m.BlitAlphaConstant(source, &f, d, &t, 40, {});
         }},
        {"tinted",
         {0, 0, 30, 30},
         {9, -4, 39, 26},
         [&](ZEDrawManager& m, const Box& f, std::uint32_t d, const Box& t) {
             // The box hangs off the top and the right, where the source must stop early rather
             // than start late.
             m.BlitColoredAlphaKeying(source, &f, d, &t, 0x001F, 30, 0x1234, {});
         }},
    };
    for (const auto& c : cases) {
        const std::uint32_t small = MakeSurface(20, 20, 0x2345);
        const std::uint32_t large = MakeSurface(100, 100, 0x2345);
        // Both corners move by the same amount, so the size and with it the stretch factors stay
        // the same.
        const Box moved(c.to.GetMin().x + kOffset, c.to.GetMin().y + kOffset, c.to.GetMax().x + kOffset,
                        c.to.GetMax().y + kOffset);
        c.blit(*mpManager, c.from, small, c.to);
        c.blit(*mpManager, c.from, large, moved);
        int differences = 0, drawn = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Only the 20 x 20 pixels of the small surface are compared, each with the pixel
                // at the shifted place on the large one.
                differences += Pixel(small, x, y) != Pixel(large, x + kOffset, y + kOffset);
                drawn += Pixel(small, x, y) != 0x2345;
            }
        }
        EXPECT_EQ(differences, 0) << c.what;
        // Two blits that drew nothing would agree perfectly, so a fair number of pixels must
        // differ from the background.
        EXPECT_GT(drawn, 20) << c.what;
        // Only the two destinations are removed; later cases still draw from the source and the
        // alpha.
        mpManager->DeleteSurface(small);
        mpManager->DeleteSurface(large);
    }
}

// Boxes that reach far past every surface, as a broken picture or glyph would give.
TEST_P(Blit, HugeBoxesStayInsideTheSurfaces)
{
    // The whole source has the colour that the keying calls below use as their key, so those calls
    // darken or tint the destination instead of copying.
    const std::uint32_t source = MakeSurface(16, 16, 0x0F0F);
    const std::uint32_t destination = MakeSurface(16, 16, 0);
    // 70000 does not fit into 16 bits, and -70000 to 70000 is a box 140000 wide. Near 1e9
    // neighbouring floats are 64 apart, so 64 is the smallest size that still gives the far box
    // two different edges.
    const Box huge(-70000.0f, -70000.0f, 70000.0f, 70000.0f), small(0.0f, 0.0f, 8.0f, 8.0f),
        far(1e9f, 1e9f, 1e9f + 64.0f, 1e9f + 64.0f);
    // The return values are not checked here or below. What counts is that each call comes back
    // without reading or writing outside a surface.
    mpManager->Blit(source, &small, destination, &huge, {});
    mpManager->Blit(source, &huge, destination, &small, {});
    mpManager->BlitAlphaKeying(source, &small, destination, &huge, 0x0F0F, 50, {});
    mpManager->BlitAlphaKeying(source, &huge, destination, &small, 0x0F0F, 50, {});
    mpManager->BlitAlpha(source, &small, destination, &far, source, ZEBlit::Transparent);
    mpManager->BlitAlphaConstant(source, &far, destination, &small, 50, {});
    mpManager->BlitAlphaConstant(source, &small, destination, &huge, 50, {});
    mpManager->BlitColoredAlphaKeying(source, &huge, destination, &small, 0x0F0F, 50, 0, {});
    // Exact doublings and halvings of vast boxes visit only what lies inside the surfaces.
    const Box half(0.0f, 0.0f, 35000.0f, 35000.0f), whole(0.0f, 0.0f, 70000.0f, 70000.0f);
    // Runs with and without the transparent flag, since the flag can lead to a different routine
    // for the same boxes.
    for (const ZEBlitFlags flags : {ZEBlitFlags(), ZEBlitFlags(ZEBlit::Transparent)}) {
        mpManager->BlitAlphaKeying(source, &half, destination, &whole, 0x0F0F, 50, flags);
        mpManager->BlitAlphaKeying(source, &whole, destination, &half, 0x0F0F, 50, flags);
        mpManager->BlitAlpha(source, &half, destination, &whole, source, ZEBlit::Transparent);
        mpManager->BlitAlpha(source, &whole, destination, &half, source, ZEBlit::Transparent);
        mpManager->Blit(source, &half, destination, &whole, flags);
        mpManager->Blit(source, &whole, destination, &half, flags);
    }
    // Shows that the manager still answers for the surface after all these calls.
    EXPECT_EQ(mpManager->GetWidth(destination), 16);
}

// Each test above is run twice, once per format, and FormatName supplies the suffix that tells the
// two runs apart in the output.
INSTANTIATE_TEST_SUITE_P(BothLayouts, Blit, ::testing::Values(ScreenFormat::RGB555, ScreenFormat::RGB565),
                         FormatName);

}   // namespace
