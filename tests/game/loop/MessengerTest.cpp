/*
 * Drives an OWMessenger with simple, mouse and PC messages, then checks what its subscribers
 * received and what its getters report. Two receivers append to one shared log, so the order of
 * its lines is the order of delivery across both. Tests send through the fixture's small helpers
 * and compare either the whole log or the engine's share of it. Some give a receiver a callback
 * that sends or unsubscribes while a delivery is still running. Others write state to a temporary
 * stream and read it back in the same order.
 */
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Simple = OWsubTypeSimpleMessage;
using Mouse = OWsubTypeMouseMessage;
using PC = OWsubTypePCMessage;

// "S5:1" is simple message 5 with parameter 1; M for mouse, P for PC messages.
std::string Describe(const OWMessage& message)
{
    // A message that none of the three casts accepts keeps these defaults and reads "?0:" plus its
    // parameter.
    uint32_t subType = 0;
    char kind = '?';
    if (const OWMessageSimple* simple = message.AsSimple()) {
        kind = 'S';
        subType = static_cast<uint32_t>(simple->GetSubType());
    } else if (const OWMessageMouse* mouse = message.AsMouse()) {
        kind = 'M';
        subType = static_cast<uint32_t>(mouse->GetSubType());
    } else if (const OWMessagePC* pc = message.AsPC()) {
        kind = 'P';
        subType = static_cast<uint32_t>(pc->GetSubType());
    }
    char text[32];
    // The longest text is 23 characters with its terminator (one letter, two ten-digit numbers, a
    // colon), so 32 suffice. A mouse message's point is not included: the log alone cannot show
    // where a click happened.
    std::snprintf(text, sizeof text, "%c%u:%u", kind, static_cast<unsigned>(subType),
                  static_cast<unsigned>(message.GetParameter()));
    return text;
}

// Writes what it receives into a shared log, under its own name, and may act on a message.
class Receiver : public OWReceiverInterface
{
public:
    // The log is held by reference and has to outlive the receiver.
    Receiver(std::string name, std::vector<std::string>& log) : msName(std::move(name)), mLog(log) {}

    // The line is complete before the callback runs. Messages sent from the callback are therefore
    // logged after the one that caused them, and a reallocation of the log by them disturbs
    // nothing here.
    void ReceiveMessage(const OWMessage& message) override
    {
        mLog.push_back(msName);
        mLog.back().append(" ").append(Describe(message));
        // Calling an empty std::function would throw, and most tests set no callback.
        if (mOnReceive)
            mOnReceive(message);
    }

    std::function<void(const OWMessage&)> mOnReceive;

private:
    std::string msName;
    std::vector<std::string>& mLog;
};

class Messenger : public ::testing::Test
{
protected:
    // The body runs once all members are built, so the receivers exist although they are declared
    // further down. The engine subscribes first, which fixes the order that the tests expect.
    Messenger()
    {
        mMessenger.Subscribe(&mEngine);
        mMessenger.Subscribe(&mGame);
    }
    // The flag is static and would outlast the fixture, handing a locked mouse to the next test.
    ~Messenger() override { ZEThreadedInput::mbMouseLocked = false; }

    void Forward(const OWMessage& message) { mMessenger.ForwardMessage(message); }
    // Shares its name with the alias above. Before "::" the compiler looks up only types and
    // namespaces, so Simple::MSG_... still means the enumeration while Simple(...) calls this
    // helper.
    void Simple(OWsubTypeSimpleMessage subType, uint32_t parameter = 0)
    {
        Forward(OWMessageSimple(subType, parameter));
    }
    // The button travels as the parameter, so a LeftDrag is logged as "M3:64" and a LeftClick as
    // "M3:1".
    void Buttons(OWmouseButton button, ZEGeoPoint2D point = {})
    {
        Forward(OWMessageMouse(Mouse::MSG_MOUSE_BUTTONS, static_cast<uint32_t>(button), point));
    }
    void PCMessage(OWsubTypePCMessage subType, uint32_t parameter = 0)
    {
        Forward(OWMessagePC(subType, nullptr, parameter));
    }
    // What the engine, the first subscriber, was handed since the last call.
    std::vector<std::string> TakeEngineLog()
    {
        std::vector<std::string> engine;
        for (const std::string& line : mLog) {
            // Searching backwards from position 0 can match only at the start of the line. The
            // prefix is 7 characters long: "engine S5:0" becomes "S5:0".
            if (line.rfind("engine ", 0) == 0)
                engine.push_back(line.substr(7));
        }
        // This drops the game's lines too, unseen, so a test that cares about them must read mLog
        // first.
        mLog.clear();
        return engine;
    }

