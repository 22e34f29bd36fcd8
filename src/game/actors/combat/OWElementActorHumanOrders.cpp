// The orders of a fight carried out tick by tick: reeling and falling, getting up, the sword drawn,
// held and put away, the parry, the bow, weakness, finishing off, waking, punching and the shield.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

using A = OWanimation;
using C = OWcommand;
using F = OWframeProgression;
using P = OWposture;
using S = OWactionState;

// ExecuteDizzy counts these two down, one per tick, while the parry counts up to its own limit.
constexpr uint32_t kWeakTicks = 50;
constexpr uint32_t kStunnedTicks = 25;
constexpr uint32_t kParryHoldTicks = 25;
constexpr uint16_t kExhaustionAfterWeakness = 50;
constexpr uint16_t kPunchByNPC = 40;
constexpr uint16_t kHardPunch = 250;
constexpr uint16_t kPunch = 150;

// Lets a shot or a blow happen once per order: when the action frame has been met and mbStarted is
// set, the later Finished no longer counts.
bool IsReached(OWorderResult result, const OWOrder* order)
{
    // A row without an action frame ends without reaching it: its action is done at the end.
    return result == OWorderResult::ActionFrame || (result == OWorderResult::Finished && !order->mbStarted);
}

// The cast is not checked, so callers must have made sure with IsPC that the human is a player
// character. Without a messenger the message is dropped.
void Forward(OWElementActorHuman& human, OWsubTypePCMessage message, uint32_t parameter = 0)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(message, static_cast<OWElementActorPC*>(&human), parameter));
}

}   // namespace

// A missing animation counts as finished at once, so an order cannot hang on it. Callers therefore
// have to apply their end state on Finished as well as on the action frame.
OWorderResult OWElementActorHuman::PlayOrder(OWOrder* order, OWanimation animation,
                                             OWframeProgression progression)
{
    if (!HasAnimation(animation))
        return OWorderResult::Finished;
    return mSprite.PerformAction(order, animation, progression, mbFirstTick);
}

OWorderResult OWElementActorHuman::TurnAndPlay(OWOrder* order, OWanimation animation,
                                               OWframeProgression progression)
{
    mSprite.Turn();
    return PlayOrder(order, animation, progression);
}

void OWElementActorHuman::FaceElement(const OWElement* element)
{
    if (element)
        Face(element->mSprite.mpointMapPosition);
}

// A frozen human or a null order goes to the base class, which also keeps ExecuteCombat from
// reading a null order. When ExecuteCombat clears handled, its result is thrown away and the base
// class plays the order instead.
OWorderResult OWElementActorHuman::Execute(OWOrder* order)
{
    if (mbExecutionFrozen || !order)
        return OWElementActor::Execute(order);
    bool handled = true;
    const OWorderResult result = ExecuteCombat(order, handled);
    return handled ? result : OWElementActor::Execute(order);
}

