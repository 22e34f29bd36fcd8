// The recorded movements and actions. Several movements of one actor in a recording follow each other:
// the second starts where the first one ends, though the actor has not moved yet.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWScriptHandles.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWposition.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <cmath>
#include <memory>

using namespace OWScriptLookup;

namespace {

// Records walks, seeks and actions that depend on where an actor will be when its step comes. The
// state for this is a pair of parallel lists, mlistMovingActors and mlistMotionTargets: one index
// names an actor and the end of a movement recorded for it. A movement asks
// UpdateMotionStartPosition or StartKeepingTarget for its start, then has AppendMoveToSequence
// build the path from there to the goal. Seeks have no known end and leave the lists alone.
// RecordAction maps numbered script actions to commands. Start must have opened the recording, and
// it empties both lists.
constexpr const char* kInitializeFirst =
    "Script Error: To create a sequence you must initialize the sequence at first";
constexpr const char* kPlayAnimFirst =
    "Script Error: to declare a play anim sequence you must initialize the sequence at first";
constexpr const char* kIllegalLocation =
    "Script Error: You tried to create a move sequence with an illegal location type";
constexpr const char* kIllegalActor =
    "Script Error: You tried to create a move sequence with an illegal actor";
constexpr const char* kIllegalStyle =
    "Script Error: You tried to create a move sequence with an illegal style";
constexpr uint32_t kDoorSearchLimit = 90000;   // 300 map units, squared
constexpr int32_t kFirstCustomEvent = 1000;
// Stands for the direction the actor's sprite has at the time of the call. It has to be tested
// before any arithmetic or masking, which would turn -1 into an ordinary direction, 15 under the
// mask.
constexpr int32_t kOwnDirection = -1;
// Directions run from 0 to 15 around the circle, so masking with 15 wraps a value into range.
constexpr uint16_t kDirectionMask = 15;
// Half of the 16 directions, which makes direction plus 8 the opposite one.
constexpr int32_t kHalfTurn = 8;

using OWScriptPlacing::PositionOf;

// Overload for elements beside the one for script points taken from OWScriptPlacing. It gives
// where the element is now, not where a recorded movement will bring it.
OWposition PositionOf(const OWElement& element)
{
    OWposition position;
    element.mSprite.GetPosition(position);
    return position;
}

int MovingIndex(OWElementActor* actor)
{
    // The result also indexes mlistMotionTargets, so the two lists must be extended in the same
    // call and never reordered singly. A negative result means that no movement of this actor is
    // recorded yet.
    return OWScript::mlistMovingActors.Find(actor);
}

// Where a movement that ends at TARGET starts, when the end of the actor's last recorded movement is
// left as it is.
OWposition StartKeepingTarget(OWElementActor* actor, const OWposition& target)
{
    // For an actor already in the list the stored end is returned and TARGET is ignored. With a
    // walk to A recorded, a call with B returns A and leaves A stored.
    const int index = MovingIndex(actor);
    if (index >= 0)
        return OWScript::mlistMotionTargets[static_cast<unsigned int>(index)];
    // First movement of this actor: its goal is remembered for the next one, and the path begins
    // where the actor really stands.
    OWScript::mlistMotionTargets.InsertLast(target);
    OWScript::mlistMovingActors.InsertLast(actor);
    return PositionOf(*actor);
}

uint16_t DirectionSector(int32_t direction, const OWElement& actor)
{
    // Resolves the own direction first and masks afterwards, so the result lies in 0 to 15: 17
    // gives 1 and -2 gives 14.
    const int32_t sector = direction == kOwnDirection ? actor.mSprite.muwDirection : direction;
    return static_cast<uint16_t>(sector & kDirectionMask);
}

// The point off the map behind the point, against the direction.
ZEGeoPoint2D OffMapPoint(const OWPointScript& point, uint16_t direction)
{
    ZEGeoPoint2D border;
    // Begins as the point itself, so without a grid the caller gets the point back and the walk
    // has no stretch outside the map.
    ZEGeoPoint2D beyond(point.x, point.y);
    if (OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid)
        grid->ComputeBorderPoint(border, beyond, ZEGeoPoint2D(point.x, point.y),
                                 static_cast<int16_t>(direction));
    return beyond;
}

// A walk to the point alone: the point's area and layer stay with the motion target.
std::unique_ptr<OWSequenceElementMovement> OffMapMove(uint16_t step, OWElementActor* actor,
                                                      OWanimation animation, const ZEGeoPoint2D& goal)
{
    // No element is sought and the distance is 0, so the goal is the point itself. The OffMap flag
    // marks a walk with one end outside the map, which both entering and leaving need.
    return std::make_unique<OWSequenceElementMovement>(step, OWcommand::Move, actor, animation, goal,
                                                       static_cast<OWElement*>(nullptr), 0.0f,
                                                       OWmovementFlags(OWmovementFlag::OffMap));
}

// The elements that AppendMoveToSequence added from COUNT on take the priority.
void Prioritise(OWSequence& sequence, unsigned int count, OWpriority priority)
{
    // COUNT must be the size before the append. With 5 elements before and 8 after, the indices 5,
    // 6 and 7 change and the older ones keep their priority.
    for (unsigned int i = count; i < sequence.mlistElements.Size(); ++i)
        sequence.mlistElements[i]->mPriority = priority;
}

// The start is computed before the style is looked at, so an illegal style leaves the target recorded.
bool RecordMoveTo(OWElementActor* actor, const OWposition& start, const OWposition& target, int32_t style,
                  float distance, OWpriority priority)
{
    // Style 0 walks and 1 runs; 2 and 3 do the same and also take the caller's priority.
    if (style < 0 || style > 3)
        return Refuse(kIllegalStyle);
    // Dereferenced without a test, so callers have to make sure that a sequence is open.
    OWSequence& sequence = *OWScript::mpSequence;
    // Read before the append, because one movement may add several elements and Prioritise needs
    // to know where they begin.
    const unsigned int count = sequence.mlistElements.Size();
    sequence.AppendMoveToSequence(OWScript::muwSequenceLevel, actor,
                                  style == 1 || style == 3 ? OWanimation::Run : OWanimation::Walk,
                                  start.GetPoint(), start.mpSector, start.muwLayer, target.GetPoint(),
                                  target.mpSector, target.muwLayer, nullptr, distance, 0, 1.0f);
    // For styles 0 and 1 the elements keep the priority they were appended with.
    if (style >= 2)
        Prioritise(sequence, count, priority);
    // The level is lowered once after the append. RecordTakeCorpse and RecordLeaveGame append in
    // the same way but go on with the level as the append leaves it, so a change in how steps are
    // counted has to be followed through all three.
    --OWScript::muwSequenceLevel;
    return true;
}

// A seek with the sequence that follows it: a message to the receiver.
bool RecordSeekWithMessage(OWscriptHandle seeker, OWscriptHandle target, int32_t style, float distance,
                           OWscriptHandle receiver, int32_t event, int32_t a, int32_t b, const char* wrong,
                           const char* operation)
{
    // Receiver 0 is allowed and leaves the addressee null, which addresses the level. Only a
    // handle that is not 0 has to lead to a character.
    OWElement* addressee = receiver == 0 ? nullptr : LiveElement(receiver);
    if (receiver != 0 && !IsCharacter(addressee))
        return Refuse(wrong);
    OWElement* owner = LiveElement(seeker);
    OWElement* sought = LiveElement(target);
    // Only a character carries a seek out: given to anything else, or to nobody, it would never end and
    // hold every later step of the sequence, a locked player included.
    if (!IsCharacter(owner))
        return Refuse(wrong);
    // Here style 0 walks and any other value runs, with no style refused.
    auto seek = std::make_unique<OWSequenceElementMovement>(
        OWScript::muwSequenceLevel, OWcommand::Seek, owner, style == 0 ? OWanimation::Walk : OWanimation::Run,
        sought, distance, OWmovementFlags());
    // Kept because the unique_ptr gives the element away in the next call. The raw pointer may be
    // used only after that call succeeds: on a refusal the element has been deleted.
    OWSequenceElementMovement* movement = seek.get();
    if (!OWScriptOperations::AddToSequence(std::move(seek), operation))
        return false;
    // Step 1 belongs to the small sequence made below, which counts for itself and not with the
    // level of the recording.
    auto message = std::make_unique<OWSequenceElementGeneric>(1, OWcommand::ScriptMessage, addressee);
    message->SetProperty(OWfield::Message, event);
    message->SetProperty(OWfield::MessageArgument1, a);
    message->SetProperty(OWfield::MessageArgument2, b);
    // The movement owns this inner sequence, so the message lives and dies with the seek and does
    // not appear among the elements of the recording.
    movement->mpPostSeekSequence = std::make_unique<OWSequence>();
    message.release()->AppendToSequence(movement->mpPostSeekSequence.get());
    return true;
}

}   // namespace

