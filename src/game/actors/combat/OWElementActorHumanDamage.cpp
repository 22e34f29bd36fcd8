// Damage reaching a human: what it may still take when out of order, the blows that land without a
// reaction, the amounts of each kind of damage, and the orders in which the human reels, falls or rolls.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorLift.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>
#include <cstdlib>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

// A body thrown down is pushed this far away from what felled it.
constexpr float kFallPush = 20.0f;
// Used for CollisionDamage in place of the push a sword strike would supply.
constexpr uint32_t kCartPush = 40;
constexpr uint32_t kStunningBlow = 1;
// A blow at least this strong sounds heavy, and a stun this strong stuns.
constexpr double kHeavyImpact = 25.0;
// Compared with the stun part of a sword blow only, whereas kHeavyImpact is compared with cut and
// stun together.
constexpr double kStunning = 20.0;
// A parry covers this many sectors either side of the facing.
constexpr int kParrySectors = 4;
// Directions run from 0 to 15 and wrap round.
constexpr int kSectors = 16;
constexpr uint16_t kHeavyHitShare = 3;
constexpr uint32_t kSwordExperience = 5;
constexpr uint32_t kArrowExperience = 10;
constexpr uint32_t kFellingExperience = 20;
constexpr uint32_t kEnemyCamp = 1;
constexpr uint16_t kParryEnergyShare = 4;
constexpr uint16_t kMaxExhaustion = 100;

// A range test, so the damage commands must stay together in OWcommand, between Damage and
// NetDamage.
bool IsDamageCommand(OWcommand command)
{
    return command >= C::Damage && command <= C::NetDamage;
}

// What an out-of-order human still takes.
bool IsTakenWhenOutOfOrder(OWcommand command)
{
    return (command >= C::Damage && command <= C::Collapse) || command == C::TimedWait ||
           command == C::Wait || (command >= C::PlayAnimation && command <= C::HoldAnimation);
}

}   // namespace

bool OWElementActorHuman::IsHeldOutOfOrder() const
{
    // A climber on a comrade's shoulders has a carrier too, but is not carried: it still takes orders.
    return IsDead() || mbUnconscious || muwNetCount != 0 || mSprite.mPosture == P::Tied ||
           (mpCarrier && mSprite.mPosture == P::Carried);
}

