#include "game/map/OWFastFindGrid.h"

#include "game/level/OWEngine.h"
#include "game/map/OWGate.h"
#include "game/map/OWLine.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWMask.h"
#include "game/map/OWPatch.h"
#include "game/map/OWPoint.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSectorScript.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"

#include <cmath>
#include <limits>

OWFastFindGrid* OWFastFindGrid::mpFastFindGrid = nullptr;
const ZEGeoVector2D OWFastFindGrid::mvGridsetDiagonal(kBlockSize, kBlockSize);

namespace {

// Boundary lines and corner points of the walkable areas and obstacle zones.
constexpr float kRepulsiveCore = 0.0f;
constexpr float kRepulsiveWidth = 5.0f;
constexpr uint16_t kMaxListLength = std::numeric_limits<uint16_t>::max();
constexpr unsigned int kPolygonMinimum = 3;
// The edges of zones of the kind that no zone class sets.
constexpr uint32_t kZoneEdgeLineKind = 0x808;

// The block of a coordinate: truncated to a signed 16-bit pixel, anything outside that range (NaN
// included) counting as negative, then clamped to the count of blocks.
uint16_t BlockOf(float coordinate, uint16_t count)
{
    if (count == 0)
        return 0;
    if (!(coordinate > -32769.0f && coordinate < 32768.0f))
        return 0;
    const int pixel = static_cast<int>(coordinate);   // toward zero
    if (pixel < 0)
        return 0;
    const int block = pixel >> OWFastFindGrid::kBlockShift;
    return static_cast<uint16_t>(block >= count ? count - 1 : block);
}

template <typename T> OWgridSpan<T> MakeSpan(std::vector<T*>& pool, const ZEArray<T*>& list)
{
    OWgridSpan<T> span;
    span.muwCount = static_cast<uint16_t>(list.Size());
    if (span.muwCount > 0) {
        // The pool was reserved to its full size, so earlier spans stay valid.
        span.mpFirst = pool.data() + pool.size();
        pool.insert(pool.end(), list.begin(), list.end());
    }
    return span;
}

}   // namespace

OWFastFindGrid::OWFastFindGrid()
{
    for (SightCacheSlot& slot : mSightCache)
        slot.mbValid = false;
    mpFastFindGrid = this;
}

OWFastFindGrid::~OWFastFindGrid()
{
    // The default ground is made by the sight-obstacle chunk, which a level may lack.
    if (marrayProjectionAreas.Size() > 0)
        delete marrayProjectionAreas.Get(0);
    for (OWgridLayer& layer : mLayers) {
        for (OWPoint* point : layer.marrayPoints)
            delete point;
        for (OWLine* line : layer.marrayLines)
            delete line;
        for (OWMask* mask : layer.marrayMasks)
            delete mask;
        for (OWSightObstacle* obstacle : layer.marrayObstacles)
            delete obstacle;
        for (OWPatch* patch : layer.marrayPatches)
            delete patch;
    }
    // Material zones of a level that ended before its finalisation, which no obstacle named.
    for (OWSectorMaterial* material : marrayMaterials)
        if (GetSectorBySerial(material->GetSerial()) != material)
            delete material;
    for (OWSector* sector : marraySectors)
        delete sector;
    for (OWGate* gate : marrayGates)
        delete gate;
    for (OWlinkGate* link : glistAllGateLinks)
        delete link;
    glistAllGateLinks.Destroy();
    if (mpFastFindGrid == this)
        mpFastFindGrid = nullptr;
}

bool OWFastFindGrid::SizeMap(uint16_t width, uint16_t height)
{
    // A map of no column would have no cell for any point to fall into, and a stored height past 16 bits
    // would wrap: either way every later look-up would read outside the cells.
    if (width == 0)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A map must be at least one block wide !");
    if (height > std::numeric_limits<uint16_t>::max() - kExtraRows)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A map of %u blocks is too high !",
                static_cast<unsigned>(height));
    muwWidth = width;
    muwHeight = static_cast<uint16_t>(height + kExtraRows);
    mboxMap = ZEGeoBoundingBox2D(0.0f, 0.0f, kBlockSize * width - 1.0f, kBlockSize * height - 1.0f);
    return true;
}

void OWFastFindGrid::SetLayerCount(uint16_t layers)
{
    // Buildings and their occupants stand on the top floor, L - 1: with no floor that layer would be
    // 0xFFFF, far past the layers. A floor read before the map is sized, or a second time, would
    // size the block lists wrongly.
    if (layers == 0)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A level must have at least one floor !");
    if (muwWidth == 0)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The floors are read before the map is sized !");
    if (mbFinalized || !mLayers.empty())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The floors of a level are read twice !");
    muwLayerCount = layers;
    mLayers.resize(static_cast<size_t>(layers) + 1);
    mBuildBlocks.resize(GetCellCount());
}

