/*
 * Checks three kinds of sequence element on their own, without running a sequence: the property
 * map of the generic one, the amounts of the damage one, and the order list of the movement one.
 * The movement tests fill an element through MakeOrder, call one operation and read the list back
 * with Animations. State changes matter there too, since a walk that ends or is postponed falls
 * back to another command and gives up its path request.
 */
#include "Worker.h"
#include "game/actors/OWElementActor.h"
#include "game/elements/OWElementArrow.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using A = OWanimation;

// The order comes bare from new; each caller hands it straight to InsertOrderAsLast and does not
// touch it again.
OWOrder* MakeOrder(A animation, ZEGeoPoint2D point)
{
    auto* order = new OWOrder;
    order->mAnimation = animation;
    order->mPoint = point;
    return order;
}

class Walker : public OWElementActor
{
public:
    Walker() : OWElementActor(OWelementKind::Soldier, false) {}
};

// Reduces the order list to its animations, so one comparison checks number, kind and sequence
// together.
std::vector<A> Animations(const OWSequenceElement& element)
{
    std::vector<A> animations;
    for (const OWOrder* order : element.mlistOrders)
        animations.push_back(order->mAnimation);
    return animations;
}
}   // namespace

// SetProperty fills only an empty key: after 50, the 7 is ignored. UpdateProperty is the opposite
// and changes only a key that is there, so a value has to be set once before it can be updated.
TEST(GenericElement, PropertiesKeepTheirFirstValueAndTheirKind)
{
    OWSequenceElementGeneric element(1, OWcommand::TimedWait, nullptr);
    EXPECT_EQ(element.mubKind, OWsequenceElementKind::Generic);
    element.SetProperty(OWfield::Ticks, 50);
    element.SetProperty(OWfield::Ticks, 7);
    EXPECT_EQ(element.GetPropertyAsInteger(OWfield::Ticks), 50);

    // The type of the argument counts: as an unsigned short 65535 comes back as 65535 and not as
    // -1.
    element.SetProperty(OWfield::Direction, static_cast<unsigned short>(65535));
    EXPECT_EQ(element.GetPropertyAsInteger(OWfield::Direction), 65535);

    element.SetProperty(OWfield::ShowMap, true);
    element.UpdateProperty(OWfield::ShowMap, false);
    EXPECT_FALSE(element.GetPropertyAsBoolean(OWfield::ShowMap));

    element.SetProperty(OWfield::MapPoint, ZEGeoPoint2D(3, -4));
    EXPECT_EQ(element.GetPropertyAs2DPoint(OWfield::MapPoint), ZEGeoPoint2D(3, -4));
    element.SetProperty(OWfield::Zoom, 0.5f);
    EXPECT_EQ(element.GetPropertyAsFloat(OWfield::Zoom), 0.5f);

    // Absent keys read as nothing, and updating them adds nothing.
    EXPECT_EQ(element.GetPropertyAsDoor(OWfield::Door), nullptr);
    EXPECT_EQ(element.GetPropertyAsLine(OWfield::JumpLineEntry), nullptr);
    EXPECT_EQ(element.GetPropertyAs2DPoint(OWfield::DangerPoint), ZEGeoPoint2D(0, 0));
    EXPECT_EQ(element.GetPropertyAsInteger(OWfield::Message), 0);
    EXPECT_EQ(element.GetPropertyAsPointerToElement(OWfield::Opponent), nullptr);
    element.UpdateProperty(OWfield::Message, 4u);
    EXPECT_FALSE(element.mmapProperties.count(OWfield::Message) != 0);

    // The copy has its own property map and its own id: setting its ticks to 3 leaves the 50 in
    // the original.
    const auto copy = element.CreateCopy();
    auto& generic = static_cast<OWSequenceElementGeneric&>(*copy);
    generic.UpdateProperty(OWfield::Ticks, 3u);
    EXPECT_EQ(generic.GetPropertyAsInteger(OWfield::Ticks), 3);
    EXPECT_EQ(element.GetPropertyAsInteger(OWfield::Ticks), 50);
    EXPECT_NE(copy->mulID, element.mulID);
}

