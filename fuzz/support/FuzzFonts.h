// The fonts' reading, shared by the targets of the fonts and of their configuration: the manager made
// from its configuration, and the game's fonts asked for.
#pragma once

#include "FuzzInput.h"

inline constexpr const char* kFuzzFontConfiguration = "Data/Interface/Fonts/manager.cfg";

void ReadFuzzFonts();
