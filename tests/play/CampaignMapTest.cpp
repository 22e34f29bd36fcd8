// The hideout's campaign map played as a player plays it: the map opens over the hideout, the pointer
// over a town shows its short description, a click opens the mission description, money buys a blazon,
// and a mission chosen there starts once the team is picked, the camp's save showing the camp; the camp's
// aims in the in-game menu move on with the choice. No marker or flag covers a town's name, and the first
// Escape after the map opens the menu.
#include "play/CampaignKept.h"
#include "play/Scenario.h"
#include "sampledata/art/SDCampaignArt.h"
#include "sampledata/text/SDMissionTexts.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWShortBriefings.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWMissionProfile.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEWidget.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::filesystem::path kPictures = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "campaign-pictures";

// The screen as it shows now, kept in the build folder.
void Shoot(const std::string& name)
{
    std::this_thread::sleep_for(400ms);
    ZEPictureTarga picture;
    std::filesystem::create_directories(kPictures);
    if (picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        picture.SaveToFile((kPictures / (name + ".tga")).string());
}

OWMission* MissionOfFile(const std::string& file, OWmissionType type)
{
    for (const OWMission& mission : OWCampaign::mpCampaign->GetMissions())
        if (mission.mpProfile->missionFile == file && mission.mpProfile->type == type)
            return const_cast<OWMission*>(&mission);
    return nullptr;
}

// The map stands in the middle of the screen; a point of the map's own picture on the screen.
ZEGeoPoint2D OnMap(float x, float y)
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D((screen.GetScreenWidth() - 629) / 2.0f + x,
                        (screen.GetScreenHeight() - 480) / 2.0f + y);
}

// The mission description, 496 by 463, centred too; its button row stands at 384.
ZEGeoPoint2D OnDescription(float x, float y)
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D((screen.GetScreenWidth() - 496) / 2.0f + x,
                        (screen.GetScreenHeight() - 463) / 2.0f + y);
}

// An aim of the in-game menu as the player reads it: its line, and whether a tick stands in the margin
// left of it.
struct ShownAim
{
    std::wstring text;
    bool ticked = false;
};

// The margin left of an aim's line, where the tick of a reached aim stands.
constexpr float kTickMargin = 15.0f;

std::vector<ShownAim> ShownAims()
{
    std::vector<ShownAim> aims;
    OWMenuScreen* screen = OWMenuScreen::GetLooping();
    if (screen == nullptr)
        return aims;
    for (const ZEFrameWnd* window : screen->GetUI().GetWindows())
        for (const ZEWidget* line : window->GetWidgets()) {
            if (line->mwsText.empty())
                continue;
            const ZEGeoPoint2D tickCorner(line->GetBox().GetMin().x - kTickMargin, line->GetBox().GetMin().y);
            const auto& widgets = window->GetWidgets();
            const bool ticked = std::any_of(widgets.begin(), widgets.end(), [&](const ZEWidget* widget) {
                return widget != line && widget->GetBox().GetMin() == tickCorner;
            });
            aims.push_back({line->mwsText, ticked});
        }
    return aims;
}

const ShownAim* FindAim(const std::vector<ShownAim>& aims, const std::wstring& text)
{
    const auto aim =
        std::find_if(aims.begin(), aims.end(), [&text](const ShownAim& shown) { return shown.text == text; });
    return aim != aims.end() ? &*aim : nullptr;
}

// Boxes of pixels, their far edges out, share a pixel.
bool Overlap(const ZEGeoBoundingBox2D& a, const ZEGeoBoundingBox2D& b)
{
    return a.GetMin().x < b.GetMax().x && b.GetMin().x < a.GetMax().x && a.GetMin().y < b.GetMax().y &&
           b.GetMin().y < a.GetMax().y;
}

class CampaignMap : public Scenario
{
protected:
    // The hideout after the first mission was won: the campaign offers what follows it. Without its
    // script unless asked, since the script opens the gang's report and waits for the player; with it,
    // the report and the welcome are read through.
    void EnterHideoutAfterTheRescue(bool withScript = false)
    {
        if (withScript) {
            ASSERT_EQ(PlayReadThrough("Hideout"), 0);
        } else {
            mbWithoutScript = true;
            ASSERT_EQ(Play("Hideout"), 0);
        }
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        MissionOfFile("Rescue", OWmissionType::Rescue)->mlStatus = OWmissionStatus::Won;
        campaign.SetARES(1);
        campaign.DetermineAccessibleMissions();
        campaign.SetValue(OWCampaignValue::Ransom, 300);
        campaign.SetValue(OWCampaignValue::Blazons, 0);
        // The pointer starts from the corner, where the input scripts count from.
        Input().MoveTo(ZEGeoPoint2D(0, 0));
        Frame();
    }
    // The map, as the hideout's map button asks for it; the frame that serves the request holds it open.
    void OpenMap()
    {
        OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_CAMPAIGN_MAP));
    }
};

}   // namespace

