#include "game/map/OWSectorKinds.h"

#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

// A light zone lies just above its ground, so that the ground never hides it.
constexpr float kShadowAboveGround = 0.1f;

}   // namespace

OWSectorMaterial::OWSectorMaterial() : OWSector({OWsectorType::Material, OWsectorType::Trigger}) {}

OWSectorDoor::OWSectorDoor() : OWSector({OWsectorType::Door, OWsectorType::Pickable}) {}

bool OWSectorDoor::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWSectorDoor").Field(mbActive).Succeeded();
}

OWSectorAssociated::OWSectorAssociated() : OWSector(OWsectorType::LiftAssociated) {}

OWSectorPatch::OWSectorPatch() : OWSector(OWsectorType::Patch) {}

OWSectorPlane::OWSectorPlane() : OWSector(OWsectorType::GroundPlane) {}

OWSectorShadow::OWSectorShadow() : OWSector(OWsectorType::Shadow) {}

void OWSectorShadow::Initialize()
{
    const unsigned int count = Size();
    mCentre = {};
    mfRadius = 0.0f;
    mCentre3D = {};
    // A zone without outline has no centre to speak of: it stays at the origin with radius 0.
    if (count == 0)
        return;
    const float share = 1.0f / static_cast<float>(count);
    ZEGeoPoint2D sum;
    for (unsigned int i = 0; i < count; ++i) {
        sum.x += Get(i).x;
        sum.y += Get(i).y;
    }
    mCentre = sum * share;
    mCentre3D = {mCentre.x, mCentre.y, 0.0f};

    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid && muwLayer <= grid->muwLayerCount && grid->muwWidth > 0 && grid->muwHeight > 0) {
        ZEList<OWSector*> planes;
        grid->GetSectors(mCentre, muwLayer, OWsectorType::GroundPlane, planes);
        for (OWSector* sector : planes) {
            const auto* plane = static_cast<OWSectorPlane*>(sector);
            if (!plane->IsInside(mCentre) || !plane->mpObstacle)
                continue;
            // The ground's z at the centre, and the point of that ground drawn at the centre (a
            // height h shows h higher on the screen).
            const ZEGeoPlane3D& ground = plane->mpObstacle->mTopPlane;
            if (ground.b != 1.0f) {
                const float z = (ground.a * mCentre.x + ground.b * mCentre.y + ground.c) / (1.0f - ground.b) +
                                kShadowAboveGround;
                mCentre3D = {mCentre.x, mCentre.y + z, z};
            }
            break;
        }
    }
    float distances = 0.0f;
    for (unsigned int i = 0; i < count; ++i)
        distances += ZEGeoVector2D(mCentre, Get(i)).Norm();
    mfRadius = distances * share;
}
