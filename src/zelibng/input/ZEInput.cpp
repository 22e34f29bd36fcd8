/*
 * Wraps SDL 1.2 input behind one registered object. Allocating the system devices only records
 * flags, and those flags later decide whether a state call takes one event from SDL's queue or
 * copies SDL's current state. Joysticks go through three steps: listing fills the names and device
 * numbers, allocating opens a listed one by name, and the slot number it returns serves for
 * reading and closing. The key conversions are static and use SDL's key names or the code itself.
 */
#include "zelibng/input/ZEInput.h"

#include "zelibng/input/ZEThreadedInputElement.h"

#include <cctype>
#include <cstring>

ZEInput* ZEInput::mpInput = nullptr;

namespace {

constexpr std::uint16_t kKeySpace = 32;

// SDL event masks of the two kinds of device events.
constexpr Uint32 kKeyboardEventMask = SDL_EVENTMASK(SDL_KEYDOWN) | SDL_EVENTMASK(SDL_KEYUP);
constexpr Uint32 kMouseEventMask =
    SDL_EVENTMASK(SDL_MOUSEMOTION) | SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN) | SDL_EVENTMASK(SDL_MOUSEBUTTONUP);

bool IsShiftHeld(const ZEInputKeyboardState& keys)
{
    return keys.IsDown(kKeyLeftShift) || keys.IsDown(kKeyRightShift);
}

}   // namespace

ZEInput::ZEInput()
{
    InitializeCommon();
}

ZEInput::ZEInput(std::uint16_t modes)
{
    InitializeCommon();
    AllocateSystemDevices(modes);
    ApplicationIsActive(true);
}

// A later instance may have registered itself in the meantime; its pointer must survive the end of
// this one.
ZEInput::~ZEInput()
{
    if (mpInput == this)
        mpInput = nullptr;
}

// Shared by both constructors. The newest instance becomes the registered one, and SDL is told to
// supply the typed character with key presses.
void ZEInput::InitializeCommon()
{
    mbApplicationActive = false;
    mbKeyboardAllocated = mbKeyboardEventDriven = false;
    mbMouseAllocated = mbMouseEventDriven = false;
    SDL_EnableUNICODE(1);
    mpInput = this;
}

// Each device may be asked for by events or by polling, not both. With neither bit set, its
// earlier choice stays. kInputStartupModes, 0x45, holds 0x01 and 0x04, so both devices become
// event-driven; its 0x40 bit is not tested here.
bool ZEInput::AllocateSystemDevices(std::uint16_t modes)
{
    const auto allocate = [&](std::uint16_t eventBit, std::uint16_t polledBit, bool& allocated,
                              bool& eventDriven) {
        const bool events = (modes & eventBit) != 0;
        const bool polled = (modes & polledBit) != 0;
        if (events && polled) {
            mLastError = ZEInputError::ConflictingModes;
            return false;
        }
        if (events || polled) {
            allocated = true;
            eventDriven = events;
            mLastError = ZEInputError::None;
        }
        return true;
    };
    // The keyboard goes first, so a conflict in the mouse bits returns false with the keyboard's
    // choice already stored.
    if (!allocate(kInputKeyboardEvents, kInputKeyboardPolled, mbKeyboardAllocated, mbKeyboardEventDriven))
        return false;
    return allocate(kInputMouseEvents, kInputMousePolled, mbMouseAllocated, mbMouseEventDriven);
}

// Either bit of a device releases it, whichever mode it was allocated in. Only the allocated flag
// changes; the state calls go by the event-driven flag.
bool ZEInput::DeAllocateSystemDevices(std::uint16_t modes)
{
    if ((modes & (kInputMouseEvents | kInputMousePolled)) != 0)
        mbMouseAllocated = false;
    if ((modes & (kInputKeyboardEvents | kInputKeyboardPolled)) != 0)
        mbKeyboardAllocated = false;
    return true;
}

bool ZEInput::ApplicationIsActive(bool active)
{
    mLastError = ZEInputError::None;
    mbApplicationActive = active;
    return true;
}

const ZEList<std::string>& ZEInput::GetAllJoysticks()
{
    // Names and count are reset together, so that the refill starts again at slot 0 and list
    // positions match malDeviceIndex.
    mlistJoystickNames.Destroy();
    mlJoystickCount = 0;
    // Start-up brings up video only; without this subsystem SDL would list no joystick at all.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0)
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        AddJoystick(index);
    return mlistJoystickNames;
}

