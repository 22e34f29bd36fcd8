// The edges of a slice: projected outline points, far points, edge and event creation, and the sweep
// that walks them down each column.
#include "ViewFieldFixture.h"

#include "game/sight/OWShadowPolygonGeometry.h"

#include <climits>
#include <cmath>

namespace {

using Side = OWShadowPolygon::OWside;
using Projection = OWShadowPolygon::OWprojection;

// A slice of its own on a field made for the test: columns 0 to 100, rows 10 to 90.
class SliceTest : public ViewFieldTest
{
protected:
    // Start() runs first because everything after it works on mpField. The tests that follow
    // change single values of this set-up, such as the eye's height or the first count, and rely
    // on the rest.
    void SetUp() override
    {
        Start();
        // The view's corner is (250, 250) at zoom 1, so a map point turns into slice columns and
        // rows by taking 250 off each coordinate: the eye at (300, 300) is at column 50, row 50.
        mpField->InitializeDisplay(ZEGeoBoundingBox2D(250, 250, 250 + kWidth, 250 + kHeight), 1.0f, nullptr,
                                   {300, 300, 100}, Looking({1, 0}, 0.5f, 200));
        // mSliceBox is in columns and rows, mBox in map coordinates. The far points of vertical
        // lines are measured from mBox's rows 200 and 400.
        mArea.mSliceBox = ZEGeoBoundingBox2D(0, 10, 100, 90);
        mArea.mBox = ZEGeoBoundingBox2D(250, 200, 500, 400);
        mpField->mpCurrentArea = &mArea;
        // The same bounds as mSliceBox, set by hand because most tests here call the edge
        // functions directly, without PrepareSlice.
        mpField->mlSliceLeft = 0;
        mpField->mlSliceRight = 100;
        mpField->mlSliceTop = 10;
        mpField->mlSliceBottom = 90;
        // A count of 1 means seen and 2 means hidden: the sweep test that raises mwFirstCount to 2
        // gets the tint of a spot whose ground is covered.
        mpField->mwFirstCount = mpField->mwSecondCount = 1;
        mpField->mfEyeHeight = 100.0f;
    }

    // The ground count at a column once every cover event up to it has fired.
    int CountAt(int column) const
    {
        // Covers that begin at or before the first column have no start event; they are already in
        // mwFirstCount. An edge above the slice from column -5 to 50 leaves the count at 2 and a
        // single end event at 50, so column 40 gives 2 and column 60 gives 1.
        int count = mpField->mwFirstCount;
        for (const OWShadowPolygon::OWdrawEvent* event : mpField->mEvents)
            if (event->mlKind == OWShadowPolygon::OWeventKind::Cover && !event->mbHead &&
                event->mlX <= column)
                count += event->mlAction == OWShadowPolygon::OWeventAction::Start ? 1 : -1;
        return count;
    }

    // A member and not a local of SetUp, since mpCurrentArea keeps pointing at it during the test.
    OWShadowPolygon::OWprojectionArea mArea;
};

}   // namespace

TEST_F(SliceTest, PointsProjectFromTheEyeOntoTheReference)
{
    // The line from the eye through the point is followed to height 0, which stretches the offset
    // from the eye by H / (H - z). With H = 100 and z = 50 the offset 10 becomes 20, hence 320; at
    // z = 200 the factor is -1 and the point lands behind, at 290. For an eye at -20 and z = -10
    // the factor is again 2. Points past the reference keep their place.
    const struct
    {
        const char* what{};
        float eyeHeight{};
        bool down{};
        ZEGeoPoint3D point;
        Projection code{};
        ZEGeoPoint2D at;
    } cases[] = {
        {"on the reference", 100, true, {310, 300, 0}, Projection::Finite, {310, 300}},
        {"under it, looking down", 100, true, {310, 300, -5}, Projection::Finite, {310, 300}},
        {"half-way up: twice as far", 100, true, {310, 300, 50}, Projection::Finite, {320, 300}},
        {"at the eye's height: no projection", 100, true, {310, 300, 99.6f}, Projection::AtEyeLevel, {0, 0}},
        {"just under the eye: beyond 10000", 100, true, {500, 300, 99}, Projection::FarAside, {20300, 300}},
        {"far only in y is finite", 100, true, {300, 500, 99}, Projection::Finite, {300, 20300}},
        {"above the eye: behind it", 100, true, {310, 300, 200}, Projection::Behind, {290, 300}},
        {"looking up: above the reference", -20, false, {310, 300, 5}, Projection::Finite, {310, 300}},
        {"looking up: between", -20, false, {310, 300, -10}, Projection::Finite, {320, 300}},
        {"looking up: below the eye", -20, false, {310, 300, -40}, Projection::Behind, {290, 300}},
    };
    for (const auto& c : cases) {
        mpField->mfEyeHeight = c.eyeHeight;
        // The case at the eye's height expects these zeros, as it has no projected point to give.
        ZEGeoPoint2D out(0, 0);
        EXPECT_EQ(mpField->ProjectPoint(c.point, out, true, c.down), c.code) << c.what;
        EXPECT_NEAR(out.x, c.at.x, 0.5f) << c.what;
        EXPECT_NEAR(out.y, c.at.y, 0.5f) << c.what;
    }
}

