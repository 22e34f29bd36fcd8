// The soldier's own commands and orders: the guard stance and the ways in and out of it, leaning out,
// looking about, ale, money, wasps, menaces, the charge on foot, and the staggering walk of a drunk.
#include "game/actors/npc/OWElementActorSoldier.h"

#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementPurse.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;
using R = OWorderResult;
using F = OWframeProgression;
using M = OWmotionMethod;

// This caps the level in ExecuteAle and fits the brain's 8-bit counter. It also bounds
// StaggerPath: at 100 a walk gets four passes (0, 30, 60, 90) and a gallop two (0, 60).
constexpr uint8_t kMostAlcohol = 100;
// A draw of 0 to 16 less kWaspNoTurn gives an offset of -8 to 8 sectors, and the draw of 8 leaves
// the direction as it is.
constexpr unsigned kWaspTurns = 17;
constexpr unsigned kWaspNoTurn = 8;
// Directions are sectors 0 to 15, so masking with this wraps a sum round the circle: 18 becomes 2.
constexpr uint16_t kDirectionMask = 0xF;
constexpr uint32_t kCoinWorth = 10;
// It equals kCoinWorth, so a purse of 7 coins pays 70, as much as seven loose coins.
constexpr uint32_t kBagWorthFactor = 10;
constexpr uint32_t kLateLaughVoice = 0x4C484453;   // "SDHL", its first character in the low byte
constexpr uint16_t kLateLaughFrame = 40;
constexpr OWremark kComeOnRemark = static_cast<OWremark>(6);   // "Allez, viens!"
constexpr OWremark kWaspRemark = static_cast<OWremark>(25);    // "Bon sang de guepe!"
// The staggering of a drunk: its passes, its strength, and its tries per segment.
constexpr uint8_t kLeastStagger = 30;
// Multiplied by the alcohol level, these give the strength in StaggerPath. At 100 a walker
// staggers with 1.0 and a galloper with 0.3.
constexpr float kGallopStagger = 0.003f;
constexpr float kFootStagger = 0.01f;
constexpr int kGallopPass = 60;
constexpr int kFootPass = 30;
constexpr int kDetourTries = 3;
// It is multiplied by a draw of 0 to 15, so at strength 1.0 a detour is scaled by at most 0.45 of
// the segment's larger extent.
constexpr float kDetourScale = 0.03f;

// This is a range test on the order of the enumerators: any state declared between SwordIdle and
// ParryingAlternate counts as one of them, so inserting or moving a state there changes which
// walks, turns and stairs keep to the stance.
bool IsSwordOrShieldState(S state)
{
    return state >= S::SwordIdle && state <= S::ParryingAlternate;
}

bool IsOneOf(C command, std::initializer_list<C> commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The kind tag is tested before each cast, because the casts themselves check nothing. A null
// element and any kind other than interaction or movement give null, so callers must be ready for
// no target.
OWElement* TargetOf(const OWSequenceElement* element)
{
    if (element == nullptr)
        return nullptr;
    if (element->mubKind == OWsequenceElementKind::Interaction)
        return static_cast<const OWSequenceElementInteraction*>(element)->mpTarget;
    if (element->mubKind == OWsequenceElementKind::Movement)
        return static_cast<const OWSequenceElementMovement*>(element)->mpTargetElement;
    return nullptr;
}

// Orders are played in the order they are appended, so successive calls on one element build a
// chain. The new order is handed to the element's list and the caller keeps no pointer to it.
void AppendFlat(OWSequenceElement* element, A animation, OWElement* target = nullptr)
{
    auto* order = new OWOrder;
    order->mAnimation = animation;
    order->mbFlag2 = false;
    order->mpElement = target;
    element->InsertOrderAsLast(order);
}

}   // namespace

