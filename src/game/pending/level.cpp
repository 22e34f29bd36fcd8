// Inert until the rest of the level engine is built: what the messenger, the draw manager and the
// patches reach of it, and what loading and saving ask of the camera, the pointer and the drawing pass.
#include "game/level/OWEngine.h"

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

void OWEngine::RandomizePosition(OWElement*) {}

// No view to re-create before there is a level engine.
void OWEngine::Resize(uint16_t, uint16_t) {}

void OWEngine::PerformExecuteCommand(OWSequenceElement*) {}

// Until the camera is built, the view stays where it is.
void OWEngine::CenterOn(const ZEGeoPoint2D&) {}

// Until the drawing pass is built, the animations keep the order they were filed in.
void OWEngine::SortAnimations() {}

// Until the pointer is built, the mouse points at the view's origin and changes nothing.
ZEGeoPoint2D OWEngine::GetMousePositionMap() const
{
    return mViewOrigin;
}

void OWEngine::UpdateMouseLocation(const ZEGeoPoint2D&) {}

// Until the messages are dispatched, the engine answers none.
void OWEngine::ReceiveMessage(const OWMessage&) {}
