// A soldier coming at his enemy and fencing with him: swapped targets, the start of the fight at
// reach, an enemy below, the reconsideration of a running fight, help for a friend who fights two,
// the strikes a soldier learns to fear, and the observer who keeps his distance.
#include "BattleYard.h"

#include "game/sequences/OWSequenceElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Sub = OWsubstate;

class Fencing : public BattleYard
{
protected:
    static bool Holds(const std::vector<OWcommand>& commands, OWcommand command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

TEST_F(Fencing, SoldiersRunningAtCrossedTargetsSwapThem)
{
    OWElementActorSoldier* soldier = Soldier({360, 260}, 1);
    OWElementActorSoldier* mate = Soldier({560, 260}, 1);
    OWElementActorSoldier* east = Soldier({560, 400}, 0);
    OWElementActorSoldier* west = Soldier({360, 400}, 0);
    Brain(mate).mSubstate = Sub::AttackingRunningToEnemy;
    Brain(mate).mpEnemy = west;
    Brain(soldier).mpEnemy = east;
    Brain(soldier).ReconsiderEnemyApproach(false);
    EXPECT_EQ(Brain(soldier).mpEnemy, west);
    EXPECT_EQ(Brain(mate).mpEnemy, east);
    EXPECT_EQ(Brain(soldier).mSubstate, Sub::AttackingRunningToEnemy);

    // From the same place the sums are equal: each keeps his own.
    ClearField();
    soldier = Soldier({360, 260}, 1);
    mate = Soldier({360, 260}, 1);
    east = Soldier({560, 400}, 0);
    west = Soldier({360, 400}, 0);
    Brain(mate).mSubstate = Sub::AttackingRunningToEnemy;
    Brain(mate).mpEnemy = west;
    Brain(soldier).mpEnemy = east;
    Brain(soldier).ReconsiderEnemyApproach(false);
    EXPECT_EQ(Brain(soldier).mpEnemy, east);
    EXPECT_EQ(Brain(mate).mpEnemy, west);
}

TEST_F(Fencing, TheSwordfightBeginsAtReachAndTenMore)
{
    // The gang sword reaches 40.
    for (const float gap : {50.0f, 51.0f}) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
        OWElementActorSoldier* enemy = Soldier({kFieldX + gap, kFieldY}, 0, 12);
        Brain(soldier).mpEnemy = enemy;
        Brain(soldier).mSubstate = Sub::AttackingRunningToEnemy;
        Brain(soldier).ReconsiderEnemyApproach(true);
        const bool fights = gap <= 50.0f;
        EXPECT_EQ(Brain(soldier).mSubstate, fights ? Sub::AttackingSwordfight : Sub::AttackingRunningToEnemy)
            << gap;
        EXPECT_EQ(Holds(Queued(soldier), OWcommand::EnterSwordfight), fights) << gap;
    }
}

TEST_F(Fencing, AnEnemyIsBelowByHeightAndNearness)
{
    const struct
    {
        float dx, dh;
        bool below;
    } cases[] = {{10, 0, false}, {10, 5, false}, {100, -60, true}, {20, -30, true}, {40, -30, false}};
    for (const auto& c : cases) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1);
        OWElementActorSoldier* enemy = Soldier({kFieldX + c.dx, kFieldY}, 0);
        enemy->mSprite.mpoint3DPosition.z = soldier->mSprite.mpoint3DPosition.z + c.dh;
        EXPECT_EQ(Brain(soldier).EnemyIsBelowMe(enemy), c.below) << c.dx << " " << c.dh;
    }
    OWElementActorSoldier* bending = Soldier({kFieldX, kFieldY}, 1);
    bending->mSprite.mPosture = OWposture::LeaningOut;
    EXPECT_TRUE(Brain(bending).EnemyIsBelowMe(Soldier({kFieldX + 200, kFieldY}, 0)));
}

