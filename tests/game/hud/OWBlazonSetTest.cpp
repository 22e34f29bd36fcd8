/*
 * Checks how a set of blazon pictures is laid out in a box and which look each picture gets. A
 * mission profile says how many are required and how many the castle gives, the campaign says how
 * many are held, and the set turns these into a row of pictures read here as letters. The last
 * test covers the bar that would hold such a set, when there is none.
 */
#include "HudTestBed.h"

#include "game/actors/pc/PCCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/hud/OWBlazonSet.h"
#include "game/hud/OWWidgetBlazonBar.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/widgets/OWWindow.h"

#include <string>

namespace {

class TestWindow : public OWWindow
{};

}   // namespace

class BlazonSet : public HudTestBed
{
protected:
    BlazonSet() : mpCampaign(MakeSmallCampaign(mFolder)), mMission(&mProfile)
    {
        mWindow.Create(L"Test", ZEGeoBoundingBox2D(0, 0, 640, 480), 0);
    }

    void Ask(uint16_t blazons, uint16_t castle, int32_t held)
    {
        mProfile.blazonsRequired = blazons;
        mProfile.blazonsDeducted = castle;
        // The campaign is asked only to add and subtract, so the present value is taken off first.
        // The amount held is then exact, whatever an earlier case left.
        mpCampaign->SubstractValue(OWCampaignValue::Blazons, mpCampaign->GetValue(OWCampaignValue::Blazons));
        mpCampaign->AddValue(OWCampaignValue::Blazons, held);
    }

    // One letter a picture: n normal, e empty, c castle.
    std::string States()
    {
        std::string states;
        for (ZEWidget* widget : mWindow.GetWidgets()) {
            auto* picture = dynamic_cast<OWBlazonSet::Picture*>(widget);
            if (picture == nullptr)
                return "not a blazon";
            // Picture 0 gives e, picture 2 gives c and any other gives n. The letters follow the
            // order of the window's widgets, which is from left to right.
            states += "ecn"[picture->GetPicture() == 0 ? 0 : picture->GetPicture() == 2 ? 1 : 2];
            EXPECT_TRUE(picture->mbTooltip);
            EXPECT_FALSE(picture->mwsTooltip.empty());
        }
        return states;
    }

    // Members are built in the order of their declaration. The folder must precede the campaign
    // made in it, and the profile the mission that is given its address.
    TemporaryFolder mFolder;
    std::unique_ptr<OWCampaign> mpCampaign;
    OWMissionProfile mProfile;
    OWMission mMission;
    TestWindow mWindow;
};

TEST_F(BlazonSet, BigPicturesInOneCentredRowWhenTheyFitElseSmallRows)
{
    // A row holds the box width divided by the pitch, rounded down: 640 / 37 = 17 big or 640 / 14
    // = 45 small ones. Five big ones are 5 * 37 - 5 = 180 wide, so they start at (640 - 180) / 2 =
    // 230. A set of exactly 17 already gets small pictures. A last x of 0 skips the check of the
    // last picture.
    const struct
    {
        uint16_t blazons;
        ZEGeoBoundingBox2D box;
        bool big;
        unsigned perRow;
        float firstX;
        float lastX;
        float lastY;
    } cases[] = {
        {5, ZEGeoBoundingBox2D(0, 0, 640, 150), true, 17, 230.0f, 230.0f + 4 * 37, 0},
        {5, ZEGeoBoundingBox2D(0, 0, 150, 30), false, 10, 42.5f, 42.5f + 4 * 14, 0},
        {17, ZEGeoBoundingBox2D(0, 0, 640, 150), false, 45, (640 - (17 * 14 - 5)) * 0.5f, 0, 0},
        // Twelve small ones a row: the second row holds the three left, centred on their own.
        {15, ZEGeoBoundingBox2D(10, 20, 178, 60), false, 12, 10 + (168 - 163) * 0.5f,
         10 + (168 - 37) * 0.5f + 28, 19},
        // Narrower than one small picture: still one a row.
        {3, ZEGeoBoundingBox2D(0, 0, 10, 10), false, 1, (10 - 9) * 0.5f, (10 - 9) * 0.5f, 38},
    };
    for (const auto& c : cases) {
        Ask(c.blazons, 0, 0);
        // The set lives for one pass and removes its pictures when it goes. The next case thus
        // starts with an empty window, and the widget count below holds for it alone.
        OWBlazonSet set(&mMission, &mWindow);
        bool big = false;
        EXPECT_EQ(set.ComputeNumberOfBlazonsPerRow(c.box, big), c.perRow) << c.blazons;
        EXPECT_EQ(big, c.big) << c.blazons;
        ASSERT_TRUE(set.Create(c.box, nullptr));
        const auto& widgets = mWindow.GetWidgets();
        ASSERT_EQ(widgets.Size(), c.blazons);
        EXPECT_FLOAT_EQ(widgets.Get(0)->GetBox().GetMin().x, c.firstX) << c.blazons;
        EXPECT_FLOAT_EQ(widgets.Get(0)->GetBox().GetMin().y, c.box.GetMin().y) << c.blazons;
        EXPECT_FLOAT_EQ(ZEWidthOf(widgets.Get(0)->GetBox()), c.big ? 32 : 9);
        if (c.lastX != 0) {
            EXPECT_FLOAT_EQ(widgets.Get(c.blazons - 1)->GetBox().GetMin().x, c.lastX) << c.blazons;
            EXPECT_FLOAT_EQ(widgets.Get(c.blazons - 1)->GetBox().GetMin().y, c.box.GetMin().y + c.lastY)
                << c.blazons;
        }
    }
    EXPECT_EQ(mWindow.GetWidgets().Size(), 0u) << "each set took its pictures out of the window";
}

