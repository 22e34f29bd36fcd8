/*
 * Loads rally and ambush points from level or mission data, and tells for a combat point whether
 * it hides a soldier from a given threat. A hot corner keeps the sector that leads from its
 * position to its corner. SetPositions works that sector out, and the hiding test and both
 * direction queries start from it, so it has to run before them. Directions are sectors 0 to 15
 * that wrap round.
 */
#include "game/map/OWTacticalPoints.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdlib>

namespace {

// The map is seen at a slant: a horizontal run shows this much of its length against a vertical one.
constexpr float kSlant = 0.57357645f;
constexpr uint16_t kSectorMask = 15;
constexpr uint16_t kSectorCount = 16;
constexpr uint16_t kFireTurn = 4;
constexpr uint16_t kHideTurn = 3;
// A threat within this many sectors of the corner's direction, or beyond the other bound, is not on
// the corner's flank.
constexpr int kFlankNear = 2;
constexpr int kFlankFar = 6;

using OWLevelReferences::ReadPoint;

// The global grid must exist before any point is read this way, since it turns the stored
// reference into a sector pointer.
OWSector* ReadSectorReference(ZEFile& file)
{
    OWSector* sector = nullptr;
    OWFastFindGrid::mpFastFindGrid->SerializeSectorPointer(file, sector);
    return sector;
}

uint16_t SlantedSector(float dx, float dy)
{
    return ZEGeoVector2D(kSlant * dx, dy).GetSector0to15();
}

// The sign tells which way the path bends at the corner on its way from position to threat. A
// threat exactly on the line gives zero, which the callers count with the positive side.
float Turn(const OWposition& position, const OWposition& corner, const OWposition& threat)
{
    return ZEGeoVector2D(position.GetPoint(), corner.GetPoint())
        .Det(ZEGeoVector2D(corner.GetPoint(), threat.GetPoint()));
}

}   // namespace

void OWRallyPoint::InitializeFromOldLevelFile(ZEFile& file)
{
    mPosition.SetPoint(ReadPoint(file));
    mPosition.mpSector = ReadSectorReference(file);
    file.Serialize(mPosition.muwLayer);
    file.Serialize(muwValue);
}

void OWAmbushPoint::SetWatchBox()
{
    mboxWatch = ZEGeoBoundingBox2D(mPosition.x - kWatchHalfWidth, mPosition.y - kWatchHalfHeight,
                                   mPosition.x + kWatchHalfWidth, mPosition.y + kWatchHalfHeight);
}

// The stream holds a plain area number before the layer, where the old level file holds a sector
// reference. The reads must keep this order, and the watch box comes last because it is built
// around the point.
void OWAmbushPoint::InitializeFromMissionStream(ZEFile& file)
{
    mPosition.SetPoint(ReadPoint(file));
    uint16_t area = 0;
    file.Serialize(area);
    file.Serialize(mPosition.muwLayer);
    mPosition.mpSector = OWLevelReferences::ResolveMotionArea(area, "An ambush point");
    // The soldiers who lie in wait walk there on this layer: a layer the level lacks would send the grid's
    // queries past its floors.
    OWLevelReferences::CheckLayer(mPosition.muwLayer, "An ambush point");
    SetWatchBox();
}

void OWAmbushPoint::InitializeFromOldLevelFile(ZEFile& file)
{
    mPosition.SetPoint(ReadPoint(file));
    mPosition.mpSector = ReadSectorReference(file);
    file.Serialize(mPosition.muwLayer);
    SetWatchBox();
}

// The fire point is tested first, so FireLineOpen wins even when the threat reaches the hide point
// too. Exposed means that only the hide point is reached.
OWhidingPlace OWCombatPoint::IsGoodHidingPlace(const ZEGeoPoint3D& threat, OWFastFindGrid* grid) const
{
    if (grid->IsReachable(mFirePoint, threat, OWsightObstacleType::Projectiles))
        return OWhidingPlace::FireLineOpen;
    if (!grid->IsReachable(mHidePoint, threat, OWsightObstacleType::Projectiles))
        return OWhidingPlace::Hidden;
    return OWhidingPlace::Exposed;
}

bool OWHidePoint::SerializeStatus(ZEFile& file)
{
    return ZERecord(file, "OWHidePoint::SerializeStatus").Field(mbOccupied).Succeeded();
}

bool OWHotCorner::SerializeStatus(ZEFile& file)
{
    return ZERecord(file, "OWHotCorner::SerializeStatus").Field(mbOccupied).Succeeded();
}

void OWHotCorner::SetPositions(const OWposition& position, const OWposition& corner)
{
    mPosition = position;
    mCornerPosition = corner;
    muwCornerDirection = SlantedSector(corner.x - position.x, corner.y - position.y);
}

OWhidingPlace OWHotCorner::IsGoodHidingPlace(const ZEGeoPoint3D& threat, OWFastFindGrid* grid) const
{
    const uint16_t sector = SlantedSector(threat.x - mHidePoint.x, threat.y - mHidePoint.y);
    // Sectors form a ring, so the shorter way round counts: corner 1 and threat 15 differ by 14,
    // which becomes 16 - 14 = 2.
    int difference = std::abs(static_cast<int>(muwCornerDirection) - static_cast<int>(sector));
    if (difference > kSectorCount / 2)
        difference = kSectorCount - difference;
    // Differences 0, 1, 7 and 8 are answered without asking the grid; 2 to 6 go on to the line
    // tests.
    if (difference < kFlankNear || difference > kFlankFar)
        return OWhidingPlace::Hidden;
    return OWCombatPoint::IsGoodHidingPlace(threat, grid);
}

uint16_t OWHotCorner::GetFireDirection(const OWposition& threat) const
{
    const bool left = Turn(mPosition, mCornerPosition, threat) < 0.0f;
    // Four of sixteen sectors are a quarter turn. The mask wraps both ways: corner 2 on the left
    // gives -2, which becomes 14, and corner 14 on the right gives 18, which becomes 2.
    return static_cast<uint16_t>((left ? muwCornerDirection - kFireTurn : muwCornerDirection + kFireTurn) &
                                 kSectorMask);
}

uint16_t OWHotCorner::GetHideDirection(const OWposition& threat) const
{
    const bool left = Turn(mPosition, mCornerPosition, threat) < 0.0f;
    // Turns the opposite way to the fire direction, and by three sectors: corner 14 on the left
    // gives 17, which wraps to 1.
    return static_cast<uint16_t>((left ? muwCornerDirection + kHideTurn : muwCornerDirection - kHideTurn) &
                                 kSectorMask);
}
