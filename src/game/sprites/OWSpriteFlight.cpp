// A sprite thrown through the air by a hit or a push: the landing point is chosen once, the flight then
// follows a straight 3D increment for as long as the animation or the fall lasts, and lands exactly
// on the chosen point.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

namespace {

// A fall lasts one tick for every this many units of height lost.
constexpr float kFallTicksPerHeight = 0.25f;

}   // namespace

bool OWSprite::ReadyForTakeOff(OWanimation animation, const OWposition& start, const ZEGeoVector2D* push,
                               const ZEGeoBoundingBox2D& moveBox, OWflightstyle style)
{
    const ZEGeoPoint3D from = mpoint3DPosition;
    const ZEGeoPoint2D origin = start.GetPoint();
    ZEGeoPoint2D landing = origin;
    if (push != nullptr) {
        const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        const auto allowed = [&](float share) {
            return grid != nullptr &&
                   grid->IsStraightMovementAutorized(origin, origin + *push * share, start.muwLayer, moveBox);
        };
        // The whole push, else half or three quarters of it, else a quarter.
        if (allowed(1.0f))
            landing = origin + *push;
        else if (allowed(0.5f))
            landing = origin + *push * (allowed(0.75f) ? 0.75f : 0.5f);
        else if (allowed(0.25f))
            landing = origin + *push * 0.25f;
        if (start.mpSector != nullptr && !start.mpSector->IsInside(landing))
            landing = origin;
    }

    const auto* area = dynamic_cast<const OWSectorMotionArea*>(start.mpSector);
    OWSightObstacle* ground = area != nullptr ? area->GetProjectionArea(landing) : nullptr;
    ZEGeoPoint3D target(landing.x, landing.y, 0.0f);
    if (ground != nullptr) {
        const ZEGeoPlane3D& plane = ground->mTopPlane;
        // A plane as steep as the view has no height over the map; it is taken as flat.
        const float height =
            plane.b == 1.0f ? 0.0f : (plane.a * landing.x + plane.b * landing.y + plane.c) / (1.0f - plane.b);
        target = {landing.x, landing.y + height, height};
    }
    SetObstacle(ground);

    int32_t ticks = 1;
    if (style == OWflightstyle::ByHeight) {
        ticks = ZENarrow<int32_t>((from.z - target.z) * kFallTicksPerHeight);
        mswFlightTicks = static_cast<int16_t>(ticks);
    } else {
        // The flight is timed by the first row of the animation asked for, replaced or not, whatever
        // the facing.
        const uint16_t row = GetFirstRow(animation);
        const uint16_t frames = GetNumberOfFrameForSprite(row);
        for (uint16_t frame = 0; frame + 1 < frames; ++frame)
            ticks += GetWaitTime(row, frame) + 1;
    }
    uint16_t steps = static_cast<uint16_t>(ticks);
    if (steps == 0)
        steps = 1;
    const ZEGeoVector3D flight = target - from;
    const float share = static_cast<float>(steps);
    mvector3DIncrement = {flight.x / share, flight.y / share, flight.z / share};
    mpoint3DFlightTarget = target;
    mulIncrementFlags = OWincrementFlags();
    muwFlightLayer = start.muwLayer;
    mpFlightSector = start.mpSector;
    return true;
}

OWorderResult OWSprite::PerformFlight(OWOrder* order, OWanimation animation, OWframeProgression progression,
                                      OWflightstyle style, bool restart)
{
    // The flight goes on while the world is frozen: only the animation stops.
    const OWorderResult result = PerformAction(order, animation, progression, restart);
    const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
    if (muwWaitCounter == 0 && frames > 0 && muwCurrentFrame == frames - 1) {
        mvector3DIncrement = ZEGeoVector3D();
        mulIncrementFlags = OWincrementFlag::Increment3D;
    }
    mulIncrementFlags.Set(OWincrementFlag::Increment3D);
    mpoint3DPosition = mpoint3DPosition + mvector3DIncrement;
    mulPositionFlags = OWpositionFlag::Position3D;
    ComputePositionAll();
    ComputeDisplayOrder(nullptr, false);

    if (style == OWflightstyle::ByHeight && --mswFlightTicks <= 0)
        return Land();
    if (result == OWorderResult::Started) {
        mbHasNextGoal = false;
        mbAntiCollision = false;
        mbDeviating = false;
    }
    if (result != OWorderResult::Finished)
        return result;
    return Land();
}

OWorderResult OWSprite::Land()
{
    DropFrameForCurrentRow();
    mbAntiCollision = true;
    muwLayer = muwFlightLayer;
    mpSector = mpFlightSector;
    mpoint3DPosition = mpoint3DFlightTarget;
    mulPositionFlags = OWpositionFlag::Position3D;
    mvector3DIncrement = ZEGeoVector3D();
    mulIncrementFlags = OWincrementFlag::Increment3D;
    ComputePositionAll();
    ComputeDisplayOrder(nullptr, false);
    return OWorderResult::Finished;
}