// Sword strikes are picked out by their animation before the switch. Rows that hold a pose return
// Running whatever the animation reports, so they last until something else replaces them.
OWorderResult OWElementActorHuman::ExecuteCombat(OWOrder* order, bool& handled)
{
    const OWanimation animation = order->mAnimation;
    const OWswordStrike strike = GetSwordStrikeOfAnimation(animation);
    if (strike != OWswordStrike::None)
        return ExecuteStrike(order, strike);
    switch (animation) {
    case A::Hurt:
    case A::HurtArmed:
    case A::HurtWithBow:
        // The state is set on the first tick only, and a human hurt with his bow in hand keeps the
        // state he had.
        if (mbFirstTick && animation != A::HurtWithBow)
            SetActionState(animation == A::Hurt ? S::Idle : S::SwordIdle);
        return PlayOrder(order, animation, F::PROGRESSION_LOOP);
    case A::FallBackward: return ExecuteFall(order);
    case A::GetUp: {
        // He may have died, passed out or been netted since the order was given; the order then
        // ends with his posture unchanged.
        if (IsDead() || mbUnconscious || muwNetCount != 0)
            return OWorderResult::Finished;
        const OWorderResult result = PlayOrder(order, animation, F::PROGRESSION_LOOP);
        // With opponents still listed he rises armed, so SheatheWhenIdle has no need to make him
        // draw again.
        if (result == OWorderResult::Finished)
            SetStates(P::Upright, mlistOpponents.Size() != 0 ? S::SwordIdle : S::Idle);
        return result;
    }
    case A::DeadOnBack:
    case A::Dead:
    case A::Lying:
    case A::Tied: PlayOrder(order, animation, F::PROGRESSION_LOOP_SILENT); return OWorderResult::Running;
    case A::DrawSword:
    case A::SheatheSword: {
        // Putting the sword away leaves the fight on the first tick, before the animation has
        // played.
        if (mbFirstTick) {
            FaceElement(order->mpElement);
            if (animation == A::SheatheSword)
                QuitSwordFight();
        }
        const OWorderResult result = TurnAndPlay(order, animation, F::PROGRESSION_LOOP);
        // The state changes at the action frame; Finished repeats it for rows that have no such
        // frame or no animation.
        if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished)
            SetStates(P::Upright, animation == A::DrawSword ? S::SwordIdle : S::Idle);
        return result;
    }
    case A::SwordIdle:
        FaceElement(GetPrincipalOpponent());
        TurnAndPlay(order, animation, F::PROGRESSION_LOOP_SILENT);
        SetStates(P::Upright, S::SwordIdle);
        return OWorderResult::Running;
    case A::StartParry: {
        FaceElement(GetPrincipalOpponent());
        // A parry turns with TurnFast, not with the Turn that the other sword rows use.
        mSprite.TurnFast();
        const OWorderResult result = PlayOrder(order, animation, F::PROGRESSION_LOOP);
        if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished)
            SetStates(P::Upright, S::Parrying);
        return result;
    }
    case A::Parry: return ExecuteParryHold(order);
    case A::StopParry:
        // The parry is over as soon as the sword starts to come down, not when the animation ends.
        if (mbFirstTick)
            SetStates(P::Upright, S::SwordIdle);
        return PlayOrder(order, animation, F::PROGRESSION_LOOP);
    case A::TakeBow:
    case A::HiddenTakeBow:
    case A::PutBowAway:
    case A::HiddenPutBowAway: return ExecuteBowHandling(order);
    case A::AimBow:
    case A::AimBowUp:
    case A::HiddenAimBow:
    case A::HiddenAimBowUp:
        TurnAndPlay(order, animation, F::PROGRESSION_LOOP_SILENT);
        return OWorderResult::Running;
    case A::ShootBow:
    case A::ShootBowUp:
    case A::LeaningShootBow: return ExecuteShot(order);
    case A::Provoke: return TurnAndPlay(order, animation, F::PROGRESSION_LOOP);
    case A::Weak:
    case A::Stunned: return ExecuteDizzy(order);
    case A::RecoverArmed: {
        const OWorderResult result = PlayOrder(order, animation, F::PROGRESSION_LOOP);
        // Here the stance is taken at the start of the row, and Finished covers a missing
        // animation.
        if (result == OWorderResult::Started || result == OWorderResult::Finished)
            SetStates(P::Upright, S::SwordIdle);
        return result;
    }
    case A::FinishOff:
    case A::WakeHuman:
    case A::Hit: return ExecuteOnTarget(order);
    case A::Angry: {
        auto* npc = OWcombat::IsSoldier(this) ? static_cast<OWElementActorNPC*>(this) : nullptr;
        if (npc && npc->mpBrain && mbFirstTick)
            npc->GetBrain().SetEmoticon(OWemoticonType::Angry);
        const OWorderResult result = PlayOrder(order, animation, F::PROGRESSION_LOOP);
        if (npc && npc->mpBrain && result == OWorderResult::Finished)
            npc->GetBrain().SetEmoticon(OWemoticonType::None);
        return result;
    }
    case A::RaiseShield:
    case A::LowerShield: {
        const OWorderResult result = TurnAndPlay(order, animation, F::PROGRESSION_LOOP);
        if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished)
            SetStates(P::Upright, animation == A::RaiseShield ? S::ShieldHeld : S::Idle);
        return result;
    }
    case A::HoldShield:
        TurnAndPlay(order, animation, F::PROGRESSION_LOOP_SILENT);
        SetStates(P::Upright, S::ShieldHeld);
        return OWorderResult::Running;
    case A::WalkWithSword: {
        // Sword in hand a fighter steps about with his face to his principal opponent, before the step
        // and after it, and not the way he goes.
        if (GetPrincipalOpponent() == nullptr) {
            // With nobody to face, the step is left to the base class as an ordinary walk.
            handled = false;
            return OWorderResult::Running;
        }
        FaceElement(GetPrincipalOpponent());
        const OWorderResult result = OWElementActor::Execute(order);
        FaceElement(GetPrincipalOpponent());
        return result;
    }
    case A::WalkWithShield: {
        // The shield goes with the step that carries it, not a tick behind.
        const OWorderResult result = OWElementActor::Execute(order);
        UpdateShield();
        return result;
    }
    case A::RiderCharge:
        if (!OWcombat::IsSoldier(this)) {
            handled = false;
            return OWorderResult::Running;
        }
        return ExecuteRiderCharge(order);
    default: handled = false; return OWorderResult::Running;
    }
}