// Turns a command into orders at the end of the element's list. The transition methods below call
// it too, with an explicit command, to put extra steps into an element whose own command is
// another. Cases that play nothing still return true, since the command has been dealt with.
bool OWElementActorSoldier::Translate(OWSequenceElement* element, OWcommand explicitCommand)
{
    // What the soldier does not handle himself goes on as it came: an explicit command stays explicit,
    // and the element's own command is judged as the element's (a position is then tested, not assumed).
    const OWcommand command = explicitCommand == C::None ? element->mCommand : explicitCommand;
    OWArtificialMalignity& brain = *mpMalignity;
    switch (command) {
    case C::LeanOutWithBow: AppendFlat(element, A::LeanOutWithBow); return true;
    case C::LeanBackWithBow: AppendFlat(element, A::LeanBackWithBow); return true;
    case C::Provoke:
        // The remark is spoken while the command is translated, not when the Provoke animation
        // comes to play.
        brain.Say(kComeOnRemark, 0);
        AppendFlat(element, A::Provoke);
        return true;
    case C::Take: {
        OWElement* target = TargetOf(element);
        // The kind is checked before the cast to an object. With no target, or one that is no
        // object, the type stays None and no order is appended.
        const auto* object = target != nullptr && IsObject(target->GetKind())
                                 ? static_cast<const OWElementObject*>(target)
                                 : nullptr;
        const OWobjectType type = object != nullptr ? object->GetObjectType() : OWobjectType::None;
        if (type == OWobjectType::Purse || type == OWobjectType::Coin)
            AppendFlat(element, A::Take, target);
        else if (type == OWobjectType::Net)
            return OWElementActorNPC::Translate(element, command);
        return true;
    }
    case C::EnterStance:
        // The element's posture is tested, not the sprite's: the transitions write into the
        // element the posture he will have by then. The order raises the flag when its animation
        // reaches the action frame or ends.
        if (element->mPosture == P::Upright && !brain.mbAttentivePosture) {
            AppendFlat(element, A::EnterStance);
        } else {
            // There is no animation to play here, so the element is marked done at once and the
            // flag is set directly, as no order will come to set it.
            element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
            brain.mbAttentivePosture = true;
        }
        return true;
    case C::LeaveStance:
        if (element->mPosture == P::Upright) {
            AppendFlat(element, A::LeaveStance);
        } else {
            element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
            brain.mbAttentivePosture = false;
        }
        return true;
    case C::LeaveStanceAlternate: AppendFlat(element, A::LeaveStanceAlternate); return true;
    case C::LeanOut: AppendFlat(element, A::LeanOut); return true;
    case C::LookLeft:
        // The flag is read now, at translation, so the choice of animation stays fixed even if the
        // stance changes before the order plays.
        AppendFlat(element, brain.mbAttentivePosture ? A::StanceLookLeft : A::LookLeft);
        return true;
    case C::LookRight:
        AppendFlat(element, brain.mbAttentivePosture ? A::StanceLookRight : A::LookRight);
        return true;
    // Each sting is an order of its own. With a profile value of 3 he is stung three times, and
    // six times if he smells of apple; without a profile there are no stings, though the brain
    // still hears of the wasp.
    case C::WaspAttack: {
        uint16_t stings = GetProfile() != nullptr ? GetProfile()->moveValue : 0;
        if (HasAppleSmell())
            stings = static_cast<uint16_t>(2 * stings);
        // The fall is translated before the stings are appended, so that he does not play them
        // while still on the ladder.
        if (mSprite.mPosture == P::OnLadder)
            TranslateLadderWallFall(element);
        brain.Think(OWstimulusType::EventWasp);
        for (uint16_t i = 0; i < stings; ++i)
            AppendFlat(element, A::StungByWasp);
        return true;
    }
    // The sword comes first, as each order settles the state for the next: DrawSword ends in
    // SwordIdle and StartMenacing in Menacing. StopMenacing runs the chain backwards and returns
    // to SwordIdle before the sword is sheathed.
    case C::StartMenacing:
        AppendFlat(element, A::DrawSword);
        AppendFlat(element, A::StartMenacing);
        return true;
    case C::StopMenacing:
        AppendFlat(element, A::StopMenacing);
        AppendFlat(element, A::SheatheSword);
        return true;
    case C::CallSoldiers: AppendFlat(element, A::CallSoldiers); return true;
    case C::DrinkAle: AppendFlat(element, A::DrinkAle, TargetOf(element)); return true;
    case C::WakeFromNap: AppendFlat(element, A::WakeFromNap); return true;
    case C::TimedWait:
    case C::Wait:
    case C::WaitForLift: return TranslateWait(element, command);
    default: return OWElementActorNPC::Translate(element, explicitCommand);
    }
}

// Picks the pose to wait in: the stance's idle, a leaning pose, or whatever the NPC does. The
// first two bypass the NPC's translation, so they must store the length of a timed wait
// themselves.
bool OWElementActorSoldier::TranslateWait(OWSequenceElement* element, OWcommand command)
{
    // Only a timed wait on a generic element carries a number of ticks. For the other waits the
    // counter is left as it was.
    const auto storeWait = [&] {
        if (command == C::TimedWait && element->mubKind == OWsequenceElementKind::Generic)
            mulWaitCounter = static_cast<uint32_t>(
                static_cast<const OWSequenceElementGeneric*>(element)->GetPropertyAsInteger(OWfield::Ticks));
    };
    // Every condition is needed for the stance's idle. A soldier in the stance who has his sword
    // out, for example, is not in the Idle state and gets the NPC's wait instead.
    if (mpMalignity->mbAttentivePosture && mSprite.mPosture == P::Upright && mActionState == S::Idle &&
        !mbUnconscious && !IsDead()) {
        auto* order = new OWOrder;
        order->mAnimation = A::StanceIdle;
        element->InsertOrderAsLast(order);
        storeWait();
        return true;
    }
    if (mSprite.mPosture == P::LeaningOut) {
        storeWait();
        auto* order = new OWOrder;
        // Both states count as aiming because both arise while leaning out: LeanOutWithBow settles
        // on BowAimedDown, and a shot made from there settles on BowAimed.
        const bool aiming = element->mActionState == S::BowAimed || element->mActionState == S::BowAimedDown;
        order->mAnimation = aiming ? A::LeaningAimBow : A::Leaning;
        element->InsertOrderAsLast(order);
        return true;
    }
    return OWElementActorNPC::Translate(element, command);
}

