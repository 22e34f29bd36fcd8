/*
 * Exercises the pathfinder's request queue and the worker that computes its paths. The queue cases
 * set the static worker status by hand and start neither grid nor thread, so order and status can
 * be checked exactly. The worker cases load a walled yard, turn the worker on and drive it in
 * ticks: one call of ProcessPathRequests hands the head over, a wait lets the worker settle, and a
 * later call collects the path. The status is static and outlives a pathfinder, so a case has to
 * leave it off for the next one.
 */
#include "PathGraphFixture.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace {

constexpr int kPatience = 5000;
// The view ends at x 320 and y 240, so a start at (100, 100) lies inside it and one at (500, 500)
// outside.
const ZEGeoBoundingBox2D kView(0, 0, 320, 240);

// The same n gives the same pointer throughout the run and different n give different ones, which
// is what the comparisons need. There are eight places, so n runs from 0 to 7 and at() throws
// beyond that.
OWElementActor* Actor(uintptr_t n)
{
    // Only compared, never followed: the queue tests run without a grid.
    static std::array<std::max_align_t, 8> sPlaces;
    return reinterpret_cast<OWElementActor*>(&sPlaces.at(n));
}

// The queue takes the raw pointer over, and the tests do not delete it after queuing. In the
// worker's yard the default start and goal lie on either side of the wall, so the default request
// cannot be answered by a straight line.
OWpathRequest* Request(OWElementActor* actor, uint8_t priority, ZEGeoPoint2D start = {100, 100},
                       ZEGeoPoint2D goal = {500, 100})
{
    auto* request = new OWpathRequest;
    request->mpActor = actor;
    request->mubPriority = priority;
    request->mStart = start;
    request->mGoal = goal;
    return request;
}

// The queue on its own: no grid, no worker.
class Queue : public ::testing::Test
{
protected:
    void SetUp() override { mpPathFinder = std::make_unique<OWPathFinder>(); }
    // Runs before the fixture's pathfinder is destroyed. The reset is needed because a status set
    // by hand would otherwise still be there when the next test queues its requests.
    void TearDown() override { OWPathFinder::mubStatus = OWpathfinderStatus::Off; }

    std::vector<uint8_t> Priorities() const
    {
        std::vector<uint8_t> priorities;
        for (size_t i = 0; i < mpPathFinder->GetRequestCount(); ++i)
            priorities.push_back(mpPathFinder->GetRequest(i).mubPriority);
        return priorities;
    }

    std::unique_ptr<OWPathFinder> mpPathFinder;
};

// The status decides whether the head may be overtaken. With 0, 1, 1 queued, a new request of
// priority 0 goes to index 1 while the worker is computing, but to index 0 when it is idle, ahead
// even of the equal head.
TEST_F(Queue, RequestsGoInByPriorityBehindAHeadInTheWorkersHands)
{
    mpPathFinder->AddPathRequest(Request(Actor(1), 1));
    mpPathFinder->AddPathRequest(Request(Actor(2), 0));   // a queue of one: appended
    EXPECT_EQ(Priorities(), (std::vector<uint8_t>{1, 0}));
    mpPathFinder->AddPathRequest(Request(Actor(3), 1));
    // The queue is 1, 0, 1 here. The new 0 passes the last 1 and stops behind the earlier 0, which
    // puts actor 4 at index 2.
    mpPathFinder->AddPathRequest(Request(Actor(4), 0));
    EXPECT_EQ(Priorities(), (std::vector<uint8_t>{1, 0, 0, 1}));
    EXPECT_EQ(mpPathFinder->GetRequest(2).mpActor, Actor(4));   // arrival order among equals

    Queue::TearDown();
    mpPathFinder = std::make_unique<OWPathFinder>();
    for (uint8_t priority : {0, 1, 1})
        mpPathFinder->AddPathRequest(Request(Actor(5), priority));
    OWPathFinder::mubStatus = OWpathfinderStatus::Computing;
    mpPathFinder->AddPathRequest(Request(Actor(6), 0));
    EXPECT_EQ(mpPathFinder->GetRequest(1).mpActor, Actor(6));
    // Without this the three requests below would be queued under the Computing status, since a
    // new pathfinder does not reset what the test wrote to the static field.
    Queue::TearDown();
    mpPathFinder = std::make_unique<OWPathFinder>();
    for (uint8_t priority : {0, 1, 1})
        mpPathFinder->AddPathRequest(Request(Actor(5), priority));
    OWPathFinder::mubStatus = OWpathfinderStatus::Idle;
    mpPathFinder->AddPathRequest(Request(Actor(7), 0));
    EXPECT_EQ(mpPathFinder->GetRequest(0).mpActor, Actor(7));
}

