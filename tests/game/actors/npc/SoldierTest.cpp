// The soldier as an actor: his neighbours in a line, the smell of an apple, what he is able to do in
// each state of his brain, his aim when drunk, and his colours.
#include "NPCYard.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/elements/OWChange.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementWasp.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorLift.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/sequences/OWSequenceElementGeneric.h"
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

// A link has two ends, so one call has to write both soldiers and also release whoever either of
// them was linked to before. Four soldiers are the least that show this: moving c to a breaks the
// pairs a-b and c-d in a single call.
TEST_F(SoldierYard, LinesStaySymmetricWhenNeighboursChange)
{
    Sol* a = Soldier(mGuard, {100, 250});
    Sol* b = Soldier(mGuard, {120, 250});
    Sol* c = Soldier(mGuard, {140, 250});
    Sol* d = Soldier(mGuard, {160, 250});
    // The pair c-d is made first, from the right-hand side, so that c already has a right
    // neighbour to lose later. Without the assertion a null at d further down could simply mean
    // that the link never existed.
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
    // Null is a valid argument and means "no neighbour": c's end is cleared as well, and a, who
    // has nobody on either side now, leaves the formation.
    a->UpdateLeftCombatNeighbour(nullptr);
    EXPECT_EQ(c->GetRightCombatNeighbour(), nullptr);
    EXPECT_FALSE(a->IsInLineFormation());
}

TEST_F(SoldierYard, AnAppleSmellLastsAMinuteFromTheLastApple)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    guard->SetAppleSmell(true);
    EXPECT_TRUE(guard->HasAppleSmell());
    // The counter has to be below its full value when the second apple comes. Otherwise the
    // equality below could not tell a restarted count from one that was never touched.
    Ticks(1000);
    guard->SetAppleSmell(true);   // a second apple starts the minute again
    EXPECT_EQ(guard->mulAppleSmellFrames, Sol::kAppleSmellFrames);
    // The limit is checked from both sides: kAppleSmellFrames - 1 ticks after the last apple the
    // smell is still there, and one further tick ends it.
    Ticks(static_cast<int>(Sol::kAppleSmellFrames) - 1);
    EXPECT_TRUE(guard->HasAppleSmell());
    Ticks(1);
    EXPECT_FALSE(guard->HasAppleSmell());
    // Passing false ends the smell at once, however much of the count is left.
    guard->SetAppleSmell(true);
    guard->SetAppleSmell(false);
    EXPECT_FALSE(guard->HasAppleSmell());
}

TEST_F(SoldierYard, WhatASoldierIsAbleToDoInEachStateOfHisBrain)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    // Both answers depend on the state and the substate together. AttackingObserve allows a fight
    // under Attacking but not under Menacing, and Seeking gives different help answers for heard
    // steps before and during the reaction time. No row allows help without also allowing a fight,
    // so help is the narrower of the two.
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
        // State and substate are written straight into the brain, so no transition runs and pairs
        // can be tried that need not arise in play. The two must be set together, because a row
        // reads wrongly with the substate of the row before.
        guard->GetBrain().mState = c.state;
        guard->GetBrain().mSubstate = c.substate;
        EXPECT_EQ(guard->IsAbleToFight(), c.fight) << static_cast<int>(c.substate);
        EXPECT_EQ(guard->IsAbleToHelp(), c.help) << static_cast<int>(c.substate);
    }
    // The last row left him in Sleeping, which refuses both by itself. The state goes back to
    // Default so that it no longer accounts for the refusals below.
    guard->GetBrain().mState = State::Default;
    guard->mbUnconscious = true;
    EXPECT_FALSE(guard->IsAbleToFight());
    EXPECT_FALSE(guard->IsAbleToHelp());
    guard->mbUnconscious = false;
    // Only the substate changes here and the state is still Default, so the observer query has to
    // answer from the substate alone.
    guard->GetBrain().mSubstate = Sub::AttackingLastReserve;
    EXPECT_TRUE(guard->IsSoldierObservingSwordfight());
}