// Gives the sets of action states and postures a command accepts, as bits that the three
// transition methods below test. Commands without a row here are answered by the NPC.
void OWElementActorSoldier::GetTransitionFlags(const OWSequenceElement* element, uint32_t& action,
                                               uint32_t& posture, uint32_t& final) const
{
    struct Row
    {
        C command;
        uint32_t action, posture, final;
        bool setsFinal;
    };
    // In the action column, 129 is 0x81: bit 0x80 lets the stance stay. WaspAttack has 1 alone, so
    // a soldier in the stance leaves it first. In the posture column, LeanOut's 16385 is 0x4001,
    // which lets him stay leaning out, while 1 makes him lean back.
    static constexpr Row kRows[] = {
        {C::EnterSwordfight, 160, 1, 128, true},
        {C::Take, 129, 1, 0, false},
        {C::CallSoldiers, 129, 1, 0, false},
        {C::DrinkAle, 129, 1, 0, false},
        {C::EnterStance, 225, 1, 0, false},
        {C::LeaveStance, 129, 1, 128, true},
        {C::LeaveStanceAlternate, 129, 1, 128, true},
        {C::LeanOut, 129, 16385, 0, false},
        {C::LookLeft, 129, 1, 0, false},
        {C::LookRight, 129, 1, 0, false},
        {C::StartMenacing, 129, 1, 0, false},
        {C::WaspAttack, 1, 1, 0, false},
        {C::StopMenacing, 2177, 1, 0, false},
    };
    for (const Row& row : kRows) {
        if (row.command != element->mCommand)
            continue;
        action = row.action;
        posture = row.posture;
        // When a row does not set it, final keeps the value the caller passed in, so the zero in
        // those rows is never handed out.
        if (row.setsFinal)
            final = row.final;
        return;
    }
    OWElementActorNPC::GetTransitionFlags(element, action, posture, final);
}

// Handles only a soldier who is leaning out now; other postures go to the NPC. He leans back if
// the command accepts upright (0x1) but not leaning out (0x4000): Take's flags of 1 bring him
// back, LeanOut's 0x4001 leave him there.
bool OWElementActorSoldier::MakePostureTransition(OWSequenceElement* element, uint32_t flags)
{
    if (mSprite.mPosture != P::LeaningOut)
        return OWElementActorNPC::MakePostureTransition(element, flags);
    if ((flags & 0x1) != 0 && (flags & 0x4000) == 0) {
        AppendFlat(element, A::LeanBack);
        // The element must be told of the posture the new order leads to. Translate reads it for
        // the stance commands and would skip their animation if it were not Upright.
        element->mPosture = P::Upright;
    }
    return true;
}

// Prepares the action state before the command's own orders. The stance is dealt with first and
// does not end the method, so a LeaveStance order may be followed by the bow's orders or by
// whatever the NPC adds.
bool OWElementActorSoldier::MakeActionTransition(OWSequenceElement* element, uint32_t flags)
{
    // Bit 0x1 without 0x80 means plain idle is accepted and the stance is not. Flags of 1
    // therefore append LeaveStance, and flags of 129 do not.
    if (mpMalignity->mbAttentivePosture && (flags & 0x1) != 0 && (flags & 0x80) == 0)
        Translate(element, C::LeaveStance);
    if (element->mActionState != S::BowAimedDown)
        return OWElementActorNPC::MakeActionTransition(element, flags);
    // Nothing is to be done when idle is not asked for, or when 0x10000 shows that the bow aimed
    // down is itself accepted.
    if ((flags & 0x1) == 0 || (flags & 0x10000) != 0)
        return true;
    Translate(element, C::LeanBackWithBow);
    // Leaning back leaves the bow aimed. If 0x8 accepts that, he stops there; otherwise the bow is
    // put away as well. The element's state is updated to match, since the orders have not played
    // yet.
    if ((flags & 0x8) != 0) {
        element->mActionState = S::BowAimed;
    } else {
        Translate(element, C::PutBowAway);
        element->mActionState = S::Idle;
    }
    return true;
}

// Adds what should follow the command's orders. The tests are ranked: entering the stance comes
// before staying in it, and both before leaning out with the bow.
bool OWElementActorSoldier::MakeFinalActionTransition(OWSequenceElement* element, uint32_t flags)
{
    // This is the brain's flag as it stands during translation. A LeaveStance order already in the
    // element does not lower it until the order plays, so that command's final 0x80 does not at
    // once append an EnterStance.
    const bool stance = mpMalignity->mbAttentivePosture;
    if ((flags & 0x80) != 0 && !stance) {
        Translate(element, C::EnterStance);
        return true;
    }
    if ((flags & 0x4) != 0 && stance)
        return true;
    if ((flags & 0x200) == 0)
        return OWElementActorNPC::MakeFinalActionTransition(element, flags);
    // From idle he must ready the bow before leaning out with it; with the bow already aimed,
    // level or up, the leaning alone is enough.
    if (element->mActionState == S::Idle) {
        Translate(element, C::ReadyBow);
        Translate(element, C::LeanOutWithBow);
    } else if (element->mActionState == S::BowAimed || element->mActionState == S::BowAimedUp) {
        Translate(element, C::LeanOutWithBow);
    }
    element->mActionState = S::BowAimedUp;
    return true;
}

