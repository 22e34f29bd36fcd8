/*
 * Tests which mouse cursor a loaded engine chooses for a point on the map, and the state it keeps
 * while choosing: the sector under the mouse, the trajectory flag and the outline of a target.
 * Each test first loads the yard, then places player characters or targets by hand and sets engine
 * fields directly. It then calls one of the engine's choosers and compares the answer. Several
 * choosers depend on the last mouse location, so UpdateMouseLocation() comes before them.
 * Selection and the multi-select key carry over from one check to the next inside a test.
 */
#include "LevelFixture.h"
#include "PlayerFixture.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

constexpr uint32_t kDay = 1;

class Pointer : public LevelTest
{
protected:
    OWEngine& LoadYard()
    {
        WriteDayPictures();
        WriteProto();
        WriteMission(kDay);
        OWEngine& engine = Load();
        // Nothing of another test holds the multi-selection key.
        Key(false);
        return engine;
    }

    // A PC standing in the yard at the point.
    TestPC* AddPC(const ZEGeoPoint2D& at)
    {
        // A deque does not move its elements when it grows at the end, so the description pointer
        // given to an earlier PC stays valid when a second one is added.
        mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
        auto* pc = new TestPC(&mDescriptions.back());
        pc->mSprite.mpointMapPosition = at;
        // The box stands on the point, 10 wide and 20 high: a PC at (200, 200) covers x 195 to 205
        // and y 180 to 200.
        pc->mSprite.mboxScreen = ZEGeoBoundingBox2D(at.x - 5.0f, at.y - 20.0f, at.x + 5.0f, at.y);
        mpEngine->AddElement(pc, false, true);
        // The sector is found by moving the engine's mouse to the PC's feet and copying what it
        // finds there. The mouse stays at that point, so a test must move it again before asking
        // for a pointer elsewhere.
        mpEngine->UpdateMouseLocation(at);
        pc->mSprite.mpSector = mpEngine->mpMouseSector;
        return pc;
    }

    // Moves the mouse first, so that the chooser works with the sector of this point and not of
    // the previous one. The animated flag is dropped, as these checks look only at the cursor.
    OWcursor NoAction(const ZEGeoPoint2D& at)
    {
        mpEngine->UpdateMouseLocation(at);
        bool animated = true;
        return mpEngine->ChooseMousePointerForNoAction(animated, at);
    }

    // Goes through the engine's messenger, as a real key change would, and the state lasts until
    // the opposite message. A test that presses the key releases it before its next unrelated
    // check.
    void Key(bool held)
    {
        mpEngine->GetMessenger().ForwardMessage(
            OWMessageSimple(held ? OWsubTypeSimpleMessage::MSG_MULTI_SELECT_PRESSED
                                 : OWsubTypeSimpleMessage::MSG_MULTI_SELECT_RELEASED));
    }

    OWCharacterProfile mCharacter;
    std::deque<OWPCDescription> mDescriptions;
};

}   // namespace

TEST_F(Pointer, WhatLiesUnderTheMouse)
{
    OWEngine& engine = LoadYard();
    engine.UpdateMouseLocation(ZEGeoPoint2D(500.0f, 300.0f));
    ASSERT_NE(engine.mpMouseSector, nullptr);
    EXPECT_TRUE(engine.mpMouseSector->IsMotionArea());
    EXPECT_TRUE(engine.mbMouseOverDestination);
    EXPECT_EQ(engine.mpMousePatch, nullptr);

    // To the right of or below the map there is nothing.
    for (const ZEGeoPoint2D& outside : {ZEGeoPoint2D(1000.0f, 300.0f), ZEGeoPoint2D(500.0f, 700.0f)}) {
        // The lookup in the yard has just left a sector and a destination behind, so these checks
        // also show that leaving the map clears them.
        engine.UpdateMouseLocation(outside);
        EXPECT_EQ(engine.mpMouseSector, nullptr);
        EXPECT_FALSE(engine.mbMouseOverDestination);
        EXPECT_EQ(engine.muwMouseLayer, 0);
    }
}

