/*
 * Unpacks run-length rows into pixels and recolours pixels in place. A packed row is two words,
 * the first and last column of its one span, followed by the pixels of that span. The four
 * AsmUncompressFrame functions differ only in the small function they hand to Decode, which sees
 * the copied pixels but not the fill around them. ForEachSpanPixel walks the same layout without
 * knowing a width, so packed data can be recoloured before it is decoded. The blends, the
 * darkening and the rectangle conversions take plain pixel arrays and leave the special values as
 * they are.
 */
#include "game/sprites/OWFrameDecoding.h"

#include <algorithm>

namespace {
constexpr uint32_t kPercent = 100;

// One row layout shared by the four decoders; put(v) gives the pixel written for a copied value.
template <class Put>
void Decode(const uint16_t* source, uint16_t* destination, uint32_t rowGap, uint32_t width, uint32_t height,
            uint16_t fill, Put put)
{
    // The gap comes in bytes but the pointer moves in pixels, so a gap of 33 counts as 32 bytes,
    // or 16 pixels.
    const uint32_t gapPixels = (rowGap & ~1u) / 2;
    for (uint32_t row = 0; row < height; ++row) {
        const uint16_t first = *source++;
        const uint16_t last = *source++;
        uint16_t* out = destination;
        uint16_t* const end = destination + width;
        // An empty row has its two bounds and no pixels, so the source already stands at the next
        // row.
        if (last == OWpixel::kNoColumn) {
            std::fill(out, end, fill);
        } else {
            // With a width of 8 and bounds 2 and 5, two fill pixels come first, four are copied
            // and the last two are filled. Lead and copy are both cut to the room left, so a span
            // reaching past the width writes nothing beyond end.
            const uint32_t lead = std::min<uint32_t>(first, width);
            out = std::fill_n(out, lead, fill);
            const uint16_t span = static_cast<uint16_t>(last + 1 - first);
            const uint32_t copied = std::min<uint32_t>(span, static_cast<uint32_t>(end - out));
            for (uint32_t i = 0; i < copied; ++i)
                *out++ = put(source[i]);
            // The source moves by the whole span, not by the pixels copied; otherwise the row
            // after a cut span would start in the middle of this one.
            source += span;
            std::fill(out, end, fill);
        }
        destination = end + gapPixels;
    }
}

// Walks the spans of packed data, stopping at the first span that does not fit. A row without a span,
// or with its bounds the wrong way round, is only its two bounds.
template <class Visit> void ForEachSpanPixel(uint16_t* data, size_t length, Visit visit)
{
    // The data is read in 16-bit words, so an odd last byte is left out.
    size_t words = length / 2;
    size_t at = 0;
    while (at + 2 <= words) {
        const uint16_t first = data[at];
        const uint16_t last = data[at + 1];
        at += 2;
        if (last == OWpixel::kNoColumn || first > last)
            continue;
        // Both bounds belong to the span, hence the added one: columns 2 to 5 are four pixels.
        const size_t span = static_cast<size_t>(last) - first + 1;
        if (at + span > words)
            return;
        for (size_t i = 0; i < span; ++i)
            visit(data[at + i]);
        at += span;
    }
}

// Every product fits 16 bits for a percentage of at most 100, and 16-bit lanes run the most pixels at once.
uint16_t Blend(uint16_t v, uint16_t p, uint16_t cr, uint16_t cg, uint16_t cb)
{
    constexpr uint16_t kHundred = kPercent;
    // The colour's share comes in already scaled, so only the pixel's share is worked out here.
    // Green is handled as an even number up to 62, and the mask clears its lowest bit again. Black
    // kept at 60 percent toward 0xFFFF gets 12, 24 and 12, which packs to 0x630C.
    const auto r = static_cast<uint16_t>(static_cast<uint16_t>((v >> 11) * p) / kHundred);
    const auto g = static_cast<uint16_t>(static_cast<uint16_t>(((v & 0x07C0u) >> 5) * p) / kHundred);
    const auto b = static_cast<uint16_t>(static_cast<uint16_t>((v & 0x001Fu) * p) / kHundred);
    return static_cast<uint16_t>(((r + cr) << 11) | (((g + cg) << 5) & 0x07C0u) | ((b + cb) & 0x001Fu));
}
}   // namespace

bool IsValidRleFrame(const uint16_t* data, size_t length, uint16_t width, uint16_t height)
{
    // Walks the bounds as Decode does, without looking at the pixels. Words left over after the
    // last row are accepted.
    const size_t words = length / 2;
    size_t at = 0;
    for (uint32_t row = 0; row < height; ++row) {
        if (at + 2 > words)
            return false;
        const uint16_t first = data[at];
        const uint16_t last = data[at + 1];
        at += 2;
        // This has to come before the range test, because kNoColumn is not below any 16-bit width
        // and an empty row would be refused.
        if (last == OWpixel::kNoColumn)
            continue;
        if (first > last || last >= width)
            return false;
        at += static_cast<size_t>(last) - first + 1;
        if (at > words)
            return false;
    }
    return true;
}

void AsmUncompressFrame(const uint16_t* source, uint16_t* destination, uint32_t rowGap, uint32_t width,
                        uint32_t height, uint16_t fill)
{
    Decode(source, destination, rowGap, width, height, fill, [](uint16_t v) { return v; });
}

void AsmUncompressFrameTovikLaw(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                uint32_t width, uint32_t height, uint16_t fill, uint16_t shadowColour)
{
    // A marker returns at once, so the shadow colour it takes is not moved on by the second test.
    // With a shadow colour of 0x0821, 0x001F becomes 0x0821 and 0x0821 becomes 0x0822.
    Decode(source, destination, rowGap, width, height, fill, [shadowColour](uint16_t v) {
        if (v == OWpixel::kShadowMarker)
            return shadowColour;
        return v == shadowColour ? static_cast<uint16_t>(shadowColour + 1) : v;
    });
}

