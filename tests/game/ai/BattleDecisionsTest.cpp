// How a soldier weighs a battle and what he decides: morale, the forced and the tower guard's
// decisions, observing beside engaged friends, the archer without a target, a them list that holds
// only friends, and the soldier too proud to attack.
#include "BattleYard.h"

#include "game/actors/combat/OWBow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Sub = OWsubstate;

class BattleDecisions : public BattleYard
{
protected:
    // A soldier of camp 1 in his reaction time, and his enemy of camp 0 some way east.
    void Field(float enemyDistance = 120.0f)
    {
        // The field is cleared first, so that a test can call this once per case without soldiers
        // of the case before taking part.
        ClearField();
        mpSoldier = Soldier({kFieldX, kFieldY}, 1, 4);
        mpEnemy = Soldier({kFieldX + enemyDistance, kFieldY}, 0, 12);
        // The enemy is entered by hand, since no soldier looks around in these tests before he
        // decides.
        Brain(mpSoldier).mlistThem.InsertLast(mpEnemy);
    }
    // Gives the numbers of all decisions this brain has logged so far, oldest first. Deciding
    // twice with the same brain therefore gives two entries.
    std::vector<uint16_t> Decisions() const
    {
        return Logged(mpSoldier->GetMalignity(), OWlogLineType::Decision);
    }

    // Set by Field or by the test itself, and null until then. A new call to Field replaces both.
    OWElementActorSoldier* mpSoldier = nullptr;
    OWElementActorSoldier* mpEnemy = nullptr;
};

TEST_F(BattleDecisions, MoraleWeighsTheSidesTheWoundsAndAnOfficerNearby)
{
    OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1);
    OWElementActorSoldier* officer = Soldier({kFieldX + 20, kFieldY}, 1);
    Profile(officer).rank = OWProfileRank::Officer;
    // A battle value of 0 puts the bar for fighting at 50 - 0 / 2 = 50. The morale of 60 passes
    // it, and the bare 2 falls far short.
    Profile(soldier).battleValue = 0;
    OWArtificialMalignity& brain = Brain(soldier);
    brain.mlistUs.InsertLast(soldier);
    brain.mlistUs.InsertLast(officer);
    // Two against eight: a ratio of 24 and a morale of 2, which an officer beside him makes 60.
    for (int i = 0; i < 8; ++i)
        brain.mlistThem.InsertLast(Soldier({kFieldX + 100.0f + 10.0f * i, kFieldY + 80}, 0));
    EXPECT_EQ(brain.MakeBattlePredecisions(), 1);

    // An officer himself gets no such lift: a coward then all but surely declines.
    Profile(soldier).rank = OWProfileRank::Officer;
    // The other officer is still in the us list, so it is the soldier's own rank that takes the
    // lift away.
    EXPECT_EQ(brain.MakeBattlePredecisions(), 2);

    // Courage makes up for the numbers: 50 - 100 / 2 is reached by any morale.
    Profile(soldier).battleValue = 100;
    EXPECT_EQ(brain.MakeBattlePredecisions(), 1);

    // A bow without arrows, a bow in a swordfight, or a flight: no fight.
    GiveBow(*soldier);
    soldier->SetAmmoAmount(OWaction::Bow, 0);
    EXPECT_EQ(brain.MakeBattlePredecisions(), 2);
    // Getting arrows back turns the answer to 1 again, which shows that the empty bow alone caused
    // the refusal. The engagement that follows is then the next single change.
    soldier->SetAmmoAmount(OWaction::Bow, 5);
    EXPECT_EQ(brain.MakeBattlePredecisions(), 1);
    Engage(soldier, brain.mlistThem.Get(0));
    EXPECT_EQ(brain.MakeBattlePredecisions(), 2);
    // The bow is taken away so that it cannot be the reason for the last refusal, which must come
    // from the fleeing state.
    soldier->mpBow.reset();
    brain.mState = OWaIState::Fleeing;
    EXPECT_EQ(brain.MakeBattlePredecisions(), 2);
}

