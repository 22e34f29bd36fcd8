#include "PlayerFixture.h"

#include "game/sequences/OWSequenceElementGeneric.h"

namespace {

using Messages = PlayerTest;

const ZEGeoBoundingBox2D kLeftBox(100.0f, 100.0f, 120.0f, 140.0f);
const ZEGeoBoundingBox2D kRightBox(300.0f, 100.0f, 320.0f, 140.0f);

}   // namespace

TEST_F(Messages, LockingTheUserKeepsTheSelectionForTheUnlock)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* hero = AddPC(kLeftBox, true);
    OWElementActorPC* other = AddPC(kRightBox);
    engine.SelectPC(other, false, false);
    engine.SelectPC(hero, true, false);
    engine.mbTrajectoryShown = true;

    Simple(OWsubTypeSimpleMessage::MSG_LOCK_USER);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(engine.mbTrajectoryShown);
    EXPECT_EQ(engine.mlistReservedPCs.Size(), 2u);
    Simple(OWsubTypeSimpleMessage::MSG_UNLOCK_USER);
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{hero, other}));
    EXPECT_EQ(engine.mlistReservedPCs.Size(), 2u);

    // Locked with nobody selected, the unlock selects nobody.
    PCMessage(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr);
    Simple(OWsubTypeSimpleMessage::MSG_LOCK_USER);
    Simple(OWsubTypeSimpleMessage::MSG_UNLOCK_USER);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(Messages, OnlyOneLeftButtonAtATimeReachesAHandler)
{
    OWEngine& engine = *mpEngine;
    const struct
    {
        const char* what;
        uint32_t buttons;
        bool handled;
    } cases[] = {
        {"click", kLeftClick, true},
        {"double click", kLeftDoubleClick, true},
        {"click and double click", kLeftClick | kLeftDoubleClick, false},
        {"click and drag", kLeftClick | kLeftDrag, false},
        {"right drag alone", kRightDrag, false},
    };
    for (const auto& c : cases) {
        // Both click handlers end a box that was not drawn; nothing else touches it here.
        engine.mbMultiSelecting = true;
        engine.mbMultiUnselecting = false;
        Buttons(c.buttons, ZEGeoPoint2D(500.0f, 500.0f));
        EXPECT_EQ(!engine.mbMultiSelecting, c.handled) << c.what;
    }
}

TEST_F(Messages, DragsDrawTheBoxesAndAClickEndsThem)
{
    OWEngine& engine = *mpEngine;
    engine.mViewOrigin = ZEGeoPoint2D(40.0f, 20.0f);
    engine.mfZoom = 2.0f;
    OWElementActorPC* pc = AddPC(ZEGeoBoundingBox2D(60.0f, 30.0f, 70.0f, 40.0f));

    // The screen point is the view's origin plus the pixels over the zoom.
    Buttons(kLeftDrag, ZEGeoPoint2D(20.0f, 10.0f));
    EXPECT_TRUE(engine.mbMultiSelecting);
    EXPECT_EQ(engine.mMultiBoxStart, ZEGeoPoint2D(50.0f, 25.0f));
    Buttons(kLeftDrag, ZEGeoPoint2D(100.0f, 60.0f));
    EXPECT_EQ(engine.mMultiBoxStart, ZEGeoPoint2D(50.0f, 25.0f));
    EXPECT_EQ(engine.mMultiBoxEnd, ZEGeoPoint2D(90.0f, 50.0f));

    // A box never drawn (corners 40 units apart or less) is not applied by the click.
    Buttons(kLeftClick, ZEGeoPoint2D(100.0f, 60.0f));
    EXPECT_FALSE(engine.mbMultiSelecting);
    EXPECT_TRUE(Selected().empty());

    Buttons(kLeftDrag, ZEGeoPoint2D(20.0f, 10.0f));
    Buttons(kLeftDrag, ZEGeoPoint2D(100.0f, 60.0f));
    engine.mbMultiBoxDrawn = true;
    Buttons(kLeftClick, ZEGeoPoint2D(100.0f, 60.0f));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{pc}));

    // The right button draws and applies the unselection box.
    Buttons(kRightDrag, ZEGeoPoint2D(20.0f, 10.0f));
    Buttons(kRightDrag, ZEGeoPoint2D(100.0f, 60.0f));
    EXPECT_TRUE(engine.mbMultiUnselecting);
    engine.mbMultiBoxDrawn = true;
    Buttons(kRightClick, ZEGeoPoint2D(100.0f, 60.0f));
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(engine.mbMultiUnselecting);
    EXPECT_FALSE(engine.mbMultiBoxDrawn);
}

