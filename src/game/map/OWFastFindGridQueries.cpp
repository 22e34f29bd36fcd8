// The collecting queries of the grid. Each walks the fixed lists of the cells it visits and touches
// nothing but the caller's list, so that the pathfinder's thread can query beside the main thread.
#include "game/map/OWFastFindGrid.h"

#include "game/elements/OWElementMobile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLine.h"
#include "game/map/OWMask.h"
#include "game/map/OWPoint.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/sight/OWSightObstacle.h"

#include <algorithm>

namespace {

// Keeps the caller's list free of repeats. A feature that spans several cells is offered once per
// cell, but only the first offer adds it, so the results stand in the order of discovery. Entries
// the caller already had count too: a feature found by an earlier query into the same list is not
// added again. The search is linear, so each offer costs more as the list grows.
template <class List, typename T> void Offer(List& out, T* feature)
{
    if (std::find(out.begin(), out.end(), feature) == out.end())
        out.InsertLast(feature);
}

// The feature must carry every bit of the mask, not just one of them. With kind bits 001 and mask
// 011, the AND gives 001, which differs from 011, so the feature is refused; kind 111 passes. A
// mask of zero accepts every kind, since 0 == 0.
template <typename Kind> bool Matches(ZEFlags<Kind> kind, Kind mask)
{
    const auto bits = static_cast<typename ZEFlags<Kind>::Bits>(mask);
    return (kind.GetBits() & bits) == bits;
}

// These overloads let OfferCell put the same question to each feature type. A new type needs its
// own overload, declared above OfferCell so that the template finds it.
bool IsActive(const OWPoint* point)
{
    return point->mbActive;
}
bool IsActive(const OWLine* line)
{
    return line->mbActive;
}
// A sector answers through its method; the other features here are read from their mbActive field.
bool IsActive(const OWSector* sector)
{
    return sector->IsActive();
}
bool IsActive(const OWSightObstacle* obstacle)
{
    return obstacle->mbActive;
}
bool IsActive(const OWMask* mask)
{
    return mask->mbActive;
}

// Serves the features that keep their flags in mKind. The result has to be a ZEFlags, as Matches
// takes its bits from it.
template <typename T> auto KindOf(const T* feature)
{
    return feature->mKind;
}
// Sight obstacles keep their flags in mType. As a plain function this overload wins over the
// template above when both fit equally well.
auto KindOf(const OWSightObstacle* obstacle)
{
    return obstacle->mType;
}

// Tests the activity and the kind before Offer, so that the linear search for repeats runs only
// for features that could enter the list. No geometry is tested here: a feature passes because its
// cell lists it, and the callers that need an exact answer run FilterFrom afterwards.
template <class List, typename T, typename Kind>
void OfferCell(List& out, const OWgridSpan<T>& span, Kind mask)
{
    for (T* feature : span)
        if (IsActive(feature) && Matches(KindOf(feature), mask))
            Offer(out, feature);
}

// The same for a cell that is still being filled: elements placed while the level loads ask already.
template <class List, typename T, typename Kind>
void OfferCell(List& out, const ZEArray<T*>& array, Kind mask)
{
    for (T* feature : array)
        if (IsActive(feature) && Matches(KindOf(feature), mask))
            Offer(out, feature);
}

// Drops the entries from first on that fail the test, keeping the order of the others.
template <class List, class Test> void FilterFrom(List& out, unsigned int first, Test test)
{
    // Entries that pass slide down over those that failed. With first = 2 and A, B, C at 2 to 4,
    // where B fails: A stays at 2, C is written to 3, kept ends at 4, and Delete(4, 4) removes the
    // leftover at the end.
    unsigned int kept = first;
    const unsigned int size = out.Size();
    for (unsigned int i = first; i < size; ++i) {
        auto feature = out.Get(i);
        if (test(feature)) {
            // As long as nothing has been dropped, kept equals i and the entry is already in its
            // place.
            if (kept != i)
                out.Set(feature, kept);
            ++kept;
        }
    }
    // Delete takes both ends of the range as inclusive. The guard skips the call when every entry
    // passed, and also keeps size - 1 from wrapping round when the list is empty.
    if (kept < size)
        out.Delete(kept, size - 1);
}

// Flattens the obstacle's 3D box onto the ground by dropping z. The obstacle queries therefore
// compare x and y alone, and an obstacle at any height can match.
ZEGeoBoundingBox2D GroundBox(const OWSightObstacle* obstacle)
{
    const ZEGeoVector3D low = obstacle->mBox3D.GetMin();
    const ZEGeoVector3D high = obstacle->mBox3D.GetMax();
    return {low.x, low.y, high.x, high.y};
}

// Runs visit on the level's carts on the layer, in the engine's order.
template <class Visit> void ForCartsOn(uint16_t layer, Visit visit)
{
    // Without an engine there are no carts to visit, and the query goes on with what the cells
    // gave.
    if (!OWEngine::mpEngine)
        return;
    // The carts come from the engine's list at the moment of the call, not from the grid's cells,
    // so a query sees each cart on the layer its sprite has right now.
    for (const OWElementMobile* cart : OWEngine::mpEngine->marrayMobiles)
        if (cart->mSprite.muwLayer == layer)
            visit(*cart);
}

// Queries for these kinds also collect what the carts carry.
bool AsksForCarts(OWpointType mask)
{
    // One shared bit is enough here, whereas Matches wants all bits of the mask. A mask of zero
    // asks for no carts, although it accepts every kind in the cells.
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(OWpointType::Repulsive)) != 0;
}

