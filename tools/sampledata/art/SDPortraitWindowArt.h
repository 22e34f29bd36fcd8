// The pictures of a player character's portrait in the bottom bar: the life gauge full and empty, the
// strip of parchment under the face, the nine faces (the head of each character's dialogue portrait,
// with room on the right for the name), the three action buttons of each character with the sign of
// its action, the sword laid over the face in a fight, the amulet and guard of a coma, the trumpet that
// calls help, the quick-action slot and the rating pips and panels of the information popup.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDWidgetArt.h"

// The signs of the characters' actions on their buttons.
enum class SDActionSign
{
    Bow,
    Hit,
    Purse,
    HitHard,
    Whistle,
    HelpToClimb,
    Ale,
    Wasp,
    Guzzle,
    Apple,
    Net,
    Beggar,
    Stone,
    Strangle,
    Shield,
    Heal,
    Listen,
    BigShield,
    Eat,
    Lever,
};

class SDPortraitWindowArt
{
public:
    static constexpr int kWidth = 112;
    static constexpr int kStripHeight = 23;
    static constexpr int kFaceHeight = 50;
    static constexpr int kFaceWidth = 45;   // the name is written right of it
    static constexpr int kButtonHeight = 35;

    static SDCanvas Gauge(bool full, SDButtonState state);
    static SDCanvas Strip(SDButtonState state);
    // The speaker of the dialogue portraits whose head it shows.
    static SDCanvas Face(int speaker, SDButtonState state);
    // The head of the speaker's dialogue portrait, brought to the size given.
    static SDCanvas Head(int speaker, int width, int height);
    static SDCanvas Action(SDActionSign sign, int width, SDToggleState state);
    static SDCanvas Sword();
    static SDCanvas Amulet(SDButtonState state);
    static SDCanvas Guard(SDButtonState state);
    static SDCanvas Trumpet(SDButtonState state);
    static SDCanvas QuickActionSlot(bool recording, SDButtonState state);
    static SDCanvas PopupPanel(int height);
    static SDCanvas Pip(bool shooting);
    // The sign of an action as its button shows it, in the box of another picture.
    static void DrawSign(SDCanvas& canvas, SDActionSign sign, const SDRect& box);
};