    OWMessenger mMessenger;
    // Must stay declared before the receivers, which bind a reference to it when built and are
    // destroyed before it.
    std::vector<std::string> mLog;
    Receiver mEngine{"engine", mLog};
    Receiver mGame{"game", mLog};
};

using Log = std::vector<std::string>;

TEST_F(Messenger, DeliversToTheSubscribersInTheirOrder)
{
    Simple(Simple::MSG_ZOOM_UP, 1);
    PCMessage(PC::MSG_CENTER_ON_CHARACTER);
    EXPECT_EQ(mLog, (Log{"engine S5:1", "game S5:1", "engine P17:0", "game P17:0"}));

    mMessenger.Unsubscribe(&mEngine);
    mLog.clear();
    Simple(Simple::MSG_ZOOM_DOWN);
    EXPECT_EQ(mLog, (Log{"game S6:0"}));
}

TEST_F(Messenger, AFollowUpIsHandledWholeBeforeTheMessageGoesOn)
{
    // The engine answers a scroll with a zoom: the game sees the zoom before the scroll that caused it.
    mEngine.mOnReceive = [this](const OWMessage& message) {
        // Null for mouse and PC messages. The zoom sent below is not a scroll, so the callback
        // does not answer its own answer.
        const OWMessageSimple* simple = message.AsSimple();
        if (simple && simple->GetSubType() == Simple::MSG_SCROLL_UP)
            Simple(Simple::MSG_ZOOM_UP);
    };
    Simple(Simple::MSG_SCROLL_UP);
    // The nested send finishes for both receivers before the outer scroll (S2) moves on from the
    // engine to the game.
    EXPECT_EQ(mLog, (Log{"engine S2:0", "engine S5:0", "game S5:0", "game S2:0"}));
}

TEST_F(Messenger, AReceiverMayLeaveOrRecurseWhileItReceives)
{
    int depth = 0;
    // The engine sends parameter 1 at depth 1 and parameter 2 at depth 2, then stops at depth 3.
    // Three deliveries are now nested, none of which has reached the game yet.
    mEngine.mOnReceive = [&](const OWMessage&) {
        if (++depth < 3)
            Simple(Simple::MSG_SCROLL_DOWN, static_cast<uint32_t>(depth));
    };
    // The game leaves at its first message; it must not be handed anything after that.
    mGame.mOnReceive = [this](const OWMessage&) { mMessenger.Unsubscribe(&mGame); };
    Simple(Simple::MSG_SCROLL_DOWN, 0);
    // The innermost message reaches the game first, and the game unsubscribes. When the two outer
    // deliveries resume, they must notice that it has gone, so S1:1 and S1:0 have no game line.
    EXPECT_EQ(mLog, (Log{"engine S1:0", "engine S1:1", "engine S1:2", "game S1:2"}));
}

TEST_F(Messenger, TheLockedUserSendsNoMouseMessages)
{
    Simple(Simple::MSG_LOCK_USER);
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_MOVED, 0, {10, 20}));
    Buttons(OWmouseButton::LeftClick);
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_DIRECTION, 0, {}));
    // Only the lock message itself is passed on. The move was not merely withheld from the
    // receivers: the stored position has not changed either.
    EXPECT_EQ(TakeEngineLog(), (Log{"S28:0"}));
    EXPECT_EQ(mMessenger.GetMousePosition(), ZEGeoPoint2D());

    Simple(Simple::MSG_UNLOCK_USER);
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_MOVED, 0, {10, 20}));
    EXPECT_EQ(TakeEngineLog(), (Log{"S29:0", "M1:0"}));
    EXPECT_EQ(mMessenger.GetMousePosition(), ZEGeoPoint2D(10, 20));
}