TEST_F(Pointer, WithoutAnActionTheMapOrAnElementChooses)
{
    OWEngine& engine = LoadYard();
    // A smaller picture than the grid leaves ground of the grid beyond the map.
    engine.mMapSize = ZEGeoVector2D(800.0f, 600.0f);
    const ZEGeoPoint2D inYard(500.0f, 300.0f);
    // With the width cut to 800, x = 810 is past the map but still on the grid, while x = -10 is
    // off both.
    const ZEGeoPoint2D beyondMap(810.0f, 300.0f);
    const ZEGeoPoint2D offGrid(-10.0f, 300.0f);

    // Nobody selected: the element's own pointer, or the plain one whatever the map shows.
    auto* scroll = new TestTarget(ZEGeoBoundingBox2D(600.0f, 400.0f, 620.0f, 420.0f), OWfocus::SelectPC,
                                  OWcursor::Scroll);
    engine.AddElement(scroll, false, true);
    engine.marrayDisplayElements.InsertLast(scroll);
    EXPECT_EQ(NoAction(ZEGeoPoint2D(610.0f, 410.0f)), OWcursor::Scroll);
    EXPECT_FALSE(engine.mbMousePointerOnMap);
    EXPECT_EQ(NoAction(inYard), OWcursor::Default);
    EXPECT_TRUE(engine.mbMousePointerOnMap);
    EXPECT_EQ(NoAction(beyondMap), OWcursor::Default);
    EXPECT_EQ(NoAction(offGrid), OWcursor::NoGo);
    // The grid's rows below the map are still the grid: past the map, but not off the grid.
    const float gridBottom = float(engine.mpFastFindGrid->muwHeight) * OWFastFindGrid::kBlockSize;
    EXPECT_EQ(NoAction(ZEGeoPoint2D(500.0f, gridBottom - 10.0f)), OWcursor::Default);
    EXPECT_EQ(NoAction(ZEGeoPoint2D(500.0f, gridBottom)), OWcursor::NoGo);

    TestPC* pc = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    engine.SelectPC(pc, false, false);
    // The selected PC takes every focus, but being selected it is passed over: the map decides.
    engine.marrayDisplayElements.InsertLast(pc);
    // The point lies inside the PC's box, and TestPC accepts every focus, so only the skipping of
    // selected PCs lets the map answer here.
    EXPECT_EQ(NoAction(ZEGeoPoint2D(200.0f, 195.0f)), OWcursor::Default);
    EXPECT_TRUE(engine.mbMousePointerOnMap);
    // Takes out the PC inserted last and leaves the scroll target in place.
    engine.marrayDisplayElements.Delete(engine.marrayDisplayElements.Size() - 1);
    // Set once before the loop: the first case has to clear it, and the later ones check that it
    // stays off.
    engine.mbTrajectoryShown = true;
    // With a PC selected, the ground beyond the map gives NoGo, where it gave Default with nobody
    // selected. The held key turns each answer into its hidden counterpart.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D at;
        bool key{};
        OWcursor cursor{};
    } cases[] = {
        {"the PC's own ground", inYard, false, OWcursor::Default},
        {"the PC's own ground, key held", inYard, true, OWcursor::HiddenGo},
        {"beyond the map", beyondMap, false, OWcursor::NoGo},
        {"beyond the map, key held", beyondMap, true, OWcursor::HiddenNoGo},
    };
    for (const auto& c : cases) {
        Key(c.key);
        EXPECT_EQ(NoAction(c.at), c.cursor) << c.what;
        EXPECT_FALSE(engine.mbTrajectoryShown) << c.what;
    }
    Key(false);
    // A box being drawn shows the plain pointer over anything.
    engine.mbMultiBoxDrawn = true;
    // The PC is still selected, and this same point gave NoGo in the loop, so the plain pointer
    // can come only from the box.
    EXPECT_EQ(NoAction(beyondMap), OWcursor::Default);
    engine.mbMultiBoxDrawn = false;

    // The pointer is shown with its shadow.
    engine.UpdateMouse();
    EXPECT_EQ(ZEThreadedInput::muwShadowLevel, 40);
}

TEST_F(Pointer, DoorsSayWhetherTheyOpen)
{
    OWEngine& engine = LoadYard();
    // One patch and one door serve all cases, so each case sets every field again and nothing
    // leaks from the case before.
    OWPatch patch;
    OWDoor door;
    // The patch's lock is tried only without a door; with a door, its own lock decides. Being
    // unlockable does not change the answer here, since no PC is selected and no action chosen.
    const struct
    {
        const char* what;
        bool noDoor, patchLocked, locked, special, unlockable;
        OWcursor cursor;
    } cases[] = {
        {"no door", true, false, false, false, false, OWcursor::Door},
        {"no door, the patch locked", true, true, false, false, false, OWcursor::DoorLocked},
        {"open door", false, false, false, false, false, OWcursor::Door},
        {"locked for the few allowed", false, false, true, true, false, OWcursor::DoorLocked},
        {"locked, no lockpick chosen", false, false, true, false, true, OWcursor::DoorLocked},
        {"locked fast", false, false, true, false, false, OWcursor::DoorLocked},
    };
    for (const auto& c : cases) {
        patch.mbLocked = c.patchLocked;
        engine.mpMousePatch = &patch;
        door.mAccess.mbLockedForPCs = c.locked;
        door.mbSpecialAuthorisation = c.special;
        door.mAccess.mbUnlockable = c.unlockable;
        // Starts as true, so that the false expected below must have been written by the chooser.
        bool animated = true;
        EXPECT_EQ(engine.ChooseMousePointerForDoor(animated, ZEGeoPoint2D(), c.noDoor ? nullptr : &door),
                  c.cursor)
            << c.what;
        EXPECT_FALSE(animated) << c.what;
    }
    // The patch is a local of this test and the engine outlives the test body, so the pointer must
    // not stay behind.
    engine.mpMousePatch = nullptr;
}

