// The stencil of the view field: where a mask of the map stands in front of a surface, the field is not
// painted. Each frame the part of the view that the field can touch is cleared and every mask of a
// drawn layer writes its layer there, at map resolution, or at half resolution when the view is zoomed
// out.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWMask.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cstring>

namespace {

// The clear works on groups of this many bytes.
constexpr uint32_t kClearGroup = 4;
// Starts ApplyMasks off with no previous layer, so the first area is not taken for a repeat of the
// one before it.
constexpr uint16_t kNoLayer = 0xFFFF;
// A run header holds a flag in its top bit and a count of bytes in the other seven. 0x83 followed
// by 0xFF is one byte repeated three times, 24 covered pixels; 0x02 is followed by two bytes of
// its own, 16 pixels.
constexpr uint8_t kRunPattern = 0x80;
constexpr uint8_t kRunLength = 0x7F;
constexpr int kBitsPerByte = 8;
constexpr uint8_t kFirstBit = 0x80;
// The debug display shows a layer v as the complement of v times this.
constexpr uint16_t kLayerShade = 10;

uint16_t Truncated(float value)
{
    return ZENarrow<uint16_t>(value);
}

// Reads the pixels of one row of a mask picture in order. Every byte is taken inside the row and the
// picture; what the row does not hold reads as not covered.
class MaskRow
{
public:
    // The byte at rowStart is the length of the row's data, which follows it. A row that starts
    // outside the picture leaves both pointers null, so OpenRun fails at once and each pixel reads
    // as not covered.
    MaskRow(const std::vector<uint8_t>& picture, size_t rowStart)
    {
        if (rowStart < picture.size()) {
            const size_t length = picture[rowStart];
            mpByte = picture.data() + rowStart + 1;
            // A length that points beyond the picture is cut at the picture's end.
            mpEnd = picture.data() + std::min(picture.size(), rowStart + 1 + length);
        }
    }

    // Moves on without reporting the pixels. In a run of 24, Skip(20) takes two whole bytes and
    // then four single pixels, leaving mubBit at 4 and mulLeft at 4. A skip longer than the run
    // goes on in the next one.
    void Skip(uint32_t pixels)
    {
        while (pixels > 0) {
            if (mulLeft == 0 && !OpenRun())
                return;
            // Whole bytes at once while the skip is byte-aligned.
            if (mubBit == 0 && pixels >= kBitsPerByte && mulLeft >= kBitsPerByte) {
                const uint32_t bytes = std::min(pixels, mulLeft) / kBitsPerByte;
                TakeBytes(bytes);
                pixels -= bytes * kBitsPerByte;
                continue;
            }
            Next();
            --pixels;
        }
    }

    // Returns whether the next pixel is covered and moves past it. Beyond the end of the row it
    // keeps returning false, so a caller may ask for more pixels than the row holds.
    bool Next()
    {
        if (mulLeft == 0 && !OpenRun())
            return false;
        // A new byte is needed only at bit 0; the other seven pixels come from mubCurrent.
        if (mubBit == 0)
            mubCurrent = Fetch();
        // The highest bit is the leftmost pixel: 0xA0 covers the first and the third of its eight.
        const bool covered = (mubCurrent & (kFirstBit >> mubBit)) != 0;
        mubBit = static_cast<uint8_t>((mubBit + 1) % kBitsPerByte);
        --mulLeft;
        return covered;
    }

private:
    // The next run that covers any pixel; false at the end of the row.
    bool OpenRun()
    {
        // A header with a count of zero yields no pixels, so the loop goes on to the next one. Its
        // pattern byte, if flagged, is still consumed, or it would be read as a header.
        while (mpByte < mpEnd) {
            const uint8_t header = *mpByte++;
            mulLeft = static_cast<uint32_t>(header & kRunLength) * kBitsPerByte;
            mbPattern = (header & kRunPattern) != 0;
            mubBit = 0;
            if (mbPattern)
                mubPattern = mpByte < mpEnd ? *mpByte++ : 0;
            if (mulLeft > 0)
                return true;
        }
        return false;
    }
    uint8_t Fetch()
    {
        if (mbPattern)
            return mubPattern;
        return mpByte < mpEnd ? *mpByte++ : 0;
    }
    // Called only at a byte boundary and for no more than the run holds. A pattern run already
    // keeps its one byte in mubPattern, so there only the count of pixels falls.
    void TakeBytes(uint32_t bytes)
    {
        if (!mbPattern)
            mpByte = std::min(mpEnd, mpByte + bytes);
        mulLeft -= bytes * kBitsPerByte;
    }

