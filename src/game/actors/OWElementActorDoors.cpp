// Doors, buildings and lifts: the two legs of a passage, what changes on the far side, and the marks a
// lift keeps of who goes up and who goes down.
#include "game/actors/OWElementActor.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/core/OWMessage.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorLift.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

using A = OWanimation;

// A door walked into a building lights the walker up this long.
constexpr uint16_t kEntryOutlineThickness = 2;
constexpr float kEntryOutlineSeconds = 1.0f;

using OWPCOrders::IsPCElement;

OWSectorLift* LiftOf(OWSector* sector)
{
    // The kind is checked before the cast, so a null sector or one of another kind gives null and
    // callers need no check of their own.
    return sector && sector->HasKind(OWsectorType::Lift) ? static_cast<OWSectorLift*>(sector) : nullptr;
}

OWSectorBuilding* BuildingOf(OWSector* sector)
{
    return sector && sector->HasKind(OWsectorType::Building) ? static_cast<OWSectorBuilding*>(sector)
                                                             : nullptr;
}

bool IsClimbingLift(const OWSectorLift* lift)
{
    // Stairs are lifts too but do not count as climbing: they keep the normal gait and leave a
    // player character's actions enabled.
    return lift && (lift->mLiftKind == OWliftKind::Ladder || lift->mLiftKind == OWliftKind::Wall);
}

void SendPCMessage(OWElementActor* actor, OWsubTypePCMessage subType)
{
    // Any other actor is passed over silently, so PassDoor can call this without asking who is
    // walking; the check also makes the cast below valid.
    if (!IsPCElement(actor))
        return;
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(subType, static_cast<OWElementActorPC*>(actor)));
}

}   // namespace