TEST_F(SoldierYard, DrinkSpoilsTheAimButNeverBelowNothing)
{
    Sol* guard = Soldier(mGuard, {100, 250});
    // The values fit a percentage taken off a sober 80 and rounded down: at 1 the result is 80 *
    // 99 / 100 = 79.2, so 79, and at 50 it is 40. At 255, the most the byte can hold, the same sum
    // gives -124, which an unsigned 16-bit result would turn into 65412, a superb shot. Hence the
    // floor at 0.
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
    // Outline colours lie in an array indexed by the enum's value, so reordering the enum changes
    // which slot each check reads.
    const auto slot = [](const Sol* s, OWoutlineColour c) {
        return s->mauwOutlineColours[static_cast<size_t>(c)];
    };
    // The actors store packed 16-bit colours, not RGB triples. Expected values therefore go
    // through the same screen's CreateColor, which keeps the comparison independent of the pixel
    // format.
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

TEST_F(SoldierYard, AClickOnASoldierAcrossATableSendsTheCharacterToHisOwnSideOfIt)
{
    // A table's edges: the player character's along the yard, the soldier's beyond it on the rock's
    // top, at the same height, running the other way.
    OWLineJump near({150, 230}, {250, 230});
    OWLineJump far({250, 240}, {150, 240});
    // Each edge needs its sector and its partner, since the two together describe a table: the
    // character's side in the yard and the soldier's side on the rock. The partner pointers have
    // to run both ways.
    near.mpSector = Yard();
    far.mpSector = RockTop();
    near.mpPartner = &far;
    far.mpPartner = &near;
    auto* yard = static_cast<OWSectorMotionArea*>(Yard());
    // The yard's list keeps the address of a local line, so the line has to be taken out again
    // before this test returns. Only the near edge is listed; the far one is tied to it through
    // mpPartner.
    yard->mlistJumpLines.InsertLast(&near);

    static OWCharacterProfile character;   // outlive the character, which the yard ends
    static OWPCDescription description(&character, false, OWdifficulty::Normal);
    mActors.push_back(std::make_unique<OWElementActorPC>(&description));
    auto* pc = static_cast<OWElementActorPC*>(mActors.back().get());
    // This character is built by hand and not by a helper of the fixture, so its sprite has to be
    // given the fixture's animation rows and conversion table here.
    pc->mSprite.mpMainScript = &mRows;
    pc->mSprite.mpMainConversion = &mTable;
    Place(*pc, {200, 200}, Yard());
    OWHtHWeaponProfile blade;
    blade.ranges[static_cast<int>(OWWeaponDistance::Combat)] = 100;
    pc->mpSword = std::make_unique<OWSword>(&blade);
    Sol* guard = Soldier(mGuard, {170, 260});
    // He is moved to the rock's sector after being created, which puts the table's two edges
    // between him and the character. In the same sector there would be no table to fight across.
    guard->mSprite.mpSector = RockTop();
    // Everything below rests on the table being recognised, so a failure here stops the test
    // before the click.
    ASSERT_EQ(pc->IsTableSwordfightNeeded(guard), &near);

    OWSequenceManager& manager = *OWSequenceManager::mpInstance;
    // The sequence manager is shared and may already hold sequences. The count taken now is also
    // the index at which the new one will appear.
    const unsigned before = manager.mlistSequences.Size();
    EXPECT_TRUE(guard->MouseClicked(guard->mSprite.mpointMapPosition, 0, pc));
    ASSERT_EQ(manager.mlistSequences.Size(), before + 1);
    const OWSequence& sequence = *manager.mlistSequences.Get(before);
    ASSERT_EQ(sequence.mlistElements.Size(), 2u);
    const auto* walk = dynamic_cast<const OWSequenceElementMovement*>(sequence.mlistElements.Get(0));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->mCommand, OWcommand::Move);
    EXPECT_EQ(walk->mAnimation, OWanimation::Walk);
    // The soldier stands 80 from the far edge's first end, so the character goes 80 from the near
    // edge's second end.
    EXPECT_NEAR(walk->mTargetPoint.x, 170.0f, 0.01f);
    // Worked through: the far edge starts at x = 250 and the soldier stands at x = 170, which is
    // 80 along it. The near edge runs the other way and ends at x = 250, so 80 back from there is
    // 170 again. The y is the near edge's 230 and not the soldier's 260, because the character
    // must stop on his own side.
    EXPECT_NEAR(walk->mTargetPoint.y, 230.0f, 0.01f);
    const auto* fight = dynamic_cast<const OWSequenceElementGeneric*>(sequence.mlistElements.Get(1));
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->mCommand, OWcommand::EnterSwordfight);
    // The step number orders the fight behind the first step, so that it does not begin while the
    // character is still on his way to the edge.
    EXPECT_EQ(fight->muwStep, 2);
    EXPECT_EQ(fight->GetPropertyAsPointerToElement(OWfield::Opponent), guard);
    EXPECT_EQ(fight->GetPropertyAsLine(OWfield::JumpLineExit), &near);
    EXPECT_FALSE(fight->GetPropertyAsBoolean(OWfield::SwordfightFlag));

    // The sequence holds the address of the local near edge, so it is ended first, and only then
    // is the line taken out of the yard's list.
    manager.TerminateSequence(manager.mlistSequences.Get(before));
    yard->mlistJumpLines.DeleteLast();
}

