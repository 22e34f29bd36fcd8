// The commands and orders every NPC has beyond the human's, how each finished element ends for the
// brain, and the NPC's reactions to death and to losing or regaining consciousness.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sprites/OWSpriteScript.h"

namespace {

using A = OWanimation;
using C = OWcommand;

// All three masks contain bit 0, the one that MakePostureTransition tests to get a seated NPC up;
// 129 is that bit plus 128.
constexpr uint32_t kNeedsUpright = 1;
constexpr uint32_t kPointingNeeds = 129;
constexpr uint32_t kSpecialActionWants = 0x20001;

uint32_t Number(OWcommand command)
{
    return static_cast<uint32_t>(command);
}

using OWPCOrders::IsPCElement;

// What a finished element tells the brain, by command and final state.
enum class Report
{
    None,
    Movement,   // arrived, or could not
    Action,     // done or impossible, whatever the end
    Quiet,      // done when done or stopped
    Wasp,
    Wait,
};

// Named commands are sorted first, the rest by number, so the ranges depend on the order of the
// OWcommand enumerators. For instance 27 gives Action, 56 gives Quiet, and a number in no range
// gives None, about which the brain hears nothing.
Report ReportOf(OWcommand command)
{
    const uint32_t c = Number(command);
    switch (command) {
    case C::PassDoor:
    case C::Move:
    case C::MoveAlongPath:
    case C::SitDown: return Report::Movement;
    case C::WaspAttack: return Report::Wasp;
    case C::Wait: return Report::Wait;
    default: break;
    }
    if ((c >= 25 && c <= 31) || c == 34 || c == 35 || c == 39 || c == 42 || (c >= 46 && c <= 48) || c == 50 ||
        c == 54 || (c >= 59 && c <= 69) || c == 71 || c == 72 || c == 75 || (c >= 84 && c <= 86) ||
        c == 107 || c == 119 || c == 120 || c == 123 || c == 124 || c == 135 || c == 136 || c == 138 ||
        c == 141)
        return Report::Action;
    if (c >= 55 && c <= 58)
        return Report::Quiet;
    return Report::None;
}

}   // namespace

// Turns a command into the orders that Execute later plays. C::None stands for the element's own
// command; the base class gets the argument unchanged.
bool OWElementActorNPC::Translate(OWSequenceElement* element, OWcommand command)
{
    const OWcommand own = command == C::None ? element->mCommand : command;
    switch (own) {
    case C::PointToDirection: AppendOrder(element, A::PointToDirection); return true;
    case C::SitDown: AppendOrder(element, A::SitDown); return true;
    case C::ShowFace: AppendOrder(element, A::ShowFace); return true;
    case C::SpecialAction: AppendOrder(element, A::StartSpecialAction); return true;
    default: return OWElementActorHuman::Translate(element, command);
    }
}

// For the commands handled here only needed and wanted are written; final keeps the value the
// caller gave it.
void OWElementActorNPC::GetTransitionFlags(const OWSequenceElement* element, uint32_t& needed,
                                           uint32_t& wanted, uint32_t& final) const
{
    switch (element->mCommand) {
    case C::PointToDirection:
        needed = kPointingNeeds;
        wanted = kNeedsUpright;
        return;
    case C::SitDown:
    case C::ShowFace:
        needed = kNeedsUpright;
        wanted = kNeedsUpright;
        return;
    case C::SpecialAction:
        needed = kNeedsUpright;
        wanted = kSpecialActionWants;
        return;
    default: OWElementActorHuman::GetTransitionFlags(element, needed, wanted, final);
    }
}

// A seated NPC stands up before anything that wants it upright.
bool OWElementActorNPC::MakePostureTransition(OWSequenceElement* element, uint32_t flags)
{
    if (mSprite.mPosture != OWposture::Sitting)
        return OWElementActorHuman::MakePostureTransition(element, flags);
    if ((flags & kNeedsUpright) != 0) {
        // Only the order is added here. The sprite stays seated until Execute finishes
        // GetUpFromSeat, while the element already records the posture it will have by then.
        AppendOrder(element, A::GetUpFromSeat);
        element->mPosture = OWposture::Upright;
    }
    return true;
}

// A priority set on the element itself wins over the table. Otherwise 121 gives Normal, 123 gives
// Reserved3 and 132 gives Stance, and numbers not listed go to the base class.
OWpriority OWElementActorNPC::DeterminePriority(const OWSequenceElement* element) const
{
    if (element->mPriority != OWpriority::Unset)
        return element->mPriority;
    const uint32_t c = Number(element->mCommand);
    if (c == 72 || (c >= 119 && c <= 122) || c == 124 || c == 125 || (c >= 134 && c <= 136) || c == 143 ||
        c == 144)
        return OWpriority::Normal;
    if (c == 123)
        return OWpriority::Reserved3;
    if (c >= 131 && c <= 133)
        return OWpriority::Stance;
    return OWElementActorHuman::DeterminePriority(element);
}

