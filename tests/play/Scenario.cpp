#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "launcher/OWLauncher.h"
#include "launcher/OWStartUp.h"
#include "sampledata/level/SDChunkWriter.h"
#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraph.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Every scenario draws the same random numbers.
constexpr unsigned kSeed = 1;
// How long the pathfinder may take over the requests of one frame.
constexpr int kSettleMs = 5000;
// The status of a test program that the game ended in the middle of a scenario.
constexpr int kEndedInMidScenario = 1;

// The yard: one open floor of 1000 by 700 pixels with nobody in it.
constexpr uint16_t kYardWidth = 1000;
constexpr uint16_t kYardHeight = 700;
constexpr uint16_t kYardMinimapWidth = 100;
constexpr uint16_t kYardMinimapHeight = 70;
constexpr uint32_t kYardLevelId = 0x5944;
constexpr uint32_t kYardGroundMaterial = 3;
constexpr uint32_t kDayAmbiance = 1;
constexpr uint32_t kRootVersion = 2;
constexpr uint32_t kStaticVersion = 2;
constexpr uint32_t kMiscVersion = 3;
constexpr uint32_t kHeaderVersion = 4;
constexpr uint32_t kActorsVersion = 3;
constexpr uint32_t kSlotsVersion = 4;
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr int kSlotFlags = 10;
constexpr uint16_t kPixelBytes = 2;
constexpr uint8_t kGrey = 0x11;

void WritePicture(const std::filesystem::path& path, uint16_t width, uint16_t height)
{
    SDChunkWriter out;
    out.U16(width);
    out.U16(height);
    out.U32(0);
    const uint32_t size = uint32_t(width) * height * kPixelBytes;
    out.U32(size);
    out.Bytes(std::vector<uint8_t>(size, kGrey));
    ASSERT_TRUE(out.Write(path.string()));
}

void WriteYard(const std::filesystem::path& levels)
{
    WritePicture(levels / "Day/yard.map", kYardWidth, kYardHeight);
    WritePicture(levels / "Day/yard.min", kYardMinimapWidth, kYardMinimapHeight);

    SDLevelMap map;
    map.AddArea(0, SDOutline::Box(0, 0, kYardWidth, kYardHeight));
    SDPathGraph graph;
    graph.mLayers = {{{}}};
    SDChunkWriter proto;
    proto.Begin("MEUH", kRootVersion);
    proto.Begin("STAT", kStaticVersion);
    map.WriteMotionGridPart(proto);
    graph.Write(proto);
    proto.End();
    proto.Begin("SPOK", kMiscVersion);
    proto.U32(kYardLevelId);
    proto.U8(1);
    proto.U32(kYardGroundMaterial);
    proto.End();
    proto.End();
    ASSERT_TRUE(proto.Write((levels / (std::string(Scenario::kYardLevel) + ".owp")).string()));

    SDChunkWriter mission;
    mission.Begin("DUTY", kRootVersion);
    mission.Begin("FOOT", kHeaderVersion);
    mission.U32(kYardLevelId);
    mission.U32(kDayAmbiance);
    const std::string background = "yard";
    mission.U16(static_cast<uint16_t>(background.size()));
    mission.Bytes(std::vector<uint8_t>(background.begin(), background.end()));
    mission.U32(0);
    mission.End();
    // Start slots in the middle of the yard: the hero's first, then four around it for whoever else
    // the mission team holds.
    mission.Begin("BOYZ", kActorsVersion);
    mission.U16(1);
    mission.Begin("SCOT", kSlotsVersion);
    const int16_t offsets[][2] = {{0, 0}, {-100, -60}, {100, -60}, {-100, 60}, {100, 60}};
    mission.U16(static_cast<uint16_t>(std::size(offsets)));
    for (const auto& offset : offsets) {
        mission.U16(static_cast<uint16_t>(kYardWidth / 2 + offset[0]));
        mission.U16(static_cast<uint16_t>(kYardHeight / 2 + offset[1]));
        mission.U32(0);
        mission.U32(0);
        mission.U16(kNoIndex);
        mission.U16(map.SerialOfArea(0, 0));   // on the yard's floor, not in the default area
        mission.U16(0);
        mission.U32(0);
        for (int flag = 0; flag < kSlotFlags; ++flag)
            mission.U8(0);
        mission.U8(0);
        mission.U8(0);
    }
    mission.End();
    mission.End();
    mission.End();
    ASSERT_TRUE(mission.Write((levels / (std::string(Scenario::kYardMission) + ".owm")).string()));
}

}   // namespace

