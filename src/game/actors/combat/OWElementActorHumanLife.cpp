// A human's life: wounds and death, knock-outs and waking, exhaustion, and the tick that heals, tires,
// keeps the fight in reach, holds the shield and finishes what damage left undone.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sprites/OWSprite.h"

#include <algorithm>

namespace {

using P = OWposture;
using C = OWcommand;

// SetConcussionOfTheBrain cuts higher values down to this.
constexpr uint16_t kMaxConcussion = 300;
// At this much concussion a human passes out, and at this little one wakes again.
constexpr uint16_t kKnockOutConcussion = 70;
constexpr uint16_t kWakeConcussion = 30;
// Healing stops here while the human is tied, carried or netted.
constexpr uint16_t kHeldConcussion = 31;
// Healing is summed in thousandths of a point, and HealConcussion carries the remainder from tick
// to tick.
constexpr uint32_t kHealingUnit = 1000;
constexpr int32_t kFullLife = 100;
constexpr uint32_t kExhaustionPeriod = 5;
constexpr uint16_t kEnduringEndurance = 50;
// Where a rising number starts, above the human.
const ZEGeoPoint3D kRisingNumberPoint(0.0f, 0.0f, 2.0f);

// This test and the loop in HasDamageUnderWay both lean on the order of OWcommand: the damage
// commands must stand together from Damage to Collapse.
bool IsDamageCommand(OWcommand command)
{
    return command >= C::Damage && command <= C::Collapse;
}

bool IsStrikeCommand(OWcommand command)
{
    return command >= C::StrikeA && command <= C::StrikeI;
}

// Without an engine the frame reads 0, and SetLifePoints then shows no rising number.
uint32_t CurrentFrame()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->mulFrame : 0;
}

void AddTitbit(OWElementActorHuman& human, OWtitbitKind kind, uint16_t value, const ZEGeoPoint3D& point)
{
    if (OWTitbits* titbits = OWTitbits::mpTitbitsManager)
        titbits->AddTitbit(point, human.mSprite.muwLayer, kind, &human, value, nullptr, false);
}

}   // namespace

namespace OWcombat {

// The brain thinks about the stimulus before this returns. Humans that are no NPC, and NPCs
// without a brain, are passed over, so callers need not check for them.
void Tell(OWElementActorHuman& human, OWstimulusType type, OWElement* about)
{
    if (!IsNPC(&human))
        return;
    auto& npc = static_cast<OWElementActorNPC&>(human);
    if (!npc.mpBrain)
        return;
    OWStimulus stimulus;
    stimulus.mType = type;
    if (about) {
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.minfo.mpElement = about;
    }
    npc.GetBrain().Think(stimulus);
}

float GroundDistance(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b)
{
    return ZEGeoVector2D(b.x - a.x, b.y - a.y).Norm(kZEGeoViewVerticalScale);
}

}   // namespace OWcombat

// A kind that kept the plain GetLifePoints, which returns 0, would count as dead from the start,
// and SetLifePoints would refuse it any change.
bool OWElementActorHuman::IsDead() const
{
    return GetLifePoints() <= 0;
}

// The kinds keep the life: the plain human has none to lose.
int16_t OWElementActorHuman::GetLifePoints() const
{
    return 0;
}

int16_t OWElementActorHuman::GetMaxLifePoints() const
{
    return 0;
}

// Airborne is not among these postures, so Settle has to test for it separately before it lets
// anyone collapse.
bool OWElementActorHuman::IsDown() const
{
    switch (mSprite.mPosture) {
    case P::Lying:
    case P::Dead:
    case P::DeadOnBack:
    case P::UnderNet:
    case P::Tied:
    case P::Carried: return true;
    default: return false;
    }
}

// Works by the order of OWactionState: a sword state placed outside SwordIdle to ParryingAlternate
// would not count as armed.
bool OWElementActorHuman::IsArmed() const
{
    return mActionState >= OWactionState::SwordIdle && mActionState <= OWactionState::ParryingAlternate;
}