// Runs one tick of an order. Posture and action state change on particular results of the
// animation, not when the order is issued, so an order broken off before that point leaves them as
// they were.
OWorderResult OWElementActorNPC::Execute(OWOrder* order)
{
    // Running keeps the order alive without advancing it, so it resumes where it stood once the
    // freeze ends.
    if (mbExecutionFrozen)
        return OWorderResult::Running;
    if (!order)
        return OWorderResult::Finished;
    const auto play = [&](OWanimation animation) {
        return mSprite.PerformAction(order, animation, OWframeProgression::PROGRESSION_LOOP, false);
    };
    switch (order->mAnimation) {
    case A::Search: {
        mSprite.Turn();
        const OWorderResult result = play(A::Search);
        // The money changes hands at the animation's action frame, so a search broken off earlier
        // takes nothing and one broken off later keeps it. A searcher with 30 and a civilian with
        // 50 end at 80 and 0, and a second search finds nothing.
        if (result == OWorderResult::ActionFrame) {
            SetStates(OWposture::Upright, OWactionState::Idle);
            OWElement* target = order->mpElement;
            // The cast below relies on this test of the kind; targets that are not civilians are
            // searched without yielding money.
            if (target && IsCivilian(target->GetKind())) {
                auto* civilian = static_cast<OWElementActorNPC*>(target);
                if (civilian->mulMoney != 0) {
                    mulMoney += civilian->mulMoney;
                    civilian->mulMoney = 0;
                }
            }
        }
        return result;
    }
    case A::SitDown: {
        const OWorderResult result = play(A::SitDown);
        if (result == OWorderResult::Finished)
            SetStates(OWposture::Sitting, OWactionState::Idle);
        return result;
    }
    case A::Sit:
        // Sitting has no end of its own: whatever the animation returns, the order reports
        // Running, so it lasts until something else ends it.
        if (play(A::Sit) == OWorderResult::Started)
            SetStates(OWposture::Sitting, OWactionState::Idle);
        return OWorderResult::Running;
    case A::GetUpFromSeat: {
        const OWorderResult result = play(A::GetUpFromSeat);
        if (result == OWorderResult::Finished)
            SetStates(OWposture::Upright, OWactionState::Idle);
        return result;
    }
    case A::PointToDirection: {
        // The direction is read from the element on the first tick only, and the kind is tested
        // because just the generic element has properties. The mask keeps it within 0 to 15, so 18
        // becomes 2.
        if (mbFirstTick && mpCurrentElement && mpCurrentElement->mubKind == OWsequenceElementKind::Generic) {
            const auto* generic = static_cast<const OWSequenceElementGeneric*>(mpCurrentElement);
            mSprite.muwWantedDirection =
                static_cast<uint16_t>(generic->GetPropertyAsInteger(OWfield::Direction) & 15);
        }
        mSprite.Turn();
        const OWorderResult result = play(A::PointToDirection);
        if (result == OWorderResult::Finished)
            SetStates(OWposture::Upright, OWactionState::Idle);
        return result;
    }
    case A::ShowFace: {
        const OWanimationTable* table = mSprite.GetCurrentConversion();
        // Sprites whose conversion table has no row for ShowFace play the fallback instead;
        // without a table ShowFace itself is played.
        const bool lacking = table && (*table)[static_cast<size_t>(A::ShowFace)] == kNoAnimationRow;
        const OWorderResult result = play(lacking ? A::ShowFaceFallback : A::ShowFace);
        if (result == OWorderResult::Finished)
            SetStates(OWposture::Upright, OWactionState::Idle);
        return result;
    }
    default: return OWElementActorHuman::Execute(order);
    }
}

// Handles commands that need no order or animation. Those listed here share the ending below,
// while the others return through the base class, which is then responsible for the element's
// state.
bool OWElementActorNPC::ExecuteImmediately(OWSequenceElement* element)
{
    switch (element->mCommand) {
    case C::LockAI:
        if (mpBrain)
            mpBrain->ScriptLockAI(false);
        break;
    case C::UnlockAI:
        if (mpBrain)
            mpBrain->ScriptUnlockAI();
        break;
    case C::RevealBlip:
        if (mbBlip)
            RevealBlip();
        break;
    case C::Speak:
        if (element->mubKind == OWsequenceElementKind::Generic) {
            const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
            SayRemark(static_cast<OWremark>(generic->GetPropertyAsInteger(OWfield::Speech)),
                      static_cast<uint16_t>(generic->GetPropertyAsInteger(OWfield::SpeechFlags) & 0xFFFF));
        }
        break;
    default: return OWElementActorHuman::ExecuteImmediately(element);
    }
    // Reached even when there was no brain to lock or nothing to reveal, so the element still ends
    // as Done.
    element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    return true;
}

