// The readers of the level files' chunks that hold the masks, the sight obstacles, the jumps and the
// soldiers' tactical points. Like the zone chunks, a value that names nothing the grid holds is a fault
// of the file, and fatal.
#include "game/map/OWFastFindGrid.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWMask.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each reader hands its tag and version to ChunkStart, reads its fields in file order and closes
// with ChunkEnd, so a changed record layout has to be matched here and in the reader together. The
// four parts nested inside HIRN share kTacticalPartVersion.
constexpr unsigned kMasksVersion = 2;
constexpr unsigned kSightObstaclesVersion = 3;
constexpr unsigned kJumpsVersion = 4;
constexpr unsigned kTacticsVersion = 2;
constexpr unsigned kTacticalPartVersion = 2;

// The level's own ground: a plane at height 0 under the whole map.
constexpr float kDefaultGroundReach = 2000.0f;
// The plane is spanned by (0,0,0), (10,0,0) and (0,10,0). The step's length does not change the
// plane, but a step of zero would collapse the three points into one.
constexpr float kPlaneFrameStep = 10.0f;

// Bytes of a reinforcement point that nothing here reads: 4, then 2.
constexpr int kReinforcementReserved = 6;

using OWLevelReferences::ReadChunkField;

// Returns a bare pointer that the caller must file. Bottom and top are the same plane, so this
// ground has no thickness.
OWSightObstacle* MakeDefaultGround()
{
    auto* ground = new OWSightObstacle;
    ground->mType = OWsightObstacleTypes{OWsightObstacleType::Ground};
    ZEGeoPlane3D plane({0.0f, 0.0f, 0.0f}, {kPlaneFrameStep, 0.0f, 0.0f}, {0.0f, kPlaneFrameStep, 0.0f});
    // Has to come before the two copies below, so that both carry the computed values.
    plane.InitializeAll();
    ground->mBottomPlane = plane;
    ground->mTopPlane = plane;
    const ZEGeoBoundingBox2D reach(0.0f, 0.0f, kDefaultGroundReach, kDefaultGroundReach);
    ground->mBox2D = reach;
    ground->mScreenBox = reach;
    ground->muwMotionArea = 0;
    ground->muwLayer = 0;
    ground->mbOnGround = false;
    return ground;
}

// The trip through int16_t leaves whole numbers between -32768 and 32767, the same grid of values
// that the points read from the file lie on.
ZEGeoPoint2D Truncated(const ZEGeoPoint2D& point)
{
    return {static_cast<float>(ZENarrow<int16_t>(point.x)), static_cast<float>(ZENarrow<int16_t>(point.y))};
}

}   // namespace

// Each record is a layer number followed by the mask's own data. The layer is checked before the
// mask is made, so a bad number stops the load before its body is read.
void OWFastFindGrid::InitializeMaskFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "FACE", kMasksVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "FACE");
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t layer = ReadChunkField<uint16_t>(file, "FACE");
        CheckLayer(layer, "A mask");
        auto mask = std::make_unique<OWMask>();
        mask->InitializeFromProtoStream(file, this);
        // The bare pointer is kept because the unique_ptr is empty after release, while the kind
        // still has to be tested. A projectile mask is filed twice as the same object: with three
        // floors, a mask of layer 1 goes to layer 1 with true and to layer 3 with false.
        OWMask* filed = mask.release();
        AddMask(filed, layer, true);
        // Projectiles ask the layer above the floors.
        if (filed->mKind.Has(OWmaskType::Projectiles))
            AddMask(filed, muwLayerCount, false);
    }
    Toolbox::ChunkEnd(file);
}

