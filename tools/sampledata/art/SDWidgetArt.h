// The state pictures of the interface's widgets: text buttons, round buttons with a sign, film buttons,
// the input field (whose pictures also serve the list rows and choices), the difficulty toggle, the
// notches of a slider, the list's scroll bar, the map's close button and the pointer. Every state of a
// widget has the same size; the states differ in light, rim and depth so that each reads at a glance.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDIcons.h"

enum class SDButtonState
{
    Disabled,
    Idle,
    Focused,
    Pushed,
};

enum class SDToggleState
{
    Disabled,
    Off,
    OffFocused,
    On,
    OnFocused,
};

enum class SDFieldState
{
    Disabled,
    Idle,
    Focused,
    Editing,   // drawn "on", since the rows of lists and choices use the same pictures
    Pressed,
};

enum class SDNotchState
{
    Disabled,
    UnlitIdle,
    UnlitFocused,
    UnlitPushed,
    LitIdle,
    LitFocused,
    LitPushed,
};

enum class SDScrollBarPart
{
    BarTop,
    BarMiddle,
    BarBottom,
    KnobTop,
    KnobMiddle,
    KnobBottom,
};

class SDWidgetArt
{
public:
    static constexpr int kTextButtonWidth = 160;
    static constexpr int kTextButtonHeight = 40;
    static constexpr int kRoundButtonSize = 41;
    static constexpr int kFilmButtonWidth = 320;
    static constexpr int kFilmButtonHeight = 180;
    static constexpr int kFieldWidth = 413;
    static constexpr int kFieldHeight = 36;
    // The caret is a bar of 2 x 20 behind blank columns: the field lays its text out two pixels into its
    // text box and sets the caret's picture one pixel left of the caret, so three columns bring the bar to
    // where the last letter's advance ends, and one more keeps it off a letter whose ink reaches a pixel
    // past its advance.
    static constexpr int kCaretLead = 4;
    static constexpr int kCaretBarWidth = 2;
    static constexpr int kCaretWidth = kCaretLead + kCaretBarWidth;
    static constexpr int kCaretHeight = 20;
    static constexpr int kToggleWidth = 140;
    static constexpr int kToggleHeight = 40;
    static constexpr int kNotchWidth = 40;
    static constexpr int kNotchHeight = 18;
    static constexpr int kBarSize = 16;
    static constexpr int kKnobWidth = 14;
    static constexpr int kKnobHeight = 8;
    static constexpr int kCloseSize = 21;
    static constexpr int kCursorSize = 24;

    static SDCanvas TextButton(SDButtonState state);
    static SDCanvas RoundButton(SDIcon icon, const SDColour& field, SDButtonState state);
    static SDCanvas FilmButton(bool outro, SDButtonState state);
    static SDCanvas Field(SDFieldState state);
    static SDCanvas Caret();
    static SDCanvas Toggle(SDToggleState state);
    static SDCanvas Notch(SDNotchState state);
    static SDCanvas ScrollBar(SDScrollBarPart part);
    static SDCanvas CloseButton(SDButtonState state);
    // The arrow, and under it the shape of its shadow, which the pointer draws as a darkening.
    static SDCanvas Pointer();
    static SDCanvas PointerShadow();
};
