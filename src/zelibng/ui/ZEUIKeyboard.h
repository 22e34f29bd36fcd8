// The keyboard as widgets see it: for every key, whether it is down, was released in this pass or was
// double pressed, and where it stands in its auto-repeat. Refreshed once per input pass from the raw
// key flags of the input queue; times are SDL milliseconds.
#pragma once

#include "zelibng/input/ZEInputKeyboardState.h"

#include <array>
#include <cstdint>

enum class ZEKeyState : std::uint32_t
{
    Up = 0,
    Pressed = 1,       // from the press until the release
    Released = 2,      // one pass
    DoublePress = 3,   // one pass: released within the double-press delay of the previous single release
};

enum class ZEKeyRepeat : std::uint32_t
{
    Pressed = 0,       // went down in this pass, or is up
    Waiting = 1,       // waiting for the first repeat
    Fires = 2,         // a repeat fires in this pass
    WaitingNext = 3,   // waiting for the next repeat
};

inline constexpr std::uint32_t kDoublePressDelayMs = 500;
inline constexpr std::uint32_t kFirstRepeatDelayMs = 400;
inline constexpr std::uint32_t kNextRepeatDelayMs = 50;

class ZEUIKeyboard
{
public:
    explicit ZEUIKeyboard(std::uint32_t doublePressDelay);
    virtual ~ZEUIKeyboard() = default;

    // False on the first call, which only records the raw state: a key held then reads as up until it
    // is pressed again.
    bool Refresh(const ZEInputKeyboardState& state);

    // Codes outside SDL's range read as up and unchanged.
    ZEKeyState GetStateOfKey(std::uint16_t key) const;
    ZEKeyRepeat GetRepeatStateOfKey(std::uint16_t key) const;
    // A key acts on a pass when it is pressed and either went down in it or repeats in it.
    bool IsPressedOrRepeated(std::uint16_t key) const;
    bool HasChanged() const { return mbHasChanged; }
    bool HasKeyChanged(std::uint16_t key) const;
    // The raw flags of the last refresh; text entry reads the shift keys from them.
    const ZEInputKeyboardState& GetRawState() const { return mPreviousRaw; }

    std::uint32_t GetDoublePressDelay() const { return mulDoublePressDelay; }
    void SetDoublePressDelay(std::uint32_t delay) { mulDoublePressDelay = delay; }
    void Reset();

private:
    void OnPress(std::uint32_t key, std::uint32_t now);
    void OnRelease(std::uint32_t key, std::uint32_t now);
    void OnHeld(std::uint32_t key, std::uint32_t now);

    bool mbInitialized = false;
    bool mbHasChanged = false;
    std::array<ZEKeyState, kKeyCodeCount> mState{};
    std::array<ZEKeyState, kKeyCodeCount> mPreviousState{};
    std::array<ZEKeyRepeat, kKeyCodeCount> mRepeat{};
    std::array<std::uint32_t, kKeyCodeCount> maulLastSingleRelease{};
    std::array<bool, kKeyCodeCount> mabHasSingleRelease{};   // false: the next release is a single one
    std::array<std::uint32_t, kKeyCodeCount> maulRepeatTime{};
    std::uint32_t mulDoublePressDelay;
    ZEInputKeyboardState mPreviousRaw;
};
