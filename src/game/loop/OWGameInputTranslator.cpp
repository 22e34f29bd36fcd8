// The keys of the player's configuration, the fixed and developer keys, the wheel, the middle button and
// the scrolling at the screen's edges, turned into game messages.
#include "game/loop/OWGameInputTranslator.h"

#include "game/core/OWMessage.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <SDL/SDL.h>

#include <algorithm>

// Points at the translator built last. The constructor sets it and the destructor clears it, so it
// is null before the first one exists.
OWGameInputTranslator* OWGameInputTranslator::mpInstance = nullptr;

namespace {

using Simple = OWsubTypeSimpleMessage;
using PC = OWsubTypePCMessage;

// The keys that no configuration moves.
constexpr uint16_t kKeyPrint = SDLK_PRINT;
constexpr uint16_t kKeyMenu = SDLK_MENU;
constexpr uint16_t kKeyQuit = SDLK_q;
constexpr uint16_t kKeyLeftMeta = SDLK_LMETA;
// Either Meta key serves for the quit chord, and neither sends anything by itself.
constexpr uint16_t kKeyRightMeta = SDLK_RMETA;
// F9 to F12 are read only once DeityCall has set mbDeveloperKeys, and only while the Interface
// group is enabled.
constexpr uint16_t kKeySlowMotion = SDLK_F9;
constexpr uint16_t kKeyScreenCapture = SDLK_F10;
constexpr uint16_t kKeyVersion = SDLK_F11;
constexpr uint16_t kKeyTeleport = SDLK_F12;

// The zoom keys and the quick-action keys act on what the keys name, not on the wheel's step.
constexpr uint32_t kKeyZoomParameter = 1;
// Zoom messages from the wheel carry 0 and those from the keys carry 1, so a handler can tell the
// two sources apart.
constexpr uint32_t kWheelZoomParameter = 0;
constexpr uint32_t kStandUp = 0;
constexpr uint32_t kCrouch = 1;
// Sent with MSG_START_MACRO, which takes its slot as a parameter; the key has no slot of its own
// to name.
constexpr uint32_t kFirstSlot = 0;

// Which change of a key fires its command. A key that merely stays down between two calls fires
// nothing in any of the three modes.
enum class Acts
{
    OnPress,
    OnRelease,
    WhileHeld,   // one message on the press, another on the release
};

// One row of the table below: the command, the group that must be enabled for it, and the key
// change that sends it. The key itself is not here; it is looked up in mauwKeys by the command's
// value, so rebinding never touches the table.
struct Command
{
    OWkeyCommand command;
    OWkeyGroup group;
    Acts acts;
};

// The configurable commands that send a message of their own; scrolling and the minimap's key are
// read elsewhere.
constexpr Command kCommands[] = {
    {OWkeyCommand::ZoomIn, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::ZoomOut, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Select1, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Select2, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Select3, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Select4, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Select5, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::SelectAll, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Action1, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Action2, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Action3, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Crouch, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::StandUp, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::MultiSelect, OWkeyGroup::Interface, Acts::WhileHeld},
    {OWkeyCommand::ViewCone, OWkeyGroup::Interface, Acts::WhileHeld},
    {OWkeyCommand::Suspend, OWkeyGroup::Interface, Acts::WhileHeld},
    {OWkeyCommand::RecordMacro, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::StartMacros, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::DeleteMacros, OWkeyGroup::Orders, Acts::OnPress},
    {OWkeyCommand::Outlines, OWkeyGroup::Interface, Acts::OnPress},
    {OWkeyCommand::QuickSave, OWkeyGroup::Save, Acts::OnPress},
    {OWkeyCommand::QuickLoad, OWkeyGroup::Load, Acts::OnRelease},
    {OWkeyCommand::Console, OWkeyGroup::Interface, Acts::OnRelease},
};

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

void ForwardSimple(Simple subType, uint32_t parameter = 0)
{
    Forward(OWMessageSimple(subType, parameter));
}

void ForwardPC(PC subType, OWElementActorPC* pc = nullptr, uint32_t parameter = 0)
{
    Forward(OWMessagePC(subType, pc, parameter));
}

// The character whose portrait stands at that place of the bar, if any.
OWElementActorPC* PortraitCharacter(uint32_t place)
{
    // Keys can be translated while there is no game or no portrait bar; the selection key then
    // finds nobody.
    if (OWGame::mpInstance == nullptr || OWGame::mpInstance->mpPortraitBar == nullptr)
        return nullptr;
    const OWPortraitBar& bar = *OWGame::mpInstance->mpPortraitBar;
    // The bar wraps round: past the last portrait the places go on with the first.
    const size_t count = bar.mShown.size();
    // This test also covers an empty bar: the minimum is then 0, every place is refused, and the
    // modulo below never divides by zero.
    if (place >= std::min<size_t>(count, OWPortraitBar::kPlaceCount))
        return nullptr;
    // With 4 portraits and the first shown at index 3, place 2 gives (3 + 2) % 4 = 1.
    const size_t index = (bar.mulFirstShown + place) % count;
    if (bar.mShown[index] == nullptr)
        return nullptr;
    return bar.mShown[index]->mpCharacter;
}

// Maps a command to its message. The pressed argument matters only to MultiSelect, ViewCone and
// Suspend, which send one message for the press and another for the release; the others send the
// same message whichever change fired them.
void SendCommand(OWkeyCommand command, bool pressed)
{
    switch (command) {
    case OWkeyCommand::ZoomIn: return ForwardSimple(Simple::MSG_ZOOM_UP, kKeyZoomParameter);
    case OWkeyCommand::ZoomOut: return ForwardSimple(Simple::MSG_ZOOM_DOWN, kKeyZoomParameter);
    case OWkeyCommand::Select1:
    case OWkeyCommand::Select2:
    case OWkeyCommand::Select3:
    case OWkeyCommand::Select4:
    case OWkeyCommand::Select5: {
        // The place is the distance from Select1, so Select1 to Select5 must stay consecutive and
        // in order in the enumeration: Select3 then gives place 2. The action slots below rely on
        // the same rule from Action1.
        const uint32_t place = static_cast<uint32_t>(command) - static_cast<uint32_t>(OWkeyCommand::Select1);
        if (OWElementActorPC* pc = PortraitCharacter(place))
            ForwardPC(PC::MSG_SELECT_CHARACTER_WITH_ECHO, pc);
        return;
    }
    // Sent without a character, unlike the place keys above, which stay silent when they find none
    // and use the echo message otherwise.
    case OWkeyCommand::SelectAll: return ForwardPC(PC::MSG_SELECT_CHARACTER);
    case OWkeyCommand::Action1:
    case OWkeyCommand::Action2:
    case OWkeyCommand::Action3:
        return ForwardPC(PC::MSG_SELECT_ACTION_SLOT, nullptr,
                         static_cast<uint32_t>(command) - static_cast<uint32_t>(OWkeyCommand::Action1));
    case OWkeyCommand::Crouch: return ForwardPC(PC::MSG_SWITCH_STATURE, nullptr, kCrouch);
    case OWkeyCommand::StandUp: return ForwardPC(PC::MSG_SWITCH_STATURE, nullptr, kStandUp);
    case OWkeyCommand::MultiSelect:
        return ForwardSimple(pressed ? Simple::MSG_MULTI_SELECT_PRESSED : Simple::MSG_MULTI_SELECT_RELEASED);
    case OWkeyCommand::ViewCone:
        return ForwardSimple(pressed ? Simple::MSG_VIEW_CONE_PRESSED : Simple::MSG_VIEW_CONE_RELEASED);
    case OWkeyCommand::Suspend:
        return ForwardSimple(pressed ? Simple::MSG_SUSPEND_PRESSED : Simple::MSG_SUSPEND_RELEASED);
    case OWkeyCommand::RecordMacro: return ForwardPC(PC::MSG_START_RECORDING_MACRO);
    case OWkeyCommand::StartMacros: return ForwardPC(PC::MSG_START_MACRO, nullptr, kFirstSlot);
    case OWkeyCommand::DeleteMacros: return ForwardPC(PC::MSG_DELETE_ALL_MACROS);
    case OWkeyCommand::Outlines: return ForwardSimple(Simple::MSG_TOGGLE_OUTLINES);
    case OWkeyCommand::QuickSave: return ForwardSimple(Simple::MSG_QUICK_SAVE);
    case OWkeyCommand::QuickLoad: return ForwardSimple(Simple::MSG_QUICK_LOAD);
    case OWkeyCommand::Console: return ForwardSimple(Simple::MSG_SHOW_CONSOLE);
    // A command without a message of its own, such as scrolling or the minimap, ends here and
    // sends nothing.
    default: return;
    }
}

}   // namespace

