#include "ViewFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/sequences/OWSequenceElement.h"

#include <vector>

using Camera = ViewFixture;

TEST_F(Camera, CenteringKeepsTheViewOnTheMap)
{
    const struct
    {
        const char* what{};
        uint16_t mapWidth{}, mapHeight{};
        float zoom{};
        ZEGeoPoint2D point, origin;
    } cases[] = {
        {"middle", 2000, 1500, 1.0f, {1000, 700}, {680, 460}},
        {"top left corner", 2000, 1500, 1.0f, {0, 0}, {0, 0}},
        {"bottom right corner", 2000, 1500, 1.0f, {2000, 1500}, {1360, 1100}},
        {"far corner at zoom 2", 2000, 1500, 2.0f, {2000, 1500}, {1680, 1300}},
        // An odd origin is lowered to an even one at half zoom.
        {"half zoom", 3000, 2000, 0.5f, {1001, 1001}, {360, 520}},
        {"map narrower and lower than the view", 400, 300, 1.0f, {200, 150}, {0, 0}},
        {"map narrower than the view at zoom 2", 300, 1500, 2.0f, {150, 1000}, {0, 880}},
    };
    for (const auto& c : cases) {
        mpEngine->mMapSize = ZEGeoVector2D(c.mapWidth, c.mapHeight);
        SetZoom(c.zoom);
        mpEngine->muwScrollHorizontalStep = 5;
        mpEngine->mbMultiSelecting = true;
        mpEngine->mbViewSurfaceValid = true;
        mpEngine->CenterOn(c.point);
        EXPECT_EQ(mpEngine->mViewOrigin, c.origin) << c.what;
        EXPECT_EQ(mpEngine->muwScrollHorizontalStep, 0) << c.what;
        EXPECT_FALSE(mpEngine->mbMultiSelecting) << c.what;
        EXPECT_FALSE(mpEngine->mbViewSurfaceValid) << c.what;
    }
}

TEST_F(Camera, ClippingAnOrigin)
{
    const struct
    {
        const char* what{};
        uint16_t mapWidth{}, mapHeight{};
        ZEGeoPoint2D origin, clipped;
        bool low{};
    } cases[] = {
        {"inside", 2000, 1500, {100, 100}, {100, 100}, false},
        {"past the far edges", 2000, 1500, {1900, 1400}, {1360, 1100}, false},
        {"before the near edges", 2000, 1500, {-5, -7}, {0, 0}, true},
        {"below 0 on a narrow map", 400, 1500, {-5, 100}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        mpEngine->mMapSize = ZEGeoVector2D(c.mapWidth, c.mapHeight);
        ZEGeoPoint2D origin = c.origin;
        EXPECT_EQ(mpEngine->ClipPoint(origin), c.low) << c.what;
        EXPECT_EQ(origin, c.clipped) << c.what;
    }
}

TEST_F(Camera, ScrollRampsUpAndGlidesDown)
{
    MakeMap(4000, 3000);
    mpEngine->CenterOn(ZEGeoPoint2D(2000, 1500));
    mpEngine->Draw();
    const float start = mpEngine->mViewOrigin.x;
    // A new mission's ramps point right and down: the first left message restarts the ramp at 0.
    std::vector<float> moves;
    for (int frame = 0; frame < 7; ++frame) {
        const float before = mpEngine->mViewOrigin.x;
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_LEFT);
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_LEFT);   // once a frame only
        mpEngine->Draw();
        moves.push_back(before - mpEngine->mViewOrigin.x);
    }
    EXPECT_EQ(moves, (std::vector<float>{0, 6, 6, 6, 6, 8, 8}));
    moves.clear();
    for (int frame = 0; frame < 8; ++frame) {
        const float before = mpEngine->mViewOrigin.x;
        mpEngine->Draw();
        moves.push_back(before - mpEngine->mViewOrigin.x);
    }
    EXPECT_EQ(moves, (std::vector<float>{8, 6, 6, 6, 6, 0, 0, 0}));
    EXPECT_EQ(mpEngine->mViewOrigin.x, start - 72);
    EXPECT_EQ(FirstWrongPixel(), "");
}

