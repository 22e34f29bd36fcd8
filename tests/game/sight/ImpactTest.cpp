/*
 * Checks the search for what a projectile's line segment enters, with its variants for vertical
 * segments and for bounces. A true answer means that the way is free and leaves the outputs as
 * they were; false comes with a point and an obstacle, null standing for the ground. The fixtures
 * add their blocks and then call Finalize, after which the tests only search. The free Search
 * function turns the answer and its outputs into an optional Entry, which ExpectEntry compares
 * with the expected one.
 */
#include "SightGrid.h"

#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cmath>
#include <optional>

namespace {

constexpr OWsightObstacleType kProjectiles = OWsightObstacleType::Projectiles;
constexpr float kNear = 1e-3f;

// What a search answered: nothing, or an entry point and what was entered (null for the ground).
struct Entry
{
    ZEGeoPoint3D point;
    const OWSightObstacle* obstacle;
};

void ExpectEntry(const std::optional<Entry>& got, const std::optional<Entry>& expected, const char* what)
{
    // A failed assertion leaves only this helper, before got is dereferenced, and the caller goes
    // on with its next case. With nothing expected, got is empty past this line as well.
    ASSERT_EQ(got.has_value(), expected.has_value()) << what;
    if (!expected)
        return;
    EXPECT_NEAR(got->point.x, expected->point.x, kNear) << what;
    EXPECT_NEAR(got->point.y, expected->point.y, kNear) << what;
    EXPECT_NEAR(got->point.z, expected->point.z, kNear) << what;
    EXPECT_EQ(got->obstacle, expected->obstacle) << what;
}

std::optional<Entry> Search(OWFastFindGrid& grid, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    const ZEGeoPoint3D unset(-1, -1, -1);
    ZEGeoPoint3D impact = unset;
    OWSightObstacle* obstacle = nullptr;
    if (grid.IsReachableImpact(from, to, impact, obstacle, kProjectiles)) {
        EXPECT_EQ(impact, unset) << "a free segment writes nothing";
        return std::nullopt;
    }
    return Entry{impact, obstacle};
}

// The block on the ground, a block floating between heights 20 and 50, and a pair of overlapping
// blocks that make one cluster, all across the row y = 150; further down, two blocks stacked one over
// the other and a flat one at height 0.
class Impact : public SightGrid
{
protected:
    void SetUp() override
    {
        SightGrid::SetUp();
        mpBlock = AddBlock(100, 100, 200, 200, 50);
        mpFloating = AddBlock(300, 100, 400, 200, 50, 20);
        mpLeft = AddBlock(450, 120, 520, 180, 50);
        mpRight = AddBlock(500, 130, 560, 170, 50);
        mpLow = AddBlock(40, 300, 80, 340, 20, 0);
        mpHigh = AddBlock(40, 300, 80, 340, 60, 40);
        AddBlock(240, 300, 280, 340, 0, 0);
        Finalize();
    }