OWGameInputTranslator::OWGameInputTranslator()
{
    mpInstance = this;
    // Loads the keys at once, for until then each entry of mauwKeys is 0 and no configured command
    // can fire.
    ReflectActiveKeyConfig();
}

OWGameInputTranslator::~OWGameInputTranslator()
{
    // If a newer translator has already taken the pointer, the end of the older one must not clear
    // it.
    if (mpInstance == this)
        mpInstance = nullptr;
}

void OWGameInputTranslator::ResetState()
{
    // Forgets the keyboard of the last call, so the next changes are measured from a fresh state.
    // TranslateScrolling reads the same state and loses its held keys too, until the next keyboard
    // call.
    mPreviousKeyboard = ZEInputKeyboardState();
}

void OWGameInputTranslator::ReflectActiveKeyConfig()
{
    // Without a player the first preset holds.
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // Declared outside the choice below because config may refer to it until the loop is done.
    const OWKeyConfig preset;
    const OWKeyConfig& config = profile != nullptr ? profile->GetKeyConfig() : preset;
    // The keys are copied, so a change in the player's configuration has no effect here until this
    // runs again. The index is the command's numeric value, as in each lookup.
    for (size_t i = 0; i < mauwKeys.size(); ++i)
        mauwKeys[i] = config[static_cast<int>(i)];
}

