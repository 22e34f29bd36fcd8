// The walks a brain sends its NPC on: what GoTo builds for each set of flags, what it finds at once, and
// the targets the other movement commands work out for it.
#include "DutyLevel.h"

#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using F = OWgoToFlag;

// Joins flags into the plain number that GoTo takes. The operator works in int, so each result is
// cast back to 16 bits; an empty list gives 0.
constexpr uint16_t Bits(std::initializer_list<F> flags)
{
    uint16_t bits = 0;
    for (F f : flags)
        bits = static_cast<uint16_t>(bits | static_cast<uint16_t>(f));
    return bits;
}

class Walks : public DutyLevel
{};

// Keeps the order of the elements, because the tests compare the whole sequence: a sword drawn
// after the walk would be as wrong as one not drawn at all.
std::vector<OWcommand> Commands(const std::vector<OWSequenceElement*>& elements)
{
    std::vector<OWcommand> commands;
    commands.reserve(elements.size());
    for (const OWSequenceElement* element : elements)
        commands.push_back(element->mCommand);
    return commands;
}

// Only the walk, the drawing of the sword and the turn carry data; the rest are plain elements.
OWsequenceElementKind KindOf(OWcommand command)
{
    switch (command) {
    case OWcommand::Move: return OWsequenceElementKind::Movement;
    case OWcommand::EnterSwordfight:
    case OWcommand::Turn: return OWsequenceElementKind::Generic;
    default: return OWsequenceElementKind::Plain;
    }
}

const OWSequenceElementMovement* MoveOf(const std::vector<OWSequenceElement*>& elements)
{
    // The cast relies on a Move command always being carried by a movement element, which the
    // first test checks through KindOf. Without a Move the result is null, so callers have to test
    // it before they read from it.
    for (const OWSequenceElement* element : elements)
        if (element->mCommand == OWcommand::Move)
            return static_cast<const OWSequenceElementMovement*>(element);
    return nullptr;
}

}   // namespace