TEST_F(Messenger, TheLockedPointerZoomsInsteadOfPointing)
{
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_DIRECTION, 0, {}));
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_DIRECTION, 1, {}));
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_DIRECTION, 2, {}));
    // Three direction messages give two lines, and both are simple zoom messages. No mouse message
    // is passed on.
    EXPECT_EQ(TakeEngineLog(), (Log{"S5:0", "S6:0"}));

    Simple(Simple::MSG_LOCK_POINTER);
    EXPECT_TRUE(ZEThreadedInput::mbMouseLocked);
    Simple(Simple::MSG_UNLOCK_POINTER);
    EXPECT_FALSE(ZEThreadedInput::mbMouseLocked);
}

TEST_F(Messenger, KeysAndModesFollowTheirMessages)
{
    // Each row pairs two messages with the getter they should switch. The view cone mode has two
    // rows because it drives two getters, and the outline row uses one toggle for both directions,
    // so it relies on outlines being off at the start.
    const struct
    {
        OWsubTypeSimpleMessage on, off;
        bool (OWMessenger::*flag)() const;
    } cases[] = {
        {Simple::MSG_MULTI_SELECT_PRESSED, Simple::MSG_MULTI_SELECT_RELEASED,
         &OWMessenger::IsMultiSelectKeyHeld},
        {Simple::MSG_VIEW_CONE_PRESSED, Simple::MSG_VIEW_CONE_RELEASED, &OWMessenger::IsViewConeKeyHeld},
        {Simple::MSG_SUSPEND_PRESSED, Simple::MSG_SUSPEND_RELEASED, &OWMessenger::IsActionSuspended},
        {Simple::MSG_VIEW_CONE_MODE_ON, Simple::MSG_VIEW_CONE_MODE_OFF, &OWMessenger::IsViewConeMode},
        {Simple::MSG_VIEW_CONE_MODE_ON, Simple::MSG_VIEW_CONE_MODE_OFF, &OWMessenger::IsChoosingView},
        {Simple::MSG_FOLLOW_CHOICE_ON, Simple::MSG_FOLLOW_CHOICE_OFF, &OWMessenger::IsFollowChoice},
        {Simple::MSG_LOCK_USER, Simple::MSG_UNLOCK_USER, &OWMessenger::IsUserLocked},
        {Simple::MSG_SHOW_CONSOLE, Simple::MSG_HIDE_CONSOLE, &OWMessenger::IsDrawingSuspended},
        {Simple::MSG_TOGGLE_OUTLINES, Simple::MSG_TOGGLE_OUTLINES, &OWMessenger::IsOutlineDisplay},
    };
    for (const auto& c : cases) {
        Simple(c.on);
        // The inner parentheses are required, since a call binds tighter than the .* operator.
        EXPECT_TRUE((mMessenger.*c.flag)()) << static_cast<int>(c.on);
        Simple(c.off);
        EXPECT_FALSE((mMessenger.*c.flag)()) << static_cast<int>(c.off);
    }
    // Every one of them still reaches the receivers.
    EXPECT_EQ(TakeEngineLog().size(), 2 * std::size(cases));
}