// Either kind is enough to bring in the carts: a mask with only the Projectiles bits or only the
// Sight bits passes.
bool AsksForCarts(OWsightObstacleType mask)
{
    const auto bits = static_cast<uint32_t>(mask);
    return (bits & (static_cast<uint32_t>(OWsightObstacleType::Projectiles) |
                    static_cast<uint32_t>(OWsightObstacleType::Sight))) != 0;
}

}   // namespace

namespace {

// Runs visit on the cells of the box on the layer, rows then columns.
template <class Visit>
void ForCellsOfBox(const OWFastFindGrid& grid, const ZEGeoBoundingBox2D& box, uint16_t layer, Visit visit)
{
    // The last column and row are included, so a box that lies within one cell still visits that
    // cell. For columns 2 to 4 and rows 1 to 2, visit runs six times: columns 2, 3, 4 of row 1,
    // then the same of row 2. This order decides the order of the results.
    const uint16_t lastColumn = grid.GetColumn(box.GetMax().x);
    const uint16_t lastRow = grid.GetRow(box.GetMax().y);
    for (uint16_t row = grid.GetRow(box.GetMin().y); row <= lastRow; ++row)
        for (uint16_t column = grid.GetColumn(box.GetMin().x); column <= lastColumn; ++column)
            visit(grid.GetCell(grid.GetCellIndex(column, row, layer)));
}

// Runs visit on the cells of the segment's box whose block the segment meets.
template <class Visit>
void ForCellsAlong(const OWFastFindGrid& grid, const ZEGeoSegment2D& segment, uint16_t layer, Visit visit)
{
    // The box only bounds the search; the block test in the loop then drops the cells that the
    // segment passes by. A diagonal from cell (0, 0) to cell (3, 3) has 16 cells in its box, but
    // the corner cells (3, 0) and (0, 3) are not visited.
    const ZEGeoBoundingBox2D box(segment);
    const uint16_t lastColumn = grid.GetColumn(box.GetMax().x);
    const uint16_t lastRow = grid.GetRow(box.GetMax().y);
    for (uint16_t row = grid.GetRow(box.GetMin().y); row <= lastRow; ++row)
        for (uint16_t column = grid.GetColumn(box.GetMin().x); column <= lastColumn; ++column)
            if (segment.IsIntersecting(OWFastFindGrid::GetBlockBox(column, row)))
                visit(grid.GetCell(grid.GetCellIndex(column, row, layer)));
}

}   // namespace

// The queries by cell index work in both states of the grid: before it is finalized they read the
// build block, afterwards the fixed span. They apply no geometric test, and carts are not asked.
template <class List> void OWFastFindGrid::GetPoints(uint32_t cell, OWpointType mask, List& out) const
{
    if (!mbFinalized)
        return OfferCell(out, mBuildBlocks[cell].marrayPoints, mask);
    OfferCell(out, GetCell(cell).mPoints, mask);
}