// GoTo turns its flags and the NPC's present action state into a sequence: whatever has to end or
// begin first, then the walk, then the pose at the post. Each case names the whole sequence, so a
// superfluous command fails as well as a missing one.
TEST_F(Walks, TheFlagsChooseTheGaitTheHandsAndThePose)
{
    const struct
    {
        const char* what;
        OWelementKind kind;
        OWactionState state;
        uint16_t flags;
        std::vector<OWcommand> commands;
        OWanimation animation;
        // The flags expected on the walk element itself. They are compared as a whole, so in the
        // civilian's case a sword flag that slipped through would show, although his gait is
        // right.
        OWmovementFlags movement;
    } cases[] = {
        {"a plain walk",
         OWelementKind::Soldier,
         OWactionState::Idle,
         0,
         {OWcommand::Move},
         OWanimation::Walk,
         {}},
        {"a civilian cannot run sword in hand",
         OWelementKind::Civilian,
         OWactionState::Idle,
         Bits({F::Run, F::WithSword}),
         {OWcommand::Move},
         OWanimation::Run,
         {}},
        {"a soldier draws first",
         OWelementKind::Soldier,
         OWactionState::Idle,
         Bits({F::Run, F::WithSword}),
         {OWcommand::EnterSwordfight, OWcommand::Move},
         OWanimation::Run,
         OWmovementFlag::WithSword},
        {"a drawn sword goes away first",
         OWelementKind::Soldier,
         OWactionState::SwordIdle,
         0,
         {OWcommand::QuitSwordfight, OWcommand::Move},
         OWanimation::Walk,
         {}},
        {"a drawn sword stays drawn",
         OWelementKind::Soldier,
         OWactionState::SwordIdle,
         Bits({F::WithSword}),
         {OWcommand::Move},
         OWanimation::Walk,
         OWmovementFlag::WithSword},
        {"a menace ends first",
         OWelementKind::Soldier,
         OWactionState::Menacing,
         0,
         {OWcommand::StopMenacing, OWcommand::Move},
         OWanimation::Walk,
         {}},
        {"a raised shield comes down",
         OWelementKind::Soldier,
         OWactionState::ShieldHeld,
         0,
         {OWcommand::LowerShield, OWcommand::Move},
         OWanimation::Walk,
         {}},
        {"walking wins over the gallop",
         OWelementKind::Soldier,
         OWactionState::Idle,
         Bits({F::Walk, F::Rider, F::Run}),
         {OWcommand::Move},
         OWanimation::Walk,
         {}},
        {"a gallop",
         OWelementKind::Soldier,
         OWactionState::Idle,
         Bits({F::Rider, F::Gallop}),
         {OWcommand::Move},
         OWanimation::RiderCharge,
         OWmovementFlag::Gallop},
        {"straight, stepping back, on without stopping",
         OWelementKind::Soldier,
         OWactionState::Idle,
         Bits({F::Straight, F::Backward, F::NoStop}),
         {OWcommand::Move},
         OWanimation::Walk,
         {OWmovementFlag::Straight, OWmovementFlag::Backward, OWmovementFlag::NoEndTransition}},
        {"to the post and its pose",
         OWelementKind::Soldier,
         OWactionState::Idle,
         Bits({F::TakePost}),
         {OWcommand::Move, OWcommand::Turn, OWcommand::SitDown},
         OWanimation::Walk,
         {}},
    };
    for (const auto& c : cases) {
        OWElementActorNPC* npc = OnDuty(c.kind, {100, 250});
        npc->SetActionState(c.state);
        // The target is 100 pixels away, far enough that GoTo cannot take the NPC as arrived and
        // must build a walk.
        ASSERT_TRUE(npc->GetBrain().GoTo(InYard(200, 250), c.flags, 1.5f)) << c.what;
        const auto elements = LastLaunched(npc);
        EXPECT_EQ(Commands(elements), c.commands) << c.what;
        for (const OWSequenceElement* element : elements)
            EXPECT_EQ(element->mubKind, KindOf(element->mCommand))
                << c.what << ", command " << static_cast<int>(element->mCommand);
        const OWSequenceElementMovement* move = MoveOf(elements);
        ASSERT_NE(move, nullptr) << c.what;
        EXPECT_EQ(move->mAnimation, c.animation) << c.what;
        EXPECT_EQ(move->mulFlags.GetBits(), c.movement.GetBits()) << c.what;
        EXPECT_FLOAT_EQ(move->mfSpeedFactor, 1.5f) << c.what;
        // The walk is step 2 when something has to be finished before it, such as drawing the
        // sword, and step 1 otherwise. The post case has three commands but begins with the walk,
        // so it is step 1 too.
        EXPECT_EQ(move->muwStep, c.commands.size() > 1 && c.commands[0] != OWcommand::Move ? 2 : 1) << c.what;
        // No tick has run, so the sequence is still waiting. It is dropped here before the next
        // case launches its own.
        OWSequenceManager::mpInstance->StopNotYetLaunchedSequenceElements(npc, OWpriority::Uninterruptible);
    }
}

