/*
 * Keeps one place in three forms, 3D, map and sprite, and the motion toward a goal as a map and a
 * 3D vector. A setter writes one form and marks the others stale through mulPositionFlags; the
 * Compute methods then derive what is missing, with the map form as the bridge between the other
 * two. The motion vectors work the same way through mulIncrementFlags, which a change of position
 * does not clear. A caller that wants a new direction after a move must clear those flags itself.
 * The ground plane set by SetObstacle enters both conversions to 3D.
 */
#include "game/sprites/OWPositionInterface.h"

#include "game/elements/OWElement.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

#include <cmath>

namespace {

// Beyond this distance in either coordinate the goal is not yet near enough to give a direction.
constexpr float kNearGoal = 1.0f;
// A walker that has been steered and stopped counts as arrived this close to its goal.
constexpr float kArrivalMargin = 10.0f;
// The share of the accumulated speed that one read of the average takes out.
constexpr float kAverageSpeedShare = 0.1f;

// ComputePositionAll compares the flags with this whole set, so one stale form is enough to make
// it run.
const OWpositionFlags kAllPositions{OWpositionFlag::Position3D, OWpositionFlag::Map, OWpositionFlag::Sprite};
// ComputeIncrementMap leaves Complete unset, so a later ComputeIncrementAll still runs and can set
// the facing.
const OWincrementFlags kAllIncrements{OWincrementFlag::Map, OWincrementFlag::Increment3D,
                                      OWincrementFlag::Complete};

// The height over a map point of the plane z = a x + b y + c, seen from above at an angle: the point of
// the plane whose projection is (x, y). A plane as steep as the view (b = 1) has no such point; it is
// taken as flat.
float HeightOver(const ZEGeoPlane3D* plane, float x, float y, bool withConstant)
{
    // No plane means flat ground at height 0.
    if (plane == nullptr || plane->b == 1.0f)
        return 0.0f;
    const float constant = withConstant ? plane->c : 0.0f;
    // On the plane z = a x + b (y + z) + c, because the map's y is the ground's y less z; solved
    // for z this gives the quotient. With a = 0, b = 0.5, c = 10 and map y = 20, z is 20 / 0.5 =
    // 40, and the ground's y is 60: 0.5 * 60 + 10 = 40.
    return (plane->b * y + plane->a * x + constant) / (1.0f - plane->b);
}

}   // namespace

OWPositionInterface::OWPositionInterface(uint32_t moverKind) : mulMoverKind(moverKind)
{
    if (const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid)
        mMaterial = grid->mDefaultMaterial;
}

// The flags are assigned, not added to, so the 3D and sprite forms become stale at once.
void OWPositionInterface::SetPositionMap(const ZEGeoPoint2D& point)
{
    mpointMapPosition = point;
    mboxMoveMap = mboxMove + ZEGeoVector2D(point);
    mulPositionFlags = OWpositionFlag::Map;
}

// The map position must be current, since it is read here without being recomputed.
void OWPositionInterface::MoveMap(const ZEGeoVector2D& move)
{
    SetPositionMap(mpointMapPosition + move);
}

// The sector and layer come from the caller and are not checked against the point.
// ComputePositionMap will not place the footprint afterwards, because the Map flag is already set.
void OWPositionInterface::SetPosition(const OWposition& position)
{
    mpointMapPosition = position.GetPoint();
    mpSector = position.mpSector;
    muwLayer = position.muwLayer;
    mulPositionFlags = OWpositionFlag::Map;
}

// Copies the map position as it stands; call ComputePositionMap first if it may be stale.
void OWPositionInterface::GetPosition(OWposition& position) const
{
    position.SetPoint(mpointMapPosition);
    position.mpSector = mpSector;
    position.muwLayer = muwLayer;
}

void OWPositionInterface::SetPositionSprite(const ZEGeoPoint2D& point)
{
    mpointSpritePosition = point.GetFloored();
    mulPositionFlags = OWpositionFlag::Sprite;
}

