// Decoding of the RLE frames of the sprite bank, and the colour work done on decoded pixels: the night
// and fog blends, the darkening, the shadow law and the conversions between 5-6-5 and 5-5-5 forms.
// The decoders trust their source: a frame is checked once with IsValidRleFrame when it is loaded. They
// never write past the width they are given.
#pragma once

#include <cstddef>
#include <cstdint>

namespace OWpixel {
inline constexpr uint16_t kTransparent = 0x07C0;          // 5-6-5
inline constexpr uint16_t kTransparentFifteen = 0x03E0;   // 5-5-5
inline constexpr uint16_t kTransparentAlias = 0x07E0;     // read as kTransparent in dictionaries
inline constexpr uint16_t kShadowMarker = 0x001F;
inline constexpr uint16_t kNoColumn = 0xFFFF;
inline constexpr uint16_t kNightPercent = 50;
inline constexpr uint16_t kFogPercent = 60;
inline constexpr uint16_t kFogColour = 0xFFFF;
inline constexpr uint8_t kNightRed = 0, kNightGreen = 30, kNightBlue = 60;
}   // namespace OWpixel

// True when the rows of an RLE frame of that size fit in length bytes, and every span satisfies
// first <= last < width.
bool IsValidRleFrame(const uint16_t* data, size_t length, uint16_t width, uint16_t height);

// The row gap is the destination's pitch less twice the width, in bytes.
void AsmUncompressFrame(const uint16_t* source, uint16_t* destination, uint32_t rowGap, uint32_t width,
                        uint32_t height, uint16_t fill);
void AsmUncompressFrameTovikLaw(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                uint32_t width, uint32_t height, uint16_t fill, uint16_t shadowColour);
void AsmUncompressFrameWipeShadow(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                  uint32_t width, uint32_t height, uint16_t fill, uint16_t key);
void AsmUncompressFrameIntoTheShadow(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                     uint32_t width, uint32_t height, uint16_t fill, uint16_t key,
                                     uint16_t colour);

// Blend of 5-6-5 pixels toward a colour, keeping percent of each channel; the transparent colour and the
// shadow colour are left alone. Green works on its upper five bits.
void OWBlendPixels(uint16_t* pixels, size_t count, uint16_t percentKept, uint16_t colour, uint16_t shadow);
// The same on 5-5-5 pixels.
void OWBlendPixelsFifteen(uint16_t* pixels, size_t count, uint16_t percentKept, uint16_t colour,
                          uint16_t shadow);
// Each channel multiplied by percent / 100, but for the transparent colour and the marker.
void OWDarkenPixels(uint16_t* pixels, size_t count, uint16_t percent, uint16_t marker);

inline uint16_t OWToFifteen(uint16_t v)
{
    return static_cast<uint16_t>(((v & 0xFFC0) >> 1) | (v & 0x001F));
}
inline uint16_t OWToSixteen(uint16_t v)
{
    return static_cast<uint16_t>(((v << 1) & 0xFFE0) | (v & 0x001F));
}
// Rectangle conversions at a pitch in bytes; pixels equal to the key are left alone.
void OWConvertToFifteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch, uint16_t key);
void OWConvertToSixteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch, uint16_t key);
// Conversion of the spans of packed RLE data of length bytes, in place.
void OWConvertPackedToFifteen(uint16_t* data, size_t length);
// The shadow law on the spans of packed RLE data: a pixel equal to the shadow colour moves to colour + 1,
// and the marker takes the shadow colour.
void OWApplyTovikLaw(uint16_t* data, size_t length, uint16_t shadowColour);