template <class List> void OWFastFindGrid::GetLines(uint32_t cell, OWlineType mask, List& out) const
{
    if (!mbFinalized)
        return OfferCell(out, mBuildBlocks[cell].marrayLines, mask);
    OfferCell(out, GetCell(cell).mLines, mask);
}

template <class List> void OWFastFindGrid::GetSectors(uint32_t cell, OWsectorType mask, List& out) const
{
    if (!mbFinalized)
        return OfferCell(out, mBuildBlocks[cell].marraySectors, mask);
    OfferCell(out, GetCell(cell).mSectors, mask);
}

// Unlike the box and segment queries for obstacles, this one leaves out the carts, whatever the
// mask.
template <class List>
void OWFastFindGrid::GetObstacles(uint32_t cell, OWsightObstacleType mask, List& out) const
{
    if (!mbFinalized)
        return OfferCell(out, mBuildBlocks[cell].marrayObstacles, mask);
    OfferCell(out, GetCell(cell).mObstacles, mask);
}

template <class List> void OWFastFindGrid::GetMasks(uint32_t cell, OWmaskType mask, List& out) const
{
    if (!mbFinalized)
        return OfferCell(out, mBuildBlocks[cell].marrayMasks, mask);
    OfferCell(out, GetCell(cell).mMasks, mask);
}

// The points of the cells are not tested against the box, so some may lie outside it, up to the
// edge of the cells it touches. The points of carts, in contrast, are tested one by one in
// GetMobilePoints.
template <class List>
void OWFastFindGrid::GetPoints(const ZEGeoBoundingBox2D& box, uint16_t layer, OWpointType mask,
                               List& out) const
{
    ForCellsOfBox(*this, box, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mPoints, mask); });
    if (AsksForCarts(mask))
        GetMobilePoints(box, layer, mask, out);
}

template <class List>
void OWFastFindGrid::GetLines(const ZEGeoBoundingBox2D& box, uint16_t layer, OWlineType mask, List& out) const
{
    // Taken before anything is collected. Offer only appends, so the entries from this index on
    // are the ones this query added, and the filter leaves the caller's earlier entries alone,
    // even those that would fail its test.
    const unsigned int first = out.Size();
    ForCellsOfBox(*this, box, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mLines, mask); });
    // Sharing a cell with the box does not mean touching it, so each new line is tested itself.
    // Lines of carts are not part of the answer; GetMobileLines collects those.
    FilterFrom(out, first, [&box](const OWLine* line) { return line->IsIntersecting(box); });
}

// Answers by cell: a sector is returned when it is listed in a cell the box touches, even if it
// does not meet the box itself. A caller that needs an exact answer has to test the sectors.
template <class List>
void OWFastFindGrid::GetSectors(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsectorType mask,
                                List& out) const
{
    ForCellsOfBox(*this, box, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mSectors, mask); });
}

template <class List>
void OWFastFindGrid::GetObstacles(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsightObstacleType mask,
                                  List& out) const
{
    const unsigned int first = out.Size();
    ForCellsOfBox(*this, box, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mObstacles, mask); });
    // The carts' obstacles are added before the filter, so they also go through it. They have
    // already passed the same test in GetMobileObstacles and stay.
    if (AsksForCarts(mask))
        GetMobileObstacles(box, layer, mask, out);
    FilterFrom(out, first,
               [&box](const OWSightObstacle* obstacle) { return GroundBox(obstacle).IsIntersecting(box); });
}

template <class List>
void OWFastFindGrid::GetLines(const ZEGeoSegment2D& segment, uint16_t layer, OWlineType mask, List& out) const
{
    const unsigned int first = out.Size();
    ForCellsAlong(*this, segment, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mLines, mask); });
    // The walk finds lines that share a cell with the segment; this test keeps those that really
    // meet it.
    FilterFrom(out, first, [&segment](const OWLine* line) { return line->IsIntersecting(segment); });
}

// Walks the same cells as the segment form of GetLines and differs only in the final test, where
// the line's IsCrossed decides instead of IsIntersecting.
template <class List>
void OWFastFindGrid::GetLinesCrossed(const ZEGeoSegment2D& segment, uint16_t layer, OWlineType mask,
                                     List& out) const
{
    const unsigned int first = out.Size();
    ForCellsAlong(*this, segment, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mLines, mask); });
    FilterFrom(out, first, [&segment](const OWLine* line) { return line->IsCrossed(segment); });
}