// Turns a passage into two orders, one to the door point and one to the exit beyond it. Both
// refusals come before the actor itself is changed, so a refused passage leaves its sprite as it
// was.
bool OWElementActor::TranslatePassDoor(OWSequenceElementMovement* passage)
{
    OWGate* gate = passage->mpGate;
    if (!gate) {
        passage->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    // The sector the actor stands in decides the direction. If it is in neither area, the nearer
    // of the two points counts as the near side, and a tie leads toward B.
    bool towardB = false;
    if (mSprite.mpSector == gate->mpAreaA)
        towardB = true;
    else if (mSprite.mpSector == gate->mpAreaB)
        towardB = false;
    else
        towardB = (gate->mPointA - mSprite.mpointMapPosition).Norm() <=
                  (gate->mPointB - mSprite.mpointMapPosition).Norm();
    passage->muwDirection = towardB ? 1 : 0;
    if (!gate->IsActorAutorized(towardB, this, false, false, true)) {
        passage->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }

    // From here on the actor is committed: the passage may not be interrupted halfway through the
    // door, and collision avoidance is off while it crosses.
    passage->mPriority = OWpriority::Uninterruptible;
    mbDoorCrossed = false;
    mSprite.mbAntiCollision = false;
    mSprite.mpGate = gate;
    mSprite.mubGateSide = towardB ? 1 : 0;

    const OWanimation pace = DetermineMovementAnimation(passage);
    passage->mAnimation = pace;
    const OWDoor* door = gate->mKind == OWgateKind::Door ? static_cast<const OWDoor*>(gate) : nullptr;
    const ZEGeoPoint2D exit = towardB ? gate->mPointB : gate->mPointA;
    // A gate that is no door has no point of its own, so the legs meet halfway: (10, 20) and (30,
    // 40) give (20, 30).
    const ZEGeoPoint2D doorPoint =
        door ? door->mDoorPoint
             : ZEGeoPoint2D((gate->mPointA.x + gate->mPointB.x) / 2, (gate->mPointA.y + gate->mPointB.y) / 2);
    // Walk, Bored and Empty from the door mean that it asks for nothing special, and the actor
    // keeps its pace. A runner thus goes on running through a plain door, while any other answer
    // replaces the pace.
    const auto own = [pace](OWanimation answer) {
        return answer == A::Walk || answer == A::Bored || answer == A::Empty ? pace : answer;
    };
    OWanimation first = own(door ? door->GetAction1(towardB, pace) : pace);
    OWanimation second = own(door ? door->GetAction2(towardB, pace) : pace);

    // A leg inside a lift plays the lift's own way of going.
    const auto liftLeg = [&](OWSector* sector, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                             OWanimation& leg) {
        const OWSectorLift* lift = LiftOf(sector);
        if (!lift)
            return;
        // The y of the map grows downwards, so a leg from y 300 to y 120 is a climb. A level leg
        // counts as going down.
        if (IsClimbingLift(lift))
            leg = to.y < from.y ? lift->GetActionUpwards(GetClimbingPace(pace))
                                : lift->GetActionDownwards(GetClimbingPace(pace));
        else if (lift->mLiftKind == OWliftKind::Stairs && pace == A::Walk)
            leg = A::WalkStairs;
    };
    // Each leg is judged by the sector it runs through: the first by the one being left, the
    // second by the one being entered.
    liftLeg(mSprite.mpSector, mSprite.mpointMapPosition, doorPoint, first);
    liftLeg(towardB ? gate->mpAreaB : gate->mpAreaA, doorPoint, exit, second);

    for (const auto& [animation, point] : {std::pair{first, doorPoint}, std::pair{second, exit}}) {
        auto* order = new OWOrder;
        order->mAnimation = animation;
        order->mPoint = point;
        passage->InsertOrderAsLast(order);
    }
    PostProcessPath(passage);
    return true;
}

// Carries out the crossing itself. What belongs to the old side is given up before the change of
// sector, and what belongs to the new side is taken up after it.
bool OWElementActor::PassDoor(OWGate* gate, bool towardB)
{
    if (!gate)
        return false;
    OWSector* left = mSprite.mpSector;
    OWSector* entered = towardB ? gate->mpAreaB : gate->mpAreaA;
    const uint16_t layer = towardB ? gate->muwLayerB : gate->muwLayerA;
    const ZEGeoPoint2D exit = towardB ? gate->mPointB : gate->mPointA;

    // A gate with the same sector on both sides is no change of place, so nothing is left or
    // entered, though layer and position are still set anew.
    OWSectorBuilding* leftBuilding = left != entered ? BuildingOf(left) : nullptr;
    OWSectorBuilding* enteredBuilding = left != entered ? BuildingOf(entered) : nullptr;
    if (leftBuilding)
        leftBuilding->Leave(this);
    if (left != entered && LiftOf(left) && LiftOf(left) == mpOccupiedLift)
        ReleaseLift();

    ChangeLayerAndSector(layer, entered);
    if (entered && entered->IsMotionArea())
        mSprite.SetObstacleAndMaterial(static_cast<OWSectorMotionArea*>(entered)->GetProjectionArea(exit));
    mSprite.ComputePositionAll();

    if (enteredBuilding) {
        enteredBuilding->Enter(this);
        if (IsHuman(GetKind()))
            static_cast<OWElementActorHuman*>(this)->StartHulk(0, kEntryOutlineThickness, true,
                                                               kEntryOutlineSeconds);
    }
    OWSectorLift* enteredLift = left != entered ? LiftOf(entered) : nullptr;
    // Coming in by the lowest door means going up; any other door means going down. AskLift uses
    // the same rule, so both put the mark on the same side.
    if (enteredLift)
        OccupyLift(enteredLift, gate == enteredLift->mpLowestDoor);

    const bool enclosed = enteredBuilding || IsClimbingLift(enteredLift);
    const bool released = leftBuilding || IsClimbingLift(left != entered ? LiftOf(left) : nullptr);
    // Enclosed is tested first: an actor that steps from a building straight onto a ladder stays
    // disabled, with no message to enable it in between.
    if (enclosed)
        SendPCMessage(this, OWsubTypePCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP);
    else if (released)
        SendPCMessage(this, OWsubTypePCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP);

    if (gate->mKind == OWgateKind::Door) {
        if (OWPatch* patch = static_cast<OWDoor*>(gate)->mpPatch)
            patch->Apply();
    }
    return true;
}

void OWElementActor::OccupyLift(OWSector* sector, bool upwards)
{
    OWSectorLift* lift = LiftOf(sector);
    if (!lift || lift == mpOccupiedLift)
        return;
    // An actor holds a mark on one lift at a time, so the old one is given back before the new one
    // is taken.
    if (mpOccupiedLift)
        ReleaseLift();
    mpOccupiedLift = lift;
    // The direction is remembered because ReleaseLift must clear the mark on the side where it was
    // set.
    mbLiftUpwards = upwards;
    if (upwards)
        lift->SetOccupiedUpwards(this, true);
    else
        lift->SetOccupiedDownwards(this, true);
}

void OWElementActor::ReleaseLift()
{
    OWSectorLift* lift = LiftOf(mpOccupiedLift);
    mpOccupiedLift = nullptr;
    if (!lift)
        return;
    if (mbLiftUpwards)
        lift->SetOccupiedUpwards(this, false);
    else
        lift->SetOccupiedDownwards(this, false);
}

// A ride waits until the lift lets it go its way; the lift counts its delay at each question.
void OWElementActor::AskLift()
{
    // Needs a current element. If the lift does not yet let the ride go, the state is left alone
    // and the question has to be asked again.
    OWSequenceElement* element = mpCurrentElement;
    if (element->mubKind != OWsequenceElementKind::Movement)
        return;
    auto* ride = static_cast<OWSequenceElementMovement*>(element);
    OWSectorLift* lift = LiftOf(ride->mpSector);
    if (!lift) {
        ride->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return;
    }
    const bool upwards = ride->mpGate == lift->mpLowestDoor;
    // Just the direction of the ride is asked about, since a question counts toward the lift's
    // delay. The lift is marked before the ride is done; when PassDoor later enters the same lift,
    // OccupyLift finds it held and changes nothing.
    if (upwards ? lift->IsAutorizedUpwards() : lift->IsAutorizedDownwards()) {
        OccupyLift(lift, upwards);
        ride->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    }
}
