/*
 * Finds the corners that boxes of each size class can walk round and the straight ways between
 * them, by asking the game's own path finder. MakeForLevel writes the map's motion part to a
 * scratch file, loads it into the grid and the path finder, and then calls Make, which relies on
 * that loaded state. Builder goes through each area once per state of its switchable obstacles,
 * turning corners into nodes and pairs of nodes into links. The path finder keeps its state in
 * statics, so Aim must come before the questions, and two builds must not run at once.
 */
#include "sampledata/level/SDPathGraphBuilder.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

constexpr float kLongestPiece = 256.0f;   // nodes are never further apart along an edge
constexpr uint32_t kMotionVersion = 2;
// One bit per docking place round a node, so that a set of places fits into a single byte.
constexpr std::array<uint8_t, 4> kPlaces = {1, 2, 4, 8};
// Two opposite places alone give no way round the node.
constexpr uint8_t kUpLeftAndDownRight = 5;
// The two masks are 1 | 4 and 2 | 8.
constexpr uint8_t kUpRightAndDownLeft = 10;
constexpr unsigned kBitsPerField = 2;
// Each field doubles the states of an area, so two fields mean at most four passes over it.
constexpr size_t kMostFields = 2;
constexpr size_t kStateFields = 16;

using Corner = std::pair<int16_t, int16_t>;