TEST_F(SliceTest, FarPointsLieBeyondTheSliceOnTheSideTheyRunTo)
{
    // The two overloads disagree on steep lines. With a base point the sign of x decides and y
    // counts only when x is 0; with the direction alone the larger component decides. So (-1, 2)
    // runs to the left by the first and to the bottom by the second.
    const struct
    {
        ZEGeoVector2D d;
        uint8_t byPoint{};
        uint8_t byAxis{};
    } sides[] = {
        {{1, 0.5f}, Side::kSideRight, Side::kSideRight}, {{-1, 2}, Side::kSideLeft, Side::kSideBottom},
        {{0, 1}, Side::kSideBottom, Side::kSideBottom},  {{0, -1}, Side::kSideTop, Side::kSideTop},
        {{1, -3}, Side::kSideRight, Side::kSideTop},     {{-3, -1}, Side::kSideLeft, Side::kSideLeft},
    };
    for (const auto& s : sides) {
        EXPECT_EQ(OWShadowPolygon::InfiniteProjectionSide({0, 0}, s.d), s.byPoint) << s.d.x << "," << s.d.y;
        EXPECT_EQ(OWShadowPolygon::InfiniteProjectionSide(s.d), s.byAxis) << s.d.x << "," << s.d.y;
    }

    // Sloped lines are followed to 10000 either side of the eye's x of 300: from (320, 300) along
    // (1, 1) that is 9980 across and 9980 down, giving (10300, 10280). Vertical lines stop 100
    // outside mBox, at y 100 or 500.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D base;
        ZEGeoVector2D d;
        uint8_t side{};
        ZEGeoPoint2D at;
    } cases[] = {
        {"to the right, 10000 beyond the eye", {320, 300}, {1, 1}, Side::kSideRight, {10300, 10280}},
        {"to the left", {320, 300}, {-1, 0}, Side::kSideLeft, {-9700, 300}},
        {"straight up, 100 above the map box", {320, 300}, {0, -1}, Side::kSideTop, {320, 100}},
        {"straight down", {320, 300}, {0, 2}, Side::kSideBottom, {320, 500}},
        // A vertical line has no y at another x: the point stays straight above its base.
        {"straight up from far to the right", {2000, 300}, {0, -1}, Side::kSideTop, {2000, 100}},
        {"straight down from far to the left", {-1500, 300}, {0, 1}, Side::kSideBottom, {-1500, 500}},
    };
    for (const auto& c : cases) {
        ZEGeoPoint2D out;
        EXPECT_EQ(mpField->ProjectInfinitePoint(out, c.base, c.d), c.side) << c.what;
        // Dividing by a d.x of 0 would show up here as an infinity or a NaN.
        EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y)) << c.what;
        EXPECT_NEAR(out.x, c.at.x, 0.01f) << c.what;
        EXPECT_NEAR(out.y, c.at.y, 0.01f) << c.what;
    }
}

