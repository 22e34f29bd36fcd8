/*
 * Answers path requests on one worker thread while the calling side keeps the ordered queue.
 * HandOverHead copies the head request for the worker, Search computes its path, and
 * ProcessPathRequests collects the result and hands over the next head. The status carries this
 * cycle: Idle, RequestHandedOver, Computing, PathReady and back to Idle, while Suspend and TurnOff
 * can cut in with Asleep or Off. The lock covers the status and the hand-over copy but not the
 * queue, so the methods that touch the queue must all be called from one thread.
 */
#include "game/actors/OWElementActor.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/CriticalSection.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace {

using Status = OWpathfinderStatus;

// Held for single changes of the worker's status, together with the hand-over copy and the searching
// flag that go with them. Nothing else is locked while it is held.
CriticalSection pathfinder;

// The pathfinder whose worker runs. A closed window ends the process wherever it is, mission or not:
// the worker is stopped before the process's own objects, its wake-up event first, are torn down, or
// the exit would wait for ever on the event the worker sleeps on.
OWPathFinder* gpRunning = nullptr;

// Registered with atexit by TurnOn. After a regular TurnOff the pointer is null, and this does
// nothing.
void StopTheWorkerAtExit()
{
    if (gpRunning != nullptr)
        gpRunning->TurnOff();
}

// PathReady counts too: until ProcessPathRequests collects the path, it belongs to the head, and
// no newcomer may be put in front of it.
bool IsInWorkersHands(Status status)
{
    return status == Status::RequestHandedOver || status == Status::PathReady || status == Status::Computing;
}

// Lower numbers are served earlier. Classes 2 and 3 are re-sorted by the view; 0 and 1 keep the
// class they were queued with.
bool IsRegraded(uint8_t priority)
{
    return priority >= OWpathRequest::kPriorityOnScreen;
}

// What ends the worker's wait while it is idle or its path waits to be collected.
bool HasWorkToDo()
{
    const Status status = OWPathFinder::GetStatus();
    return status == Status::Off || status == Status::RequestHandedOver || status == Status::Asleep;
}

// Off counts as awake, so TurnOff also gets a sleeping worker out of its wait.
bool IsAwake()
{
    return OWPathFinder::GetStatus() != Status::Asleep;
}

}   // namespace

bool OWPathFinder::IsSettled()
{
    // Both tests are needed. A request handed over but not yet begun shows only in the status, and
    // a search overtaken by Suspend or TurnOff shows only in mbSearching.
    const CriticalSection::Guard guard(pathfinder);
    const Status status = mubStatus;
    return !mbSearching && status != Status::RequestHandedOver && status != Status::Computing;
}

OWPathFinder::OWPathFinder()
{
    mlpFastFindGrid = OWFastFindGrid::mpFastFindGrid;
    muwNumberOfAttempts = 1;
    FreeGraph();
    mubStatus = Status::Off;
    mbIgnoreNextPath = false;
}

OWPathFinder::~OWPathFinder()
{
    // The worker has to be joined before the graph is freed, and destroying a std::thread that is
    // still joinable would end the process.
    if (mThread.joinable())
        TurnOff();
    mlistRequests.clear();
    FreeGraph();
}

bool OWPathFinder::TurnOn()
{
    if (mThread.joinable()) {
        ZEError(false, __FILE__, __LINE__, "PATHFINDER : already turned on !");
        return true;
    }
    // The event has to exist before the thread starts, because the worker sleeps on it.
    meventWakeUp = std::make_unique<ZEEvent>("");
    ZEError(false, __FILE__, __LINE__, "PATHFINDER : Turned on !");
    mbIgnoreNextPath = false;
    // Requests may have been queued while the worker was off. Either branch replaces Off before
    // the thread starts; otherwise MainLoop would leave at once.
    if (mlistRequests.empty()) {
        const CriticalSection::Guard guard(pathfinder);
        mubStatus = Status::Idle;
    } else {
        HandOverHead();
    }
    mbThreadDone = false;
    // A static local is initialised once, so the exit handler is registered once however often the
    // worker is turned on and off.
    static const bool stopsAtExit = std::atexit(StopTheWorkerAtExit) == 0;
    if (!stopsAtExit)
        ZEError(false, __FILE__, __LINE__, "Pathfinder error : Cannot stop the thread at exit.");
    try {
        mThread = std::thread(&OWPathFinder::MainLoop, nullptr);
        gpRunning = this;
    } catch (const std::system_error&) {
        ZEError(false, __FILE__, __LINE__, "Pathfinder error : Cannot create thread.");
        {
            // Back to the state before the call: with no event and no joinable thread, Suspend and
            // Resume return at once and TurnOn can be tried again. The queue is kept.
            const CriticalSection::Guard guard(pathfinder);
            mubStatus = Status::Off;
        }
        mbThreadDone = true;
        meventWakeUp.reset();
        return false;
    }
    return true;
}

