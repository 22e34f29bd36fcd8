/*
 * Drives the sequence manager through queueing, stopping, clean-up, saving and loading. A launched
 * element first stands in mlistToGo and starts when Hourglass runs; FridayEveningCleanUp later
 * removes finished sequences together with the pointers that lead to them. Loading works in two
 * passes: Serialize or PreSerializePointer reads identifiers, and SetAllPreSerializedPointers then
 * turns them into pointers. The tests on files write to a temporary stream, rewind it and read it
 * back, some after overwriting bytes at computed offsets.
 */
#include "Worker.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Lets a unique_ptr close the stream on each way out of a test, a failed ASSERT included. A
// unique_ptr holding null does not call its deleter, so a failed tmpfile never reaches fclose.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
}   // namespace

TEST(SequenceManager, QueuedElementsOfOneOwner)
{
    OWSequenceManager manager;
    Worker worker;
    Worker other;
    // Launches without a call to Hourglass, so the element stays in the queue and can be stopped
    // or cancelled before it ever runs. The priority has to be set before the launch hands the
    // element over.
    const auto queue = [&](Worker& owner, OWcommand command, OWpriority priority) {
        auto* element = new OWSequenceElement(1, command, &owner);
        element->mPriority = priority;
        manager.LaunchSequenceElement("", 0, element);
        return element;
    };
    OWSequenceElement* resisting = queue(worker, OWcommand::Move, OWpriority::KnockOut);
    OWSequenceElement* ordinary = queue(worker, OWcommand::PassDoor, OWpriority::Normal);
    OWSequenceElement* others = queue(other, OWcommand::Move, OWpriority::Normal);
    // No queued element has the command None, yet the answer is true: None asks for an element of
    // this owner with whatever command, while Seek asks for that one command.
    EXPECT_TRUE(manager.SequenceElementIsAboutToBeLaunched(&worker, OWcommand::None));
    EXPECT_FALSE(manager.SequenceElementIsAboutToBeLaunched(&worker, OWcommand::Seek));

    // A stop at Preferred takes the Normal element out of the queue, but the KnockOut one outlasts
    // it. The other worker's element is Normal too and stays, because the owner is compared as
    // well.
    manager.StopNotYetLaunchedSequenceElements(&worker, OWpriority::Preferred);
    EXPECT_EQ(ordinary->mState, OWsequenceState::Stopped);
    EXPECT_FALSE(manager.IsOnToBeLauchedList(ordinary));
    EXPECT_TRUE(manager.IsOnToBeLauchedList(resisting));
    EXPECT_TRUE(manager.IsOnToBeLauchedList(others));

    // Cancelling does not look at the priority that saved this element from the stop, and it ends
    // as Refused instead of Stopped. The one entry left belongs to the other worker.
    manager.CancelNotYetLaunchedMoveCommands(&worker);
    EXPECT_EQ(resisting->mState, OWsequenceState::Refused);
    EXPECT_EQ(manager.mlistToGo.Size(), 1u);
    manager.Hourglass();
    EXPECT_EQ(others->mState, OWsequenceState::Running);
    EXPECT_TRUE(manager.TerminateSequence(others->mpSequence));
    EXPECT_EQ(others->mState, OWsequenceState::Stopped);
    EXPECT_FALSE(manager.TerminateSequence(nullptr));
}

TEST(SequenceManager, CleanUpLeavesNoPointerToADeletedElement)
{
    OWSequenceManager manager;
    Worker worker;
    auto* sequence = new OWSequence;
    sequence->Append(new OWSequenceElement(1, OWcommand::Move, &worker));
    sequence->Append(new OWSequenceElement(1, OWcommand::Move, &worker));
    manager.LaunchSequence("", 0, sequence);
    // Both elements have step 1, so the launch queues both. The identifier is copied now because
    // the clean-up deletes the sequence, after which neither the sequence nor the queued pointer
    // may be followed.
    OWSequenceElement* queued = sequence->mlistElements[1];
    const uint32_t id = sequence->mulID;
    // The state runs down the sequence after both were queued: the sequence is finished while one of
    // its elements still stands in the queue.
    sequence->mlistElements[0]->SetState(OWsequenceState::Stopped, OWstateFlag::AllFollowing);
    EXPECT_TRUE(manager.IsOnToBeLauchedList(queued));
    EXPECT_TRUE(manager.Exists(id));
    manager.FridayEveningCleanUp();
    EXPECT_EQ(manager.mlistToGo.Size(), 0u);
    EXPECT_FALSE(manager.Exists(id));
    EXPECT_EQ(manager.GetSequenceByID(id), nullptr);
    // No expectation is needed: a pointer left in the queue would make this call work on a deleted
    // element.
    manager.Hourglass();
}

