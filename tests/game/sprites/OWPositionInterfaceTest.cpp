/*
 * Checks how one object keeps the map, 3D and sprite forms of a place in step, turns through
 * sixteen directions, aims at a goal, picks up the material underfoot and survives being saved.
 * The position flags say which forms are current; the tests set one form, or force the flags, and
 * then have the others computed from it. Most tests build fresh objects for their cases, because
 * turning, averaging and increments all change the state they read. The save tests write a record
 * to a temporary folder and read it into a new object.
 */
#include "game/sprites/OWPositionInterface.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// A small map of 2 x 2 blocks on one floor, as the position interface reads its default material from
// the level's grid.
class PositionInterface : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(2, 2);
        mpGrid->SetLayerCount(1);
        // The grid is never passed to the objects under test, yet they start with its default
        // material, so it is set here before the test bodies construct them.
        mpGrid->mDefaultMaterial = OWmaterial::Grass;
    }
    // A ground whose walking surface, its top, has the height z = a x + b y + c; its bottom lies far
    // below, so that standing on the wrong plane shows.
    static void SetPlane(OWSightObstacle& ground, float a, float b, float c)
    {
        ground.mTopPlane.a = a;
        ground.mTopPlane.b = b;
        ground.mTopPlane.c = c;
        ground.mBottomPlane.c = c - 100.0f;
    }
    std::unique_ptr<OWFastFindGrid> mpGrid;
};

TEST_F(PositionInterface, StartsOnTheGridsDefaultMaterialWithNothingCurrent)
{
    const OWPositionInterface position(12);
    EXPECT_EQ(position.mMaterial, OWmaterial::Grass);
    EXPECT_TRUE(position.mulPositionFlags.IsEmpty());
    EXPECT_EQ(position.mubTurnWait, 2);
    EXPECT_FLOAT_EQ(position.mfDefaultRadius, 4.0f);
}

TEST_F(PositionInterface, ThreeFormsOfOnePlace)
{
    OWSightObstacle slope;
    SetPlane(slope, 0.0f, 0.5f, 10.0f);
    OWSightObstacle wall;
    SetPlane(wall, 0.0f, 1.0f, 10.0f);
    const struct
    {
        const char* what{};
        OWSightObstacle* ground{};
        ZEGeoPoint2D map;
        ZEGeoPoint3D expected;
    } cases[] = {{"plain map", nullptr, {5, 7}, {5, 7, 0}},
                 {"slope", &slope, {0, 10}, {0, 40, 30}},
                 // A plane as steep as the view is taken as flat rather than divided by zero.
                 {"wall", &wall, {3, 4}, {3, 4, 0}}};
    // A map y is the 3D y less the height. On the slope z = 0.5 y + 10, map y 10 therefore solves
    // to y = (10 + 10) / (1 - 0.5) = 40 and z = 30, and 40 - 30 gives 10 again. For the wall the
    // divisor would be 1 - 1 = 0, hence the flat result.
    for (const auto& c : cases) {
        OWPositionInterface position(0);
        position.SetObstacle(c.ground);
        position.SetPositionMap(c.map);
        position.ComputePositionAll();
        EXPECT_EQ(position.mpoint3DPosition, c.expected) << c.what;
        // Leaves the 3D position as the sole current form, so the next call has to work back from
        // it instead of keeping the map position it already has.
        position.mulPositionFlags = OWpositionFlag::Position3D;
        position.ComputePositionMap();
        EXPECT_EQ(position.mpointMapPosition, c.map) << c.what;
        EXPECT_TRUE(std::isfinite(position.mpoint3DPosition.z)) << c.what;
    }
}

TEST_F(PositionInterface, TheSpritePositionIsFlooredAndTheFootPlacedFromIt)
{
    OWPositionInterface position(0);
    position.mvectorSpriteOffset = {3, 5};
    position.mboxMove = ZEGeoBoundingBox2D(-2, -1, 2, 1);
    position.SetPositionMap({10.7f, 20.2f});
    EXPECT_EQ(position.GetMoveBoxMap(), ZEGeoBoundingBox2D(8.7f, 19.2f, 12.7f, 21.2f));
    position.ComputePositionSprite();
    // The offset is taken off first and the result floored: (10.7 - 3, 20.2 - 5) = (7.7, 15.2)
    // becomes (7, 15).
    EXPECT_EQ(position.mpointSpritePosition, ZEGeoPoint2D(7, 15));

    position.mulPositionFlags = OWpositionFlag::Sprite;
    position.ComputePositionMap();
    // Adding the offset back to (7, 15) gives (10, 20): the fractions .7 and .2 are lost on the
    // way through the sprite position, and the move box shifts with the foot.
    EXPECT_EQ(position.mpointMapPosition, ZEGeoPoint2D(10, 20));
    EXPECT_EQ(position.GetMoveBoxMap(), ZEGeoBoundingBox2D(8, 19, 12, 21));
}

