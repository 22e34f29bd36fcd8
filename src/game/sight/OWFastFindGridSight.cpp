// Lines of sight in space. The map is flat, so a question is settled on the map first: the obstacles
// whose footprint the segment's shadow meets, then each of those in space, against its side faces, its
// top and, for one that does not stand on the ground, its bottom.
//
// The answers are remembered in a small direct-mapped cache keyed by the sums of the two points'
// coordinates. The key knows neither the mask nor the order of the points, two pairs with the same
// sums share an answer, and nothing ever forgets one: the NPCs' detection has always been tuned
// against these answers, moving carts and opened gates included, so the cache stays as it is.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWObstacleGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEListUnique.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoLine2D.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

int32_t giHit = 0;
int32_t giNonHit = 0;

using namespace OWObstacleGeometry;

namespace {

// A key is folded down by this until it is no greater than the limit.
constexpr double kKeyLimit = 4e9;
constexpr float kKeyFold = 123.4f;
constexpr double kKeyWeightY = 7.0;
constexpr double kKeyWeightZ = 3.0;

void Count(int32_t& counter)
{
    // Never reset: let it wrap rather than overflow.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
}

// The key of a pair of points, or nothing when the coordinates give no number (an infinite or
// undefined coordinate): such a question is answered without the cache, since folding an infinite sum
// never brings it under the limit and the search would never end. The sum is worked in double:
// a float has steps of 8 near 1e8, and nearby pairs would share keys far more often; only the folding
// divisor is the single-precision 123.4.
std::optional<uint32_t> CacheKey(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    const double x = double(from.x) + double(to.x);
    const double y = double(from.y) + double(to.y);
    const double z = double(from.z) + double(to.z);
    double v = x + kKeyWeightY * y * y + kKeyWeightZ * z * z * z;
    if (!std::isfinite(v))
        return std::nullopt;
    while (v > kKeyLimit)
        v = v / double(kKeyFold);
    return static_cast<uint32_t>(ZENarrow<int64_t>(v));
}

OWFastFindGrid::SightCacheSlot& SlotOf(OWFastFindGrid& grid, uint32_t key)
{
    return grid.mSightCache[key % OWFastFindGrid::kSightCacheSize];
}

bool HoldsKey(const OWFastFindGrid::SightCacheSlot& slot, uint32_t key)
{
    return slot.mbValid && slot.mulKey == key;
}

void Store(OWFastFindGrid::SightCacheSlot& slot, uint32_t key, bool result)
{
    slot.mulKey = key;
    slot.mubResult = result ? 1 : 0;
    slot.mbValid = true;
}

// Whether one obstacle stops the segment.
bool Blocks(const OWSightObstacle& obstacle, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
            const ZEGeoSegment2D& shadow, Ray& ray)
{
    if (!obstacle.mBox2D.IsIntersecting(shadow))
        return false;
    const ZEGeoPoint2D& from2D = shadow.p0;
    const ZEGeoPoint2D& to2D = shadow.p1;
    const ZEGeoPlane3D& top = obstacle.mTopPlane;
    const ZEGeoPlane3D& bottom = obstacle.mBottomPlane;
    const float dFT = from.z - top.ComputeZ(from.x, from.y);
    const float dTT = to.z - top.ComputeZ(to.x, to.y);
    const bool fromAbove = dFT > 0.0f;
    const bool toAbove = dTT > 0.0f;
    const bool oneAbove = fromAbove != toAbove;

    if (obstacle.mbOnGround) {
        // Standing on the ground, the prism reaches down without end: only its top can be passed.
        if (fromAbove && toAbove)
            return false;
        const bool bothAtOrUnderTop = !fromAbove && !toAbove;
        bool blocked = false;
        ForEachEdge(obstacle, [&](const ZEGeoSegment2D& edge, int16_t) {
            if (!shadow.IsIntersecting(edge))
                return false;
            if (bothAtOrUnderTop)
                return blocked = true;
            const ZEGeoIntersection2D meeting = shadow ^ edge;
            if (meeting.GetType() != ZEintersectionKind::Point)
                return false;
            const ZEGeoPoint2D& p = meeting.GetPoint();
            return blocked = top.ComputeZ(p.x, p.y) >= ray.HeightAt(p);
        });
        if (blocked)
            return true;
        return oneAbove && IsUnder(obstacle, Crossing(from2D, to2D, dFT, dTT));
    }

    const float dFB = from.z - bottom.ComputeZ(from.x, from.y);
    const float dTB = to.z - bottom.ComputeZ(to.x, to.y);
    const bool fromBelow = dFB < 0.0f;
    const bool toBelow = dTB < 0.0f;
    if ((fromAbove && toAbove) || (fromBelow && toBelow))
        return false;
    const bool bothBetween = !fromAbove && !toAbove && !fromBelow && !toBelow;
    bool blocked = false;
    ForEachEdge(obstacle, [&](const ZEGeoSegment2D& edge, int16_t) {
        if (!shadow.IsIntersecting(edge))
            return false;
        if (bothBetween)
            return blocked = true;
        const ZEGeoIntersection2D meeting = shadow ^ edge;
        if (meeting.GetType() != ZEintersectionKind::Point)
            return false;
        const ZEGeoPoint2D& p = meeting.GetPoint();
        const float height = ray.HeightAt(p);
        return blocked = top.ComputeZ(p.x, p.y) >= height && height >= bottom.ComputeZ(p.x, p.y);
    });
    if (blocked)
        return true;
    if (oneAbove && IsUnder(obstacle, Crossing(from2D, to2D, dFT, dTT)))
        return true;
    return fromBelow != toBelow && IsUnder(obstacle, Crossing(from2D, to2D, dFB, dTB));
}

// Whether any of the obstacles stops the segment, tried in order.
template <class List>
bool PassesAll(const OWFastFindGrid& grid, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
               const List& obstacles)
{
    const ZEGeoSegment2D shadow({from.x, from.y}, {to.x, to.y});
    Ray ray(grid, from, to);
    for (const OWSightObstacle* obstacle : obstacles)
        if (Blocks(*obstacle, from, to, shadow, ray))
            return false;
    return true;
}

// The list form behind both entry points.
template <class List>
bool IsReachableThrough(OWFastFindGrid& grid, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
                        const List& obstacles, bool heightRule, bool bypassCache)
{
    if (heightRule && IsAcrossTheGround(from, to))
        return false;
    const std::optional<uint32_t> key = CacheKey(from, to);
    OWFastFindGrid::SightCacheSlot* slot = nullptr;
    if (bypassCache || !key) {
        Count(giNonHit);
    } else {
        slot = &SlotOf(grid, *key);
        if (HoldsKey(*slot, *key)) {
            Count(giHit);
            return slot->mubResult != 0;
        }
        Count(giNonHit);
        Store(*slot, *key, false);
    }
    if (!PassesAll(grid, from, to, obstacles))
        return false;
    if (slot)
        slot->mubResult = 1;
    return true;
}

}   // namespace

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, OWsightObstacleType mask)
{
    if (IsAcrossTheGround(from, to))
        return false;
    const std::optional<uint32_t> key = CacheKey(from, to);
    if (key) {
        const SightCacheSlot& slot = SlotOf(*this, *key);
        if (HoldsKey(slot, *key)) {
            Count(giHit);
            return slot.mubResult != 0;
        }
    }
    Count(giNonHit);
    ZEArray<OWSightObstacle*> obstacles;
    GetObstacles(ZEGeoSegment2D({from.x, from.y}, {to.x, to.y}), 0, mask, obstacles);
    const bool result = IsReachableThrough(*this, from, to, obstacles, false, false);
    if (key)
        Store(SlotOf(*this, *key), *key, result);
    return result;
}

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
                                 const ZEListUnique<OWSightObstacle*>& obstacles, bool heightRule,
                                 bool bypassCache)
{
    return IsReachableThrough(*this, from, to, obstacles, heightRule, bypassCache);
}

