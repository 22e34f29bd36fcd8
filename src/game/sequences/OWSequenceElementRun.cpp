// Starting, finishing, stopping and postponing sequence elements.
#include "game/actors/OWElementActor.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <cassert>

namespace {
// The level's own instructions and those of things that are not characters stop like ordinary actions.
constexpr OWpriority kPriorityOfNonCharacters = OWpriority::Normal;

// These go to the engine even when the element has an owner, because ExecutedImmediately asks this
// question first.
bool IsEngineCommand(OWcommand command)
{
    switch (command) {
    case OWcommand::LockUser:
    case OWcommand::UnlockUser:
    case OWcommand::JumpCamera:
    case OWcommand::Timer:
    case OWcommand::SetActionAvailable:
    case OWcommand::SetCharacterAvailable:
    case OWcommand::TakeScroll: return true;
    default: return false;
    }
}

bool IsOwnerImmediateCommand(OWcommand command)
{
    switch (command) {
    case OWcommand::Teleport:
    case OWcommand::LockAI:
    case OWcommand::UnlockAI:
    case OWcommand::RevealBlip:
    case OWcommand::Speak:
    case OWcommand::StartCart:
    case OWcommand::StopCart:
    case OWcommand::ActivateCart:
    case OWcommand::DeactivateCart:
    case OWcommand::ReplaceAnimation:
    case OWcommand::RestoreAnimation: return true;
    default: return false;
    }
}
}   // namespace

// Must be true before mpOwner is cast to OWElementActor; Stop and Postpone both rely on it.
// Without an owner the answer is false.
bool OWSequenceElement::IsOwnedByCharacter() const
{
    return mpOwner && IsActor(mpOwner->GetKind());
}

// True means that the command has been handed to the engine or the owner and must not be queued;
// RegisterSequenceElementToGo relies on this. The state of the element is not changed here.
bool OWSequenceElement::ExecutedImmediately()
{
    if (IsEngineCommand(mCommand)) {
        OWEngine::mpEngine->PerformExecuteCommand(this);
        return true;
    }
    if (mCommand == OWcommand::ScriptMessage) {
        if (mpOwner)
            mpOwner->ExecuteImmediately(this);
        else
            OWEngine::mpEngine->PerformExecuteCommand(this);
        return true;
    }
    if (IsOwnerImmediateCommand(mCommand)) {
        assert(mpOwner && "this command is carried out by its owner");
        if (mpOwner)
            mpOwner->ExecuteImmediately(this);
        return true;
    }
    return false;
}

// An element stopped or refused while it stood in the queue is passed over here. Postponed
// elements come through the same way when they are released.
void OWSequenceElement::Go()
{
    if (mState != OWsequenceState::New && mState != OWsequenceState::Postponed)
        return;
    if (mpOwner)
        mpOwner->Instruct(this);
    else
        OWEngine::mpEngine->PerformExecuteCommand(this);
}

void OWSequenceElement::SetState(OWsequenceState state, OWstateFlags flags)
{
    // Setting the same state again has no effect, which keeps muwRunning right and tells the owner
    // only once. It also ends a state being passed along at an element that already has it.
    if (state == mState)
        return;
    const OWsequenceState previous = mState;
    mState = state;
    if (state == OWsequenceState::Running) {
        if (mpSequence)
            ++mpSequence->muwRunning;
        return;
    }
    // Counterpart of the increment above: each way out of Running passes here, so the count
    // matches the running elements.
    if (previous == OWsequenceState::Running && mpSequence)
        --mpSequence->muwRunning;

    switch (state) {
    // A refused element first releases the one waiting behind it, then goes on like a stopped one.
    // Stopping releases nothing.
    case OWsequenceState::Refused: StartPostponedSequenceElement(); [[fallthrough]];
    case OWsequenceState::Stopped:
        DeleteAllOrders();
        if (mpOwner)
            mpOwner->SendCondolationCard(this);
        PassStateOn(state, flags);
        return;
    case OWsequenceState::Done:
        // Orders, owner and sequence are left alone when Done follows another final state, though
        // mState has already changed.
        if (previous != OWsequenceState::New && previous != OWsequenceState::Postponed &&
            previous != OWsequenceState::Running)
            return;
        // A level command has no owner to be told.
        if (mpOwner)
            mpOwner->SendCondolationCard(this);
        if (mpSequence)
            mpSequence->Ready(this);
        StartPostponedSequenceElement();
        return;
    // Postponed ends up here, so its flags are not passed on and the following elements keep their
    // states.
    default: return;
    }
}

