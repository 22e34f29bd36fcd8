/*
 * Runs a single NPC tick by tick and checks what reaches his brain, what he does with commands and
 * orders, and how he is drawn. The fixture moves the frame counters and calls the NPC's Hourglass,
 * while the stimuli his brain receives collect in a list that the tests count. Other tests skip
 * the tick and hand sequence elements or orders straight to him. The last ones draw him and look
 * at the pixels or at the highlight's counter.
 */
#include "NPCLevel.h"

#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "support/ShadowedSprite.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Type = OWstimulusType;
using C = OWcommand;
using S = OWsequenceState;

class Tick : public NPCLevel
{
protected:
    void SetUp() override
    {
        NPCLevel::SetUp();
        mpNpc = Guard({200, 250}, 0);
        // Belongs to the guard made here. A test that points mpNpc at another NPC still reads the
        // first one's stimuli through this list.
        mpHeard = &Heard(mpNpc);
    }
    // Moves the counter the timers run on and the engine's frame together, before the NPC acts.
    // Nobody else is ticked, so other actors change only through what this NPC does to them.
    void Run(int ticks = 1)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            ++mulFrame;
            mpEngine->mulFrame = mulFrame;
            mpNpc->Hourglass();
        }
    }
    size_t Count(Type type) const
    {
        return static_cast<size_t>(std::count_if(
            mpHeard->begin(), mpHeard->end(), [type](const OWStimulus& each) { return each.mType == type; }));
    }
    // Follows mpNpc, so after a reassignment it gives the brain of the new one.
    OWArtificialIntelligence& Mind() { return mpNpc->GetBrain(); }

    OWElementActorNPC* mpNpc = nullptr;
    std::vector<OWStimulus>* mpHeard = nullptr;
};

TEST_F(Tick, ALockedBrainsTimerWaitsOutTheLock)
{
    mpNpc->LaunchTimer(10, false);
    Mind().mbScriptLocked = true;
    // Four times the delay passes under the lock. The timer must neither fire nor use up any of
    // its ten ticks.
    Run(40);
    EXPECT_EQ(Count(Type::EventTimer), 0u);
    Mind().mbScriptLocked = false;
    Run(9);
    EXPECT_EQ(Count(Type::EventTimer), 0u);
    Run(1);
    EXPECT_EQ(Count(Type::EventTimer), 1u) << "ten unlocked ticks after the launch";
    EXPECT_FALSE(Mind().mbTimerRunning);

    mpNpc->LaunchTimer(2000000, false);
    Run(1);
    // The count runs on from the first timer, so 2 means one new event.
    EXPECT_EQ(Count(Type::EventTimer), 2u) << "a deadline implausibly far ahead is due at once";
}

TEST_F(Tick, AFrozenLevelHoldsTheTimersAndTheSenses)
{
    mpNpc->LaunchTimer(3, false);
    mpNpc->LaunchTimer(3, true);
    mpEngine->mbFrozen = true;
    mpNpc->mbAnnounceBody = true;
    Run(10);
    EXPECT_TRUE(mpNpc->mbAnnounceBody) << "the announcement waits";
    // Ten frozen ticks have passed, yet the three that were left at the launch are still left.
    EXPECT_EQ(Mind().mulTimerEnd - mulFrame, 3u) << "the deadline moved with the counter";
    mpEngine->mbFrozen = false;
    // Both timers fall due on the third tick after the thaw, and the body that waited is announced
    // as well.
    Run(3);
    EXPECT_EQ(Count(Type::EventTimer), 1u);
    EXPECT_FALSE(Mind().mbMacroTimerRunning);
    EXPECT_FALSE(mpNpc->mbAnnounceBody);
}

TEST_F(Tick, WhatArrivesWhileTheNPCIsBusyWaitsForItsEndInOrder)
{
    mpNpc->mSprite.mPosture = OWposture::OnWall;
    // The lock is set by the tick and not by the posture itself, so one tick has to pass before
    // the stimuli are sent.
    Run(1);
    EXPECT_EQ(Mind().mubNonScriptLocks, static_cast<uint8_t>(OWaiLock::Busy));
    Mind().Think(Type::EventHear);
    Mind().Think(Type::EventView);
    Run(2);
    EXPECT_TRUE(mpHeard->empty());
    mpNpc->mSprite.mPosture = OWposture::Upright;
    // This tick finds him upright, drops the lock and hands over both stimuli, oldest first.
    Run(1);
    EXPECT_EQ(Mind().mubNonScriptLocks, 0);
    ASSERT_EQ(mpHeard->size(), 2u);
    EXPECT_EQ((*mpHeard)[0].mType, Type::EventHear);
    EXPECT_EQ((*mpHeard)[1].mType, Type::EventView);
}

