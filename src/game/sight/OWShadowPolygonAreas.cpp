// What a frame of the view field draws on and what can hide it: the surfaces that the view volume
// reaches (the flat ground and the raised projection areas), each with the radius at which the volume
// cuts it, and the sight obstacles inside the cone.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Obstacles on which the field is drawn.
constexpr auto kProjectionAreaMask =
    static_cast<OWsightObstacleType>(static_cast<uint32_t>(OWsightObstacleType::Ground) |
                                     static_cast<uint32_t>(OWsightObstacleType::ProjectionArea));
// Light sectors lengthen or shorten the view in the dark within this distance of the probe points.
constexpr float kLightSearch = 400.0f;
// The view radius that full light pulls towards, from either side: a shorter view grows to it and
// a longer one shrinks.
constexpr float kLightRadius = 400.0f;
constexpr float kLightNear = 10.0f;
constexpr float kLightFar = 110.0f;
// These five values belong together: 1.05 - 0.005 * 10 is 1.0 and 1.05 - 0.005 * 110 is 0.5, so
// the slope meets both flat ends without a jump. Changing one alone makes the radius leap as a
// light crosses that distance.
constexpr float kLightWeightAtZero = 1.05f;
constexpr float kLightWeightPerUnit = 0.005f;
constexpr float kLightWeightNone = 0.5f;
constexpr uint16_t kCutColour = 0xFFFF;
// The shadow faces of a sight obstacle need three corners; obstacles with fewer are passed over.
constexpr unsigned int kMinimumCorners = 3;

// The plane has no edges, so this also gives a height for points outside the obstacle's outline;
// the fan's rim relies on that.
float TopAt(const OWSightObstacle* obstacle, const ZEGeoPoint2D& p)
{
    return obstacle->mTopPlane.ComputeZ(p.x, p.y);
}

// A map point of an obstacle's surface, as drawn.
ZEGeoPoint2D Lifted(const OWSightObstacle* obstacle, const ZEGeoPoint2D& p)
{
    // Height moves a point up the picture, towards smaller y: a point at y 300 on a surface 40
    // high is drawn at y 260.
    return {p.x, p.y - TopAt(obstacle, p)};
}

uint16_t LayerOf(const OWShadowPolygon::OWprojectionArea& area)
{
    return area.mpObstacle ? area.mpObstacle->muwLayer : 0;
}

ZEGeoVector3D Corner(const OWObstaclePoint& point, bool top)
{
    return {point.mfX, point.mfY, top ? point.mfTop : point.mfBottom};
}

}   // namespace

// The distance d between eye and surface gives the circle in which they meet: the full mfRadius at
// d = 0, shrinking as d grows. A result of 0 means the surface is out of reach, and
// GetProjectionAreas then drops the area.
float OWShadowPolygon::ComputeRadius(const OWprojectionArea* area) const
{
    const float halfHeight = kViewVerticalHalfAxis * mfRadius;
    float d = 0.0f;
    if (!area->mpObstacle) {
        d = mEye.z;
        // Under the cone's rule the radius grows in proportion to the height instead, and an eye
        // at or below the surface sees nothing of it.
        if (mbConeView)
            return d > mfRadius || d <= 0.0f ? 0.0f : kConeRadiusPerHeight * d;
        if (d > halfHeight)
            return 0.0f;
    } else {
        const ZEGeoPlane3D& top = area->mpObstacle->mTopPlane;
        // Taken along the plane's normal, not straight down, so a sloping top is measured square
        // to its slope. The sign tells the side the eye is on.
        d = ZEGeoVector3D(top.p0, mEye) * top.GetNormal();
        if (mbConeView)
            return d >= mfRadius || d <= 0.0f ? 0.0f : kConeRadiusPerHeight * d;
        if (d >= halfHeight || -d >= halfHeight)
            return 0.0f;
    }
    // An eye far below the surface, or rounding at the rim, leaves nothing to take the root of.
    const float square = mfRadius * mfRadius - kInverseSquaredHalfAxis * d * d;
    return square > 0.0f ? std::sqrt(square) : 0.0f;
}

