// The ground marks and the selection marks draw a frame of their sprite into a surface of their own,
// behind the characters' masks, and blit it from there onto the view.
#pragma once

#include "game/sprites/OWSprite.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>

// Renders the sprite's current frame into surface behind the characters' masks and gives the boxes to
// blit it from there onto the view; false when none of it is to be blitted.
inline bool OWRenderMarkFrame(OWSprite& sprite, uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                              ZEGeoBoundingBox2D& source, ZEGeoBoundingBox2D& destination)
{
    OWspriteRenderingInfo info;
    info.mulTargetSurface = surface;
    info.mlMaskKind = static_cast<int32_t>(OWrenderingMaskKind::Character);
    info.mbApplyMasks = true;
    sprite.CreateTargetSprite(info);
    return sprite.GenerateBlitBox(view, zoom, source, destination);
}
