#include "game/navigation/OWPathFinder.h"

#include <vector>

namespace {

constexpr uint8_t kLastPlace = 8;
constexpr uint8_t kFirstPlace = 1;
constexpr uint8_t kPlaceBits = 0x0F;
constexpr uint8_t kPlaces[] = {1, 2, 4, 8};
// Around a node there are four places; a side that has not hit after going round once never will.
constexpr int kMaxSteps = 4;
// Worse than any walk round a node.
constexpr int kNoWalk = 5;
// How far the ends of a shortcut are pulled in, as a share of the shortcut.
constexpr float kShortcutPull = 0.00005f;

struct Walk
{
    uint8_t mubFrom = 0;
    uint8_t mubTo = 0;
    bool mbClockwise = true;
};

bool IsSinglePlace(uint8_t mask)
{
    return OWPathFinder::NumberOfPlaces(mask) == 1;
}

uint8_t LowestPlace(uint8_t mask)
{
    for (uint8_t place : kPlaces)
        if ((mask & place) != 0)
            return place;
    return 0;
}

// From one leaving place: the two sides step in turn. The last node narrows the targets to a clockwise
// hit, so that it wins unless the other side reaches that same place in the same step.
bool WalkFromOnePlace(uint8_t leaving, uint8_t placesOfNode, uint8_t targets, bool lastNode, Walk& walk)
{
    uint8_t cw = leaving;
    uint8_t ccw = leaving;
    bool cwOpen = true;
    bool ccwOpen = true;
    for (int step = 0; step < kMaxSteps && (cwOpen || ccwOpen); ++step) {
        bool cwHit = false;
        if (cwOpen) {
            cw = OWPathFinder::NextDockingPlace(cw, true);
            if ((cw & placesOfNode) == 0) {
                cwOpen = false;
            } else if ((cw & targets) != 0) {
                cwHit = true;
                if (lastNode)
                    targets = cw;
            }
        }
        if (ccwOpen) {
            ccw = OWPathFinder::NextDockingPlace(ccw, false);
            if ((ccw & placesOfNode) == 0) {
                ccwOpen = false;
            } else if ((ccw & targets) != 0) {
                walk = {leaving, ccw, false};
                return true;
            }
        }
        if (cwHit) {
            walk = {leaving, cw, true};
            return true;
        }
    }
    return false;
}

// From several leaving places: the walk that passes the fewest places, the lower start among equals,
// and for one start the clockwise side.
bool WalkFromPlaces(uint8_t leaving, uint8_t placesOfNode, uint8_t targets, Walk& walk)
{
    int best = kNoWalk;
    bool found = false;
    for (uint8_t start : kPlaces) {
        if ((leaving & start) == 0)
            continue;
        uint8_t cw = start;
        uint8_t ccw = start;
        bool cwOpen = true;
        bool ccwOpen = true;
        int cwCount = 0;
        int ccwCount = 0;
        bool ended = false;
        for (int step = 0; step < kMaxSteps && !ended && (cwOpen || ccwOpen); ++step) {
            if (cwOpen) {
                cw = OWPathFinder::NextDockingPlace(cw, true);
                if ((cw & placesOfNode) == 0) {
                    cwOpen = false;
                } else if ((cw & targets) != 0) {
                    ended = true;
                    if (cwCount < best) {
                        best = cwCount;
                        walk = {start, cw, true};
                        found = true;
                    }
                } else {
                    ++cwCount;
                }
            }
            if (ccwOpen) {
                ccw = OWPathFinder::NextDockingPlace(ccw, false);
                if ((ccw & placesOfNode) == 0) {
                    ccwOpen = false;
                } else if ((ccw & targets) != 0) {
                    ended = true;
                    if (ccwCount < best) {
                        best = ccwCount;
                        walk = {start, ccw, false};
                        found = true;
                    }
                } else {
                    ++ccwCount;
                }
            }
        }
    }
    return found;
}

// Walks round the node; when no way round reaches a target (a damaged mask), only a leaving place is
// used, as if the box arrived there.
Walk WalkAround(const OWpathGraphNode* node, uint8_t leaving, uint8_t targets, bool lastNode)
{
    const uint8_t placesOfNode = node->marrayPlaces[OWPathFinder::muwCurrentHalfDiagonal];
    Walk walk;
    const bool found = IsSinglePlace(leaving)
                           ? WalkFromOnePlace(leaving, placesOfNode, targets, lastNode, walk)
                           : WalkFromPlaces(leaving, placesOfNode, targets, walk);
    if (!found) {
        const uint8_t place = LowestPlace(leaving);
        walk = {place, place, true};
    }
    return walk;
}

// Towards the goal the box arrives at the walk's end, goes round and leaves at its start; the path is
// built backwards, so the leaving place goes in first.
void Emit(const OWpathGraphNode* node, const Walk& walk, ZEGeoPolyLine2DList& path)
{
    const ZEGeoVector2D& half = OWPathFinder::mCurrentHalfDiagonal;
    uint8_t place = walk.mubFrom;
    for (int step = 0; step < kMaxSteps && place != walk.mubTo; ++step) {
        path.AddFirst(OWPathFinder::DockingPoint(node, place, half));
        place = OWPathFinder::NextDockingPlace(place, walk.mbClockwise);
    }
    path.AddFirst(OWPathFinder::DockingPoint(node, walk.mubTo, half));
}

}   // namespace

