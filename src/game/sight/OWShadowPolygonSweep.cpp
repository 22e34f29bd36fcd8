// The sweep that fills a prepared slice column by column. Walking down a column it crosses the active
// edges in order, keeping the ground and the head cover counts and whether it is inside the slice's
// outline, and hands every run of rows where the ground is seen (full tint) or only a head would be
// (half tint) to a span painter, with the opacity between the column's two alpha edges.
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

// Takes an odd row to the even one below it on screen: 5 gives 6, 4 stays 4, and -3 gives -2. The
// sum is made in 64 bits so that adding 1 cannot overflow.
int32_t RoundUpToEven(int32_t row)
{
    return static_cast<int32_t>((static_cast<int64_t>(row) + 1) & ~int64_t{1});
}

// Clears the lowest bit, so it rounds towards minus infinity and not towards zero: 5 gives 4 and
// -3 gives -4.
int32_t RoundDownToEven(int32_t row)
{
    return static_cast<int32_t>(static_cast<int64_t>(row) & ~int64_t{1});
}

}   // namespace

// The argument is ignored: the sweep works on mpCurrentArea and the slice bounds, which
// ProjectObstacles must have set before.
void OWShadowPolygon::DisplaySlice(OWprojectionArea*)
{
    Sweep(mpDrawVerticalLine, false);
}

void OWShadowPolygon::DisplaySliceDouble(OWprojectionArea*)
{
    Sweep(mpDrawVerticalLineDouble, false);
}

void OWShadowPolygon::DisplaySliceHalf(OWprojectionArea*)
{
    Sweep(mpDrawVerticalLineHalf, true);
}

// Brings the sweep's state up to date for one event. Cover events change the counts with which
// later columns start at their top row, and alpha events replace one of the two bounding edges.
void OWShadowPolygon::ApplyEvent(const OWdrawEvent* event)
{
    switch (event->mlKind) {
    case OWeventKind::Edge:
        if (event->mlAction == OWeventAction::Start)
            AddToActiveIterators(event->mpIterator);
        else if (event->mlAction == OWeventAction::End)
            RemoveFromActiveIterators(event->mpIterator);
        else
            SwapActiveIterators(event->mpIterator);
        break;
    case OWeventKind::Cover: {
        int16_t& count = event->mbHead ? mwSecondCount : mwFirstCount;
        if (event->mlAction == OWeventAction::Start)
            ++count;
        else if (event->mlAction == OWeventAction::End)
            --count;
        break;
    }
    // Here Start and End do not open and close one edge: Start sets the upper edge of the fan and
    // End the lower one.
    case OWeventKind::Alpha:
        if (event->mlAction == OWeventAction::Start)
            mpUpperAlphaEdge = event->mpIterator;
        else if (event->mlAction == OWeventAction::End)
            mpLowerAlphaEdge = event->mpIterator;
        break;
    }
}

// Applies the events due, paints the column, then moves the edges on to the next one. The events
// must be ordered by column, since the loop stops at the first one that lies ahead.
void OWShadowPolygon::Sweep(OWspanPainter painter, bool half)
{
    if (!painter || !mpCurrentArea)
        return;
    const uint16_t layer = mpCurrentArea->mpObstacle ? mpCurrentArea->mpObstacle->muwLayer : 0;
    const int32_t step = half ? 2 : 1;
    size_t next = 0;
    // With the events used up this gives a column past the right border, so the loop that applies
    // them ends without a separate test.
    const auto nextColumn = [&] {
        return next < mEvents.size() ? int64_t{mEvents[next]->mlX} : int64_t{mlSliceRight} + step;
    };
    bool locked = false;
    for (int64_t column = mlSliceLeft;;) {
        // Uses "not later than" because the half sweep skips odd columns: an event at column 7 is
        // applied at column 8.
        while (nextColumn() <= column)
            ApplyEvent(mEvents[next++]);
        const bool drawn = WalkColumn(static_cast<int32_t>(column), layer, painter, half, locked);
        // The surfaces are locked by the first run painted in a column and released here, so a
        // column with nothing to paint locks nothing.
        if (locked) {
            ReleaseSurfaces();
            locked = false;
        }
        if (!drawn)
            break;
        AdvanceActiveIterators(step);
        column += step;
        if (column > mlSliceRight)
            break;
        for (OWdrawIterator* alpha : {mpUpperAlphaEdge, mpLowerAlphaEdge})
            if (alpha) {
                alpha->mlY += step * alpha->mlSlope;
                alpha->mlAlpha += step * alpha->mlAlphaSlope;
            }
    }
    // Only the applied events go; those to the right of the last column walked stay queued, also
    // when a failed lock ended the sweep early.
    mEvents.erase(mEvents.begin(), mEvents.begin() + static_cast<std::ptrdiff_t>(next));
}

