// A part of the background that stands in front of what is behind it: a wall, a roof, a tree. Sprites
// below its outline are cut by it when drawn. The grid owns its masks; a patch switches them.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"

#include <cstdint>
#include <vector>

class OWFastFindGrid;
class OWSightObstacle;
class ZEFile;
class ZEGeoPoint3D;

using OWmaskTypes = ZEFlags<OWmaskType>;

class OWMask
{
public:
    // Reads a mask record of a level file; the grid resolves the obstacles it names.
    bool InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);

    // Whether the mask hides a character standing on the point, or a projectile above it. A polyline of
    // fewer than two points hides nothing.
    bool IsAppliedToPointCharacter(const ZEGeoPoint2D& point) const;
    bool IsAppliedToPointProjectile(const ZEGeoPoint2D& point) const;
    // Whether the mask hides a point in space; the flag tests against the obstacles' tops, not bottoms.
    bool IsAppliedToPoint(const ZEGeoPoint3D& point, bool useTop) const;
    bool IsAppliedToBox(const ZEGeoBoundingBox2D& box) const;
    // Byte i of the picture; 0 past its end.
    uint8_t operator[](unsigned int i) const { return i < maubPixels.size() ? maubPixels[i] : 0; }

    bool mbActive = true;
    OWmaskTypes mKind;
    ZEGeoBoundingBox2D mboxBounds;
    float mfLowestOutlineY = 0.0f;
    std::vector<uint8_t> maubPixels;   // the mask's picture
    uint16_t muwPixelBlockSize = 0;
    ZEGeoPolyLine2DArray mBasePolyLine;          // by increasing x
    ZEGeoPolyLine2DArray mProjectilePolyLine;    // by increasing x
    ZEArray<OWSightObstacle*> marrayObstacles;   // the grid's
};