// Takes an element in one of four ways: refuses it, queues a further shot, passes it to the base
// class, or deals with damage itself. Damage is either applied on the spot or made the current
// element at once.
bool OWElementActorHuman::Instruct(OWSequenceElement* element)
{
    if (IsHeldOutOfOrder() && !IsTakenWhenOutOfOrder(element->mCommand)) {
        element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    // A player character that shoots already queues the next target.
    if (element->mCommand == C::ShootBow && OWcombat::IsPC(this) && GetCommand() == C::ShootBow &&
        element->mubKind == OWsequenceElementKind::Interaction) {
        // The element is finished here although nothing has been shot yet. The target waits in
        // mlistShots until SendCondolationCard launches a shot at it when the current one is done.
        if (OWElement* target = static_cast<OWSequenceElementInteraction*>(element)->mpTarget)
            mlistShots.InsertLast(target);
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return true;
    }
    if (!IsDamageCommand(element->mCommand) || element->mubKind != OWsequenceElementKind::Damage)
        return OWElementActor::Instruct(element);

    auto* damage = static_cast<OWSequenceElementDamage*>(element);
    const OWposture posture = mSprite.mPosture;
    // In these cases the blow still counts, but the current element goes on undisturbed: a body
    // already down or in the air does not fall again, and a parried blow does not interrupt the
    // parry.
    const bool withoutReaction =
        IsDown() || posture == P::Airborne ||
        (mpCurrentElement && mpCurrentElement->mPriority == OWpriority::Uninterruptible) ||
        IsParried(*damage);
    if (withoutReaction) {
        ApplyDamage(damage);
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return true;
    }

    // Damage never waits: it replaces what the human does, with no transitions.
    mbExecutionFrozen = false;
    // The element records how the human stands now, because translations read posture and state
    // from it.
    element->mPosture = posture;
    element->mActionState = mActionState;
    element->mPriority = OWpriority::Damage;
    OWSequenceElement* current = mpCurrentElement;
    // The new element is in place before the old one is stopped, so anything the stop sets off
    // finds the damage as current. Postponed elements are taken over first, while the old one
    // still has them.
    mpCurrentElement = element;
    if (current) {
        element->TakeOverPostponedSequenceElementFrom(current);
        current->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    }
    // Stopping the old element may have put another in this one's place; translating would then
    // give orders to an element that is no longer current.
    if (mpCurrentElement != element)
        return element->mState != OWsequenceState::Refused;
    Translate(element);
    // Translation may already have settled the element, and a settled state must not be
    // overwritten with Running.
    if (element->mState == OWsequenceState::Done || element->mState == OWsequenceState::Refused ||
        element->mState == OWsequenceState::Stopped)
        return element->mState != OWsequenceState::Refused;
    element->SetState(OWsequenceState::Running, OWstateFlag::FromNextStep);
    // An element without orders has nothing left to end it, so it is finished here. This happens,
    // for instance, to an unarmed human hurt in a posture that has no reaction.
    if (mpCurrentElement == element && element->mlistOrders.Size() == 0)
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    return true;
}

bool OWElementActorHuman::IsParried(const OWSequenceElementDamage& damage) const
{
    // Only sword blows can be parried, a charge never, and only while the human is in the Parrying
    // state.
    if (damage.mCommand != C::SwordDamage || damage.mSwordStrike == OWswordStrike::Charge ||
        mActionState != S::Parrying)
        return false;
    const OWElement* striker = damage.mpOrigin;
    // Without a striker there is no direction to compare with the facing.
    if (!striker)
        return false;
    const ZEGeoVector2D toStriker = striker->mSprite.mpointMapPosition - mSprite.mpointMapPosition;
    const int sector = toStriker.GetSector0to15(kZEGeoViewVerticalScale);
    // The second modulo brings negative differences back into 0 to 15. Striker in sector 1, facing
    // 14: -13 becomes 3, so the blow is parried. Striker in sector 8, facing 2: 6 is more than 4
    // and the blow lands.
    const int off = ((sector - static_cast<int>(mSprite.muwDirection)) % kSectors + kSectors) % kSectors;
    return std::min(off, kSectors - off) <= kParrySectors;
}

// First applies the damage, then chooses the orders from the result, so the reaction already knows
// whether the human is dead or unconscious.
bool OWElementActorHuman::TranslateDamageElement(OWSequenceElementDamage* damage)
{
    const OWposture before = mSprite.mPosture;
    ApplyDamage(damage);
    // The reaction must be chosen from the posture before the blow, for example to fall off a
    // ladder, so it is put back. A player character in coma is laid down instead.
    if (OWcombat::IsPC(this) && static_cast<const OWElementActorPC*>(this)->IsInComa())
        SetPosture(P::Lying);
    else
        SetPosture(before);

    const bool alive = !IsDead();
    OWElementActorHuman* hitter = OWcombat::AsHuman(damage->mpOrigin);
    switch (damage->mCommand) {
    case C::Damage:
        TranslateDamage(damage);
        if (alive && !mbUnconscious && hitter)
            OWcombat::Tell(*this, OWstimulusType::EventGothit, hitter);
        break;
    case C::SwordDamage: {
        double cut = 0.0;
        double stun = 0.0;
        // Worked out again just for the choice of reaction, which uses only the stun; the wound
        // was already taken in ApplyDamage.
        if (damage->mpSword && hitter)
            damage->mpSword->ComputeDamage(damage->mSwordStrike, *hitter, *this, cut, stun);
        // No sword means a probability of 0, which keeps the push branch below from reaching a
        // null sword.
        const uint16_t stumble =
            damage->mpSword ? damage->mpSword->GetStrikeStumbleProbability(damage->mSwordStrike) : 0;
        // The draw is 0 to 99, so a stumble value of 0 never pushes and 100 always does. Heavy
        // humans and riders are never thrown by a strike.
        if (!IsHeavy() && !IsRider() && static_cast<uint32_t>(std::rand() % 100) < stumble)
            TranslatePushDamage(damage, damage->mpSword->GetStrikeRepulsion(damage->mSwordStrike));
        else
            TranslateSwordDamage(damage, stun >= kStunning ? kStunningBlow : 0);
        if (alive && !mbUnconscious && hitter)
            OWcombat::Tell(*this, OWstimulusType::EventGothit, hitter);
        break;
    }
    case C::ArrowDamage: TranslateArrowDamage(damage); break;
    case C::StoneDamage: TranslateDamage(damage); break;
    case C::HitDamage:
        TranslateHitDamage(damage);
        if (alive && !mbUnconscious && hitter)
            OWcombat::Tell(*this, OWstimulusType::EventGothit, hitter);
        break;
    case C::CollisionDamage: TranslatePushDamage(damage, kCartPush); break;
    case C::NetDamage:
        // A net ends the fight and takes a player character out of the selection.
        QuitSwordFight();
        if (OWcombat::IsPC(this))
            if (OWMessenger* messenger = OWMessenger::GetInstance())
                messenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER,
                                                      static_cast<OWElementActorPC*>(this)));
        TranslateDamage(damage);
        break;
    default: break;
    }
    return true;
}

