// The obstacle's level records, in the current and the earlier form, and its saved-game record.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kSource = "src/OWsightobstacle";
// A foot lower than this is taken for the ground itself.
constexpr float kGroundedBottom = 0.1f;
// The planes pass through the first corners of the outline.
constexpr uint16_t kPlaneCorners = 3;

template <typename T> T Read(ZEFile& file)
{
    T value{};
    file.Serialize(value);
    return value;
}

// The corners' heights give the planes; the first three corners span them.
struct OWcornerFrame
{
    ZEGeoPoint3D mTops[3] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    ZEGeoPoint3D mBottoms[3] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
};

// Whether the plane through the three points gives a height over every map point. Corners that lie on
// one line on the map stand the plane on end, or span none: its height would divide by a zero normal.
bool GivesHeights(const ZEGeoPoint3D& q0, const ZEGeoPoint3D& q1, const ZEGeoPoint3D& q2)
{
    ZEGeoPlane3D plane(q0, q1, q2);
    plane.ComputeVectors();
    const ZEGeoVector3D cross = plane.e1 ^ plane.e2;
    const float norm = cross.Norm();
    return norm != 0.0f && (cross / norm).z != 0.0f;
}

// Corners, planes and boxes, which both level forms share; the reader of the current form grounds the
// low feet.
void ReadGeometry(OWSightObstacle& obstacle, ZEFile& file, bool groundLowFeet, bool boxYBeforeZ)
{
    // A record cut short keeps what the stream held; the level's chunk check tells of the missing bytes.
    const uint16_t count = Read<uint16_t>(file);
    const bool spansPlanes = count >= kPlaneCorners;
    float leastRise = ZEGeoBoundingBox3D::kEmptyMinimum;
    float greatestRise = ZEGeoBoundingBox3D::kEmptyMaximum;
    // A record with fewer than three corners spans no plane and keeps the whole of this default: a
    // flat frame at height 0. Mixed with one or two of its corners it could be a vertical plane.
    OWcornerFrame frame;
    for (uint16_t k = 0; k < count; ++k) {
        OWObstaclePoint point;
        point.mfX = Read<float>(file);
        point.mfY = Read<float>(file);
        point.mfBottom = Read<float>(file);
        point.mfTop = Read<float>(file);
        if (groundLowFeet && point.mfBottom < kGroundedBottom)
            point.mfBottom = 0.0f;
        if (point.mfBottom != 0.0f)
            obstacle.mbOnGround = false;
        obstacle.mPoints.InsertLast(point);
        obstacle.mPolygon.AddLast({point.mfX, point.mfY});
        leastRise = std::min(leastRise, point.mfY - point.mfTop);
        greatestRise = std::max(greatestRise, point.mfY - point.mfTop);
        if (spansPlanes && k < kPlaneCorners) {
            frame.mTops[k] = {point.mfX, point.mfY, point.mfTop};
            frame.mBottoms[k] = {point.mfX, point.mfY, point.mfBottom};
        }
    }
    obstacle.mPolygon.UpdateSpeciesOfPolygon();
    // The record's planes pass through its first three corners. Where those span no plane that gives a
    // height, which only a damaged level holds, the planes keep the flat default frame, as for a
    // record with fewer corners, rather than heights of infinity.
    if (!GivesHeights(frame.mTops[1], frame.mTops[2], frame.mTops[0]) ||
        !GivesHeights(frame.mBottoms[1], frame.mBottoms[2], frame.mBottoms[0]))
        frame = OWcornerFrame{};

    obstacle.mTopPlane.SetPoints(frame.mTops[1], frame.mTops[2], frame.mTops[0]).InitializeAll();
    obstacle.mBottomPlane.SetPoints(frame.mBottoms[1], frame.mBottoms[2], frame.mBottoms[0]).InitializeAll();
    if (obstacle.mTopPlane.GetNormal().z < 0.0f) {
        obstacle.mTopPlane.SetPoints(frame.mTops[1], frame.mTops[0], frame.mTops[2]).InitializeAll();
        obstacle.mBottomPlane.SetPoints(frame.mBottoms[1], frame.mBottoms[0], frame.mBottoms[2])
            .InitializeAll();
    }

    ZEGeoVector3D corners[2];
    for (ZEGeoVector3D& corner : corners) {
        corner.x = Read<float>(file);
        if (boxYBeforeZ) {
            corner.y = Read<float>(file);
            corner.z = Read<float>(file);
        } else {
            corner.z = Read<float>(file);
            corner.y = Read<float>(file);
        }
        obstacle.mBox2D.Expand(ZEGeoPoint2D(corner.x, corner.y));
    }
    obstacle.mBox3D.SetTopLeftFront(corners[0]);
    obstacle.mBox3D.SetBottomRightBack(corners[1]);
    obstacle.mScreenBox = ZEGeoBoundingBox2D(corners[0].x, leastRise, corners[1].x, greatestRise);
}

