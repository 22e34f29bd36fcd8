// Life, damage and the fight: what each kind of damage does to a soldier, the sword's numbers, a strike
// that lands and one that is parried, an arrow that kills and a shield that stops it, the knocked-out
// who wake unless tied, a fight that goes on after a save, and the enemy soldiers a won mission spared.
#include "CombatLevel.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWMissionStat.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWOrder.h"
#include "game/sight/OWSightObstacle.h"
#include "sampledata/tables/SDWriteTables.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

// Directions count sixteen sectors clockwise from 0, which is up the map, so 4 looks right and 12
// left, half a turn apart.
constexpr uint16_t kRight = 4;
constexpr uint16_t kLeft = 12;

// Deleter for the temporary streams: it closes them even when a failed ASSERT leaves the test
// early. A unique_ptr skips its deleter for a null pointer, so a stream that could not be opened
// is not closed.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}   // namespace

// Each row gets a fresh victim and striker facing each other 40 apart, deals one damage straight
// to the victim without any strike or shot, and reads the result twice: life, concussion and first
// order a tick later, posture once the damage's command has run out.
TEST_F(CombatLevel, EachKindOfDamageHasItsOutcome)
{
    mProfiles[0].fightingAbility = mProfiles[1].fightingAbility = 50;
    const struct
    {
        const char* what;
        // The element needs its victim and striker when it is built, and these exist only once the
        // loop has made them, so a row holds a function that builds it.
        std::function<OWSequenceElementDamage*(OWElementActorSoldier& victim, OWElementActorSoldier& striker)>
            make;
        bool invulnerable;
        uint16_t nets;
        int16_t life;
        uint16_t concussion;
        A firstOrder;
        // Number of orders in the victim's element when it is first read. The cart's row has two
        // and ends upright, while the punch's has one and leaves him lying.
        unsigned orders;
        P settled;
    } cases[] = {
        {"a plain wound",
         [](auto& v, auto& s) { return new OWSequenceElementDamage(1, C::Damage, &v, &s, 30, 0); }, false, 0,
         70, 0, A::Hurt, 1, P::Upright},
        {"a deadly wound",
         [](auto& v, auto& s) { return new OWSequenceElementDamage(1, C::Damage, &v, &s, 120, 0); }, false, 0,
         0, 0, A::FallBackward, 1, P::DeadOnBack},
        // 14 cut at fighting ability 50, less the 30 % that the victim's sword takes off in front.
        {"a sword's straight strike",
         [](auto& v, auto& s) {
             // Worked through, (100 - 30) * 14 * 0.01 is 9.8. The fraction is dropped, nine points
             // are lost, and 91 remain.
             return new OWSequenceElementDamage(1, C::SwordDamage, &v, &s, s.mpSword.get(), OWswordStrike::A);
         },
         false, 0, 91, 0, A::Hurt, 1, P::Upright},
        {"an arrow",
         [](auto& v, auto& s) {
             // The cast gives the null pointer the arrow's type, which settles the choice among
             // the constructors that take a pointer there. The 60 points come from the number
             // beside it, so no arrow has to exist: 100 - 60 leaves 40.
             return new OWSequenceElementDamage(1, C::ArrowDamage, &v, &s,
                                                static_cast<const OWElementArrow*>(nullptr), uint16_t{60});
         },
         false, 0, 40, 0, A::Hurt, 1, P::Upright},
        {"a stone",
         [](auto& v, auto& s) { return new OWSequenceElementDamage(1, C::StoneDamage, &v, &s, 10, 20); },
         false, 0, 90, 20, A::Hurt, 1, P::Upright},
        {"a punch that knocks out",
         [](auto& v, auto& s) {
             // Both arguments are typed to pick the constructor that takes a concussion and an
             // action. The 150 goes to the concussion alone, so life stays at 100.
             return new OWSequenceElementDamage(1, C::HitDamage, &v, &s, uint16_t{150}, OWaction::Hit);
         },
         false, 0, 100, 150, A::FallBackward, 1, P::Lying},
        {"a cart",
         [](auto& v, auto& s) { return new OWSequenceElementDamage(1, C::CollisionDamage, &v, &s, 20, 0); },
         false, 0, 80, 0, A::FallBackward, 2, P::Upright},
        {"a net", [](auto& v, auto&) { return new OWSequenceElementDamage(1, C::NetDamage, &v, nullptr); },
         false, 1, 100, 0, A::FallBackward, 1, P::UnderNet},
        {"a wound to the invulnerable",
         [](auto& v, auto& s) { return new OWSequenceElementDamage(1, C::Damage, &v, &s, 30, 0); }, true, 0,
         100, 0, A::Hurt, 1, P::Upright},
    };
    float y = 60.0f;
    for (const auto& c : cases) {
        OWElementActorSoldier* victim = Fighter({100, y}, kRight);
        OWElementActorSoldier* striker = Fighter({140, y}, kLeft, 0);
        // The next pair stands 30 further down the map, clear of the places taken by the pair
        // before it.
        y += 30.0f;
        victim->mbInvulnerable = c.invulnerable;
        // The net's own damage carries neither striker nor amount, so its row starts with one net
        // already counted on the victim.
        victim->muwNetCount = c.nets;
        Tick();
        OWSequenceElementDamage* damage = c.make(*victim, *striker);
        // Copied before the element is handed over, because the wait below goes on until the
        // victim has left it, and the pointer is not used again after that.
        const OWcommand command = damage->mCommand;
        Hurt(damage);
        Tick();
        EXPECT_EQ(victim->GetLifePoints(), c.life) << c.what;
        EXPECT_EQ(victim->muwConcussion, c.concussion) << c.what;
        // Of the concussions in the table, 0 and 20 stay under the 70 and 150 goes over it. Waking
        // has a lower limit: whoever is already unconscious stays so down to 31.
        EXPECT_EQ(victim->mbUnconscious, c.concussion >= 70) << c.what;
        // Stops the test here if the victim has not taken the damage, since the checks below reach
        // into his current element.
        ASSERT_EQ(victim->GetCommand(), command) << c.what;
        EXPECT_EQ(victim->GetAnimation(), c.firstOrder) << c.what;
        EXPECT_EQ(victim->mpCurrentElement->mlistOrders.Size(), c.orders) << c.what;
        // The posture is settled only when the damage's orders have played out, so it is read
        // after the victim has left the command.
        EXPECT_TRUE(RunUntil([&] { return victim->GetCommand() != command; }, 200)) << c.what;
        EXPECT_EQ(victim->mSprite.mPosture, c.settled) << c.what;
    }
}

