/*
 * Exercises the level engine without loading a level: how elements are filed into its lists and
 * taken out again, how script globals and state queries answer, and what starting and ending an
 * engine does to the shared globals. Every test gets a new engine from the fixture and mostly
 * fills it by hand through AddElement. The engine and the script tables are reached through static
 * members, so one test's leftovers would show up in the next unless they are cleared.
 */
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementFX.h"
#include "game/level/OWEngine.h"
#include "game/map/OWSector.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sight/OWSightObstacle.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

class Engine : public ::testing::Test
{
protected:
    void SetUp() override { mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr); }
    // The script tables are static and outlive the engine. Entries left in them would spoil the
    // exact sizes that later tests expect.
    void TearDown() override
    {
        mpEngine.reset();
        OWScript::ClearLevelTables();
    }

    // A map animation filed with the engine, which owns it from then on.
    OWElementFX* Animation(OWelementKind kind, float height, bool outlined)
    {
        auto* animation = new OWElementFX(kind);
        // Height and outline have to be set before AddElement, which picks the list from them at
        // that moment.
        animation->mSprite.mpoint3DPosition.z = height;
        if (outlined)
            animation->mOutline.AddLast(ZEGeoPoint2D(1.0f, 2.0f));
        mpEngine->AddElement(animation, true, true);
        return animation;
    }

    // Compares addresses, so a second animation with equal values does not count as the one looked
    // for.
    template <class List, class T> static bool Holds(const List& list, T* item)
    {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    std::unique_ptr<OWEngine> mpEngine;
};

}   // namespace

TEST_F(Engine, MapAnimationsAreFiledByHeightAndOutline)
{
    // Four combinations, each with its own outcome: on the ground without an outline goes to the
    // background, raised without one to the non-animations, outlined to the animations, and a
    // masked one on the ground to the non-animations.
    OWEngine& engine = *mpEngine;
    OWElementFX* ground = Animation(OWelementKind::FX, 0.0f, false);
    OWElementFX* raised = Animation(OWelementKind::FX, 3.0f, false);
    OWElementFX* outlined = Animation(OWelementKind::FX, 3.0f, true);
    OWElementFX* maskedGround = Animation(OWelementKind::MaskedFX, 0.0f, false);

    EXPECT_TRUE(Holds(engine.marrayBackgroundAnimations, ground));
    EXPECT_FALSE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(ground)));
    EXPECT_TRUE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(raised)));
    EXPECT_TRUE(Holds(engine.marrayAnimations, outlined));
    // Only plain animations are stamped into the background.
    EXPECT_TRUE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(maskedGround)));
    EXPECT_EQ(engine.marrayElements.Size(), 4u);
    EXPECT_EQ(OWScript::marrayElementsScript.Size(), 4u);

    // An animation that was lifted since it was filed still leaves the list that holds it.
    ground->mSprite.mpoint3DPosition.z = 5.0f;
    // With its outline gone and the other one lifted, both would now be filed elsewhere. Removal
    // therefore cannot work out the list from the present values.
    outlined->mOutline.Delete();
    EXPECT_TRUE(engine.RemoveElement(ground, true, false));
    EXPECT_TRUE(engine.RemoveElement(outlined, false, false));
    EXPECT_TRUE(engine.marrayBackgroundAnimations.Size() == 0);
    EXPECT_TRUE(engine.marrayAnimations.Size() == 0);
    EXPECT_EQ(engine.marrayElements.Size(), 2u);
    // Two elements left the engine, 4 to 2, but the script table lost only one entry, 4 to 3. The
    // two calls differ in their second argument: true for the first, false for the other.
    EXPECT_EQ(OWScript::marrayElementsScript.Size(), 3u);
    // Once removed, an element is no longer the engine's to delete, so the test has to do it.
    delete ground;
    delete outlined;
}

