#include "game/ai/OWReconnaissanceReport.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr int kCreationNumberBytes = 4;

bool SerializeHumans(ZEFile& file, ZEList<OWElementActorHuman*>& humans)
{
    uint32_t count = humans.Size();
    if (file.Serialize(count) != ZEFile::kNoError)
        return false;
    if (!file.IsReading()) {
        for (OWElementActorHuman*& human : humans)
            if (!OWEngine::SerializeElementPointer(file, human))
                return false;
        return true;
    }
    humans.Destroy();
    if (!ZEFileHolds(file, count, kCreationNumberBytes))
        return false;
    for (uint32_t entry = 0; entry < count; ++entry) {
        OWElementActorHuman* human = nullptr;
        if (!OWEngine::SerializeElementPointer(file, human))
            return false;
        // Every entry comes back, none included: the report only compares its humans and never reaches
        // through them. An element of another kind has refused the load already.
        humans.InsertLast(human);
    }
    return true;
}

}   // namespace

bool OWReconnaissanceReport::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWReconnaissanceReport")
        .Field(mReportType)
        .Field(mposReported.x)
        .Field(mposReported.y)
        .Reserved(4)
        .Field(mposReported.muwLayer)
        .Reserved(2)
        .With([&](ZEFile& f) {
            OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
            // The soldiers go to the reported place on its layer: one the grid lacks refuses the load.
            if (!grid || (f.IsReading() && !grid->IsLayerOrNone(mposReported.muwLayer)))
                return false;
            return grid->SerializeSectorPointer(f, mposReported.mpSector);
        })
        .With([&](ZEFile& f) { return SerializeHumans(f, mlistHumansSeen); })
        .With([&](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpConcernedNPC); })
        .Field(mbConcernedNPCFlag)
        .Succeeded();
}
