/*
 * Lets the player give a command a new key by choosing its row. Each input pass goes to the plain
 * list first, which may move the selection; the capture then starts, ends or takes a key according
 * to the row now selected. The configuration is edited in place: while a row waits, its command
 * holds kNoKey and the old key is kept in muwSavedKey. Navigation is off during the wait, so that
 * the arrows and Return can be captured too.
 */
#include "game/widgets/OWWidgetKeyConfigListBox.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFocusManager.h"
#include "game/profiles/OWKeyConfig.h"
#include "zelibng/input/ZEInput.h"
#include "zelibng/input/ZEInputKeyboardState.h"

#include <SDL/SDL_keysym.h>

#include <map>

namespace {

constexpr wchar_t kColumnSeparator[] = L"|";

// The keys named by a menu text; every other key is named by its own character.
const std::map<uint16_t, unsigned>& KeyNames()
{
    // Key 0 is kNoKey and shares text 233 with kNoKeyText, so GetKeyString also labels a command
    // without a key.
    static const std::map<uint16_t, unsigned> names = {
        {0, 233},
        {SDLK_BACKSPACE, 189},
        {SDLK_TAB, 225},
        {SDLK_RETURN, 203},
        {SDLK_PAUSE, 232},
        {SDLK_ESCAPE, 190},
        {SDLK_SPACE, 188},
        {SDLK_DELETE, 222},
        {SDLK_KP0, 219},
        {SDLK_KP1, 216},
        {SDLK_KP2, 217},
        {SDLK_KP3, 218},
        {SDLK_KP4, 213},
        {SDLK_KP5, 214},
        {SDLK_KP6, 215},
        {SDLK_KP7, 210},
        {SDLK_KP8, 211},
        {SDLK_KP9, 212},
        {SDLK_KP_PERIOD, 220},
        {SDLK_KP_DIVIDE, 205},
        {SDLK_KP_MULTIPLY, 206},
        {SDLK_KP_MINUS, 207},
        {SDLK_KP_PLUS, 208},
        {SDLK_KP_ENTER, 209},
        {SDLK_UP, 179},
        {SDLK_DOWN, 180},
        {SDLK_RIGHT, 182},
        {SDLK_LEFT, 181},
        {SDLK_INSERT, 221},
        {SDLK_HOME, 228},
        {SDLK_END, 229},
        {SDLK_PAGEUP, 226},
        {SDLK_PAGEDOWN, 227},
        {SDLK_F1, 191},
        {SDLK_F2, 192},
        {SDLK_F3, 193},
        {SDLK_F4, 194},
        {SDLK_F5, 195},
        {SDLK_F6, 196},
        {SDLK_F7, 197},
        {SDLK_F8, 198},
        {SDLK_F9, 199},
        {SDLK_F10, 200},
        {SDLK_F11, 201},
        {SDLK_F12, 202},
        {SDLK_NUMLOCK, 204},
        {SDLK_CAPSLOCK, 185},
        {SDLK_SCROLLOCK, 231},
        {SDLK_RSHIFT, 184},
        {SDLK_LSHIFT, 183},
        {SDLK_RCTRL, 187},
        {SDLK_LCTRL, 186},
        {SDLK_RALT, 224},
        {SDLK_LALT, 223},
        {SDLK_PRINT, 230},
    };
    return names;
}

}   // namespace

OWWidgetKeyConfigListBox::OWWidgetKeyConfigListBox()
{
    AddNoise(ZEUIMsg::EditEnded, OWWidgetNoisyEvent::Selection);
}

void OWWidgetKeyConfigListBox::SetKeyConfig(OWKeyConfig* config)
{
    // Passing the same pointer again does nothing, even if its keys have changed since; that needs
    // ReflectKeyConfig. Null empties the list.
    if (config == mpKeyConfig)
        return;
    mpKeyConfig = config;
    ReflectKeyConfig();
}

void OWWidgetKeyConfigListBox::ReflectKeyConfig()
{
    // A row waiting for a key goes on waiting: the next pass gives its command the saved key back when
    // the new rows leave it without one.
    DeleteAllItems();
    if (mpKeyConfig != nullptr) {
        for (uint16_t command = 0; command < mpKeyConfig->GetKeyCount(); ++command) {
            // Row and command index are the same number, which the capture relies on: row 3 is
            // command 3, named by menu text 154.
            const std::wstring name = Toolbox::GetMenuText(kFirstCommandText + command);
            std::wstring key;
            GetKeyString((*mpKeyConfig)[command], key);
            std::wstring line = name;
            line += kColumnSeparator;
            line += key;
            AddItem(line, name, 0);
        }
    }
    mbRedraw[0] = mbRedraw[1] = true;
    mbModified = false;
}

void OWWidgetKeyConfigListBox::SetItemKey(uint16_t row, const std::wstring& keyName)
{
    // The item is the bare command name given to AddItem, so the line is rebuilt whole and the
    // former key label drops out.
    SetItemText(row, GetItem(row) + kColumnSeparator + keyName);
}

bool OWWidgetKeyConfigListBox::IsKeyReserved(uint16_t key) const
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_RMETA:
    case SDLK_LMETA:
    case SDLK_PRINT:
    case SDLK_MENU: return true;
    default: return false;
    }
}