TEST_F(CampaignMap, FromTheHideoutAMissionIsReadBoughtForAndStarted)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWMission* pseudo = MissionOfFile("Impossible_mission", OWmissionType::Pseudo);
    OWMission* ambush = MissionOfFile("Ambush", OWmissionType::Ambush);
    ASSERT_NE(pseudo, nullptr);
    ASSERT_NE(ambush, nullptr);
    const uint16_t price = pseudo->muwBlazonPrice;

    OWMenuCampaignMap* map = nullptr;
    bool shortShown = false;
    std::wstring shortText;
    {
        MenuInput input(Input());
        // Over Caldwick's name: the short description follows the pointer.
        input.MoveTo(OnMap(458, 358)).Then([&] {
            map = Game().mpCampaignMap;
            if (map != nullptr) {
                shortShown = map->GetMenuScreen()->IsWindowDisplayed(&map->GetShortDescription());
                shortText = map->GetShortDescription().GetText();
            }
            Shoot("map-short-description");
        });
        // Its description, then money for a blazon: Buy is Return.
        input.ClickAt(OnMap(458, 358)).Then([] { Shoot("mission-description"); });
        input.ClickAt(OnDescription(223, 404)).Then([] { Shoot("buy-blazons"); });
        input.Tap(SDLK_RETURN).Then([] { Shoot("after-purchase"); });
        // Cancel leaves the map as it was; then the ambush at the first crossing is started.
        input.Tap(SDLK_ESCAPE);
        input.ClickAt(OnMap(230, 160)).Then([] { Shoot("ambush-description"); }).Tap(SDLK_RETURN);
        input.Play();
        OpenMap();
        Frame();
    }
    EXPECT_TRUE(shortShown) << "the short description shows beside the pointer";
    EXPECT_FALSE(shortText.empty());
    EXPECT_EQ(Game().mpCampaignMap, nullptr) << "the map is closed once a mission is chosen";
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), 300 - price);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 1);
    EXPECT_EQ(pseudo->muwBlazonPrice, price + pseudo->mpProfile->blazonPriceRise);
    EXPECT_EQ(campaign.GetNextMission(), ambush);

    // The player picks the team in the hideout and starts: the game goes on to the next mission.
    campaign.ResetMissionTeam();
    campaign.AddToMissionTeam(campaign.GetGang().front());
    OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_START_MISSION));
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
    EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::NextMission));
    EXPECT_FALSE(SavePath("Brackfell").empty());
}

// The player who hits Escape as soon as the map has closed on the mission he chose, and lets go of it
// once play goes on in the camp, gets the menu at once.
TEST_F(CampaignMap, EscapeHitRightAfterTheMapClosesOpensTheMenu)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    {
        MenuInput input(Input());
        input.ClickAt(OnMap(230, 160)).Tap(SDLK_RETURN).Play();
        OpenMap();
        Frame();
    }
    ASSERT_EQ(Game().mpCampaignMap, nullptr) << "the map closes on the chosen mission";
    bool menuOpened = false;
    {
        MenuInput input(Input());
        input.Then([&menuOpened] { menuOpened = true; }).Tap(SDLK_ESCAPE).Play();
        Input().KeyDown(SDLK_ESCAPE);
        Frame();
        Input().KeyUp(SDLK_ESCAPE);
        Run(400ms);
    }
    EXPECT_TRUE(menuOpened) << "the first Escape after the map";
    EXPECT_EQ(Result(), 0);
}