OWposition OWScriptOperations::UpdateMotionStartPosition(OWElementActor* actor, const OWposition& target)
{
    const int index = MovingIndex(actor);
    // A first movement starts at the actor's real position, and its goal is entered for the
    // movement after it.
    if (index < 0) {
        mlistMotionTargets.InsertLast(target);
        mlistMovingActors.InsertLast(actor);
        return PositionOf(*actor);
    }
    OWposition& last = mlistMotionTargets[static_cast<unsigned int>(index)];
    // A copy and not a reference: last is overwritten in the next line, and a reference would
    // return the new target as the start. For an actor at P that is sent to A and then to B, the
    // first call returns P and the second returns A, leaving B stored.
    const OWposition start = last;
    last = target;
    return start;
}

bool OWScriptOperations::RecordMove(OWscriptHandle actor, OWscriptHandle point, int32_t style)
{
    if (actor == 0)
        return Refuse("Script error in RecordMove: invalid actor.");
    // Tests the pointer as well as the level, because RecordMoveTo dereferences the sequence.
    if (muwSequenceLevel == 0 || mpSequence == nullptr)
        return Refuse(kInitializeFirst);
    if (point == 0)
        return Refuse("Script Error: You tried to create a move sequence with a location that was NULL");
    const OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse(kIllegalLocation);
    // Resolved before the motion lists are touched, so a wrong handle for the point or the actor
    // leaves no trace in them.
    OWElementActor* walker = As<OWElementActor>(LiveElement(actor), IsCharacter);
    if (walker == nullptr)
        return Refuse(kIllegalActor);
    // The goal is taken over by value. This lets RecordMoveIntoBuilding pass a point that exists
    // only during the call.
    const OWposition goal = PositionOf(*target);
    // Updating the list and recording the movement go together: the returned start is the previous
    // end, and the goal becomes the start of the next movement.
    return RecordMoveTo(walker, UpdateMotionStartPosition(walker, goal), goal, style, 0.0f,
                        OWpriority::Script);
}

