/*
 * Tests the list box and the key configuration list built on the same fixture, driving them with
 * pointer and key passes. A press takes two passes, one with the key down and one with it up, and
 * a click on a row takes three. The list tests follow the selection, scrolling and sounds. The key
 * tests follow a row that waits for a key: choosing it empties its key, and the next key pressed
 * fills it, is refused, or the row gets its old key back on being left.
 */
#include "GameWidgetBed.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFocusManager.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/widgets/OWWidgetKeyConfigListBox.h"
#include "game/widgets/OWWidgetListBox.h"

#include <SDL/SDL_keysym.h>

#include <optional>

namespace {

using B = ZEUIMouseButton;
using Sounds = std::vector<uint32_t>;
using List = OWWidgetListBox<ZEUIRendererListbox, uint32_t>;

// Ten rows of 16 pixels at (100, 100), 200 wide with the bar.
constexpr float kLeft = 100;
constexpr float kTop = 100;
constexpr uint16_t kRows = 10;

// The middle of a row: row 0 gives 100 + 0 + 8 = 108 and row 3 gives 100 + 48 + 8 = 156.
float RowY(int row)
{
    return kTop + kFontHeight * static_cast<float>(row) + kFontHeight / 2.0f;
}

class ListBoxes : public GameWidgetBed
{
protected:
    template <class L> void Make(L& list)
    {
        list.Create(L"", ZEGeoBoundingBox2D(kLeft, kTop, kLeft + 200, kTop + kRows * kFontHeight), 0,
                    kListBar);
        list.SetFont(Font(), Font(), Font(), false);
        list.AttachToDisplay(ZEDrawManager::kScreen);
        list.Refresh();   // composes the scroll bar
    }

    // One pass with a key pressed, then one with it released.
    template <class L> const ZEUIEvent* Press(L& list, uint16_t key)
    {
        Keys({key});
        const ZEUIEvent* event = list.ProcessInput(Pass(0, 0));
        // The event is copied before the pass with the key released, which may overwrite it. The
        // pointer returned leads to mPressed and holds good until the next Press.
        mPressed = event != nullptr ? std::optional<ZEUIEvent>(*event) : std::nullopt;
        Keys({});
        list.ProcessInput(Pass(0, 0));
        return mPressed ? &*mPressed : nullptr;
    }

    const uint32_t kFocus = Sound(20, 1);
    const uint32_t kSelection = Sound(20, 0);
    std::optional<ZEUIEvent> mPressed;
};

TEST_F(ListBoxes, TheArrowsMoveTheSelectionAndScrollTheList)
{
    WaitPastFirstDoublePress();
    List list;
    Make(list);
    for (uint32_t item = 0; item < 30; ++item)
        list.AddItem(L"save", item, 0);
    const ZEUIEvent* given = list.SetFocusableActive(true);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->mKind, ZEUIMsg::SelectionChanged);
    EXPECT_EQ(list.GetIndexOfSelectedItem(), 0) << "the first shown item";
    // Rows 0 to 9 are in view, so nine steps reach the last of them without scrolling. The tenth
    // selects item 10 and moves the first shown item to 1.
    for (int step = 0; step < 9; ++step)
        Press(list, SDLK_DOWN);
    ASSERT_EQ(list.GetIndexOfSelectedItem(), 9);
    EXPECT_EQ(list.GetFirstShownIndex(), 0);
    // Drops the sounds of the nine steps, so that the next check counts one step alone.
    TakeSounds();

    const ZEUIEvent* event = Press(list, SDLK_DOWN);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::SelectionChanged);
    EXPECT_EQ(event->mulParameter, 10u);
    EXPECT_EQ(list.GetFirstShownIndex(), 1);
    EXPECT_EQ(TakeSounds(), Sounds{kFocus});

    // Ten of the twelve steps bring item 10 back to 0; the other two already push against the top.
    for (int step = 0; step < 12; ++step)
        Press(list, SDLK_UP);
    event = Press(list, SDLK_UP);
    ASSERT_NE(event, nullptr) << "nothing moves at the top, the event still comes";
    EXPECT_EQ(event->mulParameter, 0u);
    EXPECT_EQ(list.GetFirstShownIndex(), 0);

    event = Press(list, SDLK_RETURN);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::Selected);
    list.SetFocusableActive(false);
    EXPECT_EQ(Press(list, SDLK_DOWN), nullptr) << "keys only with the keyboard";
}

