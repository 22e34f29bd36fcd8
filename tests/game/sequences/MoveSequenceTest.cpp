/*
 * Lays out small maps of areas and gates, has OWSequence append a whole walk across them, and
 * checks which elements come out. A test adds its areas and gates, calls Link once they are all in
 * place, and then asks for the walk. The step counter goes in by reference and moves on with the
 * appended elements, so a caller can go on from where it stands. Walks reads the result back as
 * plain records or as a bare list of commands, which is where most differences between routes
 * show.
 */
#include "game/actors/OWElementActor.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/navigation/GateFixture.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <stdexcept>
#include <vector>

namespace {

class Walker : public OWElementActor
{
public:
    Walker() : OWElementActor(OWelementKind::Soldier, false) {}
};

// A bit to follow through the elements: it has to reach the walking steps and stay off the
// position checks.
constexpr uint32_t kCallerFlags = 0x10;
// Differs from the 10 that the position check behind a gate uses, so the two distances cannot be
// confused.
constexpr float kDistance = 12.0f;
constexpr float kPace = 1.5f;
const ZEGeoPoint2D kStart(0, 0);
const ZEGeoPoint2D kGoal(500, 0);

// Each appended element: its command, step and, for a movement, its point and flags.
struct Seen
{
    OWcommand command;
    uint16_t step;
    ZEGeoPoint2D point;
    uint32_t flags;
    // Stays -1 where the element has no ticks, which keeps that apart from a wait of 0.
    int ticks;
};

// The element at the index, of the kind the test expects; a test that finds another kind fails.
template <class Element> Element* Nth(const OWSequence& sequence, size_t index)
{
    // The cast gives null both for another kind and for no element at all. Throwing ends the test
    // as a failure, which an ASSERT could not do in a function that returns a value.
    auto* element = dynamic_cast<Element*>(sequence.mlistElements.Get(static_cast<unsigned>(index)));
    if (!element)
        throw std::logic_error("an element of another kind");
    return element;
}

class Walks : public GateMap
{
protected:
    std::vector<Seen> Elements() const
    {
        std::vector<Seen> seen;
        for (OWSequenceElement* element : mSequence.mlistElements) {
            Seen item{element->mCommand, element->muwStep, {}, 0, -1};
            if (auto* movement = dynamic_cast<OWSequenceElementMovement*>(element)) {
                item.point = movement->mTargetPoint;
                item.flags = movement->mulFlags.GetBits();
            } else if (auto* generic = dynamic_cast<OWSequenceElementGeneric*>(element)) {
                if (generic->mmapProperties.count(OWfield::Ticks) != 0)
                    item.ticks = generic->GetPropertyAsInteger(OWfield::Ticks);
            }
            seen.push_back(item);
        }
        return seen;
    }

    std::vector<OWcommand> Commands() const
    {
        std::vector<OWcommand> commands;
        for (const Seen& item : Elements())
            commands.push_back(item.command);
        return commands;
    }

    template <class Element> Element* At(size_t index) const { return Nth<Element>(mSequence, index); }

    // Walks from (0, 0) to (500, 0) on layer 0 and moves muwStep on. The goal is the same in each
    // test, so a walk ending elsewhere was given its end by a gate.
    bool Move(OWSector* from, OWSector* to, uint32_t flags = kCallerFlags)
    {
        return mSequence.AppendMoveToSequence(muwStep, &mWalker, OWanimation::Run, kStart, from, 0, kGoal, to,
                                              0, &mTarget, kDistance, flags, kPace);
    }

    Walker mWalker;
    Walker mTarget;
    // Declared after the two actors and therefore destroyed before them, since its elements point
    // at both.
    OWSequence mSequence;
    // Starts above 0 to show that the first element takes the caller's step and not one of its
    // own.
    uint16_t muwStep = 4;
};

// With no gate to cross there is no position check at the start, only the walk itself, and it
// carries each of the caller's values unchanged. It takes step 4 and leaves the counter at 5.
TEST_F(Walks, WithinOneAreaAWalkIsOneStep)
{
    OWSectorMotionArea* yard = AddArea();
    ASSERT_TRUE(Move(yard, yard));
    EXPECT_EQ(muwStep, 5);
    ASSERT_EQ(mSequence.mlistElements.Size(), 1u);
    const auto* walk = At<OWSequenceElementMovement>(0);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->mCommand, OWcommand::Move);
    EXPECT_EQ(walk->muwStep, 4);
    EXPECT_EQ(walk->mpOwner, &mWalker);
    EXPECT_EQ(walk->mAnimation, OWanimation::Run);
    EXPECT_EQ(walk->mTargetPoint, kGoal);
    EXPECT_EQ(walk->mpTargetElement, &mTarget);
    EXPECT_FLOAT_EQ(walk->mfDistance, kDistance);
    EXPECT_EQ(walk->mulFlags.GetBits(), kCallerFlags);
    EXPECT_FLOAT_EQ(walk->mfSpeedFactor, kPace);
}