void OWPathFinder::TurnOff()
{
    if (!mThread.joinable()) {
        ZEError(false, __FILE__, __LINE__, "PATHFINDER : Already turned off!");
        return;
    }
    ZEError(false, __FILE__, __LINE__, "PATHFINDER : Turned off (status %d)!", static_cast<int>(GetStatus()));
    {
        // Off ends the main loop, and the ignore flag makes a running search give up, so the join
        // below does not wait for a whole path.
        const CriticalSection::Guard guard(pathfinder);
        mubStatus = Status::Off;
        mbIgnoreNextPath = true;
    }
    meventWakeUp->TriggerEvent();
    // A search gives up at its next node, so the worker leaves soon; it is always joined.
    mThread.join();
    if (gpRunning == this)
        gpRunning = nullptr;
    // Only after the join, since the worker may wait on the event or trigger it until its loop has
    // ended.
    meventWakeUp.reset();
}

// The worker reads the status only under the event's lock before it sleeps, and every change of the
// status is followed by a trigger, so no wake-up is lost between the two.
void OWPathFinder::WaitForWakeUp(bool (*isReady)())
{
    // The test is a plain function pointer and cannot capture anything, so it reads static state
    // only. A failed wait is merely logged; the callers read the status again in their own loops.
    if (!meventWakeUp->WaitForEvent(ZEEvent::kWaitForever, isReady))
        ZEError(false, __FILE__, __LINE__, "Pathfinder error : WaitForEvent failed");
}

int OWPathFinder::MainLoop(void*)
{
    mbThreadDone = false;
    for (Status status = GetStatus(); status != Status::Off; status = GetStatus()) {
        switch (status) {
        case Status::RequestHandedOver: Search(); break;
        case Status::Asleep:
            ZEError(false, __FILE__, __LINE__, "Pathfinder: entering sleep mode");
            // Waits again if a wait returns while the status is still Asleep, so the worker does
            // not go on before Resume or TurnOff.
            while (GetStatus() == Status::Asleep)
                WaitForWakeUp(&IsAwake);
            ZEError(false, __FILE__, __LINE__, "Pathfinder: exiting sleep mode");
            break;
        // Idle and PathReady both end up here: a finished path stays untouched until it is
        // collected.
        default: WaitForWakeUp(&HasWorkToDo); break;
        }
    }
    ZEError(false, __FILE__, __LINE__, "COOL : Leaving pathfinder main loop");
    mbThreadDone = true;
    return 0;
}

void OWPathFinder::Search()
{
    OWpathRequest request;
    {
        const CriticalSection::Guard guard(pathfinder);
        // Put to sleep or turned off since the status was read: nothing to compute.
        if (mubStatus != Status::RequestHandedOver)
            return;
        // Status, searching flag and copy change under one lock. A Suspend that comes first makes
        // Search return above; one that comes later sees mbSearching and waits for the end.
        mubStatus = Status::Computing;
        mbSearching = true;
        request = mSearchRequest;
    }
    // Runs without the lock, so the status can be read and changed during a long search. It uses
    // the copied values, so the queue may change meanwhile.
    FindPath(request.muwLayer, request.muwSector, request.muwSizeClass, request.mStart, request.mGoal);
    {
        const CriticalSection::Guard guard(pathfinder);
        mbSearching = false;
        // Put to sleep or turned off meanwhile: this path answers nobody.
        if (mubStatus == Status::Computing)
            mubStatus = Status::PathReady;
    }
    // Wakes a Suspend that waits for mbSearching to fall and a WaitUntilSettled that waits for the
    // result.
    meventWakeUp->TriggerEvent();
}