// The same kind of number lands in different places: 12 from a blow is concussion with no wound, 9
// from an arrow is wound with no concussion. HitHard differs from Hit only in the flag checked
// here.
TEST(DamageElement, ConstructorsPlaceTheirAmounts)
{
    Worker attacker;
    const OWSequenceElementDamage hardHit(1, OWcommand::None, nullptr, &attacker, 12, OWaction::HitHard);
    const OWSequenceElementDamage hit(1, OWcommand::None, nullptr, &attacker, 12, OWaction::Hit);
    OWElementArrow shot;
    const OWSequenceElementDamage arrow(1, OWcommand::None, nullptr, &attacker, &shot, uint16_t{9});
    EXPECT_TRUE(hardHit.IsHitHarder());
    EXPECT_FALSE(hit.IsHitHarder());
    EXPECT_EQ(hit.muwConcussion, 12);
    EXPECT_EQ(hit.muwWound, 0);
    EXPECT_EQ(arrow.muwWound, 9);
    EXPECT_EQ(arrow.muwConcussion, 0);
    EXPECT_EQ(arrow.GetSwordStrike(), OWswordStrike::None);
    EXPECT_EQ(arrow.mubKind, OWsequenceElementKind::Damage);

    // Attacker and arrow are shared with the original by pointer; only the id is new.
    const auto copy = arrow.CreateCopy();
    const auto& damage = static_cast<const OWSequenceElementDamage&>(*copy);
    EXPECT_EQ(damage.GetOrigin(), &attacker);
    EXPECT_EQ(damage.GetArrow(), &shot);
    EXPECT_EQ(damage.muwWound, 9);
    EXPECT_NE(damage.mulID, arrow.mulID);
}

TEST(MovementElement, PostponingAndStoppingGiveTheWalkUp)
{
    OWSequenceManager manager;
    Worker walker;
    OWSequenceElementMovement element(1, OWcommand::MoveAlongPath, &walker, A::Walk, OWmovementFlags{});
    element.SetState(OWsequenceState::New, {});   // the same state: nothing at all
    // Postponing turns MoveAlongPath back into Move, the command a walk has before it has a path.
    element.SetState(OWsequenceState::Postponed, OWstateFlag::FromNextStep);
    EXPECT_EQ(element.mCommand, OWcommand::Move);

    // The owner stands at (0, 0) on the map, on ground raised 40 above it: measured from the map
    // position, at 25 units the goal comes back to 10, at 8 it stays.
    walker.mSprite.mpointMapPosition = {0, 0};
    // The second case tells the two positions apart: from the map position the order at 8 is 8
    // away, but from a y of 40 it would be about 41 away and the goal would come back as well.
    walker.mSprite.mpoint3DPosition = {0, 40, 40};
    const struct
    {
        float distance{};
        ZEGeoPoint2D goal;
    } cases[] = {{25, {10, 0}}, {8, {100, 100}}};
    for (const auto& c : cases) {
        OWSequenceElementMovement walk(1, OWcommand::MoveAlongPath, &walker, A::Walk, OWmovementFlag::Seek);
        walk.mTargetPoint = {100, 100};
        walk.InsertOrderAsLast(MakeOrder(A::Walk, {c.distance, 0}));
        walk.InsertOrderAsLast(MakeOrder(A::Walk, {50, 0}));
        // Kept for comparison: the halt replaces both walk orders with one that has a new id, so
        // it cannot be taken for the order already under way.
        const uint32_t id = walk.GetCurrentOrder()->mulID;
        walk.StopMovement();
        EXPECT_EQ(Animations(walk), std::vector<A>{A::StopWalk});
        EXPECT_NE(walk.GetCurrentOrder()->mulID, id);
        EXPECT_FALSE(walk.mulFlags.Has(OWmovementFlag::Seek));
        EXPECT_EQ(walk.mTargetPoint, c.goal) << c.distance;
    }

    // Waiting for a path, the halt has nothing to play: the element stops.
    OWSequenceElementMovement waiting(1, OWcommand::Move, &walker, A::Walk, OWmovementFlags{});
    waiting.InsertOrderAsLast(MakeOrder(A::WaitForPath, {}));
    waiting.StopMovement();
    EXPECT_EQ(waiting.mState, OWsequenceState::Stopped);
}