// Changes life, concussion and exhaustion and tells those concerned, but gives no orders. It is
// also called alone, for blows that land without a reaction. The dead take nothing more.
void OWElementActorHuman::ApplyDamage(OWSequenceElementDamage* damage)
{
    if (IsDead())
        return;
    OWElement* origin = damage->mpOrigin;
    OWElementActorHuman* striker = OWcombat::AsHuman(origin);
    // The state before the blow is kept, because the cry, the experience and the striker's
    // messages depend on what this blow changed.
    const int16_t lifeBefore = GetLifePoints();
    const uint16_t concussionBefore = muwConcussion;
    const bool wasConscious = !mbUnconscious;
    const bool wasFit = !IsOutOfOrder();

    uint32_t wound = 0;
    uint32_t concussion = 0;
    bool crying = true;
    switch (damage->mCommand) {
    case C::Damage:
        wound = damage->muwWound;
        concussion = damage->muwConcussion;
        // A strangled human makes no sound, and if an NPC dies of it, its body is flagged for
        // announcing further down.
        if (mSprite.manimCurrent == A::BeStrangled)
            crying = false;
        break;
    case C::SwordDamage: {
        // A parried blow leaves before any wound, concussion or experience; it costs only breath.
        if (IsParried(*damage)) {
            const uint16_t energy =
                damage->mpSword ? damage->mpSword->GetStrikeEnergy(damage->mSwordStrike) : 0;
            const OWthrustKind kind = damage->mpSword ? damage->mpSword->GetStrikeKind(damage->mSwordStrike)
                                                      : OWthrustKind::Straight;
            const bool heavy = kind >= OWthrustKind::PushAside && kind <= OWthrustKind::FalseCircle;
            PlayStrike(heavy ? OWStrikeKind::HeavyParry : OWStrikeKind::LightParry, striker);
            // A quarter of the strike's energy is added, up to the limit: exhaustion 95 and energy
            // 40 make 105, kept at 100.
            muwExhaustion = std::min<uint16_t>(kMaxExhaustion, muwExhaustion + energy / kParryEnergyShare);
            return;
        }
        double cut = 0.0;
        double stun = 0.0;
        if (damage->mpSword && striker)
            damage->mpSword->ComputeDamage(damage->mSwordStrike, *striker, *this, cut, stun);
        // Fractions are dropped, so a cut of 7.9 wounds for 7. The sound below uses the full
        // values: 12.5 and 12.5 reach 25 and sound heavy.
        wound = static_cast<uint32_t>(cut);
        concussion = static_cast<uint32_t>(stun);
        PlayImpact(cut + stun >= kHeavyImpact ? OWImpactKind::Heavy : OWImpactKind::Light, striker);
        // The soldier learns from what the striker is doing now: a blow that outlives its strike, or a
        // rider's charge, teaches it nothing.
        if (OWcombat::IsSoldier(this) && striker) {
            auto* soldier = static_cast<OWElementActorSoldier*>(this);
            if (soldier->mpMalignity)
                soldier->mpMalignity->MakeBadSwordstrikeExperience(striker->GetCommand(), true);
        }
        break;
    }
    case C::ArrowDamage: wound = damage->muwWound; break;
    case C::StoneDamage:
        wound = damage->muwWound;
        concussion = damage->muwConcussion;
        break;
    case C::HitDamage:
        concussion = damage->muwConcussion;
        // A heavy human feels a third, in whole numbers: 30 becomes 10 and 20 becomes 6. A harder
        // hit keeps its full strength.
        if (IsHeavy() && !damage->mbHitHarder)
            concussion /= kHeavyHitShare;
        PlayImpact(OWImpactKind::Light, striker, OWWeaponMaterial::Wood);
        break;
    case C::CollisionDamage:
        wound = damage->muwWound;
        concussion = damage->muwConcussion;
        break;
    // A net comes through here with neither wound nor concussion; its effect lies in the reaction.
    default: break;
    }
    // Comes after the sounds, so an invulnerable human is still heard being struck, and before the
    // brawl test, which then sees no added concussion.
    if (mbInvulnerable)
        wound = concussion = 0;
    // Must run before the wound is dealt, as it asks whether the human was already out of order.
    CheckIfViolationOfInternationalWar(origin);

    // A blow from its own camp that knocks an NPC out makes it a brawl's victim, before it is told.
    const bool brawl = damage->mCommand == C::HitDamage && OWcombat::IsNPC(this) && striker &&
                       striker->GetCamp() == GetCamp() && wasConscious && !IsDead() &&
                       muwConcussion + concussion >= kKnockOutConcussionLevel;
    // The concussion is added only further down, so the test above works out the coming total
    // itself. A blow that stays below the knock-out level leaves the flags alone.
    if (brawl) {
        auto* npc = static_cast<OWElementActorNPC*>(this);
        if (npc->mpBrain) {
            npc->GetBrain().mbBrawlVictim = true;
            npc->GetBrain().mbBrawlVictimHandled = false;
        }
    }

    if (wound > 0)
        GetWounded(wound, origin);
    // Capped, not cut to 16 bits: 70000 becomes 65535, where a bare cast would leave 4464.
    AddConcussionOfTheBrain(static_cast<uint16_t>(std::min<uint32_t>(concussion, UINT16_MAX)), origin);

    if (damage->mCommand == C::Damage && !crying && IsDead() && OWcombat::IsNPC(this))
        static_cast<OWElementActorNPC*>(this)->mbAnnounceBody = true;
    // A blow that changed nothing, or that struck someone already unconscious, draws no cry.
    if ((GetLifePoints() != lifeBefore || muwConcussion != concussionBefore) && wasConscious && crying)
        SayOuch();

    // Only a soldier of the enemy camp that was fit before the blow teaches anything, so hitting a
    // fallen one earns nothing. A sword blow gives 5, or 25 if it fells; an arrow gives 10, or 30.
    if (OWcombat::IsPC(striker) && OWcombat::IsSoldier(this) && GetCamp() == kEnemyCamp && wasFit) {
        const bool felled = IsDead() || mbUnconscious;
        if (damage->mCommand == C::SwordDamage)
            striker->AddExperience(OWSkillName::Fighting,
                                   kSwordExperience + (felled ? kFellingExperience : 0));
        else if (damage->mCommand == C::ArrowDamage)
            striker->AddExperience(OWSkillName::Shooting,
                                   kArrowExperience + (felled ? kFellingExperience : 0));
    }
    // A soldier that strikes hears of a kill or of a wound, never both, and of nothing when no
    // life was lost.
    if (damage->mCommand == C::SwordDamage && OWcombat::IsSoldier(striker)) {
        if (IsDead())
            OWcombat::Tell(*striker, OWstimulusType::EventLethalStrike);
        else if (GetLifePoints() < lifeBefore)
            OWcombat::Tell(*striker, OWstimulusType::EventGoodStrike);
    }
}

