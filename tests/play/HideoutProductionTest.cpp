// The hideout between missions played as a player plays it, by keys and clicks on its own screens: gang
// members sent to the workshops work while the gang is away and lay out what they made when it comes
// back from a won mission; peasants given up on the campaign map become blazons for the pseudo mission.
// The player sits on a thread of his own while the test's thread runs the game's frames at their pace.
#include "play/CampaignKept.h"
#include "play/HideoutSteps.h"
#include "play/Scenario.h"
#include "play/ViewScroll.h"

#include "game/campaign/OWBrackfellStat.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/elements/OWElementBonus.h"
#include "game/profiles/OWMissionProfile.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using HideoutSteps::GangMember;
using HideoutSteps::LaidOut;
using HideoutSteps::Sector;
using Type = OWSectorProductionType;

namespace {

const std::filesystem::path kPictures = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "hideout-pictures";

// The screen as it shows now, kept in the build folder.
void Shoot(const std::string& name)
{
    ZEPictureTarga picture;
    std::filesystem::create_directories(kPictures);
    if (picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        picture.SaveToFile((kPictures / (name + ".tga")).string());
}

// A wait of the player that never ended: his script stops there.
struct Stuck
{
    std::string mWhat;
};

// The player's hands, as the hideout's steps need them. Keys and clicks come far enough apart that none
// reads as a double press or a double click.
class Hands
{
public:
    explicit Hands(ZEEventDriver& input) : mInput(input) {}

    void Tap(SDLKey key)
    {
        mInput.KeyDown(key);
        std::this_thread::sleep_for(40ms);
        mInput.KeyUp(key);
        std::this_thread::sleep_for(key == mLastKey ? 600ms : 150ms);
        mLastKey = key;
    }

    void PointTo(const ZEGeoPoint2D& point)
    {
        const ZEGeoPoint2D at = ZEThreadedInput::mpointPosition;
        mInput.Move(static_cast<int>(point.x - at.x), static_cast<int>(point.y - at.y));
        std::this_thread::sleep_for(150ms);
    }

    void ClickAt(const ZEGeoPoint2D& point)
    {
        PointTo(point);
        mInput.Press(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(40ms);
        mInput.Release(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(600ms);
        mLastKey = SDLK_UNKNOWN;
    }

    // The arrow keys held until the place lies well inside the view, above the interface bar; then a
    // double click there.
    void ClickOnMap(const ZEGeoPoint2D& map)
    {
        for (int step = 0; step < 400; ++step) {
            const OWEngine* engine = OWEngine::mpEngine;
            if (engine == nullptr)
                return;
            const std::vector<SDLKey> keys = KeysTowards(*engine, map);
            if (keys.empty())
                break;
            for (const SDLKey key : keys)
                mInput.KeyDown(key);
            std::this_thread::sleep_for(80ms);
            for (const SDLKey key : keys)
                mInput.KeyUp(key);
            std::this_thread::sleep_for(40ms);
        }
        // Two clicks in quick succession: the one chosen runs there.
        PointTo(OnScreenOnceTheViewStands(map));
        for (int click = 0; click < 2; ++click) {
            mInput.Press(SDL_BUTTON_LEFT);
            std::this_thread::sleep_for(40ms);
            mInput.Release(SDL_BUTTON_LEFT);
            std::this_thread::sleep_for(40ms);
        }
        std::this_thread::sleep_for(600ms);
        mLastKey = SDLK_UNKNOWN;
    }

    void WaitFor(const std::string& what, const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                Shoot("stuck");
                throw Stuck{what};
            }
            std::this_thread::sleep_for(20ms);
        }
        std::this_thread::sleep_for(300ms);
    }

private:
    ZEEventDriver& mInput;
    SDLKey mLastKey = SDLK_UNKNOWN;
};

OWMission* MissionOfFile(const std::string& file, OWmissionType type)
{
    for (const OWMission& mission : OWCampaign::mpCampaign->GetMissions())
        if (mission.mpProfile->missionFile == file && mission.mpProfile->type == type)
            return const_cast<OWMission*>(&mission);
    return nullptr;
}

// The relics lying on show in the relic place's zone, in the order of the level's elements.
std::vector<OWobjectType> RelicsOnShow()
{
    std::vector<OWobjectType> shown;
    const OWSectorScript* zone = Sector(OWSectorProductionType::RelicPlace).GetScriptSector();
    if (zone == nullptr)
        return shown;
    for (OWElement* element : OWEngine::mpEngine->marrayElements) {
        const uint32_t kind = static_cast<uint32_t>(element->GetKind()) & 0xF;
        if (element->IsActive() && kind == static_cast<uint32_t>(OWelementKind::Object) &&
            zone->GetBoundingBox().IsInside(element->mSprite.mpointMapPosition))
            shown.push_back(static_cast<const OWElementObject*>(element)->GetObjectType());
    }
    return shown;
}

// The yes button of a question, below the middle of the screen.
ZEGeoPoint2D YesButton()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D(screen.GetScreenWidth() / 2.0f - 30, screen.GetScreenHeight() / 2.0f + 50);
}

class HideoutProduction : public Scenario
{
protected:
    // The hideout after the first mission was won, with friends and peasants in the gang.
    void SetUpTheGang()
    {
        Join({"Quellin", "Dunmolt", "Bramlet"});
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        // The hideout starts with nobody in the team.
        campaign.ResetMissionTeam();
        for (uint16_t kind : {0, 1})
            mPeasants.push_back(campaign.AddNewPeasantToGang(kind));
        // The rescue's three relics are the gang's.
        for (OWobjectType relic :
             {OWobjectType::RelicAmpulla, OWobjectType::RelicSpoon, OWobjectType::RelicCrown})
            campaign.AddRelicToCollection(relic);
        MissionOfFile("Rescue", OWmissionType::Rescue)->mlStatus = OWmissionStatus::Won;
        campaign.SetARES(1);
        campaign.DetermineAccessibleMissions();
        campaign.SetValue(OWCampaignValue::Blazons, 0);
    }