// Plays two kinds of fall. With mbFlag3 set the human drops from the order's point by height;
// otherwise the flight follows the animation, with a push if the order gives an element and a
// distance above zero.
OWorderResult OWElementActorHuman::ExecuteFall(OWOrder* order)
{
    const bool falling = order->mbFlag3;
    if (mbFirstTick) {
        FaceElement(order->mpElement);
        OWposition start;
        mSprite.GetPosition(start);
        ZEGeoVector2D push;
        const ZEGeoVector2D* pushed = nullptr;
        if (falling) {
            start.SetPoint(order->mPoint);
        } else if (order->mfParameter > 0.0f && order->mpElement) {
            push = ZEGeoVector2D(order->mpElement->mSprite.mpointMapPosition, mSprite.mpointMapPosition);
            push.Normalize();
            // The direction has been brought to unit length, so the parameter alone sets how far
            // the push goes.
            push *= order->mfParameter;
            pushed = &push;
        }
        mSprite.ReadyForTakeOff(A::FallBackward, start, pushed, mSprite.GetMoveBox(P::Lying),
                                falling ? OWflightstyle::ByHeight : OWflightstyle::ByAnimation);
        // While the posture is Airborne, Settle keeps away, so a human killed in flight is not
        // made to collapse before he lands.
        SetPosture(P::Airborne);
    }
    const OWorderResult result =
        HasAnimation(A::FallBackward)
            ? mSprite.PerformFlight(order, A::FallBackward, F::PROGRESSION_LOOP,
                                    falling ? OWflightstyle::ByHeight : OWflightstyle::ByAnimation,
                                    mbFirstTick)
            : OWorderResult::Finished;
    // Death decides first, then the net. An unconscious human lands as Lying even under a net,
    // which agrees with what Settle does with him. Without a fall animation this is reached in the
    // very tick the fall begins.
    if (result == OWorderResult::Finished) {
        if (IsDead())
            SetStates(P::DeadOnBack, S::Idle);
        else if (!mbUnconscious && muwNetCount != 0)
            SetStates(P::UnderNet, S::Idle);
        else
            SetStates(P::Lying, S::Idle);
        UpdateScriptSectorsAfterFlight();
        // Only a fall from a height gives a player character his actions back here; a knock-back
        // sends no message.
        if (falling && OWcombat::IsPC(this))
            Forward(*this, OWsubTypePCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP);
    }
    return result;
}

