// The parchment the game writes on: the great scroll behind debriefings, popups, dialogues and mission
// descriptions, the small popup, the default thumbnail, the tick and cross of the requirement lists and
// the rule between the parts of a briefing.
#pragma once

#include "sampledata/art/SDCanvas.h"

class SDPanelArt
{
public:
    static constexpr int kScrollWidth = 496;
    static constexpr int kScrollHeight = 463;
    static constexpr int kPopupWidth = 400;
    static constexpr int kPopupHeight = 200;
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;
    static constexpr int kMarkSize = 15;
    static constexpr int kSeparatorWidth = 400;
    static constexpr int kSeparatorHeight = 6;

    static SDCanvas Scroll();
    static SDCanvas SmallPopup();
    static SDCanvas Thumbnail();
    static SDCanvas Mark(bool tick);
    static SDCanvas Separator();
};