// Checks the sword by direct calls, with no fight and no tick: the protection by side, the damage
// of one strike, and the answers for strikes that have no row.
TEST_F(CombatLevel, TheSwordsNumbersFollowTheTable)
{
    mProfiles[1].fightingAbility = 75;
    OWElementActorSoldier* defender = Fighter({200, 250}, 0);
    OWElementActorSoldier* hero = Fighter({200, 200});
    const OWSword& sword = *hero->mpSword;
    // The defender faces up the map, where the attacker stands: the front word, unless the side strike
    // turns it to a flank.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D attacker;
        uint16_t direction{};
        uint16_t protection{};
    } sides[] = {
        {"in front", {200, 200}, 2, 30},
        {"to the right", {260, 250}, 2, 20},
        {"behind", {200, 300}, 2, 0},
        {"to the left", {140, 250}, 2, 20},
        {"a left strike from the front", {200, 200}, 0, 20},
        {"a left strike from the right", {260, 250}, 0, 0},
    };
    for (const auto& c : sides) {
        // The attacker alone is moved. The defender keeps his place at (200, 250) and his
        // direction 0, so the rows differ in nothing but the attacker's place and the strike's
        // direction.
        hero->mSprite.SetPositionMap(c.attacker);
        EXPECT_EQ(sword.GetProtection(*defender, *hero, c.direction), c.protection) << c.what;
    }
    // The last row left the attacker at the defender's right, and the damage depends on the side,
    // so he goes back to the front first.
    hero->mSprite.SetPositionMap({200, 200});
    double cut = 0.0;
    double stun = 0.0;
    sword.ComputeDamage(OWswordStrike::I, *hero, *defender, cut, stun);
    // At ability 75 the base of 22 counts 125 %. Integer division makes 27 of 27.5, and it is this
    // 27 that the protection then reduces: 80 * 27 * 0.01 gives a cut of 21.6.
    EXPECT_EQ(sword.GetStrikeCuttingEffect(OWswordStrike::I, *hero), 22u * 125u / 100u);
    // The right-hand circle comes at the defender's left.
    EXPECT_DOUBLE_EQ(cut, (100 - 20) * 27 * 0.01);
    // ComputeDamage hands back both effects as doubles and does not round them. The fraction is
    // lost later, when the points are taken from a life.
    EXPECT_DOUBLE_EQ(stun, 12.0);
    // Beyond the charge there is no row: a plain strike of the default distance.
    EXPECT_EQ(sword.GetStrikeMaximalDistance(OWswordStrike::Default), 55);
    EXPECT_EQ(sword.GetStrikeKind(OWswordStrike::None), OWthrustKind::Straight);
    EXPECT_EQ(sword.GetStrikeDirection(OWswordStrike::None), OWWeaponThrustDirection::None);
    EXPECT_EQ(sword.GetStrikeCuttingEffect(OWswordStrike::None, *hero), 0u);
}

// Asks a bow built straight on its profile, with no archer and no target, because the chance
// follows from the kind of shot, the skill and the distance passed in.
TEST_F(CombatLevel, TheBowsChanceIsInterpolatedOverSkillAndDistance)
{
    OWBow bow(&mBow);
    const struct
    {
        uint16_t skill;
        float distance;
        // Past the ends of the table the last value holds: skill 200 at 900 gives the same 85 as
        // skill 100 at 300.
        uint16_t chance;
    } cases[] = {
        {0, 0, 90}, {100, 300, 85}, {50, 60, 95}, {25, 30, 91}, {200, 900, 85}, {0, 150, 58},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bow.GetHitChance(OWBowShootType::Direct, c.skill, c.distance), c.chance)
            << c.skill << " at " << c.distance;
    EXPECT_EQ(bow.GetHitChance(OWBowShootType::Arcing, 100, 10), 0) << "no range, no chance";
}

