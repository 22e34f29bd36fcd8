#include "game/sprites/OWSelectionMark.h"

#include "SpriteDataFiles.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr uint16_t kGreen = 0x07E0;

// The interface resources of the mark: collection 6 for the first row, 69 for the second, in a bank of
// its own.
class SelectionMark : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        mScreen = &TestScreen();
        mHolder.mpDrawManager = mScreen;
        // The resource manager draws its pictures with the draw manager of the moment.
        mpResources = std::make_unique<ZEResourceManager>();
    }
    // The first picture of the first row is 10 x 6 and another one 14 x 8; the second row's are 12 x 12.
    void WriteMarks(uint32_t firstRowPictures)
    {
        Bytes file = Bytes::File(2);
        file.Tag("PICC").U32(OWSelectionMark::kFirstRowCollection).U32(0).U32(firstRowPictures);
        for (uint32_t k = 0; k < firstRowPictures; ++k)
            file.Picture(k == 4 ? 14 : 10, k == 4 ? 8 : 6, kGreen);
        file.Tag("PICC").U32(OWSelectionMark::kSecondRowCollection).U32(0).U32(9);
        for (int k = 0; k < 9; ++k)
            file.Picture(12, 12, kGreen);
        file.Write(mFolder / "marks.res");
        ASSERT_TRUE(mpResources->AttachResourceFile(mFolder / "marks.res"));
    }
    ZEDrawManager* mScreen = nullptr;
    OWFrameHolder mHolder;
    std::unique_ptr<ZEResourceManager> mpResources;
};

TEST_F(SelectionMark, ThePulseBreathesInAndOut)
{
    OWSelectionMark mark;
    std::vector<uint16_t> pulses;
    for (uint32_t step = 1; step <= 20; ++step) {
        mark.AdvancePulse(step * OWSelectionMark::kTicksPerPulse);
        pulses.push_back(mark.GetPulse());
        mark.AdvancePulse(step * OWSelectionMark::kTicksPerPulse + 1);   // the same pulse tick
        EXPECT_EQ(mark.GetPulse(), pulses.back()) << step;
    }
    EXPECT_EQ(pulses, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2}));
}

TEST_F(SelectionMark, LoadsTwoRowsIntoASurfaceOfTheLargestFrameCentredByTheFirst)
{
    WriteMarks(9);
    OWSelectionMark mark;
    EXPECT_FALSE(mark.LoadFromResource());
    ZEDrawViewport viewport;
    ASSERT_TRUE(mScreen->GetSurfaceViewport(mark.GetSurface(), viewport, 0));
    EXPECT_EQ(viewport.muwWidth, 14);
    EXPECT_EQ(viewport.muwHeight, 12);
    mScreen->ReleaseSurfaceViewport(viewport);
    EXPECT_EQ(mark.GetSprite().GetMoveBox(), ZEGeoBoundingBox2D(-5, -3, 5, 3));
    EXPECT_EQ(mark.GetSprite().mvectorSpriteOffset, ZEGeoVector2D(5, 3));

    // Drawn centred on the point when it is in view, and not at all when it is not.
    const uint32_t target = mScreen->CreateSurface(100, 100, 0, false);
    mScreen->Fill(target, nullptr, 0, ZEBlitFlags());
    const auto pixel = [&](uint16_t x, uint16_t y) {
        ZEDrawViewport view;
        mScreen->GetSurfaceViewport(target, view, 0);
        const uint16_t value = view.GetPixel(x, y);
        mScreen->ReleaseSurfaceViewport(view);
        return value;
    };
    EXPECT_FALSE(mark.DrawAt(target, 1.0f, ZEGeoBoundingBox2D(0, 0, 100, 100), {300, 300}, 0, false, false));
    EXPECT_EQ(pixel(50, 50), 0);
    EXPECT_FALSE(mark.DrawAt(target, 1.0f, ZEGeoBoundingBox2D(0, 0, 100, 100), {50, 50}, 0, false, false));
    EXPECT_NE(pixel(50, 50), 0);
    EXPECT_EQ(pixel(40, 40), 0);
    mScreen->DeleteSurface(target);
}

// A short row is the picture bank's concern: the mark itself loads on, whatever the row holds.
TEST_F(SelectionMark, ARowOfEightPicturesStillLoads)
{
    WriteMarks(8);
    OWSelectionMark mark;
    EXPECT_EXIT(std::exit(mark.LoadFromResource() ? 2 : 0), testing::ExitedWithCode(0), "");
}

// Nor does a row without a single picture end the game.
TEST_F(SelectionMark, ARowWithoutPicturesStillLoads)
{
    WriteMarks(0);
    OWSelectionMark mark;
    EXPECT_EXIT(std::exit(mark.LoadFromResource() ? 2 : 0), testing::ExitedWithCode(0), "");
}

}   // namespace
