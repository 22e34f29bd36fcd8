// The input queue of ZEThreadedInput: the pump, the pops and peeks, the locked mouse's direction,
// the blocking character read and the synthetic input of the gamepad.
#include "zelibng/input/ZEThreadedInput.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/input/ZEInput.h"

#include <cstdlib>

namespace {

// The thread body marks an event that it did not fill with this type.
constexpr Uint8 kEmptyEventType = 255;

// A locked mouse pushed further than this, either way, reports a direction.
constexpr std::int16_t kDirectionThreshold = 20;

constexpr int kJitterChoices = 3;   // -1, 0 or +1 pixel per axis

void DecodeButton(const SDL_MouseButtonEvent& button, ZEInputMouseState& mouse)
{
    const bool pressed = button.state == SDL_PRESSED;
    switch (button.button) {
    case SDL_BUTTON_LEFT: mouse.mbLeft = pressed; break;
    case SDL_BUTTON_RIGHT: mouse.mbRight = pressed; break;
    case SDL_BUTTON_MIDDLE: mouse.mbMiddle = pressed; break;
    case SDL_BUTTON_WHEELUP: mouse.mswWheel = kWheelUp; break;
    case SDL_BUTTON_WHEELDOWN: mouse.mswWheel = kWheelDown; break;
    default: break;
    }
}

void DecodeKey(const SDL_KeyboardEvent& key, ZEInputKeyboardState& keyboard)
{
    // A key symbol beyond SDL's table is ignored rather than written past the record.
    keyboard.Set(ZEGetKeySymbol(key.keysym), key.state == SDL_PRESSED);
}

std::uint16_t CharacterOfKey(const SDL_keysym& key)
{
    switch (ZEGetKeySymbol(key)) {
    case SDLK_UP: return kCharUp;
    case SDLK_DOWN: return kCharDown;
    case SDLK_LEFT: return kCharLeft;
    case SDLK_RIGHT: return kCharRight;
    case SDLK_DELETE: return kCharDelete;
    case SDLK_INSERT: return kCharInsert;
    default: return key.unicode;
    }
}

Uint8 SdlButton(ZEButton button)
{
    switch (button) {
    case ZEButton::Left: return SDL_BUTTON_LEFT;
    case ZEButton::Right: return SDL_BUTTON_RIGHT;
    case ZEButton::Middle: return SDL_BUTTON_MIDDLE;
    }
    return SDL_BUTTON_LEFT;
}

}   // namespace

bool ZEThreadedInput::MainIteration()
{
    if (m_suspended)
        return true;
    bool somethingCame = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            AddInput(true, event);
            somethingCame = true;
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A locked pointer turns its motion into a direction: that stays relative.
            if (event.type == SDL_MOUSEMOTION && !mbMouseLocked && FollowsSystemPointer())
                FollowMotion(event.motion);
            const std::uint32_t before = GetNumberOfInputsUTS();
            AddInput(false, event);
            // Only an event that was really queued moves the cursor, never the one before it again.
            if (mbMouseEnabled && GetNumberOfInputsUTS() > before) {
                ZEInputMouseState mouse;
                ZEInputKeyboardState keyboard;
                RetrieveInputUTS(GetNumberOfInputsUTS() - 1, mouse, keyboard);
                InputLoop(mouse);
            }
            somethingCame = true;
            break;
        }
        case SDL_QUIT:
            // The rest stays in SDL's queue; the caller ends the program.
            return false;
        default:
            // Focus changes reach the game through SDL_GetAppState, never through the queue.
            break;
        }
    }
    if (somethingCame)
        Refresh(true);
    return true;
}

bool ZEThreadedInput::AddInput(bool keyboard, const SDL_Event& event)
{
    if (event.type == kEmptyEventType)
        return false;
    if (mbAutomatedInput)
        return true;
    ZEThreadedInputElement element;
    element.mbKeyboard = keyboard;
    element.mEvent = event;
    mlistInput.InsertLast(element);
    return true;
}

