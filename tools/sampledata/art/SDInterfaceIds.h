// The ids of the interface pictures that no game header names yet: the pointer, the film buttons'
// neighbours on the scroll, the dialogue portraits and the campaign's pictures. The front menus' own
// pictures are named by the game (OWFrontMenuPicture).
#pragma once

#include <array>
#include <cstdint>

namespace SDInterfaceId {

inline constexpr int32_t kPointer = 17;
// The pulsing ring under a selected character: the everyday row, and the row of a swordfight.
inline constexpr int32_t kSelectionMark = 6;
inline constexpr int32_t kSelectionMarkFighting = 69;
inline constexpr int32_t kLoadButton = 277;
inline constexpr int32_t kRestartButton = 278;
inline constexpr int32_t kMoneyBlazonButton = 157;
inline constexpr int32_t kPeasantsBlazonButton = 158;
inline constexpr int32_t kOtherMissionBlazonButton = 159;
inline constexpr int32_t kStartMissionButton = 160;
inline constexpr int32_t kMarks = 142;   // tick, cross
inline constexpr int32_t kBriefingSeparator = 283;
inline constexpr int32_t kCampaignMap = 123;
inline constexpr int32_t kCloseMap = 124;
inline constexpr int32_t kFirstTown = 125;       // Wyke, Thornholt, Greymarch, Ostmere, Caldwick
inline constexpr int32_t kFirstCrossing = 130;   // crossings 1 to 3
inline constexpr int32_t kMapFlag = 225;
inline constexpr int32_t kCrossingMarker = 238;
inline constexpr int32_t kTownMarker = 239;
inline constexpr int32_t kShortDescription = 133;
inline constexpr int32_t kTurnsLeft = 279;
inline constexpr int32_t kBlazons = 134;
inline constexpr int32_t kSmallBlazons = 135;

// The portrait of each speaker of a dialogue, by speaker index.
inline constexpr std::array<int32_t, 16> kPortraits = {258, 253, 262, 259, 255, 256, 257, 264,
                                                       263, 266, 265, 254, 252, 260, 261, 267};

// The attack arrows: picture, corner on the map, and the place attacked (an index of
// SDCampaignArt::Places, or -1 for the two arrows that are never shown).
struct SDArrowPlace
{
    int32_t mlPicture;
    float mfX;
    float mfY;
    int miPlace;
};
inline constexpr std::array<SDArrowPlace, 10> kArrows = {{
    {235, 0, 0, -1},
    {227, 144, 173, 4},   // Caldwick
    {228, 493, 159, 1},   // Thornholt
    {229, 255, 26, 1},
    {230, 141, 322, 3},   // Ostmere
    {231, 65, 106, 3},
    {232, 77, 24, 0},   // Wyke
    {233, 250, 123, 0},
    {234, 179, 115, 2},   // Greymarch
    {236, 0, 0, -1},
}};

}   // namespace SDInterfaceId