// Blends the radius with kLightRadius by the strongest light found. With a radius of 600 and a
// light 50 units from a probe, the weight is 1.05 - 0.25 = 0.8, the pull 0.6 and the result 600 *
// 0.4 + 0.6 * 400 = 480. With no light the weight stays 0.5, the pull is 0 and the radius comes
// back unchanged.
float OWShadowPolygon::ComputeNightRadius(float radius, const OWprojectionArea* area) const
{
    const OWSightObstacle* obstacle = area->mpObstacle;
    const auto onSurface = [obstacle](const ZEGeoPoint2D& p) { return obstacle ? Lifted(obstacle, p) : p; };
    const float half = radius / 2.0f;
    // Halfway out along the middle and both sides of the cone, lifted like the fan so that they
    // lie where the surface is drawn.
    const ZEGeoPoint2D probes[] = {
        onSurface(mEye2D + mDirection * half),
        onSurface(mEye2D + mLeftSide * half),
        onSurface(mEye2D + mRightSide * half),
    };

    ZEArray<OWSector*> lights;
    const ZEGeoVector2D reach(kLightSearch, kLightSearch);
    // The box is centred on the middle probe alone; the side probes count only in the distances
    // measured below.
    const ZEGeoBoundingBox2D search = ZEGeoBoundingBox2D(probes[0] - reach, probes[0] + reach).Clip(mMapBox);
    const uint16_t layer = obstacle ? obstacle->muwLayer : 0;
    // A walkable top whose record names a layer the level does not have has no cells to search: the
    // query would read past the grid's blocks. No light reaches it.
    if (search.IsSomewhere() && mpFastFindGrid && mpFastFindGrid->HasLayer(layer))
        mpFastFindGrid->GetSectors(search, layer, OWsectorType::Shadow, lights);

    float weight = kLightWeightNone;
    for (OWSector* sector : lights) {
        const auto* light = static_cast<const OWSectorShadow*>(sector);
        // A light that the eye has no free line to does not help a viewer. The free field has no
        // viewer and takes every light found.
        if (mpViewer && !mpFastFindGrid->IsReachable(ZEGeoPoint3D(mEye), ZEGeoPoint3D(light->mCentre3D),
                                                     OWsightObstacleType::Sight))
            continue;
        // Lights do not add up: the best pairing of one light with one probe decides.
        for (const ZEGeoPoint2D& probe : probes) {
            const float distance = ZEGeoVector2D(probe, light->mCentre).Norm();
            float f = kLightWeightAtZero - kLightWeightPerUnit * distance;
            if (distance < kLightNear)
                f = 1.0f;
            else if (distance > kLightFar)
                f = kLightWeightNone;
            weight = std::max(weight, f);
        }
    }
    // Keeps the pull between 0 and 1, so the result lies between the given radius and
    // kLightRadius.
    weight = std::clamp(weight, kLightWeightNone, 1.0f);
    const float pull = 2.0f * weight - 1.0f;
    return radius * (1.0f - pull) + pull * kLightRadius;
}

