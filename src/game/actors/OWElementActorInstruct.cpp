// Taking sequence elements: how an element is weighed against the one under way, what becomes of
// both, the plain commands of stopping and waiting, and the changes of pace and posture.
#include "game/actors/OWElementActor.h"

#include "game/level/OWEngine.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

// Postponed and running elements count as not ended. Instruct asks this again after calls that may
// have finished the element in the meantime.
bool HasEnded(const OWSequenceElement* element)
{
    switch (element->mState) {
    case OWsequenceState::Done:
    case OWsequenceState::Refused:
    case OWsequenceState::Stopped: return true;
    default: return false;
    }
}

bool IsDamage(OWcommand command)
{
    // This relies on the order of the enum: a command placed between Damage and NetDamage counts
    // as damage too, and Instruct then forces the Damage priority on it.
    return command >= OWcommand::Damage && command <= OWcommand::NetDamage;
}

// The rest state of a moving state: walking and running rest standing, and so on.
OWactionState RestState(OWactionState state)
{
    // SwordRunning becomes SwordIdle and ShieldWalking becomes ShieldHeld, so sword and shield are
    // kept at rest. States not listed, such as Parrying, come back unchanged.
    switch (state) {
    case OWactionState::Walking:
    case OWactionState::Running: return OWactionState::Idle;
    case OWactionState::SwordWalking:
    case OWactionState::SwordRunning: return OWactionState::SwordIdle;
    case OWactionState::ShieldWalking: return OWactionState::ShieldHeld;
    default: return state;
    }
}

// Priorities as the decision tables weigh them: the lowest counts as ordinary work, 2 and 3 as damage.
uint32_t Weighed(OWpriority priority)
{
    // The result serves the comparison alone. The element keeps its own mPriority, which Stop and
    // InvalidateMovements read unweighed.
    const auto value = static_cast<uint32_t>(priority);
    if (priority == OWpriority::Lowest)
        return static_cast<uint32_t>(OWpriority::Normal);
    if (value == 2 || value == 3)
        return static_cast<uint32_t>(OWpriority::Damage);
    return value;
}

bool IsRestricted(const OWSector* sector)
{
    // A null sector counts as unrestricted, and the cast is valid because IsMotionArea is tested
    // first.
    return sector && sector->IsMotionArea() && static_cast<const OWSectorMotionArea*>(sector)->mbRestricted;
}

}   // namespace

