/*
 * Reads a level's patrol paths into the guide's list and carries the state of scripted waypoints
 * to and from a saved game. Both loaders of a whole set empty the list, read a count and go
 * through LoadPaths and LoadNewPathFromFile down to the waypoints, which read themselves. The grid
 * has to exist by then, since it resolves the stored sector references. Moving waypoints through
 * doors works on what is already loaded, so it has to follow loading.
 */
#include "game/navigation/OWHikingGuide.h"

#include "game/core/OWGlobalOptions.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <cmath>

OWHikingGuide* OWHikingGuide::mpInstance = nullptr;

namespace {

constexpr uint32_t kPathChunkVersion = 3;
constexpr uint32_t kPathFileVersion = 1;
// What a path or a waypoint takes in the stream before its variable part.
constexpr int kPathHeaderSize = 2;
// Two bytes each for x, y, layer and length and one for the scripted flag make 9; the sector
// reference takes the other 2.
constexpr int kWaypointHeaderSize = 11;
constexpr int kPathFileHeaderSize = 6;
// A waypoint this near a building's door, on either axis, is taken for the door's step.
constexpr float kDoorStepReach = 5.0f;

int BytesLeft(const ZEFile& file)
{
    return file.GetSize() - file.GetPosition();
}

void CheckRoom(const ZEFile& file, int64_t needed, const char* what)
{
    if (needed > BytesLeft(file))
        ZEError(true, __FILE__, __LINE__, "Structural error in OWD, %s beyond the end of its chunk !", what);
}

// The paths of a count read from the stream, in place of those held.
int LoadPaths(OWHikingGuide& guide, ZEFile& file, uint16_t count)
{
    // A lower bound only: 100 paths take at least 200 bytes for their counts, and each path then
    // checks its own waypoints.
    CheckRoom(file, int64_t{count} * kPathHeaderSize, "patrol paths run");
    int bytes = 0;
    for (uint16_t i = 0; i < count; ++i)
        bytes += guide.LoadNewPathFromFile(file);
    return bytes;
}

}   // namespace

int IWaypointScript::Initialize()
{
    constexpr const char* kEvent = "Initialize";
    if (!mpWaypointMachine || !mpWaypointMachine->HasFunction(kEvent))
        return 0;
    mpWaypointMachine->Call(kEvent);
    int32_t result = 0;
    mpWaypointMachine->GetReturnValue(result);
    return result;
}

OWWaypoint::OWWaypoint()
{
    InitializeExtensions();
}

OWWaypoint::~OWWaypoint() = default;

int OWWaypoint::LoadDataFromFile(ZEFile& file)
{
    uint8_t scripted = 0;
    uint16_t length = 0;
    file.Serialize(mwX);
    file.Serialize(mwY);
    OWFastFindGrid::mpFastFindGrid->SerializeSectorPointer(file, mpSector);
    file.Serialize(muwLayer);
    // Whoever walks the path takes the waypoint's layer.
    OWLevelReferences::CheckLayer(muwLayer, "A waypoint");
    file.Serialize(scripted);
    file.Serialize(length);
    mbScripted = scripted != 0;
    // A scripted waypoint with no class name leaves here unbound, which Serialize has to allow
    // for.
    if (length == 0)
        return kWaypointHeaderSize;
    CheckRoom(file, length, "a waypoint's data runs");
    std::vector<uint8_t> data(length);
    file.Serialize(data.data(), length);
    if (!mbScripted) {
        maubCommands = std::move(data);
        return kWaypointHeaderSize + length;
    }
    mstrScriptClass.assign(data.begin(), data.end());
    // With scripts off the class name is still read and kept, so the stream stays in step, but
    // nothing is bound or run.
    if (gGlobalOptions.bScriptsEnabled) {
        if (!Bind(mstrScriptClass))
            ZEError(true, __FILE__, __LINE__,
                    "Structural error in OWD, a Waypoint has got a script reference that does not exist !");
        // Initialize looks its function up through this pointer, so it has to be set first.
        mpWaypointMachine = this;
        IWaypointScript::Initialize();
    }
    return kWaypointHeaderSize + length;
}