// Built in this order: the sprite bank, the launcher, whose services it starts, and the hands, which
// need the screen; torn down the other way round.
struct Scenario::Services
{
    Services() : mLauncher(mFrameHolder)
    {
        mLauncher.StartServices();
        mpInput = std::make_unique<ZEEventDriver>();
    }
    ~Services()
    {
        mpInput.reset();
        mLauncher.ShutDown();
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    OWFrameHolder mFrameHolder;
    OWLauncher mLauncher;
    std::unique_ptr<ZEEventDriver> mpInput;
};

std::unique_ptr<TemporaryFolder> Scenario::smpGameFolder;
Scenario::Services* Scenario::smpServices = nullptr;
bool Scenario::smbEndExpected = false;

// Runs at exit ahead of the exit work that the services registered as they started.
void Scenario::EndedInMidScenario()
{
    if (smpServices == nullptr || smbEndExpected)
        return;
    std::fprintf(stderr, "scenario: the game ended the process in the middle of the test\n");
    std::fflush(nullptr);
    std::_Exit(kEndedInMidScenario);
}

ZEEventDriver& Scenario::Input()
{
    return *smpServices->mpInput;
}

OWLauncher& Scenario::Launcher()
{
    return smpServices->mLauncher;
}

void Scenario::SetUpTestSuite()
{
    // A home of its own: no player, no settings, no saved game from elsewhere. A scenario played over
    // several processes names the home they share, which outlives each of them.
    const char* shared = std::getenv(kSharedHomeVariable);
    if (shared != nullptr && *shared != '\0')
        setenv("HOME", shared, 1);
    else
        setenv("HOME", FreshHome().c_str(), 1);
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        unsetenv(variable);

    // The sample Data, seen from a folder of the test's own: the campaign writes its compiled tables
    // beside its configuration, and screenshots go into the data folder, so those two are copies.
    smpGameFolder = std::make_unique<TemporaryFolder>();
    const std::filesystem::path sample = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "Data";
    const std::filesystem::path data = smpGameFolder->Path() / "Data";
    std::filesystem::create_directories(data);
    for (const auto& entry : std::filesystem::directory_iterator(sample)) {
        if (entry.path().filename() == "Configuration")
            std::filesystem::copy(entry.path(), data / "Configuration",
                                  std::filesystem::copy_options::recursive);
        else if (entry.path().filename() == "Levels")
            // A level folder of the test's own, so that the yard can lie beside the sample's levels.
            smpGameFolder->LinkFolder(entry.path(), "Data/Levels");
        else
            std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
    std::filesystem::current_path(smpGameFolder->Path());
    WriteYard(data / "Levels");

    gGlobalOptions.SetStartValues();
    // Each game would wait a second to make a console that shows nothing.
    gGlobalOptions.bEngineConsole = false;
    gGlobalOptions.bFullScreen = false;
    gGlobalOptions.bInputGrab = false;
    AddLanguageFolder();
    ASSERT_TRUE(CreateUserDirectories());
    smpServices = new Services();
    static const bool watched = std::atexit(&Scenario::EndedInMidScenario) == 0;
    ASSERT_TRUE(watched);
    // The yard is played as a mission of the campaign's own.
    OWCampaign::mpCampaign->ForceNextMission(kYardMission, kYardLevel, true);
}

void Scenario::TearDownTestSuite()
{
    delete smpServices;
    smpServices = nullptr;
    std::filesystem::current_path(TK_SAMPLE_DATA_ROOT);
    smpGameFolder.reset();
}

const std::filesystem::path& Scenario::FreshHome()
{
    // Read once, as the game reads it: the private home that the test program's main gave it. A program
    // with a main of its own, as the benchmarks, gets a folder of its own: the user's real home is never
    // the one emptied.
    static const char* const given = std::getenv(kTestProgramHomeVariable);
    static const std::unique_ptr<TemporaryFolder> own =
        given == nullptr || *given == '\0' ? std::make_unique<TemporaryFolder>() : nullptr;
    static const std::filesystem::path home = own != nullptr ? own->Path() : std::filesystem::path(given);
    for (const auto& entry : std::filesystem::directory_iterator(home))
        std::filesystem::remove_all(entry.path());
    return home;
}

void Scenario::TearDown()
{
    Stop();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    for (OWPCDescription* member : mJoined) {
        campaign.RemoveFromMissionTeam(member);
        campaign.RemoveFromGang(member);
    }
    mJoined.clear();
}

void Scenario::Join(std::initializer_list<const char*> keys)
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    const OWProfileManager& profiles = *OWProfileManager::GetInstance();
    for (const char* key : keys) {
        const OWCharacterProfile* profile = nullptr;
        for (size_t i = 0; i < profiles.GetCharacterCount(); ++i)
            if (const OWCharacterProfile* each = profiles.GetCharacter(static_cast<int32_t>(i));
                each != nullptr && each->key == key)
                profile = each;
        ASSERT_NE(profile, nullptr) << key;
        OWPCDescription* member = campaign.GetCharacter(profile);
        if (member == nullptr)
            member = campaign.AddToCharacters(
                std::make_unique<OWPCDescription>(profile, true, OWdifficulty::Normal));
        campaign.AddToGang(member);
        campaign.AddToMissionTeam(member);
        mJoined.push_back(member);
    }
}

OWElementActorPC* Scenario::Member(const std::string& key)
{
    for (OWElementActorPC* pc : Engine().marrayPCs)
        if (pc->mpProfile != nullptr && pc->mpProfile->key == key)
            return pc;
    ADD_FAILURE() << key << " is not in the mission";
    return nullptr;
}

int Scenario::Play(const std::string& missionFile, std::uint32_t missionId)
{
    Stop();
    // Every scenario starts without saved games, unless it plays on with those of an earlier process.
    OWPlayerProfile* player = mbKeepSaves ? nullptr : OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (player != nullptr) {
        OWSaveGameManager& saves = player->GetSaveGames();
        while (saves.GetSaveGameCount() > 0)
            saves.RemoveSaveGame(0u);
    }
    std::srand(kSeed);
    // The yards written by the tests have no script; the campaign's missions run theirs.
    gGlobalOptions.bScriptsEnabled =
        !mbWithoutScript &&
        std::filesystem::exists(gGlobalOptions.strLevelsFolder + "/" + missionFile + ".scb");
    OWCampaign* campaign = OWCampaign::mpCampaign;
    EXPECT_NE(campaign, nullptr);
    if (campaign == nullptr)
        return -1;
    const OWMissionProfile* profile = nullptr;
    for (const OWMission& mission : campaign->GetMissions())
        if (mission.mpProfile != nullptr && mission.mpProfile->missionFile == missionFile &&
            (missionId == 0 || mission.mpProfile->id == missionId))
            profile = mission.mpProfile;
    EXPECT_NE(profile, nullptr) << missionFile;
    if (profile == nullptr)
        return -1;
    // The mission becomes the campaign's current one, as the outer loop makes it.
    for (OWMission& mission : const_cast<std::deque<OWMission>&>(campaign->GetMissions()))
        if (mission.mpProfile == profile)
            campaign->ForceNextMission(&mission);
    campaign->DetermineNextMission();
    mpGame = std::make_unique<OWGame>(profile, OWSound::mpSound);
    mResult = mpGame->Begin();
    OWPathFinder::WaitUntilSettled(kSettleMs);
    // The first frame forgets the input of the start, as after any modal wait; scenarios start after it.
    if (mResult == 0)
        Frame();
    return mResult;
}

int Scenario::PlayReadThrough(const std::string& missionFile)
{
    MenuInput input(Input());
    input.TapUntilDone(SDLK_RETURN).Play();
    return Play(missionFile);
}

void Scenario::Stop()
{
    mpGame.reset();
    mResult = 0;
}

OWEngine& Scenario::Engine()
{
    return *mpGame->mpEngine;
}

int Scenario::Frame()
{
    if (mpGame == nullptr || mResult != 0)
        return mResult;
    Input().Pump();
    mResult = mpGame->RunFrame();
    OWPathFinder::WaitUntilSettled(kSettleMs);
    return mResult;
}

bool Scenario::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds time)
{
    for (auto played = std::chrono::milliseconds(0); played <= time; played += kFrame) {
        if (condition())
            return true;
        if (Frame() != 0)
            return condition();
    }
    return false;
}