// Plays one duel from drawing the swords to a death. Each stage waits for the one before, since a
// command launched while a fighter is still busy would not test what it is meant to.
TEST_F(CombatLevel, AStrikeLandsAndATimelyParryStopsIt)
{
    mProfiles[0].fightingAbility = mProfiles[1].fightingAbility = 50;
    OWElementActorSoldier* striker = Fighter({100, 250}, kRight, 0);
    OWElementActorSoldier* victim = Fighter({140, 250}, kLeft, 1);
    // One call binds both sides: the victim gets the striker as principal opponent without doing
    // anything himself.
    ASSERT_TRUE(striker->EnterSwordFight(victim));
    EXPECT_EQ(striker->GetPrincipalOpponent(), victim);
    EXPECT_EQ(victim->GetPrincipalOpponent(), striker);
    // Drawing the swords takes some ticks, and the strike is launched when both are out.
    ASSERT_TRUE(RunUntil([&] { return striker->IsArmed() && victim->IsArmed(); }, 100));

    Launch(new OWSequenceElementInteraction(1, C::StrikeA, striker, victim));
    ASSERT_TRUE(RunUntil([&] { return victim->GetLifePoints() < 100; }, 100));
    // Face to face at ability 50 the cut of 14 loses 30 % to the victim's sword, and of the 9.8
    // left nine points are taken.
    EXPECT_EQ(victim->GetLifePoints(), 91);
    EXPECT_EQ(striker->mLastStrike, OWswordStrike::A);
    EXPECT_EQ(victim->GetMalignity().mcommandBadStrike1, C::StrikeA) << "the victim learns the strike";
    EXPECT_GT(striker->muwExhaustion, 0);
    // The striker must have finished his strike and the victim must be over his wound, sword in
    // hand, before the parry can be tried.
    ASSERT_TRUE(RunUntil([&] { return striker->GetCommand() != C::StrikeA && victim->IsArmed(); }, 200));

    Launch(new OWSequenceElement(1, C::Parry, victim));
    ASSERT_TRUE(RunUntil([&] { return victim->GetActionState() == S::Parrying; }, 50));
    // Cleared so that whatever is read afterwards comes from the parry alone.
    victim->muwExhaustion = 0;
    Launch(new OWSequenceElementInteraction(1, C::StrikeA, striker, victim));
    // Waits for the strike's order to have started, not just for its command: a command can be
    // current before its order runs. By that moment the parry has already been paid for, two
    // points out of the strike's eight.
    ASSERT_TRUE(RunUntil(
        [&] {
            const OWOrder* order = striker->GetCurrentOrder();
            return striker->GetCommand() == C::StrikeA && order && order->mbStarted;
        },
        100));
    EXPECT_EQ(victim->GetLifePoints(), 91) << "the parry takes the blow";
    EXPECT_EQ(victim->muwExhaustion, 8 / 4) << "a quarter of the strike's energy";
    // The parry ends of itself. No command is launched to lower the sword, yet the victim is back
    // in his idle guard.
    ASSERT_TRUE(RunUntil([&] { return victim->GetActionState() == S::SwordIdle; }, 100));

    // A blow that arrives when its striker is no longer striking hurts, but teaches nothing.
    ASSERT_TRUE(RunUntil([&] { return striker->GetCommand() != C::StrikeA; }, 100));
    // Guards the premise of this stage: the blow carries strike C, so its striker must not be
    // performing that strike.
    ASSERT_NE(striker->GetCommand(), C::StrikeC);
    // This damage is made by hand, with no strike before it. Had the victim learnt from it, his
    // remembered strike would have changed from A to C.
    Hurt(new OWSequenceElementDamage(1, C::SwordDamage, victim, striker, striker->mpSword.get(),
                                     OWswordStrike::C));
    ASSERT_TRUE(RunUntil([&] { return victim->GetLifePoints() < 91; }, 10));
    EXPECT_EQ(victim->GetMalignity().mcommandBadStrike1, C::StrikeA);

    // A death without a killer. Both lists are read with no tick between, so Kill itself has to
    // clear them on the dead man's side and on his opponent's.
    victim->Kill(nullptr);
    EXPECT_EQ(striker->mlistOpponents.Size(), 0u) << "the dead leave the fight, on both sides";
    EXPECT_EQ(victim->mlistOpponents.Size(), 0u);
}

