// Where a segment in space first enters a sight obstacle or the ground: the flight of projectiles
// segment after segment, the search for a free place to drop something, and the view ray of screen
// picking. A slanted segment gathers the obstacles along its map shadow into clusters of overlapping
// footprints, orders the clusters roughly along its way and stops at the first that it enters; the
// nearest entry of that cluster is the impact. Faces count only where they are entered: a side face
// from outside, the top from above, the bottom from below.
//
// The clusters are ordered by a comparison of their boxes that is no true order, and a later cluster
// is never looked at once an earlier one has given an entry. The projectiles' trajectories were made
// with this search as it is.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWObstacleGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

using namespace OWObstacleGeometry;

namespace {

// The face of an obstacle that an entry crossed: a side face is named by its edge's index.
constexpr int16_t kTopFace = -1;
constexpr int16_t kBottomFace = -2;
constexpr int16_t kGroundFace = 0;

// Among several entries only those nearer than this (a squared distance) are compared.
constexpr float kNearestLimit = 1e9f;
// Where the vertical searches start looking for the lowest bottom and the highest top.
constexpr float kNoBottomYet = 1e15f;
constexpr float kNoTopYet = 0.0f;

const ZEGeoVector3D kUp(0.0f, 0.0f, 1.0f);

// Which way a segment mainly goes on the map.
enum class OWtravel : uint8_t
{
    TowardSmallerX = 0,
    TowardGreaterX = 1,
    TowardGreaterY = 2,
    TowardSmallerY = 3,
};

struct OWimpactCandidate
{
    ZEGeoPoint3D mPoint;
    OWSightObstacle* mpObstacle = nullptr;   // null for the ground
    int16_t mswFace = kGroundFace;
};

OWtravel TravelOf(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::fabs(dx) > std::fabs(dy))
        return dx > 0.0f ? OWtravel::TowardGreaterX : OWtravel::TowardSmallerX;
    return dy > 0.0f ? OWtravel::TowardGreaterY : OWtravel::TowardSmallerY;
}

bool ShouldExchange(OWtravel travel, const ZEGeoBoundingBox2D& first, const ZEGeoBoundingBox2D& second)
{
    switch (travel) {
    case OWtravel::TowardGreaterX: return first.GetMin().x > second.GetMax().x;
    case OWtravel::TowardSmallerX: return first.GetMin().x < second.GetMax().x;
    case OWtravel::TowardGreaterY: return first.GetMin().y > second.GetMax().y;
    case OWtravel::TowardSmallerY: return first.GetMin().y < second.GetMax().y;
    }
    return false;
}

// Each obstacle whose footprint the shadow meets joins the first cluster whose box overlaps its own,
// which grows by it, or starts a cluster of its own at the end. Clusters are never merged.
std::vector<OWFastFindGrid::OWobstacleGroup> Cluster(const ZEArray<OWSightObstacle*>& obstacles,
                                                     const ZEGeoSegment2D& shadow)
{
    std::vector<OWFastFindGrid::OWobstacleGroup> groups;
    for (OWSightObstacle* obstacle : obstacles) {
        if (!obstacle->mBox2D.IsIntersecting(shadow))
            continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const OWFastFindGrid::OWobstacleGroup& g) {
                return g.mBox.IsIntersecting(obstacle->mBox2D);
            });
        if (group == groups.end()) {
            groups.emplace_back();
            group = std::prev(groups.end());
            group->mBox = obstacle->mBox2D;
        } else {
            group->mBox.Expand(obstacle->mBox2D);
        }
        group->mlistObstacles.InsertLast(obstacle);
    }
    return groups;
}

// An exchange sort of neighbours, each pass one pair shorter, until a pass exchanges nothing.
void OrderAlong(std::vector<OWFastFindGrid::OWobstacleGroup>& groups, OWtravel travel)
{
    for (size_t pairs = groups.size(); pairs-- > 1;) {
        bool exchanged = false;
        for (size_t i = 0; i < pairs; ++i)
            if (ShouldExchange(travel, groups[i].mBox, groups[i + 1].mBox)) {
                std::swap(groups[i], groups[i + 1]);
                exchanged = true;
            }
        if (!exchanged)
            return;
    }
}