    std::optional<Entry> Search(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
    {
        // The member hides the free function of the same name, so without the :: the call would
        // find only this two-argument version and not compile.
        return ::Search(Grid(), from, to);
    }

    OWSightObstacle* mpBlock = nullptr;
    OWSightObstacle* mpFloating = nullptr;
    OWSightObstacle* mpLeft = nullptr;
    OWSightObstacle* mpRight = nullptr;
    OWSightObstacle* mpLow = nullptr;
    OWSightObstacle* mpHigh = nullptr;
};

}   // namespace

TEST_F(Impact, RoundOneBlock)
{
    // Height changes linearly along a segment. Down onto the top, z goes from 100 to 0 while x
    // goes from 120 to 180, so z = 50 at x = 150. Below the ground, z rises by 0.03 per unit and
    // reaches 0 at 600 + 5 / 0.03 = 766.67, past the segment's end at 700. A level segment has no
    // such point, and its start at height 0 is given instead. Leaving a block is no entry, which
    // is why the two segments that go out of it are free.
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        std::optional<Entry> entry;
    } cases[] = {
        {"into its near side", {50, 150, 10}, {250, 150, 10}, Entry{{100, 150, 10}, mpBlock}},
        {"into its far side, coming back", {250, 150, 10}, {50, 150, 10}, Entry{{200, 150, 10}, mpBlock}},
        {"down onto its top", {120, 150, 100}, {180, 150, 0}, Entry{{150, 150, 50}, mpBlock}},
        {"over it", {50, 150, 60}, {250, 150, 60}, std::nullopt},
        {"out of it through a side", {150, 150, 10}, {250, 150, 10}, std::nullopt},
        {"out of it through the top", {140, 150, 10}, {160, 150, 90}, std::nullopt},
        {"up into the floating block's bottom",
         {320, 150, 0},
         {380, 150, 40},
         Entry{{350, 150, 20}, mpFloating}},
        {"under the floating block", {250, 150, 10}, {420, 150, 10}, std::nullopt},
        // A block standing on the ground has no bottom face: the ground is met first.
        {"up from below the ground inside the block",
         {120, 150, -10},
         {180, 150, 10},
         Entry{{150, 150, 0}, nullptr}},
        {"down into open ground", {600, 300, 10}, {700, 300, -5}, Entry{{666.6667f, 300, 0}, nullptr}},
        {"below the ground: the line's height-0 point",
         {600, 300, -5},
         {700, 300, -2},
         Entry{{766.6667f, 300, 0}, nullptr}},
        {"level below the ground", {600, 300, -5}, {700, 300, -5}, Entry{{600, 300, 0}, nullptr}},
        {"over open ground", {600, 300, 10}, {700, 300, 5}, std::nullopt},
        {"one cluster: the nearer entry of the two",
         {600, 150, 10},
         {420, 150, 10},
         Entry{{560, 150, 10}, mpRight}},
        {"one cluster, the other way", {420, 150, 10}, {600, 150, 10}, Entry{{450, 150, 10}, mpLeft}},
        {"coming back, the floating block is put first",
         {450, 150, 30},
         {50, 150, 30},
         Entry{{400, 150, 30}, mpFloating}},
        {"into its side, then the ground", {50, 150, 20}, {250, 150, -20}, Entry{{100, 150, 10}, mpBlock}},
    };
    for (const auto& c : cases)
        ExpectEntry(Search(c.from, c.to), c.entry, c.what);
}

TEST_F(Impact, VerticalSegmentsFallOrRise)
{
    OWSightObstacle* low = mpLow;
    OWSightObstacle* high = mpHigh;
    // A fall stops at the highest top that is not above the start: from 39 the top at 60 is
    // overhead, so 20 is the answer. A rise looks at bottoms instead, and from 25 it meets the one
    // at 40. Off the map the ground is reported at height 0, whether the segment falls or rises
    // and although it ends above 0.
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        std::optional<Entry> entry;
    } cases[] = {
        {"no length", {60, 320, 30}, {60, 320, 30}, std::nullopt},
        {"onto the higher of two stacked tops", {60, 320, 100}, {60, 320, 0}, Entry{{60, 320, 60}, high}},
        {"from between them onto the lower", {60, 320, 39}, {60, 320, -10}, Entry{{60, 320, 20}, low}},
        {"down short of the top", {60, 320, 100}, {60, 320, 70}, std::nullopt},
        {"up into the upper one's bottom", {60, 320, 25}, {60, 320, 100}, Entry{{60, 320, 40}, high}},
        {"up short of its bottom", {60, 320, 25}, {60, 320, 30}, std::nullopt},
        {"a top at height 0 is the ground", {260, 320, 50}, {260, 320, -5}, Entry{{260, 320, 0}, nullptr}},
        {"down beside everything, to the ground",
         {160, 320, 50},
         {160, 320, 0},
         Entry{{160, 320, 0}, nullptr}},
        {"down beside everything, above the ground", {160, 320, 50}, {160, 320, 10}, std::nullopt},
        {"down off the map", {-5, 320, 50}, {-5, 320, 10}, Entry{{-5, 320, 0}, nullptr}},
        {"up off the map", {60, 5000, 5}, {60, 5000, 50}, Entry{{60, 5000, 0}, nullptr}},
    };
    for (const auto& c : cases)
        ExpectEntry(Search(c.from, c.to), c.entry, c.what);

    // Asked directly, a search that starts beyond its target height stops there at once.
    ZEGeoPoint3D impact;
    OWSightObstacle* obstacle = high;
    // The target lies on the wrong side of the start. The answer is false, with the point at the
    // target height and a null obstacle; presetting the pointer to a block shows that the search
    // clears it.
    EXPECT_FALSE(Grid().IsReachableImpactUp({60, 320, 30}, 10, impact, obstacle, kProjectiles));
    EXPECT_EQ(impact, ZEGeoPoint3D(60, 320, 10));
    EXPECT_EQ(obstacle, nullptr);
    obstacle = high;
    EXPECT_FALSE(Grid().IsReachableImpactFall({60, 320, 30}, 35, impact, obstacle, kProjectiles));
    EXPECT_EQ(impact, ZEGeoPoint3D(60, 320, 35));
    EXPECT_EQ(obstacle, nullptr);
}

