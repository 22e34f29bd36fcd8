// Inert until the sprites are built: what the buildings ask of a tenant's sprite, and what a patch asks
// of its effect's.
#include "game/sprites/OWSprite.h"

void OWPositionInterface::SetPositionMap(const ZEGeoPoint2D&) {}

OWPositionInterface::OWPositionInterface(uint32_t) {}

OWSprite::OWSprite(uint32_t moverKind) : OWPositionInterface(moverKind) {}

OWSprite::~OWSprite() = default;

bool OWSprite::ResetSpriteFrame(bool)
{
    return false;
}

void OWSprite::DropFrameForCurrentRow() {}