// Two shots by the same archer: the first kills an unprotected target, the second goes at a guard
// whose shield stands in its way.
TEST_F(CombatLevel, AnArrowKillsAndARaisedShieldStopsIt)
{
    mProfiles[0].shootingAbility = 100;
    OWElementActorSoldier* archer = Fighter({100, 250}, kRight, 0);
    GiveBow(*archer);
    archer->muwAmmoAmount = 5;
    OWElementActorSoldier* target = Fighter({130, 250}, kLeft, 1);
    // Written straight into the field, past the rules of SetLifePoints, to leave the target less
    // life than the usual 100.
    target->muwLifePoints = 60;
    EXPECT_EQ(archer->CanShootWithBowAt(target), OWbowReason::CanShoot);
    EXPECT_EQ(Fighter({500, 250})->CanShootWithBowAt(target), OWbowReason::Unable) << "no bow";

    archer->ShootWithBowAt(target);
    ASSERT_TRUE(RunAllUntil([&] { return target->IsDead(); }, 100));

    // A copy of the gang's sword with a shield added, so the change concerns this guard alone.
    OWHtHWeaponProfile shieldSword = GangSword();
    shieldSword.hasShield = true;
    shieldSword.shieldHeight = 40;
    shieldSword.shieldWidth = 30;
    // He holds it some way before him, between himself and the archer.
    OWElementActorSoldier* guard = Fighter({180, 350}, kLeft, 1);
    guard->mpSword = std::make_unique<OWSword>(&shieldSword);
    // The archer changes to the guard's row at 350, 80 to his left. ComputePositionAll follows so
    // that the rest of his position agrees with the new map point before he shoots.
    archer->mSprite.SetPositionMap({100, 350});
    archer->mSprite.ComputePositionAll();
    Launch(new OWSequenceElement(1, C::RaiseShieldInstantly, guard));
    // This tick takes the command and brings the guard into ShieldHeld. The shield's own flag is
    // read after a second one, when it has had time to follow the state.
    Tick();
    ASSERT_EQ(guard->GetActionState(), S::ShieldHeld);
    Tick();
    EXPECT_TRUE(guard->mpShield->mbActive) << "a shield is up in the shield's states";
    // The guard holds his shield across the line of fire, as the soldiers place it.
    guard->mpShield->UpdateBox(guard->mSprite.mpoint3DPosition, ZEGeoVector2D(-1, 0),
                               ZEGeoVector3D(30, 4, 60));
    archer->ShootWithBowAt(guard);
    // An arrow that does no harm gives no condition to wait for, so a fixed time passes instead:
    // as many ticks as the first arrow was allowed for its kill.
    for (int tick = 0; tick < 100; ++tick)
        TickAll();
    EXPECT_EQ(guard->GetLifePoints(), 100);
}

// Compares the shield's box as a single walking step leaves it with the box that UpdateShield
// computes for the place reached.
TEST_F(CombatLevel, AShieldBearerWalkingCarriesHisShieldWithHisStep)
{
    OWHtHWeaponProfile shieldSword = GangSword();
    shieldSword.hasShield = true;
    shieldSword.shieldHeight = 40;
    shieldSword.shieldWidth = 30;
    OWElementActorSoldier* guard = Fighter({180, 350}, kLeft, 1);
    guard->mpSword = std::make_unique<OWSword>(&shieldSword);
    guard->SetStates(P::Upright, S::ShieldHeld);
    guard->UpdateShield();
    // Kept by value, because the shield's box is overwritten when the guard moves.
    const ZEGeoBoundingBox3D before = guard->mpShield->mBox3D;

    // The step and the shield are one: where the walk leaves him, the shield stands before him.
    guard->mSprite.SetPositionMap({120, 350});
    guard->mSprite.ComputePositionAll();
    OWOrder order;
    order.mAnimation = OWanimation::WalkWithShield;
    order.mPoint = {60, 350};
    // The order is run directly, without a tick, so nothing but the step itself can have moved the
    // shield.
    guard->Execute(&order);
    // Taken before UpdateShield runs again. A step that placed the shield first and moved the man
    // afterwards would leave this box one step behind the one placed next.
    const ZEGeoBoundingBox3D carried = guard->mpShield->mBox3D;
    guard->UpdateShield();
    const ZEGeoBoundingBox3D& placed = guard->mpShield->mBox3D;
    // Makes sure the shield moved at all. Otherwise the two equalities below could hold for a box
    // that was never touched.
    EXPECT_NE(carried.GetMin().x, before.GetMin().x);
    EXPECT_FLOAT_EQ(carried.GetMin().x, placed.GetMin().x);
    EXPECT_FLOAT_EQ(carried.GetMax().x, placed.GetMax().x);
}

// Two men with the same concussion heal side by side, and only the tie tells them apart.
TEST_F(CombatLevel, AKnockedOutHumanWakesUnlessTied)
{
    mProfiles[1].concussionHealingSpeed = 1000;   // a point a tick
    OWElementActorSoldier* lying = Fighter({100, 250});
    OWElementActorSoldier* tied = Fighter({200, 250});
    for (OWElementActorSoldier* human : {lying, tied}) {
        human->SetStates(P::Lying, S::Idle);
        human->SetConcussionOfTheBrain(100, nullptr, false);
        ASSERT_TRUE(human->mbUnconscious);
        EXPECT_TRUE(human->IsOutOfOrder());
    }
    // Tied after he was knocked out, so both start from the same 100 points.
    tied->SetStates(P::Tied, S::Idle);
    Launch(new OWSequenceElementInteraction(1, C::StrikeA, lying, tied));
    Tick();
    EXPECT_NE(lying->GetCommand(), C::StrikeA) << "the unconscious take no orders";

    // At a point a tick the fall from 100 to the waking limit of 30 takes 70 ticks, and the rest
    // of the 400 is for getting up. The tied man reaches his 31 a tick earlier, so his value has
    // settled when it is read.
    ASSERT_TRUE(RunUntil([&] { return lying->mSprite.mPosture == P::Upright; }, 400));
    EXPECT_FALSE(lying->mbUnconscious);
    EXPECT_EQ(lying->muwConcussion, 0);
    EXPECT_TRUE(tied->mbUnconscious);
    // One point above the limit of 30 at which a man wakes, so as long as he is tied the healing
    // cannot wake him.
    EXPECT_EQ(tied->muwConcussion, 31) << "a tied human heals no further";
    EXPECT_EQ(tied->mSprite.mPosture, P::Tied);
}

