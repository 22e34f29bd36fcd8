// The parts of a rendered frame that a mask of the map hides: erased, or erased but for the edges of
// the hidden part, which stay as a thin silhouette.
#include "game/map/OWMask.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint16_t kFifteenBits = 15;
constexpr uint16_t kSixteenBits = 16;
// A run header repeats its next byte when this bit is set, else the bytes that follow are literal.
constexpr uint8_t kRepeatedRun = 0x80;
constexpr uint8_t kRunLength = 0x7F;
constexpr int kPixelsPerByte = 8;
constexpr uint8_t kLeftmostPixel = 0x80;

// The transparent colour of a target, or false for a depth that masks leave alone.
bool KeyColourOf(const ZEDrawViewport& viewport, uint16_t& key)
{
    if (viewport.muwBitDepth == kFifteenBits)
        key = OWpixel::kTransparentFifteen;
    else if (viewport.muwBitDepth == kSixteenBits)
        key = OWpixel::kTransparent;
    else
        return false;
    return true;
}

}   // namespace

// Walks the rows of the frame that the mask covers and hands the cover each run of pixels whose mask
// bits are set, cut to the overlap of mask and frame, with the overlap's end column.
template <class Cover>
void OWSprite::WalkMask(const OWMask& mask, const ZEDrawViewport& viewport, const ZEGeoPoint2D& corner,
                        Cover&& cover) const
{
    const ZEGeoBoundingBox2D& box = mask.mboxBounds;
    const int maskWidth = static_cast<int>(box.GetMax().x - box.GetMin().x);
    const int maskHeight = static_cast<int>(box.GetMax().y - box.GetMin().y);
    const int left = static_cast<int>(box.GetMin().x - corner.x);
    const int top = static_cast<int>(box.GetMin().y - corner.y);
    const int frameWidth = std::min(static_cast<int>(muwMaxWidth), static_cast<int>(viewport.muwWidth));
    const int frameHeight = std::min(static_cast<int>(muwMaxHeight), static_cast<int>(viewport.muwHeight));
    const int firstX = std::max(0, left);
    const int endX = std::min(frameWidth, left + maskWidth);
    const int firstY = std::max(0, top);
    const int endY = std::min(frameHeight, top + maskHeight);
    if (firstX >= endX || firstY >= endY)
        return;
    const std::vector<uint8_t>& data = mask.maubPixels;
    const size_t dataSize = data.size();
    // The columns of the mask that fall inside the overlap.
    const int firstColumn = firstX - left;
    const int endColumn = endX - left;
    size_t row = 0;
    for (int maskRow = 0; maskRow < maskHeight && row < dataSize; ++maskRow) {
        const int y = top + maskRow;
        const size_t rowEnd = std::min(dataSize, row + 1 + data[row]);
        size_t at = row + 1;
        row = row + 1 + data[row];
        if (y < firstY)
            continue;
        if (y >= endY)
            break;
        int column = 0;
        int runStart = -1;
        const auto flush = [&](int end) {
            const int from = std::max(runStart, firstColumn);
            const int to = std::min(end, endColumn);
            if (runStart >= 0 && from < to)
                cover(y, left + from, left + to, endX);
            runStart = -1;
        };
        const auto bits = [&](uint8_t byte) {
            if (byte == 0xFF) {
                if (runStart < 0)
                    runStart = column;
                column += kPixelsPerByte;
                return;
            }
            if (byte == 0) {
                flush(column);
                column += kPixelsPerByte;
                return;
            }
            for (int bit = 0; bit < kPixelsPerByte; ++bit, ++column) {
                if ((byte & (kLeftmostPixel >> bit)) != 0) {
                    if (runStart < 0)
                        runStart = column;
                } else {
                    flush(column);
                }
            }
        };
        while (at < rowEnd && column < endColumn) {
            const uint8_t header = data[at++];
            const int length = header & kRunLength;
            if ((header & kRepeatedRun) != 0) {
                const uint8_t byte = at < rowEnd ? data[at] : 0;
                ++at;
                for (int i = 0; i < length && column < endColumn; ++i)
                    bits(byte);
            } else {
                for (int i = 0; i < length && at < rowEnd && column < endColumn; ++i)
                    bits(data[at++]);
            }
        }
        // A column beyond the mask's width ends the row.
        flush(std::min(column, maskWidth));
    }
}

void OWSprite::DrawMaskOverSpriteHidden(const OWMask& mask, const ZEDrawViewport& viewport,
                                        const ZEGeoPoint2D& corner)
{
    uint16_t key = 0;
    if (!KeyColourOf(viewport, key))
        return;
    const size_t pitch = viewport.mulPitch / 2;
    WalkMask(mask, viewport, corner, [&](int y, int from, int to, int) {
        uint16_t* pixels = viewport.mpPixels + static_cast<size_t>(y) * pitch;
        std::fill(pixels + from, pixels + to, key);
    });
}

void OWSprite::DrawMaskOverSprite(const OWMask& mask, const ZEDrawViewport& viewport,
                                  const ZEGeoPoint2D& corner, uint16_t colour, float zoom)
{
    uint16_t key = 0;
    if (!KeyColourOf(viewport, key))
        return;
    const uint16_t shadow = OWFrameHolder::GetShadowColour();
    const size_t pitch = viewport.mulPitch / 2;
    const int width = viewport.muwWidth;
    const bool halved = zoom < 1.0f;
    WalkMask(mask, viewport, corner, [&](int y, int from, int to, int overlapEnd) {
        uint16_t* pixels = viewport.mpPixels + static_cast<size_t>(y) * pitch;
        // The shadow counts as transparent: the silhouette follows the body, not its shadow. Each pixel
        // is compared with its right neighbour before that one is changed.
        const auto seen = [&](int x) {
            const uint16_t pixel = x < width ? pixels[x] : key;
            return pixel == shadow ? key : pixel;
        };
        uint16_t here = seen(from);
        for (int x = from; x < to; ++x) {
            const uint16_t right = seen(x + 1);
            const bool edge = x != overlapEnd - 1 && here != right && (here == key || right == key);
            pixels[x] = edge ? colour : key;
            // The halved view shows every other column only: a one-pixel edge on a column it skips
            // would be lost, and a character hidden behind a wall with it, his silhouette gone or left
            // a broken line of dots. Below full size the pixel before the edge takes the colour too.
            if (edge && halved && x > from)
                pixels[x - 1] = colour;
            here = right;
        }
    });
}