// A walk waiting for its path that ends in any way gives its request up: none may outlive it.
TEST(MovementElement, EveryEndGivesThePathRequestUp)
{
    // Nothing hands the walk its path finder, so the engine that holds it must stand before any
    // state changes.
    const auto engine = std::make_unique<OWEngine>(nullptr, nullptr);
    Walker walker;
    for (OWsequenceState state : {OWsequenceState::Done, OWsequenceState::Refused, OWsequenceState::Stopped,
                                  OWsequenceState::Postponed}) {
        // A new path finder for each state keeps the count at the one request of this round.
        engine->mpPathFinder = std::make_unique<OWPathFinder>();
        OWPathFinder::mlpFastFindGrid = nullptr;   // the queue on its own: no level is loaded
        OWSequenceElementMovement walk(1, OWcommand::WaitForPath, &walker, A::Walk, OWmovementFlags{});
        walk.SetState(OWsequenceState::Running, OWstateFlag::FromNextStep);
        auto* request = new OWpathRequest;
        // The actor is the only link between request and walk set here, so it has to be the walk's
        // owner.
        request->mpActor = &walker;
        engine->mpPathFinder->AddPathRequest(request);
        walk.SetState(state, OWstateFlag::FromNextStep);
        EXPECT_EQ(walk.mCommand, OWcommand::Move) << static_cast<int>(state);
        // The request stays in the queue and is only marked to be dropped, so the count is still
        // 1.
        ASSERT_EQ(engine->mpPathFinder->GetRequestCount(), 1u);
        EXPECT_TRUE(engine->mpPathFinder->GetRequest(0).mbDropPath) << static_cast<int>(state);
    }
}

// Before the start only the element's own animation and flag change, and the orders stay as they
// are. Once it runs, the orders are rewritten too, the StopWalk among them.
TEST(MovementElement, PaceAndPostureChangeTheOrdersOnceStarted)
{
    OWSequenceElementMovement fresh(1, OWcommand::Move, nullptr, A::Walk, OWmovementFlags{});
    fresh.InsertOrderAsLast(MakeOrder(A::Walk, {1, 1}));
    fresh.MakeFast();
    EXPECT_EQ(fresh.mAnimation, A::Run);
    EXPECT_TRUE(fresh.mulFlags.Has(OWmovementFlag::Fast));
    EXPECT_EQ(Animations(fresh), std::vector<A>{A::Walk});

    fresh.mState = OWsequenceState::Running;
    fresh.InsertOrderAsLast(MakeOrder(A::StopWalk, {2, 2}));
    fresh.MakeFast();
    EXPECT_EQ(Animations(fresh), (std::vector<A>{A::Run, A::Run}));
    fresh.MakeCrouched();
    EXPECT_EQ(fresh.mAnimation, A::Creep);
    EXPECT_FALSE(fresh.mulFlags.Has(OWmovementFlag::Fast));
    EXPECT_EQ(Animations(fresh), (std::vector<A>{A::Creep, A::Creep}));
    // Crouching cleared the Fast flag, so rising gives Walk and not the Run from before.
    fresh.MakeUpright();
    EXPECT_EQ(Animations(fresh), (std::vector<A>{A::Walk, A::Walk}));
}

