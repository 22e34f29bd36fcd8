/*
 * Checks a single character portrait: the boxes of its parts when closed, open, burnt or in
 * two-button mode, and the state of its buttons, quick action slots and saved record. Open, Close
 * and Burn rearrange the parts, while Displace puts the portrait at a place of the bar and brings
 * its window box up to date. The expected boxes are for a screen of 640 by 480, where place 0
 * begins at 33.
 */
#include "HudTestBed.h"

#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

namespace {

using Box = ZEGeoBoundingBox2D;

void ExpectBox(const Box& actual, const Box& expected, const char* what)
{
    // The edges are compared exactly, which works because the expected boxes consist of whole
    // numbers.
    EXPECT_EQ(actual.GetMin().x, expected.GetMin().x) << what;
    EXPECT_EQ(actual.GetMin().y, expected.GetMin().y) << what;
    EXPECT_EQ(actual.GetMax().x, expected.GetMax().x) << what;
    EXPECT_EQ(actual.GetMax().y, expected.GetMax().y) << what;
}

}   // namespace

class Portrait : public HudTestBed
{};

TEST_F(Portrait, ThePlacesOfTheBarAtTheThreeResolutions)
{
    // The places are evenly spaced at each width: 115 apart at 640, 147 at 800 and 192 at 1024.
    // Place 4 at 800 is thus 49 + 4 * 147 = 637.
    const struct
    {
        uint16_t place;
        uint16_t width;
        int32_t left;
    } cases[] = {{0, 640, 33},  {4, 640, 493}, {0, 800, 49},   {1, 800, 196},
                 {4, 800, 637}, {0, 1024, 72}, {2, 1024, 456}, {4, 1024, 840}};
    for (const auto& c : cases)
        EXPECT_EQ(OWWidgetPortrait::GetPlaceLeft(c.place, c.width), c.left) << c.place << " at " << c.width;
}

TEST_F(Portrait, OpeningAddsTheButtonRowAboveTheScrollAndClosingTakesItAway)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    // The slots are made in their open boxes; the bar's placement puts them where they belong.
    ExpectBox(portrait.mQuickActionSlots[2].GetBox(), Box(99, 326, 132, 359), "a new slot");
    // Needed before the closed boxes can be checked: until then the third slot stands at 326, its
    // height in an open portrait, and this brings it down to 361.
    portrait.Displace(0);
    // Closed at place 0 of the 640 x 480 screen.
    ExpectBox(portrait.GetPosition(), Box(33, 381, 145, 477), "closed window");
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(33, 381, 145, 404), "closed gauge");
    ExpectBox(portrait.mFace.GetBox(), Box(33, 404, 145, 454), "closed face");
    ExpectBox(portrait.mQuickActionSlots[2].GetBox(), Box(99, 361, 132, 394), "closed third slot");
    EXPECT_TRUE(portrait.IsExcluded(&portrait.mActionButtons[0]));

    // The button row is 35 high, from 419 to 454, so gauge, face and slots all move up by 35, the
    // gauge from 381 to 346. The scroll stays at the bottom, from 454 to 477.
    portrait.Open();
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(33, 346, 145, 369), "open gauge");
    ExpectBox(portrait.mFace.GetBox(), Box(33, 369, 145, 419), "open face");
    ExpectBox(portrait.mScrollStrip.GetBox(), Box(33, 454, 145, 477), "open scroll");
    ExpectBox(portrait.mQuickActionSlots[0].GetBox(), Box(33, 326, 66, 359), "open first slot");
    ExpectBox(portrait.mOpenBoxes[OWWidgetPortrait::kFirstActionBox + 1], Box(73, 419, 105, 454), "button 1");
    for (auto& button : portrait.mActionButtons)
        EXPECT_FALSE(portrait.IsExcluded(&button));
    ExpectBox(portrait.GetPosition(), Box(33, 381, 145, 477), "Open leaves the window's box to Displace");
    portrait.Displace(0);
    ExpectBox(portrait.GetPosition(), Box(33, 346, 145, 477), "open window");

    // Unlike the window's box, the parts go back at once, without another Displace.
    portrait.Close();
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(33, 381, 145, 404), "closed again");
    for (auto& button : portrait.mActionButtons)
        EXPECT_TRUE(portrait.IsExcluded(&button));
}

