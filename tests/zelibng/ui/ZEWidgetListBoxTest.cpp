/*
 * Feeds mouse passes to a list box and checks the events, the selection, the first shown item and
 * the geometry of rows, bar and knob. The fixture fills the list and draws it once, since hit
 * tests on the bar need the width that the drawing gives it. Pressing on a row or on the knob
 * captures the mouse, and releasing frees it wherever the pointer is by then. Scroll steps, focus
 * and selection live in the list between passes, so the passes of a test build on one another. The
 * last tests cover redraw requests and unusual pictures and fonts.
 */
#include "WidgetTestBed.h"

#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/ui/ZEUIRendererListbox.h"
#include "zelibng/ui/ZEWidgetListBox.h"

#include <optional>
#include <string>

namespace {

using ListBox = ZEWidgetListBox<ZEUIRendererListbox, uint32_t>;
using B = ZEUIMouseButton;

// The list box lies at (100, 100), 200 x 64: four rows of 16 pixels and a bar 10 pixels wide at x 290.
constexpr float kLeft = 100, kTop = 100, kRight = 300, kBottom = 164;
// The two columns lie on either side of x 290, where the rows end and the bar begins.
constexpr float kRowX = 150;
constexpr float kBarX = 295;

float RowY(int row)
{
    // Gives the middle of a row counted from the top of the box: row 2 is 100 + 32 + 8 = 140. Rows
    // from 4 on lie below the box, which ends at 164.
    return kTop + static_cast<float>(kFontHeight) * static_cast<float>(row) + kFontHeight / 2.0f;
}

class ListBoxes : public WidgetTestBed
{
protected:
    void Make(ListBox& list, int items, int32_t resource = kListBar)
    {
        list.Create(L"", ZEGeoBoundingBox2D(kLeft, kTop, kRight, kBottom), 1, resource);
        list.AttachToDisplay(ZEDrawManager::kScreen);
        list.SetFont(Font(), Font(), Font(), false);
        // An item's value is ten times its index, so a test can tell the two apart: item 2 holds
        // 20.
        for (int i = 0; i < items; ++i)
            list.AddItem(L"Item " + std::to_wstring(i), static_cast<uint32_t>(i * 10), 0);
        list.ProbeRefresh(0);
        list.Refresh();   // the first drawing composes the bar, which gives it its width
    }

    // The kind and parameter a pass reports.
    std::optional<std::pair<ZEUIMsg, uint32_t>> Feed(ListBox& list, const ZEUIInput& input)
    {
        const ZEUIEvent* event = list.ProcessInput(input);
        if (event == nullptr)
            return std::nullopt;
        return std::make_pair(event->mKind, event->mulParameter);
    }

    static std::optional<std::pair<ZEUIMsg, uint32_t>> Event(ZEUIMsg kind, uint32_t parameter = 0)
    {
        return std::make_pair(kind, parameter);
    }
};

TEST_F(ListBoxes, RowsAndBarShareTheBox)
{
    ListBox list;
    Make(list, 10);
    const ZEUIRendererListbox& renderer = list.GetRenderer();
    EXPECT_EQ(renderer.CalculateNumberOfDisplayableItem(), 4);
    EXPECT_EQ(renderer.GetScrollbarPosition().GetMin(), ZEGeoPoint2D(290, kTop));
    // Row 1 ends at the left edge of the bar, not of the box, and two rows of 16 below the top.
    EXPECT_EQ(renderer.CalculateTextBox(1, 0).GetMax(), ZEGeoPoint2D(290, kTop + 32));
    EXPECT_EQ(renderer.CalculateTextBox(1, ZEUIRendererListbox::kIndentedRow).GetMin(),
              ZEGeoPoint2D(kLeft + ZEUIRendererListbox::kIndent, kTop + 16));
    const ZEGeoBoundingBox2D knob = renderer.GetKnobPosition();
    // Four of ten items are visible, so the knob takes 0.4 of the 62 pixels it can move in.
    EXPECT_FLOAT_EQ(ZEHeightOf(knob), 62 * 0.4f);
    EXPECT_EQ(list.GetItemAt(ZEGeoPoint2D(kRowX, RowY(2))), 2);
    EXPECT_EQ(list.GetItemAt(ZEGeoPoint2D(kRowX, RowY(6))), 6) << "items below the box still match";
    EXPECT_EQ(list.GetItemAt(ZEGeoPoint2D(kBarX, RowY(2))), kNoItem);
}

TEST_F(ListBoxes, TheWheelScrollsOneItemAndStopsAtTheLastPage)
{
    ListBox list;
    Make(list, 10);
    // The first pass on the list reports Focused, which is taken out of the way before the wheel
    // events are checked.
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0))), Event(ZEUIMsg::Focused));
    // Ten items less the four that fit leave six steps. A seventh would show an empty row, so it
    // is refused without an event.
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0), {}, -1)), Event(ZEUIMsg::ScrolledDown)) << step;
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0), {}, -1)), std::nullopt);
    EXPECT_EQ(list.GetFirstShownIndex(), 6);
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0), {}, 1)), Event(ZEUIMsg::ScrolledUp));
    EXPECT_EQ(list.GetFirstShownIndex(), 5);
}

