// The sample campaign played through the launcher's own outer loop, as a new player plays it. The main
// menu asks for his name; Play starts the first mission, which is won with the mouse and the keys alone:
// the hero frees his friends at the stocks and picks up the three relics of the castle yard. In the
// hideout three of the gang are sent to work in the workshops and on the fighting ground, the campaign
// map sells a blazon for the pseudo mission and offers the ambush, and the team is picked from the
// gang's portraits; the ambush is given up, restarted from its debriefing and won, and the workers have
// made their goods once. The player quits to the menu and leaves the game. Started again, the game
// continues the saved campaign, goods and all: the pseudo mission's blazons are bought in full, its
// last chance is played, after which the workers have made as much again, and in the attack on
// Greymarch the hero walks to the yard's four relics once the console has put the garrison out of
// action. The campaign is won: the outro film shows, and the seven relics bring the epilogue, after
// which the game goes back to the main menu. Missions after the first are won through the console. The
// outer loop holds the test's thread; the player sits on a thread of his own and waits for what he
// would see before he gives the next input.
#include "play/HideoutSteps.h"
#include "play/Scenario.h"
#include "play/ShownTexts.h"
#include "play/ViewScroll.h"
#include "support/MenuInput.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementBonus.h"
#include "game/hud/OWPortraitBar.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "launcher/OWLauncher.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using HideoutSteps::GameRuns;
using HideoutSteps::kCaldwick;
using HideoutSteps::kFirstCrossing;
using HideoutSteps::MapShown;
using HideoutSteps::Middle;
using HideoutSteps::OnDescription;
using HideoutSteps::OnMap;

namespace {

// The first mission: by the stocks, inside the zone that frees the captives; the corner of the street
// where the gang leaves the town, inside the way out.
const ZEGeoPoint2D kStocks(1300, 440);
const ZEGeoPoint2D kWayOut(380, 1280);
constexpr size_t kGangWhenFreed = 6;
// The keys of the sample key preset: the first portrait, the whole gang.
constexpr SDLKey kFirstPortrait = SDLK_1;
constexpr SDLKey kWholeGang = SDLK_q;
// Keys and clicks come this far apart, so that none reads as a double press or a double click.
constexpr auto kApart = 600ms;
constexpr auto kHeld = 40ms;
// A level loaded and at play, its opening closed, within this long even on a slow build.
constexpr auto kUntilAtPlay = 60s;
// How long the player looks for a menu's loop to read his keys before he looks at the game again.
constexpr std::uint32_t kMenuLookMs = 2000;
// What shows has this long to settle before the player answers it.
constexpr auto kSettle = 300ms;

// The game running now, null between missions; read from the player's thread while the outer loop
// holds the test's.
OWGame* RunningGame()
{
    return OWGame::mpInstance;
}

std::string RunningMission()
{
    const OWGame* game = RunningGame();
    return game != nullptr && game->mpMissionProfile != nullptr ? game->mpMissionProfile->missionFile
                                                                : std::string();
}

// A mission has left its opening behind once it has played a second. Its own frames count: the
// campaign's playing time still holds the last mission's while the next level loads.
constexpr uint32_t kFramesPerSecond = 25;
bool Playing(const std::string& mission)
{
    const OWGame* game = RunningGame();
    return game != nullptr && game->mpMissionProfile != nullptr &&
           game->mpMissionProfile->missionFile == mission && game->mulPlayedFrames >= kFramesPerSecond;
}

ZEGeoPoint2D Centre()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D(screen.GetScreenWidth() / 2.0f, screen.GetScreenHeight() / 2.0f);
}

// The yes button of a question, below the middle of the screen.
ZEGeoPoint2D YesButton()
{
    return Centre() + ZEGeoVector2D(-30, 50);
}

// The time each step of the play was reached, told on the way so that a slow step shows.
const auto gPlayStart = std::chrono::steady_clock::now();
void Lap(const std::string& step)
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gPlayStart);
    std::fprintf(stderr, "%6.1f s  %s\n", seconds.count() / 1000.0, step.c_str());
}

