// Shield bearers and archers: the raised shield, joining a phalanx at the nearer end, its break-up, the
// block of alerted soldiers, the archer's choice of a target clear of his friends, how near an enemy
// he may stand, and the shooting points of an archery path.
#include "BattleYard.h"

#include "game/actors/combat/OWBow.h"
#include "game/map/OWSectorArchery.h"
#include "game/sight/OWDetectable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Sub = OWsubstate;
constexpr float kIso = 0.57357645f;

class ShieldsAndBows : public BattleYard
{
protected:
    OWElementActorSoldier* Bearer(const ZEGeoPoint2D& at, uint16_t facing = 0)
    {
        OWElementActorSoldier* bearer = Soldier(at, 1, facing);
        GiveShield(bearer);
        return bearer;
    }
    // Two bearers side by side in a phalanx, facing up the map.
    void Line(float y = 330.0f)
    {
        mpLeft = Bearer({400, y});
        mpRight = Bearer({425, y});
        mpLeft->UpdateRightCombatNeighbour(mpRight);
        Brain(mpLeft).mSubstate = Sub::AttackingPhalanx;
        Brain(mpRight).mSubstate = Sub::AttackingPhalanx;
    }
    void Sees(OWElementActorSoldier* soldier, OWElementActorSoldier* enemy)
    {
        soldier->AddDetectable(enemy, OWdetectableType::Enemy);
        soldier->marrayDetectables[0].Get(soldier->marrayDetectables[0].Size() - 1)->mbDetected = true;
        Brain(soldier).mlistThem.InsertLast(enemy);
    }

    OWElementActorSoldier* mpLeft = nullptr;
    OWElementActorSoldier* mpRight = nullptr;
};

TEST_F(ShieldsAndBows, ABearerRaisesHisShieldAgainstAnArcherAndAManWithoutOneCannot)
{
    for (const bool shield : {true, false}) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
        if (shield)
            GiveShield(soldier);
        OWElementActorSoldier* archer = Soldier({kFieldX + 160, kFieldY}, 0, 12);
        GiveBow(*archer);
        archer->SetActionState(OWactionState::BowAimed);
        Sees(soldier, archer);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mSubstate = Sub::AttackingReserve;
        EXPECT_EQ(brain.RefreshArrowProtection(false), shield);
        EXPECT_EQ(brain.mSubstate, shield ? Sub::AttackingProtectingWithShield : Sub::AttackingReserve);
        const std::vector<OWcommand> queued = Queued(soldier);
        EXPECT_EQ(std::find(queued.begin(), queued.end(), OWcommand::RaiseShield) != queued.end(), shield);
    }
    // Advancing with the shield, he keeps at it when asked not to stop for it.
    OWArtificialMalignity& brain = Brain(Bearer({kFieldX, kFieldY}));
    brain.mSubstate = Sub::AttackingAdvancingWithShield;
    EXPECT_FALSE(brain.RefreshArrowProtection(true));
}

TEST_F(ShieldsAndBows, ABearerJoinsTheLineAtTheLeftEndOnlyWhenTheRightIsFarther)
{
    for (const float offset : {0.0f, -2.0f, 2.0f}) {
        ClearField();
        Line();
        // The two ends' places, 25 to the side of each end, and a bearer halfway between them.
        ZEGeoVector2D facing;
        facing.SetSector0to15(0);
        const ZEGeoPoint2D leftEnd = ZEGeoPoint2D(400, 330) + facing.GetNormal(false) * 25.0f;
        const ZEGeoPoint2D rightEnd = ZEGeoPoint2D(425, 330) + facing.GetNormal(true) * 25.0f;
        OWElementActorSoldier* joiner = Bearer({(leftEnd.x + rightEnd.x) / 2.0f + offset, 420});
        OWposition place;
        uint16_t direction = 99;
        OWElementActorSoldier* left = nullptr;
        OWElementActorSoldier* right = nullptr;
        ASSERT_TRUE(Brain(joiner).FindPhalanxPlace(place, direction, left, right));
        const bool joinsLeft = offset < 0.0f;
        EXPECT_EQ(left, joinsLeft ? nullptr : mpRight) << offset;
        EXPECT_EQ(right, joinsLeft ? mpLeft : nullptr) << offset;
        EXPECT_NEAR(place.x, joinsLeft ? leftEnd.x : rightEnd.x, 1e-3f) << offset;
        EXPECT_EQ(direction, 0);
    }
    // A soldier whose phalanx broke joins none.
    OWElementActorSoldier* broken = Bearer({412, 420});
    Brain(broken).mbPhalanxBroken = true;
    OWposition place;
    uint16_t direction = 0;
    OWElementActorSoldier* left = nullptr;
    OWElementActorSoldier* right = nullptr;
    EXPECT_FALSE(Brain(broken).FindPhalanxPlace(place, direction, left, right));
}