TEST_F(Tick, AnNPCStuckOnALadderReturnsToDutyOnItsTwentySixthTick)
{
    PlainBrain& brain = Brain(mpNpc);
    // PlainBrain counts the returns to duty. Twenty-five ticks on the ladder are still allowed;
    // the next one sends him back and clears the count.
    mpNpc->mSprite.mPosture = OWposture::OnLadder;
    Run(25);
    EXPECT_EQ(brain.mnReturnsToDuty, 0);
    Run(1);
    EXPECT_EQ(brain.mnReturnsToDuty, 1);
    EXPECT_EQ(mpNpc->muwStuckFrames, 0);
    // 20 ticks before the break and 25 after it make 45, well past the limit if they were added
    // up. The upright tick between them must therefore reset the count.
    Run(20);
    mpNpc->mSprite.mPosture = OWposture::Upright;
    Run(1);
    mpNpc->mSprite.mPosture = OWposture::OnLadder;
    Run(25);
    EXPECT_EQ(brain.mnReturnsToDuty, 1) << "one tick off the ladder counts again from nothing";
    Brain(mpNpc).mbScriptLocked = true;
    Run(5);
    EXPECT_EQ(mpNpc->muwStuckFrames, 0) << "a script's NPC is not stuck";
}

TEST_F(Tick, ABodyKilledByAPlayerCharacterIsAnnouncedOnce)
{
    // Stands by to receive the announcement. He has one record at the end, since the first body,
    // killed by a soldier, is not announced.
    OWElementActorNPC* comrade = Guard({100, 250}, 0);
    mpNpc->Kill(Walker({300, 400}));
    EXPECT_FALSE(mpNpc->mbAnnounceBody) << "killed by a soldier";
    EXPECT_EQ(mpNpc->mViewParameters.mubViewStatus, OWviewStatus::EyesClosing);
    EXPECT_EQ(Mind().mSubstate, OWsubstate::SleepingForever);

    OWElementActorNPC* victim = Guard({150, 250}, 0);
    // Run ticks mpNpc, and the announcement goes out from the victim's own ticks.
    mpNpc = victim;
    mpNpc->Kill(Hero({300, 400}));
    EXPECT_TRUE(mpNpc->mbAnnounceBody);
    Run(1);
    Run(1);
    EXPECT_EQ(comrade->marrayDetectables[1].Size(), 1u);
}

TEST_F(Tick, LosingAndRegainingConsciousnessIsThoughtAbout)
{
    // A level above zero shows that the knock-out clears the suspicion.
    mpNpc->marraySuspectLevels[0] = 500;
    mpNpc->SetConcussionOfTheBrain(100, Hero({260, 250}), true);
    ASSERT_TRUE(mpNpc->mbUnconscious);
    EXPECT_EQ(Mind().mSubstate, OWsubstate::SleepingUnconscious) << "the brain took the knock-out";
    EXPECT_TRUE(mpNpc->mbAnnounceBody);
    EXPECT_EQ(mpNpc->marraySuspectLevels[0], 0);

    // No concussion left wakes him at once, without a tick, and the brain hears of it exactly
    // once.
    mpNpc->SetConcussionOfTheBrain(0, nullptr, true);
    ASSERT_FALSE(mpNpc->mbUnconscious);
    EXPECT_EQ(Count(Type::EventFitagain), 1u);
}

