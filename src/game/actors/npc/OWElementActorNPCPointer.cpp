// What the pointer finds on an NPC: which NPC may be targeted by what, the cursor and outline it shows,
// and the sequences that a click builds for the player character: taking a scroll from it, searching,
// finishing off or tying up a knocked-out NPC.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/elements/OWElementScroll.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"

#include <cmath>

namespace {

using F = OWfocus;
using P = OWposture;

constexpr uint32_t kDoubleClick = 0x8;
constexpr unsigned kScrollReach = 30;
constexpr uint16_t kScrollIcon = 50;
constexpr uint16_t kSearchIcon = 51;
constexpr unsigned kFinishOffReach = 40;
constexpr uint16_t kFinishOffIcon = 11;
constexpr uint16_t kTieIcon = 32;
constexpr uint32_t kSeekMovementFlags = 0x80000;

// Without a messenger this answers false, so the pointer then follows the rules of normal play.
bool IsRecording()
{
    const OWMessenger* messenger = OWMessenger::GetInstance();
    return messenger != nullptr && messenger->IsRecording();
}

}   // namespace

// Several selected characters cannot share one target, so this refuses as soon as more than one is
// selected. ChooseNPC, Sword and Record are let through first, whatever the selection; with no
// engine nothing is refused.
bool OWElementActorNPC::IsMultipleSelectionRefused(OWfocus focus)
{
    if (focus == F::ChooseNPC || focus == F::Sword || focus == F::Record)
        return false;
    const OWEngine* engine = OWEngine::mpEngine;
    return engine != nullptr && engine->mlistSelectedPCs.Size() > 1;
}

void OWElementActorNPC::SetOutlineOn()
{
    mbOutlineRequested = true;
    muwOutlineIndex = static_cast<uint16_t>(OWoutlineColour::Masked);
}

// The blip's shape is tested only when the caller allows it and the NPC is a blip at the moment.
// Passing false tests the NPC's own picture in either state.
bool OWElementActorNPC::IsPixel(const ZEGeoPoint2D& point, bool blipFlag) const
{
    return mSprite.IsPixelOfSprite(point, muiSurface, blipFlag && mbBlip);
}

// Each focus has its own rule, and a case that finds nothing special leaves the answer to the
// human's version. The pixel test comes last in each condition, after the cheaper state checks.
// The conditions for Use mirror the choices in MouseFocus and MouseClicked, so a change to one has
// to be weighed against the other two.
bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    if (!IsActive() || IsMultipleSelectionRefused(focus))
        return false;
    const bool recording = IsRecording();
    const bool soldier = GetKind() == OWelementKind::Soldier;
    const bool revealed = !mbBlip;
    const bool down = IsOutOfOrder();
    const bool alive = !IsDead();
    switch (focus) {
    case F::Use: {
        // A scroll makes a standing NPC a target for any character. One that is down falls through
        // to the rules for searching, finishing off and tying.
        if (mpScroll != nullptr) {
            if (mbBlip)
                return OWElementActorHuman::IsFocusable(point, pc, focus);
            if (!down)
                return IsPixel(point, false);
        }
        if (!revealed)
            return OWElementActorHuman::IsFocusable(point, pc, focus);
        const P posture = mSprite.mPosture;
        // Searching needs money on a body that is out of order, under no net and not being
        // carried. A VIP can be searched only by a character for whom IsTarlen holds.
        if (mulMoney != 0 && down && muwNetCount == 0 && posture != P::Carried &&
            pc->HasContextualAction(OWaction::Search) && (!IsVIP() || pc->IsTarlen()))
            return IsPixel(point, false);
        // Only a living, unconscious soldier of a camp other than 0 qualifies, and he must be
        // lying; a tied or carried one has another posture and is passed over.
        if (alive && mbUnconscious && posture == P::Lying && soldier && GetCamp() != 0 && !IsVIP() &&
            pc->HasContextualAction(OWaction::KillOnGround))
            return IsPixel(point, false);
        if (alive && mbUnconscious && posture != P::Tied && posture != P::Carried && !IsRider() && !IsVIP() &&
            !IsFellhandForest() && pc->HasContextualAction(OWaction::Tie))
            return IsPixel(point, false);
        return OWElementActorHuman::IsFocusable(point, pc, focus);
    }
    case F::Bow:
        // Camp 0 shields soldiers only: a soldier of camp 0 is refused here, while an NPC of
        // another kind in camp 0 can still be aimed at.
        if (!recording)
            return revealed && !down && (GetCamp() != 0 || !soldier) && IsPixel(point, false);
        // While recording, a blip is accepted without looking at what it hides, and its blip shape
        // is what the pointer must touch. The narrower rules on camp, kind and VIP apply once the
        // NPC is revealed.
        return (mbBlip || (alive && GetCamp() != 0 && GetKind() != OWelementKind::Civilian && !IsVIP())) &&
               IsPixel(point, true);
    case F::Hit:
        if (!recording)
            return revealed && !down && GetCamp() == 1 && !IsVIP() && !IsRider() && IsPixel(point, false);
        return (mbBlip || (alive && GetCamp() == 1 && !IsRider() && !IsVIP())) && IsPixel(point, true);
    case F::Apple:
    case F::Stone: {
        // A VIP refuses the stone but not the apple; otherwise both follow the same rule, soldiers
        // of a camp other than 0.
        const bool vipRefused = focus == F::Stone && IsVIP();
        if (!recording)
            return revealed && soldier && GetCamp() != 0 && !down && !vipRefused && IsPixel(point, false);
        return (mbBlip || (alive && soldier && GetCamp() != 0 && !vipRefused)) && IsPixel(point, true);
    }
    default: return OWElementActorHuman::IsFocusable(point, pc, focus);
    }
}

