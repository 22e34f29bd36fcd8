// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.
#include "game/level/OWEngine.h"

OWEngine* OWEngine::mpEngine = nullptr;

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

// Until the level can write and read its state, a save of it fails rather than losing it.
bool OWEngine::Serialize(ZEFile&)
{
    return false;
}

void OWEngine::RandomizePosition(OWElement*) {}

bool OWEngine::SerializeElementPointer(ZEFile&, OWElement*&)
{
    return false;
}

void OWEngine::PerformPathFinderStateChange(uint16_t, uint16_t, uint32_t, bool) {}

void OWEngine::PerformExecuteCommand(OWSequenceElement*) {}

void OWEngine::RemoveFailedPathRequest(OWElementActor*) {}
