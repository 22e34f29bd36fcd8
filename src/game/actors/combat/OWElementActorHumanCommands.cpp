// The commands of a fight turned into orders: the bow, damage, weakness, the sword drawn and put away,
// parries and strikes, finishing off, waking, punching, getting up and the shield.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/elements/OWElementObject.h"
#include "game/map/OWLineJump.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

// Reaches are plain map distances between the two positions, and they count only when the caller
// asks for the distance test.
constexpr float kFinishOffReach = 60.0f;
constexpr float kWakeReach = 80.0f;
// Added to the action distance of both Hit and Strangle: an action distance of 40 accepts a target
// up to 65 away.
constexpr float kStrangleSlack = 25.0f;

// Only interaction and movement elements carry a target here, so every other kind gives null and
// callers must test for it. The casts rely on mubKind matching the real type.
OWElement* TargetOf(const OWSequenceElement* element)
{
    switch (element->mubKind) {
    case OWsequenceElementKind::Interaction:
        return static_cast<const OWSequenceElementInteraction*>(element)->mpTarget;
    case OWsequenceElementKind::Movement:
        return static_cast<const OWSequenceElementMovement*>(element)->mpTargetElement;
    default: return nullptr;
    }
}

// This and the two tests below compare enum ranges, so the states of one weapon must stay next to
// each other in OWactionState.
bool IsDrawn(OWactionState state)
{
    return state >= S::BowAimed && state <= S::BowAimedDown;
}

bool IsArmedState(OWactionState state)
{
    return state >= S::SwordIdle && state <= S::ParryingAlternate;
}

bool IsShieldState(OWactionState state)
{
    return state >= S::ShieldHeld && state <= S::ShieldWalking;
}

float MapDistance(const OWElement& a, const OWElement& b)
{
    return (b.mSprite.mpointMapPosition - a.mSprite.mpointMapPosition).Norm();
}

}   // namespace

// Decides whether an element may be carried out now, without changing anything. Commands not
// listed pass. With askDistance false only the reach tests are skipped; life, posture and
// equipment are still checked.
bool OWElementActorHuman::CheckSequenceElementValidity(const OWSequenceElement* element,
                                                       bool askDistance) const
{
    const OWcommand command = element->mCommand;
    OWElement* target = TargetOf(element);
    const OWElementActorHuman* human = OWcombat::AsHuman(target);
    switch (command) {
    case C::Take:
    case C::TakeFromTarget: {
        if (!target || !target->IsActive())
            return false;
        if (!askDistance)
            return true;
        // An item is reached at its own radius: a spread net lies wide.
        const float radius =
            IsObject(target->GetKind()) ? static_cast<const OWElementObject*>(target)->GetRadius() : 0.0f;
        // An object of radius 30 is reachable from kRangeOfTargetCheck + 30, while a target that
        // is no object adds nothing.
        const float reach = kRangeOfTargetCheck + radius;
        return (target->mSprite.mpointMapPosition - mSprite.mpointMapPosition).Norm() <= reach;
    }
    case C::ReadyBow:
    case C::AimBowHigh:
    case C::AimBowLevel:
    case C::ReadyBowLeaning: return mpBow != nullptr;
    case C::ShootBow:
    case C::ShootBowOnce:
        if (!mpBow || GetAmmoAmount(OWaction::Bow) == 0 || !target || !target->IsActive())
            return false;
        // The line of the shot matters only for a player character's ShootBow. An NPC, or any
        // ShootBowOnce, needs just a bow, ammunition and an active target.
        return command != C::ShootBow || !OWcombat::IsPC(this) ||
               CanShootWithBowAt(target) == OWbowReason::CanShoot;
    case C::EnterSwordfight:
    case C::Parry: return mpSword != nullptr;
    case C::FinishOff:
        // The victim must be alive but unconscious and not in someone's arms.
        return human && human->IsActive() && !human->IsDead() && human->mbUnconscious &&
               human->mSprite.mPosture != P::Carried &&
               (!askDistance || MapDistance(*this, *human) <= kFinishOffReach);
    // Concerns the actor itself, not a target: it must be awake and free of every net before it
    // can get up.
    case C::Recover: return !mbUnconscious && muwNetCount == 0;
    case C::WakeHuman:
        return human && human->IsActive() && !human->IsDead() && human->mSprite.mPosture != P::Carried &&
               human->muwNetCount == 0 && (!askDistance || MapDistance(*this, *human) <= kWakeReach);
    case C::Hit:
    case C::Strangle:
        // Only a living target that is neither down nor mounted can be punched or strangled.
        if (!human || !human->IsActive() || human->IsDead() || human->IsDown() || human->IsRider())
            return false;
        // A VIP can still be hit, but not strangled.
        if (command == C::Strangle && human->IsVIP())
            return false;
        return !askDistance ||
               MapDistance(*this, *human) <=
                   GetActionDistance(command == C::Hit ? A::Hit : A::Strangle) + kStrangleSlack;
    case C::RaiseShield:
    case C::RaiseShieldInstantly: return HasAnimation(A::HoldShield);
    default:
        // A strike with no target of its own is valid as long as there is a principal opponent to
        // aim at.
        if (command >= C::StrikeA && command <= C::StrikeI)
            return mpSword && (target || GetPrincipalOpponent());
        return true;
    }
}

