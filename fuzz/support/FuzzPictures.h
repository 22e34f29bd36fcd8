// Pictures of the game's sixteen-bit format whose few compressed bytes really make the great size that
// their header claims, as a damaged header over a stream of zeros does: seeds of the targets that read
// pictures, so that a reader which believes such a header is found at once.
#pragma once

#include "FuzzInput.h"

#include <cstdint>

// Compression modes of the sixteen-bit format.
inline constexpr uint32_t kFuzzZlib = 1;
inline constexpr uint32_t kFuzzBzip2 = 2;

// A picture of width x height black pixels, its data compressed with zlib or bzip2.
FuzzBytes MakeFuzzBlackPicture(uint16_t width, uint16_t height, uint32_t compression);

// Black pictures of 16384 x 8192 pixels, 256 MB once decompressed, one of each compression.
std::vector<FuzzBytes> MakeFuzzOversizedPictures();
