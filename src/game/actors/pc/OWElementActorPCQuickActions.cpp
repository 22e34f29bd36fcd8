// The three quick-action slots of a player character: work recorded in advance and started later with
// one click on the portrait. A slot holds a change of stature, a click on an element, or a sequence with
// the sequence that follows its walk; starting it checks everything first and launches copies.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using PCMessage = OWsubTypePCMessage;

// The two button values compared with or sent from a slot's data word: 1 starts a single click,
// and 8 makes ClickQuickActionTarget play the pair of clicks.
constexpr uint16_t kClick = 1;
constexpr uint16_t kDoubleClick = 8;

// An element without an owner counts as not owned by a player character, so the callers need no
// null test of their own.
bool IsOwnedByPC(const OWSequenceElement* element)
{
    return element->mpOwner && element->mpOwner->GetKind() == OWelementKind::PC;
}

// Elements with no owner, or whose owner is not a player character, pass unchecked. The others are
// judged by their own owner, which need not be the character holding the slot; the cast is sound
// because the kind has been tested first.
bool IsValidForItsPC(const OWSequenceElement* element)
{
    return !IsOwnedByPC(element) ||
           static_cast<OWElementActorPC*>(element->mpOwner)->CheckSequenceElementValidity(element, false);
}

// These are the two commands a main sequence may still contain while the character has opponents.
bool IsMovement(OWcommand command)
{
    return command == OWcommand::Move || command == OWcommand::Seek;
}

void RemoveMarks(OWElementActorPC* pc, uint16_t slot)
{
    if (OWTitbits::mpTitbitsManager)
        OWTitbits::mpTitbitsManager->RemoveQuickActionTitbitsFor(pc, slot);
}

// A copy of each element, in list order, marked as run by a quick action.
OWSequence* CopyForQuickAction(const OWSequence& stored)
{
    // The caller owns the returned sequence; StartQuickActionSequences puts it into a unique_ptr
    // at once.
    auto* copy = new OWSequence;
    for (const OWSequenceElement* element : stored.mlistElements) {
        std::unique_ptr<OWSequenceElement> each = element->CreateCopy();
        each->mbQuickAction = true;
        copy->Append(each.release());
    }
    return copy;
}

}   // namespace

// A slot of any kind other than Sequences counts as filled by its kind alone. A Sequences slot
// needs its main sequence; a post-seek sequence by itself does not count.
bool OWElementActorPC::HasQuickAction(uint16_t slot) const
{
    return slot < kQuickActionSlotCount &&
           (mulQuickActionKind[slot] != OWquickitos::Sequences || mpQuickActionSequence[slot] != nullptr);
}

// Takes ownership of both sequences, either of which may be null; whatever the slot held before is
// freed by the resets.
void OWElementActorPC::SetQuickActionSequence(OWSequence* sequence, OWSequence* postSeek, uint16_t slot,
                                              uint32_t value)
{
    // The caller has already given both pointers away, so a slot out of range must free them here
    // or they would leak.
    if (slot >= kQuickActionSlotCount) {
        delete sequence;
        delete postSeek;
        return;
    }
    mulQuickActionKind[slot] = OWquickitos::Sequences;
    mpQuickActionPostSeekSequence[slot].reset(postSeek);
    mpQuickActionSequence[slot].reset(sequence);
    muwQuickActionReserved[slot] = 0;
    // The marks are removed while the slot still holds its old value; the new value is written
    // only afterwards.
    RemoveMarks(this, slot);
    mulQuickActionValue[slot] = value;
}

void OWElementActorPC::SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value)
{
    if (slot >= kQuickActionSlotCount)
        return;
    RemoveMarks(this, slot);
    // This call frees the old sequences but also sets the kind to Sequences and the value to
    // kNoID, so the real kind and value have to be written after it.
    SetQuickActionSequence(nullptr, nullptr, slot, OWTitbits::kNoID);
    mulQuickActionKind[slot] = kind;
    mulQuickActionValue[slot] = value;
}

void OWElementActorPC::SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value,
                                              OWElement* target, uint16_t data)
{
    if (slot >= kQuickActionSlotCount)
        return;
    // Target and data are written here alone among the three setters; the other two leave the
    // slot's earlier ones in place.
    SetQuickActionSequence(kind, slot, value);
    mpQuickActionTarget[slot] = target;
    muwQuickActionData[slot] = data;
}