TEST(SequenceManager, AnEmptyLevelSavesItsCountersInEightyFourBytes)
{
    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    ASSERT_TRUE(stream);
    // Three different values, so that counters written or read in the wrong order show up.
    OWOrder::mulNextID = 11;
    OWSequence::mulNextID = 22;
    OWSequenceElement::mulNextID = 33;
    {
        OWSequenceManager manager;
        ZEFile file(stream.get(), false);
        ASSERT_TRUE(manager.Serialize(file));
    }
    std::fflush(stream.get());
    // The manager's signature takes 16 bytes, the three counters 3 * (16 + 4) = 60 with their
    // signatures, and the sequence count and queue count 4 each: 16 + 60 + 4 + 4 = 84.
    EXPECT_EQ(std::ftell(stream.get()), 84);

    // Zeroed so that 11, 22 and 33 can come from nowhere but the file. The sequence launched next
    // gives the load something to throw away.
    OWOrder::mulNextID = OWSequence::mulNextID = OWSequenceElement::mulNextID = 0;
    std::rewind(stream.get());
    OWSequenceManager manager;
    manager.LaunchSequence("", 0, new OWSequence);
    ZEFile file(stream.get(), true);
    ASSERT_TRUE(manager.Serialize(file));
    EXPECT_EQ(manager.mlistSequences.Size(), 0u);   // what was held is replaced by the file's
    EXPECT_EQ(OWOrder::mulNextID, 11u);
    EXPECT_EQ(OWSequence::mulNextID, 22u);
    EXPECT_EQ(OWSequenceElement::mulNextID, 33u);
    EXPECT_TRUE(manager.SetAllPreSerializedPointers());
}

TEST(SequenceManager, ReferencesToNothingAreNotRemembered)
{
    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    ASSERT_TRUE(stream);
    OWSequenceManager manager;
    OWSequence* sequence = nullptr;
    OWSequenceElement* element = nullptr;
    OWOrder* order = nullptr;
    {
        ZEFile file(stream.get(), false);
        ASSERT_TRUE(manager.PreSerializePointer(file, sequence));
        ASSERT_TRUE(manager.PreSerializePointer(file, element, false));
        ASSERT_TRUE(manager.PreSerializePointer(file, order));
    }
    std::fflush(stream.get());
    // Each null reference still takes up one 4-byte word, so the reader can consume the same three
    // words without knowing which were null.
    EXPECT_EQ(std::ftell(stream.get()), 12);
    std::rewind(stream.get());
    uint32_t words[3] = {};
    ASSERT_EQ(std::fread(words, 4, 3, stream.get()), 3u);
    EXPECT_EQ(words[0], 0xFFFFFFFFu);

    // An identifier the file names but does not hold leaves the reference none.
    const uint32_t missing = 12345;
    // A stream open for update needs a repositioning call between reading and writing, in either
    // direction. The first word alone is replaced; the two behind it stay as they were saved.
    std::rewind(stream.get());
    std::fwrite(&missing, 4, 1, stream.get());
    std::rewind(stream.get());
    ZEFile file(stream.get(), true);
    // The pointers start as addresses that are neither null nor valid, and are never followed. A
    // null afterwards must therefore have been written by the load.
    sequence = reinterpret_cast<OWSequence*>(&manager);
    element = reinterpret_cast<OWSequenceElement*>(&manager);
    order = reinterpret_cast<OWOrder*>(&manager);
    ASSERT_TRUE(manager.PreSerializePointer(file, sequence));
    ASSERT_TRUE(manager.PreSerializePointer(file, element, false));
    ASSERT_TRUE(manager.PreSerializePointer(file, order));
    // The reference to nothing is null as soon as it is read. The unknown identifier 12345 is
    // settled in the second pass, which still answers true.
    EXPECT_EQ(element, nullptr);
    EXPECT_TRUE(manager.SetAllPreSerializedPointers());
    EXPECT_EQ(sequence, nullptr);
}

