/*
 * Feeds raw key states to a ZEUIKeyboard and checks what it makes of them over time: press,
 * release, double press and the repeats of a held key. Pass changes one key in mRaw and refreshes
 * the keyboard; without arguments it refreshes with the same keys, so that only time moves on.
 * What a key reports belongs to the latest refresh, so the order and number of passes matter as
 * much as the delays.
 */
#include "zelibng/ui/ZEUIKeyboard.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// The keyboard's times are SDL milliseconds, so these tests wait for real.
class UIKeyboard : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Each test runs in a process of its own, so its first tap comes within half a second of
        // SDL's start: it must still be a single release.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_TIMER); }

    // This first refresh, with no key down, is the starting point from which later presses are
    // noticed.
    void SetUp() override { mKeyboard.Refresh(mRaw); }

    void Pass(std::uint16_t key, bool down)
    {
        mRaw.Set(key, down);
        mKeyboard.Refresh(mRaw);
    }
    void Pass() { mKeyboard.Refresh(mRaw); }
    // A press and a release in two passes; answers the state of the release pass.
    ZEKeyState Tap(std::uint16_t key)
    {
        Pass(key, true);
        Pass(key, false);
        // The answer is read after the release, since that is the pass in which a double press is
        // reported.
        return mKeyboard.GetStateOfKey(key);
    }

    ZEUIKeyboard mKeyboard{kDoublePressDelayMs};
    ZEInputKeyboardState mRaw;
};

TEST_F(UIKeyboard, HeldKeyRepeatsAfterFourHundredThenEveryFiftyMilliseconds)
{
    Pass(SDLK_a, true);
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_a), ZEKeyState::Pressed);
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Pressed);
    EXPECT_TRUE(mKeyboard.IsPressedOrRepeated(SDLK_a));
    EXPECT_TRUE(mKeyboard.HasChanged());
    EXPECT_TRUE(mKeyboard.HasKeyChanged(SDLK_a));
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Waiting);
    EXPECT_FALSE(mKeyboard.IsPressedOrRepeated(SDLK_a));
    EXPECT_FALSE(mKeyboard.HasChanged());
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Waiting) << "not before 400 ms";
    // The extra 10 ms carry the wait safely over the limit, as the clock counts whole
    // milliseconds.
    SDL_Delay(kFirstRepeatDelayMs + 10);
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Fires);
    EXPECT_TRUE(mKeyboard.IsPressedOrRepeated(SDLK_a));
    // Firing lasts for one pass; the next one already waits for the shorter delay.
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::WaitingNext);
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::WaitingNext) << "not before 50 ms";
    SDL_Delay(kNextRepeatDelayMs + 10);
    Pass();
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Fires);
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_a), ZEKeyState::Pressed) << "held throughout";

    Pass(SDLK_a, false);
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_a), ZEKeyState::Released);
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Fires) << "the release pass leaves it";
    // Released also lasts for one pass, and a further refresh turns it into Up.
    Pass();
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_a), ZEKeyState::Up);
    // Pressed is the resting value of the repeat state too, so on its own it does not tell that a
    // key is down.
    EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(SDLK_a), ZEKeyRepeat::Pressed);
    EXPECT_TRUE(mKeyboard.HasChanged()) << "the end of the release is a change";
}

TEST_F(UIKeyboard, QuickTapsAreDoublePresses)
{
    EXPECT_EQ(Tap(SDLK_b), ZEKeyState::Released);
    SDL_Delay(300);
    EXPECT_EQ(Tap(SDLK_b), ZEKeyState::DoublePress);
    // No delay comes before this tap, so it still falls within the limit counted from the first
    // one, about 300 ms back.
    EXPECT_EQ(Tap(SDLK_b), ZEKeyState::DoublePress) << "a third quick tap still counts from the first";
    SDL_Delay(kDoublePressDelayMs + 100);
    EXPECT_EQ(Tap(SDLK_b), ZEKeyState::Released);
    SDL_Delay(kDoublePressDelayMs + 100);
    EXPECT_EQ(Tap(SDLK_b), ZEKeyState::Released) << "taps 600 ms apart are single";
    // Each key keeps its own clock.
    EXPECT_EQ(Tap(SDLK_c), ZEKeyState::Released);
}

TEST_F(UIKeyboard, KeyHeldAtTheFirstRefreshReadsUpUntilPressedAgain)
{
    ZEUIKeyboard keyboard(kDoublePressDelayMs);
    ZEInputKeyboardState raw;
    raw.Set(SDLK_x, true);
    // The first refresh returns false and the second true, though the keys are the same in both.
    EXPECT_FALSE(keyboard.Refresh(raw));
    EXPECT_TRUE(keyboard.Refresh(raw));
    EXPECT_EQ(keyboard.GetStateOfKey(SDLK_x), ZEKeyState::Up);
    raw.Set(SDLK_x, false);
    keyboard.Refresh(raw);
    EXPECT_EQ(keyboard.GetStateOfKey(SDLK_x), ZEKeyState::Up)
        << "a release without a press counts for nothing";
    // The release in between is what allows this press to count.
    raw.Set(SDLK_x, true);
    keyboard.Refresh(raw);
    EXPECT_EQ(keyboard.GetStateOfKey(SDLK_x), ZEKeyState::Pressed);
}

TEST_F(UIKeyboard, CodesBeyondTheTableReadAsUp)
{
    for (std::uint16_t key : {std::uint16_t{323}, std::uint16_t{1000}, std::uint16_t{0xFFFF}}) {
        EXPECT_EQ(mKeyboard.GetStateOfKey(key), ZEKeyState::Up) << key;
        // Such codes give the same answers as a key at rest, up to 0xFFFF, the largest a 16-bit
        // code can be.
        EXPECT_EQ(mKeyboard.GetRepeatStateOfKey(key), ZEKeyRepeat::Pressed) << key;
        EXPECT_FALSE(mKeyboard.HasKeyChanged(key)) << key;
    }
}

TEST_F(UIKeyboard, ResetForgetsTheTimesButNotTheKeys)
{
    Pass(SDLK_d, true);
    mKeyboard.Reset();
    // A reset itself counts as a change, while the held key stays pressed and its later release is
    // an ordinary single one.
    EXPECT_TRUE(mKeyboard.HasChanged());
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_d), ZEKeyState::Pressed);
    Pass(SDLK_d, false);
    EXPECT_EQ(mKeyboard.GetStateOfKey(SDLK_d), ZEKeyState::Released);
    EXPECT_EQ(mKeyboard.GetRawState().maubKey[SDLK_d], 0);
}

}   // namespace
