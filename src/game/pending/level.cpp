// Inert until the level engine's world tick, message dispatch, pointer and commands are built: what the
// messenger, the draw manager, the sequences and the patches reach of them.
#include "game/level/OWEngine.h"

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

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

OWLineJump* OWEngine::IsJumpable(OWSectorJump*, const ZEGeoPoint2D&) const
{
    return nullptr;
}