// A feature entered after the cells are fixed, before they are sized or above the extra layer would be
// written outside the build lists.
void OWFastFindGrid::CheckLayer(uint16_t layer, const char* what) const
{
    if (mbFinalized)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s added to a finalized grid !", what);
    if (mLayers.empty())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s read before the floors of the level !", what);
    if (layer > muwLayerCount)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s on layer %u of a level of %u floors !", what,
                static_cast<unsigned>(layer), static_cast<unsigned>(muwLayerCount));
}

// The fixed lists count their features in 16 bits: a longer list would lose its tail at finalisation.
template <class T> void OWFastFindGrid::AppendChecked(ZEArray<T*>& list, T* feature, const char* what)
{
    if (list.Size() >= kMaxListLength)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Too many %s in one place of the map !", what);
    list.InsertLast(feature);
}

OWgridBlockTemp& OWFastFindGrid::GetBuildBlock(uint16_t column, uint16_t row, uint16_t layer)
{
    return mBuildBlocks[GetCellIndex(column, row, layer)];
}

uint16_t OWFastFindGrid::GetColumn(float x) const
{
    return BlockOf(x, muwWidth);
}

uint16_t OWFastFindGrid::GetRow(float y) const
{
    return BlockOf(y, muwHeight);
}

ZEGeoBoundingBox2D OWFastFindGrid::GetBlockBox(uint16_t column, uint16_t row)
{
    const ZEGeoPoint2D corner(kBlockSize * column, kBlockSize * row);
    return {corner, corner + mvGridsetDiagonal};
}

void OWFastFindGrid::AddPoint(OWPoint* point, uint16_t layer, bool layerList)
{
    CheckLayer(layer, "A point");
    if (layerList)
        AppendChecked(mLayers[layer].marrayPoints, point, "points");
    AppendChecked(GetBuildBlock(GetColumn(point->x), GetRow(point->y), layer).marrayPoints, point, "points");
}

void OWFastFindGrid::AddLine(OWLine* line, uint16_t layer, bool layerList)
{
    CheckLayer(layer, "A line");
    if (layerList)
        AppendChecked(mLayers[layer].marrayLines, line, "lines");
    const uint16_t firstColumn = GetColumn(line->GetXMin());
    const uint16_t lastColumn = GetColumn(line->GetXMax());
    const uint16_t firstRow = GetRow(line->GetYMin());
    const uint16_t lastRow = GetRow(line->GetYMax());
    for (uint16_t row = firstRow; row <= lastRow; ++row)
        for (uint16_t column = firstColumn; column <= lastColumn; ++column)
            if (line->IsIntersecting(GetBlockBox(column, row)))
                AppendChecked(GetBuildBlock(column, row, layer).marrayLines, line, "lines");
}

void OWFastFindGrid::AddSector(OWSector* sector, uint16_t layer, bool layerList)
{
    const uint16_t serial = sector->GetSerial();
    // The pickings answer serials as signed 16-bit values: a higher one would read as "no zone".
    if (serial > kMaxSerial)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Sector serial %u is beyond the sector table !",
                static_cast<unsigned>(serial));
    CheckLayer(layer, "A sector");
    if (marraySectors.Size() < static_cast<unsigned int>(serial) + 1u) {
        while (marraySectors.Size() < serial)
            marraySectors.InsertLast(nullptr);
        marraySectors.InsertLast(sector);
    } else {
        marraySectors.Set(sector, serial);
    }
    if (sector->Size() == 0)
        return;
    if (layerList)
        AppendChecked(mLayers[layer].marraySectors, sector, "sectors");
    const ZEGeoBoundingBox2D& box = sector->GetBoundingBox();
    const uint16_t firstColumn = GetColumn(box.GetMin().x);
    const uint16_t lastColumn = GetColumn(box.GetMax().x);
    const uint16_t firstRow = GetRow(box.GetMin().y);
    const uint16_t lastRow = GetRow(box.GetMax().y);
    for (uint16_t row = firstRow; row <= lastRow; ++row)
        for (uint16_t column = firstColumn; column <= lastColumn; ++column)
            if (sector->IsIntersecting(GetBlockBox(column, row)))
                AppendChecked(GetBuildBlock(column, row, layer).marraySectors, sector, "sectors");
}