// Returns true when the slot's work was started and the slot emptied. On a refusal the slot keeps
// its content, so it can be tried again.
bool OWElementActorPC::StartQuickAction(uint16_t slot)
{
    if (slot >= kQuickActionSlotCount)
        return false;
    if (mulQuickActionKind[slot] != OWquickitos::Sequences)
        return StartQuickActionKind(slot);
    return StartQuickActionSequences(slot);
}

void OWElementActorPC::FizzleQuickAction(uint16_t slot)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(PCMessage::MSG_FIZZLE_MACRO, this, slot));
}

// Carries out a slot that holds no sequences. Resetting the kind to Sequences afterwards leaves an
// empty slot, because the setter for such kinds has already cleared both sequence pointers.
bool OWElementActorPC::StartQuickActionKind(uint16_t slot)
{
    switch (mulQuickActionKind[slot]) {
    case OWquickitos::StandUp: MakeUpright(); break;
    case OWquickitos::Crouch: MakeCrouched(); break;
    case OWquickitos::Click:
        // A click that fails leaves before the cleanup below, so marks, target and data stay
        // recorded for another attempt.
        if (!ClickQuickActionTarget(slot)) {
            FizzleQuickAction(slot);
            return false;
        }
        break;
    default: break;
    }
    RemoveMarks(this, slot);
    mulQuickActionKind[slot] = OWquickitos::Sequences;
    mpQuickActionTarget[slot] = nullptr;
    muwQuickActionData[slot] = 0;
    return true;
}

// A recorded double click is played as a click whose work starts at once, then the double click.
bool OWElementActorPC::ClickQuickActionTarget(uint16_t slot)
{
    OWElement* target = mpQuickActionTarget[slot];
    if (!target)
        return false;
    const ZEGeoPoint2D nowhere;
    // With data 8 the target gets click 1, then Hourglass runs, then click 8 is sent; with data 1
    // it gets just the final call. If the first click is refused, the second is not sent.
    if (muwQuickActionData[slot] == kDoubleClick) {
        if (!target->MouseClicked(nowhere, kClick, this))
            return false;
        if (OWSequenceManager::mpInstance)
            OWSequenceManager::mpInstance->Hourglass();
    }
    return target->MouseClicked(nowhere, muwQuickActionData[slot], this);
}

// Every element is checked before any is copied: copying a walk takes its sequel over, which must not
// be lost when a later element turns out to be invalid.
bool OWElementActorPC::IsQuickActionStillValid(uint16_t slot) const
{
    const bool fighting = mlistOpponents.Size() != 0;
    if (const OWSequence* postSeek = mpQuickActionPostSeekSequence[slot].get()) {
        for (const OWSequenceElement* element : postSeek->mlistElements) {
            // During a fight the sequel may hold nothing but SayArrived, so a walk recorded with
            // an action behind it is refused as a whole.
            if (fighting && element->mCommand != OWcommand::SayArrived)
                return false;
            if (!IsValidForItsPC(element))
                return false;
        }
    }
    if (const OWSequence* main = mpQuickActionSequence[slot].get()) {
        for (const OWSequenceElement* element : main->mlistElements) {
            if (fighting && !IsMovement(element->mCommand))
                return false;
            if (!IsValidForItsPC(element))
                return false;
            // Only a seek that is a movement element and belongs to a player character has its
            // nested sequel checked. The kind test also guards the cast below, since the command
            // alone does not prove the type.
            if (element->mCommand != OWcommand::Seek || !IsOwnedByPC(element) ||
                element->mubKind != OWsequenceElementKind::Movement)
                continue;
            const auto* seek = static_cast<const OWSequenceElementMovement*>(element);
            if (seek->mpPostSeekSequence && !CheckSequenceValidity(seek->mpPostSeekSequence.get(), false))
                return false;
        }
    }
    // A slot with neither sequence also gets here and passes; StartQuickActionSequences turns it
    // away by its empty main sequence.
    return true;
}

