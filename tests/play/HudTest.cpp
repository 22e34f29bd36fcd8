// The game view's own windows and signs in play: the minimap opened from its button and clicked to move
// the view, the signs over the people of a mission, the requirements of the next mission in the
// hideout and the short briefings of the pause menu, each drawn at every screen size, with a picture of
// it kept in the build folder for a person to look at.
#include "play/CampaignKept.h"
#include "play/HeardPC.h"
#include "play/Scenario.h"

#include "play/CampaignKept.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/hud/OWHudIds.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetBlazonBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWWindowMissionState.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sprites/OWSprite.h"
#include "resdescr/CResDescrManager.h"
#include "sampledata/text/SDMissionTexts.h"
#include "support/MenuInput.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEUI.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;

namespace {

const std::filesystem::path kPictures = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "hud-pictures";

struct ScreenSize
{
    uint16_t width;
    uint16_t height;
};
constexpr ScreenSize kSizes[] = {{640, 480}, {800, 600}, {1024, 768}};

void SwitchTo(const ScreenSize& size)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    ASSERT_NE(profile, nullptr);
    profile->GetGraphicConfig().SetScreenSize(ZEGeoVector2D(size.width, size.height));
    ASSERT_TRUE(ZEDrawManager::mpDrawManager->SwitchScreen(size.width, size.height, 16));
    ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, size.width, size.height));
}

