/*
 * Puts three probe widgets into a frame window and checks how the window passes input, drawing,
 * moving and attaching on to them. The probes count the calls they receive, so a test can tell a
 * widget that was asked from one that was left out. InputAt sends one pass at a point and flattens
 * the linked events into a vector; ProbeRefresh gives a similar chain of refresh records, which
 * the tests walk themselves.
 */
#include "zelibng/ui/ZEFrameWnd.h"
#include "ZEWidgetProbe.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEUIKeyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FrameWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // The window gets its box before the widgets are added, because adding a widget shifts its
        // box by the window's origin.
        mWindow.Create(L"window", ZEGeoBoundingBox2D(100.0f, 100.0f, 300.0f, 200.0f), 7);
        for (ZEWidgetProbe* widget : {&mFirst, &mSecond, &mThird})
            mWindow.AddWidget(widget);
        mInput.mpKeyboard = &mKeyboard;
    }

    std::vector<ZEUIEvent*> InputAt(float x, float y)
    {
        mInput.mpoint = ZEGeoPoint2D(x, y);
        std::vector<ZEUIEvent*> chain;
        // A pass that nothing answers gives a null head and so an empty vector.
        for (ZEUIEvent* event = mWindow.ProcessInput(mInput); event != nullptr; event = event->mpNext)
            chain.push_back(event);
        return chain;
    }

    ZEFrameWnd mWindow;
    // Boxes relative to the window: they land at (110, 110), (150, 110) and (110, 150) on the screen.
    ZEWidgetProbe mFirst{ZEGeoBoundingBox2D(10.0f, 10.0f, 40.0f, 30.0f)};
    ZEWidgetProbe mSecond{ZEGeoBoundingBox2D(50.0f, 10.0f, 80.0f, 30.0f)};
    ZEWidgetProbe mThird{ZEGeoBoundingBox2D(10.0f, 50.0f, 40.0f, 70.0f)};
    ZEUIKeyboard mKeyboard{kDoublePressDelayMs};
    ZEUIInput mInput;
};

TEST_F(FrameWindow, WidgetsLandInScreenCoordinates)
{
    // The window's origin (100, 100) is added to both corners: (10, 10, 40, 30) becomes (110, 110,
    // 140, 130).
    EXPECT_EQ(mFirst.mboxWidget, ZEGeoBoundingBox2D(110.0f, 110.0f, 140.0f, 130.0f));
    EXPECT_EQ(mThird.mboxWidget, ZEGeoBoundingBox2D(110.0f, 150.0f, 140.0f, 170.0f));
    EXPECT_EQ(mWindow.GetIdentifier(), 7u);
    EXPECT_EQ(mWindow.GetName(), L"window");
}

TEST_F(FrameWindow, InputChainsTheWindowRecordAndTheWidgets)
{
    const std::vector<ZEUIEvent*> onFirst = InputAt(120.0f, 120.0f);
    ASSERT_EQ(onFirst.size(), 2u);
    EXPECT_EQ(onFirst[0]->mKind, ZEUIMsg::WindowHit);
    EXPECT_EQ(onFirst[0]->mpWindow, &mWindow);
    EXPECT_EQ(onFirst[0]->mpWidget, nullptr);
    EXPECT_EQ(onFirst[1]->mpWidget, &mFirst);

    // 300 is the window's right edge and still counts as inside; 301 does not.
    const std::vector<ZEUIEvent*> onBorder = InputAt(300.0f, 150.0f);
    ASSERT_EQ(onBorder.size(), 1u) << "the border belongs to the window";
    EXPECT_EQ(onBorder[0]->mKind, ZEUIMsg::WindowHit);
    EXPECT_TRUE(InputAt(301.0f, 150.0f).empty());
    // Three passes were sent, the last of them outside the window, and the second widget was asked
    // in each.
    EXPECT_EQ(mSecond.mulInputs, 3u) << "every widget is asked, wherever the pointer is";
}

