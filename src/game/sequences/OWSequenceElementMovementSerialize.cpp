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
        .Field(mfSpeedFactor);
    // Without a grid the references could not even be read past.
    if (!record.Succeeded() || !grid)
        return false;
    // The target and the references go on whatever they give: a gate or a line the level lacks leaves
    // the movement without it (a passage without its gate is refused when its turn comes), and its
    // bytes are read all the same.
    mTargetPoint.Serialize(file);
    OWEngine::SerializeElementPointer(file, mpTargetElement);
    grid->SerializeGatePointer(file, mpGate);
    grid->SerializeLinePointer(file, mpLine);
    grid->SerializeSectorPointer(file, mpSector);
    if (!ZERecord(file).Field(hasPostSeek).Succeeded())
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
