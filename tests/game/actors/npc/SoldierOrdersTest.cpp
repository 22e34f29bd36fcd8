// The soldier's own commands turned into orders, their priorities, the waits of the guard stance, the
// ale he drinks and the staggering of a drunk's walk.
#include "NPCYard.h"

#include "game/actors/combat/OWSword.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using A = OWanimation;
using C = OWcommand;

// Lists the animations in the order they stand in the element, repeats included, so a comparison
// also catches a missing or doubled order.
std::vector<A> Orders(const OWSequenceElement& element)
{
    std::vector<A> animations;
    for (unsigned i = 0; i < element.mlistOrders.Size(); ++i)
        animations.push_back(element.mlistOrders.Get(i)->mAnimation);
    return animations;
}

}   // namespace

// Runs single orders by calling Execute directly, without a sequence around them. The tests
// therefore do by hand what Execute expects between calls, above all mbFirstTick: true for an
// order's first call and false afterwards.
class SoldierOrders : public NPCYard
{
protected:
    // Plays the order until it reaches its action frame or ends; the results, in order.
    static std::vector<OWorderResult> PlayUntilAction(OWElementActorSoldier* soldier, OWOrder& order)
    {
        std::vector<OWorderResult> results;
        soldier->mbFirstTick = true;
        for (int tick = 0; tick < 40; ++tick) {
            results.push_back(soldier->Execute(&order));
            soldier->mbFirstTick = false;
            if (results.back() == OWorderResult::ActionFrame || results.back() == OWorderResult::Finished)
                break;
        }
        return results;
    }
};

TEST_F(SoldierOrders, CommandsOfASoldierBecomeHisOrders)
{
    OWSoldierProfile stung = mGuard;
    // A moveValue of 2 gives the two stings in the last row of the table.
    stung.moveValue = 2;
    OWElementActorSoldier* guard = Soldier(stung, {100, 250});
    // Unset means that the table makes no claim about the priority, not that it should come out
    // unset; the check below skips those rows.
    const struct
    {
        C command;
        std::vector<A> orders;
        OWpriority priority;
    } cases[] = {
        {C::LeanOutWithBow, {A::LeanOutWithBow}, OWpriority::Unset},
        {C::LeanBackWithBow, {A::LeanBackWithBow}, OWpriority::Unset},
        {C::LeaveStanceAlternate, {A::LeaveStanceAlternate}, OWpriority::Stance},
        {C::LeanOut, {A::LeanOut}, OWpriority::Normal},
        {C::LookLeft, {A::LookLeft}, OWpriority::Normal},
        {C::LookRight, {A::LookRight}, OWpriority::Normal},
        {C::StartMenacing, {A::DrawSword, A::StartMenacing}, OWpriority::Normal},
        {C::StopMenacing, {A::StopMenacing, A::SheatheSword}, OWpriority::Normal},
        {C::CallSoldiers, {A::CallSoldiers}, OWpriority::Normal},
        {C::WakeFromNap, {A::WakeFromNap}, OWpriority::Normal},
        {C::WaspAttack, {A::StungByWasp, A::StungByWasp}, OWpriority::Preferred},
    };
    for (const auto& c : cases) {
        OWSequenceElement element(1, c.command, guard);
        element.mPosture = OWposture::Upright;
        ASSERT_TRUE(guard->Translate(&element)) << static_cast<int>(c.command);
        EXPECT_EQ(Orders(element), c.orders) << static_cast<int>(c.command);
        for (unsigned i = 0; i < element.mlistOrders.Size(); ++i)
            EXPECT_FALSE(element.mlistOrders.Get(i)->mbFlag2) << static_cast<int>(c.command);
        if (c.priority != OWpriority::Unset) {
            EXPECT_EQ(guard->DeterminePriority(&element), c.priority) << static_cast<int>(c.command);
        }
    }
    // An apple's smell doubles the wasp's stings.
    guard->SetAppleSmell(true);
    OWSequenceElement attack(1, C::WaspAttack, guard);
    guard->Translate(&attack);
    EXPECT_EQ(attack.mlistOrders.Size(), 4u);
    // Stung on a ladder, he falls off it before the stings.
    guard->SetAppleSmell(false);
    guard->SetStates(OWposture::OnLadder, OWactionState::Idle);
    OWSequenceElement onLadder(1, C::WaspAttack, guard);
    guard->Translate(&onLadder);
    EXPECT_EQ(Orders(onLadder), (std::vector<A>{A::GetUp, A::StungByWasp, A::StungByWasp}));
}

