/*
 * Gives sequence elements their shared behaviour: joining a sequence, keeping a queue of orders,
 * and spreading changes of pace, posture and animation. Callers insert orders, work on the front
 * one and call Proceed, which deletes it and hands back its successor. mpNext and mpPostponed form
 * two chains, and the recursive methods follow both while the owner stays the same.
 */
#include "game/sequences/OWSequenceElement.h"

#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"

#include <cassert>

// Numbers start at 1 and rise by one per element built here. The default constructor draws no
// number, so an element made for loading starts with mulID 0.
OWSequenceElement::OWSequenceElement(uint16_t step, OWcommand command, OWElement* owner)
    : mulID(mulNextID++), mCommand(command), muwStep(step), mpOwner(owner)
{}

OWSequenceElement::OWSequenceElement() = default;

// The level's timers and camera keep elements they do not own; a freed one must leave them.
OWSequenceElement::~OWSequenceElement()
{
    // Without an engine there is nothing to tell, and the call would go through a null pointer.
    if (OWEngine::mpEngine != nullptr)
        OWEngine::mpEngine->ForgetSequenceElement(this);
}

std::unique_ptr<OWSequenceElement> OWSequenceElement::CreateCopy() const
{
    auto copy = std::make_unique<OWSequenceElement>(muwStep, mCommand, mpOwner);
    copy->Copy(*this);
    return copy;
}

// Orders, mulID and mbQuickAction are not taken over. The copy points at the source's sequence but
// is not entered in its list.
void OWSequenceElement::Copy(const OWSequenceElement& source)
{
    mpNext = source.mpNext;
    mpPostponed = source.mpPostponed;
    mpSequence = source.mpSequence;
    mState = source.mState;
    mPriority = source.mPriority;
    mPosture = source.mPosture;
    mActionState = source.mActionState;
}

void OWSequenceElement::AppendToSequence(OWSequence* sequence)
{
    // The old last element is linked before the insertion; afterwards Size() - 1 would be this
    // element, linked to itself.
    if (sequence->mlistElements.Size() != 0)
        sequence->mlistElements[sequence->mlistElements.Size() - 1]->mpNext = this;
    mpSequence = sequence;
    sequence->mlistElements.InsertLast(this);
}

void OWSequenceElement::InsertOrderAsFirst(OWOrder* order)
{
    InsertOrder(order, 0);
}

void OWSequenceElement::InsertOrderAsLast(OWOrder* order)
{
    InsertOrder(order, static_cast<uint16_t>(mlistOrders.Size()));
}

void OWSequenceElement::InsertOrder(OWOrder* order, uint16_t index)
{
    // The order is taken over either way, so a caller must not use the pointer afterwards if the
    // order may have been empty.
    if (order->IsEmpty()) {
        delete order;
        return;
    }
    assert(index <= mlistOrders.Size());
    order->mpSequenceElement = this;
    mlistOrders.Insert(order, index);
}

OWOrder* OWSequenceElement::GetCurrentOrder() const
{
    return mlistOrders.Size() == 0 ? nullptr : mlistOrders[0];
}

OWOrder* OWSequenceElement::Proceed()
{
    if (mlistOrders.Size() == 0)
        return nullptr;
    // With orders A and B, the first call deletes A and returns B, the second deletes B and
    // returns null.
    delete mlistOrders[0];
    mlistOrders.DeleteFirst();
    return GetCurrentOrder();
}

OWOrder* OWSequenceElement::GetNextOrder() const
{
    return mlistOrders.Size() < 2 ? nullptr : mlistOrders[1];
}

void OWSequenceElement::DeleteAllOrders()
{
    for (OWOrder* order : mlistOrders)
        delete order;
    mlistOrders.Destroy();
}

bool OWSequenceElement::ContainsAction(OWanimation animation) const
{
    for (const OWOrder* order : mlistOrders) {
        if (order->mAnimation == animation)
            return true;
    }
    return false;
}

bool OWSequenceElement::IsPartOfMovement() const
{
    // The command decides, not mubKind: a movement element whose command is WaitForPath answers
    // false.
    switch (mCommand) {
    case OWcommand::AssertPosition:
    case OWcommand::PassDoor:
    case OWcommand::Move:
    case OWcommand::Seek:
    case OWcommand::MoveAlongPath:
    case OWcommand::Jump: return true;
    default: return false;
    }
}

// The changes of pace and posture reach the rest of the same owner's work: what follows in the
// sequence and what waits behind this element.
void OWSequenceElement::MakeSlow()
{
    // The walk ends at the first foreign owner: with owners A, A, B, A along mpNext, a call on the
    // first reaches the second but not the fourth.
    if (mpNext && mpNext->mpOwner == mpOwner)
        mpNext->MakeSlow();
    if (mpPostponed && mpPostponed->mpOwner == mpOwner)
        mpPostponed->MakeSlow();
}

void OWSequenceElement::MakeFast()
{
    if (mpNext && mpNext->mpOwner == mpOwner)
        mpNext->MakeFast();
    if (mpPostponed && mpPostponed->mpOwner == mpOwner)
        mpPostponed->MakeFast();
}

void OWSequenceElement::MakeUpright()
{
    // A crouch still to come would bring the owner down again.
    if (mCommand == OWcommand::Crouch)
        mCommand = OWcommand::None;
    if (mpNext && mpNext->mpOwner == mpOwner)
        mpNext->MakeUpright();
    if (mpPostponed && mpPostponed->mpOwner == mpOwner)
        mpPostponed->MakeUpright();
}

void OWSequenceElement::MakeCrouched()
{
    if (mpNext && mpNext->mpOwner == mpOwner)
        mpNext->MakeCrouched();
    if (mpPostponed && mpPostponed->mpOwner == mpOwner)
        mpPostponed->MakeCrouched();
}

void OWSequenceElement::SetActionRecursive(OWanimation animation)
{
    if (mpNext && mpNext->mpOwner == mpOwner)
        mpNext->SetActionRecursive(animation);
    if (mpPostponed && mpPostponed->mpOwner == mpOwner)
        mpPostponed->SetActionRecursive(animation);
}

OWSequenceElementInteraction::OWSequenceElementInteraction(uint16_t step, OWcommand command, OWElement* owner,
                                                           OWElement* target)
    : OWSequenceElement(step, command, owner), mpTarget(target)
{
    mubKind = OWsequenceElementKind::Interaction;
}

OWSequenceElementInteraction::OWSequenceElementInteraction()
{
    mubKind = OWsequenceElementKind::Interaction;
}

std::unique_ptr<OWSequenceElement> OWSequenceElementInteraction::CreateCopy() const
{
    // The base version would build a plain element and lose the target.
    auto copy = std::make_unique<OWSequenceElementInteraction>(muwStep, mCommand, mpOwner, mpTarget);
    copy->Copy(*this);
    return copy;
}
