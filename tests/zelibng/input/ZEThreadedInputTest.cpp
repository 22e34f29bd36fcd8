/*
 * Drives the static input queue of ZEThreadedInput with simulated SDL events and checks what comes
 * out. An event goes from the driver into SDL's queue; Pump moves it into the program's queue and
 * shifts the cursor at once; PopInput later decodes it into the mouse and keyboard records. Cursor
 * position and popped records therefore change at different times, and the tests look at them
 * separately. Since the position, lock and flags are static, they outlive a test and have to be
 * set again before the next one. The last test lets the thread do the pumping.
 */
#include "zelibng/input/ZEThreadedInput.h"
#include "support/ZEEventDriver.h"
#include "zelibng/input/ZEInput.h"

#include <gtest/gtest.h>

namespace {

// The far edges are 640 and 480, but motion stops at 639 and 479, while ReachPosition accepts 640
// itself.
const ZEGeoBoundingBox2D kScreenBox(0.0f, 0.0f, 640.0f, 480.0f);

// The queue's state is the program's: each test starts from an empty queue, an unlocked mouse and the
// cursor at the centre of a 640 x 480 screen.
class InputQueue : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEThreadedInput::mbMouseLocked = false;
        ZEThreadedInput::mbMouseEnabled = true;
        // A sum that has not passed the threshold stays in this static, so one test's leftover
        // would shift the next one's direction.
        ZEThreadedInput::mswCalculus = 0;
        ZEThreadedInput::SetTheClippingBox(kScreenBox);
        ZEThreadedInput::mpointPosition = ZEGeoPoint2D(320.0f, 240.0f);
    }
    void TearDown() override { ZEThreadedInput::mbMouseLocked = false; }

    // Pops everything, answering how many inputs came.
    int PopAll()
    {
        int count = 0;
        // The same two records are passed to each pop, so afterwards they hold the state left by
        // the last input.
        while (ZEThreadedInput::PopInput(mMouse, mKeyboard))
            ++count;
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the driver exists before mInput
    // and outlives it.
    ZEEventDriver mDriver;
    ZEThreadedInput mInput;
    ZEInputMouseState mMouse;
    ZEInputKeyboardState mKeyboard;
};

TEST_F(InputQueue, KeyPressAndReleaseArriveAsTwoPops)
{
    // A tap is a press and a release, so one call makes two queued inputs.
    mDriver.Tap(SDLK_a);
    ASSERT_TRUE(mDriver.Pump());
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 2u);
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_TRUE(mKeyboard.IsDown(SDLK_a));
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_FALSE(mKeyboard.IsDown(SDLK_a));
    EXPECT_FALSE(ZEThreadedInput::PopInput(mMouse, mKeyboard)) << "an empty queue";

    // A symbol beyond SDL's table is passed over, not written past the record.
    mDriver.KeyDown(static_cast<SDLKey>(kKeyCodeCount));
    // A number that no SDLKey can hold comes only as raw bits of the event, never as the enumeration.
    SDL_Event wild{};
    // SDL_Event is a union whose members all begin with the type, so both names write the same
    // byte.
    wild.type = wild.key.type = SDL_KEYDOWN;
    wild.key.state = SDL_PRESSED;
    ZESetKeySymbol(wild.key.keysym, 0xFFFF);
    mDriver.Push(wild);
    ASSERT_TRUE(mDriver.Pump());
    // The copy lets the whole key table be compared, which would also show a write to some
    // unrelated key.
    const ZEInputKeyboardState before = mKeyboard;
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    // Both out-of-range keys were queued and popped as ordinary inputs; they just change nothing
    // in the record.
    EXPECT_EQ(mKeyboard.maubKey, before.maubKey);
    EXPECT_FALSE(mKeyboard.IsDown(kKeyCodeCount));
}

TEST_F(InputQueue, MouseEventsDecodeIntoTheMouseRecord)
{
    mDriver.Move(5, -3);
    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Press(SDL_BUTTON_RIGHT);
    mDriver.Press(SDL_BUTTON_MIDDLE);
    mDriver.Release(SDL_BUTTON_LEFT);
    mDriver.Pump();

    // Five events make five pops, in order: motion, left, right and middle press, left release.
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_EQ(mMouse.mswX, 5);
    EXPECT_EQ(mMouse.mswY, -3);
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_EQ(mMouse.mswX, 0) << "a button clears the step's motion";
    EXPECT_TRUE(mMouse.mbLeft);
    ZEThreadedInput::PopInput(mMouse, mKeyboard);
    ZEThreadedInput::PopInput(mMouse, mKeyboard);
    EXPECT_TRUE(mMouse.mbLeft && mMouse.mbRight && mMouse.mbMiddle) << "buttons persist across pops";
    ZEThreadedInput::PopInput(mMouse, mKeyboard);
    EXPECT_FALSE(mMouse.mbLeft);
    EXPECT_TRUE(mMouse.mbRight);
}

