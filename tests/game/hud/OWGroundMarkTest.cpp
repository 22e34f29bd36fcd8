/*
 * Drives OWGroundMark through its life: loading its pictures, adding marks, drawing them pass by
 * pass until they go, and saving and reading the list. The fixture builds a screen, a resource
 * bank and an engine, and PlayOut moves the engine's tick on by one after each drawing pass, which
 * is what lets a mark age. Tests that count passes set that tick first, because its parity decides
 * how long the first frame lasts. The two save tests write no pictures, as their marks are not
 * drawn.
 */
#include "game/hud/OWGroundMark.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/SpriteDataFiles.h"
#include "support/TestScreen.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// PlayOut takes a pixel other than 0 as drawn, so the pictures need a colour that is not 0.
constexpr uint16_t kGreen = 0x07E0;
constexpr uint32_t kMarkCollection = 68;

// The mark's pictures in a bank of their own: 10 x 6 each.
class GroundMark : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        mScreen = &TestScreen();
        mHolder.mpDrawManager = mScreen;
        mpResources = std::make_unique<ZEResourceManager>();
        mpEngine = std::make_unique<OWEngine>(mScreen, nullptr);
        // The engine's tick paces the marks; no level is loaded, so no scenery masks them.
        mpGrid = OWFastFindGrid::mpFastFindGrid;
        // The old pointer is kept in mpGrid and put back by TearDown, since this one is static and
        // outlives the test.
        OWFastFindGrid::mpFastFindGrid = nullptr;
    }
    void TearDown() override
    {
        OWFastFindGrid::mpFastFindGrid = mpGrid;
        mpEngine.reset();
        InDataFolder::TearDown();
    }
    void WritePictures(uint32_t pictures)
    {
        Bytes file = Bytes::File(1);
        // The last number says how many pictures follow, so it has to match the loop below.
        file.Tag("PICC").U32(kMarkCollection).U32(0).U32(pictures);
        for (uint32_t k = 0; k < pictures; ++k)
            file.Picture(10, 6, kGreen);
        file.Write(mFolder / "marks.res");
        ASSERT_TRUE(mpResources->AttachResourceFile(mFolder / "marks.res"));
    }
    // Passes, one a tick, until the marks are gone; counts those that drew something at the point.
    int PlayOut(OWGroundMark& marks, const ZEGeoBoundingBox2D& view, uint16_t x, uint16_t y)
    {
        const uint32_t target = mScreen->CreateSurface(100, 100, 0, false);
        int drawn = 0;
        // A mark outside the view does not age, so the list may never empty; 40 passes end the
        // loop then, well beyond the 12 that a visible six-frame mark needs.
        for (int pass = 0; pass < 40 && marks.mlistMarks.Size() != 0; ++pass) {
            // Cleared to 0 each pass, or the pixel of an earlier pass would be counted again.
            mScreen->Fill(target, nullptr, 0, ZEBlitFlags());
            marks.RefreshMark(target, 1.0f, view);
            ZEDrawViewport viewport;
            mScreen->GetSurfaceViewport(target, viewport, 0);
            drawn += viewport.GetPixel(x, y) != 0 ? 1 : 0;
            mScreen->ReleaseSurfaceViewport(viewport);
            // Moved on after the drawing, so the first pass sees the very tick the test has set.
            ++mpEngine->mulFrame;
        }
        mScreen->DeleteSurface(target);
        return drawn;
    }
    ZEDrawManager* mScreen = nullptr;
    OWFrameHolder mHolder;
    std::unique_ptr<ZEResourceManager> mpResources;
    std::unique_ptr<OWEngine> mpEngine;
    OWFastFindGrid* mpGrid = nullptr;
};

