// Where things are as a brain sees them, how far they are and which way to turn to them.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"

#include <algorithm>
#include <cmath>

namespace {

// A building's door this near (on either axis) to a point inside gives the point its ground.
constexpr float kBuildingDoorReach = 20.0f;
// The screen shows vertical lengths this much shorter; distances stretch them back.
constexpr float kInverseViewScale = 1.7434468f;

bool IsActorFamily(const OWElement* element)
{
    return IsActor(element->GetKind());
}

// Only the bits under kNPCMask are compared, so a kind that carries further bits outside the mask
// still counts as a PC.
bool IsPCKind(const OWElement* element)
{
    return (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kNPCMask) ==
           static_cast<uint32_t>(OWelementKind::PC);
}

OWposition SpritePosition(const OWElement* element)
{
    OWposition position;
    element->mSprite.GetPosition(position);
    return position;
}

// The height of the ground under a map point of a motion area, from the plane of a projection area.
float HeightOnPlane(const OWSightObstacle* area, const OWposition& position)
{
    const ZEGeoPlane3D& plane = area->mTopPlane;
    const float rise = 1.0f - plane.b;
    // A plane that rises as fast as the view climbs has no point under the map point.
    if (rise == 0.0f)
        return 0.0f;
    // On the map a point is drawn higher by its own height, so the ground y is position.y + h.
    // Putting that into h = a*x + b*(y + h) + c and solving for h gives this quotient. With a = 0,
    // b = 0.5, c = 10 and y = 20 the height is 20 / 0.5 = 40, and indeed 0.5 * (20 + 40) + 10 =
    // 40.
    return (plane.a * position.x + plane.b * position.y + plane.c) / rise;
}

// Finds the ground for a point inside a building by borrowing the projection area on side A of a
// nearby door. The first gate whose side B lies within reach decides: if its side A is no motion
// area the result is null, and no later gate is tried.
const OWSightObstacle* ProjectionAreaOfBuilding(const OWSectorMotionArea* building,
                                                const OWposition& position)
{
    for (OWGate* gate : building->mlistGates) {
        if (!gate)
            continue;
        // The larger of the two axis offsets counts, and the limit itself is still in reach:
        // offsets of 20 and 5 pass, 21 and 0 do not.
        const ZEGeoVector2D toInside = gate->mPointB - position.GetPoint();
        if (toInside.MaxNorm() > kBuildingDoorReach)
            continue;
        if (!gate->mpAreaA || !gate->mpAreaA->IsMotionArea())
            return nullptr;
        return static_cast<const OWSectorMotionArea*>(gate->mpAreaA)->GetProjectionArea(gate->mPointA);
    }
    return nullptr;
}

}   // namespace

// Gives the map position to reason with, which is not always where the sprite stands. With
// doorExit set, an actor in the middle of a door is taken to be already on the side it is heading
// for, with that side's sector and layer, so that plans start from where it will come out.
OWposition OWArtificialIntelligence::Position(OWElement* element, bool doorExit) const
{
    if (doorExit && IsActorFamily(element)) {
        const auto* actor = static_cast<const OWElementActor*>(element);
        if (actor->IsPassingDoor()) {
            // The cast relies on IsPassingDoor: the current element is read as a movement only
            // once that has answered true.
            const auto* passage = static_cast<const OWSequenceElementMovement*>(actor->mpCurrentElement);
            const OWGate* gate = passage->mpGate;
            if (gate) {
                OWposition exit;
                // A direction of zero leads out at side A, any other value at side B. Point,
                // sector and layer must come from the same side.
                const bool second = passage->muwDirection != 0;
                exit.SetPoint(second ? gate->mPointB : gate->mPointA);
                exit.mpSector = second ? gate->mpAreaB : gate->mpAreaA;
                exit.muwLayer = second ? gate->muwLayerB : gate->muwLayerA;
                return exit;
            }
        }
    }
    OWposition position;
    // A PC on someone's shoulders takes the position of its carrier. The kind is tested first
    // because the cast to a human depends on it.
    if (IsPCKind(element) && element->mSprite.mPosture == OWposture::OnShoulders &&
        static_cast<const OWElementActorHuman*>(element)->mpCarrier)
        position = SpritePosition(static_cast<const OWElementActorHuman*>(element)->mpCarrier);
    else
        position = SpritePosition(element);
    // Callers compare layers and pass them to the grid, so a negative layer is turned into layer 0
    // here.
    if (IsNegativeLayer(position.muwLayer))
        position.muwLayer = 0;
    return position;
}