std::string Named(const std::string& what, const ScreenSize& size)
{
    return what + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

void Shoot(const std::string& name, bool wait)
{
    if (wait)
        std::this_thread::sleep_for(400ms);
    ZEPictureTarga picture;
    std::filesystem::create_directories(kPictures);
    if (picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        picture.SaveToFile((kPictures / (name + ".tga")).string());
}

ZEGeoPoint2D CentreOf(const ZEGeoBoundingBox2D& box)
{
    return box.GetMin() + (box.GetMax() - box.GetMin()) * 0.5f;
}

// Puts the screen back as it was when the test began, whatever the test did to it.
class ScreenKept
{
public:
    ScreenKept()
        : mSize{ZEDrawManager::mpDrawManager->GetScreenWidth(),
                ZEDrawManager::mpDrawManager->GetScreenHeight()}
    {}
    ~ScreenKept() { SwitchTo(mSize); }

private:
    ScreenSize mSize;
};

// Scenarios of the game view in the sample campaign's rescue, whose script greets the player with a
// popup that the player reads to its end.
class HudPlay : public Scenario
{
protected:
    // The popup opens while the mission starts.
    int PlayRescue() { return PlayReadThrough("Rescue"); }
    // The hideout opens on the report of the gang's state.
    int PlayHideout() { return PlayReadThrough("Hideout"); }
};

// Clicks on the bottom bar, each far enough from the last not to make a double click of the two.
class BarPlay : public HudPlay
{
protected:
    void Press(const ZEWidget& button, Uint8 mouseButton = SDL_BUTTON_LEFT)
    {
        Input().MoveTo(CentreOf(button.GetBox()));
        Input().Click(mouseButton);
        Frame();
        Run(800ms);
    }
};

}   // namespace

TEST_F(HudPlay, TheMinimapOpensFromItsButtonAndAClickOnItMovesTheView)
{
    const ScreenKept kept;
    for (const ScreenSize& size : kSizes) {
        SwitchTo(size);
        ASSERT_EQ(PlayRescue(), 0);
        Run(200ms);
        OWMinimap& minimap = *Game().mpMinimap;
        EXPECT_FLOAT_EQ(minimap.mboxButton.GetMin().x, size.width - 83.0f) << "the button's corner";
        Shoot(Named("minimap-closed", size), false);

        ClickAt(CentreOf(minimap.mboxButton));
        ASSERT_TRUE(RunUntil([&] { return minimap.mbShown; }, 1s)) << "the button opens the map";
        const ZEGeoBoundingBox2D map = minimap.mboxMap;
        EXPECT_TRUE(ZEGeoBoundingBox2D(0, 0, size.width, size.height).IsInside(map.GetMin()));
        Run(100ms);
        Shoot(Named("minimap-open", size), false);

        // The far corner of the map's inner area is the far corner of the level, the near one its origin.
        ClickAt(map.GetMax() - ZEGeoVector2D(20, 30));
        Run(200ms);
        const ZEGeoPoint2D far = Engine().mViewOrigin;
        ClickAt(map.GetMin() + ZEGeoVector2D(20, 30));
        Run(200ms);
        const ZEGeoPoint2D after = Engine().mViewOrigin;
        EXPECT_GT(far.x, after.x) << Named("the view moved", size);
        EXPECT_GT(far.y, after.y) << Named("the view moved", size);
        EXPECT_TRUE(minimap.mbShown) << "a click keeps the map open";

        Input().MoveTo(CentreOf(map));
        Input().Click(SDL_BUTTON_RIGHT);
        ASSERT_TRUE(RunUntil([&] { return !minimap.mbShown; }, 1s)) << "a right click closes it";
        EXPECT_EQ(Engine().mViewOrigin, after) << "and moves nothing";
        Stop();
    }
}

TEST_F(HudPlay, SignsStandOverThePeopleAndFollowThemInDepth)
{
    ASSERT_EQ(PlayRescue(), 0);
    Run(400ms);
    OWTitbits& titbits = *Engine().mpTitbits;
    ASSERT_GT(Engine().marrayNPCs.Size(), 0u);
    for (const OWElementActorNPC* npc : Engine().marrayNPCs)
        EXPECT_TRUE(titbits.TitbitExists(OWtitbitKind::Emoticon, npc)) << "an emoticon over every NPC";
    for (const OWElementActorPC* pc : Engine().marrayPCs)
        EXPECT_TRUE(titbits.TitbitExists(OWtitbitKind::ZoneIcon, pc)) << "a zone icon over every character";
    OWElementActorNPC* carrier = nullptr;
    for (OWElementActorNPC* npc : Engine().marrayNPCs)
        if (titbits.TitbitExists(OWtitbitKind::CarriedScroll, npc))
            carrier = npc;
    ASSERT_NE(carrier, nullptr) << "the hostile man carries a scroll";

    // Drawn frame by frame between the people: each sign lies just in front of whom it follows.
    for (const OWtitbitInfo& titbit : titbits.mlistTitbits)
        if (titbit.mKind == OWtitbitKind::Emoticon) {
            EXPECT_FLOAT_EQ(titbit.mfDepthKey, titbit.mpElement->mSprite.mfDisplayOrder + 0.01f);
        }
    std::vector<float> keys;
    for (const OWtitbitInfo& titbit : titbits.mlistTitbits)
        keys.push_back(titbit.mfDepthKey);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(titbits.muwDrawCursor, titbits.mlistTitbits.Size()) << "the frame drew every sign";

    // A rising number over the hero lives its 26 ticks.
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    titbits.AddTitbit(ZEGeoPoint3D(0, 0, 2), 0, OWtitbitKind::RisingNumber, hero, 12, nullptr, false);
    EXPECT_TRUE(titbits.TitbitExists(OWtitbitKind::RisingNumber, hero));
    Run(40 * 27ms);
    EXPECT_FALSE(titbits.TitbitExists(OWtitbitKind::RisingNumber, hero));
    Stop();
}

TEST_F(HudPlay, ThePauseMenuListsTheMissionsShortBriefings)
{
    const ScreenKept kept;
    for (const ScreenSize& size : kSizes) {
        SwitchTo(size);
        ASSERT_EQ(PlayRescue(), 0);
        Run(400ms);
        const OWShortBriefings& briefings = Engine().GetShortBriefings();
        EXPECT_EQ(briefings.GetShortBriefingNumber(true) + briefings.GetShortBriefingNumber(false), 3u)
            << "the script's goals";
        EXPECT_TRUE(briefings.HasShortBriefing(SDRescueTexts::kIntoTheYard));
        const std::wstring text = briefings.GetShortBriefingText({SDRescueTexts::kIntoTheYard, false});
        EXPECT_NE(text, L"Invalid short briefing ID...") << "the level's own text";
        MenuInput input(Input());
        input.Then([&] { Shoot(Named("pause-menu-briefings", size), true); }).Tap(SDLK_ESCAPE).Play();
        Tap(SDLK_ESCAPE);
        Run(200ms);
        Stop();
    }
}

// The menu's checking mode lists every goal of the level, whatever the script did; a level without a
// description has none to list.
TEST_F(HudPlay, TheCheckingListHoldsEveryBriefingOfTheLevelAndNoneWithoutADescription)
{
    ASSERT_EQ(PlayRescue(), 0);
    const CResDescrManager::SResDescLevel* level = Engine().GetDynResources(0);
    ASSERT_NE(level, nullptr);
    const uint32_t count = level->shortBriefing.ulCount;
    ASSERT_GT(count, 1u);
    Engine().GetShortBriefings().DoneShortBriefing(SDRescueTexts::kIntoTheYard);
    {
        OWShortBriefings all(true);
        EXPECT_EQ(all.GetShortBriefingNumber(true), count);
        EXPECT_EQ(all.GetShortBriefingNumber(false), 0u);
        for (uint32_t id = 0; id < count; ++id)
            EXPECT_TRUE(all.HasShortBriefing(id)) << id;
        EXPECT_FALSE(all.HasShortBriefing(count));
        // All open: marking one done is what changes its saved flag.
        TemporaryFolder folder;
        const auto saved = [&](OWShortBriefings& briefings) {
            {
                ZEFile file(folder / "briefings.sav", ZEfileMode::Write);
                EXPECT_TRUE(briefings.Serialize(file));
            }
            return folder.Read("briefings.sav");
        };
        const std::string open = saved(all);
        ASSERT_EQ(open.size(), 16u + 4 + 5 * count + 4);
        for (uint32_t id = 0; id < count; ++id)
            EXPECT_EQ(open[16 + 4 + 5 * id + 4], 0) << id;
        all.DoneShortBriefing(0);
        EXPECT_EQ(saved(all)[16 + 4 + 4], 1);
    }
    Stop();

    ASSERT_EQ(Play(kYardMission), 0);
    ASSERT_EQ(Engine().GetDynResources(0), nullptr) << "the yard comes without a description";
    OWShortBriefings none(true);
    EXPECT_EQ(none.GetShortBriefingNumber(true) + none.GetShortBriefingNumber(false), 0u);
    Stop();
}

TEST_F(HudPlay, TheHideoutShowsWhatTheNextMissionRequires)
{
    const ScreenKept kept;
    for (const ScreenSize& size : kSizes) {
        SwitchTo(size);
        ASSERT_EQ(PlayHideout(), 0);
        Run(200ms);
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        OWMission* next = nullptr;
        for (const OWMission& mission : campaign.GetMissions())
            if (mission.mpProfile != nullptr && mission.mpProfile->missionFile == "Rescue")
                next = const_cast<OWMission*>(&mission);
        ASSERT_NE(next, nullptr);
        campaign.ForceNextMission(next);
        Game().UpdateInformationBars();
        Run(200ms);
        ASSERT_NE(Game().mpRequirementsWindow, nullptr);
        OWWidgetRequirements& window = *Game().mpRequirementsWindow;
        EXPECT_FALSE(window.mvectorRequirements.empty());
        EXPECT_EQ(Game().mbStartButtonEnabled, window.RefreshRequirements(campaign.GetMissionTeam()))
            << "the start button follows the requirements";
        // The rows are centred across the screen between the margins.
        const ZEGeoBoundingBox2D first = window.mvectorRequirements.front()->mPicture.GetBox();
        const ZEGeoBoundingBox2D last = window.mvectorRequirements.back()->mPicture.GetBox();
        EXPECT_NEAR(first.GetMin().x + last.GetMax().x, size.width, 2.0f);
        Shoot(Named("hideout-requirements", size), false);
        campaign.ResetMissionTeam();
        Game().UpdateMissionTeam();
        EXPECT_FALSE(Game().mbStartButtonEnabled) << "an empty team cannot go";
        Stop();
    }
}

// While men turn into blazons in the hideout, the bar across the top shows what the chosen mission asks
// for: one centred row of big pictures, the held ones first.
TEST_F(HudPlay, TheBlazonBarShowsWhatTheMissionAsksForAtEachScreenSize)
{
    const ScreenKept kept;
    for (const ScreenSize& size : kSizes) {
        const CampaignKept campaignKept;
        SwitchTo(size);
        ASSERT_EQ(PlayHideout(), 0);
        Run(200ms);
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        OWMission* asking = nullptr;
        for (const OWMission& mission : campaign.GetMissions())
            if (mission.mpProfile != nullptr && mission.mpProfile->type == OWmissionType::Pseudo &&
                mission.mpProfile->blazonsRequired > 1)
                asking = const_cast<OWMission*>(&mission);
        ASSERT_NE(asking, nullptr);
        campaign.ForceNextMission(asking);
        campaign.SetValue(OWCampaignValue::Blazons, 1);
        Game().SetMenToBlazonConversionMode(true);
        Run(200ms);
        ASSERT_NE(Game().mpBlazonBar, nullptr);
        const auto& blazons = Game().mpBlazonBar->GetWidgets();
        ASSERT_EQ(blazons.Size(), asking->mpProfile->blazonsRequired);
        const ZEGeoBoundingBox2D first = blazons.Get(0)->GetBox();
        const ZEGeoBoundingBox2D last = blazons.Get(blazons.Size() - 1)->GetBox();
        EXPECT_NEAR(first.GetMin().x + last.GetMax().x, size.width, 1.0f) << Named("centred", size);
        EXPECT_FLOAT_EQ(first.GetMin().y, last.GetMin().y) << Named("one row", size);
        EXPECT_FLOAT_EQ(first.GetMax().x - first.GetMin().x, 32.0f) << Named("big pictures", size);
        Shoot(Named("hideout-blazon-bar", size), false);
        Game().SetMenToBlazonConversionMode(false);
        Run(200ms);
        EXPECT_EQ(Game().mpBlazonBar, nullptr) << Named("the bar goes with the conversion", size);
        Stop();
    }
}

TEST_F(BarPlay, TheBottomBarStandsUnderTheViewAtEachScreenSize)
{
    const ScreenKept kept;
    mbWithoutScript = true;
    for (const ScreenSize& size : kSizes) {
        SwitchTo(size);
        ASSERT_EQ(Play("Rescue"), 0);
        // Every character of the rescue in the row, so that it scrolls.
        for (OWElementActorPC* pc : Engine().marrayPCs) {
            if (pc->GetPortrait() == nullptr)
                pc->Initialize();
            Game().AddPortrait(pc->GetPortrait());
        }
        Run(200ms);
        OWWindowHUD& hud = *Game().mpHUD;
        ASSERT_GT(Game().mpUI->GetWindows().Size(), 0u);
        EXPECT_EQ(Game().mpUI->GetWindows().Get(0), &hud) << "first in the UI, under every other window";
        const float w = size.width;
        const float h = size.height;
        const struct
        {
            const char* what;
            const ZEWidget& widget;
            float x, y;
        } places[] = {
            {"zoom in", hud.mZoomIn, 0, h - 160},
            {"zoom out", hud.mZoomOut, 0, h - 128},
            {"stand up", hud.mStandUp, 0, h - 96},
            {"crouch", hud.mCrouch, 0, h - 64},
            {"portraits left", hud.mPortraitsLeft, 0, h - 32},
            {"portraits right", hud.mPortraitsRight, w - 32, h - 32},
            {"view cone", hud.mViewCone, w - 32, h - 128},
            {"record", hud.mRecord, w - 32, h - 96},
            {"start quick actions", hud.mStartQuickActions, w - 32, h - 64},
            {"start mission", hud.mStartMission, w - 64, 2},
            {"quit mission", hud.mQuitMission, w - 32, 2},
        };
        for (const auto& place : places) {
            EXPECT_EQ(place.widget.GetBox().GetMin(), ZEGeoPoint2D(place.x, place.y))
                << place.what << " " << Named("", size);
            EXPECT_EQ(place.widget.GetBox().GetMax() - place.widget.GetBox().GetMin(), ZEGeoVector2D(32, 32))
                << place.what;
        }
        EXPECT_EQ(hud.mBar.GetBox(), ZEGeoBoundingBox2D(0, h - 80, w, h)) << "the bar of the screen's width";
        // The columns keep clear of the portraits, which stand between them.
        for (const OWWidgetPortrait* portrait : Game().mpPortraitBar->mShown)
            if (portrait->IsEnabled()) {
                EXPECT_GE(portrait->GetBoundingBox().GetMin().x, 32.0f);
                EXPECT_LE(portrait->GetBoundingBox().GetMax().x, w - 32.0f);
            }
        ASSERT_GT(Game().mpPortraitBar->GetPortraitNumber(), OWPortraitBar::kPlaceCount);
        EXPECT_TRUE(hud.mPortraitsRight.mbEnabled) << "six portraits make the row scroll";
        Press(hud.mPortraitsRight);
        EXPECT_EQ(Game().mpPortraitBar->mulFirstShown, 1u);
        Shoot(Named("bottom-bar", size), false);
        Press(hud.mPortraitsLeft);
        EXPECT_EQ(Game().mpPortraitBar->mulFirstShown, 0u);

        // Back to one portrait: nothing to scroll.
        for (OWElementActorPC* pc : Engine().marrayPCs)
            if (pc != Engine().marrayPCs.Get(0))
                Game().RemovePortrait(pc->GetPortrait());
        Run(200ms);
        EXPECT_FALSE(hud.mPortraitsLeft.mbEnabled);
        EXPECT_FALSE(hud.mPortraitsRight.mbEnabled);
        Shoot(Named("bottom-bar-one-portrait", size), false);
        Stop();
    }
}

TEST_F(BarPlay, ANewScreenSizeTakesTheBarOfItsWidth)
{
    const ScreenKept kept;
    mbWithoutScript = true;
    SwitchTo(kSizes[0]);
    ASSERT_EQ(Play("Rescue"), 0);
    OWWindowHUD& hud = *Game().mpHUD;
    EXPECT_EQ(hud.mBar.GetRenderer().GetResource(), OWHudPicture::kBottomBars[0]);
    for (size_t i = 1; i < std::size(kSizes); ++i) {
        const ScreenSize& size = kSizes[i];
        SwitchTo(size);
        hud.Place(size.width, size.height);
        EXPECT_EQ(hud.mBar.GetRenderer().GetResource(), OWHudPicture::kBottomBars[i]);
        EXPECT_EQ(hud.mBar.GetBox(), ZEGeoBoundingBox2D(0, size.height - 80, size.width, size.height));
        EXPECT_EQ(hud.mQuitMission.GetBox().GetMin(), ZEGeoPoint2D(size.width - 32, 2));
        EXPECT_EQ(hud.mCrouch.GetBox().GetMin(), ZEGeoPoint2D(0, size.height - 64));
    }
    Stop();
}

TEST_F(BarPlay, TheBottomBarsButtonsDoWhatTheySay)
{
    // The mission is given up at the end.
    const CampaignKept kept;
    ASSERT_EQ(PlayRescue(), 0);
    Run(400ms);
    OWWindowHUD& hud = *Game().mpHUD;
    OWMessenger& messenger = *OWMessenger::GetInstance();
    // The hero is the one at large; the others wait tied up for him.
    OWElementActorPC* hero = nullptr;
    for (OWElementActorPC* pc : Engine().marrayPCs)
        if (hero == nullptr && pc->IsSelectable())
            hero = pc;
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hud.mStartMission.mbEnabled) << "the mission is not accomplished yet";
    EXPECT_TRUE(hud.mQuitMission.mbEnabled);
    messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
    Frame();
    EXPECT_FALSE(hud.mStandUp.mbEnabled) << "nobody selected: the arrows wait";
    EXPECT_FALSE(hud.mCrouch.mbEnabled);

    messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, hero));
    Frame();
    ASSERT_TRUE(Engine().IsSelected(hero));
    EXPECT_TRUE(hud.mStandUp.mbEnabled);
    EXPECT_TRUE(hud.mStandUp.IsSelected()) << "the hero stands";
    EXPECT_FALSE(hud.mCrouch.IsSelected());

    // The arrows make the selection crouch and stand up, and show what it does.
    Press(hud.mCrouch);
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == OWposture::Crouched; }, 3s));
    Run(200ms);
    EXPECT_TRUE(hud.mCrouch.IsSelected());
    EXPECT_FALSE(hud.mStandUp.IsSelected());
    // Crouching again changes nothing, and the arrow goes on saying so.
    Press(hud.mCrouch);
    EXPECT_TRUE(hud.mCrouch.IsSelected());
    EXPECT_EQ(hero->mSprite.mPosture, OWposture::Crouched);
    Press(hud.mStandUp);
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture != OWposture::Crouched; }, 3s));
    Run(200ms);
    EXPECT_TRUE(hud.mStandUp.IsSelected());
    EXPECT_FALSE(hud.mCrouch.IsSelected());

    // Zoom in and back out; each button waits for what the zoom still allows.
    const uint16_t level = Engine().muwZoomLevel;
    ASSERT_TRUE(hud.mZoomIn.mbEnabled);
    Press(hud.mZoomIn);
    ASSERT_TRUE(RunUntil([&] { return !Game().mbZoomingIn && Engine().muwZoomLevel != level; }, 3s));
    EXPECT_TRUE(hud.mZoomOut.mbEnabled);
    Press(hud.mZoomOut);
    ASSERT_TRUE(RunUntil([&] { return !Game().mbZoomingOut && Engine().muwZoomLevel == level; }, 3s));
    EXPECT_EQ(hud.mZoomIn.mbEnabled, Engine().IsZoomUpPossible());
    EXPECT_EQ(hud.mZoomOut.mbEnabled, Engine().IsZoomDownPossible());

    // The view cone mode goes on and off.
    Press(hud.mViewCone);
    EXPECT_TRUE(messenger.IsViewConeMode());
    Press(hud.mViewCone);
    EXPECT_FALSE(messenger.IsViewConeMode());

    // Recording into the hero's first free slot, and stopping.
    HeardPC heard;
    Press(hud.mRecord);
    EXPECT_TRUE(messenger.IsRecording());
    Press(hud.mRecord);
    EXPECT_FALSE(messenger.IsRecording());

    // A click starts every character's quick actions, a right click deletes them.
    heard.Clear();
    Press(hud.mStartQuickActions);
    EXPECT_TRUE(heard.Got(OWsubTypePCMessage::MSG_START_MACRO, nullptr, 0));
    EXPECT_FALSE(heard.Got(OWsubTypePCMessage::MSG_DELETE_ALL_MACROS, nullptr, 0));
    Press(hud.mStartQuickActions, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(heard.Got(OWsubTypePCMessage::MSG_DELETE_ALL_MACROS, nullptr, 0));

    // The pointer resting on a button names it.
    Input().MoveTo(CentreOf(hud.mZoomIn.GetBox()));
    ASSERT_TRUE(RunUntil([&] { return Game().mpUI->IsTooltipShown(); }, 3s));
    EXPECT_EQ(Game().mpUI->GetTooltipText(), L"Zoom in");

    // Giving up asks first: the mission-state window grows from the quit button; no lets play go on.
    Run(1s);
    Input().MoveTo(CentreOf(hud.mQuitMission.GetBox()));
    Input().Click();
    Frame();
    ASSERT_NE(Game().mpMissionStateWindow, nullptr);
    ASSERT_TRUE(Game().IsMissionStateTransitionRunning());
    EXPECT_TRUE(Game().mpMissionStateWindow->IsOpening());
    {
        MenuInput input(Input());
        input.Tap(SDLK_ESCAPE).Play();
        ASSERT_TRUE(RunUntil([&] { return !Game().mpMissionStateWindow->IsEnabled(); }, 5s));
    }
    EXPECT_FALSE(Game().mbEnding);
    // Yes gives the mission up.
    Run(1s);
    Input().MoveTo(CentreOf(hud.mQuitMission.GetBox()));
    Input().Click();
    Frame();
    {
        MenuInput input(Input());
        input.ClickAt(CentreOf(ZEGeoBoundingBox2D(0, 0, ZEDrawManager::mpDrawManager->GetScreenWidth(),
                                                  ZEDrawManager::mpDrawManager->GetScreenHeight())) +
                      ZEGeoVector2D(-30, 50));
        for (int page = 0; page < 3; ++page)
            input.Tap(SDLK_RETURN);
        input.Play();
        RunUntil([&] { return Result() != 0; }, 10s);
    }
    EXPECT_TRUE(Game().mbEnding);
    EXPECT_NE(Result(), 0) << "the mission ended";
    Stop();
}