    // The hideout level started; its report, which its script opens at once, closed with Return after a
    // picture was taken of it.
    void EnterTheHideout(const std::string& picture)
    {
        std::atomic<bool> entered{false};
        std::thread reader([&] {
            while (!entered) {
                const OWGame* game = OWGame::mpInstance;
                if (game != nullptr && game->mbHideout && game->mbPostInitialized) {
                    std::this_thread::sleep_for(700ms);
                    Shoot(picture);
                    break;
                }
                std::this_thread::sleep_for(20ms);
            }
            while (!entered) {
                Input().Tap(SDLK_RETURN);
                std::this_thread::sleep_for(700ms);
            }
        });
        const int start = Play("Hideout");
        entered = true;
        reader.join();
        ASSERT_EQ(start, 0);
        // The pointer starts from the corner, where the steps count from.
        Input().MoveTo(ZEGeoPoint2D(0, 0));
        Frame();
    }

    // The player's script on his own thread while the frames run at the game's pace, until he is done.
    void PlayAlong(const std::function<void(Hands&)>& script)
    {
        Hands hands(Input());
        std::atomic<bool> done{false};
        std::optional<std::string> stuck;
        std::thread player([&] {
            std::this_thread::sleep_for(300ms);
            try {
                script(hands);
            } catch (const Stuck& failure) {
                stuck = failure.mWhat;
            }
            done = true;
        });
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            mlEnded = Frame();
            std::this_thread::sleep_until(start + kFrame);
        }
        player.join();
        EXPECT_FALSE(stuck.has_value()) << "the player waited in vain for " << stuck.value_or("");
    }

    std::vector<OWPCDescription*> mPeasants;
    std::atomic<int> mlEnded{0};   // the result of the last frame, read by the player
};

}   // namespace

