// The two key presets of the configuration folder, "keyset1.cfg" and "keyset2.cfg": the key of each of
// the 28 commands as a keyboard scan code, which the game turns into its own key codes when a player
// picks a preset. The first scrolls with the arrow keys, the second with the keypad.
#pragma once

#include "game/profiles/OWKeyConfig.h"

#include <array>
#include <cstdint>
#include <filesystem>

using SDKeySet = std::array<uint16_t, OWKeyConfig::kStoredKeyCount>;

const SDKeySet& SDArrowKeySet();
const SDKeySet& SDKeypadKeySet();

// Writes both presets into the configuration folder; false when one cannot be written.
bool SDWriteKeySets(const std::filesystem::path& configuration);