// The camp's aims in the in-game menu follow the player's steps: the menu opened as soon as the map has
// closed on a mission already names the team to pick, and once the world has run a second the choice of
// the mission is ticked there, the team's aim still open.
TEST_F(CampaignMap, TheCampsAimsMoveOnOnceAMissionIsChosen)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue(true);
    const OWShortBriefings& briefings = Engine().GetShortBriefings();
    const std::wstring choose = briefings.GetShortBriefingText({SDHideoutTexts::kChooseAMission, false});
    const std::wstring team = briefings.GetShortBriefingText({SDHideoutTexts::kPickTheTeam, false});
    ASSERT_NE(team, L"Invalid short briefing ID...") << "the camp's own text";
    {
        MenuInput input(Input());
        input.ClickAt(OnMap(230, 160)).Tap(SDLK_RETURN).Play();
        OpenMap();
        Frame();
    }
    ASSERT_NE(OWCampaign::mpCampaign->GetNextMission(), nullptr) << "a mission is chosen on the map";
    const auto menuAims = [this] {
        std::vector<ShownAim> aims;
        MenuInput input(Input());
        input.Then([&aims] { aims = ShownAims(); }).Tap(SDLK_ESCAPE).Play();
        Input().KeyDown(SDLK_ESCAPE);
        Frame();
        Input().KeyUp(SDLK_ESCAPE);
        Run(400ms);
        return aims;
    };

    const std::vector<ShownAim> atOnce = menuAims();
    EXPECT_NE(FindAim(atOnce, team), nullptr) << "the team's aim, as soon as the map has closed";
    Run(1s);
    const std::vector<ShownAim> later = menuAims();
    const ShownAim* chosen = FindAim(later, choose);
    const ShownAim* picked = FindAim(later, team);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(chosen->ticked) << "the mission is chosen";
    EXPECT_FALSE(picked->ticked) << "the team is yet to be picked";
    EXPECT_EQ(Result(), 0);
}

// The camp's own save, made when the player agrees to start the chosen mission, shows the camp as he
// left it: its picture is the view that the question stood over, drawn again without it.
TEST_F(CampaignMap, TheCampsSaveShowsTheCampWithoutTheQuestion)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    {
        MenuInput input(Input());
        input.ClickAt(OnMap(230, 160)).Tap(SDLK_RETURN).Play();
        OpenMap();
        Frame();
    }
    campaign.ResetMissionTeam();
    campaign.AddToMissionTeam(campaign.GetGang().front());
    Game().UpdateInformationBars();
    Run(200ms);
    ASSERT_TRUE(Game().mpStartMissionButton->mbEnabled) << "a team for the chosen mission";

    ClickAt(Game().mpStartMissionButton->GetBox().GetCenter());
    Frame();
    Input().MoveTo(ZEGeoPoint2D(0, 0));
    Frame();
    {
        MenuInput input(Input());
        input.ClickAt(MenuYesButton()).Play();
        RunUntil([this] { return Result() != 0; }, 5s);
    }
    ASSERT_EQ(Result(), static_cast<int>(OWGameOperationType::NextMission));
    const std::string save = SavePath("Brackfell");
    ASSERT_FALSE(save.empty());
    ZEPictureSixteen thumbnail;
    ASSERT_TRUE(thumbnail.LoadFromFile(save + "_t"));

    Game().Refresh(false, false);
    Engine().PerformSnapshot();
    const ZEPictureSixteen& camp = *Engine().mpSnapshot;
    ASSERT_EQ(thumbnail.GetWidth(), camp.GetWidth());
    ASSERT_EQ(thumbnail.GetHeight(), camp.GetHeight());
    uint32_t differing = 0;
    for (uint16_t y = 0; y < camp.GetHeight(); ++y)
        for (uint16_t x = 0; x < camp.GetWidth(); ++x)
            if (thumbnail.GetPixel16(x, y) != camp.GetPixel16(x, y))
                ++differing;
    // A blinking portrait or blazon may change between the two drawings; the question covered a sixth
    // of the picture.
    const uint32_t pixels = static_cast<uint32_t>(camp.GetWidth()) * camp.GetHeight();
    EXPECT_LT(differing, pixels / 100) << "of " << pixels << " pixels";
}

// How the player's hand clicks the start button of a mission's description.
enum class StartClick
{
    Plain,
    Double,                    // two clicks in quick succession
    PressAndReleaseTogether,   // both reach the menu in one pump
    AtOnce,                    // in one stroke from the map's town, as soon as the description opens
};

class CampaignMapStartClick : public CampaignMap, public ::testing::WithParamInterface<StartClick>
{};

