/*
 * Drives the input object through device allocation, joystick listing, key translation and event
 * reading, mostly without real hardware. Results come in two parts: a return value, and a last
 * error that tells why a call gave false. Video is started once for the whole suite, while each
 * test gets its own ZEInput. Events are pushed into SDL's queue by hand, so the order in which
 * they are taken is known. The hex reader is tested at the end and needs none of this.
 */
#include "zelibng/input/ZEInput.h"
#include "zelibng/input/ZEHexText.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// Key names come from SDL's keyboard table, which exists once video is up (the dummy driver here).
class InputDevices : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    ZEInput mInput;
};

TEST_F(InputDevices, ConstructionPublishesTheInstance)
{
    EXPECT_EQ(ZEInput::mpInput, &mInput);
    EXPECT_FALSE(mInput.IsApplicationActive());
    // The newest object takes over the static pointer, even while the older one still lives. Given
    // modes, the constructor also allocates the devices and marks the application active.
    ZEInput started(kInputStartupModes);
    EXPECT_EQ(ZEInput::mpInput, &started);
    EXPECT_TRUE(started.IsApplicationActive());
    EXPECT_TRUE(started.IsKeyboardAllocated() && started.IsKeyboardEventDriven());
    EXPECT_TRUE(started.IsMouseAllocated() && started.IsMouseEventDriven());
}

// The table shows the bits: 0x01 is the keyboard by events, 0x02 the keyboard polled, 0x04 the
// mouse by events and 0x08 the mouse polled. The two bits of one device exclude each other.
TEST_F(InputDevices, ModeBitsChooseTheDevices)
{
    const struct
    {
        const char* what;
        std::uint16_t modes;
        bool result;
        ZEInputError error;
        bool keyboard, keyboardEvents, mouse, mouseEvents;
    } cases[] = {
        {"nothing asked", 0x00, true, ZEInputError::None, false, false, false, false},
        {"start-up modes", 0x45, true, ZEInputError::None, true, true, true, true},
        {"polled pair", 0x0A, true, ZEInputError::None, true, false, true, false},
        {"keyboard both ways", 0x03, false, ZEInputError::ConflictingModes, false, false, false, false},
        {"keyboard conflict hides mouse", 0x07, false, ZEInputError::ConflictingModes, false, false, false,
         false},
        {"mouse both ways", 0x0D, false, ZEInputError::ConflictingModes, true, true, false, false},
    };
    for (const auto& c : cases) {
        ZEInput input;
        EXPECT_EQ(input.AllocateSystemDevices(c.modes), c.result) << c.what;
        EXPECT_EQ(input.GetLastError(), c.error) << c.what;
        EXPECT_EQ(input.IsKeyboardAllocated(), c.keyboard) << c.what;
        EXPECT_EQ(input.IsKeyboardEventDriven(), c.keyboardEvents) << c.what;
        EXPECT_EQ(input.IsMouseAllocated(), c.mouse) << c.what;
        EXPECT_EQ(input.IsMouseEventDriven(), c.mouseEvents) << c.what;
    }
}

TEST_F(InputDevices, DeallocationAndActivity)
{
    mInput.AllocateSystemDevices(kInputStartupModes);
    // The mouse was allocated by events, yet the polled bit releases it too: for release, the bit
    // only names the device.
    EXPECT_TRUE(mInput.DeAllocateSystemDevices(kInputMousePolled));
    EXPECT_FALSE(mInput.IsMouseAllocated());
    EXPECT_TRUE(mInput.IsKeyboardAllocated());
    mInput.AllocateSystemDevices(0x03);
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::ConflictingModes);
    // A call that succeeds clears the last error, so the error has to be read before the next
    // call.
    EXPECT_TRUE(mInput.ApplicationIsActive(true));
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::None);
    EXPECT_TRUE(mInput.IsApplicationActive());
}

TEST_F(InputDevices, JoysticksAreListedUpToSixteenAndRefusedWhenAbsent)
{
    // The list holds 16 entries at most; the seventeenth is dropped.
    for (int i = 0; i < 17; ++i)
        mInput.AddJoystick(i);
    EXPECT_EQ(mInput.GetJoystickCount(), 16);

    EXPECT_EQ(mInput.AllocateJoystick("no such pad"), -1);
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::JoystickNotFound);
    // The listed devices do not exist under the dummy driver: the open fails with SDL's reason.
    EXPECT_EQ(mInput.AllocateJoystick(""), -1);
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::JoystickOpenFailed);
    EXPECT_FALSE(mInput.GetLastErrorText().empty());

    EXPECT_FALSE(mInput.DeAllocateJoystick(0));
    EXPECT_FALSE(mInput.DeAllocateJoystick(200));
    ZEInputJoystickState state;
    // A marker value: index 200 is outside the list and index 0 is listed but not open, and
    // neither may change the state.
    state.malAxis[0] = 77;
    mInput.GetJoystickState(200, state);
    mInput.GetJoystickState(0, state);
    EXPECT_EQ(state.malAxis[0], 77) << "nothing is read from a joystick that is not open";

    // This has to come last, since the enumeration throws away the sixteen entries added by hand.
    EXPECT_EQ(mInput.GetAllJoysticks().Size(), static_cast<unsigned>(SDL_NumJoysticks()));
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u) << "listing brings the joystick subsystem up";
    EXPECT_EQ(mInput.GetJoystickCount(), SDL_NumJoysticks()) << "the list starts afresh";
}