// The counts fit a frame that steps on after a pass on an even tick. From tick 0, frame 0 is drawn
// once, then frames 1 to 5 twice each on ticks 1 to 10: 1 + 5 x 2 = 11. From tick 1, frame 0 also
// gets two passes, on ticks 1 and 2: 6 x 2 = 12.
TEST_F(GroundMark, ACentredMarkPlaysSixFramesTwiceEachThenGoes)
{
    WritePictures(6);
    OWGroundMark marks;
    EXPECT_EQ(marks.LoadFromResource(), 0);
    EXPECT_EQ(marks.mpSprite->GetMoveBox(), ZEGeoBoundingBox2D(-5, -3, 5, 3));
    const struct
    {
        uint32_t firstTick;
        int passes;
    } cases[] = {{0, 11}, {1, 12}};
    for (const auto& c : cases) {
        mpEngine->mulFrame = c.firstTick;
        ASSERT_TRUE(marks.AddGroundMark(ZEGeoPoint2D(50, 50), 0));
        // The move box starts at (-5, -3), half the 10 x 6 picture, so the corner is 50 - 5 = 45
        // and 50 - 3 = 47.
        EXPECT_EQ(marks.mlistMarks[0].mPosition, ZEGeoPoint2D(45, 47)) << "centred on the point";
        EXPECT_EQ(PlayOut(marks, ZEGeoBoundingBox2D(0, 0, 100, 100), 50, 50), c.passes) << c.firstTick;
        EXPECT_EQ(marks.mlistMarks.Size(), 0u);
    }
}

TEST_F(GroundMark, AMarkOutOfViewWaitsForTheView)
{
    WritePictures(6);
    OWGroundMark marks;
    marks.LoadFromResource();
    marks.AddGroundMark(ZEGeoPoint2D(350, 350), 0);
    marks.AddGroundMark(ZEGeoPoint2D(50, 50), 0);
    marks.AddGroundMark(ZEGeoPoint2D(50, 50), 0);
    mpEngine->mulFrame = 0;
    EXPECT_GT(PlayOut(marks, ZEGeoBoundingBox2D(0, 0, 100, 100), 50, 50), 0);
    ASSERT_EQ(marks.mlistMarks.Size(), 1u) << "the two at the same place played together";
    EXPECT_EQ(marks.mlistMarks[0].muwFrame, 0);
    // The tick is even again, so the waiting mark plays its 11 passes; the view starts at 300,
    // which puts world 350 at pixel 50 of the target.
    mpEngine->mulFrame = 0;
    EXPECT_EQ(PlayOut(marks, ZEGeoBoundingBox2D(300, 300, 400, 400), 50, 50), 11);
}

TEST_F(GroundMark, AShortResourceDrawsOnlyTheFramesItHas)
{
    WritePictures(3);
    OWGroundMark marks;
    marks.LoadFromResource();
    marks.AddGroundMark(ZEGeoPoint2D(50, 50), 0);
    mpEngine->mulFrame = 0;
    // Frames 0 (once), 1 and 2 (twice each) drawn; 3 to 5 waited out unseen.
    EXPECT_EQ(PlayOut(marks, ZEGeoBoundingBox2D(0, 0, 100, 100), 50, 50), 5);
    EXPECT_EQ(marks.mlistMarks.Size(), 0u);
}