TEST_F(SliceTest, OutlinesBecomeClosedChainsOfEdges)
{
    OWShadowPolygon::OWvisibleObstacle record;
    // Wholly below the eye: a closed chain of four edges, the first point joined from the last.
    record.mBoundaryPoints.push_back({{310, 290, 0}, {330, 290, 0}, {330, 310, 50}, {310, 310, 50}});
    // In columns and rows the corners land at (60, 40), (80, 40), (110, 70) and (70, 70), the two
    // at height 50 being pushed twice as far from the eye. Each of the four edges crosses columns
    // of the slice between its top and bottom rows, so none is dropped.
    EXPECT_TRUE(mpField->ProjectObstacleDown(&record, nullptr, false));
    EXPECT_EQ(mpField->mIterators.size(), 4u);

    // Every point above the eye: no finite place to start from, no edge at all.
    mpField->CleanUpSlice();
    record.mBoundaryPoints = {{{310, 290, 150}, {330, 290, 150}, {330, 310, 200}}};
    mpField->ProjectObstacleDown(&record, nullptr, false);
    EXPECT_TRUE(mpField->mIterators.empty());
    EXPECT_TRUE(mpField->mEvents.empty());

    // Wholly outside the area's map box: nothing.
    record.mBoundaryPoints = {{{10, 10, 0}, {20, 10, 0}, {20, 20, 0}}};
    // Points at height 0 project onto themselves, so this outline stays left of mBox's 250. No
    // CleanUpSlice is needed before it, because the previous outline left no edges.
    mpField->ProjectObstacleDown(&record, nullptr, false);
    EXPECT_TRUE(mpField->mIterators.empty());
}

TEST_F(SliceTest, EdgesStartAtTruncatedColumnsOrBecomeCoverEvents)
{
    // Both ends are cut to whole columns before the width is judged: 5.1 and 5.9 are both column
    // 5, so that edge has no width. An edge at or above the top row never becomes an iterator; it
    // only covers the columns below it, as events or, when it begins before column 0, as a higher
    // first count.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D a, b;
        size_t iterators{}, events{};
        int countAtLeft{};
    } cases[] = {
        {"an edge inside the slice: start and end events", {2.9f, 15}, {10.2f, 30}, 1, 2, 1},
        {"one column: nothing", {5.1f, 20}, {5.9f, 60}, 0, 0, 1},
        {"wholly under the bottom row: nothing", {5, 95}, {50, 99}, 0, 0, 1},
        {"on the top row: a cover event each end", {5, 10}, {50, 10}, 0, 2, 1},
        {"above, from before the first column: the count at once", {-5, 0}, {50, 5}, 0, 1, 2},
        {"from before the first column: active at once", {-5, 20}, {10, 50}, 1, 1, 1},
        {"ending exactly at the last column", {50, 20}, {100, 50}, 1, 2, 1},
        {"ending after it: no end event", {50, 20}, {101, 50}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        mpField->CleanUpSlice();
        // The case that begins above and before the first column leaves the count at 2, so each
        // case starts again from 1.
        mpField->mwFirstCount = 1;
        mpField->CreateIterator(c.a, c.b, false);
        EXPECT_EQ(mpField->mIterators.size(), c.iterators) << c.what;
        EXPECT_EQ(mpField->mEvents.size(), c.events) << c.what;
        EXPECT_EQ(mpField->mwFirstCount, c.countAtLeft) << c.what;
    }

    mpField->CleanUpSlice();
    // The last argument true makes this a head edge, which mbHead shows. The earlier cases pass
    // false, and their covers go into the ground's count.
    mpField->CreateIterator({2.9f, 15}, {10.2f, 30}, true);
    const OWShadowPolygon::OWdrawIterator* edge = mpField->mIterators.at(0);
    EXPECT_EQ(edge->mlStartX, 2);
    EXPECT_EQ(edge->mlEndX, 10);
    EXPECT_FALSE(edge->mbDirection);
    EXPECT_TRUE(edge->mbHead);

    mpField->CleanUpSlice();
    // The ends are put in left-to-right order and mbDirection remembers that they came the other
    // way round. The line falls 30 rows over 15 columns, so from row 20 at column -5 it reaches 20
    // + 5 * 2 = 30 at column 0.
    mpField->CreateIterator({10, 50}, {-5, 20}, false);
    edge = mpField->mActiveIterators.at(0);
    EXPECT_TRUE(edge->mbDirection);    // given right to left
    EXPECT_EQ(RowOf(edge->mlY), 30);   // advanced five columns of slope 2
}

