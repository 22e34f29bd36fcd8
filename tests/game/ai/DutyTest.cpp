// Back to duty: which waypoint a returning walker heads for, the post and its pose, a patrol member's
// answer to its chief, and the zig-zag runs of a panic.
#include "DutyLevel.h"

#include "game/sequences/OWSequenceElementMovement.h"

namespace {

using Sub = OWsubstate;

class Duty : public DutyLevel
{
protected:
    OWStimulus Event(OWstimulusType type) const
    {
        OWStimulus stimulus;
        stimulus.mType = type;
        return stimulus;
    }
};

}   // namespace

// Waypoint 1 is the nearest from both y 180 and y 220, 20 away each time, so distance alone does
// not settle the goal: the side of the waypoint on which the walker stands does. At y 200 a
// sideways offset of 3 still counts as being there. Past the last waypoint there is no next one,
// so 2 remains the goal.
TEST_F(Duty, AReturningWalkerHeadsForTheNearestWaypointUnlessItIsPastIt)
{
    // A path down the yard: waypoints 0, 1 and 2 at y 100, 200 and 300, walked forward.
    const std::vector<ZEGeoPoint2D> points = {{100, 100}, {100, 200}, {100, 300}};
    const uint16_t path = AddPath(points);
    const struct
    {
        const char* what{};
        ZEGeoPoint2D at;
        uint8_t heading{};
    } cases[] = {
        {"on the middle waypoint: on to the next", {103, 200}, 2},
        {"short of it: to it", {100, 180}, 1},
        {"past it toward the next: on to the next", {100, 220}, 2},
        {"near the last: it stays the goal", {100, 310}, 2},
        {"before the first: to it", {100, 90}, 0},
    };
    for (const auto& c : cases) {
        // Each row has a fresh walker, so no goal or substate carries over from the row before.
        OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, c.at);
        OWArtificialIntelligence& brain = npc->GetBrain();
        brain.mbOnPath = true;
        brain.mpathPatrol.Init(path);
        brain.ReturnToDutyCommonStuff(0);
        EXPECT_EQ(brain.mpathPatrol.mubCurrent, c.heading) << c.what;
        EXPECT_EQ(brain.mSubstate, Sub::DefaultGotoroute) << c.what;
        EXPECT_EQ(brain.mposDestination.GetPoint(), points[c.heading]) << c.what;
    }
}

TEST_F(Duty, APostWalkerTakesThePoseWhereItStandsOrWalksToItsPost)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {200, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    // The post is 2 away, inside the distance of 3 that counts as being there, so in the first two
    // returns the posture decides and not the distance.
    npc->mPostPosition = ZEGeoPoint2D(202, 250);
    npc->mpPostSector = Yard();
    npc->muwPostLayer = Yard()->GetLayer();
    brain.mbPostPosture8 = true;
    npc->mSprite.mPosture = OWposture::Sitting;
    brain.SetEmoticon(OWemoticonType::Suspicious);
    brain.ReturnToDutyCommonStuff(1);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultOnpost) << "seated within 3 of the post";
    EXPECT_TRUE(brain.mbTimerRunning) << "and bored there";
    EXPECT_EQ(brain.mEmoticon, OWemoticonType::Suspicious) << "bit 0 keeps the emoticon";

    // Only the posture and the argument change: still 2 from the post but no longer seated, it has
    // to go and take its pose. With bit 0 clear the emoticon goes too.
    npc->mSprite.mPosture = OWposture::Upright;
    brain.ReturnToDutyCommonStuff(0);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultGotopost);
    EXPECT_EQ(brain.muwDestinationFlags, static_cast<uint16_t>(OWgoToFlag::TakePost));
    EXPECT_EQ(brain.mEmoticon, OWemoticonType::None);

    // With no pose to take and the post now 50 to the east, it is a plain walk without flags.
    brain.mbPostPosture8 = false;
    npc->mPostPosition = ZEGeoPoint2D(250, 250);
    brain.ReturnToDutyCommonStuff(0);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultGotopost);
    EXPECT_EQ(brain.muwDestinationFlags, 0);
    EXPECT_EQ(brain.mposDestination.GetPoint(), npc->mPostPosition);

    // On arrival it turns to its post's direction; the end of the turn puts it on its post.
    OWStimulus arrival = Event(OWstimulusType::EventReachpoint);
    // The NPC is not ticked, so it never really walks; the events that would end the walk and the
    // turn are fed in by hand. Their order matters, since the substate left by one event decides
    // what the next one means.
    brain.ThinkExpectedEventCommonStuff(arrival);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultGotopostTurn);
    OWStimulus done = Event(OWstimulusType::EventDone);
    brain.ThinkExpectedEventCommonStuff(done);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultOnpost);
}

