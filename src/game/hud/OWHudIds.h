// The pictures and texts of the game view's bottom bar, named once. Pictures are resources of
// "Data/Interface/DEFAULT.RES"; texts are entries of the interface string table (Toolbox::GetMenuText).
#pragma once

#include <array>

namespace OWHudPicture {

// The bar for the screen widths 640, 800 and 1024.
inline constexpr std::array<int, 3> kBottomBars = {400, 401, 402};
inline constexpr std::array<int, 3> kBottomBarWidths = {640, 800, 1024};
inline constexpr int kZoomIn = 403;
inline constexpr int kZoomOut = 404;
inline constexpr int kStandUp = 405;   // toggle
inline constexpr int kCrouch = 406;    // toggle
inline constexpr int kPortraitsLeft = 407;
inline constexpr int kPortraitsRight = 408;
inline constexpr int kViewCone = 409;
inline constexpr int kRecord = 410;
inline constexpr int kStartQuickActions = 411;
inline constexpr int kStartMission = 412;
inline constexpr int kQuitMission = 413;

}   // namespace OWHudPicture

namespace OWHudText {

inline constexpr unsigned kZoomIn = 400;
inline constexpr unsigned kZoomOut = 401;
inline constexpr unsigned kStandUp = 402;
inline constexpr unsigned kCrouch = 403;
inline constexpr unsigned kViewCone = 404;
inline constexpr unsigned kRecord = 405;
inline constexpr unsigned kStartQuickActions = 406;
inline constexpr unsigned kEndMission = 407;
inline constexpr unsigned kGiveUpMission = 408;
inline constexpr unsigned kStartMission = 409;
inline constexpr unsigned kCampaignMap = 410;
inline constexpr unsigned kSendPeasants = 411;
// The questions of the mission-state window.
inline constexpr unsigned kAskGiveUp = 412;
inline constexpr unsigned kAskStart = 413;
inline constexpr unsigned kAskMap = 414;

}   // namespace OWHudText