// One gate turns the walk into seven elements: check the start, walk to the entry, check it, wait
// for the lift, pass the door, check the exit, walk to the goal. They take steps 4 to 10, which
// leaves the counter at 11.
TEST_F(Walks, ADoorIntoALadderLiftIsRiddenAndPassed)
{
    OWSectorMotionArea* yard = AddArea();
    auto* lift = AddArea<OWSectorLift>();
    lift->mLiftKind = OWliftKind::Ladder;
    OWSectorMotionArea* roof = AddArea();
    auto* door = AddGate<TestDoor>(yard, {100, 0}, lift, {120, 0});
    AddGate(roof, {220, 0}, lift, {200, 0});
    Link();
    ASSERT_TRUE(Move(yard, lift));
    EXPECT_EQ(Commands(),
              (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::Move, OWcommand::AssertPosition,
                                      OWcommand::WaitForLift, OWcommand::PassDoor, OWcommand::AssertPosition,
                                      OWcommand::Move}));
    const std::vector<Seen> seen = Elements();
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].step, 4 + i);
    EXPECT_EQ(muwStep, 11);
    EXPECT_EQ(seen[1].point, ZEGeoPoint2D(100, 0));   // to the entry point
    EXPECT_EQ(seen[5].point, ZEGeoPoint2D(120, 0));   // settled at the exit
    EXPECT_EQ(seen[6].point, kGoal);
    EXPECT_EQ(At<OWSequenceElementMovement>(0)->mpSector, yard);
    // The check at the start refers to the walker itself and not to the target of the walk.
    EXPECT_EQ(At<OWSequenceElementMovement>(0)->mpTargetElement, &mWalker);
    EXPECT_EQ(At<OWSequenceElementMovement>(0)->mAnimation, OWanimation{});   // none was given
    EXPECT_EQ(At<OWSequenceElementMovement>(3)->mpGate, door);
    EXPECT_EQ(At<OWSequenceElementMovement>(3)->mpSector, lift);
    EXPECT_EQ(At<OWSequenceElementMovement>(4)->mpGate, door);
    EXPECT_EQ(At<OWSequenceElementMovement>(4)->mAnimation, OWanimation::Run);
    // The check at the exit has a distance of its own, 10, and not the caller's 12.
    EXPECT_FLOAT_EQ(At<OWSequenceElementMovement>(5)->mfDistance, 10.0f);
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 5u})
        EXPECT_FLOAT_EQ(At<OWSequenceElementMovement>(i)->mfSpeedFactor, kPace) << i;

    // A stairs lift is only passed.
    lift->mLiftKind = OWliftKind::Stairs;
    OWSequence again;
    uint16_t step = 0;
    ASSERT_TRUE(again.AppendMoveToSequence(step, &mWalker, OWanimation::Walk, kStart, yard, 0, kGoal, lift, 0,
                                           nullptr, 0, 0, 1.0f));
    // The same seven elements without WaitForLift.
    EXPECT_EQ(again.mlistElements.Size(), 6u);
}