TEST_F(BarPlay, InTheHideoutTheCornerButtonsStartTheMissionAndOpenTheMap)
{
    ASSERT_EQ(PlayHideout(), 0);
    Run(200ms);
    OWWindowHUD& hud = *Game().mpHUD;
    EXPECT_EQ(hud.mStartMission.mwsTooltip, L"Start the mission");
    EXPECT_EQ(hud.mQuitMission.mwsTooltip, L"Campaign map");
    // With no mission chosen yet there is nothing to send the peasants for either.
    ASSERT_EQ(OWCampaign::mpCampaign->GetNextMission(), nullptr);
    Game().SetMenToBlazonConversionMode(true);
    EXPECT_EQ(hud.mStartMission.mwsTooltip, L"Send the peasants");
    EXPECT_FALSE(Game().mbStartButtonEnabled);
    Game().SetMenToBlazonConversionMode(false);
    EXPECT_EQ(hud.mStartMission.mwsTooltip, L"Start the mission");

    // The map button asks first; no leaves the hideout as it was.
    Run(200ms);
    ASSERT_TRUE(hud.mQuitMission.mbEnabled);
    Input().MoveTo(CentreOf(hud.mQuitMission.GetBox()));
    Input().Click();
    Frame();
    ASSERT_TRUE(Game().IsMissionStateTransitionRunning());
    {
        MenuInput input(Input());
        input.Tap(SDLK_ESCAPE).Play();
        ASSERT_TRUE(RunUntil([&] { return !Game().mpMissionStateWindow->IsEnabled(); }, 5s));
    }
    EXPECT_FALSE(Game().mbCampaignMapRequested);
    Stop();
}

