// The plain copy between surfaces: same-size copies go to SDL, exact halving and doubling have loops of
// their own, any other size goes through the stretch tables.

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEBlitGeometry.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPixelFormat.h"

#include <new>

namespace {

// No surface is larger: a stretch beyond this comes from a broken box, and its tables would not fit.
constexpr std::int64_t kLargestStretch = 0xFFFF;

// Locks a surface for its pixels when SDL says it must be, for the length of a scope.
class SurfaceLock
{
public:
    // The surface has to outlive this object, which keeps only the pointer.
    explicit SurfaceLock(SDL_Surface* surface) : mpSurface(surface)
    {
        // The lock is tried only where SDL requires it, and mbLocked is true only if it succeeded,
        // so the destructor undoes exactly what was done here. Surfaces with SDL_RLEACCEL, which
        // Blit asks for, are among those that may need it.
        mbLocked = SDL_MUSTLOCK(mpSurface) && SDL_LockSurface(mpSurface) == 0;
    }
    ~SurfaceLock()
    {
        if (mbLocked)
            SDL_UnlockSurface(mpSurface);
    }
    // A copy would unlock the same surface a second time.
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* mpSurface;
    bool mbLocked = false;
};

// To be called while a SurfaceLock is held, since SDL may set or move the pixels of a surface when
// it is locked.
std::uint16_t* PixelsOf(SDL_Surface* surface)
{
    return static_cast<std::uint16_t*>(surface->pixels);
}

// The transparent green of the source's own format: what a keyed source leaves out.
std::uint16_t TransparentOf(const SDL_Surface* surface)
{
    // The green mask tells the two formats apart; each mask other than the 15-bit one is taken as
    // 16-bit.
    return surface->format->Gmask == ZEPixel::kGreenMask15 ? ZEPixel::kTransparent15
                                                           : ZEPixel::kTransparent16;
}

// The indexes i in [0, count) for which offset + i / divisor lies in [0, limit): one axis of a copy
// whose source index is the destination index divided by 1 or 2 (or the other way round).
struct AxisRange
{
    // The range is half open, and last may be below first; the loops then simply do not run.
    std::int64_t first, last;
};

// Rounds down for negative numbers as well, where plain division would round toward zero: -3 by 2
// gives -2, not -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

AxisRange Confine(std::int64_t count, std::int64_t destinationOffset, std::int64_t destinationLimit,
                  std::int64_t sourceOffset, std::int64_t sourceLimit, std::int64_t sourceStep,
                  std::int64_t destinationStep)
{
    // Destination pixel offset + i; source pixel sourceOffset + i * sourceStep / destinationStep.
    std::int64_t first = std::max<std::int64_t>(0, -destinationOffset);
    std::int64_t last = std::min(count, destinationLimit - destinationOffset);
    // One of the two steps has to be 1, because each branch uses only the other one. With 2 and 1,
    // a source offset of -3 gives first = 4 / 2 = 2, as index 1 would still read pixel -1. An
    // offset of 3 in a surface of 10 gives last = 6 / 2 + 1 = 4, as index 3 reads pixel 9.
    if (sourceStep >= destinationStep) {
        first = std::max(first, FloorDiv(-sourceOffset + sourceStep - 1, sourceStep));
        last = std::min(last, FloorDiv(sourceLimit - sourceOffset - 1, sourceStep) + 1);
    } else {
        // With steps 1 and 2, each source pixel outside the surface costs two destination pixels:
        // an offset of -3 starts at 6, and an offset of 3 in a surface of 10 ends at 14.
        first = std::max(first, -sourceOffset * destinationStep);
        last = std::min(last, (sourceLimit - sourceOffset) * destinationStep);
    }
    return {first, last};
}

// Any other size: each source column and row becomes as many destination ones as its table entry says;
// the tables are read from their far end, as they always have been.
void StretchByTables(SDL_Surface* from, const ZEBlitRect& sourceRect, SDL_Surface* to,
                     const ZEBlitRect& destinationRect, bool keyed)
{
    // An entry tells how many destination columns one source column fills, and the entries add up
    // to the destination's width. Both sizes must be positive, or the constructor throws; Blit has
    // ruled out empty and oversized rectangles before it calls this.
    const Reference columns(static_cast<int>(sourceRect.w), static_cast<int>(destinationRect.w));
    const Reference rows(static_cast<int>(sourceRect.h), static_cast<int>(destinationRect.h));
    const SurfaceLock lockFrom(from);
    const SurfaceLock lockTo(to);
    const std::uint16_t transparent = TransparentOf(from);
    // Counts the destination rows that belong to the source rows already passed, whether or not
    // they were drawn.
    std::int64_t down = 0;
    for (std::int64_t r = 0; r < sourceRect.h; ++r) {
        // Three rows into five give the table 2, 2, 1, which read from the end repeats the rows 1,
        // 2 and 2 times. Four into two give 1, 0, 1, 0, so the second and fourth rows are kept and
        // the others have a repeat of 0.
        const std::int64_t repeat = rows[static_cast<int>(sourceRect.h - 1 - r)];
        const std::int64_t sourceY = sourceRect.y + r;
        const bool rowInside = sourceY >= 0 && sourceY < from->h;
        for (std::int64_t n = 0; n < repeat && rowInside; ++n) {
            const std::int64_t y = destinationRect.y + down + n;
            if (y < 0 || y >= to->h)
                continue;
            const std::uint16_t* in = PixelAt(PixelsOf(from), from->pitch, 0, sourceY);
            std::uint16_t* out = PixelAt(PixelsOf(to), to->pitch, 0, y);
            std::int64_t x = destinationRect.x;
            for (std::int64_t c = 0; c < sourceRect.w; ++c) {
                const std::int64_t width = columns[static_cast<int>(sourceRect.w - 1 - c)];
                const std::int64_t sourceX = sourceRect.x + c;
                // The bounds are tested first because the key test reads the pixel. A key pixel
                // leaves the destination as it was.
                if (sourceX >= 0 && sourceX < from->w && (!keyed || in[sourceX] != transparent)) {
                    // Only the span to be written is cut to the destination. x itself stays uncut,
                    // so that the columns after it keep their places.
                    const std::int64_t first = std::max<std::int64_t>(x, 0);
                    const std::int64_t last = std::min<std::int64_t>(x + width, to->w);
                    for (std::int64_t i = first; i < last; ++i)
                        out[i] = in[sourceX];
                }
                // Skipped columns advance as well; otherwise the rest of the row would slide to
                // the left over the gap.
                x += width;
            }
        }
        down += repeat;
    }
}

}   // namespace