void Scenario::Run(std::chrono::milliseconds time)
{
    RunUntil([] { return false; }, time);
}

void Scenario::Tap(SDLKey key)
{
    Input().Tap(key);
}

void Scenario::ClickAt(const ZEGeoPoint2D& screen)
{
    Input().MoveTo(screen);
    Input().Click();
}

bool Scenario::CenterOnMap(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen)
{
    Engine().CenterOn(map);
    Run(120ms);
    return Engine().MapToScreen(map, screen);
}

void Scenario::ClickOnMap(const ZEGeoPoint2D& map)
{
    ZEGeoPoint2D screen;
    ASSERT_TRUE(CenterOnMap(map, screen));
    Input().MoveTo(screen);
    Run(200ms);
    Input().Click();
    Run(120ms);
}

void Scenario::Pause()
{
    std::this_thread::sleep_for(600ms);
    Run(800ms);
}

ZEGeoPoint2D Scenario::MenuCentre()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D(screen.GetScreenWidth() / 2.0f, screen.GetScreenHeight() / 2.0f);
}

ZEGeoPoint2D Scenario::MenuYesButton()
{
    return MenuCentre() + ZEGeoVector2D(-30, 50);
}

ZEGeoPoint2D Scenario::MenuRestartButton()
{
    return MenuCentre() + ZEGeoVector2D(-248 + 70, -231 + 404);
}

std::string Scenario::SavePath(const std::string& fileName)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        return {};
    OWSaveGame* save = profile->GetSaveGames().GetSaveGame(fileName);
    return save != nullptr ? save->GetFileName() : std::string();
}

void Scenario::Choose(OWElementActorPC* pc)
{
    const OWPortraitBar& bar = *Game().mpPortraitBar;
    for (size_t place = 0; place + bar.mulFirstShown < bar.mShown.size() && place < std::size(kPortraitKeys);
         ++place)
        if (bar.mShown[bar.mulFirstShown + place]->mpCharacter == pc) {
            Tap(kPortraitKeys[place]);
            Run(200ms);
            return;
        }
    ADD_FAILURE() << "no portrait key for " << pc->mpProfile->key;
}
