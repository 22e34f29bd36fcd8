// A cursor on a patrol path: the waypoint a walker heads for, which way it goes along the path and where
// it has been. The path itself belongs to the hiking guide.
#pragma once

#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWPatrolPath;
class ZEFile;
struct OWpathHistoryEntry;

class OWPath
{
public:
    static constexpr uint16_t kNoPath = 0xFFFF;

    OWPath() = default;
    OWPath(const OWPath&) = delete;
    OWPath& operator=(const OWPath&) = delete;
    ~OWPath();

    void SetPath(OWPatrolPath* path, uint16_t index);
    bool HasPath() const { return mpPath != nullptr; }
    // Moves on to the next waypoint; at either end the cursor turns back.
    void Step();
    void Reverse() { mbForward = !mbForward; }
    bool SerializeStatus(ZEFile& file);

    uint8_t mubCurrent = 0;
    uint8_t mubPrevious = 0;
    bool mbForward = true;
    OWPatrolPath* mpPath = nullptr;   // the hiking guide's
    uint16_t muwPathIndex = kNoPath;
    ZEList<OWpathHistoryEntry*> mlistHistory;   // owned
};