TEST_F(HideoutProduction, WorkersLeftInTheWorkshopsMakeGoodsWhileTheGangWinsTheAmbush)
{
    const CampaignKept kept;
    SetUpTheGang();
    OWPCDescription* quellin = GangMember("Quellin");
    OWPCDescription* dunmolt = GangMember("Dunmolt");
    OWPCDescription* bramlet = GangMember("Bramlet");
    ASSERT_TRUE(quellin && dunmolt && bramlet);
    // A peasant hurt in the rescue goes to the infirmary.
    OWPCDescription* hurt = mPeasants[1];
    hurt->mStatus.mwLifePoints = 50;
    const uint32_t fightingBefore = HideoutSteps::Fighting(*bramlet);
    EnterTheHideout("hideout-first-report");
    // The hideout's script has bound every sector to its zone and given the workshops their points.
    for (const OWSectorProduction& sector : OWCampaign::mpCampaign->GetProductionSectors()) {
        EXPECT_NE(sector.GetScriptSector(), nullptr) << static_cast<int>(sector.GetType());
        EXPECT_EQ(sector.GetValue(), 100);
    }
    EXPECT_EQ(Sector(Type::Apples).GetPointCount(), 3u);

    // Quellin to the apples, whose specialist he is; Dunmolt and a peasant to the stones, which are not
    // Dunmolt's trade; Bramlet, the fighting master, to the fighting ground and the hurt peasant to the
    // infirmary. Then the ambush is chosen, the team picked and sent.
    PlayAlong([&](Hands& hands) {
        HideoutSteps::PutToWork(hands, quellin, Type::Apples, 0);
        HideoutSteps::PutToWork(hands, dunmolt, Type::Stones, 0);
        HideoutSteps::PutToWork(hands, mPeasants[0], Type::Stones, 1);
        HideoutSteps::PutToWork(hands, bramlet, Type::FightingTraining, 1);
        HideoutSteps::PutToWork(hands, hurt, Type::Infirmary, 1);
        Shoot("hideout-workers");
        HideoutSteps::ChooseOnTheMap(hands, HideoutSteps::kFirstCrossing);
        Shoot("hideout-ambush-chosen");
        HideoutSteps::PickTheTeam(hands);
        Shoot("hideout-team-picked");
        HideoutSteps::SetOut(hands, "the ambush", [this] { return mlEnded != 0; });
    });
    ASSERT_EQ(Result(), static_cast<int>(OWGameOperationType::NextMission));
    OWMission* ambush = MissionOfFile("Ambush", OWmissionType::Ambush);
    EXPECT_EQ(OWCampaign::mpCampaign->GetNextMission(), ambush);
    // As the gang left, each sector took down its workers and forgot the level.
    EXPECT_EQ(Sector(Type::Apples).GetOccupantCount(), 1u);
    EXPECT_EQ(Sector(Type::Stones).GetOccupantCount(), 2u);
    EXPECT_EQ(Sector(Type::Apples).GetSpecialist(), quellin);
    EXPECT_EQ(Sector(Type::Stones).GetSpecialist(), nullptr);
    EXPECT_EQ(Sector(Type::Apples).GetScriptSector(), nullptr);
    const ZEGeoPoint2D stood = Sector(Type::Apples).GetOccupants().front().mPosition;
    Stop();

    // The ambush, won: the win confirmed, the debriefing's pages each taken with a Return.
    OWMission* played = nullptr;
    {
        ASSERT_EQ(Play("Ambush"), 0);
        played = OWCampaign::mpCampaign->GetCurrentMission();
        MenuInput input(Input());
        input.ClickAt(YesButton()).TapUntilDone(SDLK_RETURN).Play();
        Engine().Win(true);
        ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 5s));
    }
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->mlStatus, OWmissionStatus::Won);
    Stop();

    // Back in the hideout the workshops have worked once: value 100 in thousandths of an item per worker,
    // times the mission's production value of 20, half as much again with the specialist.
    EnterTheHideout("hideout-report-after-the-ambush");
    const OWSectorProduction& apples = Sector(Type::Apples);
    const OWSectorProduction& stones = Sector(Type::Stones);
    EXPECT_EQ(apples.GetProducedAmount(), 3);
    EXPECT_EQ(stones.GetProducedAmount(), 4);
    EXPECT_EQ(Sector(Type::Arrows).GetProducedAmount(), 0) << "nobody worked there";
    // What they made lies at their points, five at most on each.
    const HideoutSteps::Laid laidApples = LaidOut(OWaction::Apple);
    const HideoutSteps::Laid laidStones = LaidOut(OWaction::Stone);
    EXPECT_EQ(laidApples.mulTotal, 3u);
    EXPECT_EQ(laidApples.mPiles, 1u);
    EXPECT_EQ(laidStones.mulTotal, 4u);
    // The workers stand where they stood, at work again.
    const OWElementActorPC* back = HideoutSteps::InTheLevel(quellin);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(HideoutSteps::AtWork(quellin, Type::Apples));
    EXPECT_TRUE(back->mSprite.mpointMapPosition.IsNear(stood, 1.0f));
    EXPECT_EQ(back->mulProductionKind, static_cast<uint32_t>(Type::Apples));
    // The fighting master trained himself, twice as hard as another would: value 100 in hundredths of a
    // point, times 20, times 2. The infirmary healed its patient by 100 hundredths times 20.
    EXPECT_EQ(HideoutSteps::Fighting(*bramlet), fightingBefore + 40);
    EXPECT_EQ(hurt->mStatus.mwLifePoints, 70);
    // The relics are on show, one at each of the relic place's points.
    EXPECT_EQ(RelicsOnShow(), OWCampaign::mpCampaign->GetCollectedRelics());
    // The report tells what each workshop made, and by how many hands.
    const std::wstring report = OWBrackfellStat({}).GetText();
    for (const OWSectorProduction* sector : {&apples, &stones})
        EXPECT_NE(report.find(OWBrackfellStat::GetAmmoText(*sector)), std::wstring::npos) << report.c_str();
    for (Type trained : {Type::FightingTraining, Type::Infirmary}) {
        std::wstring line;
        OWBrackfellStat::GetTrainHealText(Sector(trained), line);
        EXPECT_FALSE(line.empty());
        EXPECT_NE(report.find(line), std::wstring::npos) << report.c_str();
    }
    Shoot("hideout-goods-laid-out");

    // The gang leaves for the ford at the second crossing and loses it: nothing is made after it, and
    // the report says so instead of telling the ambush's goods again.
    const std::wstring madeBefore[] = {OWBrackfellStat::GetAmmoText(apples),
                                       OWBrackfellStat::GetAmmoText(stones)};
    OWCampaign::mpCampaign->SetDataToProductionSector();
    Stop();
    {
        ASSERT_EQ(Play("Ambush", 'T' | '1' << 8), 0);
        MenuInput input(Input());
        input.TapUntilDone(SDLK_RETURN).Play();
        Engine().mbLost = true;
        ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 5s));
    }
    Stop();
    EnterTheHideout("hideout-report-after-the-lost-ford");
    EXPECT_EQ(apples.GetProducedAmount(), 0);
    EXPECT_EQ(stones.GetProducedAmount(), 0);
    EXPECT_EQ(LaidOut(OWaction::Apple).mulTotal, 3u) << "the apples made before are still there";
    const std::wstring after = OWBrackfellStat({}).GetText();
    for (const std::wstring& made : madeBefore)
        EXPECT_EQ(after.find(made), std::wstring::npos) << after.c_str();
}

