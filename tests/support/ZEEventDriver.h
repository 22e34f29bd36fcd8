// Plays input into the game as a player would: real SDL events pushed into SDL's queue (the dummy video
// driver is enough), pumped by the game's own pump, popped into the loop's mouse and keyboard records
// and fed to a UI root one input pass per queued input, as the menu and game loops do. Every event that
// the passes report is kept, so that a test can ask afterwards what the widgets answered.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

class ZEFrameWnd;
class ZEUI;
class ZEWidget;

// A copy of one reported event: the records themselves are reused by the next pass.
struct ZEEventDriverEvent
{
    ZEUIMsg mKind = ZEUIMsg::Focused;
    ZEWidget* mpWidget = nullptr;
    ZEFrameWnd* mpWindow = nullptr;
    std::uint32_t mulParameter = 0;
    std::uint32_t mulPass = 0;   // the driver's pass number in which it came
};

class ZEEventDriver
{
public:
    // Brings SDL's video up under the dummy driver unless someone did already, and starts from empty
    // queues.
    ZEEventDriver();
    ~ZEEventDriver();
    ZEEventDriver(const ZEEventDriver&) = delete;
    ZEEventDriver& operator=(const ZEEventDriver&) = delete;

    // Each pushes SDL events; nothing reaches the game before the next Pump or Run.
    void KeyDown(SDLKey key, Uint16 unicode = 0);
    void KeyUp(SDLKey key);
    void Tap(SDLKey key, Uint16 unicode = 0);
    void Move(int dx, int dy);
    // Relative motion that brings the software cursor to the point, counting motion not yet pumped.
    void MoveTo(const ZEGeoPoint2D& point);
    void Press(Uint8 button);
    void Release(Uint8 button);
    void Click(Uint8 button = SDL_BUTTON_LEFT);
    void WheelUp();
    void WheelDown();
    void Close();
    void Push(const SDL_Event& event);

    // One call of the game's pump; false when it met a quit event.
    bool Pump();
    // The calls of Pump so far, readable from any thread: a test's frames of play pump through the
    // driver, a menu's loop through the game's own pump.
    std::uint32_t GetPumpCount() const { return mulPumps; }
    // A loop's first pass: creates the UI mouse with a skipped pass and puts it where the software
    // cursor is, as the loops do when they start.
    void Attach(ZEUI& ui);
    // Pumps, then pops every queued input and runs one input pass for each, at least one pass; after
    // each pass the motion and the wheel of the mouse record are cleared, as the loops do.
    void Run(ZEUI& ui);
    // Input passes with nothing new, as on frames without input: tooltip delays and double-click
    // windows count passes.
    void Idle(ZEUI& ui, std::uint32_t passes);
    // Time for the keyboard's double presses and repeats, which count SDL milliseconds.
    static void Wait(std::uint32_t milliseconds);

    const std::vector<ZEEventDriverEvent>& GetEvents() const { return mEvents; }
    void ClearEvents() { mEvents.clear(); }
    // How many times the kind came from the widget (or from any widget with null) since the last clear.
    std::uint32_t Count(ZEUIMsg kind, const ZEWidget* widget = nullptr) const;
    bool Saw(ZEUIMsg kind, const ZEWidget* widget = nullptr) const { return Count(kind, widget) > 0; }
    std::uint32_t GetPassCount() const { return mulPasses; }

    ZEInputMouseState& Mouse() { return mMouse; }
    ZEInputKeyboardState& Keyboard() { return mKeyboard; }

private:
    void Pass(ZEUI& ui);

    bool mbStartedVideo = false;
    ZEInputMouseState mMouse;
    ZEInputKeyboardState mKeyboard;
    std::vector<ZEEventDriverEvent> mEvents;
    std::uint32_t mulPasses = 0;
    std::atomic<std::uint32_t> mulPumps{0};
    ZEGeoPoint2D mpointPendingMotion;   // motion pushed since the last pump
};