TEST_F(PositionInterface, WhichPositionIsTheSource)
{
    OWPositionInterface position(0);
    position.mpointSpritePosition = {1, 1};
    position.mpoint3DPosition = {50, 60, 0};
    // The two forms contradict each other on purpose, so the result shows which one was read.
    position.mulPositionFlags = OWpositionFlags{OWpositionFlag::Position3D, OWpositionFlag::Sprite};
    position.ComputePositionMap();
    EXPECT_EQ(position.mpointMapPosition, ZEGeoPoint2D(1, 1)) << "the map prefers the sprite position";

    // The map position still holds (1, 1) from the first half; assigning the flags afresh keeps it
    // from counting as current.
    position.mulPositionFlags = OWpositionFlags{OWpositionFlag::Position3D, OWpositionFlag::Sprite};
    position.ComputePositionAll();
    EXPECT_EQ(position.mpointMapPosition, ZEGeoPoint2D(50, 60)) << "all three prefer the 3D position";
    // The sprite position is recomputed as well, although its flag was set: the old (1, 1) does
    // not survive.
    EXPECT_EQ(position.mpointSpritePosition, ZEGeoPoint2D(50, 60));
}

TEST_F(PositionInterface, TurningTakesTheNearerWayAndCounterClockwiseWhenOpposite)
{
    const struct
    {
        const char* what;
        uint16_t facing, wanted;
        uint16_t afterTurn, afterFast;
    } cases[] = {{"clockwise", 0, 3, 1, 2},  {"counter-clockwise", 3, 0, 2, 1},
                 {"opposite", 0, 8, 15, 14}, {"across zero", 15, 1, 0, 1},
                 {"one short", 4, 3, 3, 3},  {"fifteen to go", 1, 0, 0, 0}};
    // Directions wrap at 16. From 15 to 1 is two steps clockwise, so Turn reaches 0 and TurnFast
    // 1; from 1 to 0 would be fifteen clockwise, so one step back is taken. At a distance of 8
    // both ways are equal and the walker goes from 0 to 15. TurnFast takes two steps but must not
    // overshoot: from 4 to 3 it stops at 3.
    for (const auto& c : cases) {
        OWPositionInterface slow(0);
        slow.muwDirection = c.facing;
        slow.muwWantedDirection = c.wanted;
        // True means there was turning to do, even when this very step reaches the wanted
        // direction.
        EXPECT_TRUE(slow.Turn()) << c.what;
        EXPECT_EQ(slow.muwDirection, c.afterTurn) << c.what;
        OWPositionInterface fast(0);
        fast.muwDirection = c.facing;
        fast.muwWantedDirection = c.wanted;
        EXPECT_TRUE(fast.TurnFast()) << c.what;
        EXPECT_EQ(fast.muwDirection, c.afterFast) << c.what;
    }
    OWPositionInterface there(0);
    there.muwDirection = there.muwWantedDirection = 6;
    there.mubTurnWait = 1;
    EXPECT_FALSE(there.Turn());
    EXPECT_FALSE(there.TurnSlow(3));
    EXPECT_EQ(there.mubTurnWait, 1) << "no turning to do leaves the counter alone";
}

TEST_F(PositionInterface, TurnSlowWaitsBetweenSteps)
{
    OWPositionInterface position(0);
    position.muwWantedDirection = 8;
    std::vector<uint16_t> facings;
    for (int tick = 0; tick < 11; ++tick) {
        // Returns true on waiting calls too, so the result tells that the turn is unfinished, not
        // that the direction changed. The argument is the number of waits after a step: 3 waits
        // and 1 step make the period of four.
        EXPECT_TRUE(position.TurnSlow(3));
        facings.push_back(position.muwDirection);
    }
    // Two waits from construction, then a step every fourth call.
    EXPECT_EQ(facings, (std::vector<uint16_t>{0, 0, 15, 15, 15, 15, 14, 14, 14, 14, 13}));
}