TEST_F(InputQueue, AWheelStepIsTwoPopsOfTheSameDirection)
{
    mDriver.WheelDown();
    mDriver.Pump();
    for (int pop = 0; pop < 2; ++pop) {
        // Cleared before each pop, so the second one has to set the direction itself and cannot
        // pass on the first one's value.
        mMouse.mswWheel = 0;
        ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
        EXPECT_EQ(mMouse.mswWheel, kWheelDown) << pop;
    }
    mDriver.WheelUp();
    mDriver.Move(1, 1);
    mDriver.Pump();
    // Two wheel inputs and then one motion are popped. The motion comes last and would show if it
    // reset the wheel.
    PopAll();
    EXPECT_EQ(mMouse.mswWheel, kWheelUp) << "motion leaves the wheel alone";
}

TEST_F(InputQueue, ThePumpMovesTheCursorAtOnceAndClampsIt)
{
    mDriver.Move(30, -40);
    mDriver.Pump();
    // Nothing has been popped yet: the pump alone took the cursor from (320, 240) by (30, -40).
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(350.0f, 200.0f));
    mDriver.Move(1000, 1000);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(639.0f, 479.0f)) << "stops short of the edge";
    mDriver.Move(-2000, -2000);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(0.0f, 0.0f));

    ZEThreadedInput::SetMouseEnabled(false);
    mDriver.Move(10, 10);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(0.0f, 0.0f)) << "a disabled cursor stays";
    // Four moves were pumped in this test and none popped, the last of them while the cursor was
    // disabled.
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 4u) << "but the motion is still queued";
}

// Without input grab the system pointer is where the player left it: each motion takes the cursor to
// the event's own position, inside the screen, whatever relative motion SDL counted.
TEST_F(InputQueue, AMotionOfTheFreePointerTakesTheCursorToItsPlace)
{
    struct Case
    {
        Uint16 x, y;
        Sint16 xrel, yrel;
        ZEGeoPoint2D reached;
    };
    // The rows build on each other, since the cursor stays where the previous one left it. The
    // relative values disagree with the positions on purpose, so following them would miss the
    // expected point.
    const Case cases[] = {
        {100, 50, 3, 1, {100.0f, 50.0f}},
        {639, 479, 0, 0, {639.0f, 479.0f}},
        {700, 500, 1, 1, {639.0f, 479.0f}},   // short of the edge, as the cursor always stops
        {0, 0, -200, -5, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = c.x, event.motion.y = c.y;
        event.motion.xrel = c.xrel, event.motion.yrel = c.yrel;
        // FollowMotion rewrites the relative motion inside the event. In the first row the cursor
        // stands at (320, 240) and must reach (100, 50), so the 3 and 1 have to become -220 and
        // -190 before InputLoop gets them.
        ZEThreadedInput::FollowMotion(event.motion);
        ZEInputMouseState moved;
        moved.mswX = event.motion.xrel, moved.mswY = event.motion.yrel;
        ZEThreadedInput::InputLoop(moved);
        EXPECT_EQ(ZEThreadedInput::mpointPosition, c.reached) << c.x << ", " << c.y;
    }
    // This is why the test calls FollowMotion by hand, and why the other tests can count on
    // relative motion.
    EXPECT_FALSE(ZEThreadedInput::FollowsSystemPointer()) << "the dummy driver has no system pointer";
}

// A locked mouse adds x - y of each motion to mswCalculus, and a direction is reported once the
// sum is beyond 20 either way. The first move gives 15, too little; the second adds 0 - (-6) = 6
// and makes 21, which is Positive. Having been reported, the sum starts again from 0, so -21 alone
// is Negative and -20 alone is still None.
TEST_F(InputQueue, ALockedMousePushesTheDirectionInsteadOfThePointer)
{
    ZEThreadedInput::mbMouseLocked = true;
    const ZEGeoPoint2D before = ZEThreadedInput::mpointPosition;
    mDriver.Move(15, 0);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::mswCalculus, 15);
    EXPECT_EQ(ZEThreadedInput::mpointPosition, before);
    EXPECT_EQ(ZEThreadedInput::GetDirection(), ZEMouseDirection::None);
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_EQ(mMouse.mswX, 0) << "a popped motion of a locked mouse does not move the UI pointer";

    mDriver.Move(0, -6);   // x - y adds 6: past the threshold
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::GetDirection(), ZEMouseDirection::Positive);
    EXPECT_EQ(ZEThreadedInput::mswCalculus, 0);
    mDriver.Move(-21, 0);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::GetDirection(), ZEMouseDirection::Negative);
    mDriver.Move(-20, 0);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::GetDirection(), ZEMouseDirection::None) << "20 is not yet past";
}