// Locks both surfaces or neither: if the background fails, the target already locked is released
// before returning false.
bool OWShadowPolygon::LockSurfaces()
{
    if (!mpDrawManager || !mpDrawManager->GetSurfaceViewport(mulSurface, mViewport, 0))
        return false;
    mpTarget = mViewport.mpPixels;
    mlTargetPitch = static_cast<int32_t>(mViewport.mulPitch / 2);
    if (!mpDrawManager->GetSurfaceViewport(mulBackgroundSurface, mBackgroundViewport, 0)) {
        mpDrawManager->ReleaseSurfaceViewport(mViewport);
        return false;
    }
    mpBackground = mBackgroundViewport.mpPixels;
    mlBackgroundPitch = static_cast<int32_t>(mBackgroundViewport.mulPitch / 2);
    return true;
}

void OWShadowPolygon::ReleaseSurfaces()
{
    mpDrawManager->ReleaseSurfaceViewport(mViewport);
    mpDrawManager->ReleaseSurfaceViewport(mBackgroundViewport);
}

// Follows one column downward through the sorted active edges. A count of zero means nothing
// covers that level. With both counts starting at 1, a limit edge at row 10 that lowers them, a
// ground shadow from row 20 and a head shadow from row 30 give a full run 10 to 20 and a half run
// 21 to 30. Returns false only when locking fails.
bool OWShadowPolygon::WalkColumn(int32_t column, uint16_t layer, OWspanPainter painter, bool half,
                                 bool& locked)
{
    // A column that the fan's alpha edges do not bound has no opacity to paint with.
    if (!mpUpperAlphaEdge || !mpLowerAlphaEdge)
        return true;
    const int32_t rowStep = half ? 2 : 1;
    // Copies, because the members hold the counts at the top row and must be unchanged for the
    // next column.
    int16_t ground = mwFirstCount;
    int16_t head = mwSecondCount;
    bool inside = false;
    // One step above the slice, so that a run which does not start at an edge would begin at the
    // top row.
    int32_t lastRow = mlSliceTop - rowStep;
    // True when the next run starts at the last crossed edge, false when it continues straight
    // after the last run.
    bool atEdge = true;
    size_t index = 0;
    const OWdrawIterator* crossed = nullptr;
    bool stepKnown = false;
    int32_t alphaStep = 0;

    const auto cross = [&] {
        if (index >= mActiveIterators.size())
            return false;
        crossed = mActiveIterators[index++];
        const int16_t change = crossed->mbDirection ? -1 : 1;
        // The slice's outline counts for both levels, so entering or leaving it changes both
        // counts together.
        if (crossed->mbLimit) {
            inside = !inside;
            ground = static_cast<int16_t>(ground + change);
            head = static_cast<int16_t>(head + change);
        } else if (crossed->mbHead) {
            head = static_cast<int16_t>(head + change);
        } else {
            ground = static_cast<int16_t>(ground + change);
        }
        return true;
    };
    const auto firstRow = [&] {
        if (!atEdge || !crossed)
            return lastRow + rowStep;
        const int32_t row = half ? RoundUpToEven(RowOf(crossed->mlY)) : RowOf(crossed->mlY);
        // The last run included its closing row, so a run starting on that same row moves one step
        // down; otherwise the row would be tinted twice.
        return row == lastRow ? lastRow + rowStep : row;
    };
    const auto endRow = [&] {
        const int32_t row = RowOf(crossed->mlY);
        return half ? RoundDownToEven(row) : row;
    };
    // False when the surfaces could not be locked.
    const auto paint = [&](int32_t first, int32_t last, bool full) {
        if (first > last)
            return true;
        if (!locked) {
            if (!LockSurfaces())
                return false;
            locked = true;
        }
        const int32_t upperRow = RowOf(mpUpperAlphaEdge->mlY);
        // The opacity step is worked out once per column. From alpha 200 at row 10 to 100 at row
        // 30 it is -5, so a run from row 14 starts at 180. Edges on the same row give 0, which
        // avoids a division by zero.
        if (!stepKnown) {
            const int32_t lowerRow = RowOf(mpLowerAlphaEdge->mlY);
            alphaStep =
                upperRow == lowerRow
                    ? 0
                    : static_cast<int32_t>((int64_t{mpLowerAlphaEdge->mlAlpha} - mpUpperAlphaEdge->mlAlpha) /
                                           (int64_t{lowerRow} - upperRow));
            stepKnown = true;
        }
        int64_t alpha = mpUpperAlphaEdge->mlAlpha;
        if (first > upperRow)
            alpha += (int64_t{first} - upperRow) * alphaStep;
        const uint16_t red = muwRed, green = muwGreen, blue = muwBlue;
        // The painter gets no colour argument, so the half tint is passed by halving the colour
        // members for the call and restoring them afterwards.
        if (!full) {
            muwRed = static_cast<uint16_t>(red >> 1);
            muwGreen = static_cast<uint16_t>(green >> 1);
            muwBlue = static_cast<uint16_t>(blue >> 1);
        }
        (this->*painter)(layer, column, first, last, static_cast<int32_t>(alpha), alphaStep);
        muwRed = red;
        muwGreen = green;
        muwBlue = blue;
        return true;
    };

    while (index < mActiveIterators.size()) {
        if (atEdge || !inside) {
            if (!cross())
                return true;
            if (!inside)
                continue;
        }
        if (ground == 0) {
            const int32_t first = firstRow();
            if (!cross())
                return true;
            // Edges that leave the ground visible do not split the run; it ends at the first one
            // that covers the ground or leaves the outline.
            while (ground == 0 && inside)
                if (!cross())
                    return true;
            const int32_t last = endRow();
            lastRow = last;
            // If a head is still visible here, the half run must follow directly below, without a
            // new edge.
            atEdge = head != 0;
            if (!paint(first, last, true))
                return false;
            if (!inside)
                continue;
        }
        if (head != 0)
            continue;
        const int32_t first = firstRow();
        if (!cross())
            return true;
        // When the ground becomes visible again, the full run follows this one directly, so the
        // next pass must not cross another edge first.
        atEdge = ground != 0;
        while (head == 0 && ground != 0 && inside) {
            if (!cross())
                return true;
            atEdge = ground != 0;
        }
        const int32_t last = endRow();
        lastRow = last;
        if (!paint(first, last, false))
            return false;
    }
    return true;
}

// Moves every active edge along its slope and restores the order WalkColumn relies on. One pass of
// neighbour swaps is enough for edges that overtook one other; the full sort runs only when an
// edge has to go further up.
void OWShadowPolygon::AdvanceActiveIterators(int64_t columns)
{
    const size_t n = mActiveIterators.size();
    if (n == 0)
        return;
    mActiveIterators[0]->mlY += columns * mActiveIterators[0]->mlSlope;
    // Holds the lowest edge so far, which after a swap stands at index i, so the next edge is
    // compared with the right neighbour.
    OWdrawIterator keys = *mActiveIterators[0];
    bool unsorted = false;
    for (size_t i = 1; i < n; ++i) {
        OWdrawIterator* it = mActiveIterators[i];
        it->mlY += columns * it->mlSlope;
        if (GoesBefore(it, &keys)) {
            std::swap(mActiveIterators[i - 1], mActiveIterators[i]);
            if (i >= 2 && GoesBefore(mActiveIterators[i - 1], mActiveIterators[i - 2]))
                unsorted = true;
        } else {
            keys = *it;
        }
    }
    if (unsorted)
        SortActiveIterators();
}