void OWWidgetKeyConfigListBox::GetKeyString(uint16_t key, std::wstring& name)
{
    const auto named = KeyNames().find(key);
    if (named != KeyNames().end()) {
        name = Toolbox::GetMenuText(named->second);
        return;
    }
    uint16_t character = 0;
    ZEInput::Scan2Unicode(key, &character, 1, ZEInput::ShiftBehaviour::AsIs);
    name.assign(1, static_cast<wchar_t>(character));
}

void OWWidgetKeyConfigListBox::SetNavigation(bool enable)
{
    if (mpFocusManager != nullptr)
        mpFocusManager->SetNavigationEnable(enable);
    // The list has its own switch besides the manager's; left on, Up and Down would move the
    // selection off the waiting row.
    SetKeyNavigation(enable);
}

void OWWidgetKeyConfigListBox::EndCapture()
{
    // A row must be waiting, since muwCaptureRow is used as an index. A refused key leaves the
    // command at kNoKey too, so its warning label is also replaced here.
    if (mpKeyConfig != nullptr && (*mpKeyConfig)[muwCaptureRow] == kNoKey) {
        (*mpKeyConfig)[muwCaptureRow] = muwSavedKey;
        std::wstring name;
        GetKeyString(muwSavedKey, name);
        SetItemKey(muwCaptureRow, name);
    }
    muwCaptureRow = kNoRow;
    muwSavedKey = kNoSavedKey;
}

bool OWWidgetKeyConfigListBox::StartsCapture(const ZEUIInput& input)
{
    if (input.mButtons.Has(ZEUIMouseButton::LeftClick) && mboxWidget.IsBoxed(input.mpoint) &&
        !IsOnScrollBar(input.mpoint))
        return true;
    const ZEUIKeyboard& keyboard = *input.mpKeyboard;
    // Return counts on its release: on its press, TakeKey would find it newly pressed later in the
    // same pass and assign it at once.
    if (keyboard.GetStateOfKey(SDLK_RETURN) != ZEKeyState::Up || !keyboard.HasKeyChanged(SDLK_RETURN))
        return false;
    // The release of a Return that was just given to a command.
    if (mbReturnLatch) {
        mbReturnLatch = false;
        return false;
    }
    return IsKeyboardActive();
}

void OWWidgetKeyConfigListBox::StartCapture()
{
    const uint16_t row = GetIndexOfSelectedItem();
    muwCaptureRow = row;
    muwSavedKey = mpKeyConfig != nullptr ? (*mpKeyConfig)[row] : kNoKey;
    SetItemKey(row, std::wstring());
    if (mpKeyConfig != nullptr)
        (*mpKeyConfig)[row] = kNoKey;
    SetNavigation(false);
}

ZEUIEvent* OWWidgetKeyConfigListBox::TakeKey(const ZEUIInput& input, ZEUIEvent* events)
{
    const ZEUIKeyboard& keyboard = *input.mpKeyboard;
    // The lowest key code newly pressed in this pass wins; others pressed with it are ignored.
    for (uint16_t key = 0; key < kKeyCodeCount; ++key) {
        if (!keyboard.HasKeyChanged(key) || keyboard.GetStateOfKey(key) != ZEKeyState::Pressed)
            continue;
        const uint16_t row = muwCaptureRow;
        if (IsKeyReserved(key)) {
            if (mpKeyConfig != nullptr)
                (*mpKeyConfig)[row] = kNoKey;
            SetItemKey(row, Toolbox::GetMenuText(kReservedKeyText));
        } else {
            if (mpKeyConfig != nullptr) {
                // Looked up before the row gets the key, or the row itself could be found. If row
                // 5 takes the key of row 2, row 2 falls to kNoKey and shows the no-key text.
                const int holder = mpKeyConfig->GetKeyIndex(key);
                if (holder >= 0 && holder != row) {
                    (*mpKeyConfig)[holder] = kNoKey;
                    SetItemKey(static_cast<uint16_t>(holder), Toolbox::GetMenuText(kNoKeyText));
                }
                (*mpKeyConfig)[row] = key;
            }
            std::wstring name;
            GetKeyString(key, name);
            SetItemKey(row, name);
            mbModified = true;
            muwCaptureRow = kNoRow;
            muwSavedKey = kNoSavedKey;
            mbReturnLatch = key == SDLK_RETURN;
        }
        // Sent for a refused key as well; only an accepted one sets mbModified. The event is a
        // member because the caller reads it after the return.
        mCapturedKeyEvent.Post(ZEUIMsg::EditEnded, this);
        mCapturedKeyEvent.mpNext = events;
        ProcessEvents2MakeNoise(&mCapturedKeyEvent, mState, false);
        return &mCapturedKeyEvent;
    }
    return events;
}

ZEUIEvent* OWWidgetKeyConfigListBox::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* events = OWWidgetListBox::ProcessInput(input);
    // Tested before TakeKey can end the wait, so navigation returns one pass after a key is taken
    // and that press does not also move the selection.
    if (muwCaptureRow == kNoRow)
        SetNavigation(true);
    const uint16_t selected = GetIndexOfSelectedItem();
    // With row 2 waiting, a click on row 5 gives row 2 its key back and makes row 5 wait in the
    // same pass.
    if (muwCaptureRow != selected) {
        if (muwCaptureRow != kNoRow)
            EndCapture();
        if (selected != kNone && StartsCapture(input))
            StartCapture();
    }
    if (muwCaptureRow != kNoRow)
        events = TakeKey(input, events);
    ProcessEvents2MakeNoise(events, mState, false);
    return events;
}
