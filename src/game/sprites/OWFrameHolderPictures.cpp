// Frames made at run time from the pictures of resource files: the marks on the ground, the selection
// mark and the titbits draw through the bank like every other sprite.
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <vector>

namespace {
constexpr int kSixteenBitDepth = 16;
constexpr uint32_t kLockMode = 0;
// A picture without any opaque pixel: one row that holds nothing.
constexpr uint16_t kEmptyFrame[] = {OWpixel::kNoColumn, OWpixel::kNoColumn};

// A failed lookup is reported through ZEError; surface starts as kNoSurface, so the value handed
// back is never uninitialised.
uint32_t SurfaceOf(ZEResourceManager* resources, uint32_t collection, uint32_t picture)
{
    uint32_t surface = ZEResourceManager::kNoSurface;
    if (!resources->GetSurfaceForResource(static_cast<int32_t>(collection), picture, surface))
        ZEError(true, __FILE__, __LINE__, "Unable to retrieve surface from resource");
    return surface;
}
}   // namespace

// A collection is packed only on its first call, and mResourceRows then leads later calls to the
// same frames. Offsets are measured anew on both paths and added in picture order, so entry k
// belongs to frame first + k.
uint32_t OWFrameHolder::AddRowFromResource(ZEResourceManager* resources, uint32_t collection,
                                           uint16_t& pictures, ZEArray<ZEGeoVector2D>& offsets)
{
    offsets.Destroy();
    pictures =
        static_cast<uint16_t>(resources->GetNumberOfPictureOfCollection(static_cast<int32_t>(collection)));

    const auto known = mResourceRows.find(collection);
    if (known != mResourceRows.end()) {
        const uint32_t first = known->second;
        for (uint16_t k = 0; k < pictures; ++k) {
            // The frames made the first time stay, and so do the sizes that describe their data: the
            // sizes of a picture changed since would have the decoder read past the end of the old
            // data. The pictures are only measured again for their offsets.
            uint32_t length = 0;
            uint16_t width = 0;
            uint16_t height = 0;
            int32_t left = 0;
            int32_t top = 0;
            // Only left and top are used from this call. The packed data it returns is a
            // temporary, released at the end of the statement, and the bank's frames are not
            // touched.
            CreatePackedSpriteFromSurface(SurfaceOf(resources, collection, k), length, width, height, left,
                                          top);
            offsets.InsertLast(ZEGeoVector2D(static_cast<float>(left), static_cast<float>(top)));
        }
        return first;
    }

    // The first index is taken before the bank grows, so a collection's frames lie in one unbroken
    // run: with 500 frames held and 3 pictures, first is 500 and the new frames are 500 to 502.
    const auto first = static_cast<uint32_t>(mPackedSprites.size());
    // Growing the vector may move its records, so no pointer or reference to an OWpackedSprite may
    // be kept across this call. The reference taken in the loop below holds because nothing there
    // resizes the bank.
    mPackedSprites.resize(mPackedSprites.size() + pictures);
    const uint16_t shadow = GetShadowColour();
    for (uint16_t k = 0; k < pictures; ++k) {
        OWpackedSprite& sprite = mPackedSprites[first + k];
        int32_t left = 0;
        int32_t top = 0;
        sprite.mpOwnedData =
            CreatePackedSpriteFromSurface(SurfaceOf(resources, collection, k), sprite.mulLength,
                                          sprite.muwWidth, sprite.muwHeight, left, top);
        sprite.mpData = sprite.mpOwnedData.get();
        // These pixels have no place in the bank file to be read from again, so the frame must not
        // be paged. With mbFromBank false, UnCompressFrame picks the decoder that leaves the
        // shadow alone, which relies on the shadow law applied below.
        sprite.mbPageable = false;
        sprite.mbFromBank = false;
        sprite.muwDictionary = kNoDictionary;
        // The length is tested first, so a frame without data, whose length is still 0, is not
        // dereferenced. A frame with an opaque pixel needs at least three words, so it cannot have
        // this length.
        sprite.mbEmpty =
            sprite.mulLength == sizeof kEmptyFrame && sprite.mpOwnedData[0] == OWpixel::kNoColumn;
        ApplyTovikLaw(sprite.mpOwnedData.get(), sprite.mulLength, shadow);
        offsets.InsertLast(ZEGeoVector2D(static_cast<float>(left), static_cast<float>(top)));
    }
    mResourceRows[collection] = first;
    return first;
}