// A priority set on the element itself wins over everything. After that the soldier's own commands
// are ranked here, the wasp attack apart from the rest, and the others are left to the NPC.
OWpriority OWElementActorSoldier::DeterminePriority(const OWSequenceElement* element) const
{
    if (element->mPriority != OWpriority::Unset)
        return element->mPriority;
    const C command = element->mCommand;
    if (IsOneOf(command, {C::Take, C::StartMenacing, C::StopMenacing, C::CallSoldiers, C::DrinkAle,
                          C::WakeFromNap, C::SpecialAction}))
        return OWpriority::Normal;
    if (command == C::WaspAttack)
        return OWpriority::Preferred;
    return OWElementActorNPC::DeterminePriority(element);
}

void OWElementActorSoldier::SendCondolationCard(OWSequenceElement* element)
{
    // The flag is lowered here and not in Translate or ExecuteWasp, so it stays up however many
    // stings are played. The NPC still gets the card afterwards.
    if (element->mCommand == C::WaspAttack)
        mbWaspVictim = false;
    OWElementActorNPC::SendCondolationCard(element);
}

// Shared by the stance's walks and the drunk's. A seeking movement goes through PerformSeek and
// returns before any turning here, so the drunken flag has no effect on a seek. Without a current
// element there is no next order, and the plain motion is used.
OWorderResult OWElementActorSoldier::WalkWith(OWOrder* order, OWanimation animation, OWmotionMethod method,
                                              float speed, bool drunken)
{
    OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
    if (mpCurrentElement != nullptr && mpCurrentElement->mubKind == OWsequenceElementKind::Movement &&
        static_cast<const OWSequenceElementMovement*>(mpCurrentElement)->mulFlags.Has(OWmovementFlag::Seek))
        return PerformSeek(order, next, animation, method, speed);
    if (drunken)
        TurnDrunken();
    else
        mSprite.Turn();
    return mSprite.PerformMotion(order, next, animation, method, speed, F::PROGRESSION_LOOP, false);
}

