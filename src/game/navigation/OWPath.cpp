/*
 * Steps a walker's cursor up and down a patrol path, tests whether the path can be walked, and
 * stores the cursor and the history in a saved game. The path belongs to the guide: files hold its
 * index alone, and the pointer is looked up again on loading, so the guide's paths have to be
 * there first. Stepping and the path tests accept a null path, but LookupNextWaypoint does not.
 */
#include "game/navigation/OWPath.h"

#include "game/actors/OWElementActor.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

namespace {

// What a history entry takes in a saved game.
constexpr int kSavedEntrySize = 15;

OWPatrolPath* PathOfIndex(uint16_t index)
{
    return OWHikingGuide::mpInstance ? OWHikingGuide::mpInstance->GetHikingPath(index) : nullptr;
}

const ZEGeoPoint2D PointOf(const OWWaypoint& waypoint)
{
    return {static_cast<float>(waypoint.mwX), static_cast<float>(waypoint.mwY)};
}

bool Fail(const char* reason)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", reason);
    return false;
}

}   // namespace

OWPath::~OWPath() = default;

// No path leaves the cursor and direction as they were; a known index starts at the first
// waypoint, heading forward, and an unknown one is fatal.
void OWPath::Init(uint16_t index)
{
    muwPathIndex = index;
    if (index == kNoPath) {
        mpPath = nullptr;
        return;
    }
    OWPatrolPath* path = PathOfIndex(index);
    if (!path)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Patrol path %u does not exist !",
                static_cast<unsigned>(index));
    mubCurrent = 0;
    mbForward = true;
    mpPath = path;
}

int16_t OWPath::Init(OWPatrolPath* path)
{
    const int16_t index =
        OWHikingGuide::mpInstance ? OWHikingGuide::mpInstance->GetHikingPathIndex(path) : -1;
    // A path that is not the guide's gives -1, which is stored as 0xFFFF, while the pointer is
    // still kept.
    muwPathIndex = static_cast<uint16_t>(index);
    mpPath = path;
    if (path) {
        mubCurrent = 0;
        mbForward = true;
    }
    return index;
}

void OWPath::SetCurrentWaypointIndex(uint16_t index)
{
    mubPrevious = mubCurrent;
    mubCurrent = static_cast<uint8_t>(index);
}

// Goes to and fro without visiting an end twice running: four waypoints give 0, 1, 2, 3, 2, 1, 0,
// 1. With fewer than two waypoints the cursor stays.
OWPath& OWPath::operator++()
{
    mubPrevious = mubCurrent;
    if (!mpPath || mpPath->mWaypoints.size() <= 1)
        return *this;
    const size_t last = mpPath->mWaypoints.size() - 1;
    if (mbForward) {
        if (mubCurrent < last) {
            ++mubCurrent;
        } else {
            // The path has at least two waypoints here, so the cursor is 1 or more and cannot wrap
            // below zero.
            --mubCurrent;
            mbForward = false;
        }
    } else if (mubCurrent > 0) {
        --mubCurrent;
    } else {
        mubCurrent = 1;
        mbForward = true;
    }
    return *this;
}

// Steps with the direction reversed, then reverses it again: on four waypoints, 2 heading forward
// becomes 1, still heading forward. From 0 heading forward the inner step turns round, which
// leaves the cursor at 1 heading backward.
OWPath& OWPath::operator--()
{
    mbForward = !mbForward;
    ++*this;
    mbForward = !mbForward;
    return *this;
}

bool OWPath::HasRightDirection(OWdirectionFlag flag) const
{
    return mbForward ? flag != OWdirectionFlag::BackwardOnly : flag != OWdirectionFlag::ForwardOnly;
}

// Tells where ++ would go without moving. The path has to be set and hold a waypoint, as neither
// is tested. Each end has a single neighbour, so the direction counts only in between.
OWWaypoint* OWPath::LookupNextWaypoint() const
{
    const auto& waypoints = mpPath->mWaypoints;
    const size_t last = waypoints.size() - 1;
    if (last == 0)
        return waypoints[0].get();
    if (mubCurrent == 0)
        return waypoints[1].get();
    if (mubCurrent >= last)
        return waypoints[last - 1].get();
    return waypoints[mbForward ? mubCurrent + 1u : mubCurrent - 1u].get();
}

bool OWPath::TestIfPathIsFine(OWElementActor* actor)
{
    return TestIfPathIsFine(actor->mSprite.GetMoveBox());
}