void OWPathFinder::Suspend()
{
    if (!meventWakeUp)
        return;
    {
        const CriticalSection::Guard guard(pathfinder);
        if (mubStatus == Status::Off)
            return;
        // This also overwrites PathReady. An uncollected path is given up, but its request is
        // still the head of the queue and is computed anew after Resume.
        mubStatus = Status::Asleep;
        // The head is handed over again after Resume, so a search in hand may as well give up.
        if (mbSearching)
            mbIgnoreNextPath = true;
    }
    meventWakeUp->TriggerEvent();
    // The area states may change once the search in hand has ended.
    while (mbSearching)
        WaitForWakeUp([] { return !mbSearching.load(); });
}

void OWPathFinder::Resume()
{
    if (!meventWakeUp)
        return;
    {
        const CriticalSection::Guard guard(pathfinder);
        // Only a worker put to sleep is woken: one still searching keeps its hand-over.
        if (mubStatus != Status::Asleep)
            return;
        // Idle, whatever the status was before the sleep: the next ProcessPathRequests then hands
        // the head over afresh.
        mubStatus = Status::Idle;
    }
    meventWakeUp->TriggerEvent();
}

// Settled includes Idle, PathReady, Asleep and Off, so true does not promise a path.
bool OWPathFinder::WaitUntilSettled(int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!IsSettled()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!meventWakeUp || left.count() <= 0)
            return false;
        // The cast cuts off fractions, so one is added to keep the wait from ending before the
        // deadline: 5.7 ms left becomes 5 and waits up to 6.
        meventWakeUp->WaitForEvent(static_cast<int>(left.count()) + 1, &IsSettled);
    }
    return true;
}

void OWPathFinder::HandOverHead()
{
    // The queue must not be empty here. The pointer stays valid when the queue shifts, because the
    // vector moves the owners and not the requests.
    OWpathRequest* head = mlistRequests.front().get();
    {
        const CriticalSection::Guard guard(pathfinder);
        mlpPathRequest = head;
        mSearchRequest = *head;
        // A cancelled head is still handed over, but with the flag set the search gives up early
        // and the collection drops it.
        mbIgnoreNextPath = head->mbDropPath;
        mubStatus = Status::RequestHandedOver;
    }
    if (meventWakeUp)
        meventWakeUp->TriggerEvent();
}

void OWPathFinder::AddPathRequest(OWpathRequest* request)
{
    // Ownership passes here on every way out. If the actor cannot be placed, the request is
    // destroyed on return, so the caller must not use its pointer afterwards.
    std::unique_ptr<OWpathRequest> owned(request);
    OWElementActor* actor = request->mpActor;
    if (actor && mlpFastFindGrid) {
        ZEGeoBoundingBox2D box = actor->mSprite.GetMoveBoxMap();
        if (mlpFastFindGrid->IsPositionAutorized(box, request->muwLayer)) {
            request->mbExtracted = false;
        } else {
            request->mbExtracted = true;
            if (!mlpFastFindGrid->FindAutorizedPosition(box, request->muwLayer)) {
                actor->Stop(OWpriority::Normal);
                actor->Wait(OWpriority::Normal);
                const ZEGeoPoint2D position = actor->GetPositionGround();
                ZEError(false, __FILE__, __LINE__,
                        "UNERHÖRT : Path request impossible, character cannot be extracted from its obstacle "
                        "(%f,%f) !",
                        static_cast<double>(position.x), static_cast<double>(position.y));
                return;
            }
            // The path starts where the actor's box was found to fit, not where the actor stands;
            // mbExtracted records the difference.
            request->mStart = box.GetCenter();
        }
    }

    const auto at = [this](size_t index) { return mlistRequests.begin() + static_cast<ptrdiff_t>(index); };
    if (mlistRequests.size() <= 1) {
        mlistRequests.push_back(std::move(owned));
        return;
    }
    // Goes behind the last entry of equal or lower number, so equals are served in order of
    // arrival: a new 1 in 0, 1, 1, 3 lands just before the 3.
    for (size_t i = mlistRequests.size() - 1; i >= 1; --i) {
        if (mlistRequests[i]->mubPriority <= request->mubPriority) {
            mlistRequests.insert(at(i + 1), std::move(owned));
            return;
        }
    }
    // Ahead of everything but a head the worker holds.
    mlistRequests.insert(at(IsInWorkersHands(GetStatus()) ? 1 : 0), std::move(owned));
}