OWorderResult OWElementActorHuman::ExecuteParryHold(OWOrder* order)
{
    // The counter is shared with ExecuteDizzy, which counts it down, so what an earlier order left
    // in it must be cleared.
    if (mbFirstTick)
        mulWaitCounter = 0;
    PlayOrder(order, A::Parry, F::PROGRESSION_LOOP_SILENT);
    ++mulWaitCounter;
    // The tick has already been counted, so the earliest end is the 25th tick. From then on, an
    // opponent in the middle of a strike that has not reached its action frame prolongs the parry.
    if (mulWaitCounter < kParryHoldTicks)
        return OWorderResult::Running;
    // The parry is held while a strike of an opponent has still to land.
    for (const OWSwordfightOpponent& entry : mlistOpponents) {
        const OWElementActorHuman* opponent = entry.mpOpponent;
        const OWOrder* theirs = opponent->GetCurrentOrder();
        if (theirs && GetSwordStrikeOfAnimation(theirs->mAnimation) != OWswordStrike::None &&
            !theirs->mbStarted)
            return OWorderResult::Running;
    }
    return OWorderResult::Finished;
}

OWorderResult OWElementActorHuman::ExecuteBowHandling(OWOrder* order)
{
    const OWanimation animation = order->mAnimation;
    const bool taking = animation == A::TakeBow || animation == A::HiddenTakeBow;
    const OWorderResult result = PlayOrder(order, animation, F::PROGRESSION_LOOP);
    if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished) {
        OWactionState state = S::Idle;
        // The command, not the animation, tells whether the bow comes up aimed high.
        if (taking)
            state = GetCommand() == C::AimBowHigh ? S::BowAimedUp : S::BowAimed;
        SetActionState(state);
    }
    // The state above may be set both at the action frame and at the end, but the message must go
    // out once, hence IsReached. Quick actions leave the player's selected action as it is.
    if (IsReached(result, order) && OWcombat::IsPC(this) && mpCurrentElement &&
        !mpCurrentElement->mbQuickAction)
        Forward(*this,
                taking ? OWsubTypePCMessage::MSG_SELECT_ACTION : OWsubTypePCMessage::MSG_UNSELECT_ACTION,
                static_cast<uint32_t>(OWaction::Bow));
    return result;
}

OWorderResult OWElementActorHuman::ExecuteShot(OWOrder* order)
{
    // This is the fallback; an interaction element names its own target, which replaces it.
    OWElement* target = GetStrikeTarget(mpCurrentElement);
    if (mpCurrentElement && mpCurrentElement->mubKind == OWsequenceElementKind::Interaction)
        target = static_cast<OWSequenceElementInteraction*>(mpCurrentElement)->mpTarget;
    FaceElement(target);
    // Noted before the turn is made, so even the tick that brings him into line still holds the
    // animation still, and the shot starts on a later one. Without an animation nothing is held
    // back.
    const bool turning = mSprite.muwDirection != mSprite.muwWantedDirection;
    mSprite.Turn();
    if (turning && HasAnimation(order->mAnimation)) {
        mSprite.PerformAction(order, order->mAnimation, F::PROGRESSION_STILL, mbFirstTick);
        return OWorderResult::Running;
    }
    const OWorderResult result = PlayOrder(order, order->mAnimation, F::PROGRESSION_LOOP);
    // With no target the animation plays to its end and no arrow is sent.
    if (IsReached(result, order) && target)
        ShootWithBowAt(target);
    if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished)
        SetActionState(order->mAnimation == A::ShootBowUp ? S::BowAimedUp : S::BowAimed);
    return result;
}