TEST_F(PositionInterface, AntiVibrationNeedsAVoteAndNeverMovesWhenWishesAlternate)
{
    OWPositionInterface steady(0);
    steady.muwWantedDirection = 2;
    std::vector<uint16_t> facings;
    for (int call = 0; call < 4; ++call) {
        steady.TurnAntiVibration();
        facings.push_back(steady.muwDirection);
    }
    // Two calls pass without a step while the vote builds up, then the direction moves one step
    // per call until it reaches 2.
    EXPECT_EQ(facings, (std::vector<uint16_t>{0, 0, 1, 2}));

    OWPositionInterface shaking(0);
    shaking.muwDirection = 4;
    for (int call = 0; call < 20; ++call) {
        // The wishes lie one step to either side of 4, so each vote cancels the one before and
        // neither side gathers enough to turn.
        shaking.muwWantedDirection = call % 2 == 0 ? 5 : 3;
        EXPECT_TRUE(shaking.TurnAntiVibration());
        EXPECT_EQ(shaking.muwDirection, 4) << call;
    }

    OWPositionInterface steered(0);
    steered.mbDeviating = true;
    steered.muwWantedDirection = 1;
    // An unsteered walker would face 1 after this single call; the vote holds the steered one at
    // 0.
    steered.Turn();
    EXPECT_EQ(steered.muwDirection, 0) << "a steered walker turns with anti-vibration";
}

TEST_F(PositionInterface, IncrementsTowardTheGoal)
{
    OWPositionInterface walker(0);
    walker.SetPositionMap({10, 10});
    walker.mpointGoal = {10, 30};
    walker.muwWantedDirection = 3;
    walker.ComputeIncrementAll(true);
    // From (10, 10) to (10, 30) is (0, 20), which is normalised to (0, 1). Direction 0 points up
    // the map and the numbers run clockwise, so straight down is 8.
    EXPECT_EQ(walker.mvectorIncrement, ZEGeoVector2D(0, 1));
    EXPECT_EQ(walker.muwWantedDirection, 8) << "down the map";
    walker.ComputeIncrementAll(true);   // already complete: nothing changes

    OWPositionInterface backwards(0);
    backwards.mbBackwards = true;
    backwards.mpointGoal = {0, 30};
    backwards.ComputeIncrementAll(true);
    // The motion is again straight down, direction 8; the opposite of it, eight steps on, is 0.
    EXPECT_EQ(backwards.muwWantedDirection, 0) << "faces away from its motion";

    OWPositionInterface near(0);
    near.SetPositionMap({10, 10});
    near.mpointGoal = {10.5f, 10.2f};
    near.muwWantedDirection = 5;
    near.ComputeIncrementAll(true);
    // The way left is (0.5, 0.2), about 0.54 long. So short a vector would make the walker swing
    // round at the last moment, so the old direction stays.
    EXPECT_EQ(near.muwWantedDirection, 5) << "less than a pixel away gives no direction";

    OWPositionInterface there(0);
    there.SetPositionMap({10, 10});
    there.mpointGoal = {10, 10};
    there.mvectorIncrement = {1, 0};
    there.ComputeIncrementAll(true);
    // The old increment has to be cleared here: kept at (1, 0), it would carry the walker off the
    // goal it stands on.
    EXPECT_EQ(there.mvectorIncrement, ZEGeoVector2D(0, 0));

    OWSightObstacle slope;
    SetPlane(slope, 0.0f, 0.5f, 10.0f);
    OWPositionInterface climber(0);
    climber.SetObstacle(&slope);
    climber.SetPositionMap({0, 0});
    climber.mpointGoal = {0, -5};
    climber.ComputeIncrementAll(false);
    // The map increment is (0, -1). On the slope the height changes by half of the change in y, so
    // y - 0.5 y = -1 gives y = -2 and z = -1. Adding the 10 of the plane would be right for a
    // point but wrong for a direction.
    EXPECT_EQ(climber.mvector3DIncrement, ZEGeoVector3D(0, -2, -1)) << "the plane's constant is no direction";
}

