// The commands that scripts put in sequences for the level itself rather than for a character: locking
// the user, moving the camera, timers, dialogues, messages to the level script, and the availability of
// actions and characters.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementScroll.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuDialogue.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequenceElementGeneric.h"

namespace {

constexpr float kScriptedCameraSpeed = 2.0f;

// Returns nothing, which lets the cases below act, complete and leave in one return statement.
void Complete(OWSequenceElement* element)
{
    element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
}

// Null when the element has no owner or the owner is not a player character, since dynamic_cast
// turns both into null.
OWElementActorPC* OwnerPC(const OWSequenceElement* element)
{
    return dynamic_cast<OWElementActorPC*>(element->mpOwner);
}

}   // namespace

// Carries out one sequence element. Most commands act at once and mark the element done here;
// camera moves, zooms, timers and dialogues return with it still open, and something else has to
// finish it. A command not listed is left untouched.
void OWEngine::PerformExecuteCommand(OWSequenceElement* element)
{
    if (element == nullptr)
        return;
    OWMessenger& messenger = GetMessenger();
    // Null when the element is of another class. The properties exist only on the generic one, so
    // each case that reads them tests this first.
    auto* generic = dynamic_cast<OWSequenceElementGeneric*>(element);
    switch (element->mCommand) {
    case OWcommand::LockUser:
        messenger.ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_LOCK_USER));
        return Complete(element);
    case OWcommand::UnlockUser:
        messenger.ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_UNLOCK_USER));
        return Complete(element);
    case OWcommand::MoveCamera:
        if (generic == nullptr)
            return;
        // Settles an earlier camera element before its pointer is overwritten on the next line;
        // otherwise nothing here would refer to that element any more.
        CompleteCameraSequenceElement();
        mpCameraSequenceElement = element;
        // The camera lets go of the actor it was following, so that the scripted move alone
        // directs it.
        SelectFollowElement(nullptr);
        mCameraStart = generic->GetPropertyAs2DPoint(OWfield::MapPoint);
        mCameraTarget = OWScriptOperations::CheckLocationIsValidForCamera(mCameraStart);
        muwCameraSteps = static_cast<uint16_t>(generic->GetPropertyAsInteger(OWfield::CameraSteps));
        mfCameraSpeed = kScriptedCameraSpeed;
        muwCameraRamp = 0;
        // Not completed here: the element stays in mpCameraSequenceElement while the camera
        // travels.
        return;
    case OWcommand::JumpCamera:
        if (generic == nullptr)
            return;
        CompleteCameraSequenceElement();
        SelectFollowElement(nullptr);
        mViewOrigin = OWScriptOperations::CheckLocationIsValidForCamera(
            generic->GetPropertyAs2DPoint(OWfield::MapPoint));
        // The view has moved in one step, so what was drawn for the old origin no longer fits and
        // is marked invalid.
        mbViewSurfaceValid = false;
        return Complete(element);
    case OWcommand::SetZoom:
        if (generic == nullptr)
            return;
        CompleteCameraSequenceElement();
        // Sets a target and keeps the element open, as MoveCamera does, but leaves the followed
        // actor alone.
        mfTargetZoom = generic->GetPropertyAsFloat(OWfield::Zoom);
        mpCameraSequenceElement = element;
        return;
    case OWcommand::DisplayMap:
        if (generic == nullptr)
            return;
        // With no minimap there is nothing to show, yet the element still completes and does not
        // hold up its sequence.
        if (OWMinimap::mpMinimap)
            OWMinimap::mpMinimap->DisplayMap(generic->GetPropertyAsBoolean(OWfield::ShowMap), false);
        return Complete(element);
    case OWcommand::Timer:
        // Entered once even if the command is performed again for the same element. It stays open
        // while it is in the list.
        if (generic != nullptr && mlistTimedSequenceElements.Find(generic) < 0)
            mlistTimedSequenceElements.InsertLast(generic);
        return;
    case OWcommand::PlayDialogue:
        // Both run their own modal loop and mark the element done once the player has read to the end.
        OWMenuDialogue::Display(element);
        // Sent after the modal loop has returned, so that input gathered during the dialogue does
        // not carry over into the level.
        messenger.ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
        return;
    case OWcommand::DisplayPopupText:
        OWMenuPopupScroll::Display(element);
        messenger.ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
        return;
    case OWcommand::LockCameraOn: {
        CompleteCameraSequenceElement();
        // The target comes from the interaction class, not the generic one. If the element is of
        // another class, or its target is not an actor, the camera follows nobody and the command
        // still completes.
        const auto* interaction = dynamic_cast<OWSequenceElementInteraction*>(element);
        SelectFollowElement(interaction != nullptr ? dynamic_cast<OWElementActor*>(interaction->mpTarget)
                                                   : nullptr);
        if (OWTitbits::mpTitbitsManager)
            OWTitbits::mpTitbitsManager->RemoveLock();
        return Complete(element);
    }
    case OWcommand::ClearCameraLock:
        CompleteCameraSequenceElement();
        SelectFollowElement(nullptr);
        return Complete(element);
    case OWcommand::ScriptMessage:
        // With scripts switched off the message is dropped, but the element is done all the same
        // and the sequence goes on.
        if (gGlobalOptions.bScriptsEnabled && generic != nullptr)
            IEngineScript::ProcessMessage(
                static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::Message)),
                static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::MessageArgument1)),
                static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::MessageArgument2)));
        return Complete(element);
    case OWcommand::FreezeAll:
    case OWcommand::FreezeAllAlternate:
        // Completed before the freeze is applied, unlike the other cases that finish here, so the
        // element is already done when FreezeAll runs.
        Complete(element);
        if (generic != nullptr)
            OWScriptOperations::FreezeAll(generic->GetPropertyAsBoolean(OWfield::Freeze));
        return;
    case OWcommand::SetActionAvailable: {
        OWElementActorPC* pc = OwnerPC(element);
        // Without a player character as owner no message is sent, and the element completes
        // anyway.
        if (generic != nullptr && pc != nullptr) {
            const bool available = generic->GetPropertyAsBoolean(OWfield::ActionAvailable);
            messenger.ForwardMessage(OWMessagePC(
                available ? OWsubTypePCMessage::MSG_ENABLE_ACTION : OWsubTypePCMessage::MSG_DISABLE_ACTION,
                pc, static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::Action))));
        }
        return Complete(element);
    }
    case OWcommand::SetCharacterAvailable: {
        OWElementActorPC* pc = OwnerPC(element);
        if (generic != nullptr && pc != nullptr) {
            // The flag is set before the message goes out, so a receiver that looks at the
            // character sees the new state.
            pc->mbAvailable = generic->GetPropertyAsBoolean(OWfield::CharacterAvailable);
            messenger.ForwardMessage(OWMessagePC(pc->mbAvailable ? OWsubTypePCMessage::MSG_ENABLE_CHARACTER
                                                                 : OWsubTypePCMessage::MSG_DISABLE_CHARACTER,
                                                 pc));
        }
        return Complete(element);
    }
    case OWcommand::TakeScroll:
        if (generic != nullptr) {
            auto* scroll =
                dynamic_cast<OWElementScroll*>(generic->GetPropertyAsPointerToElement(OWfield::Scroll));
            // Becomes null when the property names no player character. Only the scroll is tested
            // below, so IsTaken can be handed a null taker.
            auto* taker =
                dynamic_cast<OWElementActorPC*>(generic->GetPropertyAsPointerToElement(OWfield::ScrollTaker));
            if (scroll != nullptr)
                scroll->IsTaken(taker);
        }
        return Complete(element);
    default: return;
    }
}
