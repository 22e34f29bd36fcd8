// The actor's tick: placements, the lift it holds, idling, one step of the current order, the waits
// that end by themselves, the lines crossed and the script's view of the action.
#include "game/actors/OWElementActor.h"

#include "game/core/OWGlobalOptions.h"
#include "game/map/OWGate.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorLift.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sprites/OWSprite.h"

namespace {

bool IsWaitCommand(OWcommand command)
{
    return command == OWcommand::TimedWait || command == OWcommand::Wait || command == OWcommand::WaitForLift;
}

}   // namespace

// Both tests are needed: a Wait at any other priority was not started by Hourglass as idling and
// must not be restarted by it.
bool OWElementActor::IsIdleWait(const OWSequenceElement* element) const
{
    return element && element->mCommand == OWcommand::Wait && element->mPriority == OWpriority::Wait;
}

bool OWElementActor::Hourglass()
{
    // Read before the base tick runs, so a placement that was pending when the tick began is still
    // known afterwards.
    const bool placedOnMap = mbPendingMap;
    OWElement::Hourglass();
    if (placedOnMap)
        UpdateScriptSectorsAfterFlight();

    // A placement of this tick crosses no line.
    mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    mSprite.mpointSpritePositionPrevious = mSprite.mpointSpritePosition;
    const ZEGeoPoint2D startPosition = mSprite.mpointMapPosition;
    const uint16_t startDirection = mSprite.muwDirection;

    if (!mbExecutionFrozen) {
        const OWcommand command = GetCommand();
        // A lift is let go once the actor's sector is no longer the lift, except while it passes a
        // door or waits for a lift, when the hold is kept though the actor stands elsewhere.
        if (mpOccupiedLift && mSprite.mpSector != mpOccupiedLift && command != OWcommand::PassDoor &&
            command != OWcommand::WaitForLift)
            ReleaseLift();

        // Idling starts here rather than when an element ends, so that no idle frame comes between two
        // steps of a sequence.
        const OWSequenceElement* current = mpCurrentElement;
        // An idle wait is started anew when the posture or action state it was made for no longer
        // fits the actor, but only at its last order, so orders before it still play out.
        if (!current || (IsIdleWait(current) && current->mlistOrders.Size() == 1 &&
                         (current->mPosture != mSprite.mPosture || current->mActionState != mActionState)))
            Wait(OWpriority::Wait);

        OWSequenceElement* element = mpCurrentElement;
        OWOrder* order = GetCurrentOrder();
        // An ID of 0xFFFFFFFF stands for no order. Execute sees mbFirstTick as true only when the
        // ID differs from the last tick's: IDs 7, 7, 8 give true, false, true if another ID ran
        // before.
        const uint32_t orderID = order ? order->mulID : 0xFFFFFFFF;
        mbFirstTick = orderID != mulLastOrderID;
        mulLastOrderID = orderID;
        const OWorderResult result = Execute(order);
        mbFirstTick = false;
        // A brain or a script may have ended the element inside Execute: only a result for the same
        // element and order still counts.
        if (element && element == mpCurrentElement) {
            OWOrder* now = GetCurrentOrder();
            // Having no order before and after Execute counts as the same order, so a result is
            // honoured then too.
            const bool sameOrder = order ? (now && now->mulID == orderID) : now == nullptr;
            if (sameOrder) {
                switch (result) {
                case OWorderResult::ActionFrame:
                    if (now)
                        now->mbStarted = true;
                    break;
                case OWorderResult::Finished: DoNextOrder(); break;
                case OWorderResult::Failed:
                    element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
                    break;
                default: break;
                }
            }
        }

        // Waits end here and not through a finished order. A frozen world skips this, so a timed
        // wait does not count down meanwhile.
        if (mpCurrentElement && IsWaitCommand(mpCurrentElement->mCommand) &&
            mpCurrentElement->mlistOrders.Size() <= 1 && !OWSprite::IsWorldFrozen()) {
            // A waiting actor turns here only if Execute left the direction unchanged, otherwise
            // it would turn twice in one tick.
            const OWposture posture = mSprite.mPosture;
            if ((posture == OWposture::Upright || posture == OWposture::Crouched ||
                 posture == OWposture::LeaningOut) &&
                mSprite.muwDirection == startDirection)
                mSprite.Turn();
            RunWaitAtEnd();
        }

        // Measured from the position after any placement of this tick; an airborne actor is not
        // checked.
        if (!(mSprite.mpointMapPosition == startPosition) && mSprite.mPosture != OWposture::Airborne)
            CheckForLineCrossing();
    }

    const OWanimation action = GetAnimation();
    // Runs for a frozen actor too. The code is remembered even without a script, so one bound
    // later hears only of later changes.
    if (action != mLastActionCode) {
        if (gGlobalOptions.bScriptsEnabled && IsBound()) {
            OWElement* previous = OWScript::pScriptThis;
            OWScript::pScriptThis = this;
            IActorScript::ActionChange(static_cast<uint32_t>(action), static_cast<uint32_t>(mLastActionCode));
            OWScript::pScriptThis = previous;
        }
        mLastActionCode = action;
    }
    return true;
}

