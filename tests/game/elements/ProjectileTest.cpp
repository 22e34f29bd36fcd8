/*
 * Throws small items over the test level's yard and at its wall, and checks both the trajectory
 * worked out at the throw and the ticking that follows it. A throw runs in a fixed order: obstacle
 * flags, creation, an initial velocity, then the list of points with their ticks. Hourglass then
 * walks the sprite along that list until the item lies, is spent, or is stopped by what it meets.
 * The expected numbers are mostly derived from a few distances, so a changed start or aim means
 * working out the expected values again.
 */
#include "ElementLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/core/OWActorState.h"

#include "game/elements/OWElementApple.h"
#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementCape.h"
#include "game/elements/OWElementCoin.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementStone.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace elementtests;
using Phase = OWElementProjectile::Phase;

// The tolerance covers float rounding over a trajectory. The limit ends the loops below when an
// item neither lands nor is spent, so a broken flight fails its checks instead of hanging.
constexpr float kNear = 0.01f;
constexpr uint32_t kTickLimit = 1000;

class Throws : public ElementLevel
{
protected:
    // Throws the item from the start to the aim in so many steps (0: as high as the rise).
    static void Throw(OWElementProjectile& item, const ZEGeoPoint3D& start, const ZEGeoPoint3D& aim,
                      uint16_t steps, float rise = 0.0f)
    {
        item.Create(true);
        // The velocity must be built with the same gravity factor that the item will fall with, or
        // the arc would miss the aim. With a step count of 0 the rise decides how many steps there
        // are.
        const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
            ZEGeoVector3D(start, aim), rise, item.GetGravityFactor(), steps, nullptr);
        item.ComputeTrajectory(start, velocity);
    }
    // Ticks the item until it lies or is spent; answers the ticks taken and the last answer.
    static uint32_t FlyToTheEnd(OWElementProjectile& item, bool& alive)
    {
        uint32_t ticks = 0;
        alive = true;
        // The phase is tested before each tick, so an item that already lies takes no further tick
        // here. That leaves the time a landed item still has untouched, which the wasp nest's
        // count relies on.
        while (ticks < kTickLimit && alive && item.mubPhase != Phase::Lying) {
            alive = item.Hourglass();
            ++ticks;
        }
        return ticks;
    }
    static uint32_t TicksOf(const OWElementProjectile& item)
    {
        uint32_t ticks = 0;
        // Each entry carries its own duration, so the length of a flight is the sum over the
        // entries and not their number times a constant.
        for (const OWtrajectoryPoint& entry : item.GetTrajectory())
            ticks += entry.muwTicks;
        return ticks;
    }
};

void ExpectNear(const ZEGeoPoint3D& actual, const ZEGeoPoint3D& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

TEST_F(Throws, AThrowOverOpenGroundMeetsItsAimAfterItsSteps)
{
    // The entries follow from the count: 3 gives four steps and the fall, so 5, and 6 gives seven
    // and the fall, so 8. A count of 1 gives one step and the fall, so 2. An entry count of 0
    // means that the size is not checked.
    const struct
    {
        const char* what;
        uint16_t steps;
        float rise;
        size_t entries;   // the steps, then the fall onto the ground
    } cases[] = {
        // A count of n meets the aim after n + 1 steps, but a count of one after one.
        {"one step", 1, 0.0f, 2},
        {"three steps", 3, 0.0f, 5},
        {"six steps", 6, 0.0f, 8},
        {"steps chosen by the rise", 0, 30.0f, 0},
    };
    for (const auto& c : cases) {
        OWElementStone stone;
        // Set before the throw, since the trajectory is worked out there and not while ticking.
        stone.mbIgnoreObstacles = true;
        const ZEGeoPoint3D start(100, 250, 20);
        const ZEGeoPoint3D aim(300, 250, 0);
        Throw(stone, start, aim, c.steps, c.rise);
        ExpectNear(stone.GetLandingPoint(), aim, c.what);
        if (c.entries != 0) {
            EXPECT_EQ(stone.GetTrajectory().size(), c.entries) << c.what;
        }
        EXPECT_EQ(stone.GetLandingLayer(), 0) << c.what;
        EXPECT_EQ(stone.mLanding.mpSector, Yard()) << c.what;
    }
}

TEST_F(Throws, TheStepCountOfARiseClimbsAtLeastTheRise)
{
    // The upward velocity is the step count times half of this pull. Dividing by the half
    // therefore gives the count back, and rounding takes away the float error.
    const float pull = 2.0f * OWElementProjectile::kGravity * 0.1f;
    for (const float rise : {1.0f, 10.0f, 40.0f, 200.0f}) {
        const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
            ZEGeoVector3D(100, 0, 0), rise, 0.1f, 0, nullptr);
        // Summing the rises of the way up: the count is twice the steps of the climb.
        const auto up = static_cast<uint32_t>(std::lround(velocity.z / (pull / 2.0f) / 2.0f));
        // The climb is a triangular sum. With three steps up it is 1 + 2 + 3 = 6 pulls, and taking
        // off the largest leaves 3 pulls, which is what two steps up would reach. The second check
        // thus proves that one step fewer would fall short of the rise.
        float climbed = 0.0f;
        for (uint32_t k = 1; k <= up; ++k)
            climbed += pull * static_cast<float>(k);
        EXPECT_GE(climbed, rise) << rise;
        EXPECT_LT(climbed - pull * static_cast<float>(up), rise) << rise << ": the smallest count";
        // A count of 2 * up makes 2 * up + 1 steps over the length of 100. The velocity holds half
        // of what one step covers, hence 50 and not 100.
        EXPECT_NEAR(velocity.x, 50.0f / static_cast<float>(2 * up + 1), kNear) << rise;
    }
}

