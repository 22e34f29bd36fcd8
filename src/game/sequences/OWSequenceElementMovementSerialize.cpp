#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

bool OWSequenceElementMovement::Serialize(ZEFile& file, bool withLinks)
{
    // The base part's result is not looked at: the movement's fields follow it in any case.
    OWSequenceElement::Serialize(file, withLinks);
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    bool hasPostSeek = mpPostSeekSequence != nullptr;
    ZERecord record(file);
    record.Field(mAnimation)
        .Field(mfDistance)
        .Field(muwDirection)
        .Field(mulFlags)
        .Field(muwLayer)
        .Field(mfSpeedFactor)
        .With([&](ZEFile& f) { return mTargetPoint.Serialize(f) != 0; })
        .With([&](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpTargetElement); })
        .With([&](ZEFile& f) { return grid && grid->SerializeGatePointer(f, mpGate); })
        .With([&](ZEFile& f) { return grid && grid->SerializeLinePointer(f, mpLine); })
        .With([&](ZEFile& f) { return grid && grid->SerializeSectorPointer(f, mpSector); })
        .Field(hasPostSeek);
    if (!record.Succeeded())
        return false;

    if (hasPostSeek) {
        if (file.IsReading())
            mpPostSeekSequence = std::make_unique<OWSequence>();
        if (!mpPostSeekSequence->Serialize(file, false))
            return false;
    } else if (file.IsReading()) {
        mpPostSeekSequence.reset();
    }

    if (withLinks) {
        if (!OWSequenceManager::mpInstance->PreSerializePointer(file, mpLinkedElement, false))
            return false;
    } else if (file.IsReading()) {
        mpLinkedElement = nullptr;
    }
    return true;
}