bool OWElementActorHuman::IsOutOfOrder() const
{
    if (IsDead() || mbUnconscious || muwNetCount != 0 || mSprite.mPosture == P::Carried ||
        mSprite.mPosture == P::Tied)
        return true;
    return OWcombat::IsPC(this) && static_cast<const OWElementActorPC*>(this)->IsInComa();
}

bool OWElementActorHuman::CanHaveUnconsciousStars() const
{
    return mbUnconscious && !IsDead() && mSprite.mPosture != P::Carried && mSprite.mPosture != P::Tied &&
           !mbBlip && !IsInsideBuilding();
}

// Wounds and healing both end here. The dead are turned away first, so healing cannot bring anyone
// back and Kill is not run a second time. A forced change gets past invulnerability and shows no
// number; a gain in life passes even when it is not forced.
void OWElementActorHuman::SetLifePoints(int32_t points, OWElement* origin, bool forced)
{
    if (IsDead())
        return;
    const int32_t life = GetLifePoints();
    if (points < life && mbInvulnerable && !forced)
        return;
    const int32_t stored = std::max<int32_t>(points, 0);
    // The new life is stored before Kill runs, so that IsDead already holds for whatever Kill
    // calls.
    StoreLifePoints(static_cast<int16_t>(std::min<int32_t>(stored, INT16_MAX)));
    if (stored < life && !forced && CurrentFrame() != 0)
        AddTitbit(*this, OWtitbitKind::RisingNumber, static_cast<uint16_t>(life - stored),
                  kRisingNumberPoint);
    if (stored == 0)
        Kill(origin);
}

// A kind that keeps life must store here what its GetLifePoints reads back, or the human would be
// killed without counting as dead.
void OWElementActorHuman::StoreLifePoints(int16_t) {}

void OWElementActorHuman::GetWounded(uint32_t wound, OWElement* origin)
{
    const int32_t life = GetLifePoints();
    // The comparison comes before the subtraction, so a huge unsigned wound cannot wrap round:
    // life 40 with a wound of 55 gives 0, with a wound of 15 it gives 25.
    const int32_t left =
        wound >= static_cast<uint32_t>(std::max(life, 0)) ? 0 : life - static_cast<int32_t>(wound);
    SetLifePoints(left, origin, false);
}

// The sum is made in 32 bits and capped at 100, so 95 healed by 20 gives 100. It is forced, which
// keeps the rising number away.
void OWElementActorHuman::Heal(int16_t points)
{
    SetLifePoints(static_cast<int16_t>(std::min<int32_t>(GetLifePoints() + points, kFullLife)), nullptr,
                  true);
}

// Takes the human out of the fight but leaves his posture alone; Settle brings the body down on a
// later pass. The concussion is cleared so that death and unconsciousness do not hold together.
void OWElementActorHuman::Kill(OWElement*)
{
    QuitSwordFight();
    ClearShootList();
    UpdateLeftCombatNeighbour(nullptr);
    UpdateRightCombatNeighbour(nullptr);
    muwConcussion = 0;
    mbUnconscious = false;
}

// The gap between the two thresholds keeps a human from flickering between states: at 50 one who
// is awake stays awake, and one who is out stays out. Invulnerability stops a rise that is not
// forced, never a fall.
void OWElementActorHuman::SetConcussionOfTheBrain(uint16_t value, OWElement*, bool forced)
{
    if (IsDead())
        return;
    if (value > muwConcussion && mbInvulnerable && !forced)
        return;
    muwConcussion = std::min(value, kMaxConcussion);
    if (!mbUnconscious && muwConcussion >= kKnockOutConcussion) {
        mbUnconscious = true;
        QuitSwordFight();
        ClearShootList();
        AddTitbit(*this, OWtitbitKind::UnconsciousStars, 0, ComputeStarsPoint());
    } else if (mbUnconscious && muwConcussion <= kWakeConcussion) {
        mbUnconscious = false;
        // Waking wipes out what is left, so healing from 31 to 30 ends at 0 and the loop in
        // HealConcussion stops there.
        muwConcussion = 0;
        if (OWcombat::IsNPC(this))
            static_cast<OWElementActorNPC*>(this)->BlinkEnemy(nullptr);
        // Someone in another posture, such as tied, wakes without getting up.
        if (mSprite.mPosture == P::Lying)
            OWSequenceManager::mpInstance->LaunchSequenceElement("", 0,
                                                                 new OWSequenceElement(1, C::Recover, this));
    }
}

