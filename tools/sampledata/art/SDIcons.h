// The small signs drawn on buttons and markers, each in one colour inside a box: a tick, a cross, a
// book, a turning arrow, coins, a pitchfork, a scroll, a pennant, a castle and the like. Each has its
// own outline, so they stay apart even at 15 pixels.
#pragma once

#include "sampledata/art/SDCanvas.h"

enum class SDIcon
{
    Tick,
    Cross,
    Book,
    Restart,
    Coins,
    Pitchfork,
    Scroll,
    Pennant,
    Castle,
    Hourglass,
};

namespace SDIcons {

void Draw(SDCanvas& canvas, SDIcon icon, const SDRect& box, const SDColour& colour);

}   // namespace SDIcons
