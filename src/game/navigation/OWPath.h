// A cursor on a patrol path: the waypoint a walker heads for, which way it goes along the path and where
// it has been. The path itself belongs to the hiking guide. From the history of a patrol's leader the
// followers find their places behind it.
#pragma once

#include "game/map/OWposition.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>

class OWElementActor;
class OWElementActorNPC;
class OWPatrolPath;
class OWWaypoint;
class ZEFile;

// The senses a waypoint's command lets a walker take; any other value allows both.
enum class OWdirectionFlag : uint8_t
{
    Both = 0,
    ForwardOnly = 1,
    BackwardOnly = 2,
};

// One place where the walker has been, with the ground distance walked up to it.
struct OWpathHistoryEntry
{
    OWposition mPosition;
    uint8_t mubDirection = 0;   // sector 0 to 15
    uint16_t muwWalked = 0;
};

class OWPath
{
public:
    static constexpr uint16_t kNoPath = 0xFFFF;

    OWPath() = default;
    OWPath(const OWPath&) = delete;
    OWPath& operator=(const OWPath&) = delete;
    ~OWPath();

    // Onto the guide's path of that index from its first waypoint forward; kNoPath leaves the cursor
    // without a path. An index the guide has not comes from a broken mission and is fatal.
    void Init(uint16_t index);
    // Onto the path, which answers its index in the guide.
    int16_t Init(OWPatrolPath* path);
    void SetCurrentWaypointIndex(uint16_t index);
    bool HasPath() const { return mpPath != nullptr; }
    // To the next waypoint; at either end the cursor turns back.
    OWPath& operator++();
    // One waypoint the other way, keeping the sense.
    OWPath& operator--();
    bool HasRightDirection(OWdirectionFlag flag) const;
    // The waypoint the next step makes current; the cursor must have a path with a waypoint.
    OWWaypoint* LookupNextWaypoint() const;
    // Whether the actor can walk straight between every two waypoints of one area; each step that it
    // cannot is reported. The box is the walker's footprint around its position.
    bool TestIfPathIsFine(OWElementActor* actor);
    bool TestIfPathIsFine(const ZEGeoBoundingBox2D& moveBox);
    bool SerializeStatus(ZEFile& file);
    // Points the cursor at a stored path index; nothing calls it.
    int LoadFromFile(ZEFile& file);

    // The history of a patrol's leader.
    void ResetHistory();
    void AddHistoryEntry(OWElementActorNPC* npc);
    void AddHistoryEntry(const OWposition& position, uint8_t direction);
    // The waypoints behind the current one, as if the walker had come along them.
    void InitializeHistoryEntriesOnPath();
    // Places behind the leader for count followers, in pairs right and left of its way, with the
    // directions to face; the history older than the last place is dropped.
    void ComputePatrolPositions(ZEList<OWposition>& positions, ZEList<uint16_t>& directions, uint16_t count,
                                OWElementActorNPC* npc);
    void ComputePatrolPositions(ZEList<OWposition>& positions, ZEList<uint16_t>& directions, uint16_t count,
                                const ZEGeoBoundingBox2D& moveBox);

    uint8_t mubCurrent = 0;
    uint8_t mubPrevious = 0;
    bool mbForward = true;
    OWPatrolPath* mpPath = nullptr;   // the hiking guide's
    uint16_t muwPathIndex = kNoPath;
    ZEList<OWpathHistoryEntry> mlistHistory;
};