TEST_F(Portrait, TwoButtonsShareTheRowAndTheThirdNeverCounts)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    // The 112 pixels of the portrait's width are split into two buttons of 56 each, which meet at
    // 89.
    portrait.SetTwoButtonsMode();
    ExpectBox(portrait.mOpenBoxes[OWWidgetPortrait::kFirstActionBox], Box(33, 419, 89, 454), "button 0");
    ExpectBox(portrait.mOpenBoxes[OWWidgetPortrait::kFirstActionBox + 1], Box(89, 419, 145, 454), "button 1");
    // Switching the third button on directly shows that the mode decides: IsActionWidgetEnabled
    // says no whatever the button's own flag is.
    portrait.mActionButtons[2].mbEnabled = true;
    EXPECT_FALSE(portrait.IsActionWidgetEnabled(2));
    portrait.DisableAllActionWidgets();
    EXPECT_TRUE(portrait.mActionButtons[2].mbEnabled) << "left alone in two-button mode";
    EXPECT_FALSE(portrait.IsActionWidgetEnabled(0));
    portrait.EnableAllActionWidgets();
    EXPECT_TRUE(portrait.IsActionWidgetEnabled(0));
    EXPECT_TRUE(portrait.IsActionWidgetEnabled(1));
    portrait.mActionButtons[2].SetSelected(true);
    portrait.UnselectAllActionWidgets();
    EXPECT_FALSE(portrait.mActionButtons[2].IsSelected()) << "unselecting clears the third as well";
    portrait.Open();
    EXPECT_TRUE(portrait.IsExcluded(&portrait.mActionButtons[2]));
    // The valid numbers are 0 to 2; 3 is the first beyond them, and both calls refuse it with
    // false.
    EXPECT_FALSE(portrait.SetParametersForAction(3, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(portrait.StartRecordingQA(3));
}

TEST_F(Portrait, ABurntPortraitKeepsItsPlaceButForTheScrollAndTheGauge)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    portrait.Burn();
    EXPECT_TRUE(portrait.mbBurnt);
    EXPECT_TRUE(portrait.IsExcluded(&portrait.mFace));
    EXPECT_FALSE(portrait.mLifeGauge.mbEnabled) << "a dead character shows no gauge";
    // The face is gone, so the gauge comes down until its lower edge meets the top of the scroll
    // at 454.
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(33, 431, 145, 454), "the gauge sits on the scroll");

    portrait.Open();
    // Open still raises the gauge of a burnt portrait to 346, and Close does not bring it down
    // again. Only the Displace that follows returns it to 431.
    portrait.Close();
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(33, 346, 145, 369), "Close changes nothing but the flag");
    portrait.Displace(1);
    // Place 1 begins at 33 + 115 = 148.
    ExpectBox(portrait.mScrollStrip.GetBox(), Box(148, 454, 260, 477), "the scroll moves");
    ExpectBox(portrait.mLifeGauge.GetBox(), Box(148, 431, 260, 454), "the gauge follows it");
    EXPECT_EQ(portrait.mFace.GetBox().GetMin().x, 33) << "the face stays behind";

    portrait.UnBurn();
    EXPECT_FALSE(portrait.mbBurnt);
    EXPECT_FALSE(portrait.IsExcluded(&portrait.mFace));
    EXPECT_TRUE(portrait.mLifeGauge.mbEnabled);
}