// Goes through the setters directly, first on one man up to his death, then on a second for the
// limits of the concussion.
TEST_F(CombatLevel, LifeAndConcussionFollowTheirRules)
{
    OWElementActorSoldier* human = Fighter({100, 250});
    mpEngine->mulFrame = 1;
    human->mbInvulnerable = true;
    // The last argument forces the change. Without it an invulnerable man keeps what he has,
    // though a gain such as the one to 150 below still goes through.
    human->SetLifePoints(40, nullptr, false);
    EXPECT_EQ(human->GetLifePoints(), 100) << "the invulnerable lose nothing";
    human->SetLifePoints(40, nullptr, true);
    EXPECT_EQ(human->GetLifePoints(), 40) << "unless forced";
    human->SetLifePoints(150, nullptr, false);
    EXPECT_EQ(human->GetLifePoints(), 150) << "no upper cap";
    // Starting from 150, healing by 10 brings him down to 100: the limit applies to the result,
    // not just to what is added.
    human->Heal(10);
    EXPECT_EQ(human->GetLifePoints(), 100) << "healing goes to full life at most";
    human->mbInvulnerable = false;
    // In 16 unsigned bits 100 - 70000 would wrap round to 61172 and leave him alive, so the loss
    // has to be limited before it is stored.
    human->GetWounded(70000, nullptr);
    EXPECT_TRUE(human->IsDead()) << "a wound larger than 16 bits still kills";
    human->SetLifePoints(50, nullptr, true);
    EXPECT_TRUE(human->IsDead()) << "the dead stay dead";
    human->SetConcussionOfTheBrain(200, nullptr, true);
    EXPECT_EQ(human->muwConcussion, 0) << "nor are they knocked out";

    OWElementActorSoldier* other = Fighter({200, 250});
    other->AddConcussionOfTheBrain(250, nullptr);
    // Twice 250 would be 500, but the concussion stops at 300.
    other->AddConcussionOfTheBrain(250, nullptr);
    EXPECT_EQ(other->muwConcussion, 300);
    other->SetConcussionOfTheBrain(31, nullptr, false);
    EXPECT_TRUE(other->mbUnconscious);
    // At 30 he wakes, and the remainder is wiped: the field reads 0 afterwards, not 30.
    other->SetConcussionOfTheBrain(30, nullptr, false);
    EXPECT_FALSE(other->mbUnconscious);
    EXPECT_EQ(other->muwConcussion, 0);
}