TEST_F(Messenger, ResettingTheInputReleasesEveryKeyAndThePointer)
{
    Simple(Simple::MSG_MULTI_SELECT_PRESSED);
    Simple(Simple::MSG_VIEW_CONE_PRESSED);
    Simple(Simple::MSG_SUSPEND_PRESSED);
    Simple(Simple::MSG_LOCK_POINTER);
    Buttons(OWmouseButton::LeftDrag, {5, 5});
    // A click would also clear this flag. None is sent before the reset, so the reset alone
    // accounts for the cleared flag below.
    mMessenger.SetSkip(true);
    Simple(Simple::MSG_RESET_INPUT);

    EXPECT_FALSE(mMessenger.IsMultiSelectKeyHeld());
    EXPECT_FALSE(mMessenger.IsViewConeKeyHeld());
    EXPECT_FALSE(mMessenger.IsActionSuspended());
    EXPECT_FALSE(mMessenger.IsDragging());
    EXPECT_FALSE(mMessenger.IsSkipping());
    EXPECT_FALSE(ZEThreadedInput::mbMouseLocked);
    // Only the last line is compared: the reset message is itself delivered, after the five before
    // it.
    EXPECT_EQ(TakeEngineLog().back(), "S48:0");
}

TEST_F(Messenger, ClicksSaveTheStateThatADoubleClickRestores)
{
    Buttons(OWmouseButton::LeftDrag, {1, 1});
    EXPECT_TRUE(mMessenger.IsDragging());
    Buttons(OWmouseButton::LeftClick, {40, 50});
    EXPECT_FALSE(mMessenger.IsDragging());
    EXPECT_EQ(mMessenger.GetSavedMousePosition(), ZEGeoPoint2D(40, 50));

    // The skip flag spends the next click instead of saving it.
    mMessenger.SetSkip(true);
    Buttons(OWmouseButton::LeftClick, {70, 80});
    // The skipped click clears the flag, so it costs exactly one click. The engine still receives
    // it, as the second "M3:1" below.
    EXPECT_FALSE(mMessenger.IsSkipping());
    EXPECT_EQ(mMessenger.GetSavedMousePosition(), ZEGeoPoint2D(40, 50));

    // The double click acts where the first click of the pair was saved.
    Buttons(OWmouseButton::LeftDoubleClick, {71, 81});
    EXPECT_EQ(mMessenger.GetMousePosition(), ZEGeoPoint2D(40, 50));
    EXPECT_EQ(TakeEngineLog(), (Log{"M3:64", "M3:1", "M3:1", "M3:8"}));
}

TEST_F(Messenger, RecordingAQuickActionNeedsASelectionAndEndsOnce)
{
    // Without a selection there is no slot to record into, and nothing to stop.
    PCMessage(PC::MSG_START_RECORDING_MACRO);
    PCMessage(PC::MSG_STOP_RECORDING_MACRO);
    EXPECT_TRUE(TakeEngineLog().empty());

    // This message names its slot in the parameter, so it works without a selection.
    PCMessage(PC::MSG_START_RECORDING_MACRO_AT, 2);
    EXPECT_TRUE(mMessenger.IsRecording());
    EXPECT_EQ(mMessenger.GetRecordedSlot(), 2);
    // Asking to record while recording stops the recording.
    PCMessage(PC::MSG_START_RECORDING_MACRO);
    EXPECT_FALSE(mMessenger.IsRecording());
    PCMessage(PC::MSG_STOP_RECORDING_MACRO);
    // The last two requests leave one line between them. Its parameter 1 was passed by neither, so
    // it comes from the messenger.
    EXPECT_EQ(TakeEngineLog(), (Log{"P9:2", "P6:1"}));
}

TEST_F(Messenger, MessagesForTheSelectionNeedOne)
{
    PCMessage(PC::MSG_UNSELECT_CHARACTER);
    PCMessage(PC::MSG_SELECT_ACTION, static_cast<uint32_t>(OWaction::Bow));
    PCMessage(PC::MSG_SELECT_ACTION_SLOT, 0);
    PCMessage(PC::MSG_DISABLE_ACTION_SLOT, 1);
    PCMessage(PC::MSG_ENABLE_ACTION_SLOT, 1);
    // Selecting every character of an empty level adds nobody, and ends no recording.
    PCMessage(PC::MSG_SELECT_CHARACTER);
    EXPECT_TRUE(TakeEngineLog().empty());

    // Unlike the messages above, these two are delivered without a selection.
    PCMessage(PC::MSG_DISABLE_ALL_ACTIONS_TEMP);
    PCMessage(PC::MSG_CHARACTER_LOST);
    EXPECT_EQ(TakeEngineLog(), (Log{"P32:0", "P20:0"}));
}