// The player's own way to a mission: the camp's door button, its question agreed with a click, the tithe
// cart chosen on the map and started with the mouse. However the click comes, the map closes on it and
// the cart is the next mission.
TEST_P(CampaignMapStartClick, TheMapClosesWhenTheStartButtonIsClicked)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWMission* cart = MissionOfFile("Ambush", OWmissionType::Ambush);
    ASSERT_NE(cart, nullptr);
    const ZEGeoPoint2D crossing = OnMap(230, 160);
    // The first of the two buttons of a mission that asks for no blazons.
    const ZEGeoPoint2D start = OnDescription(223, 404);

    // The door is clicked in play; its question comes a few frames later, over the view.
    ClickAt(Game().mpQuitMissionButton->GetBox().GetCenter());
    Frame();
    Input().MoveTo(ZEGeoPoint2D(0, 0));
    Frame();
    {
        MenuInput input(Input());
        ZEEventDriver& hand = Input();
        input.ClickAt(MenuYesButton()).ClickAt(crossing);
        switch (GetParam()) {
        case StartClick::Plain: input.ClickAt(start); break;
        case StartClick::Double:
            input.MoveTo(start).Then([&hand] {
                hand.Click();
                std::this_thread::sleep_for(20ms);
                hand.Click();
            });
            break;
        case StartClick::PressAndReleaseTogether: input.MoveTo(start).Then([&hand] { hand.Click(); }); break;
        case StartClick::AtOnce:
            input.Then([&hand, crossing, start] {
                hand.Move(static_cast<int>(start.x - crossing.x), static_cast<int>(start.y - crossing.y));
                hand.Click();
            });
            break;
        }
        input.Play();
        RunUntil([&] { return Game().mpCampaignMap == nullptr && campaign.GetNextMission() == cart; }, 10s);
    }
    EXPECT_EQ(Game().mpCampaignMap, nullptr);
    EXPECT_EQ(campaign.GetNextMission(), cart);
    EXPECT_EQ(Result(), 0) << "play goes on in the camp, where the team is picked";
}

INSTANTIATE_TEST_SUITE_P(Timings, CampaignMapStartClick,
                         ::testing::Values(StartClick::Plain, StartClick::Double,
                                           StartClick::PressAndReleaseTogether, StartClick::AtOnce));

TEST_F(CampaignMap, TownNamesStayClearOfTheirMarkersAndFlags)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    // The last ARES state flags all five towns.
    OWCampaign::mpCampaign->SetARES(9);
    struct Town
    {
        size_t location;
        const char* name;
    };
    const Town towns[] = {{4, "Ostmere"}, {5, "Caldwick"}, {6, "Thornholt"}, {7, "Greymarch"}, {9, "Wyke"}};
    const size_t placesWithMarkers[] = {1, 2, 3, 4, 5, 6, 7, 9};
    struct Seen
    {
        std::string name;
        ZEGeoBoundingBox2D picture;
        ZEGeoBoundingBox2D nameBoard;
        bool flagShown = false;
        bool nameTakesClicks = false;
    };
    std::vector<Seen> seen;
    // Every marker and flag, shown now or not: each shows in some state of the campaign.
    std::vector<std::pair<std::string, ZEGeoBoundingBox2D>> laidOver;
    {
        MenuInput input(Input());
        input.Then([&] {
            OWMenuCampaignMap* map = Game().mpCampaignMap;
            if (map == nullptr)
                return;
            for (const Town& town : towns) {
                OWMenuCampaignMap::Location& location = map->GetLocation(town.location);
                const ZEGeoBoundingBox2D& picture = location.mButton.GetBox();
                const SDRect& board = SDCampaignArt::kNameBoard;
                const ZEGeoPoint2D corner = picture.GetMin();
                const ZEGeoBoundingBox2D nameBoard(ZEGeoPoint2D(corner.x + board.x0, corner.y + board.y0),
                                                   ZEGeoPoint2D(corner.x + board.x1, corner.y + board.y1));
                seen.push_back({town.name, picture, nameBoard, map->IsShown(location.mFlag),
                                location.mButton.IsInsideButton(nameBoard.GetCenter())});
                laidOver.emplace_back(std::string("the flag of ") + town.name, location.mFlag.GetBox());
            }
            for (const size_t place : placesWithMarkers)
                laidOver.emplace_back("the marker of place " + std::to_string(place),
                                      map->GetLocation(place).mBlazon.GetBox());
            Shoot("town-names");
        });
        input.ClickAt(OnMap(230, 160)).Tap(SDLK_RETURN);
        input.Play();
        OpenMap();
        Frame();
    }
    ASSERT_EQ(seen.size(), std::size(towns));
    for (const Seen& town : seen) {
        EXPECT_EQ(town.picture.GetMax().x - town.picture.GetMin().x, SDCampaignArt::kTownWidth) << town.name;
        EXPECT_EQ(town.picture.GetMax().y - town.picture.GetMin().y, SDCampaignArt::kTownHeight) << town.name;
        EXPECT_TRUE(town.flagShown) << town.name;
        EXPECT_TRUE(town.nameTakesClicks) << town.name << ": a click on the name chooses the town";
        for (const auto& [what, box] : laidOver)
            EXPECT_FALSE(Overlap(town.nameBoard, box)) << what << " covers the name of " << town.name;
    }
}

