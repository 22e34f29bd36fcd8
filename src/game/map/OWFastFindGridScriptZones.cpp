// The script points and zones of a mission, and who stands in the zones when the mission starts.
#include "game/map/OWFastFindGrid.h"

#include "game/elements/OWElement.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

namespace {

constexpr unsigned kScriptVersion = 2;
constexpr unsigned int kZoneMinimum = 3;

uint16_t ReadCount(ZEFile& file)
{
    uint16_t count = 0;
    if (file.Serialize(count) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside chunk \"GULP\" !");
    return count;
}

}   // namespace

void OWFastFindGrid::InitializeScriptStuffFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "GULP", kScriptVersion);
    const uint16_t points = ReadCount(file);
    for (uint16_t i = 0; i < points; ++i) {
        auto* point = new OWPointScript;
        point->InitializeFromMissionStream(file);
        AddPoint(point, point->muwLayer, true);
        marrayScriptObjects.InsertLast(point);
    }
    const uint16_t zones = ReadCount(file);
    for (uint16_t i = 0; i < zones; ++i) {
        auto* zone = new OWSectorScript;
        // A zone that the file's end cuts short keeps what the file held of it: the chunk's size check
        // says whether the chunk is whole.
        zone->InitializeFromMissionStream(file);
        if (!zone->mbScripted)
            zone->mKind.Clear(OWsectorType::Trigger);
        // A zone the script still names by its place in the table, but that no position finds.
        if (zone->Size() < kZoneMinimum) {
            ZEError(false, __FILE__, __LINE__, "ACHTUNG : Script sector with less than 3 points !");
            AdoptSector(zone);
        } else {
            AddSector(zone, zone->muwLayer, true);
            AddSectorLines(zone, zone->muwLayer, true);
        }
        marrayScriptObjects.InsertLast(zone);
    }
    Toolbox::ChunkEnd(file);
}

void OWFastFindGrid::EmptyAllScriptSectors()
{
    for (OWObjectScript* object : marrayScriptObjects)
        if (object->GetScriptObjectKind() == OWscriptObjectKind::Zone)
            static_cast<OWSectorScript*>(object)->mlistOccupants.Destroy();
}

void OWFastFindGrid::InitializeScriptSectorOccupants()
{
    if (!OWEngine::mpEngine || !mbFinalized)
        return;
    ZEArray<OWSector*> zones;
    for (OWElement* element : OWEngine::mpEngine->marrayElements) {
        const ZEGeoPoint2D& position = element->mSprite.mpointMapPosition;
        const uint16_t layer = element->mSprite.muwLayer;
        // An element not placed on a floor has no cell to look in.
        if (layer > muwLayerCount || !mboxMap.IsInside(position))
            continue;
        zones.Destroy();
        GetSectors(GetCellIndex(position, layer), OWsectorType::Script, zones);
        for (OWSector* sector : zones) {
            auto* zone = dynamic_cast<OWSectorScript*>(sector);
            if (zone && zone->IsReallyInside(element))
                zone->mlistOccupants.InsertLast(element);
        }
    }
}