// Saves two fighters in the middle of a strike, loads them into two new soldiers, removes the old
// pair, and expects the strike to land from the loaded data alone. A sword saved by pointer is
// tried at the end.
TEST_F(CombatLevel, AFightSavedAndLoadedGoesOn)
{
    // A saved sword is its row of the game's weapon table.
    TemporaryFolder data;
    const std::filesystem::path previous = std::filesystem::current_path();
    // SDWriteTables gets a relative folder, so the working directory is the temporary one during
    // the call. Everything afterwards uses full paths.
    std::filesystem::current_path(data.Path());
    ASSERT_TRUE(SDWriteTables("Data"));
    std::filesystem::current_path(previous);
    OWProfileManager profiles;
    profiles.ImportHandToHandWeapon((data.Path() / "Data/Configuration/Hand To Hand Weapon.csv").string());
    // The pointer is kept because a sword read from the save must lead to this very row, not to an
    // equal copy.
    const OWHtHWeaponProfile* weapon = profiles.GetHandToHandWeapon(0);
    ASSERT_NE(weapon, nullptr);

    mProfiles[0].fightingAbility = mProfiles[1].fightingAbility = 50;
    OWElementActorSoldier* striker = Fighter({100, 250}, kRight, 0);
    OWElementActorSoldier* victim = Fighter({140, 250}, kLeft, 1);
    striker->InitializeWeapons(0, -1);
    victim->InitializeWeapons(0, 0);
    ASSERT_NE(striker->mpSword, nullptr);
    EXPECT_EQ(striker->mpBow, nullptr) << "no bow for a row of -1";
    EXPECT_EQ(victim->mpBow, nullptr) << "the shoot weapons were not read";
    ASSERT_TRUE(striker->EnterSwordFight(victim));
    ASSERT_TRUE(RunUntil([&] { return striker->IsArmed() && victim->IsArmed(); }, 100));
    striker->muwExhaustion = 20;
    Launch(new OWSequenceElementInteraction(1, C::StrikeA, striker, victim));
    // Two ticks bring the strike under way but not to its blow. The two checks below hold that
    // moment fast, since a strike already landed would leave nothing to go on with after loading.
    Tick();
    Tick();
    ASSERT_EQ(striker->GetCommand(), C::StrikeA);
    ASSERT_EQ(victim->GetLifePoints(), 100);

    // The human's records; the soldiers' brains are saved before them, by their own kind.
    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    {
        ZEFile file(stream.get(), false);
        // The manager comes first, then the striker, then the victim. The reading below has to
        // keep this order, as the records simply follow one another in the stream.
        ASSERT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
        // The qualified call runs the human's own version, although the object is a soldier.
        ASSERT_TRUE(striker->OWElementActorHuman::Serialize(file));
        ASSERT_TRUE(victim->OWElementActorHuman::Serialize(file));
    }
    // The same stream is written and then read. C asks for a flush or a repositioning between the
    // two, and the rewind also brings the reader to the first record.
    std::fflush(stream.get());
    std::rewind(stream.get());

    OWElementActorSoldier* striker2 = Fighter({20, 20});
    OWElementActorSoldier* victim2 = Fighter({40, 20});
    // The new soldiers take over the old ones' numbers, so that what the save says of the old
    // pair, such as who fights whom, is found in the new one.
    striker2->mulCreationNumber = striker->mulCreationNumber;
    victim2->mulCreationNumber = victim->mulCreationNumber;
    // The old pair leaves the engine before the loading, so each number belongs to one soldier.
    // Their elements and opponents are cleared too, because the old manager goes next and they
    // must not reach into the finished fight.
    for (OWElementActorSoldier* old : {striker, victim}) {
        mpEngine->marrayElements.Delete(mpEngine->marrayElements.Find(old));
        mpEngine->marrayActors.Delete(mpEngine->marrayActors.Find(old));
        old->mpCurrentElement = old->mpWaitingElement = nullptr;
        old->mlistOpponents.Destroy();
    }
    // An empty manager takes the place of the old one, so the strike that lands later can only
    // have come from the file.
    mpEngine->mpSequenceManager = std::make_unique<OWSequenceManager>();
    ZEFile file(stream.get(), true);
    ASSERT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
    ASSERT_TRUE(striker2->OWElementActorHuman::Serialize(file));
    ASSERT_TRUE(victim2->OWElementActorHuman::Serialize(file));
    // Links between the records can be resolved only when all of them are read, so this comes
    // after both humans.
    ASSERT_TRUE(OWSequenceManager::mpInstance->SetAllPreSerializedPointers());
    std::erase_if(mActors,
                  [&](const auto& actor) { return actor.get() == striker || actor.get() == victim; });

    EXPECT_EQ(striker2->GetPrincipalOpponent(), victim2);
    EXPECT_EQ(victim2->GetPrincipalOpponent(), striker2);
    EXPECT_EQ(striker2->muwExhaustion, 20);
    ASSERT_NE(striker2->mpSword, nullptr);
    EXPECT_EQ(striker2->mpSword->GetProfile(), weapon);
    EXPECT_EQ(striker2->GetCommand(), C::StrikeA);
    double cut = 0.0;
    double stun = 0.0;
    // Computed before the blow falls, with the loaded sword and the loaded pair, so the expected
    // loss comes from the table's weapon. The cast below drops the fraction just as the damage
    // does.
    striker2->mpSword->ComputeDamage(OWswordStrike::A, *striker2, *victim2, cut, stun);
    ASSERT_TRUE(RunUntil([&] { return victim2->GetLifePoints() < 100; }, 100))
        << "the strike lands after loading";
    EXPECT_EQ(victim2->GetLifePoints(), 100 - static_cast<int>(cut));

    // A blow in the save keeps the sword that struck it: the engine keeps the one read.
    const std::unique_ptr<std::FILE, FileCloser> swords(std::tmpfile());
    {
        ZEFile out(swords.get(), false);
        const OWSword* none = nullptr;
        const OWSword* some = striker2->mpSword.get();
        ASSERT_TRUE(OWSword::SerializePointer(out, none));
        ASSERT_TRUE(OWSword::SerializePointer(out, some));
    }
    std::fflush(swords.get());
    std::rewind(swords.get());
    ZEFile in(swords.get(), true);
    // Each pointer starts as the opposite of what the file holds, which shows that the reading
    // sets both, the null one included.
    const OWSword* none = striker2->mpSword.get();
    const OWSword* some = nullptr;
    ASSERT_TRUE(OWSword::SerializePointer(in, none));
    ASSERT_TRUE(OWSword::SerializePointer(in, some));
    EXPECT_EQ(none, nullptr);
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(some->GetProfile(), weapon);
    // The null pointer adds no entry. The sword that was read belongs to the engine's list, so the
    // pointer handed back must not be deleted.
    ASSERT_EQ(mpEngine->mvReadSwords.size(), 1u);
    EXPECT_EQ(mpEngine->mvReadSwords[0].get(), some);
}