// The player: his hands on the keys and the mouse, and his eyes on the screen. A step that never comes
// ends the process with a failure, since the outer loop would wait for him for ever.
class Player
{
public:
    explicit Player(ZEEventDriver& input) : mInput(input) {}
    ~Player()
    {
        if (mThread.joinable())
            mThread.join();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Play(std::function<void(Player&)> script)
    {
        mThread = std::thread([this, script = std::move(script)] {
            std::this_thread::sleep_for(kSettle);
            script(*this);
        });
    }

    void WaitFor(const std::string& what, const std::function<bool()>& condition,
                 std::chrono::seconds time = 30s)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                const OWCampaign* campaign = OWCampaign::mpCampaign;
                std::fprintf(stderr, "The campaign stuck in %s: %s never came (ARES %d, %zu relics).\n",
                             RunningMission().c_str(), what.c_str(), campaign->GetARES(),
                             campaign->GetCollectedRelics().size());
                // What the player saw then, kept in the build folder.
                ZEPictureTarga picture;
                if (picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
                    picture.SaveToFile(std::string(TK_SAMPLE_DATA_ROOT) + "/campaign-stuck.tga");
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
            std::this_thread::sleep_for(20ms);
        }
        Lap(what);
        std::this_thread::sleep_for(kSettle);
    }

    // The running game's menu reads the keys: the level has played a frame, as a continued game does
    // only once its save is loaded, and the game's pump goes on while its frames stand still. Keys given
    // while a level loads or while a menu is being built are forgotten, as the player's are.
    void WaitForTheMenu(const std::string& what)
    {
        const auto frames = [] {
            const OWGame* game = RunningGame();
            return game != nullptr ? game->mulPlayedFrames : 0;
        };
        const auto never = [] { return false; };
        WaitFor(
            what, [&] { return frames() > 0 && ModalLoopReads(mInput, frames, never, kMenuLookMs); },
            kUntilAtPlay);
    }

    void Tap(SDLKey key, Uint16 unicode = 0)
    {
        mInput.KeyDown(key, unicode);
        std::this_thread::sleep_for(kHeld);
        mInput.KeyUp(key);
        std::this_thread::sleep_for(key == mLastKey ? kApart : 150ms);
        mLastKey = key;
    }

    void Type(const std::string& text)
    {
        for (char c : text) {
            mInput.KeyDown(static_cast<SDLKey>(c), static_cast<Uint16>(c));
            std::this_thread::sleep_for(kHeld);
            mInput.KeyUp(static_cast<SDLKey>(c));
            std::this_thread::sleep_for(30ms);
        }
        mLastKey = SDLK_UNKNOWN;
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
        std::this_thread::sleep_for(kHeld);
        mInput.Release(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(kApart);
    }

    // The arrow keys held until the map point lies well inside the view, above the interface bar; then
    // the pointer rests on it and double clicks.
    void ClickOnMap(const ZEGeoPoint2D& map)
    {
        if (!BringIntoSight(map))
            return;
        // Two clicks in quick succession: the gang runs there.
        PointTo(OnScreenOnceTheViewStands(map));
        for (int click = 0; click < 2; ++click) {
            mInput.Press(SDL_BUTTON_LEFT);
            std::this_thread::sleep_for(kHeld);
            mInput.Release(SDL_BUTTON_LEFT);
            std::this_thread::sleep_for(kHeld);
        }
        std::this_thread::sleep_for(kApart);
    }

    // The pointer rests on a map point, brought into sight first.
    void PointToMap(const ZEGeoPoint2D& map)
    {
        if (BringIntoSight(map))
            PointTo(OnScreenOnceTheViewStands(map));
    }

    // The arrow keys held until the map point lies well inside the view, or the view stops at the edge of
    // the map; false when no mission runs.
    bool BringIntoSight(const ZEGeoPoint2D& map)
    {
        ZEGeoPoint2D shown = OnScreen(map);
        for (int step = 0, stopped = 0; step < 400 && stopped < 3; ++step) {
            const OWEngine* engine = OWEngine::mpEngine;
            if (engine == nullptr)
                return false;
            const std::vector<SDLKey> keys = KeysTowards(*engine, map);
            if (keys.empty())
                break;
            const ZEGeoPoint2D now = OnScreen(map);
            stopped = step > 0 && now.x == shown.x && now.y == shown.y ? stopped + 1 : 0;
            shown = now;
            for (const SDLKey key : keys)
                mInput.KeyDown(key);
            std::this_thread::sleep_for(80ms);
            for (const SDLKey key : keys)
                mInput.KeyUp(key);
            std::this_thread::sleep_for(40ms);
        }
        return true;
    }

private:
    ZEEventDriver& mInput;
    SDLKey mLastKey = SDLK_UNKNOWN;
    std::thread mThread;
};

size_t Gang()
{
    size_t playable = 0;
    if (const OWEngine* engine = OWEngine::mpEngine)
        for (const OWElementActorPC* pc : engine->marrayPCs)
            playable += pc->mbPlayable ? 1 : 0;
    return playable;
}

// The word that opens the console's developer commands on this machine.
constexpr const char* kUnlockWord = "open";

class CampaignThrough : public Scenario
{
protected:
    void SetUp() override
    {
        gGlobalOptions.bScriptsEnabled = true;
        std::string word = kUnlockWord;
        std::transform(word.begin(), word.end(), word.begin(), ::toupper);
        setenv("TARLENKESTROW_CONSOLE_DIGEST",
               Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(word.c_str())).hex_digest().c_str(),
               1);
    }
    void TearDown() override
    {
        Scenario::TearDown();
        unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
    }
};