// False means the element was refused. True does not mean it has started: it may already be done,
// be postponed behind the current element, or be set aside as a seek. The transitions are made and
// the priorities weighed before the element takes the mpCurrentElement slot, and it is translated
// into orders after that.
bool OWElementActor::Instruct(OWSequenceElement* element)
{
    mbExecutionFrozen = false;
    if (element->mCommand == OWcommand::None) {
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return true;
    }
    // The change comes before the priority is determined: a generic wait that has no priority yet
    // gets Normal from DeterminePriority as a TimedWait, where Wait would have given it the Wait
    // priority.
    if (element->mCommand == OWcommand::Wait && element->mubKind == OWsequenceElementKind::Generic)
        element->mCommand = OWcommand::TimedWait;
    // A seek that brings its own follow-up sequence keeps it. Otherwise it takes the one held by
    // the actor.
    if (element->mCommand == OWcommand::Seek && element->mubKind == OWsequenceElementKind::Movement) {
        auto* seek = static_cast<OWSequenceElementMovement*>(element);
        if (!seek->mpPostSeekSequence && mpPostSeekSequence)
            seek->mpPostSeekSequence = std::move(mpPostSeekSequence);
    }

    // A door passage lets nothing in: a new walk waits, or is refused while the door is being passed.
    OWSequenceElement* current = mpCurrentElement;
    if (current && current->mPriority == OWpriority::Uninterruptible) {
        if (element->mCommand == OWcommand::Move && current->mCommand == OWcommand::PassDoor) {
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            return false;
        }
        // The element is postponed before any transition is made for it, so its posture and action
        // state are not recorded here while the passage is under way.
        element->Postpone(current);
        return true;
    }

    const OWposture posture = mSprite.mPosture;
    // Nothing needs changing, so the element is done without an order and the current element goes
    // on. StandUp counts as fulfilled in every posture but Crouched.
    if ((element->mCommand == OWcommand::Crouch && posture == OWposture::Crouched) ||
        (element->mCommand == OWcommand::StandUp && posture != OWposture::Crouched)) {
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return true;
    }

    element->mPosture = posture;
    // An element that is part of a movement starts from the live state, another one from rest. For
    // a running actor a walk records Running, while other work records Idle.
    element->mActionState = element->IsPartOfMovement() ? mActionState : RestState(mActionState);

    uint32_t action = 0;
    uint32_t postureFlags = 0;
    uint32_t final = 0;
    GetTransitionFlags(element, action, postureFlags, final);
    // The three steps run in this order and the first failure skips the rest. The element is then
    // refused before it has been weighed against the current one.
    if (!MakeActionTransition(element, action) || !MakePostureTransition(element, postureFlags) ||
        !MakeFinalActionTransition(element, final)) {
        element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    // The transitions may have ended the element themselves. Done and Stopped are still reported
    // as true.
    if (HasEnded(element))
        return element->mState != OWsequenceState::Refused;

    // A priority set by whoever launched the element is kept. Damage commands are the exception:
    // the next step overwrites whatever they carry.
    if (element->mPriority == OWpriority::Unset)
        element->mPriority = DeterminePriority(element);
    if (IsDamage(element->mCommand))
        element->mPriority = OWpriority::Damage;

    OWpriorityDecision decision = OWpriorityDecision::Replace;
    // The slot is read again, so that the element is weighed against what is under way after the
    // transition calls.
    current = mpCurrentElement;
    if (current) {
        decision = DecidePriorities(current, element);
        if (decision == OWpriorityDecision::Drop) {
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            return false;
        }
        if (decision == OWpriorityDecision::Postpone) {
            element->Postpone(current);
            return true;
        }
    }

    // The new element takes the slot before the old one changes state. If SendCondolationCard then
    // runs for the old element, its comparison with mpCurrentElement fails and the new element is
    // not cleared away.
    mpCurrentElement = element;
    if (current) {
        if (decision == OWpriorityDecision::Interrupt) {
            // An interrupted element waits behind the new one, whereas a replaced one is stopped
            // for good.
            current->Postpone(element);
        } else {
            // What waited behind the old element is handed over before that element is stopped, so
            // it now waits behind the new one.
            element->TakeOverPostponedSequenceElementFrom(current);
            current->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
        }
    }
    // Postponing or stopping the old element may have ended the new one or put another in its
    // place. Translating it then would give orders to an element that no longer holds the slot.
    if (HasEnded(element) || mpCurrentElement != element)
        return element->mState != OWsequenceState::Refused;

    // With no transition orders queued, nothing else leads the actor to the recorded state, so it
    // is set directly. A running actor given other work drops from Running to Idle here.
    if (element->mlistOrders.Size() == 0 && element->mActionState != mActionState)
        mActionState = element->mActionState;

    Translate(element);
    if (HasEnded(element))
        return element->mState != OWsequenceState::Refused;
    element->SetState(OWsequenceState::Running, OWstateFlag::FromNextStep);
    // The change to Running may itself have emptied or refilled the slot, so the steps below apply
    // only if the element still holds it.
    if (mpCurrentElement != element)
        return true;
    if (element->mCommand == OWcommand::Seek) {
        // The seek waits aside while its route walks for it.
        mpWaitingElement = element;
        // The empty slot is free for the elements of the route. Stop and the changes of pace still
        // reach the seek through mpWaitingElement.
        mpCurrentElement = nullptr;
        return true;
    }
    // An element translated into no orders has nothing to carry out and is done at once. Commands
    // that must last therefore need at least one order, as with the wait order in TranslateMove.
    if (element->mlistOrders.Size() == 0)
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    return true;
}

OWpriority OWElementActor::DeterminePriority(const OWSequenceElement* element) const
{
    // Instruct asks this only for elements whose priority is Unset. Commands not named below, Move
    // and Seek among them, are Normal. Teleport is Lowest, which Weighed counts as Normal when two
    // elements are compared.
    const OWcommand command = element->mCommand;
    if (command == OWcommand::PassDoor || command == OWcommand::FallOffShoulders)
        return OWpriority::Uninterruptible;
    if (IsDamage(command) || command == OWcommand::Collapse)
        return OWpriority::Damage;
    if (command == OWcommand::Weakness || command == OWcommand::Recover)
        return OWpriority::KnockOut;
    if (command == OWcommand::Crouch || command == OWcommand::StandUp)
        return OWpriority::Preferred;
    if (command == OWcommand::Wait)
        return OWpriority::Wait;
    if (command == OWcommand::Teleport)
        return OWpriority::Lowest;
    return OWpriority::Normal;
}

OWpriorityDecision OWElementActor::DecidePriorities(OWSequenceElement* older, OWSequenceElement* newer)
{
    using D = OWpriorityDecision;
    const uint32_t o = Weighed(older->mPriority);
    const uint32_t n = Weighed(newer->mPriority);
    constexpr uint32_t kWait = static_cast<uint32_t>(OWpriority::Wait);

    // Up to KnockOut the older element mostly holds its ground: waits are dropped and ordinary
    // work is postponed. With the older at 5, a newer 4 or 5 replaces it, 1 is dropped, and 8 is
    // postponed.
    if (o <= static_cast<uint32_t>(OWpriority::KnockOut)) {
        if (n >= kWait)
            return D::Drop;
        switch (o) {
        case 0: return D::Postpone;
        case 1: return (n == 4 || n == 5) ? D::Replace : D::Postpone;
        case 4:
            if (n == 1)
                return D::Drop;
            return n == 4 ? D::Replace : D::Postpone;
        default:   // 5
            if (n == 1)
                return D::Drop;
            return (n == 4 || n == 5) ? D::Replace : D::Postpone;
        }
    }
    // A waiting actor gives way to whatever comes, even another wait. Stop uses this by giving a
    // halted walk the Wait priority.
    if (o == kWait)
        return D::Replace;
    if (n >= kWait)
        return D::Drop;
    if (n == 0)
        return D::Replace;
    if (n == 1)
        return D::Interrupt;
    if (n == 4 || n == 5 || n == 6)
        return D::Replace;
    if (n == 7) {
        if (o == 6)
            return D::Postpone;
        if (o == 8) {
            // An older 8 is normally replaced by a newer 7. These three commands interrupt it
            // instead, so a walk at 8 that meets a Crouch at 7 is postponed and can resume
            // afterwards.
            const OWcommand command = newer->mCommand;
            if (command == OWcommand::QuitSwordfight || command == OWcommand::Crouch ||
                command == OWcommand::StandUp)
                return D::Interrupt;
        }
        return D::Replace;
    }
    // n == 8
    return o == 8 ? D::Replace : D::Postpone;
}

bool OWElementActor::CheckSequenceElementValidity(const OWSequenceElement*, bool) const
{
    return true;
}

void OWElementActor::Wait(OWpriority)
{
    mbExecutionFrozen = false;
    // Real work is left alone. The argument is not used: the new element carries the Wait
    // priority, so DecidePriorities lets later work replace it.
    if (mpCurrentElement && mpCurrentElement->mPriority != OWpriority::Wait)
        return;
    auto* wait = new OWSequenceElement(1, OWcommand::Wait, this);
    wait->mPriority = OWpriority::Wait;
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, wait);
}

