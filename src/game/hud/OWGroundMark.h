// The marks left on the ground where the player sent his characters: a short animation each, which ages
// away. The level engine owns the one set.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWFrameHolder;
class OWSprite;
class ZEDrawManager;
class ZEFile;

class OWGroundMark
{
public:
    static constexpr uint16_t kFrameCount = 6;

    struct OWGroundInfo
    {
        ZEGeoPoint2D mPosition;   // the picture's top-left corner on the map
        uint16_t muwFrame = 0;    // the mark goes when it reaches kFrameCount
        uint16_t muwLayer = 0;
    };

    OWGroundMark();
    OWGroundMark(const OWGroundMark&) = delete;
    OWGroundMark& operator=(const OWGroundMark&) = delete;
    virtual ~OWGroundMark();

    int LoadFromResource();
    bool AddGroundMark(const ZEGeoPoint2D& point, uint16_t layer);
    bool RefreshMark(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view);
    bool Serialize(ZEFile& file);

    std::unique_ptr<OWSprite> mpSprite;
    uint32_t mulSurface = 0xFFFFFFFF;
    ZEDrawManager* mpDrawManager = nullptr;
    OWFrameHolder* mpFrameHolder = nullptr;
    ZEList<OWGroundInfo> mlistMarks;   // oldest first
    uint16_t muwLoadedFrames = 0;      // the pictures the resource gave, at most kFrameCount
};