// The places where the segment enters one obstacle.
void AddEntries(OWSightObstacle& obstacle, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
                const ZEGeoSegment2D& shadow, Ray& ray, std::vector<OWimpactCandidate>& out)
{
    const ZEGeoPlane3D& top = obstacle.mTopPlane;
    const ZEGeoPlane3D& bottom = obstacle.mBottomPlane;
    const float dFT = from.z - top.ComputeZ(from.x, from.y);
    const float dTT = to.z - top.ComputeZ(to.x, to.y);
    const float dFB = from.z - bottom.ComputeZ(from.x, from.y);
    const float dTB = to.z - bottom.ComputeZ(to.x, to.y);
    if ((dFT > 0.0f && dTT > 0.0f) || (dFB < 0.0f && dTB < 0.0f))
        return;

    const ZEGeoVector2D travel(shadow.p0, shadow.p1);
    ForEachEdge(obstacle, [&](const ZEGeoSegment2D& edge, int16_t index) {
        if (!shadow.IsIntersecting(edge))
            return false;
        // Only the edges the shadow crosses from outside, for an outline that runs clockwise.
        if (!(ZEGeoVector2D(edge.p0, edge.p1).Det(travel, 1.0f) > 0.0f))
            return false;
        const ZEGeoIntersection2D meeting = shadow ^ edge;
        if (meeting.GetType() != ZEintersectionKind::Point)
            return false;
        const ZEGeoPoint2D& p = meeting.GetPoint();
        const float height = ray.HeightAt(p);
        if (top.ComputeZ(p.x, p.y) >= height && height >= bottom.ComputeZ(p.x, p.y))
            out.push_back({{p.x, p.y, height}, &obstacle, index});
        return false;
    });
    if (dFT > 0.0f && dTT <= 0.0f) {
        const ZEGeoPoint2D k = Crossing(shadow.p0, shadow.p1, dFT, dTT);
        if (IsUnder(obstacle, k))
            out.push_back({{k.x, k.y, top.ComputeZ(k.x, k.y)}, &obstacle, kTopFace});
    }
    if (!obstacle.mbOnGround && dFB < 0.0f && dTB >= 0.0f) {
        const ZEGeoPoint2D k = Crossing(shadow.p0, shadow.p1, dFB, dTB);
        if (IsUnder(obstacle, k))
            out.push_back({{k.x, k.y, bottom.ComputeZ(k.x, k.y)}, &obstacle, kBottomFace});
    }
}

bool CrossesHeightZero(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    return (from.z >= 0.0f && to.z < 0.0f) || (from.z < 0.0f && to.z >= 0.0f);
}

// The entries of a slanted segment (not a vertical one) in the order they are found: those of the first
// cluster along its way that has any, then the ground when the segment passes height 0. With no obstacle
// near and a height below 0, the one entry is the ground where the segment's line reaches height 0.
std::vector<OWimpactCandidate> FindEntries(const OWFastFindGrid& grid, const ZEGeoPoint3D& from,
                                           const ZEGeoPoint3D& to, OWsightObstacleType mask)
{
    std::vector<OWimpactCandidate> entries;
    const ZEGeoSegment2D shadow({from.x, from.y}, {to.x, to.y});
    ZEArray<OWSightObstacle*> obstacles;
    grid.GetObstacles(shadow, 0, mask, obstacles);
    const bool aboveGround = from.z >= 0.0f && to.z >= 0.0f;
    if (obstacles.Size() == 0 && aboveGround)
        return entries;
    Ray ray(grid, from, to);
    const OWtravel travel = TravelOf(from, to);
    if (obstacles.Size() == 0) {
        entries.push_back({ray.GroundPoint(), nullptr, kGroundFace});
        return entries;
    }

    std::vector<OWFastFindGrid::OWobstacleGroup> groups = Cluster(obstacles, shadow);
    OrderAlong(groups, travel);
    for (const OWFastFindGrid::OWobstacleGroup& group : groups) {
        for (OWSightObstacle* obstacle : group.mlistObstacles)
            AddEntries(*obstacle, from, to, shadow, ray, entries);
        if (!entries.empty())
            break;
    }
    if (CrossesHeightZero(from, to))
        entries.push_back({ray.GroundPoint(), nullptr, kGroundFace});
    return entries;
}