TEST_F(Messages, AnIgnoredClickIsSwallowedOnce)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* pc = AddPC(kLeftBox);
    const auto drawBox = [&engine] {
        engine.mMultiBoxStart = ZEGeoPoint2D(0.0f, 0.0f);
        engine.mMultiBoxEnd = ZEGeoPoint2D(200.0f, 200.0f);
        engine.mbMultiSelecting = true;
        engine.mbMultiBoxDrawn = true;
    };

    engine.IgnoreMouseEvent(true, true, false);
    EXPECT_TRUE(mMessenger.IsSkipping());
    drawBox();
    Buttons(kLeftClick);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(engine.mbIgnoreLeftClick);
    EXPECT_FALSE(engine.mbIgnoreLeftDrag);
    EXPECT_FALSE(engine.mbMultiSelecting);

    drawBox();
    Buttons(kLeftClick);
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{pc}));

    // A double click after a box release is handled as the click it follows.
    EXPECT_TRUE(engine.mbDoubleClickAsClick);
    Buttons(kLeftDoubleClick);
    EXPECT_FALSE(engine.mbDoubleClickAsClick);

    engine.IgnoreMouseEvent(true, true, true);
    Simple(OWsubTypeSimpleMessage::MSG_RESET_INPUT);
    EXPECT_FALSE(engine.mbIgnoreLeftClick);
    EXPECT_FALSE(engine.mbIgnoreLeftDrag);
}

