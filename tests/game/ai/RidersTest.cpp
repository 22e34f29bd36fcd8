// A rider's charge: whom he can charge and along which line, the friend who forbids it, the pass at
// close range, the run-out after it and the blind gallop when nobody is left.
#include "BattleYard.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;

// Soldiers made with 1 are the rider and his friends, those made with 0 his enemies.
class Riders : public BattleYard
{
protected:
    OWElementActorSoldier* Rider(const ZEGeoPoint2D& at, uint16_t facing)
    {
        OWElementActorSoldier* rider = Soldier(at, 1, facing);
        Profile(rider).flags.Set(OWsoldierFlag::Rider);
        return rider;
    }
};

TEST_F(Riders, NoChargeAtAnEnemyBehindOrCloserThanThePassBy)
{
    // Facing 4 looks along x, straight at the target. Facing 12 has the target behind and is
    // refused, while facing 0, a quarter turn off, still charges. The distance must be above 40:
    // 40 is refused and 41 is not.
    const struct
    {
        uint16_t facing;
        float dx;
        bool charge;
    } cases[] = {{4, 160, true}, {12, 160, false}, {4, 40, false}, {4, 41, true}, {0, 160, true}};
    for (const auto& c : cases) {
        // The soldiers of the round before must go, since a friend in the strike strip would
        // forbid the charge.
        ClearField();
        OWElementActorSoldier* rider = Rider({340, 400}, c.facing);
        OWElementActorSoldier* target = Soldier({340 + c.dx, 400}, 0);
        OWposition destination;
        bool passing = false;
        EXPECT_EQ(Brain(rider).GetGoodRiderAttackDestination(target, destination, passing), c.charge)
            << c.facing << " " << c.dx;
    }
}

TEST_F(Riders, AFriendInTheStrikeStripSendsTheRiderAtAnotherEnemy)
{
    OWElementActorSoldier* rider = Rider({340, 400}, 4);
    OWElementActorSoldier* first = Soldier({500, 400}, 0);
    OWElementActorSoldier* second = Soldier({500, 450}, 0);
    OWArtificialMalignity& brain = Brain(rider);
    brain.mlistThem.InsertLast(first);
    // The second enemy is the one to fall back on when the charge at mpEnemy is forbidden.
    brain.mlistThem.InsertLast(second);
    brain.mpEnemy = first;
    ASSERT_TRUE(brain.MaybeMakeRiderAttack());
    EXPECT_EQ(brain.mpEnemy, first);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRiderChargingApproaching);
    // Past the tangent point, 80 further on the charge line.
    EXPECT_GT(brain.mposDestination.x, 500.0f);
    EXPECT_LT(brain.mposDestination.y, 400.0f);

    Soldier({495, 400}, 1);   // a friend beside the first enemy, where the sword sweeps
    ASSERT_TRUE(brain.MaybeMakeRiderAttack());
    EXPECT_EQ(brain.mpEnemy, second);

    Soldier({495, 450}, 1);
    // With a friend beside each of the two enemies no target is left, and the charge is given up.
    EXPECT_FALSE(brain.MaybeMakeRiderAttack());
}

TEST_F(Riders, ARiderCloseToHisLineChargesPastAtOnce)
{
    // The target is 85 away here; at 160, in the test before, the charge began with an approach.
    OWElementActorSoldier* rider = Rider({400, 330}, 4);
    OWElementActorSoldier* target = Soldier({485, 330}, 0);
    OWArtificialMalignity& brain = Brain(rider);
    brain.mpEnemy = target;
    ASSERT_TRUE(brain.MaybeMakeRiderAttack());
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRiderChargingPassing);
    EXPECT_EQ(brain.muwDestinationFlags, 0xC001);
}

TEST_F(Riders, ARunOutStraightAheadAndABlindGallopWhenNobodyIsLeft)
{
    OWElementActorSoldier* rider = Rider({kFieldX, kFieldY}, 15);
    OWArtificialMalignity& brain = Brain(rider);
    OWposition goal;
    // The way out must lie in the sector the rider faces, 15, and be 500 long. Sector and length
    // are measured with the same vertical scale.
    ASSERT_TRUE(brain.GetGoodRiderReattackGoal(goal));
    const ZEGeoVector2D out(ZEGeoPoint2D(kFieldX, kFieldY), goal.GetPoint());
    EXPECT_EQ(out.GetSector0to15(0.57357645f), 15);
    EXPECT_NEAR(out.Norm(0.57357645f), 500.0f, 1.0f);

    // No enemy has been listed, so the alert position becomes the goal of the gallop.
    brain.mposAlert = At({kFieldX + 100, kFieldY + 50});
    brain.RiderReattack();
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRiderChargingApproachingBlindly);
    EXPECT_FLOAT_EQ(brain.mposDestination.x, kFieldX + 100);
}

}   // namespace