// Where the gang members at the player's orders stand now.
std::vector<ZEGeoPoint2D> GangPlaces()
{
    std::vector<ZEGeoPoint2D> places;
    if (const OWEngine* engine = OWEngine::mpEngine)
        for (const OWElementActorPC* pc : engine->marrayPCs)
            if (pc->mbPlayable)
                places.push_back(pc->GetPositionGround());
    return places;
}

// The gang chosen with its key and sent to a place of the map; chosen and sent again while none of it
// sets off, as a player does when his first click went astray.
void Send(Player& player, SDLKey choose, const ZEGeoPoint2D& map)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::vector<ZEGeoPoint2D> before = GangPlaces();
        player.Tap(choose);
        player.ClickOnMap(map);
        const auto end = std::chrono::steady_clock::now() + 1500ms;
        while (std::chrono::steady_clock::now() < end) {
            if (GangPlaces() != before)
                return;
            std::this_thread::sleep_for(40ms);
        }
    }
}

// Every popup, sentence and debriefing page that holds the game, closed with Return as soon as it shows,
// until the condition holds.
void CloseWhatShowsUntil(Player& player, const std::string& what, const std::function<bool()>& condition,
                         std::chrono::seconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (!condition() && std::chrono::steady_clock::now() < end) {
        if (!GameRuns() && RunningGame() != nullptr)
            player.Tap(SDLK_RETURN);
    }
    player.WaitFor(what, condition, 1s);
}

// What the player last read of the soldiers he spared, on a debriefing page, from the first words of
// the sentence to its full stop.
const std::wstring kSparedWords = L"You spared ";
std::wstring gSparedRead;

// A popup or a page read, then closed with Return.
void ReadAndClose(Player& player)
{
    for (const std::wstring& text : ShownTexts()) {
        const size_t at = text.find(kSparedWords);
        if (at != std::wstring::npos)
            gSparedRead = text.substr(at, text.find(L'.', at) - at + 1);
    }
    player.Tap(SDLK_RETURN);
}

// The gang sent on until the condition holds, every popup and page read and closed on the way. A
// member whose walk a popup or a guard broke off is sent on again.
void SendUntil(Player& player, SDLKey choose, const ZEGeoPoint2D& place, const std::string& what,
               const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 6 && !condition(); ++attempt) {
        if (RunningMission() == "Rescue" && GameRuns())
            Send(player, choose, place);
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < end)
            if (!GameRuns() && RunningGame() != nullptr)
                ReadAndClose(player);
    }
    player.WaitFor(what, condition, 1s);
}