void ZEInput::AddJoystick(std::int32_t sdlIndex)
{
    if (mlJoystickCount >= static_cast<std::int32_t>(kMaxJoysticks))
        return;
    const char* name = SDL_JoystickName(sdlIndex);
    // A joystick without a name still gets an entry, an empty one; skipping it would shift the
    // later names against their device numbers.
    mlistJoystickNames.InsertLast(name != nullptr ? std::string(name) : std::string());
    malDeviceIndex[mlJoystickCount] = sdlIndex;
    ++mlJoystickCount;
}

std::int32_t ZEInput::AllocateJoystick(const std::string& name, std::uint16_t)
{
    const std::int32_t listed = mlistJoystickNames.Find(name, true);
    if (listed < 0 || listed >= mlJoystickCount) {
        mLastError = ZEInputError::JoystickNotFound;
        return -1;
    }
    // The position in the list is not passed to SDL directly but translated into the device number
    // stored with it.
    SDL_Joystick* joystick = SDL_JoystickOpen(malDeviceIndex[listed]);
    if (joystick == nullptr) {
        mLastError = ZEInputError::JoystickOpenFailed;
        msLastErrorText = SDL_GetError();
        return -1;
    }
    // The slot owns the handle and closes any earlier one. SDL counts the opens of a device, so
    // allocating the same joystick twice leaves the new handle usable.
    mapJoystick[listed].reset(joystick);
    mLastError = ZEInputError::None;
    return listed;
}

bool ZEInput::DeAllocateJoystick(std::uint8_t joystick)
{
    if (joystick >= kMaxJoysticks || !mapJoystick[joystick])
        return false;
    mapJoystick[joystick].reset();
    return true;
}

// An invalid or unopened slot leaves the state untouched. So do a missing third axis and buttons
// that the device lacks: their old values stay in the record.
void ZEInput::GetJoystickState(std::uint8_t joystick, ZEInputJoystickState& state, bool*) const
{
    if (joystick >= kMaxJoysticks || !mapJoystick[joystick])
        return;
    SDL_Joystick* handle = mapJoystick[joystick].get();
    state.malAxis[0] = SDL_JoystickGetAxis(handle, 0);
    state.malAxis[1] = SDL_JoystickGetAxis(handle, 1);
    if (SDL_JoystickNumAxes(handle) > 2)
        state.malAxis[2] = SDL_JoystickGetAxis(handle, 2);
    const int buttons = std::min<int>(SDL_JoystickNumButtons(handle), kJoystickButtons);
    for (int button = 0; button < buttons; ++button)
        state.maubButton[button] = SDL_JoystickGetButton(handle, button) != 0 ? 1 : 0;
}

namespace {

// Takes one event of the mask out of SDL's queue; answers whether one was there and whether more wait.
bool TakeEvent(SDL_Event& event, Uint32 mask, bool& morePending)
{
    // SDL_PeepEvents does not gather new input itself, so events must have been pumped into the
    // queue before. An SDL error, -1, counts as no event.
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, mask) <= 0)
        return false;
    // With a null buffer SDL only looks for a match and removes nothing.
    morePending = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, mask) > 0;
    return true;
}

}   // namespace

// False has two meanings: no event was there, or the one just taken was the last. In the second
// case the event is filled in all the same.
bool ZEInput::GetKeyboardData(SDL_Event& event)
{
    bool more = false;
    if (!TakeEvent(event, kKeyboardEventMask, more)) {
        mLastError = ZEInputError::NoPendingEvent;
        return false;
    }
    return more;
}

bool ZEInput::GetMouseData(SDL_Event& event)
{
    bool more = false;
    if (!TakeEvent(event, kMouseEventMask, more)) {
        mLastError = ZEInputError::NoPendingEvent;
        return false;
    }
    return more;
}

// When event-driven, one call applies one event and changes at most one key, so the caller must
// keep the same record between calls. When polled, the whole table is refreshed. Unlike
// GetKeyboardData, the answer tells whether the state was read; waiting events are reported
// through morePending.
bool ZEInput::GetSystemKeyboardState(ZEInputKeyboardState& state, bool* morePending)
{
    if (mbKeyboardEventDriven) {
        SDL_Event event;
        bool more = false;
        if (!TakeEvent(event, kKeyboardEventMask, more)) {
            mLastError = ZEInputError::NoPendingEvent;
            return false;
        }
        state.Set(ZEGetKeySymbol(event.key.keysym), event.key.state == SDL_PRESSED);
        if (morePending != nullptr)
            *morePending = more;
        return true;
    }
    int count = 0;
    const Uint8* keys = SDL_GetKeyState(&count);
    for (int key = 0; key < count && key < static_cast<int>(kKeyCodeCount); ++key)
        state.maubKey[key] = keys[key] != 0 ? 1 : 0;
    if (morePending != nullptr)
        *morePending = false;
    return true;
}