TEST_F(Messenger, ALoadedGameStartsFromRestWithItsAction)
{
    // A saved game brings back the chosen action.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        ZEFile out(stream, false);
        // Type and order of these three fields, and the record's name, have to match what
        // OWMessenger::Serialize reads.
        uint16_t action = static_cast<uint16_t>(OWaction::Stone);
        bool outlineDisplay = true;
        bool viewConeMode = false;
        ASSERT_TRUE(
            ZERecord(out, "OWMessenger").Field(action).Field(outlineDisplay).Field(viewConeMode).Succeeded());
    }
    // Returns to the start for reading. C also requires a repositioning call when a stream changes
    // from writing to reading.
    std::rewind(stream);
    {
        ZEFile in(stream, true);
        // Both are set before loading to show the difference: the held key is released by the
        // load, while the frame rate display is kept.
        mMessenger.SetFrameRateDisplay(true);
        Simple(Simple::MSG_MULTI_SELECT_PRESSED);
        ASSERT_TRUE(mMessenger.Serialize(in));
    }
    std::fclose(stream);
    EXPECT_EQ(mMessenger.GetCurrentAction(), OWaction::Stone);
    EXPECT_FALSE(mMessenger.IsMultiSelectKeyHeld());
    EXPECT_TRUE(mMessenger.IsFrameRateDisplayed());
    // Discards the multi-select press logged earlier, so that the next comparison starts from an
    // empty log.
    TakeEngineLog();

    // Pressed, the key would drop the action after its own delivery, and released it would bring it back;
    // without a level there is no character to take it from, and the keys go through alone.
    Simple(Simple::MSG_SUSPEND_PRESSED);
    EXPECT_EQ(TakeEngineLog(), (Log{"S15:0"}));
    Simple(Simple::MSG_SUSPEND_RELEASED);
    EXPECT_EQ(TakeEngineLog(), (Log{"S18:0"}));
}

TEST_F(Messenger, SavedStateGoesBothWays)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    Simple(Simple::MSG_TOGGLE_OUTLINES);
    Simple(Simple::MSG_VIEW_CONE_MODE_ON);
    Simple(Simple::MSG_LOCK_USER);
    {
        ZEFile out(stream, false);
        ASSERT_TRUE(mMessenger.Serialize(out));
        // The user lock has its own call. It follows the main record here and has to be read back
        // in the same order.
        ASSERT_TRUE(mMessenger.SerializeLockUser(out));
    }
    std::rewind(stream);
    // A new messenger that has received no message, so the flags it reports below come from the
    // stream.
    OWMessenger loaded;
    {
        ZEFile in(stream, true);
        ASSERT_TRUE(loaded.Serialize(in));
        ASSERT_TRUE(loaded.SerializeLockUser(in));
    }
    std::fclose(stream);
    EXPECT_TRUE(loaded.IsOutlineDisplay());
    EXPECT_TRUE(loaded.IsViewConeMode());
    EXPECT_TRUE(loaded.IsUserLocked());
    EXPECT_EQ(loaded.GetCurrentAction(), OWaction::None);
}

TEST_F(Messenger, FramesCountThePointerStillAndForgetTheFocus)
{
    Simple(Simple::MSG_UI_HAS_FOCUS);
    EXPECT_TRUE(mMessenger.IsInterfaceFocused());
    // Each BeginFrame without a mouse move adds one to the still counter, giving 2 here, and a
    // move sets it back to 0. The interface focus does not survive the frames, so it has to be
    // announced again.
    mMessenger.BeginFrame();
    mMessenger.BeginFrame();
    EXPECT_FALSE(mMessenger.IsInterfaceFocused());
    EXPECT_EQ(mMessenger.GetStillMouseCounter(), 2);
    Forward(OWMessageMouse(Mouse::MSG_MOUSE_MOVED, 0, {3, 4}));
    EXPECT_EQ(mMessenger.GetStillMouseCounter(), 0);
}

}   // namespace