// What the screen shows, kept in the build folder to be looked at; how many of its pixels are not black.
size_t Shoot(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "campaign-pictures";
    std::filesystem::create_directories(folder);
    ZEPictureTarga picture;
    if (!picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        return 0;
    picture.SaveToFile((folder / (name + ".tga")).string());
    size_t lit = 0;
    for (uint32_t y = 0; y < picture.GetHeight(); ++y)
        for (uint32_t x = 0; x < picture.GetWidth(); ++x)
            lit += picture.GetPixel16(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) != 0 ? 1 : 0;
    return lit;
}

size_t CollectedRelics()
{
    return OWCampaign::mpCampaign->GetCollectedRelics().size();
}

// Where the player's eye falls on each relic still lying in the running mission, on the map's picture:
// of the points of its picture that it covers, the one nearest the picture's middle. A relic far out of
// sight has not been drawn yet: it is given by the middle of its picture, and drawn is false.
std::vector<ZEGeoPoint2D> RelicsOnTheMap(bool& drawn)
{
    std::vector<ZEGeoPoint2D> relics;
    drawn = true;
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return relics;
    for (const OWElement* element : engine->marrayElements) {
        const auto* bonus = dynamic_cast<const OWElementBonus*>(element);
        if (bonus == nullptr || !bonus->IsRelic() || !bonus->IsActive() || bonus->mbTaken)
            continue;
        const OWSprite& sprite = bonus->mSprite;
        const ZEGeoPoint2D corner = sprite.mpointSpritePosition + sprite.GetCurrentOffset();
        const float width = sprite.GetCurrentSpriteWidth();
        const float height = sprite.GetCurrentSpriteHeight();
        const ZEGeoPoint2D middle = corner + ZEGeoVector2D(width / 2, height / 2);
        ZEGeoPoint2D point = middle;
        float nearest = -1;
        for (float y = 0; y < height; ++y)
            for (float x = 0; x < width; ++x) {
                const ZEGeoPoint2D at = corner + ZEGeoVector2D(x, y);
                const float distance = std::hypot(at.x - middle.x, at.y - middle.y);
                if ((nearest < 0 || distance < nearest) && bonus->IsPixelOfElement(at)) {
                    nearest = distance;
                    point = at;
                }
            }
        drawn = drawn && nearest >= 0;
        relics.push_back(point);
    }
    return relics;
}

// Gang members chosen one by one with the keys of their portraits, each sent with a click to a relic of
// his own, until the campaign holds that many. The relics are brought into sight first; while the gang
// walks the player watches, and sends it again when it stands still with relics left.
void PickUpTheRelics(Player& player, size_t wanted)
{
    for (int round = 0; round < 6 && CollectedRelics() < wanted; ++round) {
        bool drawn = false;
        std::vector<ZEGeoPoint2D> relics = RelicsOnTheMap(drawn);
        if (relics.empty())
            break;
        if (!drawn) {
            player.BringIntoSight(relics.front());
            std::this_thread::sleep_for(kSettle);
            relics = RelicsOnTheMap(drawn);
        }
        Lap("to " + std::to_string(relics.size()) + " relics");
        for (size_t member = 0; member < relics.size() && member < std::size(Scenario::kPortraitKeys);
             ++member) {
            player.Tap(Scenario::kPortraitKeys[member]);
            player.ClickOnMap(relics[member]);
        }
        const auto end = std::chrono::steady_clock::now() + 90s;
        std::vector<ZEGeoPoint2D> places = GangPlaces();
        int still = 0;
        while (CollectedRelics() < wanted && std::chrono::steady_clock::now() < end && still < 6) {
            if (!GameRuns() && RunningGame() != nullptr) {
                player.Tap(SDLK_RETURN);
                continue;
            }
            const std::vector<ZEGeoPoint2D> now = GangPlaces();
            still = now == places ? still + 1 : 0;
            places = now;
        }
    }
    player.WaitFor(
        std::to_string(wanted) + " relics", [wanted] { return CollectedRelics() >= wanted; }, 1s);
}

// The rescue's three relics lie in the open yard, the attack's four in its far corner.
constexpr size_t kRescueRelics = 3;
constexpr size_t kRelics = 7;
// The attack's four relics lie in the castle yard's far corner; the gang is put down in a row just west of
// them with the developer's teleport key.
const ZEGeoPoint2D kBesideTheRelics(1780, 200);
constexpr SDLKey kTeleportKey = SDLK_F12;

// The first mission, by mouse and keys alone: the hero to the stocks, the freed friends to the yard's
// relics, the gang back to the street. The question whether to leave, the debriefing's pages and the
// hideout's report are each answered with Return.
void WinTheRescue(Player& player)
{
    player.WaitFor("the first mission", [] { return RunningMission() == "Rescue"; });
    CloseWhatShowsUntil(
        player, "the first mission's play", [] { return Playing("Rescue"); }, 30s);
    SendUntil(player, kFirstPortrait, kStocks, "the captives freed", [] { return Gang() >= kGangWhenFreed; });
    CloseWhatShowsUntil(player, "the freed gang at play", GameRuns, 10s);
    PickUpTheRelics(player, kRescueRelics);
    SendUntil(player, kWholeGang, kWayOut, "the hideout", [] { return Playing("Hideout"); });
}

// Places on the campaign map besides the hideout's own: the third crossing, and Greymarch, which the
// last mission attacks.
const ZEGeoPoint2D kThirdCrossing(366, 154);
const ZEGeoPoint2D kGreymarch(352, 278);
// The money button of a pseudo mission's description; the restart button of a debriefing, which is
// as large and stands where the description does.
const ZEGeoPoint2D kMoneyButton(223, 404);
const ZEGeoPoint2D kRestartButton(70, 404);

// The mission given up with the game view's quit button, its question agreed with Return, until the
// condition holds.
void GiveUp(Player& player, const std::string& what, const std::function<bool()>& condition)
{
    player.WaitFor("the game view", GameRuns);
    player.ClickAt(Middle(*RunningGame()->mpQuitMissionButton));
    CloseWhatShowsUntil(player, what, condition, kUntilAtPlay);
}

// The console opened with its key, a line typed and run; a line that does not close it is followed by an
// empty one.
void Console(Player& player, const std::string& line, bool closesItself)
{
    player.WaitFor("the game view", GameRuns);
    player.Tap(SDLK_F1);
    player.Type(line);
    player.Tap(SDLK_RETURN, '\r');
    if (!closesItself)
        player.Tap(SDLK_RETURN, '\r');
}

// Who stays in the hideout to work while the team is away, and where: Ysmere in the healing workshop,
// whose specialist she is, one peasant in the kitchen and another on the fighting ground.
const struct
{
    const char* key;
    OWSectorProductionType sector;
} kWorkers[] = {
    {"Ysmere", OWSectorProductionType::Healing},
    {"FellhandA", OWSectorProductionType::Food},
    {"FellhandB", OWSectorProductionType::FightingTraining},
};
constexpr size_t kTrainee = 2;

bool StaysAtWork(const OWPCDescription* member)
{
    return std::any_of(std::begin(kWorkers), std::end(kWorkers),
                       [member](const auto& worker) { return member->mpProfile->key == worker.key; });
}

// The team for every mission: the gang's first members in its order, those left at work apart.
std::vector<OWPCDescription*> TheTeam()
{
    std::vector<OWPCDescription*> team;
    for (OWPCDescription* member : OWCampaign::mpCampaign->GetGang())
        if (!StaysAtWork(member) && team.size() < OWPortraitBar::kPlaceCount)
            team.push_back(member);
    return team;
}

// What the hideout shows of its workers' work: the goods laid out at the healing workshop's and the
// kitchen's points, what the trainee has learnt of fighting, and whether each worker stands in his
// sector again.
struct WorkDone
{
    HideoutSteps::Laid mHealing;
    HideoutSteps::Laid mFood;
    uint32_t mulFighting = 0;
    bool mbAtWork = false;
};

WorkDone TheWorkDone()
{
    WorkDone shown;
    shown.mHealing = HideoutSteps::LaidOut(OWaction::Heal);
    shown.mFood = HideoutSteps::LaidOut(OWaction::Eat);
    if (const OWPCDescription* trainee = HideoutSteps::GangMember(kWorkers[kTrainee].key))
        shown.mulFighting = HideoutSteps::Fighting(*trainee);
    shown.mbAtWork = std::all_of(std::begin(kWorkers), std::end(kWorkers), [](const auto& worker) {
        OWPCDescription* member = HideoutSteps::GangMember(worker.key);
        return member != nullptr && HideoutSteps::AtWork(member, worker.sector);
    });
    return shown;
}

OWMission* MissionOfType(OWmissionType type)
{
    for (const OWMission& mission : OWCampaign::mpCampaign->GetMissions())
        if (mission.mpProfile->type == type)
            return const_cast<OWMission*>(&mission);
    return nullptr;
}

// The console opened once, its lines typed one after the other, and closed with an empty line.
void ConsoleLines(Player& player, std::initializer_list<std::string> lines)
{
    player.WaitFor("the game view", GameRuns);
    player.Tap(SDLK_F1);
    for (const std::string& line : lines) {
        player.Type(line);
        player.Tap(SDLK_RETURN, '\r');
    }
    player.Tap(SDLK_RETURN, '\r');
}

// A mission chosen on the hideout's map, its team picked, and started.
void PlayFromTheMap(Player& player, const ZEGeoPoint2D& place, const std::string& mission)
{
    HideoutSteps::ChooseOnTheMap(player, place);
    HideoutSteps::PickTheTeam(player, TheTeam());
    HideoutSteps::SetOut(player, mission, [mission] { return RunningMission() == mission; });
    CloseWhatShowsUntil(player, mission + " at play", GameRuns, kUntilAtPlay);
}

// Films play on a screen of their own size.
bool FilmShows()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return screen.GetScreenWidth() == OWLauncher::kFilmWidth &&
           screen.GetScreenHeight() == OWLauncher::kFilmHeight;
}

}   // namespace

