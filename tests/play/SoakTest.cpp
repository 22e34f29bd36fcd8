// Every mission of the sample campaign played by a careless player: the mouse moved, clicked and dragged
// anywhere, the bound keys pressed and held at random, quick saves and quick loads at random moments.
// The game must neither crash nor hang. The run is short by default; TK_SOAK_TICKS sets the frames to
// play in each mission and TK_SOAK_SEED the seed of the player's hands.
//
// Menus, popups, dialogues and the debriefing run loops of their own inside a frame. While the game's
// frames stand still and its pump goes on reading, a second pair of hands answers them as a player would:
// Escape, Return, the arrows and clicks here and there, each once the game has read the last, until play
// goes on. A frame that stands still for five minutes of input is a hang, and the run stops there.
#include "play/CampaignKept.h"
#include "play/Scenario.h"
#include "support/Sanitizers.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessageVocabulary.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The sanitizers slow a frame several times over: their default run is shorter, to stay within the
// test's time limit.
#if defined(TK_ADDRESS_SANITIZER) || defined(TK_THREAD_SANITIZER)
constexpr std::uint64_t kDefaultTicks = 300;
#else
constexpr std::uint64_t kDefaultTicks = 2000;
#endif
constexpr std::uint32_t kDefaultSeed = 7;
// The hands that answer a modal loop wait this long without a frame before they act, then act this often.
// A frame of play takes a few milliseconds even under the sanitizers, and a menu's frame 20: the hands
// answer a menu within a few of its frames, so that most of a long run is spent playing.
constexpr auto kStillBeforeMenuInput = std::chrono::milliseconds(80);
constexpr auto kMenuInputPeriod = std::chrono::milliseconds(20);
// A round of clicks over the whole screen at 1024 x 768 takes about three minutes.
constexpr auto kHang = std::chrono::minutes(5);
// A menu's frame: the moves and the button of a click come that far apart.
constexpr auto kClickStep = std::chrono::milliseconds(20);
// A game that ends within this many frames of its start, this many times in a row, spends its mission.
constexpr std::uint64_t kQuickEndFrames = 10;
constexpr int kQuickEndsToSpend = 3;

std::uint64_t TicksPerMission()
{
    const char* value = std::getenv("TK_SOAK_TICKS");
    return value != nullptr && std::strtoull(value, nullptr, 10) > 0 ? std::strtoull(value, nullptr, 10)
                                                                     : kDefaultTicks;
}

std::uint32_t Seed()
{
    const char* value = std::getenv("TK_SOAK_SEED");
    return value != nullptr ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : kDefaultSeed;
}

// The character a real keyboard gives with the key: the keys of the first 128 codes are their own
// characters (Escape, Return, Tab, Space, the letters), the others give none.
Uint16 CharacterOf(SDLKey key)
{
    return key < 128 ? static_cast<Uint16>(key) : 0;
}

SDL_Event Motion(int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.xrel = static_cast<Sint16>(dx);
    event.motion.yrel = static_cast<Sint16>(dy);
    return event;
}

// The keys the game binds: the player's configuration, Escape for the menu, the key that shows the
// choices under the cursor. Meta+Q, which leaves the game, and the screenshot keys are left out.
std::vector<SDLKey> BoundKeys()
{
    std::vector<SDLKey> keys = {SDLK_ESCAPE, SDLK_MENU};
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    const OWKeyConfig preset;
    const OWKeyConfig& config =
        profile != nullptr ? const_cast<OWPlayerProfile*>(profile)->GetKeyConfig() : preset;
    for (int command = 0; command < OWKeyConfig::RealKeyCount; ++command)
        if (config[command] != 0)
            keys.push_back(static_cast<SDLKey>(config[command]));
    return keys;
}

SDLKey KeyOf(OWkeyCommand command)
{
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    const OWKeyConfig preset;
    const OWKeyConfig& config =
        profile != nullptr ? const_cast<OWPlayerProfile*>(profile)->GetKeyConfig() : preset;
    return static_cast<SDLKey>(config[static_cast<int>(command)]);
}

// The hands that answer modal loops, on a thread of their own. They only push SDL events, which SDL
// queues under its own lock.
class MenuHands
{
public:
    MenuHands(ZEEventDriver& driver, std::uint32_t seed)
        : mDriver(driver), mRandom(seed), mWidth(ZEDrawManager::mpDrawManager->GetScreenWidth()),
          mHeight(ZEDrawManager::mpDrawManager->GetScreenHeight())
    {
        mThread = std::thread([this] { Watch(); });
    }
    ~MenuHands()
    {
        mbStop = true;
        mThread.join();
    }
    MenuHands(const MenuHands&) = delete;
    MenuHands& operator=(const MenuHands&) = delete;

