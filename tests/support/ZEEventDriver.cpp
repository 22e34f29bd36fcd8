/*
 * Turns calls such as KeyDown or Move into SDL events and carries them to a UI. Pushed events wait
 * in SDL's queue until Pump hands them to ZEThreadedInput; Run then pops its inputs one by one
 * into the shared mouse and keyboard records and gives the UI a pass for each. Pass copies what
 * the UI reports into mEvents, which Count searches. Attach belongs before the first Run, as it
 * gives the UI its mouse.
 */
#include "support/ZEEventDriver.h"

#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIEvent.h"

#include <cstdlib>

ZEEventDriver::ZEEventDriver()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // The last argument keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // Stays false when video was already up or failed to start, so the destructor shuts down
        // only what this object started.
        mbStartedVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    SDL_Event stale;
    // Events left from earlier use would otherwise reach the first Pump.
    while (SDL_PollEvent(&stale) != 0) {
    }
    ZEThreadedInput::CleanUpInputs();
}

ZEEventDriver::~ZEEventDriver()
{
    ZEThreadedInput::CleanUpInputs();
    if (mbStartedVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ZEEventDriver::Push(const SDL_Event& event)
{
    // SDL_PushEvent takes a pointer to non-const and copies the event into the queue, so a local
    // is enough.
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

void ZEEventDriver::KeyDown(SDLKey key, Uint16 unicode)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.unicode = unicode;
    Push(event);
}

void ZEEventDriver::KeyUp(SDLKey key)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = key;
    Push(event);
}

void ZEEventDriver::Tap(SDLKey key, Uint16 unicode)
{
    KeyDown(key, unicode);
    KeyUp(key);
}

void ZEEventDriver::Move(int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    // SDL holds relative motion in 16 bits, so a step has to fit between -32768 and 32767 to agree
    // with the pending sum below.
    event.motion.xrel = static_cast<Sint16>(dx);
    event.motion.yrel = static_cast<Sint16>(dy);
    Push(event);
    mpointPendingMotion.x += static_cast<float>(dx);
    mpointPendingMotion.y += static_cast<float>(dy);
}

void ZEEventDriver::MoveTo(const ZEGeoPoint2D& point)
{
    // The position lags behind until the next pump. With the cursor at 100 and 30 pending, a
    // target of 150 needs a motion of 20, not 50.
    const float x = ZEThreadedInput::mpointPosition.x + mpointPendingMotion.x;
    const float y = ZEThreadedInput::mpointPosition.y + mpointPendingMotion.y;
    Move(static_cast<int>(point.x - x), static_cast<int>(point.y - y));
}

void ZEEventDriver::Press(Uint8 button)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    Push(event);
}

void ZEEventDriver::Release(Uint8 button)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.type = SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = SDL_RELEASED;
    Push(event);
}

void ZEEventDriver::Click(Uint8 button)
{
    Press(button);
    Release(button);
}

void ZEEventDriver::WheelUp()
{
    // SDL 1.2 reports a wheel step as a press and release of a button of its own.
    Click(SDL_BUTTON_WHEELUP);
}

void ZEEventDriver::WheelDown()
{
    Click(SDL_BUTTON_WHEELDOWN);
}

void ZEEventDriver::Close()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.type = SDL_QUIT;
    Push(event);
}

bool ZEEventDriver::Pump()
{
    // The pump takes the queued motion into the cursor's position, so keeping the sum would count
    // it twice in MoveTo.
    mpointPendingMotion = ZEGeoPoint2D();
    ++mulPumps;
    return ZEThreadedInput::MainIteration();
}

void ZEEventDriver::Attach(ZEUI& ui)
{
    // This calls the UI directly instead of through Pass, so its events are not recorded and the
    // pass count stays as it is.
    ui.InputLoop(mMouse, mKeyboard, true);
    if (ZEUIMouse* mouse = ui.GetMouse()) {
        mouse->SetPosition(ZEThreadedInput::mpointPosition);
        mouse->SetHotSpot(ZEThreadedInput::mvectorHotSpot);
    }
}

void ZEEventDriver::Pass(ZEUI& ui)
{
    // Counted before the events are stored, so the first pass is number 1.
    ++mulPasses;
    for (ZEUIEvent* event = ui.InputLoop(mMouse, mKeyboard, false); event != nullptr; event = event->mpNext)
        mEvents.push_back({event->mKind, event->mpWidget, event->mpWindow, event->mulParameter, mulPasses});
    // The loops take each motion and wheel step once: a popped key leaves the mouse record as it was,
    // so the next pass would see them again. The button flags stay, as the buttons are still held.
    mMouse.mswX = 0;
    mMouse.mswY = 0;
    mMouse.mswWheel = 0;
}

void ZEEventDriver::Run(ZEUI& ui)
{
    Pump();
    bool passed = false;
    // Three queued inputs give three passes, so a press and its release are seen separately.
    while (ZEThreadedInput::PopInput(mMouse, mKeyboard)) {
        Pass(ui);
        passed = true;
    }
    // Without input the UI still gets one pass, with the records as they were left.
    if (!passed)
        Pass(ui);
}

void ZEEventDriver::Idle(ZEUI& ui, std::uint32_t passes)
{
    for (std::uint32_t i = 0; i < passes; ++i)
        Pass(ui);
}

void ZEEventDriver::Wait(std::uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

std::uint32_t ZEEventDriver::Count(ZEUIMsg kind, const ZEWidget* widget) const
{
    std::uint32_t count = 0;
    for (const ZEEventDriverEvent& event : mEvents) {
        if (event.mKind == kind && (widget == nullptr || event.mpWidget == widget))
            ++count;
    }
    return count;
}
