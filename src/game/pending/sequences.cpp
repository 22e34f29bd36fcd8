// Inert until the sequences are built: the orders that a sprite's walk copies, and the order list that
// would take the copy, which drops it instead.
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"

OWOrder::OWOrder() : mulID(mulNextID++) {}

OWOrder::OWOrder(const OWOrder& other)
    : mfParameter(other.mfParameter), mVector(other.mVector), mPoint(other.mPoint),
      mVector2D(other.mVector2D), mAnimation(other.mAnimation), mbFlag0(other.mbFlag0),
      mbFlag1(other.mbFlag1), mbFlag2(other.mbFlag2), mbFlag3(other.mbFlag3), mbFlag4(other.mbFlag4),
      mbFlag5(other.mbFlag5), mpElement(other.mpElement), mulID(mulNextID++),
      mpSequenceElement(other.mpSequenceElement)
{}

void OWSequenceElement::InsertOrder(OWOrder* order, uint16_t)
{
    delete order;
}