TEST_F(Portrait, ATwoWordNameTakesTwoLines)
{
    // Only the first space turns into a line break, so a longer name keeps its remaining words
    // together on the second line.
    const struct
    {
        const wchar_t* name;
        const wchar_t* shown;
    } cases[] = {
        {L"Wat Tyler", L"Wat\nTyler"}, {L"Osric", L"Osric"}, {L"Ned of the Mill", L"Ned\nof the Mill"}};
    for (const auto& c : cases) {
        OWElementActorPC& pc = AddCharacter();
        pc.mpStatus->mName = c.name;
        EXPECT_EQ(PortraitOf(pc).GetPCName(), c.shown);
    }
}

TEST_F(Portrait, RecordingSwapsTheSlotPictureOnce)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    auto& slot = portrait.mQuickActionSlots[1];
    portrait.StartRecordingQA(1);
    // The repeated start must not disturb what is restored later: a single stop has to bring back
    // kSlot.
    portrait.StartRecordingQA(1);
    EXPECT_EQ(slot.GetRenderer().GetResource(), kSlotRecording);
    EXPECT_FALSE(slot.mbEnabled);
    portrait.StopRecordingQA(1, true);
    EXPECT_EQ(slot.GetRenderer().GetResource(), kSlot);
    EXPECT_TRUE(slot.mbEnabled);
    EXPECT_EQ(slot.GetRenderer().mlTitbitPicture, OWUIRendererShiftingTitbit::kNoTitbit);
    // This slot is still recording when the reset comes, and the reset alone must restore its
    // picture.
    portrait.StartRecordingQA(2);
    portrait.ResetQuickActionResources();
    EXPECT_EQ(portrait.mQuickActionSlots[2].GetRenderer().GetResource(), kSlot);
}

TEST_F(Portrait, ABlinkShowsAndHidesTheTitbitForThirtyFrames)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    portrait.BlinkQA(0);
    const auto& renderer = portrait.mQuickActionSlots[0].GetRenderer();
    // The titbit changes every five calls: shown for 1 to 5, hidden for 6 to 10, and so on. The
    // last hidden stretch is 26 to 29, as call 30 ends the blinking with the titbit shown. Calls
    // 31 and 32 make sure that it stays so.
    for (int call = 1; call <= 32; ++call) {
        portrait.UpdateBlinkingWidgets();
        const bool shown = call >= 30 || ((call - 1) / 5) % 2 == 0;
        EXPECT_EQ(renderer.mbTitbitShown, shown) << "after call " << call;
        EXPECT_TRUE(portrait.mQuickActionSlots[0].mbEnabled);
    }
    EXPECT_EQ(portrait.mswSlotBlinkCounts[0], 0);
    EXPECT_EQ(portrait.mswSlotBlinkTimers[0], 0);
}

TEST_F(Portrait, TheSlotsFollowTheQuickActionsDown)
{
    OWWidgetPortrait& portrait = PortraitOf(AddCharacter());
    for (uint16_t slot = 0; slot < 3; ++slot) {
        portrait.mQuickActionSlots[slot].GetRenderer().mlTitbitPicture = 10 + slot;
        portrait.mQuickActionSlots[slot].GetRenderer().mbTitbitDoubled = slot == 1;
    }
    // Each slot from 0 on takes the picture and the doubled flag of the next one, so slot 0 gets
    // 11 and the flag from slot 1. The last slot has none after it and keeps 12.
    portrait.DoTetrisQA(0);
    EXPECT_EQ(portrait.mQuickActionSlots[0].GetRenderer().mlTitbitPicture, 11);
    EXPECT_TRUE(portrait.mQuickActionSlots[0].GetRenderer().mbTitbitDoubled);
    portrait.DoTetrisQA(2);
    EXPECT_EQ(portrait.mQuickActionSlots[2].GetRenderer().mlTitbitPicture, 12) << "the last keeps its own";
    EXPECT_FALSE(portrait.mQuickActionSlots[2].mbEnabled) << "no level, no quick action";
}

