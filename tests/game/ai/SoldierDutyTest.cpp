// A soldier's sorting of what reaches him by urgency, and what a sleeping or on-duty soldier does when
// something he started comes to its end.
#include "BrainLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWSenseVocabulary.h"

#include <gtest/gtest.h>

namespace {

using Type = OWstimulusType;
using Sub = OWsubstate;
using State = OWaIState;

// One soldier, mpSoldier, is made for each test, and the short helpers Mind(), In(), Send() and
// LastTimer() all work on him. Further soldiers serve as partner or chief.
class SoldierDuty : public BrainLevel
{
protected:
    void SetUp() override
    {
        BrainLevel::SetUp();
        mpSoldier = AddSoldier({100, 250});
    }

    // He must be standing before his initial position is stored, since that is the place stored as
    // his post. Keep() takes over the soldier; the engine's list and the caller get only the plain
    // pointer.
    OWElementActorSoldier* AddSoldier(const ZEGeoPoint2D& at)
    {
        auto soldier = std::make_unique<OWElementActorSoldier>(false, nullptr);
        Stand(*soldier, at);
        soldier->StoreInitialPositionParameters();   // his post is where he stands
        OWElementActorSoldier* raw = Keep(std::move(soldier));
        mpEngine->marrayNPCs.InsertLast(raw);
        return raw;
    }

    OWArtificialMalignity& Mind() const { return mpSoldier->GetMalignity(); }
    // These are const because they change the brain behind the pointer and not the fixture.
    void In(State state, Sub substate) const
    {
        Mind().mState = state;
        Mind().mSubstate = substate;
        Mind().mTimerSubstate = substate;   // a timer of this very substate
    }
    int Send(Type type, uint16_t value = 0) const
    {
        OWStimulus stimulus;
        stimulus.mType = type;
        stimulus.minfo.muwValue = value;
        return Mind().Think(stimulus);
    }
    // The frames of the last timer the brain launched; 0 when it launched none.
    uint16_t LastTimer() const
    {
        uint16_t frames = 0;
        for (const OWlogLine& line : Mind().mlistLog)
            if (line.mLineType == OWlogLineType::Timer)
                frames = line.muwLineValue;
        return frames;
    }
    // Empties the whole log, not just its timers. Without it, LastTimer() could report a timer
    // from an earlier step.
    void ForgetTimers() const { Mind().mlistLog.Destroy(); }