TEST_F(Tick, AFinishedElementTellsTheBrainHowItEnded)
{
    // The same end means different things by command. A stopped move says nothing, because the
    // point was neither reached nor refused, while a stopped turn counts as done. A turn that ends
    // while still marked as running is reported as impossible.
    const struct
    {
        C command;
        S state;
        int expected;   // a stimulus type, or -1 for none
    } cases[] = {
        {C::Move, S::Done, int(Type::EventReachpoint)},
        {C::Move, S::Refused, int(Type::EventCouldntReachpoint)},
        {C::Move, S::Stopped, -1},
        {C::SitDown, S::Done, int(Type::EventReachpoint)},
        {C::TurnAtPoint, S::Stopped, int(Type::EventDone)},
        {C::TurnAtPoint, S::Refused, int(Type::EventImpossible)},
        {C::TurnAtPoint, S::Running, int(Type::EventImpossible)},
        {C::Reserved55, S::Stopped, int(Type::EventDone)},
        {C::Reserved55, S::Refused, -1},
        {C::WaspAttack, S::Refused, int(Type::EventWaspAway)},
        {C::WaspAttack, S::Running, -1},
        {C::Wait, S::Done, int(Type::EventDone)},
        {C::Wait, S::Stopped, -1},
        {C::ShowFace, S::Done, -1},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that an event from the one before cannot be counted.
        mpHeard->clear();
        OWSequenceElement element(1, c.command, mpNpc);
        element.mState = c.state;
        mpNpc->SendCondolationCard(&element);
        if (c.expected < 0) {
            EXPECT_TRUE(mpHeard->empty()) << int(c.command) << " " << int(c.state);
        } else {
            EXPECT_EQ(Count(static_cast<Type>(c.expected)), 1u) << int(c.command) << " " << int(c.state);
        }
    }
}

TEST_F(Tick, OnlyTheLastRealActionReportsAndAHaltReportsNothing)
{
    OWSequenceElement walk(1, C::Move, mpNpc);
    OWSequenceElement pause(2, C::Wait, mpNpc);
    OWSequenceElement turn(3, C::TurnAtPoint, mpNpc);
    walk.mState = S::Done;
    // Builds the chain by hand. A wait behind the walk does not count as a real action, but a turn
    // does, whether it follows the wait or hangs on the walk as postponed.
    walk.mpNext = &pause;
    EXPECT_TRUE(mpNpc->IsLastRealAction(&walk)) << "only a pause follows";
    pause.mpNext = &turn;
    EXPECT_FALSE(mpNpc->IsLastRealAction(&walk));
    pause.mpNext = nullptr;
    walk.mpPostponed = &turn;
    EXPECT_FALSE(mpNpc->IsLastRealAction(&walk)) << "something waits behind it";
    walk.mpPostponed = nullptr;

    // The same element is sent twice: during the halt it is swallowed, afterwards it reports. This
    // shows that the flag and not the element made the difference.
    Mind().mbHalting = true;
    mpNpc->SendCondolationCard(&walk);
    Mind().mbHalting = false;
    EXPECT_TRUE(mpHeard->empty());
    mpNpc->SendCondolationCard(&walk);
    EXPECT_EQ(Count(Type::EventReachpoint), 1u);
}

TEST_F(Tick, TheNPCsOwnCommandsBecomeTheirOrders)
{
    const struct
    {
        C command;
        OWanimation order;
        uint32_t needed, wanted;
        OWpriority priority;
    } cases[] = {
        {C::PointToDirection, OWanimation::PointToDirection, 129, 1, OWpriority::Normal},
        {C::SitDown, OWanimation::SitDown, 1, 1, OWpriority::Normal},
        {C::ShowFace, OWanimation::ShowFace, 1, 1, OWpriority::Normal},
        {C::SpecialAction, OWanimation::StartSpecialAction, 1, 0x20001, OWpriority::Normal},
    };
    for (const auto& c : cases) {
        OWSequenceElement element(1, c.command, mpNpc);
        ASSERT_TRUE(mpNpc->Translate(&element));
        ASSERT_EQ(element.mlistOrders.Size(), 1u);
        EXPECT_EQ(element.mlistOrders.Get(0)->mAnimation, c.order);
        EXPECT_FALSE(element.mlistOrders.Get(0)->mbFlag2);
        // 77 is a marker: the final flags must keep it, as these commands do not write them. The
        // other two start at 0 and must be filled in.
        uint32_t needed = 0, wanted = 0, final = 77;
        mpNpc->GetTransitionFlags(&element, needed, wanted, final);
        EXPECT_EQ(needed, c.needed);
        EXPECT_EQ(wanted, c.wanted);
        EXPECT_EQ(final, 77u) << "left as it was";
        EXPECT_EQ(mpNpc->DeterminePriority(&element), c.priority);
    }
    const struct
    {
        C command;
        OWpriority priority;
    } priorities[] = {{C::Reserved123, OWpriority::Reserved3},
                      {C::EnterStance, OWpriority::Stance},
                      {C::LookLeft, OWpriority::Normal}};
    for (const auto& p : priorities) {
        OWSequenceElement element(1, p.command, mpNpc);
        EXPECT_EQ(mpNpc->DeterminePriority(&element), p.priority) << int(p.command);
        // A priority already set on the element wins over the one its command would give.
        element.mPriority = OWpriority::Lowest;
        EXPECT_EQ(mpNpc->DeterminePriority(&element), OWpriority::Lowest);
    }

    OWSequenceElement standing(1, C::PointToDirection, mpNpc);
    mpNpc->mSprite.mPosture = OWposture::Sitting;
    // Without a needed flag the seated NPC gets no order. With flag 1 he first gets up, and the
    // element's posture changes to upright so that what follows builds on it.
    EXPECT_TRUE(mpNpc->MakePostureTransition(&standing, 0));
    EXPECT_EQ(standing.mlistOrders.Size(), 0u);
    EXPECT_TRUE(mpNpc->MakePostureTransition(&standing, 1));
    ASSERT_EQ(standing.mlistOrders.Size(), 1u);
    EXPECT_EQ(standing.mlistOrders.Get(0)->mAnimation, OWanimation::GetUpFromSeat);
    EXPECT_EQ(standing.mPosture, OWposture::Upright);
}

