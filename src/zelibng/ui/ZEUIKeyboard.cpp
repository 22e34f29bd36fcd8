/*
 * Compares the raw key flags of each pass with those of the pass before and turns the differences
 * into key states. A key that went down goes to OnPress, one that came up to OnRelease, and one
 * that stays down to OnHeld, which runs its auto-repeat. Refresh must run once per input pass,
 * since the next call ends the states that last one pass. Elapsed times are unsigned differences,
 * so they stay right when the millisecond counter wraps.
 */
#include "zelibng/ui/ZEUIKeyboard.h"

#include <SDL.h>

ZEUIKeyboard::ZEUIKeyboard(std::uint32_t doublePressDelay) : mulDoublePressDelay(doublePressDelay) {}

bool ZEUIKeyboard::Refresh(const ZEInputKeyboardState& state)
{
    if (!mbInitialized) {
        mbInitialized = true;
        mPreviousRaw = state;
        return false;
    }
    const std::uint32_t now = SDL_GetTicks();
    // Taken before any key is handled, because HasKeyChanged compares the two sets.
    mPreviousState = mState;
    mbHasChanged = false;
    for (std::uint32_t key = 0; key < kKeyCodeCount; ++key) {
        const bool down = state.maubKey[key] != 0;
        const bool wasDown = mPreviousRaw.maubKey[key] != 0;
        if (down && !wasDown) {
            OnPress(key, now);
            // Skips the expiry below, as does the release branch, so a state set in this pass
            // survives until the next one.
            continue;
        }
        if (!down && wasDown) {
            OnRelease(key, now);
            continue;
        }
        if (down)
            OnHeld(key, now);
        else
            mRepeat[key] = ZEKeyRepeat::Pressed;
        // A release or double press lasts one pass.
        if (mState[key] == ZEKeyState::Released || mState[key] == ZEKeyState::DoublePress) {
            mState[key] = ZEKeyState::Up;
            mbHasChanged = true;
        }
    }
    mPreviousRaw = state;
    return true;
}

void ZEUIKeyboard::OnPress(std::uint32_t key, std::uint32_t now)
{
    mbHasChanged = true;
    mState[key] = ZEKeyState::Pressed;
    maulRepeatTime[key] = now;
    mRepeat[key] = ZEKeyRepeat::Pressed;
}

void ZEUIKeyboard::OnRelease(std::uint32_t key, std::uint32_t now)
{
    mbHasChanged = true;
    // A key held since the first call was never seen going down, so its release makes neither a
    // single nor a double press.
    if (mState[key] != ZEKeyState::Pressed)
        return;
    // The last single release is kept on a double press, so a third quick tap is a double press too.
    // A key never released before has nothing to pair with, however soon after start-up it comes.
    if (!mabHasSingleRelease[key] || now - maulLastSingleRelease[key] > mulDoublePressDelay) {
        mState[key] = ZEKeyState::Released;
        maulLastSingleRelease[key] = now;
        mabHasSingleRelease[key] = true;
    } else {
        mState[key] = ZEKeyState::DoublePress;
    }
}

// Fires lasts one pass, and each wait is timed from the press or the last firing. With passes 20
// ms apart, a press at 1000 first fires at 1420, since 400 is not yet more than the delay, and
// again at 1480.
void ZEUIKeyboard::OnHeld(std::uint32_t key, std::uint32_t now)
{
    switch (mRepeat[key]) {
    case ZEKeyRepeat::Pressed: mRepeat[key] = ZEKeyRepeat::Waiting; break;
    case ZEKeyRepeat::Waiting:
        if (now - maulRepeatTime[key] > kFirstRepeatDelayMs) {
            mRepeat[key] = ZEKeyRepeat::Fires;
            maulRepeatTime[key] = now;
        }
        break;
    case ZEKeyRepeat::Fires: mRepeat[key] = ZEKeyRepeat::WaitingNext; break;
    case ZEKeyRepeat::WaitingNext:
        if (now - maulRepeatTime[key] > kNextRepeatDelayMs) {
            mRepeat[key] = ZEKeyRepeat::Fires;
            maulRepeatTime[key] = now;
        }
        break;
    }
}

ZEKeyState ZEUIKeyboard::GetStateOfKey(std::uint16_t key) const
{
    return key < kKeyCodeCount ? mState[key] : ZEKeyState::Up;
}

ZEKeyRepeat ZEUIKeyboard::GetRepeatStateOfKey(std::uint16_t key) const
{
    return key < kKeyCodeCount ? mRepeat[key] : ZEKeyRepeat::Pressed;
}

// Both tests are needed: a key held since the first call still runs through its repeat steps while
// its state reads as up.
bool ZEUIKeyboard::IsPressedOrRepeated(std::uint16_t key) const
{
    const ZEKeyRepeat repeat = GetRepeatStateOfKey(key);
    return GetStateOfKey(key) == ZEKeyState::Pressed &&
           (repeat == ZEKeyRepeat::Pressed || repeat == ZEKeyRepeat::Fires);
}

bool ZEUIKeyboard::HasKeyChanged(std::uint16_t key) const
{
    return key < kKeyCodeCount && mState[key] != mPreviousState[key];
}

// Drops the double-press history, so the next release of each key is a single one. Key states and
// raw flags stay as they are.
void ZEUIKeyboard::Reset()
{
    mbHasChanged = true;
    maulLastSingleRelease.fill(0);
    mabHasSingleRelease.fill(false);
    maulRepeatTime.fill(0);
}