TEST_F(CampaignThrough, ANewPlayerPlaysTheCampaignToItsEpilogue)
{
    std::wstring player;
    int32_t blazons = 0;
    std::string nextMission;
    size_t team = 0;
    bool restarted = false;
    int32_t leftBlazons = -1;
    int32_t continuedBlazons = -2;
    OWmissionStatus pseudo = OWmissionStatus::NotPlayed;
    int8_t ares = 0;
    int8_t endedARES = 0;
    size_t epilogueTeam = 0;
    size_t rescueRelics = 0;
    std::wstring rescueSpared;
    size_t workersInTheTeam = 0;
    uint32_t fightingBefore = 0;
    WorkDone afterTheAmbush;
    WorkDone continued;
    WorkDone afterTheLastChance;
    size_t relics = 0;
    size_t outroLit = 0;
    bool backInTheMenu = false;
    const auto start = std::chrono::steady_clock::now();
    {
        Player hands(Input());
        hands.Play([&](Player& p) {
            // A new player: the main menu asks for his name first.
            p.Type("ada");
            p.Tap(SDLK_RETURN);
            p.Tap(SDLK_RETURN);
            const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
            player = profile != nullptr ? profile->GetName() : std::wstring();
            p.Tap(SDLK_DOWN);
            p.Tap(SDLK_RETURN);
            WinTheRescue(p);
            p.WaitFor("the hideout", [] { return Playing("Hideout"); });
            rescueRelics = CollectedRelics();
            rescueSpared = gSparedRead;
            // Those who stay behind sent to work, each to his sector.
            for (const auto& worker : kWorkers) {
                p.WaitFor(std::string(worker.key) + " in the gang",
                          [&worker] { return HideoutSteps::GangMember(worker.key) != nullptr; });
                HideoutSteps::PutToWork(p, HideoutSteps::GangMember(worker.key), worker.sector, 0);
            }
            fightingBefore = TheWorkDone().mulFighting;
            // The hideout's map, a blazon bought there for the pseudo mission, then the ambush chosen.
            HideoutSteps::OpenTheMap(p);
            p.ClickAt(OnMap(kCaldwick));
            p.ClickAt(OnDescription(kMoneyButton));
            p.Tap(SDLK_RETURN);
            p.Tap(SDLK_ESCAPE);
            HideoutSteps::ChooseOnTheOpenMap(p, kFirstCrossing);
            blazons = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons);
            const OWMission* next = OWCampaign::mpCampaign->GetNextMission();
            nextMission = next != nullptr ? next->mpProfile->missionFile : std::string();
            // Its team picked from the gang's portraits, and sent.
            HideoutSteps::PickTheTeam(p, TheTeam());
            const std::vector<OWPCDescription*>& picked = OWCampaign::mpCampaign->GetMissionTeam();
            team = picked.size();
            workersInTheTeam = std::count_if(picked.begin(), picked.end(), StaysAtWork);
            HideoutSteps::SetOut(p, "the ambush", [] { return RunningMission() == "Ambush"; });
            // Given up, and started again from the lost debriefing.
            GiveUp(p, "the lost debriefing", [] {
                const OWGame* game = RunningGame();
                return game != nullptr && game->mbEnding && !GameRuns();
            });
            p.ClickAt(OnDescription(kRestartButton));
            p.WaitFor("the ambush again", [] { return RunningMission() == "Ambush" && GameRuns(); });
            restarted = OWCampaign::mpCampaign->GetCurrentMission() != nullptr &&
                        OWCampaign::mpCampaign->GetCurrentMission()->mpProfile->missionFile == "Ambush";
            // Won at once with the console's code this time.
            Console(p, "laurus", true);
            CloseWhatShowsUntil(
                p, "the hideout after the ambush", [] { return Playing("Hideout"); }, 60s);
            afterTheAmbush = TheWorkDone();
            leftBlazons = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons);
            // Out of it, agreed, and back in the main menu: once the hideout plays, with any report of its
            // own closed, and once its menu holds the game.
            HideoutSteps::BackAtPlay(p);
            p.Tap(SDLK_ESCAPE);
            p.WaitFor("the hideout's menu", [] { return !GameRuns(); });
            p.Tap(SDLK_UP);
            p.Tap(SDLK_RETURN);
            p.ClickAt(YesButton());
            p.WaitFor("the main menu", [] { return RunningGame() == nullptr; });
            // Exit, agreed, leaves the loop.
            p.Tap(SDLK_UP);
            p.Tap(SDLK_RETURN);
            p.ClickAt(YesButton());
        });
        Launcher().RunOuterLoop();
    }

    // A second start of the game: the campaign in memory is forgotten, and Play continues the one saved.
    OWCampaign::mpCampaign->Reset();
    gGlobalOptions.bQuitRequested = false;
    {
        Player hands(Input());
        hands.Play([&](Player& p) {
            p.Tap(SDLK_DOWN);
            p.Tap(SDLK_RETURN);
            p.WaitFor("the continued hideout", [] { return RunningMission() == "Hideout"; });
            // A continued game opens on the in-game menu once its save is loaded; its first entry goes on.
            p.WaitForTheMenu("the continued hideout's menu");
            p.Tap(SDLK_DOWN);
            p.Tap(SDLK_RETURN);
            CloseWhatShowsUntil(p, "the continued hideout at play", GameRuns, kUntilAtPlay);
            continuedBlazons = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons);
            continued = TheWorkDone();
            // The pseudo mission's other blazons bought with money given through the console.
            Console(p, "dubs 500", false);
            HideoutSteps::OpenTheMap(p);
            p.ClickAt(OnMap(kCaldwick));
            for (int32_t held = continuedBlazons; held < 3; ++held) {
                p.ClickAt(OnDescription(kMoneyButton));
                p.Tap(SDLK_RETURN);
            }
            // Its debriefing shows half a second after the last blazon.
            std::this_thread::sleep_for(1s);
            if (const OWMission* mission = MissionOfType(OWmissionType::Pseudo))
                pseudo = mission->mlStatus;
            p.Tap(SDLK_RETURN);
            // The last chance at the third crossing, offered alone, leads to the attack on Greymarch.
            HideoutSteps::ChooseOnTheOpenMap(p, kThirdCrossing);
            HideoutSteps::PickTheTeam(p, TheTeam());
            HideoutSteps::SetOut(p, "the last chance", [] { return RunningMission() == "Ambush"; });
            CloseWhatShowsUntil(p, "the last chance at play", GameRuns, kUntilAtPlay);
            Console(p, "laurus", true);
            CloseWhatShowsUntil(
                p, "the hideout after the last chance", [] { return Playing("Hideout"); }, 60s);
            afterTheLastChance = TheWorkDone();
            // The attack on Greymarch: the console's developer commands put its garrison out of action, the
            // gang picks up the four relics kept in the castle yard, and the night is won with the console.
            PlayFromTheMap(p, kGreymarch, "Assault");
            ConsoleLines(p, {kUnlockWord, "nuke"});
            // The developer's key that the unlocked console binds puts the gang beside the relics.
            p.Tap(kWholeGang);
            p.PointToMap(kBesideTheRelics);
            p.Tap(kTeleportKey);
            PickUpTheRelics(p, kRelics);
            relics = CollectedRelics();
            // The console knows its developer commands now: the code's own command wins.
            Console(p, "win", true);
            // The campaign is won: the debriefing, the outro film on its own screen, then the epilogue
            // with the whole gang.
            CloseWhatShowsUntil(p, "the outro film", FilmShows, 60s);
            std::this_thread::sleep_for(2s);
            outroLit = FilmShows() ? Shoot("outro") : 0;
            p.WaitFor(
                "the epilogue", [] { return RunningMission() == OWLauncher::kEpilogueMission; }, 30s);
            ares = OWCampaign::mpCampaign->GetARES();
            epilogueTeam = OWCampaign::mpCampaign->GetMissionTeam().size();
            // Its dialogue told to the end wins it; its debriefing leads back to the main menu.
            CloseWhatShowsUntil(
                p, "the main menu after the epilogue", [] { return RunningGame() == nullptr; }, 120s);
            endedARES = OWCampaign::mpCampaign->GetARES();
            backInTheMenu = true;
            p.Tap(SDLK_UP);
            p.Tap(SDLK_RETURN);
            p.ClickAt(YesButton());
        });
        Launcher().RunOuterLoop();
    }
    std::fprintf(stderr, "played in %lld s\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count()));
    EXPECT_EQ(player, L"ada");
    EXPECT_EQ(blazons, 1) << "one blazon bought with money";
    EXPECT_EQ(nextMission, "Ambush") << "the mission chosen on the map";
    EXPECT_EQ(team, OWPortraitBar::kPlaceCount) << "the team picked from the portraits";
    EXPECT_EQ(workersInTheTeam, 0u) << "the workers stay in the hideout";
    // The workshops worked once for the ambush, lost and won: value 100 in thousandths of an item per
    // worker, times the production value of 20, half as much again for the healing's specialist. The
    // fighting ground trained its worker by 100 hundredths of a point times 20.
    EXPECT_EQ(afterTheAmbush.mHealing.mulTotal, 3u) << "the healing workshop, with its specialist";
    EXPECT_EQ(afterTheAmbush.mHealing.mPiles, 1u);
    EXPECT_EQ(afterTheAmbush.mFood.mulTotal, 2u) << "the kitchen, with a peasant";
    EXPECT_EQ(afterTheAmbush.mulFighting, fightingBefore + 20);
    EXPECT_TRUE(afterTheAmbush.mbAtWork) << "the workers stand where they stood";
    // The continued hideout is the one saved: nobody worked again.
    EXPECT_EQ(continued.mHealing.mulTotal, afterTheAmbush.mHealing.mulTotal);
    EXPECT_EQ(continued.mFood.mulTotal, afterTheAmbush.mFood.mulTotal);
    EXPECT_EQ(continued.mulFighting, afterTheAmbush.mulFighting);
    // The workers stayed at work through the last chance: as much again, five at most on each point.
    EXPECT_EQ(afterTheLastChance.mHealing.mulTotal, 6u);
    EXPECT_EQ(afterTheLastChance.mHealing.mPiles, 2u);
    EXPECT_EQ(afterTheLastChance.mFood.mulTotal, 4u);
    EXPECT_EQ(afterTheLastChance.mulFighting, fightingBefore + 40);
    EXPECT_TRUE(afterTheLastChance.mbAtWork);
    EXPECT_TRUE(restarted) << "the lost ambush is played again";
    EXPECT_EQ(continuedBlazons, leftBlazons) << "the continued campaign is the one saved";
    EXPECT_EQ(pseudo, OWmissionStatus::Won) << "the blazons bought in full win the pseudo mission";
    EXPECT_EQ(rescueRelics, kRescueRelics) << "the rescue's relics picked up by the hero";
    // The rescue is won without a blow struck: every soldier of the town is spared.
    int spared = -1;
    int soldiers = -2;
    EXPECT_EQ(std::swscanf(rescueSpared.c_str(), L"You spared %d of %d soldiers.", &spared, &soldiers), 2)
        << "the rescue's debriefing was not read";
    EXPECT_GT(soldiers, 0);
    EXPECT_EQ(spared, soldiers) << "the rescue's debriefing reads: " << rescueSpared;
    EXPECT_EQ(relics, kRelics) << "the relics picked up in the rescue and in the attack";
    EXPECT_GT(outroLit, 0u) << "the outro film shows on its own screen";
    EXPECT_EQ(ares, 11) << "the attack on Greymarch wins the campaign, and the relics bring the epilogue";
    EXPECT_GE(epilogueTeam, kGangWhenFreed) << "the whole gang plays the epilogue";
    EXPECT_EQ(endedARES, 11) << "the epilogue ends the campaign";
    EXPECT_TRUE(backInTheMenu);
    EXPECT_TRUE(gGlobalOptions.bQuitRequested) << "the main menu's exit ends the game";
}
