// The walks a brain sends its NPC on. Every one ends in GoTo, which builds the sequence; what becomes of
// it comes back as EVENT-REACHPOINT or EVENT-COULDNT-REACHPOINT. What GoTo knows at once is sent when
// the thought that asked for the walk has ended, so that a thought never re-enters itself.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

using namespace OWBrainToolbox;

namespace {

using F = OWgoToFlag;

constexpr uint16_t Bit(F flag)
{
    return static_cast<uint16_t>(flag);
}

// Nearer than this on either axis, the NPC already stands at its goal.
constexpr float kArrivedReach = 5.0f;
// Below this, a step toward a place is not worth taking.
constexpr int32_t kShortestSteps = 20;
// The depth of thought from which a go-near walks closer than asked.
constexpr uint8_t kDeepThought = 9;
constexpr int32_t kFullDistance = 100;

// The test is a range over the order of OWactionState: a state inserted between SwordIdle and
// ParryingAlternate counts as a drawn sword and changes what GoTo prepares before a walk.
bool HasSwordDrawn(OWactionState state)
{
    return state >= OWactionState::SwordIdle && state <= OWactionState::ParryingAlternate;
}
bool HasShieldUp(OWactionState state)
{
    return state >= OWactionState::ShieldHeld && state <= OWactionState::ShieldWalking;
}

// An NPC standing still, or doing nothing that a walk would cut short.
bool IsFreeToArrive(const OWElementActorNPC* npc)
{
    if (!npc->GetCurrentOrder())
        return true;
    const OWanimation animation = npc->GetAnimation();
    return animation == OWanimation::Idle || animation == OWanimation::StanceIdle ||
           animation == OWanimation::None;
}

// The edges count as outside: an x or y of exactly 0, or equal to the map size, is refused.
// Without an engine there is no size to compare with, so no target passes.
bool IsInsideMap(const OWposition& target)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return false;
    return target.x > 0.0f && target.x < engine->mMapSize.x && target.y > 0.0f &&
           target.y < engine->mMapSize.y;
}

// The first match wins: Walk beats Rider and Rider beats Run, so Walk and Run set together give a
// walk.
OWanimation WalkAnimation(uint16_t flags)
{
    if (flags & Bit(F::Walk))
        return OWanimation::Walk;
    if (flags & Bit(F::Rider))
        return OWanimation::RiderCharge;
    if (flags & Bit(F::Run))
        return OWanimation::Run;
    return OWanimation::Walk;
}

// Only flags that need nothing but a mark on the movement are carried over here. GoTo adds
// WithSword and Charge itself.
OWmovementFlags MovementFlags(uint16_t flags)
{
    OWmovementFlags movement;
    if (flags & Bit(F::Straight))
        movement.Set(OWmovementFlag::Straight);
    if (flags & Bit(F::Backward))
        movement.Set(OWmovementFlag::Backward);
    if (flags & Bit(F::NoStop))
        movement.Set(OWmovementFlag::NoEndTransition);
    if (flags & Bit(F::Gallop))
        movement.Set(OWmovementFlag::Gallop);
    return movement;
}

// The NPC is there already: inside a thought the arrival waits for the thought's end.
void ArriveNow(OWArtificialIntelligence& brain)
{
    if (OWArtificialIntelligence::mubThinkMethodRecursionDepth != 0)
        brain.mbPendingReachPoint = true;
    else
        brain.Think(OWstimulusType::EventReachpoint);
}

}   // namespace