float SquaredDistance(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b)
{
    const ZEGeoVector3D d = b - a;
    return d * d;
}

// The entry nearest to the start among those nearer than the limit, the earlier one on a tie; the
// first entry when there is only one or none is near enough.
const OWimpactCandidate* Choose(const std::vector<OWimpactCandidate>& entries, const ZEGeoPoint3D& from)
{
    if (entries.empty())
        return nullptr;
    if (entries.size() == 1)
        return &entries.front();
    float best = kNearestLimit;
    const OWimpactCandidate* chosen = nullptr;
    for (const OWimpactCandidate& entry : entries) {
        const float distance = SquaredDistance(from, entry.mPoint);
        if (distance < best) {
            best = distance;
            chosen = &entry;
        }
    }
    return chosen ? chosen : &entries.front();
}

bool IsVertical(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    return from.x == to.x && from.y == to.y;
}

}   // namespace

namespace OWObstacleGeometry {

bool FindGroundCell(const OWFastFindGrid& grid, const ZEGeoPoint2D& point, uint32_t& cell)
{
    // The map point as 16-bit pixels; a coordinate beyond that range stops at its ends. Wrapped to 16
    // bits instead, a point far beyond the map's edge would come back onto the map, into a cell whose
    // obstacles are nowhere near it.
    constexpr int64_t kLowest = std::numeric_limits<int16_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int16_t>::max();
    const int64_t x = std::clamp(ZENarrow<int64_t>(point.x), kLowest, kHighest);
    const int64_t y = std::clamp(ZENarrow<int64_t>(point.y), kLowest, kHighest);
    const int64_t width = int64_t(grid.muwWidth) * OWFastFindGrid::kBlockSize;
    const int64_t height = int64_t(grid.muwHeight) * OWFastFindGrid::kBlockSize;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    cell = grid.GetCellIndex(static_cast<uint16_t>(x >> OWFastFindGrid::kBlockShift),
                             static_cast<uint16_t>(y >> OWFastFindGrid::kBlockShift), 0);
    return true;
}

}   // namespace OWObstacleGeometry

bool OWFastFindGrid::IsReachableImpact(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, ZEGeoPoint3D& impact,
                                       OWSightObstacle*& obstacle, OWsightObstacleType mask)
{
    if (IsVertical(from, to)) {
        if (from.z > to.z)
            return IsReachableImpactFall(from, to.z, impact, obstacle, mask);
        return IsReachableImpactUp(from, to.z, impact, obstacle, mask);
    }
    const std::vector<OWimpactCandidate> entries = FindEntries(*this, from, to, mask);
    const OWimpactCandidate* chosen = Choose(entries, from);
    if (!chosen)
        return true;
    impact = chosen->mPoint;
    obstacle = chosen->mpObstacle;
    return false;
}

