// The boundaries of the visible obstacles, their cut against the reference surfaces of the two passes,
// the frame's entry points and the debug displays.
#include "ViewFieldFixture.h"

#include "game/core/OWDrawManager.h"

#include <string>

namespace {

// The square (100, 100)-(200, 200), clockwise on the screen, between heights 50 and 80.
class BoundaryTest : public ViewFieldTest
{
protected:
    void SetUp() override
    {
        mpSquare = AddPrism({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, 80.0f, 50.0f);
        Start();
    }

    // The boundaries seen from the eye, written as point index and t(op) or b(ottom).
    std::vector<std::string> Boundaries(const ZEGeoPoint3D& eye, bool above, bool below)
    {
        mpField->InitializeDisplay(ZEGeoBoundingBox2D(0, 0, kWidth, kHeight), 1.0f, nullptr, eye,
                                   Looking({1, 0}, 3.0f, 400));
        mpField->CleanUp();
        auto visible = std::make_unique<OWShadowPolygon::OWvisibleObstacle>();
        visible->mpObstacle = mpSquare;
        visible->mbAboveTop = above;
        visible->mbBelowBottom = below;
        mpField->mVisibleObstacles.push_back(std::move(visible));
        mpField->BuildBoundaries();
        std::vector<std::string> written;
        for (const auto& boundary : mpField->mVisibleObstacles[0]->mBoundaries) {
            std::string text;
            for (const auto& entry : boundary)
                text += std::to_string(entry.muwPoint) + (entry.mbTop ? "t" : "b");
            written.push_back(text);
        }
        return written;
    }

    OWSightObstacle* mpSquare = nullptr;
};

using Strings = std::vector<std::string>;

}   // namespace

TEST_F(BoundaryTest, TheFacesThatHideWhatLiesBehind)
{
    const struct
    {
        const char* what;
        ZEGeoPoint3D eye;
        bool above, below;
        Strings boundaries;
    } cases[] = {
        {"from the left, between the planes: the left face", {50, 150, 60}, false, false, {"0t3t3b0b"}},
        {"from above left: one band round point 0", {50, 50, 60}, false, false, {"1t0t3t3b0b1b"}},
        {"from the right: the right face", {250, 150, 60}, false, false, {"2t1t1b2b"}},
        {"in line with the left face: not facing", {100, 300, 60}, false, false, {"3t2t2b3b"}},
        {"inside, no face turned to the eye: none", {150, 150, 60}, false, false, {}},
        {"from under it: one outline, listed backward", {150, 150, 20}, false, true, {"0b3b2b1b"}},
        {"from over it: one outline in order", {150, 150, 120}, true, false, {"1t2t3t0t"}},
        {"over it from the left", {50, 150, 120}, true, false, {"0t1t2t3t3b0b"}},
        {"over and under: the faces turned away", {50, 150, 60}, true, true, {"3b2b1b0b0t1t2t3t"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Boundaries(c.eye, c.above, c.below), c.boundaries) << c.what;
}

TEST_F(BoundaryTest, BoundariesWhollyOutsideAnEdgeOfTheConeAreDropped)
{
    const struct
    {
        const char* what{};
        ZEGeoVector2D direction;
        size_t kept{};
    } cases[] = {
        {"looking at the face", {1, 0}, 1},
        {"looking up: the face lies beyond the right edge", {0, -1}, 0},
        {"the face straddles the left edge", {1, 0.9f}, 1},
        {"looking down: beyond the left edge", {0, 1}, 0},
    };
    for (const auto& c : cases) {
        Boundaries({50, 150, 60}, false, false);
        mpField->InitializeDisplay(ZEGeoBoundingBox2D(0, 0, kWidth, kHeight), 1.0f, nullptr, {50, 150, 60},
                                   Looking(c.direction, 0.4f, 400));
        mpField->ClipBoundaries();
        EXPECT_EQ(mpField->mVisibleObstacles[0]->mBoundaries.size(), c.kept) << c.what;
    }
}

TEST_F(BoundaryTest, TheCutKeepsWhatFacesTheEyeOverTheReference)
{
    Boundaries({50, 150, 60}, false, false);   // the left face: 0t 3t 3b 0b, from 50 to 80
    OWShadowPolygon::OWvisibleObstacle& record = *mpField->mVisibleObstacles[0];
    const auto heights = [&record] {
        std::vector<float> z;
        for (const ZEGeoPoint3D& p : record.mBoundaryPoints.at(0))
            z.push_back(p.z);
        return z;
    };
    mpField->SetRelativeHeightGround(&record);
    EXPECT_EQ(heights(), (std::vector<float>{80, 80, 50, 50}));
    record.mBoundaryPoints.clear();
    // Above a head over the ground: the face from 50 up, heights over 40.
    mpField->SetRelativeHeightGroundHeadDown(&record);
    EXPECT_EQ(heights(), (std::vector<float>{40, 40, 10, 10}));
    record.mBoundaryPoints.clear();
    // Under a head: nothing of the face reaches below 40.
    mpField->SetRelativeHeightGroundHeadUp(&record);
    EXPECT_TRUE(heights().empty());

    // Over a plane at 60 the face is cut: the tops and two points on the plane.
    ZEGeoPlane3D plane;
    plane.SetPoints({0, 0, 60}, {10, 0, 60}, {0, 10, 60}).InitializeAll();
    record.mBoundaryPoints.clear();
    mpField->SetRelativeHeightDown(&record, &plane);
    EXPECT_EQ(heights(), (std::vector<float>{20, 20, 0, 0}));
    // A plane over the whole face leaves nothing of it.
    ZEGeoPlane3D high;
    high.SetPoints({0, 0, 100}, {10, 0, 100}, {0, 10, 100}).InitializeAll();
    record.mBoundaryPoints.clear();
    mpField->SetRelativeHeightDown(&record, &high);
    EXPECT_TRUE(heights().empty());

    EXPECT_TRUE(OWShadowPolygon::IsUsefulForHeadGroundDown(mpSquare));
    EXPECT_FALSE(OWShadowPolygon::IsUsefulForHeadGroundUp(mpSquare));
    EXPECT_TRUE(OWShadowPolygon::IsUsefulForUp(mpSquare, &plane));
    EXPECT_FALSE(OWShadowPolygon::IsUsefulForHeadDown(mpSquare, &high));
    EXPECT_TRUE(OWShadowPolygon::IsUsefulForGround(mpSquare));
    EXPECT_FALSE(OWShadowPolygon::IsUsefulForDown(mpSquare, &high));
}

TEST_F(ViewFieldTest, TheHeadPassFollowsTheEyePass)
{
    AddPrism({{1100, 960}, {1110, 960}, {1110, 1040}, {1100, 1040}}, 60.0f);
    Start();
    mpField->InitializeDisplay(ZEGeoBoundingBox2D(700, 760, 1340, 1240), 1.0f, nullptr, {1000, 1000, 100},
                               Looking({1, 0}, 0.6f, 300));
    mpField->GetProjectionAreas();
    mpField->GetObstacles();
    mpField->BuildBoundaries();
    mpField->ClipBoundaries();
    ASSERT_EQ(mpField->mProjectionAreas.size(), 1u);
    ASSERT_TRUE(mpField->ProjectObstacles(mpField->mProjectionAreas[0].get()));
    EXPECT_EQ(mpField->mfEyeHeight, 100.0f);
    // Only the head pass's lists are left: the wall cut at 40, heights over it.
    const auto& lists = mpField->mVisibleObstacles.at(0)->mBoundaryPoints;
    ASSERT_EQ(lists.size(), 1u);
    for (const ZEGeoPoint3D& p : lists[0])
        EXPECT_TRUE(p.z >= 0.0f && p.z <= 20.0f) << p.z;

    // At zoom 0.5 a slice only one column wide after snapping to even columns is empty.
    mpField->InitializeDisplay(ZEGeoBoundingBox2D(700, 760, 1340, 1240), 0.5f, nullptr, {1000, 1000, 100},
                               Looking({1, 0}, 0.6f, 300));
    OWShadowPolygon::OWprojectionArea thin;
    thin.mSliceBox = ZEGeoBoundingBox2D(3, 3, 3.5f, 8);
    EXPECT_FALSE(mpField->ProjectObstacles(&thin));
    EXPECT_EQ(mpField->mlSliceLeft, 4);
    EXPECT_EQ(mpField->mlSliceRight, 2);
}

TEST_F(ViewFieldTest, PaintersFollowTheScreenAndTheFillStyle)
{
    Start();
    using P = OWShadowPolygon;
    ASSERT_EQ(mDraw.GetBitDepth(), 16);
    mpField->ChangeAspect(false);
    EXPECT_EQ(mpField->mpDrawVerticalLine, &P::DrawVerticalLine16);
    EXPECT_EQ(mpField->mpDrawVerticalLineDouble, &P::DrawVerticalLineDouble16);
    EXPECT_EQ(mpField->mpDrawVerticalLineHalf, &P::DrawVerticalLineHalf16);
    mpField->ChangeAspect(true);
    EXPECT_EQ(mpField->mpDrawVerticalLine, &P::DrawVerticalLinePattern16);
    EXPECT_EQ(mpField->mpDrawVerticalLineDouble, &P::DrawVerticalLineDoublePattern16);
    EXPECT_EQ(mpField->mpDrawVerticalLineHalf, &P::DrawVerticalLineHalf16);
    // Without a mission engine the field keeps the day's strongest tint and a white colour.
    EXPECT_EQ(mpField->muwMaxAlpha, OWShadowPolygon::kDayAlpha);
    EXPECT_FALSE(mpField->mbDarkAmbiance);
    EXPECT_EQ(mpField->muwRed + mpField->muwGreen + mpField->muwBlue, 3 * 255);
}

using ViewFieldDeathTest = ViewFieldTest;

TEST_F(ViewFieldDeathTest, AViewLeftOfTheMapIsFatal)
{
    Start();
    EXPECT_EXIT(Paint({1000, 1000, 60}, Looking({1, 0}, 0.5f, 300), {-1, 0}, 1.0f),
                testing::ExitedWithCode(1), "Shadow polygon : unable to zoom in because of too small map !");
    Paint({1000, 1000, 60}, Looking({1, 0}, 0.5f, 300), {0, 0}, 1.0f);
}

TEST_F(ViewFieldTest, DebugDisplaysDrawOnTheScreen)
{
    AddPrism({{1100, 960}, {1110, 960}, {1110, 1040}, {1100, 1040}}, 60.0f);
    Start();
    Fill(ZEDrawManager::kScreen, 0);
    Paint({1000, 1000, 60}, Looking({1, 0}, 0.6f, 300), {700, 760}, 1.0f);
    const auto lit = [this] {
        const std::vector<uint16_t> screen = Read(ZEDrawManager::kScreen);
        return std::count_if(screen.begin(), screen.end(), [](uint16_t p) { return p != 0; });
    };
    mpField->DisplayIterators(0);
    const auto edges = lit();
    EXPECT_GT(edges, 0);
    mpField->DisplayBoxesScreen();
    EXPECT_GT(lit(), edges);
    mpField->DisplayBoundaries();
    mpField->DisplayStencilBuffer(ZEGeoBoundingBox2D(0, 0, kWidth, kHeight));
    mpField->Display(ZEGeoBoundingBox2D(0, 0, kWidth, kHeight), 1.0f, nullptr, {}, {}, mTarget);

    // The view volume's sections as ellipses round the eye, through the game's draw manager.
    Fill(ZEDrawManager::kScreen, 0);
    OWDrawManager game(&mDraw);
    game.SetView(ZEGeoBoundingBox2D(700, 760, 1340, 1240), 1.0f, ZEDrawManager::kScreen, mBackground);
    mpField->InitializeDisplay(ZEGeoBoundingBox2D(700, 760, 1340, 1240), 1.0f, nullptr, {1000, 1000, 20},
                               Looking({1, 0}, 0.6f, 100));
    mpField->DisplaySphere();
    const std::vector<uint16_t> screen = Read(ZEDrawManager::kScreen);
    // The ground section, of radius sqrt(10000 - 8.163265 x 400), in white; the eye's in its own colour.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 0xFFFF) > 0, true);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 0xFA00) > 0, true);
}
