/*
 * Checks that text printing leaves the screen alone and that the console reaches it only through
 * its own surface. Each test paints the screen in one colour first, so a stray pixel shows up as a
 * difference. InitConsole makes the surface, DisplayConsole switches it on and Flip lays it over
 * the screen. The fixture makes a new draw manager for each test, so no console is left over from
 * the test before.
 */
#include "ScreenFixture.h"

namespace {

constexpr std::uint16_t kPaint = 0x1234;
constexpr std::uint16_t kMark = 0x4321;

// The console's surface and the screen printing, which write no pixel of their own.
class Console : public ScreenTest
{};

TEST_P(Console, ScreenPrintingDrawsNothing)
{
    mpManager->Fill(ZEDrawManager::kScreen, nullptr, kPaint, {});
    EXPECT_FALSE(mpManager->PrintNice(10, 10, "%d", 5));
    EXPECT_FALSE(mpManager->PrintNiceColored(10, 10, 0xFF0000, "%s", "text"));
    // The long text takes the formatting well past a short line. The temporary string lives until
    // the end of the full expression, so its pointer holds during the call.
    EXPECT_FALSE(mpManager->Print(0x00FF00, 1, 2, "%s", std::string(2000, 'x').c_str()));
    EXPECT_FALSE(mpManager->Print(1, 2, "plain"));
    EXPECT_EQ(Pixels(ZEDrawManager::kScreen),
              std::vector<std::uint16_t>(std::size_t{kScreenWidth} * kScreenHeight, kPaint));
}

TEST_P(Console, ConsolePrintingWaitsForAReadinessThatNeverComes)
{
    EXPECT_FALSE(mpManager->ClearConsole()) << "no console surface yet";
    // InitConsole returns false even when it has made the surface, as the next test shows, so its
    // result is no sign of failure.
    EXPECT_FALSE(mpManager->InitConsole(ZEGeoBoundingBox2D(0, 0, kScreenWidth, kScreenHeight)));
    mpManager->Fill(ZEDrawManager::kScreen, nullptr, kPaint, {});
    EXPECT_FALSE(mpManager->PrintConsole("%s", "hello"));
    EXPECT_FALSE(mpManager->PrintConsoleEx("<BOLD>%s", "hello"));
    EXPECT_FALSE(mpManager->DisplayEditLineConsole(3, "%s", "line"));
    EXPECT_EQ(Pixel(ZEDrawManager::kScreen, 5, 5), kPaint);
}

TEST_P(Console, EachConsoleReplacesTheOneBefore)
{
    const ZEGeoBoundingBox2D box(0, 0, kScreenWidth, kScreenHeight);
    // InitConsole does not hand out its surface number, so it is worked out from a probe: surfaces
    // are numbered in order and a freed number is not used again at once. Another surface made
    // between here and the second InitConsole would shift both numbers.
    const std::uint32_t probe = MakeSurface(1, 1);
    mpManager->InitConsole(box);
    const std::uint32_t first = probe + 1;
    ASSERT_NE(mpManager->GetSurface(first), nullptr);
    mpManager->Fill(first, nullptr, kPaint, {});
    mpManager->InitConsole(box);
    const std::uint32_t second = probe + 2;
    EXPECT_EQ(mpManager->GetSurface(first), nullptr) << "the old console surface is freed";
    ASSERT_NE(mpManager->GetSurface(second), nullptr);

    // The console holds no line, and its blank lets the screen show through; what the console surface
    // does hold, and only the new one's, lands on the screen.
    mpManager->Fill(ZEDrawManager::kScreen, nullptr, kPaint, {});
    EXPECT_TRUE(mpManager->ClearConsole());
    EXPECT_TRUE(mpManager->DisplayConsole(true));
    mpManager->Flip();
    EXPECT_EQ(Pixels(ZEDrawManager::kScreen),
              std::vector<std::uint16_t>(std::size_t{kScreenWidth} * kScreenHeight, kPaint))
        << "a console that shows nothing hides nothing";
    const ZEGeoBoundingBox2D corner(0, 0, 2, 2);
    mpManager->Fill(second, &corner, kMark, {});
    mpManager->Flip();
    EXPECT_EQ(Pixel(ZEDrawManager::kScreen, 1, 1), kMark);
    EXPECT_EQ(Pixel(ZEDrawManager::kScreen, 7, 7), kPaint);
    mpManager->DisplayConsole(false);
}

INSTANTIATE_TEST_SUITE_P(Screen, Console, ::testing::Values(ScreenFormat::RGB565), FormatName);

}   // namespace