// The distance from the member to its place picks the gait: 300 - 255 = 45 is walked at 1.8 times
// the speed, 300 - 240 = 60 is run at the normal factor, and the lowest flag bit marks the run. In
// the last row the place is only 20 off and lies further from the chief, so the member stays and
// turns.
TEST_F(Duty, AMemberWalksHurriesOrRunsToItsPlaceBehindTheChief)
{
    OWElementActorNPC* chief = OnDuty(OWelementKind::Civilian, {200, 100});
    const struct
    {
        const char* what{};
        ZEGeoPoint2D at;
        ZEGeoPoint2D place;
        Sub substate{};
        uint16_t flags{};
        float speed{};
    } cases[] = {
        {"45 behind: a hurried walk", {200, 300}, {200, 255}, Sub::DefaultPatrolEnroute, 0x2400, 1.8f},
        {"60 behind: a run", {200, 300}, {200, 240}, Sub::DefaultPatrolEnrouteRunning, 0x2401, 1.0f},
        {"20 off, the place away from the chief: a turn",
         {200, 250},
         {200, 270},
         Sub::DefaultPatrolEnroute,
         0,
         0.0f},
    };
    for (const auto& c : cases) {
        OWElementActorNPC* member = OnDuty(OWelementKind::Civilian, c.at);
        OWArtificialIntelligence& brain = member->GetBrain();
        brain.mpPatrolChief = chief;
        member->mSprite.muwDirection = 8;
        // The call is answered from this substate, so it is set before the chief's call goes out.
        brain.SetState(OWaIState::Default, Sub::DefaultPatrolEnroute);
        OWStimulus call = Event(OWstimulusType::CallPatrolCoordinate);
        call.mInfoKind = OWStimulus::InfoKind::Position;
        call.minfo.mPosition = InYard(c.place.x, c.place.y);
        brain.CoordinatePatrol(call.minfo);
        EXPECT_EQ(brain.mSubstate, c.substate) << c.what;
        const auto elements = LastLaunched(member);
        ASSERT_EQ(elements.size(), 1u) << c.what;
        // A speed of 0 marks the row that expects a turn; it leaves before the checks that make
        // sense only for a movement.
        if (c.speed == 0.0f) {
            EXPECT_EQ(elements[0]->mCommand, OWcommand::Turn) << c.what;
            continue;
        }
        EXPECT_EQ(brain.muwDestinationFlags, c.flags) << c.what;
        // This must stay an ASSERT: it ends the test on another command, before the cast below
        // would treat a different element as a movement.
        ASSERT_EQ(elements[0]->mCommand, OWcommand::Move) << c.what;
        EXPECT_FLOAT_EQ(static_cast<const OWSequenceElementMovement*>(elements[0])->mfSpeedFactor, c.speed)
            << c.what;
    }
    // Without a chief, or in a substate of its own, a member takes no call.
    OWElementActorNPC* loner = OnDuty(OWelementKind::Civilian, {300, 300});
    OWStimulus call = Event(OWstimulusType::CallPatrolCoordinate);
    call.minfo.mPosition = InYard(300, 200);
    // The place is 100 away, well beyond the distances that set the other members moving, so an
    // empty result means the call was refused and not that the loner was already near enough.
    loner->GetBrain().CoordinatePatrol(call.minfo);
    EXPECT_TRUE(LastLaunched(loner).empty());
}

TEST_F(Duty, APanicRunsItsRunsAndThenHides)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {200, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    brain.SetState(OWaIState::Fleeing, Sub::FleeingPanic);
    brain.mubPanicRunsLeft = 2;
    // With no source to run from, the heading is left open and only the length of the run is
    // checked.
    brain.mbPanicAwayFromSource = false;
    OWStimulus arrival = Event(OWstimulusType::EventReachpoint);
    brain.ThinkExpectedEventCommonStuff(arrival);
    EXPECT_EQ(brain.mubPanicRunsLeft, 1);
    EXPECT_EQ(brain.muwDestinationFlags, 0x0415) << "a run with more to come";
    // The NPC has not moved, so this is the full length of the chosen run. The bounds leave a
    // tenth on either side of 50 to 169 for rounding.
    const float length = (brain.mposDestination - npc->mSprite.mpointMapPosition).Norm();
    EXPECT_GE(length, 49.9f);
    EXPECT_LE(length, 169.1f);
    EXPECT_TRUE(brain.mbPanicRunStarted);

    brain.ThinkExpectedEventCommonStuff(arrival);
    EXPECT_EQ(brain.mubPanicRunsLeft, 0);
    // The last run differs from the one before it by the missing 0x0400 bit.
    EXPECT_EQ(brain.muwDestinationFlags, 0x0015) << "the last run";

    // A run that cannot be made, with no seek point to flee to, starts a new run at once.
    brain.mubPanicRunsLeft = 1;
    OWStimulus blocked = Event(OWstimulusType::EventCouldntReachpoint);
    brain.ThinkExpectedEventCommonStuff(blocked);
    EXPECT_TRUE(brain.mbPanicRunStarted) << "a new run was chosen";
    // The replacement run is counted like any other and uses up the one that was left.
    EXPECT_EQ(brain.mubPanicRunsLeft, 0);

    brain.mubPanicRunsLeft = 0;
    brain.ThinkExpectedEventCommonStuff(arrival);
    EXPECT_EQ(brain.mState, OWaIState::Fleeing);
    EXPECT_EQ(brain.mSubstate, Sub::FleeingHiding);
    EXPECT_EQ(brain.mAlert, OWalert::Yellow);
    // Without a running timer its end would mean nothing, so the test stops here before reading
    // it. No frame passes in between, so the difference is the whole hiding time.
    ASSERT_TRUE(brain.mbTimerRunning);
    const uint32_t hiding = brain.mulTimerEnd - mpEngine->mulFrame;
    EXPECT_GE(hiding, 500u);
    EXPECT_LE(hiding, 999u);
    OWStimulus timer = Event(OWstimulusType::EventTimer);
    brain.ThinkExpectedEventCommonStuff(timer);
    EXPECT_EQ(Brain(npc).mnReturnsToDuty, 1) << "the hiding ends in a return to duty";
}

