// Inert until the level engine's world tick, message dispatch, pointer and commands are built: what the
// messenger, the draw manager, the sequences and the patches reach of them.
#include "game/level/OWEngine.h"

void OWEngine::RandomizePosition(OWElement*) {}

void OWEngine::PerformExecuteCommand(OWSequenceElement*) {}

void OWEngine::ReceiveMessage(const OWMessage&) {}

ZEGeoPoint2D OWEngine::GetMousePositionMap() const
{
    return mViewOrigin;
}

void OWEngine::UpdateMouse() {}

void OWEngine::UpdateMouseLocation(const ZEGeoPoint2D&) {}

void OWEngine::PerformOrientation() {}

// Until the pointer's focus tests are built, nothing is found under the pointer.
bool OWEngine::IsFocusableGeneric(const ZEGeoPoint2D&, OWfocus, OWElement** element) const
{
    if (element)
        *element = nullptr;
    return false;
}

bool OWEngine::IsPCFocusable(const ZEGeoPoint2D&, OWfocus, OWElementActorPC**) const
{
    return false;
}

OWElement* OWEngine::IsFocusableClickAndDrag(OWfocus, const ZEGeoPoint2D&, bool, bool)
{
    return nullptr;
}

void OWEngine::IgnoreMouseEvent(bool, bool, bool) {}