    // The next unread byte of the row; mpEnd is one past the last.
    const uint8_t* mpByte = nullptr;
    const uint8_t* mpEnd = nullptr;
    uint32_t mulLeft = 0;   // pixels left in the run
    bool mbPattern = false;
    uint8_t mubPattern = 0;
    uint8_t mubCurrent = 0;
    uint8_t mubBit = 0;
};

// The start of the row after the one starting at rowStart.
size_t NextRow(const std::vector<uint8_t>& picture, size_t rowStart)
{
    // A length byte of 5 puts the next row 6 bytes on. The result can lie past the picture's end;
    // from there it no longer moves, and MaskRow reads such a row as empty.
    return rowStart < picture.size() ? rowStart + 1 + picture[rowStart] : rowStart;
}

// Rows differ in length and there is no index, so the way to a row leads through the length bytes
// of all rows above it.
size_t SkipRows(const std::vector<uint8_t>& picture, uint32_t rows)
{
    size_t start = 0;
    for (uint32_t r = 0; r < rows && start < picture.size(); ++r)
        start = NextRow(picture, start);
    return start;
}

}   // namespace

// Rebuilds the stencil for this frame. The clear must come before the masks, since masks only ever
// add pixels. mDrawBox itself is changed: it is left on whole map units.
void OWShadowPolygon::ApplyMasks()
{
    if (!mDrawBox.IsSomewhere() || !mDrawBox.IsIntersecting(mViewBox))
        return;
    const ZEGeoPoint2D low(Truncated(mDrawBox.GetMin().x), Truncated(mDrawBox.GetMin().y));
    // The far edge is exclusive in the loops that follow, so one is added to take in the pixel it
    // lies on: a maximum of 20 becomes 21.
    const ZEGeoPoint2D high(static_cast<float>(Truncated(mDrawBox.GetMax().x)) + 1.0f,
                            static_cast<float>(Truncated(mDrawBox.GetMax().y)) + 1.0f);
    mDrawBox.Set(low, high);
    // Still in map coordinates, as the grid and the bounds of the masks need it; moved is the same
    // box relative to the view.
    const ZEGeoBoundingBox2D clip = mDrawBox.Clip(mViewBox);
    const ZEGeoVector2D origin(mViewBox.GetMin());

    const ZEGeoBoundingBox2D moved = clip - origin;
    if (mfZoom >= 1.0f) {
        ClearStencilBuffer(moved);
    } else {
        const auto half = [](float v) { return static_cast<float>(Truncated(v) >> 1); };
        ClearStencilBuffer(ZEGeoBoundingBox2D(half(moved.GetMin().x), half(moved.GetMin().y),
                                              half(moved.GetMax().x), half(moved.GetMax().y)));
    }

    uint16_t previous = kNoLayer;
    ZEArray<OWMask*> masks;
    for (const auto& area : mProjectionAreas) {
        const uint16_t layer = area->mpObstacle ? area->mpObstacle->muwLayer : 0;
        // Only neighbouring areas are compared: layers 2, 2, 5 write the masks of 2 once and then
        // those of 5, while 2, 5, 2 would write those of 2 twice. Where masks overlap, the layer
        // written last stays.
        if (layer != previous && mpFastFindGrid && mpFastFindGrid->HasLayer(layer)) {
            mpFastFindGrid->GetMasksAppliedToBox(clip, layer, masks);
            for (const OWMask* mask : masks) {
                ZEGeoBoundingBox2D box = mask->mboxBounds;
                // The offsets count the columns and rows of the picture cut off by the clip. The
                // negative start wraps in 16 bits and the later addition wraps it back: a mask at
                // 100 clipped at 130 gives 65436 + 130, which is 30.
                auto offX = static_cast<uint16_t>(-Truncated(box.GetMin().x));
                auto offY = static_cast<uint16_t>(-Truncated(box.GetMin().y));
                if (!box.IsIntersecting(clip))
                    continue;
                box = box.Clip(clip);
                offX = static_cast<uint16_t>(offX + Truncated(box.GetMin().x));
                offY = static_cast<uint16_t>(offY + Truncated(box.GetMin().y));
                // The box moves to view coordinates only after the offsets are taken, because
                // those need both positions on the map.
                box -= origin;
                // The stencil has one byte for each pixel; PassesStencil compares the same low
                // byte of the layer.
                const auto layerByte = static_cast<uint8_t>(layer & 0xFF);
                if (mfZoom >= 1.0f)
                    ApplyMaskToStencilBuffer(mask, box, offX, offY, layerByte);
                else
                    ApplyMaskToStencilBufferHalf(mask, box, offX, offY, layerByte);
            }
            masks.Destroy();
        }
        previous = layer;
    }
}