// Builds the default ground first, then gives it its materials, then reads the obstacles. The
// order in which marrayProjectionAreas fills up matters beyond loading: saved games refer to a
// projection area by its place in that array.
void OWFastFindGrid::InitializeSightObstaclesFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "WOAW", kSightObstaclesVersion);
    // Everything this chunk brings is filed on layer 0, so one check up front covers all the Add
    // calls below.
    CheckLayer(0, "A sight obstacle");
    OWSightObstacle* ground = MakeDefaultGround();
    marrayProjectionAreas.InsertLast(ground);

    const uint16_t materials = ReadChunkField<uint16_t>(file, "WOAW");
    for (uint16_t i = 0; i < materials; ++i) {
        const uint16_t index = ReadChunkField<uint16_t>(file, "WOAW");
        // With five materials, the indices 0 to 4 pass and 5 is fatal. The materials must
        // therefore have been loaded before this chunk.
        if (index >= marrayMaterials.Size())
            ZEError(true, __FILE__, __LINE__,
                    "HALT ! STEHENBLEIBEN ! : Trying to associate non-existing material with default sight "
                    "obstacle !");
        OWSectorMaterial* material = marrayMaterials.Get(index);
        // The material is shared, not copied: the ground lists the same object that is filed as a
        // sector, and whose lines are filed too.
        ground->mMaterials.InsertLast(material);
        AddSector(material, 0, true);
        AddSectorLines(material, 0, true);
    }

    const uint16_t obstacles = ReadChunkField<uint16_t>(file, "WOAW");
    for (uint16_t i = 0; i < obstacles; ++i) {
        auto read = std::make_unique<OWSightObstacle>();
        read->InitializeFromProtoStream(file, marrayMaterials, *this);
        OWSightObstacle* obstacle = read.release();
        AddObstacle(obstacle, 0, true);
        marraySightObstacles.InsertLast(obstacle);
        // Other kinds are finished once they are in the grid and in marraySightObstacles. Those of
        // the ground kind go on to become projection areas as well.
        if (!obstacle->HasKind(OWsightObstacleType::Ground))
            continue;
        marrayProjectionAreas.InsertLast(obstacle);
        // The obstacle holds its motion area as a sector serial, so the motion areas must be in
        // the sector table by now. The kind is tested because the static_cast further down checks
        // nothing at run time.
        OWSector* sector = GetSectorBySerial(obstacle->muwMotionArea);
        if (!sector || !sector->IsMotionArea())
            ZEError(true, __FILE__, __LINE__, "Illegal sight obstacle/motion area association !\n");
        static_cast<OWSectorMotionArea*>(sector)->mlistProjectionAreas.InsertLast(obstacle);
        // The result may be null. The obstacle stores it either way, but a null plane must not
        // reach AddSector.
        OWSectorPlane* plane = obstacle->CreateSectorPlane();
        obstacle->mpSectorPlane = plane;
        if (plane)
            AddSector(plane, 0, true);
    }
    Toolbox::ChunkEnd(file);
}