TEST_F(Engine, RemovingTakesOutOneOccurrenceAndDeactivatingNone)
{
    OWEngine& engine = *mpEngine;
    OWElementFX* twice = Animation(OWelementKind::FX, 1.0f, false);
    // Files the same pointer a second time, so the element list and the non-animations now hold it
    // twice.
    engine.AddElement(twice, false, true);
    OWElementFX* idle = Animation(OWelementKind::FX, 1.0f, false);

    // With the last argument true the element is only put to sleep. It stays in its lists and
    // still belongs to the engine, which is why the test never deletes it.
    EXPECT_TRUE(engine.RemoveElement(idle, true, true));
    EXPECT_FALSE(idle->IsActive());
    EXPECT_TRUE(Holds(engine.marrayElements, static_cast<OWElement*>(idle)));
    EXPECT_TRUE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(idle)));

    engine.RemoveElement(twice, false, false);
    EXPECT_EQ(std::count(engine.marrayElements.begin(), engine.marrayElements.end(), twice), 1);
    EXPECT_EQ(std::count(engine.marrayNonAnimations.begin(), engine.marrayNonAnimations.end(), twice), 1);
    // The second occurrence has to go before the delete, or the engine would be left holding a
    // pointer to freed memory.
    engine.RemoveElement(twice, false, false);
    delete twice;
}

TEST_F(Engine, AnElementThatLeavesIsNoLongerDrawnOrPointedAt)
{
    OWEngine& engine = *mpEngine;
    OWElementFX* gone = Animation(OWelementKind::FX, 1.0f, false);
    OWElementFX* kept = Animation(OWelementKind::FX, 1.0f, false);
    // The display list and both focus pointers are set by hand, as no frame is drawn here. They
    // refer to elements they do not own, so a removal that forgot them would leave them dangling
    // after the delete.
    engine.marrayDisplayElements.InsertLast(gone);
    engine.marrayDisplayElements.InsertLast(kept);
    engine.mpFocusElement = gone;
    engine.mpLastFocusElement = gone;

    engine.RemoveElement(gone, true, false);
    EXPECT_FALSE(Holds(engine.marrayDisplayElements, static_cast<OWElement*>(gone)));
    EXPECT_TRUE(Holds(engine.marrayDisplayElements, static_cast<OWElement*>(kept)));
    EXPECT_EQ(engine.mpFocusElement, nullptr);
    EXPECT_EQ(engine.mpLastFocusElement, nullptr);
    delete gone;
}

TEST_F(Engine, ElementsAreSortedBackIntoCreationOrder)
{
    OWEngine& engine = *mpEngine;
    OWElementFX* first = Animation(OWelementKind::FX, 1.0f, false);
    OWElementFX* second = Animation(OWelementKind::FX, 1.0f, false);
    OWElementFX* third = Animation(OWelementKind::FX, 1.0f, false);
    // Reversing the list puts every element but the middle one out of place, so the expected order
    // can only come from the sort.
    std::reverse(engine.marrayElements.begin(), engine.marrayElements.end());
    EXPECT_TRUE(engine.SortForEngine());
    EXPECT_EQ(std::vector<OWElement*>(engine.marrayElements.begin(), engine.marrayElements.end()),
              (std::vector<OWElement*>{first, second, third}));
}

TEST_F(Engine, ScriptGlobalsGrowOnlyWithinTheirLimit)
{
    OWEngine& engine = *mpEngine;
    // Setting index 5 in an empty table makes 21 entries, 16 more than the index. The other twenty
    // must read zero, which the loop checks.
    engine.InitScriptGlobal(5, 42);
    ASSERT_EQ(engine.marrayScriptGlobals.Size(), 21u);
    for (uint32_t i = 0; i < 21; ++i)
        EXPECT_EQ(engine.GetScriptGlobal(i), i == 5 ? 42 : 0) << i;
    EXPECT_TRUE(engine.IsValidScriptGlobalID(20));
    EXPECT_FALSE(engine.IsValidScriptGlobalID(21));
    engine.SetScriptGlobal(20, -3);
    EXPECT_EQ(engine.GetScriptGlobal(20), -3);

    // An index from a script that would take the memory of the machine, or wrap, is refused.
    for (uint32_t index : {OWEngine::kScriptGlobalLimit, 0xFFFFFFF5u, 0xFFFFFFFFu}) {
        // The same 16 added to 0xFFFFFFF5 in 32 bits would wrap round to 5, a small size that
        // looks harmless. The limit itself is refused too, so it is the first index out of range.
        engine.InitScriptGlobal(index, 1);
        EXPECT_EQ(engine.marrayScriptGlobals.Size(), 21u) << index;
    }
}