TEST_F(SliceTest, FarAndSteepEdgesStayInRange)
{
    // From row -40000: the part above row 0 becomes a cover stretch along it, the rest an edge.
    mpField->CreateIterator({0, -40000}, {20, 60}, false);
    ASSERT_EQ(mpField->mIterators.size(), 1u);
    // The line falls 40060 rows in 20 columns, 2003 a column, and so meets row 0 at column 19.97.
    // Cut to 19, that still leaves the edge one column wide before its end at 20.
    EXPECT_EQ(mpField->mIterators[0]->mlStartY, 0);
    EXPECT_EQ(mpField->mwFirstCount, 2);   // the stretch starts at the first column

    // Beyond row 1000 it is dropped.
    mpField->CleanUpSlice();
    mpField->CreateIterator({0, 50}, {100, 50000}, false);
    ASSERT_EQ(mpField->mIterators.size(), 1u);
    // At 499.5 rows a column, row 1000 is reached at column 1.9, so the edge that remains is very
    // short but still has a width.
    EXPECT_EQ(mpField->mIterators[0]->mlEndY, 1000);

    // Rows thousands away keep their place instead of wrapping round in 16.16.
    mpField->CleanUpSlice();
    // With the bottom left at 90 both ends would lie under it and no edge would be made.
    mpField->mlSliceBottom = 10000;
    mpField->CreateIterator({0, 40000}, {50, 9000}, false);
    ASSERT_EQ(mpField->mIterators.size(), 1u);
    // 40000 * 65536 is 2621440000, more than a signed 32-bit number can hold.
    EXPECT_EQ(RowOf(mpField->mIterators[0]->mlY), 40000);
    EXPECT_LT(mpField->mIterators[0]->mlSlope, 0);

    // A far point past the 32-bit range stops at its end.
    mpField->CleanUpSlice();
    // Converting -1e10 straight to a 32-bit int is undefined in C++, so the value has to be
    // limited first. The line is level, which is why its row is still 50 after the long way to
    // column 0.
    mpField->CreateIterator({-1e10f, 50}, {60, 50}, false);
    ASSERT_EQ(mpField->mActiveIterators.size(), 1u);
    EXPECT_EQ(mpField->mActiveIterators[0]->mlStartX, INT32_MIN);
    EXPECT_EQ(RowOf(mpField->mActiveIterators[0]->mlY), 50);
}

TEST_F(SliceTest, EventsStayInColumnOrder)
{
    // The vector gets its full size at once because AddEvent is handed addresses of its elements,
    // and growing it later would move them.
    std::vector<OWShadowPolygon::OWdrawEvent> events(7);
    const int columns[] = {50, 10, 90, 10, 50, 30, 70};
    for (size_t i = 0; i < events.size(); ++i) {
        events[i].mlX = columns[i];
        mpField->AddEvent(&events[i]);
    }
    // The columns end up as 10, 10, 30, 50, 50, 70, 90, so index 3 is the first of the two events
    // at 50.
    ASSERT_EQ(mpField->mEvents.size(), events.size());
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(mpField->mEvents[i - 1]->mlX, mpField->mEvents[i]->mlX);
    // The last 50 went in before the one the halving search met first.
    EXPECT_EQ(mpField->mEvents[3], &events[4]);
}