void OWShadowPolygon::ClearStencilBuffer(const ZEGeoBoundingBox2D& box)
{
    if (!mpStencilBuffer)
        return;
    const uint32_t x1 = Truncated(box.GetMin().x);
    const uint32_t y1 = Truncated(box.GetMin().y);
    const uint32_t x2 = Truncated(box.GetMax().x);
    const uint32_t y2 = Truncated(box.GetMax().y);
    // Whole groups of four, but never past the row: the view's width need not be a multiple of four.
    const uint32_t first = x1 / kClearGroup * kClearGroup;
    // With x1 = 5 and x2 = 10, bytes 4 to 11 are cleared, or 4 to 9 when the pitch is 10. Pixels
    // just beside the box can thus lose their layer too.
    const uint32_t last = std::min((x2 + kClearGroup - 1) / kClearGroup * kClearGroup, mulStencilPitch);
    const uint32_t bottom = std::min(y2, mulStencilHeight);
    if (first >= last)
        return;
    for (uint32_t y = y1; y < bottom; ++y)
        std::memset(mpStencilBuffer.get() + static_cast<size_t>(y) * mulStencilPitch + first, kNoMask,
                    last - first);
}

// Copies the covered pixels of the mask as layer, one stencil byte for each map pixel. The box is
// relative to the view; offX and offY say where in the picture its top left corner lies.
void OWShadowPolygon::ApplyMaskToStencilBuffer(const OWMask* mask, const ZEGeoBoundingBox2D& box,
                                               uint16_t offX, uint16_t offY, uint8_t layer)
{
    const uint16_t width = Truncated(box.GetMax().x - box.GetMin().x);
    const uint16_t height = Truncated(box.GetMax().y - box.GetMin().y);
    const uint32_t x0 = Truncated(box.GetMin().x);
    const uint32_t y0 = Truncated(box.GetMin().y);
    if (height == 0 || !mpStencilBuffer)
        return;
    const std::vector<uint8_t>& picture = mask->maubPixels;
    size_t row = SkipRows(picture, offY);
    for (uint32_t r = 0; r < height; ++r, row = NextRow(picture, row)) {
        const uint32_t y = y0 + r;
        if (y >= mulStencilHeight)
            break;
        uint8_t* line = mpStencilBuffer.get() + static_cast<size_t>(y) * mulStencilPitch;
        MaskRow pixels(picture, row);
        pixels.Skip(offX);
        // A pixel that is not covered is left as it is, so it keeps what an earlier mask wrote
        // there.
        for (uint32_t i = 0; i < width; ++i) {
            const uint32_t x = x0 + i;
            if (pixels.Next() && x < mulStencilPitch)
                line[x] = layer;
        }
    }
}