TEST(SequenceManager, ACorruptRecordEndsTheLoad)
{
    // A level with one empty sequence: the manager's signatures and counters, the sequence count, the
    // sequence (signature, header, element count, running count), the queue count.
    constexpr long kSequence = 16 + 16 + 4 + 16 + 4 + 16 + 4 + 4;
    constexpr long kNextIndex = kSequence + 16 + 1 + 2 + 2;
    constexpr long kElementCount = kNextIndex + 2 + 4;
    constexpr long kQueueCount = kElementCount + 4 + 2;
    const struct
    {
        const char* what;
        long offset;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"an element of kind 5", kElementCount, {1, 0, 0, 0, 5}},
        {"a next index beyond the elements", kNextIndex, {1, 0}},
        {"a queue entry that names no element", kQueueCount, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        ASSERT_TRUE(stream);
        {
            OWSequenceManager manager;
            manager.LaunchSequence("", 0, new OWSequence);
            ZEFile file(stream.get(), false);
            ASSERT_TRUE(manager.Serialize(file));
        }
        std::fflush(stream.get());
        ASSERT_EQ(std::ftell(stream.get()), kQueueCount + 4);
        // Spare zero bytes behind the record keep the file from ending right where the changed
        // counts make the loader read on.
        const std::vector<uint8_t> padding(64);
        std::fwrite(padding.data(), 1, padding.size(), stream.get());
        std::fseek(stream.get(), c.offset, SEEK_SET);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), stream.get());
        std::fflush(stream.get());
        std::rewind(stream.get());

        OWSequenceManager manager;
        ZEFile file(stream.get(), true);
        EXPECT_FALSE(manager.Serialize(file)) << c.what;
        EXPECT_EQ(manager.mlistToGo.Size(), 0u) << c.what;
        // The load may stop before or after the sequence enters the list, and both are accepted as
        // long as no element was built.
        if (manager.mlistSequences.Size() != 0) {
            EXPECT_EQ(manager.mlistSequences[0]->mlistElements.Size(), 0u) << c.what;
        }
    }
}

TEST(SequenceManager, CleanUpUnlinksAFinishedSequenceFromTheWaitingChains)
{
    OWSequenceManager manager;
    Worker worker;
    // Hourglass runs after each launch, so the worker has already answered for one element before
    // the next arrives.
    const auto launch = [&] {
        auto* element = new OWSequenceElement(1, OWcommand::Move, &worker);
        manager.LaunchSequenceElement("", 0, element);
        manager.Hourglass();
        return element;
    };
    OWSequenceElement* current = launch();
    // Changed after the first launch, so that the first element becomes the current one and the
    // next two queue up behind it: current, first, second.
    worker.mReply = Worker::Reply::PostponeBehindCurrent;
    OWSequenceElement* first = launch();
    OWSequenceElement* second = launch();   // behind the first waiting one
    ASSERT_EQ(current->mpPostponed, first);
    ASSERT_EQ(first->mpPostponed, second);

    // The first waiting element is stopped where it waits: its sequence is finished.
    first->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    manager.FridayEveningCleanUp();
    EXPECT_EQ(manager.mlistSequences.Size(), 2u);
    // Three sequences became two, and the chain is closed over the gap. Without this link, second
    // would never be reached once current finishes.
    EXPECT_EQ(current->mpPostponed, second);

    worker.mReply = Worker::Reply::Accept;
    worker.Finish();
    manager.Hourglass();
    EXPECT_EQ(second->mState, OWsequenceState::Running);
}

TEST(SequenceManager, PendingReferencesFindTheFirstHolderOfTheirIdentifier)
{
    OWSequenceManager manager;
    Worker worker;
    OWSequence* sequences[2] = {new OWSequence, new OWSequence};
    for (OWSequence* sequence : sequences) {
        sequence->Append(new OWSequenceElement(1, OWcommand::Move, &worker));
        sequence->Append(new OWSequenceElement(2, OWcommand::Move, &worker));
        // With the same identifier in both sequences, the result shows the search order: the
        // element of sequences[0] is found first.
        sequence->mlistElements[1]->mulID = 77;   // the same in both
        auto* order = new OWOrder;
        order->mAnimation = OWanimation::Walk;
        sequence->mlistElements[0]->InsertOrderAsLast(order);
        manager.mlistSequences.InsertLast(sequence);
    }
    sequences[1]->mlistElements[0]->mpNext = nullptr;   // a broken chain is mended

    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    ASSERT_TRUE(stream);
    // The words must lie in the order in which the references are read below: sequence, element,
    // order.
    const uint32_t ids[] = {sequences[1]->mulID, 77, sequences[1]->mlistElements[0]->mlistOrders[0]->mulID};
    std::fwrite(ids, 4, 3, stream.get());
    std::rewind(stream.get());
    ZEFile file(stream.get(), true);
    // These variables are filled in by SetAllPreSerializedPointers, after the reading calls have
    // returned, so they must stay in place until then.
    OWSequence* sequence = nullptr;
    OWSequenceElement* element = nullptr;
    OWOrder* order = nullptr;
    ASSERT_TRUE(manager.PreSerializePointer(file, sequence));
    ASSERT_TRUE(manager.PreSerializePointer(file, element, true));
    ASSERT_TRUE(manager.PreSerializePointer(file, order));
    EXPECT_TRUE(manager.SetAllPreSerializedPointers());
    EXPECT_EQ(sequence, sequences[1]);
    EXPECT_EQ(element, sequences[0]->mlistElements[1]);
    EXPECT_EQ(order, sequences[1]->mlistElements[0]->mlistOrders[0]);
    EXPECT_EQ(sequences[1]->mlistElements[0]->mpNext, sequences[1]->mlistElements[1]);
}
