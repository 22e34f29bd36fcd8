/*
 * Steps one sprite tick by tick through walks, path legs, actions and falls, and checks its result
 * codes, position and counters on the way. The fixture owns the rows, the animation table and the
 * current order; the sprite holds pointers to the first two, so rows written by SetRow reach it
 * without setting it up again. A walking test fills a row, makes an order with WalkTo and calls
 * Step once a tick. Flight tests place the sprite in 3D by hand and call ReadyForTakeOff before
 * any PerformFlight. Loops that wait for Finished also have a tick limit, so a motion that does
 * not end fails its test instead of hanging it.
 */
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sprites/OWSprite.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Result = OWorderResult;
constexpr auto kLoop = OWframeProgression::PROGRESSION_LOOP;

// A sprite of its own rows, with no frame bank behind them. It faces up the map (direction 0, which is
// also the row it plays), and walks that way unless a test turns it.
class SpriteMotion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Walk and Run are the only animations with a row; any other one, such as StandUp, can
        // stand in an order here but has nothing to play.
        mTable.fill(kNoAnimationRow);
        mTable[static_cast<size_t>(OWanimation::Walk)] = 0;
        mTable[static_cast<size_t>(OWanimation::Run)] = 1;
        mSprite.mpMainScript = &mRows;
        mSprite.mpMainConversion = &mTable;
        // The map position is set first and the others are then computed from it. Tests that put
        // the sprite back on the map repeat both calls, or its 3D position and depth key would
        // still be those of the last case.
        mSprite.SetPositionMap({0, 0});
        mSprite.ComputePositionAll();
    }
    // Frames as (wait time, distance).
    void SetRow(uint16_t row, const std::vector<std::pair<uint16_t, int16_t>>& frames, uint16_t action = 0)
    {
        // Rows are only ever added, so writing row 0 again leaves row 1 as it was. The reference
        // below is taken after the resize, which may move the scripts.
        if (mRows.size() <= row)
            mRows.resize(row + 1u);
        OWSpriteScript& script = mRows[row];
        script.SetFrameCount(static_cast<uint16_t>(frames.size()));
        script.muwActionDone = action;
        for (size_t i = 0; i < frames.size(); ++i) {
            script.mvWaitTimes[i] = frames[i].first;
            // Distances are stored unsigned; the cast keeps the bits of a negative one.
            script.mvDistances[i] = static_cast<uint16_t>(frames[i].second);
        }
    }
    // Replaces and destroys the order before it, so a reference or pointer to that one is dead
    // after this call.
    OWOrder& WalkTo(ZEGeoPoint2D goal)
    {
        mOrder = std::make_unique<OWOrder>();
        mOrder->mAnimation = OWanimation::Walk;
        mOrder->mPoint = goal;
        return *mOrder;
    }
    // One tick of the current order with no order after it. WalkTo must have been called first, as
    // the pointer is null until then.
    Result Step(OWmotionMethod method = OWmotionMethod::Walk, float speed = 1.0f)
    {
        return mSprite.PerformMotion(mOrder.get(), nullptr, OWanimation::Walk, method, speed, kLoop, false);
    }

    OWSpriteRows mRows;
    OWanimationTable mTable{};
    OWSprite mSprite{12};
    std::unique_ptr<OWOrder> mOrder;
};

TEST_F(SpriteMotion, AnOrderAlreadyAtItsGoalIsDoneWithoutBeingTakenOver)
{
    SetRow(0, {{0, 4}, {0, 4}});
    WalkTo({0, 0});
    const uint32_t before = mSprite.mulLastOrderID;
    // The goal is compared before the order is adopted. The last order's ID therefore stays as it
    // was, and the second call takes the same way as the first.
    EXPECT_EQ(Step(), Result::Finished);
    EXPECT_EQ(mSprite.mulLastOrderID, before);
    EXPECT_EQ(Step(), Result::Finished) << "and counts as new again";
    EXPECT_EQ(mSprite.mpointMapPosition, ZEGeoPoint2D(0, 0));
}