    // The main thread's word that play went on.
    void Moved() { ++mulMoves; }
    std::uint64_t Inputs() const { return mulInputs; }

private:
    void Watch()
    {
        using Clock = std::chrono::steady_clock;
        std::uint64_t seen = mulMoves;
        Clock::time_point since = Clock::now();
        while (!mbStop) {
            std::this_thread::sleep_for(kMenuInputPeriod);
            const std::uint64_t moves = mulMoves;
            if (moves != seen) {
                seen = moves;
                since = Clock::now();
                mFruitlessActs = 0;
                mulProbesTaken = 0;
                mbProbeSent = false;
                continue;
            }
            const auto still = Clock::now() - since;
            if (still >= kHang) {
                std::fprintf(
                    stderr, "soak: no frame for %lld s in spite of input: the game hangs\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(still).count()));
                std::abort();
            }
            if (still < kStillBeforeMenuInput || InputWaits())
                continue;
            // A frame of play reads SDL's queue once, at its start; a menu reads it at every pass. Only
            // once the game has taken two probes without a frame between does a menu hold it: a frame
            // that is merely slow, on a loaded machine, gets no answers meant for a menu.
            if (mulProbesTaken < kProbesBeforeMenuInput) {
                if (mbProbeSent)
                    ++mulProbesTaken;
                SendProbe();
                continue;
            }
            Act();
        }
    }

    // An event of no meaning to the game, which its pump takes and drops.
    void SendProbe()
    {
        SDL_Event probe{};
        probe.type = SDL_USEREVENT;
        probe.user.type = SDL_USEREVENT;
        mDriver.Push(probe);
        mbProbeSent = true;
    }

    // Whether input that the hands gave is still in SDL's queue: the game is loading, saving or thinking
    // rather than reading its input, and a player waits for it.
    static bool InputWaits()
    {
        SDL_Event event;
        return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
    }

    // One answer to a menu: mostly the keys that close or confirm or clear a line, sometimes a click
    // somewhere. A menu that the keys have not left by then may be one that only a button leaves,
    // however small: every other answer is then a click on the screen's next spot.
    void Act()
    {
        ++mulInputs;
        if (++mFruitlessActs > kKeyActs && mFruitlessActs % 2 == 0) {
            ClickAt(NextSpot());
            return;
        }
        static constexpr SDLKey kMenuKeys[] = {SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_RETURN,
                                               SDLK_RETURN, SDLK_SPACE,  SDLK_UP,     SDLK_DOWN,
                                               SDLK_LEFT,   SDLK_RIGHT,  SDLK_TAB,    SDLK_BACKSPACE};
        std::uniform_int_distribution<int> kind(0, 9);
        if (kind(mRandom) < 7) {
            std::uniform_int_distribution<std::size_t> pick(0, std::size(kMenuKeys) - 1);
            const SDLKey key = kMenuKeys[pick(mRandom)];
            mDriver.KeyDown(key, CharacterOf(key));
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            mDriver.KeyUp(key);
            return;
        }
        std::uniform_int_distribution<int> x(0, mWidth - 1);
        std::uniform_int_distribution<int> y(0, mHeight - 1);
        ClickAt({x(mRandom), y(mRandom)});
    }

    // The next spot of a grid over the whole screen, in an order that spreads them: the stride is a
    // prime larger than any screen's count of spots, so that every spot comes once a round.
    std::array<int, 2> NextSpot()
    {
        const int columns = (mWidth + kSpotSpacing - 1) / kSpotSpacing;
        const int rows = (mHeight + kSpotSpacing - 1) / kSpotSpacing;
        const auto spots = static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows);
        const auto spot = static_cast<int>((mulSpot++ * kSpotStride) % spots);
        return {kSpotSpacing / 2 + kSpotSpacing * (spot % columns),
                kSpotSpacing / 2 + kSpotSpacing * (spot / columns)};
    }