TEST_F(SoldierOrders, AStungSoldierTurnsInTheStancesTurnBeforeHisStings)
{
    // Rows exist for both turns, so StanceTurn is played by choice and not for want of the plain
    // one.
    AddOrderRows({A::StanceTurn, A::Turn, A::StungByWasp});
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    OWOrder sting;
    sting.mAnimation = A::StungByWasp;
    guard->mbFirstTick = false;
    // Wanted 4 against 0 leaves a turn to do: Execute plays the turn, answers Running and holds
    // the sting back.
    guard->mSprite.muwDirection = 0;
    guard->mSprite.muwWantedDirection = 4;
    EXPECT_EQ(guard->Execute(&sting), OWorderResult::Running);
    EXPECT_EQ(guard->mSprite.manimCurrent, A::StanceTurn);
    // Ends the turn by hand; with nothing left to turn, the same order goes on to its own
    // animation.
    guard->mSprite.muwWantedDirection = guard->mSprite.muwDirection;
    guard->Execute(&sting);
    EXPECT_EQ(guard->mSprite.manimCurrent, A::StungByWasp);
}

// A standing soldier gets an order, and the brain's flag waits until it is played. Crouched or
// sitting he gets no order, so Translate sets or clears the flag itself and marks the element
// done, which keeps a sequence from waiting for orders that never come.
TEST_F(SoldierOrders, TheStanceIsEnteredAndLeftOnlyFromStanding)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    OWArtificialMalignity& brain = guard->GetMalignity();
    OWSequenceElement enter(1, C::EnterStance, guard);
    enter.mPosture = OWposture::Upright;
    guard->Translate(&enter);
    EXPECT_EQ(Orders(enter), std::vector<A>{A::EnterStance});
    EXPECT_FALSE(brain.mbAttentivePosture) << "the order sets it when played";

    // The posture that counts is the element's; the guard himself is not made to crouch.
    OWSequenceElement crouched(1, C::EnterStance, guard);
    crouched.mPosture = OWposture::Crouched;
    guard->Translate(&crouched);
    EXPECT_TRUE(crouched.mlistOrders.Size() == 0);
    EXPECT_EQ(crouched.mState, OWsequenceState::Done);
    EXPECT_TRUE(brain.mbAttentivePosture);

    OWSequenceElement leave(1, C::LeaveStance, guard);
    leave.mPosture = OWposture::Sitting;
    guard->Translate(&leave);
    EXPECT_EQ(leave.mState, OWsequenceState::Done);
    EXPECT_FALSE(brain.mbAttentivePosture);
}

TEST_F(SoldierOrders, AWaitInTheStanceOrLeaningOutHasItsOwnOrder)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    guard->GetMalignity().mbAttentivePosture = true;
    OWSequenceElementGeneric wait(1, C::TimedWait, guard);
    // The 40 ticks travel from the element's property to the guard's mulWaitCounter during
    // Translate, before any order runs.
    wait.SetProperty(OWfield::Ticks, 40);
    guard->Translate(&wait);
    EXPECT_EQ(Orders(wait), std::vector<A>{A::StanceIdle});
    EXPECT_TRUE(wait.mlistOrders.Get(0)->mbFlag2);
    EXPECT_EQ(guard->mulWaitCounter, 40u);

    // The stance is switched off so that leaning out decides the order. The action state on the
    // element then picks between two: Idle gives Leaning, and both bow states share LeaningAimBow.
    guard->GetMalignity().mbAttentivePosture = false;
    guard->mSprite.mPosture = OWposture::LeaningOut;
    for (const auto& [state, order] :
         {std::pair{OWactionState::Idle, A::Leaning}, std::pair{OWactionState::BowAimed, A::LeaningAimBow},
          std::pair{OWactionState::BowAimedDown, A::LeaningAimBow}}) {
        OWSequenceElement plain(1, C::Wait, guard);
        plain.mActionState = state;
        guard->Translate(&plain);
        EXPECT_EQ(Orders(plain), std::vector<A>{order}) << static_cast<int>(state);
    }
}