// Throws a string literal, so a handler has to catch const char*. A length or count of zero or
// less ends here too, since build_ref returns null for it.
Reference::Reference(int len, int count) : mpTable(build_ref(len, count))
{
    if (!mpTable)
        throw "No memory for reference";
}

std::unique_ptr<std::uint32_t[]> Reference::build_ref(int len, int count)
{
    if (len <= 0 || count <= 0)
        return nullptr;
    // The trailing parentheses set the entries to zero, which the counting below relies on.
    std::unique_ptr<std::uint32_t[]> table(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(len)]());
    if (!table)
        return nullptr;
    // Walks the destination positions 1 to count and credits each to the source index it falls on.
    // For len 3 and count 5 the step is 0.6 and the positions fall on 0, 1, 1, 2 and 3; the last
    // lies outside and is dropped, which leaves 1, 2, 1.
    const float step = static_cast<float>(len) / static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        const std::int64_t p = ZENarrow<std::int64_t>(static_cast<double>(i) * static_cast<double>(step));
        if (p < len)
            ++table[static_cast<std::size_t>(p)];
    }
    std::int64_t sum = 0;
    for (int i = 0; i < len; ++i)
        sum += table[static_cast<std::size_t>(i)];
    // Makes up for the dropped positions from the front, so that the sum equals count: 1, 2, 1
    // becomes 2, 2, 1. Without this the stretched picture would end short of its rectangle.
    for (int i = 0; i < len && sum < count; ++i, ++sum)
        ++table[static_cast<std::size_t>(i)];
    for (int i = 0; i < len && sum > count; ++i) {
        if (table[static_cast<std::size_t>(i)] != 0) {
            --table[static_cast<std::size_t>(i)];
            --sum;
        }
    }
    return table;
}

