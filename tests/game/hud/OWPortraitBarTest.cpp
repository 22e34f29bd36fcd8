/*
 * Drives the portrait bar through its two queues. A test adds or removes portraits and then calls
 * Update, which applies what is queued and sets the order, the places and the enabled flags that
 * the checks read. Shifting moves mulFirstShown at once, but the places follow only with the next
 * Update.
 */
#include "HudTestBed.h"

#include "game/hud/OWPortraitBar.h"
#include "zelibng/ui/ZEUI.h"

#include <vector>

class PortraitBar : public HudTestBed
{
protected:
    PortraitBar() { mUI.AttachToDisplay(0); }

    std::vector<OWWidgetPortrait*> Portraits(std::initializer_list<uint16_t> priorities)
    {
        std::vector<OWWidgetPortrait*> portraits;
        for (uint16_t priority : priorities)
            portraits.push_back(&PortraitOf(AddCharacter(priority)));
        return portraits;
    }

    // Declared before mBar, which takes its address: members are built in this order and destroyed
    // in reverse, so the UI outlives the bar.
    ZEUI mUI;
    OWPortraitBar mBar{&mUI};
};

TEST_F(PortraitBar, HigherPrioritiesComeFirstAndEqualsKeepTheirOrder)
{
    // Priorities 1, 3, 3, 2 give the order p[1], p[2], p[3], p[0]: the two of priority 3 stay as
    // they were queued.
    const std::vector<OWWidgetPortrait*> p = Portraits({1, 3, 3, 2});
    for (OWWidgetPortrait* portrait : p)
        mBar.AddPortrait(portrait);
    mBar.Update();
    EXPECT_EQ(mBar.mShown, (std::vector<OWWidgetPortrait*>{p[1], p[2], p[3], p[0]}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mBar.mShown[i]->muwPlace, i);
        EXPECT_TRUE(mBar.mShown[i]->IsEnabled());
    }
    // Equal priorities count as ordered, so this is no strict less-than.
    EXPECT_TRUE(OWPortraitBar::AreOrderedByPriority(p[1], p[2]));
    EXPECT_FALSE(OWPortraitBar::AreOrderedByPriority(p[0], p[3]));
}

TEST_F(PortraitBar, QueuingTheOtherWayCancelsAPendingChange)
{
    const std::vector<OWWidgetPortrait*> p = Portraits({0, 0});
    mBar.AddPortrait(p[0]);
    mBar.AddPortrait(p[0]);
    EXPECT_EQ(mBar.mToAdd.size(), 1u) << "queued once";
    EXPECT_EQ(mBar.FindPortrait(p[0]->mpCharacter), p[0]) << "found while still queued";
    EXPECT_EQ(mBar.FindPortrait(p[0]->mpCharacter->mpDescription), nullptr) << "not by its description";
    // p[0] has not been shown yet, so the removal only has to cancel the queued addition.
    mBar.RemovePortrait(p[0]);
    mBar.Update();
    EXPECT_TRUE(mBar.mShown.empty());
    EXPECT_FALSE(p[0]->mbInBar);

    mBar.AddPortrait(p[1]);
    mBar.Update();
    // The reverse case: p[1] is already shown, and adding it again withdraws the queued removal
    // without showing it twice.
    mBar.RemovePortrait(p[1]);
    mBar.AddPortrait(p[1]);
    mBar.Update();
    EXPECT_EQ(mBar.mShown, std::vector<OWWidgetPortrait*>{p[1]});
    EXPECT_TRUE(p[1]->mbInBar);
    EXPECT_EQ(mBar.FindPortrait(p[1]->mpCharacter->mpDescription), p[1]);
    EXPECT_EQ(mBar.GetPortraitIndex(p[0]), -1);
}

TEST_F(PortraitBar, FiveOfMorePortraitsAreShownAndTheRowScrolls)
{
    const std::vector<OWWidgetPortrait*> p = Portraits({0, 0, 0, 0, 0, 0});
    for (OWWidgetPortrait* portrait : p)
        mBar.AddPortrait(portrait);
    mBar.Update();
    EXPECT_FALSE(p[5]->IsEnabled()) << "the sixth waits beyond the row";

    mBar.ShiftPortraitsToRight();
    mBar.Update();
    EXPECT_FALSE(p[0]->IsEnabled());
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(p[i]->IsEnabled()) << i;
        EXPECT_EQ(p[i]->muwPlace, i - 1) << i;
    }
    // The first step goes from 1 back to 0, the second wraps to 5, the index of the last of six
    // portraits.
    mBar.ShiftPortraitsToLeft();
    mBar.ShiftPortraitsToLeft();
    EXPECT_EQ(mBar.mulFirstShown, 5u) << "round from the first to the last";

    // Hidden portraits miss the quick actions' shift but go on blinking.
    mBar.Update();
    // With the row starting at 5 it shows p[5], p[0], p[1], p[2] and p[3], which leaves p[4] as
    // the hidden one.
    p[4]->mQuickActionSlots[0].GetRenderer().mlTitbitPicture = 1;
    p[4]->mQuickActionSlots[1].GetRenderer().mlTitbitPicture = 2;
    p[0]->mQuickActionSlots[1].GetRenderer().mlTitbitPicture = 2;
    mBar.DoTetrisQA(0);
    EXPECT_EQ(p[4]->mQuickActionSlots[0].GetRenderer().mlTitbitPicture, 1) << "hidden";
    EXPECT_EQ(p[0]->mQuickActionSlots[0].GetRenderer().mlTitbitPicture, 2) << "shown";
    p[4]->BlinkQA(0);
    mBar.UpdateBlinkings();
    EXPECT_EQ(p[4]->mswSlotBlinkTimers[0], 4);

    mBar.Reset();
    EXPECT_TRUE(mBar.mShown.empty());
    EXPECT_TRUE(mBar.mToAdd.empty());
    EXPECT_TRUE(mBar.mToRemove.empty());
    EXPECT_EQ(mBar.mulFirstShown, 0u);
}

TEST_F(PortraitBar, FivePortraitsOrFewerNeverScroll)
{
    const std::vector<OWWidgetPortrait*> p = Portraits({0, 0, 0});
    for (OWWidgetPortrait* portrait : p)
        mBar.AddPortrait(portrait);
    mBar.Update();
    // Three portraits fit into the five places, so the shift leaves the first index at 0.
    mBar.ShiftPortraitsToRight();
    mBar.Update();
    EXPECT_EQ(mBar.mulFirstShown, 0u);
    EXPECT_EQ(p[0]->muwPlace, 0);
}