// Inside a building there is no walk to the door: the walker waits, turns to it and passes. The
// second building adds a fixed wait of 50 before the varying one, while the first has only the
// varying one. The street is open ground, so the route ends with an ordinary walk.
TEST_F(Walks, InsideBuildingsTheWalkerWaitsBeforeEachDoor)
{
    auto* hall = AddArea<OWSectorBuilding>();
    auto* cellar = AddArea<OWSectorBuilding>();
    OWSectorMotionArea* street = AddArea();
    AddGate<TestDoor>(hall, {100, 0}, cellar, {100, 50});
    AddGate<TestDoor>(cellar, {200, 50}, street, {200, 100});
    Link();
    ASSERT_TRUE(Move(hall, street));
    const std::vector<Seen> seen = Elements();
    EXPECT_EQ(Commands(),
              (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::TimedWait, OWcommand::TurnAtPoint,
                                      OWcommand::PassDoor, OWcommand::AssertPosition, OWcommand::TimedWait,
                                      OWcommand::TimedWait, OWcommand::TurnAtPoint, OWcommand::PassDoor,
                                      OWcommand::AssertPosition, OWcommand::Move}));
    // The wait varies, so only its range is checked. The lower bound also proves that the ticks
    // are there, since a missing value reads as -1.
    EXPECT_GE(seen[1].ticks, 0);
    EXPECT_LE(seen[1].ticks, 30);
    EXPECT_EQ(seen[5].ticks, 50);
    EXPECT_LE(seen[6].ticks, 30);
    // Facing the way through the door: down the screen, then to the lower right.
    EXPECT_EQ(At<OWSequenceElementMovement>(2)->muwDirection, 8);
    EXPECT_EQ(At<OWSequenceElementMovement>(2)->mpSector, hall);
    // From (200, 50) to (200, 100) the way is straight down, as it is from (100, 0) to (100, 50)
    // at the first door, hence 8 both times.
    EXPECT_EQ(At<OWSequenceElementMovement>(7)->muwDirection, 8);
    EXPECT_EQ(At<OWSequenceElementMovement>(7)->mTargetPoint, ZEGeoPoint2D(200, 50));
}

// The extra bit 0x800 goes on the walks before the jump, giving 0x810, and is gone from those
// after it. The jump itself is a generic element that names the line to leave from and the line to
// land on.
TEST_F(Walks, TheGatesUpToTheFirstJumpAreWalkedAsTheWayToTheJump)
{
    OWSectorMotionArea* start = AddArea();
    OWSectorMotionArea* ledge = AddArea();
    OWSectorMotionArea* roof = AddArea();
    OWSectorMotionArea* goal = AddArea();
    AddGate(start, {100, 0}, ledge, {110, 0});
    auto* jump = AddGate<TestJump>(ledge, {200, 0}, roof, {260, 0});
    // Entered with the goal on side A, so the route crosses this gate from B to A.
    AddGate(goal, {360, 0}, roof, {350, 0});
    Link();
    constexpr uint32_t kJump = 0x800;
    ASSERT_TRUE(Move(start, goal));
    const std::vector<Seen> seen = Elements();
    ASSERT_EQ(Commands(),
              (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::Move, OWcommand::AssertPosition,
                                      OWcommand::Move, OWcommand::AssertPosition, OWcommand::Jump,
                                      OWcommand::Move, OWcommand::AssertPosition, OWcommand::Move}));
    EXPECT_EQ(seen[1].flags, kCallerFlags | kJump);
    EXPECT_EQ(seen[3].flags, kCallerFlags | kJump);
    EXPECT_EQ(seen[6].flags, kCallerFlags);
    EXPECT_EQ(seen[8].flags, kCallerFlags);   // the last gate is no jump
    EXPECT_EQ(seen[2].flags, 0u);
    const auto* leap = At<OWSequenceElementGeneric>(5);
    EXPECT_EQ(leap->GetPropertyAsLine(OWfield::JumpLineEntry), jump->mpLine2);   // side A's line
    EXPECT_EQ(leap->GetPropertyAsLine(OWfield::JumpLineExit), jump->mpLine1);

    OWSequence toTheRoof;
    uint16_t step = 0;
    ASSERT_TRUE(toTheRoof.AppendMoveToSequence(step, &mWalker, OWanimation::Walk, kStart, start, 0, kGoal,
                                               roof, 0, nullptr, 0, kCallerFlags, 1.0f));
    auto* last = Nth<OWSequenceElementMovement>(toTheRoof, toTheRoof.mlistElements.Size() - 1);
    ASSERT_NE(last, nullptr);
    // Here the jump is the last gate of the route, so the closing walk keeps the bit, unlike the
    // one above that ends behind a plain gate.
    EXPECT_EQ(last->mulFlags.GetBits(), kCallerFlags | kJump);
}

