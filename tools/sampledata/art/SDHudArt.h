// The pictures of the game view's bottom bar: the wooden beam across the screen with its five sockets for
// the portraits, the square buttons of its two side columns and of the top right corner, and the two
// arrows that make the selection stand up or crouch. The buttons are 32 pixels square, lit and pressed
// like the menus' planks, each with a sign of its own.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDWidgetArt.h"

enum class SDHudSign
{
    ZoomIn,
    ZoomOut,
    StandUp,
    Crouch,
    PortraitsLeft,
    PortraitsRight,
    ViewCone,
    Record,
    StartQuickActions,
    StartMission,
    QuitMission,
};

class SDHudArt
{
public:
    static constexpr int kBarHeight = 80;
    static constexpr int kButtonSize = 32;

    // The bar for a screen of that width.
    static SDCanvas Bar(int width);
    static SDCanvas Button(SDHudSign sign, SDButtonState state);
    static SDCanvas Toggle(SDHudSign sign, SDToggleState state);
    // The disabled picture of a button that disappears while it cannot be used.
    static SDCanvas Blank();
};