bool OWWaypoint::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWWayPoint");
    // A scripted waypoint of no class name was never bound, and its machine has no variables.
    if (record.Succeeded() && gGlobalOptions.bScriptsEnabled && mbScripted && IsBound())
        record.With([this](ZEFile& stream) { return SerializeMemberVariable(stream); });
    return record.Succeeded();
}

OWHikingGuide::OWHikingGuide()
{
    mpInstance = this;
}

OWHikingGuide::~OWHikingGuide()
{
    // A guide created later has taken the pointer over, and the end of an older one must not clear
    // it.
    if (mpInstance == this)
        mpInstance = nullptr;
}

void OWHikingGuide::LoadAllPathesFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "RAIL", kPathChunkVersion);
    mPaths.clear();
    uint16_t count = 0;
    file.Serialize(count);
    LoadPaths(*this, file, count);
    Toolbox::ChunkEnd(file);
}

// A path of no waypoints is still appended, so paths keep the order and numbering of the stream.
// One waypoint with 5 bytes of data answers 2 + 11 + 5 = 18.
int OWHikingGuide::LoadNewPathFromFile(ZEFile& file)
{
    uint16_t count = 0;
    file.Serialize(count);
    CheckRoom(file, int64_t{count} * kWaypointHeaderSize, "a patrol path's waypoints run");
    auto path = std::make_unique<OWPatrolPath>();
    int bytes = kPathHeaderSize;
    for (uint16_t i = 0; i < count; ++i) {
        auto waypoint = std::make_unique<OWWaypoint>();
        bytes += waypoint->LoadDataFromFile(file);
        path->mWaypoints.push_back(std::move(waypoint));
    }
    mPaths.push_back(std::move(path));
    return bytes;
}

int OWHikingGuide::LoadAllPathesFromFile(ZEFile& file)
{
    file.SerializeVersion();
    if (file.GetVersion() != kPathFileVersion)
        ZEError(true, __FILE__, __LINE__,
                "Version Check Failed on %s (file version %u, expected version %u).", "Hunk Ways",
                file.GetVersion(), kPathFileVersion);
    mPaths.clear();
    uint16_t count = 0;
    file.Serialize(count);
    return kPathFileHeaderSize + LoadPaths(*this, file, count);
}

OWPatrolPath* OWHikingGuide::GetHikingPath(uint16_t index) const
{
    return index < mPaths.size() ? mPaths[index].get() : nullptr;
}

int16_t OWHikingGuide::GetHikingPathIndex(const OWPatrolPath* path) const
{
    for (size_t i = 0; i < mPaths.size(); ++i)
        if (mPaths[i].get() == path)
            return static_cast<int16_t>(i);
    return -1;
}

void OWHikingGuide::BeamDoorWaypointsIntoHouses()
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return;
    for (const auto& path : mPaths)
        for (const auto& waypoint : path->mWaypoints)
            for (OWGate* gate : grid->marrayGates) {
                // The kind is tested first because the cast to OWDoor holds for doors alone.
                if (gate->mKind != OWgateKind::Door ||
                    static_cast<const OWDoor*>(gate)->mDoorType != OWdoorType::Building)
                    continue;
                // Each axis is measured by itself: with the door at (100, 100), a waypoint at
                // (104, 95) is moved and one at (106, 100) is not.
                if (std::fabs(gate->mPointA.x - waypoint->mwX) > kDoorStepReach ||
                    std::fabs(gate->mPointA.y - waypoint->mwY) > kDoorStepReach)
                    continue;
                waypoint->mwX = ZENarrow<int16_t>(gate->mPointB.x);
                waypoint->mwY = ZENarrow<int16_t>(gate->mPointB.y);
                waypoint->mpSector = gate->mpAreaB;
                waypoint->muwLayer = gate->muwLayerB;
                // One door a waypoint: without the break the new position could match a further
                // door and be moved again.
                break;
            }
}

bool OWHikingGuide::Serialize(ZEFile& file)
{
    // The guide writes no count of its own, so loading needs the same paths in the same order as
    // when the game was saved.
    ZERecord(file, "OWHikingGuide");
    for (const auto& path : mPaths)
        for (const auto& waypoint : path->mWaypoints)
            waypoint->Serialize(file);
    return true;
}