TEST_F(Fencing, TheNearestFighterOfACampByRankAndState)
{
    OWElementActorSoldier* officer = Soldier({kFieldX, kFieldY}, 1);
    OWElementActorSoldier* near = Soldier({kFieldX + 40, kFieldY}, 1);
    OWElementActorSoldier* far = Soldier({kFieldX + 120, kFieldY}, 1);
    OWElementActorSoldier* knight = Soldier({kFieldX + 20, kFieldY}, 1);
    Profile(knight).rank = OWProfileRank::Knight;
    OWArtificialMalignity& brain = Brain(officer);
    const auto camp = static_cast<OWcamp>(1);
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 0, OWProfileRank::Soldier), near);
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 0, static_cast<OWProfileRank>(3)), knight) << "any rank";
    EXPECT_EQ(brain.GetNearestFighter(camp, 30, 0, OWProfileRank::Soldier), nullptr) << "out of reach";
    // Only those on duty, or reacting to a body as well.
    Brain(far).mState = OWaIState::Default;
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 1, OWProfileRank::Soldier), far);
    Brain(near).mState = OWaIState::Seeking;
    Brain(near).mSubstate = Sub::SeekingBodyReactiontime;
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 2, OWProfileRank::Soldier), near);
    near->mbUnconscious = true;
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 2, OWProfileRank::Soldier), far);
    // On equal distances the later one.
    OWElementActorSoldier* twin = Soldier({kFieldX + 120, kFieldY}, 1);
    Brain(twin).mState = OWaIState::Default;
    EXPECT_EQ(brain.GetNearestFighter(camp, 500, 1, OWProfileRank::Soldier), twin);
}

TEST_F(Fencing, ASoldierGoesForAKnockedOutEnemyHeSees)
{
    OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1);
    OWElementActorSoldier* awake = Soldier({kFieldX + 60, kFieldY}, 0);
    OWElementActorSoldier* sleeper = Soldier({kFieldX + 100, kFieldY + 40}, 0);
    sleeper->mbUnconscious = true;
    OWArtificialMalignity& brain = Brain(soldier);
    brain.KillNearbySleepingEnemies();
    EXPECT_EQ(brain.mpEnemy, sleeper);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingApproachingSleepingEnemy);
    EXPECT_EQ(brain.mlistThem.Find(awake), -1);
}

TEST_F(Fencing, ASoldierLeavesAFightWithAFriendAndLooksForAnEnemyHeLostSight)
{
    OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
    OWElementActorSoldier* comrade = Soldier({kFieldX + 40, kFieldY}, 1, 12);
    Engage(soldier, comrade);
    OWArtificialMalignity& brain = Brain(soldier);
    brain.mSubstate = Sub::AttackingSwordfight;
    brain.mpEnemy = comrade;
    brain.ReconsiderSwordfight(false);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingQuittingSwordfight);
    EXPECT_EQ(Logged(brain, OWlogLineType::Timer).back(), 3);
    EXPECT_TRUE(Holds(Queued(soldier), OWcommand::QuitSwordfight));

    ClearField();
    soldier = Soldier({kFieldX, kFieldY}, 1, 4);
    OWElementActorSoldier* enemy = Soldier({kFieldX + 40, kFieldY}, 0, 12);
    Engage(soldier, enemy);
    enemy->SetActive(false);   // out of his sight
    OWArtificialMalignity& looking = Brain(soldier);
    looking.mSubstate = Sub::AttackingSwordfight;
    looking.mpEnemy = enemy;
    looking.ReconsiderSwordfight(false);
    EXPECT_EQ(looking.mpLostEnemy, enemy);
    EXPECT_TRUE(looking.mbLostEnemyForecast);
    EXPECT_EQ(looking.mSubstate, Sub::AttackingOverviewLookLeft) << "not a player character: he looks about";
}

