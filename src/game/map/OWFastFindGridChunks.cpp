// The readers of the level files' chunks that hold the zones of the map: the floors with their motion
// areas and obstacle zones, the material zones, the lifts' settings and the light zones. A value of a
// chunk that names nothing the grid holds is a fault of the file, and fatal.
#include "game/map/OWFastFindGrid.h"

#include "game/level/OWEngine.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <memory>

namespace {

// Each number goes to Toolbox::ChunkStart together with its chunk's tag. The motion reader calls
// neither ChunkStart nor ChunkEnd, so it has none here.
constexpr unsigned kMaterialsVersion = 2;
constexpr unsigned kLiftsVersion = 2;
constexpr unsigned kLightsVersion = 2;
constexpr unsigned kElevationsVersion = 2;
constexpr unsigned kBuildingsVersion = 4;
constexpr int kLiftReservedBytes = 2;
// Material kinds above this take the level's default material.
constexpr uint8_t kLastMaterialKind = 8;

using OWLevelReferences::ReadChunkField;

// Fails on either sign of trouble: a result of zero or less from the zone's own reader, or an
// error left on the file.
void ReadOutline(ZEFile& file, OWSector* sector, const char* chunk)
{
    if (sector->InitializeFromProtoStream(file, false) <= 0 || file.GetLastError() != ZEFile::kNoError)
        OWLevelReferences::ReportTruncatedChunk(chunk);
}

}   // namespace

// Shared by motion areas and obstacle zones, which are stored alike: parameter first, then
// outline. The outline has to be read before the three Add calls, which file the zone by where it
// lies. The layer-list flag hands the zone to the grid, so callers keep plain pointers.
void OWFastFindGrid::ReadMotionZone(ZEFile& file, OWSector* sector, uint16_t layer)
{
    sector->mulParameter = ReadChunkField<uint32_t>(file, "STAT");
    // Obstacle zones are constructed with this kind; motion areas get it here.
    sector->mKind.Set(OWsectorType::Pickable);
    ReadOutline(file, sector, "STAT");
    sector->muwLayer = layer;
    AddSector(sector, layer, true);
    AddSectorPoints(sector, layer, true);
    AddSectorLines(sector, layer, true);
}

// Each floor holds a count of areas. An area is a lift flag, its zone, its segments, a restricted
// flag and then its obstacle zones, so the reads below must keep this order.
void OWFastFindGrid::InitializeMotionObstaclesFromProtoStream(ZEFile& file, OWPathFinder*)
{
    // Has to come first: the loop below runs over the layer count, and AddSector needs the build
    // lists sized.
    SetLayerCount(ReadChunkField<uint16_t>(file, "STAT"));
    // The route search's records are those of this level alone.
    OWPathFinder::mlpListMoveLayers.clear();
    OWPathFinder::mlpListAlternativeMoveLayers.clear();
    // Floors only. With three floors, layers 0 to 2 are read and layer 3, the one above them, gets
    // no records.
    for (uint16_t layer = 0; layer < muwLayerCount; ++layer) {
        const uint16_t areas = ReadChunkField<uint16_t>(file, "STAT");
        OWmotionLayer& records = OWPathFinder::mlpListMoveLayers.emplace_back();
        OWmotionLayer& alternatives = OWPathFinder::mlpListAlternativeMoveLayers.emplace_back();
        for (uint16_t a = 0; a < areas; ++a) {
            OWmotionArea& record = *records.emplace_back(std::make_unique<OWmotionArea>());
            const bool lift = ReadChunkField<uint8_t>(file, "STAT") != 0;
            // The class is settled here, before the zone is read, because the lifts' chunk later
            // casts the zone to OWSectorLift.
            OWSectorMotionArea* area = lift ? new OWSectorLift : new OWSectorMotionArea;
            record.mpSector = area;
            ReadMotionZone(file, area, layer);
            const uint16_t segments = ReadChunkField<uint16_t>(file, "STAT");
            for (uint16_t s = 0; s < segments; ++s) {
                // One statement per coordinate fixes the reading order. As arguments of a single
                // call they could be evaluated, and so read, in another order.
                const auto x0 = ReadChunkField<int16_t>(file, "STAT");
                const auto y0 = ReadChunkField<int16_t>(file, "STAT");
                const auto x1 = ReadChunkField<int16_t>(file, "STAT");
                const auto y1 = ReadChunkField<int16_t>(file, "STAT");
                record.marraySegments.InsertLast(
                    ZEGeoSegment2D({static_cast<float>(x0), static_cast<float>(y0)},
                                   {static_cast<float>(x1), static_cast<float>(y1)}));
            }
            area->mbRestricted = ReadChunkField<uint32_t>(file, "STAT") != 0;
            // One empty record per area keeps both lists the same length, so an index names the
            // same area in either.
            alternatives.push_back(std::make_unique<OWmotionArea>());
            const uint16_t obstacles = ReadChunkField<uint16_t>(file, "STAT");
            for (uint16_t o = 0; o < obstacles; ++o) {
                auto* zone = new OWSector({OWsectorType::Motion, OWsectorType::Pickable});
                // The record only refers to the zone; the grid's sector table owns it.
                record.mlistObstacleSectors.InsertLast(zone);
                ReadMotionZone(file, zone, layer);
            }
        }
    }
    // On no floor and in no cell: what a level file's area 0xFFFF names.
    mpDefaultMotionArea = new OWSectorMotionArea;
    // Tested before the table is padded up to this serial, and because picking answers serials as
    // signed 16-bit numbers.
    if (mpDefaultMotionArea->GetSerial() > kMaxSerial)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Sector serial %u is beyond the sector table !",
                static_cast<unsigned>(mpDefaultMotionArea->GetSerial()));
    // The table is indexed by serial, so serials without an entry are filled with null. With 40
    // entries and serial 42, places 40 and 41 become null and the area lands at 42.
    while (marraySectors.Size() < mpDefaultMotionArea->GetSerial())
        marraySectors.InsertLast(nullptr);
    marraySectors.InsertLast(mpDefaultMotionArea);
}

