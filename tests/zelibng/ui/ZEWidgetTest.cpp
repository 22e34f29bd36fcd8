/*
 * Checks what the widget base class does for its derived widgets: its defaults, its placing, a
 * repeated Create and the event record behind each report. The probe stands in for a real widget,
 * and its constructor has already called Create, so the tests start from a created widget.
 */
#include "ZEWidgetProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(Widget, StartsEmptyAndEnabled)
{
    ZEWidgetProbe widget(ZEGeoBoundingBox2D(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(widget.mbEnabled && widget.mbFocusable && widget.mbVisible);
    EXPECT_TRUE(widget.mbCreated);
    EXPECT_FALSE(widget.mbTooltip);
    EXPECT_EQ(widget.muwShortcutKey, 0);
    EXPECT_EQ(widget.mState, 0u);
}

TEST(Widget, SetPositionKeepsTheSizeAndGivesAnEmptyBoxAPlace)
{
    ZEWidgetProbe widget(ZEGeoBoundingBox2D(10.0f, 20.0f, 40.0f, 30.0f));
    widget.SetPosition(ZEGeoPoint2D(100.0f, 200.0f));
    // The box is given by its corners, so the size kept is 30 by 10 and the far corner lands at
    // (130, 210).
    EXPECT_EQ(widget.mboxWidget, ZEGeoBoundingBox2D(100.0f, 200.0f, 130.0f, 210.0f));

    ZEWidgetProbe fresh(ZEGeoBoundingBox2D{});
    ASSERT_FALSE(fresh.mboxWidget.IsSomewhere());
    fresh.SetPosition(ZEGeoPoint2D(5.0f, 6.0f));
    EXPECT_TRUE(fresh.mboxWidget.IsSomewhere());
    // A box that was nowhere has no size to keep, so both of its corners land on the point.
    EXPECT_EQ(fresh.mboxWidget, ZEGeoBoundingBox2D(5.0f, 6.0f, 5.0f, 6.0f));

    fresh.SetPosition(ZEGeoBoundingBox2D(1.0f, 1.0f, 9.0f, 9.0f));
    EXPECT_EQ(fresh.mboxWidget, ZEGeoBoundingBox2D(1.0f, 1.0f, 9.0f, 9.0f));
}

TEST(Widget, CreateMayBeCalledAgain)
{
    ZEWidgetProbe widget(ZEGeoBoundingBox2D(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(widget.Create(L"second", ZEGeoBoundingBox2D(2.0f, 2.0f, 3.0f, 3.0f), 42));
    EXPECT_EQ(widget.mwsText, L"second");
    EXPECT_EQ(widget.mulIdentifier, 42u);
    EXPECT_EQ(widget.mboxWidget, ZEGeoBoundingBox2D(2.0f, 2.0f, 3.0f, 3.0f));
}

TEST(Widget, EveryReportIsTheSameRecordWithTheLatestContent)
{
    ZEWidgetProbe widget(ZEGeoBoundingBox2D(0.0f, 0.0f, 10.0f, 10.0f));
    ZEUIKeyboard keyboard(kDoublePressDelayMs);
    ZEUIInput input;
    input.mpKeyboard = &keyboard;
    input.mpoint = ZEGeoPoint2D(5.0f, 5.0f);
    ZEUIEvent* first = widget.ProcessInput(input);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mKind, ZEUIMsg::Focused);
    // The record is the widget's own, so this plants a chain that loops on itself; the next report
    // has to cut it, or a walk along the chain would not end.
    first->mpNext = first;   // what a previous chain may have left behind
    input.mButtons.Set(ZEUIMouseButton::LeftClick);
    ZEUIEvent* second = widget.ProcessInput(input);
    // The first report is overwritten by the second, so a kind has to be read before the next
    // pass.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second, &widget.GetEventRecord());
    EXPECT_EQ(second->mKind, ZEUIMsg::Selected);
    EXPECT_EQ(second->mpWidget, &widget);
    EXPECT_EQ(second->mpNext, nullptr) << "a report starts a chain of its own";
}

}   // namespace