TEST_F(Pointer, AThrowWithNobodySelectedCannotBeMade)
{
    OWEngine& engine = LoadYard();
    engine.mbTrajectoryShown = true;
    EXPECT_EQ(engine.ChooseThrowAtPointPointer(ZEGeoPoint2D(300.0f, 300.0f), OWobjectType::Purse, true,
                                               OWcursor::Purse, OWcursor::NoPurse),
              OWcursor::NoPurse);
    EXPECT_FALSE(engine.mbTrajectoryShown);
    // Raised again because the first throw has just cleared it; otherwise the second check would
    // prove nothing.
    engine.mbTrajectoryShown = true;
    EXPECT_EQ(engine.ChooseThrowAtElementPointer(ZEGeoPoint2D(300.0f, 300.0f), OWfocus::Stone,
                                                 OWobjectType::Stone, OWcursor::Stone, OWcursor::NoStone,
                                                 true),
              OWcursor::NoStone);
    EXPECT_FALSE(engine.mbTrajectoryShown);
    uint16_t level = 0, colour = 0;
    // Without a selection the bow falls back to the plain pointer, unlike the throws, which answer
    // with their refusing one.
    EXPECT_EQ(engine.ChooseBowPointer(ZEGeoPoint2D(300.0f, 300.0f), level, colour), OWcursor::Default);
}

TEST_F(Pointer, TheStatureOfTheSelection)
{
    OWEngine& engine = LoadYard();
    TestPC* first = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    TestPC* second = AddPC(ZEGeoPoint2D(300.0f, 200.0f));
    // The statures combine as bits: upright gives 1, crouched or lying gives 2, and on the wall
    // gives 0. Upright with crouched is 1 | 2 = 3, while crouched with lying is 2 | 2 = 2, so it
    // is not a sum.
    const struct
    {
        OWposture first, second;
        uint16_t stature;
    } cases[] = {
        {OWposture::Upright, OWposture::Upright, 1},  {OWposture::Crouched, OWposture::Lying, 2},
        {OWposture::Upright, OWposture::Crouched, 3}, {OWposture::OnWall, OWposture::Crouched, 2},
        {OWposture::OnWall, OWposture::OnWall, 0},
    };
    // Both PCs exist but neither is selected yet, so the result is 0: only the selection counts.
    EXPECT_EQ(engine.RetrieveStature(nullptr), 0);
    engine.SelectPC(first, false, false);
    // The second argument keeps the first PC selected; the expected 3 needs both postures to be
    // counted.
    engine.SelectPC(second, true, false);
    for (const auto& c : cases) {
        first->mSprite.mPosture = c.first;
        second->mSprite.mPosture = c.second;
        EXPECT_EQ(engine.RetrieveStature(nullptr), c.stature);
    }
}

TEST_F(Pointer, AnActionMarksItsTargetAsTheTargetsOwnPointerDoes)
{
    OWEngine& engine = LoadYard();
    TestPC* pc = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    const ZEGeoPoint2D at(610.0f, 410.0f);
    const struct
    {
        OWaction action;
        OWfocus focus;
        OWcursor cursor;
    } cases[] = {
        {OWaction::Heal, OWfocus::Heal, OWcursor::Heal},
        {OWaction::Strangle, OWfocus::Strangle, OWcursor::Strangle},
    };
    for (const auto& c : cases) {
        // The target answers to this one focus only, and its own cursor is Default. The expected
        // cursor therefore shows that the action asked with the right focus and chose the pointer
        // itself.
        auto* target =
            new TestTarget(ZEGeoBoundingBox2D(600.0f, 400.0f, 620.0f, 420.0f), c.focus, OWcursor::Default);
        engine.AddElement(target, false, true);
        engine.marrayDisplayElements.InsertLast(target);
        // A mark of another colour left from before does not stay.
        target->Mark(OWoutlineColour::Masked, 7);
        // Mark() may have raised the request, so it is lowered here; finding it raised afterwards
        // shows that the chooser marked the target anew.
        target->mbOutlineRequested = false;

        pc->mulActions[0] = c.action;
        engine.SelectPC(pc, false, false);
        engine.GetMessenger().ForwardMessage(
            OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, pc, static_cast<uint32_t>(c.action)));
        // Stops the test if the message did not make the action current, as the pointer checks
        // below would then be about something else.
        ASSERT_EQ(engine.GetMessenger().GetCurrentAction(), c.action);
        engine.UpdateMouseLocation(at);
        bool animated = true;
        uint16_t level = 0, colour = 0;
        EXPECT_EQ(engine.ChoosePointerForAction(animated, at, level, colour), c.cursor);
        EXPECT_TRUE(target->mbOutlineRequested);
        EXPECT_EQ(target->muwOutlineIndex, static_cast<uint16_t>(OWoutlineColour::Focus));
        EXPECT_EQ(target->muwOutlineThickness, OWElement::kDefaultOutlineThickness);
        // The next target takes the same box, so this one leaves the display list, and the PC is
        // unselected so that the next round selects it afresh.
        engine.marrayDisplayElements.Delete(engine.marrayDisplayElements.Size() - 1);
        engine.UnselectPC(pc);
    }
}