TEST_F(Engine, StateQueriesAnswerTheirFewStates)
{
    OWEngine& engine = *mpEngine;
    engine.muwShadowColour = 0x1234;
    engine.mbZoomingOut = true;
    EXPECT_EQ(engine.GetState(OWstate::ShadowColour), 0x1234);
    EXPECT_EQ(engine.GetState(OWstate::Reserved14), 50);
    EXPECT_EQ(engine.GetState(OWstate::ZoomingIn), 0);
    EXPECT_EQ(engine.GetState(OWstate::ZoomingOut), 1);
    // A state asked for by its bare number 13 answers 0 instead of failing.
    EXPECT_EQ(engine.GetState(static_cast<OWstate>(13)), 0);
    EXPECT_TRUE(engine.ChangeState(OWstate::Reserved17));
    EXPECT_FALSE(engine.ChangeState(OWstate::MinimapClick));
    // ChangeState reported success for Reserved17, yet the shadow colour set at the start is
    // unchanged.
    EXPECT_EQ(engine.GetState(OWstate::ShadowColour), 0x1234);
}

TEST_F(Engine, TheScrollRampClimbsInEvenStepsToThirtyTwo)
{
    // The table has 32 entries. Entry 0 does not scroll at all, 32 is first reached at entry 21,
    // and every later entry holds it.
    const std::vector<float> expected = {0,  6,  6,  6,  6,  8,  8,  10, 10, 12, 12, 14, 16, 16, 18, 20,
                                         22, 24, 26, 28, 30, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};
    EXPECT_EQ(std::vector<float>(mpEngine->mafScrollSpeedsHorizontal.begin(),
                                 mpEngine->mafScrollSpeedsHorizontal.end()),
              expected);
    EXPECT_EQ(mpEngine->mafScrollSpeedsVertical, mpEngine->mafScrollSpeedsHorizontal);
}

TEST_F(Engine, TheEngineIsTheOneLevelUntilItEnds)
{
    EXPECT_EQ(OWEngine::mpEngine, mpEngine.get());
    EXPECT_EQ(OWScript::mpEngine, mpEngine.get());
    EXPECT_EQ(mpEngine->mViewSize.x, 800.0f);
    EXPECT_NE(mpEngine->muiViewSurface, 0u);
    // Ending the engine must clear both static pointers, or later code would reach a destroyed
    // level through them. TearDown then resets a pointer that is already empty, which does
    // nothing.
    mpEngine.reset();
    EXPECT_EQ(OWEngine::mpEngine, nullptr);
    EXPECT_EQ(OWScript::mpEngine, nullptr);
}

TEST_F(Engine, ANewLevelStartsItsCountersAfreshButNotTheHeroesPause)
{
    // The old engine has to end first. Assigning over it would build the new engine before
    // destroying the old one, whose end clears the static engine pointers.
    mpEngine.reset();
    gswTotalNumberOfSectors = 7;
    gulTotalNumberOfSightObstacles = 8;
    guwChorusTimer = 25;   // a hero spoke just before the last level ended
    mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
    EXPECT_EQ(gswTotalNumberOfSectors, 0);
    EXPECT_EQ(gulTotalNumberOfSightObstacles, 0u);
    EXPECT_EQ(guwChorusTimer, 25) << "only the ticks wear the pause away";
    // This global outlives the test and no engine start resets it, so it is put back by hand.
    guwChorusTimer = 0;
}

TEST_F(Engine, ReadingAMissionsDescriptionLeavesTheWorkingFolderAsItWas)
{
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string savedFolder = gGlobalOptions.strTextFolder;
    // The first folder exists and the second does not, so both a successful and a failed change of
    // folder are covered. Neither holds the description asked for, hence the null result.
    for (const std::string& folder : {std::string("/"), std::string("/no/such/folder/here")}) {
        gGlobalOptions.strTextFolder = folder;
        EXPECT_EQ(mpEngine->GetDynResources(4242), nullptr) << folder;
        EXPECT_EQ(std::filesystem::current_path(), before) << folder;
    }
    // The fixture does not save the global options, so the changed one is restored here for the
    // tests that follow.
    gGlobalOptions.strTextFolder = savedFolder;
}