    OWElementActorSoldier* mpSoldier = nullptr;
};

// For a noise the kind decides and not the stimulus alone: EventHear gives 9 for StepsCarrying but
// 2 for Whistle and Script1. For the other rows the noise is None.
TEST_F(SoldierDuty, EachStimulusSetsThePriorityOfItsTask)
{
    const struct
    {
        Type type;
        OWnoiseType noise;
        uint16_t priority;   // 1: left as it was
    } cases[] = {
        {Type::EventView, OWnoiseType::None, 10},
        {Type::EventSwordstrike, OWnoiseType::None, 10},
        {Type::CallCombatAlert, OWnoiseType::None, 10},
        {Type::EventGetArrow, OWnoiseType::None, 9},
        {Type::EventHear, OWnoiseType::StepsCarrying, 9},
        {Type::EventHear, OWnoiseType::Script1, 2},
        {Type::EventHear, OWnoiseType::Whistle, 2},
        {Type::EventPanic, OWnoiseType::None, 8},
        {Type::CallHint, OWnoiseType::None, 8},
        {Type::CallMrOfficerIAmBack, OWnoiseType::None, 8},
        {Type::EventSeesfriendintrouble, OWnoiseType::None, 7},
        {Type::EventSeesbody, OWnoiseType::None, 6},
        {Type::EventSeesCharly, OWnoiseType::None, 4},
        {Type::CallLookthere, OWnoiseType::None, 3},
        {Type::EventSeesobject, OWnoiseType::None, 2},
        {Type::EventTimer, OWnoiseType::None, 1},
        {Type::CallTowerGuardAlert, OWnoiseType::None, 1},
        {Type::EventStop, OWnoiseType::None, 1},
    };
    for (const auto& c : cases) {
        // DefaultScriptDriven takes no action on the end of a move, look or timer, so the sorting
        // can be watched by itself.
        In(State::Default, Sub::DefaultScriptDriven);
        // Set back before each row, or a stimulus that leaves the priority alone would show the
        // one of the row before.
        Mind().muwNewTaskPriority = 1;
        OWStimulus stimulus;
        // Built by hand because Send() fills in a plain value and not the kind of noise.
        stimulus.mType = c.type;
        stimulus.minfo.mNoiseType = c.noise;
        Mind().Think(stimulus);
        EXPECT_EQ(Mind().muwNewTaskPriority, c.priority) << static_cast<int>(c.type);
    }
}

TEST_F(SoldierDuty, ARefusedStimulusChangesNoPriorityAndAnswersOne)
{
    // A view would otherwise raise the priority to 10, so a 3 that is still there shows that the
    // stimulus was turned away before the sorting.
    Mind().muwNewTaskPriority = 3;
    // The freeze is static and holds for every brain, so it is lifted again right after the call.
    // EXPECT_EQ goes on after a failure, which means the lifting is reached either way.
    OWArtificialIntelligence::mbFreeze = true;
    EXPECT_EQ(Send(Type::EventView), 1);
    OWArtificialIntelligence::mbFreeze = false;
    EXPECT_EQ(Mind().muwNewTaskPriority, 3);
    // The depth is static as well: a refused thought that did not count itself out again would
    // leave its mark on all later ones.
    EXPECT_EQ(OWArtificialIntelligence::mubThinkMethodRecursionDepth, 0) << "every thought is ended";
}

TEST_F(SoldierDuty, AnAwakeningSoldierLooksAboutWhateverEndsHisWaking)
{
    // The end of the waking movement and a timer are taken alike; both lead to the same first look
    // with 30 frames.
    for (Type type : {Type::EventDone, Type::EventTimer}) {
        In(State::Sleeping, Sub::SleepingAwakening);
        ForgetTimers();
        EXPECT_EQ(Send(type), 0);
        EXPECT_EQ(Mind().mState, State::Wondering);
        EXPECT_EQ(Mind().mSubstate, Sub::WonderingLooking1);
        EXPECT_EQ(Mind().mEmoticon, OWemoticonType::Suspicious);
        EXPECT_EQ(LastTimer(), 30);
        EXPECT_FALSE(Mind().mbOnAlertPath) << "no alert path to take";
    }
    In(State::Sleeping, Sub::SleepingAwakening);
    Send(Type::EventReachpoint);
    EXPECT_EQ(Mind().mSubstate, Sub::SleepingAwakening) << "an arrival is not what he waits for";
}

// Two pairs of sub-states, each with a look aside that goes back to the waiting one when the look
// is done.
TEST_F(SoldierDuty, TheLooksOnPostAndAtACheckpointAlternate)
{
    In(State::Default, Sub::DefaultOnpostLookingSidewards);
    Send(Type::EventDone);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost);
    // The length of the bored time is left open; only that one was launched is checked.
    EXPECT_NE(LastTimer(), 0) << "a bored time";

    In(State::Default, Sub::DefaultLookingSidewardsForCharly);
    // Drops the bored time of the first half, so that the 10 below can only come from this one.
    ForgetTimers();
    Send(Type::EventTimer);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultLookingSidewardsForCharly) << "only the end of the look";
    Send(Type::EventDone);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultLookingForCharly);
    EXPECT_EQ(LastTimer(), 10);
}

