/*
 * Builds the route graph from the level stream and then sorts its nodes, links and obstacle zones
 * into active and inactive lists as the area states change. Nodes, links and configurations refer
 * to each other by index in the stream, and the indexes become pointers as soon as the tables they
 * point into stand. A change of state moves pointers between twin lists and neither creates nor
 * frees a record. The motion layers must be in place before the graph is read, and the states are
 * applied only after that. All of this is static data shared with the search, so the worker must
 * not be searching while it changes.
 */
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <algorithm>

namespace {

constexpr int kBitsPerField = 2;
constexpr unsigned kStateBits = 32;

// A chunk cut short is fatal at its end in any case; stopping at the first missing field keeps the
// reader from building tables out of the zeros it would read past the end.
template <typename T> T Read(ZEFile& file)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside chunk \"%s\" !", "STAT");
    return value;
}

// The search trusts the graph's numbers: an index past its table would read outside the graph's records,
// and a count that does not match the size classes or the grid's areas would be read the same way.
[[noreturn]] void Damaged(const char* what)
{
    ZEError(true, __FILE__, __LINE__, "VERBOTEN : The path graph of the level is damaged (%s) !", what);
    // Keeps the promise of [[noreturn]] should the error call come back; the callers go straight
    // on to use the index or count they have just tested.
    std::abort();
}

// The least that one record of each kind takes in the stream: a node without places or links, a link
// without configurations, a configuration of no passage.
constexpr int64_t kNodeBytes = 2 + 4 + 4 + 4 + 4 + 2;
// Two node references of four 16-bit indexes each, the cost, the condition and the count of
// configurations: 26 bytes.
constexpr int64_t kLinkBytes = 8 + 8 + 4 + 4 + 2;
constexpr int64_t kConfigurationBytes = 1;

// A count of records that must all still be in the stream, each of at least the given size.
uint16_t ReadCount(ZEFile& file, int64_t bytesEach, const char* what)
{
    const auto count = Read<uint16_t>(file);
    // The product is formed in 64 bits and cannot overflow. The position is already behind the
    // count itself, so 1000 links of 26 bytes need 26000 bytes still to come. Testing here keeps a
    // false count from sizing an array.
    if (count * bytesEach > int64_t{file.GetSize()} - file.GetPosition())
        Damaged(what);
    return count;
}

// Every bit of the condition must be set in the state; further bits of the state do not matter.
// Condition 0110 fails on state 0101, since only 0100 is common to both. A condition of 0 is met
// by any state.
bool IsMet(uint32_t condition, uint32_t state)
{
    return (condition & state) == condition;
}

// Moves the links whose condition the state no longer meets to the inactive list, and back.
void UpdateLinks(OWpathGraphNode& node, uint32_t state)
{
    auto& active = node.mListLinks;
    auto& inactive = node.mListInactiveLinks;
    // Erasing yields the next link, so the iterator advances only when the link stays.
    for (auto it = active.begin(); it != active.end();) {
        if (IsMet((*it)->mulCondition, state)) {
            ++it;
        } else {
            inactive.push_back(*it);
            it = active.erase(it);
        }
    }
    // Links that the first loop has just moved here are tested again, found unmet and left. Links
    // that come back go to the end of the active list, so its order can change with the states.
    for (auto it = inactive.begin(); it != inactive.end();) {
        if (IsMet((*it)->mulCondition, state)) {
            active.push_back(*it);
            it = inactive.erase(it);
        } else {
            ++it;
        }
    }
}

// The link and configuration indexes of the stream, kept until their tables have been read.
struct PendingLink
{
    // One index for each size class, in the order of the size classes.
    std::vector<uint16_t> mConfigurations;
};

}   // namespace

