// The soldier's brain as an object: what a change of state drags along, what he answers about himself,
// how fast he reacts, how he goes back to duty, and his tick of every sixteenth frame.
#include "SoldierMindLevel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Q = OWquestion;

using SoldierMind = SoldierMindLevel;

// The count of calm soldiers is shared by all brains and already holds others, so it is compared
// with its value before the recruit was made.
TEST_F(SoldierMind, ANewBrainIsOnDutyCalmAndWithoutASynchronisationWaypoint)
{
    const uint16_t calm = OWArtificialIntelligence::muwGreenAlertSoldiers;
    const OWElementActorSoldier recruit(false, nullptr);
    const OWArtificialMalignity& mind = recruit.GetMalignity();
    EXPECT_EQ(OWArtificialIntelligence::muwGreenAlertSoldiers, calm + 1);
    EXPECT_EQ(mind.mState, State::Default);
    EXPECT_EQ(mind.mulDispositionLevel, 4u);
    EXPECT_TRUE(mind.mbReserved2);
    EXPECT_TRUE(mind.mbForcedDecisionFlag);
    EXPECT_FALSE(mind.mbReserved1);
    // Not one of the fields that start otherwise: zero, as a waypoint command has not set it yet.
    EXPECT_EQ(mind.muwSyncWaypoint, 0);
    EXPECT_EQ(mind.muwCompanyNumber, 0);
    EXPECT_EQ(mind.mpositionBeforeDistraction.mpSector, nullptr);
}

// The difficulty has to be set before InitOneAI, which takes the life points from it. The archer
// and the hero belong among the enemies; the comrade of the same camp and the soldier himself do
// not.
TEST_F(SoldierMind, AtTheStartHeKnowsHisEnemiesAndTheDifficultyGivesAHostileOneHisLife)
{
    SetDifficulty(OWdifficulty::Hard);
    mpEngine->mbForestLevel = true;
    OWElementActorSoldier* archer = Soldier({kFieldX + 100, kFieldY}, 0);
    GiveBow(*archer);
    OWElementActorSoldier* comrade = Soldier({kFieldX - 100, kFieldY}, 1);
    OWElementActorPC* hero = Hero({kFieldX + 40, kFieldY + 40});
    // The flag is shared by all soldiers and may be set already. Clearing it shows that InitOneAI
    // raises it.
    OWArtificialIntelligence::mbThereAreVarrenistSoldiers = false;

    Mind().InitOneAI();
    // The life at the start is the unscaled 100, while his present life points are 100 x 1.5 =
    // 150.
    EXPECT_EQ(Mind().mubLifeAtStart, 100);
    EXPECT_EQ(mpSoldier->GetLifePoints(), 150) << "half as much again on hard";
    EXPECT_TRUE(OWArtificialIntelligence::mbThereAreVarrenistSoldiers);
    std::vector<OWElement*> enemies;
    for (OWDetectable* record : mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)])
        enemies.push_back(record->mpElement);
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), hero), enemies.end());
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), archer), enemies.end());
    EXPECT_EQ(std::find(enemies.begin(), enemies.end(), comrade), enemies.end()) << "no friend";
    EXPECT_EQ(std::find(enemies.begin(), enemies.end(), mpSoldier), enemies.end());

    // A friendly archer in the forest sets off with three arrows, and the difficulty spares him.
    archer->GetMalignity().InitOneAI();
    EXPECT_EQ(archer->GetAmmoAmount(OWaction::Bow), 3);
    EXPECT_EQ(archer->GetLifePoints(), 100);
    // The forest was switched on for the archer's arrows and is switched off again.
    mpEngine->mbForestLevel = false;
}

