/*
 * Loads archery zones with their paths from the mission stream and saves who is using them. The
 * zone reads its motion area, then its outline, then its points, noting the first, last and number
 * of shooting points on the way. Outline and path are not saved, only the archer count and each
 * point's soldier.
 */
#include "game/map/OWSectorArchery.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

void OWPointArchery::InitializeFromMissionStream(ZEFile& file)
{
    uint16_t px = 0;
    uint16_t py = 0;
    uint16_t area = 0;
    uint16_t reserved = 0;
    uint8_t shooting = 0;
    file.Serialize(px);
    file.Serialize(py);
    file.Serialize(area);
    file.Serialize(reserved);
    file.Serialize(shooting);
    file.Serialize(muwShootingDirection);
    // Unlike the outlines, these coordinates are stored unsigned.
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    mpMotionArea = OWLevelReferences::ResolveZone(area, "An archery point");
    // The layer is not in the record but comes from the motion area, which must therefore be
    // resolved first.
    muwLayer = mpMotionArea->GetLayer();
    mbShootingPoint = shooting != 0;
}

bool OWPointArchery::Serialize(ZEFile& file)
{
    OWElement* archer = mpArcher;
    if (!OWEngine::SerializeElementPointer(file, archer))
        return false;
    if (file.IsReading()) {
        // The kind is checked before the cast below, since a save could name another element. A
        // null reference passes and leaves the point free.
        if (archer && archer->GetKind() != OWelementKind::Soldier)
            return false;
        mpArcher = static_cast<OWElementActorSoldier*>(archer);
    }
    return true;
}

OWSectorArchery::OWSectorArchery() : OWSector(OWsectorType::Archery) {}

void OWSectorArchery::InitializeFromMissionStream(ZEFile& file)
{
    uint16_t area = 0;
    uint16_t reserved = 0;
    file.Serialize(area);
    file.Serialize(reserved);
    mpMotionArea = OWLevelReferences::ResolveZone(area, "An archery zone");
    OWSector::InitializeFromProtoStream(file, false);

    uint16_t count = 0;
    file.Serialize(count);
    marrayPoints.Destroy();
    muwFirstShootingPoint = kNoShootingPoint;
    muwLastShootingPoint = kNoShootingPoint;
    muwShootingPointCount = 0;
    for (uint16_t i = 0; i < count; ++i) {
        auto* point = new OWPointArchery;
        marrayPoints.InsertLast(point);
        point->InitializeFromMissionStream(file);
        if (!point->mbShootingPoint)
            continue;
        // First and last are indices into the whole path: with shooting points at 1 and 3 of five,
        // they are 1 and 3, and the count is 2.
        if (muwFirstShootingPoint == kNoShootingPoint)
            muwFirstShootingPoint = i;
        muwLastShootingPoint = i;
        ++muwShootingPointCount;
        // Archers walk to a shooting point and back along the path: it needs a way on either side.
        if (i == 0 || i == count - 1)
            ZEError(true, __FILE__, __LINE__,
                    "Archery path with shooting point at end detected - this is not allowed!");
    }
}

// The layer is compared as well as the outline because zones on different floors can cover the
// same map coordinates.
bool OWSectorArchery::IsInside(const OWposition& position) const
{
    return mpMotionArea && position.muwLayer == mpMotionArea->GetLayer() &&
           ZEGeoPolygon2DArray::IsInside(position.GetPoint());
}

bool OWSectorArchery::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWSectorArchery");
    record.Field(mswArchers);
    // No number of points is written, so loading needs the same path already built, in the same
    // order.
    for (OWPointArchery* point : marrayPoints)
        record.With([point](ZEFile& stream) { return point->Serialize(stream); });
    return record.Succeeded();
}
