#include "ViewFixture.h"

#include "game/level/view/OWStatusGauges.h"
#include "zelibng/graphics/ZEPicture.h"

#include <string>

namespace {

const char* ZoomName(float zoom)
{
    return zoom == 0.5f ? "half" : zoom == 1.0f ? "one" : "two";
}

}   // namespace

using ViewDrawing = ViewFixture;

// At every zoom, the view centred on each corner, each edge and the middle shows the map exactly up to
// its edges.
TEST_F(ViewDrawing, EveryMapEdgeAtEveryZoom)
{
    MakeMap(2600, 1900);
    const ZEGeoPoint2D places[] = {{0, 0},      {1300, 0}, {2600, 0},    {0, 950},    {1300, 950},
                                   {2600, 950}, {0, 1900}, {1300, 1900}, {2600, 1900}};
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        SetZoom(zoom);
        int index = 0;
        for (const ZEGeoPoint2D& place : places) {
            mpEngine->CenterOn(place);
            mpEngine->Draw();
            const std::string what =
                std::string("zoom ") + ZoomName(zoom) + " place " + std::to_string(index);
            EXPECT_EQ(FirstWrongPixel(), "") << what;
            EXPECT_TRUE(mpEngine->mbViewSurfaceValid) << what;
            if (index == 0 || index == 8)
                SaveScreen(std::string("view_") + ZoomName(zoom) + "_" + std::to_string(index));
            ++index;
        }
    }
}

// Scrolling fetches only the uncovered strips; after a long diagonal sweep at each zoom the view must
// still be exactly the map under it.
TEST_F(ViewDrawing, ScrollingSweepsAtEveryZoom)
{
    MakeMap(2600, 1900);
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        SetZoom(zoom);
        mpEngine->CenterOn(ZEGeoPoint2D(0, 0));
        mpEngine->Draw();
        for (int frame = 0; frame < 120; ++frame) {
            Forward(OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT);
            if (frame % 3 != 0)
                Forward(OWsubTypeSimpleMessage::MSG_SCROLL_DOWN);
            mpEngine->Draw();
            if (frame % 10 == 0) {
                ASSERT_EQ(FirstWrongPixel(), "") << ZoomName(zoom) << " frame " << frame;
            }
        }
        EXPECT_EQ(FirstWrongPixel(), "") << ZoomName(zoom);
        SaveScreen(std::string("scrolled_") + ZoomName(zoom));
        for (int frame = 0; frame < 40; ++frame)
            mpEngine->Draw();
        EXPECT_EQ(mpEngine->muwScrollHorizontalStep, 0);
        EXPECT_EQ(FirstWrongPixel(), "") << ZoomName(zoom) << " after the glide";
        // And back: the view surface shifts onto itself the other way.
        for (int frame = 0; frame < 90; ++frame) {
            Forward(OWsubTypeSimpleMessage::MSG_SCROLL_LEFT);
            if (frame % 2 == 0)
                Forward(OWsubTypeSimpleMessage::MSG_SCROLL_UP);
            mpEngine->Draw();
            if (frame % 10 == 0) {
                ASSERT_EQ(FirstWrongPixel(), "") << ZoomName(zoom) << " back, frame " << frame;
            }
        }
        EXPECT_EQ(FirstWrongPixel(), "") << ZoomName(zoom) << " back";
    }
}

// A map smaller than the view is drawn from its top left corner, black beyond it, and nothing is
// read from outside the picture.
TEST_F(ViewDrawing, AMapSmallerThanTheView)
{
    MakeMap(500, 300);
    mpEngine->CenterOn(ZEGeoPoint2D(250, 150));
    mpEngine->Draw();
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(0, 0));
    EXPECT_EQ(FirstWrongPixel(), "");
    SaveScreen("small_map");
}

// A save in the middle of a zoom ends it at once; neither zoom surface keeps the view surface's id, which
// a later resize would delete as if it were their own.
TEST_F(ViewDrawing, AZoomStoppedForASaveLeavesNoSurfaceId)
{
    MakeMap(3000, 2000);
    mpEngine->CenterOn(ZEGeoPoint2D(1500, 1000));
    mpEngine->Draw();
    for (OWsubTypeSimpleMessage zoom :
         {OWsubTypeSimpleMessage::MSG_ZOOM_UP, OWsubTypeSimpleMessage::MSG_ZOOM_DOWN}) {
        Forward(zoom);
        mpEngine->Draw();
        mpEngine->Draw();
        ASSERT_TRUE(mpEngine->mbZoomingIn || mpEngine->mbZoomingOut);
        mpEngine->StopZoomForSaving();
        EXPECT_EQ(mpEngine->muiZoomAnimationSurface, 0u);
        EXPECT_EQ(mpEngine->muiZoomFinalSurface, 0u);
        mpEngine->Draw();
        EXPECT_EQ(FirstWrongPixel(), "");
    }
}

