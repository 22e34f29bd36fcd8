// The places where searching soldiers go and look around. Each seek point has the directions a soldier
// looks into there and an interest that drops when a soldier has just been there and recovers with
// time. The mission's search directions are merged into the seek points of the brain's table.
#pragma once

#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>

class ZEFile;

struct OWSeekPointDirection
{
    // The record of the mission's search points: the area as a zone reference, 0xFFFF for none.
    void InitializeFromOldLevelFile(ZEFile& file);
    // The record of older missions: the area 0xFFFF is the level's default motion area.
    void InitializeFromMissionStream(ZEFile& file);

    OWposition mPosition;
    uint16_t muwDirection = 0;   // one of the 16 direction sectors
};

class OWSeekPoint
{
public:
    static constexpr uint8_t kFullInterest = 100;
    // Ticks for one point of interest to come back.
    static constexpr uint32_t kTicksPerInterest = 100;
    // Directions closer than this in x and in y join a point.
    static constexpr float kNearDistance = 10.0f;

    OWSeekPoint() = default;
    explicit OWSeekPoint(const OWSeekPointDirection* direction);
    // A point with a random set of directions.
    explicit OWSeekPoint(const OWposition* position);
    OWSeekPoint(const OWSeekPoint&) = delete;
    OWSeekPoint& operator=(const OWSeekPoint&) = delete;
    virtual ~OWSeekPoint() = default;

    // Takes the direction when it lies near the point: its direction is added unless present.
    bool AddIfNear(const OWSeekPointDirection* direction);
    uint8_t CalculateInterest();
    void SetInterest(int8_t interest);
    void AddInterest(uint8_t interest);
    void SubtractInterest(uint8_t interest);

    bool SerializeStatus(ZEFile& file);
    bool SerializeAllData(ZEFile& file);

    OWposition mPosition;
    uint32_t mulRecoveryTick = 0;   // when the interest is full again
    ZEArray<uint16_t> marrayDirections;
    uint8_t mubInterest = kFullInterest;
    bool mbTaken = false;
    uint16_t muwIndex = 0;

private:
    void AddDirection(uint16_t direction);
};