// As with the box form, the sectors come by cell: one may be listed in a cell on the segment's way
// without the segment touching it.
template <class List>
void OWFastFindGrid::GetSectors(const ZEGeoSegment2D& segment, uint16_t layer, OWsectorType mask,
                                List& out) const
{
    ForCellsAlong(*this, segment, layer,
                  [&](const OWgridBlock& cell) { OfferCell(out, cell.mSectors, mask); });
}

template <class List>
void OWFastFindGrid::GetObstacles(const ZEGeoSegment2D& segment, uint16_t layer, OWsightObstacleType mask,
                                  List& out) const
{
    // Marks where this query's entries begin, so that the filter covers both the cells' obstacles
    // and the carts' but nothing older.
    const unsigned int first = out.Size();
    ForCellsAlong(*this, segment, layer,
                  [&](const OWgridBlock& cell) { OfferCell(out, cell.mObstacles, mask); });
    if (AsksForCarts(mask))
        GetMobileObstacles(segment, layer, mask, out);
    FilterFrom(out, first, [&segment](const OWSightObstacle* obstacle) {
        return GroundBox(obstacle).IsIntersecting(segment);
    });
}

// Finds a sector's lines through their back pointer mpSector, searching only the cells under the
// sector's bounding box on the given layer. Neither the kind nor the active state is asked, so
// inactive lines are returned too. The sector must not be null, as its box is read at once.
template <class List>
void OWFastFindGrid::GetSectorLines(uint16_t layer, const OWSector* sector, List& out) const
{
    const ZEGeoBoundingBox2D& box = sector->GetBoundingBox();
    ForCellsOfBox(*this, box, layer, [&](const OWgridBlock& cell) {
        for (OWLine* line : cell.mLines)
            if (line->mpSector == sector)
                Offer(out, line);
    });
}

// Here the overlap of the two boxes is the whole test, in contrast to the queries for characters
// and projectiles, which also ask the mask itself.
template <class List>
void OWFastFindGrid::GetMasksAppliedToBox(const ZEGeoBoundingBox2D& box, uint16_t layer, List& out) const
{
    const unsigned int first = out.Size();
    ForCellsOfBox(*this, box, layer,
                  [&](const OWgridBlock& cell) { OfferCell(out, cell.mMasks, OWmaskType::Boxes); });
    FilterFrom(out, first, [&box](const OWMask* mask) { return mask->mboxBounds.IsIntersecting(box); });
}

template <class List>
void OWFastFindGrid::GetMobilePoints(const ZEGeoBoundingBox2D& box, uint16_t layer, OWpointType,
                                     List& out) const
{
    ForCartsOn(layer, [&](const OWElementMobile& cart) {
        // A cheap first test: a cart whose box misses the query's box is skipped with all its
        // points.
        if (!cart.GetBoundingBox().IsIntersecting(box))
            return;
        // The cast gives the pointer the list's own element type, so Offer compares and stores
        // pointers to the same base class.
        for (OWRepulsivePoint* point : cart.marrayRepulsivePoints)
            if (box.IsInside(*point))
                Offer(out, static_cast<OWPoint*>(point));
    });
}

template <class List>
void OWFastFindGrid::GetMobileLines(const ZEGeoBoundingBox2D& box, uint16_t layer, OWlineType,
                                    List& out) const
{
    ForCartsOn(layer, [&](const OWElementMobile& cart) {
        // For lines the first test uses the footprint, not the cart's own box. A cart without a
        // footprint yields no lines.
        if (!cart.mpFootprint || !cart.mpFootprint->GetBoundingBox().IsIntersecting(box))
            return;
        for (OWRepulsiveLine* line : cart.marrayRepulsiveLines)
            if (line->IsIntersecting(box))
                Offer(out, static_cast<OWLine*>(line));
    });
}

template <class List>
void OWFastFindGrid::GetMobileLines(const ZEGeoSegment2D&, uint16_t, OWlineType, List&) const
{}

