// The hiding places a searching soldier turns to as they come into sight, a comrade caught in a net, the
// men in a building behind a door, and the way out of a forest for a soldier who gives up the fight.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/elements/OWElementNet.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWTacticalPoints.h"
#include "game/profiles/OWSoldierProfile.h"

namespace {

using Sub = OWsubstate;
// What a soldier knows of an ambush point.
namespace Status {
constexpr uint32_t Outside = 0;   // not in the ambush point's area
constexpr uint32_t Unseen = 1;    // in the area, the point not yet in sight
constexpr uint32_t Seen = 2;      // in the area, the point seen
}   // namespace Status

// The test against this is inclusive: a soldier with an IQ of 30 ignores ambush points, one with
// 31 looks for them.
constexpr uint16_t kLeastCuriousIQ = 30;
constexpr uint32_t kPendingLookFrames = 3;
// Start value for the nearest-of searches below. It is 2 to the power of 32, so a distance on the
// map is smaller and the first candidate replaces it.
constexpr float kNoDistance = 4294967296.0f;
constexpr uint16_t kNetReach = 15;
constexpr uint32_t kNetFrames = 10;
constexpr uint32_t kEscapeFrames = 30;
using OWMalignityToolbox::kRun;
}   // namespace

// Moves each point between Outside, Unseen and Seen for this soldier. Only the step from Unseen to
// Seen calls CheckAmbushPoint, so the soldier reacts to a hiding place that comes into view while
// he is already inside its watch box. The two arrays run in parallel by index.
void OWArtificialMalignity::RefreshAmbushPoints()
{
    if (GetIQ() <= kLeastCuriousIQ)
        return;
    // A status missing for a point counts as outside its area.
    while (marrayAmbushStatus.Size() < marrayAmbushPoints.Size())
        marrayAmbushStatus.InsertLast(Status::Outside);
    // Counted before the loop changes a status, so it includes the point that is about to be seen;
    // hence the later test for more than one. It stays 0 in the two Passed substates, where the
    // next point seen is therefore checked without further waiting.
    unsigned waiting = 0;
    switch (mSubstate) {
    case Sub::SeekingSeekpoint:
        for (unsigned i = 0; i < marrayAmbushPoints.Size(); ++i)
            if (marrayAmbushStatus.Get(i) == Status::Unseen)
                ++waiting;
        break;
    case Sub::SeekingSeekpointPassedAmbushPointLeft:
    case Sub::SeekingSeekpointPassedAmbushPointRight: break;
    default:
        // A true flag means the statuses were already reset to Outside, so repeated calls outside
        // the search cost nothing. Entering a watch box clears it again.
        if (mbAmbushStatusDirty)
            return;
        for (unsigned i = 0; i < marrayAmbushStatus.Size(); ++i)
            marrayAmbushStatus.Set(Status::Outside, i);
        mbAmbushStatusDirty = true;
        return;
    }

    const OWSprite& sprite = mpSoldier->mSprite;
    const ZEGeoPoint2D here = sprite.mpointMapPosition;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // Without a grid this gives false, so a point inside its box stays Unseen and causes no look.
    auto seen = [&](const OWAmbushPoint& point) {
        return grid != nullptr &&
               grid->IsReachable(mpSoldier->ComputeEyesPoint(OWposture::Unspecified),
                                 ZEGeoPoint3D(point.mEyePoint), OWsightObstacleType::Sight);
    };
    for (unsigned i = 0; i < marrayAmbushPoints.Size(); ++i) {
        OWAmbushPoint* point = marrayAmbushPoints.Get(i);
        // Sector and layer must match as well as the box, because the box is tested with map
        // coordinates alone and could also hold a soldier on another level.
        const bool inside = point->mPosition.mpSector == sprite.mpSector &&
                            point->mPosition.muwLayer == sprite.muwLayer && point->mboxWatch.IsInside(here);
        switch (marrayAmbushStatus.Get(i)) {
        case Status::Unseen:
            if (!inside) {
                marrayAmbushStatus.Set(Status::Outside, i);
            } else if (seen(*point)) {
                CheckAmbushPoint(point, waiting > 1);
                marrayAmbushStatus.Set(Status::Seen, i);
            }
            break;
        case Status::Seen:
            if (!inside)
                marrayAmbushStatus.Set(Status::Outside, i);
            break;
        default:
            if (inside) {
                // A point already in view on entry goes straight to Seen and is never checked
                // during this stay; he must leave the box and come back for it to count anew.
                marrayAmbushStatus.Set(seen(*point) ? Status::Seen : Status::Unseen, i);
                mbAmbushStatusDirty = false;
            }
            break;
        }
    }
}