// The step is added on each timer, and only a sum above 1000 runs over. 995 + 5 = 1000 is kept,
// while 995 + 6 = 1001 sets the level back to 0.
TEST_F(SoldierDuty, TheWorryOverAMissingComradeRunsOverOnlyPastAThousand)
{
    const struct
    {
        uint16_t level, step, after;
    } cases[] = {
        {995, 5, 1000},
        {995, 6, 0},
        {0, 40, 40},
        {1000, 1, 0},
    };
    for (const auto& c : cases) {
        In(State::Default, Sub::DefaultLookingForCharly);
        Mind().muwCharlyDetectionLevel = c.level;
        Mind().muwCharlyWorryStep = c.step;
        ForgetTimers();
        Send(Type::EventTimer);
        // An expected level of 0 also marks the rows that run over, which works because no row
        // ends at 0 in any other way.
        EXPECT_EQ(Mind().muwCharlyDetectionLevel, c.after) << c.level << " + " << c.step;
        // Run over, the worry sends him looking for the missing comrade, here back to his post.
        if (c.after != 0) {
            EXPECT_EQ(LastTimer(), 10);
        } else
            EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost);
    }
}

// He waits for waypoint 4. The 3 must leave him waiting, the timer must only renew the wait by 20
// frames while the partner is in his Default state, and the 4 sets him free.
TEST_F(SoldierDuty, ASynchronisingSoldierGoesOnOnlyAtHisWaypoint)
{
    OWElementActorSoldier* partner = AddSoldier({200, 250});
    partner->GetBrain().mState = State::Default;
    In(State::Default, Sub::DefaultSynchronizing);
    Mind().mpCheckpointPartner = partner;
    Mind().muwSyncWaypoint = 4;

    Send(Type::EventSyncCharly, 3);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultSynchronizing) << "another waypoint";
    ForgetTimers();
    Send(Type::EventTimer);
    EXPECT_EQ(LastTimer(), 20) << "the partner still walks his path";
    Send(Type::EventSyncCharly, 4);
    EXPECT_EQ(Mind().mState, State::Default);
    // Where he goes next is left open; it only matters that the waiting is over.
    EXPECT_NE(Mind().mSubstate, Sub::DefaultSynchronizing);
}

// Calm means Default or Wondering: the timer then renews the wait of 200 frames. With a chief who
// is Seeking or Attacking the member stops waiting and returns to duty.
TEST_F(SoldierDuty, APatrolMemberWaitsWhileHisChiefIsCalm)
{
    OWElementActorSoldier* chief = AddSoldier({200, 250});
    Mind().mpPatrolChief = chief;
    const struct
    {
        State chiefState;
        uint16_t timer;
    } cases[] = {{State::Default, 200}, {State::Wondering, 200}, {State::Seeking, 0}, {State::Attacking, 0}};
    // A timer of 0 in the table stands for a row in which he gives up waiting.
    for (const auto& c : cases) {
        chief->GetBrain().mState = c.chiefState;
        In(State::Default, Sub::DefaultPatrolEnrouteWaiting);
        ForgetTimers();
        Send(Type::EventTimer);
        if (c.timer != 0) {
            EXPECT_EQ(LastTimer(), c.timer) << static_cast<int>(c.chiefState);
        } else
            EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost) << "back to duty";
    }

    // The chief is still Attacking from the last row. Arriving starts the wait of 200 all the
    // same, so his state is not what decides here, as it does when the timer ends.
    In(State::Default, Sub::DefaultGotochief);
    ForgetTimers();
    Send(Type::EventReachpoint);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultPatrolEnrouteWaiting);
    EXPECT_EQ(LastTimer(), 200);

    In(State::Default, Sub::DefaultPatrolEnroute);
    Mind().muwInstructedPatrolDirection = 4;
    ForgetTimers();
    Send(Type::EventReachpoint);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultPatrolEnrouteWaiting);
    EXPECT_EQ(LastTimer(), 200);
}

// All nine pairs of sub-state and stimulus are tried, and each must answer 0, keep the sub-state
// and launch no timer.
TEST_F(SoldierDuty, SubstatesThatExpectNothingStayAsTheyAre)
{
    for (Sub sub :
         {Sub::DefaultScriptDriven, Sub::DefaultHomeSweetHome, Sub::DefaultChildApproachedWhistling}) {
        for (Type type : {Type::EventDone, Type::EventTimer, Type::EventReachpoint}) {
            In(State::Default, sub);
            ForgetTimers();
            EXPECT_EQ(Send(type), 0);
            EXPECT_EQ(Mind().mSubstate, sub);
            EXPECT_EQ(LastTimer(), 0);
        }
    }
}

