#include "CombatLevel.h"

#include "game/actors/combat/OWSword.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWcombatPosition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

TEST_F(CombatPlaces, AroundItsOwnOpponentASoldierNeverProposesTheSideItFaces)
{
    Places list;
    Brain().ProposeCombatPositionsAround(list, mpEnemy);
    // On open ground every sector but the one he faces (4, east: he would stand beyond the enemy).
    ASSERT_EQ(list.Size(), 15u);
    for (const OWcombatPosition* place : list) {
        EXPECT_TRUE(place->mbMoveNeeded);
        EXPECT_EQ(place->mpOpponent, mpEnemy);
        const ZEGeoVector2D fromEnemy(mpEnemy->mSprite.mpointMapPosition, place->mpositionFighter.GetPoint());
        EXPECT_NEAR(fromEnemy.Norm(kZEGeoViewVerticalScale), 40.0f, 1e-3f);   // the sword's reach
        EXPECT_NE(ZEGeoVector2D(place->mpositionFighter.GetPoint(), mpEnemy->mSprite.mpointMapPosition)
                      .GetSector0to15(kZEGeoViewVerticalScale),
                  4);
    }

    // An enemy that fights him but is not his target: he stays where he is.
    OWElementActorSoldier* other = Fighter({100, 300}, 0, 0);
    Engage(mpSoldier, other);
    Places single;
    Brain().ProposeCombatPositionsAround(single, other);
    ASSERT_EQ(single.Size(), 1u);
    EXPECT_FALSE(single[0]->mbMoveNeeded);
    EXPECT_EQ(single[0]->mpositionFighter.x, 100.0f);
}

TEST_F(CombatPlaces, ASoldierWithDrinkInHimProposesNoOtherPlace)
{
    const struct
    {
        uint8_t bloodAlcohol;
        unsigned places;
    } cases[] = {{0, 15}, {1, 0}, {2, 0}, {100, 0}};
    for (const auto& c : cases) {
        Brain().mubBloodAlcohol = c.bloodAlcohol;
        Places list;
        Brain().ProposeCombatPositions(list);
        EXPECT_EQ(list.Size(), c.places) << int{c.bloodAlcohol};
    }
}

TEST_F(CombatPlaces, LineNeighboursFaceTheSameWayOnTheirSide)
{
    mpSoldier->mSprite.muwDirection = 0;   // up the map: his right is east
    OWElementActorSoldier* east = Fighter({130, 250}, 0, 1);
    OWElementActorSoldier* west = Fighter({60, 250}, 1, 1);
    OWElementActorSoldier* facing = Fighter({130, 260}, 8, 1);
    EXPECT_TRUE(Brain().CanBeRightNeighbour(east));
    EXPECT_FALSE(Brain().CanBeLeftNeighbour(east));
    EXPECT_TRUE(Brain().CanBeLeftNeighbour(west));
    EXPECT_FALSE(Brain().CanBeRightNeighbour(facing));
    OWSoldierProfile officer;
    officer.rank = OWProfileRank::Officer;
    east->GetMalignity().mpProfile = &officer;
    EXPECT_FALSE(Brain().CanBeRightNeighbour(east));
    east->GetMalignity().mpProfile = &mProfiles[1];

    // The nearest of each side is taken.
    OWElementActorSoldier* farEast = Fighter({200, 250}, 0, 1);
    for (OWElementActorHuman* comrade :
         {static_cast<OWElementActorHuman*>(farEast), static_cast<OWElementActorHuman*>(east),
          static_cast<OWElementActorHuman*>(west), static_cast<OWElementActorHuman*>(facing)})
        Brain().mlistUs.InsertLast(comrade);
    OWElementActorHuman* left = nullptr;
    OWElementActorHuman* right = nullptr;
    Brain().ProposeLeftAndRightNeighbour(left, right);
    EXPECT_EQ(left, west);
    EXPECT_EQ(right, east);
}

TEST_F(CombatPlaces, LinePlacesFaceTheEnemyAndNeedNoMoveWhereTheSoldierStands)
{
    // A comrade 30 west of the soldier, both facing east at the enemy: the place right of the comrade
    // (seen facing east, that is south) lies 30 lower on the ground.
    OWElementActorSoldier* comrade = Fighter({100, 250 - 30 * kZEGeoViewVerticalScale}, 4, 1);
    Places list;
    Brain().ProposeCombatPositionsRightOf(list, comrade);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_TRUE(list[0]->mbLinePlace);
    EXPECT_FALSE(list[0]->mbMoveNeeded);
    EXPECT_EQ(list[0]->mswValueAdjustment, 500);
    EXPECT_EQ(list[0]->mpLeftNeighbour, comrade);
    EXPECT_EQ(list[0]->mpRightNeighbour, nullptr);

    // An enemy behind the line is not fought from it.
    mpEnemy->mSprite.mpointMapPosition = {60, 250};
    Places behind;
    Brain().ProposeCombatPositionsRightOf(behind, comrade);
    EXPECT_EQ(behind.Size(), 0u);
}

