/*
 * Builds the yard for the fight tests from fixed tables: SetUp adds the animation rows of a fight
 * to those of the base class, and Fighter then puts an armed soldier there who can play them. The
 * two soldier profiles belong to the fixture and are shared by the fighters of a camp. Time is
 * driven by TickAll, which lets the base class tick first and then gives the elements that are no
 * actors their turn. TearDown clears the engine's actor list, which Fighter fills, before the base
 * class takes down the rest.
 */
#include "CombatLevel.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

#include <array>
#include <vector>

namespace {

using A = OWanimation;

// In each row of the table the action lies below the frame count, and rows of a single frame have
// action 0.
struct Row
{
    OWanimation mAnimation;
    uint16_t muwFrames;
    uint16_t muwWait;
    uint16_t muwAction;
};
// Strikes 0, 1, 3 and 4 are quick, the others slow; a parry is raised faster than any strike lands.
constexpr std::array kCombatRows{
    Row{A::Hurt, 4, 0, 2},
    Row{A::FallBackward, 4, 0, 2},
    Row{A::GetUp, 4, 0, 2},
    Row{A::Lying, 1, 0, 0},
    Row{A::Dead, 1, 0, 0},
    Row{A::DeadOnBack, 1, 0, 0},
    Row{A::Tied, 1, 0, 0},
    Row{A::DrawSword, 4, 0, 2},
    Row{A::SheatheSword, 4, 0, 2},
    Row{A::SwordIdle, 1, 0, 0},
    Row{A::StrikeA, 8, 1, 5},
    Row{A::StrikeB, 8, 1, 5},
    Row{A::StrikeC, 12, 1, 7},
    Row{A::StrikeD, 8, 1, 5},
    Row{A::StrikeE, 8, 1, 5},
    Row{A::StrikeF, 12, 1, 7},
    Row{A::StrikeG, 12, 1, 7},
    Row{A::StrikeH, 12, 1, 7},
    Row{A::StrikeI, 12, 1, 7},
    Row{A::StartParry, 3, 0, 1},
    Row{A::Parry, 1, 0, 0},
    Row{A::StopParry, 3, 0, 1},
    Row{A::HurtArmed, 4, 1, 2},
    Row{A::RecoverArmed, 4, 1, 2},
    Row{A::Weak, 2, 0, 0},
    Row{A::Stunned, 2, 0, 0},
    Row{A::TakeBow, 4, 0, 2},
    Row{A::PutBowAway, 4, 0, 2},
    Row{A::AimBow, 1, 0, 0},
    Row{A::AimBowUp, 1, 0, 0},
    Row{A::ShootBow, 6, 0, 3},
    Row{A::ShootBowUp, 6, 0, 3},
    Row{A::HurtWithBow, 4, 0, 2},
    Row{A::FinishOff, 6, 0, 3},
    Row{A::WakeHuman, 6, 0, 3},
    Row{A::Hit, 6, 0, 3},
    Row{A::RaiseShield, 3, 0, 1},
    Row{A::HoldShield, 1, 0, 0},
    Row{A::LowerShield, 3, 0, 1},
    // A soldier called to a fight takes his guard stance first.
    Row{A::EnterStance, 4, 0, 2},
    Row{A::LeaveStance, 4, 0, 2},
    Row{A::StanceIdle, 1, 0, 0},
};

struct Strike
{
    OWthrustKind kind;
    OWWeaponThrustDirection direction;
    uint16_t stun, cut, minimal, maximal, initial, final, repulsion, stumble, energy;
};
using K = OWthrustKind;
using D = OWWeaponThrustDirection;
// The position in the table is the number of the strike, so the order must stay. Entry 2, for
// example, stuns 30, cuts 6, reaches from 0 to 55, has both angles at 45, repels 35, makes stumble
// with 50 and costs 22 energy. Left and right twins share their numbers.
constexpr std::array<Strike, 10> kStrikes{
    Strike{K::Straight, D::None, 0, 14, 0, 65, 0, 0, 0, 0, 8},
    Strike{K::Straight, D::None, 10, 18, 0, 60, 0, 0, 0, 0, 14},
    Strike{K::PushAside, D::None, 30, 6, 0, 55, 45, 45, 35, 50, 22},
    Strike{K::Lateral, D::Left, 4, 13, 0, 62, 60, 45, 0, 0, 10},
    Strike{K::Lateral, D::Right, 4, 13, 0, 62, 60, 45, 0, 0, 10},
    Strike{K::FalseHalfCircle, D::Left, 8, 18, 0, 65, 90, 90, 25, 10, 22},
    Strike{K::FalseHalfCircle, D::Right, 8, 18, 0, 65, 90, 90, 25, 10, 22},
    Strike{K::FalseCircle, D::Left, 12, 22, 0, 65, 180, 180, 30, 25, 35},
    Strike{K::FalseCircle, D::Right, 12, 22, 0, 65, 180, 180, 30, 25, 35},
    Strike{K::Straight, D::None, 25, 30, 0, 70, 0, 0, 40, 60, 0},
};

}   // namespace