// One call touches two requests here. Of the actors 1, 2, 1, 1 the head is marked and stays, index
// 2 is removed, and the last request moves up to index 2 unmarked.
TEST_F(Queue, CancellingMarksTheHeadAndRemovesOneLaterRequest)
{
    for (uintptr_t actor : {1, 2, 1, 1})
        mpPathFinder->AddPathRequest(Request(Actor(actor), 1));
    mpPathFinder->CancelPathRequest(Actor(1));
    ASSERT_EQ(mpPathFinder->GetRequestCount(), 3u);
    EXPECT_TRUE(mpPathFinder->GetRequest(0).mbDropPath);
    EXPECT_EQ(mpPathFinder->GetRequest(1).mpActor, Actor(2));
    EXPECT_EQ(mpPathFinder->GetRequest(2).mpActor, Actor(1));
    EXPECT_FALSE(mpPathFinder->GetRequest(2).mbDropPath);
}

// The goals are all the same point outside the view, so it is the start that decides the grade.
// Behind the head the queue is actors 3, 5, 2, 4. Actor 3 goes from 2 to 3 and actor 2 from 3 to
// 2, and the stable sort then gives 5, 2, 3, 4.
TEST_F(Queue, AHandOverRegradesTheOthersByTheViewAndSortsThemStably)
{
    const ZEGeoPoint2D inView(100, 100);
    const ZEGeoPoint2D offView(500, 500);
    mpPathFinder->AddPathRequest(Request(Actor(1), 1));
    mpPathFinder->AddPathRequest(Request(Actor(2), 3, inView));
    OWPathFinder::mubStatus = OWpathfinderStatus::Computing;   // the head stays where it is
    mpPathFinder->AddPathRequest(Request(Actor(3), 2, offView));
    mpPathFinder->AddPathRequest(Request(Actor(4), 3, offView));
    mpPathFinder->AddPathRequest(Request(Actor(5), 2, inView));
    EXPECT_EQ(Priorities(), (std::vector<uint8_t>{1, 2, 2, 3, 3}));

    // With the worker idle the next call hands the head over. No thread is running, so the status
    // stays at RequestHandedOver for the check.
    OWPathFinder::mubStatus = OWpathfinderStatus::Idle;
    OWpathRequest* collected = nullptr;
    ZEGeoPolyLine2DList path;
    EXPECT_FALSE(mpPathFinder->ProcessPathRequests(&collected, path, kView));
    EXPECT_EQ(collected, nullptr);
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::RequestHandedOver);
    // The row of priorities reads the same as before the call although two requests changed grade,
    // so the order of the actors has to be checked as well.
    EXPECT_EQ(Priorities(), (std::vector<uint8_t>{1, 2, 2, 3, 3}));
    std::vector<OWElementActor*> order;
    for (size_t i = 0; i < mpPathFinder->GetRequestCount(); ++i)
        order.push_back(mpPathFinder->GetRequest(i).mpActor);
    // The head of priority 1 ends the re-grading; behind it equals keep their order.
    EXPECT_EQ(order, (std::vector<OWElementActor*>{Actor(1), Actor(5), Actor(2), Actor(3), Actor(4)}));
}