TEST_F(BattleDecisions, ForcedDecisionsAndTheCombatTrainer)
{
    Field();
    OWArtificialMalignity& brain = Brain(mpSoldier);
    brain.mForcedDecision = OWdecision::DecisionMenace;
    brain.BattleDecisions();
    EXPECT_EQ(Decisions(), std::vector<uint16_t>{9}) << "a forced menace is only logged";
    EXPECT_EQ(brain.mSubstate, Sub::AttackingReactiontime);

    // A value outside the named decisions leaves the substate alone and adds a 0 to the log behind
    // the earlier 9.
    brain.mForcedDecision = static_cast<OWdecision>(42);
    brain.BattleDecisions();
    EXPECT_EQ(Decisions(), (std::vector<uint16_t>{9, 0})) << "an unknown one is logged as none";
    EXPECT_EQ(brain.mSubstate, Sub::AttackingReactiontime);

    // Zero means that nothing is forced, so the decision is really made this time, and for a
    // combat trainer it is to observe, logged as 5.
    brain.mForcedDecision = static_cast<OWdecision>(0);
    brain.mbCombatTrainer = true;
    brain.BattleDecisions();
    EXPECT_EQ(Decisions().back(), 5);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingApproachToObserve);
    EXPECT_EQ(brain.mpEnemy, mpEnemy);
}

TEST_F(BattleDecisions, ATowerGuardAlertsThenWatchesUntilTheEnemyIsNear)
{
    // Giving the alarm comes first, even at 120, where the enemy is already near. Once it is
    // given, the distance decides: at 150 he goes on watching, at 149 he fights.
    const struct
    {
        bool alertGiven;
        float distance;
        uint16_t decision;
    } cases[] = {{false, 120, 16}, {true, 150, 17}, {true, 149, 4}};
    for (const auto& c : cases) {
        Field(c.distance);
        OWArtificialMalignity& brain = Brain(mpSoldier);
        brain.mbTowerGuard = true;
        brain.mbBattleAlertGiven = c.alertGiven;
        // The place of an earlier alarm: only a new alarm moves it to the enemy.
        const ZEGeoPoint2D earlier{kFieldX - 40, kFieldY + 30};
        brain.mposAlert.SetPoint(earlier);
        brain.BattleDecisions();
        EXPECT_EQ(Decisions(), std::vector<uint16_t>{c.decision}) << c.distance;
        // Holds for all three rows: the first sets the flag by giving the alarm, and the other two
        // keep it.
        EXPECT_TRUE(brain.mbBattleAlertGiven);
        if (c.decision == 16) {
            EXPECT_EQ(brain.mSubstate, Sub::AttackingTowerGuardAlert);
            EXPECT_EQ(brain.mposAlert.GetPoint(), mpEnemy->mSprite.mpointMapPosition);
        }
        if (c.decision == 17) {
            EXPECT_EQ(brain.mSubstate, Sub::AttackingTowerGuardObserve);
            EXPECT_EQ(brain.mposAlert.GetPoint(), earlier) << "watching leaves the alarm's place alone";
        }
    }
}

TEST_F(BattleDecisions, BesideAnEngagedFriendCampOneObservesAndCampZeroFights)
{
    for (const uint32_t camp : {1u, 0u}) {
        ClearField();
        mpSoldier = Soldier({kFieldX, kFieldY}, camp, 4);
        mpEnemy = Soldier({kFieldX + 120, kFieldY}, 1 - camp, 12);
        OWElementActorSoldier* mate = Soldier({kFieldX + 80, kFieldY + 40}, camp, 4);
        Profile(mpSoldier).battleValue = 0;
        // The friend's fight is made by setting his substate and his enemy alone, without a real
        // engagement. That is enough for the decision to take him as engaged.
        Brain(mate).mSubstate = Sub::AttackingSwordfight;
        Brain(mate).mpEnemy = mpEnemy;
        Brain(mpSoldier).mlistThem.InsertLast(mpEnemy);
        Brain(mpSoldier).BattleDecisions();
        EXPECT_EQ(Decisions(), std::vector<uint16_t>{static_cast<uint16_t>(camp == 1 ? 5 : 4)}) << camp;
        // The test never fills the us list. The decision gathers it, and it holds the soldier
        // himself and his friend.
        EXPECT_EQ(Brain(mpSoldier).mlistUs.Size(), 2u);
        EXPECT_EQ(mpEnemy->muwEngagedAttackers, 1) << "the friend's fight counts against the enemy";
    }
}