TEST_F(SoldierOrders, DrinkingStopsAtAHundredAndATakenAleEndsIt)
{
    OWSoldierProfile thirsty = mGuard;
    // Each ale adds executeValue to the blood alcohol, with a ceiling of 100: 40, 80, then 120 cut
    // to 100.
    thirsty.executeValue = 40;
    OWElementActorSoldier* guard = Soldier(thirsty, {100, 250});
    OWElementActorSoldier* ale = Soldier(mGuard, {110, 250});   // any element stands for the mug
    // Plays a fresh drink order through to its end, first tick included; an order that has not
    // finished after fifty ticks fails the test instead of hanging it.
    const auto drink = [&] {
        OWOrder order;
        order.mAnimation = A::DrinkAle;
        order.mpElement = ale;
        guard->mbFirstTick = true;
        for (int tick = 0; tick < 50; ++tick) {
            const OWorderResult result = guard->Execute(&order);
            guard->mbFirstTick = false;
            if (result == OWorderResult::Finished)
                return;
        }
        ADD_FAILURE() << "the drink never ends";
    };
    for (uint8_t expected : {40, 80, 100}) {
        // Drinking deactivates the mug, so it is made active again before each round.
        ale->SetActive(true);
        drink();
        EXPECT_EQ(guard->GetMalignity().mubBloodAlcohol, expected);
        EXPECT_FALSE(ale->IsActive()) << "the ale is drunk up";
    }
    // At the ceiling a further drink would not show, so the count starts again from zero. The mug
    // stays inactive from the last round, and the order must still finish.
    guard->GetMalignity().mubBloodAlcohol = 0;
    drink();   // the ale is gone already
    EXPECT_EQ(guard->GetMalignity().mubBloodAlcohol, 0);
}

// PostProcessPath adds orders to a finished path according to the alcohol. Sober, the four orders
// stay four. The other limits are doublings of four: one gives 8 at alcohol 1, four give 64 at
// alcohol 100, and running at the same alcohol allows two, 16.
TEST_F(SoldierOrders, ADrunksWalkStaggersOncePerPass)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {60, 420});
    const auto walk = [&](A animation) {
        auto move = std::make_unique<OWSequenceElementMovement>(1, C::MoveAlongPath, guard, animation,
                                                                ZEGeoPoint2D(560, 420), Yard(), 0, 0.0f,
                                                                OWmovementFlags());
        for (float x : {160.0f, 260.0f, 360.0f, 460.0f}) {
            auto* order = new OWOrder;
            order->mAnimation = animation;
            order->mPoint = ZEGeoPoint2D(x, 420);
            move->InsertOrderAsLast(order);
        }
        return move;
    };
    const struct
    {
        uint8_t alcohol;
        A animation;
        unsigned most;
    } cases[] = {{0, A::Walk, 4}, {1, A::Walk, 8}, {100, A::Walk, 64}, {100, A::Run, 16}};
    for (const auto& c : cases) {
        // The seed is reset for each case, so one case's draws do not depend on the cases before
        // it.
        std::srand(11);
        guard->GetMalignity().mubBloodAlcohol = c.alcohol;
        auto move = walk(c.animation);
        guard->PostProcessPath(move.get());
        const unsigned orders = move->mlistOrders.Size();
        EXPECT_LE(orders, c.most) << static_cast<int>(c.alcohol);
        if (c.alcohol == 0) {
            EXPECT_EQ(orders, 4u);
        } else {
            EXPECT_GT(orders, 4u) << "an open yard lets the drunk stray";
        }
    }
}