TEST_F(Messages, ADragActsOnceOnEachTargetItCrosses)
{
    OWEngine& engine = *mpEngine;
    AddPC(ZEGeoBoundingBox2D(0.0f, 0.0f, 5.0f, 5.0f));
    engine.SelectPC(engine.marrayPCs.Get(0), false, false);
    OWElement* first = AddTarget(kLeftBox, OWfocus::Hit);
    OWElement* second = AddTarget(kRightBox, OWfocus::Hit);
    const ZEGeoPoint2D onFirst(110.0f, 120.0f);
    const ZEGeoPoint2D onSecond(310.0f, 120.0f);
    const ZEGeoPoint2D onNothing(700.0f, 700.0f);

    // A press starts the drag in the messenger; the engine's box is of no concern here.
    Buttons(kLeftDrag, ZEGeoPoint2D(900.0f, 900.0f));
    ASSERT_TRUE(mMessenger.IsDragging());
    const struct
    {
        ZEGeoPoint2D at;
        OWElement* given{};
    } steps[] = {
        {onFirst, first},    {onFirst, nullptr},   {onSecond, second},
        {onSecond, nullptr}, {onNothing, nullptr}, {onSecond, second},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(engine.IsFocusableClickAndDrag(OWfocus::Hit, steps[i].at, false, false), steps[i].given)
            << "step " << i;
    // Each target given during the drag keeps the release from acting again.
    EXPECT_TRUE(engine.mbIgnoreLeftClick);

    // Outside a drag the target is given every time, and reuse keeps the last one found.
    Buttons(kLeftClick, ZEGeoPoint2D(900.0f, 900.0f));
    EXPECT_EQ(engine.IsFocusableClickAndDrag(OWfocus::Hit, onFirst, false, false), first);
    EXPECT_EQ(engine.IsFocusableClickAndDrag(OWfocus::Hit, onFirst, false, false), first);
    EXPECT_EQ(engine.IsFocusableClickAndDrag(OWfocus::Hit, onSecond, true, false), first);
    // Without a selection nothing is focused.
    PCMessage(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr);
    EXPECT_EQ(engine.IsFocusableClickAndDrag(OWfocus::Hit, onFirst, false, false), nullptr);
}

TEST_F(Messages, TheFocusTestsFindTheFrontMostElement)
{
    OWEngine& engine = *mpEngine;
    TestPC* back = AddPC(kLeftBox);
    TestPC* front = AddPC(kLeftBox);
    OWElementActorPC* found = nullptr;
    EXPECT_TRUE(engine.IsPCFocusable(ZEGeoPoint2D(110.0f, 110.0f), OWfocus::SelectPC, &found));
    EXPECT_EQ(found, front);
    found = back;
    EXPECT_FALSE(engine.IsPCFocusable(ZEGeoPoint2D(500.0f, 500.0f), OWfocus::SelectPC, &found));
    EXPECT_EQ(found, back);   // written only when something is found

    OWElement* element = back;
    EXPECT_FALSE(engine.IsFocusableGeneric(ZEGeoPoint2D(110.0f, 110.0f), OWfocus::Use, &element));
    EXPECT_EQ(element, nullptr);   // cleared first, and nobody is selected
}

TEST_F(Messages, LosingTheFocusIgnoresTheMouse)
{
    OWEngine& engine = *mpEngine;
    Simple(OWsubTypeSimpleMessage::MSG_UI_HAS_FOCUS);
    EXPECT_FALSE(engine.mbHasFocus);
    engine.mbMultiSelecting = true;
    Buttons(kLeftClick);
    EXPECT_TRUE(engine.mbMultiSelecting);
    engine.SetFocus();
    Buttons(kLeftClick);
    EXPECT_FALSE(engine.mbMultiSelecting);
}

TEST_F(Messages, EngineCommandsOfTheScripts)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* pc = AddPC(kLeftBox);
    engine.SelectPC(pc, false, false);

    // Taken away from the player, a PC leaves the selection.
    OWSequenceElementGeneric unavailable(1, OWcommand::SetCharacterAvailable, pc);
    unavailable.SetProperty(OWfield::CharacterAvailable, false);
    engine.PerformExecuteCommand(&unavailable);
    EXPECT_FALSE(pc->mbAvailable);
    EXPECT_TRUE(Selected().empty());

    OWSequenceElementGeneric lock(1, OWcommand::LockUser, nullptr);
    engine.PerformExecuteCommand(&lock);
    EXPECT_TRUE(mMessenger.IsUserLocked());
    OWSequenceElementGeneric unlock(1, OWcommand::UnlockUser, nullptr);
    engine.PerformExecuteCommand(&unlock);
    EXPECT_FALSE(mMessenger.IsUserLocked());

    // A timer waits in the engine's list, once however often it is given.
    auto timer = std::make_unique<OWSequenceElementGeneric>(1, OWcommand::Timer, nullptr);
    timer->SetProperty(OWfield::Ticks, 3u);
    engine.PerformExecuteCommand(timer.get());
    engine.PerformExecuteCommand(timer.get());
    EXPECT_EQ(engine.mlistTimedSequenceElements.Size(), 1u);
    // A timer or a camera command that is destroyed leaves the engine.
    auto camera = std::make_unique<OWSequenceElementGeneric>(1, OWcommand::SetZoom, nullptr);
    camera->SetProperty(OWfield::Zoom, 2.0f);
    engine.PerformExecuteCommand(camera.get());
    EXPECT_EQ(engine.mpCameraSequenceElement, camera.get());
    EXPECT_EQ(engine.mfTargetZoom, 2.0f);
    timer.reset();
    camera.reset();
    EXPECT_EQ(engine.mlistTimedSequenceElements.Size(), 0u);
    EXPECT_EQ(engine.mpCameraSequenceElement, nullptr);
}

// The selection can empty under a current action (the tick unselects PCs put out of action): the
// buttons that act on the first selected PC then do nothing.
TEST_F(Messages, ButtonsOfTheFirstSelectedPCDoNothingWithAnEmptySelection)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* pc = AddPC(kLeftBox);
    const struct
    {
        OWaction action;
        uint32_t buttons;
    } cases[] = {{OWaction::Bow, kRightClick},
                 {OWaction::Shield, kRightClick},
                 {OWaction::BigShield, kRightClick},
                 {OWaction::HelpToClimb, kLeftDrag}};
    for (const auto& c : cases) {
        pc->mulActions[0] = c.action;
        engine.SelectPC(pc, false, false);
        PCMessage(OWsubTypePCMessage::MSG_SELECT_ACTION, pc, static_cast<uint32_t>(c.action));
        ASSERT_EQ(mMessenger.GetCurrentAction(), c.action);
        engine.UnselectPC(pc);
        ASSERT_TRUE(Selected().empty());
        ASSERT_EQ(mMessenger.GetCurrentAction(), c.action);

        Buttons(c.buttons, ZEGeoPoint2D(500.0f, 500.0f));
        EXPECT_FALSE(engine.mbMultiSelecting) << static_cast<int>(c.action);
        EXPECT_TRUE(Selected().empty()) << static_cast<int>(c.action);
        PCMessage(OWsubTypePCMessage::MSG_SELECT_ACTION, pc, 0);
    }
}