bool OWScriptOperations::RecordMoveNear(OWscriptHandle actor, OWscriptHandle point, int32_t style,
                                        int32_t distance)
{
    if (muwSequenceLevel == 0 || mpSequence == nullptr)
        return Refuse(kInitializeFirst);
    if (point == 0)
        return Refuse("Script Error: You tried to create a move-near sequence with a location that was NULL");
    const OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse("Script Error: You tried to create a move-near sequence with an illegal location type");
    OWElementActor* walker = As<OWElementActor>(LiveElement(actor), IsCharacter);
    if (walker == nullptr)
        return Refuse("Script Error: You tried to create a move-near sequence with an illegal actor");
    // The point itself is stored as the end of the movement, not the place short of it where the
    // distance lets the actor stop. The next recorded movement is therefore planned from the
    // point.
    const OWposition goal = PositionOf(*target);
    return RecordMoveTo(walker, UpdateMotionStartPosition(walker, goal), goal, style,
                        static_cast<float>(distance), OWpriority::Preferred);
}

bool OWScriptOperations::RecordMoveIntoBuilding(OWscriptHandle actor, OWscriptHandle point, int32_t style)
{
    const OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse("Script Error: Trying to walk into a building using a wrong location type.");
    const OWDoor* nearest = nullptr;
    // The best distance starts at the limit, so a door has to be closer than 300 units. An offset
    // of 180 and 240 gives 32400 + 57600 = 90000, which is not below the limit and is passed over.
    uint32_t best = kDoorSearchLimit;
    if (OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid) {
        for (OWGate* gate : grid->marrayGates) {
            // The kind has to be known before the static_cast to OWDoor, which checks nothing
            // itself.
            if (gate == nullptr || gate->mKind != OWgateKind::Door)
                continue;
            const auto* door = static_cast<const OWDoor*>(gate);
            const float dx = door->mDoorPoint.x - target->x;
            const float dy = door->mDoorPoint.y - target->y;
            const float squared = dx * dx + dy * dy;
            // Converting a float too large for 32 bits is undefined, so such a value becomes
            // UINT32_MAX. The bound is the largest float below 2 to the power of 32. A NaN fails
            // the comparison and also ends as UINT32_MAX, which can never be the nearest.
            const uint32_t distance = squared < 4294967040.0f ? static_cast<uint32_t>(squared) : UINT32_MAX;
            // With a strict comparison the first of two equally distant doors is kept.
            if (distance < best) {
                best = distance;
                nearest = door;
            }
        }
    }
    if (nearest == nullptr)
        return Refuse(
            "Script Error: Trying to walk into a building, but no door found in a radius of 300 points "
            "around (%u, %u)",
            static_cast<unsigned>(static_cast<uint16_t>(std::lround(target->x))),
            static_cast<unsigned>(static_cast<uint16_t>(std::lround(target->y))));
    // The temporary point stands for the door's outer side while the move is recorded; it is not kept.
    OWPointScript side;
    // The search measures to mDoorPoint, but the walk goes to mPointA. Area and layer have to come
    // from that same side, or the path would end in a place that does not fit the coordinates.
    side.x = nearest->mPointA.x;
    side.y = nearest->mPointA.y;
    side.mpMotionArea = nearest->mpAreaA;
    side.muwLayer = nearest->muwLayerA;
    // RecordMove takes handles only, so the local point needs one for the length of the call.
    const OWscriptHandle sideHandle = OWScriptHandles::Get(OWhandleKind::Location, &side);
    // The result is stored instead of returned at once, so that the handle is dropped after a
    // refusal too. RecordMove also makes the checks for the actor, the style and an open
    // recording.
    const bool recorded = RecordMove(actor, sideHandle, style);
    // Must happen before the function returns. The point lives on the stack, and a handle left
    // behind would lead to an object that no longer exists.
    OWScriptHandles::Forget(static_cast<const OWObjectScript*>(&side));
    return recorded;
}

