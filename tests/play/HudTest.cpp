// The game view's own windows and signs in play: the minimap opened from its button and clicked to move
// the view, the signs over the people of a mission, the requirements of the next mission in the
// hideout and the short briefings of the pause menu, each drawn at every screen size, with a picture of
// it kept in the build folder for a person to look at.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "sampledata/text/SDMissionTexts.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"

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
    int PlayRescue()
    {
        // The popup opens while the mission starts.
        MenuInput input(Input());
        for (int page = 0; page < 6; ++page)
            input.Tap(SDLK_RETURN);
        input.Play();
        return Play("Rescue");
    }
    // The hideout opens on the report of the gang's state.
    int PlayHideout()
    {
        MenuInput input(Input());
        for (int page = 0; page < 3; ++page)
            input.Tap(SDLK_RETURN);
        input.Play();
        return Play("Hideout");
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