TEST_F(CombatPlaces, TheChosenPlaceIsTheBestScoredAndAFriendsRecordNeedsNoOpponent)
{
    const OWcombatPosition chosen = Brain().ProposeGoodCombatPosition();
    EXPECT_EQ(chosen.mpFighter, mpSoldier);
    EXPECT_EQ(chosen.mpOpponent, mpEnemy);
    EXPECT_EQ(Brain().mpEnemy, mpEnemy);

    // Approaching an enemy with no opponent left, a soldier's record names none.
    OWElementActorSoldier* comrade = Fighter({60, 300}, 4, 1);
    comrade->GetMalignity().mSubstate = OWsubstate::AttackingApproachingNewEnemy;
    std::unique_ptr<OWcombatPosition> record(comrade->GetMalignity().GetCombatPosition());
    EXPECT_EQ(record->mpOpponent, nullptr);
    EXPECT_EQ(record->mpositionFighter.x, 60.0f);
}

TEST_F(CombatPlaces, AVipAttacksOnlyTheHeroAndNobodyAttacksAVipNpc)
{
    OWSoldierProfile vip = mProfiles[1];
    vip.flags = ZEFlags<OWsoldierFlag>(OWsoldierFlag::Camp) | ZEFlags<OWsoldierFlag>(OWsoldierFlag::VIP);
    OWElementActorSoldier* plain = Fighter({60, 300}, 0, 0);
    OWElementActorSoldier* guest = Fighter({60, 350}, 0, 0);
    OWSoldierProfile guestProfile = mProfiles[0];
    guestProfile.flags = ZEFlags<OWsoldierFlag>(OWsoldierFlag::VIP);
    guest->GetMalignity().mpProfile = &guestProfile;

    EXPECT_TRUE(Brain().IsAllowedToAttack(plain));
    EXPECT_FALSE(Brain().IsAllowedToAttack(guest));
    Brain().mpProfile = &vip;
    EXPECT_FALSE(Brain().IsAllowedToAttack(plain));
    EXPECT_FALSE(Brain().IsAllowedToAttack(guest));
}

}   // namespace

// What the soldier expects to deal from a place is the mean over the nine strikes of what those in
// reach would really do, and a strike that lands takes exactly that.
TEST_F(CombatPlaces, TheEstimateIsTheMeanOfWhatTheStrikesInReachReallyDeal)
{
    Places list;
    OWcombatPosition* here = Place(list, mpSoldier->mSprite.mpointMapPosition, mpEnemy);
    const OWSword& sword = *mpSoldier->mpSword;
    const float squared = 50.0f * 50.0f;
    uint32_t sum = 0;
    int inReach = 0;
    OWswordStrike landed = OWswordStrike::None;
    double landedCut = 0.0;
    double landedStun = 0.0;
    for (uint32_t k = 0; k < 9; ++k) {
        const auto strike = static_cast<OWswordStrike>(k);
        const float least = sword.GetStrikeMinimalDistance(strike);
        const float most = sword.GetStrikeMaximalDistance(strike);
        if (!(least * least < squared && squared < most * most))
            continue;
        double cut = 0.0;
        double stun = 0.0;
        sword.ComputeDamage(strike, *mpSoldier, *mpEnemy, cut, stun);
        sum += static_cast<uint32_t>(cut) + static_cast<uint32_t>(stun);
        ++inReach;
        if (landed == OWswordStrike::None && cut >= 1.0) {
            landed = strike;
            landedCut = cut;
            landedStun = stun;
        }
    }
    ASSERT_GT(inReach, 0);
    ASSERT_NE(landed, OWswordStrike::None);
    EXPECT_EQ(Brain().EstimateDamage(here), sum / 9);

    Hurt(new OWSequenceElementDamage(1, OWcommand::SwordDamage, mpEnemy, mpSoldier, mpSoldier->mpSword.get(),
                                     landed));
    Tick();
    EXPECT_EQ(mpEnemy->GetLifePoints(), 100 - static_cast<int>(landedCut));
    EXPECT_EQ(mpEnemy->muwConcussion, static_cast<uint16_t>(landedStun));
}