TEST_F(PositionInterface, GoalTests)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint2D position, goal;
        float tolerance{};
        bool screen{};
        bool reached{};
    } cases[] = {{"ahead", {5, 0}, {10, 0}, 0, false, false},
                 {"passed", {12, 0}, {10, 0}, 0, false, true},
                 {"within tolerance", {7, 0}, {10, 0}, 3, false, true},
                 {"exactly on it", {10, 0}, {10, 0}, 0, false, true}};
    // What counts is the way left along the increment, compared with the tolerance: 5 is more than
    // 0, -2 is not, and 3 against a tolerance of 3 is reached, so the limit itself belongs to the
    // goal. A walker that stepped past the goal has therefore arrived as well.
    for (const auto& c : cases) {
        OWPositionInterface walker(0);
        walker.mvectorIncrement = {1, 0};
        walker.SetPositionMap(c.position);
        walker.mpointGoal = c.goal;
        walker.mfGoalTolerance = c.tolerance;
        walker.mbScreenGoalTest = c.screen;
        EXPECT_EQ(walker.IsGoalReached(), c.reached) << c.what;
    }

    OWPositionInterface onScreen(0);
    onScreen.mvectorIncrement = {0, 1};
    onScreen.mpointGoal = {0, 10};
    // The goal is exactly 10 away, right on the limit, so stretching the vertical distance at all
    // is enough to turn the answer around.
    onScreen.mfGoalTolerance = 10;
    EXPECT_TRUE(onScreen.IsGoalReached());
    onScreen.mbScreenGoalTest = true;
    EXPECT_FALSE(onScreen.IsGoalReached()) << "the screen's distance is stretched back to the map's";

    OWPositionInterface stopped(0);
    stopped.mbDeviating = true;
    // The tolerance keeps its default here, so the early arrival comes from steering and stalling
    // together. The limit lies just under 10: a goal 9 away is reached, one 10 away is not.
    stopped.muwBlockedCount = 3;
    stopped.mvectorIncrement = {1, 0};
    stopped.mpointGoal = {9, 0};
    EXPECT_TRUE(stopped.IsGoalReached()) << "a steered walker that stalls near its goal has arrived";
    stopped.mpointGoal = {10, 0};
    EXPECT_FALSE(stopped.IsGoalReached());
}

TEST_F(PositionInterface, MaterialFromTheZonesOfTheCellAndDefaultOffTheGrid)
{
    auto* mud = new OWSectorMaterial();
    mud->mMaterial = OWmaterial::Water;
    for (const ZEGeoPoint2D point :
         {ZEGeoPoint2D(0, 0), ZEGeoPoint2D(40, 0), ZEGeoPoint2D(40, 40), ZEGeoPoint2D(0, 40)}) {
        mud->AddLast(point);
        // The bounds are widened by hand along with the points; together they describe the square
        // from (0, 0) to (40, 40).
        mud->mboxBounds.Expand(point);
    }
    mud->UpdateSpeciesOfPolygon();
    mud->muwLayer = 0;
    // The sector is handed over with its points, bounds and layer already filled in, and the grid
    // is finalised before the first lookup.
    mpGrid->AddSector(mud, 0, true);
    mpGrid->Finalize();

    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        uint16_t layer{};
        OWmaterial material{};
    } cases[] = {{"inside the zone", {20, 20}, 0, OWmaterial::Water},
                 {"beside it", {50, 20}, 0, OWmaterial::Grass},
                 {"left of the map", {-20, 20}, 0, OWmaterial::Grass},
                 {"below the map", {20, 9000}, 0, OWmaterial::Grass},
                 {"on no floor", {20, 20}, OWPositionInterface::kNoLayer, OWmaterial::Grass}};
    for (const auto& c : cases) {
        OWPositionInterface walker(0);
        // Stone is neither the zone's material nor the default, so a lookup that left the material
        // untouched would fail in every case.
        walker.mMaterial = OWmaterial::Stone;
        walker.muwLayer = c.layer;
        walker.SetPositionMap(c.point);
        walker.SetObstacleAndMaterial(nullptr);
        EXPECT_EQ(walker.mMaterial, c.material) << c.what;
    }
    OWSightObstacle bridge;
    bridge.mMaterial = OWmaterial::Wood;
    OWPositionInterface walker(0);
    // A ground object decides the material by itself: the result is its Wood, not the grid's
    // Grass.
    walker.SetObstacleAndMaterial(&bridge);
    EXPECT_EQ(walker.mMaterial, OWmaterial::Wood);
    EXPECT_EQ(walker.mpGroundPlane, &bridge.mTopPlane) << "one stands on the top of the ground";
}