// The changes that read a posture's size class need a real actor; these keep the size class.
TEST_F(Queue, PaceChangesTheFirstRequestOfTheActor)
{
    mpPathFinder->AddPathRequest(Request(Actor(1), 1));
    mpPathFinder->AddPathRequest(Request(Actor(1), 1));
    // GetRequest gives a const reference, and the cast lets the test set the animation in place.
    // The reference holds for the whole loop because nothing is added to or taken from the queue.
    auto& first = const_cast<OWpathRequest&>(mpPathFinder->GetRequest(0));
    const struct
    {
        void (OWPathFinder::*change)(OWElementActor*);
        OWanimation before, after;
    } cases[] = {
        {&OWPathFinder::MakeSlow, OWanimation::Run, OWanimation::Walk},
        {&OWPathFinder::MakeSlow, OWanimation::RunWithSword, OWanimation::WalkWithSword},
        {&OWPathFinder::MakeSlow, OWanimation::Walk, OWanimation::Walk},
        {&OWPathFinder::MakeUpright, OWanimation::Run, OWanimation::Run},
        {&OWPathFinder::MakeFast, OWanimation::Run, OWanimation::Run},
    };
    for (const auto& c : cases) {
        first.mAnimation = c.before;
        (mpPathFinder.get()->*c.change)(Actor(1));
        EXPECT_EQ(first.mAnimation, c.after) << static_cast<int>(c.before);
        // The second request names the same actor and was never given an animation, so it must
        // still show the default one after every change.
        EXPECT_EQ(mpPathFinder->GetRequest(1).mAnimation, OWanimation::Walk);
    }
}

TEST_F(Queue, NothingHappensWhileTheWorkerIsOffOrBusy)
{
    mpPathFinder->AddPathRequest(Request(Actor(1), 1));
    // Idle and PathReady are left out because those are the two states in which a call acts: one
    // hands the head over, the other collects.
    for (auto status : {OWpathfinderStatus::Off, OWpathfinderStatus::RequestHandedOver,
                        OWpathfinderStatus::Computing, OWpathfinderStatus::Asleep}) {
        OWPathFinder::mubStatus = status;
        OWpathRequest* collected = nullptr;
        ZEGeoPolyLine2DList path;
        EXPECT_FALSE(mpPathFinder->ProcessPathRequests(&collected, path, kView));
        EXPECT_EQ(collected, nullptr);
        EXPECT_EQ(OWPathFinder::GetStatus(), status);
    }
}

// The worker on a yard with a wall.
class Worker : public PathGraphTest
{
protected:
    // The wall runs from the top edge down to y 380 and leaves a gap to the yard's lower edge at
    // 470, so a way from left to right has to go round its lower end. The worker is not started
    // here; the tests call TurnOn themselves.
    void SetUp() override
    {
        PathGraphTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 630, 470));
        yard.mObstacles.push_back({0, SDOutline::Box(300, 0, 340, 380)});
        yard.mObstacles.push_back({0x2, SDOutline::Box(100, 400, 140, 470)});   // a gate, open at first
        LoadWithMadeGraph();
    }

    // One tick's collection; the collected request passes to the caller.
    std::unique_ptr<OWpathRequest> Tick(bool& used, ZEGeoPolyLine2DList& path)
    {
        // Starts as null, so a tick that collects nothing returns an empty pointer.
        OWpathRequest* collected = nullptr;
        used = mpPathFinder->ProcessPathRequests(&collected, path, kView);
        return std::unique_ptr<OWpathRequest>(collected);
    }

    // Ticks until a path is collected.
    std::unique_ptr<OWpathRequest> Collect(bool& used, ZEGeoPolyLine2DList& path)
    {
        // A fresh request needs at least two ticks, one to hand it over and one to collect it. The
        // bound turns a path that never comes into a null result instead of an endless loop.
        for (int tick = 0; tick < 100; ++tick) {
            EXPECT_TRUE(OWPathFinder::WaitUntilSettled(kPatience));
            if (auto collected = Tick(used, path))
                return collected;
        }
        return nullptr;
    }

    // Ticks until the head's path is dropped: the request leaves the queue, and nothing is handed out.
    bool CollectDropped()
    {
        for (int tick = 0; tick < 100; ++tick) {
            EXPECT_TRUE(OWPathFinder::WaitUntilSettled(kPatience));
            const size_t before = mpPathFinder->GetRequestCount();
            // Starts as true so that the final check proves the call itself set it to false.
            bool used = true;
            ZEGeoPolyLine2DList path;
            auto collected = Tick(used, path);
            if (collected)
                return false;
            // A dropped path hands nothing out, so the shorter queue is the one sign that the head
            // has gone. A tick that merely hands the head over leaves the count as it was and the
            // loop goes on.
            if (mpPathFinder->GetRequestCount() < before)
                return !used;
        }
        return false;
    }
};