TEST_F(SpriteMotion, AFramesDistanceIsCoveredOnItsFirstTick)
{
    // A wait time of 3 holds a frame for four ticks. The 8 units are covered on ticks 0, 4 and 8,
    // and tick 8 plays the first frame again because the row has only two.
    SetRow(0, {{3, 8}, {3, 8}});
    WalkTo({0, -1000});
    std::vector<float> xs;
    std::vector<Result> results;
    for (int tick = 0; tick < 9; ++tick) {
        results.push_back(Step());
        // The walk goes straight up the map, so the values gathered here are y coordinates, which
        // fall as it advances.
        xs.push_back(mSprite.mpointMapPosition.y);
    }
    EXPECT_EQ(xs, (std::vector<float>{-8, -8, -8, -8, -16, -16, -16, -16, -24}));
    EXPECT_EQ(results.front(), Result::Started);
    EXPECT_EQ(results.back(), Result::Running) << "the end of the row does not end a walk";
    EXPECT_EQ(mSprite.mpoint3DPosition, ZEGeoPoint3D(0, -24, 0));
    EXPECT_FLOAT_EQ(mSprite.mfDisplayOrder, -24.0f) << "the depth key follows the walk";
}

TEST_F(SpriteMotion, TurningShortensTheStepOrDoublesIt)
{
    const struct
    {
        const char* what;
        OWmotionMethod method;
        int16_t distance;
        float speed;
        // The y covered in a single tick, given the frame's distance and the speed: while turning,
        // a distance of 1 gives 0.7 and one of 10 gives 6, whereas a fast turn makes 2 out of 1.
        float moved;
    } cases[] = {{"a short step while turning", OWmotionMethod::Walk, 1, 1.0f, 0.7f},
                 {"a long step while turning", OWmotionMethod::Walk, 10, 1.0f, 6.0f},
                 {"turning fast", OWmotionMethod::FastTurn, 1, 1.0f, 2.0f},
                 {"no speed", OWmotionMethod::Walk, 10, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SetRow(0, {{0, c.distance}, {0, c.distance}, {0, c.distance}});
        mSprite.SetPositionMap({0, 0});
        mSprite.ComputePositionAll();
        WalkTo({0, 1000});   // down the map: facing 8 is wanted, the sprite faces 0
        Step(c.method, c.speed);
        EXPECT_FLOAT_EQ(mSprite.mpointMapPosition.y, c.moved) << c.what;
        EXPECT_EQ(mSprite.muwWantedDirection, 8) << c.what;
    }
}

TEST_F(SpriteMotion, AWalkEndsOnItsGoalExactly)
{
    // Two steps of 7 reach -14 and a third would reach -21, past the goal at -20. The third tick
    // must therefore be cut short and finish the walk there, which is why the comparison can be
    // exact.
    SetRow(0, {{0, 7}, {0, 7}});
    WalkTo({0, -20});
    Result result = Result::Running;
    int ticks = 0;
    while (result != Result::Finished && ticks < 10) {
        result = Step();
        ++ticks;
    }
    EXPECT_EQ(result, Result::Finished);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(mSprite.mpointMapPosition, ZEGeoPoint2D(0, -20));
}

TEST_F(SpriteMotion, ALegOfAPathStopsOnItsGoalAndEndsWithItsCycleOrForTheNextLeg)
{
    constexpr auto kLeg = OWmotionMethod::Transition;
    SetRow(0, {{0, 7}, {0, 7}, {0, 7}, {0, 7}}, 2);   // the action mark on the third tick
    // Stands for the leg that follows. It belongs to no sequence, and here it only matters whether
    // there is one.
    OWOrder next;
    next.mAnimation = OWanimation::Walk;
    const struct
    {
        const char* what;
        OWOrder* next;
        Result onReaching;   // the tick that passes the goal
    } cases[] = {{"the next leg walks on", &next, Result::Finished},
                 {"no next leg: the cycle goes on", nullptr, Result::Running}};
    for (const auto& c : cases) {
        mSprite.SetPositionMap({0, 0});
        mSprite.ComputePositionAll();
        // The first tick reaches -7 and the second would reach -14, so it is the second that
        // passes the goal at -12.
        WalkTo({0, -12});
        // Each leg starts its row afresh.
        const auto step = [&] {
            return mSprite.PerformMotion(mOrder.get(), c.next, OWanimation::Walk, kLeg, 1.0f, kLoop, true);
        };
        EXPECT_EQ(step(), Result::Started) << c.what;
        EXPECT_EQ(step(), c.onReaching) << c.what;
        EXPECT_EQ(mSprite.mpointMapPosition, ZEGeoPoint2D(0, -12)) << c.what << ": put on the goal";
        // With the increment cleared, the frames still to be played cannot carry the sprite past
        // the goal.
        EXPECT_EQ(mSprite.mvectorIncrement, ZEGeoVector2D(0, 0)) << c.what;
        int ticks = 2;
        Result result = c.onReaching;
        // Only the case without a next leg gets in here; the other one has already finished.
        while (result != Result::Finished && ticks < 10) {
            result = step();
            ++ticks;
        }
        EXPECT_EQ(result, Result::Finished) << c.what;
        EXPECT_EQ(mSprite.mpointMapPosition, ZEGeoPoint2D(0, -12)) << c.what << ": and stays there";
    }

    // A leg starts even where it already stands, and one whose cycle ends short of its goal ends too.
    mSprite.SetPositionMap({0, 0});
    mSprite.ComputePositionAll();
    WalkTo({0, 0});
    // Unlike a plain walk, which finishes at once on its goal, a leg has to report its start.
    EXPECT_EQ(Step(kLeg), Result::Started);
    // Replaces the row of four frames by one of two, which covers far less than the 1000 units to
    // the goal. The end of the cycle is then the only thing that can finish this leg.
    SetRow(0, {{0, 7}, {0, 7}});
    WalkTo({0, -1000});
    Result result = Step(kLeg);
    int ticks = 1;
    while (result != Result::Finished && ticks < 10) {
        result = Step(kLeg);
        ++ticks;
    }
    EXPECT_EQ(result, Result::Finished);
    EXPECT_LE(ticks, 3) << "the end of its cycle";
    EXPECT_GT(mSprite.mpointMapPosition.y, -1000.0f);
}

// A leg whose cycle ends short of its goal looks at the orders after it: those that go on with it
// (its animation, or no place of their own) are dropped, unless the next one moves in 3D; another
// animation that follows gets a copy of the leg in its animation, to walk the rest of the way.
TEST_F(SpriteMotion, ALegEndingShortOfItsGoalMergesOrCarriesOnTheOrdersAfterIt)
{
    SetRow(0, {{0, 7}, {0, 7}});
    const struct
    {
        const char* what;
        OWanimation after;
        ZEGeoPoint2D point;
        ZEGeoVector3D vector;
        // The animations expected in the element once the leg has finished, in list order and with
        // the leg itself first.
        std::vector<OWanimation> left;
    } cases[] = {
        {"a stand-up with no place is dropped", OWanimation::StandUp, {}, {}, {OWanimation::Walk}},
        {"a run elsewhere gets the leg in its pace",
         OWanimation::Run,
         {0, -2000},
         {},
         {OWanimation::Walk, OWanimation::Run, OWanimation::Run}},
        {"a flight point stays",
         OWanimation::StandUp,
         {},
         {0, 5, 1},
         {OWanimation::Walk, OWanimation::StandUp}},
    };
    for (const auto& c : cases) {
        mSprite.SetPositionMap({0, 0});
        mSprite.ComputePositionAll();
        OWSequenceElement element;
        auto* leg = new OWOrder();
        leg->mAnimation = OWanimation::Walk;
        leg->mPoint = {0, -1000};
        // The leg and the order after it have to stand in the same element, since merging and
        // copying change that element's list.
        element.InsertOrderAsLast(leg);
        auto* after = new OWOrder();
        after->mAnimation = c.after;
        after->mPoint = c.point;
        after->mVector = c.vector;
        element.InsertOrderAsLast(after);
        Result result = Result::Running;
        for (int ticks = 0; result != Result::Finished && ticks < 10; ++ticks)
            result = mSprite.PerformMotion(leg, after, OWanimation::Walk, OWmotionMethod::Transition, 1.0f,
                                           kLoop, false);
        // The list is settled only when the leg finishes, so there is no point in comparing it
        // otherwise. The following order may have been dropped by then and is not touched again;
        // the leg is still first in the list.
        ASSERT_EQ(result, Result::Finished) << c.what;
        std::vector<OWanimation> left;
        for (const OWOrder* order : element.mlistOrders)
            left.push_back(order->mAnimation);
        EXPECT_EQ(left, c.left) << c.what;
        // Only the run case expects three orders: the leg, its copy as a run, and the run that was
        // there before. Index 1 is the copy.
        if (c.left.size() == 3) {
            EXPECT_EQ(element.mlistOrders.Get(1)->mPoint, leg->mPoint)
                << c.what << ": the copy heads for the goal";
        }
    }
}

TEST_F(SpriteMotion, WaterCountsStepsBetweenSplashes)
{
    // With no wait time each tick is a new frame and so a new step; the counter goes back to 0 on
    // every third one.
    SetRow(0, {{0, 3}, {0, 3}});
    mSprite.mMaterial = OWmaterial::Water;
    WalkTo({0, -1000});
    std::vector<int> counters;
    for (int tick = 0; tick < 7; ++tick) {
        Step();
        counters.push_back(mSprite.mubMaterialStepCounter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
}

TEST_F(SpriteMotion, AnActionStartsThenRunsToItsMarkAndItsEnd)
{
    SetRow(0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 2);
    OWOrder order;
    order.mAnimation = OWanimation::Walk;
    std::vector<Result> results;
    for (int tick = 0; tick < 5; ++tick) {
        results.push_back(mSprite.PerformAction(&order, OWanimation::Walk, kLoop, false));
        // Asked right after each tick, because the answer holds only while the marked frame is
        // showing. The calls show frames 0, 0, 1, 2 and 3, so the mark on frame 2 comes up on the
        // fourth.
        EXPECT_EQ(mSprite.IsActionDone(&order, OWanimation::Walk), results.back() == Result::ActionFrame)
            << tick;
    }
    // The first frame is shown on the tick the order starts and the next one.
    EXPECT_EQ(results, (std::vector<Result>{Result::Started, Result::Running, Result::Running,
                                            Result::ActionFrame, Result::Finished}));
    OWOrder stale;
    // The last tick has moved past the mark. Frame and wait counter are put back on it by hand, so
    // that only the order passed in can change the answer; a null order skips that comparison.
    mSprite.muwCurrentFrame = mSprite.muwActionDoneFrame;
    mSprite.muwWaitCounter = mSprite.muwActionDoneWait;
    EXPECT_TRUE(mSprite.IsActionDone(&order, OWanimation::Walk));
    EXPECT_FALSE(mSprite.IsActionDone(&stale, OWanimation::Walk)) << "another order than the one played";
    EXPECT_TRUE(mSprite.IsActionDone(nullptr, OWanimation::Walk));
}

TEST_F(SpriteMotion, AFallLastsByItsHeightAndLandsExactly)
{
    // Waits this long keep the row from ending during the fall, so the tick count can only come
    // from the height: 40 units in 10 ticks is 4 a tick, and 3 units still take one whole tick.
    SetRow(0, {{100, 0}, {100, 0}});
    const struct
    {
        const char* what;
        float height;
        int ticks;
    } cases[] = {{"forty units", 40.0f, 10}, {"three units", 3.0f, 1}};
    for (const auto& c : cases) {
        // In 3D the y coordinate includes the height. A sprite 40 above map point (10, 10) is at
        // (10, 50, 40), and both y and z have to come down by 40.
        mSprite.mpoint3DPosition = {10, 10 + c.height, c.height};
        mSprite.mulPositionFlags = OWpositionFlag::Position3D;
        OWposition start;
        start.SetPoint({10, 10});
        // No other position is passed to the take-off, so the sprite comes down on this one and
        // must end up on its layer.
        start.muwLayer = 3;
        ASSERT_TRUE(mSprite.ReadyForTakeOff(OWanimation::Walk, start, nullptr, mSprite.mboxMove,
                                            OWflightstyle::ByHeight));
        OWOrder order;
        int ticks = 0;
        Result result = Result::Running;
        while (result != Result::Finished && ticks < 50) {
            result = mSprite.PerformFlight(&order, OWanimation::Walk, kLoop, OWflightstyle::ByHeight, false);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.what;
        EXPECT_EQ(mSprite.mpoint3DPosition, ZEGeoPoint3D(10, 10, 0)) << c.what;
        EXPECT_EQ(mSprite.muwLayer, 3) << c.what;
        EXPECT_TRUE(mSprite.mbAntiCollision) << c.what;
    }
}

TEST_F(SpriteMotion, AThrowLastsAsLongAsItsRow)
{
    SetRow(0, {{2, 0}, {1, 0}, {5, 0}});
    mSprite.mpoint3DPosition = {0, 24, 24};
    mSprite.mulPositionFlags = OWpositionFlag::Position3D;
    OWposition start;
    start.SetPoint({0, 0});
    mSprite.ReadyForTakeOff(OWanimation::Walk, start, nullptr, mSprite.mboxMove, OWflightstyle::ByAnimation);
    // 1 + (2 + 1) + (1 + 1) ticks: the last frame does not count.
    EXPECT_EQ(mSprite.mpoint3DFlightTarget, ZEGeoPoint3D(0, 0, 0));
    // Six ticks for 24 units make 4 a tick, on y as well as on z.
    EXPECT_EQ(mSprite.mvector3DIncrement, ZEGeoVector3D(0, -4, -4));

    // A replacement plays in the flight, but its length is that of the row asked for.
    SetRow(1, {{0, 0}, {0, 0}});
    // Timed by the run's row, the throw would last 1 + (0 + 1) = 2 ticks and fall by 12 a tick; an
    // increment of 4 shows that the walk's row was used.
    mSprite.ReplaceAnim(OWanimation::Walk, OWanimation::Run);
    mSprite.mpoint3DPosition = {0, 24, 24};
    mSprite.mulPositionFlags = OWpositionFlag::Position3D;
    mSprite.ReadyForTakeOff(OWanimation::Walk, start, nullptr, mSprite.mboxMove, OWflightstyle::ByAnimation);
    EXPECT_EQ(mSprite.mvector3DIncrement, ZEGeoVector3D(0, -4, -4));
}

TEST_F(SpriteMotion, AThrowIsTimedByTheAnimationsFirstRowWhateverTheFacing)
{
    SetRow(0, {{2, 0}, {1, 0}, {5, 0}});
    SetRow(1, {{0, 0}, {0, 0}});   // the row the sprite faces
    // Facing 1 selects the row one past the walk's first. Timing the throw by that row would give
    // two ticks and an increment of -12.
    mSprite.muwDirection = 1;
    mSprite.mpoint3DPosition = {0, 24, 24};
    mSprite.mulPositionFlags = OWpositionFlag::Position3D;
    OWposition start;
    start.SetPoint({0, 0});
    mSprite.ReadyForTakeOff(OWanimation::Walk, start, nullptr, mSprite.mboxMove, OWflightstyle::ByAnimation);
    EXPECT_EQ(mSprite.mvector3DIncrement, ZEGeoVector3D(0, -4, -4)) << "six ticks, as the first row gives";
}

}   // namespace