// Height and 3D direction depend on the ground plane, so both are marked stale, while the map and
// sprite forms stay valid. The plane pointer leads into the obstacle, which must outlive its use
// here.
void OWPositionInterface::SetObstacle(OWSightObstacle* obstacle)
{
    mpObstacle = obstacle;
    mpGroundPlane = obstacle != nullptr ? &obstacle->mTopPlane : nullptr;
    mulPositionFlags.Clear(OWpositionFlag::Position3D);
    mulIncrementFlags.Clear(OWincrementFlag::Increment3D);
}

// The obstacle's own material comes first, then that of a material zone under the point, then the
// grid's default. The map position and layer must be current.
void OWPositionInterface::SetObstacleAndMaterial(OWSightObstacle* obstacle)
{
    SetObstacle(obstacle);
    if (obstacle != nullptr) {
        mMaterial = obstacle->mMaterial;
        return;
    }
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return;
    // Set before the tests below, so that each early return leaves the default material and not
    // that of the former place.
    mMaterial = grid->mDefaultMaterial;
    // The cell of the point as the level's material map files it; a point off the grid has only the
    // default material.
    const int x = ZENarrow<int16_t>(mpointMapPosition.x);
    const int y = ZENarrow<int16_t>(mpointMapPosition.y);
    if (x < 0 || y < 0 || muwLayer > grid->muwLayerCount)
        return;
    // The shift turns a coordinate into a cell number; negative coordinates were turned away
    // above.
    const int column = x >> OWFastFindGrid::kBlockShift;
    const int row = y >> OWFastFindGrid::kBlockShift;
    if (column >= grid->muwWidth || row >= grid->muwHeight)
        return;
    ZEArray<OWSector*> zones;
    grid->GetSectors(grid->GetCellIndex(static_cast<uint16_t>(column), static_cast<uint16_t>(row), muwLayer),
                     OWsectorType::Material, zones);
    // A zone listed for the cell need not cover the point, so it is tested exactly; the first that
    // contains the point decides.
    for (OWSector* zone : zones) {
        if (zone->Contains(mpointMapPosition)) {
            mMaterial = static_cast<const OWSectorMaterial*>(zone)->mMaterial;
            return;
        }
    }
}

// Height moves a point up the screen: (100, 80) at height 30 lies at map point (100, 50).
void OWPositionInterface::MapFrom3D()
{
    mpointMapPosition = {mpoint3DPosition.x, mpoint3DPosition.y - mpoint3DPosition.z};
    mboxMoveMap = mboxMove + ZEGeoVector2D(mpointMapPosition);
}

void OWPositionInterface::MapFromSprite()
{
    mpointMapPosition = mpointSpritePosition + mvectorSpriteOffset;
    mboxMoveMap = mboxMove + ZEGeoVector2D(mpointMapPosition);
}

// Flooring loses the fraction: map (10.7, 5.2) with offset (2, 1) gives sprite (8, 4), and
// MapFromSprite would lead back to (10, 5).
void OWPositionInterface::SpriteFromMap()
{
    mpointSpritePosition = (mpointMapPosition - mvectorSpriteOffset).GetFloored();
}

// The inverse of MapFrom3D for a point on the ground: map (100, 50) where the ground is 30 high
// gives (100, 80, 30).
void OWPositionInterface::Position3DFromMap()
{
    const float z = HeightOver(mpGroundPlane, mpointMapPosition.x, mpointMapPosition.y, true);
    mpoint3DPosition = {mpointMapPosition.x, mpointMapPosition.y + z, z};
}

void OWPositionInterface::ComputePositionMap()
{
    if (mulPositionFlags.Has(OWpositionFlag::Map))
        return;
    if (mulPositionFlags.Has(OWpositionFlag::Sprite))
        MapFromSprite();
    else
        MapFrom3D();
    // Added to the flags, since the form it was derived from is still valid.
    mulPositionFlags.Set(OWpositionFlag::Map);
}

