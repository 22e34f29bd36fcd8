// The soldier as an actor: his neighbours in a line, the smell of an apple, what he is able to do in
// each state of his brain, his aim when drunk, and his colours.
#include "NPCYard.h"

#include "support/TestScreen.h"
#include "zelibng/files/ZEFile.h"

#include <cstdio>
#include <memory>

namespace {

using Sol = OWElementActorSoldier;
using Sub = OWsubstate;
using State = OWaIState;

}   // namespace

using SoldierYard = NPCYard;

TEST_F(SoldierYard, LinesStaySymmetricWhenNeighboursChange)
{
    Sol* a = Soldier(mGuard, {100, 250});
    Sol* b = Soldier(mGuard, {120, 250});
    Sol* c = Soldier(mGuard, {140, 250});
    Sol* d = Soldier(mGuard, {160, 250});
    c->UpdateRightCombatNeighbour(d);
    ASSERT_EQ(d->GetLeftCombatNeighbour(), c);

    a->UpdateLeftCombatNeighbour(b);
    EXPECT_EQ(a->GetLeftCombatNeighbour(), b);
    EXPECT_EQ(b->GetRightCombatNeighbour(), a);
    EXPECT_TRUE(a->IsInLineFormation());
    EXPECT_TRUE(b->IsInLineFormation());

    // C leaves D for A: A's old partner and C's are both let go.
    a->UpdateLeftCombatNeighbour(c);
    EXPECT_EQ(b->GetRightCombatNeighbour(), nullptr);
    EXPECT_EQ(c->GetRightCombatNeighbour(), a);
    EXPECT_EQ(d->GetLeftCombatNeighbour(), nullptr);
    EXPECT_FALSE(b->IsInLineFormation());
    EXPECT_FALSE(d->IsInLineFormation());
    a->UpdateLeftCombatNeighbour(nullptr);
    EXPECT_EQ(c->GetRightCombatNeighbour(), nullptr);
    EXPECT_FALSE(a->IsInLineFormation());
}

TEST_F(SoldierYard, AnAppleSmellLastsAMinuteFromTheLastApple)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    guard->SetAppleSmell(true);
    EXPECT_TRUE(guard->HasAppleSmell());
    Ticks(1000);
    guard->SetAppleSmell(true);   // a second apple starts the minute again
    EXPECT_EQ(guard->mulAppleSmellFrames, Sol::kAppleSmellFrames);
    Ticks(static_cast<int>(Sol::kAppleSmellFrames) - 1);
    EXPECT_TRUE(guard->HasAppleSmell());
    Ticks(1);
    EXPECT_FALSE(guard->HasAppleSmell());
    guard->SetAppleSmell(true);
    guard->SetAppleSmell(false);
    EXPECT_FALSE(guard->HasAppleSmell());
}

TEST_F(SoldierYard, WhatASoldierIsAbleToDoInEachStateOfHisBrain)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    const struct
    {
        State state;
        Sub substate;
        bool fight, help;
    } cases[] = {
        {State::Default, Sub::DefaultOnpost, true, true},
        {State::Wondering, Sub::WonderingCivilianAdmiringHero, true, true},
        {State::Seeking, Sub::SeekingHeardsteps, true, false},
        {State::Seeking, Sub::SeekingHeardstepsReactiontime, true, true},
        {State::Seeking, Sub::SeekingRunningToOfficerSeen, true, true},
        {State::Attacking, Sub::AttackingObserve, true, false},
        {State::Attacking, Sub::AttackingGotHit, false, false},
        {State::Attacking, Sub::AttackingHitting, false, false},
        {State::Menacing, Sub::AttackingObserve, false, false},
        {State::Fleeing, Sub::FleeingPanic, false, false},
        {State::Sleeping, Sub::SleepingNapping, false, false},
    };
    for (const auto& c : cases) {
        guard->GetBrain().mState = c.state;
        guard->GetBrain().mSubstate = c.substate;
        EXPECT_EQ(guard->IsAbleToFight(), c.fight) << static_cast<int>(c.substate);
        EXPECT_EQ(guard->IsAbleToHelp(), c.help) << static_cast<int>(c.substate);
    }
    guard->GetBrain().mState = State::Default;
    guard->mbUnconscious = true;
    EXPECT_FALSE(guard->IsAbleToFight());
    EXPECT_FALSE(guard->IsAbleToHelp());
    guard->mbUnconscious = false;
    guard->GetBrain().mSubstate = Sub::AttackingLastReserve;
    EXPECT_TRUE(guard->IsSoldierObservingSwordfight());
}

TEST_F(SoldierYard, DrinkSpoilsTheAimButNeverBelowNothing)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    const struct
    {
        uint8_t alcohol;
        uint16_t ability;
    } cases[] = {{0, 80}, {1, 79}, {50, 40}, {100, 0}, {255, 0}};
    for (const auto& c : cases) {
        guard->GetBrain().mubBloodAlcohol = c.alcohol;
        EXPECT_EQ(guard->GetShootingAbility(), c.ability) << static_cast<int>(c.alcohol);
    }
}

TEST_F(SoldierYard, AVipWearsPurpleAndTheOthersTheirCampsColours)
{
    const Sol* guard = Soldier(mGuard, {100, 250});
    const Sol* general = Soldier(mGeneral, {140, 250});
    const auto slot = [](const Sol* s, OWoutlineColour c) {
        return s->mauwOutlineColours[static_cast<size_t>(c)];
    };
    const uint16_t purple = TestScreen().CreateColor(115, 40, 203);
    for (OWoutlineColour c : {OWoutlineColour::Masked, OWoutlineColour::Focus, OWoutlineColour::Secondary}) {
        EXPECT_EQ(slot(general, c), purple);
        EXPECT_EQ(slot(guard, c), TestScreen().CreateColor(255, 0, 0));
    }
    EXPECT_EQ(slot(guard, OWoutlineColour::StrikeWarning), TestScreen().CreateColor(255, 255, 0));
    EXPECT_EQ(slot(guard, OWoutlineColour::Spare), TestScreen().CreateColor(0, 120, 255));
    EXPECT_NE(slot(general, OWoutlineColour::Spare), slot(guard, OWoutlineColour::Spare))
        << "a VIP's other slots stay as they were";
    EXPECT_TRUE(general->IsVIP());
    EXPECT_EQ(guard->GetCamp(), 1u);
    EXPECT_EQ(Soldier(mRoyalist, {180, 250})->GetCamp(), 0u);
}
