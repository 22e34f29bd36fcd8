#include "game/actors/OWElementActor.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

namespace {

// The references of a request: the actor, its target and the movement element that waits.
bool SerializeReferences(ZEFile& file, OWpathRequest& request)
{
    OWElement* actor = request.mpActor;
    OWElement* target = request.mpTarget;
    OWSequenceElement* element = request.mpElement;
    if (!OWEngine::SerializeElementPointer(file, actor) || !OWEngine::SerializeElementPointer(file, target))
        return false;
    if (!OWSequenceManager::mpInstance ||
        !OWSequenceManager::mpInstance->SerializeSequenceElementPointer(file, element))
        return false;
    if (!file.IsReading())
        return true;
    request.mpActor = actor && IsActor(actor->GetKind()) ? static_cast<OWElementActor*>(actor) : nullptr;
    request.mpTarget = target;
    request.mpElement = dynamic_cast<OWSequenceElementMovement*>(element);
    // The engine writes the collected path into the movement element without a look: a request without
    // one would crash the first tick after loading. A missing actor only goes without PostProcessPath.
    return request.mpElement != nullptr;
}

bool SerializeRequest(ZEFile& file, OWpathRequest& request)
{
    return ZERecord(file)
        .Field(request.mAnimation)
        .Field(request.mubOrderFlag)
        .Field(request.mbExtracted)
        .Field(request.mfDistance)
        .Field(request.mubPriority)
        .Field(request.muwSector)
        .Field(request.muwSizeClass)
        .Field(request.muwLayer)
        .Field(request.muwReserved)
        .Field(request.mGoal.x)
        .Field(request.mGoal.y)
        .Field(request.mStart.x)
        .Field(request.mStart.y)
        .With([&request](ZEFile& stream) { return SerializeReferences(stream, request); })
        .Succeeded();
}

}   // namespace

bool OWPathFinder::Serialize(ZEFile& file)
{
    const bool reading = file.IsReading();
    ZERecord header(file, "OWPathFinder");
    if (reading)
        TurnOff();
    // A head whose path is to be dropped is left out: the drop flag is always stored as none.
    const bool dropHead = !reading && !mlistRequests.empty() && mlistRequests.front()->mbDropPath;
    bool dropFlag = false;
    uint16_t count = static_cast<uint16_t>(mlistRequests.size() - (dropHead ? 1 : 0));
    if (!header.Field(dropFlag).Succeeded())
        return false;
    if (reading) {
        // What the queue held belongs to the game being left, whether or not the rest can be read.
        mlistRequests.clear();
        mlpPathRequest = nullptr;
    }
    if (!header.Field(count).Succeeded())
        return false;
    if (reading) {
        for (uint16_t i = 0; i < count; ++i) {
            auto request = std::make_unique<OWpathRequest>();
            if (!SerializeRequest(file, *request))
                return false;
            mlistRequests.push_back(std::move(request));
        }
    } else {
        for (size_t i = dropHead ? 1 : 0; i < mlistRequests.size(); ++i)
            if (!SerializeRequest(file, *mlistRequests[i]))
                return false;
    }
    ZERecord states(file);
    for (auto& layer : marrayStates)
        for (uint32_t& state : layer)
            states.Field(state);
    if (!states.Succeeded())
        return false;
    if (reading) {
        SetStatesAll();
        TurnOn();
    }
    return true;
}
