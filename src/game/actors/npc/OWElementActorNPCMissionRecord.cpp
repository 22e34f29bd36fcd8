// The fields that every NPC record of a mission file starts with, the placing of the NPC that they
// describe, and the small readers that the soldier's and the civilian's records share. Every index is
// tested against the level's tables before it is followed.
#include "game/actors/npc/OWNPCMissionRecord.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kDirectionMask = 0xF;
constexpr uint16_t kNone = 0xFFFF;

int16_t Rounded(float value)
{
    return static_cast<int16_t>(static_cast<int32_t>(std::lround(value)));
}

// The fatal reports of a projection area that does not hold the NPC, in the words of its kind.
void ReportNotOn(const char* kind, int16_t x, int16_t y)
{
    // clang-format off
    if (std::strcmp(kind, "Civilian") == 0)
        ZEError(true, __FILE__, __LINE__, "DA FÄLLT MIR NICHTS MEHR EIN ! Civilian (%d,%d) not lying on projection area !", x, y);
    else
        ZEError(true, __FILE__, __LINE__, "DA FÄLLT MIR NICHTS MEHR EIN ! Soldier (%d,%d) not lying on projection area !", x, y);
    // clang-format on
}

void ReportNotInBox(const char* kind, int16_t x, int16_t y)
{
    // clang-format off
    if (std::strcmp(kind, "Civilian") == 0)
        ZEError(true, __FILE__, __LINE__, "DA FÄLLT MIR NICHTS MEHR EIN ! Civilian (%d,%d) map position not lying in projection area screen box !", x, y);
    else
        ZEError(true, __FILE__, __LINE__, "DA FÄLLT MIR NICHTS MEHR EIN ! Soldier (%d,%d) map position not lying in projection area screen box !", x, y);
    // clang-format on
}

// The projection area of a record: none, an index the level's obstacles do not reach, an empty entry of
// the table, or an area under the NPC. The record names it by its index among all the level's sight
// obstacles (the grid's obstacle table), as the start slots do; only there can an entry lack the ground
// bit. An index past the table names no obstacle, and the NPC stands on none.
OWSightObstacle* ProjectionArea(const OWnpcMissionRecord& place, const ZEGeoPoint2D& point, const char* kind)
{
    if (place.muwProjectionArea == kNone)
        return nullptr;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || place.muwProjectionArea >= grid->marraySightObstacles.Size())
        return nullptr;
    OWSightObstacle* area = grid->marraySightObstacles.Get(place.muwProjectionArea);
    if (area == nullptr)
        return nullptr;
    if (!area->HasKind(OWsightObstacleType::Ground))
        ReportNotOn(kind, Rounded(point.x), Rounded(point.y));
    if (!area->mScreenBox.IsInside(point))
        ReportNotInBox(kind, Rounded(point.x), Rounded(point.y));
    return area;
}

}   // namespace

OWnpcMissionRecord OWElementActorNPC::ReadMissionRecordHead(ZEFile& file, const char* record)
{
    using OWLevelReferences::ReadField;
    OWnpcMissionRecord place;
    place.muwX = ReadField<uint16_t>(file, record);
    place.muwY = ReadField<uint16_t>(file, record);
    place.mulDirection = ReadField<uint32_t>(file, record);
    place.mulMissionAction = ReadField<uint32_t>(file, record);
    place.muwProjectionArea = ReadField<uint16_t>(file, record);
    place.muwSector = ReadField<uint16_t>(file, record);
    place.muwLayer = ReadField<uint16_t>(file, record);
    place.mulMaterial = ReadField<uint32_t>(file, record);
    place.mulProfile = ReadField<uint32_t>(file, record);
    return place;
}

namespace OWNPCMissionRecord {

std::string ReadString(ZEFile& file, const char* record)
{
    const auto length = OWLevelReferences::ReadField<uint16_t>(file, record);
    std::string text(length, '\0');
    if (length != 0 && file.Serialize(text.data(), length) != ZEFile::kNoError)
        OWLevelReferences::ReportTruncated(record);
    return text;
}

std::string ReadScriptClass(ZEFile& file, const char* record, bool& hasScript)
{
    hasScript = OWLevelReferences::ReadField<uint8_t>(file, record) != 0;
    return hasScript ? ReadString(file, record) : std::string();
}

// A size class past the grid's table would read its half diagonal out of bounds: the load stops with a
// report instead.
void SetSizeClass(OWElementActorNPC& npc, uint16_t sizeClass, const char* record)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || sizeClass >= grid->marrayHalfDiagonals.Size())
        ZEError(true, __FILE__, __LINE__,
                "VERBOTEN : %s names size class %u, which the level does not have !", record,
                static_cast<unsigned>(sizeClass));
    if (grid == nullptr || sizeClass >= grid->marrayHalfDiagonals.Size())
        return;
    const ZEGeoVector2D half = grid->marrayHalfDiagonals.Get(sizeClass);
    npc.mSprite.muwPathFinderIndex = sizeClass;
    npc.mSprite.mboxMove = ZEGeoBoundingBox2D(ZEGeoPoint2D(-half.x, -half.y), ZEGeoPoint2D(half.x, half.y));
}

}   // namespace OWNPCMissionRecord

void OWElementActorNPC::PlaceFromMissionRecord(const OWnpcMissionRecord& place, const char* kind)
{
    OWSprite& sprite = mSprite;
    const ZEGeoPoint2D point(static_cast<float>(place.muwX), static_cast<float>(place.muwY));
    sprite.mpointMapPosition = point;
    sprite.mboxMoveMap = sprite.GetMoveBox(sprite.mPosture) + ZEGeoVector2D(point);
    sprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
    sprite.muwLayer = place.muwLayer;
    sprite.mpSector = OWLevelReferences::ResolveMotionArea(place.muwSector, kind);

    sprite.SetObstacle(ProjectionArea(place, point, kind));
    sprite.mMaterial = static_cast<OWmaterial>(place.mulMaterial);
    sprite.ComputePositionAll();
    sprite.ComputeDisplayOrder(nullptr, false);
    sprite.mpoint3DPositionPrevious = sprite.mpoint3DPosition;
    sprite.mpointMapPositionPrevious = sprite.mpointMapPosition;
    sprite.muwDirection = static_cast<uint16_t>(place.mulDirection & kDirectionMask);
    sprite.muwWantedDirection = sprite.muwDirection;
    GetBrain().mulInitialAction = place.mulMissionAction;
}