// When GoTo can tell the outcome at once it launches no walk and reports through a stimulus
// instead. Called from within a thought, that stimulus has to wait until the thought is over, so
// it is handled second, after EventHear.
TEST_F(Walks, WhatGoToFindsAtOnceComesAfterTheThought)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    PlainBrain& brain = Brain(npc);
    const struct
    {
        const char* what{};
        OWposition target;
        uint16_t flags{};
        bool result{};
        OWstimulusType followUp{};
    } cases[] = {
        {"4 pixels off: there already", InYard(104, 250), 0, true, OWstimulusType::EventReachpoint},
        {"near enough in near mode", InYard(130, 250), Bits({F::Near}), true,
         OWstimulusType::EventReachpoint},
        {"off the map", InYard(700, 250), 0, false, OWstimulusType::EventCouldntReachpoint},
        {"no area", At({200, 250}, nullptr), 0, false, OWstimulusType::EventCouldntReachpoint},
        {"no floor", {200, 250, Yard(), 0x8000}, 0, false, OWstimulusType::EventCouldntReachpoint},
        {"no free line through the wall", InYard(400, 250), Bits({F::FreeLine}), false,
         OWstimulusType::EventCouldntReachpoint},
    };
    for (const auto& c : cases) {
        // In near mode this distance decides: the target at 130 is 30 pixels away, within 40, and
        // counts as reached.
        brain.muwGoNearDistance = 40;
        // Starts as the opposite of what is expected, so a handler that never ran cannot pass for
        // a right answer.
        bool result = !c.result;
        brain.mlistHandled.clear();
        // The handler holds references to this round's case and result. It answers EventHear only,
        // so the follow-up stimulus does not call GoTo again.
        brain.mHandle = [&](const OWStimulus& s) {
            if (s.mType == OWstimulusType::EventHear)
                result = brain.GoTo(c.target, c.flags, 1.0f);
        };
        brain.Think(OWstimulusType::EventHear);
        EXPECT_EQ(result, c.result) << c.what;
        ASSERT_EQ(brain.mlistHandled.size(), 2u) << c.what;
        EXPECT_EQ(brain.mlistHandled[1], c.followUp) << c.what;
        EXPECT_TRUE(LastLaunched(npc).empty()) << c.what;
        // The target and flags are noted even when the walk is refused.
        EXPECT_EQ(brain.mposDestination, c.target) << c.what;
        EXPECT_EQ(brain.muwDestinationFlags, c.flags) << c.what;
    }
    // Outside a thought the arrival is thought about at once.
    brain.mlistHandled.clear();
    // The old handler refers to variables of the loop that are gone by now, so it has to be
    // removed before the brain handles anything more.
    brain.mHandle = nullptr;
    EXPECT_TRUE(brain.GoTo(InYard(103, 252), 0, 1.0f));
    EXPECT_EQ(brain.mlistHandled, std::vector<OWstimulusType>{OWstimulusType::EventReachpoint});
}

// Two pixels would normally count as being there already. While the NPC is in the post pose, GoTo
// must launch a walk all the same.
TEST_F(Walks, ThePostPoseOrABusyNPCStillGetsAWalkNearItsTarget)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    brain.mbPostPosture8 = true;
    EXPECT_TRUE(brain.GoTo(InYard(102, 250), 0, 1.0f));
    EXPECT_EQ(Commands(LastLaunched(npc)), std::vector<OWcommand>{OWcommand::Move});
}

// From a depth of 10 on, the distance shrinks by one percent for each level: 80 becomes 80 * (100
// - 10) / 100 = 72 at depth 10 and 40 at depth 50. At 99 the result of 0.8 is cut to 0, and from
// 100 on it stays 0 rather than going negative.
TEST_F(Walks, GoNearWalksCloserTheDeeperTheThought)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    const struct
    {
        uint8_t depth;
        uint16_t distance;
    } cases[] = {{0, 80}, {9, 80}, {10, 72}, {50, 40}, {99, 0}, {100, 0}, {200, 0}};
    for (const auto& c : cases) {
        OWArtificialIntelligence::mubThinkMethodRecursionDepth = c.depth;
        brain.GoNear(InYard(300, 100), 80, Bits({F::Exact}));
        EXPECT_EQ(brain.muwGoNearDistance, c.distance) << int(c.depth);
        EXPECT_TRUE(brain.mbGoNear);
        EXPECT_FALSE(brain.mbGoNearExact);
        // The caller's flags are kept and Near is added to them.
        EXPECT_EQ(brain.muwDestinationFlags, Bits({F::Exact, F::Near}));
    }
    // The depth is shared by all brains, so a value left behind would shorten the distances of
    // NPCs in later tests.
    OWArtificialIntelligence::mubThinkMethodRecursionDepth = 0;
}

