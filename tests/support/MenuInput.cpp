#include "support/MenuInput.h"

#include "zelibng/input/ZEThreadedInput.h"

#include <chrono>
#include <cstdint>

namespace {

// A key released again within the keyboard's double-press delay counts as a double press, and two
// clicks close together as a double click: taps of one key and clicks come this far apart.
constexpr std::uint32_t kApartMs = 600;
constexpr std::uint32_t kAfterTapMs = 150;
constexpr std::uint32_t kKeyHeldMs = 40;
constexpr std::uint32_t kBetweenCharactersMs = 30;
constexpr std::uint32_t kAfterMoveMs = 80;
// A menu's loop pumps SDL's queue once a pass, a pass every few tens of milliseconds: the input looks
// that often whether the game's pump took its probe.
constexpr std::uint32_t kProbeLookMs = 20;
// The probes that the game's pump takes in a row, with no frame of play between, before the input
// counts the menu's loop as running.
constexpr std::uint32_t kProbesBeforeMenu = 3;
// A loop that pumps through the driver now and then never shows the probes in a row: past this long the
// steps are played all the same, as they were when the input only waited a fixed while.
constexpr std::uint32_t kMenuPatienceMs = 5000;

void Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Whether anything waits in SDL's queue for the game's pump.
bool SdlQueueHolds()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

}   // namespace

MenuInput::~MenuInput()
{
    mbDone = true;
    if (mThread.joinable())
        mThread.join();
}

MenuInput& MenuInput::Tap(SDLKey key, Uint16 unicode)
{
    if (mLastKey == key)
        mSteps.push_back({kApartMs, [](ZEEventDriver&) {}});
    mLastKey = key;
    mSteps.push_back({kAfterTapMs, [key, unicode](ZEEventDriver& driver) {
                          driver.KeyDown(key, unicode);
                          Sleep(kKeyHeldMs);
                          driver.KeyUp(key);
                      }});
    return *this;
}

MenuInput& MenuInput::TapUntilDone(SDLKey key, Uint16 unicode)
{
    mLastKey = key;
    mSteps.push_back({0, [this, key, unicode](ZEEventDriver& driver) {
                          while (!mbDone) {
                              driver.KeyDown(key, unicode);
                              Sleep(kKeyHeldMs);
                              driver.KeyUp(key);
                              Sleep(kApartMs);
                          }
                      }});
    return *this;
}

MenuInput& MenuInput::Type(const std::wstring& text)
{
    for (wchar_t c : text) {
        // Fields take the character of the key, so texts are typed in lower case.
        const auto key = static_cast<SDLKey>(c);
        const auto unicode = static_cast<Uint16>(static_cast<uint32_t>(c));
        mSteps.push_back({kBetweenCharactersMs, [key, unicode](ZEEventDriver& driver) {
                              driver.KeyDown(key, unicode);
                              Sleep(kKeyHeldMs);
                              driver.KeyUp(key);
                          }});
    }
    mLastKey = text.empty() ? mLastKey : static_cast<SDLKey>(text.back());
    return *this;
}

MenuInput& MenuInput::MoveTo(const ZEGeoPoint2D& point)
{
    mSteps.push_back({kAfterMoveMs, [point, this](ZEEventDriver& driver) {
                          driver.Move(static_cast<int>(point.x - mptCursor.x),
                                      static_cast<int>(point.y - mptCursor.y));
                          mptCursor = point;
                      }});
    return *this;
}

MenuInput& MenuInput::ClickAt(const ZEGeoPoint2D& point)
{
    MoveTo(point);
    mSteps.push_back({kApartMs, [](ZEEventDriver& driver) {
                          driver.Press(SDL_BUTTON_LEFT);
                          Sleep(kKeyHeldMs);
                          driver.Release(SDL_BUTTON_LEFT);
                      }});
    return *this;
}

MenuInput& MenuInput::Then(std::function<void()> action)
{
    mSteps.push_back({kAfterMoveMs, [action = std::move(action)](ZEEventDriver&) { action(); }});
    return *this;
}

bool ModalLoopReads(ZEEventDriver& driver, const std::function<std::uint32_t()>& frames,
                    const std::function<bool()>& stop, std::uint32_t patienceMs)
{
    std::uint32_t taken = 0;
    std::uint32_t played = frames();
    std::uint32_t waited = 0;
    while (taken < kProbesBeforeMenu) {
        if (waited >= patienceMs)
            return false;
        SDL_Event probe{};
        probe.type = SDL_USEREVENT;
        probe.user.type = SDL_USEREVENT;
        driver.Push(probe);
        do {
            if (stop())
                return false;
            Sleep(kProbeLookMs);
            waited += kProbeLookMs;
        } while (SdlQueueHolds() && waited < patienceMs);
        const std::uint32_t now = frames();
        taken = now == played && !SdlQueueHolds() ? taken + 1 : 0;
        played = now;
    }
    return true;
}

bool MenuInput::WaitForMenu()
{
    // The frames of a test's play pump through the driver, a menu's loop through the game's own pump.
    ModalLoopReads(
        mDriver, [this] { return mDriver.GetPumpCount(); }, [this] { return mbDone.load(); },
        kMenuPatienceMs);
    return !mbDone;
}

void MenuInput::Play()
{
    // The cursor is read here, before the menu runs, and followed by the script from then on.
    mptCursor = ZEThreadedInput::mpointPosition;
    mThread = std::thread([this, steps = mSteps] {
        // Input for a menu that never came is not given.
        if (!WaitForMenu())
            return;
        for (const Step& step : steps) {
            step.mAction(mDriver);
            Sleep(step.mulDelay);
        }
    });
}
