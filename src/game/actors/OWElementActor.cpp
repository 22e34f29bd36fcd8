// The actor's life and its plain questions: what it is doing, how fast it goes, and the places it
// faces and snaps to.
#include "game/actors/OWElementActor.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorScript.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

// One over the map's vertical scale 0.57357645, within one float step.
constexpr float kGroundStretch = 1.7434468f;

}   // namespace

OWElementActor::OWElementActor(OWelementKind kind, bool blip) : OWElement(kind, blip), IActorScript(this)
{
    InitializeExtensions();
}

OWElementActor::~OWElementActor() = default;

OWOrder* OWElementActor::GetCurrentOrder() const
{
    return mpCurrentElement ? mpCurrentElement->GetCurrentOrder() : nullptr;
}

OWanimation OWElementActor::GetAnimation() const
{
    const OWOrder* order = GetCurrentOrder();
    return order ? order->mAnimation : OWanimation::None;
}

OWcommand OWElementActor::GetCommand() const
{
    return mpCurrentElement ? mpCurrentElement->mCommand : OWcommand::Wait;
}

bool OWElementActor::IsPassingDoor() const
{
    return GetCommand() == OWcommand::PassDoor;
}

bool OWElementActor::IsVeryVeryBusy() const
{
    switch (mSprite.mPosture) {
    case OWposture::OnLadder:
    case OWposture::OnWall:
    case OWposture::Airborne: return true;
    default: break;
    }
    const OWcommand command = GetCommand();
    return command == OWcommand::PassDoor || command == OWcommand::FallOffShoulders;
}

bool OWElementActor::IsInMotion() const
{
    switch (mActionState) {
    case OWactionState::Walking:
    case OWactionState::Running:
    case OWactionState::SwordWalking:
    case OWactionState::SwordRunning:
    case OWactionState::ShieldWalking: return true;
    default: return false;
    }
}

float OWElementActor::GetAverageSpeed() const
{
    return IsInMotion() ? mSprite.GetCurrentAverageSpeed() : 0.0f;
}

bool OWElementActor::HasAnimation(OWanimation animation) const
{
    return mSprite.HasAnimation(animation);
}

void OWElementActor::SetStates(OWposture posture, OWactionState state)
{
    SetPosture(posture);
    mActionState = state;
}

void OWElementActor::SetPostSeekSequence(std::unique_ptr<OWSequence> sequence)
{
    mpPostSeekSequence = std::move(sequence);
}

void OWElementActor::SoundIsFinished(uint16_t) {}

uint32_t OWElementActor::GetCamp() const
{
    return 0;
}

// Every kind draws its own view field; a plain actor has none.
void OWElementActor::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

// Measured on the ground, where a vertical map distance counts 1 / 0.57357645 times its length; the
// zone's outline gives an approximate distance that never exceeds the nearest corner's one-norm.
float OWElementActor::GetDistanceToBoundaryOfMaterialSector() const
{
    if (!OWFastFindGrid::mpFastFindGrid)
        return 0.0f;
    const ZEGeoPoint2D position = mSprite.mpointMapPosition;
    ZEList<OWSector*> zones;
    OWFastFindGrid::mpFastFindGrid->GetSectors(position, mSprite.muwLayer, OWsectorType::Material, zones);
    for (const OWSector* zone : zones) {
        if (zone->Contains(position))
            return zone->GetApproximativeDistanceToBoundary(position, kGroundStretch);
    }
    return 0.0f;
}

// The wanted direction turns to the point, as the screen shows it; a zero vector leaves it alone.
void OWElementActor::Face(const ZEGeoPoint2D& point)
{
    const ZEGeoVector2D toPoint = point - mSprite.mpointMapPosition;
    if (toPoint.x == 0.0f && toPoint.y == 0.0f)
        return;
    mSprite.muwWantedDirection = toPoint.GetSector0to15(kZEGeoViewVerticalScale);
}

// The move box centred on the point and pushed to where it may stand; the point itself when no such
// place is found.
ZEGeoPoint2D OWElementActor::Snap(const ZEGeoPoint2D& point) const
{
    if (!OWFastFindGrid::mpFastFindGrid)
        return point;
    const ZEGeoBoundingBox2D& move = mSprite.GetMoveBox();
    ZEGeoBoundingBox2D box(move.GetMin() + ZEGeoVector2D(point), move.GetMax() + ZEGeoVector2D(point));
    if (!OWFastFindGrid::mpFastFindGrid->FindAutorizedPosition(box, mSprite.muwLayer))
        return point;
    return box.GetCenter();
}
