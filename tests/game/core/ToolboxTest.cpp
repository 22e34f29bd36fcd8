/*
 * Runs the Toolbox helpers in two ways: conversions are called directly with tables of values,
 * while pictures, slide shows, films and waits work on a test screen and the shared input queue.
 * The fixture moves the process into a temporary folder, so the relative file names used here
 * resolve to files the tests wrote. Drawing is checked by reading single pixels back from the
 * screen, and timing by the SDL tick counter. Screen and input queue are shared, so steps that
 * depend on them first fill the one or clean the other.
 */
#include "game/core/Toolbox.h"

#include "FilmWriter.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"

#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

TEST(Toolbox, ConvertsNumbers)
{
    // Characters that are not hex digits are passed over and do not end the number: "1G2" gives 1
    // * 16 + 2 = 0x12, and the minus of "-7x" is dropped too. Empty text gives 0.
    const struct
    {
        const char* text;
        int value;
    } hex[] = {{"1G2", 0x12}, {"ff", 0xFF}, {"A0b", 0xA0B}, {"", 0}, {"-7x", 7}};
    for (const auto& c : hex)
        EXPECT_EQ(Toolbox::HexaAsciiToInteger(c.text), c.value) << c.text;

    // The index is that of the lowest set bit, so 0x0003 gives 0 and not 1. Zero also gives 0,
    // which makes it look like bit 0 unless the count is checked as well.
    const struct
    {
        uint16_t bits;
        uint16_t index;
        uint16_t count;
    } bits[] = {{0, 0, 0}, {1, 0, 1}, {0x0003, 0, 2}, {0x0008, 3, 1}, {0x8000, 15, 1}, {0xFFFF, 0, 16}};
    for (const auto& c : bits) {
        EXPECT_EQ(Toolbox::BitToIndex(c.bits), c.index) << c.bits;
        EXPECT_EQ(Toolbox::CountNumberOfBits(c.bits), c.count) << c.bits;
    }

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are cut off, not rounded.
    // Hours may grow past two digits.
    EXPECT_EQ(Toolbox::SecondToTime(3725), L"01:02");
    EXPECT_EQ(Toolbox::SecondToTime(0), L"00:00");
    EXPECT_EQ(Toolbox::SecondToTime(100 * 3600 + 59), L"100:00");
    uint16_t major = 0;
    EXPECT_EQ(Toolbox::RetrieveVersionInfo(nullptr, major, major, major), 0);
}

TEST(Toolbox, ConvertsColoursBetweenRgbAndHsv)
{
    // The sixth row is black, with hue 360 and no saturation. In the fifth the green share is 0.25
    // / 0.5 of the range, so its hue is 60 * 0.5 = 30.
    const struct
    {
        float r, g, b, h, s, v;
    } cases[] = {
        {1, 0, 0, 0, 1, 1},   {0, 1, 0, 120, 1, 1},          {0, 0, 1, 240, 1, 1},
        {1, 0, 1, 300, 1, 1}, {0.5f, 0.25f, 0, 30, 1, 0.5f}, {0, 0, 0, 360, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1, a value no case expects, makes an output that was not written fail the
        // check.
        float h = -1, s = -1, v = -1;
        Toolbox::RGB_To_HSV(c.r, c.g, c.b, h, s, v);
        EXPECT_FLOAT_EQ(h, c.h);
        EXPECT_FLOAT_EQ(s, c.s);
        EXPECT_FLOAT_EQ(v, c.v);
        // Black is checked in one direction: its hue of 360 lies outside the six sectors.
        if (c.v == 0)
            continue;
        float r = -1, g = -1, b = -1;
        Toolbox::HSV_To_RGB(c.h, c.s, c.v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-6) << c.h;
        EXPECT_NEAR(g, c.g, 1e-6) << c.h;
        EXPECT_NEAR(b, c.b, 1e-6) << c.h;
    }
    float h = 0, s = 0, v = 0;
    Toolbox::RGB_To_HSV(0.5f, 0.5f, 0.5f, h, s, v);
    EXPECT_TRUE(std::isnan(h)) << "a grey has no hue";
    // 7 is no colour value, so three untouched outputs are recognised by their sum of 21.
    float r = 7, g = 7, b = 7;
    Toolbox::HSV_To_RGB(360, 1, 1, r, g, b);
    EXPECT_EQ(r + g + b, 21) << "a hue outside the six sectors leaves the outputs";
    // h still holds the NaN of the grey, which falls into no sector either.
    Toolbox::HSV_To_RGB(h, 1, 1, r, g, b);
    EXPECT_EQ(r + g + b, 21);
    Toolbox::HSV_To_RGB(200, 0, 0.25f, r, g, b);
    EXPECT_EQ(r, 0.25f);
}

// Fixtures with a screen, a resource manager and the input queue, in a folder of their own.
class ToolboxScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        mpDraw = &TestScreen();
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
        // The queue is reached through static calls, so keys left by an earlier test would
        // otherwise answer the waits of this one.
        ZEThreadedInput::CleanUpInputs();
    }
    // The working directory belongs to the whole process, so it is put back before mFolder is
    // destroyed with the fixture.
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    // A raw sixteen picture stream whose pixel at (x, y) is x + 3 * y.
    static std::string Picture(uint16_t width, uint16_t height)
    {
        std::string bytes;
        // Words are stored low byte first, whatever the byte order of the machine.
        auto u16 = [&bytes](uint32_t value) {
            bytes.push_back(char(value & 0xFF));
            bytes.push_back(char((value >> 8) & 0xFF));
        };
        u16(width);
        u16(height);
        u16(0), u16(0);
        // The byte count goes in as two words, low one first: 700 by 500 pixels take 700000 bytes,
        // written as 0xAE60 and then 0x000A.
        const uint32_t size = uint32_t(width) * height * 2;
        u16(size & 0xFFFF), u16(size >> 16);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                u16((x + 3 * y) & 0xFFFF);
        return bytes;
    }
    // The viewport is borrowed from the screen and has to be released again, so the pixel is
    // copied out first.
    uint16_t ScreenPixel(uint16_t x, uint16_t y) const
    {
        ZEDrawViewport view;
        EXPECT_TRUE(mpDraw->GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
        const uint16_t pixel = view.GetPixel(x, y);
        mpDraw->ReleaseSurfaceViewport(view);
        return pixel;
    }

    ZEDrawManager* mpDraw = nullptr;
    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};