TEST_F(ListBoxes, PressingOnOneItemAndReleasingOnAnotherSelectsTheSecond)
{
    ListBox list;
    Make(list, 10);
    Feed(list, Pass(kRowX, RowY(1)));
    // Pressing reports the item under the pointer but does not select it; the selection follows
    // the release, so dragging to row 2 changes the outcome.
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(1), {B::LeftDown})), Event(ZEUIMsg::FocusedItemChanged, 1));
    EXPECT_EQ(UI().mpCaptureWidget, &list);
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(2), {B::LeftDown})), Event(ZEUIMsg::FocusedItemChanged, 2));
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(2), {B::LeftClick})), Event(ZEUIMsg::SelectionChanged, 2));
    EXPECT_EQ(list.GetIndexOfSelectedItem(), 2);
    EXPECT_EQ(list.GetSelectedItem(), 20u);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);

    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(2))), std::nullopt) << "the same item gives no new focus";
    Feed(list, Pass(kRowX, RowY(3), {B::LeftDown}));
    // The double click reports Selected with parameter 0, so the row under the pointer cannot be
    // read from the event.
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(3), {B::LeftDoubleClick})), Event(ZEUIMsg::Selected));
    EXPECT_EQ(list.GetIndexOfSelectedItem(), 2) << "a double click does not select";

    // A right click clears the selection whichever row it hits: the pointer is on row 3 while item
    // 2 was selected. With nothing left to clear, the second one reports nothing.
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(3), {B::RightClick})), Event(ZEUIMsg::SelectionChanged, kNoItem));
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(3), {B::RightClick})), std::nullopt);
}

TEST_F(ListBoxes, ReleasingOutsideKeepsTheSelectionAndFreesTheMouse)
{
    ListBox list;
    Make(list, 10);
    Feed(list, Pass(kRowX, RowY(1)));
    Feed(list, Pass(kRowX, RowY(1), {B::LeftDown}));
    // At y 400 the pointer is far below the list. The captured press is still open, so the list
    // stays in kItemsSelected until it sees the release.
    Feed(list, Pass(kRowX, 400, {B::LeftDown}));
    EXPECT_EQ(list.mState, ListBox::kItemsSelected);
    // The release has to end the press even out here; a list that ignored it would keep the mouse
    // captured.
    EXPECT_EQ(Feed(list, Pass(kRowX, 400, {B::LeftClick})), std::nullopt);
    EXPECT_EQ(list.mState, ListBox::kDefault);
    EXPECT_EQ(list.GetIndexOfSelectedItem(), kNoItem);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(ListBoxes, TheBarScrollsByClicksAndTheKnobByOneItemPerPass)
{
    ListBox list;
    Make(list, 10);
    EXPECT_EQ(Feed(list, Pass(kBarX, kBottom - 2)), Event(ZEUIMsg::Focused));
    // A click on the bar below the knob scrolls down by one item, and the click near the top
    // scrolls back, so the knob is measured with the list at its start.
    EXPECT_EQ(Feed(list, Pass(kBarX, kBottom - 2, {B::LeftClick})), Event(ZEUIMsg::ScrolledDown));
    EXPECT_EQ(list.GetFirstShownIndex(), 1);
    EXPECT_EQ(Feed(list, Pass(kBarX, kTop + 1, {B::LeftClick})), Event(ZEUIMsg::ScrolledUp));

    const ZEGeoBoundingBox2D knob = list.GetRenderer().GetKnobPosition();
    const float knobY = knob.GetCenter().y;
    EXPECT_EQ(Feed(list, Pass(kBarX, knobY, {B::LeftDown})), std::nullopt);
    EXPECT_EQ(list.mState, ListBox::kScrollPushed);
    // The knob is 24.8 pixels high and has 37.2 left for six steps. The 40 pixels of this drag
    // would cover them all, yet a pass gives one step.
    EXPECT_EQ(Feed(list, Pass(kBarX, knobY + 40, {B::LeftDown})), Event(ZEUIMsg::ScrolledDown, 1))
        << "a long drag moves one item per pass";
    // With the pointer at rest the drag goes no further: the rest of the distance is not made up
    // in later passes.
    EXPECT_EQ(Feed(list, Pass(kBarX, knobY + 40, {B::LeftDown})), std::nullopt);
    // A pass without the left button ends the drag. The pointer is still on the bar, so the state
    // becomes kScrollFocused instead of kDefault.
    EXPECT_EQ(Feed(list, Pass(kBarX, knobY + 40)), std::nullopt);
    EXPECT_EQ(list.mState, ListBox::kScrollFocused);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(ListBoxes, AnEmptyListScrollsNothingAndSelectsNothing)
{
    ListBox list;
    Make(list, 0);
    const ZEGeoBoundingBox2D knob = list.GetRenderer().GetKnobPosition();
    EXPECT_FLOAT_EQ(ZEHeightOf(knob), 62) << "the knob fills the bar";
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0))), Event(ZEUIMsg::Focused));
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0), {}, -1)), std::nullopt);
    Feed(list, Pass(kRowX, RowY(0), {B::LeftDown}));
    // The click is reported even though no row was hit and the selection was kNoItem before, so
    // SelectionChanged does not prove that it differs.
    EXPECT_EQ(Feed(list, Pass(kRowX, RowY(0), {B::LeftClick})), Event(ZEUIMsg::SelectionChanged, kNoItem));

    Feed(list, Pass(kBarX, knob.GetCenter().y));
    Feed(list, Pass(kBarX, knob.GetCenter().y, {B::LeftDown}));
    EXPECT_EQ(list.mState, ListBox::kScrollPushed);
    // The knob can be grabbed, but since it fills the bar it has no way to go, and the first index
    // stays 0.
    EXPECT_EQ(Feed(list, Pass(kBarX, knob.GetCenter().y + 50, {B::LeftDown})), std::nullopt);
    EXPECT_EQ(list.GetFirstShownIndex(), 0);

    ListBox full;
    // Four items fill the four rows exactly, the largest list that cannot scroll.
    Make(full, 4);
    Feed(full, Pass(kRowX, RowY(0)));
    EXPECT_EQ(Feed(full, Pass(kRowX, RowY(0), {}, -1)), std::nullopt) << "exactly one page";
}

