// The device layer over SDL's input: the chosen keyboard and mouse modes, the application-active flag,
// the joysticks, and the conversion of key codes into characters for text entry and key names.
// Keyboard and mouse events themselves travel through the input queue (ZEThreadedInput).
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/input/ZEInputJoystickState.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Mode bits of AllocateSystemDevices and DeAllocateSystemDevices; start-up asks for kInputStartupModes.
inline constexpr std::uint16_t kInputKeyboardEvents = 0x01;
inline constexpr std::uint16_t kInputKeyboardPolled = 0x02;
inline constexpr std::uint16_t kInputMouseEvents = 0x04;
inline constexpr std::uint16_t kInputMousePolled = 0x08;
inline constexpr std::uint16_t kInputStartupModes = 0x45;

inline constexpr std::uint32_t kMaxJoysticks = 16;

enum class ZEInputError : std::uint8_t
{
    None = 0,
    ConflictingModes = 4,      // both the event-driven and the polled mode asked for one device
    JoystickOpenFailed = 12,   // the error text holds SDL's reason
    JoystickNotFound = 15,
    NoPendingEvent = 23,
};

class ZEInput
{
public:
    // How the key-letter form of Scan2Unicode treats the code.
    enum class ShiftBehaviour : std::uint8_t
    {
        AsIs = 0,
        UpperCase = 1,
    };

    ZEInput();
    explicit ZEInput(std::uint16_t modes);
    virtual ~ZEInput();
    ZEInput(const ZEInput&) = delete;
    ZEInput& operator=(const ZEInput&) = delete;

    bool AllocateSystemDevices(std::uint16_t modes);
    bool DeAllocateSystemDevices(std::uint16_t modes);
    bool ApplicationIsActive(bool active);
    bool IsApplicationActive() const { return mbApplicationActive; }

    // Joysticks: listed in SDL's order, at most kMaxJoysticks of them.
    const ZEList<std::string>& GetAllJoysticks();
    void AddJoystick(std::int32_t sdlIndex);
    std::int32_t AllocateJoystick(const std::string& name, std::uint16_t unused = 0);
    bool DeAllocateJoystick(std::uint8_t joystick);
    void GetJoystickState(std::uint8_t joystick, ZEInputJoystickState& state, bool* unused = nullptr) const;
    std::int32_t GetJoystickCount() const { return mlJoystickCount; }

    // Take one pending event of that kind out of SDL's queue; true while more of that kind wait.
    bool GetKeyboardData(SDL_Event& event);
    bool GetMouseData(SDL_Event& event);
    bool GetSystemKeyboardState(ZEInputKeyboardState& state, bool* morePending);
    bool GetSystemMouseState(ZEInputMouseState& state, bool* morePending);

    static std::uint32_t Scan2Virtual(std::uint32_t code) { return code; }
    // The character that a key types, taken from its SDL name; false for keys named with words.
    static bool Scan2Unicode(std::uint32_t code, std::uint16_t* out, const ZEInputKeyboardState& keys,
                             std::uint32_t length);
    // The letter shown for a key in the key configuration: the code itself.
    static bool Scan2Unicode(std::uint32_t code, std::uint16_t* out, std::uint32_t length,
                             ShiftBehaviour behaviour);
    // Copies SDL's name of the key and returns its length, 0 when SDL has none.
    static std::uint32_t Scan2Ascii(std::uint32_t code, char* out, std::uint32_t capacity);

    ZEInputError GetLastError() const { return mLastError; }
    const std::string& GetLastErrorText() const { return msLastErrorText; }
    bool IsKeyboardAllocated() const { return mbKeyboardAllocated; }
    bool IsKeyboardEventDriven() const { return mbKeyboardEventDriven; }
    bool IsMouseAllocated() const { return mbMouseAllocated; }
    bool IsMouseEventDriven() const { return mbMouseEventDriven; }

    static ZEInput* mpInput;

private:
    struct JoystickCloser
    {
        void operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }
    };

    void InitializeCommon();

    std::int32_t mlJoystickCount = 0;
    ZEList<std::string> mlistJoystickNames;
    std::array<std::int32_t, kMaxJoysticks> malDeviceIndex{};
    std::array<std::unique_ptr<SDL_Joystick, JoystickCloser>, kMaxJoysticks> mapJoystick;
    bool mbKeyboardAllocated = false;
    bool mbKeyboardEventDriven = false;
    bool mbMouseAllocated = false;
    bool mbMouseEventDriven = false;
    bool mbApplicationActive = false;
    ZEInputError mLastError = ZEInputError::None;
    std::string msLastErrorText;
};