TEST_F(SliceTest, FarPointsAreJoinedAlongTheTopOfTheSlice)
{
    // Both points are above the slice, at columns 20 and 60. The columns 10, 40 and 80 that are
    // checked lie before, between and after them.
    const ZEGeoPoint2D left(20, -100), right(60, -100);
    // The join runs clockwise round the slice, and only its stretch along the top covers columns.
    // From right to left it therefore goes down the right side, along the bottom and up the left,
    // covering columns 60 to 100 and 0 to 20 but not 40. Going up the right side means nearly a
    // full turn, which covers the whole top.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D a;
        uint8_t sideA{};
        ZEGeoPoint2D b;
        uint8_t sideB{};
        int at10{}, at40{}, at80{};
    } cases[] = {
        {"top to top, left to right", left, Side::kSideTop, right, Side::kSideTop, 1, 2, 1},
        {"top to top, right to left: round the box", right, Side::kSideTop, left, Side::kSideTop, 2, 1, 2},
        {"top to the right side", left, Side::kSideTop, {200, 50}, Side::kSideRight, 1, 2, 2},
        {"right side up to the right side",
         {200, 50},
         Side::kSideRight,
         {200, 20},
         Side::kSideRight,
         2,
         2,
         2},
        {"right side down to the right side",
         {200, 20},
         Side::kSideRight,
         {200, 50},
         Side::kSideRight,
         1,
         1,
         1},
        {"right side to the bottom", {200, 50}, Side::kSideRight, {50, 200}, Side::kSideBottom, 1, 1, 1},
        {"bottom to the top", {50, 200}, Side::kSideBottom, right, Side::kSideTop, 2, 2, 1},
        {"left side to the right side", {-50, 50}, Side::kSideLeft, {200, 50}, Side::kSideRight, 2, 2, 2},
        {"no side", {-50, 50}, 0, {200, 50}, Side::kSideRight, 1, 1, 1},
    };
    for (const auto& c : cases) {
        mpField->CleanUpSlice();
        mpField->mwFirstCount = 1;
        uint8_t sideA = c.sideA, sideB = c.sideB;
        mpField->CreateIteratorAroundBox(c.a, sideA, c.b, sideB, false);
        // The joined points lie outside the slice, so the path yields counts and cover events
        // only, never an edge to walk.
        EXPECT_TRUE(mpField->mIterators.empty()) << c.what;
        EXPECT_EQ(CountAt(10), c.at10) << c.what;
        EXPECT_EQ(CountAt(40), c.at40) << c.what;
        EXPECT_EQ(CountAt(80), c.at80) << c.what;
    }
}

namespace {

// Limit edges say which rows of a column are painted and alpha edges how strongly. The sweep needs
// both, so the tests can leave out either kind to see the column stay empty.
class SweepTest : public SliceTest
{
protected:
    // The slice's outline from row 20 to row 50 over columns 0 to 20, and the fan's alpha edges.
    void Outline(bool limits, bool alpha)
    {
        mpField->CleanUpSlice();
        mpField->mulSurface = mTarget;
        if (limits) {
            // The outline runs clockwise: its upper edge is given left to right and its lower edge
            // right to left.
            mpField->CreateLimitIterator({0, 20}, {20, 20});
            mpField->CreateLimitIterator({20, 50}, {0, 50});
        }
        if (alpha) {
            mpField->CreateAlphaIterator({0, 20}, 256, {20, 20}, 256);
            mpField->CreateAlphaIterator({20, 50}, 256, {0, 50}, 256);
        }
        mpField->mlSliceRight = 20;
        // The sweep walks the active edges from the top down, so they have to be in row order
        // before it starts.
        mpField->SortActiveIterators();
        Fill(mTarget, kUnpainted);
        Fill(mBackground, 0);
    }
    uint16_t Pixel(int x, int y) { return Read(mTarget)[static_cast<size_t>(y) * kWidth + x]; }
};

}   // namespace

TEST_F(SweepTest, AColumnIsPaintedBetweenItsLimitEdges)
{
    Outline(true, true);
    mpField->DisplaySlice(&mArea);
    const std::vector<uint16_t> pixels = Read(mTarget);
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * kWidth + x]; };
    EXPECT_EQ(at(5, 19), kUnpainted);
    EXPECT_EQ(at(5, 20), 0xFFDF);   // full opacity, white less green's lowest bit
    EXPECT_EQ(at(5, 50), 0xFFDF);
    EXPECT_EQ(at(5, 51), kUnpainted);
    EXPECT_EQ(at(20, 30), kUnpainted);   // the edges end before their last column

    // The ground hidden and the head seen: half the tint.
    Outline(true, true);
    mpField->mwFirstCount = 2;
    mpField->DisplaySlice(&mArea);
    // Half of white over the black background is 15, 31, 15 in 5-6-5 bits, or 0x7BEF; clearing
    // green's lowest bit makes it 0x7BCF.
    EXPECT_EQ(Pixel(5, 30), 0x7BEF & 0xFFDF);
}