TEST_F(Throws, TheFlightIsFollowedTickByTickUntilTheItemLies)
{
    OWElementStone stone;
    stone.mbIgnoreObstacles = true;
    const ZEGeoPoint3D start(100, 250, 20);
    Throw(stone, start, {260, 250, 0}, 4);

    EXPECT_TRUE(stone.Hourglass()) << "the first tick only takes off";
    EXPECT_EQ(stone.mubPhase, Phase::Flying);
    ExpectNear(stone.mSprite.mpoint3DPosition, start, "at the start");
    EXPECT_EQ(stone.mSprite.manimCurrent, static_cast<OWanimation>(1));
    EXPECT_EQ(stone.mSprite.muwDirection, 4) << "facing along the flight, to the right";
    EXPECT_EQ(stone.muwMinimapCode, 0);

    // This is the first tick that moves the item, and it covers a quarter of the way to the first
    // point. The start itself is not an entry of the trajectory.
    EXPECT_TRUE(stone.Hourglass());
    const ZEGeoPoint3D& first = stone.GetTrajectory().front().mPoint;
    ExpectNear(stone.mSprite.mpoint3DPosition, start + ZEGeoVector3D(start, first) * 0.25f, "a quarter step");

    bool alive = true;
    // The added 1 is the quarter step ticked above. The take-off tick is left out on purpose,
    // because the trajectory's own ticks do not include it.
    const uint32_t ticks = 1 + FlyToTheEnd(stone, alive);
    EXPECT_TRUE(alive);
    EXPECT_EQ(ticks, TicksOf(stone));
    EXPECT_EQ(stone.mubPhase, Phase::Lying);
    ExpectNear(stone.mSprite.mpoint3DPosition, {260, 250, 0}, "lying where it landed");
    EXPECT_EQ(stone.mSprite.mpSector, Yard());
    EXPECT_EQ(stone.mSprite.manimCurrent, static_cast<OWanimation>(0));
    EXPECT_EQ(stone.muwMinimapCode, 1);
    EXPECT_TRUE(stone.Hourglass()) << "and stays there";
}

TEST_F(Throws, WhatEachKindLeavesWhenItLands)
{
    // The checks after the loop pick the arrow, the purse and the nest by index 1, 3 and 4, so new
    // kinds belong at the end of this table.
    const struct
    {
        const char* what;
        std::unique_ptr<OWElementProjectile> item;
        bool stays;
    } cases[] = {
        {"stone", std::make_unique<OWElementStone>(), true},
        {"arrow", std::make_unique<OWElementArrow>(), true},
        {"coin", std::make_unique<OWElementCoin>(), true},
        {"purse", std::make_unique<OWElementPurse>(), true},
        {"wasp nest", std::make_unique<OWElementWaspNest>(), true},
        {"apple", std::make_unique<OWElementApple>(), false},
        {"coat", std::make_unique<OWElementCape>(), false},
    };
    for (const auto& c : cases) {
        c.item->mbIgnoreObstacles = true;
        Throw(*c.item, {100, 250, 20}, {200, 250, 0}, 3);
        bool alive = true;
        FlyToTheEnd(*c.item, alive);
        EXPECT_EQ(alive, c.stays) << c.what;
    }
    auto& arrow = static_cast<OWElementArrow&>(*cases[1].item);
    EXPECT_EQ(arrow.muwQuantity, 1) << "an arrow that lands may be picked up";
    EXPECT_EQ(static_cast<OWElementPurse&>(*cases[3].item).muwCoins, 1) << "a purse spills four of its coins";

    auto& nest = static_cast<OWElementWaspNest&>(*cases[4].item);
    // The loop counts the ticks that answer true, and the one that answers false is added
    // afterwards. A life of 3 would give true, true, false: 2 counted, plus 1.
    uint32_t ticks = 0;
    while (nest.Hourglass() && ticks < kTickLimit)
        ++ticks;
    EXPECT_EQ(ticks + 1, OWElementWaspNest::kLifeTicks)
        << "a nest is spent when its wasps have had their time";
}

