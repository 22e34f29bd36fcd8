// The actor's saved state and its script class: references to its elements are resolved once the whole
// level is read, and the script's members follow the class name.
#include "game/actors/OWElementActor.h"

#include "game/core/OWGlobalOptions.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

void ReportMissingClass(const std::string& className)
{
    ZEError(true, __FILE__, __LINE__,
            "ICH GLAUB' DEIN SCHWEIN PFEIFT : Structural error in OWM, an Actor has got the script reference "
            "<%s> "
            "that does not exist !",
            className.c_str());
}

}   // namespace

bool OWElementActor::InitializeScript(const std::string& className)
{
    if (!Bind(className))
        ReportMissingClass(className);
    mstrScriptClass = className;
    mbScriptSet = true;
    // The former script element is put back after the call, so a script that runs inside another
    // returns to its own element.
    OWElement* previous = OWScript::pScriptThis;
    OWScript::pScriptThis = this;
    const int result = IActorScript::Initialize();
    OWScript::pScriptThis = previous;
    return result != 0;
}

// The same chain of fields reads and writes, so its order is the order in the file and must stay
// the same on both sides.
bool OWElementActor::Serialize(ZEFile& file)
{
    if (!OWElement::Serialize(file))
        return false;
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const bool reading = file.IsReading();
    // When writing, this says whether a sequence follows; when reading, Field overwrites it before
    // the lambda below looks at it, which is why the lambda captures by reference.
    uint8_t hasPostSeek = mpPostSeekSequence ? 1 : 0;

    ZERecord record(file, "OWElementActor");
    record.Field(mActionState)
        .With([&](ZEFile& stream) { return manager->PreSerializePointer(stream, mpCurrentElement, false); })
        .With([&](ZEFile& stream) { return manager->PreSerializePointer(stream, mpWaitingElement, false); })
        .With([&](ZEFile& stream) { return manager->PreSerializePointer(stream, mpSeekRoute); })
        .Field(mSeekGoal.x)
        .Field(mSeekGoal.y)
        .Field(muwSeekAge)
        .Field(hasPostSeek)
        .With([&](ZEFile& stream) {
            if (hasPostSeek == 0) {
                if (reading)
                    mpPostSeekSequence.reset();
                return true;
            }
            // Reading needs an empty sequence to fill; writing serializes the one the actor holds.
            if (reading)
                mpPostSeekSequence = std::make_unique<OWSequence>();
            return mpPostSeekSequence->Serialize(stream, false);
        })
        .Field(mulWaitCounter)
        .Field(mulLastOrderID)
        .Field(mbExecutionFrozen)
        .Field(mbAntiCollisionOff)
        .Field(mbDoorCrossed)
        .With([&](ZEFile& stream) { return grid && grid->SerializeSectorPointer(stream, mpOccupiedLift); })
        .Field(mbLiftUpwards)
        .Field(mLastActionCode)
        .Field(mstrScriptClass);
    if (!record.Succeeded())
        return false;

    // A class set earlier is not bound a second time. Unlike InitializeScript this does not run
    // the script's Initialize, as the values of its members are read from the file just below.
    if (reading && gGlobalOptions.bScriptsEnabled && !mstrScriptClass.empty() && !mbScriptSet) {
        mbScriptSet = true;
        if (!Bind(mstrScriptClass))
            ReportMissingClass(mstrScriptClass);
    }
    // The member variables are part of the record only for a bound actor, so binding has to come
    // first.
    if (IsBound())
        record.With([this](ZEFile& stream) { return SerializeMemberVariable(stream); });
    return record.Succeeded();
}