// Plays one tick of an order. A case that returns has handled it; a case that breaks hands it to
// the NPC at the end, which is how a soldier out of the stance gets the ordinary animations.
OWorderResult OWElementActorSoldier::Execute(OWOrder* order)
{
    // Running keeps the order alive while he is frozen. Finished would drop it and let the next
    // one start.
    if (mbExecutionFrozen)
        return R::Running;
    if (order == nullptr)
        return R::Finished;
    OWArtificialMalignity& brain = *mpMalignity;
    const bool stance = brain.mbAttentivePosture;
    const bool drunk = brain.mubBloodAlcohol > 0;
    // A speed factor of zero counts as not set and becomes 1.0, as does a missing element;
    // otherwise the walk would not move.
    const float speed = mpCurrentElement != nullptr && mpCurrentElement->GetSpeedFactor() != 0.0f
                            ? mpCurrentElement->GetSpeedFactor()
                            : 1.0f;
    const auto play = [&](A animation) {
        return mSprite.PerformAction(order, animation, F::PROGRESSION_LOOP, false);
    };
    // Sets the states on exactly one result and passes the result through. Which one matters:
    // Started changes them as a walk begins, ActionFrame in the middle of a gesture, Finished at
    // its end.
    const auto settle = [&](R result, R when, P posture, S state) {
        if (result == when)
            SetStates(posture, state);
        return result;
    };
    // Accepts either result, so the states are settled at the action frame if there is one and at
    // the end in any case.
    const auto settleEnd = [&](R result, P posture, S state) {
        if (result == R::ActionFrame || result == R::Finished)
            SetStates(posture, state);
        return result;
    };
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    switch (order->mAnimation) {
    case A::Idle:
        // The mode is what the brain wants, the posture what the body has reached. When a plain
        // idle finds the mode on, it launches the way into the stance; StanceIdle does the
        // reverse. Without the question to the manager, a new element would be launched every tick
        // until the first one started.
        if (brain.mbAttentiveMode && manager != nullptr &&
            !manager->SequenceElementIsAboutToBeLaunched(this, C::EnterStance))
            manager->LaunchSequenceElement("", 0, new OWSequenceElement(1, C::EnterStance, this));
        return OWElementActorNPC::Execute(order);
    case A::StartWalk:
        if (!stance)
            break;
        return settleEnd(WalkWith(order, A::StanceStartWalk, M::Transition, 1.0f), P::Upright, S::Idle);
    case A::Walk:
        // Drink and stance combine: in the stance the drunk keeps the stance's walk but turns
        // slowly, out of it he takes the plain walk with the slow turn. The sober walk outside the
        // stance goes to the NPC.
        if (stance)
            return settle(WalkWith(order, A::StanceWalk, M::Walk, speed, drunk), R::Started, P::Upright,
                          S::Walking);
        if (drunk)
            return settle(WalkWith(order, A::Walk, M::Walk, speed, true), R::Started, P::Upright, S::Walking);
        break;
    case A::WalkStairs:
        // With sword or shield in use the NPC's stairs are used even in the stance, as the
        // stance's animation is meant for empty hands.
        if (!stance || IsSwordOrShieldState(mActionState))
            break;
        return settle(WalkWith(order, A::StanceWalkStairs, M::Walk, speed), R::Started, P::Upright,
                      S::Walking);
    case A::StopWalk:
    case A::StopRun: {
        if (!stance)
            break;
        const A stop = order->mAnimation == A::StopWalk ? A::StanceStopWalk : A::StanceStopRun;
        // Only a movement element has a path to follow while stopping; under any other element the
        // stop is played on the spot.
        const bool moving =
            mpCurrentElement != nullptr && mpCurrentElement->mubKind == OWsequenceElementKind::Movement;
        return settleEnd(moving ? WalkWith(order, stop, M::Transition, 1.0f) : play(stop), P::Upright,
                         S::Idle);
    }
    case A::WalkToRun:
        if (!stance)
            break;
        return settleEnd(WalkWith(order, A::StanceWalkToRun, M::Transition, 1.0f), P::Upright, S::Running);
    case A::Run: {
        const OWorderResult result = OWElementActorNPC::Execute(order);
        const auto* move =
            mpCurrentElement != nullptr && mpCurrentElement->mubKind == OWsequenceElementKind::Movement
                ? static_cast<const OWSequenceElementMovement*>(mpCurrentElement)
                : nullptr;
        if (move != nullptr && move->mulFlags.Has(OWmovementFlag::Gallop)) {
            // The brain hears of the gallop twice a cycle, at the end of each half: with 12
            // frames, at frames 5 and 11. A count of zero means there is no cycle to measure.
            const uint16_t frames = mSprite.GetNumberOfFrameForAnim(A::Run);
            if (frames != 0 &&
                (mSprite.muwCurrentFrame == frames / 2 - 1 || mSprite.muwCurrentFrame == frames - 1))
                brain.Think(OWstimulusType::EventGaloppLoopEnd);
        }
        return result;
    }
    case A::RunToWalk:
        if (!stance)
            break;
        return settleEnd(WalkWith(order, A::StanceRunToWalk, M::Transition, 1.0f), P::Upright, S::Walking);
    case A::Turn: {
        if (!stance || IsSwordOrShieldState(mActionState))
            break;
        // The animation's result is ignored. The order ends when the sprite has finished turning,
        // however far the animation has got.
        play(A::StanceTurn);
        const bool fast = mpCurrentElement != nullptr && mpCurrentElement->mCommand == C::TurnFast;
        return (fast ? mSprite.TurnFast() : mSprite.Turn()) ? R::Running : R::Finished;
    }
    case A::StartRun:
        if (!stance)
            break;
        return settleEnd(WalkWith(order, A::StanceStartRun, M::Transition, 1.0f), P::Upright, S::Running);
    case A::DrawSword: {
        // Only an order with a target turns him; the DrawSword that begins a menace has none. The
        // direction is fixed on the first tick, so he does not follow a target that moves while he
        // draws.
        if (order->mpElement != nullptr) {
            if (mbFirstTick) {
                const ZEGeoVector2D toward(mSprite.mpointMapPosition,
                                           order->mpElement->mSprite.mpointMapPosition);
                mSprite.muwWantedDirection = toward.GetSector0to15(kZEGeoViewVerticalScale);
            }
            mSprite.Turn();
        }
        return settle(play(A::DrawSword), R::ActionFrame, P::Upright, S::SwordIdle);
    }
    case A::RecoverArmed: {
        const OWorderResult result = settle(play(order->mAnimation), R::Started, P::Upright, S::SwordIdle);
        if (result == R::Finished)
            brain.Think(OWstimulusType::EventAfterCombatInjury);
        return result;
    }
    case A::Take: return ExecuteTake(order);
    case A::SpecialAction: {
        // The laugh of the special action: after the play at its frame for one voice, before it for the
        // others. A wait's last order goes on when a cycle ends. Playing a row that the sprite lacks ends
        // the game, so a sprite without the pose's row stands idle instead, as any character does.
        if (!HasAnimation(A::SpecialAction))
            break;
        const bool laughsLate = GetSpeechID() == kLateLaughVoice;
        if (!laughsLate && mSprite.muwCurrentFrame == 0 && mSprite.muwWaitCounter == 0)
            brain.MakeSpecialActionRemark();
        const R result = play(A::SpecialAction);
        if (laughsLate && mSprite.muwCurrentFrame == kLateLaughFrame && mSprite.muwWaitCounter == 0)
            brain.MakeSpecialActionRemark();
        return result;
    }
    case A::StanceIdle:
        if (!brain.mbAttentiveMode && manager != nullptr &&
            !manager->SequenceElementIsAboutToBeLaunched(this, C::LeaveStance))
            manager->LaunchSequenceElement("", 0, new OWSequenceElement(1, C::LeaveStance, this));
        // The stance ends a swordfight, but not one whose entry is on its way: an attacker who has just
        // engaged the soldier has set him drawing his sword, which has yet to start. Ended here, the
        // engagement that was answered as made would be gone before it began, and the soldier would draw
        // his sword against nobody.
        if (mlistOpponents.Size() != 0 &&
            (manager == nullptr || !manager->SequenceElementIsAboutToBeLaunched(this, C::EnterSwordfight)))
            QuitSwordFight();
        // The result is dropped and Running returned, so this idle does not end by itself. Menace,
        // LeaningAimBow, Nap and Leaning are held in the same way.
        play(A::StanceIdle);
        return R::Running;
    case A::Charge: return ExecuteCharge(order);
    case A::LeaningShootBow: return ExecuteLeaningShot(order);
    case A::RiderCharge: return ExecuteRiderCharge(order);
    case A::EnterStance: {
        const OWorderResult result = play(A::EnterStance);
        // The flag changes with the animation, not with the command. From here on the walks, turns
        // and waits choose their stance forms.
        if (result == R::ActionFrame || result == R::Finished)
            brain.mbAttentivePosture = true;
        return result;
    }
    case A::LeaveStance:
    case A::LeaveStanceAlternate: {
        const OWorderResult result = play(order->mAnimation);
        if (result == R::ActionFrame || result == R::Finished)
            brain.mbAttentivePosture = false;
        return result;
    }
    case A::Menace:
    case A::LeaningAimBow: play(order->mAnimation); return R::Running;
    case A::CallSoldiers: return play(A::CallSoldiers);
    case A::StartMenacing: return settle(play(A::StartMenacing), R::Finished, P::Upright, S::Menacing);
    case A::StopMenacing: return settle(play(A::StopMenacing), R::Finished, P::Upright, S::SwordIdle);
    case A::Nap:
        SetStates(P::Upright, S::Napping);
        play(A::Nap);
        return R::Running;
    case A::WakeFromNap: return settle(play(A::WakeFromNap), R::Finished, P::Upright, S::Idle);
    case A::DrinkAle: return ExecuteAle(order);
    case A::StungByWasp: return ExecuteWasp(order);
    case A::LookRight:
    case A::StanceLookRight:
    case A::LookLeft:
    case A::StanceLookLeft: {
        const OWorderResult result = play(order->mAnimation);
        const bool right = order->mAnimation == A::LookRight || order->mAnimation == A::StanceLookRight;
        // He looks aside from the start of the animation to its action frame, where the view goes
        // back to normal while the rest still plays.
        if (result == R::ActionFrame)
            SetViewStatus(OWviewStatus::Normal);
        else if (result == R::Started)
            SetViewStatus(right ? OWviewStatus::LookingRight : OWviewStatus::LookingLeft);
        return result;
    }
    case A::LeanOut: return settle(play(A::LeanOut), R::ActionFrame, P::LeaningOut, S::Idle);
    case A::LeanBack: return settle(play(A::LeanBack), R::ActionFrame, P::Upright, S::Idle);
    case A::Leaning: settle(play(A::Leaning), R::Started, P::LeaningOut, S::Idle); return R::Running;
    case A::LeanOutWithBow: return settleEnd(play(A::LeanOutWithBow), P::LeaningOut, S::BowAimedDown);
    case A::LeanBackWithBow: return settleEnd(play(A::LeanBackWithBow), P::Upright, S::BowAimed);
    case A::RunStairs:
        if (!stance || IsSwordOrShieldState(mActionState))
            break;
        {
            // Two steps a tick: a seek walks its way on the stance's stairs, any other walk on the plain.
            OWorderResult result = R::Running;
            OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
            const bool seek = mpCurrentElement != nullptr &&
                              mpCurrentElement->mubKind == OWsequenceElementKind::Movement &&
                              static_cast<const OWSequenceElementMovement*>(mpCurrentElement)
                                  ->mulFlags.Has(OWmovementFlag::Seek);
            for (int step = 0; step < 2; ++step) {
                if (seek) {
                    result = PerformSeek(order, next, A::StanceWalkStairs, M::Run, speed);
                } else {
                    mSprite.Turn();
                    result = mSprite.PerformMotion(order, next, A::WalkStairs, M::Run, speed,
                                                   F::PROGRESSION_LOOP, false);
                }
            }
            return settle(result, R::Started, P::Upright, S::Walking);
        }
    default: break;
    }
    return OWElementActorNPC::Execute(order);
}