TEST_F(BattleDecisions, ADrunkArcherFightsWithTheSword)
{
    Field(200);
    GiveBow(*mpSoldier);
    OWArtificialMalignity& brain = Brain(mpSoldier);
    // At this level the bow no longer counts, and he makes the same decision 4 as a soldier
    // without one.
    brain.mubBloodAlcohol = 30;
    brain.BattleDecisions();
    EXPECT_EQ(Decisions(), std::vector<uint16_t>{4});
    EXPECT_EQ(brain.mpEnemy, mpEnemy);
}

TEST_F(BattleDecisions, AnArcherWithNobodyHeMayAttackWatches)
{
    // His only enemy is a VIP, whom a soldier spares: no target to step back from nor aim at.
    Field(200);
    Profile(mpEnemy).flags.Set(OWsoldierFlag::VIP);
    GiveBow(*mpSoldier);
    OWArtificialMalignity& brain = Brain(mpSoldier);
    brain.BattleDecisions();
    EXPECT_EQ(Decisions(), std::vector<uint16_t>{10});
    EXPECT_EQ(brain.mSubstate, Sub::AttackingBowObservingLoading);
    const std::vector<OWcommand> queued = Queued(mpSoldier);
    // Searched for rather than compared with the whole queue, so other commands may be waiting
    // beside it.
    EXPECT_NE(std::find(queued.begin(), queued.end(), OWcommand::ReadyBow), queued.end());
}

TEST_F(BattleDecisions, AThemListOfFriendsOnlyLeavesNothingToDecide)
{
    Field();
    OWArtificialMalignity& brain = Brain(mpSoldier);
    // The enemy entered by Field is removed, so that a man of the soldier's own camp is the sole
    // entry. The decision drops him, which leaves the list empty, no enemy chosen and nothing
    // logged.
    brain.mlistThem.Destroy();
    brain.mlistThem.InsertLast(Soldier({kFieldX - 60, kFieldY}, 1));
    brain.BattleDecisions();
    EXPECT_TRUE(Decisions().empty());
    EXPECT_EQ(brain.mpEnemy, nullptr);
    EXPECT_EQ(brain.mlistThem.Size(), 0u);
}

TEST_F(BattleDecisions, ASoldierTooProudToAttackHasHisSayWhetherHeStepsBackOrFights)
{
    const struct
    {
        const char* what;
        // The enemy stands 40 to the east, so stepping back means going west. In the second row
        // the wall is just 10 away on that side, and the same forced decision ends in a
        // swordfight.
        float x;
        OWsubstate after;
    } cases[] = {
        {"room behind him: he steps back", kFieldX, Sub::AttackingTooProudToAttackRetire},
        {"his back to the wall: he fights", kWallX + kWallHalfWidth + 10.0f, Sub::AttackingSwordfight},
    };
    for (const auto& c : cases) {
        ClearField();
        mpSoldier = Soldier({c.x, kFieldY}, 1, 4);
        mpEnemy = Soldier({c.x + 40, kFieldY}, 0, 12);
        OWArtificialMalignity& brain = Brain(mpSoldier);
        brain.mlistThem.InsertLast(mpEnemy);
        ASSERT_EQ(brain.mSubstate, Sub::AttackingReactiontime) << c.what;
        brain.mForcedDecision = OWdecision::DecisionTooProudToAttack;
        brain.BattleDecisions();
        EXPECT_EQ(brain.mSubstate, c.after) << c.what;
        // The remark is expected in both rows, since he speaks whether or not there is room to
        // retreat.
        const std::vector<uint16_t> said = Logged(brain, OWlogLineType::Said);
        EXPECT_NE(std::find(said.begin(), said.end(), 55), said.end()) << c.what;
    }
}

