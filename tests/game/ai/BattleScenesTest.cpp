// Battles played on the yard tick after tick: an archer who takes cover behind a phalanx, a rider who
// charges past his enemy, a soldier who fences with the hero.
#include "BattleYard.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sequences/OWSequenceElement.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>

namespace {

using Sub = OWsubstate;

// Adds a hero to the yard's soldiers. Each scene places its actors, gives one brain its enemy and
// a first push, checks what it decided at once, and then ticks the whole yard until the expected
// outcome or a limit.
class BattleScenes : public BattleYard
{
protected:
    // The hero with the gang sword, at the point of the yard.
    OWElementActorPC* Hero(const ZEGeoPoint2D& at, uint16_t facing)
    {
        mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
        auto hero = std::make_unique<OWElementActorPC>(&mDescriptions.back());
        Stand(*hero, at);
        // Both directions get the same sector, so he has no turn outstanding when the scene
        // begins.
        hero->mSprite.muwDirection = facing;
        hero->mSprite.muwWantedDirection = facing;
        hero->mpSword = std::make_unique<OWSword>(&mSword);
        // Keep takes over the unique_ptr, which is empty after the move, so the lists below are
        // given the raw pointer it returns.
        OWElementActorPC* raw = Keep(std::move(hero));
        mpEngine->marrayActors.InsertLast(raw);
        mpEngine->marrayHumansByCamp[0].InsertLast(raw);
        return raw;
    }

    // Declared before the descriptions built on it, so it is destroyed after them.
    OWCharacterProfile mCharacter;
    // A deque, because each hero is built with the address of his entry, and adding another at the
    // end does not move the earlier ones.
    std::deque<OWPCDescription> mDescriptions;
};

TEST_F(BattleScenes, AnArcherTakesCoverBehindAPhalanx)
{
    mpEngine->muwViewRadius = 500;
    // Sector 0 faces up the screen, so the enemy at y 200 is ahead of the bearers at 330 and the
    // archer at 420 is behind them. The bearer with the larger x is the right neighbour of the
    // other.
    OWElementActorSoldier* left = Soldier({400, 330}, 1, 0);
    OWElementActorSoldier* right = Soldier({425, 330}, 1, 0);
    GiveShield(left);
    GiveShield(right);
    left->UpdateRightCombatNeighbour(right);
    OWElementActorSoldier* enemy = Soldier({412, 200}, 0, 8);
    // The phalanx is set up by hand, so the scene rests on the archer's decision alone.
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
    // The archer stands 12 pixels to one side of the left bearer and 13 from the right one, so
    // left is the nearer. The bond must be set at both ends.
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
    // The flag has to be in the profile before AttackEnemy, which picks the kind of attack.
    Profile(rider).flags.Set(OWsoldierFlag::Rider);
    OWElementActorSoldier* enemy = Soldier({500, 400}, 0, 12);
    OWArtificialMalignity& brain = Brain(rider);
    brain.mlistThem.InsertLast(enemy);
    brain.AttackEnemy(enemy);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRiderChargingApproaching);
    EXPECT_EQ(brain.mpEnemy, enemy);
    const OWposition end = brain.mposDestination;
    EXPECT_GT(end.x, 500.0f) << "the charge runs on past him";
    // He rides to the right and y grows downwards, so a smaller y is on his left.
    EXPECT_LT(end.y, 400.0f) << "and passes him on the rider's left";
    EXPECT_TRUE(RunAllUntil([&] { return rider->mSprite.mpointMapPosition.x > 500.0f; }, 600));
}

TEST_F(BattleScenes, ASoldierFightsTheHeroWithStrikesAndParries)
{
    OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1, 4);
    Profile(soldier).fightingAbility = 90;
    OWElementActorPC* hero = Hero({kFieldX + 45, kFieldY}, 12);
    OWArtificialMalignity& brain = Brain(soldier);
    brain.mlistThem.InsertLast(hero);
    brain.BattleDecisions();
    EXPECT_EQ(Logged(brain, OWlogLineType::Decision), std::vector<uint16_t>{4});
    EXPECT_EQ(brain.mSubstate, Sub::AttackingSwordfight);
    // The strikes below need a fight already under way, so the scene stops here if the two never
    // engage.
    ASSERT_TRUE(RunAllUntil([&] { return soldier->HasAsOpponent(hero) && hero->IsArmed(); }, 200));

    // The hero strikes now and then; the soldier learns what hurts him and answers it.
    std::set<uint32_t> seen;
    // A strike is launched at most every 60 ticks, so no more than 25 times in all, and only while
    // the hero waits, so that it never piles onto a command he is still carrying out.
    for (int tick = 0; tick < 1500; ++tick) {
        // Sampled once a tick, so a substate that begins and ends within one TickAll leaves no
        // trace.
        seen.insert(static_cast<uint32_t>(brain.mSubstate));
        if (tick % 60 == 0 && hero->GetCommand() == OWcommand::Wait)
            Launch(new OWSequenceElementInteraction(1, OWcommand::StrikeA, hero, soldier));
        TickAll();
        if (soldier->IsDead() || hero->IsDead())
            break;
    }
    EXPECT_EQ(brain.mcommandBadStrike1, OWcommand::StrikeA) << "the hero's strike hurt him";
    EXPECT_TRUE(seen.count(static_cast<uint32_t>(Sub::AttackingSwordfightSpecialStrike))) << "he strikes";
    // Either defence will do, since which one he picks is not what the scene settles.
    EXPECT_TRUE(seen.count(static_cast<uint32_t>(Sub::AttackingSwordfightParade)) ||
                seen.count(static_cast<uint32_t>(Sub::AttackingSwordfightStepBack)))
        << "he parries or steps back";
}

}   // namespace
