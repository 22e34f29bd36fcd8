// Where a mover's box may stand: the tests of a box against the motion lines, and the pushes that move
// a box off them.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWSector.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"

#include <cmath>

namespace {

constexpr int kPassLimit = 50;
// A corner this little in front of a line counts as behind it, and a push leaves it one unit in front.
constexpr float kPushThreshold = -0.1f;
constexpr float kPushClearance = 1.0f;
constexpr int kDirectionSectors = 16;
// The character box that must leave the map beyond a border point, and the step that looks for it.
const ZEGeoBoundingBox2D kCharacterBox(-50.0f, -70.0f, 50.0f, 20.0f);
constexpr float kBorderStep = 10.0f;
constexpr float kFarAway = 1e15f;
// The ground under a point is looked for from a little above it, along four slanting probes of this
// reach, and must be nearer than it.
constexpr float kGroundProbeRise = 5.0f;
constexpr float kGroundProbeReach = 10.0f;

using Lines = ZEArray<OWLine*>;

// Sector 0 points up the screen; each further sector turns a sixteenth clockwise. The sector table's
// vectors, so that the four main directions are exactly along the axes.
ZEGeoVector2D DirectionOfSector(int sector)
{
    ZEGeoVector2D direction;
    direction.SetSector0to15(static_cast<uint8_t>(sector));
    return direction;
}

ZEGeoPoint2D Centre(const ZEGeoBoundingBox2D& box)
{
    return ZEGeoPoint2D((box.GetMin().x + box.GetMax().x) * 0.5f, (box.GetMin().y + box.GetMax().y) * 0.5f);
}

void Move(ZEGeoBoundingBox2D& box, const ZEGeoVector2D& by)
{
    box = ZEGeoBoundingBox2D(box.GetMin() + by, box.GetMax() + by);
}

float Dot(const ZEGeoVector2D& u, const ZEGeoVector2D& v)
{
    return u.x * v.x + u.y * v.y;
}

// One line's push on the box, corner by corner, when the reference point lies on the line's free side.
void Push(const OWLine* line, ZEGeoBoundingBox2D& box, const ZEGeoPoint2D* reference)
{
    const auto* wall = dynamic_cast<const OWRepulsiveLine*>(line);
    if (!wall)
        return;
    const ZEGeoVector2D& n = wall->mNormal;
    const ZEGeoPoint2D r = reference ? *reference : Centre(box);
    if (Dot(n, r - line->p0) <= 0)
        return;
    for (int corner = 0; corner < 4; ++corner) {
        const ZEGeoPoint2D& low = box.GetMin();
        const ZEGeoPoint2D& high = box.GetMax();
        const ZEGeoPoint2D corners[] = {low, high, {high.x, low.y}, {low.x, high.y}};
        const float depth = Dot(n, line->p0 - corners[corner]);
        if (depth > kPushThreshold)
            Move(box, n * (depth + kPushClearance));
    }
}

void Pass(const Lines& lines, ZEGeoBoundingBox2D& box, const ZEGeoPoint2D* reference)
{
    for (const OWLine* line : lines)
        Push(line, box, reference);
}

}   // namespace

bool OWFastFindGrid::IsPositionAutorized(const ZEGeoBoundingBox2D& box, uint16_t layer) const
{
    if (!box.IsIntersecting(mboxMap))
        return false;
    Lines lines;
    GetLines(box, layer, OWlineType::Motion, lines);
    return lines.Size() == 0;
}

bool OWFastFindGrid::IsIntersectingSectorBoundary(uint16_t layer, const ZEGeoBoundingBox2D& box) const
{
    Lines lines;
    GetLines(box, layer, OWlineType::Motion, lines);
    for (const OWLine* line : lines)
        if (line->IsIntersecting(box))
            return true;
    return false;
}

bool OWFastFindGrid::FindAutorizedPosition(ZEGeoBoundingBox2D& box, uint16_t layer) const
{
    if (!box.IsIntersecting(mboxMap)) {
        const auto shift = [](float low, float high, float mapLow, float mapHigh) {
            if (high < mapLow)
                return -low;
            if (low > mapHigh)
                return -(high - mapHigh);
            return 0.0f;
        };
        Move(box,
             ZEGeoVector2D(shift(box.GetMin().x, box.GetMax().x, mboxMap.GetMin().x, mboxMap.GetMax().x),
                           shift(box.GetMin().y, box.GetMax().y, mboxMap.GetMin().y, mboxMap.GetMax().y)));
    }
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Lines lines;
        GetLines(box, layer, OWlineType::Motion, lines);
        if (lines.Size() == 0)
            return true;
        Pass(lines, box, nullptr);
    }
    return false;
}

bool OWFastFindGrid::FindAutorizedPosition(ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& point,
                                           uint16_t layer) const
{
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Lines lines;
        GetLines(ZEGeoSegment2D(Centre(box), point), layer, OWlineType::Motion, lines);
        GetLines(box, layer, OWlineType::Motion, lines);
        if (lines.Size() == 0)
            return true;
        Pass(lines, box, &point);
    }
    return false;
}