// The side of the gate the walker stands in outweighs the start area the caller gives. On side B
// he is already in the hall, so a walk asked for from the yard shrinks to one Move.
TEST_F(Walks, AWalkerStandingInADoorStartsFromItsSide)
{
    OWSectorMotionArea* yard = AddArea();
    OWSectorMotionArea* hall = AddArea();
    auto* door = AddGate<TestDoor>(yard, {100, 0}, hall, {120, 0});
    Link();
    mWalker.mSprite.mpGate = door;
    mWalker.mSprite.mubGateSide = 1;   // side B
    ASSERT_TRUE(Move(yard, hall));
    EXPECT_EQ(Commands(), std::vector<OWcommand>{OWcommand::Move});

    mWalker.mSprite.mubGateSide = 0;
    OWSequence fromA;
    uint16_t step = 0;
    ASSERT_TRUE(fromA.AppendMoveToSequence(step, &mWalker, OWanimation::Walk, kStart, hall, 0, kGoal, hall, 0,
                                           nullptr, 0, 0, 1.0f));
    // Asked for from hall to hall, yet side A puts him in the yard, so the door has to be crossed:
    // the usual six elements for one door.
    EXPECT_EQ(fromA.mlistElements.Size(), 6u);
    EXPECT_EQ(Nth<OWSequenceElementMovement>(fromA, 0)->mpSector, yard);
}

TEST_F(Walks, WithoutARouteOnlyTheStartIsLeft)
{
    OWSectorMotionArea* yard = AddArea();
    OWSectorMotionArea* hall = AddArea();
    auto* door = AddGate<TestDoor>(yard, {100, 0}, hall, {120, 0});
    // Set before Link, so that the door is already shut when the gates are joined.
    door->mbOpenAtStart = false;
    Link();
    // A failed call is not without effect: the check of the start is already in the sequence and
    // the step has moved from 4 to 5, which a caller has to reckon with when it gets false.
    EXPECT_FALSE(Move(yard, hall));
    EXPECT_EQ(Commands(), std::vector<OWcommand>{OWcommand::AssertPosition});
    EXPECT_EQ(muwStep, 5);
}

TEST_F(Walks, IntoADoorZoneTheWalkEndsInTheDoor)
{
    OWSectorMotionArea* yard = AddArea();
    OWSectorMotionArea* hall = AddArea<OWSectorBuilding>();
    auto* door = AddGate<TestDoor>(yard, {100, 0}, hall, {120, 0});
    Link();
    // The zone is no part of the map and only names its door. The goal lies in that door, so the
    // route ends with the check behind it and has no closing walk to (500, 0).
    OWSectorDoor zone;
    zone.mpDoor = door;
    ASSERT_TRUE(Move(yard, &zone));
    EXPECT_EQ(Commands(),
              (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::Move, OWcommand::AssertPosition,
                                      OWcommand::PassDoor, OWcommand::AssertPosition}));

    // A seek that ends in a building goes on to the last door's side B.
    OWSequence seek;
    uint16_t step = 0;
    ASSERT_TRUE(seek.AppendMoveToSequence(step, &mWalker, OWanimation::Walk, kStart, yard, 0, kGoal, hall, 0,
                                          nullptr, kDistance, 0x4, 1.0f));
    auto* last = Nth<OWSequenceElementMovement>(seek, seek.mlistElements.Size() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(seek.mlistElements.Size(), 6u);
    EXPECT_EQ(last->mCommand, OWcommand::Move);
    // The closing walk leads to the exit of the door at (120, 0), not to the caller's goal at
    // (500, 0).
    EXPECT_EQ(last->mTargetPoint, ZEGeoPoint2D(120, 0));
}