// Finds the smallest rectangle that holds every opaque pixel, then writes each of its rows as
// first column, last column and the pixels between them. The surface stays locked for the whole
// scan.
std::unique_ptr<uint16_t[]> OWFrameHolder::CreatePackedSpriteFromSurface(uint32_t surface, uint32_t& length,
                                                                         uint16_t& width, uint16_t& height,
                                                                         int32_t& left, int32_t& top)
{
    auto emptyFrame = [&]() {
        length = sizeof kEmptyFrame;
        width = 1;
        height = 1;
        left = 0;
        top = 0;
        auto data = std::make_unique<uint16_t[]>(std::size(kEmptyFrame));
        std::copy(std::begin(kEmptyFrame), std::end(kEmptyFrame), data.get());
        return data;
    };

    // A picture that cannot be locked gives no data, and its frame keeps the sizes it had.
    ZEDrawManager* drawManager = GetDrawManager();
    ZEDrawViewport viewport;
    if (drawManager == nullptr || !drawManager->GetSurfaceViewport(surface, viewport, kLockMode))
        return nullptr;
    // On a screen that is not 16-bit the surface itself is converted in place, because the scan
    // compares pixels with the 16-bit transparent value. The conversion back must come before the
    // surface is released.
    const bool fifteen = drawManager->GetBitDepth() != kSixteenBitDepth;
    const auto pitch = static_cast<uint16_t>(viewport.mulPitch);
    if (fifteen)
        OWConvertToSixteen(viewport.mpPixels, viewport.muwWidth, viewport.muwHeight, pitch,
                           OWpixel::kShadowMarker);

    // The pitch is in bytes and may be wider than the picture, so rows are stepped by half the
    // pitch and not by the width.
    const size_t rowPixels = viewport.mulPitch / 2;
    auto pixelAt = [&](int x, int y) {
        return viewport.mpPixels[static_cast<size_t>(y) * rowPixels + static_cast<size_t>(x)];
    };
    // The limits start inside out, so the first opaque pixel sets all four. A maxX still at -1
    // afterwards means that no opaque pixel was found.
    int minX = viewport.muwWidth;
    int minY = viewport.muwHeight;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < viewport.muwHeight; ++y)
        for (int x = 0; x < viewport.muwWidth; ++x)
            if (pixelAt(x, y) != OWpixel::kTransparent) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }

    std::unique_ptr<uint16_t[]> result;
    if (maxX < 0) {
        result = emptyFrame();
    } else {
        std::vector<uint16_t> words;
        for (int y = minY; y <= maxY; ++y) {
            int first = -1;
            int last = -1;
            for (int x = minX; x <= maxX; ++x)
                if (pixelAt(x, y) != OWpixel::kTransparent) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            // A blank row inside the rectangle still takes its two words, since the decoder is
            // given only a height and must find an entry for each row.
            if (first < 0) {
                words.push_back(OWpixel::kNoColumn);
                words.push_back(OWpixel::kNoColumn);
                continue;
            }
            // Columns count from the left edge of the rectangle, and the last one is inclusive.
            // With minX 10 and opaque pixels at 12 and 15, the row is 2, 5 and four pixels; 13 and
            // 14 are stored as transparent.
            words.push_back(static_cast<uint16_t>(first - minX));
            words.push_back(static_cast<uint16_t>(last - minX));
            for (int x = first; x <= last; ++x)
                words.push_back(pixelAt(x, y));
        }
        // The length is in bytes, not words: a frame of 9 words gives 18.
        length = static_cast<uint32_t>(words.size() * sizeof(uint16_t));
        width = static_cast<uint16_t>(maxX - minX + 1);
        height = static_cast<uint16_t>(maxY - minY + 1);
        left = minX;
        top = minY;
        result = std::make_unique<uint16_t[]>(words.size());
        std::copy(words.begin(), words.end(), result.get());
    }

    if (fifteen)
        OWConvertToFifteen(viewport.mpPixels, viewport.muwWidth, viewport.muwHeight, pitch,
                           OWpixel::kShadowMarker);
    drawManager->ReleaseSurfaceViewport(viewport);
    return result;
}