bool OWFastFindGrid::FindAutorizedPositionStraight(ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& point,
                                                   uint16_t layer) const
{
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Lines lines;
        GetLines(ZEGeoSegment2D(Centre(box), point), layer, OWlineType::Motion, lines);
        if (lines.Size() == 0)
            break;
        Pass(lines, box, &point);
    }
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Lines lines;
        GetLines(box, layer, OWlineType::Motion, lines);
        if (lines.Size() == 0)
            return true;
        Pass(lines, box, &point);
    }
    return false;
}

bool OWFastFindGrid::FindAutorizedPositionApprox(ZEGeoBoundingBox2D& box, uint16_t layer,
                                                 float maximumDistance, float distance) const
{
    const ZEGeoBoundingBox2D original = box;
    const ZEGeoPoint2D centre = Centre(original);
    if (FindAutorizedPosition(box, layer))
        return true;
    // Rings at growing distances, up to the maximum.
    for (float ring = distance; ring <= maximumDistance || ring == distance; ring += distance) {
        for (int sector = 0; sector < kDirectionSectors; ++sector) {
            box = original;
            Move(box, DirectionOfSector(sector) * ring);
            if (FindAutorizedPosition(box, centre, layer))
                return true;
        }
        if (distance <= 0)
            break;
    }
    return false;
}

bool OWFastFindGrid::FindAutorizedPosition(ZEGeoPoint3D& point, ZEGeoBoundingBox2D&, OWSector*& sector,
                                           uint16_t& layer)
{
    constexpr float r = kGroundProbeReach;
    const ZEGeoVector3D probes[] = {{r, r, -r}, {r, -r, -r}, {-r, -r, -r}, {-r, r, -r}};
    point.z += kGroundProbeRise;
    const int64_t width = static_cast<int64_t>(muwWidth) << kBlockShift;
    const int64_t height = static_cast<int64_t>(muwHeight) << kBlockShift;
    for (const ZEGeoVector3D& probe : probes) {
        ZEGeoPoint3D impact;
        OWSightObstacle* obstacle = nullptr;
        if (IsReachableImpact(point, point + probe, impact, obstacle, OWsightObstacleType::Projectiles))
            continue;
        const ZEGeoVector3D reach = impact - point;
        if (!obstacle || !obstacle->HasKind(OWsightObstacleType::Ground) ||
            reach.x * reach.x + reach.y * reach.y + reach.z * reach.z >= r * r)
            continue;
        layer = obstacle->muwLayer;
        const ZEGeoPoint2D ground(impact.x, impact.y - impact.z);
        // Wide enough that a far-off point cannot wrap back onto the grid.
        const int64_t x = ZENarrow<int64_t>(ground.x);
        const int64_t y = ZENarrow<int64_t>(ground.y);
        // The obstacle's floor must be one of the grid's, and the place on the grid.
        if (x < 0 || x >= width || y < 0 || y >= height || !HasLayer(layer) || !mbFinalized)
            continue;
        ZEArray<OWSector*> areas;
        GetSectors(GetCellIndex(ground, layer), OWsectorType::Motion, areas);
        for (OWSector* area : areas)
            if (area->HasKind(OWsectorType::Walkable) && area->Contains(ground)) {
                sector = area;
                point = impact;
                return true;
            }
    }
    return false;
}

void OWFastFindGrid::ComputeBorderPoint(ZEGeoPoint2D& border, ZEGeoPoint2D& beyond, const ZEGeoPoint2D& point,
                                        int16_t direction) const
{
    const ZEGeoVector2D u = DirectionOfSector(direction);
    const ZEGeoPoint2D low = mboxMap.GetMin();
    const ZEGeoPoint2D high = mboxMap.GetMax();
    const ZEGeoSegment2D edges[] = {{{low.x, low.y}, {high.x, low.y}},
                                    {{high.x, low.y}, {high.x, high.y}},
                                    {{high.x, high.y}, {low.x, high.y}},
                                    {{low.x, high.y}, {low.x, low.y}}};
    float nearest = kFarAway;
    for (const ZEGeoSegment2D& edge : edges) {
        // The straight line through the point along u, unbounded both ways.
        const ZEGeoVector2D e = edge.p1 - edge.p0;
        const float det = u.x * e.y - u.y * e.x;
        if (det == 0)
            continue;
        const ZEGeoVector2D w = edge.p0 - point;
        const float t = (w.x * u.y - w.y * u.x) / det;   // along the edge
        if (t < 0 || t > 1)
            continue;
        const ZEGeoPoint2D hit = edge.p0 + e * t;
        const ZEGeoVector2D d = hit - point;
        const float squared = d.x * d.x + d.y * d.y;
        if (squared < nearest) {
            nearest = squared;
            border = hit;
        }
    }
    beyond = border;
    do {
        beyond = beyond - u * kBorderStep;
    } while (ZEGeoBoundingBox2D(beyond + ZEGeoVector2D(kCharacterBox.GetMin().x, kCharacterBox.GetMin().y),
                                beyond + ZEGeoVector2D(kCharacterBox.GetMax().x, kCharacterBox.GetMax().y))
                 .IsIntersecting(mboxMap));
}