// The alert does not follow from the state alone: WonderingUnderNet is green where the other
// wondering rows are yellow. Attention varies within Wondering, Seeking and Attacking too, so the
// substate has to be looked up.
TEST_F(SoldierMind, AChangeOfStateSetsAttentionAndAlertByTheTable)
{
    const struct
    {
        State state;
        Sub substate;
        bool attentive;
        OWalert alert;
    } cases[] = {
        {State::Default, Sub::DefaultOnpost, false, OWalert::Green},
        {State::Wondering, Sub::WonderingWatching, true, OWalert::Yellow},
        {State::Wondering, Sub::WonderingMoneyReactiontime, true, OWalert::Yellow},
        {State::Wondering, Sub::WonderingUnderNet, false, OWalert::Green},
        {State::Wondering, Sub::WonderingLooking1, false, OWalert::Yellow},
        {State::Seeking, Sub::SeekingSeekpoint, true, OWalert::Yellow},
        {State::Seeking, Sub::SeekingSoldierCalledByOfficer, false, OWalert::Yellow},
        {State::Attacking, Sub::AttackingReactiontime, true, OWalert::Red},
        {State::Attacking, Sub::AttackingTooProudToAttack, false, OWalert::Red},
        {State::Menacing, Sub::MenacingPcInComa, true, OWalert::Yellow},
    };
    for (const auto& c : cases) {
        In(State::Default, Sub::DefaultOnpost);
        // The mode starts as the opposite of what is expected, so a row cannot pass on a value
        // left over from before.
        Mind().mbAttentiveMode = !c.attentive;
        Mind().SetState(c.state, c.substate);
        EXPECT_EQ(Mind().mState, c.state);
        EXPECT_EQ(Mind().mSubstate, c.substate);
        EXPECT_EQ(Mind().mbAttentiveMode, c.attentive) << static_cast<int>(c.substate);
        EXPECT_EQ(Mind().mAlert, c.alert) << static_cast<int>(c.substate);
        EXPECT_FALSE(Mind().mbTimerRunning);
    }
    // A script's forced attention is kept where the table keeps the mode.
    Mind().mbForcedAttentiveMode = true;
    // The last row left him attentive. DefaultOnpost would switch that off, as the first row
    // shows, but the forced flag holds it.
    Mind().SetState(State::Default, Sub::DefaultOnpost);
    EXPECT_TRUE(Mind().mbAttentiveMode);
}

// Goes through three things tied to a state: the guarded hero to Menacing, the sought human to
// Seeking and the closed eyes to Sleeping. Each is dropped on leaving its state, and the first two
// are also shown to survive a change within it.
TEST_F(SoldierMind, LeavingAStateDropsWhatBelongedToIt)
{
    OWElementActorPC* pc = Hero({kFieldX + 40, kFieldY});
    Mind().SetState(State::Menacing, Sub::MenacingPcInComa);
    // Guarding is a link with two ends, mpGuardedPC on the soldier and mpGuard on the hero.
    // Leaving Menacing has to undo both, or the hero would still count as guarded.
    Mind().SetGuardedPC(pc);
    EXPECT_EQ(pc->mpGuard, mpSoldier);
    Mind().SetState(State::Menacing, Sub::MenacingPcInComa);
    EXPECT_EQ(Mind().mpGuardedPC, pc) << "still menacing";
    Mind().SetState(State::Seeking, Sub::SeekingSeekpoint);
    EXPECT_EQ(Mind().mpGuardedPC, nullptr);
    EXPECT_EQ(pc->mpGuard, nullptr);

    // The hero is entered as a beggar as well as being sought. Once the search is given up, the
    // list of beggars has to be empty too.
    mpSoldier->AddDetectable(pc, OWdetectableType::Beggar);
    Mind().mpSoughtHuman = pc;
    Mind().SetState(State::Seeking, Sub::SeekingSeekpointWatching);
    EXPECT_EQ(Mind().mpSoughtHuman, pc) << "still seeking";
    Mind().SetState(State::Wondering, Sub::WonderingLooking1);
    EXPECT_EQ(Mind().mpSoughtHuman, nullptr);
    EXPECT_EQ(mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Beggar)].Size(), 0u);

    mpSoldier->SetViewStatus(OWviewStatus::EyesClosed);
    // Set with In() and not SetState, so that the closed eyes are still there when the change
    // under test begins.
    In(State::Sleeping, Sub::SleepingAwakening);
    Mind().SetState(State::Wondering, Sub::WonderingLooking1);
    EXPECT_EQ(mpSoldier->mViewParameters.mubViewStatus, OWviewStatus::Normal) << "awake, he looks again";
}

