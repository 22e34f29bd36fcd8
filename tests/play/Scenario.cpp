#include "play/Scenario.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "launcher/OWLauncher.h"
#include "launcher/OWStartUp.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Every scenario draws the same random numbers.
constexpr unsigned kSeed = 1;
// How long the pathfinder may take over the requests of one frame.
constexpr int kSettleMs = 5000;

}   // namespace

std::unique_ptr<TemporaryFolder> Scenario::smpHome;
std::unique_ptr<TemporaryFolder> Scenario::smpGameFolder;
std::unique_ptr<OWFrameHolder> Scenario::smpFrameHolder;
std::unique_ptr<OWLauncher> Scenario::smpLauncher;
std::unique_ptr<ZEEventDriver> Scenario::smpInput;

void Scenario::SetUpTestSuite()
{
    // A home of its own: no player, no settings, no saved game from elsewhere.
    smpHome = std::make_unique<TemporaryFolder>();
    setenv("HOME", smpHome->Path().c_str(), 1);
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
            std::filesystem::copy(entry.path(), data / "Configuration", std::filesystem::copy_options::recursive);
        else
            std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
    std::filesystem::current_path(smpGameFolder->Path());

    gGlobalOptions.SetStartValues();
    gGlobalOptions.bFullScreen = false;
    gGlobalOptions.bInputGrab = false;
    AddLanguageFolder();
    ASSERT_TRUE(CreateUserDirectories());
    smpFrameHolder = std::make_unique<OWFrameHolder>();
    smpLauncher = std::make_unique<OWLauncher>(*smpFrameHolder);
    smpLauncher->StartServices();
    smpInput = std::make_unique<ZEEventDriver>();
}

void Scenario::TearDownTestSuite()
{
    smpInput.reset();
    if (smpLauncher)
        smpLauncher->ShutDown();
    smpLauncher.reset();
    smpFrameHolder.reset();
    std::filesystem::current_path(TK_SAMPLE_DATA_ROOT);
    smpGameFolder.reset();
    smpHome.reset();
}

void Scenario::TearDown()
{
    Stop();
}

int Scenario::Play(const std::string& missionFile)
{
    Stop();
    // Every scenario starts without saved games.
    if (OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile()) {
        OWSaveGameManager& saves = player->GetSaveGames();
        while (saves.GetSaveGameCount() > 0)
            saves.RemoveSaveGame(0u);
    }
    std::srand(kSeed);
    OWCampaign* campaign = OWCampaign::mpCampaign;
    EXPECT_NE(campaign, nullptr);
    if (campaign == nullptr)
        return -1;
    const OWMissionProfile* profile = nullptr;
    for (const OWMission& mission : campaign->GetMissions())
        if (mission.mpProfile != nullptr && mission.mpProfile->missionFile == missionFile)
            profile = mission.mpProfile;
    EXPECT_NE(profile, nullptr) << missionFile;
    if (profile == nullptr)
        return -1;
    mpGame = std::make_unique<OWGame>(profile, OWSound::mpSound);
    mResult = mpGame->Begin();
    OWPathFinder::WaitUntilSettled(kSettleMs);
    return mResult;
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
    smpInput->Pump();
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
    smpInput->Tap(key);
}

void Scenario::ClickAt(const ZEGeoPoint2D& screen)
{
    smpInput->MoveTo(screen);
    smpInput->Click();
}

std::string Scenario::SavePath(const std::string& fileName)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        return {};
    OWSaveGame* save = profile->GetSaveGames().GetSaveGame(fileName);
    return save != nullptr ? save->GetFileName() : std::string();
}
