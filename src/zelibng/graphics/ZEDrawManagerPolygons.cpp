// The scanline fill of a polygon at constant opacity: the view shows the background map under the
// polygon, tinted with a colour. Edges step in 16.16 fixed point; spans include both end columns and
// the polygon's bottom row is left unfilled, as the sectors have always been drawn.

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEBlendRules.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEFastBlitters.h"

#include <algorithm>
#include <limits>

namespace {

// One whole column in 16.16: the upper 16 bits hold the column and the lower 16 its fraction, so
// column 10.5 is stored as 688128.
constexpr std::int64_t kFixedOne = 65536;
constexpr std::uint32_t kHalfScale = 1;     // scale 1 draws at half size
constexpr std::uint32_t kNormalScale = 2;   // scale 2 draws 1:1

// Scales each channel of an 0xRRGGBB colour by alpha/256, rounding down, so that the blend only
// has to add it. With alpha 128, 0x804020 becomes 0x402010. The top byte of the colour is dropped.
std::uint32_t Premultiply(std::uint32_t colour, std::uint32_t alpha)
{
    const std::uint32_t red = ((colour >> 16) & 0xFF) * alpha / 256;
    const std::uint32_t green = ((colour >> 8) & 0xFF) * alpha / 256;
    const std::uint32_t blue = (colour & 0xFF) * alpha / 256;
    // The masks keep a channel inside its own byte; an alpha above 256 would make a bright channel
    // wrap rather than spill into its neighbour.
    return ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

// Blends one row of count source columns into the destination, clipped against both views. F fixes
// the pixel layout for reading and writing alike, so both surfaces must share it.
template <class F>
void BlendSpan(const ZEDrawViewport& from, const ZEDrawViewport& to, std::int64_t sourceX, std::int64_t y,
               std::int64_t count, std::int64_t destinationX, std::int64_t destinationY, std::uint32_t scale,
               std::uint32_t colour, std::uint32_t weight)
{
    // Coordinates stay signed and 64 bits wide up to this test, so a position left of or above the
    // view is seen as negative.
    const auto inside = [](const ZEDrawViewport& view, std::int64_t px, std::int64_t py) {
        return px >= 0 && py >= 0 && px < view.muwWidth && py < view.muwHeight;
    };
    // The pitch is in bytes and the pixels are 16 bits wide, hence the halving. The casts to an
    // unsigned type require coordinates that have already been found inside.
    const auto pixel = [](const ZEDrawViewport& view, std::int64_t px, std::int64_t py) -> std::uint16_t& {
        return view
            .mpPixels[static_cast<std::size_t>(py) * (view.mulPitch / 2) + static_cast<std::size_t>(px)];
    };
    if (scale == kNormalScale) {
        // The common case: cut the span once and hand it whole to the line routine.
        const std::int64_t first = std::max({std::int64_t{0}, -sourceX, -destinationX});
        // With sourceX -3, destinationX 5, count 10 and a source 4 wide, first is 3 and last is 7:
        // source columns 0 to 3 land on destination columns 8 to 11, if the destination is wide
        // enough.
        const std::int64_t last = std::min(
            {count, std::int64_t{from.muwWidth} - sourceX, std::int64_t{to.muwWidth} - destinationX});
        // This has to come before the addresses are formed, since pixel does no checking. A count
        // of zero or less also ends here.
        if (first >= last || y < 0 || y >= from.muwHeight || destinationY < 0 || destinationY >= to.muwHeight)
            return;
        const std::uint16_t* in = &pixel(from, sourceX + first, y);
        std::uint16_t* out = &pixel(to, destinationX + first, destinationY);
        // The cut span is no longer than a 16-bit width, so it fits the signed 32-bit count.
        const auto n = static_cast<std::int32_t>(last - first);
        if constexpr (F::kGreenBits == 5)
            ZEBlitters::AsmMMXDrawAlphaConstantHorizontalLine15(in, out, to.mulPitch, n, colour, weight);
        else
            ZEBlitters::AsmMMXDrawAlphaConstantHorizontalLine16(in, out, to.mulPitch, n, colour, weight);
    } else if (scale == kHalfScale) {
        // Each destination pixel takes one source column out of two, without averaging. An odd
        // last column is dropped: a count of 5 draws 2 pixels.
        for (std::int64_t j = 0; j < count / 2; ++j) {
            if (inside(from, sourceX + 2 * j, y) && inside(to, destinationX + j, destinationY))
                pixel(to, destinationX + j, destinationY) =
                    ZEPixel::BlendPremultiplied<F>(pixel(from, sourceX + 2 * j, y), colour, weight);
        }
    } else {
        // Any other scale writes a 2 by 2 block per source pixel, which matches the positions
        // worked out by FillPolygonSpans when scale is 4.
        for (std::int64_t i = 0; i < count; ++i) {
            if (!inside(from, sourceX + i, y))
                continue;
            // Blended once, before the block is written, so its four pixels agree even if source
            // and destination are the same surface and the block covers the pixel just read.
            const std::uint16_t value =
                ZEPixel::BlendPremultiplied<F>(pixel(from, sourceX + i, y), colour, weight);
            for (std::int64_t dy = 0; dy < 2; ++dy)
                for (std::int64_t dx = 0; dx < 2; ++dx)
                    if (inside(to, destinationX + 2 * i + dx, destinationY + dy))
                        pixel(to, destinationX + 2 * i + dx, destinationY + dy) = value;
        }
    }
}

}   // namespace

// Puts the active edges in the left-to-right order that FillPolygonSpans pairs them in. Only
// indices move; the edges stay in place in mPolygonEdges. Where two edges leave the same vertex,
// the smaller step goes first because that edge lies to the left on the rows below.
void ZEDrawManager::SortActiveEdges()
{
    // Neighbours are exchanged until the list runs by current x, then by step.
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        const ZEPolygonEdge& ea = mPolygonEdges[a];
        const ZEPolygonEdge& eb = mPolygonEdges[b];
        return ea.mlCurrentX < eb.mlCurrentX || (ea.mlCurrentX == eb.mlCurrentX && ea.mlStep < eb.mlStep);
    };
    std::stable_sort(mPolygonActive.begin(), mPolygonActive.end(), before);
}