// The blow is decided at the action frame of the charge. Within maximalDistance, 20 against 30, it
// queues SwordDamage for the enemy and EnterSwordfight for the charger; at 60 it queues neither.
// Hit or miss, the charger ends upright with his sword idle.
TEST_F(SoldierOrders, AChargeStrikesTheEnemyOnlyWhenHeIsStillThereAndWithinTheSwordsReach)
{
    AddOrderRows({A::Charge});
    OWHtHWeaponProfile blade;
    blade.strikes[static_cast<int>(OWswordStrike::Charge)].maximalDistance = 30;
    const struct
    {
        const char* what;
        float enemyAt;   // how far east of the soldier, or no enemy
        bool hasEnemy;
        bool strikes;
    } cases[] = {
        {"an enemy within reach", 20.0f, true, true},
        {"an enemy out of reach", 60.0f, true, false},
        {"no enemy at all", 0.0f, false, false},
    };
    OWSequenceManager& manager = *OWSequenceManager::mpInstance;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
        guard->mpSword = std::make_unique<OWSword>(&blade);
        // He starts facing up the map, so a wanted direction of 4, east, has to come from the
        // charge.
        guard->mSprite.muwDirection = guard->mSprite.muwWantedDirection = 0;
        OWElementActorSoldier* enemy = c.hasEnemy ? Soldier(mRoyalist, {100 + c.enemyAt, 250}) : nullptr;
        guard->GetMalignity().mpEnemy = enemy;
        OWOrder charge;
        charge.mAnimation = A::Charge;
        charge.mPoint = ZEGeoPoint2D(400, 250);
        const std::vector<OWorderResult> results = PlayUntilAction(guard, charge);
        ASSERT_EQ(results.back(), OWorderResult::ActionFrame);
        EXPECT_EQ(guard->mSprite.mPosture, OWposture::Upright);
        EXPECT_EQ(guard->mActionState, OWactionState::SwordIdle) << "the blow is struck, or missed";
        if (enemy != nullptr) {
            EXPECT_EQ(guard->mSprite.muwWantedDirection, 4) << "he charges facing his enemy";
            // The question is about queued elements, so it has to come before Ticks launches them.
            EXPECT_EQ(manager.SequenceElementIsAboutToBeLaunched(enemy, C::SwordDamage), c.strikes);
            EXPECT_EQ(manager.SequenceElementIsAboutToBeLaunched(guard, C::EnterSwordfight), c.strikes);
            EXPECT_EQ(enemy->mSprite.muwDirection == 12, c.strikes) << "the one struck turns to face him";
        }
        // One tick launches what the charge queued, so the next case does not start with it still
        // waiting.
        Ticks(1);
    }
}

// The archer faces 8, down the map, and the target is at 0, so half a turn lies before the shot.
// The animation is held on frame 0 while he turns, which keeps the action frame, and with it the
// shot, from coming early.
TEST_F(SoldierOrders, AShotWhileLeaningOutWaitsForTheTurnAndLeavesTheBowAimed)
{
    AddOrderRows({A::LeaningShootBow});
    OWElementActorSoldier* archer = Soldier(mGuard, {100, 250});
    OWElementActorSoldier* target = Soldier(mRoyalist, {100, 150});   // straight up the map
    archer->mSprite.muwDirection = archer->mSprite.muwWantedDirection = 8;
    OWSequenceElementInteraction aim(1, C::ShootBow, archer, target);
    // Execute finds the target through the current element. That element is a local of this test,
    // so the pointer is taken back before it goes out of scope.
    archer->mpCurrentElement = &aim;
    OWOrder shot;
    shot.mAnimation = A::LeaningShootBow;
    archer->mbFirstTick = true;
    unsigned turningTicks = 0;
    OWorderResult result = OWorderResult::Running;
    for (int tick = 0; tick < 40 && result != OWorderResult::ActionFrame; ++tick) {
        const uint16_t before = archer->mSprite.muwDirection;
        result = archer->Execute(&shot);
        archer->mbFirstTick = false;
        if (archer->mSprite.muwDirection != before) {
            ++turningTicks;
            EXPECT_EQ(archer->mSprite.muwCurrentFrame, 0) << "held on the first frame while turning";
        }
    }
    archer->mpCurrentElement = nullptr;
    EXPECT_EQ(result, OWorderResult::ActionFrame);
    EXPECT_GT(turningTicks, 0u);
    EXPECT_EQ(archer->mSprite.muwDirection, 0);
    EXPECT_EQ(archer->mSprite.mPosture, OWposture::LeaningOut);
    EXPECT_EQ(archer->mActionState, OWactionState::BowAimed);
}

