// The flight of a projectile computed ahead: the throw's velocity, the steps against the map with their
// bounces, the place it lands on, and the tests of what a flight would touch.
#include "game/elements/OWElementProjectile.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWDrawManager.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"

#include <algorithm>
#include <cmath>

namespace {

// The jump's arc rises by a fifth of its length, and at least this.
constexpr float kJumpMinimumRise = 10.0f;
constexpr float kJumpRiseShare = 0.2f;
constexpr uint16_t kJumpEntries = 4;
constexpr float kTrajectoryDotStep = 10.0f;
constexpr float kTrajectoryDotHalfSize = 1.0f;

struct GravityRow
{
    OWobjectType mType;
    float mfFactor;
    bool mbBounces;
};

constexpr GravityRow kGravityRows[] = {
    {OWobjectType::Apple, 0.8f, true},    {OWobjectType::Arrow, 0.9f, false},
    {OWobjectType::Stone, 0.1f, true},    {OWobjectType::Purse, 0.2f, true},
    {OWobjectType::Coin, 0.1f, true},     {OWobjectType::Net, 0.6f, false},
    {OWobjectType::WaspNest, 0.5f, true}, {OWobjectType::Cape, 0.5f, false},
};

// Returns null for a type without a row; the callers then use full gravity and no bounce.
const GravityRow* RowOf(OWobjectType type)
{
    for (const GravityRow& row : kGravityRows)
        if (row.mType == type)
            return &row;
    return nullptr;
}

// The height of an obstacle's top over a map point, as characters stand on it.
float GroundHeight(const OWSightObstacle* obstacle, float x, float y)
{
    if (obstacle == nullptr)
        return 0.0f;
    const ZEGeoPlane3D& plane = obstacle->mTopPlane;
    // A slope of exactly 1 would divide by zero below.
    if (plane.b == 1.0f)
        return 0.0f;
    // The map's y is the ground y less the height, so the plane's own equation z = a*x + b*(y + z)
    // + c is solved for z. With a = 0, b = 0.5, c = 0 and y = 10 this gives 5 / 0.5 = 10, and
    // indeed 0.5 * (10 + 10) = 10.
    return (plane.b * y + plane.a * x + plane.c) / (1.0f - plane.b);
}

// The nearest point of the segment to the vertical line through the point, by the ground distance.
ZEGeoPoint3D NearestToAxis(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, const ZEGeoPoint3D& axis)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    float t = 0.0f;
    // Clamping keeps the answer on the segment. A vertical or empty segment has no ground length,
    // so t stays 0 and the start point is returned.
    if (lengthSquared > 0.0f)
        t = std::clamp(((axis.x - from.x) * dx + (axis.y - from.y) * dy) / lengthSquared, 0.0f, 1.0f);
    return from + ZEGeoVector3D(from, to) * t;
}

}   // namespace

OWElementProjectile::OWElementProjectile(OWobjectType type, OWaction action, OWElementActorHuman* thrower)
    : OWElementObject(type, action, false, OWelementKind::Projectile), mpThrower(thrower)
{
    // Kept at 0 until LieDown sets it to 1.
    muwMinimapCode = 0;
}

OWElementProjectile::~OWElementProjectile() = default;

float OWElementProjectile::GetGravityFactor() const
{
    const GravityRow* row = RowOf(mObjectType);
    return row != nullptr ? row->mfFactor : 1.0f;
}

bool OWElementProjectile::Bounces() const
{
    const GravityRow* row = RowOf(mObjectType);
    return row != nullptr && row->mbBounces;
}