void OWElementActorHuman::AddConcussionOfTheBrain(uint16_t amount, OWElement* origin)
{
    if (amount == 0)
        return;
    // The sum is capped before it is narrowed to 16 bits: 250 and 100 more give 300.
    SetConcussionOfTheBrain(static_cast<uint16_t>(std::min<uint32_t>(muwConcussion + amount, kMaxConcussion)),
                            origin, false);
}

uint16_t OWElementActorHuman::GetConcussionHealingSpeed() const
{
    return 0;
}

void OWElementActorHuman::AddExperience(OWSkillName skill, uint32_t points)
{
    if (mpHumanStatus)
        mpHumanStatus->AddExperience(skill, points);
}

// A player character's skill comes from his status, or is 0 without one. For others, a skill that
// is not Fighting is answered with the shooting ability.
uint16_t OWElementActorHuman::GetSkill(OWSkillName skill) const
{
    if (OWcombat::IsPC(this))
        return mpHumanStatus ? static_cast<uint16_t>(mpHumanStatus->GetCapacity(skill)) : 0;
    return skill == OWSkillName::Fighting ? GetFightingAbility() : GetShootingAbility();
}

OWWeaponMaterial OWElementActorHuman::GetWeaponMaterial() const
{
    return OWWeaponMaterial::Wood;
}

OWArmorMaterial OWElementActorHuman::GetArmorMaterial() const
{
    return OWArmorMaterial::Leather;
}

// Healing comes before Settle, so a human who wakes in this tick is no longer made to collapse as
// unconscious. The shield's active flag is renewed before it decides whether the shield is moved.
void OWElementActorHuman::CombatHourglass()
{
    if (OWSprite::IsWorldFrozen())
        return;
    HealConcussion();
    Tire();
    UpdateSwordfightDistance();
    if (mpShield) {
        mpShield->mbActive =
            mActionState >= OWactionState::ShieldHeld && mActionState <= OWactionState::ShieldWalking;
        if (mpShield->mbActive)
            UpdateShield();
    }
    Settle();
    SheatheWhenIdle();
}

void OWElementActorHuman::HealConcussion()
{
    if (muwConcussion == 0)
        return;
    if (OWcombat::IsPC(this) && static_cast<const OWElementActorPC*>(this)->IsInComa())
        return;
    // A held human stops at 31, one point above the waking threshold, so healing alone does not
    // wake him while he is held.
    const bool held = mSprite.mPosture == P::Tied || mSprite.mPosture == P::Carried || muwNetCount != 0;
    if (held && muwConcussion <= kHeldConcussion)
        return;
    // With a rest of 900 and a speed of 250 the sum is 1150: one point heals and 150 is kept for
    // the next tick.
    uint32_t rest = muwConcussionRest + GetConcussionHealingSpeed();
    while (rest >= kHealingUnit && muwConcussion > 0) {
        rest -= kHealingUnit;
        SetConcussionOfTheBrain(static_cast<uint16_t>(muwConcussion - 1), nullptr, false);
        if (held && muwConcussion <= kHeldConcussion)
            break;
    }
    muwConcussionRest = static_cast<uint16_t>(muwConcussion == 0 ? 0 : rest % kHealingUnit);
}

// Lowers exhaustion, on frames divisible by five and not during a strike. The fall is 2 out of a
// fight or with endurance above 50, otherwise 1, and it stops at 0.
void OWElementActorHuman::Tire()
{
    if (CurrentFrame() % kExhaustionPeriod != 0 || muwExhaustion == 0)
        return;
    if (IsStrikeCommand(GetCommand()))
        return;
    const uint16_t fall = (GetEndurance() > kEnduringEndurance || mlistOpponents.Size() == 0) ? 2 : 1;
    muwExhaustion = muwExhaustion > fall ? static_cast<uint16_t>(muwExhaustion - fall) : 0;
}