// Lets the combat commands try first. TranslateCombat clears handled for a command it leaves
// alone, and only then does the base class translate it. An explicitCommand of None means the
// element's own command.
bool OWElementActorHuman::Translate(OWSequenceElement* element, OWcommand explicitCommand)
{
    const bool explicitly = explicitCommand != C::None;
    const OWcommand command = explicitly ? explicitCommand : element->mCommand;
    // The old value is put back instead of false, so a nested translation does not clear the flag
    // for the outer one still running.
    const bool before = mbTranslating;
    mbTranslating = true;
    bool handled = true;
    const bool result = TranslateCombat(element, command, explicitly, handled);
    mbTranslating = before;
    if (handled)
        return result;
    return OWElementActor::Translate(element, explicitCommand);
}

// Returns false so that a translation can refuse its element and leave in one statement.
bool OWElementActorHuman::Refuse(OWSequenceElement* element)
{
    element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
    return false;
}

void OWElementActorHuman::AppendDrawBow(OWSequenceElement* element)
{
    // Looks at the state stored in the element, not at the actor's own. A bow already drawn needs
    // no order, and a hidden archer has its own animation.
    if (!IsDrawn(element->mActionState))
        AppendOrder(element, element->mPosture == P::HiddenArcher ? A::HiddenTakeBow : A::TakeBow);
}