    // A left click there: the pointer pushed into the top-left corner, where the screen holds it, then
    // moved to the spot. The hands never read where the game's thread has put it.
    void ClickAt(const std::array<int, 2>& spot)
    {
        mDriver.Push(Motion(-kIntoTheCorner, -kIntoTheCorner));
        mDriver.Push(Motion(spot[0], spot[1]));
        std::this_thread::sleep_for(kClickStep);
        mDriver.Press(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(kClickStep);
        mDriver.Release(SDL_BUTTON_LEFT);
    }

    static constexpr int kIntoTheCorner = 8192;
    // Answers of any kind to a menu before the hands only click: a few seconds' worth.
    static constexpr int kKeyActs = 40;
    // Closer than the smallest button's side, so that each button holds a spot.
    static constexpr int kSpotSpacing = 20;
    static constexpr std::uint64_t kSpotStride = 7919;
    static constexpr std::uint32_t kProbesBeforeMenuInput = 2;

    ZEEventDriver& mDriver;
    std::mt19937 mRandom;
    const int mWidth;
    const int mHeight;
    int mFruitlessActs = 0;             // the hands' own, since play last went on
    std::uint32_t mulProbesTaken = 0;   // probes the game's pump took since play last went on
    bool mbProbeSent = false;
    std::uint64_t mulSpot = 0;
    std::atomic<bool> mbStop{false};
    std::atomic<std::uint64_t> mulMoves{0};
    std::atomic<std::uint64_t> mulInputs{0};
    std::thread mThread;
};

struct SoakFigures
{
    std::uint64_t mulTicks = 0;
    std::uint64_t mulStarts = 0;
    std::uint64_t mulEnds = 0;
    std::uint64_t mulQuickSaves = 0;
    std::uint64_t mulQuickLoads = 0;
};

class SoakScenario : public Scenario
{
protected:
    // One frame's worth of a careless player's input, pushed before the frame.
    void RandomInput()
    {
        std::uniform_int_distribution<int> roll(0, 999);
        const int r = roll(mRandom);
        const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
        std::uniform_real_distribution<float> x(0.0f, screen.GetScreenWidth() - 1.0f);
        std::uniform_real_distribution<float> y(0.0f, screen.GetScreenHeight() - 1.0f);
        ZEEventDriver& input = Input();
        if (r < 3) {
            ++mFigures.mulQuickSaves;
            input.Tap(mQuickSave, CharacterOf(mQuickSave));
        } else if (r < 5) {
            // Counted only when there is a quick save for it to load.
            if (!SavePath(OWSaveGameManager::sSaveGameFileQuick).empty())
                ++mFigures.mulQuickLoads;
            input.Tap(mQuickLoad, CharacterOf(mQuickLoad));
        } else if (r < 120) {
            input.MoveTo(ZEGeoPoint2D(x(mRandom), y(mRandom)));
        } else if (r < 200) {
            input.MoveTo(ZEGeoPoint2D(x(mRandom), y(mRandom)));
            input.Click(roll(mRandom) < 700 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
        } else if (r < 215) {
            // A drag: pressed here, moved across a few frames, released there.
            input.MoveTo(ZEGeoPoint2D(x(mRandom), y(mRandom)));
            input.Press(mbDragRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
            mDragFrames = 1 + roll(mRandom) % 8;
            mDragTo = ZEGeoPoint2D(x(mRandom), y(mRandom));
        } else if (r < 225) {
            roll(mRandom) < 500 ? input.WheelUp() : input.WheelDown();
        } else if (r < 300) {
            std::uniform_int_distribution<std::size_t> pick(0, mKeys.size() - 1);
            const SDLKey key = mKeys[pick(mRandom)];
            input.Tap(key, CharacterOf(key));
        } else if (r < 310 && mHeldKey == SDLK_UNKNOWN) {
            std::uniform_int_distribution<std::size_t> pick(0, mKeys.size() - 1);
            mHeldKey = mKeys[pick(mRandom)];
            mHeldFrames = 1 + roll(mRandom) % 25;
            input.KeyDown(mHeldKey, CharacterOf(mHeldKey));
        } else if (r < 315) {
            input.Tap(SDLK_RETURN, CharacterOf(SDLK_RETURN));
        }
        ContinueHeld();
    }

    void ContinueHeld()
    {
        ZEEventDriver& input = Input();
        if (mDragFrames > 0 && --mDragFrames == 0) {
            input.MoveTo(mDragTo);
            input.Release(mbDragRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
            mbDragRight = !mbDragRight;
        } else if (mDragFrames > 0) {
            std::uniform_int_distribution<int> step(-12, 12);
            input.Move(step(mRandom), step(mRandom));
        }
        if (mHeldKey != SDLK_UNKNOWN && --mHeldFrames <= 0) {
            input.KeyUp(mHeldKey);
            mHeldKey = SDLK_UNKNOWN;
        }
    }

    // Lets go of whatever is held, as a player does between two games.
    void LetGo()
    {
        if (mDragFrames > 0)
            Input().Release(mbDragRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
        if (mHeldKey != SDLK_UNKNOWN)
            Input().KeyUp(mHeldKey);
        mDragFrames = 0;
        mHeldKey = SDLK_UNKNOWN;
    }

    // Plays the mission for up to that many frames, starting it again whenever it ends; the frames
    // played. Each start finds the campaign as the mission first found it, lest a defeat that lost the
    // campaign, or left nobody in the gang, end every later start at once. A mission that still ends
    // within its first frames again and again (the epilogue, won as soon as it is read) is marked
    // spent, and play moves on.
    std::uint64_t Soak(const std::string& mission, std::uint64_t ticks, MenuHands& hands, bool& spent)
    {
        std::fprintf(stderr, "soak: playing %s\n", mission.c_str());
        int quickEnds = 0;
        std::uint64_t played = 0;
        std::optional<CampaignKept> kept;
        while (played < ticks && quickEnds < kQuickEndsToSpend) {
            kept.reset();
            kept.emplace();
            LetGo();
            ++mFigures.mulStarts;
            if (std::getenv("TK_SOAK_VERBOSE") != nullptr)
                std::fprintf(stderr, "soak: %s starts at frame %llu\n", mission.c_str(),
                             static_cast<unsigned long long>(played));
            const int start = Play(mission);
            hands.Moved();
            if (HasFatalFailure())
                return played;
            // A game may end before its first frame, when the hands have answered its opening.
            if (start != 0) {
                ++mFigures.mulEnds;
                ++quickEnds;
                continue;
            }
            mKeys = BoundKeys();
            mQuickSave = KeyOf(OWkeyCommand::QuickSave);
            mQuickLoad = KeyOf(OWkeyCommand::QuickLoad);
            std::uint64_t thisGame = 0;
            while (played < ticks) {
                RandomInput();
                const int result = Frame();
                hands.Moved();
                ++played;
                ++thisGame;
                if (result != 0) {
                    if (std::getenv("TK_SOAK_VERBOSE") != nullptr)
                        std::fprintf(stderr, "soak: %s ends with %d at frame %llu\n", mission.c_str(), result,
                                     static_cast<unsigned long long>(played));
                    ++mFigures.mulEnds;
                    quickEnds = thisGame <= kQuickEndFrames ? quickEnds + 1 : 0;
                    break;
                }
            }
            Stop();
            hands.Moved();
        }
        spent = quickEnds >= kQuickEndsToSpend;
        mFigures.mulTicks += played;
        return played;
    }

    std::mt19937 mRandom{Seed()};
    SoakFigures mFigures;
    std::vector<SDLKey> mKeys;
    SDLKey mQuickSave = SDLK_UNKNOWN;
    SDLKey mQuickLoad = SDLK_UNKNOWN;
    SDLKey mHeldKey = SDLK_UNKNOWN;
    int mHeldFrames = 0;
    int mDragFrames = 0;
    bool mbDragRight = false;
    ZEGeoPoint2D mDragTo;
};

}   // namespace

TEST_F(SoakScenario, EveryMissionSurvivesRandomInputWithSavesAndLoads)
{
    // The yard and every mission of the sample campaign, the epilogue last: once it is won the
    // campaign is over and no other mission starts.
    std::vector<std::string> missions = {kYardMission, "Hideout", "Rescue",
                                         "Ambush",     "Assault", "BrackfellOutro"};
    if (const char* only = std::getenv("TK_SOAK_MISSION"))
        missions = {only};
    // Every mission its share of the frames; the share that a spent mission leaves goes to the next.
    const std::uint64_t ticks = TicksPerMission();
    const auto started = std::chrono::steady_clock::now();
    MenuHands hands(Input(), Seed() + 1);
    std::uint64_t owed = 0;
    std::vector<std::string> spent;
    for (const std::string& mission : missions) {
        owed += ticks;
        bool done = false;
        const std::uint64_t played = Soak(mission, owed, hands, done);
        ASSERT_FALSE(HasFatalFailure()) << mission;
        EXPECT_TRUE(played > 0 || mission == missions.back()) << mission << " never played a frame";
        owed -= played;
        if (done)
            spent.push_back(mission);
    }
    LetGo();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::string spentList;
    for (const std::string& mission : spent)
        spentList += " " + mission;
    std::printf("soak: %zu missions (spent:%s), %llu ticks, %llu starts, %llu ends, %llu quick saves, %llu "
                "quick loads, "
                "%llu menu inputs, %lld s\n",
                missions.size(), spentList.c_str(), static_cast<unsigned long long>(mFigures.mulTicks),
                static_cast<unsigned long long>(mFigures.mulStarts),
                static_cast<unsigned long long>(mFigures.mulEnds),
                static_cast<unsigned long long>(mFigures.mulQuickSaves),
                static_cast<unsigned long long>(mFigures.mulQuickLoads),
                static_cast<unsigned long long>(hands.Inputs()), static_cast<long long>(seconds));
    // Every mission but the epilogue plays on when it is started again, and so plays all its frames.
    std::uint64_t playedOn = 0;
    for (const std::string& mission : missions) {
        if (mission == "BrackfellOutro")
            continue;
        EXPECT_EQ(std::find(spent.begin(), spent.end(), mission), spent.end()) << mission;
        ++playedOn;
    }
    EXPECT_GE(mFigures.mulTicks, ticks * playedOn);
    EXPECT_GT(mFigures.mulQuickSaves, 0u);
    EXPECT_GT(mFigures.mulQuickLoads, 0u);
}