bool OWFastFindGrid::ComputeRayEquation(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, float& slope,
                                        float& intercept) const
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::fabs(dx) > std::fabs(dy)) {
        slope = (to.z - from.z) / dx;
        intercept = from.z - slope * from.x;
        return true;
    }
    if (dy == 0.0f) {
        // No length on the map: the segment has no height over any map point.
        slope = std::numeric_limits<float>::quiet_NaN();
        intercept = slope;
        return false;
    }
    slope = (to.z - from.z) / dy;
    intercept = from.z - slope * from.y;
    return false;
}

namespace OWObstacleGeometry {

Ray::Ray(const OWFastFindGrid& grid, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
    : mGrid(grid), mFrom(from), mTo(to)
{}

void Ray::Solve()
{
    if (mbKnown)
        return;
    mbAlongX = mGrid.ComputeRayEquation(mFrom, mTo, mfSlope, mfIntercept);
    mbKnown = true;
}

float Ray::HeightAt(const ZEGeoPoint2D& point)
{
    Solve();
    return mfIntercept + mfSlope * (mbAlongX ? point.x : point.y);
}

ZEGeoPoint3D Ray::GroundPoint()
{
    Solve();
    const ZEGeoLine2D line({mFrom.x, mFrom.y}, {mTo.x, mTo.y});
    if (mfSlope == 0.0f || std::isnan(mfSlope))
        return {mFrom.x, mFrom.y, 0.0f};
    const float at = -mfIntercept / mfSlope;
    const ZEGeoPoint3D point =
        mbAlongX ? ZEGeoPoint3D(at, line.EvalY(at), 0.0f) : ZEGeoPoint3D(line.EvalX(at), at, 0.0f);
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return {mFrom.x, mFrom.y, 0.0f};
    return point;
}

}   // namespace OWObstacleGeometry