// Holds the human helpless for 50 ticks when weak or 25 when stunned. The first tick puts up the
// stars and tells the soldiers he is fighting, so they hear of it once per order.
OWorderResult OWElementActorHuman::ExecuteDizzy(OWOrder* order)
{
    const bool weak = order->mAnimation == A::Weak;
    if (mbFirstTick) {
        mulWaitCounter = weak ? kWeakTicks : kStunnedTicks;
        OWTitbits* titbits = OWTitbits::mpTitbitsManager;
        // Stars left from an earlier spell are kept, not doubled.
        if (titbits && !titbits->TitbitExists(OWtitbitKind::DizzyStars, this))
            titbits->AddTitbit(ComputeStarsPoint(), mSprite.muwLayer, OWtitbitKind::DizzyStars, this, 0,
                               nullptr, false);
        for (const OWSwordfightOpponent& entry : mlistOpponents)
            if (OWcombat::IsSoldier(entry.mpOpponent))
                OWcombat::Tell(*entry.mpOpponent, OWstimulusType::EventAdversaryWeak);
    }
    PlayOrder(order, order->mAnimation, F::PROGRESSION_LOOP_SILENT);
    // The first tick counts too: a stun goes from 25 to 24 at once and ends on its 25th tick.
    if (mulWaitCounter > 0)
        --mulWaitCounter;
    if (mulWaitCounter > 0)
        return OWorderResult::Running;
    // Exhaustion is set to 50 whatever it was. Tire then needs about 250 frames to clear it at 1
    // per five frames, or 125 at 2, if nothing is added and no strike holds it up. A stun leaves
    // it unchanged.
    if (weak)
        muwExhaustion = kExhaustionAfterWeakness;
    return OWorderResult::Finished;
}

// Plays the row and acts on the target once, when IsReached says so. The target can have changed
// while the animation ran, so the element's validity is asked again before anything is done to
// him.
OWorderResult OWElementActorHuman::ExecuteOnTarget(OWOrder* order)
{
    OWElement* target = order->mpElement;
    FaceElement(target);
    const OWanimation animation = order->mAnimation;
    OWorderResult result;
    // A punch waits until he faces his target, as a shot does; finishing off and waking turn while
    // they play.
    if (animation == A::Hit && mSprite.muwDirection != mSprite.muwWantedDirection &&
        HasAnimation(animation)) {
        mSprite.Turn();
        mSprite.PerformAction(order, animation, F::PROGRESSION_STILL, mbFirstTick);
        return OWorderResult::Running;
    }
    result = TurnAndPlay(order, animation, F::PROGRESSION_LOOP);
    if (!IsReached(result, order) || !mpCurrentElement)
        return result;
    OWElementActorHuman* human = OWcombat::AsHuman(target);
    switch (animation) {
    case A::FinishOff:
        if (human && CheckSequenceElementValidity(mpCurrentElement, false))
            OWSequenceManager::mpInstance->LaunchSequenceElement(
                "", 0,
                new OWSequenceElementDamage(
                    1, C::Damage, human, this,
                    static_cast<uint16_t>(std::max<int16_t>(human->GetLifePoints(), 0)), uint16_t{0}));
        break;
    case A::WakeHuman:
        if (!human || !CheckSequenceElementValidity(mpCurrentElement, false))
            break;
        // Untying has to come first: SetConcussionOfTheBrain launches Recover on waking only for a
        // human whose posture is Lying.
        if (human->mSprite.mPosture == P::Tied) {
            human->SetPosture(P::Lying);
            human->Wait(OWpriority::Wait);
        }
        if (human->mbUnconscious) {
            // Going to 0 crosses the waking threshold, and the waking itself gets him up. That is
            // why Recover is launched by hand only for someone who is conscious but lying.
            human->SetConcussionOfTheBrain(0, this, true);
        } else if (human->mSprite.mPosture == P::Lying) {
            human->LaunchCommand(C::Recover, OWpriority::Unset);
            OWcombat::Tell(*human, OWstimulusType::EventFitagain, this);
        }
        break;
    case A::Hit: {
        if (!human || !CheckSequenceElementValidity(mpCurrentElement, true))
            break;
        // An NPC punches with 40, a player character with 150, or 250 if he has the HitHard
        // action. The amount travels in a HitDamage element given to the target and is not applied
        // here.
        uint16_t amount = kPunchByNPC;
        OWaction action = OWaction::Hit;
        if (OWcombat::IsPC(this)) {
            const auto* pc = static_cast<const OWElementActorPC*>(this);
            const bool hard = pc->HasAction(OWaction::HitHard);
            amount = hard ? kHardPunch : kPunch;
            action = hard ? OWaction::HitHard : OWaction::Hit;
        }
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0, new OWSequenceElementDamage(1, C::HitDamage, human, this, amount, action));
        break;
    }
    default: break;
    }
    return result;
}