// Appends to the static tables, so they must be empty when a level is read. Each node and link
// starts in its active list whatever its condition; the sorting is left to Initialize.
void OWPathFinder::InitializeGraphFromProtoStream(ZEFile& stream)
{
    constexpr int64_t kHalfDiagonalBytes = 8;
    const auto sizeClasses = ReadCount(stream, kHalfDiagonalBytes, "size classes");
    for (uint16_t s = 0; s < sizeClasses; ++s) {
        const auto hx = Read<float>(stream);
        const auto hy = Read<float>(stream);
        mListHalfDiagonals.emplace_back(hx, hy);
        // The actor kinds size their move boxes from the grid's copy.
        if (mlpFastFindGrid)
            mlpFastFindGrid->marrayHalfDiagonals.InsertLast(ZEGeoVector2D(hx, hy));
    }

    const auto layers = Read<uint16_t>(stream);
    // Graph and motion areas are later addressed by the same layer and area numbers, so both must
    // have the same shape.
    if (layers != mlpListMoveLayers.size())
        Damaged("layer count");
    std::vector<std::pair<OWpathGraphNode*, std::vector<uint16_t>>> nodeLinks;
    for (uint16_t l = 0; l < layers; ++l) {
        OWpathGraphLayer& layer = mListPathGraphLayers.emplace_back();
        OWpathGraphLayer& alternative = mListAlternativePathGraphLayers.emplace_back();
        std::vector<uint32_t>& states = marrayStates.emplace_back();
        const auto areas = Read<uint16_t>(stream);
        if (areas != mlpListMoveLayers[l].size())
            Damaged("area count");
        for (uint16_t a = 0; a < areas; ++a) {
            OWpathGraphArea& area = layer.emplace_back();
            OWpathGraphArea& alternativeArea = alternative.emplace_back();
            // Only a placeholder: until Initialize has run, the lists do not yet follow the state.
            states.push_back(0);
            const auto obstacles = ReadCount(stream, 2, "obstacle count");
            for (uint16_t o = 0; o < obstacles; ++o) {
                OWpathGraphObstacle& nodes = area.emplace_back();
                // An empty twin for every obstacle, so that one index finds both its active and
                // its inactive nodes.
                alternativeArea.emplace_back();
                ++slAllocatedObstacles;
                ++slAllocatedAltObstacles;
                const auto count = ReadCount(stream, kNodeBytes, "node count");
                // The block never grows, and a growing listAllNodes moves only the owning
                // pointers, so the node addresses handed out below stay valid.
                auto& block = listAllNodes.emplace_back(std::make_unique<OWpathGraphNode[]>(count));
                for (uint16_t n = 0; n < count; ++n) {
                    OWpathGraphNode& node = block[n];
                    nodes.push_back(&node);
                    const auto places = ReadCount(stream, 1, "place masks");
                    if (places != sizeClasses)
                        Damaged("place masks");
                    for (uint16_t p = 0; p < places; ++p)
                        node.marrayPlaces.push_back(Read<uint8_t>(stream));
                    const auto readVector = [&stream] {
                        // Two statements fix the order of the reads; as arguments of one call, x
                        // and y could be read in either order.
                        const auto x = static_cast<float>(Read<int16_t>(stream));
                        const auto y = static_cast<float>(Read<int16_t>(stream));
                        return ZEGeoVector2D(x, y);
                    };
                    node.mPosition = readVector();
                    node.mWedgeB = readVector();
                    node.mWedgeA = readVector();
                    node.mulCondition = Read<uint32_t>(stream);
                    auto& links = nodeLinks.emplace_back(&node, std::vector<uint16_t>()).second;
                    const auto linkCount = ReadCount(stream, 2, "link index");
                    for (uint16_t k = 0; k < linkCount; ++k)
                        links.push_back(Read<uint16_t>(stream));
                }
            }
        }
    }

    // Resolves a reference by its place in the active lists. This holds only while all nodes still
    // stand there in the order of the stream, that is before any state is applied.
    const auto readNode = [&stream] {
        const auto l = Read<uint16_t>(stream);
        const auto a = Read<uint16_t>(stream);
        const auto o = Read<uint16_t>(stream);
        const auto n = Read<uint16_t>(stream);
        // Each index is tested before it is used to reach the next level, so the order of these
        // tests matters.
        if (l >= mListPathGraphLayers.size() || a >= mListPathGraphLayers[l].size() ||
            o >= mListPathGraphLayers[l][a].size() || n >= mListPathGraphLayers[l][a][o].size())
            Damaged("node reference");
        return mListPathGraphLayers[l][a][o][n];
    };
    const auto linkCount = ReadCount(stream, kLinkBytes, "link count");
    // Allocated once at full size, because nodes keep plain pointers into this array. The
    // configurations below are held the same way.
    pAllLinks = std::make_unique<OWpathGraphLink[]>(linkCount);
    std::vector<PendingLink> pending(linkCount);
    for (uint16_t i = 0; i < linkCount; ++i) {
        OWpathGraphLink& link = pAllLinks[i];
        link.mlpTo = readNode();
        link.mlpFrom = readNode();
        link.mfCost = Read<float>(stream);
        link.mulCondition = Read<uint32_t>(stream);
        const auto configurations = ReadCount(stream, 2, "link configurations");
        if (configurations != sizeClasses)
            Damaged("link configurations");
        for (uint16_t c = 0; c < configurations; ++c)
            pending[i].mConfigurations.push_back(Read<uint16_t>(stream));
    }

    const auto configurationCount = ReadCount(stream, kConfigurationBytes, "configuration count");
    pAllLinkConfigurations = std::make_unique<OWpathGraphLinkConfiguration[]>(configurationCount);
    for (uint16_t i = 0; i < configurationCount; ++i) {
        OWpathGraphLinkConfiguration& configuration = pAllLinkConfigurations[i];
        configuration.mubMarker = Read<uint8_t>(stream);
        // Such a record is its marker alone. Reading on would take the bytes of the next
        // configuration.
        if (configuration.mubMarker == OWpathGraphLinkConfiguration::kNoPassage)
            continue;
        configuration.mubArrivalPlaces = Read<uint8_t>(stream);
        const auto from = ReadCount(stream, 1, "place pairs");
        for (uint16_t p = 0; p < from; ++p)
            configuration.mListFromPlaces.push_back(Read<uint8_t>(stream));
        const auto to = ReadCount(stream, 1, "place pairs");
        // The places are pairs by position: from 1, 4 and to 2, 8 mean the moves 1 to 2 and 4 to
        // 8. Lists of unequal length would leave a place without its partner.
        if (to != from)
            Damaged("place pairs");
        for (uint16_t p = 0; p < to; ++p)
            configuration.mListToPlaces.push_back(Read<uint8_t>(stream));
    }

    for (uint16_t i = 0; i < linkCount; ++i) {
        for (uint16_t index : pending[i].mConfigurations) {
            if (index >= configurationCount)
                Damaged("configuration index");
            OWpathGraphLinkConfiguration* configuration = &pAllLinkConfigurations[index];
            // The marker is turned into a null here, so users of a link test the pointer. The
            // entry is added even then, since the position in the list is the size class.
            pAllLinks[i].mListConfigurations.push_back(
                configuration->mubMarker == OWpathGraphLinkConfiguration::kNoPassage ? nullptr
                                                                                     : configuration);
        }
    }
    for (auto& [node, links] : nodeLinks) {
        for (uint16_t index : links) {
            // A link that leaves another node would send the walk back along a found route to a node
            // the search never reached by it, following stale parent links, possibly round for ever.
            if (index >= linkCount || pAllLinks[index].mlpFrom != node)
                Damaged("link index");
            node->mListLinks.push_back(&pAllLinks[index]);
        }
    }

    // The serials the grid's reader gave the motion chunk's zones: each area, then its obstacle zones.
    uint16_t serial = 0;
    for (const OWmotionLayer& layer : mlpListMoveLayers) {
        for (size_t a = 0; a < layer.size(); ++a) {
            // Only the areas are entered. If the first area has three obstacle zones, it gets
            // serial 0 and the next area serial 4. The serial runs on through the layers while the
            // area index starts again in each. The zones are counted before any is switched off,
            // which would shorten the lists.
            mListSectorConversion.emplace_back(serial, static_cast<uint16_t>(a));
            serial = static_cast<uint16_t>(serial + 1 + layer[a]->mlistObstacleSectors.Size());
        }
    }
}

