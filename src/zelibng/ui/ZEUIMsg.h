// The kinds of event that widgets and windows report in their ZEUIEvent records.
#pragma once

#include <cstdint>

enum class ZEUIMsg : std::uint32_t
{
    Focused = 0,          // focused or pushed; a list box: the pointer entered its rows or bar
    Idle = 1,             // back to idle
    Selected = 2,         // a list box: a double click on its rows
    DoubleSelected = 3,   // by a double click or a double press of the shortcut key
    Unselected = 4,
    AlreadyUnselected = 5,
    AlreadyUnselectedAgain = 6,
    Reselected = 7,
    EditStarted = 8,   // a click on an unlinked input field
    EditEnded = 9,
    EditChanged = 10,   // an editing key changed the text or moved the caret
    WindowHit = 11,     // the pointer lies in the window's box
    ScrolledDown = 12,
    ScrolledUp = 13,
    FocusedItemChanged = 14,   // parameter: item index, kNoItem for none
    SelectionChanged = 15,     // parameter: item index, kNoItem for none
    NotchChanged = 16,
    CursorRequest = 17,   // parameter: cursor resource id
    DisabledHovered = 18,
    Timer = 4096,   // a menu screen's timer; the record carries the timer's identifier
};

inline constexpr std::uint32_t kNoItem = 0xFFFF;