// Turns to the target and plays the Search animation; the object is taken at the action frame, not
// at the end. Without an engine, or with a target that is neither purse nor coin, the gesture
// plays and the money stays the same.
OWorderResult OWElementActorSoldier::ExecuteTake(OWOrder* order)
{
    OWElement* target = mpCurrentElement != nullptr ? TargetOf(mpCurrentElement) : nullptr;
    if (mbFirstTick && target != nullptr) {
        const ZEGeoVector2D toward(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition);
        mSprite.muwWantedDirection = toward.GetSector0to15(kZEGeoViewVerticalScale);
    }
    mSprite.Turn();
    const OWorderResult result = mSprite.PerformAction(order, A::Search, F::PROGRESSION_LOOP, false);
    if (result == R::ActionFrame && target != nullptr && IsObject(target->GetKind()) &&
        OWEngine::mpEngine != nullptr) {
        auto* object = static_cast<OWElementObject*>(target);
        if (object->GetObjectType() == OWobjectType::Purse) {
            OWEngine::mpEngine->RemoveElement(object, false, true);
            // The bag's worth is the money it holds, apart from its quantity as an item.
            mulMoney += kBagWorthFactor * static_cast<OWElementPurse*>(object)->muwCoins;
        } else if (object->GetObjectType() == OWobjectType::Coin) {
            OWEngine::mpEngine->RemoveElement(object, false, true);
            mulMoney += kCoinWorth;
        }
    }
    if (result == R::Finished)
        SetStates(P::Upright, S::Idle);
    return result;
}