TEST_F(Worker, APathIsHandedOverInOneTickAndCollectedInTheNext)
{
    ASSERT_TRUE(mpPathFinder->TurnOn());
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Idle);
    mpPathFinder->AddPathRequest(Request(nullptr, 1));
    bool used = false;
    ZEGeoPolyLine2DList path;
    EXPECT_EQ(Tick(used, path), nullptr);
    ASSERT_TRUE(OWPathFinder::WaitUntilSettled(kPatience));
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::PathReady);
    auto collected = Tick(used, path);
    ASSERT_NE(collected, nullptr);
    EXPECT_TRUE(used);
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Idle);
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 0u);
    const auto points = Points(path);
    // The wall blocks the straight line, so there must be at least one bend between start and
    // goal.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front(), ZEGeoPoint2D(100, 100));
    EXPECT_EQ(points.back(), ZEGeoPoint2D(500, 100));
}

// The worker's tests name no actor: with a grid, queuing looks at the actor's place.
TEST_F(Worker, ACancelledHeadComesBackDroppedAndALaterRequestStays)
{
    ASSERT_TRUE(mpPathFinder->TurnOn());
    mpPathFinder->AddPathRequest(Request(nullptr, 1));
    mpPathFinder->AddPathRequest(Request(nullptr, 1, {100, 100}, {200, 300}));
    mpPathFinder->AddPathRequest(Request(nullptr, 1, {100, 100}, {400, 420}));
    bool used = true;
    ZEGeoPolyLine2DList path;
    Tick(used, path);
    // All three requests name the null actor and so match. The head is being worked on and is
    // marked, the one to (200, 300) is removed, and the one to (400, 420) stays.
    mpPathFinder->CancelPathRequest(nullptr);
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 2u);
    EXPECT_FALSE(mpPathFinder->CheckSequenceElementPresent(0));   // the dropped head does not count
    ASSERT_TRUE(CollectDropped());
    ASSERT_EQ(mpPathFinder->GetRequestCount(), 1u);
    EXPECT_EQ(mpPathFinder->GetRequest(0).mGoal, ZEGeoPoint2D(400, 420));
    auto next = Collect(used, path);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(used);
    EXPECT_EQ(next->mGoal, ZEGeoPoint2D(400, 420));
    EXPECT_EQ(Points(path).back(), ZEGeoPoint2D(400, 420));
    // The order to drop a path must be used up by the cancelled head, or it would swallow the path
    // of a later request.
    EXPECT_FALSE(OWPathFinder::mbIgnoreNextPath);
}

TEST_F(Worker, ARestartedHeadIsComputedAgain)
{
    ASSERT_TRUE(mpPathFinder->TurnOn());
    mpPathFinder->AddPathRequest(Request(nullptr, 1));
    bool used = true;
    ZEGeoPolyLine2DList path;
    Tick(used, path);
    mpPathFinder->RestartPathRequests();
    // The head, now marked, and its copy behind it. The marked one has to be collected before the
    // copy can be computed.
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 2u);
    ASSERT_TRUE(CollectDropped());
    auto again = Collect(used, path);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(used);
    EXPECT_EQ(again->mGoal, ZEGeoPoint2D(500, 100));
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 0u);
}

