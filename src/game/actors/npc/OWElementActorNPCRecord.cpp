// The start of every NPC's record in the mission file, and the placing on the map that it describes:
// point, facing, the walkable top it stands on, its motion area, floor and ground.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"

#include <cmath>
#include <string>

namespace {

using OWLevelReferences::ReadChunkField;

// In the projection area field this value means that the NPC stands on no raised ground.
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr uint32_t kLastMaterial = 8;

}   // namespace

// The order and widths of these reads are the file format: 26 bytes in all, 2+2+4+4+2+2+2+4+4.
// Swapping two fields or changing a type would shift everything read after it.
OWnpcMissionRecord OWElementActorNPC::ReadMissionRecordHead(ZEFile& file, const char* chunk)
{
    OWnpcMissionRecord record;
    record.muwX = ReadChunkField<uint16_t>(file, chunk);
    record.muwY = ReadChunkField<uint16_t>(file, chunk);
    record.mulDirection = ReadChunkField<uint32_t>(file, chunk);
    record.mulMissionAction = ReadChunkField<uint32_t>(file, chunk);
    record.muwProjectionArea = ReadChunkField<uint16_t>(file, chunk);
    record.muwSector = ReadChunkField<uint16_t>(file, chunk);
    record.muwLayer = ReadChunkField<uint16_t>(file, chunk);
    record.mulMaterial = ReadChunkField<uint32_t>(file, chunk);
    record.mulProfile = ReadChunkField<uint32_t>(file, chunk);
    return record;
}

// Sets the raw position, layer, area, ground and material first, then lets the sprite derive the
// rest from them. The profile number in the record is not applied here.
void OWElementActorNPC::PlaceFromMissionRecord(const OWnpcMissionRecord& record, const char* kindName)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoPoint2D point(static_cast<float>(record.muwX), static_cast<float>(record.muwY));
    // The whole-number coordinates serve only the error messages; the sprite gets the float point.
    const auto x = static_cast<int16_t>(std::lround(point.x));
    const auto y = static_cast<int16_t>(std::lround(point.y));
    const std::string what = std::string(kindName) + " record";

    OWSectorMotionArea* area = OWLevelReferences::ResolveMotionArea(record.muwSector, what.c_str());
    mSprite.SetPositionMap(point);
    mSprite.mulPositionFlags = OWpositionFlags{OWpositionFlag::Map};
    mSprite.muwLayer = record.muwLayer;
    mSprite.mpSector = area;

    OWSightObstacle* ground = nullptr;
    // The index must lie within the grid's list before it is used. The obstacle found must then be
    // of the Ground kind, and its screen box must contain the map point.
    if (record.muwProjectionArea != kNoIndex) {
        if (!grid || record.muwProjectionArea >= grid->marraySightObstacles.Size())
            ZEError(true, __FILE__, __LINE__,
                    "DA FÄLLT MIR NICHTS MEHR EIN ! %s (%d,%d) names the projection area %d that does not "
                    "exist !",
                    kindName, x, y, static_cast<int>(record.muwProjectionArea));
        ground = grid->marraySightObstacles.Get(record.muwProjectionArea);
        if (!ground->HasKind(OWsightObstacleType::Ground))
            ZEError(true, __FILE__, __LINE__,
                    "DA FÄLLT MIR NICHTS MEHR EIN ! %s (%d,%d) not lying on projection area !", kindName, x,
                    y);
        if (!ground->mScreenBox.IsInside(point))
            ZEError(true, __FILE__, __LINE__,
                    "DA FÄLLT MIR NICHTS MEHR EIN ! %s (%d,%d) map position not lying in projection area "
                    "screen box !",
                    kindName, x, y);
    }
    mSprite.SetObstacle(ground);

    // Materials 0 to 8 are taken as they stand; a larger number becomes the grid's default
    // material when there is a grid.
    const uint32_t material = record.mulMaterial;
    mSprite.mMaterial =
        material > kLastMaterial && grid ? grid->mDefaultMaterial : static_cast<OWmaterial>(material);
    // This has to follow the settings above, because position and display order are worked out
    // from them.
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(this, false);
    // Making the previous position equal to the new one keeps the placing from looking like a
    // movement from wherever the sprite was before.
    mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    // Only the 16 facings 0 to 15 exist, so the mask wraps larger numbers: 18 becomes 2. The
    // wanted direction is set to match, which leaves no turn pending.
    mSprite.muwDirection = static_cast<uint16_t>(record.mulDirection & 15);
    mSprite.muwWantedDirection = mSprite.muwDirection;
    // The starting action is kept only if the brain already exists, so the brain has to be created
    // before the NPC is placed.
    if (mpBrain)
        mpBrain->mulInitialAction = record.mulMissionAction;
}