TEST_F(BlazonSet, HeldFromTheLeftCastleAtTheEnd)
{
    // Of seven, the castle gives two at the right end. Holding 6 covers one of those as well, and
    // 3 held with 10 extra would be 13 but stops at the seven pictures there are.
    const struct
    {
        int32_t held;
        unsigned extra;
        const char* states;
    } cases[] = {
        {3, 0, "nnneecc"}, {6, 0, "nnnnnnc"}, {3, 10, "nnnnnnn"}, {0, 0, "eeeeecc"}, {5, 0, "nnnnncc"}};
    for (const auto& c : cases) {
        Ask(7, 2, c.held);
        OWBlazonSet set(&mMission, &mWindow);
        ASSERT_TRUE(set.Create(ZEGeoBoundingBox2D(0, 0, 640, 150), nullptr));
        set.UpdateBlazonStatus(c.extra);
        EXPECT_EQ(States(), c.states) << c.held << " + " << c.extra;
    }
}

TEST_F(BlazonSet, AWonBlazonFlashesTheCastlePicturesForFiftyRefreshes)
{
    Ask(7, 2, 3);
    OWBlazonSet set(&mMission, &mWindow);
    ASSERT_TRUE(set.Create(ZEGeoBoundingBox2D(0, 0, 640, 150), nullptr));
    set.SetBlinkingBlazons(5);
    EXPECT_EQ(States(), "nnneenn") << "no more than the castle's two";
    // The flash lasts through the 49th refresh and ends with the 50th. One more refresh must
    // change nothing.
    for (int i = 0; i < 49; ++i)
        set.Refresh();
    EXPECT_EQ(States(), "nnneenn");
    set.Refresh();
    EXPECT_EQ(States(), "nnneecc");
    set.Refresh();
    EXPECT_EQ(States(), "nnneecc");

    // A single flashing blazon takes the left one of the castle's two.
    set.SetBlinkingBlazons(1);
    EXPECT_EQ(States(), "nnneenc");
    for (int i = 0; i < 50; ++i)
        set.Refresh();
    EXPECT_EQ(States(), "nnneecc");
}

TEST_F(BlazonSet, NoFlashWhenTheHeldAndTheCastleOverflowTheSet)
{
    // Six held and two from the castle make 8, more than the seven pictures, so the flash is left
    // out and the row looks as it did before.
    Ask(7, 2, 6);
    OWBlazonSet set(&mMission, &mWindow);
    ASSERT_TRUE(set.Create(ZEGeoBoundingBox2D(0, 0, 640, 150), nullptr));
    set.SetBlinkingBlazons(1);
    EXPECT_EQ(States(), "nnnnnnc");
    set.Refresh();
    EXPECT_EQ(States(), "nnnnnnc");
}

TEST_F(BlazonSet, AMissingPictureFailsTheSet)
{
    Ask(3, 0, 0);
    // The old manager is destroyed before the new one is made, so two never exist at once. The new
    // one has no file attached and finds no pictures.
    mpResources.reset();
    mpResources = std::make_unique<ZEResourceManager>();
    OWBlazonSet set(&mMission, &mWindow);
    EXPECT_FALSE(set.Create(ZEGeoBoundingBox2D(0, 0, 640, 150), nullptr));
}

TEST_F(BlazonSet, TheBarHoldsNoSetWithoutAMissionThatMatters)
{
    OWWidgetBlazonBar bar;
    ASSERT_TRUE(bar.Create(ZEGeoBoundingBox2D(0, 0, 640, 150)));
    EXPECT_EQ(bar.GetName(), L"BlazonBar");
    EXPECT_EQ(bar.GetWidgets().Size(), 0u);
    // Without a set these calls must pass without effect, and none of them may create one.
    bar.UpdateBlazonStatus(0);
    bar.SetBlinkingBlazons(3);
    bar.RefreshBlazons();
    bar.SetPosition(ZEGeoBoundingBox2D(0, 0, 800, 150));
    EXPECT_EQ(bar.GetWidgets().Size(), 0u);
    EXPECT_EQ(bar.GetPosition().GetMax().x, 640) << "the bar's own box stays";
}