TEST_F(ShieldsAndBows, APhalanxBreaksWhenAnEnemyComesCloseOrStandsBehindIt)
{
    // 99 pixels from the right end, which is not the leftmost: the whole line breaks.
    Line();
    OWElementActorSoldier* close = Soldier({425, 330 + 99 * kIso}, 0);
    Brain(mpRight).mlistThem.InsertLast(close);
    EXPECT_TRUE(Brain(mpRight).ReconsiderPhalanx());
    for (OWElementActorSoldier* member : {mpLeft, mpRight}) {
        EXPECT_TRUE(Brain(member).mbPhalanxBroken);
        EXPECT_EQ(member->GetLeftCombatNeighbour(), nullptr);
        EXPECT_EQ(member->GetRightCombatNeighbour(), nullptr);
    }

    // An enemy ahead of the line and one behind it.
    ClearField();
    Line();
    OWElementActorSoldier* ahead = Soldier({412, 210}, 0);
    OWElementActorSoldier* behind = Soldier({412, 450}, 0);
    Sees(mpLeft, ahead);
    Sees(mpLeft, behind);
    EXPECT_TRUE(Brain(mpLeft).ReconsiderPhalanx());
    EXPECT_TRUE(Brain(mpLeft).mbPhalanxBroken);
    EXPECT_TRUE(Brain(mpRight).mbPhalanxBroken);
}

TEST_F(ShieldsAndBows, APhalanxOfOneNeverTurnsNorAdvances)
{
    OWElementActorSoldier* alone = Bearer({412, 330});
    Brain(alone).mSubstate = Sub::AttackingPhalanx;
    Sees(alone, Soldier({560, 250}, 0));
    EXPECT_FALSE(Brain(alone).ReconsiderPhalanx());
    EXPECT_FALSE(Brain(alone).mbCommandedFlag);
    EXPECT_FALSE(Brain(alone).mbPhalanxBroken);
}

TEST_F(ShieldsAndBows, AlertedSoldiersAreDrawnUpInRowsBeforeTheOfficer)
{
    OWElementActorSoldier* officer = Soldier({kFieldX, kFieldY}, 1, 4);
    ZEList<OWposition> places;
    // Seven to the east: a row of four 50 ahead, then three 30 further.
    ASSERT_TRUE(Brain(officer).CanPutSoldiersInThisDirection({kFieldX, kFieldY}, 4, 7, places));
    ASSERT_EQ(places.Size(), 7u);
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_NEAR(places.Get(i).x, kFieldX + (i < 4 ? 50.0f : 80.0f), 0.5f) << i;
    EXPECT_NEAR(places.Get(0).y, kFieldY, 0.5f);
    EXPECT_GT(places.Get(1).y, kFieldY);
    EXPECT_LT(places.Get(2).y, kFieldY);
    EXPECT_NEAR(places.Get(3).y - kFieldY, 2.0f * (places.Get(1).y - kFieldY), 0.5f);
    EXPECT_EQ(places.Get(6).mpSector, Yard());

    ASSERT_TRUE(Brain(officer).CanPutSoldiersInThisDirection({kFieldX, kFieldY}, 4, 6, places));
    EXPECT_NEAR(places.Get(2).x, kFieldX + 50.0f, 0.5f);
    EXPECT_NEAR(places.Get(3).x, kFieldX + 80.0f, 0.5f);

    // Facing the wall from close by, the first place is already behind it.
    OWElementActorSoldier* walled = Soldier({kWallX - kWallHalfWidth - 20, 250}, 1, 4);
    EXPECT_FALSE(
        Brain(walled).CanPutSoldiersInThisDirection({kWallX - kWallHalfWidth - 20, 250}, 4, 3, places));
    EXPECT_EQ(places.Size(), 0u);
}

TEST_F(ShieldsAndBows, AnArcherShootsClearOfHisFriendsAndAtTheLessShotEnemy)
{
    OWElementActorSoldier* archer = Soldier({400, 300}, 1, 4);
    GiveBow(*archer);
    OWElementActorSoldier* friendInLine = Soldier({480, 300}, 1, 4);
    OWElementActorSoldier* straight = Soldier({560, 300}, 0, 12);
    OWElementActorSoldier* aside = Soldier({560, 360}, 0, 12);
    OWArtificialMalignity& brain = Brain(archer);
    brain.mlistUs.InsertLast(archer);
    brain.mlistUs.InsertLast(friendInLine);
    brain.mlistThem.InsertLast(straight);
    brain.mlistThem.InsertLast(aside);
    EXPECT_EQ(brain.ProposeShotTarget(), aside) << "the friend stands in the line of fire";
    friendInLine->SetActionState(OWactionState::ShieldHeld);
    EXPECT_EQ(brain.ProposeShotTarget(), straight) << "a friend crouched behind his shield does not";

    // Two at the same distance: the later, unless fewer archers aim at the earlier.
    ClearField();
    archer = Soldier({400, 300}, 1, 4);
    GiveBow(*archer);
    OWElementActorSoldier* north = Soldier({560, 270}, 0, 12);
    OWElementActorSoldier* south = Soldier({560, 330}, 0, 12);
    OWElementActorSoldier* other = Soldier({400, 420}, 1, 4);
    OWArtificialMalignity& second = Brain(archer);
    second.mlistUs.InsertLast(archer);
    second.mlistUs.InsertLast(other);
    second.mlistThem.InsertLast(north);
    second.mlistThem.InsertLast(south);
    EXPECT_EQ(second.ProposeShotTarget(), south);
    Brain(other).mSubstate = Sub::AttackingBowAiming;
    Brain(other).mpEnemy = south;
    EXPECT_EQ(second.ProposeShotTarget(), north);

    // Without a bow there is nothing to shoot with.
    archer->mpBow.reset();
    EXPECT_EQ(second.ProposeShotTarget(), nullptr);
}