TEST_F(CombatLevel, EachKindOfStrikeHitsItsOwn)
{
    // The striker faces right; the target before him, a foe at his left hand, one behind, and a
    // bystander of his own camp beside the target.
    OWElementActorSoldier* striker = Fighter({200, 250}, kRight, 0);
    OWElementActorSoldier* target = Fighter({240, 250}, kLeft, 1);
    // 28 ahead and 12 up the map, about 30 away against the target's 40, which makes him the
    // nearest for the lateral strike.
    OWElementActorSoldier* leftFoe = Fighter({228, 238}, 0, 1);
    OWElementActorSoldier* behind = Fighter({160, 250}, 0, 1);
    OWElementActorSoldier* friendly = Fighter({235, 265}, 0, 0);
    ASSERT_TRUE(striker->EnterSwordFight(target));
    const struct
    {
        const char* what;
        OWswordStrike strike;
        std::vector<OWElementActorHuman*> hit;
    } cases[] = {
        {"a straight strike hits its target only", OWswordStrike::A, {target}},
        {"a lateral strike hits the nearest in its arc", OWswordStrike::D, {leftFoe}},
        {"pushing aside hits all in its arc", OWswordStrike::C, {target, leftFoe}},
        {"a false circle hits all round", OWswordStrike::H, {target, leftFoe, behind}},
    };
    for (const auto& c : cases) {
        ZEList<OWElementActorHuman*> victims;
        // This gathers the victims without launching a strike, so the same actors serve every row.
        striker->CollectStrikeVictims(c.strike, target, victims);
        std::vector<OWElementActorHuman*> got(victims.begin(), victims.end());
        // Both lists are sorted by address, so the comparison is about who is hit and not about
        // the order of collecting.
        std::sort(got.begin(), got.end());
        std::vector<OWElementActorHuman*> want = c.hit;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.what;
    }
    EXPECT_FALSE(striker->IsCandidateForStrike(*friendly, OWswordStrike::H, target)) << "no friend is struck";

    // Armed and fighting, a skilled striker proposes the strike worth most, and a weaker one less.
    mProfiles[0].fightingAbility = 100;
    striker->SetActionState(S::SwordIdle);
    // A fixed seed makes draws from std::rand repeat from run to run.
    std::srand(1);
    EXPECT_EQ(striker->ProposeGoodSwordStrike(false), StrikeCommand(OWswordStrike::H));
    striker->mLastStrike = striker->mLastButOneStrike = OWswordStrike::H;
    EXPECT_EQ(striker->ProposeGoodSwordStrike(false), StrikeCommand(OWswordStrike::I))
        << "a strike just made counts a quarter";
    striker->SetActionState(S::Idle);
    EXPECT_EQ(striker->ProposeGoodSwordStrike(false), C::None) << "not without the sword drawn";
}

// One ride passes two foes: one within reach at the rider's right, the other 50 away at his left.
TEST_F(CombatLevel, ARidersChargeStrikesWhomItRunsDownOnce)
{
    mProfiles[0].flags = ZEFlags<OWsoldierFlag>(OWsoldierFlag::Rider);
    OWElementActorSoldier* rider = Fighter({100, 250}, kRight, 0);
    // Standing a little ahead of the rider and to its right; the other far to its left.
    OWElementActorSoldier* struck = Fighter({110, 280}, kLeft, 1);
    OWElementActorSoldier* spared = Fighter({110, 200}, kLeft, 1);
    Move(*rider, {260, 250}, A::RiderCharge);
    ASSERT_TRUE(RunUntil([&] { return struck->GetLifePoints() < 100; }, 50));
    EXPECT_TRUE(rider->mbChargeStruck);
    EXPECT_EQ(rider->mlistOpponents.Size(), 0u) << "no swordfight begins";
    const int16_t life = struck->GetLifePoints();
    // A move can go on under either command, so both must be over. The result is not checked, as
    // this only gives the charge time for a second blow.
    RunUntil([&] { return rider->GetCommand() != C::Move && rider->GetCommand() != C::MoveAlongPath; }, 200);
    EXPECT_EQ(struck->GetLifePoints(), life) << "one blow a charge";
    EXPECT_EQ(spared->GetLifePoints(), 100);
}

TEST_F(CombatLevel, ASoldierPutsItsSwordAwayOnlyWhenItsBrainHasDoneWithTheFight)
{
    OWElementActorSoldier* soldier = Fighter({100, 250}, kRight);
    // Put into the sword's state directly, with no opponent, so nothing but the substate of his
    // brain can keep the sword out.
    soldier->SetStates(P::Upright, S::SwordIdle);
    soldier->GetMalignity().mSubstate = OWsubstate::AttackingSwordfight;
    Tick();
    Tick();
    EXPECT_TRUE(soldier->IsArmed()) << "still fighting in its head";

    // The test launches no command here: the soldier gives himself QuitSwordfight on the next
    // tick, once his substate allows it.
    soldier->GetMalignity().mSubstate = OWsubstate::AttackingQuittingSwordfight;
    Tick();
    ASSERT_EQ(soldier->GetCommand(), C::QuitSwordfight);
    EXPECT_EQ(soldier->mpCurrentElement->mPriority, OWpriority::Preferred);
    EXPECT_TRUE(RunUntil([&] { return !soldier->IsArmed(); }, 100));
}