TEST_F(SoldierMind, HeAnswersAboutHimselfByHisMindAndHisProfile)
{
    OWSoldierProfile& profile = Profile(mpSoldier);
    profile.moneyFightValue = 40;
    profile.questionValue = 49;
    profile.eventValue = 2;
    // The second argument is false here, so his whereabouts count in the answers. The end of the
    // test asks once with true.
    const auto ask = [&](Q question) { return Mind().AnswerQuestion(question, false); };
    EXPECT_TRUE(ask(Q::InCompany));
    EXPECT_FALSE(ask(Q::Stationary));
    EXPECT_TRUE(ask(Q::WantsMoney));
    EXPECT_FALSE(ask(Q::Drinks));
    EXPECT_FALSE(ask(Q::Brave));
    // The profile value was set to exactly 49, the highest that still lets him call.
    EXPECT_TRUE(ask(Q::CallsForHelp)) << "a value of at most 49";
    EXPECT_TRUE(ask(Q::CuriousInCompany));
    // The number 16 is answered like Stationary. This is checked once here, while that answer is
    // false.
    EXPECT_EQ(ask(static_cast<Q>(16)), ask(Q::Stationary));

    Mind().muwCompanyNumber = 100;   // the last reserve stays where it is
    EXPECT_FALSE(ask(Q::InCompany));
    EXPECT_TRUE(ask(Q::Stationary));
    EXPECT_FALSE(ask(Q::JoinsCombat));
    EXPECT_FALSE(ask(Q::CuriousInCompany));
    Mind().muwCompanyNumber = 0;
    // The flag alone keeps him where he is: the company number is back at 0, which let him move at
    // the beginning of the test.
    profile.flags.Set(OWsoldierFlag::DeadBodyAlert);
    EXPECT_FALSE(ask(Q::FollowsAlert));
    EXPECT_TRUE(ask(Q::Stationary));

    // The priority of what reaches him against what he is busy with.
    const struct
    {
        State state;
        uint16_t current, incoming, duty;
        bool takes;
    } priorities[] = {
        {State::Default, 5, 5, 0, true},  {State::Default, 6, 5, 0, true},
        {State::Default, 6, 5, 2, false}, {State::Wondering, 6, 5, 0, false},
        {State::Seeking, 6, 5, 0, false}, {State::Attacking, 6, 5, 0, true},
    };
    // An incoming 5 against a current 6 is refused while he is wondering or seeking, and also on
    // duty when the duty has a priority of 2. With a duty of 0 it is taken, and an attacker takes
    // it as well.
    for (const auto& p : priorities) {
        In(p.state, Sub::DefaultOnpost);
        Mind().muwCurrentTaskPriority = p.current;
        Mind().muwNewTaskPriority = p.incoming;
        Mind().muwDefaultTaskPriority = p.duty;
        EXPECT_EQ(ask(Q::TakesNewStimulus), p.takes) << p.current << " " << p.incoming;
    }

    // Drunk, he drinks, loots and stays, and takes nothing new on.
    Mind().muwCurrentTaskPriority = 0;
    Mind().mubBloodAlcohol = 2;
    EXPECT_TRUE(ask(Q::Drinks));
    EXPECT_TRUE(ask(Q::Stationary));
    EXPECT_FALSE(ask(Q::TakesNewStimulus));
    EXPECT_FALSE(ask(Q::InCompany));
    Mind().mubBloodAlcohol = 0;

    // Out of the action he joins and follows, and is as fit as his endurance.
    mpSoldier->SetActive(false);
    // While he is inactive his greed is still 40, yet he does not want money until the question
    // ignores where he is.
    EXPECT_TRUE(ask(Q::JoinsCombat));
    EXPECT_FALSE(ask(Q::WantsMoney));
    EXPECT_TRUE(Mind().AnswerQuestion(Q::WantsMoney, true)) << "whereabouts ignored";
    mpSoldier->SetActive(true);
}

// The timers fit 50 x (100 - intelligence) / 100, doubled for camp 1 on easy and on hard, plus 1.
// An intelligence of 50 gives 25 + 1 = 26 on normal and 2 x 25 + 1 = 51 on the two edges. At 150
// the wait is still 1, so it does not fall below that. The doubled wits of GetIQ play no part:
// they would make 50 on hard into 100 and the timer into 1.
TEST_F(SoldierMind, HisReactionTakesLongerTheDullerHeIsAndOnTheEdgesOfDifficulty)
{
    const struct
    {
        uint16_t intelligence;
        OWdifficulty difficulty;
        uint32_t camp;
        uint16_t timer;
    } cases[] = {
        {100, OWdifficulty::Normal, 1, 1}, {0, OWdifficulty::Normal, 1, 51},
        {50, OWdifficulty::Normal, 1, 26}, {50, OWdifficulty::Easy, 1, 51},
        {50, OWdifficulty::Hard, 1, 51},   {50, OWdifficulty::Easy, 0, 26},
        {150, OWdifficulty::Hard, 1, 1},
    };
    for (const auto& c : cases) {
        // From here on the local soldier is asked and not Mind(), because mpSoldier is not set
        // anew after the field is cleared.
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, c.camp);
        Profile(soldier).intelligence = c.intelligence;
        SetDifficulty(c.difficulty);
        // Timers logged before React would end up in the comparison.
        soldier->GetMalignity().mlistLog.Destroy();
        soldier->GetMalignity().React(50);
        EXPECT_EQ(Logged(soldier->GetMalignity(), OWlogLineType::Timer), std::vector<uint16_t>{c.timer})
            << c.intelligence << " " << static_cast<int>(c.difficulty);
    }
}

