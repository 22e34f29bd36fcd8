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
// A menu's loop needs a few frames before it reads the first input.
constexpr std::uint32_t kFirstStepMs = 300;

void Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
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

void MenuInput::Play()
{
    // The cursor is read here, before the menu runs, and followed by the script from then on.
    mptCursor = ZEThreadedInput::mpointPosition;
    mThread = std::thread([this, steps = mSteps] {
        Sleep(kFirstStepMs);
        for (const Step& step : steps) {
            step.mAction(mDriver);
            Sleep(step.mulDelay);
        }
    });
}
