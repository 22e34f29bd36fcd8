/*
 * Drives a sequence manager by hand and checks how elements move through their states. A test
 * launches a sequence for the worker and calls Hourglass for the tick, which starts what is queued
 * in mlistToGo. The test then plays the actor's part: SetState or Finish reports an element's new
 * state, and the sequence updates its count, queues the next step or ends the rest. Queued
 * elements start only at the tick, so a Hourglass call has to stand between ending a step and
 * expecting the next to run.
 */
#include "Worker.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {
using State = OWsequenceState;

class Sequences : public ::testing::Test
{
protected:
    // A sequence of elements of the given steps for the worker, launched.
    OWSequence* Launch(std::initializer_list<uint16_t> steps, Worker* worker = nullptr)
    {
        // Made on the heap because sequence and elements outlive this call: the manager keeps them
        // after the launch, and FridayEveningCleanUp frees a finished sequence together with its
        // elements.
        auto* sequence = new OWSequence;
        for (uint16_t step : steps)
            sequence->Append(new OWSequenceElement(step, OWcommand::Move, worker ? worker : &mWorker));
        return mManager.LaunchSequence("", 0, sequence);
    }
    OWSequenceElement* At(OWSequence* sequence, unsigned index) { return sequence->mlistElements[index]; }

    OWSequenceManager mManager;
    Worker mWorker;
};
}   // namespace

TEST_F(Sequences, StepsStartTogetherAndOneAfterAnother)
{
    OWSequence* sequence = Launch({1, 1, 2});
    EXPECT_EQ(mManager.mlistToGo.Size(), 2u);   // queued, started by the tick
    EXPECT_EQ(At(sequence, 0)->mState, State::New);
    mManager.Hourglass();
    EXPECT_EQ(At(sequence, 0)->mState, State::Running);
    EXPECT_EQ(At(sequence, 1)->mState, State::Running);
    EXPECT_EQ(At(sequence, 2)->mState, State::New);
    EXPECT_EQ(sequence->muwRunning, 2);

    // One of the two step-1 elements is done, but step 2 must wait for the other too; the tick
    // shows that nothing was queued early.
    At(sequence, 0)->SetState(State::Done, OWstateFlag::FromNextStep);
    mManager.Hourglass();
    EXPECT_EQ(At(sequence, 2)->mState, State::New);
    At(sequence, 1)->SetState(State::Done, OWstateFlag::FromNextStep);
    mManager.Hourglass();
    EXPECT_EQ(At(sequence, 2)->mState, State::Running);
    EXPECT_EQ(sequence->muwRunning, 1);
    EXPECT_FALSE(sequence->IsToBeDeleted());
    At(sequence, 2)->SetState(State::Done, OWstateFlag::FromNextStep);
    EXPECT_TRUE(sequence->IsToBeDeleted());

    // Two runs of the same number are two steps.
    OWSequence* split = Launch({1, 2, 1});
    mManager.Hourglass();
    EXPECT_EQ(At(split, 2)->mState, State::New);
    At(split, 0)->SetState(State::Done, OWstateFlag::FromNextStep);
    mManager.Hourglass();
    At(split, 1)->SetState(State::Done, OWstateFlag::FromNextStep);
    mManager.Hourglass();
    EXPECT_EQ(At(split, 2)->mState, State::Running);
}

TEST_F(Sequences, LaunchingEmptyAndUrgentSequences)
{
    OWSequence* empty = mManager.LaunchSequence("", 0, new OWSequence);
    EXPECT_TRUE(empty->mbLaunched);
    EXPECT_EQ(mManager.mlistToGo.Size(), 0u);
    // Nothing is left to wait for, so the first clean-up frees the sequence. Afterwards the
    // pointer may only be handed to Exists, not dereferenced.
    mManager.FridayEveningCleanUp();
    EXPECT_FALSE(mManager.Exists(empty));

    // Priority 9 starts in the launching call; the other element waits for the tick.
    auto* sequence = new OWSequence;
    auto* urgent = new OWSequenceElement(1, OWcommand::Move, &mWorker);
    // Set before the launch, which reads the priority to decide between starting and queueing.
    urgent->mPriority = OWpriority::Wait;
    sequence->Append(new OWSequenceElement(1, OWcommand::Move, &mWorker));
    sequence->Append(urgent);
    mManager.LaunchSequence("", 0, sequence);
    EXPECT_EQ(urgent->mState, State::Running);
    EXPECT_EQ(At(sequence, 0)->mState, State::New);

    auto* single = new OWSequenceElement(5, OWcommand::Move, &mWorker);
    mManager.LaunchSequenceElement("", 0, single);
    EXPECT_EQ(single->muwStep, 1);
    mManager.Hourglass();
    EXPECT_EQ(single->mState, State::Running);
}