// Easy halves the value and cuts the rest, so 60 and 61 both give 30. Hard doubles it up to 100:
// 40 becomes 80, while 60 would be 120 and is held. Camp 0 keeps its value on both.
TEST_F(SoldierMind, OnlyAHostileSoldiersWitsAreScaledByTheDifficulty)
{
    const struct
    {
        uint16_t intelligence;
        OWdifficulty difficulty;
        uint32_t camp;
        uint16_t iq;
    } cases[] = {
        {60, OWdifficulty::Easy, 1, 30}, {61, OWdifficulty::Easy, 1, 30},  {60, OWdifficulty::Normal, 1, 60},
        {40, OWdifficulty::Hard, 1, 80}, {60, OWdifficulty::Hard, 1, 100}, {50, OWdifficulty::Hard, 1, 100},
        {60, OWdifficulty::Hard, 0, 60}, {60, OWdifficulty::Easy, 0, 60},
    };
    for (const auto& c : cases) {
        ClearField();
        OWElementActorSoldier* soldier = Soldier({kFieldX, kFieldY}, c.camp);
        Profile(soldier).intelligence = c.intelligence;
        SetDifficulty(c.difficulty);
        // The difficulty is read when GetIQ is called, so it may change after the soldier was
        // made.
        EXPECT_EQ(soldier->GetMalignity().GetIQ(), c.iq)
            << c.intelligence << " " << static_cast<int>(c.difficulty) << " camp " << c.camp;
    }
}

// Both calls set out from the same ale in the list; what differs is the flag. Either way his task
// priority is meant to fall back to that of his duty, here from 7 to 1.
TEST_F(SoldierMind, BackToDutyHeTakesUpTheAleHeSawUnlessToldNotTo)
{
    auto* ale = Object({kFieldX + 60, kFieldY}, OWobjectType::Ale);
    Mind().mlistSeenAle.InsertLast(ale);
    Mind().muwCurrentTaskPriority = 7;
    Mind().muwDefaultTaskPriority = 1;
    Mind().ReturnToDuty(OWArtificialMalignity::kDutyNoResume);
    EXPECT_EQ(Mind().muwCurrentTaskPriority, 1);
    EXPECT_NE(Mind().mSubstate, Sub::WonderingApproachingAle);
    EXPECT_EQ(Mind().mlistSeenAle.Size(), 1u) << "the ale waits";

    // Taking up the ale moves it out of the list and into mpSeenObject and mpObjectInProgress. The
    // place he leaves is stored as well, which shows in its sector no longer being null.
    Mind().ReturnToDuty(0);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingApproachingAle);
    EXPECT_EQ(Mind().mpSeenObject, ale);
    EXPECT_EQ(Mind().mpObjectInProgress, ale);
    EXPECT_EQ(Mind().mlistSeenAle.Size(), 0u);
    EXPECT_NE(Mind().mpositionBeforeDistraction.mpSector, nullptr) << "where to come back to";
}

TEST_F(SoldierMind, AGreedyBrawlerGoesForTheNextCoinWhenNoOfficerMinds)
{
    Profile(mpSoldier).moneyFightValue = 50;
    auto* coin = Object({kFieldX + 50, kFieldY}, OWobjectType::Coin);
    // ReturnToDuty looks at what he is coming from, so he is staged as recovering from a brawl.
    In(State::Wondering, Sub::WonderingBrawlRecovering);
    Mind().mpSeenObject = nullptr;   // the money he fought over has gone
    Mind().mlistSeenMoney.InsertLast(coin);
    Mind().ReturnToDuty(0);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingApproachingMoney);
    EXPECT_EQ(Mind().mpSeenObject, coin);

    // Without greed the coin is left.
    Profile(mpSoldier).moneyFightValue = 0;
    // In() brings back just the state, so the seen object and the coin in the list have to be
    // staged again before the second try.
    In(State::Wondering, Sub::WonderingBrawlRecovering);
    Mind().mpSeenObject = nullptr;
    Mind().mlistSeenMoney.InsertLast(coin);
    Mind().ReturnToDuty(0);
    EXPECT_EQ(Mind().mState, State::Default);
}

