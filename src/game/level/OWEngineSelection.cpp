// The selection: the PCs the player commands, in the order they were chosen, the hero always first.
// It changes only in answer to the messenger's selection messages; the boxes ask the messenger for
// those messages too, so that the game object sees every change after the engine.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWMissionProfile.h"

namespace {
constexpr uint16_t kMarkThickness = 2;

// Keeps the two rules of the selection: no PC appears twice, and the one for whom IsTarlen is true
// stands first. GetFirstSelectedPC and the pointers built on it depend on that order.
void InsertInSelection(ZEList<OWElementActorPC*>& selection, OWElementActorPC* pc)
{
    if (selection.Find(pc) >= 0)
        return;
    if (pc->IsTarlen())
        selection.InsertFirst(pc);
    else
        selection.InsertLast(pc);
}

bool HasActionInAnyForm(const OWElementActorPC* pc, OWaction action)
{
    return pc->HasAction(action) || pc->HasContextualAction(action);
}

}   // namespace

// With a PC, selects him alone or adds him; with null, selects every selectable PC and ignores add
// and speak. A PC who cannot be selected leaves the selection untouched and gives false.
bool OWEngine::SelectPC(OWElementActorPC* pc, bool add, bool speak)
{
    if (pc != nullptr) {
        if (!IsSelectable(pc))
            return false;
        if (!add)
            mlistSelectedPCs.Destroy();
        InsertInSelection(mlistSelectedPCs, pc);
        if (speak)
            pc->HeroSpeaking(OWheroSpeech::Selected, 0, OWElementActorPC::kAnyVariant);
    } else {
        // The old selection is gone before the new one is gathered. If no PC is selectable, the
        // answer is false, the selection stays empty and no action message is sent.
        mlistSelectedPCs.Destroy();
        for (OWElementActorPC* each : marrayPCs)
            if (IsSelectable(each))
                InsertInSelection(mlistSelectedPCs, each);
        if (mlistSelectedPCs.Size() == 0)
            return false;
    }

    OWMessenger& messenger = GetMessenger();
    // A group has no common action: each member drops his own, and the messenger is told of action
    // 0 with no PC. A single PC brings his current action back instead.
    if (mlistSelectedPCs.Size() > 1) {
        // A copy: dropping an action may send messages that reach the selection.
        const ZEList<OWElementActorPC*> selected = mlistSelectedPCs;
        for (OWElementActorPC* each : selected)
            UnSelectAction(each);
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, nullptr, 0));
    } else {
        // Exactly one PC is left at this point, since both ways above end with at least one in the
        // list.
        OWElementActorPC* only = mlistSelectedPCs.Get(0);
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, only,
                                             static_cast<uint32_t>(only->GetCurrentAction())));
    }
    return true;
}

// Null empties the selection. Asking for a PC who is not selected changes nothing and still
// answers true. Unlike SelectPC, this sends no action message.
bool OWEngine::UnselectPC(OWElementActorPC* pc)
{
    if (pc == nullptr) {
        mlistSelectedPCs.Destroy();
        return true;
    }
    const int index = mlistSelectedPCs.Find(pc);
    if (index >= 0)
        mlistSelectedPCs.Delete(static_cast<unsigned int>(index));
    return true;
}

void OWEngine::PerformMultiSelection()
{
    // The box starts as the point where the drag began and grows to take in its end, so dragging
    // up and to the left works as well as down and to the right.
    ZEGeoBoundingBox2D box(mMultiBoxStart);
    box.Expand(mMultiBoxEnd);
    OWMessenger& messenger = GetMessenger();
    // The message with no PC stands for the whole selection. It must go out before the PCs in the
    // box are added, or it would remove them again. With the key held, the box adds to what is
    // already selected.
    if (!messenger.IsMultiSelectKeyHeld())
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
    for (unsigned int i = 0; i < marrayPCs.Size(); ++i) {
        OWElementActorPC* pc = marrayPCs.Get(i);
        if (pc->mbAvailable && pc->GetBoundingBox().IsIntersecting(box))
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_ADD_CHARACTER_WITH_ECHO, pc));
    }
    mbMultiSelecting = false;
    mbMultiBoxDrawn = false;
    IgnoreMouseEvent(false, false, true);
}

void OWEngine::PerformMultiUnSelection()
{
    ZEGeoBoundingBox2D box(mMultiBoxStart);
    box.Expand(mMultiBoxEnd);
    OWMessenger& messenger = GetMessenger();
    for (unsigned int i = 0; i < marrayPCs.Size(); ++i) {
        OWElementActorPC* pc = marrayPCs.Get(i);
        // Only PCs already selected get a message; the others in the box would have nothing to
        // lose.
        if (pc->mbAvailable && IsSelected(pc) && pc->GetBoundingBox().IsIntersecting(box))
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, pc));
    }
    mbMultiUnselecting = false;
    mbMultiBoxDrawn = false;
}

// Null asks a different question: whether anybody is selected at all.
bool OWEngine::IsSelected(OWElementActorPC* pc) const
{
    if (pc == nullptr)
        return mlistSelectedPCs.Size() != 0;
    return mlistSelectedPCs.Find(pc) >= 0;
}

bool OWEngine::IsSelectable(OWElementActorPC* pc) const
{
    return pc != nullptr && pc->IsSelectable();
}

OWElementActorPC* OWEngine::GetSelectedPC(uint16_t index) const
{
    return mlistSelectedPCs.Get(index);
}

// Outlines the active PCs who have an action, as their own or as a contextual one. It does nothing
// unless the campaign has a current mission with a profile set in Brackfell.
void OWEngine::MarkPCWithAction(OWaction action)
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    const OWMission* mission = campaign != nullptr ? campaign->GetCurrentMission() : nullptr;
    if (mission == nullptr || mission->mpProfile == nullptr ||
        mission->mpProfile->location != OWmissionLocation::Brackfell)
        return;
    for (OWElementActorPC* pc : marrayPCs) {
        if (!pc->IsActive())
            continue;
        bool has = HasActionInAnyForm(pc, action);
        // Either way of carrying a body answers for carrying.
        if (action == OWaction::BramletCarry)
            has = has || HasActionInAnyForm(pc, OWaction::FarmerCarry);
        if (has)
            pc->Mark(OWoutlineColour::Focus, kMarkThickness);
    }
}