// The answer is an index within the area's own layer, which the caller must know. The serial of an
// obstacle zone is not in the table; a serial that is not found is reported and gives 0.
uint16_t OWPathFinder::ConvertSector(uint16_t serial)
{
    for (const auto& [first, area] : mListSectorConversion)
        if (first == serial)
            return area;
    ZEError(false, __FILE__, __LINE__, "ConvertSector failed (sector %d)", static_cast<int>(serial));
    return 0;
}

void OWPathFinder::Initialize()
{
    // Every two-bit field starts as 01. A condition that asks for the upper bit of a field is
    // therefore unmet at first, and its node, link or zone is switched off by the next call.
    InitializeAllStates(kInitialState);
    SetStatesAll();
}

// Writes the state words only; the lists follow when SetStatesAll applies them.
void OWPathFinder::InitializeAllStates(uint32_t state)
{
    for (auto& layer : marrayStates)
        std::fill(layer.begin(), layer.end(), state);
}

void OWPathFinder::SetStatesAll()
{
    // SetStateArea needs a list to add to; what it collects here is dropped.
    ZEList<OWSector*> switchedOn;
    for (size_t l = 0; l < marrayStates.size(); ++l)
        for (size_t a = 0; a < marrayStates[l].size(); ++a)
            SetStateArea(static_cast<uint16_t>(l), static_cast<uint16_t>(a), marrayStates[l][a], switchedOn);
}