// Decides where to look once a point is in sight. With further points still unseen he only notes
// the side and waits a few frames, so that a point on the other side can be covered by one double
// look.
void OWArtificialMalignity::CheckAmbushPoint(OWAmbushPoint* ambushPoint, bool more)
{
    const ZEGeoVector2D toPoint(Position(mpSoldier, false).GetPoint(), ambushPoint->mPosition.GetPoint());
    const ZEGeoVector2D facing =
        OWBrainToolbox::SectorVector(mpSoldier->mSprite.muwDirection, kZEGeoViewVerticalScale);
    // The sign of the determinant tells the side. A point exactly ahead or behind gives 0 and
    // counts as left.
    const bool right = facing.Det(toPoint) > 0.0f;
    // The substate left by an earlier point on the opposite side: for a point on the right this is
    // the one noted for the left.
    const Sub otherSideWaiting =
        right ? Sub::SeekingSeekpointPassedAmbushPointLeft : Sub::SeekingSeekpointPassedAmbushPointRight;
    if (mSubstate == otherSideWaiting) {
        SetState(OWaIState::Seeking, Sub::SeekingSeekpointCheckingAmbushPoint);
        LookSidewards(OWlookDirection::LeftThenRight);
    } else if (!more) {
        SetState(OWaIState::Seeking, Sub::SeekingSeekpointCheckingAmbushPoint);
        LookSidewards(right ? OWlookDirection::Right : OWlookDirection::Left);
    } else {
        // Two unseen points, the right one seen first: waiting is 2, so he lands here. If the left
        // one then comes into sight, the first branch above looks left, then right.
        SetState(OWaIState::Seeking, right ? Sub::SeekingSeekpointPassedAmbushPointRight
                                           : Sub::SeekingSeekpointPassedAmbushPointLeft);
        LaunchTimer(kPendingLookFrames);
    }
}

// Sends the soldier to the net over the victim with the smallest distance, or to the victim if no
// net covers him. The victim must not be null, as he is used at once.
void OWArtificialMalignity::RunToFreeNetVictim(OWElementActorHuman* victim)
{
    OWElementNet* net = nullptr;
    float best = kNoDistance;
    ZEList<OWElementNet*> nets;
    victim->ComputeNetsCoveringMe(nets);
    for (unsigned i = 0; i < nets.Size(); ++i) {
        const float distance = MaxNormDistance(nets.Get(i));
        if (distance < best) {
            best = distance;
            net = nets.Get(i);
        }
    }
    mpBody = victim;
    // Stays null when no net was found, while mpBody still names the victim.
    mpSeenObject = net;
    OWposition target = Position(victim, false);
    uint16_t distance = kNetReach;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // Without a net over him the soldier goes to the victim himself.
    if (net != nullptr && grid != nullptr &&
        grid->IsStraightMovementAutorized(victim->mSprite.mpointMapPosition, net->mSprite.mpointMapPosition,
                                          victim->mSprite.muwLayer,
                                          mpSoldier->mSprite.GetMoveBox(mpSoldier->mSprite.mPosture))) {
        target = Position(net, false);
        // The reach is measured from the net's centre, so its radius is added: a radius of 40
        // gives 55, while the victim himself is approached to 15.
        distance = OWBrainToolbox::TruncatedWord(net->GetRadius() + kNetReach);
    }
    SetState(OWaIState::Seeking, Sub::SeekingNet);
    GoNear(target, distance, kRun);
    LaunchTimer(kNetFrames);
}

// Counts the occupants who could come out to help: plain soldiers of the same camp who are able
// to. A null door, another door type or an area B that is no building gives 0.
uint16_t OWArtificialMalignity::NumberOfReservistsBehindDoor(OWDoor* door)
{
    if (door == nullptr || door->mDoorType != OWdoorType::Building)
        return 0;
    const auto* building = dynamic_cast<const OWSectorBuilding*>(door->mpAreaB);
    if (building == nullptr)
        return 0;
    const uint32_t camp = mpSoldier->GetCamp();
    uint16_t count = 0;
    for (unsigned i = 0; i < building->mlistOccupants.Size(); ++i) {
        OWElementActor* tenant = building->mlistOccupants.Get(i);
        if (!OWBrainToolbox::IsSoldier(tenant))
            continue;
        // The static cast relies on the IsSoldier test just before it; keep the two together.
        const auto* soldier = static_cast<const OWElementActorSoldier*>(tenant);
        if (soldier->GetCamp() == camp && OWBrainToolbox::SoldierRank(soldier) == OWProfileRank::Soldier &&
            soldier->IsAbleToHelp())
            ++count;
    }
    return count;
}

// Picks the reinforcement door whose B point is nearest and sends the soldier there at a run. It
// returns false if there is no grid, no door or no way to the door.
bool OWArtificialMalignity::FellhandForestCassos()
{
    mpGate = nullptr;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return false;
    const ZEGeoPoint2D here = Position(mpSoldier, false).GetPoint();
    float best = kNoDistance;
    OWDoor* way = nullptr;
    for (unsigned i = 0; i < grid->marrayReinforcementDoors.Size(); ++i) {
        OWDoor* door = grid->marrayReinforcementDoors.Get(i);
        const float distance = ZEGeoVector2D(door->mPointB, here).MaxNorm();
        // The strict comparison keeps the first of two equally distant doors.
        if (distance < best) {
            best = distance;
            way = door;
        }
    }
    if (way == nullptr)
        return false;
    mpGate = way;
    SetState(OWaIState::Fleeing, Sub::FleeingFellhandRunToLeaveMap);
    // Point, sector and layer all come from side B, the same side the distance was measured to.
    OWposition out;
    out.x = way->mPointB.x;
    out.y = way->mPointB.y;
    out.mpSector = way->mpAreaB;
    out.muwLayer = way->muwLayerB;
    GoTo(out, kRun, 1.0f);
    LaunchTimer(kEscapeFrames);
    // Read right after GoTo and cleared, so that the failure is reported once, through the return
    // value. By then mpGate and the fleeing state are already set.
    if (mbPendingCouldntReachPoint) {
        mbPendingCouldntReachPoint = false;
        return false;
    }
    return true;
}