// Works in three passes: read the zones, read and join the line pairs, then file the zones. The
// zones come last because their heights and the check for a missing line depend on the lines.
void OWFastFindGrid::InitializeJumpStuffFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "PPPP", kJumpsVersion);
    // The zones wait here until their lines are known; the lines name them by their place.
    std::vector<std::unique_ptr<OWSectorJump>> owned;
    // A plain view of the zones in the same order as owned, which keeps them alive. When owned
    // grows it moves the unique_ptrs and not the zones, so these pointers stay good.
    ZEList<OWSectorJump*> zones;
    const uint16_t zoneCount = ReadChunkField<uint16_t>(file, "PPPP");
    for (uint16_t i = 0; i < zoneCount; ++i) {
        owned.push_back(std::make_unique<OWSectorJump>());
        owned.back()->InitializeFromProtoStream(file);
        zones.InsertLast(owned.back().get());
    }

    const uint16_t pairs = ReadChunkField<uint16_t>(file, "PPPP");
    for (uint16_t i = 0; i < pairs; ++i) {
        auto a = std::make_unique<OWLineJump>();
        auto b = std::make_unique<OWLineJump>();
        a->InitializeFromProtoStream(file, zones);
        b->InitializeFromProtoStream(file, zones);
        // The partners point at each other with plain pointers. These survive the release below,
        // since the lines themselves do not move.
        a->mpPartner = b.get();
        b->mpPartner = a.get();
        a->mubPair = b->mubPair = ReadChunkField<uint8_t>(file, "PPPP");
        // Each line belongs to the area its jump starts from, which the zone across the gap leads to.
        for (auto [line, across] : {std::pair{a.get(), b->mpJumpZone}, std::pair{b.get(), a->mpJumpZone}}) {
            // The values are crossed over: if b's zone has layer 1 and leads to area 36, then a
            // gets layer 1 and area 36, and a is added to that area's jump lines. The layer must
            // be set before AddLine, which files by it.
            line->muwLayer = across->GetLayer();
            line->mpSector = across->mpMotionArea;
            across->mpMotionArea->AddJumpLine(line);
        }
        OWLineJump* first = a.release();
        OWLineJump* second = b.release();
        AddLine(first, first->muwLayer, true);
        AddLine(second, second->muwLayer, true);
        auto* gate = new OWGateJump(first, second);
        // Saved games store a gate as its place in this array, so gates must be added in an order
        // that is the same on each load.
        marrayGates.InsertLast(gate);
        first->mpGate = second->mpGate = gate;
    }

    for (std::unique_ptr<OWSectorJump>& zone : owned) {
        if (zone->marrayJumpLines.Size() == 0) {
            // An empty zone has no first corner to name, so the message falls back on a default
            // point.
            const ZEGeoPoint2D corner = zone->Size() > 0 ? zone->Get(0) : ZEGeoPoint2D();
            ZEError(true, __FILE__, __LINE__, "AUF WIEDERSEHEN : Jump-zone (%f,%f) has no jump-line !",
                    static_cast<double>(corner.x), static_cast<double>(corner.y));
        }
        zone->InitializeJumpHeights();
        // Fetched in a statement of its own because release empties the pointer and C++ does not
        // fix the order in which arguments are evaluated.
        const uint16_t layer = zone->GetLayer();
        AddSector(zone.release(), layer, true);
    }
    Toolbox::ChunkEnd(file);
}

// Replaces the tactical points kept in the static arrays of OWArtificialIntelligence. Seek and
// ambush points are cleared here, before any part is read, and their part readers then just
// append.
void OWFastFindGrid::InitializeTacticalInfosFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "HIRN", kTacticsVersion);
    // The arrays hold plain pointers, so the points are deleted before Destroy drops the pointers
    // to them.
    for (OWSeekPoint* point : OWArtificialIntelligence::marraySeekPoints)
        delete point;
    OWArtificialIntelligence::marraySeekPoints.Destroy();
    for (OWAmbushPoint* point : OWArtificialIntelligence::marrayAmbushPoints)
        delete point;
    OWArtificialIntelligence::marrayAmbushPoints.Destroy();

    const uint16_t parts = ReadChunkField<uint16_t>(file, "HIRN");
    for (uint16_t i = 0; i < parts; ++i) {
        const std::string tag = Toolbox::GetNextChunk(file);
        // The tag is four characters long, so the trailing blank belongs to the comparison. Each
        // part reader opens its chunk itself with ChunkStart.
        if (tag == "POW ")
            InitializeReinforcementPointsFromMissionStream(file);
        else if (tag == "BUSH")
            InitializeAmbushPointsFromMissionStream(file);
        else if (tag == "HOLE")
            InitializeSearchPointsFromMissionStream(file);
        else if (tag == "NLIP")
            InitializeArcherySectorsFromMissionStream(file);
        else {
            // Unlike a bad value, an unknown part is not fatal. It still counts as one of the
            // parts, and skipping it brings the stream to the next tag.
            ZEError(false, __FILE__, __LINE__, "ACHTUNG : Unimplemented or unknown chunk %s, skipped",
                    tag.c_str());
            Toolbox::SkipChunk(file);
        }
    }
    Toolbox::ChunkEnd(file);
}