// Drinks in two steps: the ale is used up at the action frame, and the alcohol rises when the
// animation ends. A soldier interrupted between the two has emptied the ale without getting
// drunker.
OWorderResult OWElementActorSoldier::ExecuteAle(OWOrder* order)
{
    OWElement* ale = order->mpElement;
    // Ale that is missing or already used up ends the order before any animation or change of
    // state.
    if (mbFirstTick && (ale == nullptr || !ale->IsActive()))
        return R::Finished;
    mSprite.Turn();
    const OWorderResult result = mSprite.PerformAction(order, A::DrinkAle, F::PROGRESSION_LOOP, false);
    switch (result) {
    case R::Started: SetStates(P::Upright, S::Idle); return R::Started;
    case R::ActionFrame:
        // The ale is asked for again, since it may have been used up after the first tick.
        // Finished is returned from here without passing the case below, so no alcohol is added.
        if (ale == nullptr || !ale->IsActive())
            return R::Finished;
        ale->SetActive(false);
        return R::ActionFrame;
    case R::Finished: {
        const uint16_t strength = GetProfile() != nullptr ? GetProfile()->executeValue : 0;
        // The sum is made in 32 bits and capped before it is narrowed: 90 and a strength of 25
        // give 115 and are stored as 100. Added in 8 bits, large values would wrap and sober him.
        mpMalignity->mubBloodAlcohol = static_cast<uint8_t>(
            std::min<uint32_t>(kMostAlcohol, static_cast<uint32_t>(mpMalignity->mubBloodAlcohol) + strength));
        return R::Finished;
    }
    default: return result;
    }
}

// He faces the enemy on the first tick and runs the charge as a transition; everything else
// happens on the single tick of the action frame.
OWorderResult OWElementActorSoldier::ExecuteCharge(OWOrder* order)
{
    // The enemy is asked for again at the blow: he may be gone by then, and the charge then strikes no
    // one.
    if (mbFirstTick)
        if (const OWElementActorHuman* enemy = OWcombat::AsHuman(mpMalignity->mpEnemy))
            FaceElement(enemy);
    mSprite.Turn();
    OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
    const OWorderResult result =
        mSprite.PerformMotion(order, next, A::Charge, M::Transition, 1.0f, F::PROGRESSION_LOOP, false);
    if (result != R::ActionFrame)
        return result;
    OWElementActorHuman* enemy = OWcombat::AsHuman(mpMalignity->mpEnemy);
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    // The blow lands only on a living, conscious enemy within the sword's reach for a charge,
    // measured in three dimensions, so a difference in height counts too.
    if (enemy != nullptr && !enemy->IsDead() && !enemy->mbUnconscious && mpSword != nullptr &&
        manager != nullptr &&
        ZEGeoVector3D(mSprite.mpoint3DPosition, enemy->mSprite.mpoint3DPosition).Norm() <=
            static_cast<float>(mpSword->GetStrikeMaximalDistance(OWswordStrike::Charge))) {
        // The enemy is prepared and the fight launched before the damage, so that the blow falls
        // within a swordfight. The sword is lent to the damage element by plain pointer and stays
        // the soldier's own.
        enemy->PrepareToEnterSwordFight(this);
        auto* swordfight = new OWSequenceElementGeneric(1, C::EnterSwordfight, this);
        swordfight->SetProperty(OWfield::Opponent, static_cast<OWElement*>(enemy));
        swordfight->SetProperty(OWfield::JumpLineExit, static_cast<OWElement*>(nullptr));
        swordfight->SetProperty(OWfield::SwordfightFlag, false);
        manager->LaunchSequenceElement("", 0, swordfight);
        manager->LaunchSequenceElement("", 0,
                                       new OWSequenceElementDamage(1, C::SwordDamage, enemy, this,
                                                                   mpSword.get(), OWswordStrike::Charge));
        // Half a circle is 8 sectors, so the enemy is set facing the charge: direction 3 gives 11,
        // and 12 gives 20, which wraps to 4. Both fields are set, which turns him at once instead
        // of over several ticks.
        const auto facing = static_cast<uint16_t>((mSprite.muwWantedDirection + 8) & kDirectionMask);
        enemy->mSprite.muwDirection = facing;
        enemy->mSprite.muwWantedDirection = facing;
    }
    // He ends with his sword ready whether or not the charge struck anyone.
    SetStates(P::Upright, S::SwordIdle);
    return result;
}

OWorderResult OWElementActorSoldier::ExecuteLeaningShot(OWOrder* order)
{
    OWElement* target = TargetOf(mpCurrentElement);
    if (mbFirstTick && target != nullptr)
        FaceElement(target);
    const bool turning = mSprite.Turn();
    // While he is still turning, the animation is held at its first frame, so the shot does not go
    // on until he faces the target.
    const OWorderResult result = mSprite.PerformAction(
        order, A::LeaningShootBow, turning ? F::PROGRESSION_FIRST_FRAME : F::PROGRESSION_LOOP, false);
    if (result == R::ActionFrame) {
        if (target != nullptr)
            ShootWithBowAt(target);
        SetStates(P::LeaningOut, S::BowAimed);
    }
    return result;
}

