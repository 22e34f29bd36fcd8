// The pictures of the game view's own small windows and of the signs drawn over the map: the minimap's
// button and symbols, the requirements strip, the pulsing ring under a selected character, the mark on
// the ground where the gang is sent, and the titbits: stars, action marks, puffs and splashes, the
// detection meter and the emoticons over the townsfolk and soldiers, the jump mark, the apple's smell,
// the carried scroll, the shield position, the hidden characters' markers and the production signs.
#pragma once

#include <cstdint>
#include <vector>

class SDContactSheet;
class SDResourceWriter;
class ZEPictureSixteen;

namespace SDGameViewSigns {

// The action marks: one picture for each action icon.
inline constexpr int32_t kActionIcons = 16;
inline constexpr int kActionIconCount = 54;

void Add(SDResourceWriter& resources, SDContactSheet* sheet);

}   // namespace SDGameViewSigns