// Inverts the stepping of ComputeTrajectory, where a step moves by twice the velocity and only
// then loses twice the pull. Over count + 1 steps the added pull * count cancels the gravity
// exactly, which leaves the vector itself. The two methods must therefore change together.
ZEGeoVector3D OWElementProjectile::ComputeInitialThrowVelocity(const ZEGeoVector3D& vector, float rise,
                                                               float gravityFactor, uint16_t steps,
                                                               const OWElementActor* lead)
{
    const float pull = kGravity * gravityFactor;
    uint32_t count = steps;
    if (count == 0) {
        // The rises of the steps of the way up, summed until they climb the rise; as many come down.
        uint32_t up = 0;
        float climbed = 0.0f;
        // With a pull of 8.01 and a rise of 40, one step sums to 16.02 and two to 48.06, so up is
        // 2 and count is 4. The body runs at least once, so a rise of zero or less still gives a
        // count of 2; the cap ends the search for a huge rise.
        do {
            ++up;
            climbed += 2.0f * pull * static_cast<float>(up);
        } while (climbed < rise && up < kMaxSteps);
        count = 2 * up;
    }
    ZEGeoVector3D velocity = vector * 0.5f;
    // A count of 1 is flown in a single step, which gravity has not yet touched, so half the
    // vector is already the answer.
    if (count != 1) {
        velocity = velocity / static_cast<float>(count + 1);
        velocity.z += pull * static_cast<float>(count);
    }
    // The forecast is the motion of one tick. A step of four ticks moves by twice the velocity, so
    // adding twice the forecast carries the item along by four forecasts a step, just as far as
    // the walker goes.
    if (lead != nullptr)
        velocity = velocity + lead->mSprite.mvector3DForecast * 2.0f;
    return velocity;
}

// Rebuilds the whole path and rewinds the cursor that Fly follows. AppendFall closes it, so the
// result has at least one entry, even when the start lies outside the map.
void OWElementProjectile::ComputeTrajectory(const ZEGeoPoint3D& start, const ZEGeoVector3D& startVelocity)
{
    mTrajectory.clear();
    mStart = start;
    muwCursorEntry = 0;
    muwCursorTick = 0;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const float pull = 2.0f * kGravity * GetGravityFactor();
    const bool bounces = Bounces();
    ZEGeoVector3D velocity = startVelocity;
    ZEGeoPoint3D point = start;
    uint16_t bouncesLeft = kMaxBounces;
    for (uint16_t step = 0; step < kMaxSteps; ++step) {
        // A flight that leaves the map ends here and falls from its last point. Without a grid
        // there is no edge, and it runs for kMaxSteps.
        if (grid != nullptr && !grid->mboxMap.IsInside(ZEGeoPoint2D(point.x, point.y)))
            break;
        const ZEGeoPoint3D end = point + velocity * 2.0f;
        ZEGeoPoint3D impact;
        OWSightObstacle* obstacle = nullptr;
        ZEGeoVector3D normal(0.0f, 0.0f, 1.0f);
        OWimpactType kind = OWimpactType::Ground;
        bool free = true;
        // Only the plane at height 0 stops such a flight.
        if (mbIgnoreObstacles) {
            if (end.z <= 0.0f) {
                free = false;
                // The share of the step flown above the ground: from 30 down to -10 it is 30 / 40
                // = 0.75. A step that starts on or below the ground and does not descend gets 0,
                // which also avoids dividing by zero.
                const float share = point.z > end.z ? point.z / (point.z - end.z) : 0.0f;
                impact = point + ZEGeoVector3D(point, end) * share;
                impact.z = 0.0f;
            }
        } else if (grid != nullptr) {
            // Only the bouncing query reports a face and its normal. The other leaves the kind at
            // Ground, which ends the flight at the first impact.
            free = bounces ? grid->IsReachableImpactBounce(point, end, impact, normal, kind, obstacle,
                                                           OWsightObstacleType::Projectiles)
                           : grid->IsReachableImpact(point, end, impact, obstacle,
                                                     OWsightObstacleType::Projectiles);
        }
        if (free) {
            mTrajectory.push_back({end, kTicksPerStep});
            point = end;
            // The pull comes after the move, so the first step flies at the full start velocity,
            // as ComputeInitialThrowVelocity expects.
            velocity.z -= pull;
            continue;
        }
        const ZEGeoVector3D flown(point, impact);
        const float length = ZEGeoVector3D(point, end).Norm();
        // Measured before the impact is set back, so the set-back does not shorten the time.
        const float share = length > 0.0f ? flown.Norm() / length : 0.0f;
        if (obstacle != nullptr && length > 0.0f)
            impact = impact - ZEGeoVector3D(point, end) * (kImpactSetBack / length);
        // A step cut short takes its part of the ticks, rounded up: a share of 0.3 gives ceil(1.2)
        // = 2. An entry takes at least one tick.
        const auto ticks = static_cast<uint16_t>(std::max(1.0f, std::ceil(kTicksPerStep * share)));
        mTrajectory.push_back({impact, ticks});
        point = impact;
        const bool sideOrBottom = kind == OWimpactType::SideFace || kind == OWimpactType::BottomFace;
        // Only side and bottom faces throw the item back; any other impact ends the flight, as
        // does a fourth hit once the three bounces are used up.
        if (!bounces || !sideOrBottom || bouncesLeft == 0)
            break;
        --bouncesLeft;
        // With a level normal the mirroring below leaves the vertical speed alone; only the
        // damping reduces it.
        if (kind == OWimpactType::SideFace)
            normal.z = 0.0f;
        // Mirrors the velocity at the face and damps it. For (10, 0, -4) against the normal (-1,
        // 0, 0) the product is -10, the mirrored velocity (-10, 0, -4) and the result (-3, 0,
        // -1.2).
        velocity = (velocity - normal * (2.0f * (velocity * normal))) * kBounceDamping;
    }

    AppendFall(mTrajectory.empty() ? start : mTrajectory.back().mPoint);
}

