// The cells that the character and soldier tables share: where the body stands on the sprite's canvas,
// and the ones every row of both tables writes alike.
#pragma once

#include <string>
#include <vector>

// The body's box and its foot point on the 96 by 96 canvas of every character sprite.
inline constexpr long kSDFootX = 48;
inline constexpr long kSDFootY = 80;
inline constexpr long kSDBodyHalfWidth = 12;
inline constexpr long kSDBodyHeight = 60;
inline constexpr long kSDFullVisibility = 100;   // percent; 0 would never be seen

// Size classes that every level defines.
enum class SDSizeClass
{
    OnFoot = 0,
    Mounted = 1,
};

// Size class, body box and foot point, in the order of both tables.
void SDAddBodyCells(std::vector<std::string>& cells, SDSizeClass size);
void SDAddBodyHeadings(std::vector<std::string>& cells);