void OWGameInputTranslator::DeityCall()
{
    // Nothing in this class switches the developer keys off again; a reset or a new key
    // configuration leaves them on.
    mbDeveloperKeys = true;
}

bool OWGameInputTranslator::TranslateKeyboardInput(const ZEInputKeyboardState& keyboard, OWkeyGroups groups)
{
    // A copy, so the tests below keep comparing with the last call even when a handler resets the
    // state or translates input in the middle of this one.
    const ZEInputKeyboardState previous = mPreviousKeyboard;
    // Kept before anything is sent: a handler may run a menu, which reads the keyboard itself.
    mPreviousKeyboard = keyboard;
    // A press is a key down now and up at the last call, so holding it gives one press. Key 0
    // means unbound and is refused in both tests.
    const auto pressed = [&](uint16_t key) {
        return key != 0 && keyboard.IsDown(key) && !previous.IsDown(key);
    };
    const auto released = [&](uint16_t key) {
        return key != 0 && !keyboard.IsDown(key) && previous.IsDown(key);
    };
    const auto enabled = [&](OWkeyGroup group) { return groups.Has(group); };
    bool sent = false;

    const bool metaDown = keyboard.IsDown(kKeyLeftMeta) || keyboard.IsDown(kKeyRightMeta);
    // Quitting shares the group of quick loading: where that is disabled, Meta+Q sends no quit
    // event.
    if (metaDown && pressed(kKeyQuit)) {
        if (enabled(OWkeyGroup::Load)) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            // SDL copies the event into its queue, so the local one may go out of scope. The quit
            // is handled when the queue is read, not here.
            SDL_PushEvent(&event);
            sent = true;
        }
    }
    // The loop does not stop at the first match: if two commands share a key, both are sent, in
    // the order of the table.
    for (const Command& command : kCommands) {
        if (!enabled(command.group))
            continue;
        const uint16_t key = mauwKeys[static_cast<size_t>(command.command)];
        // Meta+Q quits in place of Q's own command.
        if (metaDown && key == kKeyQuit)
            continue;
        const bool down = pressed(key);
        const bool up = released(key);
        if ((command.acts == Acts::OnPress && down) || (command.acts == Acts::OnRelease && up) ||
            (command.acts == Acts::WhileHeld && (down || up))) {
            // At most one of down and up is true, so for a held command a false down means the
            // release.
            SendCommand(command.command, down);
            sent = true;
        }
    }
    if (enabled(OWkeyGroup::Interface) && released(kKeyEscape)) {
        ForwardSimple(Simple::MSG_DISPLAY_MENU);
        sent = true;
    }
    if (enabled(OWkeyGroup::Screenshot) && pressed(kKeyPrint)) {
        ForwardSimple(Simple::MSG_PRINT_SCREEN);
        sent = true;
    }
    // Follows the held key: on with the press, off with the release. The inner test only tells
    // which of the two brought us here.
    if (enabled(OWkeyGroup::Interface) && (pressed(kKeyMenu) || released(kKeyMenu))) {
        ForwardSimple(pressed(kKeyMenu) ? Simple::MSG_FOLLOW_CHOICE_ON : Simple::MSG_FOLLOW_CHOICE_OFF);
        sent = true;
    }
    if (mbDeveloperKeys && enabled(OWkeyGroup::Interface)) {
        if (pressed(kKeySlowMotion))
            ForwardSimple(Simple::MSG_SLOW_MOTION);
        // The same message as the Print key, but under the Interface group instead of Screenshot.
        if (pressed(kKeyScreenCapture))
            ForwardSimple(Simple::MSG_PRINT_SCREEN);
        if (pressed(kKeyVersion))
            ForwardSimple(Simple::MSG_TOGGLE_VERSION);
        if (pressed(kKeyTeleport))
            ForwardPC(PC::MSG_TELEPORT);
        sent = sent || pressed(kKeySlowMotion) || pressed(kKeyScreenCapture) || pressed(kKeyVersion) ||
               pressed(kKeyTeleport);
    }
    return sent;
}