// Looks at the current element, the ones postponed behind it and those the manager is about to
// launch. Settle depends on the last: without it, a collapse still waiting to start would be
// launched again on the next tick.
bool OWElementActorHuman::HasDamageUnderWay() const
{
    const OWcommand command = GetCommand();
    if (mpCurrentElement && IsDamageCommand(command))
        return true;
    for (const OWSequenceElement* waiting = mpCurrentElement ? mpCurrentElement->mpPostponed : nullptr;
         waiting; waiting = waiting->mpPostponed) {
        if (IsDamageCommand(waiting->mCommand))
            return true;
    }
    const OWSequenceManager* manager = OWSequenceManager::mpInstance;
    for (uint32_t c = static_cast<uint32_t>(C::Damage); c <= static_cast<uint32_t>(C::Collapse); ++c) {
        if (manager->SequenceElementIsAboutToBeLaunched(this, static_cast<OWcommand>(c)))
            return true;
    }
    return false;
}

void OWElementActorHuman::LaunchCommand(OWcommand command, OWpriority priority)
{
    auto* element = new OWSequenceElement(1, command, this);
    element->mPriority = priority;
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

// Brings posture into line with life, consciousness and net once no damage is left to do so. At
// most one correction is made per call, and the dead are dealt with before the netted.
void OWElementActorHuman::Settle()
{
    const OWposture posture = mSprite.mPosture;
    // Carried and airborne humans are left alone; ExecuteFall chooses the posture itself on
    // landing.
    if (mbExecutionFrozen || posture == P::Carried || posture == P::Airborne || HasDamageUnderWay())
        return;
    const bool dead = IsDead();
    if ((dead || mbUnconscious) && !IsDown()) {
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0, new OWSequenceElementDamage(1, C::Collapse, this, uint16_t{0}, uint16_t{0}));
        return;
    }
    if (dead && (posture == P::Lying || posture == P::UnderNet || posture == P::Tied)) {
        SetStates(P::DeadOnBack, OWactionState::Idle);
        Wait(OWpriority::Wait);
        return;
    }
    if (mbUnconscious && posture == P::UnderNet) {
        SetStates(P::Lying, OWactionState::Idle);
        Wait(OWpriority::Wait);
        return;
    }
    if (!dead && !mbUnconscious && muwNetCount != 0 && !IsDown())
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0, new OWSequenceElementDamage(1, C::NetDamage, this, static_cast<OWElement*>(nullptr)));
}

// Draws or puts away the sword when the opponents list and the action state disagree. Commands
// about to be launched are checked first, or the same one would be queued again on the next tick.
void OWElementActorHuman::SheatheWhenIdle()
{
    const OWSequenceManager* manager = OWSequenceManager::mpInstance;
    const OWcommand command = GetCommand();
    const bool fighting = mlistOpponents.Size() != 0;
    if (IsArmed() && !fighting && !manager->SequenceElementIsAboutToBeLaunched(this, C::EnterSwordfight) &&
        !manager->SequenceElementIsAboutToBeLaunched(this, C::QuitSwordfight)) {
        const bool pcIdle = OWcombat::IsPC(this) && (command == C::Wait || command == C::MoveAlongPath);
        // A soldier waits for his brain to reach the quitting substate; a player character needs
        // only to be waiting or walking a path.
        const bool soldierDone = OWcombat::IsSoldier(this) && command == C::Wait &&
                                 static_cast<const OWElementActorNPC*>(this)->mpBrain &&
                                 static_cast<const OWElementActorNPC*>(this)->GetBrain().mSubstate ==
                                     OWsubstate::AttackingQuittingSwordfight;
        if (pcIdle || soldierDone)
            LaunchCommand(C::QuitSwordfight, OWpriority::Preferred);
        return;
    }
    if (OWcombat::IsPC(this) && fighting && !IsArmed() && command == C::Wait &&
        !manager->SequenceElementIsAboutToBeLaunched(this, C::EnterSwordfight))
        LaunchCommand(C::EnterSwordfight, OWpriority::Unset);
}
