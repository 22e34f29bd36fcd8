/*
 * Feeds single stimuli to a brain through Think and checks what came out: the stimuli that reached
 * the brain's own handler, the codes logged for the others, the queue, and the recursion depth.
 * Table tests make a new civilian for each row, while the rest mostly use the one made in SetUp.
 * The freeze flag and the recursion depth are static, so every brain shares them and a value left
 * behind would carry over into the next thought. The Stimuli tests at the end need no level and
 * check the equality of stimuli and their script numbers.
 */
#include "BrainLevel.h"

#include "game/core/OWSenseVocabulary.h"

#include <gtest/gtest.h>

namespace {

using Type = OWstimulusType;
using Sub = OWsubstate;

class Thinking : public BrainLevel
{
protected:
    void SetUp() override
    {
        // The base goes first, so that the civilian is made in a level that is already set up.
        BrainLevel::SetUp();
        mpNpc = Civilian({100, 250});
    }
    // Looks the brain up anew at each call, so it must not be used before SetUp has given mpNpc a
    // civilian.
    PlainBrain& Mind() { return Brain(mpNpc); }
    bool Handled(Type type) const
    {
        // The cast is not checked at run time and relies on the civilian's brain being a
        // PlainBrain. A refused stimulus never enters this list, which is how the tests tell
        // refused from handled.
        const auto& handled = static_cast<PlainBrain&>(mpNpc->GetBrain()).mlistHandled;
        return std::find(handled.begin(), handled.end(), type) != handled.end();
    }