TEST_F(ToolboxScreen, FetchesMenuTexts)
{
    std::string bytes = "SRES";
    auto u32 = [&bytes](uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(char((value >> (8 * i)) & 0xFF));
    };
    u32(256), u32(1);
    bytes += "TEXT";
    u32(uint32_t(Toolbox::kMenuTextTable)), u32(0);
    // The explicit length of 16 keeps the zero bytes, at the first of which a C string would end.
    // The literal is split before the e because a hex escape swallows the hex digits after it, and
    // \x00e would become one character.
    bytes += std::string("\x02\x00\x02\x00O\x00K\x00\x03\x00Y\x00"
                         "e\x00s\x00",
                         16);
    mFolder.Write("texts.res", bytes);
    EXPECT_EQ(Toolbox::GetMenuText(0), L"Bad menu text ID...") << "no resource manager";
    // GetMenuText is not handed the manager; creating it is what lets the next calls find the
    // texts.
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile("texts.res"));
    EXPECT_EQ(Toolbox::GetMenuText(0), L"OK");
    EXPECT_EQ(Toolbox::GetMenuText(1), L"Yes");
    EXPECT_EQ(Toolbox::GetMenuText(2), L"Bad menu text ID...");
}

TEST_F(ToolboxScreen, ShowsALoadingPictureCentredAndCut)
{
    // Half of the excess is cut at the left and top: (700 - 640) / 2 = 30 and (500 - 480) / 2 =
    // 10. An excess of 3 is split into 2 and 1. A picture that fits starts in the corner and is
    // not centred.
    const struct
    {
        const char* what;
        uint16_t width, height;
        uint16_t firstColumn, firstRow;   // of the picture at the screen's corner
        uint16_t shownWidth, shownHeight;
    } cases[] = {
        {"larger both ways", 700, 500, 30, 10, 640, 480},
        {"odd difference: the extra pixel comes off the left", 643, 480, 2, 0, 640, 480},
        {"wider only", 660, 200, 10, 0, 640, 200},
        {"smaller", 100, 50, 0, 0, 100, 50},
    };
    for (const auto& c : cases) {
        mFolder.Write("start.sxt", Picture(c.width, c.height));
        // A colour other than black shows whether the rest of the screen was really cleared.
        mpDraw->Fill(ZEDrawManager::kScreen, nullptr, 0x5555, {});
        Toolbox::DisplayPicture("start.sxt", false);
        EXPECT_EQ(ScreenPixel(0, 0), c.firstColumn + 3 * c.firstRow) << c.what;
        EXPECT_EQ(ScreenPixel(c.shownWidth - 1, c.shownHeight - 1),
                  uint16_t((c.firstColumn + c.shownWidth - 1) + 3 * (c.firstRow + c.shownHeight - 1)))
            << c.what;
        if (c.shownWidth < 640) {
            EXPECT_EQ(ScreenPixel(c.shownWidth, 0), 0) << c.what << ": the rest of the screen is black";
        }
    }
    mpDraw->Fill(ZEDrawManager::kScreen, nullptr, 0x5555, {});
    Toolbox::DisplayPicture("missing.sxt", false);
    EXPECT_EQ(ScreenPixel(0, 0), 0x5555) << "nothing is shown for a missing picture";
}