void OWFastFindGrid::AddSectorLines(OWSector* sector, uint16_t layer, bool layerList)
{
    const unsigned int count = sector->Size();
    const bool walkable = sector->HasKind(OWsectorType::Walkable);
    for (unsigned int i = 0; i < count; ++i) {
        // Edge i runs from the vertex before i to vertex i, so the first edge closes the outline.
        const ZEGeoPoint2D& from = sector->Get(i == 0 ? count - 1 : i - 1);
        const ZEGeoPoint2D& to = sector->Get(i);
        OWLine* line = nullptr;
        if (sector->HasKind(OWsectorType::Motion)) {
            auto* repulsive = new OWRepulsiveLine(from, to, kRepulsiveCore, kRepulsiveWidth);
            repulsive->muwMotionArea = sector->GetSerial();
            if (walkable)
                repulsive->mKind.Set(OWlineType::Walkable);
            // A repeated vertex makes a line of no length: it stays in the lists, where saved line
            // references count it, but never deviates anybody.
            repulsive->InitializeNormal();
            line = repulsive;
        } else if (sector->HasKind(OWsectorType::Reserved10000)) {
            line = new OWLine(from, to, OWlineTypes::FromBits(kZoneEdgeLineKind));
            line->mpSector = sector;
        } else if (sector->HasKind(OWsectorType::Script)) {
            auto* script = new OWLineScript();
            script->p0 = from;
            script->p1 = to;
            script->mKind = {OWlineType::Script, OWlineType::MaterialA};
            // Script and patch lines know their zone through their own fields; the zone of the base,
            // which the zone-lines query follows, is only that of plain boundary lines.
            script->mpScriptSector = static_cast<OWSectorScript*>(sector);
            line = script;
        } else if (sector->HasKind(OWsectorType::Material)) {
            line = new OWLine(from, to, {OWlineType::MaterialA, OWlineType::MaterialB});
            line->mpSector = sector;
        } else if (sector->HasKind(OWsectorType::Patch) && !sector->HasKind(OWsectorType::Pickable)) {
            auto* patchLine = new OWLinePatch();
            patchLine->p0 = from;
            patchLine->p1 = to;
            patchLine->mKind = {OWlineType::Patch, OWlineType::MaterialA};
            if (walkable)
                patchLine->mKind.Set(OWlineType::Walkable);
            // A patch's own zones know their patch; a trigger zone of another class gives none.
            if (const auto* patchZone = dynamic_cast<const OWSectorPatch*>(sector))
                patchLine->mpPatch = patchZone->mpPatch;
            line = patchLine;
        }
        if (!line)
            continue;
        line->mbActive = sector->IsActive();
        AddLine(line, layer, layerList);
    }
}

void OWFastFindGrid::AddSectorPoints(OWSector* sector, uint16_t layer, bool)
{
    const unsigned int count = sector->Size();
    if (count < kPolygonMinimum)
        return;
    const bool walkable = sector->HasKind(OWsectorType::Walkable);
    for (unsigned int k = 1; k <= count; ++k) {
        const unsigned int i = k % count;
        const ZEGeoPoint2D& before = sector->Get((i + count - 1) % count);
        const ZEGeoPoint2D& corner = sector->Get(i);
        const ZEGeoPoint2D& after = sector->Get((i + 1) % count);
        const ZEGeoVector2D u(before, corner);
        const ZEGeoVector2D w(corner, after);
        const float turn = u.Det(w, 1.0f);
        if (walkable ? turn < 0.0f : turn > 0.0f) {
            auto* point = new OWRepulsivePoint(corner, kRepulsiveCore, kRepulsiveWidth);
            point->SetActionField(u.GetNormal(false, 1.0f), w.GetNormal(false, 1.0f));
            AddPoint(point, layer, true);
        }
    }
}

void OWFastFindGrid::AddObstacle(OWSightObstacle* obstacle, uint16_t, bool layerList)
{
    CheckLayer(0, "A sight obstacle");
    if (layerList)
        AppendChecked(mLayers[0].marrayObstacles, obstacle, "sight obstacles");
    const ZEGeoVector3D low = obstacle->mBox3D.GetMin();
    const ZEGeoVector3D high = obstacle->mBox3D.GetMax();
    const uint16_t firstColumn = GetColumn(low.x);
    const uint16_t lastColumn = GetColumn(high.x);
    const uint16_t firstRow = GetRow(low.y);
    const uint16_t lastRow = GetRow(high.y);
    for (uint16_t row = firstRow; row <= lastRow; ++row)
        for (uint16_t column = firstColumn; column <= lastColumn; ++column)
            if (obstacle->mPolygon.IsIntersecting(GetBlockBox(column, row)))
                AppendChecked(GetBuildBlock(column, row, 0).marrayObstacles, obstacle, "sight obstacles");
}