TEST_F(Engine, CharactersAreFiledByKindAndCamp)
{
    OWEngine& engine = *mpEngine;
    auto* soldier = new OWElementActorSoldier(false, nullptr);
    auto* civilian = new OWElementActorCivilian(false, nullptr);
    engine.AddElement(soldier, true, true);
    engine.AddElement(civilian, true, true);
    // The checks below look in the lists of camp 0, so they mean nothing if the soldier is in
    // another camp.
    ASSERT_EQ(soldier->GetCamp(), 0u);

    EXPECT_TRUE(Holds(engine.marrayActors, static_cast<OWElementActor*>(soldier)));
    EXPECT_TRUE(Holds(engine.marrayNPCs, static_cast<OWElementActorNPC*>(soldier)));
    EXPECT_TRUE(Holds(engine.marraySoldiers, soldier));
    EXPECT_TRUE(Holds(engine.marrayHumansByCamp[0], static_cast<OWElementActorHuman*>(soldier)));
    EXPECT_TRUE(Holds(engine.marraySoldiersByCamp[0], soldier));
    EXPECT_TRUE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(soldier)));
    // Civilians belong to no camp.
    EXPECT_TRUE(Holds(engine.marrayActors, static_cast<OWElementActor*>(civilian)));
    EXPECT_TRUE(Holds(engine.marrayNPCs, static_cast<OWElementActorNPC*>(civilian)));
    EXPECT_TRUE(Holds(engine.marrayNonAnimations, static_cast<OWElement*>(civilian)));
    EXPECT_EQ(engine.marraySoldiers.Size(), 1u);
    // The sum over both camps is 1, the soldier alone, which shows that the civilian is in
    // neither.
    EXPECT_EQ(engine.marrayHumansByCamp[0].Size() + engine.marrayHumansByCamp[1].Size(), 1u);

    engine.RemoveElement(soldier, true, false);
    // The single entry left in each of the shared lists is the civilian, while the lists only the
    // soldier was in are empty.
    EXPECT_EQ(engine.marrayActors.Size(), 1u);
    EXPECT_EQ(engine.marrayNPCs.Size(), 1u);
    EXPECT_EQ(engine.marraySoldiers.Size(), 0u);
    EXPECT_EQ(engine.marrayHumansByCamp[0].Size(), 0u);
    EXPECT_EQ(engine.marraySoldiersByCamp[0].Size(), 0u);
    EXPECT_EQ(engine.marrayNonAnimations.Size(), 1u);
    delete soldier;
}

TEST_F(Engine, ACharacterTakenOutOfPlayStaysInTheLevelAsleep)
{
    OWEngine& engine = *mpEngine;
    OWCharacterProfile profile;
    profile.name = "Bramlet";
    OWPCDescription description(&profile, false, OWdifficulty::Easy);
    // Shares the profile but is a different description. The lookup by description goes by the
    // object itself, so this one finds nobody even though the profile matches.
    OWPCDescription stranger(&profile, false, OWdifficulty::Easy);
    auto* pc = new OWElementActorPC(&description);
    pc->mpProfile = &profile;
    engine.AddElement(pc, false, true);

    EXPECT_EQ(engine.GetPC(&description), pc);
    EXPECT_EQ(engine.GetPC(&profile), pc);
    EXPECT_EQ(engine.GetPC(&stranger), nullptr);
    // Unlike RemoveElement with false as its last argument, this leaves the PC in every list,
    // asleep and not playable. The engine still owns it.
    engine.RemovePC(&description);
    EXPECT_FALSE(pc->IsActive());
    EXPECT_FALSE(pc->mbPlayable);
    EXPECT_TRUE(Holds(engine.marrayPCs, pc));
    EXPECT_TRUE(Holds(engine.marrayHumansByCamp[0], static_cast<OWElementActorHuman*>(pc)));
    EXPECT_TRUE(Holds(engine.marrayElements, static_cast<OWElement*>(pc)));
}
