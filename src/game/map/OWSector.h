// A zone of the map: a polygon on one floor with a kind telling what it is (where people walk, a
// building, a lift, a door's zone, a patch's trigger, a script zone, a material, a shadow). The grid
// files zones by place and owns them; each zone's serial number is its index in the grid's table.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"

#include <cstdint>

class ZEDrawManager;
class ZEFile;

using OWsectorTypes = ZEFlags<OWsectorType>;

// Counts the zones made since the level began; the next zone takes it as its serial number.
extern uint16_t gswTotalNumberOfSectors;

class OWSector : public ZEGeoPolygon2DArray
{
public:
    static constexpr uint16_t kNoLayer = 0xFFFF;

    OWSector();
    explicit OWSector(OWsectorTypes kind);
    OWSector(const OWSector& other);
    OWSector& operator=(const OWSector&) = delete;
    virtual ~OWSector();

    virtual bool InitializeFromProtoStream(ZEFile& file, bool clamp);
    virtual void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, float zoom,
                              const ZEGeoBoundingBox2D& view) const;
    virtual bool Serialize(ZEFile& file);

    bool HasKind(OWsectorType kind) const { return mKind.Has(kind); }
    bool IsActive() const { return mbActive; }
    uint16_t GetLayer() const { return muwLayer; }
    uint16_t GetSerial() const { return muwSerial; }
    const ZEGeoBoundingBox2D& GetBoundingBox() const { return mboxBounds; }

    OWsectorTypes mKind;
    bool mbActive = true;
    uint16_t muwLayer = kNoLayer;
    uint16_t muwSerial;
    ZEGeoBoundingBox2D mboxBounds;
    uint32_t mulParameter = 0;
};