// A mark saved at or past its last frame comes back too, and goes at the next drawing pass, in view or
// not, without being drawn.
TEST_F(GroundMark, SavedMarksComeBackAndPlayedOutOnesAreDropped)
{
    OWGroundMark saved;
    saved.mlistMarks.InsertLast({ZEGeoPoint2D(12.5f, 40), 3, 2});
    saved.mlistMarks.InsertLast({ZEGeoPoint2D(1, 2), 6, 0});
    saved.mlistMarks.InsertLast({ZEGeoPoint2D(7, 8), 1, 1});
    {
        ZEFile file("marks.sav", ZEfileMode::Write);
        ASSERT_TRUE(saved.Serialize(file));
    }
    OWGroundMark loaded;
    // This mark is in no file: if reading kept it, the size below would be 4, not 3.
    loaded.mlistMarks.InsertLast({ZEGeoPoint2D(99, 99), 0, 0});
    {
        ZEFile file("marks.sav", ZEfileMode::Read);
        ASSERT_TRUE(loaded.Serialize(file));
    }
    ASSERT_EQ(loaded.mlistMarks.Size(), 3u);
    EXPECT_EQ(loaded.mlistMarks[0].mPosition, ZEGeoPoint2D(12.5f, 40));
    EXPECT_EQ(loaded.mlistMarks[0].muwFrame, 3);
    EXPECT_EQ(loaded.mlistMarks[0].muwLayer, 2);
    EXPECT_EQ(loaded.mlistMarks[1].muwFrame, 6);
    EXPECT_EQ(loaded.mlistMarks[2].mPosition, ZEGeoPoint2D(7, 8));
    const uint32_t target = mScreen->CreateSurface(100, 100, 0, false);
    // The view holds none of the marks, yet the one saved at frame 6 is dropped, so the mark at
    // (7, 8) moves up to index 1.
    loaded.RefreshMark(target, 1.0f, ZEGeoBoundingBox2D(500, 500, 600, 600));
    mScreen->DeleteSurface(target);
    ASSERT_EQ(loaded.mlistMarks.Size(), 2u);
    EXPECT_EQ(loaded.mlistMarks[0].muwFrame, 3) << "out of view, a mark does not age";
    EXPECT_EQ(loaded.mlistMarks[1].mPosition, ZEGeoPoint2D(7, 8));

    OWGroundMark empty;
    {
        ZEFile file("empty.sav", ZEfileMode::Write);
        ASSERT_TRUE(empty.Serialize(file));
    }
    {
        ZEFile file("empty.sav", ZEfileMode::Read);
        ASSERT_TRUE(loaded.Serialize(file));
    }
    EXPECT_EQ(loaded.mlistMarks.Size(), 0u);
}

// Reading empties the list before anything else; a count, frame or layer that the file cuts short fails
// the load and keeps the marks read before it, while a position is taken as far as it goes.
TEST_F(GroundMark, ALoadCutShortKeepsTheMarksReadBeforeTheEnd)
{
    OWGroundMark saved;
    saved.mlistMarks.InsertLast({ZEGeoPoint2D(12.5f, 40), 3, 2});
    saved.mlistMarks.InsertLast({ZEGeoPoint2D(7, 8), 1, 1});
    {
        ZEFile file("marks.sav", ZEfileMode::Write);
        ASSERT_TRUE(saved.Serialize(file));
    }
    constexpr uintmax_t kMarker = 16;
    constexpr uintmax_t kCount = 4;
    // Frame, layer, then the position's two floats, in the order they lie in the file.
    constexpr uintmax_t kMark = 2 + 2 + 8;
    ASSERT_EQ(std::filesystem::file_size("marks.sav"), kMarker + kCount + 2 * kMark);
    // The whole file is 16 + 4 + 2 x 12 = 44 bytes and the last mark starts at byte 32. Keeping 35
    // leaves one byte of its layer; keeping 42 leaves its x whole and half of its y, which is why
    // only x is compared below.
    const struct
    {
        const char* where;
        uintmax_t kept;
        bool answer;
        unsigned int marks;
    } cases[] = {
        {"inside the count", kMarker + 2, false, 0},
        {"inside the last mark's layer", kMarker + kCount + kMark + 3, false, 1},
        {"inside the last mark's position", kMarker + kCount + 2 * kMark - 2, true, 2},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file("marks.sav", "cut.sav", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file("cut.sav", c.kept);
        OWGroundMark loaded;
        loaded.mlistMarks.InsertLast({ZEGeoPoint2D(99, 99), 0, 0});
        {
            ZEFile file("cut.sav", ZEfileMode::Read);
            EXPECT_EQ(loaded.Serialize(file), c.answer) << c.where;
        }
        ASSERT_EQ(loaded.mlistMarks.Size(), c.marks) << c.where;
        if (c.marks > 0) {
            EXPECT_EQ(loaded.mlistMarks[0].mPosition, ZEGeoPoint2D(12.5f, 40)) << c.where;
        }
        if (c.marks > 1) {
            EXPECT_EQ(loaded.mlistMarks[1].mPosition.x, 7.0f) << c.where;
        }
    }
}

}   // namespace
