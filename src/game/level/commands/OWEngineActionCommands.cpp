// The action the player chooses for the selection on a portrait or by key: choosing and dropping it,
// what choosing it starts or ends for each selected PC, the portrait's own actions, the teleport, and the
// small questions about actions that the game and the interface ask.
#include "game/level/OWEngine.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementProjectile.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <vector>

namespace {

// The debug shadow point floats this high over the ground clicked.
constexpr float kDebugShadowHeight = 45.0f;

// All three aiming heights count as drawn.
bool IsBowDrawn(OWactionState state)
{
    return state == OWactionState::BowAimed || state == OWactionState::BowAimedUp ||
           state == OWactionState::BowAimedDown;
}

// Choosing these actions leaves the selected PCs at what they are doing.
bool KeepsPCsGoing(OWaction action)
{
    // For any other action SelectAction stops the selected PCs first.
    return action == OWaction::None || action == OWaction::Hit || action == OWaction::HitHard ||
           action == OWaction::Strangle || action == OWaction::Heal;
}

// The item whose throw the trial projectile previews for a chosen action; none for other actions.
bool PreviewedItem(OWaction action, OWobjectType& type)
{
    // The type is written only when the answer is true; otherwise the caller's value stays as it
    // was.
    switch (action) {
    case OWaction::Bow: type = OWobjectType::Arrow; return true;
    case OWaction::Purse: type = OWobjectType::Purse; return true;
    case OWaction::Stone: type = OWobjectType::Stone; return true;
    case OWaction::Apple: type = OWobjectType::Apple; return true;
    case OWaction::Listen: type = OWobjectType::Listening; return true;
    case OWaction::Net: type = OWobjectType::Net; return true;
    case OWaction::Wasp: type = OWobjectType::WaspNest; return true;
    default: return false;
    }
}

}   // namespace

// For a PC outside the selection only the stored action changes. For a selected PC, or for none
// given, the whole selection is switched: the old action is ended, the new one stored, the PCs
// stopped and the preview set up. While recording, the PCs keep doing what they do and only the
// choice changes.
void OWEngine::SelectAction(OWElementActorPC* pc, OWaction action)
{
    const bool recording = mpMessenger->IsRecording();
    if (pc && mlistSelectedPCs.Find(pc) < 0) {
        pc->SetCurrentAction(action);
        return;
    }

    // The target and the preview belong to the action chosen before. With the trajectory hidden, a
    // throw outside a recording is refused until a new preview is shown.
    mpActionPC = nullptr;
    mpActionTarget = nullptr;
    mbTrajectoryShown = false;
    mpTrialProjectile->mTrajectory.clear();

    // The loops run over a copy, so they stay valid even if the calls in them change the
    // selection.
    const std::vector<OWElementActorPC*> selection(mlistSelectedPCs.begin(), mlistSelectedPCs.end());
    for (OWElementActorPC* each : selection) {
        // A PC who already has this action does not end it and begin again, though the stop
        // further down still applies to him.
        if (each->GetCurrentAction() == action)
            continue;
        // Must come before the new action is stored: UnSelectAction reads the current action to
        // know what to end, and leaves it at none.
        if (!recording)
            UnSelectAction(each);
        each->SetCurrentAction(action);
    }
    if (!recording && !KeepsPCsGoing(action)) {
        for (OWElementActorPC* each : selection) {
            // An archer who holds his bow drawn keeps it for the shot.
            if (action == OWaction::Bow && IsBowDrawn(each->GetActionState()))
                continue;
            each->Stop(OWpriority::Normal);
        }
    }

    OWobjectType item = OWobjectType::None;
    // Comes after the loop that stops the PCs, so that the order to ready the bow is not stopped
    // again.
    if (action == OWaction::Bow && !recording)
        ManageInputPreActionBow(false);
    if (PreviewedItem(action, item))
        mpTrialProjectile->SetObjectType(item);
    // Puts the shield back to its first step: the next click chooses whom to protect, and a choice
    // left from before is forgotten.
    if (action == OWaction::Shield || action == OWaction::BigShield) {
        mbShieldActionReady = true;
        mShieldVector = ZEGeoVector3D(0.0f, 0.0f, 0.0f);
        mpShieldPC = nullptr;
    }

    mbMultiSelecting = false;
    mbMultiUnselecting = false;
    mbMultiBoxDrawn = false;
    // The double click that may follow is the first use of the action, not a repeat of the click before.
    if (action != OWaction::None && !mpMessenger->IsSavedRecording())
        IgnoreMouseEvent(false, false, true);
}