// No tick runs in this test, so the NPC stays at 100, 250 and every goal is worked out from there.
TEST_F(Walks, StepsAndRingsWorkOutTheirTargets)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    PlainBrain& brain = Brain(npc);
    const uint16_t kStepIn = Bits({F::FreeLine, F::Straight});
    const uint16_t kStepBack = Bits({F::FreeLine, F::Straight, F::Backward});

    // At 19 pixels the call only notes that the point is reached; the first case below, at 20
    // pixels, gets a walk. The note is cleared by hand so that it does not carry over into the
    // cases.
    OWposition near = InYard(119, 250);
    brain.GoSomeStepsToward(near, 10, false);
    EXPECT_TRUE(brain.mbPendingReachPoint) << "19 pixels away: nothing to walk";
    brain.mbPendingReachPoint = false;

    const struct
    {
        const char* what{};
        OWposition target;
        int16_t steps{};
        bool run{};
        ZEGeoPoint2D goal;
        uint16_t flags{};
    } steps[] = {
        {"toward, walking", InYard(120, 250), 10, false, {110, 250}, kStepIn},
        {"toward, running", InYard(100, 350), 30, true, {100, 280}, static_cast<uint16_t>(kStepIn | 1)},
        {"away", InYard(140, 250), -20, true, {80, 250}, kStepBack},
        // The vector is scaled by the steps{}, then shared by the distance.
        {"away from an uneven distance", InYard(120.375f, 250), -32, false, {67.4f, 250}, kStepBack},
    };
    // A negative number of steps leads away from the target, walking backward, and the wish to run
    // is then dropped. In the uneven case the distance of 20.375 is cut to 20 for the division
    // only: 20.375 * -32 / 20 = -32.6, which gives 67.4 and not 68.
    for (const auto& c : steps) {
        OWposition target = c.target;
        brain.GoSomeStepsToward(target, c.steps, c.run);
        EXPECT_EQ(brain.mposDestination.GetPoint(), c.goal) << c.what;
        EXPECT_EQ(brain.muwDestinationFlags, c.flags) << c.what;
    }

    // The ring runs from 30 to 50 pixels around the centre, and the NPC goes to its nearer edge. A
    // centre 100 away is approached to 50, at 150; one only 10 away is backed off from to 30, at
    // 80. On the centre itself there is no direction to follow, so the goal lies 30 pixels along
    // y.
    const struct
    {
        const char* what{};
        OWposition centre;
        ZEGeoPoint2D goal;
        uint16_t flags{};
    } rings[] = {
        {"on the centre", InYard(100, 250), {100, 280}, kStepBack},
        {"too far", InYard(200, 250), {150, 250}, kStepIn},
        {"too near", InYard(110, 250), {80, 250}, kStepBack},
        {"far, by a distance that does not divide", InYard(10, 250), {60, 250}, kStepIn},
    };
    for (const auto& c : rings) {
        brain.Surround(c.centre, 30, 50);
        EXPECT_EQ(brain.mposDestination.GetPoint(), c.goal) << c.what;
        EXPECT_EQ(brain.muwDestinationFlags, c.flags) << c.what;
        EXPECT_EQ(brain.mposDestination.mpSector, c.centre.mpSector) << c.what;
    }
    // The destination is emptied first, so that a sector in it afterwards would betray a walk. At
    // 40 pixels the NPC is already inside the ring.
    brain.mposDestination = {};
    brain.Surround(InYard(140, 250), 30, 50);
    EXPECT_EQ(brain.mposDestination.mpSector, nullptr) << "within the ring: only a turn to the centre";
}