void OWElementActor::RunWaitAtEnd()
{
    OWSequenceElement* wait = mpCurrentElement;
    switch (wait->mCommand) {
    case OWcommand::TimedWait:
        // The counter is tested before it is lowered: starting at 2 it goes to 1, then 0, and the
        // third tick ends the wait.
        if (mulWaitCounter == 0)
            wait->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        else
            --mulWaitCounter;
        return;
    case OWcommand::WaitForLift: AskLift(); return;
    default: return;
    }
}

void OWElementActor::DoNextOrder()
{
    OWSequenceElement* element = mpCurrentElement;
    OWOrder* order = element->GetCurrentOrder();
    if (IsWaitCommand(element->mCommand) && order && element->mlistOrders.Size() == 1) {
        // The last order of a wait goes on: the same animation, taken as new.
        order->NewID();
        return;
    }
    if (element->mCommand == OWcommand::PassDoor && !mbDoorCrossed && order &&
        element->mubKind == OWsequenceElementKind::Movement) {
        auto* passage = static_cast<OWSequenceElementMovement*>(element);
        const bool last = element->mlistOrders.Size() == 1;
        const OWDoor* door = passage->mpGate && passage->mpGate->mKind == OWgateKind::Door
                                 ? static_cast<const OWDoor*>(passage->mpGate)
                                 : nullptr;
        // The crossing happens when the order leading to the door's point ends, or at the last
        // order if none did; mbDoorCrossed keeps it from happening twice. A gate that is no door
        // is crossed at the last order.
        if (last || (door && order->mPoint == door->mDoorPoint)) {
            mbDoorCrossed = true;
            PassDoor(passage->mpGate, passage->muwDirection != 0);
            // PassDoor may have ended or replaced the element; then it must not be advanced.
            if (mpCurrentElement != element)
                return;
        }
    }
    if (element->Proceed())
        return;

    // The animations that end by holding their last frame go on as a held pose.
    if ((element->mCommand == OWcommand::PlayAnimationLoop ||
         element->mCommand == OWcommand::PlayAnimationFreeze) &&
        element->mubKind == OWsequenceElementKind::Generic) {
        const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
        auto* hold = new OWSequenceElementGeneric(1, OWcommand::HoldAnimation, this);
        hold->SetProperty(OWfield::Animation, generic->GetPropertyAsInteger(OWfield::Animation));
        const auto progression = element->mCommand == OWcommand::PlayAnimationLoop
                                     ? OWframeProgression::PROGRESSION_LOOP_SILENT
                                     : OWframeProgression::PROGRESSION_LAST_FRAME;
        // Ticks carries the frame progression here: a loop goes on as PROGRESSION_LOOP_SILENT, a
        // freeze stays as PROGRESSION_LAST_FRAME.
        hold->SetProperty(OWfield::Ticks, static_cast<int>(progression));
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, hold);
        return;
    }
    if (element->mPriority == OWpriority::Wait)
        element->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    else
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
}