TEST_F(InputQueue, GetCharSkipsReleasesAndMouseEvents)
{
    mDriver.Click(SDL_BUTTON_LEFT);
    mDriver.KeyUp(SDLK_b);
    mDriver.KeyDown(SDLK_LSHIFT);   // no character
    mDriver.KeyDown(SDLK_UP);
    // The second argument is the character the key produces. GetChar must answer that 'A' and not
    // the key symbol SDLK_a.
    mDriver.Tap(SDLK_a, 'A');
    mDriver.Tap(SDLK_DELETE);
    mDriver.Tap(SDLK_INSERT);
    mDriver.Pump();
    // The click, the release of B and the Shift press stand before the Up key and are passed over
    // in this one call.
    EXPECT_EQ(ZEThreadedInput::GetChar(), kCharUp);
    EXPECT_EQ(ZEThreadedInput::GetChar(), 'A');
    EXPECT_EQ(ZEThreadedInput::GetChar(), kCharDelete);
    EXPECT_EQ(ZEThreadedInput::GetChar(), kCharInsert);
    // The queue is empty now: it waits for SDL and pumps by itself.
    mDriver.Tap(SDLK_RIGHT);
    // No Pump comes between the tap and this call, so GetChar has to fetch the event from SDL
    // itself.
    EXPECT_EQ(ZEThreadedInput::GetChar(), kCharRight);
}

TEST_F(InputQueue, ClosingTheWindowStopsThePump)
{
    mDriver.Tap(SDLK_a);
    mDriver.Close();
    mDriver.Tap(SDLK_b);
    EXPECT_FALSE(mDriver.Pump());
    // The pump stops at the close event and answers false, with the press and release of A already
    // moved over. The two events of B need a second pump, which brings the count to 4.
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 2u) << "what came before the close is queued";
    EXPECT_TRUE(mDriver.Pump()) << "what came after stays in SDL's queue for later";
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 4u);
}

TEST(InputQueueDeath, ClosingTheWindowWhileWaitingForAKeyEndsTheProgram)
{
    // The threadsafe style runs the program anew for the child process instead of just forking, so
    // the child does not inherit a half-copied state of other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ZEEventDriver driver;
            driver.Close();
            ZEThreadedInput::GetChar();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(InputQueue, SyntheticInput)
{
    // Pushed buttons and keys go through the same queue as SDL's events, so they reach the records
    // only when popped.
    EXPECT_TRUE(ZEThreadedInput::PushButton(ZEButton::Right));
    EXPECT_TRUE(ZEThreadedInput::PushKey(SDLK_c));
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_TRUE(mMouse.mbRight);
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_TRUE(mKeyboard.IsDown(SDLK_c));
    ZEThreadedInput::ReleaseButton(ZEButton::Right);
    ZEThreadedInput::ReleaseKey(SDLK_c);
    EXPECT_EQ(PopAll(), 2);
    EXPECT_FALSE(mMouse.mbRight);
    EXPECT_FALSE(mKeyboard.IsDown(SDLK_c));

    // A key number from a file beyond SDL's table goes nowhere.
    ZEInputKeyboardState before = mKeyboard;
    ZEThreadedInput::PushKey(400);
    ZEThreadedInput::PushKey(0xFFFF);
    // Both numbers still count as inputs; only the key table is left untouched.
    EXPECT_EQ(PopAll(), 2);
    EXPECT_EQ(mKeyboard.maubKey, before.maubKey);

    EXPECT_FALSE(ZEThreadedInput::ApplyJerky()) << "jitter is off";
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 0u);
}

