/*
 * Keeps the gates, jump lines and projection areas of a walkable zone and answers questions about
 * them by walking the lists in order. The lists hold plain pointers, and nothing here deletes what
 * they point to.
 */
#include "game/map/OWSectorMotionArea.h"

#include "game/map/OWGate.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"

namespace {

constexpr uint32_t kDoorZoneColour = 0x0060D0;
constexpr uint32_t kDoorZoneAlpha = 96;

// The box test comes first and rules out distant obstacles. One without a ground plane never
// counts as lying under the point.
bool IsAbove(const OWSightObstacle* area, const ZEGeoPoint2D& point)
{
    return area->mBox2D.IsInside(point) && area->mpSectorPlane && area->mpSectorPlane->IsInside(point);
}

}   // namespace

OWSectorMotionArea::OWSectorMotionArea() : OWSector({OWsectorType::Walkable, OWsectorType::Motion}) {}

OWSectorMotionArea::OWSectorMotionArea(OWsectorTypes kind) : OWSector(kind) {}

OWSectorMotionArea::~OWSectorMotionArea() = default;

void OWSectorMotionArea::DisplayDoors(ZEDrawManager*, uint32_t, const ZEGeoBoundingBox2D&, float,
                                      uint16_t) const
{
    FillDoorZones(true);
}

void OWSectorMotionArea::FillDoorZones(bool doorsOnly) const
{
    for (OWGate* gate : mlistGates) {
        if (doorsOnly && gate->mKind != OWgateKind::Door)
            continue;
        const auto* door = static_cast<const OWDoor*>(gate);
        if (door->mpZone && gate->mbActive)
            door->mpZone->DisplayAlpha(kDoorZoneColour, kDoorZoneAlpha, false);
    }
}

// The two lists share their index: entry i of mlistGateSides belongs to gate i, so a gate must not
// be added to or removed from one list alone.
void OWSectorMotionArea::AddGate(OWGate* gate, bool sideA)
{
    mlistGates.InsertLast(gate);
    mlistGateSides.InsertLast(sideA);
}

void OWSectorMotionArea::AddJumpLine(OWLineJump* line)
{
    mlistJumpLines.InsertLast(line);
}

bool OWSectorMotionArea::HasDoor() const
{
    for (const OWGate* gate : mlistGates)
        if (gate->mKind == OWgateKind::Door)
            return true;
    return false;
}

bool OWSectorMotionArea::IsLinkedByGate(const OWSectorMotionArea* other) const
{
    for (const OWGate* gate : mlistGates) {
        // The far side is B, or A when B is this area. Through a lift's door the floor finds the
        // lift, and the lift finds the floor.
        const OWSector* otherSide = gate->mpAreaB != this ? gate->mpAreaB : gate->mpAreaA;
        if (otherSide == other)
            return true;
    }
    return false;
}

OWSightObstacle* OWSectorMotionArea::GetProjectionArea(const ZEGeoPoint2D& point) const
{
    // Of the areas whose ground holds the point, the highest wins and the earlier one on a tie. When
    // no top is above 0 the first of them is the answer.
    OWSightObstacle* first = nullptr;
    OWSightObstacle* best = nullptr;
    float bestTop = 0.0f;
    for (OWSightObstacle* area : mlistProjectionAreas) {
        if (!IsAbove(area, point))
            continue;
        // Remembered apart from best because bestTop starts at 0: tops of 0 and -5 leave best
        // null.
        if (!first)
            first = area;
        // With tops of 40, 90 and 90 the second area wins, since an equal top does not replace it.
        if (area->mBox3D.GetMax().z > bestTop) {
            best = area;
            bestTop = area->mBox3D.GetMax().z;
        }
    }
    return best ? best : first;
}