// Takes the sound of the striker's own weapon, or wood without a striker. A punch calls the other
// overload and names wood itself.
void OWElementActorHuman::PlayImpact(OWImpactKind kind, const OWElementActorHuman* striker) const
{
    PlayImpact(kind, striker, striker ? striker->GetWeaponMaterial() : OWWeaponMaterial::Wood);
}

void OWElementActorHuman::PlayImpact(OWImpactKind kind, const OWElementActorHuman*,
                                     OWWeaponMaterial weapon) const
{
    if (OWSound* sound = OWSound::mpSound)
        sound->PlayImpactFx(kind, weapon, GetArmorMaterial(), mSprite.mpointMapPosition);
}

void OWElementActorHuman::PlayStrike(OWStrikeKind kind, const OWElementActorHuman* striker) const
{
    if (OWSound* sound = OWSound::mpSound)
        sound->PlayStrikeFx(kind, striker ? striker->GetWeaponMaterial() : OWWeaponMaterial::Wood,
                            GetWeaponMaterial(), mSprite.mpointMapPosition);
}

void OWElementActorHuman::CheckIfViolationOfInternationalWar(OWElement* origin)
{
    if (!OWcombat::IsPC(origin) || !OWEngine::mpEngine)
        return;
    // Harming a civilian always counts. Anyone else counts only when already out of order, so
    // striking a soldier who can still fight is no violation.
    if (!IsCivilian(GetKind()) && !IsOutOfOrder())
        return;
    for (OWElementActorNPC* npc : OWEngine::mpEngine->marrayNPCs) {
        // Only an NPC with a brain that detects the culprit changes its disposition.
        if (npc->mpBrain && npc->IsDetecting180Degrees(static_cast<OWElementActorHuman*>(origin)))
            npc->GetBrain().mulDispositionLevel = kWitnessedViolation;
    }
}