void AsmUncompressFrameWipeShadow(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                  uint32_t width, uint32_t height, uint16_t fill, uint16_t key)
{
    Decode(source, destination, rowGap, width, height, fill,
           [key](uint16_t v) { return v == key ? uint16_t{0} : v; });
}

void AsmUncompressFrameIntoTheShadow(const uint16_t* source, uint16_t* destination, uint32_t rowGap,
                                     uint32_t width, uint32_t height, uint16_t fill, uint16_t key,
                                     uint16_t colour)
{
    // Gives a silhouette: span pixels take the one colour, except those equal to the key or the
    // fill.
    Decode(source, destination, rowGap, width, height, fill,
           [key, fill, colour](uint16_t v) { return v == key || v == fill ? v : colour; });
}

void OWBlendPixels(uint16_t* pixels, size_t count, uint16_t percentKept, uint16_t colour, uint16_t shadow)
{
    // percentKept must not exceed 100, or this unsigned subtraction wraps. The colour's share is
    // the same for the whole run, so it is worked out once before the loop.
    const uint32_t q = kPercent - percentKept;
    const uint32_t cr = ((colour >> 11) * q) / kPercent;
    const uint32_t cg = (((colour & 0x07C0u) >> 5) * q) / kPercent;
    const uint32_t cb = ((colour & 0x001Fu) * q) / kPercent;
    // Without a branch, so that the compiler blends many pixels at once; a pixel left alone is
    // written back as it was.
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = pixels[i];
        const uint16_t blended = Blend(v, percentKept, static_cast<uint16_t>(cr), static_cast<uint16_t>(cg),
                                       static_cast<uint16_t>(cb));
        pixels[i] = v == OWpixel::kTransparent || v == shadow ? v : blended;
    }
}

void OWBlendPixelsFifteen(uint16_t* pixels, size_t count, uint16_t percentKept, uint16_t colour,
                          uint16_t shadow)
{
    // Here each channel has five bits, so black kept at 60 percent toward 0x7FFF gets 12 in all
    // three, which packs to 0x318C.
    const uint32_t p = percentKept;
    const uint32_t q = kPercent - p;
    const uint32_t cr = (((colour & 0x7C00u) >> 10) * q) / kPercent;
    const uint32_t cg = (((colour & 0x03E0u) >> 5) * q) / kPercent;
    const uint32_t cb = ((colour & 0x001Fu) * q) / kPercent;
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = pixels[i];
        if (v == OWpixel::kTransparentFifteen || v == shadow)
            continue;
        const uint32_t r = (((v & 0x7C00u) >> 10) * p) / kPercent;
        const uint32_t g = (((v & 0x03E0u) >> 5) * p) / kPercent;
        const uint32_t b = ((v & 0x001Fu) * p) / kPercent;
        pixels[i] = static_cast<uint16_t>((((r + cr) << 10) & 0x7C00u) | (((g + cg) << 5) & 0x03E0u) |
                                          ((b + cb) & 0x001Fu));
    }
}

void OWDarkenPixels(uint16_t* pixels, size_t count, uint16_t percent, uint16_t marker)
{
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = pixels[i];
        if (v == OWpixel::kTransparent || v == marker)
            continue;
        // Green keeps all six bits here, unlike in the blends: 0xFFFF at 50 percent gives 15, 31
        // and 15, or 0x7BEF. Nothing is masked afterwards, so a percent above 100 could carry one
        // channel into the next.
        const uint32_t r = ((v >> 11) * percent) / kPercent;
        const uint32_t g = (((v >> 5) & 0x3Fu) * percent) / kPercent;
        const uint32_t b = ((v & 0x1Fu) * percent) / kPercent;
        pixels[i] = static_cast<uint16_t>((r << 11) | (g << 5) | b);
    }
}

void OWConvertToFifteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch, uint16_t key)
{
    for (uint32_t y = 0; y < height; ++y) {
        // The pitch is halved to count pixels, and whatever lies between the width and the pitch
        // is not touched.
        uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
        for (uint32_t x = 0; x < width; ++x)
            if (row[x] != key)
                row[x] = OWToFifteen(row[x]);
    }
}

void OWConvertToSixteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch, uint16_t key)
{
    // The key is compared before the pixel is converted, so it must be given in 5-5-5 form here,
    // and in 5-6-5 form for OWConvertToFifteen.
    for (uint32_t y = 0; y < height; ++y) {
        uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
        for (uint32_t x = 0; x < width; ++x)
            if (row[x] != key)
                row[x] = OWToSixteen(row[x]);
    }
}

void OWConvertPackedToFifteen(uint16_t* data, size_t length)
{
    // Only span pixels change; the bounds are column numbers and must stay. The transparent 0x07C0
    // comes out as 0x03E0, which is kTransparentFifteen.
    ForEachSpanPixel(data, length, [](uint16_t& v) { v = OWToFifteen(v); });
}

void OWApplyTovikLaw(uint16_t* data, size_t length, uint16_t shadowColour)
{
    ForEachSpanPixel(data, length, [shadowColour](uint16_t& v) {
        if (v == shadowColour)
            v = static_cast<uint16_t>(shadowColour + 1);
        // This follows the move of the shadow colour. Done first, a marker would take the shadow
        // colour and then be moved on as well.
        if (v == OWpixel::kShadowMarker)
            v = shadowColour;
    });
}
