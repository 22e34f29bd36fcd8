// The soldier under the pointer: a target for the sword and for strangling, the double status bar, and
// the attack that a click on him sends the player character to.
#include "game/actors/npc/OWElementActorSoldier.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using F = OWfocus;

// A bit of the click word, tested with a mask, so other bits may be set beside it: 0x9 still
// counts as a double click.
constexpr uint32_t kDoubleClick = 0x8;
constexpr uint16_t kAttackIcon = 9;

// Without a messenger nothing is being recorded. A true answer therefore also proves that the
// messenger exists, and MouseClicked relies on this when it uses GetInstance() without a check.
bool IsRecording()
{
    const OWMessenger* messenger = OWMessenger::GetInstance();
    return messenger != nullptr && messenger->IsRecording();
}

// The point of a table's jump line across from the soldier: as far from the line's second end as the
// soldier's nearest point of the opposite line lies from that line's first end.
ZEGeoPoint2D TableSide(const OWLineJump& line, const ZEGeoPoint2D& soldier)
{
    const ZEGeoVector2D along(line.p0, line.p1);
    const OWLineJump* opposite = line.mpPartner;
    // Without a partner line there is nothing to measure against, and a line of no length has no
    // direction to normalise.
    if (opposite == nullptr || along.SquareNorm() == 0.0f)
        return line.GetMiddle();
    // The parameter t is a fraction of the opposite line. With this line from (0,0) to (100,0),
    // the opposite one from (100,50) to (0,50) and the soldier nearest to (75,50), t is 0.25, the
    // distance is 25 and the result is (75,0).
    const float t = opposite->ComputeNearestPoint(soldier);
    const float length = ZEGeoVector2D(opposite->p0, opposite->p1).Norm();
    return line.p1 - along.GetNormalized() * (t * length);
}

}   // namespace

bool OWElementActorSoldier::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    if (!IsActive())
        return false;
    // Answered before the multiple selection test, so that refusal does not apply to choosing an
    // NPC.
    if (focus == F::ChooseNPC)
        return OWElementActorNPC::IsFocusable(point, pc, focus);
    if (IsMultipleSelectionRefused(focus))
        return false;
    const bool down = IsOutOfOrder();
    switch (focus) {
    case F::Sword:
        // A rider can be taken on with the sword unless he is running; a soldier on foot may be in
        // any action state.
        return !mbBlip && !down && GetCamp() != 0 && (!IsRider() || mActionState != OWactionState::Running) &&
               IsPixel(point, false);
    case F::Strangle:
        if (!IsRecording())
            return !mbBlip && GetCamp() != 0 && !down && !IsVIP() && !IsRider() && IsPixel(point, false);
        // While recording, a blip is accepted without looking at camp, rank or horse. A soldier
        // who is not a blip must still pass those tests, but only death rules him out here, not
        // every way of being out of order.
        return (mbBlip || (!IsDead() && GetCamp() != 0 && !IsVIP() && !IsRider())) && IsPixel(point, true);
    default: return OWElementActorNPC::IsFocusable(point, pc, focus);
    }
}

OWChange* OWElementActorSoldier::MouseFocus(OWElementActorPC* pc)
{
    // Tested first, so a dead or unconscious soldier does not get the double status bar from here.
    if (IsDead() || mbUnconscious)
        return OWElementActorNPC::MouseFocus(pc);
    mbShowDoubleStatusBar = true;
    // Only IsTarlen() opens a VIP to attack. Any other character gets the NoGo cursor and no
    // outline, though the status bar flag above is set for both.
    if (!IsVIP() || pc->IsTarlen()) {
        SetOutlineOn();
        mChange.SetAsMouseChange(OWcursor::Sword, 0, nullptr);
    } else {
        mChange.SetAsMouseChange(OWcursor::NoGo, 0, nullptr);
    }
    // Points at the soldier's own member, which the next call overwrites; the caller must not
    // delete it.
    return &mChange;
}