// Turns the closed outline into an edge table, finds the range of rows and makes the active list
// for the first row. On false there is nothing to scan, and the members may be only partly filled.
bool ZEDrawManager::InitializePolygonBlit(ZEList<ZEGeoPoint2D>& points, ZEGeoVector2D& offset)
{
    mPolygonEdges.clear();
    mPolygonActive.clear();
    if (points.Size() < 2)
        return false;
    mPolygonEdges.reserve(points.Size());
    // Rows are signed, so that a polygon reaching above the surface is cut rather than scanned
    // through four billion rows.
    mlPolygonFirstRow = std::numeric_limits<std::int32_t>::max();
    mlPolygonLastRow = std::numeric_limits<std::int32_t>::min();

    // Starting from the last point makes the first edge the one that closes the outline.
    const ZEGeoPoint2D& lastPoint = points[points.Size() - 1];
    std::int32_t previousX = ZENarrow<std::int32_t>(lastPoint.x + offset.x);
    std::int32_t previousY = ZENarrow<std::int32_t>(lastPoint.y + offset.y);
    for (const ZEGeoPoint2D& point : points) {
        const std::int32_t x = ZENarrow<std::int32_t>(point.x + offset.x);
        const std::int32_t y = ZENarrow<std::int32_t>(point.y + offset.y);
        // Horizontal edges are left out: they would divide by zero in the step, and the edges on
        // either side already bound their row.
        if (y != previousY) {
            // Looking at end rows alone is enough, because in a closed outline each edge starts on
            // the row where the previous non-horizontal one ended.
            mlPolygonFirstRow = std::min(mlPolygonFirstRow, y);
            mlPolygonLastRow = std::max(mlPolygonLastRow, y);
            ZEPolygonEdge edge;
            // Edges are stored top to bottom whichever way the outline runs, so the scan can
            // always add the step while going down.
            const bool downward = previousY < y;
            edge.mlTopX = downward ? previousX : x;
            edge.mlTopY = downward ? previousY : y;
            edge.mlBottomX = downward ? x : previousX;
            edge.mlBottomY = downward ? y : previousY;
            // The product is formed in 64 bits; once narrowed, 16.16 has room for columns -32768
            // to 32767.
            edge.mlCurrentX = static_cast<std::int32_t>(std::int64_t{edge.mlTopX} * kFixedOne);
            // Columns to move per row, truncated toward zero. From (10,0) to (13,4) the step is
            // 49152, or 0.75, and rows 0 to 3 start at columns 10, 10, 11 and 12.
            edge.mlStep = static_cast<std::int32_t>(std::int64_t{edge.mlBottomX - edge.mlTopX} * kFixedOne /
                                                    (std::int64_t{edge.mlBottomY} - edge.mlTopY));
            mPolygonEdges.push_back(edge);
        }
        previousX = x;
        previousY = y;
    }
    if (mPolygonEdges.size() < 2)
        return false;
    for (std::uint32_t i = 0; i < mPolygonEdges.size(); ++i)
        if (mPolygonEdges[i].mlTopY == mlPolygonFirstRow)
            mPolygonActive.push_back(i);
    // Spans are made from pairs of edges, so an odd list could not be filled.
    if (mPolygonActive.size() % 2 != 0)
        return false;
    SortActiveEdges();
    return true;
}

