// What an attacking soldier does when a move, look or blow of his fight comes to its end: the reaction
// to an enemy, the battle cry, leaving a swordfight, aiming a bow, holding a shield, standing over a
// hero in a coma, and what becomes of a row whose enemy has gone.
#include "SoldierCallsLevel.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

// A hero needs a campaign description, which in turn needs a profile, so this fixture keeps both
// for the tests in which the enemy is a hero and not another soldier.
class SoldierAttacking : public SoldierCallsLevel
{
protected:
    // The description is stored first because the hero is built on its address. Keep() takes over
    // the hero, and the tests go on with the plain pointer it returns.
    OWElementActorPC* Hero(const ZEGeoPoint2D& at)
    {
        mDescriptions.emplace_back(&mHeroProfile, false, OWdifficulty::Normal);
        auto hero = std::make_unique<OWElementActorPC>(&mDescriptions.back());
        Stand(*hero, at);
        return Keep(std::move(hero));
    }
    // The log also holds stimuli and timers; only the lines of kind Said are picked, in log order,
    // so a test can compare the whole list of remarks at once.
    static std::vector<uint16_t> Said(OWElementActorSoldier* soldier)
    {
        std::vector<uint16_t> said;
        for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
            if (line.mLineType == OWlogLineType::Said)
                said.push_back(line.muwLineValue);
        return said;
    }

    OWCharacterProfile mHeroProfile;
    // A deque, because adding at its end leaves the earlier elements where they are. A vector
    // could move them while growing, and heroes made before would point at freed descriptions.
    std::deque<OWPCDescription> mDescriptions;
};

// Both men stand at the same y, so the difference in x is the whole distance. The limit lies
// between 29 and 30: at 29 the wait is 1 frame, at 30 it is 10. A running enemy costs 10 frames
// even at 20, well inside the near range.
TEST_F(SoldierAttacking, TheReactionToAnEnemyWaitsLongerForOneFarOrRunning)
{
    const struct
    {
        const char* what;
        float apart;
        bool running;
        uint16_t timer;
    } cases[] = {
        {"near", 29.0f, false, 1},
        {"far", 30.0f, false, 10},
        {"near but running", 20.0f, true, 10},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* enemy = Man({100 + c.apart, 250});
        // The run is launched before the tick, so that it has had a tick to begin by the time the
        // soldier is asked about his enemy.
        if (c.running)
            LaunchWalk(*enemy, {260, 250}, Yard(), OWanimation::Run);
        Tick();
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpEnemy = enemy;
        // The sub-state is set and the log emptied only after the tick. Whatever the tick made of
        // this brain is thereby overwritten, and LastTimer() can find nothing but the timer that
        // Send() brings about.
        In(soldier, State::Attacking, Sub::AttackingReactiontimeTurning);
        ForgetLog(soldier);
        Send(soldier, Type::EventDone);
        EXPECT_EQ(brain.mSubstate, Sub::AttackingReactiontime) << c.what;
        EXPECT_EQ(LastTimer(soldier), c.timer) << c.what;
    }
}

TEST_F(SoldierAttacking, AfterASpecialStrikeHeFencesOnAndThinksAgainInTwentyTicks)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    soldier->GetMalignity().mpEnemy = Man({120, 250});
    In(soldier, State::Attacking, Sub::AttackingSwordfightSpecialStrike);
    ForgetLog(soldier);
    Send(soldier, Type::EventDone);
    EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::AttackingSwordfight);
    EXPECT_EQ(LastTimer(soldier), 20u);
}

// What the soldier holds decides, not which of the two sub-states he is in. SwordIdle and
// ParryingAlternate give a timer of 3 frames; with Idle or ShieldHeld no timer is launched, which
// LastTimer() reports as 0.
TEST_F(SoldierAttacking, MovingAroundTheOldEnemyEndsLikeQuittingTheSwordfight)
{
    const struct
    {
        Sub substate;
        OWactionState action;
        uint16_t timer;
    } cases[] = {
        {Sub::AttackingQuittingSwordfight, OWactionState::SwordIdle, 3},
        {Sub::AttackingMovingAroundOldEnemy, OWactionState::SwordIdle, 3},
        {Sub::AttackingQuittingSwordfight, OWactionState::ParryingAlternate, 3},
        {Sub::AttackingMovingAroundOldEnemy, OWactionState::Idle, 0},
        {Sub::AttackingQuittingSwordfight, OWactionState::ShieldHeld, 0},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        soldier->SetActionState(c.action);
        In(soldier, State::Attacking, c.substate);
        ForgetLog(soldier);
        Send(soldier, Type::EventTimer);
        EXPECT_EQ(LastTimer(soldier), c.timer)
            << static_cast<int>(c.substate) << " " << static_cast<int>(c.action);
    }
}

