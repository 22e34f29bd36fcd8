/*
 * Checks which widgets a game window dismisses when they are deleted, and in which order. The
 * probe widgets write their names into a shared log on dismissal, so the log shows both. The
 * window does not own them: they belong to the fixture or the test and are still there after the
 * window is gone.
 */
#include "game/widgets/OWWindow.h"

#include "zelibng/ui/ZEWidgetProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A widget that says when it is told to give its pictures back.
class Dismissed : public ZEWidgetProbe
{
public:
    // Keeps a reference to the log, which must outlive the widget.
    Dismissed(std::string name, std::vector<std::string>& log)
        : ZEWidgetProbe(ZEGeoBoundingBox2D(0, 0, 10, 10)), msName(std::move(name)), mLog(log)
    {}
    void DismissResource() override { mLog.push_back(msName); }

private:
    std::string msName;
    std::vector<std::string>& mLog;
};

class Window : public OWWindow
{};

class Windows : public testing::Test
{
protected:
    // Declared first, so the log exists before the widgets bind to it and is destroyed after them.
    std::vector<std::string> mLog;
    Dismissed mA{"a", mLog};
    Dismissed mB{"b", mLog};
    Dismissed mC{"c", mLog};
};

TEST_F(Windows, DeletingOneWidgetDismissesItAndKeepsTheOrderOfTheRest)
{
    Window window;
    for (ZEWidget* widget :
         {static_cast<ZEWidget*>(&mA), static_cast<ZEWidget*>(&mB), static_cast<ZEWidget*>(&mC)})
        ASSERT_TRUE(window.AddWidget(widget));
    EXPECT_TRUE(window.DeleteWidget(&mB));
    EXPECT_EQ(mLog, std::vector<std::string>{"b"});
    EXPECT_EQ(window.GetAddedWidgets(), (std::vector<ZEWidget*>{&mA, &mC}));

    Dismissed stranger{"stranger", mLog};
    // A failed deletion returns false and dismisses nothing: the log still holds the single "b".
    EXPECT_FALSE(window.DeleteWidget(&stranger)) << "not in the window";
    EXPECT_FALSE(window.DeleteWidget(&mB)) << "already gone";
    EXPECT_EQ(mLog, std::vector<std::string>{"b"});
}

TEST_F(Windows, DeletingAllDismissesWhatWasAddedInOrder)
{
    Window empty;
    // Null means all widgets, and succeeds even when there are none.
    EXPECT_TRUE(empty.DeleteWidget(nullptr));
    EXPECT_TRUE(mLog.empty());

    Window window;
    window.AddWidget(&mC);
    window.AddWidget(&mA);
    // Added behind the game window's back: taken out with the rest, but never dismissed by it.
    window.ZEFrameWnd::AddWidget(&mB);
    EXPECT_TRUE(window.DeleteWidget(nullptr));
    // The order is that of adding, c before a, and b is missing from it.
    EXPECT_EQ(mLog, (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(window.GetAddedWidgets().empty());
    // The frame's own list has to be empty too, b included.
    EXPECT_EQ(window.GetWidgets().Size(), 0u);
}

TEST_F(Windows, DestroyingTheWindowLeavesItsWidgetsAlone)
{
    {
        // The inner block ends the window's life before the log is checked.
        Window window;
        window.AddWidget(&mA);
        window.AddWidget(&mB);
    }
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mA.mulInputs, 0u);
}

}   // namespace
