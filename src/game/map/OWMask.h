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

class OWSightObstacle;
class ZEFile;

using OWmaskTypes = ZEFlags<OWmaskType>;

class OWMask
{
public:
    bool InitializeFromProtoStream(ZEFile& file);
    bool AppliesTo(const ZEGeoBoundingBox2D& box) const;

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
