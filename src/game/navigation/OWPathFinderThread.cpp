#include "game/actors/OWElementActor.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <chrono>

namespace {

using Status = OWpathfinderStatus;

bool IsInWorkersHands(Status status)
{
    return status == Status::RequestHandedOver || status == Status::PathReady || status == Status::Computing;
}

bool IsRegraded(uint8_t priority)
{
    return priority >= OWpathRequest::kPriorityOnScreen;
}

}   // namespace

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
    ZEError(false, __FILE__, __LINE__, "PATHFINDER : Turned on !");
    mbIgnoreNextPath = false;
    if (mlistRequests.empty()) {
        const std::lock_guard lock(mMutex);
        mubStatus = Status::Idle;
    } else {
        HandOverHead();
    }
    mbThreadDone = false;
    try {
        mThread = std::thread(&OWPathFinder::MainLoop);
    } catch (const std::system_error&) {
        ZEError(false, __FILE__, __LINE__, "Pathfinder error : Cannot create thread.");
        const std::lock_guard lock(mMutex);
        mubStatus = Status::Off;
        mbThreadDone = true;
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
        const std::lock_guard lock(mMutex);
        mubStatus = Status::Off;
        mbIgnoreNextPath = true;
    }
    mWakeUp.notify_all();
    // A search gives up at its next node, so the worker leaves soon; it is always joined.
    mThread.join();
}

void OWPathFinder::MainLoop()
{
    std::unique_lock lock(mMutex);
    while (mubStatus != Status::Off) {
        switch (mubStatus.load()) {
        case Status::RequestHandedOver: {
            mubStatus = Status::Computing;
            mbSearching = true;
            const OWpathRequest request = mSearchRequest;
            lock.unlock();
            FindPath(request.muwLayer, request.muwSector, request.muwSizeClass, request.mStart,
                     request.mGoal);
            lock.lock();
            mbSearching = false;
            // Put to sleep, turned off or restarted meanwhile: this path answers nobody.
            if (mubStatus == Status::Computing)
                mubStatus = Status::PathReady;
            mWakeUp.notify_all();
            break;
        }
        case Status::Asleep:
            ZEError(false, __FILE__, __LINE__, "Pathfinder: entering sleep mode");
            mWakeUp.wait(lock, [] { return mubStatus != Status::Asleep; });
            ZEError(false, __FILE__, __LINE__, "Pathfinder: exiting sleep mode");
            break;
        default:
            mWakeUp.wait(lock, [] {
                return mubStatus == Status::Off || mubStatus == Status::RequestHandedOver ||
                       mubStatus == Status::Asleep;
            });
            break;
        }
    }
    ZEError(false, __FILE__, __LINE__, "COOL : Leaving pathfinder main loop");
    mbThreadDone = true;
}

void OWPathFinder::Suspend()
{
    std::unique_lock lock(mMutex);
    if (mubStatus == Status::Off)
        return;
    mubStatus = Status::Asleep;
    // The head is handed over again after Resume, so a search in hand may as well give up.
    mbIgnoreNextPath = mbSearching;
    mWakeUp.notify_all();
    mWakeUp.wait(lock, [] { return !mbSearching; });
}

void OWPathFinder::Resume()
{
    {
        const std::lock_guard lock(mMutex);
        if (mubStatus == Status::Off)
            return;
        mubStatus = Status::Idle;
    }
    mWakeUp.notify_all();
}

bool OWPathFinder::WaitUntilSettled(int milliseconds)
{
    std::unique_lock lock(mMutex);
    return mWakeUp.wait_for(lock, std::chrono::milliseconds(milliseconds), [] {
        const Status status = mubStatus;
        return !mbSearching && status != Status::RequestHandedOver && status != Status::Computing;
    });
}

bool OWPathFinder::SetStatusFrom(OWpathfinderStatus from, OWpathfinderStatus to)
{
    const std::lock_guard lock(mMutex);
    if (mubStatus != from)
        return false;
    mubStatus = to;
    return true;
}

void OWPathFinder::HandOverHead()
{
    OWpathRequest* head = mlistRequests.front().get();
    {
        const std::lock_guard lock(mMutex);
        mlpPathRequest = head;
        mSearchRequest = *head;
        mbIgnoreNextPath = head->mbDropPath;
        mubStatus = Status::RequestHandedOver;
    }
    mWakeUp.notify_all();
}

void OWPathFinder::AddPathRequest(OWpathRequest* request)
{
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
            request->mStart = box.GetCenter();
        }
    }

    const auto at = [this](size_t index) { return mlistRequests.begin() + static_cast<ptrdiff_t>(index); };
    if (mlistRequests.size() <= 1) {
        mlistRequests.push_back(std::move(owned));
        return;
    }
    for (size_t i = mlistRequests.size() - 1; i >= 1; --i) {
        if (mlistRequests[i]->mubPriority <= request->mubPriority) {
            mlistRequests.insert(at(i + 1), std::move(owned));
            return;
        }
    }
    // Ahead of everything but a head the worker holds.
    mlistRequests.insert(at(IsInWorkersHands(GetStatus()) ? 1 : 0), std::move(owned));
}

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
        GetPath(path);
        auto found = std::find_if(mlistRequests.begin(), mlistRequests.end(),
                                  [this](const auto& request) { return request.get() == mlpPathRequest; });
        if (found == mlistRequests.end())
            return false;
        const bool use = !(*found)->mbDropPath;
        mbIgnoreNextPath = false;
        std::unique_ptr<OWpathRequest> request = std::move(*found);
        mlistRequests.erase(found);
        mlpPathRequest = nullptr;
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

void OWPathFinder::GetPath(ZEGeoPolyLine2DList& path)
{
    const std::lock_guard lock(mMutex);
    path.Destroy();
    for (const ZEGeoPoint2D& point : mPath.GetPoints())
        path.AddLast(point);
    mubStatus = Status::Idle;
}

void OWPathFinder::Regrade(const ZEGeoBoundingBox2D& view)
{
    size_t first = 0;
    bool changed = false;
    for (size_t i = mlistRequests.size(); i-- > 0;) {
        OWpathRequest& request = *mlistRequests[i];
        if (!IsRegraded(request.mubPriority) && request.mubPriority <= OWpathRequest::kPriorityOther) {
            first = i + 1;
            break;
        }
        const bool onScreen = view.IsInside(request.mStart);
        const uint8_t priority =
            onScreen ? OWpathRequest::kPriorityOnScreen : OWpathRequest::kPriorityOffScreen;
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
        mlistRequests.front()->mbDropPath = true;
        if (mlistRequests.front().get() == mlpPathRequest)
            mbIgnoreNextPath = true;
    }
    for (size_t i = 1; i < mlistRequests.size(); ++i) {
        if (mlistRequests[i]->mpActor == actor) {
            mlistRequests.erase(mlistRequests.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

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
    mlistRequests.insert(mlistRequests.begin() + 1, std::move(again));
    mlistRequests.front()->mbDropPath = true;
    if (mlistRequests.front().get() == mlpPathRequest)
        mbIgnoreNextPath = true;
}