bool OWElementActorSoldier::MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc)
{
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    // Comes before the double click and the recording, so neither gets round the refusal. The
    // click counts as handled even when no manager can launch the remark.
    if (IsVIP() && !pc->IsTarlen()) {
        if (manager != nullptr)
            manager->LaunchSequenceElement("", 0,
                                           new OWSequenceElement(1, OWcommand::SayCannotAttackVip, pc));
        return true;
    }
    const bool recording = IsRecording();
    OWanimation walk = pc->mSprite.mPosture == OWposture::Crouched ? OWanimation::Creep : OWanimation::Walk;
    // Outside a recording a double click builds no new attack and only hurries the character.
    // During one it selects running and goes on, so that the stored attack is a run.
    if ((clickKind & kDoubleClick) != 0) {
        if (!recording) {
            pc->MakeFast();
            return true;
        }
        walk = OWanimation::Run;
    }
    // Only a visible, conscious soldier of camp 1 without a scroll is attacked here. The manager
    // is tested in the same place, so the launches below need no check of their own.
    if (mbBlip || IsDead() || mbUnconscious || GetCamp() != 1 || mpScroll != nullptr || manager == nullptr)
        return OWElementActorNPC::MouseClicked(point, clickKind, pc);

    // Across a table the player character walks to his own side of it, facing the soldier, and fights
    // over it.
    if (!recording)
        if (OWLineJump* table = pc->IsTableSwordfightNeeded(this)) {
            auto* walkOver = new OWSequenceElementMovement(
                1, OWcommand::Move, pc, walk, TableSide(*table, mSprite.mpointMapPosition),
                table->GetMotionArea() != nullptr ? table->GetMotionArea() : pc->mSprite.mpSector,
                table->muwLayer, 0.0f, OWmovementFlags());
            auto* swordfight = new OWSequenceElementGeneric(2, OWcommand::EnterSwordfight, pc);
            swordfight->SetProperty(OWfield::Opponent, static_cast<OWElement*>(this));
            swordfight->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(table));
            swordfight->SetProperty(OWfield::SwordfightFlag, false);
            auto* overTheTable = new OWSequence;
            // The walk goes in ahead of the fight, which relies on the character standing at his
            // side of the table.
            overTheTable->Append(walkOver);
            overTheTable->Append(swordfight);
            manager->LaunchSequence("", 0, overTheTable);
            return true;
        }

    // A character without a sword seeks with a reach of 0.
    const float reach = pc->mpSword != nullptr
                            ? static_cast<float>(pc->mpSword->GetProfile()->GetRange(OWWeaponDistance::Reach))
                            : 0.0f;
    auto* approach = new OWSequenceElementMovement(1, OWcommand::Seek, pc, walk,
                                                   static_cast<OWElement*>(this), reach, OWmovementFlags());
    auto fight = std::make_unique<OWSequence>();
    auto* swordfight = new OWSequenceElementGeneric(1, OWcommand::EnterSwordfight, pc);
    swordfight->SetProperty(OWfield::Opponent, static_cast<OWElement*>(this));
    swordfight->SetProperty(OWfield::JumpLineExit, static_cast<OWElement*>(nullptr));
    swordfight->SetProperty(OWfield::SwordfightFlag, false);
    fight->Append(swordfight);
    // The fight hangs on the seek instead of following it in the outer sequence, so it belongs to
    // the approach and its own numbering starts at 1 again.
    approach->mpPostSeekSequence = std::move(fight);
    auto* attack = new OWSequence;
    attack->Append(approach);
    if (recording) {
        // Without a titbits manager the attack is still stored, only with no mark. The running
        // flag is true just for a double click.
        const uint32_t mark = OWTitbits::mpTitbitsManager != nullptr
                                  ? OWTitbits::mpTitbitsManager->AddTitbit(
                                        ZEGeoPoint3D(), 0, OWtitbitKind::ActionMark, this, kAttackIcon, pc,
                                        walk == OWanimation::Run, OWTitbits::kNoID)
                                  : OWTitbits::kNoID;
        // The second argument is null because the fight already travels inside the approach. The
        // slot is read from the messenger before the message that ends the recording goes out.
        pc->SetQuickActionSequence(attack, nullptr, OWMessenger::GetInstance()->GetRecordedSlot(), mark);
        OWMessenger::GetInstance()->ForwardMessage(
            OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, nullptr));
    } else {
        manager->LaunchSequence("", 0, attack);
    }
    return true;
}