void OWGameInputTranslator::TranslateMouseInput(const ZEInputMouseState& mouse, bool userLocked)
{
    // The new state is stored before any return, so a press made while the user is locked is
    // remembered and is not taken for a new one after the lock ends.
    const bool middleWasDown = mbMiddleDown;
    mbMiddleDown = mouse.mbMiddle;
    // Comes before the test of userLocked so that a pointer locked by the middle button is
    // released even if the user was locked meanwhile. The wheel is not read in that call.
    if (middleWasDown && !mouse.mbMiddle) {
        ForwardSimple(Simple::MSG_UNLOCK_POINTER);
        return;
    }
    if (userLocked)
        return;
    if (!middleWasDown && mouse.mbMiddle)
        ForwardSimple(Simple::MSG_LOCK_POINTER);
    if (mouse.mswWheel == kWheelUp)
        ForwardSimple(Simple::MSG_ZOOM_UP, kWheelZoomParameter);
    else if (mouse.mswWheel == kWheelDown)
        ForwardSimple(Simple::MSG_ZOOM_DOWN, kWheelZoomParameter);
}

// Sends a message for each direction on every call for as long as the key is held or the pointer
// stays at the edge, so the caller's rhythm sets how often they come.
void OWGameInputTranslator::TranslateScrolling()
{
    const ZEGeoPoint2D pointer = ZEThreadedInput::mpointPosition;
    const ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    if (screen == nullptr)
        return;
    // Pixels count from 0, so on a screen 1024 wide the last column is 1023.
    const float right = static_cast<float>(screen->GetScreenWidth()) - 1.0f;
    const float bottom = static_cast<float>(screen->GetScreenHeight()) - 1.0f;
    const auto held = [&](OWkeyCommand command) {
        // The last keyboard kept is the current one once TranslateKeyboardInput has run, so that
        // call belongs before this one in a frame.
        return mPreviousKeyboard.IsDown(mauwKeys[static_cast<size_t>(command)]) &&
               mauwKeys[static_cast<size_t>(command)] != 0;
    };
    // The four tests are independent: a pointer in the top left corner sends both up and left, and
    // the view scrolls diagonally.
    if (held(OWkeyCommand::ScrollUp) || pointer.y <= 0.0f)
        ForwardSimple(Simple::MSG_SCROLL_UP);
    if (held(OWkeyCommand::ScrollDown) || pointer.y >= bottom)
        ForwardSimple(Simple::MSG_SCROLL_DOWN);
    if (held(OWkeyCommand::ScrollLeft) || pointer.x <= 0.0f)
        ForwardSimple(Simple::MSG_SCROLL_LEFT);
    if (held(OWkeyCommand::ScrollRight) || pointer.x >= right)
        ForwardSimple(Simple::MSG_SCROLL_RIGHT);
}
