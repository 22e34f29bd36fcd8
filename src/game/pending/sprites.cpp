// Inert until the sprites are built: what the buildings ask of a tenant's sprite.
#include "game/sprites/OWPositionInterface.h"

void OWPositionInterface::SetPositionMap(const ZEGeoPoint2D&) {}