uint8_t OWPathFinder::NextDockingPlace(uint8_t place, bool clockwise)
{
    if (clockwise)
        return place == kLastPlace ? kFirstPlace : static_cast<uint8_t>(place * 2);
    return place == kFirstPlace ? kLastPlace : static_cast<uint8_t>(place / 2);
}

uint8_t OWPathFinder::NumberOfPlaces(uint8_t mask)
{
    if (mask > kPlaceBits)
        return 0;
    uint8_t count = 0;
    for (uint8_t place : kPlaces)
        count = static_cast<uint8_t>(count + ((mask & place) != 0 ? 1 : 0));
    return count;
}

void OWPathFinder::BuildPolyline(const ZEGeoPoint2D& start, const ZEGeoPoint2D& goal)
{
    mPath.AddFirst(goal);
    uint8_t leaving = mlpEndNode->mubGoalPlaces;
    const OWpathGraphNode* node = mlpEndNode;
    while (node->mlpParentLink) {
        leaving = PassAroundNode(node->mlpParentLink, leaving, mPath);
        node = node->mlpParentLink->mlpFrom;
    }
    PassAroundLastNode(node, node->mubStartPlaces, leaving, mPath);
    mPath.AddFirst(start);
    CutCorners();
}

uint8_t OWPathFinder::PassAroundNode(const OWpathGraphLink* link, uint8_t leaving, ZEGeoPolyLine2DList& path)
{
    if (leaving == 0)
        return 0;
    const OWpathGraphNode* node = link->mlpTo;
    const OWpathGraphLinkConfiguration* configuration = link->mListConfigurations[muwCurrentHalfDiagonal];
    if (!configuration)
        return 0;
    const uint8_t targets = configuration->mubArrivalPlaces;
    const uint8_t both = targets & leaving;
    uint8_t arrival = 0;
    if (IsSinglePlace(both)) {
        path.AddFirst(DockingPoint(node, both, mCurrentHalfDiagonal));
        arrival = both;
    } else {
        const Walk walk = WalkAround(node, leaving, targets, false);
        Emit(node, walk, path);
        arrival = walk.mubTo;
    }
    uint8_t from = 0;
    for (size_t i = 0; i < configuration->mListToPlaces.size(); ++i)
        if (configuration->mListToPlaces[i] == arrival)
            from |= configuration->mListFromPlaces[i];
    return from;
}

void OWPathFinder::PassAroundLastNode(const OWpathGraphNode* node, uint8_t startPlaces, uint8_t leaving,
                                      ZEGeoPolyLine2DList& path)
{
    if (leaving == 0)
        return;
    const uint8_t both = leaving & startPlaces;
    if (IsSinglePlace(both)) {
        path.AddFirst(DockingPoint(node, both, mCurrentHalfDiagonal));
        return;
    }
    Emit(node, WalkAround(node, leaving, startPlaces, true), path);
}

void OWPathFinder::CutCorners()
{
    if (mPath.Size() <= 3)
        return;
    std::vector<ZEGeoPoint2D> points(mPath.GetPoints().begin(), mPath.GetPoints().end());
    std::vector<bool> removed(points.size(), false);
    size_t anchor = 0;
    size_t previous = 1;
    for (size_t b = 2; b < points.size(); ++b) {
        const ZEGeoVector2D pull = (points[b] - points[anchor]) * kShortcutPull;
        if (IsReachableGrid(points[anchor] + pull, points[b] - pull))
            removed[previous] = true;
        else
            anchor = previous;
        previous = b;
    }
    mPath.Destroy();
    for (size_t i = 0; i < points.size(); ++i)
        if (!removed[i])
            mPath.AddLast(points[i]);
}