TEST_F(CampaignMap, BlazonsBoughtInFullWinThePseudoMissionAndItIsDebriefed)
{
    CampaignKept kept;
    EnterHideoutAfterTheRescue();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWMission* pseudo = MissionOfFile("Impossible_mission", OWmissionType::Pseudo);
    ASSERT_EQ(campaign.GetBlazonMission(), pseudo);
    const uint16_t needed = pseudo->mpProfile->blazonsRequired;
    ASSERT_GT(needed, 0);
    const std::filesystem::path folder = std::filesystem::current_path();
    bool debriefed = false;
    {
        MenuInput input(Input());
        input.ClickAt(OnMap(458, 358));
        for (uint16_t i = 0; i < needed; ++i)
            input.ClickAt(OnDescription(223, 404)).Tap(SDLK_RETURN);
        // The last blazon closes the description; half a second later the debriefing shows.
        input.Then([&] {
            std::this_thread::sleep_for(600ms);
            debriefed = campaign.GetLastPseudoMissionStatus() == 1;
            Shoot("pseudo-mission-debriefing");
        });
        // What the won mission opened: the last chance at the third crossing, offered alone.
        input.Tap(SDLK_RETURN).Then([] { Shoot("map-after-pseudo-mission"); });
        input.ClickAt(OnMap(366, 154)).Tap(SDLK_RETURN);
        input.Play();
        OpenMap();
        Frame();
    }
    EXPECT_EQ(pseudo->mlStatus, OWmissionStatus::Won);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0) << "the blazons are spent on the mission";
    EXPECT_EQ(campaign.GetLastPseudoMissionStatus(), 0) << "the debriefing shows once";
    EXPECT_EQ(std::filesystem::current_path(), folder) << "the working folder stays where it was";
    EXPECT_TRUE(debriefed) << "the won mission waits to be debriefed while the debriefing shows";
    EXPECT_EQ(Game().mpCampaignMap, nullptr);
    ASSERT_NE(campaign.GetNextMission(), nullptr);
    EXPECT_EQ(campaign.GetNextMission()->mpProfile->location, OWmissionLocation::Cross3);
}

TEST_F(CampaignMap, BlazonsGatheredInALevelWinThePseudoMissionAsTheLevelEnds)
{
    CampaignKept kept;
    ASSERT_EQ(Play(kYardMission), 0);
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    MissionOfFile("Rescue", OWmissionType::Rescue)->mlStatus = OWmissionStatus::Won;
    campaign.SetARES(1);
    campaign.DetermineAccessibleMissions();
    OWMission* pseudo = campaign.GetBlazonMission();
    ASSERT_NE(pseudo, nullptr);
    ASSERT_TRUE(pseudo->IsPseudo());
    const int32_t needed = pseudo->mpProfile->blazonsRequired;

    campaign.SetValue(OWCampaignValue::Blazons, needed - 1);
    Game().UpdateBlazons(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(pseudo->mlStatus, OWmissionStatus::NotPlayed) << "one blazon short";
    campaign.SetValue(OWCampaignValue::Blazons, needed);
    Game().UpdateBlazons(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(pseudo->mlStatus, OWmissionStatus::NotPlayed) << "only the level's end settles it";
    Game().UpdateBlazons(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(pseudo->mlStatus, OWmissionStatus::Won);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);
    EXPECT_EQ(campaign.GetLastPseudoMissionStatus(), 1) << "the map debriefs it when it next opens";
}