TEST_F(ToolboxScreen, PlaysASlideShowThatKeysSkipAndEscapeEnds)
{
    // The slides grow by one pixel, so the pixel at (8, 8) or (9, 9) tells how far the show came.
    mFolder.Write("Data/Interface/show.pak", Picture(8, 8) + Picture(9, 9) + Picture(10, 10));
    uint32_t start = SDL_GetTicks();
    Toolbox::PlaySlide("show.pak", 0);
    EXPECT_LT(SDL_GetTicks() - start, 2000u);
    EXPECT_EQ(ScreenPixel(9, 9), 9 + 27) << "the last slide stays on the screen";

    start = SDL_GetTicks();
    // Three slides of one second each, less the skipped one, leave about 2000 ms.
    ZEThreadedInput::PushKey('a');
    Toolbox::PlaySlide("show.pak", 1);
    const uint32_t skipped = SDL_GetTicks() - start;
    EXPECT_GE(skipped, 2000u) << "a key skips the slide it was pressed on, not the others";
    EXPECT_LT(skipped, 3000u);
    ZEThreadedInput::ReleaseKey('a');

    ZEThreadedInput::CleanUpInputs();
    mpDraw->Fill(ZEDrawManager::kScreen, nullptr, 0x5555, {});
    start = SDL_GetTicks();
    ZEThreadedInput::PushKey(kKeyEscape);
    Toolbox::PlaySlide("show.pak", 5);
    EXPECT_LT(SDL_GetTicks() - start, 1000u) << "Escape ends the show";
    EXPECT_EQ(ScreenPixel(7, 7), 7 + 21) << "after the first slide";
    EXPECT_EQ(ScreenPixel(8, 8), 0) << "the second never came";

    // 30 bytes are the 12 of the header and one row of 9 pixels, where 81 pixels are announced.
    mFolder.Write("Data/Interface/damaged.pak", Picture(8, 8) + Picture(9, 9).substr(0, 30));
    Toolbox::PlaySlide("damaged.pak", 0);
    EXPECT_EQ(ScreenPixel(8, 8), 0) << "the show ends at the damaged slide";
}

TEST_F(ToolboxScreen, PlaysFilmsUntilEscapeOrTheirEnd)
{
    // A machine may have no sound device; the result is kept so that the mixer is closed only if
    // it was opened.
    const bool mixer = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0;
    FilmSpec shape;
    shape.frames = 50;
    ASSERT_TRUE(WriteFilm(mFolder / "film.ogg", shape));

    uint32_t start = SDL_GetTicks();
    ZEThreadedInput::PushKey('a');
    EXPECT_TRUE(Toolbox::PlayBinkFile("film.ogg"));
    // The measured length of the full film is the yardstick for the run that Escape cuts short.
    const uint32_t whole = SDL_GetTicks() - start;
    EXPECT_GE(whole, 500u) << "other keys do not stop the film";

    ZEThreadedInput::CleanUpInputs();
    start = SDL_GetTicks();
    ZEThreadedInput::PushKey(kKeyEscape);
    EXPECT_TRUE(Toolbox::PlayBinkFile("film.ogg"));
    EXPECT_LT(SDL_GetTicks() - start, whole / 2) << "Escape stops it at the next frame";

    EXPECT_FALSE(Toolbox::PlayBinkFile("missing.ogg"));
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened as a film.
    std::ofstream("text.ogg") << std::string(20000, 't');
    EXPECT_FALSE(Toolbox::PlayBink("text.ogg")) << "not a film";
    if (mixer)
        Mix_CloseAudio();
}

TEST_F(ToolboxScreen, WaitsForKeysAndMouseButtons)
{
    // Keys are queued before the wait starts, so the call finds its answer there and the test does
    // not block.
    ZEThreadedInput::PushKey('q');
    EXPECT_TRUE(Toolbox::WaitForAnyKey(0));
    ZEThreadedInput::ReleaseKey('q');
    ZEThreadedInput::PushKey('x');
    ZEThreadedInput::PushKey('y');
    EXPECT_TRUE(Toolbox::WaitForKey('y', 0)) << "other keys pass by";
    ZEThreadedInput::CleanUpInputs();
    ZEThreadedInput::PushButton(ZEButton::Left);
    EXPECT_TRUE(Toolbox::WaitForAnyKey(0));
    ZEThreadedInput::CleanUpInputs();

    active = 0;
    EXPECT_TRUE(Toolbox::WaitAndProcessMessage());
    EXPECT_EQ(active, 1) << "the dummy window counts as active";
    EXPECT_FALSE(Toolbox::DoesWeSwitchToDesktop(ZEInputKeyboardState{}));
    EXPECT_TRUE(Toolbox::AskForCD("Slideshow_in.pak"));
}

TEST_F(ToolboxScreen, QuitEventsAndMissingFilesEndTheProgram)
{
    // The statement runs in a child process, so neither the exit nor the queued quit event reaches
    // the other tests.
    EXPECT_EXIT(
        {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            Toolbox::ProcessMessage();
        },
        testing::ExitedWithCode(0), "");
    // The %s in the name must come out unchanged, which fails if the name is ever used as a format
    // string.
    EXPECT_EXIT(Toolbox::FatalFileNotFound("Data/Levels/100%s.owp"), testing::ExitedWithCode(1),
                "Fatal error : file 'Data/Levels/100%s.owp' not found !");
    EXPECT_EXIT(Toolbox::PlaySlide("missing.pak", 1), testing::ExitedWithCode(1),
                "Unable to open the specified slide show file");
}

}   // namespace