// The sign over a head is masked at the foot of its own picture: over a man who stands before a wall, that
// foot lies behind the wall, and the wall covers the scroll as it covers whatever stands there.
TEST_F(HudPlay, TheScrollOverTheHostileManIsMaskedAtTheFootOfItsPicture)
{
    ASSERT_EQ(PlayRescue(), 0);
    Run(400ms);
    OWTitbits& titbits = *Engine().mpTitbits;
    OWElementActorNPC* carrier = nullptr;
    for (OWElementActorNPC* npc : Engine().marrayNPCs)
        if (titbits.TitbitExists(OWtitbitKind::CarriedScroll, npc))
            carrier = npc;
    ASSERT_NE(carrier, nullptr);
    // The gang has seen him: a blip carries no sign.
    if (carrier->mbBlip)
        carrier->RevealBlip();
    Engine().CenterOn(carrier);
    Run(200ms);

    // The same frame drawn with and without the scroll, the world standing still between the two.
    auto head = [&] {
        Game().Refresh(false, false);
        ZEPictureTarga picture;
        EXPECT_TRUE(picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen));
        const ZEGeoPoint3D stars = carrier->ComputeStarsPoint();
        const float zoom = Engine().mfZoom;
        const ZEGeoPoint2D at((stars.x - Engine().mViewOrigin.x) * zoom,
                              (stars.y - stars.z - Engine().mViewOrigin.y) * zoom);
        std::vector<uint16_t> pixels;
        for (int y = -30; y < 10; ++y)
            for (int x = -20; x < 20; ++x)
                pixels.push_back(
                    picture.GetPixel16(static_cast<uint16_t>(at.x + x), static_cast<uint16_t>(at.y + y)));
        return pixels;
    };
    const auto differing = [](const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
        size_t count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i] ? 1 : 0;
        return count;
    };
    const std::vector<uint16_t> masked = head();
    OWFastFindGrid* const grid = titbits.mpSprite->mpFastFindGrid;
    titbits.mpSprite->mpFastFindGrid = nullptr;
    const std::vector<uint16_t> unmasked = head();
    titbits.mpSprite->mpFastFindGrid = grid;
    titbits.RemoveTitbit(OWtitbitKind::CarriedScroll, carrier);
    const std::vector<uint16_t> without = head();
    EXPECT_GT(differing(unmasked, without), 40u) << "without the masks, the scroll is drawn over his head";
    EXPECT_EQ(differing(masked, without), 0u)
        << "the wall behind him covers the foot of the scroll's picture";
    Stop();
}

