// Battles played on the yard tick after tick: an archer who takes cover behind a phalanx, a rider who
// charges past his enemy.
#include "BattleYard.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;

class BattleScenes : public BattleYard
{};

TEST_F(BattleScenes, AnArcherTakesCoverBehindAPhalanx)
{
    mpEngine->muwViewRadius = 500;
    OWElementActorSoldier* left = Soldier({400, 330}, 1, 0);
    OWElementActorSoldier* right = Soldier({425, 330}, 1, 0);
    GiveShield(left);
    GiveShield(right);
    left->UpdateRightCombatNeighbour(right);
    OWElementActorSoldier* enemy = Soldier({412, 200}, 0, 8);
    for (OWElementActorSoldier* bearer : {left, right}) {
        Brain(bearer).mSubstate = Sub::AttackingPhalanx;
        Brain(bearer).mpEnemy = enemy;
    }
    OWElementActorSoldier* archer = Soldier({412, 420}, 1, 0);
    GiveBow(*archer);
    OWArtificialMalignity& brain = Brain(archer);
    brain.mlistThem.InsertLast(enemy);
    brain.BattleDecisions();

    EXPECT_EQ(Logged(brain, OWlogLineType::Decision), std::vector<uint16_t>{14});
    ASSERT_EQ(brain.mpShieldBearerBeforeMe, left);
    EXPECT_EQ(Brain(left).mpArcherBehindMe, archer);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingBowRunningBehindShieldBearer);
    EXPECT_EQ(brain.mpEnemy, enemy);
    // Thirty pixels behind his bearer, on the far side from the enemy.
    const OWposition cover = brain.mposAlert;
    EXPECT_NEAR(cover.x, 400.0f, 0.5f);
    EXPECT_GT(cover.y, 330.0f);
    EXPECT_TRUE(RunAllUntil(
        [&] { return ZEGeoVector2D(archer->mSprite.mpointMapPosition, cover.GetPoint()).MaxNorm() < 5.0f; },
        400));
    EXPECT_EQ(brain.mpShieldBearerBeforeMe, left);
}

TEST_F(BattleScenes, ARiderChargesPastHisEnemy)
{
    OWElementActorSoldier* rider = Soldier({340, 400}, 1, 4);
    Profile(rider).flags.Set(OWsoldierFlag::Rider);
    OWElementActorSoldier* enemy = Soldier({500, 400}, 0, 12);
    OWArtificialMalignity& brain = Brain(rider);
    brain.mlistThem.InsertLast(enemy);
    brain.AttackEnemy(enemy);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRiderChargingApproaching);
    EXPECT_EQ(brain.mpEnemy, enemy);
    const OWposition end = brain.mposDestination;
    EXPECT_GT(end.x, 500.0f) << "the charge runs on past him";
    EXPECT_LT(end.y, 400.0f) << "and passes him on the rider's left";
    EXPECT_TRUE(RunAllUntil([&] { return rider->mSprite.mpointMapPosition.x > 500.0f; }, 600));
}

}   // namespace
