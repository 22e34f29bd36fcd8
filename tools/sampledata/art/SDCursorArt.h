// The cursors of the game view: one 32×32 sign for each thing the pointer is about to do, in pairs
// of allowed and refused, the refused one crossed out in red.
#pragma once

#include "sampledata/resources/SDResourceWriter.h"

#include <cstdint>
#include <vector>

class SDContactSheet;

namespace SDCursorArt {

inline constexpr int kSize = 32;

// The ids of every cursor of the game view, the menus' pointer excepted.
std::vector<int32_t> Ids();

// The cursor of one id: one frame with its shadow, the hot spot where the sign points.
SDCursor Cursor(int32_t id);

}   // namespace SDCursorArt