void OWElementProjectile::AppendFall(const ZEGeoPoint3D& last)
{
    // The last point falls to whatever lies under it.
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    ZEGeoPoint3D landing(last.x, last.y, 0.0f);
    OWSightObstacle* ground = nullptr;
    // A free way down means that nothing lies between the point and height 0, so the item lands
    // there; otherwise landing holds the place of the impact.
    if (grid != nullptr && grid->IsReachableImpactFall(last + ZEGeoVector3D(0.0f, 0.0f, kFallStart), 0.0f,
                                                       landing, ground, OWsightObstacleType::Projectiles))
        landing = ZEGeoPoint3D(last.x, last.y, 0.0f);
    // A fall of 50 takes ceil(50 / 20) = 3 ticks. A landing at or above the last point counts as
    // no fall and takes one tick.
    const float height = std::max(last.z - landing.z, 0.0f);
    mTrajectory.push_back(
        {landing, static_cast<uint16_t>(std::max(1.0f, std::ceil(height / kFallHeightPerTick)))});
    mLandingPoint = landing;
    FindLandingPlace();
}

// Looks for the floor under mLandingPoint, which must be set before. When none matches, the layer
// stays kNoLayer and the obstacle null; Land and MakeLandingNoise rely on that layer to tell that
// there is no ground.
void OWElementProjectile::FindLandingPlace()
{
    mLanding = OWposition();
    // Sectors are looked up by map point, where height moves a point up the screen: y = 200 at
    // height 40 is found at y = 160.
    mLanding.SetPoint({mLandingPoint.x, mLandingPoint.y - mLandingPoint.z});
    mLanding.muwLayer = OWPositionInterface::kNoLayer;
    mpLandingObstacle = nullptr;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return;
    const ZEGeoPoint2D point = mLanding.GetPoint();
    ZEArray<OWSector*> zones;
    for (uint16_t layer = 0; layer < grid->muwLayerCount; ++layer) {
        zones.Destroy();
        grid->GetSectors(point, layer, OWsectorType::Motion, zones);
        OWSectorMotionArea* area = nullptr;
        bool underObstacle = false;
        for (OWSector* zone : zones) {
            if (!zone->IsActive() || !zone->Contains(point))
                continue;
            // One active zone here that is not walkable rules out the layer, whatever the order of
            // the zones. Among the walkable ones the first motion area that is neither building
            // nor lift is taken.
            if (!zone->HasKind(OWsectorType::Walkable))
                underObstacle = true;
            else if (zone->IsMotionArea() && !zone->HasKind(OWsectorType::Building) &&
                     !zone->HasKind(OWsectorType::Lift) && area == nullptr)
                area = static_cast<OWSectorMotionArea*>(zone);
        }
        if (area == nullptr || underObstacle)
            continue;
        OWSightObstacle* obstacle = area->GetProjectionArea(point);
        // Floors may overlap on the map, so height decides between them: a landing at 42 fits a
        // floor at 40 but not one at 30. Layers are tried from 0 up and the first fit wins.
        if (std::fabs(GroundHeight(obstacle, point.x, point.y) - mLandingPoint.z) > kLandingTolerance)
            continue;
        mLanding.mpSector = area;
        mLanding.muwLayer = layer;
        mpLandingObstacle = obstacle;
        return;
    }
}

const ZEGeoPoint3D& OWElementProjectile::GetLandingPoint() const
{
    return mLandingPoint;
}