// For each side of the cone this tests only the box corner lying furthest to the inner side; if
// even that one is outside, the whole box is. The two sides may be satisfied by different corners,
// so true means that the box may reach into the cone, not that it must. A corner exactly on a side
// counts as inside.
bool OWShadowPolygon::IsBoxInsideField(const ZEGeoBoundingBox2D& box) const
{
    const ZEGeoPoint2D& low = box.GetMin();
    const ZEGeoPoint2D& high = box.GetMax();

    const ZEGeoVector2D& l = mLeftSide;
    ZEGeoPoint2D corner(high.x, low.y);
    // The signs of the side vector choose the corner. For a left side of (0.6, 0.8) it is the one
    // with the largest 0.6 * dy - 0.8 * dx, hence the highest y and the lowest x.
    if (l.x > 0.0f && l.y > 0.0f)
        corner = ZEGeoPoint2D(low.x, high.y);
    else if (l.x > 0.0f)
        corner = high;
    else if (l.y > 0.0f)
        corner = low;
    if (Determinant(l, corner - mEye2D) < 0.0f)
        return false;

    // The same choice mirrored: here the corner with the smallest determinant is wanted.
    const ZEGeoVector2D& r = mRightSide;
    corner = ZEGeoPoint2D(low.x, high.y);
    if (r.x > 0.0f && r.y > 0.0f)
        corner = ZEGeoPoint2D(high.x, low.y);
    else if (r.x > 0.0f)
        corner = low;
    else if (r.y > 0.0f)
        corner = high;
    return Determinant(r, corner - mEye2D) <= 0.0f;
}