// An instruction to the level has no owner to tell; its step completes all the same.
TEST_F(Sequences, ALevelCommandIsDoneWithoutAnOwner)
{
    auto* sequence = new OWSequence;
    sequence->Append(new OWSequenceElement(1, OWcommand::MoveCamera, nullptr));
    sequence->Append(new OWSequenceElement(2, OWcommand::MoveCamera, nullptr));
    mManager.LaunchSequence("", 0, sequence);
    // Emptying the queue drops the first element's entry, so the second one found there later can
    // only have been queued by the first being done.
    mManager.mlistToGo.Destroy();   // started here by hand, as the level would
    At(sequence, 0)->SetState(State::Running, OWstateFlag::FromNextStep);
    At(sequence, 0)->SetState(State::Done, OWstateFlag::FromNextStep);
    EXPECT_TRUE(mManager.IsOnToBeLauchedList(At(sequence, 1)));

    // A stop reaches nothing when nothing follows and nothing waits.
    OWSequenceElement lone(1, OWcommand::MoveCamera, nullptr);
    lone.Stop(OWpriority::Lowest);
    EXPECT_EQ(lone.mState, State::New);
    lone.Stop(OWpriority::Normal);
    EXPECT_EQ(lone.mState, State::Stopped);
}

TEST_F(Sequences, AStepStoppedBeforeItCameNeverCompletes)
{
    auto* sequence = new OWSequence;
    sequence->Append(new OWSequenceElement(1, OWcommand::Move, &mWorker));
    sequence->Append(new OWSequenceElement(2, OWcommand::Move, &mWorker));
    sequence->Append(new OWSequenceElement(3, OWcommand::Move, &mWorker));
    // Written directly, past SetState, so that its side effects don't run: no card is sent and the
    // third element is not stopped along with this one.
    At(sequence, 1)->mState = State::Stopped;
    mManager.LaunchSequence("", 0, sequence);
    mManager.Hourglass();
    At(sequence, 0)->SetState(State::Done, OWstateFlag::FromNextStep);
    mManager.Hourglass();
    // The first element's end moves the index past the stopped step, but that step never reports
    // done, so the third is not started.
    EXPECT_EQ(sequence->muwNextIndex, 2);
    EXPECT_EQ(At(sequence, 2)->mState, State::New);
    EXPECT_FALSE(sequence->IsToBeDeleted());   // the third is still new
}

TEST_F(Sequences, StateChangesCountAndRunDownTheSequence)
{
    OWSequence* sequence = Launch({1, 1, 2, 3});
    mManager.Hourglass();
    At(sequence, 0)->SetState(State::Running, OWstateFlag::FromNextStep);   // twice: counted once
    EXPECT_EQ(sequence->muwRunning, 2);

    // The second of step 1 stops with the step rule: its step fellow runs on, later steps stop.
    const unsigned cards = mWorker.muwCards;
    At(sequence, 1)->SetState(State::Stopped, OWstateFlag::FromNextStep);
    EXPECT_EQ(At(sequence, 0)->mState, State::Running);
    EXPECT_EQ(At(sequence, 2)->mState, State::Stopped);
    EXPECT_EQ(At(sequence, 3)->mState, State::Stopped);
    EXPECT_EQ(At(sequence, 1)->mlistOrders.Size(), 0u);
    // Three elements stopped, at indexes 1, 2 and 3, which makes three cards; the element still
    // running adds none.
    EXPECT_EQ(mWorker.muwCards, cards + 3);
    EXPECT_EQ(sequence->muwRunning, 1);

    // Done from stopped only stores the state.
    At(sequence, 1)->SetState(State::Done, OWstateFlag::FromNextStep);
    EXPECT_EQ(mWorker.muwCards, cards + 3);
    EXPECT_EQ(sequence->muwStepPending, 2);

    // In these four states Go must not instruct the owner, so the number of instructions stays the
    // same. An instruction would also leave the worker holding a pointer to an element that dies
    // with the loop pass.
    for (State state : {State::Done, State::Running, State::Refused, State::Stopped}) {
        OWSequenceElement element(1, OWcommand::Move, &mWorker);
        element.mState = state;
        const size_t instructed = mWorker.mvectorInstructed.size();
        element.Go();
        EXPECT_EQ(mWorker.mvectorInstructed.size(), instructed) << static_cast<int>(state);
    }
}

