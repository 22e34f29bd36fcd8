/*
 * Decides whether the box of the current size class can stand at a point or move in a straight
 * line between two points without meeting an active motion line. The answers depend on shared path
 * finder state, namely the layer, half size, motion area and grid, so FindPath sets the first
 * three before it asks. The grid tests look only at the blocks near the box or its swept band,
 * while the quick test runs over the segments of the whole motion area.
 */
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWSweptBand.h"

#include <algorithm>
#include <cmath>

namespace {

// The reduced half size: a box one unit smaller on each side than the size class's.
ZEGeoVector2D ReducedHalf()
{
    // Docking points lie exactly one half size from a node, so a full box there would touch the
    // corner's own lines. With a half size of 10 the reduced box stops 1 unit short of the node.
    return ZEGeoVector2D(OWPathFinder::mCurrentHalfDiagonal.x - 1.0f,
                         OWPathFinder::mCurrentHalfDiagonal.y - 1.0f);
}

// A coordinate's block, truncated toward zero first and then rounded down, so that a box poking half a
// unit off the map still counts as on it.
int BlockOf(float coordinate)
{
    // -0.5 truncates to 0 and gives block 0, while -1.0 gives block -1. Plain integer division
    // would put both in block 0, and the caller's test for negative blocks would miss the second.
    const auto whole = static_cast<int>(std::trunc(coordinate));
    return whole >= 0 ? whole / static_cast<int>(OWFastFindGrid::kBlockSize)
                      : -((-whole + static_cast<int>(OWFastFindGrid::kBlockSize) - 1) /
                          static_cast<int>(OWFastFindGrid::kBlockSize));
}

bool IsActiveMotionLine(const OWLine* line)
{
    return line->mbActive && line->HasKind(OWlineType::Motion);
}

bool HasLayerCells(const OWFastFindGrid& grid, uint16_t layer)
{
    return grid.IsFinalized() && layer <= grid.muwLayerCount;
}

}   // namespace

bool OWPathFinder::ObjectPositionAutorized(const ZEGeoPoint2D& point)
{
    const OWFastFindGrid* grid = mlpFastFindGrid;
    if (!grid || !HasLayerCells(*grid, muwCurrentLayer))
        return false;
    const ZEGeoVector2D h = ReducedHalf();
    const ZEGeoBoundingBox2D box(point.x - h.x, point.y - h.y, point.x + h.x, point.y + h.y);
    const int firstColumn = BlockOf(box.GetMin().x);
    const int lastColumn = BlockOf(box.GetMax().x);
    const int firstRow = BlockOf(box.GetMin().y);
    const int lastRow = BlockOf(box.GetMax().y);
    // A box reaching past the map is refused outright. This also keeps the casts to uint16_t and
    // the cell lookup below within the grid.
    if (firstColumn < 0 || firstRow < 0 || lastColumn >= grid->muwWidth || lastRow >= grid->muwHeight)
        return false;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const uint32_t cell = grid->GetCellIndex(static_cast<uint16_t>(column),
                                                     static_cast<uint16_t>(row), muwCurrentLayer);
            for (const OWLine* line : grid->GetCell(cell).mLines)
                if (IsActiveMotionLine(line) && line->IsIntersecting(box))
                    return false;
        }
    }
    return true;
}

// Tests only the bare line between the points and ignores the box's width, so a true result still
// needs IsReachableGrid. Without a motion area nothing blocks the way.
bool OWPathFinder::IsReachableFast(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to)
{
    if (!mlpCurrentMotionArea)
        return true;
    const ZEGeoSegment2D way(from, to);
    for (const ZEGeoSegment2D& segment : mlpCurrentMotionArea->marraySegments)
        if (way.IsIntersecting(segment))
            return false;
    return true;
}

bool OWPathFinder::IsReachableGrid(ZEGeoPoint2D from, ZEGeoPoint2D to)
{
    if (from == to)
        return true;
    const OWFastFindGrid* grid = mlpFastFindGrid;
    // With no usable grid the way counts as free, whereas ObjectPositionAutorized refuses the
    // position in the same case.
    if (!grid || !HasLayerCells(*grid, muwCurrentLayer))
        return true;
    // The band is built from left to right whichever way the caller asks; points with equal x keep
    // their order.
    if (to.x < from.x)
        std::swap(from, to);
    const OWsweptBand band = MakeSweptBand(from, to, ReducedHalf());
    const ZEGeoSegment2D side1 = band.GetSide1();
    const ZEGeoSegment2D side2 = band.GetSide2();
    // Blocks off the grid hold nothing.
    const auto clampTo = [](float coordinate, int count) {
        // A coordinate off the grid moves to the nearest edge block instead of failing: with 10
        // columns, block 12 becomes 9.
        const int block = static_cast<int>(coordinate / OWFastFindGrid::kBlockSize);
        return std::clamp(block, 0, count - 1);
    };
    const int firstColumn = clampTo(band.mQueryBox.GetMin().x, grid->muwWidth);
    const int lastColumn = clampTo(band.mQueryBox.GetMax().x, grid->muwWidth);
    const int firstRow = clampTo(band.mQueryBox.GetMin().y, grid->muwHeight);
    const int lastRow = clampTo(band.mQueryBox.GetMax().y, grid->muwHeight);
    // Neither the order of the lines nor a line met twice changes the answer, so no list is kept: each
    // block's lines are tried as they come, crossings and first points inside the band alike.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const ZEGeoBoundingBox2D square =
                OWFastFindGrid::GetBlockBox(static_cast<uint16_t>(column), static_cast<uint16_t>(row));
            if (!square.IsIntersecting(side1) && !square.IsIntersecting(side2))
                continue;
            const uint32_t cell = grid->GetCellIndex(static_cast<uint16_t>(column),
                                                     static_cast<uint16_t>(row), muwCurrentLayer);
            for (const OWLine* line : grid->GetCell(cell).mLines) {
                if (!IsActiveMotionLine(line))
                    continue;
                // A line lying wholly between the two sides crosses neither, so its first point is
                // tested as well.
                if (line->IsIntersecting(side1) || line->IsIntersecting(side2) || band.IsInside(line->p0))
                    return false;
            }
        }
    }
    return true;
}