    OWElementActorNPC* mpNpc = nullptr;
};

// Each row sets up one obstacle on a fresh civilian and sends one stimulus. Several obstacles
// appear twice, once with a stimulus they refuse and once with the one that gets through: a stung
// NPC refuses a view with 4 but handles the wasps going away.
TEST_F(Thinking, EachObstacleRefusesWithItsOwnCode)
{
    const struct
    {
        const char* what;
        // Gets both objects because locks, substates and the timer's substate are kept in the
        // brain, while unconsciousness and posture are kept in the NPC and its sprite.
        std::function<void(PlainBrain&, OWElementActorNPC&)> arrange;
        Type type;
        bool handled;
        int code;   // -1: no refusal
        // Refused does not mean lost. Under a script lock with the queue flag, a view is kept (1)
        // and an arrival is dropped (0), but a lock by a player character keeps the arrival (1).
        size_t queued;
    } cases[] = {
        {"locked by a script that queues",
         [](PlainBrain& b, OWElementActorNPC&) { b.mbScriptLocked = b.mbQueueWhileScriptLocked = true; },
         Type::EventView, false, 2, 1},
        {"a script lock drops an arrival",
         [](PlainBrain& b, OWElementActorNPC&) { b.mbScriptLocked = b.mbQueueWhileScriptLocked = true; },
         Type::EventReachpoint, false, 2, 0},
        {"a script lock without queue drops all",
         [](PlainBrain& b, OWElementActorNPC&) { b.mbScriptLocked = true; }, Type::EventView, false, 2, 0},
        {"held by a player character", [](PlainBrain& b, OWElementActorNPC&) { b.mubNonScriptLocks = 4; },
         Type::EventReachpoint, false, 3, 1},
        {"stung", [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::WonderingWaspInArmour; },
         Type::EventView, false, 4, 0},
        {"stung, the wasps leave",
         [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::WonderingWaspInArmour; },
         Type::EventWaspAway, true, -1, 0},
        {"netted", [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::WonderingUnderNet; },
         Type::EventHear, false, 5, 0},
        {"netted, freed", [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::WonderingUnderNet; },
         Type::EventNetAway, true, -1, 0},
        {"leaving the map",
         [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::FleeingFellhandLeaveMap; },
         Type::EventTimer, false, 6, 0},
        {"leaving the map, arrived",
         [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::FleeingFellhandLeaveMap; },
         Type::EventReachpoint, true, -1, 0},
        {"carried while knocked out",
         [](PlainBrain&, OWElementActorNPC& n) {
             // Both settings are needed for code 7. The next row sets only the unconscious flag
             // and gets 8 for a view.
             n.mbUnconscious = true;
             n.mSprite.mPosture = OWposture::Carried;
         },
         Type::EventFitagain, false, 7, 0},
        {"knocked out", [](PlainBrain&, OWElementActorNPC& n) { n.mbUnconscious = true; }, Type::EventView,
         false, 8, 0},
        {"a timer of another substate",
         [](PlainBrain& b, OWElementActorNPC&) { b.mTimerSubstate = Sub::DefaultEnroute; }, Type::EventTimer,
         false, 9, 0},
        {"unconscious", [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::SleepingUnconscious; },
         Type::EventView, false, 11, 0},
        {"fit again while awake", [](PlainBrain&, OWElementActorNPC&) {}, Type::EventFitagain, false, 12, 0},
        {"fit again from a nap",
         [](PlainBrain& b, OWElementActorNPC&) { b.mSubstate = Sub::SleepingNapping; }, Type::EventFitagain,
         true, -1, 0},
        {"a plain view", [](PlainBrain&, OWElementActorNPC&) {}, Type::EventView, true, -1, 0},
    };
    for (const auto& c : cases) {
        // A new NPC for each row keeps the log, the queue and the flags of one row out of the
        // next.
        OWElementActorNPC* npc = Civilian({200, 250});
        PlainBrain& brain = Brain(npc);
        c.arrange(brain, *npc);
        brain.Think(c.type);
        EXPECT_EQ(!brain.mlistHandled.empty(), c.handled) << c.what;
        const std::vector<uint16_t> refusals = Refusals(brain);
        if (c.code < 0) {
            EXPECT_TRUE(refusals.empty()) << c.what;
        } else {
            // Compares the whole list, so a second refusal logged for the same stimulus fails the
            // row too.
            EXPECT_EQ(refusals, std::vector<uint16_t>{static_cast<uint16_t>(c.code)}) << c.what;
        }
        EXPECT_EQ(brain.mlistQueuedStimuli.Size(), c.queued) << c.what;
        // The depth has to come back to 0 on refused paths as well. A path that left without
        // lowering it would shift the depth of every later thought, in other brains too.
        EXPECT_EQ(OWArtificialIntelligence::mubThinkMethodRecursionDepth, 0) << c.what;
    }
}

TEST_F(Thinking, FrozenBrainsTakeNothingAndLogOnlyTheStimulus)
{
    OWArtificialIntelligence::mbFreeze = true;
    Mind().Think(Type::EventView);
    // Cleared before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise keep the static flag set for later tests.
    OWArtificialIntelligence::mbFreeze = false;
    EXPECT_FALSE(Handled(Type::EventView));
    // An ASSERT, since the next line reads entry 0 and needs it to exist.
    ASSERT_EQ(Mind().mlistLog.Size(), 1u);
    // The stimulus is logged even though the brain is frozen, and as it is the only line, no
    // refusal code follows it.
    EXPECT_EQ(Mind().mlistLog.Get(0).mLineType, OWlogLineType::Stimulus);
    EXPECT_EQ(OWArtificialIntelligence::mubThinkMethodRecursionDepth, 0);
}

// These three stimuli change the state, substate and emoticon without being passed to the brain's
// handler.
TEST_F(Thinking, KnockOutsWaspsAndNetsAreHandledBeforeTheBrainPart)
{
    const struct
    {
        Type type;
        OWaIState state;
        Sub substate;
        OWemoticonType emoticon;
        // Logged in the same list as the refusals, although the stimulus did take effect. A code
        // there therefore does not prove that nothing changed.
        uint16_t code;
        OWviewStatus view;
    } cases[] = {
        {Type::EventLoseConsciousness, OWaIState::Sleeping, Sub::SleepingUnconscious, OWemoticonType::None,
         13, OWviewStatus::EyesClosing},
        {Type::EventWasp, OWaIState::Wondering, Sub::WonderingWaspInArmour, OWemoticonType::Angry, 14,
         OWviewStatus::EyesClosed},
        {Type::EventNet, OWaIState::Wondering, Sub::WonderingUnderNet, OWemoticonType::Suspicious, 15,
         OWviewStatus::EyesClosed},
    };
    for (const auto& c : cases) {
        OWElementActorNPC* npc = Civilian({200, 250});
        PlainBrain& brain = Brain(npc);
        // Starts with values the stimulus has to overwrite: the detection level must fall from 400
        // to 0 and the macro must stop. The net row expects the emoticon it starts with, so there
        // the check shows that it is kept or set again.
        brain.mEmoticon = OWemoticonType::Suspicious;
        brain.muwCharlyDetectionLevel = 400;
        brain.mbMacroRunning = true;
        brain.Think(c.type);
        EXPECT_TRUE(brain.mlistHandled.empty()) << StimulusToString(c.type);
        EXPECT_EQ(brain.mState, c.state) << StimulusToString(c.type);
        EXPECT_EQ(brain.mSubstate, c.substate) << StimulusToString(c.type);
        EXPECT_EQ(brain.mEmoticon, c.emoticon) << StimulusToString(c.type);
        EXPECT_EQ(Refusals(brain), std::vector<uint16_t>{c.code}) << StimulusToString(c.type);
        EXPECT_EQ(brain.muwCharlyDetectionLevel, 0) << StimulusToString(c.type);
        EXPECT_FALSE(brain.mbMacroRunning) << StimulusToString(c.type);
    }
}

// Pins the order of the checks. Being stung refuses a view with 4, yet a knock-out gets past it
// and logs 13; once the NPC is unconscious, even a second knock-out is refused with 11.
TEST_F(Thinking, AKnockOutReachesAStungNpcButNotAnUnconsciousOne)
{
    Mind().mSubstate = Sub::WonderingWaspInArmour;
    Mind().Think(Type::EventLoseConsciousness);
    EXPECT_EQ(Mind().mSubstate, Sub::SleepingUnconscious);
    EXPECT_EQ(Refusals(Mind()), std::vector<uint16_t>{13});
    Mind().Think(Type::EventLoseConsciousness);
    // The log is not emptied between thoughts, so the first code still stands before the new one.
    EXPECT_EQ(Refusals(Mind()), (std::vector<uint16_t>{13, 11}));
}

TEST_F(Thinking, FollowUpsComeAfterTheThoughtAndDeepChainsEndInDuty)
{
    // The handler stands in for a brain part that leaves two follow-ups due at once. It reacts to
    // the view alone, so the follow-up's own thought asks for nothing more.
    Mind().mHandle = [this](const OWStimulus& stimulus) {
        if (stimulus.mType == Type::EventView) {
            Mind().mbPendingDone = true;
            Mind().mbPendingCouldntReachPoint = true;
            // The list already holds the view here, so a stimulus is recorded before its handler
            // runs. A follow-up started inside the thought would make it two.
            EXPECT_TRUE(Mind().mlistHandled.size() == 1) << "nothing follows inside the thought";
        }
    };
    Mind().Think(Type::EventView);
    // The failed arrival goes first; its own thought starts by clearing what else was due.
    EXPECT_EQ(Mind().mlistHandled, (std::vector<Type>{Type::EventView, Type::EventCouldntReachpoint}));

    const struct
    {
        // The rows stand at the limits. From 98 the follow-up is read at 99 and still runs; from
        // 99 it is read at 100 and a return to duty takes its place; from 109, read at 110, the
        // same; from 110, read at 111, neither happens.
        uint8_t depthBefore;   // the depth the follow-up is read at is one more
        size_t followUps;
        int returnsToDuty;
    } cases[] = {{98, 1, 0}, {99, 0, 1}, {109, 0, 1}, {110, 0, 0}};
    for (const auto& c : cases) {
        PlainBrain& brain = Brain(Civilian({200, 250}));
        brain.mHandle = [&brain](const OWStimulus& stimulus) {
            if (stimulus.mType == Type::EventView)
                brain.mbPendingReachPoint = true;
        };
        // Setting the shared counter directly stands in for that many nested thoughts.
        OWArtificialIntelligence::mubThinkMethodRecursionDepth = c.depthBefore;
        brain.Think(Type::EventView);
        // The 1 is the view itself, which is handled at every depth. A return to duty at the limit
        // is counted apart and does not enter this list.
        EXPECT_EQ(brain.mlistHandled.size(), 1 + c.followUps) << int(c.depthBefore);
        EXPECT_EQ(brain.mnReturnsToDuty, c.returnsToDuty) << int(c.depthBefore);
        EXPECT_EQ(OWArtificialIntelligence::mubThinkMethodRecursionDepth, c.depthBefore);
    }
}

// The depth counts nested thoughts across brains, not per brain, because the counter is shared.
TEST_F(Thinking, AThoughtMayMakeAnotherBrainThinkInsideIt)
{
    OWElementActorNPC* other = Civilian({300, 250});
    std::vector<int> depths;
    Brain(other).mHandle = [&](const OWStimulus&) {
        depths.push_back(OWArtificialIntelligence::mubThinkMethodRecursionDepth);
    };
    Mind().mHandle = [&](const OWStimulus& stimulus) {
        // Should the call come back to this brain, it ends here and does not answer with another
        // call.
        if (stimulus.mType == Type::CallHey)
            return;
        Brain(other).Think(Type::CallHey, mpNpc);
        depths.push_back(OWArtificialIntelligence::mubThinkMethodRecursionDepth);
    };
    Mind().Think(Type::EventView);
    // The inner brain writes first, at depth 2. The outer one writes after the inner Think has
    // returned and lowered the depth to 1.
    EXPECT_EQ(depths, (std::vector<int>{2, 1}));
    EXPECT_EQ(Brain(other).mpLastStimulusElement, mpNpc);
}

TEST_F(Thinking, UnlockingGoesBackToDutyUnlessTheScriptAskedToGoOn)
{
    // Locked with true, the brain keeps the hear in its queue. Unlocking then handles a return to
    // duty, and the hear stays queued.
    Mind().ScriptLockAI(true);
    Mind().Think(Type::EventHear);
    Mind().ScriptUnlockAI();
    EXPECT_EQ(Mind().mlistHandled, std::vector<Type>{Type::EventReturnToDuty});
    EXPECT_EQ(Mind().mlistQueuedStimuli.Size(), 1u) << "the queue waits for the tick";

    PlainBrain& other = Brain(Civilian({300, 250}));
    other.ScriptLockAI(true);
    // Sent during the lock, this stimulus is not handled itself. It makes the unlock return true
    // and leave out the return to duty.
    other.Think(Type::EventAfterScriptGoOn);
    EXPECT_TRUE(other.ScriptUnlockAI());
    EXPECT_TRUE(other.mlistHandled.empty());
    EXPECT_FALSE(other.mbScriptLocked);
    // The queue flag outlasts the lock, so it alone does not tell whether a brain is locked.
    EXPECT_TRUE(other.mbQueueWhileScriptLocked);
}

TEST_F(Thinking, TheLogKeepsTheLast26Lines)
{
    // Writes values 0 to 26, one more than the log holds, so value 0 drops out. Entry 0 is then
    // the oldest line, with value 1, and entry 25 the newest, with value 26.
    for (uint16_t line = 0; line < 27; ++line) {
        // Each line gets its own frame, which shows that the frame is stored when the line is
        // written: 2000 + 26 = 2026 for the last.
        mulFrame = 2000u + line;
        Mind().RegisterLogLine(OWlogLineType::Timer, line);
    }
    ASSERT_EQ(Mind().mlistLog.Size(), 26u);
    EXPECT_EQ(Mind().mlistLog.Get(0).muwLineValue, 1);
    EXPECT_EQ(Mind().mlistLog.Get(25).muwLineValue, 26);
    EXPECT_EQ(Mind().mlistLog.Get(25).mulLineFrame, 2026u);
}

TEST_F(Thinking, ATimerOfNoFramesIsOneFrameAndAChangeOfMindStopsIt)
{
    Mind().LaunchTimer(0);
    ASSERT_EQ(Mind().mlistLog.Size(), 1u);
    EXPECT_EQ(Mind().mlistLog.Get(0).mLineType, OWlogLineType::Timer);
    // The log keeps the length that was asked for, 0, while the timer itself ends one frame from
    // now.
    EXPECT_EQ(Mind().mlistLog.Get(0).muwLineValue, 0);
    EXPECT_TRUE(Mind().mbTimerRunning);
    EXPECT_EQ(Mind().mulTimerEnd, mulFrame + 1);
    // The timer remembers the substate it was launched in, and a later timer stimulus is measured
    // against it.
    EXPECT_EQ(Mind().mTimerSubstate, OWsubstate::DefaultOnpost);

    // In another substate, the next stimulus stops the timer, and a timer's end is then stale.
    Mind().mSubstate = OWsubstate::DefaultEnroute;
    Mind().Think(Type::EventView);
    EXPECT_FALSE(Mind().mbTimerRunning);
    Mind().Think(Type::EventTimer);
    // Stopping the timer leaves its remembered substate in place. It is still DefaultOnpost while
    // the brain is in DefaultEnroute, hence code 9.
    EXPECT_EQ(Refusals(Mind()), std::vector<uint16_t>{9});
    EXPECT_EQ(Mind().mlistHandled, std::vector<Type>{Type::EventView});

    // The same substate keeps it running, and its end is thought about.
    Mind().LaunchTimer(70);
    Mind().Think(Type::EventHear);
    EXPECT_TRUE(Mind().mbTimerRunning);
    Mind().Think(Type::EventTimer);
    EXPECT_EQ(Mind().mlistHandled.back(), Type::EventTimer);
}

}   // namespace