// True means that the NPC counts as arrived or that the walk was built. False means a refusal, and
// each false return has set mbPendingCouldntReachPoint first.
bool OWArtificialIntelligence::GoTo(const OWposition& target, uint16_t flags, float speed)
{
    OWElementActorNPC* npc = mpBrainOwner;
    // The wish is stored as it was asked, before goal may be moved to an accessible position and
    // before a civilian's flags are changed.
    mposDestination = target;
    muwDestinationFlags = flags;
    OWposition goal = target;
    if ((flags & Bit(F::FindAccessible)) && !FindAccessiblePosition(goal)) {
        mbPendingCouldntReachPoint = true;
        return false;
    }
    if (IsCivilian(npc))
        flags = CivilianGoToFlags(flags);

    const ZEGeoVector2D v = Position(npc, true) - goal;
    // MaxNorm takes the larger axis: an offset of (4, 3) counts as arrived, (4, 6) does not. With
    // either posture mark set the shortcut is skipped, so that the closing turn and posture can
    // still be appended below.
    if (v.MaxNorm() < kArrivedReach && !mbPostPosture8 && !mbPostPosture24 && IsFreeToArrive(npc)) {
        ArriveNow(*this);
        return true;
    }
    float nearDistance = 0.0f;
    // Squares avoid a root: with a reach of 50, an offset of (30, 40) gives 2500 against 2500 and
    // counts as arrived. The layer must match too. muwGoNearDistance has to be set before GoTo is
    // called with Near, as GoNear does.
    if (flags & Bit(F::Near)) {
        const float reach = static_cast<float>(muwGoNearDistance);
        if (v.SquareNorm() <= reach * reach && goal.muwLayer == npc->mSprite.muwLayer) {
            ArriveNow(*this);
            return true;
        }
        nearDistance = reach;
    }
    if (!IsInsideMap(goal) || !goal.mpSector || IsNegativeLayer(goal.muwLayer)) {
        mbPendingCouldntReachPoint = true;
        return false;
    }
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // The line is tested for the move box of the present posture on the NPC's own layer. Without a
    // grid the line cannot be confirmed, and the walk is refused.
    if ((flags & Bit(F::FreeLine)) &&
        !(grid && grid->IsStraightMovementAutorized(Position(npc, true).GetPoint(), goal.GetPoint(),
                                                    npc->mSprite.muwLayer,
                                                    npc->mSprite.GetMoveBox(npc->mSprite.mPosture)))) {
        mbPendingCouldntReachPoint = true;
        return false;
    }
    const bool sameArea = goal.mpSector == npc->mSprite.mpSector && goal.muwLayer == npc->mSprite.muwLayer;
    // Toward another sector or layer Straight is dropped, unless FreeLine has just had the line
    // tested. This must come before MovementFlags reads the flags.
    if ((flags & Bit(F::Straight)) && !(flags & Bit(F::FreeLine)) && !sameArea)
        flags &= static_cast<uint16_t>(~Bit(F::Straight));

    const OWanimation animation = WalkAnimation(flags);
    OWmovementFlags movement = MovementFlags(flags);
    const OWactionState state = npc->GetActionState();
    auto* sequence = new OWSequence;
    // Preparations take the first step numbers and push the walk back: with nothing to prepare the
    // walk is step 1, after StopMenacing it is step 2.
    uint16_t step = 1;
    if (flags & Bit(F::WithSword)) {
        if (!HasSwordDrawn(state)) {
            auto* draw = new OWSequenceElementGeneric(step, OWcommand::EnterSwordfight, npc);
            draw->SetProperty(OWfield::Opponent, static_cast<OWElement*>(nullptr));
            draw->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(nullptr));
            draw->SetProperty(OWfield::SwordfightFlag, false);
            sequence->Append(draw);
            step = 2;
        }
        movement.Set(OWmovementFlag::WithSword);
    } else if (HasSwordDrawn(state)) {
        sequence->Append(new OWSequenceElement(step, OWcommand::QuitSwordfight, npc));
        step = 2;
    } else if (state == OWactionState::Menacing) {
        sequence->Append(new OWSequenceElement(step, OWcommand::StopMenacing, npc));
        step = 2;
    }
    if (flags & Bit(F::Charge))
        movement.Set(OWmovementFlag::Charge);
    if (HasShieldUp(state)) {
        sequence->Append(new OWSequenceElement(step, OWcommand::LowerShield, npc));
        ++step;
    }

    if (sameArea) {
        auto* move = new OWSequenceElementMovement(step, OWcommand::Move, npc, animation, goal.GetPoint(),
                                                   nullptr, nearDistance, movement);
        move->mfSpeedFactor = speed;
        sequence->Append(move);
        ++step;
    } else if (!sequence->AppendMoveToSequence(step, npc, animation, npc->mSprite.mpointMapPosition,
                                               npc->mSprite.mpSector, npc->mSprite.muwLayer, goal.GetPoint(),
                                               goal.mpSector, goal.muwLayer, nullptr, nearDistance,
                                               movement.GetBits(), speed)) {
        // The sequence has not been launched, so it still belongs to this method and would leak on
        // this return.
        delete sequence;
        mbPendingCouldntReachPoint = true;
        return false;
    }

    // The post's direction is kept as a vector, so ViewSector turns it into the sector that Turn
    // expects. The posture gets a later step than the turn, and mbPostPosture24 alone decides
    // between the two commands.
    if (flags & Bit(F::TakePost)) {
        auto* turn = new OWSequenceElementGeneric(step, OWcommand::Turn, npc);
        turn->SetProperty(OWfield::Direction, ViewSector(npc->mPostDirection));
        sequence->Append(turn);
        ++step;
        sequence->Append(new OWSequenceElement(
            step, mbPostPosture24 ? OWcommand::SpecialAction : OWcommand::SitDown, npc));
    }
    // An NPC still waiting for the path of an earlier walk stops waiting. It does so before the new
    // walk is launched: halted afterwards, it would also stop the walk it was just given, and stand.
    if (npc->GetCommand() == OWcommand::WaitForPath)
        npc->Halt();
    // An empty sequence is never handed to the manager, so it has to be deleted here. The result
    // is still true.
    if (sequence->mlistElements.Size() == 0)
        delete sequence;
    else
        OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    return true;
}

