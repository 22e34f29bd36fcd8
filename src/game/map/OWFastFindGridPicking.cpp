// Which zone lies under a point, and the state the grid keeps of its zones. The picking walks the fixed
// list of the point's cell directly: it keeps nothing between calls and allocates nothing.
#include "game/map/OWFastFindGrid.h"

#include "game/map/OWGate.h"
#include "game/map/OWLine.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"

#include <algorithm>
#include <limits>

namespace {

// Zones that win at once when they hold the point.
constexpr OWsectorTypes kFirstPassKinds{OWsectorType::Patch, OWsectorType::Lift, OWsectorType::Door};

bool IsCandidate(const OWSector* sector)
{
    return sector->IsActive() && sector->HasKind(OWsectorType::Pickable);
}

// A zone entered twice on a floor stands twice in its cells, but the picking weighs it once, at its first
// place: otherwise its second entry would take the point from an area that comes between the two.
bool IsRepeated(const OWgridSpan<OWSector>& zones, OWSector* const* at)
{
    return std::find(zones.begin(), at, *at) != at;
}

// The lift that an associated zone belongs to, when the zone is one.
OWSector* OwnerOf(OWSector* zone)
{
    if (!zone || !zone->HasKind(OWsectorType::LiftAssociated))
        return nullptr;
    return static_cast<OWSectorAssociated*>(zone)->mpLift;
}

// The answer for a zone picked on the floor: a zone of a lift answers the lift, on the lift's own layer.
int Picked(int result, uint16_t floor, OWSector*& zone, uint16_t& layer)
{
    if (result > 0) {
        if (OWSector* owner = OwnerOf(zone)) {
            zone = owner;
            if (owner->HasKind(OWsectorType::Lift)) {
                layer = owner->GetLayer();
                return owner->GetSerial();
            }
        }
    }
    layer = floor;
    return result;
}

}   // namespace

int OWFastFindGrid::GetSector(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference, uint16_t layer,
                              OWSector*& zone) const
{
    const OWgridBlock& cell = GetCell(GetCellIndex(point, layer));
    for (OWSector* sector : cell.mSectors)
        if (IsCandidate(sector) && sector->mKind.HasAny(kFirstPassKinds) && sector->Contains(point)) {
            zone = sector;
            return sector->GetSerial();
        }
    int result = kNoZone;
    for (OWSector* const* at = cell.mSectors.begin(); at != cell.mSectors.end(); ++at) {
        OWSector* sector = *at;
        if (!IsCandidate(sector) || sector->mKind.HasAny(kFirstPassKinds) ||
            !sector->HasKind(OWsectorType::Motion) || !sector->Contains(point) ||
            IsRepeated(cell.mSectors, at))
            continue;
        if (!sector->HasKind(OWsectorType::Walkable))
            return kObstacleZone;
        zone = sector;
        result = sector->GetSerial();
    }
    if (result == kNoZone)
        return kNoZone;
    // Over walkable ground, a jump zone under the point takes it: the one whose first line lies nearest
    // to the reference, the earlier one on a tie.
    float best = std::numeric_limits<float>::max();
    for (OWSector* sector : cell.mSectors) {
        if (!IsCandidate(sector) || sector->mKind.HasAny(kFirstPassKinds) ||
            !sector->HasKind(OWsectorType::Jump) || !sector->Contains(point))
            continue;
        const auto* jump = static_cast<const OWSectorJump*>(sector);
        // A jump zone without lines has no first line to measure; reading one would go past its list.
        if (jump->marrayJumpLines.Size() == 0)
            continue;
        const ZEGeoVector2D toLine(reference, jump->marrayJumpLines.Get(0)->GetMiddle());
        const float distance = toLine.x * toLine.x + toLine.y * toLine.y;
        if (distance < best) {
            best = distance;
            zone = sector;
        }
    }
    return zone->GetSerial();
}

int OWFastFindGrid::GetSectorScreen(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference, OWSector*& zone,
                                    uint16_t& layer) const
{
    for (int floor = muwLayerCount - 1; floor >= 0; --floor) {
        const int result = GetSector(point, reference, static_cast<uint16_t>(floor), zone);
        if (result != kNoZone)
            return Picked(result, static_cast<uint16_t>(floor), zone, layer);
    }
    layer = OWSector::kNoLayer;
    return kObstacleZone;
}

int OWFastFindGrid::GetSectorScreenHidden(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference,
                                          OWSector*& zone, uint16_t& layer) const
{
    int first = kNoZone;
    OWSector* firstZone = zone;
    for (int floor = muwLayerCount - 1; floor >= 0; --floor) {
        OWSector* found = zone;
        const int result = GetSector(point, reference, static_cast<uint16_t>(floor), found);
        if (result == kNoZone)
            continue;
        if (first == kNoZone) {
            first = result;
            firstZone = found;
            zone = found;
            layer = static_cast<uint16_t>(floor);
            continue;
        }
        zone = found;
        return Picked(result, static_cast<uint16_t>(floor), zone, layer);
    }
    zone = firstZone;
    return first;
}

int OWFastFindGrid::GetSectorScreenAccessible(const ZEGeoPoint2D& point, OWSector*& zone,
                                              uint16_t& layer) const
{
    const ZEGeoPoint2D origin;
    for (int floor = muwLayerCount - 1; floor >= 0; --floor) {
        OWSector* found = zone;
        const int result = GetSector(point, origin, static_cast<uint16_t>(floor), found);
        if (result >= 0 && found->IsMotionArea()) {
            zone = found;
            layer = static_cast<uint16_t>(floor);
            return found->GetSerial();
        }
        if (result > 0) {
            if (OWSector* owner = OwnerOf(found)) {
                zone = owner;
                if (!owner->HasKind(OWsectorType::Lift))
                    continue;
                // The layer count itself: the answer is above every floor.
                layer = muwLayerCount;
                return owner->GetSerial();
            }
            // A jump zone answers the area it leads to; one that leads to none is passed over rather
            // than followed to a missing area.
            if (found->HasKind(OWsectorType::Jump)) {
                auto* jump = static_cast<OWSectorJump*>(found);
                if (jump->mpMotionArea) {
                    layer = jump->GetLayer();
                    zone = jump->mpMotionArea;
                    return zone->GetSerial();
                }
            }
        }
    }
    return kObstacleZone;
}

bool OWFastFindGrid::IsInShadowSector(const ZEGeoPoint2D& point, uint16_t layer) const
{
    for (OWSector* sector : GetCell(GetCellIndex(point, layer)).mSectors)
        if (sector->IsActive() && sector->HasKind(OWsectorType::Shadow) && sector->IsInside(point))
            return true;
    return false;
}

OWPatch* OWFastFindGrid::GetPatch(const OWDoor* door) const
{
    if (!door)
        return nullptr;
    if (door->mpPatch)
        return door->mpPatch;
    for (OWPatch* patch : marrayPatches)
        for (OWDoor* swapped : patch->marrayDoors)
            if (swapped == door)
                return patch;
    return nullptr;
}

void OWFastFindGrid::SetLineForMotionSectorActive(bool active, uint16_t layer, const OWSector* area)
{
    if (!area || layer > muwLayerCount || mLayers.empty())
        return;
    for (OWLine* line : mLayers[layer].marrayLines) {
        if (line->mbActive == active || !line->HasKind(OWlineType::Motion))
            continue;
        const auto* motionLine = dynamic_cast<const OWMotionLine*>(line);
        if (motionLine && motionLine->muwMotionArea == area->GetSerial())
            line->mbActive = active;
    }
}