// The kind is left unnamed because it does not narrow the result: the caller has decided with
// AsksForCarts whether carts count, and what a cart carries is then chosen by position alone.
template <class List>
void OWFastFindGrid::GetMobileObstacles(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsightObstacleType,
                                        List& out) const
{
    ForCartsOn(layer, [&](const OWElementMobile& cart) {
        if (!cart.GetBoundingBox().IsIntersecting(box))
            return;
        for (OWSightObstacle* obstacle : cart.marrayObstacles)
            if (GroundBox(obstacle).IsIntersecting(box))
                Offer(out, obstacle);
    });
}

// The same two steps as for a box: first the whole cart against the segment, then the ground box
// of each obstacle it carries.
template <class List>
void OWFastFindGrid::GetMobileObstacles(const ZEGeoSegment2D& segment, uint16_t layer, OWsightObstacleType,
                                        List& out) const
{
    ForCartsOn(layer, [&](const OWElementMobile& cart) {
        if (!cart.GetBoundingBox().IsIntersecting(segment))
            return;
        for (OWSightObstacle* obstacle : cart.marrayObstacles)
            if (GroundBox(obstacle).IsIntersecting(segment))
                Offer(out, obstacle);
    });
}

// The masks of the box's cells of the kind, whose box meets the box and whose own test holds.
template <class List, class Test>
void OfferMasks(const OWFastFindGrid& grid, const ZEGeoBoundingBox2D& box, uint16_t layer, OWmaskType kind,
                List& out, Test test)
{
    // As in the other filtered queries, masks the caller already had in the list are not tested
    // again.
    const unsigned int first = out.Size();
    ForCellsOfBox(grid, box, layer, [&](const OWgridBlock& cell) { OfferCell(out, cell.mMasks, kind); });
    // The box test stands first, so the mask's own test runs only for masks whose bounds meet the
    // box.
    FilterFrom(out, first,
               [&](const OWMask* mask) { return mask->mboxBounds.IsIntersecting(box) && test(*mask); });
}

// The box selects the masks to consider, while the foot point decides whether each one applies.
// The foot is not checked against the box, so the two have to describe the same character.
template <class List>
void OWFastFindGrid::GetMasksAppliedToCharacter(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                                const ZEGeoPoint2D& foot, List& out) const
{
    OfferMasks(*this, box, layer, OWmaskType::Characters, out,
               [&foot](const OWMask& mask) { return mask.IsAppliedToPointCharacter(foot); });
}

// A flat point is treated just like a character's foot, so only masks of the Characters kind are
// returned.
template <class List>
void OWFastFindGrid::GetMasksAppliedToPoint(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                            const ZEGeoPoint2D& point, List& out) const
{
    GetMasksAppliedToCharacter(box, layer, point, out);
}

template <class List>
void OWFastFindGrid::GetMasksAppliedToBoxCenter(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                                List& out) const
{
    // A centre returned as a temporary lives until the end of this call, which is long enough: the
    // test that refers to it runs inside the call and is not kept.
    GetMasksAppliedToCharacter(box, layer, box.GetCenter(), out);
}

// Works on masks of the Projectiles kind and passes the 3D point on with its height. useTop goes
// unchanged to each mask's own test.
template <class List>
void OWFastFindGrid::GetMasksAppliedToProjectile(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                                 const ZEGeoPoint3D& point, bool useTop, List& out) const
{
    OfferMasks(*this, box, layer, OWmaskType::Projectiles, out,
               [&](const OWMask& mask) { return mask.IsAppliedToPoint(point, useTop); });
}

// The type of the point picks the overload: a 3D point asks the Projectiles masks with useTop off,
// while a 2D point asks the Characters masks.
template <class List>
void OWFastFindGrid::GetMasksAppliedToPoint(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                            const ZEGeoPoint3D& point, List& out) const
{
    GetMasksAppliedToProjectile(box, layer, point, false, out);
}