TEST_F(CombatLevel, SwordInHandAFighterStepsWithHisFaceToHisPrincipalOpponent)
{
    // Sword drawn, each steps up the map: the first has an opponent to his east, the second nobody and
    // keeps his sword out for the walk.
    OWElementActorSoldier* fighter = Fighter({40, 300}, kRight);
    OWElementActorSoldier* foe = Fighter({100, 300}, kLeft, 0);
    OWElementActorSoldier* alone = Fighter({200, 300}, kRight);
    ASSERT_TRUE(fighter->EnterSwordFight(foe));
    ASSERT_TRUE(RunUntil([&] { return fighter->IsArmed() && foe->IsArmed(); }, 100));
    alone->SetStates(P::Upright, S::SwordIdle);
    // Worked out afresh at each call, because the fighter moves. The foe starts due right, at 4,
    // and falls behind to the lower right as the fighter climbs, so this direction stays well away
    // from the 0 of the walk.
    const auto towardFoe = [&] {
        const ZEGeoVector2D toward(fighter->mSprite.mpointMapPosition, foe->mSprite.mpointMapPosition);
        return toward.GetSector0to15(kZEGeoViewVerticalScale);
    };
    for (OWElementActorSoldier* walker : {fighter, alone}) {
        const bool opponent = walker == fighter;
        SCOPED_TRACE(opponent ? "with an opponent to the east" : "with nobody to fight");
        const ZEGeoPoint2D goal(walker->mSprite.mpointMapPosition.x, 230);
        auto* move = new OWSequenceElementMovement(1, C::Move, walker, A::Walk, goal,
                                                   walker->mSprite.mpSector, walker->mSprite.muwLayer, 0.0f,
                                                   OWmovementFlags{OWmovementFlag::WithSword});
        Launch(move);
        // The wait below ends as soon as the command is no longer a move, so it must not begin
        // before this element is the current one.
        ASSERT_TRUE(RunUntil([&] { return walker->mpCurrentElement == move; }, 10));
        int swordSteps = 0;
        int facingFoe = 0;
        int facingTheWay = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                const OWOrder* order = walker->GetCurrentOrder();
                if (order && order->mAnimation == A::WalkWithSword) {
                    // The condition counts while it waits. Ticks under another order, such as a
                    // turn, stay out of the numbers.
                    ++swordSteps;
                    facingFoe += walker->mSprite.muwDirection == towardFoe() ? 1 : 0;
                    facingTheWay += walker->mSprite.muwDirection == 0 ? 1 : 0;
                }
                return walker->GetCommand() != C::Move && walker->GetCommand() != C::MoveAlongPath;
            },
            200));
        // Without steps the count of 0 asked for below would prove nothing.
        ASSERT_GT(swordSteps, 10) << "he walks sword in hand";
        EXPECT_NEAR(walker->mSprite.mpointMapPosition.y, goal.y, 4.0f) << "he gets where he went";
        if (opponent) {
            // He turns to his opponent as he passes him, and is never turned the way he goes.
            EXPECT_GT(facingFoe, swordSteps / 2);
            EXPECT_EQ(facingTheWay, 0);
            EXPECT_EQ(walker->mSprite.muwWantedDirection, towardFoe());
        } else {
            EXPECT_GT(facingTheWay, swordSteps / 2) << "without an opponent he faces the way he goes";
        }
    }
    EXPECT_TRUE(fighter->HasAsOpponent(foe)) << "the steps did not end the fight";
}

TEST_F(CombatLevel, EveryEndOfAMissionCountsTheEnemySoldiersSpared)
{
    OWElementActorSoldier* standing = Fighter({100, 250});
    OWElementActorSoldier* knockedOut = Fighter({200, 250});
    OWElementActorSoldier* fallen = Fighter({300, 250});
    OWElementActorSoldier* ally = Fighter({400, 250}, 0, 0);
    knockedOut->mbUnconscious = true;
    fallen->muwLifePoints = 0;
    // QuitMission counts from this list, so the soldiers are entered by hand.
    for (OWElementActorSoldier* soldier : {standing, knockedOut, fallen, ally})
        mpEngine->marrayNPCs.InsertLast(soldier);
    const OWMissionStat& stat = mpEngine->GetMissionStat();

    // The live soldiers of the enemy camp are counted before the end is told apart: a lost mission
    // tells them too, though it gains no peasants for them.
    mpEngine->mbWon = false;
    mpEngine->QuitMission();
    EXPECT_EQ(stat.mlSoldiersSpared, 2) << "a lost mission";
    EXPECT_EQ(stat.mlPeasantsJoined, 0) << "a lost mission";

    mpEngine->mbWon = true;
    mpEngine->QuitMission();
    // The same two men are counted again: the number is added to, not replaced, so 2 becomes 4.
    EXPECT_EQ(stat.mlSoldiersSpared, 4) << "a won mission adds its own";
}

// A corpse from the start is not counted as spared, yet the total stays at 2: QuitMission does not
// take him out.
TEST_F(CombatLevel, ASoldierLyingDeadFromTheStartStaysAmongTheLevelsSoldiers)
{
    OWElementActorSoldier* standing = Fighter({100, 250});
    OWElementActorSoldier* corpse = Fighter({200, 250});
    corpse->muwLifePoints = 0;
    corpse->mbDeadFromStart = true;
    for (OWElementActorSoldier* soldier : {standing, corpse})
        mpEngine->marrayNPCs.InsertLast(soldier);
    OWMissionStat& stat = mpEngine->GetMissionStat();
    stat.mlSoldiers = 2;   // as the loader counts the mission file's soldiers of the enemy camp

    mpEngine->mbWon = true;
    mpEngine->QuitMission();
    EXPECT_EQ(stat.mlSoldiersSpared, 1);
    EXPECT_EQ(stat.mlSoldiers, 2) << "the debriefing tells of the spared among all the level's soldiers";
}