// FromNextStep spares the elements that share this step. With steps 1, 1, 2, 3 and the first one
// stopped, the second keeps its state while 2 and 3 are stopped, each handing AllFollowing to its
// successor.
void OWSequenceElement::PassStateOn(OWsequenceState state, OWstateFlags flags)
{
    if (flags.Has(OWstateFlag::AllFollowing)) {
        if (mpNext)
            mpNext->SetState(state, OWstateFlag::AllFollowing);
        return;
    }
    if (!flags.Has(OWstateFlag::FromNextStep))
        return;
    for (OWSequenceElement* next = mpNext; next; next = next->mpNext) {
        if (next->muwStep != muwStep) {
            next->SetState(state, OWstateFlag::AllFollowing);
            return;
        }
    }
}

// The priority is worked out on the first call and kept in mPriority. An element that compares
// lower than the given priority goes on itself but hands the request to its successor, which is
// judged by its own priority.
void OWSequenceElement::Stop(OWpriority priority)
{
    if (mPriority == OWpriority::Unset) {
        if (!IsOwnedByCharacter()) {
            mPriority = kPriorityOfNonCharacters;
        } else {
            const OWpriority given = static_cast<const OWElementActor*>(mpOwner)->DeterminePriority(this);
            mPriority = given == OWpriority::Lowest ? OWpriority::Normal : given;
        }
    }

    if (mPriority < priority) {
        if (mpNext) {
            mpNext->Stop(priority);
            // The link is cut, so that a state passed on later ends before the stopped part.
            if (mpNext->mState == OWsequenceState::Stopped)
                mpNext = nullptr;
        }
    } else if (mState == OWsequenceState::Running && mubKind == OWsequenceElementKind::Movement) {
        // A running walk halts by itself; what follows it is stopped.
        if (mpNext)
            mpNext->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    } else {
        SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    }

    // The waiting element is judged separately. Once stopped it must leave the slot, or
    // StartPostponedSequenceElement would register it again.
    if (mpPostponed) {
        mpPostponed->Stop(priority);
        if (mpPostponed->mState == OWsequenceState::Stopped)
            mpPostponed = nullptr;
    }
}

// Puts this element behind current, to be started when current is done or refused. There is one
// slot per element, so several waiting elements form a chain, and a conflict over the slot is
// decided by the owner if it is a character; otherwise the newcomer goes to the end.
void OWSequenceElement::Postpone(OWSequenceElement* current)
{
    if (OWSequenceElement* waiting = current->mpPostponed) {
        if (!IsOwnedByCharacter())
            return Postpone(waiting);
        switch (static_cast<OWElementActor*>(mpOwner)->DecidePriorities(waiting, this)) {
        case OWpriorityDecision::Drop:
            // What waits behind this element has to move first, because the refusal below would
            // start it at once.
            waiting->TakeOverPostponedSequenceElementFrom(this);
            SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            return;
        case OWpriorityDecision::Postpone: return Postpone(waiting);
        // The order becomes current, this element, then the one that was waiting; the slot of
        // current is filled below.
        case OWpriorityDecision::Interrupt: waiting->Postpone(this); break;
        case OWpriorityDecision::Replace:
            // The chain behind the replaced element is rescued before that element is stopped and
            // loses its place.
            TakeOverPostponedSequenceElementFrom(waiting);
            waiting->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
            break;
        }
    }

    // Once its last order has started, the element counts as done instead of waiting for another
    // turn. A move along a path is exempt and is postponed even then.
    if (mlistOrders.Size() != 0 && mCommand != OWcommand::MoveAlongPath &&
        mlistOrders[mlistOrders.Size() - 1]->mbStarted) {
        DeleteAllOrders();
        SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return;
    }
    current->mpPostponed = this;
    DeleteAllOrders();
    SetState(OWsequenceState::Postponed, OWstateFlag::FromNextStep);
}

// Appends the whole chain of other at the end of this one: with this, A and other, B, C the result
// is this, A, B, C, and other has nothing waiting.
void OWSequenceElement::TakeOverPostponedSequenceElementFrom(OWSequenceElement* other)
{
    if (!other->mpPostponed)
        return;
    OWSequenceElement* last = this;
    while (last->mpPostponed)
        last = last->mpPostponed;
    last->mpPostponed = other->mpPostponed;
    other->mpPostponed = nullptr;
}

void OWSequenceElement::StartPostponedSequenceElement()
{
    OWSequenceElement* waiting = mpPostponed;
    if (!waiting)
        return;
    if (waiting->mCommand == OWcommand::MoveAlongPath && waiting->mpOwner && mpOwner &&
        waiting->mpOwner->mSprite.mPosture != mpOwner->mSprite.mPosture) {
        // The path was made for the other posture: it is asked for again.
        waiting->DeleteAllOrders();
        waiting->mCommand = OWcommand::Move;
    }
    // The slot is emptied first, since registering may carry the element out within the same call.
    mpPostponed = nullptr;
    OWSequenceManager::mpInstance->RegisterSequenceElementToGo(waiting);
}