TEST_F(SweepTest, ColumnsWithoutAlphaEdgesOrAClosedOutlineStayUnpainted)
{
    // No alpha edges: nothing to paint with.
    Outline(true, false);
    mpField->DisplaySlice(&mArea);
    EXPECT_EQ(Pixel(5, 30), kUnpainted);

    // An outline that is not closed: the walk runs out of edges and paints nothing more.
    Outline(false, true);
    mpField->CreateLimitIterator({0, 20}, {20, 20});
    mpField->DisplaySlice(&mArea);
    EXPECT_EQ(Pixel(5, 30), kUnpainted);

    // Removing an edge that is not there changes nothing.
    OWShadowPolygon::OWdrawIterator stray{};
    const size_t before = mpField->mActiveIterators.size();
    mpField->RemoveFromActiveIterators(&stray);
    mpField->SwapActiveIterators(&stray);
    EXPECT_EQ(mpField->mActiveIterators.size(), before);
}

TEST_F(SweepTest, TheHalfSweepPaintsEvenRowsOfEveryOtherColumn)
{
    // Outline is called for the target, the last column and the fresh surfaces; its edges are
    // thrown away on the next line.
    Outline(true, true);
    mpField->CleanUpSlice();
    // Both limits are on odd rows, so the even rows 8 to 40 lie strictly between them.
    mpField->CreateLimitIterator({0, 7}, {20, 7});
    mpField->CreateLimitIterator({20, 41}, {0, 41});
    mpField->CreateAlphaIterator({0, 7}, 256, {20, 7}, 256);
    mpField->CreateAlphaIterator({20, 41}, 256, {0, 41}, 256);
    // Row 8 is above the fixture's top row of 10. Moving the top to 0 leaves it to the edges where
    // painting begins.
    mpField->mlSliceTop = 0;
    mpField->SortActiveIterators();
    mpField->DisplaySliceHalf(&mArea);
    // Rows 8 to 40 of slice column 4 land on target rows 4 to 20 of column 2.
    EXPECT_EQ(Pixel(2, 3), kUnpainted);
    // Target rows 4 and 20 are slice rows 8 and 40, the first and last even ones inside. Rows 3
    // and 21 would be slice rows 6 and 42, just outside 7 to 41.
    EXPECT_NE(Pixel(2, 4), kUnpainted);
    EXPECT_NE(Pixel(2, 20), kUnpainted);
    EXPECT_EQ(Pixel(2, 21), kUnpainted);
}

TEST_F(SliceTest, TheEyeTakesTheStrongestTintUnlessTheViewWasStretched)
{
    // The apex gets 120 * fullRadius / radius, never more than 120 and never less than 4: 100 over
    // 200 gives 60, 300 over 200 stays at 120, and 200 over 20000 would be 1.2 but gives 4.
    const struct
    {
        float radius, fullRadius;
        int32_t apex;
    } cases[] = {{200, 200, 120}, {200, 300, 120}, {200, 100, 60}, {20000, 200, 4}};
    for (const auto& c : cases) {
        mpField->CleanUpSlice();
        OWShadowPolygon::OWprojectionArea area;
        // The fan is a triangle with the eye first, and the clipped fan is the same triangle, as
        // if nothing had been cut off.
        for (const ZEGeoPoint2D& p :
             {ZEGeoPoint2D(300, 300), ZEGeoPoint2D(350, 280), ZEGeoPoint2D(350, 320)}) {
            area.mFan.AddLast(p);
            area.mClippedFan.AddLast(p);
        }
        area.mClipBox = ZEGeoBoundingBox2D(300, 280, 350, 320);
        area.mSliceBox = mArea.mSliceBox;
        area.mfFullRadius = c.fullRadius;
        mpField->mpCurrentArea = &area;
        mpField->mfRadius = c.radius;
        mpField->muwMaxAlpha = 120;
        mpField->PrepareSlice(&area);
        int fromTheEye = 0;
        for (const OWShadowPolygon::OWdrawIterator* it : mpField->mIterators)
            if (!it->mbLimit && it->mlStartX == 50 && it->mlStartY == 50) {
                // Alpha is kept in 16.16. The apex is at column 50, past the first column, so
                // these edges have not been advanced and still hold their starting value.
                EXPECT_EQ(it->mlAlpha >> 16, c.apex) << c.radius << " over " << c.fullRadius;
                ++fromTheEye;
            }
        // Two sides leave the eye; the third is vertical at column 100 and has no width. The count
        // also makes sure that the check in the loop has run.
        EXPECT_EQ(fromTheEye, 2);
    }
}