TEST_F(PositionInterface, AverageSpeedKeepsNinetyPercentPerRead)
{
    OWPositionInterface walker(0);
    walker.SetPositionMap({20, 0});
    walker.InitializeAverageSpeedMap({10, 0});
    walker.mvectorIncrement = {1, 0};
    walker.UpdateAverageSpeedMap(10);
    // The read is not passive. It takes a tenth out of the accumulated 20, returns that 2 and
    // leaves 18, so an extra read in between would lower the figures that follow.
    EXPECT_EQ(walker.GetAverageSpeedMap(), ZEGeoVector2D(2, 0));
    EXPECT_EQ(walker.mvectorAverageSpeed, ZEGeoVector2D(18, 0));
}

TEST_F(PositionInterface, TheForecastSpreadsTheStepOverTheFramesTicks)
{
    OWPositionInterface walker(0);
    walker.mvector3DIncrement = {0.1f, -0.5f, 0.25f};
    walker.UpdateForecastedMovement(3.0f, 3);
    // Increment times speed first, then the share of a tick: the saved figure depends on the order.
    const float perTick = 1.0f / 3.0f;
    EXPECT_EQ(walker.mvector3DForecast,
              ZEGeoVector3D(0.1f * 3.0f * perTick, -0.5f * 3.0f * perTick, 0.25f * 3.0f * perTick));
    // Both orders give about 0.1 and differ only in rounding. If they rounded alike, the
    // comparison above could not tell which order was used.
    EXPECT_NE(walker.mvector3DForecast.x, 0.1f * (3.0f * perTick)) << "the figures this test relies on";
}

TEST_F(PositionInterface, ASavedRecordCutShortIsRefusedAfterWhatItHeld)
{
    const TemporaryFolder folder;
    OWPositionInterface saved(0);
    // The values differ from those of a new object, so finding them after loading proves that they
    // came from the file.
    saved.mMaterial = OWmaterial::Ice;
    saved.mPosture = OWposture::Crouched;
    saved.muwDirection = 9;
    saved.mfRadius = 2.5f;
    saved.mbDeviating = true;
    {
        // The inner scope closes the file, so the record is complete on disk before it is cut.
        ZEFile out(folder / "position", ZEfileMode::Write);
        saved.Serialize(out);
    }
    // The signature, then fields 1 to 22: the references and the geometry are cut off.
    constexpr uintmax_t kThroughField22 = 16 + 20 + 2 + 2 + 1 + 2 + 2 + 4 + 8 + 2 + 4 + 1;
    // The sum is 64 bytes, so the cut falls exactly between two fields and not inside one.
    std::filesystem::resize_file(folder / "position", kThroughField22);

    OWPositionInterface loaded(0);
    ZEFile in(folder / "position", ZEfileMode::Read);
    // A failed read does not roll back: the fields before the cut are already in the object, so
    // after false it holds a mixture of loaded and initial values.
    EXPECT_FALSE(loaded.Serialize(in));
    EXPECT_EQ(loaded.mMaterial, OWmaterial::Ice);
    EXPECT_EQ(loaded.mPosture, OWposture::Crouched);
    EXPECT_EQ(loaded.muwDirection, 9);
    EXPECT_FLOAT_EQ(loaded.mfRadius, 2.5f);
    EXPECT_TRUE(loaded.mbDeviating);
}

}   // namespace

TEST_F(PositionInterface, ASavedLayerThatTheLevelDoesNotHaveIsRefused)
{
    // One floor: its layer, the layer above it that flights use, or none are the level's.
    const struct
    {
        uint16_t layer;
        uint16_t flightLayer;
        bool read;
    } cases[] = {
        {0, 0, true},
        {1, 1, true},
        {OWPositionInterface::kNoLayer, OWPositionInterface::kNoLayer, true},
        {2, 0, false},
        {0, 0x8080, false},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        // The last two cases each spoil one field and leave the other at 0, which shows that both
        // layers are checked separately.
        OWPositionInterface saved(0);
        saved.muwLayer = c.layer;
        saved.muwFlightLayer = c.flightLayer;
        {
            ZEFile out(folder / "position", ZEfileMode::Write);
            // Writing accepts any layer, even one the level lacks; the check is made on reading,
            // against the floors of the grid present then. The scope closes the file before it is
            // opened again.
            ASSERT_TRUE(saved.Serialize(out));
        }
        OWPositionInterface loaded(0);
        ZEFile in(folder / "position", ZEfileMode::Read);
        EXPECT_EQ(loaded.Serialize(in), c.read) << c.layer << " " << c.flightLayer;
    }
}