// The expected frames are half of what the ability lacks to 110, rounded down: 100 gives 10 / 2 =
// 5, and 15 gives 95 / 2 = 47. Above 110 the result is held at 0. For 130 the half would be -10,
// which read as a uint16_t would be a wait of 65526 frames.
TEST_F(SoldierAttacking, AnArcherAimsLongerTheWorseHeShoots)
{
    const struct
    {
        uint16_t ability;
        uint16_t frames;
    } cases[] = {
        {100, 5}, {10, 50}, {15, 47}, {111, 0}, {130, 0}};   // a profile above the scale shoots at once
    for (const auto& c : cases) {
        // Man() hands out the address of this one profile, so the ability is changed before the
        // archer is made and stays put until he has answered.
        mSoldierProfile.shootingAbility = c.ability;
        OWElementActorSoldier* archer = Man({100, 250});
        In(archer, State::Attacking, Sub::AttackingBowLoading);
        ForgetLog(archer);
        Send(archer, Type::EventDone);
        EXPECT_EQ(archer->GetMalignity().mSubstate, Sub::AttackingBowAiming);
        EXPECT_EQ(LastTimer(archer), c.frames) << c.ability;
    }
    mSoldierProfile.shootingAbility = 0;
}

// The brain's choice is random, so the test works out beforehand what the draw will be and then
// expects the matching branch. It relies on the deciding draw being the first one the brain makes
// while thinking about the timer.
TEST_F(SoldierAttacking, ALoneShieldBearerAdvancesOnAnArcherOneTimeInFour)
{
    // Which of these seeds lead to an advance depends on the C library, so no outcome is written
    // down per seed.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        OWElementActorSoldier* bearer = Man({100, 250});
        OWElementActorSoldier* archer = Man({200, 250});
        bearer->SetActionState(OWactionState::ShieldHeld);
        archer->SetActionState(OWactionState::BowAimed);
        OWArtificialMalignity& brain = bearer->GetMalignity();
        brain.mpEnemy = archer;
        In(bearer, State::Attacking, Sub::AttackingProtectingWithShield);
        ForgetLog(bearer);
        // Both men already stand and the brain is set up before the seeding, so no draw made on
        // the way there can shift the sequence. The draw counts as an advance when its two lowest
        // bits are zero: 8 & 3 is 0 and he goes, 9 & 3 is 1 and he stays.
        std::srand(seed);
        const bool advances = (std::rand() & 3) == 0;
        // The same seed again winds the generator back, so the brain draws the very number that
        // was just looked at.
        std::srand(seed);
        Send(bearer, Type::EventTimer);
        if (advances) {
            EXPECT_EQ(brain.mSubstate, Sub::AttackingAdvancingWithShield) << seed;
            EXPECT_TRUE(Launched(bearer, OWcommand::LowerShield)) << seed;
        } else {
            EXPECT_EQ(brain.mSubstate, Sub::AttackingProtectingWithShield) << seed;
            // Staying behind the shield is not final: the timer of 10 frames brings the question
            // up again.
            EXPECT_EQ(LastTimer(bearer), 10u) << seed;
        }
    }
}

// The same soldier goes through two situations, and mpEnemy is set in neither. In() puts him into
// the second, whatever the first left behind.
TEST_F(SoldierAttacking, AShieldBearerWithoutAnEnemyLooksForOneBeforeHeRaisesHisShield)
{
    OWElementActorSoldier* bearer = Man({100, 250});
    OWArtificialMalignity& brain = bearer->GetMalignity();
    In(bearer, State::Attacking, Sub::AttackingProtectingWithShield);
    Send(bearer, Type::EventTimer);
    // Nobody to hold it against: no shield is raised towards nothing.
    EXPECT_FALSE(Launched(bearer, OWcommand::RaiseShield));
    EXPECT_EQ(brain.mpEnemy, nullptr);

    // A phalanx man told where to stand who has no archer behind him just goes there.
    In(bearer, State::Attacking, Sub::AttackingPhalanx);
    // The order is left in the brain's own fields before the call is sent, since the stimulus
    // itself carries neither place nor direction. The checks below find the direction in
    // muwPhalanxDirection and the place in mposAlert.
    brain.mpositionCommanded = InYard(140, 260);
    brain.muwCommandedDirection = 4;
    Send(bearer, Type::CallInstruction);
    EXPECT_EQ(brain.mSubstate, Sub::AttackingRunningToPhalanx);
    EXPECT_EQ(brain.muwPhalanxDirection, 4u);
    EXPECT_FLOAT_EQ(brain.mposAlert.x, 140.0f);
}

// The counterpart to the bearer who has neither enemy nor neighbour. Here the raised shield and
// one neighbour, set on the left side only, are enough for the phalanx, and the next timer comes
// after 5 frames.
TEST_F(SoldierAttacking, AShieldBearerInALineWhoseEnemyHasGoneKeepsHisPlaceInThePhalanx)
{
    OWElementActorSoldier* bearer = Man({100, 250});
    OWElementActorSoldier* neighbour = Man({100, 275});
    bearer->SetActionState(OWactionState::ShieldHeld);
    OWArtificialMalignity& brain = bearer->GetMalignity();
    brain.mpLeftCombatNeighbour = neighbour;
    In(bearer, State::Attacking, Sub::AttackingProtectingWithShield);
    ForgetLog(bearer);
    Send(bearer, Type::EventTimer);
    // His shield is up and a neighbour stands beside him: he closes the line, enemy or none.
    EXPECT_EQ(brain.mSubstate, Sub::AttackingPhalanx);
    EXPECT_EQ(LastTimer(bearer), 5u);
}