// Runs once for each sting, so every sting picks a new direction and speaks the remark again.
OWorderResult OWElementActorSoldier::ExecuteWasp(OWOrder* order)
{
    if (mbFirstTick) {
        const unsigned turn = static_cast<unsigned>(std::rand()) % kWaspTurns;
        // The added 16 keeps the sum from going below zero before the wrap. Direction 2 with a
        // draw of 5 gives 15, three sectors back; the draw of 8 is skipped and he stays as he
        // faces.
        if (turn != kWaspNoTurn)
            mSprite.muwWantedDirection =
                static_cast<uint16_t>((mSprite.muwDirection + turn + 16 - kWaspNoTurn) & kDirectionMask);
        mpMalignity->Say(kWaspRemark, 0);
    }
    // While he turns, the turning animation is played under the same order and Running returned;
    // the sting itself begins once he has turned.
    if (mSprite.Turn()) {
        mSprite.PerformAction(order, A::StanceTurn, F::PROGRESSION_LOOP, false);
        return R::Running;
    }
    return mSprite.PerformAction(order, A::StungByWasp, F::PROGRESSION_LOOP, false);
}

// The NPC's work on the path comes first, so that the staggering bends the finished path. Its
// result is returned as it was. The path through a door is left straight, however drunk he is.
bool OWElementActorSoldier::PostProcessPath(OWSequenceElement* element)
{
    const bool result = OWElementActorNPC::PostProcessPath(element);
    const uint8_t alcohol = mpMalignity->mubBloodAlcohol;
    if (alcohol > 0 && element->mCommand != C::PassDoor)
        StaggerPath(element);
    return result;
}

// Bends the path by putting a detour near the middle of its segments. Each pass also bends the
// pieces made by the one before, so one segment may become two, then four, then eight.
void OWElementActorSoldier::StaggerPath(OWSequenceElement* element)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || element->mubKind != OWsequenceElementKind::Movement)
        return;
    const auto* move = static_cast<const OWSequenceElementMovement*>(element);
    const ZEGeoBoundingBox2D& box = mSprite.GetMoveBox(mSprite.mPosture);
    const ZEGeoVector2D thickness(box.GetMax().x, box.GetMax().y);
    const uint16_t layer = mSprite.muwLayer;
    const uint8_t alcohol = mpMalignity->mubBloodAlcohol;
    const bool gallop = move->mAnimation == A::Run;
    // Light drinking counts as 30: a level of 10 gives a walker 0.3, and so does 30. The level
    // itself still decides the number of passes below.
    const float strength =
        static_cast<float>(std::max(alcohol, kLeastStagger)) * (gallop ? kGallopStagger : kFootStagger);
    const int pass = gallop ? kGallopPass : kFootPass;
    // The number of passes grows with the level: on foot, 10 gives one pass and 70 gives three (0,
    // 30, 60), while at a gallop 70 gives two.
    for (int done = 0; done < alcohol; done += pass) {
        ZEGeoPoint2D start = mSprite.mpointMapPosition;
        for (unsigned j = 0; j < element->mlistOrders.Size(); ++j) {
            OWOrder* order = element->mlistOrders.Get(j);
            // Only walking and running orders have a segment to bend. Others are passed over and
            // leave the start where it was.
            if (order->mAnimation != A::Walk && order->mAnimation != A::Run)
                continue;
            const ZEGeoPoint2D target = order->mPoint;
            const ZEGeoVector2D way(start, target);
            const ZEGeoPoint2D middle = start + way * 0.5f;
            // If none of the tries finds a free detour, this segment stays straight for the pass.
            for (int attempt = 0; attempt < kDetourTries; ++attempt) {
                ZEGeoVector2D direction;
                direction.SetSector0to15(static_cast<uint8_t>(std::rand() & 15), kZEGeoViewVerticalScale);
                const auto k = static_cast<float>(std::rand() & 15);
                // For a segment whose larger extent is 200, a draw of 10 and strength 1.0 scale
                // the direction by 60; at strength 0.3, by 18. A draw of 0 leaves the detour on
                // the middle itself.
                const ZEGeoPoint2D detour =
                    middle + direction * (way.MaxNorm() * k * kDetourScale * strength);
                // Both new halves are checked for his size, from the start to the detour and from
                // there to the old target. A detour that fails either could lead him into an
                // obstacle.
                if (grid->IsStraightMovementAutorized(start, detour, layer, box) &&
                    grid->IsReachableThick(detour, target, layer, thickness)) {
                    // The copy goes in before the original and keeps its animation, so later
                    // passes can bend it too. The original keeps its point, so the path still ends
                    // where it did.
                    auto* copy = new OWOrder(*order);
                    copy->mPoint = detour;
                    element->mlistOrders.Insert(copy, j);
                    // The original has moved one place on. This steps to it, so that the loop's
                    // own step goes past it instead of bending it again in the same pass.
                    ++j;
                    break;
                }
            }
            start = target;
        }
    }
}