TEST_F(ListBoxes, RedrawFollowsSelectionFocusScrollAndReplacement)
{
    ListBox list;
    Make(list, 10);
    // Make probed frame 0; probing frame 1 uses up the other request of the new list, so both are
    // quiet from here on.
    list.ProbeRefresh(1);
    EXPECT_EQ(list.ProbeRefresh(0), nullptr);
    list.AddItem(L"Late", 99, 0);
    EXPECT_EQ(list.ProbeRefresh(0), nullptr) << "adding an item asks for nothing";
    Feed(list, Pass(kRowX, RowY(0)));
    // Moving the focus from row 0 to row 1 is what asks for a redraw, and the probe that returns
    // it also uses it up.
    Feed(list, Pass(kRowX, RowY(1)));
    const ZEUIRefresh* refresh = list.ProbeRefresh(0);
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->mCode, ZEUIRefreshCode::RestoreAndDraw);
    EXPECT_EQ(list.ProbeRefresh(0), nullptr);
    list.DeleteAllItems();
    EXPECT_NE(list.ProbeRefresh(0), nullptr);
    list.Restore();
    EXPECT_NE(list.ProbeRefresh(1), nullptr);
    // After DeleteAllItems index 0 no longer exists, so setting its text fails.
    EXPECT_FALSE(list.SetItemText(0, L"none"));
}

TEST_F(ListBoxes, PicturesAndFontsThatWouldHangOrDivideByZero)
{
    ListBox list;
    Make(list, 3, kListBarNoMiddle);   // the bar's middle picture is missing: no endless tiling
    EXPECT_EQ(list.GetRenderer().CalculateNumberOfDisplayableItem(), 4);

    // A font from a default header gives rows without height. The row count has to come out as 0
    // instead of dividing by that height.
    FONT_HEADER flat;
    ZENativeFont empty(flat, NATIVE_FONT_HEADER{}, SPACING_FONT_HEADER{}, {}, ZEPictureSixteen(),
                       ZEPictureSixteen());
    ListBox lowered;
    lowered.Create(L"", ZEGeoBoundingBox2D(kLeft, kTop, kRight, kBottom), 1, kListBar);
    EXPECT_TRUE(lowered.SetFont(&empty, &empty, &empty, false));
    EXPECT_EQ(lowered.GetRenderer().CalculateNumberOfDisplayableItem(), 0);
    // With zero for both values the share of visible items cannot be computed, and the knob falls
    // back to filling the bar.
    lowered.GetRenderer().SetKnobParameters(0, 0);
    EXPECT_FLOAT_EQ(ZEHeightOf(lowered.GetRenderer().GetKnobPosition()), 62) << "no rows and no items";
    // Rows share one height, so fonts of different heights are refused together.
    EXPECT_FALSE(lowered.SetFont(Font(), &empty, Font(), false)) << "heights differ";
}

}   // namespace
