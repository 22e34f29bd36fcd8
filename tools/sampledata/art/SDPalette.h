// The one palette of the game's sample art: parchment, wood and forest green, with a little gold, ink
// and blood red. Every drawing takes its colours from here, so that the screens look of one hand.
#pragma once

#include "sampledata/art/SDColour.h"

namespace SDPalette {

// These are compile-time constants, so SDColour::FromBytes has to stay constexpr; inline lets the
// including files share one object for each colour.
inline constexpr SDColour kParchment = SDColour::FromBytes(236, 220, 178);
// The light and dark tones are the two ends that SDMaterials::Parchment blends between, so moving
// them apart makes the blotches stronger.
inline constexpr SDColour kParchmentLight = SDColour::FromBytes(248, 238, 206);
inline constexpr SDColour kParchmentDark = SDColour::FromBytes(196, 168, 116);
// AgedParchment mixes in at most 0.85 of this, so some of the sheet's own pattern still shows at
// the rim.
inline constexpr SDColour kParchmentEdge = SDColour::FromBytes(150, 112, 62);

inline constexpr SDColour kInk = SDColour::FromBytes(52, 34, 20);
inline constexpr SDColour kInkFaded = SDColour::FromBytes(120, 100, 80);

inline constexpr SDColour kWoodLight = SDColour::FromBytes(164, 112, 64);
inline constexpr SDColour kWood = SDColour::FromBytes(118, 74, 38);
inline constexpr SDColour kWoodDark = SDColour::FromBytes(70, 42, 22);
// Darkens DarkWood and also draws the outlines of frames and rollers, so it needs to stay darker
// than kWoodDark to stand out.
inline constexpr SDColour kWoodDeep = SDColour::FromBytes(40, 24, 14);

inline constexpr SDColour kForestLight = SDColour::FromBytes(112, 150, 78);
inline constexpr SDColour kForest = SDColour::FromBytes(52, 92, 48);
inline constexpr SDColour kForestDark = SDColour::FromBytes(26, 52, 30);
// The dark end of both Foliage and Felt; a change here shifts the two together.
inline constexpr SDColour kForestDeep = SDColour::FromBytes(14, 30, 20);

inline constexpr SDColour kGold = SDColour::FromBytes(222, 178, 74);
// Studs fade from this highlight to kGoldDark at the rim.
inline constexpr SDColour kGoldLight = SDColour::FromBytes(250, 222, 140);
inline constexpr SDColour kGoldDark = SDColour::FromBytes(150, 104, 30);

inline constexpr SDColour kBlood = SDColour::FromBytes(150, 30, 24);
inline constexpr SDColour kBloodDark = SDColour::FromBytes(96, 16, 14);
// Also the ripple colour that SDMaterials::Water mixes into kWater.
inline constexpr SDColour kSky = SDColour::FromBytes(150, 176, 190);
inline constexpr SDColour kWater = SDColour::FromBytes(70, 110, 130);
inline constexpr SDColour kStone = SDColour::FromBytes(132, 126, 116);
inline constexpr SDColour kStoneDark = SDColour::FromBytes(82, 78, 72);
inline constexpr SDColour kSkin = SDColour::FromBytes(222, 176, 136);
inline constexpr SDColour kGrey = SDColour::FromBytes(140, 140, 136);
inline constexpr SDColour kBlack = SDColour::FromBytes(0, 0, 0);
inline constexpr SDColour kWhite = SDColour::FromBytes(255, 255, 255);
inline constexpr SDColour kTextLight = SDColour::FromBytes(246, 232, 196);

}   // namespace SDPalette