TEST_F(ShieldsAndBows, AnArcherKeepsHisDistanceFromTheFrontOfAnEnemy)
{
    OWElementActorSoldier* archer = Soldier({100, 100}, 1);
    OWElementActorSoldier* enemy = Soldier({kFieldX, 200}, 0, 8);
    enemy->SetActionState(OWactionState::Running);
    OWArtificialMalignity& brain = Brain(archer);
    const auto south = [&](float iso) { return At({kFieldX, 200 + iso * kIso}); };
    // Facing the archer and running: 300.
    EXPECT_TRUE(brain.ArcherIsToNearToEnemy(south(299), enemy));
    EXPECT_FALSE(brain.ArcherIsToNearToEnemy(south(301), enemy));
    // Behind the enemy the limit is 80.
    enemy->mSprite.muwDirection = 0;
    EXPECT_TRUE(brain.ArcherIsToNearToEnemy(south(79), enemy));
    EXPECT_FALSE(brain.ArcherIsToNearToEnemy(south(81), enemy));
    // Behind his shield bearer an archer is never too near.
    brain.mpShieldBearerBeforeMe = Bearer({120, 100});
    EXPECT_FALSE(brain.ArcherIsToNearToEnemy(south(10), enemy));
}

TEST_F(ShieldsAndBows, AnArcherRunsForTheNearestFreeShootingPointOfHisPath)
{
    // A zone around the field with a path of five points, the middle three shooting points.
    auto zone = std::make_unique<OWSectorArchery>();
    for (const ZEGeoPoint2D corner :
         {ZEGeoPoint2D(340, 200), ZEGeoPoint2D(620, 200), ZEGeoPoint2D(620, 500), ZEGeoPoint2D(340, 500)})
        zone->AddLast(corner);
    zone->mpMotionArea = Yard();
    const float xs[] = {360, 400, 440, 480, 520};
    for (unsigned i = 0; i < 5; ++i) {
        auto* point = new OWPointArchery;
        point->x = xs[i];
        point->y = 240;
        point->mpMotionArea = Yard();
        point->mbShootingPoint = i >= 1 && i <= 3;
        zone->marrayPoints.InsertLast(point);
    }
    zone->muwFirstShootingPoint = 1;
    zone->muwLastShootingPoint = 3;
    zone->muwShootingPointCount = 3;
    OWArtificialIntelligence::marrayArcherySectors.InsertLast(zone.get());

    OWElementActorSoldier* archer = Soldier({500, 300}, 1, 0);
    GiveBow(*archer);
    OWElementActorSoldier* enemy = Soldier({480, 480}, 0, 8);
    OWArtificialMalignity& brain = Brain(archer);
    brain.mpEnemy = enemy;
    zone->marrayPoints.Get(3)->mpArcher = Soldier({100, 100}, 1);   // the nearest shooting point is taken
    ASSERT_TRUE(brain.ChooseGoodShootingPoint(At({480, 400})));
    // The nearest plain point is the last, east of the shooting points: he walks the path westward.
    EXPECT_EQ(brain.muwArcheryPathSector, 0);
    EXPECT_EQ(brain.muwArcheryPathWaypoint, 4);
    EXPECT_EQ(brain.msbArcheryPathStep, -1);
    EXPECT_EQ(brain.mpArcherySector, zone.get());
    EXPECT_EQ(zone->mswArchers, 1);
    EXPECT_EQ(brain.ArcheryPathGetWaypoint(), zone->marrayPoints.Get(4));

    // A zone with as many archers as shooting points takes no more.
    zone->mswArchers = 3;
    EXPECT_FALSE(Brain(Soldier({500, 300}, 1, 0)).ChooseGoodShootingPoint(At({480, 400})));
    zone->mswArchers = 1;
    // Every point of the path too near the enemy: no shooting point at all.
    enemy->mSprite.mpointMapPosition = ZEGeoPoint2D(440, 250);
    enemy->mSprite.mpoint3DPosition.x = 440;
    enemy->mSprite.mpoint3DPosition.y = 250;
    enemy->SetActionState(OWactionState::Running);
    EXPECT_FALSE(brain.ChooseGoodShootingPoint(At({480, 400})));

    // A zone index that names no zone gives no waypoint.
    brain.muwArcheryPathSector = 7;
    EXPECT_EQ(brain.ArcheryPathGetWaypoint(), nullptr);
    brain.SetMyArcherySector(nullptr);
    OWArtificialIntelligence::marrayArcherySectors.Destroy();
}

}   // namespace