// A motion event replaces only the motion, and a button event only its button or the wheel, so the
// other fields keep what the caller's record held.
bool ZEInput::GetSystemMouseState(ZEInputMouseState& state, bool* morePending)
{
    if (mbMouseEventDriven) {
        SDL_Event event;
        bool more = false;
        if (!TakeEvent(event, kMouseEventMask, more)) {
            mLastError = ZEInputError::NoPendingEvent;
            return false;
        }
        if (event.type == SDL_MOUSEMOTION) {
            state.mswX = event.motion.xrel;
            state.mswY = event.motion.yrel;
        } else {
            const bool down = event.button.state == SDL_PRESSED;
            switch (event.button.button) {
            case SDL_BUTTON_LEFT: state.mbLeft = down; break;
            case SDL_BUTTON_RIGHT: state.mbRight = down; break;
            case SDL_BUTTON_MIDDLE: state.mbMiddle = down; break;
            case SDL_BUTTON_WHEELUP: state.mswWheel = kWheelUp; break;
            case SDL_BUTTON_WHEELDOWN: state.mswWheel = kWheelDown; break;
            default: break;
            }
        }
        if (morePending != nullptr)
            *morePending = more;
        return true;
    }
    int x = 0;
    int y = 0;
    // SDL returns the movement since the previous such call and starts counting afresh, so two
    // readers would split the motion between them. The wheel is not part of this reading.
    const Uint8 buttons = SDL_GetRelativeMouseState(&x, &y);
    state.mswX = static_cast<std::int16_t>(x);
    state.mswY = static_cast<std::int16_t>(y);
    state.mbLeft = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
    state.mbRight = (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
    state.mbMiddle = (buttons & SDL_BUTTON(SDL_BUTTON_MIDDLE)) != 0;
    if (morePending != nullptr)
        *morePending = false;
    return true;
}

bool ZEInput::Scan2Unicode(std::uint32_t code, std::uint16_t* out, const ZEInputKeyboardState& keys,
                           std::uint32_t length)
{
    if (length == 0)
        return false;
    if (length > 1)
        out[1] = 0;
    const char* name = code < kKeyCodeCount ? SDL_GetKeyName(static_cast<SDLKey>(code)) : nullptr;
    // Accepts only names of exactly one character: "a" gives 97, or 97 - 97 + 65 = 65 with Shift
    // held. Names such as "left shift" fall through.
    if (name != nullptr && name[0] != '\0' && name[1] == '\0') {
        // Only the plain letters have an upper case here; toupper on any other byte is no business of ours.
        char character = name[0];
        if (IsShiftHeld(keys) && character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
        // Going through unsigned char keeps a byte above 127 positive; 0xE9 as a signed char would
        // otherwise become 65513.
        out[0] = static_cast<unsigned char>(character);
        return true;
    }
    // SDL names this key with a word, so the one-character test misses it.
    if (code == kKeySpace) {
        out[0] = kKeySpace;
        return true;
    }
    return false;
}

// Uses neither SDL's names nor the range of key codes, and writes no terminator. A zero length
// writes nothing and still answers true.
bool ZEInput::Scan2Unicode(std::uint32_t code, std::uint16_t* out, std::uint32_t length,
                           ShiftBehaviour behaviour)
{
    if (length == 0)
        return true;
    std::uint32_t character = code;
    if (behaviour == ShiftBehaviour::UpperCase && character >= 'a' && character <= 'z')
        character = character - 'a' + 'A';
    out[0] = static_cast<std::uint16_t>(character);
    return true;
}

std::uint32_t ZEInput::Scan2Ascii(std::uint32_t code, char* out, std::uint32_t capacity)
{
    // The capacity test must come first, because capacity - 1 below would wrap around for 0.
    if (code >= kKeyCodeCount || capacity == 0)
        return 0;
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(code));
    if (name == nullptr || std::strcmp(name, "unknown key") == 0)
        return 0;
    // A long name is cut to leave room for the terminator: "left shift" with a capacity of 8
    // becomes "left sh" and returns 7.
    const std::uint32_t length = std::min<std::uint32_t>(std::strlen(name), capacity - 1);
    std::memcpy(out, name, length);
    out[length] = '\0';
    return length;
}