bool OWScriptOperations::RecordTakeCorpse(OWscriptHandle pc, OWscriptHandle corpse, int32_t style)
{
    if (muwSequenceLevel == 0 || mpSequence == nullptr)
        return Refuse(kPlayAnimFirst);
    OWElementActorPC* taker = As<OWElementActorPC>(LiveElement(pc), IsPC);
    // The null test guards the two calls after it. One of the two carrying actions is enough.
    if (taker == nullptr ||
        (!taker->HasAction(OWaction::BramletCarry) && !taker->HasAction(OWaction::FarmerCarry)))
        return Refuse("Script Error: In RecordTakeCorpse, the taker is not a valid actor");
    OWElementActor* body = As<OWElementActor>(LiveElement(corpse), IsCharacter);
    if (body == nullptr)
        return Refuse("Script Error: In RecordTakeCorpse, the corpse is not valid");
    const OWposition target = PositionOf(*body);
    // Uses the end of an earlier recorded movement of the taker if there is one, so that walking
    // somewhere and then taking the body forms one connected path.
    const OWposition start = StartKeepingTarget(taker, target);
    const ZEGeoPoint3D hand = taker->ComputeHandPoint();
    const ZEGeoPoint2D map = taker->mSprite.mpointMapPosition;
    // The distance on the map between the taker and its hand, used as the distance at which the
    // walk may stop. With the hand at (13, 24) and the taker at (10, 20) the reach is 5.
    const float reach = std::sqrt((hand.x - map.x) * (hand.x - map.x) + (hand.y - map.y) * (hand.y - map.y));
    mpSequence->AppendMoveToSequence(muwSequenceLevel, taker,
                                     style == 0 ? OWanimation::Walk : OWanimation::Run, start.GetPoint(),
                                     start.mpSector, start.muwLayer, target.GetPoint(), target.mpSector,
                                     target.muwLayer, nullptr, reach, 0, 1.0f);
    // Appended after the walk with the level read anew and not with a value saved before it. The
    // body is the second party of the interaction.
    return AddToSequence(
        std::make_unique<OWSequenceElementInteraction>(muwSequenceLevel, OWcommand::TakeBody, taker, body),
        "RecordTakeCorpse");
}