TEST_F(Camera, ScrollSpeedsFollowTheZoom)
{
    MakeMap(4000, 3000);
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        SetZoom(zoom);
        mpEngine->mbScrollRampLeft = false;
        mpEngine->muwScrollHorizontalStep = 0;
        mpEngine->CenterOn(ZEGeoPoint2D(2000, 1500));
        mpEngine->Draw();
        const float before = mpEngine->mViewOrigin.x;
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT);
        mpEngine->Draw();
        EXPECT_EQ(mpEngine->mViewOrigin.x - before, 6.0f / zoom) << zoom;
        EXPECT_EQ(static_cast<int>(mpEngine->mViewOrigin.x) % (zoom == 0.5f ? 2 : 1), 0) << zoom;
    }
}

// Once applied, an offset is spent: a vertical scroll after a sideways glide does not drift sideways.
TEST_F(Camera, AScrollOffsetIsAppliedOnce)
{
    MakeMap(4000, 3000);
    mpEngine->CenterOn(ZEGeoPoint2D(2000, 1500));
    mpEngine->Draw();
    mpEngine->mScrollOffset = ZEGeoVector2D(12, 0);
    mpEngine->SetOperation(OWviewOperation::Scroll);
    mpEngine->Draw();
    const float x = mpEngine->mViewOrigin.x;
    for (int frame = 0; frame < 4; ++frame) {
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_DOWN);
        mpEngine->Draw();
    }
    EXPECT_EQ(mpEngine->mViewOrigin.x, x);
    EXPECT_EQ(FirstWrongPixel(), "");
}

TEST_F(Camera, ScrollingStopsAtTheMapEdges)
{
    MakeMap(1500, 1000);
    for (int frame = 0; frame < 200; ++frame) {
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT);
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_DOWN);
        mpEngine->Draw();
    }
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(1500 - 640, 1000 - 400));
    EXPECT_EQ(FirstWrongPixel(), "");
    for (int frame = 0; frame < 200; ++frame) {
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_LEFT);
        Forward(OWsubTypeSimpleMessage::MSG_SCROLL_UP);
        mpEngine->Draw();
    }
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(0, 0));
    EXPECT_EQ(FirstWrongPixel(), "");
}

TEST_F(Camera, ZoomTestsAndRequests)
{
    mpEngine->mMapSize = ZEGeoVector2D(2000, 1000);
    EXPECT_TRUE(mpEngine->IsZoomUpPossible());
    EXPECT_TRUE(mpEngine->IsZoomDownPossible());
    // Half the zoom needs twice the view: 1280 across and 800 down.
    mpEngine->mMapSize = ZEGeoVector2D(2000, 799);
    EXPECT_FALSE(mpEngine->IsZoomDownPossible());
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN);
    EXPECT_FALSE(mpEngine->mbZoomingOut);
    EXPECT_EQ(mpEngine->muwZoomLevel, 1);

    // A zoom asked for while the view still glides waits for it to stop.
    mpEngine->muwScrollHorizontalStep = 3;
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    EXPECT_TRUE(mpEngine->mbZoomInPending);
    EXPECT_FALSE(mpEngine->mbZoomingIn);
    mpEngine->muwScrollHorizontalStep = 0;
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP, 1);
    EXPECT_TRUE(mpEngine->mbZoomingIn);
    EXPECT_TRUE(mpEngine->mbZoomFromMessage);
    EXPECT_EQ(mpEngine->muwZoomLevel, 2);
    EXPECT_EQ(mpEngine->mfZoom, 1.0f);
    EXPECT_FALSE(mpEngine->IsZoomPossible());
}

// When an accepted zoom is dropped the zoom level goes back to the factor in force, so that the next
// zoom is neither refused nor a jump of two levels.
TEST_F(Camera, ADroppedZoomLeavesLevelAndFactorTogether)
{
    MakeMap(3000, 2000);
    mpEngine->Draw();
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    ASSERT_EQ(mpEngine->muwZoomLevel, 2);
    mpEngine->mbBackgroundUnchanged = false;
    mpEngine->Draw();
    EXPECT_EQ(mpEngine->mfZoom, 1.0f);
    EXPECT_EQ(mpEngine->muwZoomLevel, 1);
    EXPECT_FALSE(mpEngine->IsZooming());
    EXPECT_EQ(mpRelay->mSeen.back(), OWsubTypeSimpleMessage::MSG_ZOOM_UP_END);
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    DrawUntilZoomEnds();
    EXPECT_EQ(mpEngine->mfZoom, 2.0f);
    EXPECT_EQ(mpEngine->muwZoomLevel, 2);
}