// The two kinds of list the game passes. The argument is a template name, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define OW_GRID_QUERIES_FOR(Container)                                                                       \
    template void OWFastFindGrid::GetPoints(uint32_t, OWpointType, Container<OWPoint*>&) const;              \
    template void OWFastFindGrid::GetLines(uint32_t, OWlineType, Container<OWLine*>&) const;                 \
    template void OWFastFindGrid::GetSectors(uint32_t, OWsectorType, Container<OWSector*>&) const;           \
    template void OWFastFindGrid::GetObstacles(uint32_t, OWsightObstacleType, Container<OWSightObstacle*>&)  \
        const;                                                                                               \
    template void OWFastFindGrid::GetMasks(uint32_t, OWmaskType, Container<OWMask*>&) const;                 \
    template void OWFastFindGrid::GetPoints(const ZEGeoBoundingBox2D&, uint16_t, OWpointType,                \
                                            Container<OWPoint*>&) const;                                     \
    template void OWFastFindGrid::GetLines(const ZEGeoBoundingBox2D&, uint16_t, OWlineType,                  \
                                           Container<OWLine*>&) const;                                       \
    template void OWFastFindGrid::GetSectors(const ZEGeoBoundingBox2D&, uint16_t, OWsectorType,              \
                                             Container<OWSector*>&) const;                                   \
    template void OWFastFindGrid::GetObstacles(const ZEGeoBoundingBox2D&, uint16_t, OWsightObstacleType,     \
                                               Container<OWSightObstacle*>&) const;                          \
    template void OWFastFindGrid::GetLines(const ZEGeoSegment2D&, uint16_t, OWlineType, Container<OWLine*>&) \
        const;                                                                                               \
    template void OWFastFindGrid::GetLinesCrossed(const ZEGeoSegment2D&, uint16_t, OWlineType,               \
                                                  Container<OWLine*>&) const;                                \
    template void OWFastFindGrid::GetSectors(const ZEGeoSegment2D&, uint16_t, OWsectorType,                  \
                                             Container<OWSector*>&) const;                                   \
    template void OWFastFindGrid::GetObstacles(const ZEGeoSegment2D&, uint16_t, OWsightObstacleType,         \
                                               Container<OWSightObstacle*>&) const;                          \
    template void OWFastFindGrid::GetSectorLines(uint16_t, const OWSector*, Container<OWLine*>&) const;      \
    template void OWFastFindGrid::GetMasksAppliedToBox(const ZEGeoBoundingBox2D&, uint16_t,                  \
                                                       Container<OWMask*>&) const;                           \
    template void OWFastFindGrid::GetMobilePoints(const ZEGeoBoundingBox2D&, uint16_t, OWpointType,          \
                                                  Container<OWPoint*>&) const;                               \
    template void OWFastFindGrid::GetMobileLines(const ZEGeoBoundingBox2D&, uint16_t, OWlineType,            \
                                                 Container<OWLine*>&) const;                                 \
    template void OWFastFindGrid::GetMobileLines(const ZEGeoSegment2D&, uint16_t, OWlineType,                \
                                                 Container<OWLine*>&) const;                                 \
    template void OWFastFindGrid::GetMobileObstacles(                                                        \
        const ZEGeoBoundingBox2D&, uint16_t, OWsightObstacleType, Container<OWSightObstacle*>&) const;       \
    template void OWFastFindGrid::GetMobileObstacles(const ZEGeoSegment2D&, uint16_t, OWsightObstacleType,   \
                                                     Container<OWSightObstacle*>&) const;                    \
    template void OWFastFindGrid::GetMasksAppliedToCharacter(                                                \
        const ZEGeoBoundingBox2D&, uint16_t, const ZEGeoPoint2D&, Container<OWMask*>&) const;                \
    template void OWFastFindGrid::GetMasksAppliedToPoint(const ZEGeoBoundingBox2D&, uint16_t,                \
                                                         const ZEGeoPoint2D&, Container<OWMask*>&) const;    \
    template void OWFastFindGrid::GetMasksAppliedToBoxCenter(const ZEGeoBoundingBox2D&, uint16_t,            \
                                                             Container<OWMask*>&) const;                     \
    template void OWFastFindGrid::GetMasksAppliedToProjectile(                                               \
        const ZEGeoBoundingBox2D&, uint16_t, const ZEGeoPoint3D&, bool, Container<OWMask*>&) const;          \
    template void OWFastFindGrid::GetMasksAppliedToPoint(const ZEGeoBoundingBox2D&, uint16_t,                \
                                                         const ZEGeoPoint3D&, Container<OWMask*>&) const;
// NOLINTEND(bugprone-macro-parentheses)

OW_GRID_QUERIES_FOR(ZEArray)
OW_GRID_QUERIES_FOR(ZEList)
