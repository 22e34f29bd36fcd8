/*
 * Creates, copies and saves orders, each of which draws its identifier from one shared counter.
 * Construction, copying and NewID all advance that counter, so a changed identifier marks an order
 * as new. The counter is saved apart from the orders, through SerializeStaticStuff, so that
 * numbering continues after a load.
 */
#include "game/sequences/OWOrder.h"

#include "game/level/OWEngine.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

OWOrder::OWOrder() : mulID(mulNextID++) {}

// mbStarted is left out on purpose of the list, so a copy begins as not started even if its source
// has reached the action frame.
OWOrder::OWOrder(const OWOrder& other)
    : mfParameter(other.mfParameter), mVector(other.mVector), mPoint(other.mPoint),
      mVector2D(other.mVector2D), mAnimation(other.mAnimation), mbFlag0(other.mbFlag0),
      mbFlag1(other.mbFlag1), mbFlag2(other.mbFlag2), mbFlag3(other.mbFlag3), mbFlag4(other.mbFlag4),
      mbFlag5(other.mbFlag5), mpElement(other.mpElement), mulID(mulNextID++),
      mpSequenceElement(other.mpSequenceElement)
{}

void OWOrder::NewID()
{
    mulID = mulNextID++;
}

bool OWOrder::Serialize(ZEFile& file, OWSequenceElement* owner)
{
    // The flags keep the order in which saved games have always held them.
    const bool succeeded =
        ZERecord(file, "OWOrder")
            .Field(mAnimation)
            .Field(mbFlag0)
            .Field(mbFlag2)
            .Field(mbFlag3)
            .Field(mbFlag4)
            .Field(mbFlag1)
            .Field(mbFlag5)
            .Field(mfParameter)
            .Field(mulID)
            .With([&](ZEFile& f) { return mPoint.Serialize(f) != 0; })
            .With([&](ZEFile& f) { return mVector.Serialize(f) != 0; })
            .Field(mVector2D.x)
            .Field(mVector2D.y)
            .With([&](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpElement); })
            .Succeeded();
    // The link back is not in the file; it comes from the caller, and is set even when the record
    // failed.
    mpSequenceElement = owner;
    return succeeded;
}

bool OWOrder::SerializeStaticStuff(ZEFile& file)
{
    return ZERecord(file, "OWOrder::SerializeStaticStuff").Field(mulNextID).Succeeded();
}
