// A zone of the map: a polygon on one floor with a kind telling what it is (where people walk, a
// building, a lift, a door's zone, a patch's trigger, a script zone, a material, a shadow). The grid
// files zones by place and owns them; each zone's serial number is its index in the grid's table, and
// level files and saved games name zones by it.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"

#include <cstdint>

class ZEDrawManager;
class ZEFile;

using OWsectorTypes = ZEFlags<OWsectorType>;

// Counts the zones made since the level engine was made; the next zone takes it as its serial number.
// Every zone counts, also those that never reach the grid, so the numbers of a level come out the same
// each time it is built.
extern uint16_t gswTotalNumberOfSectors;

class OWSector : public ZEGeoPolygon2DArray
{
public:
    static constexpr uint16_t kNoLayer = 0xFFFF;
    // A serial of 0xFFFF names the level's default motion area in level files, and no zone in saves.
    static constexpr uint16_t kNoSerial = 0xFFFF;

    OWSector();
    explicit OWSector(OWsectorTypes kind);
    // Copies the outline, box, kind, flag and layer; the copy takes a serial of its own.
    OWSector(const OWSector& other);
    OWSector& operator=(const OWSector&) = delete;
    virtual ~OWSector();

    // Reads one outline record and answers the bytes it took. With clamp, the points are kept on the
    // grid's map.
    virtual int InitializeFromProtoStream(ZEFile& file, bool clamp);
    // Motion areas and buildings draw the zones of their doors; other zones draw nothing.
    virtual void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                              float zoom, uint16_t colour) const;
    // The zone's part of a saved game; most zones have none.
    virtual bool Serialize(ZEFile& file);

    // The outline in view coordinates, whatever the active flag.
    void Display(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                 uint16_t colour) const;
    void DisplayAntialiased(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                            float zoom, uint16_t colour) const;
    // Tints the background under an active zone of at least 3 points through the game's draw manager.
    void DisplayAlpha(uint32_t rgb, uint32_t alpha, bool flag) const;

    bool HasKind(OWsectorType kind) const { return mKind.Has(kind); }
    bool HasKinds(OWsectorTypes kinds) const { return (mKind & kinds) == kinds; }
    bool IsMotionArea() const { return HasKinds({OWsectorType::Walkable, OWsectorType::Motion}); }
    bool IsActive() const { return mbActive; }
    uint16_t GetLayer() const { return muwLayer; }
    uint16_t GetSerial() const { return muwSerial; }
    const ZEGeoBoundingBox2D& GetBoundingBox() const { return mboxBounds; }
    // The box and the polygon both hold the point.
    bool Contains(const ZEGeoPoint2D& point) const { return mboxBounds.IsInside(point) && IsInside(point); }

    OWsectorTypes mKind;
    bool mbActive = true;
    uint16_t muwLayer = kNoLayer;
    uint16_t muwSerial;
    ZEGeoBoundingBox2D mboxBounds;
    uint32_t mulParameter = 0;   // the pathfinder's condition mask of motion areas and obstacle zones
};