bool OWScriptOperations::RecordEnterGame(OWscriptHandle actor, OWscriptHandle point, int32_t direction,
                                         int32_t style)
{
    const OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse(kIllegalLocation);
    OWElementActor* walker = As<OWElementActor>(LiveElement(actor), IsCharacter);
    if (walker == nullptr)
        return Refuse(kIllegalActor);
    // Only walking and running exist here; the priority styles 2 and 3 of RecordMove are refused.
    // The check comes before the actor is placed, so an illegal style does not move it.
    if (style != 0 && style != 1)
        return Refuse(kIllegalStyle);
    const int index = MovingIndex(walker);
    // An actor without a recorded movement is placed outside the map during this call, not when
    // the sequence runs. One that already has a movement is left where it stands, since earlier
    // steps may still need it there.
    if (index < 0) {
        // The point on the map is stored as the end and not the place outside it, so the next
        // movement continues from inside.
        mlistMotionTargets.InsertLast(PositionOf(*target));
        mlistMovingActors.InsertLast(walker);
        const ZEGeoPoint2D beyond = OffMapPoint(*target, DirectionSector(direction, *walker));
        // Starts as a copy of the point's position, so area and layer stay valid; only the
        // coordinates are moved outside the map.
        OWposition offMap = PositionOf(*target);
        offMap.SetPoint(beyond);
        walker->mSprite.SetPosition(offMap);
        // Follows SetPosition so that what the sprite derives from its position is worked out from
        // the new one.
        walker->mSprite.ComputePositionAll();
        // An actor waiting outside the game is made active here and loses its mark, so the step
        // finds an active actor. Others keep their state.
        if (walker->mbOffMap) {
            walker->mbActive = true;
            walker->mbOffMap = false;
        }
    } else {
        mlistMotionTargets[static_cast<unsigned int>(index)] = PositionOf(*target);
    }
    // The goal is the point on the map; the stretch outside lies between the place set above and
    // that point.
    AddToSequence(OffMapMove(muwSequenceLevel, walker, style == 0 ? OWanimation::Walk : OWanimation::Run,
                             ZEGeoPoint2D(target->x, target->y)),
                  "RecordEnterGame");
    return false;
}

bool OWScriptOperations::RecordLeaveGame(OWscriptHandle actor, OWscriptHandle point, int32_t direction,
                                         int32_t style)
{
    if (muwSequenceLevel == 0 || mpSequence == nullptr)
        return Refuse(kInitializeFirst);
    const OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse(kIllegalLocation);
    OWElementActor* walker = As<OWElementActor>(LiveElement(actor), IsCharacter);
    if (walker == nullptr)
        return Refuse(kIllegalActor);
    if (style != 0 && style != 1)
        return Refuse(kIllegalStyle);
    const OWanimation animation = style == 0 ? OWanimation::Walk : OWanimation::Run;
    const OWposition goal = PositionOf(*target);
    // The first part of leaving is an ordinary path to the point, starting at the actor's recorded
    // end if it has one. The walk beyond the border follows as a separate element.
    const OWposition start = StartKeepingTarget(walker, goal);
    mpSequence->AppendMoveToSequence(muwSequenceLevel, walker, animation, start.GetPoint(), start.mpSector,
                                     start.muwLayer, goal.GetPoint(), goal.mpSector, goal.muwLayer, nullptr,
                                     0.0f, 0, 1.0f);
    // The own direction has to be resolved before the half turn is added, or -1 would become 7.
    const int32_t own = direction == kOwnDirection ? walker->mSprite.muwDirection : direction;
    // OffMapPoint looks behind the given direction, so the opposite one is passed to get a place
    // ahead of the actor. Direction 3 becomes 11, and 12 becomes 20, which the mask wraps to 4.
    const auto away = static_cast<uint16_t>((own + kHalfTurn) & kDirectionMask);
    const ZEGeoPoint2D beyond = OffMapPoint(*target, away);
    // Appended directly, since the open sequence was checked at the top. The motion target is not
    // changed to the place outside the map.
    OffMapMove(muwSequenceLevel, walker, animation, beyond).release()->AppendToSequence(mpSequence);
    return true;
}