// An area that does not exist gives 0, which is also the state of every area after MergeStates.
uint32_t OWPathFinder::GetState(uint16_t layer, uint16_t area)
{
    if (layer >= marrayStates.size() || area >= marrayStates[layer].size())
        return 0;
    return marrayStates[layer][area];
}

// Stores the state and sorts the area's nodes, links and obstacle zones by it. The result tells
// only whether an obstacle zone was switched, not whether nodes or links moved. Zones switched on
// are added to the caller's list, which is not cleared first.
bool OWPathFinder::SetStateArea(uint16_t layer, uint16_t area, uint32_t state, ZEList<OWSector*>& switchedOn)
{
    if (layer >= mListPathGraphLayers.size() || area >= mListPathGraphLayers[layer].size())
        return false;
    marrayStates[layer][area] = state;
    OWpathGraphArea& nodes = mListPathGraphLayers[layer][area];
    OWpathGraphArea& inactiveNodes = mListAlternativePathGraphLayers[layer][area];
    for (size_t o = 0; o < nodes.size(); ++o) {
        OWpathGraphObstacle& active = nodes[o];
        OWpathGraphObstacle& inactive = inactiveNodes[o];
        // From the last to the first, so that what moves keeps its order among those that stay.
        const OWpathGraphObstacle wereInactive = inactive;
        // Counting down keeps the remaining indexes valid when an entry is erased. The copy of the
        // inactive list was taken before this loop, so a node switched off here is not looked at
        // again below.
        for (size_t i = active.size(); i-- > 0;) {
            OWpathGraphNode* node = active[i];
            if (IsMet(node->mulCondition, state)) {
                UpdateLinks(*node, state);
            } else {
                inactive.push_back(node);
                active.erase(active.begin() + static_cast<ptrdiff_t>(i));
            }
        }
        for (size_t i = wereInactive.size(); i-- > 0;) {
            OWpathGraphNode* node = wereInactive[i];
            if (!IsMet(node->mulCondition, state))
                continue;
            active.push_back(node);
            // The search always succeeds: the copy holds nodes that were in this list, and the
            // first loop only added to it.
            inactive.erase(std::find(inactive.begin(), inactive.end(), node));
            // The links of a node that is switched off are left as they are, so they must be
            // brought up to the current state when it returns.
            UpdateLinks(*node, state);
        }
    }

    bool changed = false;
    // The nodes and links have been sorted by now; without a motion area there are just no zones
    // to switch.
    if (layer >= mlpListMoveLayers.size() || area >= mlpListMoveLayers[layer].size())
        return false;
    OWmotionArea& motion = *mlpListMoveLayers[layer][area];
    OWmotionArea& twin = *mlpListAlternativeMoveLayers[layer][area];
    ZEList<OWSector*> staying;
    for (OWSector* zone : motion.mlistObstacleSectors) {
        if (IsMet(zone->mulParameter, state)) {
            staying.InsertLast(zone);
            continue;
        }
        zone->mbActive = false;
        // The grid keeps lines of its own for the zone, which must be switched together with the
        // flag.
        if (mlpFastFindGrid)
            mlpFastFindGrid->SetLineForMotionSectorActive(false, layer, zone);
        twin.mlistObstacleSectors.InsertLast(zone);
        changed = true;
    }
    // The zones just switched off are unmet and stay where they went.
    ZEList<OWSector*> stayingOff;
    for (OWSector* zone : twin.mlistObstacleSectors) {
        if (!IsMet(zone->mulParameter, state)) {
            stayingOff.InsertLast(zone);
            continue;
        }
        zone->mbActive = true;
        if (mlpFastFindGrid)
            mlpFastFindGrid->SetLineForMotionSectorActive(true, layer, zone);
        staying.InsertLast(zone);
        switchedOn.InsertLast(zone);
        changed = true;
    }
    // Both lists are replaced only now because the loops above were running over them. Zones that
    // came back stand behind those that stayed.
    motion.mlistObstacleSectors = staying;
    twin.mlistObstacleSectors = stayingOff;
    return changed;
}