TEST_F(InputDevices, KeysTypeTheCharactersOfTheirNames)
{
    ZEInputKeyboardState noShift;
    ZEInputKeyboardState leftShift;
    leftShift.Set(kKeyLeftShift, true);
    ZEInputKeyboardState rightShift;
    rightShift.Set(kKeyRightShift, true);
    const struct
    {
        const char* what;
        std::uint32_t code;
        // A reference, so the three keyboard states above must outlive the table.
        const ZEInputKeyboardState& keys;
        bool result;
        std::uint16_t character;
    } cases[] = {
        {"a", SDLK_a, noShift, true, 'a'},
        {"A with left shift", SDLK_a, leftShift, true, 'A'},
        {"Z with right shift", SDLK_z, rightShift, true, 'Z'},
        {"digit", SDLK_7, leftShift, true, '7'},
        {"punctuation keeps its case", SDLK_COMMA, leftShift, true, ','},
        {"space", SDLK_SPACE, noShift, true, ' '},
        {"up arrow", SDLK_UP, noShift, false, 0},
        {"function key", SDLK_F1, noShift, false, 0},
        {"keypad key", SDLK_KP1, noShift, false, 0},
        {"beyond SDL's table", 400, leftShift, false, 0},
    };
    for (const auto& c : cases) {
        // Both places start with a marker, so the check of out[1] shows that the terminator is
        // written even for a key without a character. The content of out[0] is left open in that
        // case.
        std::uint16_t out[2] = {0xAAAA, 0xAAAA};
        EXPECT_EQ(ZEInput::Scan2Unicode(c.code, out, c.keys, 2), c.result) << c.what;
        EXPECT_EQ(out[1], 0) << c.what << ": the terminator";
        if (c.result) {
            EXPECT_EQ(out[0], c.character) << c.what;
        }
    }
    std::uint16_t one[2] = {0, 0xAAAA};
    EXPECT_TRUE(ZEInput::Scan2Unicode(SDLK_b, one, noShift, 1));
    EXPECT_EQ(one[0], 'b');
    EXPECT_EQ(one[1], 0xAAAA) << "a length of 1 leaves no room for a terminator";
    EXPECT_FALSE(ZEInput::Scan2Unicode(SDLK_b, one, noShift, 0));
}

// This overload takes a shift behaviour instead of a keyboard state. A key without a character
// still gives true here and puts out its key code, where the other overload gives false.
TEST_F(InputDevices, KeyLettersAndNames)
{
    std::uint16_t out = 0;
    EXPECT_TRUE(ZEInput::Scan2Unicode(SDLK_q, &out, 1, ZEInput::ShiftBehaviour::UpperCase));
    EXPECT_EQ(out, 'Q');
    EXPECT_TRUE(ZEInput::Scan2Unicode(SDLK_q, &out, 1, ZEInput::ShiftBehaviour::AsIs));
    EXPECT_EQ(out, 'q');
    EXPECT_TRUE(ZEInput::Scan2Unicode(SDLK_F1, &out, 1, ZEInput::ShiftBehaviour::UpperCase));
    EXPECT_EQ(out, SDLK_F1);
    EXPECT_EQ(ZEInput::Scan2Virtual(SDLK_F1), static_cast<std::uint32_t>(SDLK_F1));

    char name[32];
    EXPECT_EQ(ZEInput::Scan2Ascii(SDLK_UP, name, sizeof name), 2u);
    EXPECT_STREQ(name, "up");
    EXPECT_EQ(ZEInput::Scan2Ascii(0, name, sizeof name), 0u);
}

TEST_F(InputDevices, EventDrivenRecordsTakeOnePendingEventEach)
{
    mInput.AllocateSystemDevices(kInputStartupModes);
    SDL_Event stale;
    // The queue is emptied first, since an older key or mouse event would be taken in place of the
    // ones pushed below.
    while (SDL_PollEvent(&stale) != 0) {
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_g;
    SDL_PushEvent(&key);
    SDL_PushEvent(&key);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.state = SDL_PRESSED;
    SDL_PushEvent(&button);

    ZEInputKeyboardState keys;
    bool more = false;
    // The flag counts only events of the same kind: the second key press makes it true here, while
    // the waiting key events and the button do not get in each other's way.
    EXPECT_TRUE(mInput.GetSystemKeyboardState(keys, &more));
    EXPECT_TRUE(keys.IsDown(SDLK_g));
    EXPECT_TRUE(more);
    SDL_Event taken;
    // False has two meanings for this call: the event was delivered but was the last one, or there
    // was none. Here the event is delivered; for the mouse below, NoPendingEvent marks the empty
    // case.
    EXPECT_FALSE(mInput.GetKeyboardData(taken)) << "the last key event: none left behind it";
    EXPECT_EQ(taken.key.keysym.sym, SDLK_g);
    EXPECT_FALSE(mInput.GetSystemKeyboardState(keys, &more));
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::NoPendingEvent);

    ZEInputMouseState mouse;
    EXPECT_TRUE(mInput.GetSystemMouseState(mouse, &more));
    EXPECT_TRUE(mouse.mbRight);
    EXPECT_FALSE(more);
    EXPECT_FALSE(mInput.GetMouseData(taken));
    EXPECT_EQ(mInput.GetLastError(), ZEInputError::NoPendingEvent);
}

// A character that is no upper-case hex digit counts as 0 but still takes a place: "1G" gives 1 *
// 16 + 0 = 0x10, and "a1" gives 0 * 16 + 1 = 0x01.
TEST(HexText, ReadsUpperCaseDigitsOnly)
{
    const struct
    {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"FF8000", 0xFF8000}, {"0A", 0x0A}, {"1G", 0x10}, {"ff", 0}, {"", 0}, {"123", 0x123}, {"a1", 0x01},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ahtoi(c.text), c.value) << c.text;
}

}   // namespace