void OWFastFindGrid::InitializeMaterialSectorsFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "TEXT", kMaterialsVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "TEXT");
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t kind = ReadChunkField<uint8_t>(file, "TEXT");
        auto* material = new OWSectorMaterial;
        // Kind 8 is still taken as it is; 9 and above become the default.
        material->mMaterial = kind <= kLastMaterialKind ? static_cast<OWmaterial>(kind) : mDefaultMaterial;
        // Owned by the grid from here on, whether or not a sight obstacle names it.
        marrayMaterials.InsertLast(material);
        ReadOutline(file, material, "TEXT");
    }
    Toolbox::ChunkEnd(file);
}

// Runs after the motion chunk, which creates the lift zones that the serials here refer to.
void OWFastFindGrid::InitializeLiftsFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, " AZ ", kLiftsVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, " AZ ");
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t serial = ReadChunkField<uint16_t>(file, " AZ ");
        file.Skip(kLiftReservedBytes, ZEseekOrigin::Current);
        OWSector* sector = GetSectorBySerial(serial);
        // The kind must be tested before the static_cast below, which checks nothing itself.
        if (!sector || !sector->HasKind(OWsectorType::Lift))
            ZEError(true, __FILE__, __LINE__, "DA FALLEN MIR DIE OHREN AB : Illegal lift sector : %d !\n",
                    static_cast<int>(serial));
        static_cast<OWSectorLift*>(sector)->InitializeFromProtoStream(file, this);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeLightSectorsFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "DARK", kLightsVersion);
    // Without an engine the ambiance is 0, no mask can match, and every light zone is read and
    // dropped.
    const uint32_t ambiance = OWEngine::mpEngine ? OWEngine::mpEngine->muiAmbiance : 0;
    const uint16_t count = ReadChunkField<uint16_t>(file, "DARK");
    for (uint16_t i = 0; i < count; ++i) {
        auto shadow = std::make_unique<OWSectorShadow>();
        shadow->muwLayer = ReadChunkField<uint16_t>(file, "DARK");
        // Also when the ambiance leaves the zone out: the file is damaged either way.
        CheckLayer(shadow->muwLayer, "A light zone");
        ReadOutline(file, shadow.get(), "DARK");
        // The mask follows the outline, so the outline is read even for a zone that is then left
        // out.
        const uint32_t mask = ReadChunkField<uint32_t>(file, "DARK");
        // One shared bit is enough: ambiance 2 keeps a zone with mask 6 and drops one with mask 5,
        // which the unique_ptr then deletes.
        if ((mask & ambiance) != 0) {
            // Released in a statement of its own, since the next call also reads the layer through
            // the pointer.
            OWSectorShadow* zone = shadow.release();
            AddSector(zone, zone->muwLayer, true);
        }
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeElevationLinesFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "007 ", kElevationsVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "007 ");
    for (uint16_t i = 0; i < count; ++i) {
        auto line = std::make_unique<OWElevationLine>();
        // Works on the sight obstacle table as filled so far, so the obstacles must be loaded
        // before this chunk.
        line->InitializeFromProtoStream(file, marraySightObstacles);
        const uint16_t layer = ReadChunkField<uint16_t>(file, "007 ");
        AddLine(line.release(), layer, true);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeBuildingsFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "FARM", kBuildingsVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "FARM");
    for (uint16_t i = 0; i < count; ++i) {
        // The count covers two sorts of entry: nonzero introduces a building, zero a list of doors
        // that belong to none.
        if (ReadChunkField<uint8_t>(file, "FARM") != 0) {
            // Inside a building is the top floor.
            const auto layer = static_cast<uint16_t>(muwLayerCount - 1);
            // With three floors the layer is 2. With no floors the subtraction wraps to 65535,
            // which this check is there to catch.
            CheckLayer(layer, "A building");
            auto* building = new OWSectorBuilding;
            building->muwLayer = layer;
            building->InitializeFromProtoStream(file, this);
            marrayBuildings.InsertLast(building);
            // Comes after the building has been read, since its cells follow from its outline.
            // This call gives the grid ownership; marrayBuildings is a second listing.
            AddSector(building, layer, true);
            continue;
        }
        const uint16_t doors = ReadChunkField<uint16_t>(file, "FARM");
        for (uint16_t d = 0; d < doors; ++d) {
            auto* door = new OWDoor;
            // Listed before it is read, so the grid already owns the door whatever its data holds.
            marrayGates.InsertLast(door);
            door->InitializeFromProtoStream(file, nullptr);
            const OWdoorType type = door->mDoorType;
            // The type is known only once the door is read. The three outside types pass; any
            // other is fatal, and the report gives the door's map point for finding it in the
            // level.
            if (type != OWdoorType::Outside && type != OWdoorType::OutsideAlternate &&
                type != OWdoorType::OutsideLadder)
                ZEError(true, __FILE__, __LINE__,
                        "VERBOTEN : Non-building & non-lift doors must be of type DEFAULT or GATE (%d,%d) !",
                        static_cast<int>(door->mDoorPoint.x), static_cast<int>(door->mDoorPoint.y));
        }
    }
    Toolbox::ChunkEnd(file);
}