// LookSidewards() is called directly, with no stimulus. The order of the commands matters:
// LeftThenRight and RightThenLeft hold the same two looks and differ only in which comes first.
TEST_F(SoldierDuty, LookingSidewaysTurnsTheHeadAsAsked)
{
    using C = OWcommand;
    const struct
    {
        OWlookDirection direction;
        std::vector<C> commands;
    } cases[] = {
        {OWlookDirection::Left, {C::LookLeft}},
        {OWlookDirection::Right, {C::LookRight}},
        {OWlookDirection::LeftThenRight, {C::LookLeft, C::LookRight}},
        {OWlookDirection::RightThenLeft, {C::LookRight, C::LookLeft}},
        {OWlookDirection::Bend, {C::LeanOut}},
        {static_cast<OWlookDirection>(9), {}},
    };
    for (const auto& c : cases) {
        Mind().LookSidewards(c.direction);
        const auto& sequences = OWSequenceManager::mpInstance->mlistSequences;
        // ASSERT stops the test here if there is no sequence, since Size() - 1 on an empty list
        // would give no valid index.
        ASSERT_GT(sequences.Size(), 0u);
        // The newest sequence is taken to be the last in the list. For the unknown direction 9 an
        // empty sequence is expected there too; if none were added, the LeanOut of the row before
        // would be found.
        const OWSequence* launched = sequences[sequences.Size() - 1];
        std::vector<C> commands;
        for (const OWSequenceElement* element : launched->mlistElements)
            commands.push_back(element->mCommand);
        EXPECT_EQ(commands, c.commands) << static_cast<int>(c.direction);
    }
}

// Two conditions are broken one at a time, first the place and then the freedom to move. Each
// refusal must also leave the sub-state as it was, and only when both hold does the call answer
// true and start the look.
TEST_F(SoldierDuty, ABoredSoldierLooksSidewaysOnlyStandingFreeAtHisPost)
{
    In(State::Default, Sub::DefaultEnroute);
    EXPECT_FALSE(Mind().DefaultBoredStandardProcedure());
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultEnroute);

    In(State::Default, Sub::DefaultOnpost);
    Mind().mbPostPosture8 = true;
    EXPECT_FALSE(Mind().DefaultBoredStandardProcedure()) << "held in his post pose";
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost);

    Mind().mbPostPosture8 = false;
    EXPECT_TRUE(Mind().DefaultBoredStandardProcedure());
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpostLookingSidewards);
}

}   // namespace

// The second row tells the two values apart: a detection of 500 with nothing caught ends the
// watch, while 3 caught with a detection of 0 keeps it going.
TEST_F(SoldierDuty, AShadowIsWatchedOnlyWhileTheLastLookStillCatchesSomething)
{
    // The detection level falls slowly after a glimpse; what the last look caught is gone at once.
    const struct
    {
        uint16_t caught;
        uint16_t detection;
        bool watches;
    } cases[] = {{3, 0, true}, {0, 500, false}, {0, 0, false}, {1, 1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "caught " << c.caught << ", detection " << c.detection);
        In(State::Default, Sub::DefaultLookingShadow);
        // Both values belong to the soldier and not to his brain, and are set right before the
        // timer so that the brain decides on exactly these.
        mpSoldier->muwMaxVisibility = c.caught;
        mpSoldier->muwMaxSuspectLevel = c.detection;
        ForgetTimers();
        Send(Type::EventTimer);
        if (c.watches) {
            EXPECT_EQ(Mind().mSubstate, Sub::DefaultLookingShadow);
            // Watching on means the same sub-state with a new timer of 10 frames, so the question
            // is asked again at each timer.
            EXPECT_EQ(LastTimer(), 10);
        } else
            EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost) << "back to duty";
    }
}