// Draws the spans of one row, taking the sorted active edges two at a time as left and right
// borders. The polygon is in source coordinates; the origin is the source point that lands on the
// destination's top left corner.
void ZEDrawManager::FillPolygonSpans(const ZEDrawViewport& sourceView, const ZEDrawViewport& destinationView,
                                     std::int32_t y, std::uint32_t scale, std::uint32_t originX,
                                     std::uint32_t originY, std::uint32_t colour, std::uint32_t weight)
{
    const std::int64_t row = y;
    // The origin is widened to signed 64 bits here, so rows above it come out negative and are
    // clipped later. At scale 1, source rows 0 and 1 both land on row 0 and the second overwrites
    // the first.
    const std::int64_t destinationY = ((row - originY) * scale) >> 1;
    for (std::size_t i = 0; i + 1 < mPolygonActive.size(); i += 2) {
        const std::int64_t left = mPolygonEdges[mPolygonActive[i]].mlCurrentX >> 16;
        const std::int64_t right = mPolygonEdges[mPolygonActive[i + 1]].mlCurrentX >> 16;
        // With left 110 and originX 100 this gives 5 at scale 1, 10 at scale 2 and 20 at scale 4.
        const std::int64_t destinationX = ((left - originX) * scale) >> 1;
        const std::int64_t count = right - left + 1;
        if (destinationView.muwBitDepth == 15)
            BlendSpan<ZEPixel::Format15>(sourceView, destinationView, left, row, count, destinationX,
                                         destinationY, scale, colour, weight);
        else
            BlendSpan<ZEPixel::Format16>(sourceView, destinationView, left, row, count, destinationX,
                                         destinationY, scale, colour, weight);
    }
}

// Scans the polygon from top to bottom in bands of rows between which the set of active edges does
// not change, and holds the surfaces locked for the whole scan.
bool ZEDrawManager::FillAlphaConstantPolygon(std::uint32_t source, std::uint32_t destination,
                                             ZEList<ZEGeoPoint2D>& points, std::uint32_t scale,
                                             std::uint32_t originX, std::uint32_t originY,
                                             std::uint32_t colour, std::uint32_t alpha)
{
    ZEGeoVector2D noOffset;
    // The geometry is settled before any surface is locked, so this return has nothing to give
    // back.
    if (!InitializePolygonBlit(points, noOffset))
        return false;
    const std::uint32_t premultiplied = Premultiply(colour, alpha);
    // The share left to the background. The subtraction is unsigned, so alpha must not exceed
    // kFullWeight.
    const std::uint32_t weight = ZEPixel::kFullWeight - alpha;

    ZEDrawViewport to;
    if (!GetSurfaceViewport(destination, to, 0)) {
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return false;
    }
    // The screen and its alias are one surface under two ids. It is then locked once, and both
    // views are the same.
    const bool separate = !(source == destination || (source <= kScreenAlias && destination <= kScreenAlias));
    ZEDrawViewport from = to;
    if (separate && !GetSurfaceViewport(source, from, 0)) {
        ReleaseSurfaceViewport(destination);
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return false;
    }

    // Each pass finds the next row where an edge ends or begins. With y at 5, active edges ending
    // at 20 and 35 and another starting at 12, the band runs up to row 12.
    std::int32_t y = mlPolygonFirstRow;
    while (y < mlPolygonLastRow) {
        std::int32_t next = mlPolygonLastRow;
        for (const std::uint32_t index : mPolygonActive)
            next = std::min(next, mPolygonEdges[index].mlBottomY);
        for (const ZEPolygonEdge& edge : mPolygonEdges)
            if (!edge.mbDone && edge.mlTopY > y)
                next = std::min(next, edge.mlTopY);
        // Guarantees at least one row of progress per pass, so the loop ends.
        if (next <= y)
            next = y + 1;
        for (; y < next; ++y) {
            FillPolygonSpans(from, to, y, scale, originX, originY, premultiplied, weight);
            // Stepping after the row is drawn lets an edge's first row use its exact top column.
            for (const std::uint32_t index : mPolygonActive)
                mPolygonEdges[index].mlCurrentX += mPolygonEdges[index].mlStep;
        }
        // An edge retires on reaching its bottom row, before that row is drawn. At a vertex where
        // one edge ends and the next begins, only the new one counts, which keeps the pairs
        // intact; on the last row no edge is left.
        for (const std::uint32_t index : mPolygonActive)
            if (mPolygonEdges[index].mlBottomY == y)
                mPolygonEdges[index].mbDone = true;
        // The list can be rebuilt from nothing because each edge keeps its current column in the
        // table. Sorting again here is enough as long as edges do not cross between vertices.
        mPolygonActive.clear();
        for (std::uint32_t i = 0; i < mPolygonEdges.size(); ++i)
            if (!mPolygonEdges[i].mbDone && mPolygonEdges[i].mlTopY <= y)
                mPolygonActive.push_back(i);
        SortActiveEdges();
    }
    if (y == mlPolygonLastRow)
        FillPolygonSpans(from, to, y, scale, originX, originY, premultiplied, weight);

    if (separate)
        ReleaseSurfaceViewport(source);
    ReleaseSurfaceViewport(destination);
    return true;
}
