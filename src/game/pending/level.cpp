// Inert until the level engine is built: what the messenger and the draw manager reach of it.
#include "game/level/OWEngine.h"

OWEngine* OWEngine::mpEngine = nullptr;

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

bool OWEngine::SerializeElementPointer(ZEFile&, OWElement*&)
{
    return false;
}