OWHtHWeaponProfile CombatLevel::GangSword()
{
    OWHtHWeaponProfile sword;
    // The tests of combat places count on a reach of 40 and a combat distance of 60, so changing
    // these ranges shifts the places and costs they expect.
    const uint16_t ranges[OWHtHWeaponProfile::kRangeCount] = {55, 40, 60, 100, 30, 20, 20, 0, 0, 0, 20};
    for (int i = 0; i < OWHtHWeaponProfile::kRangeCount; ++i)
        sword.ranges[i] = ranges[i];
    for (size_t k = 0; k < kStrikes.size(); ++k) {
        const Strike& s = kStrikes[k];
        OWStrikeProfile& strike = sword.strikes[k];
        strike.target = OWthrustTarget::Chest;
        strike.kind = s.kind;
        strike.direction = s.direction;
        strike.stunningEffect = s.stun;
        strike.cuttingEffect = s.cut;
        strike.minimalDistance = s.minimal;
        strike.maximalDistance = s.maximal;
        strike.initialAngle = s.initial;
        strike.finalAngle = s.final;
        strike.repulsion = s.repulsion;
        strike.stumbleProbability = s.stumble;
        strike.energy = s.energy;
    }
    return sword;
}

OWBowProfile CombatLevel::SampleBow()
{
    OWBowProfile bow;
    auto& direct = bow.shootTypes[static_cast<int>(OWBowShootType::Direct)];
    direct.range = 300;
    direct.damage = 60;
    // Along a row the chance never rises, and from one row to the next it never falls: the last
    // column goes 20, 45, 85.
    const uint16_t chances[3][6] = {
        {90, 80, 65, 50, 35, 20}, {100, 95, 85, 75, 60, 45}, {100, 100, 100, 95, 90, 85}};
    for (int s = 0; s < 3; ++s)
        for (int d = 0; d < 6; ++d)
            direct.hitChance[s][d] = chances[s][d];
    return bow;
}

void CombatLevel::SetUp()
{
    ActorLevel::SetUp();
    // AddRows takes the action before the wait, the other way round than Row lists them: StrikeA,
    // with 8, 1, 5, is passed as 8, 0, 5, 1.
    for (const Row& row : kCombatRows)
        AddRows(row.mAnimation, row.muwFrames, 0, row.muwAction, row.muwWait);
}

void CombatLevel::TearDown()
{
    mpEngine->marrayActors.Destroy();
    ActorLevel::TearDown();
}

void CombatLevel::TickAll()
{
    Tick();
    // The elements are gathered first, so that an Hourglass which adds or removes elements does
    // not disturb the walk over the engine's list. One added meanwhile gets its first turn at the
    // next TickAll.
    std::vector<OWElement*> others;
    for (OWElement* element : mpEngine->marrayElements)
        if (!IsActor(element->GetKind()))
            others.push_back(element);
    for (OWElement* element : others)
        element->Hourglass();
}

bool CombatLevel::RunAllUntil(const std::function<bool()>& done, int ticks)
{
    // The condition is asked before each tick and once more after the last, so one that already
    // holds costs no tick, and with 3 ticks it is asked at most 4 times.
    for (int tick = 0; tick < ticks; ++tick) {
        if (done())
            return true;
        TickAll();
    }
    return done();
}

OWElementActorSoldier* CombatLevel::Fighter(const ZEGeoPoint2D& at, uint16_t facing, uint32_t camp)
{
    auto* soldier = static_cast<OWElementActorSoldier*>(Walker(at));
    // This replaces all flags of the profile at each call, whichever camp is asked for, so a test
    // that wants further flags on it must set them after its last Fighter. A camp other than 0
    // counts as 1.
    mProfiles[1].flags = ZEFlags<OWsoldierFlag>(OWsoldierFlag::Camp);
    soldier->GetMalignity().mpProfile = &mProfiles[camp != 0 ? 1 : 0];
    // The tests move these fighters themselves, as a script that has locked their brains would.
    soldier->GetMalignity().mbScriptLocked = true;
    soldier->mpSword = std::make_unique<OWSword>(&mSword);
    soldier->muwLifePoints = 100;
    soldier->mSprite.muwDirection = facing;
    // The wanted direction is set along with the present one, so the soldier starts with no turn
    // pending.
    soldier->mSprite.muwWantedDirection = facing;
    mpEngine->marrayActors.InsertLast(soldier);
    return soldier;
}

void CombatLevel::GiveBow(OWElementActorHuman& human)
{
    // A bow the human already holds is destroyed by the assignment.
    human.mpBow = std::make_unique<OWBow>(&mBow);
}
