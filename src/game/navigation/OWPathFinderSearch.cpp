/*
 * Searches the graph of obstacle corners for a short way for one size class, always continuing
 * from the front of an open list ordered by cost so far plus straight distance to the goal.
 * FindPath selects the graph area, resets it and tries the direct way; failing that, LinkSource
 * fills the open list from the start and FindPathNodes spreads along the links until the goal is
 * in reach. Parent links left in the nodes then let BuildPolyline trace the route backwards. Costs
 * and links live in the shared nodes, so two searches must not overlap on one area.
 */
#include "game/navigation/OWPathFinder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kUnreachedCost = 1e10f;
// The sum of an unreached cost and an unreached estimate. As the initial best distance it lets the
// first node that reaches the goal win.
constexpr float kUnreachedTotal = 2e10f;
// Only the nodes this far around the box of start and goal are linked from the start.
constexpr float kLinkMargin = 400.0f;
// Masks of two opposite places: a box can stand there but not walk around the corner.
constexpr uint8_t kOppositeDown = 5;
// 5 holds places 1 and 4, 10 holds places 2 and 8. A step round the node doubles or halves the
// place, so the places of each pair are two steps apart.
constexpr uint8_t kOppositeUp = 10;
constexpr uint8_t kPlaces[] = {1, 2, 4, 8};

// Positive when w is turned clockwise from u on a map whose y grows downwards: (1, 0) and (0, 1)
// give 1.
float Det(const ZEGeoVector2D& u, const ZEGeoVector2D& w)
{
    return u.x * w.y - u.y * w.x;
}

uint8_t PlacesOf(const OWpathGraphNode* node)
{
    return node->marrayPlaces[OWPathFinder::muwCurrentHalfDiagonal];
}

bool IsOppositePair(uint8_t mask)
{
    return mask == kOppositeDown || mask == kOppositeUp;
}

}   // namespace

bool OWPathFinder::FindPath(uint16_t layer, uint16_t sector, uint16_t sizeClass, const ZEGeoPoint2D& start,
                            const ZEGeoPoint2D& goal)
{
    // Cleared before any check, so a failed request leaves an empty path and not the previous one.
    mPath.Destroy();
    muwCurrentLayer = layer;
    const uint16_t area = ConvertSector(sector);
    // A request that names no part of the graph finds no path.
    if (layer >= mListPathGraphLayers.size() || area >= mListPathGraphLayers[layer].size() ||
        layer >= mlpListMoveLayers.size() || area >= mlpListMoveLayers[layer].size() ||
        sizeClass >= mListHalfDiagonals.size())
        return false;
    mlpCurrentPathGraphArea = &mListPathGraphLayers[layer][area];
    mlpCurrentMotionArea = mlpListMoveLayers[layer][area].get();
    muwCurrentHalfDiagonal = sizeClass;
    mCurrentHalfDiagonal = mListHalfDiagonals[sizeClass];
    // Needs the area chosen above, since it walks that area's nodes.
    ResetGraph();

    if (!ObjectPositionAutorized(goal))
        return false;
    if (mSearchRequest.mbExtracted && IsReachableFast(start, goal) && IsReachableGrid(start, goal)) {
        // The direct path holds only the goal, while BuildPolyline also puts the start in front.
        mPath.AddLast(goal);
        return true;
    }
    LinkSource(start, goal);
    mlpEndNode = FindPathNodes(goal);
    if (!mlpEndNode)
        return false;
    BuildPolyline(start, goal);
    return true;
}

// The start and goal places of the nodes are not cleared. They are read only from the first and
// last node of a found route, and both are written during the same search.
void OWPathFinder::ResetGraph()
{
    mlpEndNode = nullptr;
    mListOpenNodes.clear();
    mfShortestDistanceFound = kUnreachedTotal;
    for (const OWpathGraphObstacle& obstacle : *mlpCurrentPathGraphArea) {
        for (OWpathGraphNode* node : obstacle) {
            node->mbEstimated = false;
            node->mfCost = kUnreachedCost;
            node->mfEstimate = kUnreachedCost;
            node->mfTotal = kUnreachedTotal;
            node->mlpParentLink = nullptr;
        }
    }
}

