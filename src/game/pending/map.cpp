// Inert until the gates, doors and patches are built: what the grid and the lifts ask of them.
#include "game/map/OWPatch.h"

void OWPatch::ForceReset() {}

bool OWPatch::Serialize(ZEFile&)
{
    return true;
}