void OWPositionInterface::ComputePositionSprite()
{
    if (mulPositionFlags.Has(OWpositionFlag::Sprite))
        return;
    if (mulPositionFlags.Has(OWpositionFlag::Map)) {
        SpriteFromMap();
        mulPositionFlags.Set(OWpositionFlag::Sprite);
        return;
    }
    // The way from 3D to the sprite passes through the map position, so all three are current
    // afterwards.
    MapFrom3D();
    SpriteFromMap();
    mulPositionFlags = kAllPositions;
}

void OWPositionInterface::ComputePosition3D()
{
    if (mulPositionFlags.Has(OWpositionFlag::Position3D))
        return;
    if (mulPositionFlags.Has(OWpositionFlag::Map)) {
        Position3DFromMap();
        mulPositionFlags.Set(OWpositionFlag::Position3D);
        return;
    }
    // A sprite position has no height of its own; the map point it gives is set on the ground
    // plane.
    MapFromSprite();
    Position3DFromMap();
    mulPositionFlags = kAllPositions;
}

void OWPositionInterface::ComputePositionAll()
{
    if (mulPositionFlags == kAllPositions)
        return;
    // The order of the cases matters: a 3D position can hold a height that the ground plane would
    // not give back, and a sprite position has lost its fractions, so it is the last choice.
    if (mulPositionFlags.Has(OWpositionFlag::Position3D)) {
        MapFrom3D();
        SpriteFromMap();
    } else if (mulPositionFlags.Has(OWpositionFlag::Map)) {
        SpriteFromMap();
        Position3DFromMap();
    } else if (mulPositionFlags.Has(OWpositionFlag::Sprite)) {
        MapFromSprite();
        Position3DFromMap();
    }
    mulPositionFlags = kAllPositions;
}

const ZEGeoBoundingBox2D& OWPositionInterface::GetMoveBox(OWposture) const
{
    return mboxMove;
}

uint16_t OWPositionInterface::GetPathFinderIndex(OWposture) const
{
    return muwPathFinderIndex;
}

// With a plane of a = 0 and b = 0.5, the map direction (0, 1) becomes (0, 2, 1), which projects
// back to (0, 1). The 3D vector may thus be longer than 1 while the pace on the map stays the
// same.
ZEGeoVector3D OWPositionInterface::Increment3DFromMap() const
{
    // A direction: the plane's constant does not apply.
    const float z = HeightOver(mpGroundPlane, mvectorIncrement.x, mvectorIncrement.y, false);
    return {mvectorIncrement.x, mvectorIncrement.y + z, z};
}

void OWPositionInterface::ComputeIncrementAll(bool updateFacing)
{
    if (mulIncrementFlags == kAllIncrements)
        return;
    // Set when the goal is less than one unit away in both coordinates; the facing is then left
    // alone, as so short a remainder would make it jump.
    bool nearGoal = false;
    if (mulIncrementFlags.Has(OWincrementFlag::Increment3D)) {
        mvectorIncrement = {mvector3DIncrement.x, mvector3DIncrement.y - mvector3DIncrement.z};
    } else if (mulIncrementFlags.Has(OWincrementFlag::Map)) {
        mvector3DIncrement = Increment3DFromMap();
    } else {
        mvectorIncrement = ZEGeoVector2D(mpointMapPosition, mpointGoal);
        nearGoal = mvectorIncrement.MaxNorm() < kNearGoal;
        // A zero vector cannot be normalized; the 3D increment then keeps its former value.
        if (mvectorIncrement.x != 0.0f || mvectorIncrement.y != 0.0f) {
            mvectorIncrement.Normalize();
            mvector3DIncrement = Increment3DFromMap();
        }
    }
    if (updateFacing && !nearGoal) {
        // Taken from the ground's x and y, not the map's, so that a slope does not distort the
        // facing. Walking backwards adds half a turn: sector 3 becomes 11, and 11 becomes 3.
        uint16_t sector = ZEGeoVector2D(mvector3DIncrement.x, mvector3DIncrement.y).GetSector0to15();
        if (mbBackwards)
            sector = (sector + kDirectionCount / 2) % kDirectionCount;
        muwWantedDirection = sector;
    }
    mulIncrementFlags = kAllIncrements;
}