void OWElementActor::Stop(OWpriority priority)
{
    if (OWSequenceElement* current = mpCurrentElement) {
        // Stopping may already empty or refill the slot, which is why the pointer is compared
        // before the element is read again.
        current->Stop(priority);
        // A walk that halts ends stopped, and anything may replace it.
        if (mpCurrentElement == current && current->mState == OWsequenceState::Running &&
            current->mubKind == OWsequenceElementKind::Movement && !(current->mPriority < priority))
            current->mPriority = OWpriority::Wait;
    }
    if (OWSequenceElement* waiting = mpWaitingElement)
        waiting->Stop(priority);
    // Elements not yet launched are in neither slot and would otherwise start after the stop.
    OWSequenceManager::mpInstance->StopNotYetLaunchedSequenceElements(this, priority);
}

void OWElementActor::SendCondolationCard(OWSequenceElement* element)
{
    if (element == mpWaitingElement) {
        // The seek forgets its route before any element of it is touched.
        mpWaitingElement = nullptr;
        mpSeekRoute = nullptr;
    }
    if (element == mpCurrentElement) {
        // The slot is emptied and anti-collision comes back on, since TranslateMove turns it off
        // for climbing and for ways off the map.
        mpCurrentElement = nullptr;
        if (element->mubKind == OWsequenceElementKind::Movement)
            mSprite.mbAntiCollision = true;
        const OWcommand command = element->mCommand;
        if (command == OWcommand::PassDoor)
            mSprite.mpGate = nullptr;
        // A door or a jump needs the full check of script zones, which goes by where the actor now
        // stands and not by the lines a step crossed.
        if (command == OWcommand::PassDoor || command == OWcommand::Jump) {
            UpdateScriptSectorsAfterFlight();
            // The rest of the old route would replace what waits behind the passage.
            const OWSequenceElement* waiting = element->mpPostponed;
            OWSequenceElement* next = element->mpNext;
            if (element->mState == OWsequenceState::Done && waiting && next) {
                const OWcommand kept = waiting->mCommand;
                // Commands in this list may run without ending the old route: a posture change
                // waiting behind a door leaves the next element in place, whereas a waiting Move
                // stops it.
                const bool spared =
                    kept == OWcommand::QuitSwordfight || kept == OWcommand::Crouch ||
                    kept == OWcommand::StandUp ||
                    (kept >= OWcommand::EnterStance && kept <= OWcommand::LeaveStanceAlternate);
                if (!spared &&
                    (next->mPriority == OWpriority::Normal || next->mPriority == OWpriority::Unset))
                    next->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
            }
        }
    }
    // Every card is passed on, also for elements in neither slot.
    OnSeekRouteCard(element);
}