// Go by the return value: collected is written only when a finished path was taken off the queue,
// and it is null for a dropped one.
bool OWPathFinder::ProcessPathRequests(OWpathRequest** collected, ZEGeoPolyLine2DList& path,
                                       const ZEGeoBoundingBox2D& view)
{
    switch (GetStatus()) {
    case Status::Idle:
        if (!mlistRequests.empty()) {
            Regrade(view);
            HandOverHead();
        }
        return false;
    case Status::PathReady: {
        // Copied out before the next hand-over, after which the worker may start on another path.
        GetPath(path);
        auto found = std::find_if(mlistRequests.begin(), mlistRequests.end(),
                                  [this](const auto& request) { return request.get() == mlpPathRequest; });
        if (found == mlistRequests.end())
            return false;
        const bool use = !(*found)->mbDropPath;
        mbIgnoreNextPath = false;
        // Taken out of its slot first, since erasing the slot would otherwise destroy the request.
        std::unique_ptr<OWpathRequest> request = std::move(*found);
        mlistRequests.erase(found);
        mlpPathRequest = nullptr;
        // The next head goes out in the same call, so the worker need not idle until the next one.
        if (!mlistRequests.empty()) {
            Regrade(view);
            HandOverHead();
        }
        // Nobody waits for a dropped path: its request ends here with it.
        *collected = use ? request.release() : nullptr;
        return use;
    }
    default: return false;
    }
}

// Call only with the status PathReady: Idle is set whatever stood there before. Old points in the
// caller's list are discarded.
void OWPathFinder::GetPath(ZEGeoPolyLine2DList& path)
{
    const CriticalSection::Guard guard(pathfinder);
    path.Destroy();
    for (const ZEGeoPoint2D& point : mPath.GetPoints())
        path.AddLast(point);
    mubStatus = Status::Idle;
}