// EnterSwordFight makes the two opponents at once but merely queues the drawing of the sword. An
// idle order in the stance can therefore run in between, and has to tell a fight about to begin
// from one left over: with EnterSwordfight still queued the link stays, without it the link is
// dropped on both sides.
TEST_F(SoldierOrders, StandingInTheStanceEndsASwordfightUnlessItsEntryIsOnItsWay)
{
    AddOrderRows({A::StanceIdle});
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    OWElementActorSoldier* foe = Soldier(mRoyalist, {130, 250});
    OWHtHWeaponProfile blade;
    const uint16_t ranges[OWHtHWeaponProfile::kRangeCount] = {55, 40, 60, 100, 30, 20, 20, 0, 0, 0, 20};
    std::copy(std::begin(ranges), std::end(ranges), blade.ranges);
    guard->mpSword = std::make_unique<OWSword>(&blade);
    foe->mpSword = std::make_unique<OWSword>(&blade);
    guard->GetMalignity().mbAttentiveMode = true;
    OWSequenceManager& manager = *OWSequenceManager::mpInstance;
    for (const bool entryOnItsWay : {true, false}) {
        SCOPED_TRACE(entryOnItsWay ? "the drawing of the sword is on its way" : "nothing on its way");
        // The entry launches the guard's drawing of the sword; taken back, nothing is left to come.
        ASSERT_TRUE(guard->EnterSwordFight(foe));
        ASSERT_TRUE(manager.SequenceElementIsAboutToBeLaunched(guard, C::EnterSwordfight));
        // Takes back the queued element and leaves the opponents linked, which is the leftover
        // case.
        if (!entryOnItsWay)
            manager.StopNotYetLaunchedSequenceElements(guard, OWpriority::Uninterruptible);
        OWOrder stance;
        stance.mAnimation = A::StanceIdle;
        guard->mbFirstTick = true;
        EXPECT_EQ(guard->Execute(&stance), OWorderResult::Running);
        EXPECT_EQ(guard->HasAsOpponent(foe), entryOnItsWay);
        EXPECT_EQ(foe->HasAsOpponent(guard), entryOnItsWay);
        // Undoes this round for the next one. The fight is quit first, so anything that queues is
        // removed as well.
        guard->QuitSwordFight();
        manager.StopNotYetLaunchedSequenceElements(guard, OWpriority::Uninterruptible);
        manager.StopNotYetLaunchedSequenceElements(foe, OWpriority::Uninterruptible);
    }
}

// The pose repeats under one order: Execute answers Finished at the end of each cycle and goes on
// when called again. At a frame a tick, 120 ticks hold about forty cycles of three frames, so more
// than ten leaves a wide margin.
TEST_F(SoldierOrders, TheSpecialPoseEndsEachCycleAndOnlyTheLateLaugherWaitsForItsFortiethFrame)
{
    AddOrderRows({A::SpecialAction});
    // The voice as the soldiers' table gives it, read the way the game reads it.
    OWSoldierProfile lateLaugher = mGuard;
    {
        TemporaryFolder folder;
        std::vector<std::string> row(14, "1");
        row[0] = "Laugher";
        row[12] = "soldier";
        row[13] = "SDHL";
        std::string table = "Key\r\n";
        for (std::size_t i = 0; i < row.size(); ++i)
            table += (i == 0 ? "" : ",") + row[i];
        folder.Write("soldiers.csv", table + "\r\n");
        OWProfileManager profiles;
        profiles.ImportSoldiers(folder / "soldiers.csv");
        const OWSoldierProfile* read = profiles.GetSoldier(0);
        // Checked fatally, as the next line reads through the pointer. The voice alone is taken
        // over, so the late laugher is in everything else the ordinary guard, and the copy
        // outlives the manager and folder of this block.
        ASSERT_NE(read, nullptr);
        lateLaugher.exclamationId = read->exclamationId;
    }
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "the late laugher" : "an ordinary voice");
        OWElementActorSoldier* guard = Soldier(late ? lateLaugher : mGuard, {100, 250});
        guard->SetStates(OWposture::SpecialPose, OWactionState::Idle);
        std::srand(5);
        OWOrder pose;
        pose.mAnimation = A::SpecialAction;
        unsigned cycles = 0;
        guard->mbFirstTick = true;
        for (int tick = 0; tick < 120; ++tick) {
            if (guard->Execute(&pose) == OWorderResult::Finished)
                ++cycles;
            guard->mbFirstTick = false;
            guard->GetMalignity().mCurrentRemark = OWremark::None;   // each laugh is over at once
        }
        EXPECT_GT(cycles, 10u) << "each cycle of the pose reports its end";
        const std::vector<uint16_t> said = Said(guard->GetMalignity());
        // Three frames never reach the fortieth: the late laugher keeps quiet on so short a pose.
        EXPECT_EQ(said.empty(), late) << said.size();
    }
}