// Puts a parabola over the straight way, without looking at the map. For a way of 100 the rise is
// 20, so the four points lie 15, 20, 15 and 0 above it.
void OWElementProjectile::ComputeTrajectoryJump(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    mTrajectory.clear();
    mStart = from;
    const ZEGeoVector3D way(from, to);
    const float rise = std::max(kJumpMinimumRise, way.Norm() * kJumpRiseShare);
    for (uint16_t entry = 1; entry <= kJumpEntries; ++entry) {
        const float t = static_cast<float>(entry) / kJumpEntries;
        // The last entry takes the target itself, so no rounding shifts the end of the jump.
        ZEGeoPoint3D point = entry == kJumpEntries ? to : ZEGeoPoint3D(from + way * t);
        if (entry != kJumpEntries)
            point.z += 4.0f * rise * t * (1.0f - t);
        mTrajectory.push_back({point, kTicksPerStep});
    }
    mLandingPoint = to;
}

// Copies what WillHit and DisplayTrajectory read; the cursor and the landing stay this
// projectile's own.
void OWElementProjectile::CopyTrajectory(const OWElementProjectile& other)
{
    mStart = other.mStart;
    mTrajectory = other.mTrajectory;
}

bool OWElementProjectile::Touches(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, const OWElement& element)
{
    if (IsHuman(element.GetKind())) {
        const ZEGeoPoint3D& feet = element.mSprite.mpoint3DPosition;
        // A human is tested as an upright cylinder: first the ground distance to his axis, then
        // the height of that same nearest point.
        const ZEGeoPoint3D nearest = NearestToAxis(from, to, feet);
        const float dx = nearest.x - feet.x;
        const float dy = nearest.y - feet.y;
        if (dx * dx + dy * dy > kHumanTouchRadius * kHumanTouchRadius)
            return false;
        const float top = static_cast<const OWElementActorHuman&>(element).ComputeEyesPoint().z + kAboveEyes;
        return nearest.z >= feet.z && nearest.z <= top;
    }
    const ZEGeoPoint3D centre = element.GetCenter();
    const ZEGeoVector3D segment(from, to);
    const float lengthSquared = segment * segment;
    float t = 0.0f;
    // Anything else is a sphere around its centre, tested against the nearest point of the
    // segment. A segment without length is tested as its start point.
    if (lengthSquared > 0.0f)
        t = std::clamp((segment * ZEGeoVector3D(from, centre)) / lengthSquared, 0.0f, 1.0f);
    const ZEGeoPoint3D nearest = from + segment * t;
    return ZEGeoVector3D(nearest, centre).Norm() <= kElementTouchRadius;
}

bool OWElementProjectile::WillHit(const OWElement& element) const
{
    ZEGeoPoint3D from = mStart;
    uint32_t ticks = 0;
    const ZEGeoVector3D forecast = element.mSprite.mvector3DForecast;
    for (const OWtrajectoryPoint& entry : mTrajectory) {
        // The ticks add up over the flight, so with entries of four ticks the second segment is
        // tested against the element eight forecasts on.
        ticks += entry.muwTicks;
        // The element as it will stand when the flight gets there: the segment moves by the opposite.
        const ZEGeoVector3D moved = forecast * static_cast<float>(ticks);
        if (Touches(from - moved, entry.mPoint - moved, element))
            return true;
        // The unshifted point is kept, since the next segment is shifted by its own, later time.
        from = entry.mPoint;
    }
    return false;
}

void OWElementProjectile::DisplayTrajectory(uint32_t, const ZEGeoBoundingBox2D& view, float zoom,
                                            uint16_t colour, bool) const
{
    const OWDrawManager* drawManager = OWDrawManager::mpDrawManager;
    if (drawManager == nullptr)
        return;
    const auto onScreen = [&](const ZEGeoPoint3D& point) {
        // Height is taken off y before the zoom, so higher points are drawn further up.
        return ZEGeoPoint2D((point.x - view.GetMin().x) * zoom, (point.y - point.z - view.GetMin().y) * zoom);
    };
    float phase = 0.0f;
    ZEGeoPoint2D from = onScreen(mStart);
    for (const OWtrajectoryPoint& entry : mTrajectory) {
        const ZEGeoPoint2D to = onScreen(entry.mPoint);
        drawManager->DrawDottedLine(from, to, phase, kTrajectoryDotStep, kTrajectoryDotHalfSize, colour);
        from = to;
    }
}