// Tests run from scroll to search to finishing off to tying, and the first that fits sets the
// cursor. The result points to the member mChange, so the caller must not delete it, and the next
// call that sets a cursor here overwrites it.
OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC* pc)
{
    const bool down = IsDead() || mbUnconscious;
    OWcursor cursor = OWcursor::Default;
    if (!down && mpScroll != nullptr)
        cursor = OWcursor::Scroll;
    else if (down && mulMoney != 0 && pc->HasContextualAction(OWaction::Search))
        cursor = OWcursor::Search;
    else if (mbUnconscious && pc->HasContextualAction(OWaction::KillOnGround) && mSprite.mPosture == P::Lying)
        cursor = OWcursor::FinishOff;
    else if (mbUnconscious && mSprite.mPosture == P::Lying && pc->HasContextualAction(OWaction::Tie))
        cursor = OWcursor::Tie;   // where a click ties him: not one tied already, whom it would lift
    else
        return OWElementActorHuman::MouseFocus(pc);
    SetOutlineOn();
    mChange.SetAsMouseChange(cursor, 0, nullptr);
    return &mChange;
}

// Builds what the character will do and hands it over with a reach, so that he first walks up to
// the NPC. True means the click was used up; otherwise the human's version decides.
bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc)
{
    const bool down = IsDead() || mbUnconscious;
    if (mpScroll != nullptr) {
        // The lock is remembered before the sequence is built. If a script already holds the
        // brain, neither LockAI nor UnlockAI is added, since the unlock would release the script's
        // own lock.
        const bool locked = GetBrain().mbScriptLocked;
        auto* sequence = new OWSequence;
        if (!locked)
            sequence->Append(new OWSequenceElement(1, OWcommand::LockAI, this));
        sequence->Append(new OWSequenceElementInteraction(1, OWcommand::TurnToElement, pc, this));
        sequence->Append(new OWSequenceElementInteraction(1, OWcommand::TurnToElement, this, pc));
        if (!locked)
            sequence->Append(new OWSequenceElement(2, OWcommand::UnlockAI, this));
        // This element has no actor of its own; scroll, taker and holder travel as properties,
        // each passed as a plain OWElement pointer.
        auto* take = new OWSequenceElementGeneric(2, OWcommand::TakeScroll, nullptr);
        take->SetProperty(OWfield::Scroll, static_cast<OWElement*>(mpScroll));
        take->SetProperty(OWfield::ScrollTaker, static_cast<OWElement*>(pc));
        take->SetProperty(OWfield::ScrollHolder, static_cast<OWElement*>(this));
        sequence->Append(take);
        pc->AddSequenceWithSeek(sequence, (clickKind & kDoubleClick) != 0, kScrollReach, kScrollIcon, this,
                                true);
        return true;
    }
    // The low 16 bits still hold the double-click bit, 0x8, so the seek calls below receive it
    // too.
    const auto buttons = static_cast<uint16_t>(clickKind);
    // Money comes before finishing off and tying: while mulMoney is not zero, a character who can
    // search does that first, even if he has the other actions as well.
    if (down && mSprite.mPosture != P::Carried && mulMoney != 0 &&
        pc->HasContextualAction(OWaction::Search)) {
        // The distance comes from the character's own search animation and is rounded to the
        // nearest whole number, so 12.6 gives 13.
        const auto reach = static_cast<unsigned>(std::lround(pc->GetActionDistance(OWanimation::Search)));
        pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, OWcommand::Search, pc, this), buttons,
                                   reach, kSearchIcon, false, false, kSeekMovementFlags);
        return true;
    }
    if (mbUnconscious) {
        if (!mbBlip && !IsDead() && GetKind() == OWelementKind::Soldier && !IsVIP() &&
            mSprite.mPosture == P::Lying && pc->HasContextualAction(OWaction::KillOnGround)) {
            // Finishing off uses a fixed reach, where searching and tying ask the character for
            // the distance of the animation.
            pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, OWcommand::FinishOff, pc, this),
                                       buttons, kFinishOffReach, kFinishOffIcon, false, false,
                                       kSeekMovementFlags);
            return true;
        }
        if (mSprite.mPosture == P::Lying && pc->HasContextualAction(OWaction::Tie)) {
            const auto reach = static_cast<unsigned>(std::lround(pc->GetActionDistance(OWanimation::TieUp)));
            pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, OWcommand::TieUp, pc, this),
                                       buttons, reach, kTieIcon, false, false, kSeekMovementFlags);
            return true;
        }
    }
    return OWElementActorHuman::MouseClicked(point, clickKind, pc);
}