bool OWScriptOperations::RecordSeekActor(OWscriptHandle seeker, OWscriptHandle target, int32_t style,
                                         float distance)
{
    // Style 1 walks here, unlike the seeks that send a message. Only a character carries a seek out:
    // given to anything else, or to nobody, it would never end and hold every later step of the sequence.
    OWElement* owner = LiveElement(seeker);
    OWElement* sought = LiveElement(target);
    // Only the seeker is tested; the sought element goes into the movement as LiveElement returned
    // it.
    if (!IsCharacter(owner))
        return Refuse("Script Error: Wrong parameters for RecordSeekActor method");
    return AddToSequence(
        std::make_unique<OWSequenceElementMovement>(muwSequenceLevel, OWcommand::Seek, owner,
                                                    style == 1 ? OWanimation::Walk : OWanimation::Run, sought,
                                                    distance, OWmovementFlags()),
        "RecordSeekActor");
}

bool OWScriptOperations::RecordSeekActorMessage(OWscriptHandle seeker, OWscriptHandle target, int32_t style,
                                                float distance, OWscriptHandle receiver, int32_t event)
{
    // Passes the event on without the lower bound of 1000 that the form with arguments applies.
    return RecordSeekWithMessage(seeker, target, style, distance, receiver, event, 0, 0,
                                 "Script Error: Wrong parameters for RecordSeekActorMessage method",
                                 "RecordSeekActorMessage");
}

bool OWScriptOperations::RecordSeekActorMessageWithArguments(OWscriptHandle seeker, OWscriptHandle target,
                                                             int32_t style, float distance,
                                                             OWscriptHandle receiver, int32_t event,
                                                             int32_t a, int32_t b)
{
    const char* wrong = "Script Error: Wrong parameters for RecordSeekActorMessageWithArguments method";
    // Tested here although RecordSeekWithMessage tests it again, so a wrong receiver is reported
    // ahead of a wrong event number.
    if (receiver != 0 && !IsCharacter(LiveElement(receiver)))
        return Refuse(wrong);
    // 999 is refused and 1000 accepted. A negative number is refused too and appears in the report
    // as a large unsigned one, -1 as 4294967295.
    if (event < kFirstCustomEvent)
        return Refuse("Script Error: ID for custom event is %u, must be >= 1000.",
                      static_cast<uint32_t>(event));
    return RecordSeekWithMessage(seeker, target, style, distance, receiver, event, a, b, wrong,
                                 "RecordSeekActorMessageWithArguments");
}

namespace {

// The antagonist of a recorded action: the entry of the script id table at that position, null for a
// position outside the table or one that holds no element; inside tells the two apart.
OWElement* Antagonist(int32_t position, bool& inside)
{
    // The test for negative values comes first, so the cast for Get is made only for a position
    // that lies in the table.
    inside = position >= 0 && static_cast<int64_t>(position) < OWScript::marrayElementsScript.Size();
    return inside ? OWScript::marrayElementsScript.Get(static_cast<unsigned int>(position)) : nullptr;
}

std::unique_ptr<OWSequenceElement> Flagged(std::unique_ptr<OWSequenceElement> element)
{
    // Set on shooting, on entering and quitting a swordfight and on putting the bow away. The
    // other actions leave the flag as the constructor set it.
    element->mbQuickAction = true;
    return element;
}

}   // namespace