TEST_F(Worker, TurningOffAndOnHandsTheHeadOverAgain)
{
    ASSERT_TRUE(mpPathFinder->TurnOn());
    mpPathFinder->AddPathRequest(Request(nullptr, 1));
    bool used = false;
    ZEGeoPolyLine2DList path;
    Tick(used, path);
    mpPathFinder->TurnOff();
    // Checked with no wait in between: the thread must have ended by the time TurnOff returns. The
    // request stays queued, which is what lets TurnOn start it afresh.
    EXPECT_TRUE(OWPathFinder::mbThreadDone);
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Off);
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 1u);
    ASSERT_TRUE(mpPathFinder->TurnOn());
    EXPECT_FALSE(OWPathFinder::mbIgnoreNextPath);
    auto collected = Collect(used, path);
    ASSERT_NE(collected, nullptr);
    EXPECT_TRUE(used);
    EXPECT_GE(path.Size(), 3u);
}

TEST_F(Worker, ASleepingWorkerAnswersNothingUntilResumed)
{
    ASSERT_TRUE(mpPathFinder->TurnOn());
    mpPathFinder->AddPathRequest(Request(nullptr, 1));
    bool used = false;
    ZEGeoPolyLine2DList path;
    Tick(used, path);
    // Waking a worker that was not put to sleep leaves its path where it is.
    ASSERT_TRUE(OWPathFinder::WaitUntilSettled(kPatience));
    ASSERT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::PathReady);
    OWPathFinder::Resume();
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::PathReady);
    OWPathFinder::Suspend();
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Asleep);
    // The path was ready before the worker was put to sleep, yet a tick must not hand it out until
    // Resume.
    EXPECT_EQ(Tick(used, path), nullptr);
    OWPathFinder::Resume();
    auto collected = Collect(used, path);
    ASSERT_NE(collected, nullptr);
    EXPECT_TRUE(used);
    // Turning off while asleep ends the sleep and the loop.
    OWPathFinder::Suspend();
    mpPathFinder->TurnOff();
    EXPECT_TRUE(OWPathFinder::mbThreadDone);
}

TEST_F(Worker, RequestsCancellationsAndAreaSwitchesHammeredTogether)
{
    // The fixed seed repeats the same choices for a given library, while the timing between the
    // two threads still varies from run to run.
    std::srand(11);
    ASSERT_TRUE(mpPathFinder->TurnOn());
    int collectedCount = 0;
    for (int tick = 0; tick < 400; ++tick) {
        const int what = std::rand() % 8;
        OWElementActor* const actor = nullptr;
        // Goals fall between 40 and 589 across and 40 and 339 down, inside the yard but sometimes
        // within the wall, so requests without a free goal are raced too.
        const ZEGeoPoint2D goal(static_cast<float>(40 + std::rand() % 550),
                                static_cast<float>(40 + std::rand() % 300));
        switch (what) {
        case 0:
        case 1:
            mpPathFinder->AddPathRequest(
                Request(actor, static_cast<uint8_t>(std::rand() % 4), {100, 100}, goal));
            break;
        case 2: mpPathFinder->CancelPathRequest(actor); break;
        case 3: {
            // The switch changes static area data that a search reads, so the worker is put to
            // sleep around it.
            OWPathFinder::Suspend();
            ZEList<OWSector*> switchedOn;
            OWPathFinder::SetStateSector(0, 0, 0, switchedOn);
            OWPathFinder::Resume();
            break;
        }
        case 4: mpPathFinder->RestartPathRequests(); break;
        case 5: mpPathFinder->MakeSlow(actor); break;
        default: break;
        }
        // Now and then a tick waits for the worker, the others race it.
        if (tick % 3 == 0) {
            EXPECT_TRUE(OWPathFinder::WaitUntilSettled(kPatience));
        }
        bool used = false;
        ZEGeoPolyLine2DList path;
        if (Tick(used, path))
            ++collectedCount;
    }
    mpPathFinder->TurnOff();
    // How many paths come out depends on the race, so no exact number can be expected.
    EXPECT_GT(collectedCount, 0);
}

}   // namespace
