// The shapes that the level's description is made of, as the map features and the painter both need
// them: outlines of trunks and raised floors, which pixels of the background a block or a tree covers
// once drawn at its height, and the masks made of those pixels, so that a figure behind a wall or a
// tree is hidden exactly where the wall or the tree is painted.
#pragma once

#include "sampledata/level/SDLevelMap.h"

#include <cstdint>
#include <vector>

namespace SDLevelShapes {

// Clockwise on the screen, from the top.
SDOutline Octagon(int16_t x, int16_t y, int16_t radius);
// The footprint moved up the screen by the height: where the top of a block is drawn and walked.
SDOutline Raised(const SDOutline& footprint, int16_t height);
// Whether the point lies inside the outline (either winding).
bool IsInside(const SDOutline& outline, float x, float y);
// The least and greatest y of the convex outline at column x; false when the column misses it.
bool ColumnSpan(const SDOutline& outline, float x, float& top, float& bottom);
// Whether the pixel centre (x, y) of the background is covered by the block drawn from its bottom to
// its top; the same for a tree, trunk and crown.
bool CoversBlock(const SDOutline& footprint, int16_t bottom, int16_t top, float x, float y);
bool CoversTree(int16_t x, int16_t y, int16_t trunk, int16_t crown, int16_t height, float px, float py);

// The mask of a block or a tree: figures whose feet are behind its front edge are hidden where it is
// drawn; projectiles alike; and what lies in and below its sight obstacle (its place in the chunk).
SDMapMask BlockMask(const SDOutline& footprint, int16_t bottom, int16_t top, uint16_t obstacle);
SDMapMask TreeMask(int16_t x, int16_t y, int16_t trunk, int16_t crown, int16_t height, uint16_t obstacle);
// The pixel block of a mask: per row of the box a byte count and runs of bytes of eight pixels, the
// leftmost pixel in the highest bit; a run header with bit 7 repeats the next byte, without it copies.
std::vector<uint8_t> EncodeMaskRows(const std::vector<std::vector<bool>>& rows);

}   // namespace SDLevelShapes
