/*
 * Reads the mission's search directions, gathers them into seek points and keeps each point's
 * interest. No counter runs from tick to tick: the points store the tick at which interest is full
 * again, and CalculateInterest derives the value from it on demand. mubInterest is therefore only
 * the result of the last calculation, and code that needs the present value must call
 * CalculateInterest first.
 */
#include "game/map/OWSeekPoint.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// 100 points at 100 ticks each make 10000 ticks from no interest to full.
constexpr uint32_t kEmptyTicks = OWSeekPoint::kFullInterest * OWSeekPoint::kTicksPerInterest;

// The direction sets a soldier may look around with, drawn at random.
constexpr std::array<std::array<uint16_t, 4>, 4> kRandomDirections{{
    {0, 3, 7, 11},
    {2, 5, 10, 14},
    {2, 7, 13, 0xFFFF},
    {4, 10, 15, 0xFFFF},
}};
// Works as a random index because the table has 4 rows, a power of two. Another number of rows
// needs another way to draw.
constexpr int kRandomDirectionMask = 3;

// Without an engine the time is 0, so points can also be made before one exists.
uint32_t Now()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->mulFrame : 0;
}

using OWLevelReferences::ReadPoint;

}   // namespace

// The record holds point, area, layer and direction in this order. The area may be none here,
// while the layer is checked in any case.
void OWSeekPointDirection::InitializeFromOldLevelFile(ZEFile& file)
{
    mPosition.SetPoint(ReadPoint(file));
    uint16_t area = 0;
    file.Serialize(area);
    file.Serialize(mPosition.muwLayer);
    file.Serialize(muwDirection);
    mPosition.mpSector = OWLevelReferences::ResolveOptionalMotionArea(area, "A search direction");
    // The seek point made of it is where searching soldiers walk, on this layer: a layer the level lacks
    // would send the grid's queries past its floors.
    OWLevelReferences::CheckLayer(mPosition.muwLayer, "A search direction");
}

void OWSeekPointDirection::InitializeFromMissionStream(ZEFile& file)
{
    mPosition.SetPoint(ReadPoint(file));
    uint16_t area = 0;
    file.Serialize(area);
    file.Serialize(mPosition.muwLayer);
    file.Serialize(muwDirection);
    mPosition.mpSector = OWLevelReferences::ResolveMotionArea(area, "A search direction");
}

// The point takes the place of its first direction and keeps it; directions that join later do not
// move it.
OWSeekPoint::OWSeekPoint(const OWSeekPointDirection* direction) : mPosition(direction->mPosition)
{
    AddDirection(direction->muwDirection);
}

OWSeekPoint::OWSeekPoint(const OWposition* position) : mPosition(*position)
{
    // A draw of 2 gives the directions 2, 7 and 13; 0xFFFF only fills up the shorter rows.
    for (uint16_t direction : kRandomDirections[static_cast<size_t>(std::rand() & kRandomDirectionMask)])
        if (direction != 0xFFFF)
            AddDirection(direction);
}

void OWSeekPoint::AddDirection(uint16_t direction)
{
    if (marrayDirections.Find(direction) < 0)
        marrayDirections.InsertLast(direction);
}

bool OWSeekPoint::AddIfNear(const OWSeekPointDirection* direction)
{
    const float dx = std::fabs(direction->mPosition.x - mPosition.x);
    const float dy = std::fabs(direction->mPosition.y - mPosition.y);
    // The larger of the two offsets decides, so the reach is a square: 9 in x and 9 in y join,
    // though the straight distance is about 12.7. Exactly 10 still joins.
    if (std::max(dx, dy) > kNearDistance)
        return false;
    AddDirection(direction->muwDirection);
    return true;
}

uint8_t OWSeekPoint::CalculateInterest()
{
    // The signed difference is negative while the interest recovers. At 5000 ticks before full it
    // gives 100 - 50 = 50. At 9999 the division drops the fraction and leaves 1, and from 10000 on
    // the answer is 0.
    const auto diff = static_cast<int32_t>(Now() - mulRecoveryTick);
    if (diff >= 0)
        mubInterest = kFullInterest;
    else if (diff < -static_cast<int32_t>(kEmptyTicks - 1))
        mubInterest = 0;
    else
        mubInterest =
            static_cast<uint8_t>(kFullInterest + (diff * kFullInterest) / static_cast<int32_t>(kEmptyTicks));
    return mubInterest;
}

void OWSeekPoint::SetInterest(int8_t interest)
{
    const int limited = std::clamp<int>(interest, 0, kFullInterest);
    mulRecoveryTick = Now() + kTicksPerInterest * static_cast<uint32_t>(limited);
}

void OWSeekPoint::AddInterest(uint8_t interest)
{
    const uint32_t now = Now();
    const uint32_t earlier = mulRecoveryTick - kTicksPerInterest * interest;
    mulRecoveryTick = earlier < now ? now : earlier;
}

void OWSeekPoint::SubtractInterest(uint8_t interest)
{
    const uint32_t now = Now();
    // Starting from now at the earliest keeps a long recovered point from absorbing the loss.
    // Taking 30 from a full point sets the tick to now + 3000, which reads as 70. The cap at now +
    // 10000 stops repeated losses from pushing recovery beyond an empty point's.
    const uint32_t later = std::max(mulRecoveryTick, now) + kTicksPerInterest * interest;
    mulRecoveryTick = std::min(later, now + kEmptyTicks);
}

// SerializeAllData ends with this record, so a change of its fields alters both layouts.
bool OWSeekPoint::SerializeStatus(ZEFile& file)
{
    return ZERecord(file, "OWSeekPoint").Field(mulRecoveryTick).Field(mubInterest).Field(mbTaken).Succeeded();
}

bool OWSeekPoint::SerializeAllData(ZEFile& file)
{
    ZERecord record(file, "OWSeekPoint::SerializeAllData");
    // The layer is read ahead of the sector so that the check below sees the loaded value.
    record.Field(mPosition.x).Field(mPosition.y).Field(mPosition.muwLayer);
    record.With([this](ZEFile& stream) {
        OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        // The searchers walk to the point on its layer: a layer the grid lacks would send them to cells
        // past the grid's end, so it refuses the load.
        if (!grid || (stream.IsReading() && !grid->IsLayerOrNone(mPosition.muwLayer)))
            return false;
        return grid->SerializeSectorPointer(stream, mPosition.mpSector);
    });
    record.Field(mulRecoveryTick);
    uint32_t count = marrayDirections.Size();
    record.Field(count);
    if (!record.Succeeded())
        return false;
    if (record.IsReading()) {
        // The count is not trusted for a reservation: the reading ends at the first failed value.
        for (uint32_t i = 0; i < count && record.Succeeded(); ++i) {
            uint16_t direction = 0;
            record.Field(direction);
            // Added through AddDirection, so a repeated direction is dropped and the values join
            // those the point already has. A new, empty point ends up with the saved set.
            if (record.Succeeded())
                AddDirection(direction);
        }
    } else {
        for (uint16_t direction : marrayDirections)
            record.Field(direction);
    }
    // Interest and taken flag are followed by the status record, which holds them again together
    // with the recovery tick; on loading, the later copy is the one that stays.
    return record.Field(mubInterest).Field(mbTaken).Succeeded() && SerializeStatus(file);
}