void OWPathFinder::LinkSource(const ZEGeoPoint2D& start, const ZEGeoPoint2D& goal)
{
    const ZEGeoBoundingBox2D near(
        std::min(start.x, goal.x) - kLinkMargin, std::min(start.y, goal.y) - kLinkMargin,
        std::max(start.x, goal.x) + kLinkMargin, std::max(start.y, goal.y) + kLinkMargin);
    for (const OWpathGraphObstacle& obstacle : *mlpCurrentPathGraphArea) {
        for (OWpathGraphNode* node : obstacle) {
            const uint8_t mask = PlacesOf(node);
            if (mask == 0 || !near.IsInside(node->mPosition) || !IsUsefulLink(start, node) ||
                !IsReachableFast(start, node->mPosition))
                continue;
            uint8_t bits = 0;
            for (uint8_t place : kPlaces) {
                if ((mask & place) == 0)
                    continue;
                // Either way of passing the corner will do, but the box must also reach the
                // docking point itself without a collision.
                if ((IsGoodDockingPlace(start, node, place, mCurrentHalfDiagonal, true) ||
                     IsGoodDockingPlace(start, node, place, mCurrentHalfDiagonal, false)) &&
                    IsReachableGrid(start, DockingPoint(node, place, mCurrentHalfDiagonal)))
                    bits |= place;
            }
            if (bits == 0)
                continue;
            node->mubStartPlaces = bits;
            node->mfCost = EstimateDistance(start, node->mPosition);
            node->mfEstimate = EstimateDistance(node->mPosition, goal);
            node->mfTotal = node->mfCost + node->mfEstimate;
            // A missing parent link marks the first node of a route; BuildPolyline stops its walk
            // back there.
            node->mlpParentLink = nullptr;
            node->mbEstimated = true;
            AddToListOpenNodes(node);
        }
    }
}

OWpathGraphNode* OWPathFinder::FindPathNodes(const ZEGeoPoint2D& goal)
{
    uint16_t attempts = muwNumberOfAttempts;
    OWpathGraphNode* result = nullptr;
    while (!mListOpenNodes.empty()) {
        // Gives up the whole search, even when a node that reaches the goal has already been
        // found.
        if (mbIgnoreNextPath.load(std::memory_order_relaxed))
            return nullptr;
        OWpathGraphNode* node = mListOpenNodes.front();
        mListOpenNodes.erase(mListOpenNodes.begin());
        const uint8_t mask = PlacesOf(node);

        if (IsReachableFast(goal, node->mPosition)) {
            uint8_t bits = 0;
            for (uint8_t place : kPlaces) {
                if ((mask & place) == 0)
                    continue;
                if ((IsGoodDockingPlace(goal, node, place, mCurrentHalfDiagonal, true) ||
                     IsGoodDockingPlace(goal, node, place, mCurrentHalfDiagonal, false)) &&
                    !IsOppositePair(mask) &&
                    IsReachableGrid(goal, DockingPoint(node, place, mCurrentHalfDiagonal)))
                    bits |= place;
            }
            if (bits != 0) {
                // Only a strictly shorter route uses up an attempt: after a total of 900, one of
                // 950 changes neither the result nor the count.
                if (mfShortestDistanceFound > node->mfTotal) {
                    mfShortestDistanceFound = node->mfTotal;
                    node->mubGoalPlaces = bits;
                    --attempts;
                    result = node;
                }
                if (attempts == 0)
                    return result;
            }
        }

        // The box cannot walk round such a node, so no route is continued through it.
        if (IsOppositePair(mask))
            continue;
        for (OWpathGraphLink* link : node->mListLinks) {
            if (link->mListConfigurations[muwCurrentHalfDiagonal] == nullptr)
                continue;
            const float cost = node->mfCost + link->mfCost;
            OWpathGraphNode* next = link->mlpTo;
            // A cheaper way replaces the parent and lists the node again, even if it was already
            // taken out. Ways that cost as much as the best complete route are dropped: with 650
            // found, a cost of 700 goes no further.
            if (next->mfCost > cost && cost < mfShortestDistanceFound) {
                next->mlpParentLink = link;
                next->mfCost = cost;
                // The estimate depends only on the node and the goal, so one calculation serves
                // the whole search.
                if (!next->mbEstimated)
                    next->mfEstimate = EstimateDistance(next->mPosition, goal);
                next->mfTotal = cost + next->mfEstimate;
                next->mbEstimated = true;
                AddToListOpenNodes(next);
            }
        }
    }
    return result;
}