bool OWElementActorHuman::TranslateCombat(OWSequenceElement* element, OWcommand command, bool explicitly,
                                          bool& handled)
{
    // The validity test reads element->mCommand, so for an explicit command it would judge the
    // wrong one; such commands skip it.
    const bool checked = explicitly || CheckSequenceElementValidity(element, true);
    switch (command) {
    case C::ReadyBow:
    case C::AimBowHigh:
    case C::AimBowLevel:
    case C::ReadyBowLeaning:
        if (!checked)
            return Refuse(element);
        // With the bow already out, aiming is a mere change of state and AppendDrawBow adds
        // nothing. With the bow still away, the state is left alone and only the drawing order is
        // appended.
        if (IsDrawn(element->mActionState) && command != C::ReadyBow && command != C::ReadyBowLeaning)
            SetActionState(command == C::AimBowHigh ? S::BowAimedUp : S::BowAimed);
        AppendDrawBow(element);
        return true;
    case C::PutBowAway:
        if (IsDrawn(element->mActionState))
            AppendOrder(element, element->mPosture == P::HiddenArcher ? A::HiddenPutBowAway : A::PutBowAway);
        return true;
    case C::ShootBow:
    case C::ShootBowOnce: return TranslateShot(element, command, checked);
    case C::Damage:
    case C::SwordDamage:
    case C::ArrowDamage:
    case C::StoneDamage:
    case C::HitDamage:
    case C::CollisionDamage:
    case C::NetDamage:
        // The cast below needs a real damage element; any other kind is accepted without orders.
        if (element->mubKind != OWsequenceElementKind::Damage)
            return true;
        return TranslateDamageElement(static_cast<OWSequenceElementDamage*>(element));
    case C::Collapse:
        // Goes straight to the reaction: unlike the damage commands above, a collapse takes no
        // life and adds no concussion.
        if (element->mubKind == OWsequenceElementKind::Damage)
            TranslateDamage(static_cast<OWSequenceElementDamage*>(element));
        return true;
    case C::Weakness:
        AppendOrder(element, A::Weak);
        AppendOrder(element, A::RecoverArmed);
        return true;
    case C::EnterSwordfight: return TranslateEnterSwordfight(element, checked);
    case C::QuitSwordfight:
        // The fight ends even when the sword is not out; only the sheathing depends on the state.
        QuitSwordFight();
        if (IsArmedState(element->mActionState))
            AppendOrder(element, A::SheatheSword);
        return true;
    case C::Parry:
        if (!checked)
            return Refuse(element);
        // From an unarmed state this gives four orders, draw, start, hold and stop; with the sword
        // out only the last three.
        if (!IsArmedState(element->mActionState))
            AppendOrder(element, A::DrawSword);
        AppendOrder(element, A::StartParry);
        AppendOrder(element, A::Parry);
        AppendOrder(element, A::StopParry);
        return true;
    case C::StopParry:
        if (element->mActionState == S::Parrying)
            AppendOrder(element, A::StopParry);
        return true;
    case C::FinishOff: return TranslateOnTarget(element, checked, A::FinishOff);
    case C::Recover:
        if (!checked)
            return Refuse(element);
        // A human that is neither lying nor under a net has nothing to do, so the command succeeds
        // without orders.
        if (element->mPosture == P::Lying || element->mPosture == P::UnderNet)
            AppendOrder(element, A::GetUp);
        return true;
    case C::WakeHuman: return TranslateOnTarget(element, checked, A::WakeHuman);
    case C::Hit: return TranslateOnTarget(element, checked, A::Hit);
    case C::RaiseShield:
        if (!OWcombat::IsNPC(this)) {
            // Hands the command to the base class; the value returned here is then ignored by
            // Translate.
            handled = false;
            return true;
        }
        if (!checked)
            return Refuse(element);
        TurnToDanger(element, false);
        if (!IsShieldState(element->mActionState))
            AppendOrder(element, A::RaiseShield);
        return true;
    case C::RaiseShieldInstantly:
        if (!checked)
            return Refuse(element);
        TurnToDanger(element, true);
        // No order is queued: posture and state change within this call, and the shield is updated
        // after them so that it sees the new ones.
        SetStates(P::Upright, S::ShieldHeld);
        UpdateShield();
        return true;
    case C::LowerShield:
        if (!OWcombat::IsNPC(this)) {
            handled = false;
            return true;
        }
        if (IsShieldState(element->mActionState))
            AppendOrder(element, A::LowerShield);
        return true;
    // Claimed here without orders, which keeps them from reaching the base class.
    case C::WaspAttack:
    case C::ResetAction: return true;
    default: break;
    }
    if (command >= C::StrikeA && command <= C::StrikeI) {
        if (!checked)
            return Refuse(element);
        if (!IsArmedState(element->mActionState))
            AppendOrder(element, A::DrawSword);
        // The offset from StrikeA picks the strike: StrikeA gives 0 and the command after it 1.
        // Both enums must therefore list the strikes in the same order.
        const auto strike =
            static_cast<OWswordStrike>(static_cast<uint32_t>(command) - static_cast<uint32_t>(C::StrikeA));
        AppendOrder(element, GetAnimationOfSwordStrike(strike));
        return true;
    }
    handled = false;
    return true;
}

// Draws if needed, shoots, and for ShootBowOnce puts the bow away. ShootBow leaves it drawn, so a
// queued shot that follows can do without drawing.
bool OWElementActorHuman::TranslateShot(OWSequenceElement* element, OWcommand command, bool checked)
{
    if (!checked)
        return Refuse(element);
    AppendDrawBow(element);
    if (element->mPosture == P::LeaningOut) {
        AppendOrder(element, A::LeaningShootBow);
    } else {
        uint16_t kind = 0;
        // Called for kind alone, as validity was settled before. Zero means the ordinary shot and
        // anything else the upward one; a leaning archer has a single animation and skips this.
        CanShootWithBowAt(TargetOf(element), kind);
        AppendOrder(element, kind == 0 ? A::ShootBow : A::ShootBowUp);
    }
    if (command == C::ShootBowOnce)
        AppendOrder(element, A::PutBowAway);
    return true;
}