TEST_F(Tick, AGuardTakesACiviliansMoneyOnTheActionFrame)
{
    // Gives the sprite rows for the search, which the order below plays without a sequence.
    AddRows(OWanimation::Search, 4, 0, 2);
    OWElementActorNPC* civilian = Guard({230, 250}, 12);
    civilian->mulMoney = 35;
    OWOrder order;
    order.mAnimation = OWanimation::Search;
    order.mpElement = civilian;
    order.mbFlag2 = false;
    OWorderResult result = OWorderResult::Started;
    // Execute advances the animation by one step per call. The loop stops on the action frame,
    // where the money changes hands, and the limit of 20 ends it if that frame never comes.
    for (int tick = 0; tick < 20 && result != OWorderResult::ActionFrame; ++tick)
        result = mpNpc->Execute(&order);
    ASSERT_EQ(result, OWorderResult::ActionFrame);
    // The whole sum moves: the civilian goes from 35 to 0 and the guard from 0 to 35.
    EXPECT_EQ(civilian->mulMoney, 0u);
    EXPECT_EQ(mpNpc->mulMoney, 35u);
    EXPECT_EQ(mpNpc->mSprite.mPosture, OWposture::Upright);
}

TEST_F(Tick, ASpriteWithoutTheFaceToShowPlaysTheOtherOne)
{
    // Only the fallback gets rows, so the order for the missing animation has to end up on this
    // one.
    AddRows(OWanimation::ShowFaceFallback, 3, 0, 1);
    OWOrder order;
    order.mAnimation = OWanimation::ShowFace;
    order.mbFlag2 = false;
    OWorderResult result = OWorderResult::Started;
    for (int tick = 0; tick < 20 && result != OWorderResult::Finished; ++tick)
        result = mpNpc->Execute(&order);
    EXPECT_EQ(result, OWorderResult::Finished);
    EXPECT_EQ(mpNpc->mSprite.manimCurrent, OWanimation::ShowFaceFallback);
    EXPECT_EQ(mpNpc->mSprite.mPosture, OWposture::Upright);
    mpNpc->mbExecutionFrozen = true;
    // While frozen, Execute answers Running for an order and for none alike, so nothing counts as
    // finished. Without the freeze, having no order is finished at once.
    EXPECT_EQ(mpNpc->Execute(&order), OWorderResult::Running);
    EXPECT_EQ(mpNpc->Execute(nullptr), OWorderResult::Running);
    mpNpc->mbExecutionFrozen = false;
    EXPECT_EQ(mpNpc->Execute(nullptr), OWorderResult::Finished);
}

TEST_F(Tick, ScriptCommandsLockAndUnlockTheBrainAtOnce)
{
    OWSequenceElement lock(1, C::LockAI, mpNpc);
    // Takes effect within the call and marks the element as done, with no order and no tick. A
    // lock set this way does not queue the stimuli that arrive under it.
    EXPECT_TRUE(mpNpc->ExecuteImmediately(&lock));
    EXPECT_TRUE(Mind().mbScriptLocked);
    EXPECT_FALSE(Mind().mbQueueWhileScriptLocked);
    EXPECT_EQ(lock.mState, S::Done);
    OWSequenceElement unlock(1, C::UnlockAI, mpNpc);
    EXPECT_TRUE(mpNpc->ExecuteImmediately(&unlock));
    EXPECT_FALSE(Mind().mbScriptLocked);
    mpNpc->mbBlip = true;
    OWSequenceElement reveal(1, C::RevealBlip, mpNpc);
    EXPECT_TRUE(mpNpc->ExecuteImmediately(&reveal));
    EXPECT_FALSE(mpNpc->mbBlip);
}

}   // namespace

