// What a sprite is asked to render its frame into: the target surface, how the frame is decoded, which
// occlusion masks hide it and how their hidden part is shown.
#pragma once

#include "game/sprites/OWSpriteVariant.h"
#include "zelibng/base/ZEFlags.h"

#include <cstdint>

enum class OWrenderingFlag : uint32_t
{
    NextFrame = 0x1,   // the frame after the current one
    WipeShadow = 0x2,
    BuildEdgeMap = 0x4,
    IntoTheShadow = 0x8,
};

// Whose masks are asked for; any other value asks for none.
enum class OWrenderingMaskKind : int32_t
{
    Character = 0,
    Projectile = 1,
    ProjectileLow = 2,   // the grid's query is told it is low
};

struct OWspriteRenderingInfo
{
    uint32_t mulTargetSurface = 0;
    uint8_t mubSpare = 0;
    bool mbOutlineHiddenPart = false;   // masks draw the hidden part's edge instead of only erasing it
    ZEFlags<OWrenderingFlag> mFlags;
    int32_t mlMaskKind = static_cast<int32_t>(OWrenderingMaskKind::Character);
    bool mbApplyMasks = false;
    uint16_t muwSilhouetteColour = 0;
    uint16_t muwShadowValue = 0;
    OWSpriteVariant mVariant = OWSpriteVariant::Day;
};
