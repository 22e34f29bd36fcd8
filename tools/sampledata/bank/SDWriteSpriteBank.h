// Writes the sprite bank of the start-up: the game maps the bank before it shows a menu, so it holds a
// frame even before any character is drawn into it; the first frame is a tuft of grass with its shadow.
#pragma once

#include <filesystem>

// False, with the reason on standard error, when the bank cannot be written.
bool SDWriteSpriteBank(const std::filesystem::path& data);