// A record takes 18 bytes: x and y (4), direction (4), reserved (6), serial (2) and layer (2).
// Each becomes a door from outside the map to the point.
void OWFastFindGrid::InitializeReinforcementPointsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "POW ", kTacticalPartVersion);
    constexpr const char* kRecord = "POW ";
    const uint16_t count = ReadChunkField<uint16_t>(file, kRecord);
    for (uint16_t i = 0; i < count; ++i) {
        const auto x = ReadChunkField<int16_t>(file, kRecord);
        const auto y = ReadChunkField<int16_t>(file, kRecord);
        // Keeps the low 16 bits as a signed number: 0x0001005A gives 90 and 0x0000FFFF gives -1.
        const auto direction = static_cast<int16_t>(ReadChunkField<uint32_t>(file, kRecord) & 0xFFFFu);
        for (int skipped = 0; skipped < kReinforcementReserved; ++skipped)
            ReadChunkField<uint8_t>(file, kRecord);
        const auto serial = ReadChunkField<uint16_t>(file, kRecord);
        const auto layer = ReadChunkField<uint16_t>(file, kRecord);
        // kNoSerial selects the default motion area instead of a table lookup. Either result must
        // pass the same test below.
        OWSector* area = serial == OWSector::kNoSerial ? mpDefaultMotionArea : GetSectorBySerial(serial);
        if (!area || !area->IsMotionArea())
            ZEError(true, __FILE__, __LINE__,
                    "DA LACHEN DIE H\xDC"
                    "HNER ! Reinforcemenent point lies in invalid sector !");
        // The layer above the floors is allowed: with three floors, 0 to 3 pass and 4 is fatal.
        if (layer > muwLayerCount)
            ZEError(true, __FILE__, __LINE__, "VERBOTEN : A reinforcement point on layer %u of %u floors !",
                    static_cast<unsigned>(layer), static_cast<unsigned>(muwLayerCount));

        const ZEGeoPoint2D point(x, y);
        ZEGeoPoint2D border;
        ZEGeoPoint2D beyond;
        ComputeBorderPoint(border, beyond, point, direction);

        // Reinforcements walk in from the layer above the floors, where nothing else stands.
        auto* door = new OWDoor;
        door->mDoorType = OWdoorType::Reinforcement;
        door->mActions.fill(OWanimation::Walk);
        door->mpAreaA = mpDefaultMotionArea;
        door->muwLayerA = muwLayerCount;
        // Side A starts beyond the border, the door stands on the border, and side B is the point
        // itself, which needs no rounding as it was read as whole numbers.
        door->mPointA = Truncated(beyond);
        door->mDoorPoint = Truncated(border);
        door->mpAreaB = area;
        door->muwLayerB = layer;
        door->mPointB = point;
        AddReinforcementDoor(door);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeAmbushPointsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "BUSH", kTacticalPartVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "BUSH");
    for (uint16_t i = 0; i < count; ++i) {
        auto* point = new OWAmbushPoint;
        // Filed before its record is read, so the array already holds it for the deletion at the
        // next load.
        OWArtificialIntelligence::marrayAmbushPoints.InsertLast(point);
        point->InitializeFromMissionStream(file);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeSearchPointsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "HOLE", kTacticalPartVersion);
    const uint16_t count = ReadChunkField<uint16_t>(file, "HOLE");
    for (uint16_t i = 0; i < count; ++i) {
        // Made afresh for each record, so a short read cannot inherit values from the one before.
        // Its address is good only within this turn of the loop.
        OWSeekPointDirection direction;
        // A direction that the file's end cuts short keeps what the file held of it: the chunk's size
        // check says whether the chunk is whole.
        direction.InitializeFromOldLevelFile(file);
        OWArtificialIntelligence::AddSeekPointDirection(&direction);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::InitializeArcherySectorsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "NLIP", kTacticalPartVersion);
    for (OWSectorArchery* zone : OWArtificialIntelligence::marrayArcherySectors)
        delete zone;
    // Cleared here and not in the HIRN reader, so a second NLIP part would replace the first,
    // while a second BUSH part would add to it.
    OWArtificialIntelligence::marrayArcherySectors.Destroy();
    const uint16_t count = ReadChunkField<uint16_t>(file, "NLIP");
    for (uint16_t i = 0; i < count; ++i) {
        auto* zone = new OWSectorArchery;
        OWArtificialIntelligence::marrayArcherySectors.InsertLast(zone);
        zone->InitializeFromMissionStream(file);
    }
    Toolbox::ChunkEnd(file);
}