namespace {

// Equality compares only the fields that the info kind uses. The rows therefore differ on purpose
// in fields that must not count.
TEST(Stimuli, EqualityLooksAtWhatTheKindMeans)
{
    OWposition here;
    here.x = 10;
    here.y = 20;
    OWposition elsewhere = here;
    elsewhere.y = 21;
    OWposition otherFloor = here;
    // Same x and y on another layer, to show that a place is compared without its layer.
    otherFloor.muwLayer = 3;
    int first = 0, second = 0;
    // The test needs the elements only as two different addresses, so the addresses of two local
    // numbers will do.
    auto* a = reinterpret_cast<OWElement*>(&first);
    auto* b = reinterpret_cast<OWElement*>(&second);
    // Fills every field whatever the kind, so that a row can put a difference where that kind
    // should ignore it. The row without info differs in place, element and value and is still
    // equal.
    const auto make = [](OWStimulus::InfoKind kind, const OWposition& where, OWElement* element,
                         uint16_t value) {
        OWStimulus stimulus;
        stimulus.mType = OWstimulusType::EventView;
        stimulus.mInfoKind = kind;
        stimulus.minfo.mPosition = where;
        stimulus.minfo.mpElement = element;
        stimulus.minfo.muwValue = value;
        return stimulus;
    };
    using Kind = OWStimulus::InfoKind;
    const struct
    {
        const char* what{};
        OWStimulus x, y;
        bool equal{};
    } cases[] = {
        {"no info", make(Kind::None, here, a, 1), make(Kind::None, elsewhere, b, 2), true},
        {"a place, on another floor", make(Kind::Position, here, a, 0),
         make(Kind::Position, otherFloor, b, 0), true},
        {"another place", make(Kind::Position, here, a, 0), make(Kind::Position, elsewhere, a, 0), false},
        {"an element", make(Kind::Element, here, a, 0), make(Kind::Element, elsewhere, a, 0), true},
        {"another element", make(Kind::OtherElement, here, a, 0), make(Kind::OtherElement, here, b, 0),
         false},
        {"place and value", make(Kind::PositionValueElement, here, a, 4),
         make(Kind::PositionValueElement, here, b, 4), true},
        {"another value", make(Kind::PositionValueElement, here, a, 4),
         make(Kind::PositionValueElement, here, a, 5), false},
        {"only the place counts in kind 8", make(Kind::ValuePositionValueElement, here, a, 1),
         make(Kind::ValuePositionValueElement, here, b, 9), true},
        {"a value", make(Kind::Value, here, a, 7), make(Kind::Value, elsewhere, b, 7), true},
        {"other kinds", make(Kind::Value, here, a, 7), make(Kind::Position, here, a, 7), false},
        {"an unknown kind", make(static_cast<Kind>(11), here, a, 0), make(static_cast<Kind>(11), here, a, 0),
         false},
    };
    // The last row compares two stimuli with identical contents, and they are unequal because kind
    // 11 is unknown. Equality is thus not reflexive for such a kind.
    for (const auto& c : cases)
        EXPECT_EQ(c.x == c.y, c.equal) << c.what;
    // For a noise the value does not count but the noise type does: 0 against 90 stays equal until
    // the type is changed as well.
    OWStimulus noise = make(Kind::Noise, here, a, 0);
    OWStimulus louder = noise;
    louder.minfo.muwValue = 90;
    EXPECT_TRUE(noise == louder);
    louder.minfo.mNoiseType = static_cast<OWnoiseType>(7);
    EXPECT_FALSE(noise == louder);
    // Copied from the first noise and not from the louder one, so that the type is the only
    // difference.
    OWStimulus otherType = noise;
    otherType.mType = OWstimulusType::EventHear;
    EXPECT_FALSE(noise == otherType);
}

// The rows stand where the numbering shifts: 0 and 7 keep their number, 9 and 35 go one down, 37
// and 45 go two up, and 46 to 48 are mapped out of order. The result is -2 for 8 and for the
// tested types from 54 on.
TEST(Stimuli, TheScriptHearsOfThemByItsOwnNumbers)
{
    const struct
    {
        uint32_t type;
        int32_t event;
    } cases[] = {{0, 0},   {7, 7},   {8, -2},  {9, 8},   {35, 34}, {36, 36}, {37, 39}, {45, 47},
                 {46, 37}, {47, 38}, {48, 35}, {49, 48}, {53, 52}, {54, -2}, {70, -2}, {71, -2}};
    for (const auto& c : cases) {
        OWStimulus stimulus;
        stimulus.mType = static_cast<OWstimulusType>(c.type);
        EXPECT_EQ(stimulus.ScriptEventNumber(), c.event) << c.type;
    }
}

}   // namespace