bool OWScriptOperations::RecordAction(OWscriptHandle actor, int32_t action, int32_t argument)
{
    if (muwSequenceLevel == 0)
        return Refuse(kPlayAnimFirst);
    OWElement* owner = Actor(actor);
    if (owner == nullptr)
        return Refuse("Script Error: Trying to record action for an invalid actor.");
    const uint16_t step = muwSequenceLevel;
    // Reads step and owner by reference from this call, so it must not outlive it. It serves the
    // actions that need no second party and no property.
    auto plain = [&](OWcommand command) { return std::make_unique<OWSequenceElement>(step, command, owner); };
    bool inside = false;
    // Looked up before the action is known, so the argument may be a direction or have no meaning.
    // Only the actions aimed at an opponent look at the result.
    OWElement* antagonist = Antagonist(argument, inside);
    std::unique_ptr<OWSequenceElement> element;
    switch (action) {
    case 0: element = plain(OWcommand::Wait); break;
    case 1: {
        auto turn = std::make_unique<OWSequenceElementGeneric>(step, OWcommand::Turn, owner);
        // The remainder brings a direction from 0 up into 0 to 15: 19 gives 3.
        turn->SetProperty(OWfield::Direction, argument % 16);
        element = std::move(turn);
        break;
    }
    case 2: element = plain(OWcommand::ReadyBow); break;
    case 3: element = plain(OWcommand::AimBowLevel); break;
    case 4:
        // Only a position outside the table is refused. An entry without an element passes, and
        // the antagonist is then null.
        if (!inside)
            return Refuse(
                "Script Error: Trying to record shoot action with illegal argument (must be antagonists "
                "actor index).");
        element = Flagged(
            std::make_unique<OWSequenceElementInteraction>(step, OWcommand::ShootBowOnce, owner, antagonist));
        break;
    case 5: {
        if (!inside)
            return Refuse(
                "Script Error: Trying to begin swordfight with illegal argument (must be antagonists "
                "actor index).");
        auto fight = std::make_unique<OWSequenceElementGeneric>(step, OWcommand::EnterSwordfight, owner);
        fight->SetProperty(OWfield::Opponent, antagonist);
        fight->SetProperty(OWfield::JumpLineExit, 0);
        fight->SetProperty(OWfield::SwordfightFlag, false);
        element = Flagged(std::move(fight));
        break;
    }
    case 6: element = Flagged(plain(OWcommand::QuitSwordfight)); break;
    case 7: element = plain(OWcommand::Parry); break;
    case 17:
    case 18:
        // Looking sideways is the one action here that asks for a particular kind of owner.
        if (!IsSoldier(owner))
            return Refuse("Script Error: Trying to make a non-soldier look sidewards.");
        element = plain(action == 17 ? OWcommand::LookLeft : OWcommand::LookRight);
        break;
    case 19: element = Flagged(plain(OWcommand::PutBowAway)); break;
    case 20: element = plain(OWcommand::Crouch); break;
    default:
        // Numbers 17 to 20 have cases of their own above, so of those beyond 16 only 21 and up
        // arrive here. What remains is 8 to 16, the sword strikes.
        if (action < 8 || action > 16)
            return Refuse("Script Error: illegal ID for RecordAction");
        if (!inside)
            return Refuse(
                "Script Error: Trying to make sword trust with illegal argument (must be antagonists "
                "actor index).");
        // The command is found by counting on from StrikeA: action 8 gives StrikeA itself and 16
        // the eighth one after it. The nine strike commands must therefore stay consecutive and in
        // this order in OWcommand.
        element = std::make_unique<OWSequenceElementInteraction>(
            step,
            static_cast<OWcommand>(static_cast<uint32_t>(OWcommand::StrikeA) +
                                   static_cast<uint32_t>(action - 8)),
            owner, antagonist);
        break;
    }
    // Each path out of the switch has set an element or returned with a refusal. A new case has to
    // keep to this, since AddToSequence does not accept null.
    AddToSequence(std::move(element), "RecordAction");
    return true;
}