TEST_F(Fencing, ASoldierTurnedAwayOrDrunkDoesNothingAtReconsideration)
{
    for (const uint16_t facing : {0, 3, 4, 5, 8}) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, facing);
        OWElementActorSoldier* enemy = Soldier({kFieldX + 40, kFieldY}, 0, 12);
        Engage(soldier, enemy);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mSubstate = Sub::AttackingSwordfight;
        brain.mpEnemy = enemy;
        brain.mubBloodAlcohol = 100;
        brain.ReconsiderSwordfight(false);
        // Facing east (4) within a sector, he takes stock of the fight; turned away he does not.
        EXPECT_EQ(brain.mlistUs.Size() != 0, facing >= 3 && facing <= 5) << facing;
        // Drunk, he never gets past the draws: he fights on where he stands.
        EXPECT_EQ(brain.mSubstate, Sub::AttackingSwordfight) << facing;
        EXPECT_FALSE(Holds(Queued(soldier), OWcommand::TimedWait)) << facing;
    }
}

TEST_F(Fencing, AtTheEndOfAStepOfTheFightHeCriesOutOnlyWhenHeFightsOn)
{
    const struct
    {
        const char* what;
        bool engaged;
        uint32_t enemyCamp;
        bool fightsOn;
        std::vector<uint16_t> said;
    } cases[] = {
        // Drunk, he gets no further than the draws and fights on: "Gibier de Potence!"
        {"fights on", true, 0, true, {8}},
        // He puts his sword away before a friend, and leaves a fight that has nobody left in it.
        {"a friend", true, 1, false, {}},
        {"nobody to fight", false, 0, false, {}},
    };
    for (const auto& c : cases) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
        OWElementActorSoldier* enemy = Soldier({kFieldX + 40, kFieldY}, c.enemyCamp, 12);
        if (c.engaged)
            Engage(soldier, enemy);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mSubstate = Sub::AttackingSwordfight;
        brain.mpEnemy = enemy;
        brain.mubBloodAlcohol = 100;
        brain.mTimerSubstate = Sub::AttackingSwordfight;
        OWStimulus timer;
        timer.mType = OWstimulusType::EventTimer;
        brain.Think(timer);
        EXPECT_EQ(brain.mSubstate == Sub::AttackingSwordfight, c.fightsOn) << c.what;
        EXPECT_EQ(Logged(brain, OWlogLineType::Said), c.said) << c.what;
    }
}

TEST_F(Fencing, ASoldierHelpsAFriendWhoFightsTwoOnlyWhenHeIsNearestToTheOtherEnemy)
{
    for (const bool nearest : {true, false}) {
        ClearField();
        // He and a mate fight one enemy; a friend fights two more, one of them close by.
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
        OWElementActorSoldier* mate = Soldier({kFieldX + 80, kFieldY + 40}, 1, 12);
        OWElementActorSoldier* enemy = Soldier({kFieldX + 40, kFieldY}, 0, 12);
        OWElementActorSoldier* friendInNeed = Soldier({kFieldX + 30, kFieldY + 150}, 1, 0);
        OWElementActorSoldier* other = Soldier({nearest ? kFieldX + 10 : kFieldX + 90, kFieldY + 60}, 0, 0);
        OWElementActorSoldier* third = Soldier({kFieldX + 30, kFieldY + 200}, 0, 0);
        Engage(soldier, enemy);
        Engage(mate, enemy);
        Engage(friendInNeed, other);
        Engage(friendInNeed, third);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mSubstate = Sub::AttackingSwordfight;
        brain.mpEnemy = enemy;
        brain.ReconsiderSwordfight(false);
        EXPECT_EQ(brain.mpEnemy == other, nearest) << nearest;
        EXPECT_EQ(soldier->HasAsOpponent(other), nearest) << nearest;
    }
}