bool ZEThreadedInput::PopInput(ZEInputMouseState& mouse, ZEInputKeyboardState& keyboard)
{
    ZEThreadedInputElement element;
    {
        ZESemaphoreLock lock(list_crit);
        if (mlistInput.Size() == 0)
            return false;
        element = mlistInput.Get(0);
        mlistInput.DeleteFirst();
    }
    if (element.mbKeyboard) {
        DecodeKey(element.mEvent.key, keyboard);
        return true;
    }
    mouse.mswX = 0;
    mouse.mswY = 0;
    switch (element.mEvent.type) {
    case SDL_MOUSEMOTION:
        if (!mbMouseLocked) {
            mouse.mswX = element.mEvent.motion.xrel;
            mouse.mswY = element.mEvent.motion.yrel;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: DecodeButton(element.mEvent.button, mouse); break;
    default: break;
    }
    return true;
}

std::uint32_t ZEThreadedInput::GetNumberOfInputs()
{
    ZESemaphoreLock lock(list_crit);
    return mlistInput.Size();
}

std::uint32_t ZEThreadedInput::GetNumberOfInputsUTS()
{
    return mlistInput.Size();
}

void ZEThreadedInput::RetrieveInputUTS(std::uint32_t index, ZEInputMouseState& mouse,
                                       ZEInputKeyboardState& keyboard)
{
    // A position past the end names no element: reading it would run off the list.
    if (index >= mlistInput.Size())
        return;
    const ZEThreadedInputElement& element = mlistInput.Get(index);
    if (element.mbKeyboard) {
        DecodeKey(element.mEvent.key, keyboard);
        return;
    }
    switch (element.mEvent.type) {
    case SDL_MOUSEMOTION:
        if (mbMouseLocked) {
            mswCalculus = static_cast<std::int16_t>(mswCalculus + element.mEvent.motion.xrel -
                                                    element.mEvent.motion.yrel);
        } else {
            mouse.mswX = element.mEvent.motion.xrel;
            mouse.mswY = element.mEvent.motion.yrel;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse = ZEInputMouseState{};
        DecodeButton(element.mEvent.button, mouse);
        break;
    default: mlistInput.Delete(index); break;
    }
}

bool ZEThreadedInput::CleanUpInputs()
{
    ZESemaphoreLock lock(list_crit);
    mlistInput.Destroy();
    return true;
}

void ZEThreadedInput::SetMouseEnabled(bool enabled)
{
    if (enabled && !mbMouseEnabled)
        CleanUpInputs();
    mbMouseEnabled = enabled;
}

ZEMouseDirection ZEThreadedInput::GetDirection()
{
    if (mswCalculus >= -kDirectionThreshold && mswCalculus <= kDirectionThreshold)
        return ZEMouseDirection::None;
    const bool positive = mswCalculus > 0;
    mswCalculus = 0;
    return positive ? ZEMouseDirection::Positive : ZEMouseDirection::Negative;
}

std::uint16_t ZEThreadedInput::GetChar()
{
    for (;;) {
        ZEThreadedInputElement element;
        bool popped = false;
        {
            ZESemaphoreLock lock(list_crit);
            if (mlistInput.Size() > 0) {
                element = mlistInput.Get(0);
                mlistInput.DeleteFirst();
                popped = true;
            }
        }
        if (!popped) {
            SDL_WaitEvent(nullptr);
            // The window was closed while we waited for a key: end the program as every other pump does.
            if (!MainIteration())
                std::exit(0);
            continue;
        }
        if (!element.mbKeyboard || element.mEvent.type != SDL_KEYDOWN)
            continue;
        const std::uint16_t character = CharacterOfKey(element.mEvent.key.keysym);
        if (character != 0)
            return character;
    }
}

bool ZEThreadedInput::QueueSynthetic(bool keyboard, const SDL_Event& event)
{
    ZESemaphoreLock lock(list_crit);
    return AddInput(keyboard, event);
}

bool ZEThreadedInput::QueueButton(ZEButton button, bool press)
{
    SDL_Event event{};
    event.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.button = SdlButton(button);
    event.button.state = press ? SDL_PRESSED : SDL_RELEASED;
    return QueueSynthetic(false, event);
}

bool ZEThreadedInput::PushButton(ZEButton button)
{
    return QueueButton(button, true);
}

bool ZEThreadedInput::ReleaseButton(ZEButton button)
{
    return QueueButton(button, false);
}

bool ZEThreadedInput::PushKey(std::uint16_t key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    ZESetKeySymbol(event.key.keysym, key);
    return QueueSynthetic(true, event);
}

bool ZEThreadedInput::ReleaseKey(std::uint16_t key)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    ZESetKeySymbol(event.key.keysym, key);
    return QueueSynthetic(true, event);
}

bool ZEThreadedInput::ReachPosition(const ZEGeoPoint2D& point)
{
    if (!mboxClipping.IsInside(point))
        return false;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.xrel = ZENarrow<Sint16>(point.x - mpointPosition.x);
    event.motion.yrel = ZENarrow<Sint16>(point.y - mpointPosition.y);
    mpointPosition = point;
    PlaceSystemPointer();
    return QueueSynthetic(false, event);
}

bool ZEThreadedInput::ApplyJerky()
{
    if (!mbJerkyMode)
        return false;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.xrel = static_cast<Sint16>(std::rand() % kJitterChoices - 1);
    event.motion.yrel = static_cast<Sint16>(std::rand() % kJitterChoices - 1);
    mpointPosition.x += event.motion.xrel;
    mpointPosition.y += event.motion.yrel;
    CalculatePosition();
    return QueueSynthetic(false, event);
}

void ZEThreadedInput::Suspend()
{
    if (m_suspended)
        return;
    list_crit.Take();
    m_suspended = true;
}

void ZEThreadedInput::Resume()
{
    // Only a suspended queue holds the semaphore: giving it back otherwise would raise its count to
    // two and let a pop and a second feeder into the queue together.
    if (!m_suspended)
        return;
    m_suspended = false;
    list_crit.Give();
}