TEST_F(Duty, APanicAwayFromTheDangerFirstTurnsAsideThenKeepsItsHeading)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {200, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    // The danger lies straight to the west: away from it is east.
    brain.mpointPanicSource = ZEGeoPoint2D(100, 250);
    const int away = ZEGeoVector2D(1, 0).GetSector0to15(kZEGeoNoVerticalScale);
    // Neighbours scatter: an odd creation number turns a quarter one way, an even one the other.
    const int aside = (npc->GetCreationNumber() & 1) != 0 ? 4 : 12;
    // Gives the turn from the away direction in sixteenths of a circle, 0 to 15; the added 16
    // keeps the remainder from going negative. Two sectors to the other side come out as 14.
    const auto turn = [&] {
        const ZEGeoVector2D run = brain.mposDestination - npc->mSprite.mpointMapPosition;
        return (run.GetSector0to15(kZEGeoNoVerticalScale) - away + 16) % 16;
    };
    // Brings the difference into -8 to 7, so that a spread may cross sector 0. For 14 around 0:
    // (14 + 24) % 16 - 8 = -2, which is within 2.
    const auto within = [](int turned, int middle, int spread) {
        const int off = (turned - middle + 24) % 16 - 8;
        return off >= -spread && off <= spread;
    };
    OWStimulus arrival = Event(OWstimulusType::EventReachpoint);
    // A run may fall anywhere within its spread, so the check is repeated. Clearing
    // mbPanicRunStarted makes the next arrival choose a first run again, and three runs are enough
    // for both arrivals without reaching the hiding.
    for (int attempt = 0; attempt < 12; ++attempt) {
        brain.SetState(OWaIState::Fleeing, Sub::FleeingPanic);
        brain.mubPanicRunsLeft = 3;
        brain.mbPanicAwayFromSource = true;
        brain.mbPanicRunStarted = false;
        brain.ThinkExpectedEventCommonStuff(arrival);
        EXPECT_TRUE(within(turn(), aside, 3)) << "first run, turned by " << turn();
        // Nothing is reset here: the run already started makes this a later one, measured against
        // the away direction itself.
        brain.ThinkExpectedEventCommonStuff(arrival);
        EXPECT_TRUE(within(turn(), 0, 2)) << "a later run, turned by " << turn();
    }
}

TEST_F(Duty, AnArrivalRunsTheWaypointsScriptOnlyWhenTheWaypointHoldsOne)
{
    // Scripts are off here, so a script that is run does nothing and the walker stays at its waypoint.
    const std::vector<ZEGeoPoint2D> points = {{100, 100}, {100, 200}, {100, 300}};
    const struct
    {
        const char* what;
        const char* scriptClass;
        uint8_t waypointAfter;
    } cases[] = {
        {"a script flag with no data: walked on", "", 2},
        {"a script flag with its class: the script's", "Sentry", 1},
    };
    for (const auto& c : cases) {
        // Each row gets a path of its own, so the script set on one middle waypoint does not reach
        // the other row.
        const uint16_t path = AddPath(points);
        OWWaypoint& middle = *mpEngine->mpHikingGuide->mPaths[path]->mWaypoints[1];
        middle.mbScripted = true;
        middle.mstrScriptClass = c.scriptClass;
        OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, points[1]);
        OWArtificialIntelligence& brain = npc->GetBrain();
        brain.mbOnPath = true;
        brain.mpathPatrol.Init(path);
        // The walker stands on waypoint 1 and has it as its goal, so the arrival is the one at the
        // scripted waypoint.
        brain.mpathPatrol.SetCurrentWaypointIndex(1);
        brain.SetState(OWaIState::Default, Sub::DefaultEnroute);
        // Clears the sector, so that a sector found afterwards proves a new walk was ordered;
        // AddPath gives each waypoint the yard's.
        brain.mposDestination = {};
        OWStimulus arrival = Event(OWstimulusType::EventReachpoint);
        brain.ThinkExpectedEventCommonStuff(arrival);
        EXPECT_EQ(brain.mpathPatrol.mubCurrent, c.waypointAfter) << c.what;
        EXPECT_EQ(brain.mposDestination.mpSector != nullptr, c.waypointAfter == 2) << c.what;
    }
}