// The translations share one rule: the first case that fits decides.
void OWElementActorHuman::AppendReaction(OWSequenceElementDamage* damage, Reaction reaction, float push)
{
    const OWposture posture = mSprite.mPosture;
    // Comes first, so that even a dead or unconscious climber comes down to the foot of the lift
    // instead of falling where it hangs.
    if (posture == P::OnLadder || posture == P::OnWall) {
        TranslateLadderWallFall(damage);
        return;
    }
    if (mSprite.manimCurrent == A::BeStrangled && IsDead()) {
        // The body takes its final posture directly. No order is added, so Instruct finishes the
        // element at once.
        SetStates(P::DeadOnBack, S::Idle);
        return;
    }
    // Falls without getting up again.
    if (IsDead() || mbUnconscious || muwNetCount != 0) {
        const bool net = damage->mCommand == C::NetDamage;
        float away = 0.0f;
        // An arrow that kills pushes the body 20 and a cart 40. A net, or damage without an
        // origin, pushes it 0.
        if (!net && damage->mpOrigin)
            away = reaction == Reaction::Push ? push : kFallPush;
        AppendFall(damage, away, OWflightstyle::ByAnimation);
        return;
    }
    // Still conscious after the push, the human gets up, and takes up its weapon again only if
    // opponents remain.
    if (reaction == Reaction::Push) {
        AppendFall(damage, push, OWflightstyle::ByAnimation);
        AppendOrder(damage, A::GetUp);
        if (mlistOpponents.Size() != 0)
            AppendOrder(damage, A::RecoverArmed);
        return;
    }
    // An armed human is hurt, stunned if the blow was strong enough, and then returns to its
    // guard, in that order.
    if (IsArmed()) {
        AppendOrder(damage, A::HurtArmed);
        if (reaction == Reaction::Stunned)
            AppendOrder(damage, A::Stunned);
        AppendOrder(damage, A::RecoverArmed);
        return;
    }
    if (mActionState >= S::BowAimed && mActionState <= S::BowAimedDown) {
        AppendOrder(damage, A::HurtWithBow);
        return;
    }
    // Other postures get no order at all; the damage has been taken all the same.
    if (posture == P::Upright)
        AppendOrder(damage, A::Hurt);
}