TEST_F(Fencing, ASoldierWhoCannotTakeOverTheEnemyOfAFriendInNeedFightsOn)
{
    const struct
    {
        const char* what{};
        ZEGeoVector2D second;   // where the friend's other enemy stands, from the soldier
        bool secondIsHis{};
    } cases[] = {
        // The friend's enemy nearest to him is his own, and of that enemy's fighters he is the nearest:
        // there is nobody to take over.
        {"the friend's nearest enemy is his own", {-40, 200}, false},
        // The friend's other enemy is the nearest to him and he is its nearest fighter, but too far off
        // to engage from where he stands: 75 across and down, more than 100 away.
        {"the friend's other enemy is out of reach", {-75, 75}, false},
        // He fights the friend's other enemy too.
        {"he fights both of the friend's enemies", {-75, 75}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearField();
        // He and a friend both fight one enemy, out of his reach; the friend fights a second one too.
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
        OWElementActorSoldier* enemy = Soldier({kFieldX + 80, kFieldY}, 0, 12);
        OWElementActorSoldier* friendInNeed = Soldier({kFieldX + 80, kFieldY + 100}, 1, 0);
        OWElementActorSoldier* second = Soldier(ZEGeoPoint2D(kFieldX, kFieldY) + c.second, 0, 0);
        Engage(soldier, enemy);
        Engage(friendInNeed, enemy);
        Engage(friendInNeed, second);
        if (c.secondIsHis)
            Engage(soldier, second);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mpEnemy = enemy;
        brain.mSubstate = Sub::AttackingSwordfight;
        std::srand(3);
        // Out of reach of his enemy, he goes at him or to a better place, soon if not at once.
        for (int step = 0; step < 10 && brain.mSubstate == Sub::AttackingSwordfight; ++step)
            brain.ReconsiderSwordfight(false);
        EXPECT_NE(brain.mSubstate, Sub::AttackingSwordfight) << "he never got past the friend in need";
        EXPECT_EQ(soldier->mlistOpponents.Size(), c.secondIsHis ? 2u : 1u) << "he took on nobody new";
    }
}

TEST_F(Fencing, AStrikeThatHurtIsToldToAbleFightersNearbyWhoKeepItToThemselves)
{
    OWElementActorSoldier* hurt = Soldier({kFieldX, kFieldY}, 1);
    OWElementActorSoldier* able = Soldier({kFieldX + 390, kFieldY - 100}, 1);
    OWElementActorSoldier* clumsy = Soldier({kFieldX - 100, kFieldY}, 1);
    OWElementActorSoldier* far = Soldier({kFieldX - 401, kFieldY}, 1);
    OWElementActorSoldier* idle = Soldier({kFieldX + 50, kFieldY}, 1);
    for (OWElementActorSoldier* s : {hurt, able, clumsy, far, idle})
        Profile(s).fightingAbility = 70;
    Profile(clumsy).fightingAbility = 69;
    Brain(idle).mState = OWaIState::Default;
    Brain(hurt).MakeBadSwordstrikeExperience(OWcommand::StrikeH, true);
    EXPECT_EQ(Brain(hurt).mcommandBadStrike1, OWcommand::StrikeH);
    EXPECT_EQ(Brain(able).mcommandBadStrike1, OWcommand::StrikeH);
    for (OWElementActorSoldier* s : {clumsy, far, idle})
        EXPECT_EQ(Brain(s).mcommandBadStrike1, OWcommand::None);
    // A lesser strike is kept to oneself.
    Brain(hurt).MakeBadSwordstrikeExperience(OWcommand::StrikeA, true);
    EXPECT_EQ(Brain(able).mcommandBadStrike1, OWcommand::StrikeH);
    EXPECT_EQ(Brain(hurt).mcommandBadStrike2, OWcommand::StrikeH);
}

TEST_F(Fencing, OnlyAFearedStrikeIsAnswered)
{
    OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
    OWElementActorSoldier* striker = Soldier({kFieldX + 40, kFieldY}, 0, 12);
    Engage(soldier, striker);
    Profile(soldier).fightingAbility = 40;   // he remembers one strike only
    OWArtificialMalignity& brain = Brain(soldier);
    brain.mSubstate = Sub::AttackingSwordfight;
    brain.MakeBadSwordstrikeExperience(OWcommand::StrikeB, false);
    brain.MakeBadSwordstrikeExperience(OWcommand::StrikeC, false);
    auto strike = std::make_unique<OWSequenceElementInteraction>(1, OWcommand::StrikeB, striker, soldier);
    striker->mpCurrentElement = strike.get();
    brain.ConsiderToBeginParade(striker);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingSwordfight) << "StrikeB is forgotten";
    EXPECT_TRUE(Queued(soldier).empty());

    strike->mCommand = OWcommand::StrikeC;
    brain.ConsiderToBeginParade(striker);
    EXPECT_EQ(brain.mcommandBadStrike1, OWcommand::StrikeC);
    const Sub answered = brain.mSubstate;
    EXPECT_TRUE(answered == Sub::AttackingSwordfightParade ||
                answered == Sub::AttackingSwordfightSpecialStrike ||
                answered == Sub::AttackingSwordfightStepBack || answered == Sub::AttackingSwordfight);
    striker->mpCurrentElement = nullptr;
}