void OWFastFindGrid::AddMask(OWMask* mask, uint16_t layer, bool layerList)
{
    CheckLayer(layer, "A mask");
    if (layerList)
        AppendChecked(mLayers[layer].marrayMasks, mask, "masks");
    const ZEGeoBoundingBox2D& box = mask->mboxBounds;
    const uint16_t firstColumn = GetColumn(box.GetMin().x);
    const uint16_t lastColumn = GetColumn(box.GetMax().x);
    const uint16_t firstRow = GetRow(box.GetMin().y);
    const uint16_t lastRow = GetRow(box.GetMax().y);
    for (uint16_t row = firstRow; row <= lastRow; ++row)
        for (uint16_t column = firstColumn; column <= lastColumn; ++column)
            AppendChecked(GetBuildBlock(column, row, layer).marrayMasks, mask, "masks");
}

void OWFastFindGrid::AddPatch(OWPatch* patch, uint16_t layer, bool layerList)
{
    CheckLayer(layer, "A patch");
    marrayPatches.InsertLast(patch);
    if (layerList)
        AppendChecked(mLayers[layer].marrayPatches, patch, "patches");
    for (OWSector* zone : patch->mlistFirstZones)
        AddSector(zone, layer, true);
    for (OWSector* zone : patch->mlistSecondZones)
        AddSector(zone, layer, true);
    if (OWSectorPatch* trigger = patch->mpTriggerZone) {
        AddSector(trigger, layer, true);
        if (trigger->HasKind(OWsectorType::Trigger))
            AddSectorLines(trigger, layer, true);
    }
    // The second trigger zone is in no cell; the grid keeps it all the same.
    if (patch->mpSecondTriggerZone)
        AdoptSector(patch->mpSecondTriggerZone);
}

void OWFastFindGrid::AddReinforcementDoor(OWDoor* door)
{
    marrayReinforcementDoors.InsertLast(door);
    marrayGates.InsertLast(door);
}

void OWFastFindGrid::AdoptSector(OWSector* sector)
{
    mUnlistedSectors.emplace_back(sector);
}

void OWFastFindGrid::Finalize()
{
    if (mbFinalized)
        return;
    // Without floors there would be no cells for the queries to read.
    if (mLayers.empty())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level has no floors !");
    size_t points = 0, lines = 0, sectors = 0, obstacles = 0, masks = 0;
    for (const OWgridBlockTemp& block : mBuildBlocks) {
        points += block.marrayPoints.Size();
        lines += block.marrayLines.Size();
        sectors += block.marraySectors.Size();
        obstacles += block.marrayObstacles.Size();
        masks += block.marrayMasks.Size();
    }
    mPools.mPoints.reserve(points);
    mPools.mLines.reserve(lines);
    mPools.mSectors.reserve(sectors);
    mPools.mObstacles.reserve(obstacles);
    mPools.mMasks.reserve(masks);
    mCells.resize(mBuildBlocks.size());
    for (size_t i = 0; i < mBuildBlocks.size(); ++i) {
        const OWgridBlockTemp& block = mBuildBlocks[i];
        OWgridBlock& cell = mCells[i];
        cell.mPoints = MakeSpan(mPools.mPoints, block.marrayPoints);
        cell.mLines = MakeSpan(mPools.mLines, block.marrayLines);
        cell.mSectors = MakeSpan(mPools.mSectors, block.marraySectors);
        cell.mObstacles = MakeSpan(mPools.mObstacles, block.marrayObstacles);
        cell.mMasks = MakeSpan(mPools.mMasks, block.marrayMasks);
    }
    std::vector<OWgridBlockTemp>().swap(mBuildBlocks);
    mbFinalized = true;

    // Every pair of gates once, the earlier gate first; the gates decide whether they link.
    const unsigned int gates = marrayGates.Size();
    for (unsigned int i = 0; i < gates; ++i)
        for (unsigned int j = i + 1; j < gates; ++j)
            marrayGates.Get(i)->Link(marrayGates.Get(j));

    const uint32_t ambiance = OWEngine::mpEngine ? OWEngine::mpEngine->muiAmbiance : 0;
    if (ambiance == static_cast<uint32_t>(OWambiance::Fog) ||
        ambiance == static_cast<uint32_t>(OWambiance::Night))
        for (OWSector* sector : marraySectors)
            if (sector && sector->HasKind(OWsectorType::Shadow))
                static_cast<OWSectorShadow*>(sector)->Initialize();
    // Material zones that no sight obstacle named are in no table the grid deletes.
    for (OWSectorMaterial* material : marrayMaterials)
        if (GetSectorBySerial(material->GetSerial()) != material)
            AdoptSector(material);
    marrayMaterials.Destroy();
}

OWSector* OWFastFindGrid::GetSectorBySerial(uint16_t serial) const
{
    return serial < marraySectors.Size() ? marraySectors.Get(serial) : nullptr;
}
