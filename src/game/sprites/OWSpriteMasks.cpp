// The parts of a rendered frame that a mask of the map hides: erased, or erased but for the edges of
// the hidden part, which stay as a thin silhouette.
#include "game/map/OWMask.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>

namespace {

constexpr uint16_t kKeyFifteen = 0x03E0;
constexpr uint16_t kKeySixteen = 0x07C0;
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
        key = kKeyFifteen;
    else if (viewport.muwBitDepth == kSixteenBits)
        key = kKeySixteen;
    else
        return false;
    return true;
}

}   // namespace

// Walks the pixels of the frame that the mask covers and hands each one whose mask bit is set to the
// cover, with its place in the frame and whether it lies in the last column of the overlap.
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
    const size_t dataSize = mask.maubPixels.size();
    size_t row = 0;
    for (int maskRow = 0; maskRow < maskHeight && row < dataSize; ++maskRow) {
        const int y = top + maskRow;
        const size_t rowBytes = mask[static_cast<unsigned int>(row)];
        const size_t rowEnd = std::min(dataSize, row + 1 + rowBytes);
        size_t at = row + 1;
        row = row + 1 + rowBytes;
        if (y < firstY)
            continue;
        if (y >= endY)
            break;
        int column = 0;
        const auto bits = [&](uint8_t byte) {
            if (byte == 0) {
                column += kPixelsPerByte;
                return;
            }
            for (int bit = 0; bit < kPixelsPerByte && column < maskWidth; ++bit, ++column) {
                const int x = left + column;
                if ((byte & (kLeftmostPixel >> bit)) != 0 && x >= firstX && x < endX)
                    cover(x, y, x == endX - 1);
            }
        };
        while (at < rowEnd && column < maskWidth && left + column < endX) {
            const uint8_t header = mask[static_cast<unsigned int>(at++)];
            const int length = header & kRunLength;
            if ((header & kRepeatedRun) != 0) {
                const uint8_t byte = at < rowEnd ? mask[static_cast<unsigned int>(at)] : 0;
                ++at;
                for (int i = 0; i < length && column < maskWidth; ++i)
                    bits(byte);
            } else {
                for (int i = 0; i < length && at < rowEnd && column < maskWidth; ++i)
                    bits(mask[static_cast<unsigned int>(at++)]);
            }
        }
    }
}

void OWSprite::DrawMaskOverSpriteHidden(const OWMask& mask, const ZEDrawViewport& viewport,
                                        const ZEGeoPoint2D& corner)
{
    uint16_t key = 0;
    if (!KeyColourOf(viewport, key))
        return;
    const size_t pitch = viewport.mulPitch / 2;
    WalkMask(mask, viewport, corner, [&](int x, int y, bool) {
        viewport.mpPixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x)] = key;
    });
}

void OWSprite::DrawMaskOverSprite(const OWMask& mask, const ZEDrawViewport& viewport,
                                  const ZEGeoPoint2D& corner, uint16_t colour)
{
    uint16_t key = 0;
    if (!KeyColourOf(viewport, key))
        return;
    const uint16_t shadow = OWFrameHolder::GetShadowColour();
    const size_t pitch = viewport.mulPitch / 2;
    // The shadow counts as transparent: the silhouette follows the body, not its shadow.
    const auto seen = [&](uint16_t pixel) { return pixel == shadow ? key : pixel; };
    WalkMask(mask, viewport, corner, [&](int x, int y, bool lastColumn) {
        uint16_t* pixel = viewport.mpPixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(x);
        const uint16_t here = seen(pixel[0]);
        const uint16_t right = x + 1 < viewport.muwWidth ? seen(pixel[1]) : key;
        if (lastColumn || here == right || (here != key && right != key))
            *pixel = key;
        else
            *pixel = colour;
    });
}