void OWElementActorHuman::AppendFall(OWSequenceElement* element, float push, OWflightstyle style)
{
    auto* order = new OWOrder;
    order->mAnimation = A::FallBackward;
    order->mbFlag2 = false;
    order->mfParameter = push;
    order->mbFlag3 = style == OWflightstyle::ByHeight;
    // Only a damage element knows what caused the fall; for any other kind the order has no
    // origin.
    const OWElement* origin = element->mubKind == OWsequenceElementKind::Damage
                                  ? static_cast<OWSequenceElementDamage*>(element)->mpOrigin
                                  : nullptr;
    order->mpElement = const_cast<OWElement*>(origin);
    // The fall starts from where the human stands now; the distance travels separately in
    // mfParameter.
    order->mPoint = mSprite.mpointMapPosition;
    element->InsertOrderAsLast(order);
}

// Also reached from the Collapse command, so it must not assume that ApplyDamage has run.
void OWElementActorHuman::TranslateDamage(OWSequenceElementDamage* damage)
{
    AppendReaction(damage, Reaction::Plain, 0.0f);
}

void OWElementActorHuman::TranslateSwordDamage(OWSequenceElementDamage* damage, uint32_t flags)
{
    // Only the stunning bit of flags is looked at.
    AppendReaction(damage, (flags & kStunningBlow) != 0 ? Reaction::Stunned : Reaction::Plain, 0.0f);
}

void OWElementActorHuman::TranslateArrowDamage(OWSequenceElementDamage* damage)
{
    AppendReaction(damage, Reaction::Plain, 0.0f);
}

void OWElementActorHuman::TranslateHitDamage(OWSequenceElementDamage* damage)
{
    AppendReaction(damage, Reaction::Plain, 0.0f);
}

void OWElementActorHuman::TranslatePushDamage(OWSequenceElementDamage* damage, uint32_t push)
{
    // The push is used by AppendReaction whether the human gets up again or stays down.
    AppendReaction(damage, Reaction::Push, static_cast<float>(push));
}

void OWElementActorHuman::TranslateRoll(OWSequenceElement* element)
{
    auto* order = new OWOrder;
    order->mAnimation = A::GetUp;
    order->mbFlag2 = false;
    // This roll ends at once for a human that cannot get up.
    order->mbFlag4 = true;
    element->InsertOrderAsLast(order);
}

// Brings a climber down to the lowest door of its lift and ends with the roll. If no lift or no
// such door is found, only the roll is left.
void OWElementActorHuman::TranslateLadderWallFall(OWSequenceElement* element)
{
    auto* lift = static_cast<OWSectorLift*>(mpOccupiedLift);
    // A human that occupies no lift may still stand in a lift's sector, which then serves instead.
    if (!lift && mSprite.mpSector && mSprite.mpSector->HasKind(OWsectorType::Lift))
        lift = static_cast<OWSectorLift*>(mSprite.mpSector);
    // The lift is looked up before it is released, as mpOccupiedLift is the first place to find
    // it.
    ReleaseLift();
    if (lift) {
        if (const OWDoor* door = lift->mpLowestDoor) {
            // Layer and sector switch to the A side of the door, to match the landing point
            // mPointA given to the order.
            ChangeLayerAndSector(door->muwLayerA, door->mpAreaA);
            auto* order = new OWOrder;
            order->mAnimation = A::FallBackward;
            order->mbFlag2 = false;
            // The same flag that AppendFall sets for a fall by height.
            order->mbFlag3 = true;
            order->mPoint = door->mPointA;
            element->InsertOrderAsLast(order);
        }
    }
    TranslateRoll(element);
}

// Moves the human to a spot where a lying body fits. Without a grid or a free place it stays where
// it is.
void OWElementActorHuman::FindPlaceToDie()
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return;
    const ZEGeoBoundingBox2D& lying = mSprite.GetMoveBox(P::Lying);
    const ZEGeoVector2D at(mSprite.mpointMapPosition);
    // The lying box is relative to the human, so it is shifted to the map position before the grid
    // is asked.
    ZEGeoBoundingBox2D box(lying.GetMin() + at, lying.GetMax() + at);
    if (!grid->FindAutorizedPosition(box, mSprite.muwLayer))
        return;
    // The grid adjusts the box itself, and its centre becomes the new position; the other
    // positions are then derived from it.
    mSprite.SetPositionMap(box.GetCenter());
    mSprite.ComputePositionAll();
}
