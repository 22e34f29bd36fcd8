// Writes the sprite bank and the sprite scripts that name its frames: the figures of every person,
// the items and the animations of the levels. The bank's first frame is a tuft of grass with its
// shadow, so that a bank holds a frame whatever else is drawn into it.
#pragma once

#include <filesystem>

class SDContactSheet;

// False, with the reason on standard error, when a file cannot be written. The sheet, when given,
// gets the figures.
bool SDWriteSpriteBank(const std::filesystem::path& data, SDContactSheet* sheet);