// The pointer over a man knocked out promises what a click on him does: the rope while he lies loose, and
// not once he is tied, when the click would lift him instead.
TEST_F(SoldierYard, TheRopeShowsOverAManKnockedOutOnlyUntilHeIsTied)
{
    static OWCharacterProfile character;   // outlive the character, which the yard ends
    character.contextualActions[0] = OWaction::Tie;
    static OWPCDescription description(&character, false, OWdifficulty::Normal);
    mActors.push_back(std::make_unique<OWElementActorPC>(&description));
    auto* pc = static_cast<OWElementActorPC*>(mActors.back().get());
    Sol* guard = Soldier(mGuard, {170, 260});
    guard->mbUnconscious = true;
    guard->mulMoney = 0;
    const struct
    {
        OWposture posture;
        bool rope;
    } cases[] = {{OWposture::Lying, true}, {OWposture::Tied, false}};
    for (const auto& c : cases) {
        guard->mSprite.mPosture = c.posture;
        const OWChange* change = guard->MouseFocus(pc);
        // A null change and a change to some other cursor both count as "no rope". For the tied
        // man the test therefore fixes only that the rope is gone, not what is shown in its place.
        EXPECT_EQ(change != nullptr && change->muwValue == static_cast<uint16_t>(OWcursor::Tie), c.rope)
            << "posture " << static_cast<int>(c.posture);
    }
}

TEST_F(SoldierYard, ASoldierInTheStanceClimbsTheLadderInIt)
{
    Sol* guard = Soldier(mGuard, {kLadderX, 200});
    OWSectorLift* ladder = nullptr;
    // The sector array can contain null entries, hence the test before HasKind. Should there be
    // several lifts, the last one found is used.
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors)
        if (sector && sector->HasKind(OWsectorType::Lift))
            ladder = static_cast<OWSectorLift*>(sector);
    ASSERT_NE(ladder, nullptr);
    guard->mSprite.mpSector = ladder;
    // He stands at y = 200 and y grows downwards, so a goal at 100 means climbing and one at 300
    // descending. The stance then chooses between the two sets of ladder animations.
    const struct
    {
        bool stance;
        float goalY;
        OWanimation animation;
    } cases[] = {
        {false, 100, OWanimation::LadderUp},
        {true, 100, OWanimation::StanceLadderUp},
        {true, 300, OWanimation::StanceLadderDown},
    };
    for (const auto& c : cases) {
        guard->GetMalignity().mbAttentivePosture = c.stance;
        // The movement asks for Walk on purpose: DetermineMovementAnimation has to replace it
        // because of the ladder, so a Walk coming back would mean that the sector was ignored.
        OWSequenceElementMovement climb(1, OWcommand::Move, guard, OWanimation::Walk, {kLadderX, c.goalY},
                                        ladder, guard->mSprite.muwLayer, 0.0f, {});
        climb.mPosture = OWposture::Upright;
        EXPECT_EQ(guard->DetermineMovementAnimation(&climb), c.animation) << c.stance << " " << c.goalY;
    }
    guard->GetMalignity().mbAttentivePosture = false;
}