TEST_F(FrameWindow, ADisabledWindowNeitherAnswersNorDraws)
{
    mWindow.SetEnable(false);
    EXPECT_FALSE(mWindow.IsEnabled());
    EXPECT_TRUE(InputAt(120.0f, 120.0f).empty());
    mWindow.Refresh();
    EXPECT_EQ(mWindow.ProbeRefresh(0), nullptr);
    EXPECT_EQ(mFirst.mulRefreshes, 0u);
    EXPECT_EQ(mFirst.mulInputs, 0u);

    mWindow.SetEnable(true);
    // This flag takes the window out of the input alone, whereas SetEnable(false) stops both input
    // and drawing.
    mWindow.mbInputActive = false;
    EXPECT_TRUE(InputAt(120.0f, 120.0f).empty());
    mWindow.Refresh();
    EXPECT_EQ(mFirst.mulRefreshes, 1u) << "a window out of the input still draws";
}

TEST_F(FrameWindow, AnExcludedWidgetIsLeftOutButStillMovesAndAttaches)
{
    EXPECT_TRUE(mWindow.ExcludeWidget(&mFirst));
    EXPECT_FALSE(mWindow.ExcludeWidget(&mFirst)) << "already excluded";
    // This widget was never added to the window, so there is nothing to exclude.
    ZEWidgetProbe stranger(ZEGeoBoundingBox2D(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(mWindow.ExcludeWidget(&stranger));
    EXPECT_TRUE(mWindow.IsExcluded(&mFirst));

    const std::vector<ZEUIEvent*> chain = InputAt(120.0f, 120.0f);
    EXPECT_EQ(chain.size(), 1u);
    EXPECT_EQ(mFirst.mulInputs, 0u);
    mWindow.Refresh();
    mWindow.Restore();
    EXPECT_EQ(mFirst.mulRefreshes, 0u);
    EXPECT_EQ(mFirst.mulRestores, 0u);
    int records = 0;
    for (ZEUIRefresh* r = mWindow.ProbeRefresh(3); r != nullptr; r = r->mpNext) {
        EXPECT_NE(r->mpWidget, &mFirst);
        ++records;
    }
    // Three widgets less the excluded one.
    EXPECT_EQ(records, 2);

    // With the window at (0, 0) the screen box equals the relative one, which shows that the
    // excluded widget moved along.
    mWindow.SetPosition(ZEGeoPoint2D(0.0f, 0.0f));
    EXPECT_EQ(mFirst.mboxWidget, ZEGeoBoundingBox2D(10.0f, 10.0f, 40.0f, 30.0f));
    mWindow.AttachToDisplay(5);
    EXPECT_EQ(mFirst.mulSurface, 5u);

    EXPECT_TRUE(mWindow.IncludeWidget(&mFirst));
    EXPECT_FALSE(mWindow.IncludeWidget(&mFirst)) << "never excluded now";
    EXPECT_FALSE(mWindow.IncludeWidget(&mSecond));
}

TEST_F(FrameWindow, DeletingAWidgetMovesTheLastIntoItsSlot)
{
    EXPECT_TRUE(mWindow.DeleteWidget(&mFirst));
    ASSERT_EQ(mWindow.GetWidgets().Size(), 2u);
    // Slots first, second, third become third, second. Deleting does not keep the order, so an
    // index taken before it may mean another widget afterwards.
    EXPECT_EQ(mWindow.GetWidgets().Get(0), &mThird);
    EXPECT_EQ(mWindow.GetWidgets().Get(1), &mSecond);
    EXPECT_FALSE(mWindow.DeleteWidget(&mFirst));
    mWindow.ExcludeWidget(&mSecond);
    // A null pointer stands for all widgets and empties the window.
    EXPECT_TRUE(mWindow.DeleteWidget(nullptr));
    EXPECT_EQ(mWindow.GetWidgets().Size(), 0u);
    EXPECT_TRUE(mWindow.IsExcluded(&mSecond)) << "the excluded list stays as it was";
    EXPECT_EQ(mWindow.ProbeRefresh(0), nullptr) << "no widgets, nothing to probe";
}

TEST_F(FrameWindow, MovingKeepsTheWidgetsSizes)
{
    // A box sets the window's size as well, here 500 x 450, while the widgets only shift: the
    // second keeps its offset (50, 10) and lands at (50, 60).
    mWindow.SetPosition(ZEGeoBoundingBox2D(0.0f, 50.0f, 500.0f, 500.0f));
    EXPECT_EQ(mWindow.GetPosition(), ZEGeoBoundingBox2D(0.0f, 50.0f, 500.0f, 500.0f));
    EXPECT_EQ(mSecond.mboxWidget, ZEGeoBoundingBox2D(50.0f, 60.0f, 80.0f, 80.0f));
    // A point moves the origin and keeps the size, so the far corner becomes (10 + 500, 10 + 450).
    mWindow.SetPosition(ZEGeoPoint2D(10.0f, 10.0f));
    EXPECT_EQ(mWindow.GetOrigin(), ZEGeoBoundingBox2D(10.0f, 10.0f, 510.0f, 460.0f));
    EXPECT_EQ(mSecond.mboxWidget, ZEGeoBoundingBox2D(60.0f, 20.0f, 90.0f, 40.0f));
}

TEST_F(FrameWindow, WidgetsAddedBeforeTheDisplayAreAttachedWithIt)
{
    ZEDrawManager draw(false, false);
    EXPECT_FALSE(mWindow.IsAttached());
    EXPECT_FALSE(mFirst.mbAttached);
    mWindow.AttachToDisplay(0);
    EXPECT_TRUE(mWindow.IsAttached());
    EXPECT_TRUE(mFirst.mbAttached && mSecond.mbAttached && mThird.mbAttached);
    ZEWidgetProbe late(ZEGeoBoundingBox2D(0.0f, 0.0f, 5.0f, 5.0f));
    mWindow.AddWidget(&late);
    EXPECT_TRUE(late.mbAttached) << "a widget added to an attached window is attached at once";
}

TEST_F(FrameWindow, AWidgetHeldTwiceIsAskedOncePerPass)
{
    mWindow.AddWidget(&mFirst);   // placed a second time: now at (210, 210)
    EXPECT_EQ(mWindow.GetWidgets().Size(), 4u);
    // The point lies in the widget's shifted box but below the window, whose bottom edge is at
    // 200. No window record is made, and the widget's event stands alone.
    const std::vector<ZEUIEvent*> chain = InputAt(215.0f, 215.0f);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->mpWidget, &mFirst);
    EXPECT_EQ(mFirst.mulInputs, 1u);
    int records = 0;
    for (ZEUIRefresh* r = mWindow.ProbeRefresh(0); r != nullptr; r = r->mpNext)
        ++records;
    // Four slots hold three different widgets, and the repeated one is recorded once.
    EXPECT_EQ(records, 3);
}

TEST_F(FrameWindow, RestoringABoxRedrawsOnlyTheWidgetsItTouches)
{
    mWindow.Restore(
        ZEGeoBoundingBox2D(100.0f, 100.0f, 145.0f, 135.0f));   // holds the first, touches none else
    // Restoring a box does two things to a widget it touches: it restores it and refreshes it at
    // once.
    EXPECT_EQ(mFirst.mulRestores, 1u);
    EXPECT_EQ(mFirst.mulRefreshes, 1u);
    EXPECT_EQ(mSecond.mulRestores, 0u);
    // The box spans x 145 to 152. The second widget starts at x 150 and is met; the first and
    // third end at x 140 and are not.
    mWindow.Restore(ZEGeoBoundingBox2D(145.0f, 125.0f, 152.0f, 155.0f));   // crosses the second and third
    EXPECT_EQ(mFirst.mulRestores, 1u);
    EXPECT_EQ(mSecond.mulRefreshes, 1u);
    EXPECT_EQ(mThird.mulRefreshes, 0u) << "the third starts at x 110 to 140: not touched";
    mWindow.Restore();
    // A count of one also shows that neither of the boxed restores reached the third widget.
    EXPECT_EQ(mThird.mulRestores, 1u);
    EXPECT_EQ(mThird.mulRefreshes, 0u) << "a full restore only forgets what was drawn";
}

}   // namespace