TEST_F(InputQueue, ReachPositionQueuesTheMotionToThePoint)
{
    EXPECT_FALSE(ZEThreadedInput::ReachPosition(ZEGeoPoint2D(641.0f, 10.0f)));
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 0u);
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(320.0f, 240.0f));

    // The queued motion holds whole numbers while the cursor keeps its fraction: 640 - 320 = 320,
    // and 100.5 - 240 = -139.5 becomes -139. The target lies on the far edge, one beyond where
    // pumped motion would stop.
    EXPECT_TRUE(ZEThreadedInput::ReachPosition(ZEGeoPoint2D(640.0f, 100.5f)));
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(640.0f, 100.5f)) << "the edge counts, unclamped";
    ASSERT_TRUE(ZEThreadedInput::PopInput(mMouse, mKeyboard));
    EXPECT_EQ(mMouse.mswX, 320);
    EXPECT_EQ(mMouse.mswY, -139) << "truncated";
}

// The queue is emptied on the change from off to on, not by the call as such. Turning on what is
// already on, or turning off, keeps the queued key.
TEST_F(InputQueue, TurningTheCursorBackOnEmptiesTheQueue)
{
    ZEThreadedInput::PushKey(SDLK_a);
    ZEThreadedInput::SetMouseEnabled(true);
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 1u) << "already on";
    ZEThreadedInput::SetMouseEnabled(false);
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 1u);
    ZEThreadedInput::SetMouseEnabled(true);
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 0u);
}

TEST_F(InputQueue, RefusedAndDroppedAdditions)
{
    SDL_Event empty{};
    empty.type = 255;
    EXPECT_FALSE(ZEThreadedInput::AddInput(true, empty));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // SetUp does not reset this flag, so a test that sets it has to clear it again. While it is
    // set AddInput drops the input and still answers true, so true does not mean that something
    // was queued.
    ZEThreadedInput::mbAutomatedInput = true;
    EXPECT_TRUE(ZEThreadedInput::AddInput(true, key));
    ZEThreadedInput::mbAutomatedInput = false;
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 0u);
    EXPECT_TRUE(ZEThreadedInput::AddInput(true, key));
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputsUTS(), 1u);

    // A dropped motion must not move the cursor by the motion queued before it.
    mDriver.Move(10, 0);
    mDriver.Pump();
    ZEThreadedInput::mbAutomatedInput = true;
    mDriver.Move(50, 0);
    mDriver.Pump();
    ZEThreadedInput::mbAutomatedInput = false;
    // 320 + 10 = 330. The dropped 50 is not added, and neither is the earlier 10 a second time,
    // which would give 340.
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(330.0f, 240.0f));
}

TEST_F(InputQueue, ASuspendedPumpLeavesSDLsEventsAlone)
{
    mDriver.Tap(SDLK_a);
    mInput.Suspend();
    // A suspended pump answers true, as if there were nothing to do; false stays reserved for the
    // closed window. The tap waits in SDL's queue until Resume.
    EXPECT_TRUE(mDriver.Pump());
    mInput.Resume();
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 0u);
    mDriver.Pump();
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 2u);
}

}   // namespace

namespace {

TEST(InputThread, TheUnusedThreadBodyStillPumpsDeviceEvents)
{
    ZEEventDriver driver;
    ZEInput devices(kInputStartupModes);
    ZEThreadedInput input;
    // The fixture's SetUp does not run for this test, so it sets the static state it relies on
    // itself.
    ZEThreadedInput::mbMouseEnabled = true;
    ZEThreadedInput::SetTheClippingBox(kScreenBox);
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(10.0f, 10.0f);
    // Asserted rather than expected, because without the running thread the loop below would wait
    // for nothing.
    ASSERT_TRUE(input.Run());
    EXPECT_FALSE(input.Run()) << "one thread at a time";
    EXPECT_FALSE(input.BuildSurfaces()) << "the surfaces belong to the running thread";
    driver.Move(4, 5);
    driver.Tap(SDLK_k);
    // Waits at most 100 * 10 ms, one second, and leaves early once the motion, the press and the
    // release have arrived.
    for (int wait = 0; wait < 100 && ZEThreadedInput::GetNumberOfInputs() < 3; ++wait)
        SDL_Delay(10);
    // Destroy comes before the checks, and the queued inputs must survive it.
    input.Destroy();
    EXPECT_EQ(ZEThreadedInput::GetNumberOfInputs(), 3u);
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(14.0f, 15.0f)) << "the cursor moved at once";
    EXPECT_TRUE(devices.IsApplicationActive());
    // Nothing was popped here, so the static queue is emptied by hand for whatever test comes
    // next.
    ZEThreadedInput::CleanUpInputs();
}

}   // namespace