void OWPathFinder::AddToListOpenNodes(OWpathGraphNode* node)
{
    const float total = node->mfTotal;
    size_t i = 0;
    while (i < mListOpenNodes.size() && total > mListOpenNodes[i]->mfTotal)
        ++i;
    if (i == mListOpenNodes.size()) {
        mListOpenNodes.push_back(node);
        return;
    }
    // Its old entry, met before its new place, stands for it.
    if (i >= 1 && mListOpenNodes[i] == node)
        return;
    // Among equal totals the new entry goes first. An older entry of the same node may remain
    // further back; taken out later at an unchanged cost, it alters nothing, because the cost
    // comparisons are strict.
    mListOpenNodes.insert(mListOpenNodes.begin() + static_cast<ptrdiff_t>(i), node);
}

float OWPathFinder::EstimateDistance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The node is worth linking when at least one corner of the box at the point lies strictly on the
// positive side of either wedge vector. With a wedge vector of (1, 0), a corner offset by (5, 3)
// gives 3 and passes, while (5, -3) gives -3.
bool OWPathFinder::IsUsefulLink(const ZEGeoPoint2D& point, const OWpathGraphNode* node)
{
    const ZEGeoVector2D& h = mCurrentHalfDiagonal;
    const ZEGeoPoint2D corners[] = {{point.x - h.x, point.y - h.y},
                                    {point.x + h.x, point.y - h.y},
                                    {point.x + h.x, point.y + h.y},
                                    {point.x - h.x, point.y + h.y}};
    for (const ZEGeoPoint2D& corner : corners) {
        const ZEGeoVector2D v = corner - node->mPosition;
        if (Det(node->mWedgeA, v) > 0 || Det(node->mWedgeB, v) > 0)
            return true;
    }
    return false;
}

// Gives the box centre that puts one box corner exactly on the node. For a node at (100, 100) and
// a half size of (10, 20), UpLeft gives (90, 80), so the box's lower right corner touches the
// node. A value matching none of the places yields the origin, not an error.
ZEGeoPoint2D OWPathFinder::DockingPoint(const OWpathGraphNode* node, uint8_t place, const ZEGeoVector2D& half)
{
    const ZEGeoPoint2D& p = node->mPosition;
    switch (static_cast<OWdockingPlace>(place)) {
    case OWdockingPlace::UpLeft: return {p.x - half.x, p.y - half.y};
    case OWdockingPlace::UpRight: return {p.x + half.x, p.y - half.y};
    case OWdockingPlace::DownRight: return {p.x + half.x, p.y + half.y};
    case OWdockingPlace::DownLeft: return {p.x - half.x, p.y + half.y};
    }
    return {0.0f, 0.0f};
}

// Each place accepts two opposite quadrants around its docking point, and first picks which one is
// tested. With UpLeft docking at (90, 90), the point (50, 150) is offset by (-40, 60) and passes
// when first is true, while (50, 50) fails both ways. The docking point itself also fails both
// ways.
bool OWPathFinder::IsGoodDockingPlace(const ZEGeoPoint2D& point, const OWpathGraphNode* node, uint8_t place,
                                      const ZEGeoVector2D& half, bool first)
{
    const ZEGeoVector2D d = point - DockingPoint(node, place, half);
    switch (static_cast<OWdockingPlace>(place)) {
    case OWdockingPlace::UpLeft: return first ? d.x <= 0 && d.y > 0 : d.x > 0 && d.y <= 0;
    case OWdockingPlace::UpRight: return first ? d.x < 0 && d.y <= 0 : d.x >= 0 && d.y > 0;
    case OWdockingPlace::DownRight: return first ? d.x >= 0 && d.y < 0 : d.x < 0 && d.y >= 0;
    case OWdockingPlace::DownLeft: return first ? d.x > 0 && d.y >= 0 : d.x <= 0 && d.y < 0;
    }
    return false;
}