// Adds to mProjectionAreas without emptying it, so CleanUp must have run since the last frame. It
// reads the cone left by InitializeDisplay and leaves in mDrawBox the union of all the clip boxes.
void OWShadowPolygon::GetProjectionAreas()
{
    const unsigned int count = mFan.Size();
    // Entry 0 of mFan is the eye itself and the others are directions, so k must start at 1.
    const auto rim = [this](unsigned int k, float radius) {
        return mEye2D + ZEGeoVector2D(mFan.Get(k)) * radius;
    };
    mDrawBox.Reset();

    if (mViewBox.IsIntersecting(mFanBox)) {
        auto area = std::make_unique<OWprojectionArea>();
        area->mFan.AddLast(mEye2D);
        float radius = ComputeRadius(area.get());
        if (radius > 0.0f) {
            area->mfFullRadius = radius;
            if (mbDarkAmbiance)
                radius = ComputeNightRadius(radius, area.get());
            area->mfRadius = radius;
            for (unsigned int k = 1; k < count; ++k)
                area->mFan.AddLast(rim(k, radius));
            mViewBox.ClipAttached(area->mFan, area->mClippedFan);
            if (area->mClippedFan.Size() > 0) {
                area->mBox = ZEGeoBoundingBox2D(area->mClippedFan);
                // Copied before the eye is added to mBox: the eye may be off the screen, and the
                // drawn box must not stretch to it.
                area->mClipBox = area->mBox;
                area->mSliceBox = area->mClipBox - ZEGeoVector2D(mViewBox.GetMin());
                area->mBox.Expand(mEye2D);
                mDrawBox = area->mClipBox;
                mProjectionAreas.push_back(std::move(area));
            }
        }
    }

    ZEArray<OWSightObstacle*> grounds;
    if (mpFastFindGrid)
        mpFastFindGrid->GetObstacles(mFanBox, 0, kProjectionAreaMask, grounds);
    for (OWSightObstacle* obstacle : grounds) {
        auto area = std::make_unique<OWprojectionArea>();
        area->mpObstacle = obstacle;
        area->mBox = obstacle->mBox2D.Clip(mFanBox);
        // A cheap rejection on the map, before any work on the lifted fan.
        if (!IsBoxInsideField(area->mBox))
            continue;
        area->mBox.Expand(mEye2D);
        area->mClipBox = mViewBox.Clip(obstacle->mScreenBox);
        if (!area->mClipBox.IsSomewhere())
            continue;
        // Bounds the lifted fan. Each rim point is raised by the plane's height at its own place,
        // so on a slope the fan is sheared and the box of the flat fan would not fit.
        ZEGeoBoundingBox2D local;
        const ZEGeoPoint2D foot = Lifted(obstacle, mEye2D);
        area->mFan.AddLast(foot);
        local.Expand(foot);
        float radius = ComputeRadius(area.get());
        if (radius <= 0.0f)
            continue;
        area->mfFullRadius = radius;
        if (mbDarkAmbiance)
            radius = ComputeNightRadius(radius, area.get());
        area->mfRadius = radius;
        for (unsigned int k = 1; k < count; ++k) {
            const ZEGeoPoint2D p = Lifted(obstacle, rim(k, radius));
            area->mFan.AddLast(p);
            local.Expand(p);
        }
        local = area->mClipBox.Clip(local);
        if (!local.IsSomewhere())
            continue;
        // This cuts to a rectangle only; the clipped fan can still pass the obstacle's outline
        // within its screen box.
        local.ClipAttached(area->mFan, area->mClippedFan);
        if (area->mClippedFan.Size() == 0)
            continue;
        area->mClipBox = ZEGeoBoundingBox2D(area->mClippedFan);
        area->mSliceBox = area->mClipBox - ZEGeoVector2D(mViewBox.GetMin());
        mDrawBox.Expand(area->mClipBox);
        mProjectionAreas.push_back(std::move(area));
    }

    // By layer, the ground counting as layer 0; equal layers keep their order.
    const size_t n = mProjectionAreas.size();
    for (size_t pass = n; pass > 1; --pass) {
        bool swapped = false;
        for (size_t i = 1; i < pass; ++i) {
            // Strictly greater: with >= equal layers would swap on every pass and lose their
            // order.
            if (LayerOf(*mProjectionAreas[i - 1]) > LayerOf(*mProjectionAreas[i])) {
                std::swap(mProjectionAreas[i - 1], mProjectionAreas[i]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

// Appends to mVisibleObstacles and works out, for each obstacle, on which side of its top and
// bottom the eye lies.
void OWShadowPolygon::GetObstacles()
{
    ZEArray<OWSightObstacle*> found;
    if (mpFastFindGrid)
        mpFastFindGrid->GetObstacles(mFanBox, 0, OWsightObstacleType::Sight, found);
    for (OWSightObstacle* obstacle : found) {
        const unsigned int corners = obstacle->mPoints.Size();
        // The corner count is checked first because corners - 2 below would wrap round for an
        // obstacle with fewer than two.
        if (corners < kMinimumCorners || !IsBoxInsideField(obstacle->mBox2D))
            continue;
        auto visible = std::make_unique<OWvisibleObstacle>();
        visible->mpObstacle = obstacle;
        const ZEGeoVector3D low = obstacle->mBox3D.GetMin();
        const ZEGeoVector3D high = obstacle->mBox3D.GetMax();
        // Both flags lean towards keeping an obstacle: the extreme of its box or the plane's
        // height at the eye is enough to set them.
        visible->mbHidesBelow = obstacle->mbOnGround || mEye.z > low.z ||
                                mEye.z > obstacle->mBottomPlane.ComputeZ(mEye.x, mEye.y);
        visible->mbHidesAbove = high.z + kHeadHeight > mEye.z ||
                                obstacle->mTopPlane.ComputeZ(mEye.x, mEye.y) + kHeadHeight > mEye.z;

        const OWObstaclePoint& pa = obstacle->mPoints.Get(corners - 2);
        const OWObstaclePoint& pb = obstacle->mPoints.Get(corners - 1);
        const OWObstaclePoint& pc = obstacle->mPoints.Get(0);
        {
            const ZEGeoVector3D a = Corner(pa, true), b = Corner(pb, true), c = Corner(pc, true);
            // The normal points up or down according to the winding of the corners, and the sign
            // of n.z undoes that. For a flat top at 100 and an eye at 150, an upward normal gives
            // a negative product, so the answer is true; a downward one gives a positive product,
            // which is negated to true as well.
            const ZEGeoVector3D n = (c - b) ^ (a - b);
            const bool below = (b - mEye) * n < 0.0f;
            visible->mbAboveTop = n.z < 0.0f ? !below : below;
        }
        // An obstacle standing on the ground cannot be seen from beneath, so its flag stays false.
        if (!obstacle->mbOnGround) {
            const ZEGeoVector3D a = Corner(pa, false), b = Corner(pb, false), c = Corner(pc, false);
            const ZEGeoVector3D n = (a - b) ^ (c - b);
            const bool below = (b - mEye) * n < 0.0f;
            visible->mbBelowBottom = n.z > 0.0f ? !below : below;
        }
        mVisibleObstacles.push_back(std::move(visible));
    }
}

// Builds for each obstacle a new one holding only what rises above the plane, walking the outline
// edge by edge and leaving the source untouched. The plane must not be null.
void OWShadowPolygon::CutObstacles(const ZEGeoPlane3D* plane, bool)
{
    for (const auto& visible : mVisibleObstacles) {
        // Dropped first, so that an obstacle now wholly under the plane does not keep the piece of
        // an earlier cut.
        visible->mpCutObstacle.reset();
        const ZEList<OWObstaclePoint>& points = visible->mpObstacle->mPoints;
        const unsigned int n = points.Size();
        auto cut = std::make_unique<OWSightObstacle>(visible->mpObstacle->mType);
        const auto keep = [&cut](const OWObstaclePoint& point) {
            cut->mPoints.InsertLast(point);
            cut->mPolygon.AddLast({point.mfX, point.mfY});
        };
        // The first edge runs from the last corner to corner 0, closing the outline. A crossing
        // goes in before the current corner, which keeps the winding.
        for (unsigned int i = 0; i < n; ++i) {
            const OWObstaclePoint& prev = points.Get(i == 0 ? n - 1 : i - 1);
            const OWObstaclePoint& cur = points.Get(i);
            const float hp = plane->ComputeZ(prev.mfX, prev.mfY);
            const float hc = plane->ComputeZ(cur.mfX, cur.mfY);
            const bool prevAbove = prev.mfTop >= hp;
            const bool curAbove = cur.mfTop >= hc;
            // One height is then at or above the plane and the other below, so the divisor cannot
            // be 0. From 30 above to 10 below, t is 30 / 40 = 0.75.
            if (prevAbove != curAbove) {
                // Where the top edge passes through the plane.
                const float t = (prev.mfTop - hp) / ((prev.mfTop - hp) - (cur.mfTop - hc));
                OWObstaclePoint crossing;
                crossing.mfX = prev.mfX + t * (cur.mfX - prev.mfX);
                crossing.mfY = prev.mfY + t * (cur.mfY - prev.mfY);
                // At the crossing the piece has no height left: its top and bottom meet on the
                // plane.
                crossing.mfTop = crossing.mfBottom = plane->ComputeZ(crossing.mfX, crossing.mfY);
                keep(crossing);
            }
            if (curAbove) {
                OWObstaclePoint raised = cur;
                raised.mfBottom = std::max(cur.mfBottom, hc);
                keep(raised);
            }
        }
        if (cut->mPoints.Size() == 0)
            continue;
        cut->mPolygon.UpdateSpeciesOfPolygon();
        // The piece now starts at the plane, whatever its source stood on.
        cut->mbOnGround = false;
        for (const OWObstaclePoint& point : cut->mPoints) {
            cut->mBox2D.Expand(ZEGeoPoint2D(point.mfX, point.mfY));
            cut->mScreenBox.Expand(ZEGeoPoint2D(point.mfX, point.mfY - point.mfTop));
        }
        visible->mpCutObstacle = std::move(cut);
    }
}

// Draws what the last CutObstacles left; obstacles without a piece are skipped.
void OWShadowPolygon::DisplayCutObstacles()
{
    for (const auto& visible : mVisibleObstacles)
        if (visible->mpCutObstacle)
            visible->mpCutObstacle->Display(mpDrawManager, ZEDrawManager::kScreen, mViewBox, mfZoom,
                                            kCutColour);
}
