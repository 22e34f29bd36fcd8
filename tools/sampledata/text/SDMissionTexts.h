// The texts of the campaign's missions: for every row of the mission table its description (title, short
// and long text, picture), its debriefings, popups, short briefings and dialogues, kept in "Text/Level.res"
// under the ids 2000000 + 100 x row + k, and the description file "Text/OWLevel<id>.red" that names them.
// The dialogues' sentences are spoken from "Text/<name>.ogg".
#pragma once

#include <cstdint>
#include <filesystem>

class SDResourceWriter;

// The rows of the mission table, in its order.
enum class SDMissionRow : int32_t
{
    Hideout = 0,
    Rescue = 1,
    Ambush = 2,
    Tactical = 3,
    Blazons = 4,
    LastChance = 5,
    Assault = 6,
    Epilogue = 7,
};
inline constexpr int32_t kSDMissionRows = 8;

// What the hideout's script shows.
namespace SDHideoutTexts {
inline constexpr int32_t kWelcomePopup = 0;
inline constexpr int32_t kChooseAMission = 0;   // short briefings
inline constexpr int32_t kPickTheTeam = 1;
}   // namespace SDHideoutTexts

// What the scripts of the rescue show, in the order of its tables.
namespace SDRescueTexts {
inline constexpr int32_t kWelcomePopup = 0;
inline constexpr int32_t kYardPopup = 1;
inline constexpr int32_t kFreedPopup = 2;
inline constexpr int32_t kIntoTheYard = 0;   // short briefings
inline constexpr int32_t kFreeThem = 1;
inline constexpr int32_t kBackToTheStreet = 2;
inline constexpr int32_t kOpeningDialogue = 0;
}   // namespace SDRescueTexts

// The short briefings of the storming of Greymarch.
namespace SDAssaultTexts {
inline constexpr int32_t kWinTheBlazons = 0;
inline constexpr int32_t kOpenTheGate = 1;
inline constexpr int32_t kHealTheForester = 2;
}   // namespace SDAssaultTexts

// Adds the texts and pictures of every mission to the resources of "Text/Level.res".
void SDAddMissionTexts(SDResourceWriter& resources);
// Writes the description files and the spoken sentences; false when one cannot be written.
bool SDWriteMissionDescriptions(const std::filesystem::path& data);
