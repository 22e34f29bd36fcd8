// The modal loop of a menu screen: input passes, timers, drawing and the pump, one frame per period.
#include "game/core/Toolbox.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuWindow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

// The operations that end the running mission's level: a menu of that mission cannot stay open.
bool EndsTheLevel(OWGameOperationType type)
{
    return type == OWGameOperationType::Restart || type == OWGameOperationType::QuitToMenu ||
           type == OWGameOperationType::Load;
}

void SleepUntil(uint32_t deadline)
{
    const uint32_t now = SDL_GetTicks();
    // Tick differences are taken unsigned, so that the counter's wrap does not matter.
    const uint32_t left = deadline - now;
    if (left != 0 && left <= OWMenuScreen::kFramePeriodMs)
        SDL_Delay(left);
}

}   // namespace

void OWMenuScreen::FlipWithCursor()
{
    if (mpThreadedInput != nullptr)
        mpThreadedInput->PushMouseBackground();
    ZEDrawManager::mpDrawManager->Flip();
    if (mpThreadedInput != nullptr)
        mpThreadedInput->PopMouseBackground(false);
}

OWMenuScreen* OWMenuScreen::spLooping = nullptr;

void OWMenuScreen::RefreshLoop()
{
    // The screen of the loop that opened this one is the looping one again once this loop ends.
    struct Looping
    {
        OWMenuScreen* mpOuter;
        explicit Looping(OWMenuScreen* screen) : mpOuter(spLooping) { spLooping = screen; }
        ~Looping() { spLooping = mpOuter; }
        Looping(const Looping&) = delete;
        Looping& operator=(const Looping&) = delete;
    } looping(this);
    const size_t depth = mvectorLayers.size();
    ZEThreadedInput::SetCursor(kMenuCursor, true);
    Restore();
    FlipWithCursor();
    bool restorePending = false;

    while (mvectorLayers.size() == depth) {
        const uint32_t passStart = SDL_GetTicks();
        if (active == 0) {
            Toolbox::WaitAndProcessMessage();
            restorePending = true;
            continue;
        }
        RunInputPasses(depth, restorePending);
        // Also in the pass that closed the layer: its timers fire and one more frame is drawn.
        RefreshTimers();
        if (Toolbox::DoesWeSwitchToDesktop(mKeyboardState)) {
            restorePending = true;
            continue;
        }
        if (restorePending) {
            mUI.Restore(nullptr);
            restorePending = false;
        }
        HandlePreRefresh();
        mUI.RefreshLoop(mulRefreshCounter++);
        FlipWithCursor();
        Toolbox::ProcessMessage();
        if (mvectorLayers.size() == depth)
            SleepUntil(passStart + kFramePeriodMs);
    }
}

void OWMenuScreen::RunInputPasses(size_t depth, bool& restorePending)
{
    do {
        if (ZEThreadedInput::GetNumberOfInputs() > 0)
            ZEThreadedInput::PopInput(mMouseState, mKeyboardState);
        if (mpGameInputTranslator != nullptr)
            TranslateGameKeys(restorePending);
        HandleEvents(mUI.InputLoop(mMouseState, mKeyboardState, false));
        mMouseState.mswX = 0;
        mMouseState.mswY = 0;
        mMouseState.mswWheel = 0;
    } while (ZEThreadedInput::GetNumberOfInputs() > 0 && mvectorLayers.size() == depth);
}

void OWMenuScreen::TranslateGameKeys(bool& restorePending)
{
    if (!mpGameInputTranslator->TranslateKeyboardInput(mKeyboardState,
                                                       OWkeyGroups::FromBits(mulTranslatorFlags)))
        return;
    const OWGameOperationType type =
        OWGame::mpInstance != nullptr ? OWGame::mpInstance->mOperation.mType : OWGameOperationType::None;
    ZEThreadedInput::CleanUpInputs();
    if (ZEUIMouse* mouse = mUI.GetMouse()) {
        mouse->SetPosition(ZEThreadedInput::mpointPosition);
        mouse->SetHotSpot(ZEThreadedInput::mvectorHotSpot);
    }
    if (EndsTheLevel(type))
        EmergencyExit();
    restorePending = true;
}

void OWMenuScreen::EnableGameInputTranslator(unsigned int flags)
{
    mpGameInputTranslator = OWGameInputTranslator::mpInstance;
    mulTranslatorFlags = flags;
}

void OWMenuScreen::HandleEvents(ZEUIEvent* events)
{
    if (mvectorLayers.empty() || events == nullptr)
        return;
    // A handler may open or close windows: the dispatch walks the layer as it was.
    const std::vector<OWMenuWindow*> windows = mvectorLayers.back();
    for (OWMenuWindow* window : windows) {
        for (ZEUIEvent* event = events; event != nullptr; event = event->mpNext)
            window->HandleEvent(event);
    }
}

void OWMenuScreen::HandlePreRefresh()
{
    if (mvectorLayers.empty())
        return;
    const std::vector<OWMenuWindow*> windows = mvectorLayers.back();
    for (OWMenuWindow* window : windows)
        window->HandlePreRefresh();
}

unsigned int OWMenuScreen::CreateTimer(unsigned int period)
{
    const uint32_t identifier = mulNextTimer++;
    mlistTimers.push_back(Timer{identifier, period, SDL_GetTicks()});
    return identifier;
}

void OWMenuScreen::DeleteTimer(unsigned int identifier)
{
    const auto timer = std::find_if(mlistTimers.begin(), mlistTimers.end(),
                                    [identifier](const Timer& t) { return t.mulIdentifier == identifier; });
    if (timer != mlistTimers.end())
        mlistTimers.erase(timer);
}

void OWMenuScreen::RefreshTimers()
{
    const uint32_t now = SDL_GetTicks();
    std::vector<ZEUIEvent> fired;
    for (Timer& timer : mlistTimers) {
        if (now - timer.mulLastFired < timer.mulPeriod)
            continue;
        // A late pass fires once and does not catch up on the periods it missed.
        timer.mulLastFired = now;
        ZEUIEvent event;
        event.mKind = ZEUIMsg::Timer;
        event.mulTimer = timer.mulIdentifier;
        fired.push_back(event);
    }
    for (size_t i = 0; i + 1 < fired.size(); ++i)
        fired[i].mpNext = &fired[i + 1];
    HandleEvents(fired.empty() ? nullptr : fired.data());
}