TEST_F(SoldierYard, AWaspPicksOnlyASoldierWhoIsUpAndAbout)
{
    const struct
    {
        const char* what;
        uint16_t nets;
        bool stung;
    } cases[] = {{"free", 0, true}, {"netted", 1, false}};
    for (const auto& c : cases) {
        Sol* guard = Soldier(mGuard, {100, 250});
        // He is entered into the engine's soldier array by hand, as the wasp is given only its
        // nest and no soldier to go for.
        mpEngine->marraySoldiers.InsertLast(guard);
        guard->muwNetCount = c.nets;
        OWElementWaspNest nest;
        // The landing point is 40 to the side of him, near enough for the free soldier to be
        // found. The netted one is at the same distance, so the net alone decides the second row.
        nest.mLandingPoint = guard->mSprite.mpoint3DPosition;
        nest.mLandingPoint.x += 40;
        OWElementWasp wasp(&nest);
        // A wasp does not search on every tick. Running a whole kSearchPeriod makes sure that one
        // search falls within the loop.
        for (uint32_t tick = 0; tick < OWElementWasp::kSearchPeriod; ++tick)
            wasp.Hourglass();
        EXPECT_EQ(wasp.mpVictim == guard, c.stung) << c.what;
        EXPECT_EQ(guard->mbWaspVictim, c.stung) << c.what;
        // The wasp dies at the end of this turn while the soldier lives on, so his victim mark is
        // removed. He also stays in the array at the very spot the next row uses, and is made
        // inactive so that the next wasp does not find him in place of the new guard.
        guard->mbWaspVictim = false;
        guard->muwNetCount = 0;
        guard->SetActive(false);
    }
    mpEngine->marraySoldiers.Destroy();
}

// A soldier who picks up a money bag pockets ten for each coin the bag holds, not for its quantity as an
// item.
TEST_F(SoldierYard, AMoneyBagIsWorthTheCoinsItHolds)
{
    // Taking the bag plays the search animation, so the yard's script needs a row for it before
    // the order is launched.
    AddOrderRows({OWanimation::Search});
    Sol* guard = Soldier(mGuard, {100, 200});
    guard->mulMoney = 0;
    OWElementPurse bag;
    // The bag lies 4 from him and on his layer, so he can take it with hardly a step. Its map
    // point and its 3D point are separate fields and both have to be set.
    bag.mSprite.SetPositionMap(ZEGeoPoint2D(104, 200));
    bag.mSprite.mpoint3DPosition = ZEGeoPoint3D(104, 200, 0);
    bag.mSprite.muwLayer = guard->mSprite.muwLayer;
    // A quantity of 1 makes the two readings differ: counted as an item the bag would bring 10 * 1
    // = 10, counted by its coins 10 * kStartingCoins.
    bag.SetQuantity(1);
    ASSERT_EQ(bag.muwCoins, OWElementPurse::kStartingCoins);
    Launch(new OWSequenceElementInteraction(1, OWcommand::Take, guard, &bag));
    Ticks(20);
    EXPECT_EQ(guard->mulMoney, 10u * OWElementPurse::kStartingCoins);
}