TEST_F(ViewDrawing, ZoomingInAndOutKeepsThePointUnderThePointer)
{
    MakeMap(3000, 2000);
    mpEngine->CenterOn(ZEGeoPoint2D(1500, 1000));
    mpEngine->Draw();
    // The pointer at the view's top left corner.
    const ZEGeoPoint2D under = mpEngine->mViewOrigin;
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    const int frames = DrawUntilZoomEnds();
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(mpEngine->mfZoom, 2.0f);
    EXPECT_EQ(mpEngine->mViewOrigin, under);
    EXPECT_EQ(mpEngine->muiZoomAnimationSurface, 0u);
    EXPECT_EQ(mpEngine->muiZoomFinalSurface, 0u);
    EXPECT_TRUE(mpEngine->mbViewSurfaceValid);
    EXPECT_EQ(FirstWrongPixel(), "");
    EXPECT_EQ(mpRelay->mSeen.back(), OWsubTypeSimpleMessage::MSG_ZOOM_UP_END);
    // Both buttons may be used again: bit 16 for zooming in is clear at zoom 2.
    EXPECT_EQ(mpRelay->mParameters.back(), 1u);

    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN);
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN);
    EXPECT_EQ(DrawUntilZoomEnds(), 8);
    EXPECT_EQ(mpEngine->mfZoom, 1.0f);
    EXPECT_EQ(mpEngine->mViewOrigin, under);
    EXPECT_EQ(mpEngine->muiZoomAnimationSurface, 0u);
    EXPECT_EQ(mpEngine->muiZoomFinalSurface, 0u);
    // The view surface still holds the animation's picture: the next frame is a full redraw.
    EXPECT_FALSE(mpEngine->mbViewSurfaceValid);
    mpEngine->Draw();
    EXPECT_EQ(FirstWrongPixel(), "");

    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN);
    DrawUntilZoomEnds();
    mpEngine->Draw();
    EXPECT_EQ(mpEngine->mfZoom, 0.5f);
    EXPECT_EQ(FirstWrongPixel(), "");
    SaveScreen("zoomed_out");
}

// Near the right edge the zoomed-out view is pushed back inside the map.
TEST_F(ViewDrawing, AZoomOutNearTheMapEdge)
{
    MakeMap(3000, 2000);
    mpEngine->CenterOn(ZEGeoPoint2D(3000, 1000));
    mpEngine->Draw();
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN, 1);
    mpEngine->Draw();
    EXPECT_GT(mpEngine->mZoomVector.x, 0.0f);
    DrawUntilZoomEnds();
    mpEngine->Draw();
    EXPECT_EQ(mpEngine->mViewOrigin.x, 3000 - 640 * 2);
    EXPECT_EQ(FirstWrongPixel(), "");
}

// A map animation stamping itself into the background ends a running zoom at once and frees its
// picture; the view is redrawn in full at the zoom in force.
TEST_F(ViewDrawing, ABackgroundChangeEndsAZoom)
{
    MakeMap(3000, 2000);
    mpEngine->CenterOn(ZEGeoPoint2D(1500, 1000));
    mpEngine->Draw();
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    mpEngine->Draw();
    mpEngine->Draw();
    ASSERT_TRUE(mpEngine->mbDrawBusy);
    const uint32_t animation = mpEngine->muiZoomAnimationSurface;
    ASSERT_NE(animation, 0u);
    mpEngine->mbBackgroundUnchanged = false;
    mpEngine->Draw();
    EXPECT_EQ(mpRelay->mSeen.back(), OWsubTypeSimpleMessage::MSG_ZOOM_UP_END);
    EXPECT_FALSE(mpEngine->IsZooming());
    EXPECT_EQ(mpScreen->GetSurface(animation), nullptr);
    EXPECT_EQ(mpEngine->muiZoomAnimationSurface, 0u);
    EXPECT_EQ(mpEngine->muwZoomLevel, 2);
    EXPECT_EQ(FirstWrongPixel(), "");
}

TEST_F(ViewDrawing, TheWholeMapAssembledViewByView)
{
    MakeMap(1280, 1000);
    SetZoom(2.0f);
    mpEngine->CenterOn(ZEGeoPoint2D(300, 300));
    const ZEGeoPoint2D origin = mpEngine->mViewOrigin;
    ZEPicture picture;
    EXPECT_TRUE(mpEngine->PerformWideSnapshot(picture));
    ASSERT_EQ(picture.GetWidth(), 1280);
    ASSERT_EQ(picture.GetHeight(), 1000);
    int wrong = 0;
    for (uint16_t y = 0; y < 1000; y += 7)
        for (uint16_t x = 0; x < 1280; x += 5)
            wrong += picture.GetPixel16(x, y) != MapPixel(x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(mpEngine->mViewOrigin, origin);
    EXPECT_EQ(mpEngine->mfZoom, 2.0f);
    EXPECT_FALSE(mpEngine->mbViewSurfaceValid);
}

TEST(StatusGauges, Ratios)
{
    const struct
    {
        int16_t life, maximum;
        float ratio;
    } lives[] = {{30, 60, 0.5f}, {60, 60, 1.0f}, {90, 60, 1.0f}, {0, 60, 0.0f}, {-20, 60, 0.0f}};
    for (const auto& c : lives)
        EXPECT_EQ(GetLifeGaugeRatio(c.life, c.maximum), c.ratio) << c.life << " of " << c.maximum;
    EXPECT_EQ(GetEnergyGaugeRatio(25), 0.75f);
    EXPECT_EQ(GetEnergyGaugeRatio(100), 0.0f);
    EXPECT_EQ(GetEnergyGaugeRatio(0), 1.0f);
}
