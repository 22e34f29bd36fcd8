// The engine's side of the path traffic: each tick it hands the pathfinder its next request and turns a
// path that came back into the orders of the movement waiting for it. A request that found no path is
// kept a while, the walker waiting in place, before the movement is given up. Patches that open or close
// a passage change the pathfinder's areas here, crushing whoever stands where a wall comes back.
#include "game/level/OWEngine.h"

#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/elements/OWElement.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

// A failed request waits this many ticks for the way to open before its movement is refused.
constexpr uint32_t kFailedPathGrace = 100;
// What a wall that comes back does to someone caught in it.
constexpr uint16_t kCrushWound = 1000;
constexpr uint16_t kCrushConcussion = 1000;
constexpr uint16_t kCrushStep = 1;

using OWPCOrders::IsPCElement;

}   // namespace

void OWEngine::ProcessPathRequests(const ZEGeoBoundingBox2D& visibleBox)
{
    ZEGeoPolyLine2DList path;
    OWpathRequest* request = nullptr;
    const bool collected = mpPathFinder->ProcessPathRequests(&request, path, visibleBox);
    if (!collected) {
        // A request cancelled while it was searched comes back to nobody.
        delete request;
    } else if (path.Size() > 0) {
        OWSequenceElementMovement* element = request->mpElement;
        element->mCommand = OWcommand::MoveAlongPath;
        const auto count = static_cast<uint16_t>(path.Size());
        // Unless the start had to be moved out of an obstacle, the first point is where the actor stands.
        const uint16_t first = request->mbExtracted ? 0 : 1;
        OWOrder* last = nullptr;
        for (uint16_t i = first; i < count; ++i) {
            OWOrder* order = nullptr;
            if (i == first && element->mlistOrders.Size() > 0) {
                order = element->mlistOrders.Get(element->mlistOrders.Size() - 1);
                order->NewID();
                order->mAnimation = request->mAnimation;
            } else {
                order = new OWOrder;
                order->mAnimation = request->mAnimation;
                element->InsertOrderAsLast(order);
            }
            order->mbFlag1 = request->mubOrderFlag != 0;
            order->mPoint = path.Get(i);
            last = order;
        }
        if (count > 1 && last) {
            last->mfParameter = request->mfDistance;
            last->mpElement = request->mpTarget;
        }
        if (request->mpActor)
            request->mpActor->PostProcessPath(element);
        delete request;
    } else {
        request->mulFailureTick = mulFrame;
        mlistFailedPathRequests.InsertLast(request);
    }

    for (unsigned int i = 0; i < mlistFailedPathRequests.Size();) {
        OWpathRequest* failed = mlistFailedPathRequests.Get(i);
        if (failed->mulFailureTick + kFailedPathGrace >= mulFrame) {
            ++i;
            continue;
        }
        if (failed->mpActor && IsPCElement(failed->mpActor))
            static_cast<OWElementActorHuman*>(failed->mpActor)->HeroSpeaking(OWheroSpeech::Refuse, 0, 255);
        OWSequenceElementMovement* element = failed->mpElement;
        element->mCommand = OWcommand::MoveAlongPath;
        if (element->mState == OWsequenceState::Running)
            element->SetState(OWsequenceState::Refused, OWstateFlags(OWstateFlag::FromNextStep));
        mlistFailedPathRequests.Delete(i);
        delete failed;
    }
}

void OWEngine::RemoveFailedPathRequest(OWElementActor* actor)
{
    for (unsigned int i = 0; i < mlistFailedPathRequests.Size();) {
        OWpathRequest* failed = mlistFailedPathRequests.Get(i);
        if (failed->mpActor != actor) {
            ++i;
            continue;
        }
        mlistFailedPathRequests.Delete(i);
        delete failed;
    }
}

void OWEngine::PerformPathFinderStateChange(uint16_t layer, uint16_t sectorIndex, uint32_t state, bool crush)
{
    ZEList<OWSector*> changed;
    OWPathFinder::Suspend();
    OWPathFinder::SetStateSector(layer, sectorIndex, static_cast<uint16_t>(state), changed);
    OWPathFinder::Resume();
    if (!crush)
        return;

    const OWFastFindGrid* grid = mpFastFindGrid.get();
    const OWSector* area = nullptr;
    if (sectorIndex == OWSector::kNoSerial)
        area = grid->mpDefaultMotionArea;
    else if (sectorIndex < grid->marraySectors.Size())
        area = grid->marraySectors.Get(sectorIndex);
    if (!area)
        return;

    for (OWElementActor* actor : marrayActors) {
        if (actor->mSprite.muwLayer != layer || actor->mSprite.mpSector != area)
            continue;
        actor->InvalidateMovements();
        const ZEGeoBoundingBox2D& box = actor->mSprite.GetMoveBoxMap();
        for (OWSector* sector : changed) {
            if (!box.IsIntersecting(sector->GetBoundingBox()) ||
                !box.IsIntersecting(static_cast<const ZEGeoPolygon2DArray&>(*sector)))
                continue;
            actor->mbCrushed = true;
            auto* damage = new OWSequenceElementDamage(kCrushStep, OWcommand::Damage, actor, kCrushWound,
                                                       kCrushConcussion);
            mpSequenceManager->LaunchSequenceElement("", 0, damage);
        }
    }
}

void OWEngine::TurnPathFinderOn()
{
    mpPathFinder->TurnOn();
}

void OWEngine::TurnPathFinderOff()
{
    mpPathFinder->TurnOff();
}

int OWEngine::GetNumberOfPathFinderIndices() const
{
    return static_cast<int>(OWPathFinder::mListHalfDiagonals.size());
}
