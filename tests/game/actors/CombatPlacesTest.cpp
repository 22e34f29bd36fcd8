#include "CombatLevel.h"

#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWcombatPosition.h"

#include <gtest/gtest.h>

namespace {

using Places = ZEListAutoDelete<OWcombatPosition*>;

class CombatPlaces : public CombatLevel
{
protected:
    void SetUp() override
    {
        CombatLevel::SetUp();
        mpSoldier = Fighter({100, 250}, 4, 1);
        mpEnemy = Fighter({150, 250}, 12, 0);
        Engage(mpSoldier, mpEnemy);
        Brain().mpEnemy = mpEnemy;
        Brain().mlistThem.InsertLast(mpEnemy);
        Brain().mlistUs.InsertLast(mpSoldier);
    }
    static void Engage(OWElementActorHuman* a, OWElementActorHuman* b)
    {
        a->mlistOpponents.InsertLast(OWSwordfightOpponent{b, nullptr});
        b->mlistOpponents.InsertLast(OWSwordfightOpponent{a, nullptr});
    }
    OWArtificialMalignity& Brain() { return mpSoldier->GetMalignity(); }
    OWcombatPosition* Place(Places& list, const ZEGeoPoint2D& at, OWElementActorHuman* opponent)
    {
        auto* place = new OWcombatPosition;
        place->mpFighter = mpSoldier;
        place->mpositionFighter.SetPoint(at);
        place->mpositionFighter.mpSector = Yard();
        place->mpOpponent = opponent;
        place->mpositionOpponent.SetPoint(opponent->mSprite.mpointMapPosition);
        place->muwOpponentDirection = opponent->mSprite.muwDirection;
        place->mbMoveNeeded =
            at.x != mpSoldier->mSprite.mpointMapPosition.x || at.y != mpSoldier->mSprite.mpointMapPosition.y;
        list.InsertLast(place);
        return place;
    }
    static std::vector<float> Xs(Places& list)
    {
        std::vector<float> xs;
        for (const OWcombatPosition* place : list)
            xs.push_back(place->mpositionFighter.x);
        return xs;
    }