// The changes of pace and posture: the element's own, then the path it walks or waits for.
void OWElementActor::MakeFast()
{
    const OWposture posture = mSprite.mPosture;
    // Someone carrying a body or a climber, or standing in a restricted area, keeps the present
    // pace. MakeSlow has no such condition.
    if (posture == OWposture::CarryingBody || posture == OWposture::CarryingClimber ||
        IsRestricted(mSprite.mpSector))
        return;
    // Both pointers are copied into the list before the loop starts, so a change of slot during
    // the first pass does not alter what the second visits.
    for (OWSequenceElement* element : {mpCurrentElement, mpWaitingElement}) {
        if (!element || element->mPriority == OWpriority::Wait)
            continue;
        element->MakeFast();
        if (element->mubKind == OWsequenceElementKind::Movement) {
            // An element waiting for its path has no path orders to rewrite, so the change goes to
            // the pathfinder, which holds the request. Otherwise PostProcessPath applies the new
            // pace to the orders.
            if (element->mCommand == OWcommand::WaitForPath)
                OWEngine::mpEngine->mpPathFinder->MakeFast(this);
            else
                PostProcessPath(element);
        }
    }
}

void OWElementActor::MakeSlow()
{
    for (OWSequenceElement* element : {mpCurrentElement, mpWaitingElement}) {
        // The Wait priority covers a walk halted by Stop as well as a plain wait, so neither is
        // given a new pace.
        if (!element || element->mPriority == OWpriority::Wait)
            continue;
        element->MakeSlow();
        if (element->mubKind == OWsequenceElementKind::Movement) {
            if (element->mCommand == OWcommand::WaitForPath)
                OWEngine::mpEngine->mpPathFinder->MakeSlow(this);
            else
                PostProcessPath(element);
        }
    }
}

void OWElementActor::MakeUpright()
{
    const OWposture posture = mSprite.mPosture;
    if (posture != OWposture::Upright && posture != OWposture::Crouched)
        return;
    // Player characters stay down in a restricted area, where DetermineMovementAnimation makes
    // them creep as well.
    if (IsRestricted(mSprite.mpSector) && (static_cast<uint32_t>(GetKind()) & OWelementKindBits::kNPCMask) ==
                                              static_cast<uint32_t>(OWelementKind::PC))
        return;
    bool handled = false;
    for (OWSequenceElement* element : {mpCurrentElement, mpWaitingElement}) {
        if (!element || element->mPriority == OWpriority::Wait)
            continue;
        element->MakeUpright();
        if (element->mubKind != OWsequenceElementKind::Movement && element->mCommand != OWcommand::Jump)
            continue;
        // A movement or a jump takes the new posture along with it. If neither slot holds one, a
        // crouched actor needs a StandUp element of its own.
        handled = true;
        if (element->mCommand == OWcommand::WaitForPath)
            OWEngine::mpEngine->mpPathFinder->MakeUpright(this);
        else
            PostProcessPath(element);
    }
    if (!handled && posture == OWposture::Crouched)
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0, new OWSequenceElement(1, OWcommand::StandUp, this));
}

void OWElementActor::MakeCrouched()
{
    const OWposture posture = mSprite.mPosture;
    // Only these two postures can change into each other here; a climbing or carrying actor
    // ignores the call. Unlike MakeUpright, this has no condition on restricted areas.
    if (posture != OWposture::Upright && posture != OWposture::Crouched)
        return;
    bool handled = false;
    for (OWSequenceElement* element : {mpCurrentElement, mpWaitingElement}) {
        if (!element || element->mPriority == OWpriority::Wait)
            continue;
        element->MakeCrouched();
        if (element->mubKind != OWsequenceElementKind::Movement && element->mCommand != OWcommand::Jump)
            continue;
        handled = true;
        if (element->mCommand == OWcommand::WaitForPath)
            OWEngine::mpEngine->mpPathFinder->MakeCrouched(this);
        else
            PostProcessPath(element);
    }
    // An actor that is already crouched needs no element, so repeated calls launch nothing for it.
    if (!handled && posture == OWposture::Upright)
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0, new OWSequenceElement(1, OWcommand::Crouch, this));
}