// Expects a valid map increment, as it does not fall back on the goal. When the 3D increment is
// already current, the facing is left alone too.
void OWPositionInterface::ComputeIncrement()
{
    if (mulIncrementFlags.Has(OWincrementFlag::Increment3D))
        return;
    mvector3DIncrement = Increment3DFromMap();
    uint16_t sector = ZEGeoVector2D(mvector3DIncrement.x, mvector3DIncrement.y).GetSector0to15();
    if (mbBackwards)
        sector = (sector + kDirectionCount / 2) % kDirectionCount;
    muwWantedDirection = sector;
    mulIncrementFlags = kAllIncrements;
}

void OWPositionInterface::ComputeIncrementMap()
{
    if (mulIncrementFlags.Has(OWincrementFlag::Map))
        return;
    if (mulIncrementFlags.Has(OWincrementFlag::Increment3D)) {
        mvectorIncrement = {mvector3DIncrement.x, mvector3DIncrement.y - mvector3DIncrement.z};
    } else {
        // The map position must be current here, as the direction runs from it to the goal.
        mvectorIncrement = ZEGeoVector2D(mpointMapPosition, mpointGoal);
        mvectorIncrement.Normalize();
    }
    mulIncrementFlags.Set(OWincrementFlag::Map);
}

bool OWPositionInterface::IsGoalReached() const
{
    if (mbDeviating && mbHasNextGoal) {
        // The walker may cut to the following leg as soon as its way there is clear.
        const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        return grid != nullptr &&
               grid->IsReachableThick(mpointMapPosition, mpointNextGoal, muwLayer, GetHalfDiagonal());
    }
    if (mbDeviating && muwBlockedCount != 0) {
        const float distance = ZEGeoVector2D(mpointMapPosition, mpointGoal).MaxNorm();
        // With radii of 4 and 4, a blocked walker has arrived when it is less than 18 from the
        // goal in both coordinates.
        if (mpTargetElement != nullptr &&
            distance < mfRadius + mpTargetElement->mSprite.mfRadius + kArrivalMargin)
            return true;
        return distance < kArrivalMargin;
    }
    // The product measures the way left along the direction of motion, so a goal that was overshot
    // counts as reached: heading (1, 0) with (-2, 0) remaining gives -2, which is within a
    // tolerance of 0.
    ZEGeoVector2D remaining(mpointMapPosition, mpointGoal);
    if (mbScreenGoalTest)
        remaining.y *= kScreenVerticalStretch;
    return mvectorIncrement * remaining <= mfGoalTolerance;
}

void OWPositionInterface::UpdateForecastedMovement(float speed, uint16_t ticks)
{
    // Saved with the game: the products are taken in this order, increment times speed first.
    const float perTick = 1.0f / static_cast<float>(ticks);
    mvector3DForecast = {mvector3DIncrement.x * speed * perTick, mvector3DIncrement.y * speed * perTick,
                         mvector3DIncrement.z * speed * perTick};
}

// Starts the sum with the whole way from the given point to the current map position.
void OWPositionInterface::InitializeAverageSpeedMap(const ZEGeoPoint2D& point)
{
    mvectorAverageSpeed = ZEGeoVector2D(point, mpointMapPosition);
}

void OWPositionInterface::UpdateAverageSpeedMap(float speed)
{
    mvectorAverageSpeed = mvectorAverageSpeed + mvectorIncrement * speed;
}

// Each read takes a tenth out of the sum, so it should be made once per update. With 3 added
// before each read, the sum settles at 30 and the share at 3.
ZEGeoVector2D OWPositionInterface::GetAverageSpeedMap()
{
    const ZEGeoVector2D share = mvectorAverageSpeed * kAverageSpeedShare;
    mvectorAverageSpeed = mvectorAverageSpeed - share;
    return share;
}