// The fencer is known only through the list of opponents; mpEnemy stays unset. That separates the
// man he was heading for, who is gone, from the one already fighting him.
TEST_F(SoldierAttacking, AnApproachWhoseEnemyHasGoneStillTurnsToTheOpponentsAtHand)
{
    const struct
    {
        Sub substate;
        Type type;
    } cases[] = {
        {Sub::AttackingRunningToEnemy, Type::EventTimer},
        {Sub::AttackingWalkingToEnemy, Type::EventReachpoint},
        {Sub::AttackingChargingEnemy, Type::EventTimer},
        {Sub::AttackingRunningToLadder, Type::EventTimer},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* fencer = Man({125, 250});
        OWSwordfightOpponent opponent;
        opponent.mpOpponent = fencer;
        soldier->mlistOpponents.InsertLast(opponent);
        In(soldier, State::Attacking, c.substate);
        ForgetLog(soldier);
        Send(soldier, c.type);
        // The approach is reconsidered, and one already crossing swords with him fights on.
        EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::AttackingSwordfight)
            << static_cast<int>(c.substate);
        // Only the presence of a timer is asked for, not its length. Without one, nothing would be
        // set to wake him again in the swordfight.
        EXPECT_NE(LastTimer(soldier), 0u) << static_cast<int>(c.substate);
    }
}

// Neither mpEnemy nor an opponent is set. Running to the enemy and the timer also form a row of
// the test before, where an opponent at hand turned the same stimulus into a swordfight; here it
// has to come to nothing.
TEST_F(SoldierAttacking, ARowWhoseEnemyHasGoneDoesNothingWithoutHim)
{
    const struct
    {
        Sub substate;
        Type type;
    } cases[] = {
        {Sub::AttackingReactiontimeTurning, Type::EventDone},
        {Sub::AttackingRunningToEnemy, Type::EventTimer},
        {Sub::AttackingApproachToObserve, Type::EventTimer},
        {Sub::AttackingApproachingNewEnemy, Type::EventReachpoint},
        {Sub::AttackingApproachingSleepingEnemy, Type::EventDone},
        {Sub::AttackingBowAiming, Type::EventTimer},
        {Sub::AttackingAdvancingWithShield, Type::EventDone},
        {Sub::AttackingRunningToLadder, Type::EventReachpoint},
        {Sub::AttackingWaitingAtLadder, Type::EventTimer},
        {Sub::AttackingReserved251, Type::EventTimer},
    };
    for (const auto& c : cases) {
        // A new man for each row: Launched() searches all sequences of an actor still held by the
        // manager, and ForgetLog() does not remove those.
        OWElementActorSoldier* soldier = Man({100, 250});
        In(soldier, State::Attacking, c.substate);
        ForgetLog(soldier);
        EXPECT_EQ(Send(soldier, c.type), 0) << static_cast<int>(c.substate);
        // Nothing was aimed at, walked to or faced.
        EXPECT_EQ(LastTimer(soldier), 0u) << static_cast<int>(c.substate);
        EXPECT_FALSE(Launched(soldier, OWcommand::Move)) << static_cast<int>(c.substate);
        EXPECT_FALSE(Launched(soldier, OWcommand::Turn)) << static_cast<int>(c.substate);
    }
}

// The order of arrival decides, not the distance: the second soldier stands 40 from the hero and
// the first 60, yet the first becomes the guard because his approach ends first.
TEST_F(SoldierAttacking, AHeroInAComaIsGuardedByOneSoldierOnly)
{
    OWElementActorPC* hero = Hero({160, 250});
    // Unconsciousness is kept on the actor and the coma on his status; both are set, so that the
    // two agree.
    hero->mbUnconscious = true;
    hero->mpStatus->mbInComa = true;
    OWElementActorSoldier* first = Man({100, 250});
    OWElementActorSoldier* second = Man({200, 250});
    for (OWElementActorSoldier* soldier : {first, second}) {
        soldier->GetMalignity().mpEnemy = hero;
        In(soldier, State::Attacking, Sub::AttackingApproachingSleepingEnemy);
        Send(soldier, Type::EventDone);
    }
    EXPECT_EQ(first->GetMalignity().mState, State::Menacing);
    EXPECT_EQ(first->GetMalignity().mSubstate, Sub::MenacingPcInComa);
    // The hero himself records his guard, which is how the second soldier's brain can come to a
    // different answer from the same stimulus.
    EXPECT_EQ(hero->mpGuard, first);
    // The log was not emptied after this man was made, so remark 49 is the only one he has asked
    // for at all.
    EXPECT_EQ(Said(first), std::vector<uint16_t>{49});
    // The second goes back to duty.
    EXPECT_EQ(second->GetMalignity().mState, State::Default);
}

}   // namespace