// The argument is the frame number: 0 is a multiple of 256 and sobers him by one, 16 is not. He
// grumbles by the level before the step, so 22 and 21 each give a line and 20 goes down to 19 in
// silence.
TEST_F(SoldierMind, ADrunkGrumblesAsHeSobersEveryTwoHundredAndFiftySixthFrame)
{
    Mind().mubBloodAlcohol = 22;
    Mind().The16thFrame(16);
    EXPECT_EQ(Mind().mubBloodAlcohol, 22) << "not the frame";
    Mind().The16thFrame(0);
    Mind().The16thFrame(0);
    EXPECT_EQ(Mind().mubBloodAlcohol, 20);
    Mind().The16thFrame(0);
    EXPECT_EQ(Mind().mubBloodAlcohol, 19);
    EXPECT_EQ(Said(), (std::vector<uint16_t>{36, 36})) << "only above twenty";
}

TEST_F(SoldierMind, HisSixteenthFrameEndsTheWaspsAndKeepsAFightersTimerGoing)
{
    // He is said to have a wasp in his armour, but none has been put into the level, so the next
    // sixteenth frame lets him look around again.
    In(State::Wondering, Sub::WonderingWaspInArmour);
    Mind().The16thFrame(16);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingLooking1) << "no wasp at him any more";

    // A swordfighter and an observer without a running timer are given one of 10, so that they do
    // not stay stuck in their substate. One who is still reacting gets none.
    for (Sub substate : {Sub::AttackingSwordfight, Sub::AttackingObserve, Sub::AttackingReactiontime}) {
        In(State::Attacking, substate);
        // The pass before may have started a timer, and a running one would keep the next from
        // being set.
        Mind().mbTimerRunning = false;
        ForgetLog();
        Mind().The16thFrame(16);
        EXPECT_EQ(Timers(), substate == Sub::AttackingReactiontime ? std::vector<uint16_t>{}
                                                                   : std::vector<uint16_t>{10})
            << static_cast<int>(substate);
    }
    In(State::Attacking, Sub::AttackingSwordfight);
    // The freeze is global, so it is lifted right after the call and before the check. The last
    // pass of the loop left no timer running, so an empty log here is due to the freeze.
    OWArtificialIntelligence::mbFreeze = true;
    ForgetLog();
    Mind().The16thFrame(16);
    OWArtificialIntelligence::mbFreeze = false;
    EXPECT_TRUE(Timers().empty()) << "not while the world is frozen";
}

// Three checks in a row count up, the fourth sends him on and starts the count again at 0.
TEST_F(SoldierMind, AStuckWalkerIsSentOnAtTheFourthCheck)
{
    In(State::Default, Sub::DefaultGotopost);
    Mind().mposDestination = At({kFieldX + 80, kFieldY});
    Mind().muwStuckCount = 0;
    // He is given a command that keeps him standing although his substate says he is walking to
    // his post. That is what the check takes for being stuck.
    Launch(new OWSequenceElement(1, OWcommand::Wait, mpSoldier));
    RunUntil([&] { return mpSoldier->GetCommand() == OWcommand::Wait; }, 10);
    ASSERT_EQ(mpSoldier->GetCommand(), OWcommand::Wait);
    // An order still waiting for him would hide whether the fourth check gives a new one.
    mpEngine->mpSequenceManager->mlistToGo.Destroy();   // nothing else on its way for him
    for (uint16_t check = 1; check <= 3; ++check) {
        Mind().The16thFrame(64);
        EXPECT_EQ(Mind().muwStuckCount, check);
    }
    Mind().The16thFrame(64);
    EXPECT_EQ(Mind().muwStuckCount, 0);
    EXPECT_FALSE(Queued(mpSoldier).empty()) << "on his way again";

    In(State::Default, Sub::DefaultOnpost);
    // The count starts at 2 so that its reset can be seen. Frame 128 is a frame of the check, like
    // 64, but at his post he has nowhere to go.
    Mind().muwStuckCount = 2;
    Mind().The16thFrame(128);
    EXPECT_EQ(Mind().muwStuckCount, 0) << "standing at his post is no being stuck";
}

}   // namespace
