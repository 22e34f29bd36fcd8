// The element's own part of a saved game; every kind writes it before its own fields.
#include "game/elements/OWElement.h"

#include "game/level/OWEngine.h"
#include "zelibng/files/ZERecord.h"

// Saving and loading share this one chain, so the order of the fields is the layout of the record.
// The sprite follows as a nested part, and its failure makes the whole call answer false.
bool OWElement::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWElement")
        .Field(mbActive)
        .Field(mbOffMap)
        .Field(mbBlip)
        .Field(mbCrushed)
        .Field(muwMinimapCode)
        .Field(mauwDotColours[0])
        .Field(mauwDotColours[1])
        .Field(mauwDotColours[2])
        .Field(mbPendingMap)
        .Field(mPendingMap.x)
        .Field(mPendingMap.y)
        .Field(mbPending3D)
        .Field(mPending3D.x)
        .Field(mPending3D.y)
        .Field(mPending3D.z)
        .With([this](ZEFile& stream) { return mSprite.Serialize(stream); })
        .Succeeded();
}

// Takes the pointer by reference so that loading can fill it in.
bool OWElement::SerializeReference(ZEFile& file, OWElement*& element)
{
    return OWEngine::SerializeElementPointer(file, element);
}
