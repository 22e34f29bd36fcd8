#include "game/sprites/OWSprite.h"

#include "SpriteDataFiles.h"
#include "game/map/OWMask.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kStamp = 0x5EED0002;
constexpr uint16_t kInk = 0x1234;
constexpr uint16_t kNone = OWpixel::kNoColumn;

// A bank of one 8 x 2 frame, opaque at columns 2 and 4 of its first row with the shadow between, and a
// sprite that shows it from the map point (100, 50).
class SpritePicking : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        WriteBank(mFolder, kStamp, {},
                  {{8, 2, {2, 4, kInk, OWpixel::kShadowMarker, kInk, kNone, kNone}, 0xFFFF}});
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
        mScreen = &TestScreen();
        mSprite = std::make_unique<OWSprite>(12);
        mSprite->mpFrameHolder = &mHolder;
        mSprite->mpDrawManager = mScreen;
        mRows.resize(1);
        mRows[0].SetFrameCount(1);
        mRows[0].mvBankIDs[0] = 0;
        mSprite->mpMainScript = &mRows;
        mSprite->SetPositionSprite({100, 50});
        mSurface = mScreen->CreateSurface(8, 2, 0, false);
    }
    void TearDown() override
    {
        mScreen->DeleteSurface(mSurface);
        InDataFolder::TearDown();
    }
    OWFrameHolder mHolder;
    ZEDrawManager* mScreen = nullptr;
    OWSpriteRows mRows;
    std::unique_ptr<OWSprite> mSprite;
    uint32_t mSurface = 0;
};

TEST_F(SpritePicking, RendersItsFrameAndIsPickedByItsVisiblePixels)
{
    OWspriteRenderingInfo info;
    info.mulTargetSurface = mSurface;
    // The frame after the last of a row of one is the row's first again.
    info.mFlags = OWrenderingFlag::NextFrame;
    ASSERT_TRUE(mSprite->CreateTargetSprite(info));
    EXPECT_TRUE(mSprite->mbRendered);
    EXPECT_FALSE(mSprite->mbMasked);
    EXPECT_EQ(mSprite->muwMaxWidth, 8);
    EXPECT_EQ(mSprite->muwMaxHeight, 2);

    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        bool acceptShadow{};
        bool picked{};
    } cases[] = {{"a pixel of the body", {102.5f, 50.2f}, false, true},
                 {"a transparent pixel", {101, 50}, false, false},
                 {"its shadow", {103, 50}, false, false},
                 {"its shadow, accepted", {103, 50}, true, true},
                 {"past its right edge", {108, 50}, false, false},
                 {"above it", {102, 49.5f}, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(mSprite->IsPixelOfSprite(c.point, mSurface, c.acceptShadow), c.picked) << c.what;

    // A mask that erased the whole frame: the sprite is still picked by its frame, drawn again.
    OWMask everything;
    everything.mboxBounds = ZEGeoBoundingBox2D(100, 50, 108, 52);
    everything.maubPixels = {2, 0x01, 0xFF, 2, 0x01, 0xFF};
    ZEDrawViewport viewport;
    ASSERT_TRUE(mScreen->GetSurfaceViewport(mSurface, viewport, 0));
    mSprite->DrawMaskOverSpriteHidden(everything, viewport, ZEGeoPoint2D(100, 50));
    EXPECT_EQ(viewport.GetPixel(2, 0), OWpixel::kTransparent);
    mScreen->ReleaseSurfaceViewport(viewport);
    mSprite->mbMasked = true;
    EXPECT_TRUE(mSprite->IsPixelOfSprite({102, 50}, mSurface, false));

    info.mulTargetSurface = 0xFFFF;   // no such surface
    EXPECT_FALSE(mSprite->CreateTargetSprite(info));
}

}   // namespace