TEST_F(Fencing, AnObserverAttacksAnOpenEnemyUnlessAnotherIsOnHisWay)
{
    for (const bool another : {false, true}) {
        ClearField();
        // The observer stands west of an enemy who fights a friend further east and turns his back.
        OWElementActorSoldier* observer = Soldier({kFieldX, kFieldY}, 1, 4);
        OWElementActorSoldier* enemy = Soldier({kFieldX + 60, kFieldY}, 0, 4);
        OWElementActorSoldier* mate = Soldier({kFieldX + 100, kFieldY}, 1, 12);
        Engage(mate, enemy);
        Profile(observer).battleValue = 30;
        Brain(mate).mSubstate = another ? Sub::AttackingRunningToEnemy : Sub::AttackingSwordfight;
        Brain(mate).mpEnemy = enemy;
        OWArtificialMalignity& brain = Brain(observer);
        brain.mSubstate = Sub::AttackingObserve;
        brain.ReconsiderSwordfightObservation();
        EXPECT_EQ(brain.mpEnemy, enemy);
        if (!another) {
            EXPECT_NE(brain.mSubstate, Sub::AttackingObserve) << "he attacks";
            EXPECT_NE(brain.mSubstate, Sub::AttackingObserveAndMove);
            continue;
        }
        // He keeps 200 - 30 = 170 from the enemy, 50 either way: from 60 he backs off to 170.
        ASSERT_EQ(brain.mSubstate, Sub::AttackingObserveAndMove);
        const ZEGeoVector2D kept(enemy->mSprite.mpointMapPosition, brain.mposDestination.GetPoint());
        EXPECT_NEAR(kept.Norm(0.57357645f), 170.0f, 1.0f);
        EXPECT_LT(brain.mposDestination.x, kFieldX);
    }
}

TEST_F(Fencing, AnObserverOnTheVeryPlaceOfHisReferenceStaysWhereHeIs)
{
    // Nothing gives him a way to step back or aside: he only watches.
    OWElementActorSoldier* observer = Soldier({kFieldX, kFieldY}, 1, 4);
    OWElementActorSoldier* enemy = Soldier({kFieldX, kFieldY}, 0, 4);
    OWElementActorSoldier* mate = Soldier({kFieldX + 100, kFieldY}, 1, 12);
    Engage(mate, enemy);
    Brain(mate).mSubstate = Sub::AttackingRunningToEnemy;
    Brain(mate).mpEnemy = enemy;
    OWArtificialMalignity& brain = Brain(observer);
    brain.mSubstate = Sub::AttackingObserve;
    for (int i = 0; i < 4; ++i) {
        brain.ReconsiderSwordfightObservation();
        EXPECT_EQ(brain.mSubstate, Sub::AttackingObserve);
    }
}

}   // namespace