// Runs only just before a hand-over, while the worker holds no request, so even the head may
// change its place.
void OWPathFinder::Regrade(const ZEGeoBoundingBox2D& view)
{
    size_t first = 0;
    bool changed = false;
    // Walks back through the tail of classes 2 and 3 and stops at the first 0 or 1. For 0, 1, 3, 2
    // first becomes 2, and the entries before it are not touched.
    for (size_t i = mlistRequests.size(); i-- > 0;) {
        OWpathRequest& request = *mlistRequests[i];
        if (!IsRegraded(request.mubPriority) && request.mubPriority <= OWpathRequest::kPriorityOther) {
            first = i + 1;
            break;
        }
        const bool onScreen = view.IsInside(request.mStart);
        const uint8_t priority =
            onScreen ? OWpathRequest::kPriorityOnScreen : OWpathRequest::kPriorityOffScreen;
        // Changes a class only where the view contradicts it: a 3 whose start is now in view
        // becomes 2, a 2 whose start has left it becomes 3.
        if (request.mubPriority >= OWpathRequest::kPriorityOnScreen && request.mubPriority != priority &&
            (request.mubPriority == OWpathRequest::kPriorityOffScreen ? onScreen : !onScreen)) {
            request.mubPriority = priority;
            changed = true;
        }
    }
    if (!changed)
        return;
    // Neighbours change places only for a strictly lower priority, so equals keep their order.
    for (size_t last = mlistRequests.size(); last > first + 1; --last) {
        bool exchanged = false;
        for (size_t i = first; i + 1 < last; ++i) {
            // Each pass carries the highest number to the end, so the next can stop one earlier:
            // 3, 2, 2 becomes 2, 2, 3 in one pass.
            if (mlistRequests[i + 1]->mubPriority < mlistRequests[i]->mubPriority) {
                std::swap(mlistRequests[i], mlistRequests[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged)
            break;
    }
}

void OWPathFinder::CancelPathRequest(OWElementActor* actor)
{
    if (mlistRequests.empty())
        return;
    if (mlistRequests.front()->mpActor == actor) {
        // The head is only marked, because the worker may hold it and mlpPathRequest may point to
        // it. ProcessPathRequests removes it with its path.
        mlistRequests.front()->mbDropPath = true;
        if (mlistRequests.front().get() == mlpPathRequest)
            mbIgnoreNextPath = true;
    }
    for (size_t i = 1; i < mlistRequests.size(); ++i) {
        if (mlistRequests[i]->mpActor == actor) {
            // Entries behind the head are unknown to the worker and can be erased at once. One
            // call removes at most one of them.
            mlistRequests.erase(mlistRequests.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

// The queue keeps ownership of the result. Null means that the actor has no request, which
// ChangePace accepts.
OWpathRequest* OWPathFinder::FindFirstRequest(const OWElementActor* actor) const
{
    for (const auto& request : mlistRequests)
        if (request->mpActor == actor)
            return request.get();
    return nullptr;
}

namespace {

struct PaceChange
{
    OWanimation mBefore;
    OWanimation mAfter;
    OWposture mPosture;   // Unspecified: the size class stays
};

// Applies at most one row, and leaves the request alone if none matches. A search in hand works on
// its copy, so a new size class does not reach it.
void ChangePace(OWpathRequest* request, std::initializer_list<PaceChange> changes)
{
    if (!request)
        return;
    for (const PaceChange& change : changes) {
        if (request->mAnimation != change.mBefore)
            continue;
        request->mAnimation = change.mAfter;
        if (change.mPosture != OWposture::Unspecified && request->mpActor)
            request->muwSizeClass = request->mpActor->mSprite.GetPathFinderIndex(change.mPosture);
        return;
    }
}

}   // namespace

void OWPathFinder::MakeFast(OWElementActor* actor)
{
    using A = OWanimation;
    using P = OWposture;
    // The creeping row needs the upright size class, or the path would be searched for the
    // crouched box.
    ChangePace(FindFirstRequest(actor), {{A::Walk, A::Run, P::Upright},
                                         {A::Creep, A::Run, P::Upright},
                                         {A::WalkWithShield, A::Run, P::Upright},
                                         {A::WalkWithSword, A::RunWithSword, P::Upright},
                                         {A::LadderUp, A::LadderUpFast, P::OnLadder},
                                         {A::LadderDown, A::LadderDownFast, P::OnLadder},
                                         {A::WallUp, A::WallUpFast, P::OnWall},
                                         {A::WallDown, A::WallDownFast, P::OnWall}});
}

void OWPathFinder::MakeSlow(OWElementActor* actor)
{
    using A = OWanimation;
    using P = OWposture;
    // Not an exact reverse of MakeFast: a creeping actor made fast and then slow ends up walking.
    // Run and Walk share a size class here, so those rows leave it as it is.
    ChangePace(FindFirstRequest(actor), {{A::Run, A::Walk, P::Unspecified},
                                         {A::RunWithSword, A::WalkWithSword, P::Unspecified},
                                         {A::LadderUpFast, A::LadderUp, P::OnLadder},
                                         {A::LadderDownFast, A::LadderDown, P::OnLadder},
                                         {A::WallUpFast, A::WallUp, P::OnWall},
                                         {A::WallDownFast, A::WallDown, P::OnWall}});
}

void OWPathFinder::MakeUpright(OWElementActor* actor)
{
    ChangePace(FindFirstRequest(actor), {{OWanimation::Creep, OWanimation::Walk, OWposture::Upright}});
}

void OWPathFinder::MakeCrouched(OWElementActor* actor)
{
    // No table here: whatever the animation was, it becomes Creep.
    OWpathRequest* request = FindFirstRequest(actor);
    if (!request)
        return;
    request->mAnimation = OWanimation::Creep;
    if (request->mpActor)
        request->muwSizeClass = request->mpActor->mSprite.GetPathFinderIndex(OWposture::Crouched);
}

bool OWPathFinder::CheckSequenceElementPresent(uint32_t id) const
{
    for (const auto& request : mlistRequests) {
        // A cancelled head still stands in the queue but will deliver nothing, so it does not
        // count as present.
        if (request.get() == mlistRequests.front().get() && request->mbDropPath)
            continue;
        if (request->mpElement && request->mpElement->mulID == id)
            return true;
    }
    return false;
}

void OWPathFinder::RestartPathRequests()
{
    if (mlistRequests.empty())
        return;
    // The path in hand is dropped and the same request computed again, from a copy that the queue owns.
    auto again = std::make_unique<OWpathRequest>(*mlistRequests.front());
    again->mbDropPath = false;
    // Placed directly behind the head: A, B becomes A, A again, B, with the first A marked as
    // dropped.
    mlistRequests.insert(mlistRequests.begin() + 1, std::move(again));
    mlistRequests.front()->mbDropPath = true;
    if (mlistRequests.front().get() == mlpPathRequest)
        mbIgnoreNextPath = true;
}
