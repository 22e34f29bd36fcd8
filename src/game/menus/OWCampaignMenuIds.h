// The interface pictures and texts of the campaign map and its mission windows, named once. Pictures are
// resources of "Data/Interface/DEFAULT.RES"; texts are entries of the interface string table.
#pragma once

namespace OWCampaignMenuPicture {

inline constexpr int kMap = 123;
inline constexpr int kCloseMap = 124;
inline constexpr int kFlag = 225;
inline constexpr int kCrossingBlazonMarker = 238;
inline constexpr int kTownBlazonMarker = 239;
inline constexpr int kShortDescription = 133;
inline constexpr int kTurnsLeft = 279;   // five pictures: 0 to 3 turns, then more
inline constexpr int kBuyBlazon = 145;
inline constexpr int kQuit = 146;
inline constexpr int kDescription = 147;
inline constexpr int kMoneyForBlazons = 157;
inline constexpr int kPeasantsForBlazons = 158;
inline constexpr int kMissionForBlazons = 159;
inline constexpr int kStartBlazonMission = 160;
inline constexpr int kStartMission = 145;
inline constexpr int kNoMissionPicture = 164;
inline constexpr int kBuyBackground = 237;

}   // namespace OWCampaignMenuPicture

namespace OWCampaignMenuText {

inline constexpr unsigned kScore = 64;
inline constexpr unsigned kQuestionBuy = 239;
inline constexpr unsigned kPrice = 240;   // holds one integer conversion
inline constexpr unsigned kWarCrimes = 243;
inline constexpr unsigned kRansom = 244;   // holds one integer conversion
inline constexpr unsigned kPseudoMissionLost = 259;
inline constexpr unsigned kPseudoMissionWon = 260;
inline constexpr unsigned kStartTooltip = 323;
inline constexpr unsigned kPeasantsTooltip = 325;
inline constexpr unsigned kMoneyTooltip = 326;
inline constexpr unsigned kMissionTooltip = 327;
inline constexpr unsigned kBuyTooltip = 330;
inline constexpr unsigned kQuitTooltip = 331;
inline constexpr unsigned kCancelTooltip = 333;

}   // namespace OWCampaignMenuText