TEST_F(BattleDecisions, PrimaryTargetsByDistanceAndByWhoFightsThem)
{
    Field(100);
    OWElementActorSoldier* far = Soldier({kFieldX + 300, kFieldY}, 0);
    OWArtificialMalignity& brain = Brain(mpSoldier);
    brain.mlistThem.InsertLast(far);
    const struct
    {
        // With flags 0 distance alone counts, so the near one at 100 wins even with three men on
        // him. With 1, one attacker does not outweigh the 200 between the two, but three do. With
        // 2, an attacker weighs 10000: one on the near enemy gives 10100 against 300, so the far
        // one is chosen.
        uint16_t nearEngaged, farEngaged, flags;
        OWElementActorSoldier* chosen;
    } cases[] = {
        {0, 0, 0, mpEnemy},
        {3, 0, 0, mpEnemy},
        {1, 0, 1, mpEnemy},
        {3, 0, 1, far},
        {1, 0, 2, far},
        {6, 0, 2, far},
        // Seven engaged wrap the score to 70100 - 65536 = 4564, below the far one's 10300.
        {7, 1, 2, mpEnemy},
    };
    for (const auto& c : cases) {
        mpEnemy->muwEngagedAttackers = c.nearEngaged;
        far->muwEngagedAttackers = c.farEngaged;
        EXPECT_EQ(brain.GetNewPrimaryTarget(c.flags), c.chosen) << c.nearEngaged << " " << c.flags;
    }
    // A VIP is spared unless the flags take anybody.
    mpEnemy->muwEngagedAttackers = 0;
    Profile(mpEnemy).flags.Set(OWsoldierFlag::VIP);
    EXPECT_EQ(brain.GetNewPrimaryTarget(0), far);
    // With 4 the VIP may be chosen, and being the nearer of the two he wins again.
    EXPECT_EQ(brain.GetNewPrimaryTarget(4), mpEnemy);
}

TEST_F(BattleDecisions, AnEnemyWhoComesCloseDuringTheReactionIsNoticed)
{
    const struct
    {
        Sub substate;
        // The offsets count without their sign, so -50 and -30 are noticed as well. The limits
        // differ by axis: 50 in x is near and 60 is not, while in y 30 is near and 35 is not.
        float dx, dy;
        // Frames since the enemy was last seen. While observing, 99 is still recent enough and 100
        // is not.
        uint32_t sinceSeen;
        bool noticed;
    } cases[] = {
        {Sub::AttackingReactiontime, 40, 20, 0, true}, {Sub::AttackingReactiontimeTurning, -50, -30, 0, true},
        {Sub::AttackingReactiontime, 60, 0, 0, false}, {Sub::AttackingReactiontime, 0, 35, 0, false},
        {Sub::AttackingObserve, 10, 10, 99, true},     {Sub::AttackingObserve, 10, 10, 100, false},
        {Sub::AttackingSwordfight, 10, 10, 0, false},
    };
    for (const auto& c : cases) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, 1);
        OWElementActorSoldier* enemy = Soldier({kFieldX + c.dx, kFieldY + c.dy}, 0);
        OWArtificialMalignity& brain = Brain(soldier);
        brain.mSubstate = c.substate;
        brain.mlistThem.InsertLast(enemy);
        brain.mulLastEnemySeenTime = mpEngine->mulFrame - c.sinceSeen;
        brain.AttackingReactiontimeEnemyNearTest();
        const std::vector<uint16_t> heard = Logged(brain, OWlogLineType::Stimulus);
        // The notice must be the latest stimulus in the log. The test for an empty log comes
        // first, because back() on an empty vector is undefined.
        EXPECT_EQ(!heard.empty() && heard.back() == 67, c.noticed)
            << c.dx << " " << c.dy << " " << c.sinceSeen;
    }
}

}   // namespace
