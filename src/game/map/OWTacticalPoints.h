// The places of the soldiers' tactics: rally points where a troop gathers, ambush points where soldiers
// lie in wait, and combat points (hiding places and hot corners) from which they shoot under cover.
#pragma once

#include "game/map/OWposition.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdint>

class OWFastFindGrid;
class ZEFile;

class OWRallyPoint
{
public:
    OWRallyPoint() = default;
    OWRallyPoint(const OWposition& position, uint16_t value) : mPosition(position), muwValue(value) {}
    OWRallyPoint(const OWRallyPoint&) = delete;
    OWRallyPoint& operator=(const OWRallyPoint&) = delete;
    virtual ~OWRallyPoint() = default;

    void InitializeFromOldLevelFile(ZEFile& file);

    OWposition mPosition;
    uint16_t muwValue = 0;
    const void* mpSource = nullptr;   // the brain's object the point was made from
};

class OWAmbushPoint
{
public:
    // What an ambusher watches around the point: 100 wide each way, and as much seen at the map's slant.
    static constexpr float kWatchHalfWidth = 100.0f;
    static constexpr float kWatchHalfHeight = 57.357643f;

    OWAmbushPoint() = default;
    OWAmbushPoint(const OWAmbushPoint&) = delete;
    OWAmbushPoint& operator=(const OWAmbushPoint&) = delete;
    virtual ~OWAmbushPoint() = default;

    void InitializeFromMissionStream(ZEFile& file);
    void InitializeFromOldLevelFile(ZEFile& file);

    OWposition mPosition;
    ZEGeoVector3D mEyePoint;
    ZEGeoBoundingBox2D mboxWatch;
    uint16_t muwIndex = 0;

private:
    void SetWatchBox();
};

// What a hiding test answers.
enum class OWhidingPlace : int
{
    Exposed = 0,
    FireLineOpen = 1,   // a shot from the fire point reaches the threat
    Hidden = 2,
};

class OWCombatPoint
{
public:
    OWCombatPoint() = default;
    OWCombatPoint(const OWCombatPoint&) = delete;
    OWCombatPoint& operator=(const OWCombatPoint&) = delete;

    virtual bool IsHotCorner() const = 0;
    virtual OWposition GetPosition() const = 0;
    virtual bool SerializeStatus(ZEFile& file) = 0;
    virtual OWhidingPlace IsGoodHidingPlace(const ZEGeoPoint3D& threat, OWFastFindGrid* grid) const;
    virtual ~OWCombatPoint() = default;

    bool mbOccupied = false;
    ZEGeoPoint3D mHidePoint;
    ZEGeoPoint3D mFirePoint;
    OWposition mPosition;
};

class OWHidePoint : public OWCombatPoint
{
public:
    bool IsHotCorner() const override { return false; }
    OWposition GetPosition() const override { return mPosition; }
    bool SerializeStatus(ZEFile& file) override;
};

class OWHotCorner : public OWCombatPoint
{
public:
    bool IsHotCorner() const override { return true; }
    OWposition GetPosition() const override { return mPosition; }
    bool SerializeStatus(ZEFile& file) override;
    OWhidingPlace IsGoodHidingPlace(const ZEGeoPoint3D& threat, OWFastFindGrid* grid) const override;

    void SetPositions(const OWposition& position, const OWposition& corner);
    uint16_t GetFireDirection(const OWposition& threat) const;
    uint16_t GetHideDirection(const OWposition& threat) const;

    OWposition mCornerPosition;
    uint16_t muwCornerDirection = 0;
};