bool OWPath::TestIfPathIsFine(const ZEGeoBoundingBox2D& moveBox)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!mpPath || mpPath->mWaypoints.size() < 2 || !grid)
        return true;
    bool fine = true;
    const auto& waypoints = mpPath->mWaypoints;
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const OWWaypoint& a = *waypoints[i];
        const OWWaypoint& b = *waypoints[i + 1];
        // Both tests below look at a single layer, so a step that changes layer or sector is
        // passed over.
        if (a.muwLayer != b.muwLayer || a.mpSector != b.mpSector)
            continue;
        const unsigned ax = static_cast<uint16_t>(a.mwX);
        const unsigned ay = static_cast<uint16_t>(a.mwY);
        const unsigned bx = static_cast<uint16_t>(b.mwX);
        const unsigned by = static_cast<uint16_t>(b.mwY);
        // The bare line comes first, so that the report can tell a crossed obstacle from one that
        // leaves too little room for the box.
        if (!grid->IsReachable(PointOf(a), PointOf(b), a.muwLayer))
            ZEError(false, __FILE__, __LINE__,
                    "Path intersects obstacle between waypoints (%u, %u) and (%u, %u).", ax, ay, bx, by);
        else if (!grid->IsStraightMovementAutorized(PointOf(a), PointOf(b), a.muwLayer, moveBox))
            ZEError(false, __FILE__, __LINE__,
                    "Path too near to obstacle between waypoints (%u, %u) and (%u, %u).", ax, ay, bx, by);
        else
            continue;
        // The debug display shows the steps that failed.
        if (OWEngine::mpEngine)
            OWEngine::mpEngine->AddBadPathToDisplay(waypoints, static_cast<uint16_t>(i));
        fine = false;
    }
    return fine;
}

// One sequence of fields serves both directions: index and count carry values out when saving and
// are overwritten when loading. A refused load may already have replaced the cursor, so false does
// not mean an unchanged path.
bool OWPath::SerializeStatus(ZEFile& file)
{
    ZERecord record(file, "OWPath::SerializeStatus");
    uint16_t index = mpPath ? muwPathIndex : kNoPath;
    uint16_t count = static_cast<uint16_t>(mlistHistory.Size());
    record.Field(mubCurrent).Field(mubPrevious).Field(mbForward).Field(index).Field(count);
    if (!record.Succeeded())
        return false;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const auto entry = [grid](ZEFile& stream, OWpathHistoryEntry& item) {
        return ZERecord(stream)
            .Field(item.mPosition.x)
            .Field(item.mPosition.y)
            .With([&](ZEFile& f) { return grid && grid->SerializeSectorPointer(f, item.mPosition.mpSector); })
            .Field(item.mPosition.muwLayer)
            // The patrol's followers are placed along the history on its layers: a layer the grid lacks
            // would place them in cells past the grid's end, so it refuses the load.
            .With([&](ZEFile& f) {
                return !f.IsReading() || (grid && grid->IsLayerOrNone(item.mPosition.muwLayer));
            })
            .Field(item.mubDirection)
            .Field(item.muwWalked)
            .Succeeded();
    };
    if (!file.IsReading()) {
        for (OWpathHistoryEntry& item : mlistHistory)
            if (!entry(file, item))
                return false;
        return true;
    }

    muwPathIndex = index;
    mpPath = index == kNoPath ? nullptr : PathOfIndex(index);
    if (index != kNoPath && !mpPath)
        return Fail("a patrol path that the level has not");
    // A waypoint past the end would be read beyond the path's table; on a path of no waypoints the cursor
    // keeps its first place, where nothing is read.
    if (mpPath && mubCurrent != 0 && mubCurrent >= mpPath->mWaypoints.size())
        return Fail("a waypoint beyond the end of its patrol path");
    // Checked before the old history is destroyed: a count of 100 needs 1500 bytes.
    if (!ZEFileHolds(file, count, kSavedEntrySize))
        return Fail("more patrol history than the file holds");
    mlistHistory.Destroy();
    for (uint16_t i = 0; i < count; ++i) {
        OWpathHistoryEntry item;
        if (!entry(file, item))
            return false;
        mlistHistory.InsertLast(item);
    }
    return true;
}

// Unlike Init, this takes an index the guide lacks without an error, leaving the pointer null, and
// does not touch the cursor.
int OWPath::LoadFromFile(ZEFile& file)
{
    constexpr int kIndexSize = 2;
    uint16_t index = kNoPath;
    file.Serialize(index);
    muwPathIndex = index;
    mpPath = index == kNoPath ? nullptr : PathOfIndex(index);
    return kIndexSize;
}