// Travelling toward greater x, a cluster is put after another only when it lies wholly before it; the
// one found first along the rows of the grid is walked first, and its entry ends the search even when
// the segment entered the other cluster earlier.
TEST_F(SightGrid, TheFirstClusterWithAnEntryEndsTheSearch)
{
    // The line loses 0.75 in y per unit of x. It enters the lower block near x = 103.3 at y = 260,
    // and this one at x = 330, y = 300 - 0.75 * 280 = 90. Both cover x from 330 to 350, so neither
    // lies wholly before the other and the upper one, found first, is walked first.
    OWSightObstacle* upper = AddBlock(330, 0, 420, 100, 50);
    AddBlock(100, 200, 350, 260, 50);
    Finalize();
    ExpectEntry(Search(Grid(), {50, 300, 10}, {450, 0, 10}), Entry{{330, 90, 10}, upper},
                "the upper cluster");
}

namespace {

// A wide map, crossed from its far end toward two overlapping blocks more than 31623 units away. The
// block entered second lies in an earlier column, so the grid lists it first.
class FarImpact : public SightGrid
{
protected:
    void SetUp() override
    {
        Size(520, 4);
        mpLater = AddBlock(990, 50, 1050, 150, 50);
        mpSooner = AddBlock(1040, 100, 1100, 200, 50);
        Finalize();
    }

    OWSightObstacle* mpLater = nullptr;
    OWSightObstacle* mpSooner = nullptr;
};

}   // namespace

TEST_F(FarImpact, WithEveryEntryTooFarTheFirstFoundIsTaken)
{
    // The entries are 32760 - 1100 = 31660 and 32760 - 1050 = 31710 units away, both beyond 31623,
    // so neither is taken as the nearest and the first listed remains. The line is still about 0.2
    // above the ground at x = 1050 and comes down to it only near x = 324, behind both blocks.
    const ZEGeoPoint3D from(32760, 120, 10), to(0, 120, -0.1f);
    ZEGeoPoint3D impact;
    OWSightObstacle* obstacle = nullptr;
    EXPECT_FALSE(Grid().IsReachableImpact(from, to, impact, obstacle, kProjectiles));
    EXPECT_EQ(obstacle, mpLater);
    EXPECT_FLOAT_EQ(impact.x, 1050);

    ZEGeoVector3D normal(0, 0, 7);
    OWimpactType kind = OWimpactType::None;
    obstacle = nullptr;
    EXPECT_FALSE(Grid().IsReachableImpactBounce(from, to, impact, normal, kind, obstacle, kProjectiles));
    EXPECT_EQ(obstacle, mpLater);
    EXPECT_EQ(kind, OWimpactType::SideFace);
    EXPECT_FLOAT_EQ(impact.x, 1050);

    // Near enough, the nearest entry wins.
    const ZEGeoPoint3D closer(2000, 120, 10);
    // From x = 2000 the entries are 900 and 950 units away, so distance decides and not the order
    // in the grid.
    EXPECT_FALSE(Grid().IsReachableImpact(closer, to, impact, obstacle, kProjectiles));
    EXPECT_EQ(obstacle, mpSooner);
    EXPECT_FLOAT_EQ(impact.x, 1100);
}