TEST(MovementElement, TransitionsAtBothEndsOfAPath)
{
    // The start transition longer than the path takes every order and inserts none.
    OWSequenceElementMovement start(1, OWcommand::MoveAlongPath, nullptr, A::Walk, OWmovementFlags{});
    start.InsertOrderAsLast(MakeOrder(A::Walk, {10, 0}));
    start.InsertOrderAsLast(MakeOrder(A::Walk, {20, 0}));
    start.InsertTransitionStart(A::StartWalk, A::Walk, 50, {0, 0});
    EXPECT_EQ(Animations(start), (std::vector<A>{A::StartWalk, A::StartWalk}));

    OWSequenceElementMovement shortStart(1, OWcommand::MoveAlongPath, nullptr, A::Walk, OWmovementFlags{});
    shortStart.InsertOrderAsLast(MakeOrder(A::Walk, {10, 0}));
    // The cut falls 4 along a segment of 10: a new order ends at (4, 0) and the old one still
    // walks on to (10, 0).
    shortStart.InsertTransitionStart(A::StartWalk, A::Walk, 4, {0, 0});
    ASSERT_EQ(Animations(shortStart), (std::vector<A>{A::StartWalk, A::Walk}));
    EXPECT_EQ(shortStart.GetCurrentOrder()->mPoint, ZEGeoPoint2D(4, 0));

    // Within 1% beyond the previous point the last segment is still split, just past that point.
    const struct
    {
        float length;
        bool split;
    } cases[] = {{10.05f, true}, {10.2f, false}};
    // Measured back from (20, 0), the last segment is 10 long and 1% more is 10.1. A length of
    // 10.05 stays within that, so the new walk order ends near 9.95, just short of the first
    // point. A length of 10.2 does not, so the whole last segment becomes StopWalk and the cut
    // falls in the first one.
    for (const auto& c : cases) {
        OWSequenceElementMovement end(1, OWcommand::MoveAlongPath, nullptr, A::Walk, OWmovementFlags{});
        end.InsertOrderAsLast(MakeOrder(A::Walk, {10, 0}));
        end.InsertOrderAsLast(MakeOrder(A::Walk, {20, 0}));
        end.InsertTransitionEnd(A::StopWalk, A::Walk, c.length, {0, 0});
        if (c.split) {
            ASSERT_EQ(Animations(end), (std::vector<A>{A::Walk, A::Walk, A::StopWalk})) << c.length;
            EXPECT_LT(end.mlistOrders[1]->mPoint.x, 10.0f);
        } else {
            // The measure goes on from the first point back to the start, which is far enough.
            ASSERT_EQ(Animations(end), (std::vector<A>{A::Walk, A::StopWalk, A::StopWalk})) << c.length;
        }
    }
}

// CleanUp folds neighbouring orders with the same animation and point into one; the Run at the
// same point stays because its animation differs.
TEST(MovementElement, CleanUpAndCopies)
{
    OWSequenceElementMovement element(1, OWcommand::MoveAlongPath, nullptr, A::Walk, OWmovementFlags{});
    for (A animation : {A::Walk, A::Walk, A::Walk, A::Run})
        element.InsertOrderAsLast(MakeOrder(animation, {5, 5}));
    element.CleanUp();
    EXPECT_EQ(Animations(element), (std::vector<A>{A::Walk, A::Run}));

    element.mpPostSeekSequence = std::make_unique<OWSequence>();
    element.mfSpeedFactor = 2.0f;
    // Copying takes the follow-up sequence out of the original, as a unique_ptr can have only one
    // owner. The speed factor starts again at 1 and the orders are left behind, so the copy is a
    // walk not yet begun.
    const auto copy = element.CreateCopy();
    const auto& movement = static_cast<const OWSequenceElementMovement&>(*copy);
    EXPECT_NE(movement.mpPostSeekSequence, nullptr);
    EXPECT_EQ(element.mpPostSeekSequence, nullptr);
    EXPECT_EQ(movement.GetSpeedFactor(), 1.0f);
    EXPECT_EQ(movement.mAnimation, A::Walk);
    EXPECT_TRUE(movement.mlistOrders.Size() == 0);
}