// Copies x and y from the sprite's 3D point as it is now. Unlike Position, it follows neither
// carriers nor doors and leaves a negative layer as it is.
OWposition OWArtificialIntelligence::LastKnownPosition(OWElement* element) const
{
    OWposition position;
    position.x = element->mSprite.mpoint3DPosition.x;
    position.y = element->mSprite.mpoint3DPosition.y;
    position.mpSector = element->mSprite.mpSector;
    position.muwLayer = element->mSprite.muwLayer;
    return position;
}

// Squared distance in space between the owner and the element. It spares the root, so compare it
// with squared limits. Only y is stretched: 10 units of y count as about 17.4.
float OWArtificialIntelligence::SquareDistance(OWElement* element) const
{
    const ZEGeoPoint3D& there = element->mSprite.mpoint3DPosition;
    const ZEGeoPoint3D& here = mpBrainOwner->mSprite.mpoint3DPosition;
    const float dx = there.x - here.x;
    const float dy = (there.y - here.y) * kInverseViewScale;
    const float dz = there.z - here.z;
    return dx * dx + dy * dy + dz * dz;
}

float OWArtificialIntelligence::Distance(OWElement* element) const
{
    return std::sqrt(SquareDistance(element));
}

// The largest of the three axis distances, with y stretched as in SquareDistance. Offsets of 30,
// 20 and 5 become 30, 34.9 and 5, so the result is 34.9.
float OWArtificialIntelligence::MaxNormDistance(OWElement* element) const
{
    const ZEGeoPoint3D& there = element->mSprite.mpoint3DPosition;
    const ZEGeoPoint3D& here = mpBrainOwner->mSprite.mpoint3DPosition;
    const float dx = std::fabs(there.x - here.x);
    const float dy = std::fabs((there.y - here.y) * kInverseViewScale);
    const float dz = std::fabs(there.z - here.z);
    return std::max({dx, dy, dz});
}

// Lifts a map position to the ground below it. The height is added to y as well as returned in z,
// which undoes the shift the map view gives to high ground. Without a motion area or a projection
// area the height stays 0 and y is unchanged. The second argument has no effect.
ZEGeoPoint3D OWArtificialIntelligence::PositionToPoint3D(const OWposition& position, bool)
{
    float height = 0.0f;
    const OWSector* sector = position.mpSector;
    if (sector && sector->IsMotionArea()) {
        const auto* area = static_cast<const OWSectorMotionArea*>(sector);
        const OWSightObstacle* projection = sector->HasKind(OWsectorType::Building)
                                                ? ProjectionAreaOfBuilding(area, position)
                                                : area->GetProjectionArea(position.GetPoint());
        if (projection)
            height = HeightOnPlane(projection, position);
    }
    return {position.x, position.y + height, height};
}

// Looks for a spot near the position where the owner's move box, in its present posture, is
// allowed. The grid works on the box, whose centre becomes the new point. On failure the caller's
// position is left untouched.
bool OWArtificialIntelligence::FindAccessiblePosition(OWposition& position) const
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return false;
    ZEGeoBoundingBox2D box = mpBrainOwner->mSprite.GetMoveBox(mpBrainOwner->mSprite.mPosture) + position;
    if (!grid->FindAutorizedPosition(box, position.muwLayer))
        return false;
    position.SetPoint(box.GetCenter());
    return true;
}