TEST_F(Impact, ABounceTellsTheFaceHitAndItsNormal)
{
    // A 7 in the expected normals marks a component that the search does not write. A side hit
    // sets x and y but leaves z, and a slanting hit on the ground leaves the whole normal, so a
    // caller has to preset it.
    const ZEGeoVector3D untouched(7, 7, 7);
    const ZEGeoVector3D up(0, 0, 1);
    // A vertical segment reports Ground and the upward normal for a top, open ground and a bottom
    // alike, while a slanting one tells top, bottom and side apart. Side normals point out of the
    // block: the upper side is at the smaller y, hence (0, -1).
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        OWimpactType kind{};
        const OWSightObstacle* obstacle{};
        ZEGeoVector3D normal;
    } cases[] = {
        {"straight down onto the top", {150, 150, 90}, {150, 150, 0}, OWimpactType::Ground, mpBlock, up},
        {"straight down onto open ground", {250, 150, 90}, {250, 150, -1}, OWimpactType::Ground, nullptr, up},
        {"straight up into a bottom", {350, 150, 0}, {350, 150, 40}, OWimpactType::Ground, mpFloating, up},
        {"slanting into the ground",
         {600, 300, 10},
         {700, 300, -5},
         OWimpactType::Ground,
         nullptr,
         untouched},
        {"slanting onto the top", {120, 150, 100}, {180, 150, 0}, OWimpactType::TopFace, mpBlock, up},
        {"slanting into the bottom", {320, 150, 0}, {380, 150, 40}, OWimpactType::BottomFace, mpFloating, up},
        {"into the left side (edge 0)",
         {50, 150, 10},
         {250, 150, 10},
         OWimpactType::SideFace,
         mpBlock,
         {-1, 0, 7}},
        {"into the right side (edge 2)",
         {250, 150, 10},
         {50, 150, 10},
         OWimpactType::SideFace,
         mpBlock,
         {1, 0, 7}},
        {"into the upper side (edge 1)",
         {150, 50, 10},
         {150, 250, 10},
         OWimpactType::SideFace,
         mpBlock,
         {0, -1, 7}},
        {"into the lower side (edge 3)",
         {150, 250, 10},
         {150, 50, 10},
         OWimpactType::SideFace,
         mpBlock,
         {0, 1, 7}},
    };
    for (const auto& c : cases) {
        ZEGeoPoint3D impact;
        ZEGeoVector3D normal = untouched;
        OWimpactType kind = OWimpactType::None;
        // Preset to a block that no case hits, so the null expected for the ground proves that the
        // search writes the pointer.
        OWSightObstacle* obstacle = mpRight;
        EXPECT_FALSE(
            Grid().IsReachableImpactBounce(c.from, c.to, impact, normal, kind, obstacle, kProjectiles))
            << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(obstacle, c.obstacle) << c.what;
        EXPECT_NEAR(normal.x, c.normal.x, kNear) << c.what;
        EXPECT_NEAR(normal.y, c.normal.y, kNear) << c.what;
        EXPECT_NEAR(normal.z, c.normal.z, kNear) << c.what;
    }

    // The entry point is the one the plain search finds, and a free segment writes nothing.
    ZEGeoPoint3D impact;
    ZEGeoVector3D normal = untouched;
    OWimpactType kind = OWimpactType::None;
    OWSightObstacle* obstacle = nullptr;
    EXPECT_FALSE(Grid().IsReachableImpactBounce({50, 150, 10}, {250, 150, 10}, impact, normal, kind, obstacle,
                                                kProjectiles));
    EXPECT_EQ(impact, ZEGeoPoint3D(100, 150, 10));
    kind = OWimpactType::None;
    // At height 60 the segment passes over the top at 50. The pointer still holds the block from
    // the call before, so finding mpBlock afterwards means that it was left alone.
    EXPECT_TRUE(Grid().IsReachableImpactBounce({50, 150, 60}, {250, 150, 60}, impact, normal, kind, obstacle,
                                               kProjectiles));
    EXPECT_EQ(kind, OWimpactType::None);
    EXPECT_EQ(obstacle, mpBlock);
}