TEST_F(HideoutProduction, PeasantsGivenUpOnTheMapBecomeBlazonsForCaldwick)
{
    const CampaignKept kept;
    SetUpTheGang();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWMission* pseudo = MissionOfFile("Impossible_mission", OWmissionType::Pseudo);
    ASSERT_NE(pseudo, nullptr);
    ASSERT_EQ(pseudo->mpProfile->peasantsPerBlazon, 1);
    ASSERT_GT(pseudo->mpProfile->blazonsRequired, mPeasants.size()) << "the peasants alone win nothing yet";
    // A peasant at his last breath is hardly ever kept in reserve: he leaves the gang.
    mPeasants[0]->mStatus.mwLifePoints = 1;
    EnterTheHideout("hideout-before-the-conversion");

    bool converting = false;
    bool startEnabled = false;
    std::vector<OWPCDescription*> team;
    int32_t blazonsOnTheMap = -1;
    bool portraitsGone = false;
    PlayAlong([&](Hands& hands) {
        HideoutSteps::OfferPeasantsFor(hands, HideoutSteps::kCaldwick);
        converting = OWGame::mpInstance->mbMenToBlazon;
        Shoot("hideout-conversion");
        // Only the peasants can be chosen now: the whole gang's key chooses them alone.
        HideoutSteps::PickTheTeam(hands);
        team = campaign.GetMissionTeam();
        startEnabled = OWGame::mpInstance->mbStartButtonEnabled;
        Shoot("hideout-peasants-to-give-up");
        HideoutSteps::SetOut(hands, "the map again", HideoutSteps::MapShown);
        blazonsOnTheMap = campaign.GetValue(OWCampaignValue::Blazons);
        portraitsGone = std::none_of(mPeasants.begin(), mPeasants.end(), [](OWPCDescription* peasant) {
            return HideoutSteps::ShownPortrait(peasant) != nullptr;
        });
        Shoot("map-after-the-conversion");
        HideoutSteps::ChooseOnTheOpenMap(hands, HideoutSteps::kFirstCrossing);
    });
    EXPECT_TRUE(converting) << "the peasants button turns the conversion on";
    EXPECT_TRUE(startEnabled) << "the team holds peasants enough for a blazon";
    ASSERT_EQ(team.size(), mPeasants.size());
    for (OWPCDescription* member : team)
        EXPECT_FALSE(member->IsVIP());
    // Each peasant became a blazon and left the gang, for the reservists or for good.
    EXPECT_EQ(blazonsOnTheMap, static_cast<int32_t>(mPeasants.size()));
    EXPECT_TRUE(portraitsGone) << "the bar behind the map shows nobody who left";
    EXPECT_EQ(pseudo->mlStatus, OWmissionStatus::NotPlayed) << "a blazon is still missing";
    const auto& gang = campaign.GetGang();
    const auto& reservists = campaign.GetReservists();
    for (OWPCDescription* peasant : mPeasants) {
        EXPECT_EQ(std::count(gang.begin(), gang.end(), peasant), 0);
        const OWElementActorPC* pc = HideoutSteps::InTheLevel(peasant);
        EXPECT_TRUE(pc == nullptr || !pc->mbPlayable)
            << "a converted peasant is no longer at the player's orders";
    }
    EXPECT_EQ(std::count(reservists.begin(), reservists.end(), mPeasants[0]), 0);
    EXPECT_FALSE(OWGame::mpInstance->mbMenToBlazon);
    EXPECT_EQ(campaign.GetNextMission(), MissionOfFile("Ambush", OWmissionType::Ambush))
        << "the map chooses the next mission as before";

    // The player leaves the hideout without setting out, as for the main menu: its zones and points go
    // with it, and the next visit binds the sectors afresh.
    Stop();
    for (const OWSectorProduction& sector : campaign.GetProductionSectors()) {
        EXPECT_EQ(sector.GetScriptSector(), nullptr);
        EXPECT_EQ(sector.GetPointCount(), 0u);
    }
}