void ZEDrawManager::UpdateScreen(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (mpScreen == nullptr)
        return;
    // SDL_UpdateRect does no clipping of its own, so the area is cut to the screen here. An empty
    // one must not be passed on, as SDL takes four zeros to mean the whole screen.
    const std::int64_t left = std::max<std::int64_t>(0, x);
    const std::int64_t top = std::max<std::int64_t>(0, y);
    const std::int64_t right = std::min<std::int64_t>(mpScreen->w, x + width);
    const std::int64_t bottom = std::min<std::int64_t>(mpScreen->h, y + height);
    if (right <= left || bottom <= top)
        return;
    SDL_UpdateRect(mpScreen, static_cast<Sint32>(left), static_cast<Sint32>(top),
                   static_cast<Uint32>(right - left), static_cast<Uint32>(bottom - top));
}

// The changes to the colour keys come before the sizes are looked at, so they remain even if the
// blit then returns false for an empty or oversized rectangle.
bool ZEDrawManager::Blit(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox, std::uint32_t destination,
                         const ZEGeoBoundingBox2D* destinationBox, ZEBlitFlags flags)
{
    const ZEDrawSurfaceInfo* sourceInfo = Find(source);
    if (sourceInfo == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Invalid surface for the blit (Source)");
        return false;
    }
    const ZEDrawSurfaceInfo* destinationInfo = Find(destination);
    if (destinationInfo == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Invalid surface for the blit (Destination)");
        return false;
    }
    SDL_Surface* from = sourceInfo->mpSurface;
    SDL_Surface* to = destinationInfo->mpSurface;

    // The key mark stays on the source: later blits from it skip key pixels until it is a destination.
    if (flags.Has(ZEBlit::Transparent) && (from->flags & SDL_SRCCOLORKEY) == 0)
        SDL_SetColorKey(from, SDL_SRCCOLORKEY | SDL_RLEACCEL, sourceInfo->mulColorKey);
    if ((to->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(to, 0, 0);

    ZEBlitRect sourceRect = RectOrWhole(sourceBox, from->w, from->h);
    // Without a destination box the copy goes to the corner of the destination at the source's
    // size, so it cannot become a stretch.
    ZEBlitRect destinationRect = RectOrWhole(destinationBox, sourceRect.w, sourceRect.h);
    if (sourceRect.IsEmpty() || destinationRect.IsEmpty())
        return false;
    // Read after both key changes. It is also true for a source marked by an earlier blit, even if
    // this one does not ask for transparency, and false for a surface copied onto itself, whose
    // key has just been cleared.
    const bool keyed = (from->flags & SDL_SRCCOLORKEY) != 0;

    if (destinationBox == nullptr ||
        (sourceRect.w == destinationRect.w && sourceRect.h == destinationRect.h)) {
        // SDL clips as well, but its rectangles are 16-bit: cut them to the surfaces first.
        ClipPlain(destinationRect, sourceRect, to->w, to->h, from->w, from->h);
        if (!destinationRect.IsEmpty()) {
            SDL_Rect sourceArea{static_cast<Sint16>(sourceRect.x), static_cast<Sint16>(sourceRect.y),
                                static_cast<Uint16>(sourceRect.w), static_cast<Uint16>(sourceRect.h)};
            // SDL takes only the position from the destination rectangle, so its size is left at
            // 0. The key pixels are left out by SDL itself, from the mark on the source.
            SDL_Rect destinationArea{static_cast<Sint16>(destinationRect.x),
                                     static_cast<Sint16>(destinationRect.y), 0, 0};
            SDL_UpperBlit(from, &sourceArea, to, &destinationArea);
        }
    } else if (sourceRect.w == 2 * destinationRect.w && sourceRect.h == 2 * destinationRect.h) {
        const SurfaceLock lockFrom(from);
        const SurfaceLock lockTo(to);
        const std::uint16_t transparent = TransparentOf(from);
        // Counts in destination pixels, half the source's size, and each step moves two source
        // pixels.
        const AxisRange xs = Confine(sourceRect.w / 2, destinationRect.x, to->w, sourceRect.x, from->w, 2, 1);
        const AxisRange ys = Confine(sourceRect.h / 2, destinationRect.y, to->h, sourceRect.y, from->h, 2, 1);
        for (std::int64_t y = ys.first; y < ys.last; ++y) {
            const std::uint16_t* in =
                PixelAt(PixelsOf(from), from->pitch, sourceRect.x, sourceRect.y + 2 * y);
            std::uint16_t* out = PixelAt(PixelsOf(to), to->pitch, destinationRect.x, destinationRect.y + y);
            for (std::int64_t x = xs.first; x < xs.last; ++x) {
                // Takes the first pixel of each group of two by two without averaging, so no mixed
                // colours arise and the comparison with the key stays exact.
                const std::uint16_t pixel = in[2 * x];
                if (!keyed || pixel != transparent)
                    out[x] = pixel;
            }
        }
    } else if (sourceRect.w == destinationRect.w / 2 && sourceRect.h == destinationRect.h / 2) {
        const SurfaceLock lockFrom(from);
        const SurfaceLock lockTo(to);
        const std::uint16_t transparent = TransparentOf(from);
        // The sizes were compared by whole division, so a source of 10 also comes here for a
        // destination of 21; the count is then 20 columns.
        const AxisRange xs = Confine(2 * sourceRect.w, destinationRect.x, to->w, sourceRect.x, from->w, 1, 2);
        const AxisRange ys = Confine(2 * sourceRect.h, destinationRect.y, to->h, sourceRect.y, from->h, 1, 2);
        for (std::int64_t y = ys.first; y < ys.last; ++y) {
            // The pointer starts at the uncut corner, which may lie outside the surface. Only the
            // indexes that Confine has left are read or written through it.
            const std::uint16_t* in =
                PixelAt(PixelsOf(from), from->pitch, sourceRect.x, sourceRect.y + y / 2);
            std::uint16_t* out = PixelAt(PixelsOf(to), to->pitch, destinationRect.x, destinationRect.y + y);
            for (std::int64_t x = xs.first; x < xs.last; ++x) {
                const std::uint16_t pixel = in[x / 2];
                if (!keyed || pixel != transparent)
                    out[x] = pixel;
            }
        }
    } else if (sourceRect.w > kLargestStretch || sourceRect.h > kLargestStretch ||
               destinationRect.w > kLargestStretch || destinationRect.h > kLargestStretch) {
        return false;
    } else {
        StretchByTables(from, sourceRect, to, destinationRect, keyed);
    }

    if (flags.Has(ZEBlit::UpdateAtOnce)) {
        const ZEBlitRect area = RectOrWhole(sourceBox, from->w, from->h);
        // Without a destination box the copy went to the corner, hence 0. The position may be
        // negative, as UpdateScreen does the cutting.
        const std::int64_t x =
            destinationBox != nullptr ? ZENarrow<std::int64_t>(destinationBox->GetMin().x) : 0;
        const std::int64_t y =
            destinationBox != nullptr ? ZENarrow<std::int64_t>(destinationBox->GetMin().y) : 0;
        UpdateScreen(x, y, area.w, area.h);
    }
    return true;
}

// Cuts a pair of boxes to the screen, moving both by the same number of pixels. That fits only
// boxes drawn at one to one; for a stretch the source would lose the wrong share.
bool ZEDrawManager::ClipForBlit(ZEGeoBoundingBox2D& destinationBox, ZEGeoBoundingBox2D& sourceBox) const
{
    const auto moveMin = [](ZEGeoBoundingBox2D& box, float dx, float dy) {
        box.Set(ZEGeoPoint2D(box.GetMin().x + dx, box.GetMin().y + dy), box.GetMax());
    };
    const auto moveMax = [](ZEGeoBoundingBox2D& box, float dx, float dy) {
        box.Set(box.GetMin(), ZEGeoPoint2D(box.GetMax().x + dx, box.GetMax().y + dy));
    };
    // The shift is how far the box starts before the edge: a minimum of -5 gives 5, which moves
    // the destination to 0 and skips the first five source columns.
    const float shiftX = destinationBox.GetMin().x < 0.0f ? -destinationBox.GetMin().x : 0.0f;
    const float shiftY = destinationBox.GetMin().y < 0.0f ? -destinationBox.GetMin().y : 0.0f;
    moveMin(destinationBox, shiftX, shiftY);
    moveMin(sourceBox, shiftX, shiftY);

    const float width = muwScreenWidth;
    const float height = muwScreenHeight;
    // The cut is zero or negative, ready to be added: a maximum of 810 on a screen of 800 gives
    // -10 for both boxes.
    const float cutX = destinationBox.GetMax().x > width ? width - destinationBox.GetMax().x : 0.0f;
    const float cutY = destinationBox.GetMax().y > height ? height - destinationBox.GetMax().y : 0.0f;
    moveMax(destinationBox, cutX, cutY);
    moveMax(sourceBox, cutX, cutY);
    // The result is true in every case, also for a box wholly outside the screen, so it does not
    // tell whether anything is left to draw.
    return true;
}