bool OWArtificialIntelligence::FaceTo(uint16_t direction, bool fast)
{
    const OWactionState state = mpBrainOwner->GetActionState();
    // An owner at rest that already looks the right way needs no sequence. The pending flag
    // reports the turn as done; without it a caller waiting for the end of the turn would get no
    // sign from here.
    if (direction == mpBrainOwner->mSprite.muwDirection &&
        (state == OWactionState::Idle || state == OWactionState::Bored)) {
        mbPendingDone = true;
        return true;
    }
    // Whatever the owner is doing is halted before the turn is launched.
    mpBrainOwner->Halt();
    auto* turn = new OWSequenceElementGeneric(1, fast ? OWcommand::TurnFast : OWcommand::Turn, mpBrainOwner);
    turn->SetProperty(OWfield::Direction, direction);
    auto* sequence = new OWSequence;
    sequence->Append(turn);
    OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    return true;
}

// Turns the vector into one of 16 headings of 22.5 degrees each, with the view's vertical scale
// taken into account.
void OWArtificialIntelligence::FaceTo(const ZEGeoVector2D& vector, bool fast)
{
    FaceTo(static_cast<uint16_t>(vector.GetSector0to15(kZEGeoViewVerticalScale)), fast);
}

// The direction is measured from the door exit if the owner is passing a door, so it looks the
// right way once through.
void OWArtificialIntelligence::Face(ZEGeoPoint2D point, bool fast)
{
    FaceTo(point - Position(mpBrainOwner, true), fast);
}

void OWArtificialIntelligence::Face(OWposition position, int16_t height, bool fast)
{
    const ZEGeoPoint3D& own = mpBrainOwner->mSprite.mpoint3DPosition;
    ZEGeoVector2D vector;
    // A height of -1 means that the caller knows none, so the ground height is worked out from the
    // position. Any other value shifts y by the height above the owner: height 50 with the owner
    // at 20 adds 30.
    if (height == -1) {
        const ZEGeoPoint3D ground = PositionToPoint3D(position, true);
        vector = ZEGeoVector2D(ground.x - own.x, ground.y - own.y);
    } else {
        vector = position - Position(mpBrainOwner, true);
        vector.y += static_cast<float>(height) - own.z;
    }
    FaceTo(vector, fast);
}

// Turns the owner to the position and then has it point there. Both steps go into one sequence,
// turn first, and share one heading worked out beforehand. The result tells whether the sequence
// could be launched.
bool OWArtificialIntelligence::PointTo(OWposition position)
{
    const ZEGeoPoint3D ground = PositionToPoint3D(position, true);
    const ZEGeoPoint3D& own = mpBrainOwner->mSprite.mpoint3DPosition;
    const auto direction = static_cast<uint16_t>(
        ZEGeoVector2D(ground.x - own.x, ground.y - own.y).GetSector0to15(kZEGeoViewVerticalScale));
    mpBrainOwner->SetViewTarget(position, false);
    auto* sequence = new OWSequence;
    auto* turn = new OWSequenceElementGeneric(1, OWcommand::Turn, mpBrainOwner);
    turn->SetProperty(OWfield::Direction, direction);
    sequence->Append(turn);
    auto* point = new OWSequenceElementGeneric(2, OWcommand::PointToDirection, mpBrainOwner);
    point->SetProperty(OWfield::Direction, direction);
    sequence->Append(point);
    return OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence) != nullptr;
}

// Stores the direction in every case, but turns the owner at once only while it waits on patrol.
// In other substates only the stored value changes.
void OWArtificialIntelligence::GetInstructedPatrolDirection(uint16_t direction)
{
    muwInstructedPatrolDirection = direction;
    if (mSubstate == OWsubstate::DefaultPatrolEnrouteWaiting)
        FaceTo(direction, false);
}