// The shadow of an NPC drawn with alpha keying darkens the ground by the frame bank's opacity of the
// mission's light, or by its second one while the NPC shows its alternate profile.
TEST_F(Tick, TheShadowDarkensTheGroundByTheBanksOpacityOfTheProfileShown)
{
    using namespace shadowedsprite;
    ZEDrawManager& screen = TestScreen();
    // The shadow is drawn in this marker colour, so its darkened pixels can be told from the
    // ground and from the figure.
    mpEngine->muwShadowColour = OWpixel::kShadowMarker;

    OWSprite& sprite = mpNpc->mSprite;
    ShadowedStage stage(sprite, screen);
    OWFrameHolder& holder = stage.Bank();
    // Both profiles draw from the same rows, so the opacity is the only thing that differs between
    // them.
    sprite.mpAlternateScript = &stage.Rows();
    mpNpc->mbAlphaKeying = true;
    mpNpc->muiSurface = screen.CreateSurface(kWidth, kHeight, 0, false);
    const uint32_t ground = screen.CreateSurface(640, 480, 0, false);

    const struct
    {
        const char* what;
        uint16_t main, alternate;
        bool alternateShown;
        uint16_t expected;
    } cases[] = {{"by day, its own profile", 40, 60, false, 40},
                 {"by day, its alternate profile", 40, 60, true, 60},
                 {"in fog, its own profile", 10, 40, false, 10},
                 {"in fog, its alternate profile", 10, 40, true, 40}};
    for (const auto& c : cases) {
        holder.muwBlendOpacity = c.main;
        holder.muwAlternateBlendOpacity = c.alternate;
        sprite.mbAlternateProfile = c.alternateShown;
        // The ground is filled anew for each case; otherwise the shadow of the last one would stay
        // and be darkened again.
        screen.Fill(ground, nullptr, kGround, ZEBlitFlags());
        mpNpc->Refresh(ground, 1.0f, ZEGeoBoundingBox2D(0, 0, 640, 480), 0);
        // Exactly one pixel must have the shade that the expected opacity gives, which rules out
        // the other opacity. The two ink pixels show that the figure itself was drawn as before.
        EXPECT_EQ(CountPixels(screen, ground, Darkened(screen, OWpixel::kShadowMarker, c.expected)), 1)
            << c.what;
        EXPECT_EQ(CountPixels(screen, ground, kInk), 2) << c.what;
    }
    sprite.mbAlternateProfile = false;
    screen.DeleteSurface(ground);
    screen.DeleteSurface(mpNpc->muiSurface);
    // The surface was deleted above, so the NPC must not keep its handle.
    mpNpc->muiSurface = 0;
}

// A frame that draws the outline asked for draws it whole and leaves the fading highlight's count where
// it is; the frames without the request count it down.
TEST_F(Tick, TheHighlightCountsDownOnlyInFramesWithoutTheOutlineAskedFor)
{
    const shadowedsprite::ShadowedStage stage(mpNpc->mSprite, TestScreen());
    mpNpc->StartHulk(0, 2, true, 1.0f);
    const uint16_t started = mpNpc->muwHulkCountdown;
    // Two of the frames below count down, so the start must be above 2 to keep the subtractions
    // from reaching zero.
    ASSERT_GT(started, 2);
    const ZEGeoBoundingBox2D view(0, 0, 640, 480);
    // With a start of 10, for example, the counts would be 10, 9, 9 and 8. The requests alternate
    // to show that one neither uses up a step nor resets the count.
    const struct
    {
        bool asked;
        uint16_t left;
    } frames[] = {{true, started},
                  {false, uint16_t(started - 1)},
                  {true, uint16_t(started - 1)},
                  {false, uint16_t(started - 2)}};
    for (const auto& frame : frames) {
        // Set anew before each frame, so the result does not depend on whether drawing clears the
        // request.
        mpNpc->mbOutlineRequested = frame.asked;
        mpNpc->Refresh(0, 1.0f, view, 0);
        EXPECT_EQ(mpNpc->muwHulkCountdown, frame.left) << frame.asked;
    }
    mpNpc->mbOutlineRequested = false;
}