// Counts the edges that cross the point's row to its right; an odd number means inside. In a
// square from 0 to 10, the point (5, 5) has only the edge at x = 10 on its right and is inside,
// while (15, 5) has none. A level edge fails the first test, so the division never meets a zero.
// An empty outline contains nothing.
bool IsInside(const SDOutline& outline, float x, float y)
{
    const auto& p = outline.mPoints;
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const float xi = p[i].x, yi = p[i].y, xj = p[j].x, yj = p[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Twice the signed area, positive for an outline that runs clockwise on the screen (y downwards).
float Winding(const SDOutline& outline)
{
    const auto& p = outline.mPoints;
    // The square (0, 0), (10, 0), (10, 10), (0, 10) gives 200, twice its area of 100.
    float sum = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        sum += static_cast<float>(p[j].x) * p[i].y - static_cast<float>(p[i].x) * p[j].y;
    return sum;
}

enum class Corners
{
    Convex,    // of an obstacle zone, which jut into the ground round it
    Concave,   // of an outline, which jut into the ground inside it
};

// The corners that turn the wanted way, and whole-number points that cut every edge into short pieces.
void AddCandidates(const SDOutline& outline, Corners corners, std::vector<Corner>& candidates)
{
    const auto& p = outline.mPoints;
    const size_t n = p.size();
    const float orientation = Winding(outline) >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = p[(i + n - 1) % n];
        const auto& b = p[i];
        const auto& c = p[(i + 1) % n];
        // The orientation makes the sign mean the same for either winding: positive is convex,
        // negative concave. At (10, 0) of a clockwise square with side 10 the result is 100.
        // Points in the middle of a straight edge give 0 and are not taken as corners.
        const float cross = orientation * (static_cast<float>(b.x - a.x) * (c.y - b.y) -
                                           static_cast<float>(b.y - a.y) * (c.x - b.x));
        if (corners == Corners::Convex ? cross > 0 : cross < 0)
            candidates.emplace_back(b.x, b.y);
        const float length = std::hypot(static_cast<float>(c.x - b.x), static_cast<float>(c.y - b.y));
        // An edge of 600 gives three pieces, with points at 200 and 400. An edge of 256 or less
        // gives no extra point.
        const int pieces = static_cast<int>(std::ceil(length / kLongestPiece));
        for (int k = 1; k < pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            candidates.emplace_back(static_cast<int16_t>(std::lround(b.x + t * (c.x - b.x))),
                                    static_cast<int16_t>(std::lround(b.y + t * (c.y - b.y))));
        }
    }
}

// Selects the floor, area and size class for the path finder questions that follow. The indexes
// must exist in the loaded level, and the two area pointers are borrowed from the path finder's
// lists.
void Aim(uint16_t layer, uint16_t area, uint16_t sizeClass)
{
    OWPathFinder::muwCurrentLayer = layer;
    OWPathFinder::muwCurrentHalfDiagonal = sizeClass;
    OWPathFinder::mCurrentHalfDiagonal = OWPathFinder::mListHalfDiagonals[sizeClass];
    OWPathFinder::mlpCurrentMotionArea = OWPathFinder::mlpListMoveLayers[layer][area].get();
    OWPathFinder::mlpCurrentPathGraphArea = &OWPathFinder::mListPathGraphLayers[layer][area];
}

// Every bit of the condition must be set in the state, so a condition of 0 holds in all states.
// Condition 1 holds in state 5, condition 2 does not.
bool IsPresent(uint32_t condition, uint32_t state)
{
    return (condition & state) == condition;
}

// One state of an area: its state word and the mask its nodes and links carry.
struct AreaState
{
    uint32_t mulState = OWPathFinder::kInitialState;
    uint32_t mulCondition = 0;
};

// Collects the two-bit fields that the area's obstacles depend on and returns every combination of
// their positions 1 and 2. Without such fields there is one state, the initial one with condition
// 0.
std::vector<AreaState> StatesOf(const SDMotionArea& area)
{
    std::set<unsigned> fields;
    for (const SDObstacleZone& zone : area.mObstacles)
        for (unsigned field = 0; field < kStateFields; ++field)
            if ((zone.mulParameter >> (kBitsPerField * field)) & 0x3u)
                fields.insert(field);
    if (fields.size() > kMostFields)
        throw std::runtime_error("an area switches more than two state fields");
    std::vector<AreaState> states(1);
    for (unsigned field : fields) {
        std::vector<AreaState> both;
        for (const AreaState& state : states)
            for (uint32_t position : {1u, 2u}) {
                AreaState next = state;
                const uint32_t bits = position << (kBitsPerField * field);
                // The field is cleared first, as the initial state may hold the other position.
                // Fields the area does not use keep their initial value. With fields 0 and 1 in
                // use, the conditions come out as 5, 9, 6 and 10.
                next.mulState = (next.mulState & ~(0x3u << (kBitsPerField * field))) | bits;
                next.mulCondition |= bits;
                both.push_back(next);
            }
        states = both;
    }
    return states;
}

// Makes one graph per object, since mShared holds configuration numbers of the graph in work. It
// keeps only a reference to the map, which must outlive it.
class Builder
{
public:
    Builder(const SDLevelMap& map, float reach) : mMap(map), mfReach(reach) {}

    SDPathGraph Build()
    {
        mGraph = SDPathGraphBuilder::Empty(mMap);
        // Must be the first entry: Link writes 0 for a size class that cannot pass.
        mGraph.mConfigurations.push_back({true, 0, {}, {}});
        for (size_t layer = 0; layer < mMap.mFloors.size(); ++layer)
            for (size_t area = 0; area < mMap.mFloors[layer].size(); ++area)
                BuildArea(static_cast<uint16_t>(layer), static_cast<uint16_t>(area));
        return mGraph;
    }

private:
    // Combines the outline, the path finder's own verdict for the box chosen by Aim, and the
    // obstacles present in this state. BuildArea must have switched the path finder to the same
    // state, or the tests would speak of different obstacles.
    bool IsFree(const SDMotionArea& area, uint32_t state, const ZEGeoPoint2D& p) const
    {
        if (!IsInside(area.mOutline, p.x, p.y) || !OWPathFinder::ObjectPositionAutorized(p))
            return false;
        for (const SDObstacleZone& zone : area.mObstacles)
            if (IsPresent(zone.mulParameter, state) && IsInside(zone.mOutline, p.x, p.y))
                return false;
        return true;
    }

    void BuildArea(uint16_t layer, uint16_t areaIndex)
    {
        const SDMotionArea& area = mMap.mFloors[layer][areaIndex];
        std::vector<AreaState> states = StatesOf(area);
        for (const AreaState& state : states) {
            ZEList<OWSector*> switchedOn;
            // Condition 0 means that nothing in the area switches, so the state loaded with the
            // level already fits.
            if (state.mulCondition != 0)
                OWPathFinder::SetStateArea(layer, areaIndex, state.mulState, switchedOn);
            BuildState(layer, areaIndex, area, state);
        }
        // Puts a switched area back into its initial state once all its states are built.
        if (states.size() > 1) {
            ZEList<OWSector*> switchedOn;
            OWPathFinder::SetStateArea(layer, areaIndex, OWPathFinder::kInitialState, switchedOn);
        }
    }

    void BuildState(uint16_t layer, uint16_t areaIndex, const SDMotionArea& area, const AreaState& state)
    {
        std::vector<Corner> candidates;
        AddCandidates(area.mOutline, Corners::Concave, candidates);
        for (const SDObstacleZone& zone : area.mObstacles)
            if (IsPresent(zone.mulParameter, state.mulState))
                AddCandidates(zone.mOutline, Corners::Convex, candidates);
        std::set<Corner> seen;
        const auto sizeClasses = static_cast<uint16_t>(OWPathFinder::mListHalfDiagonals.size());
        std::vector<OWpathGraphNode> made;
        for (const Corner& corner : candidates) {
            // Outlines may share a corner, and cut points may coincide after rounding; only the
            // first of equal points becomes a node in this state.
            if (!seen.insert(corner).second)
                continue;
            OWpathGraphNode node;
            node.mPosition = ZEGeoPoint2D(corner.first, corner.second);
            bool any = false;
            for (uint16_t s = 0; s < sizeClasses; ++s) {
                Aim(layer, areaIndex, s);
                const ZEGeoVector2D& half = OWPathFinder::mCurrentHalfDiagonal;
                uint8_t mask = 0;
                for (uint8_t p : kPlaces)
                    if (IsFree(area, state.mulState, OWPathFinder::DockingPoint(&node, p, half)))
                        mask |= p;
                // The walk round a node is never tested in play: blunt a corner the box cannot walk round.
                for (uint8_t p : kPlaces) {
                    // When the box cannot get from one free place to the next, the next is
                    // dropped. The mask changes within the loop, so later pairs already treat that
                    // place as missing.
                    const uint8_t q = OWPathFinder::NextDockingPlace(p, true);
                    if ((mask & p) && (mask & q) &&
                        !OWPathFinder::IsReachableGrid(OWPathFinder::DockingPoint(&node, p, half),
                                                       OWPathFinder::DockingPoint(&node, q, half)))
                        mask &= static_cast<uint8_t>(~q);
                }
                if (mask == kUpLeftAndDownRight || mask == kUpRightAndDownLeft)
                    mask = 0;
                // Stored even when it is 0, so that entry s of the list belongs to size class s.
                // The node is dropped only if no class has a place.
                node.marrayPlaces.push_back(mask);
                any = any || mask != 0;
            }
            if (any)
                made.push_back(node);
        }

        auto& nodes = mGraph.mLayers[layer][areaIndex].front();
        // Earlier states of this area have already left their nodes here. If they made 12, index 3
        // in made is node 15 of the area.
        const auto first = static_cast<uint16_t>(nodes.size());
        for (const OWpathGraphNode& node : made) {
            SDGraphNode& out = nodes.emplace_back();
            out.x = static_cast<int16_t>(node.mPosition.x);
            out.y = static_cast<int16_t>(node.mPosition.y);
            out.maubPlaces = node.marrayPlaces;
            out.mulCondition = state.mulCondition;
        }
        // Runs after all nodes are stored, because Link adds link numbers to them. Each pair is
        // tried in both directions, as a link leads one way only, and nodes of different states
        // are never joined.
        for (size_t i = 0; i < made.size(); ++i)
            for (size_t j = 0; j < made.size(); ++j)
                if (i != j)
                    Link(layer, areaIndex, made, i, j, first, state.mulCondition);
    }

    void Link(uint16_t layer, uint16_t areaIndex, const std::vector<OWpathGraphNode>& made, size_t i,
              size_t j, uint16_t first, uint32_t condition)
    {
        const float distance =
            std::hypot(made[j].mPosition.x - made[i].mPosition.x, made[j].mPosition.y - made[i].mPosition.y);
        // Spares distant pairs the grid tests below, up to sixteen per size class.
        if (distance > mfReach)
            return;
        SDGraphLink link;
        // The obstacle number is 0 because each area keeps its nodes in a single obstacle.
        link.mFrom = {layer, areaIndex, 0, static_cast<uint16_t>(first + i)};
        link.mTo = {layer, areaIndex, 0, static_cast<uint16_t>(first + j)};
        link.mfCost = distance;
        link.mulCondition = condition;
        bool any = false;
        const auto sizeClasses = static_cast<uint16_t>(OWPathFinder::mListHalfDiagonals.size());
        for (uint16_t s = 0; s < sizeClasses; ++s) {
            Aim(layer, areaIndex, s);
            const ZEGeoVector2D& half = OWPathFinder::mCurrentHalfDiagonal;
            SDGraphConfiguration c;
            for (uint8_t fp : kPlaces) {
                if (!(made[i].marrayPlaces[s] & fp))
                    continue;
                for (uint8_t tp : kPlaces)
                    if ((made[j].marrayPlaces[s] & tp) &&
                        OWPathFinder::IsReachableGrid(OWPathFinder::DockingPoint(&made[i], fp, half),
                                                      OWPathFinder::DockingPoint(&made[j], tp, half))) {
                        // Entries at the same index form a pair, and the arrival is the union of
                        // the end places. Ways from 1 to 2, 1 to 4 and 8 to 4 give the lists 1, 1,
                        // 8 and 2, 4, 4 with arrival 6.
                        c.maubFrom.push_back(fp);
                        c.maubTo.push_back(tp);
                        c.mubArrival |= tp;
                    }
            }
            if (c.maubFrom.empty()) {
                link.muwConfigurations.push_back(0);
                continue;
            }
            any = true;
            link.muwConfigurations.push_back(Share(c));
        }
        if (!any)
            return;
        // The size before the push below is the number the new link will get, so this must come
        // first.
        mGraph.mLayers[layer][areaIndex].front()[first + i].muwLinks.push_back(
            static_cast<uint16_t>(mGraph.mLinks.size()));
        mGraph.mLinks.push_back(link);
    }

    // Returns the number of an equal configuration if there is one, otherwise adds this one. The
    // key leaves out the no-passage flag, because Link handles empty configurations itself and
    // never passes them here.
    uint16_t Share(const SDGraphConfiguration& c)
    {
        const auto key = std::make_tuple(c.mubArrival, c.maubFrom, c.maubTo);
        auto found = mShared.find(key);
        if (found == mShared.end()) {
            found = mShared.emplace(key, static_cast<uint16_t>(mGraph.mConfigurations.size())).first;
            mGraph.mConfigurations.push_back(c);
        }
        return found->second;
    }

    const SDLevelMap& mMap;
    float mfReach;
    SDPathGraph mGraph;
    std::map<std::tuple<uint8_t, std::vector<uint8_t>, std::vector<uint8_t>>, uint16_t> mShared;
};

// A scratch file that goes with its handle.
struct ScratchFile
{
    std::FILE* mpFile = std::tmpfile();
    ~ScratchFile()
    {
        if (mpFile != nullptr)
            std::fclose(mpFile);
    }
};

}   // namespace