TEST_F(ListBoxes, TheKeyboardTakesTheHoveredItemAndEveryHoverSounds)
{
    List list;
    Make(list);
    for (uint32_t item = 0; item < 8; ++item)
        list.AddItem(L"save", item, 0);
    ASSERT_NE(list.SetFocusableActive(true), nullptr);
    EXPECT_EQ(list.GetIndexOfSelectedItem(), 0) << "nothing hovered: the first shown item";
    EXPECT_EQ(list.SetFocusableActive(true), nullptr) << "a selection is kept";
    EXPECT_TRUE(list.IsKeyboardActive());
    list.SetFocusableActive(false);
    EXPECT_FALSE(list.IsKeyboardActive());

    List hovered;
    Make(hovered);
    for (uint32_t item = 0; item < 8; ++item)
        hovered.AddItem(L"save", item, 0);
    // Row 0 is hovered first and its sound dropped, so the five moves to rows 1 to 5 account for
    // exactly five sounds.
    hovered.ProcessInput(Pass(kLeft + 20, RowY(0)));
    TakeSounds();
    for (int row = 1; row <= 5; ++row)
        hovered.ProcessInput(Pass(kLeft + 20, RowY(row)));
    EXPECT_EQ(TakeSounds(), Sounds(5, kFocus)) << "the list forces its sounds";
    // With row 4 hovered the keyboard starts there and not at the first shown item.
    hovered.ProcessInput(Pass(kLeft + 20, RowY(4)));
    hovered.SetFocusableActive(true);
    EXPECT_EQ(hovered.GetIndexOfSelectedItem(), 4);
}

class KeyLists : public ListBoxes
{
protected:
    // Row n shows the key of mConfig[n], so the two keys set here appear in rows 3 and 7. The list
    // becomes active last, which selects row 0 for the tests that go on with the keyboard.
    KeyLists() : mManager(OWFocusManager::GroupOrientation::Vertical)
    {
        WaitPastFirstDoublePress();
        mConfig[3] = SDLK_a;
        mConfig[7] = SDLK_b;
        Make(mList);
        mManager.AddFocusable(&mList);
        mList.SetKeyConfig(&mConfig);
        mList.SetFocusableActive(true);
    }

    std::wstring KeyShown(uint16_t row)
    {
        std::wstring command;
        std::wstring key;
        OWUIRendererKeyConfigListBox::SplitItem(mList.GetItemText(row), command, key);
        return key;
    }

    // Selects a row with a click on it, which also starts the capture.
    void ClickRow(int row)
    {
        mList.ProcessInput(Pass(kLeft + 20, RowY(row)));
        mList.ProcessInput(Pass(kLeft + 20, RowY(row), {B::LeftDown}));
        mList.ProcessInput(Pass(kLeft + 20, RowY(row), {B::LeftClick}));
    }

    static std::wstring Name(uint16_t key)
    {
        std::wstring name;
        OWWidgetKeyConfigListBox::GetKeyString(key, name);
        return name;
    }

    // Declared before the list, which changes it through a pointer, and so destroyed after it.
    OWKeyConfig mConfig;
    OWFocusManager mManager;
    OWWidgetKeyConfigListBox mList;
};

TEST_F(KeyLists, AKeyGivenToOneCommandIsTakenFromAnother)
{
    ASSERT_EQ(mList.GetItemCount(), OWKeyConfig::RealKeyCount);
    // Row 3 loses its a while it waits and shows an empty text, which differs from the text for no
    // key that row 7 gets once its b has gone to row 3.
    ClickRow(3);
    EXPECT_EQ(mList.GetCaptureRow(), 3);
    EXPECT_EQ(mConfig[3], 0) << "the row waits with no key";
    EXPECT_EQ(KeyShown(3), L"");
    EXPECT_EQ(KeyShown(7), L"b");
    const ZEUIEvent* event = Press(mList, SDLK_b);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::EditEnded);
    EXPECT_EQ(mConfig[3], SDLK_b);
    EXPECT_EQ(mConfig[7], 0);
    EXPECT_EQ(KeyShown(3), L"b");
    EXPECT_EQ(KeyShown(7), Toolbox::GetMenuText(OWWidgetKeyConfigListBox::kNoKeyText));
    EXPECT_TRUE(mList.mbModified);
    EXPECT_EQ(mList.GetCaptureRow(), OWWidgetKeyConfigListBox::kNoRow);
}