bool OWElementActorHuman::TranslateEnterSwordfight(OWSequenceElement* element, bool checked)
{
    if (!checked)
        return Refuse(element);
    OWElementActorHuman* opponent = nullptr;
    if (element->mubKind == OWsequenceElementKind::Generic) {
        auto* generic = static_cast<OWSequenceElementGeneric*>(element);
        opponent = OWcombat::AsHuman(generic->GetPropertyAsPointerToElement(OWfield::Opponent));
        // The flag on the element remembers that the fight was entered, so translating the same
        // element again does not enter it twice.
        if (opponent && !generic->GetPropertyAsBoolean(OWfield::SwordfightFlag)) {
            OWLine* line = generic->GetPropertyAsLine(OWfield::JumpLineExit);
            // A line of another kind is passed on as no jump at all.
            auto* jump = line && line->HasKind(OWlineType::Jump) ? static_cast<OWLineJump*>(line) : nullptr;
            if (!EnterSwordFight(opponent, false, jump))
                return Refuse(element);
            // The property may already exist with the value false, in which case it is updated
            // instead of set anew.
            if (generic->HasProperty(OWfield::SwordfightFlag))
                generic->UpdateProperty(OWfield::SwordfightFlag, true);
            else
                generic->SetProperty(OWfield::SwordfightFlag, true);
        }
    }
    if (!IsArmedState(element->mActionState)) {
        auto* order = new OWOrder;
        order->mAnimation = A::DrawSword;
        order->mbFlag2 = false;
        // The opponent named by the element comes first; an element without one falls back on the
        // principal opponent.
        order->mpElement = opponent ? opponent : GetPrincipalOpponent();
        element->InsertOrderAsLast(order);
    }
    return true;
}

// Shared by finishing off, waking and punching, which differ only in the animation. The order
// carries the element's target.
bool OWElementActorHuman::TranslateOnTarget(OWSequenceElement* element, bool checked, OWanimation animation)
{
    if (!checked)
        return Refuse(element);
    auto* order = new OWOrder;
    order->mAnimation = animation;
    order->mbFlag2 = false;
    order->mpElement = TargetOf(element);
    element->InsertOrderAsLast(order);
    return true;
}

void OWElementActorHuman::TurnToDanger(OWSequenceElement* element, bool atOnce)
{
    // Without a danger point the human keeps its facing.
    if (element->mubKind != OWsequenceElementKind::Generic)
        return;
    const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
    if (!generic->HasProperty(OWfield::DangerPoint))
        return;
    Face(generic->GetPropertyAs2DPoint(OWfield::DangerPoint));
    // Skips the turning by making the current direction equal to the wanted one that Face has set.
    if (atOnce)
        mSprite.muwDirection = mSprite.muwWantedDirection;
}

// Tidies up after an element has ended and decides what follows from it. The element is still read
// after the base class call, so it must outlive that call.
void OWElementActorHuman::SendCondolationCard(OWSequenceElement* element)
{
    const OWcommand command = element->mCommand;
    OWElementActor::SendCondolationCard(element);
    // IsParried looks only at the Parrying state, so leaving it set would let the human go on
    // parrying after its parry has ended.
    if (command == C::Parry && mActionState == S::Parrying)
        mActionState = S::SwordIdle;
    if (command == C::ShootBow && OWcombat::IsPC(this)) {
        // The empty quiver is tested first: targets still queued could not be shot at, so they are
        // dropped and the bow is put away.
        if (GetAmmoAmount(OWaction::Bow) == 0) {
            ClearShootList();
            LaunchCommand(C::PutBowAway, OWpriority::Unset);
        } else if (element->mState == OWsequenceState::Done && mlistShots.Size() != 0) {
            OWElement* next = mlistShots[0];
            // Taken off the list before launching, so it cannot be shot at twice. With two targets
            // queued, the first is launched now and the second waits for that shot to be done.
            mlistShots.DeleteFirst();
            LaunchShot(next);
        } else if (element->mState != OWsequenceState::Done) {
            // A shot that did not end as Done drops the whole queue.
            ClearShootList();
        }
    }
    const bool damage = (command >= C::Damage && command <= C::Collapse) || command == C::Recover;
    // Only an NPC that is fit again gets its sight back; one that is dead, unconscious or netted
    // keeps the view it has.
    if (damage && OWcombat::IsNPC(this) && !IsDead() && !mbUnconscious && muwNetCount == 0)
        CloseEyesAfterBlow();
}

// Turns a closed or closing view back to Normal, and leaves any other view status untouched.
void OWElementActorHuman::CloseEyesAfterBlow()
{
    auto* npc = static_cast<OWElementActorNPC*>(this);
    OWviewParameters& view = npc->mViewParameters;
    if (view.mubViewStatus != OWviewStatus::EyesClosed && view.mubViewStatus != OWviewStatus::EyesClosing)
        return;
    // A napping NPC, or one with a wasp in its armour, keeps its eyes shut for that reason and not
    // because of the blow.
    if (npc->mpBrain && (npc->GetBrain().mSubstate == OWsubstate::SleepingNapping ||
                         npc->GetBrain().mSubstate == OWsubstate::WonderingWaspInArmour))
        return;
    view.mubViewStatus = OWviewStatus::Normal;
    view.mbViewStatusChanged = true;
}
