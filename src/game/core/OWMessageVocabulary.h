// The kinds of game message and their subtypes, the mouse-button bits they carry, and the commands of
// the keyboard. Menus, buttons, scripts, the level engine and the game all speak these.
#pragma once

#include <cstdint>

enum class OWtypeMessage : uint32_t
{
    Simple = 0,
    Mouse = 1,
    PC = 2,
};

enum class OWsubTypeSimpleMessage : uint32_t
{
    MSG_SCROLL_DOWN = 1,
    MSG_SCROLL_UP = 2,
    MSG_SCROLL_RIGHT = 3,
    MSG_SCROLL_LEFT = 4,
    MSG_ZOOM_UP = 5,   // "up" zooms in
    MSG_ZOOM_DOWN = 6,
    MSG_ZOOM_UP_START = 7,
    MSG_ZOOM_DOWN_START = 8,
    MSG_ZOOM_UP_END = 9,
    MSG_ZOOM_DOWN_END = 10,
    MSG_MULTI_SELECT_PRESSED = 13,
    MSG_VIEW_CONE_PRESSED = 14,
    MSG_SUSPEND_PRESSED = 15,
    MSG_MULTI_SELECT_RELEASED = 16,
    MSG_VIEW_CONE_RELEASED = 17,
    MSG_SUSPEND_RELEASED = 18,
    MSG_UI_HAS_FOCUS = 24,
    MSG_VIEW_CONE_MODE_ON = 26,
    MSG_VIEW_CONE_MODE_OFF = 27,
    MSG_LOCK_USER = 28,
    MSG_UNLOCK_USER = 29,
    MSG_STATURE_CHANGED = 33,   // also sent when a level has been prepared, to set the buttons
    MSG_STATURE_CHANGE_ENDED = 34,
    MSG_SHOW_CONSOLE = 38,
    MSG_HIDE_CONSOLE = 39,
    MSG_TOGGLE_OUTLINES = 41,
    MSG_QUIT_MISSION = 44,
    MSG_MARK_ACTION = 47,
    MSG_RESET_INPUT = 48,
    MSG_DISPLAY_MENU = 49,
    MSG_QUICK_SAVE = 50,
    MSG_QUICK_LOAD = 51,
    MSG_PRINT_SCREEN = 52,
    MSG_SLOW_MOTION = 53,
    MSG_TOGGLE_VERSION = 54,
    MSG_FOLLOW_CHOICE_ON = 55,
    MSG_FOLLOW_CHOICE_OFF = 56,
    MSG_LOCK_POINTER = 57,
    MSG_UNLOCK_POINTER = 58,
    MSG_START_MISSION = 59,
    MSG_CAMPAIGN_MAP = 60,
};

enum class OWsubTypeMouseMessage : uint32_t
{
    MSG_MOUSE_MOVED = 1,
    MSG_MOUSE_DIRECTION = 2,
    MSG_MOUSE_BUTTONS = 3,
};

// The button bits of a mouse message; one of them is also the "click kind" of a command.
enum class OWmouseButton : uint32_t
{
    LeftClick = 1,
    RightClick = 2,
    LeftDoubleClick = 8,
    RightDoubleClick = 16,
    LeftDrag = 64,
    RightDrag = 128,
};

// A quick action is called a macro here.
enum class OWsubTypePCMessage : uint32_t
{
    MSG_START_MACRO = 1,
    MSG_FIZZLE_MACRO = 2,
    MSG_DELETE_MACRO = 3,
    MSG_DELETE_ALL_MACROS = 4,
    MSG_START_RECORDING_MACRO = 5,   // into the first free slot
    MSG_STOP_RECORDING_MACRO = 6,
    MSG_DO_TETRIS_ON_MACRO = 8,   // shift the quick-action slots down
    MSG_START_RECORDING_MACRO_AT = 9,
    MSG_BLINK_MACRO = 10,
    MSG_ENABLE_CHARACTER = 11,
    MSG_DISABLE_CHARACTER = 12,
    MSG_SELECT_CHARACTER = 13,
    MSG_SELECT_CHARACTER_WITH_ECHO = 14,
    MSG_ADD_CHARACTER = 15,
    MSG_ADD_CHARACTER_WITH_ECHO = 16,
    MSG_CENTER_ON_CHARACTER = 17,
    MSG_UNSELECT_CHARACTER = 18,
    MSG_RESELECT_CHARACTER = 19,   // also centres on it
    MSG_CHARACTER_LOST = 20,
    MSG_SELECT_ACTION_SLOT = 21,
    MSG_SELECT_ACTION = 22,
    MSG_UNSELECT_ACTION = 23,
    MSG_ACTION_DROPPED = 25,
    MSG_DISABLE_ACTION = 26,
    MSG_ENABLE_ACTION = 27,
    MSG_DISABLE_ACTION_SLOT = 28,
    MSG_ENABLE_ACTION_SLOT = 29,
    MSG_DISABLE_ALL_ACTIONS = 30,
    MSG_ENABLE_ALL_ACTIONS = 31,
    MSG_DISABLE_ALL_ACTIONS_TEMP = 32,
    MSG_ENABLE_ALL_ACTIONS_TEMP = 33,
    MSG_DROP_ONE_AMMO = 35,
    MSG_DROP_FIVE_AMMO = 36,
    MSG_SWITCH_STATURE = 37,
    MSG_TELEPORT = 38,
    MSG_CALL_REINFORCEMENT = 39,
    MSG_REINFORCEMENT_ARRIVES = 40,
    MSG_SHOW_PC_INFORMATION = 41,
    MSG_HIDE_PC_INFORMATION = 42,
};

// The commands a player binds to keys, by their index in a key configuration.
enum class OWkeyCommand : uint32_t
{
    ScrollUp = 0,
    ScrollDown = 1,
    ScrollLeft = 2,
    ScrollRight = 3,
    ZoomIn = 4,
    ZoomOut = 5,
    Select1 = 6,
    Select2 = 7,
    Select3 = 8,
    Select4 = 9,
    Select5 = 10,
    SelectAll = 11,
    Action1 = 12,
    Action2 = 13,
    Action3 = 14,
    Crouch = 15,
    StandUp = 16,
    MultiSelect = 17,
    ViewCone = 18,
    Suspend = 19,
    RecordMacro = 20,
    StartMacros = 21,
    DeleteMacros = 22,
    Minimap = 23,
    Outlines = 24,
    QuickSave = 25,
    QuickLoad = 26,
    Console = 27,
};

constexpr uint32_t kKeyCommandCount = 28;

// Groups of keys that the translator may be told to listen to.
enum class OWkeyGroup : uint32_t
{
    Load = 1,
    Save = 2,
    Screenshot = 4,
    Interface = 8,
    Orders = 16,
};