void ReadSightAndProjectiles(OWSightObstacle& obstacle, ZEFile& file)
{
    obstacle.mType.Set(OWsightObstacleType::Sight, Read<uint8_t>(file) != 0);
    const bool projectiles = Read<uint8_t>(file) != 0;
    obstacle.mType.Set(OWsightObstacleType::Projectiles, projectiles);
    // Only what stops projectiles can be picked on the screen.
    const bool picking = Read<uint8_t>(file) != 0;
    if (projectiles)
        obstacle.mType.Set(OWsightObstacleType::Picking, picking);
}

}   // namespace

int32_t OWSightObstacle::InitializeFromProtoStream(ZEFile& file, const ZEArray<OWSectorMaterial*>& materials,
                                                   OWFastFindGrid& grid)
{
    const int start = file.Tell();
    ReadGeometry(*this, file, true, true);

    if (Read<uint8_t>(file) != 0) {
        mType.Set(OWsightObstacleType::Ground, true);
        muwMotionArea = Read<uint16_t>(file);
        muwLayer = Read<uint16_t>(file);
    } else {
        muwMotionArea = kNone;
        muwLayer = kNone;
    }
    ReadSightAndProjectiles(*this, file);
    if (Read<uint8_t>(file) != 0)
        mType.Set(OWsightObstacleType::ProjectionArea, true);
    mMaterial = static_cast<OWmaterial>(Read<uint8_t>(file));

    const uint16_t zoneCount = Read<uint16_t>(file);
    for (uint16_t i = 0; i < zoneCount; ++i) {
        uint16_t index = 0;
        // An index the stream no longer holds would read as 0 and enter the first material zone into
        // every cell it covers once more for each index missing: a damaged count fills the grid with
        // copies, hundreds of megabytes on a large map. The reading ends there instead.
        if (file.Serialize(index) != ZEFile::kNoError)
            break;
        if (index >= materials.Size())
            ZEError(
                true, kSource, __LINE__,
                "HALT ! STEHENBLEIBEN ! : Trying to associate non-existing material with sight obstacle !");
        OWSectorMaterial* zone = materials.Get(index);
        mMaterials.InsertLast(zone);
        // An obstacle off every floor keeps its zones without putting them in the grid.
        if (grid.HasLayer(muwLayer)) {
            grid.AddSector(zone, muwLayer, true);
            grid.AddSectorLines(zone, muwLayer, true);
        }
    }
    return file.Tell() - start;
}

int OWSightObstacle::InitializeFromOldLevelFile(ZEFile& file)
{
    ReadGeometry(*this, file, false, false);
    if (Read<uint8_t>(file) != 0) {
        mType.Set(OWsightObstacleType::Ground, true);
        muwLayer = Read<uint16_t>(file);
        muwMotionArea = Read<uint16_t>(file);
    } else {
        muwMotionArea = kNone;
        muwLayer = kNone;
    }
    ReadSightAndProjectiles(*this, file);
    mMaterial = static_cast<OWmaterial>(Read<uint8_t>(file));
    mfOldScaleA = Read<float>(file);
    mfOldScaleB = Read<float>(file);
    mbOldFlag = Read<uint8_t>(file) != 0;
    uint32_t reserved = 0;
    return file.Serialize(reserved);
}

bool OWSightObstacle::Serialize(ZEFile& file)
{
    const auto failed = [&] {
        ZEError(false, kSource, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
        return false;
    };
    for (unsigned k = 0; k < mPoints.Size(); ++k) {
        OWObstaclePoint& point = mPoints.Get(k);
        for (float* field : {&point.mfX, &point.mfY, &point.mfTop, &point.mfBottom})
            if (file.Serialize(*field) != ZEFile::kNoError)
                return failed();
        ZEGeoPoint2D corner = mPolygon.Get(k);
        file.Serialize(corner.x);
        file.Serialize(corner.y);
        if (file.IsReading())
            mPolygon.Set(corner, k);
    }
    mTopPlane.Serialize(file);
    mBottomPlane.Serialize(file);
    mBox3D.Serialize(file);
    mBox2D.Serialize(file);
    mScreenBox.Serialize(file);
    uint8_t onGround = mbOnGround ? 1 : 0;
    if (file.Serialize(onGround) != ZEFile::kNoError)
        return failed();
    mbOnGround = onGround != 0;
    return true;
}