TEST_F(Camera, ResizeAtHalfZoomReturnsToFullZoom)
{
    MakeMap(3000, 2000);
    SetZoom(0.5f);
    mpEngine->Resize(800, 600);
    EXPECT_EQ(mpEngine->mfZoom, 1.0f);
    EXPECT_EQ(mpEngine->muwZoomLevel, 1);
    EXPECT_EQ(mpEngine->mViewSize, ZEGeoVector2D(800, 600));
    EXPECT_FALSE(mpEngine->mbViewSurfaceValid);
    mpEngine->Resize(kScreenWidth, kScreenHeight);
}

class CameraMove : public ViewFixture
{
protected:
    // Frames until the move ends, at most the limit.
    int MoveTo(const ZEGeoPoint2D& target, uint16_t steps, std::vector<float>* moves = nullptr)
    {
        mpEngine->mbViewSurfaceValid = false;
        mpEngine->Draw();
        mpEngine->mCameraTarget = target;
        mpEngine->muwCameraSteps = steps;
        mpEngine->mfCameraSpeed = 2.0f;
        mpEngine->muwCameraRamp = 0;
        int frames = 0;
        while (mpEngine->mCameraTarget.x != -1.0f && frames < 2000) {
            const float before = mpEngine->mViewOrigin.x;
            mpEngine->Draw();
            if (moves != nullptr)
                moves->push_back(mpEngine->mViewOrigin.x - before);
            ++frames;
        }
        return frames;
    }
};

TEST_F(CameraMove, AcceleratesThroughTheScrollSpeeds)
{
    MakeMap(4000, 3000);
    std::vector<float> moves;
    MoveTo(ZEGeoPoint2D(100, 0), 0, &moves);
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(100, 0));
    ASSERT_GE(moves.size(), 8u);
    EXPECT_EQ(std::vector<float>(moves.begin(), moves.begin() + 8),
              (std::vector<float>{2, 6, 6, 6, 6, 8, 8, 10}));
    EXPECT_EQ(FirstWrongPixel(), "");
}

// Steps that the whole-pixel origin would swallow for ever still bring the camera there, or end the
// move where it can come no nearer; either way the waiting command is told.
TEST_F(CameraMove, EndsWhenTheTruncatedStepMakesNoProgress)
{
    MakeMap(4000, 3000);
    const struct
    {
        const char* what{};
        float zoom{};
        ZEGeoPoint2D target, reached;
        uint16_t steps{};
    } cases[] = {
        {"fixed step 1 on a diagonal", 1.0f, {40, 40}, {40, 40}, 1},
        {"fixed step 1 at half zoom", 0.5f, {20, 0}, {20, 0}, 1},
        {"odd target at half zoom", 0.5f, {21, 9}, {20, 8}, 0},
    };
    for (const auto& c : cases) {
        SetZoom(c.zoom);
        mpEngine->SetPointView(ZEGeoPoint2D(0, 0));
        OWSequenceElement waiting(0, OWcommand::None, nullptr);
        mpEngine->mpCameraSequenceElement = &waiting;
        EXPECT_LT(MoveTo(c.target, c.steps), 2000) << c.what;
        EXPECT_EQ(mpEngine->mViewOrigin, c.reached) << c.what;
        EXPECT_EQ(mpEngine->mpCameraSequenceElement, nullptr) << c.what;
        EXPECT_EQ(waiting.mState, OWsequenceState::Done) << c.what;
        EXPECT_EQ(FirstWrongPixel(), "") << c.what;
    }
}

TEST_F(Camera, TargetZoomIsReachedOrGivenUp)
{
    MakeMap(1500, 1000);
    OWSequenceElement waiting(0, OWcommand::None, nullptr);
    mpEngine->mpCameraSequenceElement = &waiting;
    mpEngine->mfTargetZoom = 2.0f;
    DrawUntilZoomEnds();
    for (int frame = 0; frame < 12 && mpEngine->mpCameraSequenceElement != nullptr; ++frame)
        mpEngine->Draw();
    EXPECT_EQ(mpEngine->mfZoom, 2.0f);
    EXPECT_EQ(mpEngine->mpCameraSequenceElement, nullptr);
    EXPECT_EQ(mpEngine->mfTargetZoom, -1.0f);

    // The map is too low for half zoom: the command completes on the next frame without zooming.
    SetZoom(1.0f);
    mpEngine->mMapSize.y = 700;
    OWSequenceElement second(0, OWcommand::None, nullptr);
    mpEngine->mpCameraSequenceElement = &second;
    mpEngine->mfTargetZoom = 0.5f;
    mpEngine->Draw();
    mpEngine->Draw();
    EXPECT_EQ(mpEngine->mfZoom, 1.0f);
    EXPECT_EQ(mpEngine->mpCameraSequenceElement, nullptr);
}

