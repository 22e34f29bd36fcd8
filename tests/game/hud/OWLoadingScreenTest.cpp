/*
 * Tests the loading screen, which blends two pictures through a third, the sand, whose brightness
 * becomes a field of heights. WritePak stores the three in that order in the test's own folder,
 * Initialize reads them and builds gpHeightField, and RenderSand draws the second picture where
 * the height is above the given limit and the first elsewhere. gLoadingScreen, gGlobalOptions and
 * the current folder belong to the whole process, so the fixture puts them back after each test.
 */
#include "game/hud/OWLoadingScreen.h"

#include "game/campaign/OWMission.h"
#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWMissionProfile.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// None of these four colours is 0, so a picture's pixel can be told from a blank one.
constexpr uint16_t kFirst = 0x001F;
constexpr uint16_t kSecond = 0x07E0;
constexpr uint16_t kDark = 0x0841;
constexpr uint16_t kBright = 0xFFFF;

// A level's loading pictures written where the loading screen looks for them, in a folder of the test's.
class LoadingScreen : public testing::Test
{
protected:
    using Paint = std::function<uint16_t(uint16_t x, uint16_t y)>;

    LoadingScreen() : mPrevious(std::filesystem::current_path()), mMission(&mProfile)
    {
        mScreen = &TestScreen();
        std::filesystem::current_path(mFolder.Path());
        std::filesystem::create_directories("Data/Interface");
        mProfile.levelName = "Tollgate";
        mSavedOptions = gGlobalOptions;
        gGlobalOptions.SetStartValues();
    }
    ~LoadingScreen() override
    {
        // gLoadingScreen outlives the test, and some tests end without closing it themselves.
        gLoadingScreen.Close();
        gGlobalOptions = mSavedOptions;
        // The folder is left here, before mFolder's own destructor runs.
        std::filesystem::current_path(mPrevious);
    }

    // Paints a surface pixel by pixel and appends it to the file as a picture, so the order of
    // calls is the order in the pak.
    void AddPicture(ZEFile& file, uint16_t width, uint16_t height, const Paint& paint)
    {
        const uint32_t surface = mScreen->CreateSurface(width, height, 0, false);
        ZEDrawViewport view;
        ASSERT_TRUE(mScreen->GetSurfaceViewport(surface, view, 0));
        // The pitch counts bytes and a pixel takes two, hence the division by 2.
        for (uint16_t y = 0; y < height; ++y)
            for (uint16_t x = 0; x < width; ++x)
                view.mpPixels[y * (view.mulPitch / 2) + x] = paint(x, y);
        mScreen->ReleaseSurfaceViewport(view);
        ZEPictureSixteen picture;
        ASSERT_TRUE(picture.LoadFromSurface(*mScreen, surface));
        ASSERT_TRUE(picture.SaveToStream(file));
        mScreen->DeleteSurface(surface);
    }

    void WritePak(
        const std::string& path, const Paint& sand, uint16_t firstWidth = 640, uint16_t firstHeight = 480,
        const Paint& first = [](uint16_t, uint16_t) { return kFirst; })
    {
        ZEFile file(path, ZEfileMode::Write);
        AddPicture(file, firstWidth, firstHeight, first);
        AddPicture(file, 640, 480, [](uint16_t, uint16_t) { return kSecond; });
        AddPicture(file, 640, 480, sand);
    }

    uint16_t Screen(uint16_t x, uint16_t y)
    {
        ZEDrawViewport view;
        mScreen->GetSurfaceViewport(0, view, 0);
        const uint16_t value = view.GetPixel(x, y);
        mScreen->ReleaseSurfaceViewport(view);
        return value;
    }

    ZEDrawManager* mScreen = nullptr;
    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
    OWMissionProfile mProfile;
    OWMission mMission;
    OWglobalOptions mSavedOptions;
};

TEST_F(LoadingScreen, TheSecondPictureRunsInFromTheBrightestSand)
{
    // Left half dark, right half bright: heights 0 and 255 once stretched.
    WritePak("Data/Interface/Loading.pak", [](uint16_t x, uint16_t) { return x < 320 ? kDark : kBright; });
    ASSERT_TRUE(gLoadingScreen.Initialize(&mMission, 3, 80.0f));
    ASSERT_NE(gpHeightField, nullptr);
    EXPECT_EQ(gpHeightField[0], 0);
    EXPECT_GE(gpHeightField[639], 254) << "stretched over the whole range, truncated";
    // The limit is (1 - done / 80) squared x 256: 256 at 0, 64 at 40, 0 at 80. Height 255 passes
    // 64 but not 256, and height 0 does not pass even 0, so the left half keeps the first picture.
    // At 200 the square grows again to 2.25 x 256 = 576, above every height.
    const struct
    {
        float done;
        uint16_t left;
        uint16_t right;
    } cases[] = {{0, kFirst, kFirst}, {40, kFirst, kSecond}, {80, kFirst, kSecond}, {200, kFirst, kFirst}};
    for (const auto& c : cases) {
        gLoadingScreen.mfProgress = c.done;
        gLoadingScreen.RenderSand(static_cast<uint32_t>((1 - c.done / 80) * (1 - c.done / 80) * 256));
        EXPECT_EQ(Screen(100, 300), c.left) << c.done;
        EXPECT_EQ(Screen(500, 300), c.right) << c.done;
    }
    gLoadingScreen.mfProgress = 80;
    EXPECT_TRUE(gLoadingScreen.Refresh());
    gLoadingScreen.Close();
    EXPECT_EQ(gpHeightField, nullptr);
}