// The waypoint is dereferenced at once, so callers must test it for null first, as both path
// methods below do.
bool OWArtificialIntelligence::GoTo(OWWaypoint* waypoint, uint16_t flags)
{
    return GoTo(WaypointPosition(*waypoint), flags, 1.0f);
}

bool OWArtificialIntelligence::GoNear(const OWposition& target, uint16_t distance, uint16_t flags)
{
    mbGoNear = true;
    mbGoNearExact = (flags & Bit(F::Exact)) == 0;
    const uint8_t depth = mubThinkMethodRecursionDepth;
    if (depth <= kDeepThought) {
        muwGoNearDistance = distance;
    } else {
        // Up to depth 9 the full distance holds. At depth 10 a distance of 200 becomes 200 * 90 /
        // 100 = 180. Depths above 100 make the factor negative, and the clamp to 0 keeps the cast
        // to uint16_t from turning that into a huge distance.
        const int32_t shortened = int32_t{distance} * (kFullDistance - depth) / kFullDistance;
        muwGoNearDistance = static_cast<uint16_t>(shortened < 0 ? 0 : shortened);
    }
    return GoTo(target, static_cast<uint16_t>(flags | Bit(F::Near)), 1.0f);
}

// Keeps the NPC in a ring around the centre: too far out it steps in, too close it steps back, and
// in between it only turns to the centre. Both steps demand a free line, so a blocked one ends as
// a refusal in GoTo.
void OWArtificialIntelligence::Surround(OWposition centre, uint16_t minDistance, uint16_t maxDistance)
{
    constexpr uint16_t kStepBack = Bit(F::FreeLine) | Bit(F::Straight) | Bit(F::Backward);
    constexpr uint16_t kStepIn = Bit(F::FreeLine) | Bit(F::Straight);
    const ZEGeoVector2D v = Position(mpBrainOwner, true) - centre;
    const float e = v.Norm();
    // Standing exactly on the centre gives no direction, and the divisions below would divide by
    // zero. The NPC backs off along the y axis instead.
    if (e == 0.0f)
        GoTo(centre + ZEGeoPoint2D(0.0f, static_cast<float>(minDistance)), kStepBack, 1.0f);
    else if (e > static_cast<float>(maxDistance))
        GoTo(centre + v * static_cast<float>(maxDistance) / e, kStepIn, 1.0f);
    else if (e < static_cast<float>(minDistance))
        GoTo(centre + v * static_cast<float>(minDistance) / e, kStepBack, 1.0f);
    else
        Face(centre.GetPoint(), false);
}

void OWArtificialIntelligence::GoSomeStepsToward(OWposition& target, int16_t steps, bool run)
{
    const OWposition own = Position(mpBrainOwner, true);
    ZEGeoVector2D v = target - own;
    const int32_t n = ZENarrow<uint16_t>(v.MaxNorm());
    // This also catches n = 0, by which the scaling below would divide.
    if (n < kShortestSteps) {
        mbPendingReachPoint = true;
        return;
    }
    // Steps are measured on the larger axis, not along the line: v = (60, 80) with 40 steps gives
    // (30, 40). Negative steps turn the vector round, so the NPC walks backward away from the
    // target, and run is then ignored.
    v = v * static_cast<float>(steps) / static_cast<float>(n);
    uint16_t flags = Bit(F::FreeLine) | Bit(F::Straight);
    if (steps > 0 && run)
        flags |= Bit(F::Run);
    else if (steps < 0)
        flags |= Bit(F::Backward);
    GoTo(own + v, flags, 1.0f);
}

void OWArtificialIntelligence::ProceedOnPath()
{
    SetState(OWaIState::Default, OWsubstate::DefaultEnroute);
    // With a single waypoint there is no next one to walk to, so the arrival is noted without a
    // walk.
    if (WaypointCount(mpathPatrol) == 1) {
        mbPendingReachPoint = true;
        return;
    }
    ++mpathPatrol;
    OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol);
    if (!waypoint)
        return;
    // NoStop becomes NoEndTransition in MovementFlags, so it is given only when the walk goes on
    // past the next waypoint.
    const uint16_t flags = WillStopAtNextWaypoint()
                               ? (muwPathWalkingFlags | Bit(F::Straight))
                               : (muwPathWalkingFlags | Bit(F::Straight) | Bit(F::NoStop));
    GoTo(waypoint, flags);
}

// The flags are stored in either case. If the NPC is already walking its route, the walk to the
// current waypoint is ordered again, without advancing the path, so that they take effect at once.
void OWArtificialIntelligence::SetPathWalkingFlags(uint16_t flags)
{
    muwPathWalkingFlags = flags;
    if (!mbOnPath || (mSubstate != OWsubstate::DefaultGotoroute && mSubstate != OWsubstate::DefaultEnroute))
        return;
    OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol);
    if (!waypoint)
        return;
    GoTo(waypoint, WillStopAtNextWaypoint() ? flags : static_cast<uint16_t>(flags | Bit(F::NoStop)));
}