TEST_F(KeyLists, AReservedKeyKeepsTheRowWaitingAndLeavingItGivesTheOldKeyBack)
{
    ClickRow(3);
    // A refused key changes neither the configuration nor mbModified; the row only shows the
    // reserved text. Clicking row 5 then ends the wait of row 3, restores its a and starts a new
    // wait.
    Press(mList, SDLK_ESCAPE);
    EXPECT_EQ(mList.GetCaptureRow(), 3) << "still waiting";
    EXPECT_EQ(KeyShown(3), Toolbox::GetMenuText(OWWidgetKeyConfigListBox::kReservedKeyText));
    EXPECT_EQ(mConfig[3], 0);
    EXPECT_FALSE(mList.mbModified);
    ClickRow(5);
    EXPECT_EQ(mConfig[3], SDLK_a) << "given back";
    EXPECT_EQ(KeyShown(3), L"a");
    EXPECT_EQ(mList.GetCaptureRow(), 5);

    // The list is 200 wide with the bar at its right edge, so x = 299 hits the bar at the height
    // of row 5.
    mList.ProcessInput(Pass(kLeft + 199, RowY(5), {B::LeftClick}));
    EXPECT_EQ(mList.GetCaptureRow(), 5) << "the bar is no row";
}

// Filling the list anew while a row waits for a key does not forget that row: at the next pass it gets its
// old key back when the new keys leave its command without one.
TEST_F(KeyLists, ARowWaitingWhenTheListIsFilledAnewGetsItsOldKeyBack)
{
    ClickRow(3);
    ASSERT_EQ(mList.GetCaptureRow(), 3);
    ASSERT_EQ(mConfig[3], 0);
    mList.ReflectKeyConfig();
    // The old key comes back in this pass, though it brings neither a key nor a click.
    mList.ProcessInput(Pass(0, 0));
    EXPECT_EQ(mConfig[3], SDLK_a);
    EXPECT_EQ(KeyShown(3), L"a");
    EXPECT_EQ(mList.GetCaptureRow(), OWWidgetKeyConfigListBox::kNoRow);
}

TEST_F(KeyLists, ReturnIsAKeyLikeAnyOther)
{
    // The keyboard chooses a row: Return released starts the capture.
    Press(mList, SDLK_DOWN);
    ASSERT_EQ(mList.GetIndexOfSelectedItem(), 1);
    // Press already includes a pass with Return released, yet the capture begins one pass later.
    // Starting it earlier would risk taking the Return that chose the row as the row's new key.
    Press(mList, SDLK_RETURN);
    EXPECT_EQ(mList.GetCaptureRow(), OWWidgetKeyConfigListBox::kNoRow) << "not while Return is held";
    Keys({});
    mList.ProcessInput(Pass(0, 0));
    ASSERT_EQ(mList.GetCaptureRow(), 1) << "the pass after the release";
    WaitPastFirstDoublePress();
    Press(mList, SDLK_RETURN);
    EXPECT_EQ(mConfig[1], SDLK_RETURN);
    // Return has just been stored as the key of row 1. Its release must not count as choosing the
    // row again, or the capture would restart at once.
    for (int pass = 0; pass < 3; ++pass) {
        Keys({});
        mList.ProcessInput(Pass(0, 0));
    }
    EXPECT_EQ(mList.GetCaptureRow(), OWWidgetKeyConfigListBox::kNoRow) << "its release starts nothing";
}

TEST_F(KeyLists, KeysAreNamedByTheirTextOrTheirCharacter)
{
    // A letter is named by its character, while the keypad's 0 and the missing key, code 0, take
    // their names from the menu texts.
    EXPECT_EQ(Name(SDLK_a), L"a");
    EXPECT_EQ(Name(SDLK_KP0), Toolbox::GetMenuText(219));
    EXPECT_EQ(Name(0), Toolbox::GetMenuText(OWWidgetKeyConfigListBox::kNoKeyText));
    for (uint16_t key : {SDLK_ESCAPE, SDLK_RMETA, SDLK_LMETA, SDLK_PRINT, SDLK_MENU})
        EXPECT_TRUE(mList.IsKeyReserved(key)) << key;
    EXPECT_FALSE(mList.IsKeyReserved(SDLK_RETURN));
}

}   // namespace