TEST_F(Sequences, StopsRespectPriorities)
{
    OWSequence* sequence = Launch({1, 2});
    mManager.Hourglass();
    OWSequenceElement* first = At(sequence, 0);
    OWSequenceElement* second = At(sequence, 1);
    // The stop runs along the sequence and is weighed against the priority of each element.
    // Preferred is too weak against KnockOut, so the first runs on, yet the second at Normal stops
    // and is unhooked, which leaves the first without a successor.
    first->mPriority = OWpriority::KnockOut;
    second->mPriority = OWpriority::Normal;
    first->Stop(OWpriority::Preferred);
    EXPECT_EQ(first->mState, State::Running);
    EXPECT_EQ(second->mState, State::Stopped);
    EXPECT_EQ(first->mpNext, nullptr);

    // An unset priority of something that is no character is that of an ordinary action.
    OWSequence* other = Launch({1});
    mManager.Hourglass();
    // Wait is too weak against Normal, while an equal priority is enough, as the second call
    // shows.
    At(other, 0)->Stop(OWpriority::Wait);
    EXPECT_EQ(At(other, 0)->mState, State::Running);
    EXPECT_EQ(At(other, 0)->mPriority, OWpriority::Normal);
    At(other, 0)->Stop(OWpriority::Normal);
    EXPECT_EQ(At(other, 0)->mState, State::Stopped);
}

TEST_F(Sequences, PostponedElementsWaitAndFollow)
{
    OWSequence* busy = Launch({1});
    mManager.Hourglass();
    OWSequenceElement* current = At(busy, 0);

    // The reply has to change before the tick, because Instruct reads it when the element is
    // started. The worker is still busy with current, so the newcomer is hung behind it.
    mWorker.mReply = Worker::Reply::PostponeBehindCurrent;
    OWSequence* later = Launch({1, 2});
    mManager.Hourglass();
    OWSequenceElement* waiting = At(later, 0);
    EXPECT_EQ(waiting->mState, State::Postponed);
    EXPECT_EQ(current->mpPostponed, waiting);
    mManager.FridayEveningCleanUp();
    EXPECT_TRUE(mManager.Exists(later));   // a postponed element keeps its sequence

    // When the current element is done, the waiting one is started by the next tick.
    mWorker.mReply = Worker::Reply::Accept;
    mWorker.Finish();
    EXPECT_EQ(current->mpPostponed, nullptr);
    EXPECT_TRUE(mManager.IsOnToBeLauchedList(waiting));
    mManager.Hourglass();
    EXPECT_EQ(waiting->mState, State::Running);

    // A newcomer whose last order has already begun is counted done instead of set aside.
    OWSequenceElement late(1, OWcommand::Move, &mWorker);
    auto* begun = new OWOrder;
    begun->mAnimation = OWanimation::Walk;
    begun->mbStarted = true;
    late.InsertOrderAsLast(begun);
    // Called straight, without the worker. The late element must not stay linked once it is Done,
    // so mpPostponed remains null and waiting keeps no pointer to this stack element.
    late.Postpone(waiting);
    EXPECT_EQ(late.mState, State::Done);
    EXPECT_EQ(waiting->mpPostponed, nullptr);
    EXPECT_EQ(late.mlistOrders.Size(), 0u);
}

TEST_F(Sequences, ARefusalStartsWhatWaitedAndEndsTheRest)
{
    OWSequence* busy = Launch({1, 2});
    mManager.Hourglass();
    OWSequenceElement* current = At(busy, 0);
    mWorker.mReply = Worker::Reply::PostponeBehindCurrent;
    OWSequence* later = Launch({1});
    mManager.Hourglass();

    // Without a call to Finish the worker still takes the refused element for its current one.
    // With the old reply it would postpone the waiting element behind it again at the tick instead
    // of running it.
    mWorker.mReply = Worker::Reply::Accept;
    current->SetState(State::Refused, OWstateFlag::FromNextStep);
    EXPECT_EQ(At(busy, 1)->mState, State::Refused);
    EXPECT_EQ(current->mpPostponed, nullptr);
    mManager.Hourglass();
    EXPECT_EQ(At(later, 0)->mState, State::Running);
    mManager.FridayEveningCleanUp();
    EXPECT_FALSE(mManager.Exists(busy));
    EXPECT_FALSE(mManager.Exists(current));   // answered without reading the freed element
}