// Ends what the current action has really begun. Posture or state is checked in each case, so a PC
// who chose the action but never started it gets no command.
void OWEngine::UnSelectAction(OWElementActorPC* pc)
{
    const auto launch = [this, pc](OWcommand command) {
        mpSequenceManager->LaunchSequenceElement("", 0, new OWSequenceElement(1, command, pc));
    };
    // A PC with opponents gets no closing command; only his choice is dropped.
    if (pc->mlistOpponents.Size() == 0) {
        const OWposture posture = pc->mSprite.mPosture;
        const OWactionState state = pc->GetActionState();
        switch (pc->GetCurrentAction()) {
        case OWaction::Bow:
            if (state == OWactionState::BowAimed || state == OWactionState::BowAimedUp) {
                // The stop comes first, so that it does not end the command launched after it.
                pc->Stop(OWpriority::Preferred);
                launch(OWcommand::PutBowAway);
            }
            break;
        case OWaction::HelpToClimb:
            if (posture == OWposture::OfferingShoulders || posture == OWposture::CarryingClimber)
                launch(OWcommand::StopHelpingToClimb);
            break;
        case OWaction::Listen:
            if (state == OWactionState::Listening)
                launch(OWcommand::StopListening);
            break;
        case OWaction::Beggar:
            if (posture == OWposture::Begging)
                launch(OWcommand::StopBegging);
            break;
        default: break;
        }
    }
    // Reached in every case, whether or not something had to be ended.
    mbTrajectoryShown = false;
    pc->SetCurrentAction(OWaction::None);
}

// Works through a launched command for each selected PC; the stored action is not changed here.
void OWEngine::ResetAction()
{
    const std::vector<OWElementActorPC*> selection(mlistSelectedPCs.begin(), mlistSelectedPCs.end());
    for (OWElementActorPC* pc : selection)
        mpSequenceManager->LaunchSequenceElement("", 0, new OWSequenceElement(1, OWcommand::ResetAction, pc));
}

// Only the first selected PC readies his bow, even when several are selected. If he already has it
// drawn he is left alone, so the aim is not interrupted.
void OWEngine::ManageInputPreActionBow(bool recording)
{
    if (recording || mlistSelectedPCs.Size() == 0)
        return;
    OWElementActorPC* archer = mlistSelectedPCs[0];
    if (IsBowDrawn(archer->GetActionState()))
        return;
    archer->Stop(OWpriority::Preferred);
    mpSequenceManager->LaunchSequenceElement("", 0, new OWSequenceElement(1, OWcommand::ReadyBow, archer));
    archer->HeroSpeaking(OWheroSpeech::Acknowledge, 0, OWElementActorPC::kAnyVariant);
}

// Shield and heal are the actions handled here; any other is ignored. The PC of the portrait is
// passed on as the target, so no one has to be looked up under the point, which is given as zero.
void OWEngine::PerformPortraitAction(OWElementActorPC* pc, OWaction action)
{
    const bool recording = mpMessenger->IsRecording();
    if (action == OWaction::Shield || action == OWaction::BigShield)
        ManageInputActionShield(ZEGeoPoint2D(0.0f, 0.0f), recording, false, pc);
    else if (action == OWaction::Heal)
        ManageInputActionHeal(ZEGeoPoint2D(0.0f, 0.0f), recording, false, pc);
}

bool OWEngine::ManageInputProcessTeleport(const ZEGeoPoint2D& point)
{
    if (mlistSelectedPCs.Size() != 0) {
        const std::vector<OWElementActorPC*> selection(mlistSelectedPCs.begin(), mlistSelectedPCs.end());
        // The others keep their places around the first.
        const ZEGeoVector2D offset(selection.front()->mSprite.mpointMapPosition, point);
        for (OWElementActorPC* pc : selection) {
            // With the first PC at (100, 100), the second at (120, 90) and a click at (300, 200),
            // the offset is (200, 100) and the second goes to (320, 190).
            const ZEGeoPoint2D goal = pc->mSprite.mpointMapPosition + offset;
            // The sector and layer under the pointer are used for all of them, also for those
            // whose own goal lies some way off the click.
            mpSequenceManager->LaunchSequenceElement(
                "", 0,
                new OWSequenceElementMovement(1, OWcommand::Teleport, pc, OWanimation::Run, goal,
                                              mpMouseSector, muwMouseLayer, 0.0f, {}));
        }
    } else if (mbDebugShadowMode) {
        ZEGeoPoint3D ground;
        mpFastFindGrid->Convert2DTo3D(ground, point, OWsightObstacleType::Picking);
        mDebugShadowPoint = ZEGeoPoint3D(ground.x, ground.y, ground.z + kDebugShadowHeight);
    }
    // True in every case, even when nothing was moved.
    return true;
}

// A slot counts as filled when it holds a sequence, or when its kind is something other than
// sequences and so needs none. A missing PC or a slot number out of range gives false.
bool OWEngine::HasQuickAction(OWElementActorPC* pc, uint16_t slot) const
{
    if (!pc || slot >= OWElementActorPC::kQuickActionSlotCount)
        return false;
    return pc->mpQuickActionSequence[slot] != nullptr ||
           pc->mulQuickActionKind[slot] != OWquickitos::Sequences;
}

bool OWEngine::IsLockpickSelected() const
{
    // Needs exactly one selected PC; the size is tested first, so the first entry exists when it
    // is read.
    return mlistSelectedPCs.Size() == 1 && mlistSelectedPCs[0]->HasContextualAction(OWaction::Lockpick);
}

OWanimation OWEngine::RetrieveAction(OWElementActorPC* pc) const
{
    // Each link may be missing: no PC, no element being played, or no order in it. Any of these
    // ends in the animation None.
    const OWSequenceElement* element = pc ? pc->mpCurrentElement : nullptr;
    const OWOrder* order = element ? element->GetCurrentOrder() : nullptr;
    return order ? order->mAnimation : OWanimation::None;
}

bool OWEngine::CanReload() const
{
    return mlistSelectedPCs.Size() != 0;
}