// Gives the graph the map's floors and areas but no nodes. The scratch chunk and Builder both
// start from it, so their layer and area indexes agree.
SDPathGraph SDPathGraphBuilder::Empty(const SDLevelMap& map)
{
    SDPathGraph graph;
    for (const auto& floor : map.mFloors) {
        auto& layer = graph.mLayers.emplace_back();
        for (size_t a = 0; a < floor.size(); ++a)
            layer.emplace_back(1);   // all nodes of an area go into one obstacle
    }
    return graph;
}

// Needs the same map already loaded into the path finder, as MakeForLevel does it; the map alone
// is not enough.
SDPathGraph SDPathGraphBuilder::Make(const SDLevelMap& map, float reach)
{
    return Builder(map, reach).Build();
}

SDPathGraph SDPathGraphBuilder::MakeForLevel(const SDLevelMap& map, uint16_t widthBlocks,
                                             uint16_t heightBlocks, float reach)
{
    SDChunkWriter out;
    out.Begin("STAT", kMotionVersion);
    // The grid part goes before the graph, in the order in which the two loaders below read them.
    // The empty graph supplies the size classes and areas that the questions need.
    map.WriteMotionGridPart(out);
    Empty(map).Write(out);
    out.End();
    ScratchFile scratch;
    if (scratch.mpFile == nullptr)
        throw std::runtime_error("no scratch file for the path graph");
    const auto& bytes = out.GetBytes();
    if (std::fwrite(bytes.data(), 1, bytes.size(), scratch.mpFile) != bytes.size())
        throw std::runtime_error("the scratch file of the path graph cannot be written");
    // The same handle is read next, and C requires a reposition between writing and reading.
    std::rewind(scratch.mpFile);

    // A global count, set to zero before this load and again after the graph is made, so one
    // level's sectors do not add to the next one's.
    gswTotalNumberOfSectors = 0;
    // The grid and the path finder live until the graph is finished; the result holds plain
    // numbers and does not depend on them.
    OWFastFindGrid grid;
    grid.SizeMap(widthBlocks, heightBlocks);
    OWPathFinder pathFinder;
    {
        ZEFile file(scratch.mpFile, true);
        Toolbox::ChunkStart(file, "STAT", kMotionVersion);
        grid.InitializeMotionObstaclesFromProtoStream(file, &pathFinder);
        OWPathFinder::InitializeGraphFromProtoStream(file);
        Toolbox::ChunkEnd(file);
    }
    // These two steps follow the loading and precede Make, whose questions need the grid and the
    // path finder ready.
    grid.Finalize();
    OWPathFinder::Initialize();
    SDPathGraph graph = Make(map, reach);
    gswTotalNumberOfSectors = 0;
    constexpr size_t kMostRecords = 0xFFFF;
    // The file counts links, configurations and nodes in 16 bits, and Builder has already cut its
    // numbers to that width, so a larger graph is refused here instead of being returned with
    // wrapped numbers.
    if (graph.mLinks.size() > kMostRecords || graph.mConfigurations.size() > kMostRecords)
        throw std::runtime_error("the path graph has more links than it can number");
    for (const auto& layer : graph.mLayers)
        for (const auto& area : layer)
            for (const auto& nodes : area)
                if (nodes.size() > kMostRecords)
                    throw std::runtime_error("an area of the path graph has more nodes than it can number");
    return graph;
}