bool OWElementActorPC::StartQuickActionSequences(uint16_t slot)
{
    if (!IsQuickActionStillValid(slot)) {
        FizzleQuickAction(slot);
        return false;
    }
    std::unique_ptr<OWSequence> postSeek;
    if (mpQuickActionPostSeekSequence[slot])
        postSeek.reset(CopyForQuickAction(*mpQuickActionPostSeekSequence[slot]));
    // A missing main sequence is replaced by an empty one, so the size test below handles both the
    // missing and the empty case.
    std::unique_ptr<OWSequence> main(
        mpQuickActionSequence[slot] ? CopyForQuickAction(*mpQuickActionSequence[slot]) : new OWSequence);
    if (main->mlistElements.Size() == 0) {
        muwQuickActionReserved[slot] = 0;
        FizzleQuickAction(slot);
        return false;
    }
    RemoveMarks(this, slot);
    // The recovery belongs after the last action, hence in the post-seek sequence if there is one.
    // This must come before the move on the next line, which leaves postSeek null and would send
    // the recovery to the main sequence.
    AppendPostureRecovery(postSeek ? postSeek.get() : main.get());
    SetPostSeekSequence(std::move(postSeek));
    // Ownership is released only when there is a manager to take it; otherwise the copy is freed
    // on return. The slot is emptied in both cases.
    if (OWSequenceManager::mpInstance)
        OWSequenceManager::mpInstance->LaunchSequence("", 0, main.release());
    mpQuickActionSequence[slot].reset();
    mpQuickActionPostSeekSequence[slot].reset();
    muwQuickActionReserved[slot] = 0;
    return true;
}

// Hurries the stored sequences themselves, so the effect is there when they are started later.
// Only the first element of each is touched; a missing or empty sequence is skipped.
void OWElementActorPC::MakeFastQA(uint16_t slot)
{
    if (slot >= kQuickActionSlotCount)
        return;
    for (OWSequence* stored : {mpQuickActionPostSeekSequence[slot].get(), mpQuickActionSequence[slot].get()})
        if (stored && stored->mlistElements.Size() != 0)
            stored->mlistElements[0]->MakeFast();
}

void OWElementActorPC::AbortQuickAction(uint16_t slot)
{
    if (slot >= kQuickActionSlotCount)
        return;
    RemoveMarks(this, slot);
    mulQuickActionKind[slot] = OWquickitos::Sequences;
    // The sequence setter called below does not touch data and target, so they are cleared here.
    muwQuickActionData[slot] = 0;
    mpQuickActionTarget[slot] = nullptr;
    SetQuickActionSequence(nullptr, nullptr, slot, OWTitbits::kNoID);
}

// The slots follow the portrait's buttons, which drop down when one is used: the dropped slot's
// sequences are freed, those that move down are kept.
void OWElementActorPC::DoTetris(uint16_t slot)
{
    const uint16_t last = kQuickActionSlotCount - 1;
    // A slot past the end is treated as the last one. With three slots, dropping 0 moves 1 to 0
    // and 2 to 1 and then clears 2; dropping 2 skips the loop and only clears.
    const uint16_t dropped = slot < last ? slot : last;
    mpQuickActionSequence[dropped].reset();
    mpQuickActionPostSeekSequence[dropped].reset();
    // Going upwards matters: each slot is read by its lower neighbour before it is overwritten
    // itself.
    for (uint16_t each = dropped; each < last; ++each) {
        mulQuickActionKind[each] = mulQuickActionKind[each + 1];
        mpQuickActionSequence[each] = std::move(mpQuickActionSequence[each + 1]);
        mpQuickActionPostSeekSequence[each] = std::move(mpQuickActionPostSeekSequence[each + 1]);
        mulQuickActionValue[each] = mulQuickActionValue[each + 1];
        mpQuickActionTarget[each] = mpQuickActionTarget[each + 1];
        muwQuickActionData[each] = muwQuickActionData[each + 1];
    }
    mulQuickActionKind[last] = OWquickitos::Sequences;
    mpQuickActionSequence[last].reset();
    mpQuickActionPostSeekSequence[last].reset();
    mulQuickActionValue[last] = OWTitbits::kNoID;
    mpQuickActionTarget[last] = nullptr;
    muwQuickActionData[last] = 0;
}