// Pointing at a requirement in the hideout outlines the PCs that have its action, in either form; for
// carrying, either way of carrying a body will do.
TEST_F(HudPlay, TheHideoutOutlinesThePCsThatHaveARequiredAction)
{
    ASSERT_EQ(PlayHideout(), 0);
    Run(200ms);
    OWEngine& engine = Engine();
    ASSERT_GE(engine.marrayPCs.Size(), 1u);
    OWElementActorPC* pc = engine.marrayPCs.Get(0);
    for (const OWaction action : {OWaction::Bow, OWaction::BramletCarry, OWaction::FarmerCarry})
        ASSERT_FALSE(pc->HasContextualAction(action)) << static_cast<int>(action);
    const struct
    {
        OWaction has;
        OWaction asked;
        bool outlined;
    } cases[] = {
        {OWaction::Bow, OWaction::Bow, true},
        {OWaction::Bow, OWaction::BramletCarry, false},
        {OWaction::FarmerCarry, OWaction::BramletCarry, true},
        {OWaction::FarmerCarry, OWaction::FarmerCarry, true},
        {OWaction::BramletCarry, OWaction::FarmerCarry, false},
    };
    for (const auto& each : cases) {
        pc->mulActions.fill(OWaction::None);
        pc->mulActions[0] = each.has;
        pc->mbOutlineRequested = false;
        engine.MarkPCWithAction(each.asked);
        EXPECT_EQ(pc->mbOutlineRequested, each.outlined)
            << static_cast<int>(each.has) << " asked " << static_cast<int>(each.asked);
    }
    Stop();
}