TEST_F(Walks, ToALineTheLastStepIsALineMovement)
{
    OWSectorMotionArea* yard = AddArea();
    auto* hall = AddArea<OWSectorBuilding>();
    OWSectorMotionArea* street = AddArea();
    AddGate<TestDoor>(yard, {100, 0}, hall, {120, 0});
    AddGate<TestDoor>(hall, {200, 0}, street, {220, 0});
    Link();
    OWLine line({400, 0}, {400, 100}, OWlineType::Script);
    uint16_t layer = 0;
    // Passed as a variable, as the layer is, and set anew before the second call.
    OWSector* area = yard;
    ASSERT_TRUE(mSequence.AppendMoveToLineToSequence(muwStep, &mWalker, OWanimation::Walk, kStart, yard, 0,
                                                     area, layer, &mTarget, &line, kDistance,
                                                     0x80 | kCallerFlags));
    // In the same area the line is reached by one walk, which carries the line and the flags as
    // the caller gave them.
    ASSERT_EQ(Commands(), std::vector<OWcommand>{OWcommand::Move});
    EXPECT_EQ(At<OWSequenceElementMovement>(0)->mpLine, &line);
    EXPECT_EQ(At<OWSequenceElementMovement>(0)->mulFlags.GetBits(), 0x80 | kCallerFlags);

    OWSequence across;
    uint16_t step = 0;
    area = street;
    ASSERT_TRUE(across.AppendMoveToLineToSequence(step, &mWalker, OWanimation::Walk, kStart, yard, 0, area,
                                                  layer, &mTarget, &line, kDistance, kCallerFlags));
    std::vector<OWcommand> commands;
    for (OWSequenceElement* element : across.mlistElements)
        commands.push_back(element->mCommand);
    // The way through the building has the same shape as for a walk to a point, but the pauses
    // here are Wait and not TimedWait.
    EXPECT_EQ(commands,
              (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::Move, OWcommand::AssertPosition,
                                      OWcommand::PassDoor, OWcommand::AssertPosition, OWcommand::Wait,
                                      OWcommand::Wait, OWcommand::TurnAtPoint, OWcommand::PassDoor,
                                      OWcommand::AssertPosition, OWcommand::Move}));
    auto* last = Nth<OWSequenceElementMovement>(across, 10);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mpLine, &line);
    // The caller left 0x80 out this time, so it was added on the way: the closing walk to a line
    // carries it in either case.
    EXPECT_EQ(last->mulFlags.GetBits(), 0x80 | kCallerFlags);
    // The call takes no pace, so the walk runs at the plain factor of 1.
    EXPECT_FLOAT_EQ(last->mfSpeedFactor, 1.0f);
}

// The door joins the hall at (300, 0) and the court at (280, 0). Coming through the court, the
// walker meets the court side first, so the walk ends there and does not pass the door, though the
// yard has another gate into the hall.
TEST_F(Walks, ToADoorTheWalkEndsAtItsNearSide)
{
    OWSectorMotionArea* yard = AddArea();
    OWSectorMotionArea* court = AddArea();
    auto* hall = AddArea<OWSectorBuilding>();
    AddGate<TestDoor>(yard, {100, 0}, court, {120, 0});
    auto* door = AddGate<TestDoor>(hall, {300, 0}, court, {280, 0});
    AddGate<TestDoor>(hall, {400, 0}, yard, {400, 40});
    Link();
    OWSectorDoor zone;
    zone.mpDoor = door;
    ZEGeoPoint2D place;
    OWSector* area = yard;   // where the walker is: no start element
    uint16_t layer = 0;
    ASSERT_TRUE(mSequence.AppendMoveToDoorToSequence(muwStep, &mWalker, OWanimation::Walk, kStart, yard, 0,
                                                     place, area, layer, &mTarget, &zone, kDistance,
                                                     kCallerFlags));
    // Place and area are written by the call: the area went in as the yard and comes back as the
    // court, where the walk ends.
    EXPECT_EQ(place, ZEGeoPoint2D(280, 0));
    EXPECT_EQ(area, court);
    EXPECT_EQ(Commands(),
              (std::vector<OWcommand>{OWcommand::Move, OWcommand::AssertPosition, OWcommand::PassDoor,
                                      OWcommand::AssertPosition, OWcommand::Move}));
    EXPECT_EQ(Elements().back().point, ZEGeoPoint2D(280, 0));

    // Reached from inside the building, the walker turns to face the door there.
    OWSequence inside;
    uint16_t step = 0;
    // With no area given the check of the start is appended, which the call above left out.
    area = nullptr;
    ASSERT_TRUE(inside.AppendMoveToDoorToSequence(step, &mWalker, OWanimation::Walk, kStart, hall, 0, place,
                                                  area, layer, &mTarget, &zone, kDistance, kCallerFlags));
    EXPECT_EQ(area, hall);
    std::vector<OWcommand> commands;
    for (OWSequenceElement* element : inside.mlistElements)
        commands.push_back(element->mCommand);
    // Already in the building, he is not walked to the door at all: the sequence ends once he has
    // waited and turned, and the area comes back as the hall.
    EXPECT_EQ(commands, (std::vector<OWcommand>{OWcommand::AssertPosition, OWcommand::TimedWait,
                                                OWcommand::TurnAtPoint}));
    // From side B to side A of the door: to the right.
    EXPECT_EQ(Nth<OWSequenceElementMovement>(inside, 2)->muwDirection, 4);
}

}   // namespace