// ProceedOnPath moves on to the next waypoint and adds NoStop to the walk when nothing is to be
// done there, so that the NPC passes through without halting.
TEST_F(Walks, OnItsPathAnNPCWalksOnToTheNextWaypointAndStopsOnlyWhereItWill)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    PlainBrain& brain = Brain(npc);
    const uint16_t kStraight = Bits({F::Straight});
    const uint16_t kThrough = Bits({F::Straight, F::NoStop});

    // A post of one waypoint: nothing to walk to, and the arrival follows the thought.
    brain.mpathPatrol.Init(AddPath({{100, 250}}));
    brain.mbOnPath = true;
    brain.mHandle = [&](const OWStimulus& s) {
        if (s.mType == OWstimulusType::EventHear)
            brain.ProceedOnPath();
    };
    // ProceedOnPath is called from within a thought here, so the arrival must come as a second
    // stimulus and not in the middle of the first.
    brain.Think(OWstimulusType::EventHear);
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultEnroute);
    EXPECT_EQ(brain.mlistHandled,
              (std::vector<OWstimulusType>{OWstimulusType::EventHear, OWstimulusType::EventReachpoint}));
    EXPECT_TRUE(LastLaunched(npc).empty());
    brain.mHandle = nullptr;

    // A waypoint without a program is walked through, even with the script flag but no script; one with
    // a script is stopped at.
    const uint16_t path = AddPath({{100, 250}, {200, 250}, {300, 250}});
    // Waypoint 1 has the flag but no script class, waypoint 2 has both. Only the second may cost
    // the walk its NoStop.
    mpEngine->mpHikingGuide->mPaths[path]->mWaypoints[1]->mbScripted = true;
    mpEngine->mpHikingGuide->mPaths[path]->mWaypoints[2]->mbScripted = true;
    mpEngine->mpHikingGuide->mPaths[path]->mWaypoints[2]->mstrScriptClass = "Sentry";
    brain.mpathPatrol.Init(path);
    brain.muwPathWalkingFlags = Bits({F::Run});
    brain.ProceedOnPath();
    EXPECT_EQ(brain.mpathPatrol.mubCurrent, 1);
    EXPECT_EQ(brain.mposDestination.GetPoint(), ZEGeoPoint2D(200, 250));
    EXPECT_EQ(brain.muwDestinationFlags, Bits({F::Run}) | kThrough);
    // The NPC has not moved in between: the call goes by the current index and does not ask
    // whether the last waypoint was reached.
    brain.ProceedOnPath();
    EXPECT_EQ(brain.mpathPatrol.mubCurrent, 2);
    EXPECT_EQ(brain.muwDestinationFlags, Bits({F::Run}) | kStraight);

    // New walking flags redo a walk under way to the current waypoint, and only that.
    const struct
    {
        const char* what;
        OWsubstate substate;
        uint8_t waypoint;
        uint16_t flags;
        // Whether a new walk is expected. If not, the flags are still stored for the next walk,
        // but the one standing is left where he is.
        bool walks;
        uint16_t walkedWith;
    } cases[] = {
        {"en route to a stop", OWsubstate::DefaultEnroute, 2, Bits({F::Walk}), true, Bits({F::Walk})},
        {"on the way back to the route", OWsubstate::DefaultGotoroute, 1, Bits({F::Walk}), true,
         static_cast<uint16_t>(Bits({F::Walk, F::NoStop}))},
        {"standing on a post", OWsubstate::DefaultOnpost, 1, Bits({F::Run}), false, 0},
    };
    for (const auto& c : cases) {
        brain.mSubstate = c.substate;
        brain.mpathPatrol.mubCurrent = c.waypoint;
        // Emptied so that a sector found afterwards can only come from a walk ordered by
        // SetPathWalkingFlags.
        brain.mposDestination = {};
        brain.SetPathWalkingFlags(c.flags);
        EXPECT_EQ(brain.muwPathWalkingFlags, c.flags) << c.what;
        EXPECT_EQ(brain.mposDestination.mpSector != nullptr, c.walks) << c.what;
        if (c.walks) {
            EXPECT_EQ(brain.mposDestination.GetPoint(), ZEGeoPoint2D(c.waypoint == 2 ? 300 : 200, 250))
                << c.what;
            // The walk that is redone again depends on the waypoint: NoStop for number 1, none for
            // number 2 with its script.
            EXPECT_EQ(brain.muwDestinationFlags, c.walkedWith) << c.what;
        }
    }
}

TEST_F(Walks, ANewWalkOfAnNPCWaitingForAPathIsCarriedOut)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {200, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    // With the pathfinder off the request for a way around the wall stays unanswered, which keeps
    // the NPC waiting for as long as the test needs.
    mpEngine->mpPathFinder->TurnOff();
    ASSERT_TRUE(brain.GoTo(InYard(400, 250), 0, 1.0f));
    Tick();
    ASSERT_EQ(npc->GetCommand(), OWcommand::WaitForPath) << "the wall is in the way";
    const ZEGeoPoint2D goal(200, 150);
    // The new order arrives while the old request is still open, and the pathfinder is turned on
    // only after it. The NPC must end up at the new goal, neither stuck waiting nor sent on to the
    // first target.
    ASSERT_TRUE(brain.GoTo(InYard(goal.x, goal.y), 0, 1.0f));
    mpEngine->mpPathFinder->TurnOn();
    ASSERT_TRUE(RunUntil([&] { return (npc->mSprite.mpointMapPosition - goal).Norm() < 3.0f; }, 300))
        << npc->mSprite.mpointMapPosition.x << ", " << npc->mSprite.mpointMapPosition.y;
}
