// Makes the path graph of a level of box obstacles the way the level tools do: corner and edge nodes,
// the places where each size class fits, and a link wherever a box goes straight from place to place.
// It asks the pathfinder's own free-way tests, so the grid and the motion records must be loaded.
#pragma once

#include "PathGraphStream.h"
#include "game/navigation/OWPathFinder.h"

#include <cmath>
#include <map>
#include <tuple>

// A box in map units with top less than bottom. The border does not count as inside: for a box
// from 0 to 300, x = 0 is outside and x = 1 is inside.
struct TestBox
{
    int16_t left, top, right, bottom;
    bool Contains(float x, float y) const { return x > left && x < right && y > top && y < bottom; }
};

// Make covers area 0 of layer 0 and puts the nodes of the outline and of all obstacles into one
// list. It leaves the pathfinder's static search state set to the last size class it tried.
class PathGraphGenerator
{
public:
    // Links are made only between nodes closer than the reach.
    static TestGraph Make(const TestBox& outline, const std::vector<TestBox>& obstacles, float reach = 1e9f)
    {
        TestGraph graph;
        auto& area = graph.layers.emplace_back().emplace_back();
        auto& nodes = area.emplace_back();
        std::vector<std::pair<int16_t, int16_t>> candidates;
        // Adds the four corners, then points every 256 units strictly between them. An edge from 0
        // to 600 gets 256 and 512; one exactly 256 long gets none. The loops count in int so that
        // the step past the end cannot overflow 16 bits.
        const auto addEdges = [&candidates](const TestBox& box) {
            const int16_t xs[] = {box.left, box.right};
            const int16_t ys[] = {box.top, box.bottom};
            for (int16_t x : xs)
                for (int16_t y : ys)
                    candidates.emplace_back(x, y);
            constexpr int kPiece = 256;
            for (int x = box.left + kPiece; x < box.right; x += kPiece)
                for (int16_t y : ys)
                    candidates.emplace_back(static_cast<int16_t>(x), y);
            for (int y = box.top + kPiece; y < box.bottom; y += kPiece)
                for (int16_t x : xs)
                    candidates.emplace_back(x, static_cast<int16_t>(y));
        };
        addEdges(outline);
        for (const TestBox& box : obstacles)
            addEdges(box);

        // The classes are counted from the graph's own list, but Aim takes their sizes from the
        // pathfinder's, so the loaded level must have at least as many.
        const auto sizeClasses = static_cast<uint16_t>(graph.halfDiagonals.size());
        const auto isFree = [&](const ZEGeoPoint2D& p) {
            if (!outline.Contains(p.x, p.y) || !OWPathFinder::ObjectPositionAutorized(p))
                return false;
            for (const TestBox& box : obstacles)
                if (box.Contains(p.x, p.y))
                    return false;
            return true;
        };
        std::vector<OWpathGraphNode> made;
        for (auto [x, y] : candidates) {
            OWpathGraphNode node;
            node.mPosition = ZEGeoPoint2D(x, y);
            bool any = false;
            for (uint16_t s = 0; s < sizeClasses; ++s) {
                Aim(s);
                // One bit for each of the four places round the node where the centre of the box
                // can stand.
                uint8_t mask = 0;
                for (uint8_t p : {1, 2, 4, 8})
                    if (isFree(OWPathFinder::DockingPoint(&node, p, OWPathFinder::mCurrentHalfDiagonal)))
                        mask |= p;
                // Blunt a corner the box cannot walk round.
                for (uint8_t p : {1, 2, 4, 8}) {
                    // If the box cannot go straight from p to its neighbour q, q is given up and p
                    // kept. The mask changes during the loop, so a place already dropped is not
                    // used to judge its own neighbour.
                    const uint8_t q = OWPathFinder::NextDockingPlace(p, true);
                    if ((mask & p) && (mask & q) &&
                        !OWPathFinder::IsReachableGrid(
                            OWPathFinder::DockingPoint(&node, p, OWPathFinder::mCurrentHalfDiagonal),
                            OWPathFinder::DockingPoint(&node, q, OWPathFinder::mCurrentHalfDiagonal)))
                        mask &= static_cast<uint8_t>(~q);
                }
                // 5 is 1 + 4 and 10 is 2 + 8, two places without the ones between them. The node
                // then counts as unusable for this size class.
                if (mask == 5 || mask == 10)
                    mask = 0;
                // Pushed even when 0, because the index in this list is the size class.
                node.marrayPlaces.push_back(mask);
                any = any || mask != 0;
            }
            if (any)
                made.push_back(node);
        }
        // Keeps the order of made, since the links below use indices into made as node numbers.
        // The positions came from 16-bit values, so the casts lose nothing.
        for (const OWpathGraphNode& node : made) {
            TestNode& out = nodes.emplace_back();
            out.x = static_cast<int16_t>(node.mPosition.x);
            out.y = static_cast<int16_t>(node.mPosition.y);
            out.places = node.marrayPlaces;
        }

        // Links with the same arrival, from and to lists share one configuration record.
        std::map<std::tuple<uint8_t, std::vector<uint8_t>, std::vector<uint8_t>>, uint16_t> shared;
        // Record 0 means no passage, which is why a size class that cannot use a link stores 0.
        graph.configurations.push_back({true, 0, {}, {}});
        for (size_t i = 0; i < made.size(); ++i) {
            // Both directions of a pair are tried and get links of their own. Link numbers have 16
            // bits, and 257 nodes already make 65792 ordered pairs, so a large level needs a reach
            // that keeps the count down.
            for (size_t j = 0; j < made.size(); ++j) {
                const float distance = std::hypot(made[j].mPosition.x - made[i].mPosition.x,
                                                  made[j].mPosition.y - made[i].mPosition.y);
                if (i == j || distance > reach)
                    continue;
                TestLink link;
                link.from.node = static_cast<uint16_t>(i);
                link.to.node = static_cast<uint16_t>(j);
                link.cost = distance;
                bool any = false;
                for (uint16_t s = 0; s < sizeClasses; ++s) {
                    Aim(s);
                    TestConfiguration c;
                    for (uint8_t fp : {1, 2, 4, 8}) {
                        if (!(made[i].marrayPlaces[s] & fp))
                            continue;
                        for (uint8_t tp : {1, 2, 4, 8}) {
                            if (!(made[j].marrayPlaces[s] & tp))
                                continue;
                            const ZEGeoVector2D& h = OWPathFinder::mCurrentHalfDiagonal;
                            if (OWPathFinder::IsReachableGrid(OWPathFinder::DockingPoint(&made[i], fp, h),
                                                              OWPathFinder::DockingPoint(&made[j], tp, h))) {
                                // Entry k of from and entry k of to form one passage. Passages 1
                                // to 2 and 1 to 4 give from {1, 1}, to {2, 4} and arrival 6.
                                c.from.push_back(fp);
                                c.to.push_back(tp);
                                c.arrival |= tp;
                            }
                        }
                    }
                    if (c.from.empty()) {
                        link.configurations.push_back(0);
                        continue;
                    }
                    any = true;
                    const auto key = std::make_tuple(c.arrival, c.from, c.to);
                    auto found = shared.find(key);
                    if (found == shared.end()) {
                        // The size is read before the record is appended, so it is the index the
                        // record will have.
                        found = shared.emplace(key, static_cast<uint16_t>(graph.configurations.size())).first;
                        graph.configurations.push_back(c);
                    }
                    link.configurations.push_back(found->second);
                }
                if (!any)
                    continue;
                // Likewise the number of the link about to be appended.
                nodes[i].links.push_back(static_cast<uint16_t>(graph.links.size()));
                graph.links.push_back(link);
            }
        }
        return graph;
    }

private:
    // Must be called before the free-way tests for a size class: they are given points alone and
    // take the box and area from this static state.
    static void Aim(uint16_t sizeClass)
    {
        OWPathFinder::muwCurrentLayer = 0;
        OWPathFinder::muwCurrentHalfDiagonal = sizeClass;
        OWPathFinder::mCurrentHalfDiagonal = OWPathFinder::mListHalfDiagonals[sizeClass];
        OWPathFinder::mlpCurrentMotionArea = OWPathFinder::mlpListMoveLayers[0][0].get();
    }
};
