#include "PathGraphFixture.h"

#include "sampledata/level/SDPathGraphBuilder.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"

namespace {

constexpr uint16_t kPlaceColour = 0xFFFF;
constexpr uint16_t kLinkColour = 0x4BBA;
constexpr uint16_t kSwitchedLinkColour = 0xFA00;

uint16_t ScreenPixel(int x, int y)
{
    ZEDrawViewport view;
    EXPECT_TRUE(TestScreen().GetSurfaceViewport(0, view, 0));
    const uint16_t value = view.mpPixels[y * (view.mulPitch / 2) + x];
    TestScreen().ReleaseSurfaceViewport(view);
    return value;
}

void ClearScreen()
{
    ZEDrawViewport view;
    ASSERT_TRUE(TestScreen().GetSurfaceViewport(0, view, 0));
    for (int y = 0; y < view.muwHeight; ++y)
        for (int x = 0; x < view.muwWidth; ++x)
            view.mpPixels[y * (view.mulPitch / 2) + x] = 0;
    TestScreen().ReleaseSurfaceViewport(view);
}

// A yard whose graph has nodes on either side of the view and one inside it. The view shows the map
// from (150, 50) to (250, 150) twice as large.
class Drawn : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        TestScreen();
        mMap.AddArea(0, SDOutline::Box(0, 0, 600, 400));
        SDGraphNode west{100, 130, {1 | 8, 1 | 8}, 0, {0, 1}};
        SDGraphNode east{300, 130, {2 | 4, 2 | 4}, 0, {}};
        SDGraphNode inside{200, 100, {1, 0}, 0, {}};
        SDGraphNode edge{255, 60, {1, 1}, 0, {}};   // its mark would reach into the view
        mGraph.mLayers = {{{{west, east, inside, edge}}}};
        mGraph.mLinks = {
            {{0, 0, 0, 1}, {0, 0, 0, 0}, 200, 0, {1, 0}},     // along y = 125 for class 0 only
            {{0, 0, 0, 1}, {0, 0, 0, 0}, 200, 0x1, {2, 2}},   // along y = 135, switched by field 0
        };
        mGraph.mConfigurations = {{true, 0, {}, {}}, {false, 2, {1}, {2}}, {false, 4, {8}, {4}}};
        Load();
        ClearScreen();
    }

    static void Draw(uint16_t sizeClass)
    {
        OWPathFinder::DrawGraph(kView, kZoom, sizeClass);
        OWPathFinder::DrawNodes(kView, kZoom, sizeClass);
    }

    // The screen point of a map point.
    static uint16_t At(float x, float y)
    {
        return ScreenPixel(static_cast<int>((x - kView.GetMin().x) * kZoom),
                           static_cast<int>((y - kView.GetMin().y) * kZoom));
    }

    static constexpr float kZoom = 2.0f;
    inline static const ZEGeoBoundingBox2D kView{150, 50, 250, 150};
};

TEST_F(Drawn, MovesCrossTheViewAndOnlyNodesInsideItAreMarked)
{
    Draw(0);
    EXPECT_EQ(At(200, 125), kLinkColour);           // between two nodes outside the view
    EXPECT_EQ(At(200, 135), kSwitchedLinkColour);   // a move with a condition
    EXPECT_EQ(At(195, 95), kPlaceColour);           // the inside node's upper left place
    EXPECT_EQ(At(205, 95), 0);                      // a place it has not
    EXPECT_EQ(At(248, 53), 0);                      // the mark of a node beyond the edge
}

TEST_F(Drawn, EachSizeClassHasItsOwnPlacesAndMoves)
{
    Draw(1);
    EXPECT_EQ(At(200, 125), 0);   // no passage for this class
    // The larger half diagonal of the class puts the docking places further out.
    EXPECT_EQ(At(200, 139), kSwitchedLinkColour);
    EXPECT_EQ(At(200, 135), 0);
    EXPECT_EQ(At(195, 95), 0);   // no place for this class
}

TEST_F(Drawn, WhatAnAreaStateSwitchesOffIsNotDrawn)
{
    ZEList<OWSector*> switched;
    OWPathFinder::SetStateSector(0, mMap.SerialOfArea(0, 0), 0, switched);
    Draw(0);
    EXPECT_EQ(At(200, 125), kLinkColour);
    EXPECT_EQ(At(200, 135), 0);
}

// The drawing reads the graph while the worker searches it: neither moves anything the other walks.
class DrawnWhileSearching : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        TestScreen();
        const std::vector<SDOutline> walls{SDOutline::Box(300, 0, 340, 380),
                                           SDOutline::Box(100, 200, 200, 240)};
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 630, 470));
        for (const SDOutline& wall : walls)
            yard.mObstacles.push_back({0, wall});
        LoadWithMadeGraph();
    }
};

TEST_F(DrawnWhileSearching, EveryFrameDrawsTheSameGraph)
{
    const ZEGeoBoundingBox2D view(0, 0, 630, 470);
    ClearScreen();
    OWPathFinder::DrawGraph(view, 1.0f, 0);
    OWPathFinder::DrawNodes(view, 1.0f, 0);
    std::vector<uint16_t> before;
    for (int y = 0; y < 470; y += 7)
        for (int x = 0; x < 630; x += 3)
            before.push_back(ScreenPixel(x, y));

    ASSERT_TRUE(mpPathFinder->TurnOn());
    for (int i = 0; i < 20; ++i) {
        auto* request = new OWpathRequest;
        request->mStart = {50.0f + 10.0f * static_cast<float>(i), 100};
        request->mGoal = {500, 300.0f + static_cast<float>(i)};
        mpPathFinder->AddPathRequest(request);
    }
    int collected = 0;
    for (int frame = 0; frame < 400 && collected < 20; ++frame) {
        ClearScreen();
        OWPathFinder::DrawGraph(view, 1.0f, 0);
        OWPathFinder::DrawNodes(view, 1.0f, 0);
        OWpathRequest* done = nullptr;
        ZEGeoPolyLine2DList path;
        mpPathFinder->ProcessPathRequests(&done, path, view);
        if (done) {
            ++collected;
            delete done;
        }
    }
    EXPECT_EQ(collected, 20);
    std::vector<uint16_t> after;
    for (int y = 0; y < 470; y += 7)
        for (int x = 0; x < 630; x += 3)
            after.push_back(ScreenPixel(x, y));
    EXPECT_EQ(after, before);
}

}   // namespace