TEST_F(Throws, ANetThatCannotSpreadLiesFoldedToBeTakenAgain)
{
    // Right in front of the wall its edge would be inside it.
    OWElementNet net;
    net.mbIgnoreObstacles = true;
    Throw(net, {300, 250, 20}, {kWallLeft - 10.0f, 250, 0}, 3);
    // Whether the net can spread is settled here from the landing place, so the call has to follow
    // the throw and come before the flag is read.
    net.InitializeTrajectory();
    EXPECT_TRUE(net.mbCannotSpread);
    bool alive = true;
    FlyToTheEnd(net, alive);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(net.IsSpread());
    EXPECT_EQ(net.GetRadius(), 0.0f);
    EXPECT_EQ(net.mSprite.manimCurrent, static_cast<OWanimation>(0));

    // Off every floor it cannot spread either.
    OWElementNet lost;
    lost.mbIgnoreObstacles = true;
    // The aim at y 700 lies outside the floors, so the landing has no layer, and that alone must
    // keep the net folded.
    Throw(lost, {300, 250, 20}, {300, 700, 0}, 3);
    lost.InitializeTrajectory();
    EXPECT_EQ(lost.GetLandingLayer(), OWSector::kNoLayer);
    EXPECT_TRUE(lost.mbCannotSpread);
}

TEST_F(Throws, ARaisedShieldOfAnotherCampStopsWhatIsThrownAtItsBearer)
{
    // The people of the level are the engine's; the yard stays this level's.
    OWEngine engine(&TestScreen(), nullptr);
    // The grid pointer is static and shared, so it is set again once the engine exists. Set
    // earlier, it could not be relied on to still name this level's grid.
    OWFastFindGrid::mpFastFindGrid = mpGrid.get();
    const ZEGeoPoint3D at(200, 250, 0);
    auto* guard = new OWElementActorSoldier(false, nullptr);
    auto* comrade = new OWElementActorSoldier(false, nullptr);
    guard->mSprite.mpoint3DPosition = at;
    // The comrade stands 150 units off the line of flight at y 250, so the guard is the one in the
    // apple's way.
    comrade->mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 400, 0);
    guard->mpShield = std::make_unique<OWSightObstacle>();
    guard->mpShield->InitializeBox();
    guard->mpShield->UpdateBox(at, ZEGeoVector2D(-1, 0), ZEGeoVector3D(40, 5, 60));   // facing the throw
    engine.AddElement(guard, false, true);
    engine.AddElement(comrade, false, true);

    // The cases share one guard whose state is changed for each, while each has an apple of its
    // own. The last one differs in its thrower too: a shield does not stop an item from the
    // bearer's own side, even in the blocking state.
    const struct
    {
        const char* what;
        OWactionState state;
        OWElementActorHuman* thrower;
        bool stopped;
    } cases[] = {
        {"shield raised", OWactionState::ShieldHeld, nullptr, true},
        {"walking behind it", OWactionState::ShieldWalking, nullptr, true},
        {"shield lowered", OWactionState::Idle, nullptr, false},
        {"raised against a comrade", OWactionState::ShieldBlocking, comrade, false},
    };
    for (const auto& c : cases) {
        guard->SetActionState(c.state);
        OWElementApple apple(c.thrower);
        Throw(apple, {100, 250, 5}, {300, 250, 0}, 1);   // straight at the guard's knees
        // One step takes the apple from x 100 to 300, past the guard at 200. The loop leaves at
        // the first contact, so that the victim and the position are read at that moment and not
        // after a fall.
        for (int tick = 0; tick < 4 && apple.mubPhase != Phase::Struck && !apple.mbStopped; ++tick)
            apple.Hourglass();
        EXPECT_EQ(apple.mbStopped, c.stopped) << c.what;
        EXPECT_EQ(apple.mpVictim, c.stopped ? nullptr : guard) << c.what;
        // A stopped apple gets a new way down from its present place, so its landing x equals the
        // sprite's x instead of the 300 it was aimed at.
        if (c.stopped) {
            EXPECT_EQ(apple.GetLandingPoint().x, apple.mSprite.mpoint3DPosition.x)
                << c.what << ": it falls from where it is";
        }
    }
}