TEST_F(Portrait, ASavedPortraitComesBackAsItWas)
{
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "portrait").string();
    // The version decides which fields the record has: 48 has them all, 42 lacks the doubled flag,
    // and 14 lacks the in-bar flag as well. A field that is missing leaves the new portrait at
    // false.
    const struct
    {
        uint32_t version;
        bool inBarRead;
        bool doubledRead;
    } cases[] = {{48, true, true}, {42, true, false}, {14, false, false}};
    for (const auto& c : cases) {
        OWWidgetPortrait& saved = PortraitOf(AddCharacter());
        saved.muwActionCounters = {3, 0, OWWidgetPortrait::kNoCounter};
        saved.mbInBar = true;
        saved.Open();
        saved.mLifeGauge.GetRenderer().mfValue = 42.5f;
        saved.EnableTrumpet();
        saved.mQuickActionSlots[1].GetRenderer().mlTitbitPicture = 7;
        saved.mQuickActionSlots[1].GetRenderer().mbTitbitDoubled = true;
        {
            ZEFile out;
            ASSERT_EQ(out.Open(path, ZEfileMode::Write), ZEFile::kNoError);
            // The version is set before Serialize and to the same number on both sides, otherwise
            // reading would expect other fields than were written.
            out.SetVersion(c.version);
            ASSERT_TRUE(saved.Serialize(out));
        }
        // A new character for every case, so nothing loaded earlier can make a check pass.
        OWWidgetPortrait& loaded = PortraitOf(AddCharacter());
        ZEFile in;
        ASSERT_EQ(in.Open(path, ZEfileMode::Read), ZEFile::kNoError);
        in.SetVersion(c.version);
        ASSERT_TRUE(loaded.Serialize(in)) << c.version;
        EXPECT_EQ(loaded.muwActionCounters, saved.muwActionCounters) << c.version;
        EXPECT_EQ(loaded.mbInBar, c.inBarRead) << c.version;
        EXPECT_TRUE(loaded.mbOpened) << "opened again after UnBurn, " << c.version;
        EXPECT_FALSE(loaded.IsExcluded(&loaded.mActionButtons[0])) << c.version;
        EXPECT_EQ(loaded.mLifeGauge.GetRenderer().mfValue, 42.5f) << c.version;
        EXPECT_TRUE(loaded.IsTrumpetEnabled()) << c.version;
        EXPECT_EQ(loaded.mQuickActionSlots[1].GetRenderer().mlTitbitPicture, 7) << c.version;
        EXPECT_EQ(loaded.mQuickActionSlots[1].GetRenderer().mbTitbitDoubled, c.doubledRead) << c.version;
    }
}

TEST_F(Portrait, AShortRecordFailsWithWhatWasReadApplied)
{
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "portrait").string();
    OWWidgetPortrait& saved = PortraitOf(AddCharacter());
    saved.muwActionCounters = {5, 6, 7};
    {
        ZEFile out;
        ASSERT_EQ(out.Open(path, ZEfileMode::Write), ZEFile::kNoError);
        out.SetVersion(48);
        ASSERT_TRUE(saved.Serialize(out));
    }
    // Keeps the 16 bytes ahead of the counters, the three counters of two bytes each and one byte
    // more, so the record breaks off right after them.
    std::filesystem::resize_file(path, 16 + 6 + 1);
    OWWidgetPortrait& loaded = PortraitOf(AddCharacter());
    ZEFile in;
    ASSERT_EQ(in.Open(path, ZEfileMode::Read), ZEFile::kNoError);
    in.SetVersion(48);
    EXPECT_FALSE(loaded.Serialize(in));
    // The failed load does not undo anything: the last counter was read whole and keeps its 7, so
    // a caller that gets false holds a partly loaded portrait.
    EXPECT_EQ(loaded.muwActionCounters[2], 7);
}