namespace {

// One vertical flight from `from` to `height`. Rising, it meets the lowest bottom between the two;
// falling, the highest top. Aimed the wrong way it stops at once at `height`; off the map, or with
// nothing met on the way down to height 0, it lands on the ground. Rising through a cell without
// obstacles always gets through.
bool IsReachableImpactVertical(const OWFastFindGrid& grid, const ZEGeoPoint3D& from, float height,
                               bool rising, ZEGeoPoint3D& impact, OWSightObstacle*& obstacle,
                               OWsightObstacleType mask)
{
    if (from.z == height)
        return true;
    if (rising ? from.z > height : from.z < height) {
        impact = {from.x, from.y, height};
        obstacle = nullptr;
        return false;
    }
    const ZEGeoPoint2D at(from.x, from.y);
    uint32_t cell = 0;
    if (!FindGroundCell(grid, at, cell)) {
        impact = {from.x, from.y, 0.0f};
        obstacle = nullptr;
        return false;
    }
    ZEArray<OWSightObstacle*> obstacles;
    grid.GetObstacles(cell, mask, obstacles);
    if (rising && obstacles.Size() == 0)
        return true;
    // Falling, a top at or below height 0 is never landed on: the ground is there.
    float best = rising ? kNoBottomYet : kNoTopYet;
    OWSightObstacle* found = nullptr;
    for (OWSightObstacle* candidate : obstacles) {
        if (!IsUnder(*candidate, at))
            continue;
        if (rising) {
            const float bottom = candidate->mBottomPlane.ComputeZ(from.x, from.y);
            if (bottom < best && bottom <= height && bottom >= from.z) {
                best = bottom;
                found = candidate;
            }
        } else {
            const float top = candidate->mTopPlane.ComputeZ(from.x, from.y);
            if (top > best && top >= height && top <= from.z) {
                best = top;
                found = candidate;
            }
        }
    }
    if (found) {
        impact = {from.x, from.y, best};
        obstacle = found;
        return false;
    }
    if (height <= 0.0f) {
        impact = {from.x, from.y, 0.0f};
        obstacle = nullptr;
        return false;
    }
    return true;
}

}   // namespace

bool OWFastFindGrid::IsReachableImpactUp(const ZEGeoPoint3D& from, float height, ZEGeoPoint3D& impact,
                                         OWSightObstacle*& obstacle, OWsightObstacleType mask)
{
    return IsReachableImpactVertical(*this, from, height, true, impact, obstacle, mask);
}

bool OWFastFindGrid::IsReachableImpactFall(const ZEGeoPoint3D& from, float height, ZEGeoPoint3D& impact,
                                           OWSightObstacle*& obstacle, OWsightObstacleType mask)
{
    return IsReachableImpactVertical(*this, from, height, false, impact, obstacle, mask);
}

bool OWFastFindGrid::IsReachableImpactBounce(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
                                             ZEGeoPoint3D& impact, ZEGeoVector3D& normal, OWimpactType& kind,
                                             OWSightObstacle*& obstacle, OWsightObstacleType mask)
{
    if (IsVertical(from, to)) {
        const bool free = from.z > to.z ? IsReachableImpactFall(from, to.z, impact, obstacle, mask)
                                        : IsReachableImpactUp(from, to.z, impact, obstacle, mask);
        if (free)
            return true;
        // Rising into a bottom, the projectile also turns back along the top's normal.
        kind = OWimpactType::Ground;
        normal = obstacle ? obstacle->mTopPlane.GetNormal() : kUp;
        return false;
    }
    const std::vector<OWimpactCandidate> entries = FindEntries(*this, from, to, mask);
    const OWimpactCandidate* chosen = Choose(entries, from);
    if (!chosen)
        return true;
    impact = chosen->mPoint;
    obstacle = chosen->mpObstacle;
    if (!obstacle) {
        kind = OWimpactType::Ground;
        return false;
    }
    switch (chosen->mswFace) {
    case kBottomFace:
        normal = obstacle->mBottomPlane.GetNormal();
        kind = OWimpactType::BottomFace;
        return false;
    case kTopFace:
        normal = obstacle->mTopPlane.GetNormal();
        kind = OWimpactType::TopFace;
        return false;
    default: break;
    }
    // A side face: the outward horizontal normal of the base polygon's edge, for a clockwise outline.
    const ZEGeoPolygon2DArray& outline = obstacle->mPolygon;
    const auto index = static_cast<unsigned int>(chosen->mswFace);
    const ZEGeoPoint2D& a = outline.Get(index == 0 ? outline.Size() - 1u : index - 1u);
    const ZEGeoPoint2D& b = outline.Get(index);
    const ZEGeoVector2D edge(a, b);
    const float length = edge.Norm(1.0f);
    normal.x = edge.y / length;
    normal.y = -edge.x / length;
    kind = OWimpactType::SideFace;
    return false;
}