// Flips one field between 01 and 10; there is no way to ask for a particular value. Calling it
// twice with the same field restores the state.
bool OWPathFinder::SetStateAreaField(uint16_t layer, uint16_t area, uint16_t field,
                                     ZEList<OWSector*>& switchedOn)
{
    if (layer >= marrayStates.size() || area >= marrayStates[layer].size())
        return false;
    // The lower bit of the field: field 1 gives 4. If that bit is set, adding it turns 0100 into
    // 1000; if not, subtracting it turns 1000 into 0100. Nothing carries into a neighbouring field
    // as long as each holds 01 or 10. Field numbers from 16 on wrap round to the first fields.
    const uint32_t bit = 1u << ((kBitsPerField * field) % kStateBits);
    const uint32_t state = marrayStates[layer][area];
    return SetStateArea(layer, area, (state & bit) != 0 ? state + bit : state - bit, switchedOn);
}

// The same flip for an area named by its serial in the motion chunk; the layer must be the one
// that holds it.
bool OWPathFinder::SetStateSector(uint16_t layer, uint16_t serial, uint16_t field,
                                  ZEList<OWSector*>& switchedOn)
{
    return SetStateAreaField(layer, ConvertSector(serial), field, switchedOn);
}

// Returns the switched-off nodes to the active lists together with their inactive links, and sets
// all states to 0. The obstacle zones are not touched. The lists then follow no state until one is
// set and applied anew.
void OWPathFinder::MergeStates()
{
    for (auto& layer : marrayStates)
        std::fill(layer.begin(), layer.end(), 0u);
    for (size_t l = 0; l < mListAlternativePathGraphLayers.size(); ++l) {
        for (size_t a = 0; a < mListAlternativePathGraphLayers[l].size(); ++a) {
            for (size_t o = 0; o < mListAlternativePathGraphLayers[l][a].size(); ++o) {
                OWpathGraphObstacle& inactive = mListAlternativePathGraphLayers[l][a][o];
                OWpathGraphObstacle& active = mListPathGraphLayers[l][a][o];
                for (size_t i = inactive.size(); i-- > 0;) {
                    OWpathGraphNode* node = inactive[i];
                    active.push_back(node);
                    node->mListLinks.insert(node->mListLinks.end(), node->mListInactiveLinks.begin(),
                                            node->mListInactiveLinks.end());
                    node->mListInactiveLinks.clear();
                }
                // Emptied only after the loop, which still reads the nodes by index.
                inactive.clear();
            }
        }
    }
}

// Takes over the area records but not the zones they point to. The grid is only borrowed and may
// be null; otherwise it must live as long as states are being changed.
void OWPathFinder::SetObstacles(OWFastFindGrid* grid, std::vector<OWmotionLayer> moveLayers,
                                std::vector<OWmotionLayer> alternativeMoveLayers)
{
    mlpFastFindGrid = grid;
    mlpListMoveLayers = std::move(moveLayers);
    mlpListAlternativeMoveLayers = std::move(alternativeMoveLayers);
}

// The counts go down first, while the lists still tell how many obstacles there are.
void OWPathFinder::FreeGraph()
{
    for (const OWpathGraphLayer& layer : mListPathGraphLayers)
        for (const OWpathGraphArea& area : layer)
            slAllocatedObstacles -= static_cast<int32_t>(area.size());
    for (const OWpathGraphLayer& layer : mListAlternativePathGraphLayers)
        for (const OWpathGraphArea& area : layer)
            slAllocatedAltObstacles -= static_cast<int32_t>(area.size());
    // The lists hold plain pointers into the record blocks, so they go before the blocks do. The
    // worker must have ended its search, as it reads the same records.
    mListPathGraphLayers.clear();
    mListAlternativePathGraphLayers.clear();
    listAllNodes.clear();
    pAllLinks.reset();
    pAllLinkConfigurations.reset();
    marrayStates.clear();
    mlpListMoveLayers.clear();
    mlpListAlternativeMoveLayers.clear();
    mListSectorConversion.clear();
    mListOpenNodes.clear();
    mListHalfDiagonals.clear();
    // These pointed into the lists and blocks just freed and must not outlast them.
    mlpCurrentPathGraphArea = nullptr;
    mlpCurrentMotionArea = nullptr;
    mlpEndNode = nullptr;
    mPath.Destroy();
}