// Takes every second pixel of every second row, so view pixel (x, y) lands at (x / 2, y / 2) in
// the stencil. The box and the offsets come in at full map scale.
void OWShadowPolygon::ApplyMaskToStencilBufferHalf(const OWMask* mask, const ZEGeoBoundingBox2D& box,
                                                   uint16_t offX, uint16_t offY, uint8_t layer)
{
    uint32_t x1 = Truncated(box.GetMin().x);
    uint32_t y1 = Truncated(box.GetMin().y);
    const uint32_t x2 = Truncated(box.GetMax().x);
    const uint32_t y2 = Truncated(box.GetMax().y);
    if (x2 <= x1 || y2 <= y1 || !mpStencilBuffer)
        return;
    uint32_t width = x2 - x1;
    uint32_t height = y2 - y1;
    // The sampled map positions fall on even view offsets.
    if (x1 % 2 != 0) {
        // The picture offset moves together with the box, or the mask would shift by a pixel. From
        // x1 = 5 and x2 = 12 the samples are 6, 8 and 10, for stencil columns 3, 4 and 5.
        ++offX;
        ++x1;
        --width;
    }
    if (y1 % 2 != 0) {
        ++offY;
        ++y1;
        --height;
    }
    // A box of a single odd row has no sample left after the step above.
    if (height == 0)
        return;
    const std::vector<uint8_t>& picture = mask->maubPixels;
    size_t row = SkipRows(picture, offY);
    uint32_t y = y1 / 2;
    for (uint32_t r = 0; r < height; r += 2, ++y) {
        if (y >= mulStencilHeight)
            break;
        uint8_t* line = mpStencilBuffer.get() + static_cast<size_t>(y) * mulStencilPitch;
        MaskRow pixels(picture, row);
        pixels.Skip(offX);
        uint32_t x = x1 / 2;
        for (uint32_t i = 0; i < width; ++i) {
            // Read before the test for odd pixels, since the reader must also move past the ones
            // that are not used.
            const bool covered = pixels.Next();
            if (i % 2 != 0)
                continue;
            if (covered && x < mulStencilPitch)
                line[x] = layer;
            ++x;
        }
        row = NextRow(picture, NextRow(picture, row));
    }
}

void OWShadowPolygon::DisplayStencilBuffer(const ZEGeoBoundingBox2D& box)
{
    ZEDrawViewport target;
    // The viewport is asked for last, so a missing manager or buffer returns with nothing to
    // release.
    if (!mpDrawManager || !mpStencilBuffer || !mpDrawManager->GetSurfaceViewport(mulSurface, target, 0))
        return;
    const uint32_t right = std::min<uint32_t>({Truncated(box.GetMax().x), mulStencilPitch, target.muwWidth});
    const uint32_t bottom =
        std::min<uint32_t>({Truncated(box.GetMax().y), mulStencilHeight, target.muwHeight});
    // The pitch is in bytes and the pixels are 16 bits wide.
    const uint32_t pitch = target.mulPitch / 2;
    for (uint32_t y = Truncated(box.GetMin().y); y < bottom; ++y)
        for (uint32_t x = Truncated(box.GetMin().x); x < right; ++x) {
            const uint8_t v = mpStencilBuffer[static_cast<size_t>(y) * mulStencilPitch + x];
            // Pixels without a mask keep the picture underneath. Layer 3 shows as the complement
            // of 30, 0xFFE1.
            if (v != kNoMask)
                target.mpPixels[static_cast<size_t>(y) * pitch + x] =
                    static_cast<uint16_t>(~(v * kLayerShade));
        }
    mpDrawManager->ReleaseSurfaceViewport(target);
}