    OWElementActorSoldier* mpSoldier = nullptr;
    OWElementActorSoldier* mpEnemy = nullptr;
};

TEST_F(CombatPlaces, CleanUpDropsPlacesOnEnemiesFarAwayOrTakenAndKeepsThePresentOne)
{
    OWElementActorSoldier* comrade = Fighter({100, 200}, 4, 1);
    Brain().mlistUs.InsertLast(comrade);
    Places list;
    Place(list, {100, 250}, mpEnemy);
    Place(list, {131, 250}, mpEnemy);   // 19 from the enemy: on him
    Place(list, {130, 250}, mpEnemy);   // 20: beside him
    Place(list, {105, 205}, mpEnemy);   // on the comrade
    Place(list, {100, 451}, mpEnemy);   // more than 200 pixels off
    Brain().CleanUpListOfCombatPositions(list);
    EXPECT_EQ(Xs(list), (std::vector<float>{100, 130}));
    EXPECT_EQ(list[0]->mswValueAdjustment, 0);
    EXPECT_FALSE(list[1]->mbNotPrimaryTarget);

    // Standing on an enemy, the present place fails, yet stays as the last resort.
    Places close;
    mpEnemy->mSprite.mpointMapPosition = {110, 250};
    Place(close, {100, 250}, mpEnemy);
    Brain().CleanUpListOfCombatPositions(close);
    ASSERT_EQ(close.Size(), 1u);
    EXPECT_EQ(close[0]->mswValueAdjustment, -1000);
}

TEST_F(CombatPlaces, AnExclusiveOpponentRulesOutPlacesAgainstOthersAndNearbyEnemiesCost)
{
    OWElementActorSoldier* other = Fighter({100, 320}, 0, 0);
    Brain().mlistThem.InsertLast(other);
    Places list;
    Place(list, {100, 250}, mpEnemy);
    Place(list, {100, 290}, other);
    Brain().CleanUpListOfCombatPositions(list);
    // The enemy fights the soldier alone: only places against him remain. The other enemy stands 70
    // away, beyond his combat distance of 60, so the present place pays nothing.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list[0]->mswValueAdjustment, 0);

    // Once the enemy takes on a second fighter, places against others count, and marked so; a place
    // within the other enemy's combat distance costs 20.
    Engage(mpEnemy, other);
    Places open;
    Place(open, {100, 250}, mpEnemy);
    OWcombatPosition* nearOther = Place(open, {150, 290}, mpEnemy);
    OWcombatPosition* againstOther = Place(open, {100, 290}, other);
    Brain().CleanUpListOfCombatPositions(open);
    ASSERT_EQ(open.Size(), 3u);
    EXPECT_EQ(nearOther->mswValueAdjustment, -20);
    EXPECT_TRUE(againstOther->mbNotPrimaryTarget);
    EXPECT_EQ(againstOther->mswValueAdjustment, -20);   // the first enemy is 50 away
}

TEST_F(CombatPlaces, DamageIsEstimatedOnlyWithinCombatDistanceAndCached)
{
    Places list;
    OWcombatPosition* near = Place(list, {100, 250}, mpEnemy);   // 50 away, within 60
    OWcombatPosition* far = Place(list, {80, 250}, mpEnemy);     // 70 away
    const uint16_t dealt = Brain().EstimateDamage(near);
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(near->muwDamageEstimate, dealt);
    EXPECT_EQ(Brain().EstimateDamage(far), 0);
    near->muwDamageEstimate = 77;
    EXPECT_EQ(Brain().EstimateDamage(near), 77);
    OWcombatPosition alone;
    alone.mpFighter = mpSoldier;
    EXPECT_EQ(Brain().EstimateDamage(&alone), 0);
}

TEST_F(CombatPlaces, ScoresWeighDealtAgainstTakenWalkAndNeglectedEnemies)
{
    Places candidates;
    OWcombatPosition* here = Place(candidates, {100, 250}, mpEnemy);
    Places friends;
    Places enemies;
    OWcombatPosition* enemyFight = new OWcombatPosition;
    enemyFight->mpFighter = mpEnemy;
    enemyFight->mpositionFighter.SetPoint(mpEnemy->mSprite.mpointMapPosition);
    enemyFight->mpOpponent = mpSoldier;
    enemyFight->mpositionOpponent.SetPoint(mpSoldier->mSprite.mpointMapPosition);
    enemyFight->muwOpponentDirection = 4;
    enemies.InsertLast(enemyFight);

    const int32_t even = Brain().EvaluateCombatPosition(here, friends, enemies);
    const int32_t dealt = Brain().EstimateDamage(here);
    const int32_t taken = Brain().EstimateDamage(enemyFight);
    EXPECT_EQ(even, static_cast<int32_t>((dealt - taken) * 3 / 2));
    // The enemy will turn to the soldier: it faces him from the east.
    EXPECT_EQ(here->muwOpponentDirection, 12);

    // A second enemy nobody attacks costs 1000; once engaged, nothing.
    OWElementActorSoldier* idle = Fighter({300, 100}, 0, 0);
    Brain().mlistThem.InsertLast(idle);
    OWcombatPosition* idleRecord = new OWcombatPosition;
    idleRecord->mpFighter = idle;
    enemies.InsertLast(idleRecord);
    here->muwDamageEstimate = OWcombatPosition::kDamageNotEstimated;
    EXPECT_EQ(Brain().EvaluateCombatPosition(here, friends, enemies), even - 1000);
    idle->muwEngagedAttackers = 1;
    EXPECT_EQ(Brain().EvaluateCombatPosition(here, friends, enemies), even);

    // A walk of 40 pixels costs a tenth, weighed by one and a half.
    OWcombatPosition* walked = Place(candidates, {100, 210}, mpEnemy);
    walked->muwDamageEstimate = static_cast<uint16_t>(dealt);
    walked->mswValueAdjustment = 500;
    EXPECT_EQ(Brain().EvaluateCombatPosition(walked, friends, enemies),
              static_cast<int32_t>((500 + dealt - taken - 4) * 3 / 2));
}

}   // namespace