// In the debug shadow mode the scroll keys move the free view point; with the multi-select key held
// they raise it, lower it down to 1, or turn its view.
TEST_F(Camera, ScrollKeysMoveTheDebugShadowPoint)
{
    mpEngine->mbDebugShadowMode = true;
    mpEngine->mDebugShadowPoint = ZEGeoPoint3D(500, 500, 2);
    mpEngine->mViewParameters.mDirection = ZEGeoVector2D(1, 0);
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_UP);
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_LEFT);
    EXPECT_EQ(mpEngine->mDebugShadowPoint.x, 499.0f);
    EXPECT_EQ(mpEngine->mDebugShadowPoint.y, 499.0f);
    mpMessenger->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_MULTI_SELECT_PRESSED));
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_DOWN);
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_DOWN);
    EXPECT_EQ(mpEngine->mDebugShadowPoint.z, 1.0f);
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_UP);
    EXPECT_EQ(mpEngine->mDebugShadowPoint.z, 2.0f);
    Forward(OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT);
    EXPECT_GT(mpEngine->mViewParameters.mDirection.y, 0.0f);
    EXPECT_EQ(mpEngine->mDebugShadowPoint.x, 499.0f);
    // The view never scrolled meanwhile.
    EXPECT_FALSE(mpEngine->mbScroll[0] || mpEngine->mbScroll[1] || mpEngine->mbScroll[2] ||
                 mpEngine->mbScroll[3]);
}

// A standing actor held 60 pixels right of its point is brought back by a thirtieth of its drift a
// frame, 15 frames at a time: 2 pixels a frame, then 1, then it stays 15 pixels off. An NPC that falls
// unconscious is no longer followed.
TEST_F(Camera, TheFollowCameraCatchesUpWithAStandingActor)
{
    MakeMap(3000, 2000);
    mpEngine->CenterOn(ZEGeoPoint2D(1000, 700));
    mpEngine->Draw();   // the full redraw after the jump; following scrolls from here
    auto* civilian = new OWElementActorCivilian(false, nullptr);
    civilian->mSprite.SetPositionMap(ZEGeoPoint2D(1000, 700));
    civilian->SetActive(true);
    mpEngine->AddElement(civilian, false, true);
    mpEngine->SelectFollowElement(civilian);
    ASSERT_TRUE(mpEngine->mbFollowing);
    EXPECT_EQ(mpEngine->mFollowPoint, ZEGeoPoint2D(320, 240));
    civilian->mSprite.SetPositionMap(ZEGeoPoint2D(1060, 700));
    std::vector<float> origins;
    for (int frame = 1; frame <= 45; ++frame) {
        mpEngine->Draw();
        if (frame % 15 == 0)
            origins.push_back(mpEngine->mViewOrigin.x);
    }
    EXPECT_EQ(origins, (std::vector<float>{710, 725, 725}));
    EXPECT_EQ(mpEngine->mViewOrigin.y, 460);

    civilian->mbUnconscious = true;
    mpEngine->Draw();
    EXPECT_FALSE(mpEngine->mbFollowing);
    EXPECT_EQ(mpEngine->mpFollowElement, nullptr);
}

TEST_F(Camera, AZoomAcceptedBeforeAResizeIsStillCarriedOut)
{
    MakeMap(3000, 2000);
    SetZoom(1.0f);
    Forward(OWsubTypeSimpleMessage::MSG_ZOOM_UP);
    ASSERT_TRUE(mpEngine->mbZoomingIn);
    ASSERT_EQ(mpEngine->muwZoomLevel, 2);
    mpEngine->Resize(800, 600);
    EXPECT_EQ(mpEngine->muwZoomLevel, 2);
    DrawUntilZoomEnds();
    EXPECT_EQ(mpEngine->mfZoom, 2.0f);
    mpEngine->Resize(kScreenWidth, kScreenHeight);
}