TEST_F(LoadingScreen, TheSandIsStretchedInSinglePrecision)
{
    // The brightest sand of a narrow range: 255 / 7 x 7 is short of 255 in single precision, 255 / 25 x 25
    // is not, where double precision would give 255 and 254.
    const struct
    {
        uint16_t bright;   // 16-bit pixel over black
        uint8_t height;
    } cases[] = {{0x0008, 254}, {0x0182, 255}};
    for (const auto& c : cases) {
        const uint16_t bright = c.bright;
        // Black on the left makes the lowest brightness 0, so the range is the bright half's own
        // value.
        WritePak("Data/Interface/Loading.pak",
                 [bright](uint16_t x, uint16_t) { return x < 320 ? 0 : bright; });
        ASSERT_TRUE(gLoadingScreen.Initialize(&mMission, 3, 80.0f));
        ASSERT_NE(gpHeightField, nullptr);
        EXPECT_EQ(gpHeightField[0], 0);
        EXPECT_EQ(gpHeightField[639], c.height) << std::hex << c.bright;
        gLoadingScreen.Close();
    }
}

TEST_F(LoadingScreen, AUniformSandGivesHeightZero)
{
    // The highest and lowest brightness are equal, so there is no range to divide by.
    WritePak("Data/Interface/Loading.pak", [](uint16_t, uint16_t) { return kBright; });
    gLoadingScreen.Initialize(&mMission, 3, 80.0f);
    ASSERT_NE(gpHeightField, nullptr);
    for (size_t i = 0; i < size_t{640} * 480; i += 997)
        ASSERT_EQ(gpHeightField[i], 0) << i;
}

TEST_F(LoadingScreen, AnOddSizedPictureIsCentredAndCut)
{
    // Wider and shorter than the screen: its middle columns, centred on colour 0 up and down.
    WritePak(
        "Data/Interface/Loading.pak", [](uint16_t, uint16_t) { return kDark; }, 650, 470,
        [](uint16_t x, uint16_t) { return x == 5 ? kBright : kFirst; });
    gLoadingScreen.Initialize(&mMission, 3, 80.0f);
    // A limit of 256 is above any 8-bit height, so only the first picture shows.
    gLoadingScreen.RenderSand(256);
    // The picture loses (650 - 640) / 2 = 5 columns at each side and leaves (480 - 470) / 2 = 5
    // blank rows above and below: rows 0 to 4 and 475 to 479.
    EXPECT_EQ(Screen(0, 2), 0) << "above the picture";
    EXPECT_EQ(Screen(0, 10), kBright) << "the cut starts at column 5";
    EXPECT_EQ(Screen(1, 10), kFirst);
    EXPECT_EQ(Screen(0, 477), 0) << "below the picture";
}

TEST_F(LoadingScreen, ALevelsOwnPicturesComeFirst)
{
    WritePak("Data/Interface/Loading.pak", [](uint16_t, uint16_t) { return kDark; });
    EXPECT_EQ(OWLoadingScreen::GetDataFile(&mMission, 3), "Data/Interface/Loading.pak");
    std::filesystem::create_directories("Data/Levels/03");
    // Level 3 becomes the folder 03 and the profile's level name the file; the shared pak is still
    // there and is passed over.
    WritePak("Data/Levels/03/Tollgate.pak", [](uint16_t, uint16_t) { return kDark; });
    EXPECT_EQ(OWLoadingScreen::GetDataFile(&mMission, 3), "Data/Levels/03/Tollgate.pak");
}

TEST_F(LoadingScreen, NoPicturesAtAllIsFatal)
{
    // GetDataFile ends the process, so EXPECT_EXIT runs it in a child and checks the exit code and
    // the message.
    EXPECT_EXIT(OWLoadingScreen::GetDataFile(&mMission, 3), testing::ExitedWithCode(1),
                "Unable to find a loading screen data file");
}

TEST_F(LoadingScreen, AnUnreadableSandLeavesTheScreenBlank)
{
    {
        ZEFile file("Data/Interface/Loading.pak", ZEfileMode::Write);
        // The pak ends after the first picture, so neither the second one nor the sand can be
        // read.
        AddPicture(file, 640, 480, [](uint16_t, uint16_t) { return kFirst; });
    }
    gLoadingScreen.Initialize(&mMission, 3, 80.0f);
    ASSERT_NE(gpHeightField, nullptr);
    EXPECT_EQ(gpHeightField[1234], 0);
    gLoadingScreen.RenderSand(256);
    EXPECT_EQ(Screen(100, 100), 0) << "without the second picture nothing is drawn";
}

}   // namespace