TEST_F(Throws, AJumpArcsBetweenItsEnds)
{
    OWElementProjectile jump(OWobjectType::JumpPreview, OWaction::None, nullptr);
    const ZEGeoPoint3D from(100, 100, 0);
    const ZEGeoPoint3D to(300, 100, 40);
    jump.ComputeTrajectoryJump(from, to);
    const auto& entries = jump.GetTrajectory();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.back().mPoint, to);
    // Half way up the line, raised by the rise: a fifth of the length, 44.7.
    const float rise = ZEGeoVector3D(from, to).Norm() / 5.0f;
    // The line is sqrt(200 * 200 + 40 * 40) = 204 long, so the rise is about 40.8 and the middle
    // lies at z 60.8. At a quarter the arc has three quarters of its rise: 10 + 30.6 = 40.6.
    ExpectNear(entries[1].mPoint, {200, 100, 20 + rise}, "the middle");
    ExpectNear(entries[0].mPoint, {150, 100, 10 + 0.75f * rise}, "a quarter");

    OWElementProjectile hop(OWobjectType::JumpPreview, OWaction::None, nullptr);
    // A fifth of this length of 20 would be only 4, so the lower bound of 10 decides.
    hop.ComputeTrajectoryJump(from, {120, 100, 0});
    EXPECT_NEAR(hop.GetTrajectory()[1].mPoint.z, 10.0f, kNear) << "a short jump still rises 10";
}

TEST_F(Throws, AFlightHitsWhatLiesOnItsWay)
{
    OWElementStone stone;
    stone.mbIgnoreObstacles = true;
    Throw(stone, {100, 250, 10}, {300, 250, 0}, 1);
    OWElementBonus onTheWay(OWobjectType::BonusAle, false, 1);
    OWElementBonus aside(OWobjectType::BonusAle, false, 1);
    // The pairs hold pointers, so the loop places the two items themselves and not copies. One
    // ends up on the line of flight, the other 70 units beside it.
    for (auto [bonus, y] : {std::pair{&onTheWay, 250.0f}, std::pair{&aside, 320.0f}}) {
        bonus->mSprite.SetPositionMap({200, y});
        bonus->mSprite.ComputePositionAll();
        bonus->mSprite.UpdateBoundingBox();
    }
    EXPECT_TRUE(stone.WillHit(onTheWay));
    EXPECT_FALSE(stone.WillHit(aside));
}

TEST_F(Throws, AThrowInTheLevelLandsOnItsGroundWhereItWasAimed)
{
    // Obstacles are not switched off here, so this covers the path where the level is consulted.
    // The tolerance is wider than elsewhere, half a unit.
    for (const uint16_t steps : {1, 3, 5}) {
        OWElementApple apple;
        const ZEGeoPoint3D aim(300, 250, 0);
        Throw(apple, {100, 250, 20}, aim, steps);
        EXPECT_NEAR(apple.GetLandingPoint().x, aim.x, 0.5f) << steps;
        EXPECT_NEAR(apple.GetLandingPoint().y, aim.y, 0.5f) << steps;
        EXPECT_NEAR(apple.GetLandingPoint().z, 0.0f, 0.5f) << steps;
        EXPECT_EQ(apple.mLanding.mpSector, Yard()) << steps;
    }
}

TEST_F(Throws, AStoneBouncesOffTheWallAndAShotArrowStopsAtIt)
{
    // Thrown flat at the wall's face at x 400, aimed at a point behind it.
    const ZEGeoPoint3D start(300, 250, 30);
    const ZEGeoPoint3D behind(500, 250, 0);
    OWElementStone stone;
    // A count of 4 makes five steps of 40 units in x, so the third one, from 380 to 420, is the
    // one that meets the face at 400.
    Throw(stone, start, behind, 4);
    EXPECT_LT(stone.GetLandingPoint().x, kWallLeft) << "it comes back off the face";
    EXPECT_GT(stone.GetTrajectory().size(), 2u);

    OWElementArrow arrow;
    // The kind of shot is set before the throw, because it decides how the trajectory ends at the
    // wall: the arrow drops a set-back short of the face instead of bouncing.
    arrow.mubShotKind = OWElementArrow::ShotKind::Direct;
    Throw(arrow, start, behind, 4);
    EXPECT_NEAR(arrow.GetLandingPoint().x, kWallLeft - OWElementProjectile::kImpactSetBack, 0.5f)
        << "it drops at the foot of the wall";
}

}   // namespace