// True when nothing but AssertPosition and Wait elements follow. Move, AssertPosition, Wait
// qualifies; Move, Wait, Move does not. A postponed element, here or further along the chain, also
// makes it false.
bool OWElementActorNPC::IsLastRealAction(const OWSequenceElement* element) const
{
    if (element->mpPostponed)
        return false;
    const OWSequenceElement* next = element->mpNext;
    if (!next)
        return true;
    if (next->mCommand == C::AssertPosition || next->mCommand == C::Wait)
        return IsLastRealAction(next);
    return false;
}

// Tells the brain how an element ended. Elements with real work still behind them stay silent, so
// the brain does not decide anew in the middle of a sequence.
void OWElementActorNPC::SendCondolationCard(OWSequenceElement* element)
{
    OWElementActorHuman::SendCondolationCard(element);
    // mbHalting is set by Halt while it stops the elements, which keeps those stops from reaching
    // the brain as events.
    if (!mpBrain || !IsLastRealAction(element) || mpBrain->mbHalting)
        return;
    OWArtificialIntelligence& brain = *mpBrain;
    const OWsequenceState state = element->mState;
    const bool done = state == OWsequenceState::Done;
    const bool refused = state == OWsequenceState::Refused;
    const bool stopped = state == OWsequenceState::Stopped;
    switch (ReportOf(element->mCommand)) {
    case Report::Movement:
        if (done) {
            brain.Think(OWstimulusType::EventReachpoint);
        } else if (refused) {
            // A refusal while the NPC is too busy waits in the queue until the tick frees the brain.
            if (!brain.mbWasVeryBusy && IsVeryVeryBusy()) {
                NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Busy));
                brain.mbWasVeryBusy = true;
            }
            brain.Think(OWstimulusType::EventCouldntReachpoint);
        }
        return;
    case Report::Action:
        // Being stopped counts as done here; every other final state is reported as impossible.
        brain.Think(done || stopped ? OWstimulusType::EventDone : OWstimulusType::EventImpossible);
        return;
    case Report::Quiet:
        // Unlike an action, a refusal in this group passes without any event.
        if (done || stopped)
            brain.Think(OWstimulusType::EventDone);
        return;
    case Report::Wasp:
        if (done || refused || stopped)
            brain.Think(OWstimulusType::EventWaspAway);
        return;
    case Report::Wait:
        if (done)
            brain.Think(OWstimulusType::EventDone);
        return;
    case Report::None: return;
    }
}

// Stops the NPC without letting its brain react. The flag has to surround Stop, because
// SendCondolationCard reads it when the elements end.
void OWElementActorNPC::Halt()
{
    if (mpBrain)
        mpBrain->mbHalting = true;
    Stop(OWpriority::Preferred);
    if (mpBrain)
        mpBrain->mbHalting = false;
}

// The brain is put to sleep for good, and the NPC is taken off the other NPCs' lists of soldiers
// and partners, before the base class carries out the death.
void OWElementActorNPC::Kill(OWElement* killer)
{
    if (mpBrain) {
        mpBrain->SetAlertStatus(OWalert::Green, 1);
        mpBrain->SetState(OWaIState::Sleeping, OWsubstate::SleepingForever);
    }
    // Eyes that are already shut are left alone; setting them to closing would start the change
    // over again.
    if (mViewParameters.mubViewStatus != OWviewStatus::EyesClosed)
        SetViewStatus(OWviewStatus::EyesClosing);
    // The body is marked for announcement only when a player character did the killing; any other
    // killer, or none, clears the mark.
    mbAnnounceBody = IsPCElement(killer);
    if (mpBrain) {
        // No longer a rival lying about, nor one whom a looter has taken on.
        mpBrain->mbBrawlVictim = false;
        mpBrain->mbBrawlVictimHandled = false;
        mpBrain->SetEmoticon(OWemoticonType::None);
    }
    DeleteDetectableForAllNPC(this, OWdetectableType::Soldier);
    DeleteDetectableForAllNPC(this, OWdetectableType::Partner);
    OWElementActorHuman::Kill(killer);
}

// The base class decides whether consciousness changes, so the state is noted beforehand and
// compared afterwards. Another blow to an NPC that stays unconscious raises no event and leaves
// mbAnnounceBody as it was.
void OWElementActorNPC::SetConcussionOfTheBrain(uint16_t amount, OWElement* source, bool forced)
{
    const bool wasUnconscious = mbUnconscious;
    OWElementActorHuman::SetConcussionOfTheBrain(amount, source, forced);
    if (!mpBrain)
        return;
    if (wasUnconscious && !mbUnconscious) {
        // Only the sleep of unconsciousness ends this way: an NPC that Kill has put into
        // SleepingForever is not told that it is fit again.
        if (mpBrain->mSubstate == OWsubstate::SleepingUnconscious)
            mpBrain->Think(OWstimulusType::EventFitagain);
    } else if (!wasUnconscious && mbUnconscious) {
        // Suspects are dropped before the brain handles the event, so its reaction no longer finds
        // them.
        ClearAllSuspects();
        mpBrain->Think(OWstimulusType::EventLoseConsciousness);
        mbAnnounceBody = IsPCElement(source);
    }
}
