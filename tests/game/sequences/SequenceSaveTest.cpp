/*
 * Saves sequences and single elements to a temporary stream, loads them again and compares what
 * comes back. The fixture builds one level by hand, with elements that point to each other, to a
 * worker and to a further sequence, and SaveAndRestore sends it through the manager's two passes
 * of reading and linking. The other tests serialize one element or the whole manager, change
 * chosen bytes of the record and check how far the load gets. Their offsets are sums of field
 * sizes, so a change to the saved layout has to be followed in them. Writer and reader must be
 * given the same version before Serialize.
 */
#include "Worker.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr uint32_t kSeekFlags = 0x8004;   // a fast seek

// Closes the temporary stream at the end of the scope. ZEFile works on the stream without closing
// it, so one stream can serve a writer and then a reader.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A level in mid-flight: one launched sequence of every kind of element but damage, with orders, a
// waiting element, a queued one and a seek that keeps its sequel.
class SequenceSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The worker joins the engine before anything is saved, because owners, targets and
        // properties are expected to come back as this same pointer.
        mpEngine = std::make_unique<OWEngine>(nullptr, nullptr);
        mpWorker = new Worker;
        mpEngine->AddElement(mpWorker, false, true);

        auto* sequence = new OWSequence;
        auto* plain = new OWSequenceElement(1, OWcommand::Move, mpWorker);
        // State, links and counters are set directly instead of by launching, so the saved picture
        // does not depend on how a worker answers.
        plain->mState = OWsequenceState::Running;
        plain->mPriority = OWpriority::Script;
        plain->mbQuickAction = true;
        auto* begun = new OWOrder;
        begun->mAnimation = OWanimation::Walk;
        // Both flags are the reverse of what a new order has, mbFlag1 false and mbFlag2 true, so a
        // flag that was not saved cannot pass by its default.
        begun->mbFlag1 = true;
        begun->mbFlag2 = false;
        begun->mbStarted = true;
        begun->mfParameter = 2.5f;
        begun->mPoint = {10, 20};
        begun->mVector = {1, 2, 3};
        begun->mVector2D = {4, 5};
        begun->mpElement = mpWorker;
        plain->InsertOrderAsLast(begun);
        auto* next = new OWOrder;
        next->mAnimation = OWanimation::StopWalk;
        plain->InsertOrderAsLast(next);
        sequence->Append(plain);

        auto* interaction = new OWSequenceElementInteraction(1, OWcommand::Take, mpWorker, mpWorker);
        sequence->Append(interaction);

        auto* generic = new OWSequenceElementGeneric(2, OWcommand::TimedWait, mpWorker);
        generic->SetProperty(OWfield::Ticks, 50);
        generic->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(3, -4));
        generic->SetProperty(OWfield::ShowMap, true);
        // A number stored under a key that is also read as an element. The load has to keep it a
        // number, which reads as 0 and as a null pointer.
        generic->SetProperty(OWfield::Opponent, 0);   // the AI decides
        // The cast stores the value as a pointer to the base class, the form in which
        // GetPropertyAsPointerToElement hands it back.
        generic->SetProperty(OWfield::Scroll, static_cast<OWElement*>(mpWorker));
        sequence->Append(generic);

        auto* seek =
            new OWSequenceElementMovement(3, OWcommand::Seek, mpWorker, OWanimation::Run, ZEGeoPoint2D(7, 8),
                                          mpWorker, 15.0f, OWmovementFlags::FromBits(kSeekFlags));
        seek->muwDirection = 9;
        seek->muwLayer = 1;
        seek->mfSpeedFactor = 1.5f;
        // A reference to an element saved earlier in the same sequence, whereas the postponed link
        // set below points from element 0 forward to element 2. Links in both directions are
        // therefore covered.
        seek->mpLinkedElement = plain;
        // The seek owns this sequence, which is not in the manager's list and is saved inside the
        // seek's own record.
        seek->mpPostSeekSequence = std::make_unique<OWSequence>();
        seek->mpPostSeekSequence->Append(new OWSequenceElement(1, OWcommand::Hit, mpWorker));
        seek->mpPostSeekSequence->Append(new OWSequenceElement(2, OWcommand::Take, mpWorker));
        sequence->Append(seek);

        plain->mpPostponed = generic;
        // Elements 0 and 1 both have step 1, so the next index 2 stands on the generic element,
        // the first one of step 2.
        sequence->muwNextIndex = 2;
        sequence->muwCurrentStep = 1;
        sequence->muwStepPending = 2;
        sequence->muwRunning = 1;
        sequence->mbLaunched = true;
        Manager().mlistSequences.InsertLast(sequence);
        // The queue refers to an element that the sequence holds. After a load, the entry must
        // name the new element and not a second copy.
        Manager().mlistToGo.InsertLast(interaction);
    }

    OWSequenceManager& Manager() { return *mpEngine->mpSequenceManager; }

    // Saves the level's sequences in a file of the version and reads them back over them.
    void SaveAndRestore(uint32_t version)
    {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        ASSERT_TRUE(stream);
        {
            ZEFile file(stream.get(), false);
            file.SetVersion(version);
            ASSERT_TRUE(Manager().Serialize(file));
        }
        std::fflush(stream.get());
        std::rewind(stream.get());
        ZEFile file(stream.get(), true);
        file.SetVersion(version);
        ASSERT_TRUE(Manager().Serialize(file));
        // Must come after the whole file is read, since a reference may name an element that
        // stands later in it, as plain names the generic one.
        ASSERT_TRUE(Manager().SetAllPreSerializedPointers());
    }

    // Looks in the first sequence and gives null when the element there is of another class, so a
    // test for null also checks which class the load created. Call it again after a load instead
    // of keeping its result.
    template <class Element> Element* At(unsigned index)
    {
        return dynamic_cast<Element*>(Manager().mlistSequences[0]->mlistElements[index]);
    }

    std::unique_ptr<OWEngine> mpEngine;
    Worker* mpWorker = nullptr;   // the engine's
};
}   // namespace

TEST_F(SequenceSave, ASequenceInMidFlightComesBackAsItWasSaved)
{
    // Identifiers are copied as numbers because the load deletes the elements that hold them.
    const uint32_t ids[] = {At<OWSequenceElement>(0)->mulID, At<OWSequenceElement>(1)->mulID,
                            At<OWSequenceElement>(2)->mulID, At<OWSequenceElement>(3)->mulID};
    const uint32_t orderID = At<OWSequenceElement>(0)->mlistOrders[0]->mulID;
    const uint32_t sequenceID = Manager().mlistSequences[0]->mulID;
    SaveAndRestore(48);

    ASSERT_EQ(Manager().mlistSequences.Size(), 1u);
    OWSequence* sequence = Manager().mlistSequences[0];
    EXPECT_EQ(sequence->mulID, sequenceID);
    EXPECT_TRUE(sequence->mbLaunched);
    EXPECT_EQ(sequence->muwNextIndex, 2);
    EXPECT_EQ(sequence->muwCurrentStep, 1);
    EXPECT_EQ(sequence->muwStepPending, 2);
    EXPECT_EQ(sequence->muwRunning, 1);
    ASSERT_EQ(sequence->mlistElements.Size(), 4u);
    for (unsigned index = 0; index < 4; ++index) {
        const OWSequenceElement* element = sequence->mlistElements[index];
        EXPECT_EQ(element->mulID, ids[index]);
        EXPECT_EQ(element->mpSequence, sequence);
        EXPECT_EQ(element->mpOwner, mpWorker);
        // The chain follows the list: 0 to 1, 1 to 2, 2 to 3, and element 3 ends it with null.
        EXPECT_EQ(element->mpNext, index < 3 ? sequence->mlistElements[index + 1] : nullptr);
    }

    auto* plain = At<OWSequenceElement>(0);
    EXPECT_EQ(plain->mubKind, OWsequenceElementKind::Plain);
    EXPECT_EQ(plain->mState, OWsequenceState::Running);
    EXPECT_EQ(plain->mPriority, OWpriority::Script);
    EXPECT_TRUE(plain->mbQuickAction);
    EXPECT_EQ(plain->mpPostponed, At<OWSequenceElement>(2));
    ASSERT_EQ(plain->mlistOrders.Size(), 2u);
    const OWOrder* begun = plain->mlistOrders[0];
    EXPECT_EQ(begun->mulID, orderID);   // a sprite takes it for the same order
    // It was saved as started. The mark is dropped on purpose of the format, so the loaded order
    // counts as one still to begin.
    EXPECT_FALSE(begun->mbStarted);
    EXPECT_EQ(begun->mAnimation, OWanimation::Walk);
    EXPECT_TRUE(begun->mbFlag1);
    EXPECT_FALSE(begun->mbFlag2);
    EXPECT_EQ(begun->mfParameter, 2.5f);
    EXPECT_EQ(begun->mPoint, ZEGeoPoint2D(10, 20));
    EXPECT_EQ(begun->mVector.z, 3.0f);
    EXPECT_EQ(begun->mVector2D.y, 5.0f);
    EXPECT_EQ(begun->mpElement, mpWorker);
    EXPECT_EQ(begun->mpSequenceElement, plain);

    const auto* interaction = At<OWSequenceElementInteraction>(1);
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->mpTarget, mpWorker);
    ASSERT_EQ(Manager().mlistToGo.Size(), 1u);
    // Compares addresses, which proves that the queue entry was resolved to the element inside the
    // sequence.
    EXPECT_EQ(Manager().mlistToGo[0], At<OWSequenceElement>(1));

    auto* generic = At<OWSequenceElementGeneric>(2);
    ASSERT_NE(generic, nullptr);
    // Comparing the whole list of keys also catches an extra or missing property and a changed
    // order, which the single lookups below would not.
    std::vector<OWfield> keys;
    for (const auto& [key, value] : generic->mmapProperties)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<OWfield>{OWfield::Ticks, OWfield::MapPoint, OWfield::ShowMap,
                                          OWfield::Opponent, OWfield::Scroll}));
    EXPECT_EQ(generic->GetPropertyAsInteger(OWfield::Ticks), 50);
    EXPECT_EQ(generic->GetPropertyAs2DPoint(OWfield::MapPoint), ZEGeoPoint2D(3, -4));
    EXPECT_TRUE(generic->GetPropertyAsBoolean(OWfield::ShowMap));
    EXPECT_EQ(generic->GetPropertyAsPointerToElement(OWfield::Opponent), nullptr);
    EXPECT_EQ(generic->GetPropertyAsInteger(OWfield::Opponent), 0);
    EXPECT_EQ(generic->GetPropertyAsPointerToElement(OWfield::Scroll), mpWorker);

    auto* seek = At<OWSequenceElementMovement>(3);
    ASSERT_NE(seek, nullptr);
    EXPECT_EQ(seek->mAnimation, OWanimation::Run);
    EXPECT_EQ(seek->mTargetPoint, ZEGeoPoint2D(7, 8));
    EXPECT_EQ(seek->mpTargetElement, mpWorker);
    EXPECT_EQ(seek->mfDistance, 15.0f);
    EXPECT_EQ(seek->muwDirection, 9);
    EXPECT_EQ(seek->muwLayer, 1);
    EXPECT_EQ(seek->mfSpeedFactor, 1.5f);
    EXPECT_EQ(seek->mulFlags.GetBits(), kSeekFlags);
    EXPECT_EQ(seek->mpLinkedElement, plain);
    // The sequel is saved without its links: its chain is made again, and nothing waits in it.
    ASSERT_NE(seek->mpPostSeekSequence, nullptr);
    const OWSequence& sequel = *seek->mpPostSeekSequence;
    ASSERT_EQ(sequel.mlistElements.Size(), 2u);
    EXPECT_EQ(sequel.mlistElements[0]->mpNext, sequel.mlistElements[1]);
    EXPECT_EQ(sequel.mlistElements[1]->mpNext, nullptr);
    EXPECT_EQ(sequel.mlistElements[0]->mpSequence, &sequel);
    EXPECT_EQ(sequel.mlistElements[1]->mCommand, OWcommand::Take);
}

TEST_F(SequenceSave, SavesBeforeTheQuickActionMarkHaveNone)
{
    // Version 39 has no quick action mark, and plain had it set, so false shows that the loader
    // filled in the default. The orders and the Ticks value of the third element show that the
    // reader did not lose its place over the absent field.
    SaveAndRestore(39);
    ASSERT_EQ(Manager().mlistSequences.Size(), 1u);
    EXPECT_FALSE(At<OWSequenceElement>(0)->mbQuickAction);
    EXPECT_EQ(At<OWSequenceElement>(0)->mlistOrders.Size(), 2u);
    EXPECT_EQ(At<OWSequenceElementGeneric>(2)->GetPropertyAsInteger(OWfield::Ticks), 50);
}

TEST_F(SequenceSave, APropertyWithoutAKnownKeyEndsTheLoad)
{
    // The key of the only property follows the base part (no orders, no links) and the count.
    constexpr long kKeyOffset = 16 + 4 + 4 + 2 + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 4 + 4;
    // 42 is the highest key accepted. Key 2 lies below it and the load answers true; key 43 is one
    // past it and the load answers false.
    for (const uint32_t key : {2u, 43u}) {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        ASSERT_TRUE(stream);
        {
            OWSequenceElementGeneric pause(1, OWcommand::TimedWait, mpWorker);
            pause.SetProperty(OWfield::Ticks, 50);
            ZEFile file(stream.get(), false);
            file.SetVersion(48);
            ASSERT_TRUE(pause.Serialize(file, false));
        }
        std::fseek(stream.get(), kKeyOffset, SEEK_SET);
        std::fwrite(&key, 4, 1, stream.get());
        std::fflush(stream.get());
        std::rewind(stream.get());
        OWSequenceElementGeneric read;
        ZEFile file(stream.get(), true);
        file.SetVersion(48);
        EXPECT_EQ(read.Serialize(file, false), key <= 42) << key;
    }
}

namespace {

// Returns the whole stream as bytes, from its start. The flush must come before the switch from
// writing to reading, and the stream is left at its end, so the callers write the changed bytes to
// a second stream.
std::vector<unsigned char> Contents(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    std::vector<unsigned char> bytes;
    // The character is kept as an int, since a byte 0xFF squeezed into a char could be taken for
    // EOF and cut the copy short.
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

}   // namespace

TEST_F(SequenceSave, ADamagedElementKindRefusesTheLoadRatherThanReadingTheRecordAskew)
{
    // The kind code of the first element of the level's only sequence follows the manager's counters,
    // the sequence count and the sequence's header. Damaged, the record after it has no known length:
    // the sequence and the manager's part answer false, and the game goes on.
    constexpr size_t kFirstKindOffset = 16 + 3 * (16 + 4) + 4 + 16 + 1 + 2 + 2 + 2 + 4 + 4;
    const std::unique_ptr<std::FILE, FileCloser> saved(std::tmpfile());
    ASSERT_TRUE(saved);
    {
        ZEFile file(saved.get(), false);
        file.SetVersion(48);
        ASSERT_TRUE(Manager().Serialize(file));
    }
    std::vector<unsigned char> bytes = Contents(saved.get());
    ASSERT_GT(bytes.size(), kFirstKindOffset);
    // Guards the offset itself: should the layout shift, the test stops at this line instead of
    // damaging some other field.
    ASSERT_EQ(bytes[kFirstKindOffset], 0u) << "the plain element";
    bytes[kFirstKindOffset] = 7;

    const std::unique_ptr<std::FILE, FileCloser> damaged(std::tmpfile());
    ASSERT_TRUE(damaged);
    std::fwrite(bytes.data(), 1, bytes.size(), damaged.get());
    std::fflush(damaged.get());
    std::rewind(damaged.get());
    ZEFile file(damaged.get(), true);
    file.SetVersion(48);
    EXPECT_FALSE(Manager().Serialize(file));
    // The fixture's sequence had four elements. One sequence with none is therefore the refused
    // one, and the old content is gone although the load failed.
    ASSERT_EQ(Manager().mlistSequences.Size(), 1u) << "the part stops at the refused sequence";
    EXPECT_EQ(Manager().mlistSequences[0]->mlistElements.Size(), 0u)
        << "nothing is built from the bytes of the damaged record";
}

TEST_F(SequenceSave, APropertiesRecordReadInFullAnswersTrueWhateverTheCommonPartAnswered)
{
    // The order count closes the common part (no orders, no links); the property count follows it.
    constexpr long kOrderCountOffset = 16 + 4 + 4 + 2 + 4 + 4 + 4 + 4 + 1 + 1 + 4;
    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    ASSERT_TRUE(stream);
    {
        OWSequenceElementGeneric pause(1, OWcommand::TimedWait, mpWorker);
        pause.SetProperty(OWfield::Ticks, 50);
        ZEFile file(stream.get(), false);
        file.SetVersion(48);
        ASSERT_TRUE(pause.Serialize(file, false));
    }
    // More orders than the file could hold: the common part gives up without reading any.
    const uint32_t orders = 1000000;
    std::fseek(stream.get(), kOrderCountOffset, SEEK_SET);
    std::fwrite(&orders, 4, 1, stream.get());
    std::fflush(stream.get());
    std::rewind(stream.get());
    OWSequenceElementGeneric read;
    ZEFile file(stream.get(), true);
    file.SetVersion(48);
    // The result speaks for the properties alone: a caller cannot learn from it that the orders
    // were given up.
    EXPECT_TRUE(read.Serialize(file, false));
    EXPECT_EQ(read.GetPropertyAsInteger(OWfield::Ticks), 50);
    EXPECT_EQ(read.mmapProperties.size(), 1u);
}

TEST_F(SequenceSave, ADamageOrMovementRecordReadInFullAnswersTrueWhateverTheCommonPartAnswered)
{
    constexpr long kOrderCountOffset = 16 + 4 + 4 + 2 + 4 + 4 + 4 + 4 + 1 + 1 + 4;
    // One kind of element: how to build the one that is saved, how to build the blank one that is
    // read into, and how to tell that the fields of its own class arrived. The pointers returned
    // belong to the caller, which wraps them in a unique_ptr.
    struct Case
    {
        const char* what;
        std::function<OWSequenceElement*(Worker*)> saved;
        std::function<OWSequenceElement*()> read;
        std::function<bool(const OWSequenceElement&)> ownPartRead;
    };
    const Case cases[] = {
        {"damage",
         [](Worker* worker) { return new OWSequenceElementDamage(1, OWcommand::Damage, worker, 7, 3); },
         [] { return new OWSequenceElementDamage; },
         [](const OWSequenceElement& element) {
             // The cast needs no check because each case is handed the object its own read
             // function created.
             const auto& damage = static_cast<const OWSequenceElementDamage&>(element);
             return damage.muwWound == 7 && damage.muwConcussion == 3;
         }},
        {"movement",
         [](Worker* worker) {
             return new OWSequenceElementMovement(1, OWcommand::Seek, worker, OWanimation::Run,
                                                  ZEGeoPoint2D(7, 8), worker, 15.0f,
                                                  OWmovementFlags::FromBits(kSeekFlags));
         },
         [] { return new OWSequenceElementMovement; },
         [](const OWSequenceElement& element) {
             const auto& movement = static_cast<const OWSequenceElementMovement&>(element);
             return movement.mfDistance == 15.0f && movement.mTargetPoint == ZEGeoPoint2D(7, 8);
         }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        ASSERT_TRUE(stream);
        {
            const std::unique_ptr<OWSequenceElement> element(c.saved(mpWorker));
            ZEFile file(stream.get(), false);
            file.SetVersion(48);
            // Called through the base class, yet the record includes the fields of the derived
            // class, as the check after the load requires.
            ASSERT_TRUE(element->Serialize(file, false)) << c.what;
        }
        // More orders than the file could hold: the common part gives up without reading any.
        const uint32_t orders = 1000000;
        std::fseek(stream.get(), kOrderCountOffset, SEEK_SET);
        std::fwrite(&orders, 4, 1, stream.get());
        std::fflush(stream.get());
        std::rewind(stream.get());
        const std::unique_ptr<OWSequenceElement> read(c.read());
        ZEFile file(stream.get(), true);
        file.SetVersion(48);
        EXPECT_TRUE(read->Serialize(file, false)) << c.what;
        EXPECT_TRUE(c.ownPartRead(*read)) << c.what;
    }
}

TEST_F(SequenceSave, AHitWhoseSwordTheGameLacksStillLoadsWithoutIt)
{
    const std::unique_ptr<std::FILE, FileCloser> saved(std::tmpfile());
    ASSERT_TRUE(saved);
    {
        OWSequenceElementDamage stone(1, OWcommand::Damage, mpWorker, mpWorker, 7, 3);
        ZEFile file(saved.get(), false);
        file.SetVersion(48);
        ASSERT_TRUE(stone.Serialize(file, false));
    }
    // The record ends with the sword's presence byte and the arrow; the sword now names a weapon
    // profile past the table.
    std::vector<unsigned char> bytes = Contents(saved.get());
    ASSERT_GT(bytes.size(), 5u);
    // The arrow takes the last 4 bytes and the presence byte stands before them, hence 5 from the
    // end. It must be 0, since this hit was saved without a sword.
    const size_t presence = bytes.size() - 5;
    ASSERT_EQ(bytes[presence], 0u);
    bytes[presence] = 1;
    // Low byte first: 0xE7 + 0x03 * 256 = 231 + 768 = 999.
    const unsigned char profile[] = {0xE7, 0x03, 0, 0};   // 999
    // Inserted behind the presence byte instead of written over what follows, because a record
    // without a sword has no room for a profile. The arrow moves back by 4 bytes and stays intact.
    bytes.insert(bytes.begin() + static_cast<long>(presence) + 1, std::begin(profile), std::end(profile));

    const std::unique_ptr<std::FILE, FileCloser> patched(std::tmpfile());
    ASSERT_TRUE(patched);
    std::fwrite(bytes.data(), 1, bytes.size(), patched.get());
    std::fflush(patched.get());
    std::rewind(patched.get());
    OWSequenceElementDamage read;
    ZEFile file(patched.get(), true);
    file.SetVersion(48);
    EXPECT_TRUE(read.Serialize(file, false));
    EXPECT_EQ(read.muwWound, 7);
    EXPECT_EQ(read.muwConcussion, 3);
    // The worker is already in place without a call to SetAllPreSerializedPointers: references to
    // level elements are resolved during the read, unlike those to sequence elements.
    EXPECT_EQ(read.mpOrigin, mpWorker);
    EXPECT_EQ(read.mpSword, nullptr);
    EXPECT_EQ(file.GetPosition(), file.GetSize()) << "the arrow is read after the sword";
}

TEST_F(SequenceSave, AGenericRecordCutShortKeepsWhatItReadAndNothingFromBefore)
{
    // The property count follows the common part (no orders, no links).
    constexpr size_t kCountOffset = 16 + 4 + 4 + 2 + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 4;
    const std::unique_ptr<std::FILE, FileCloser> saved(std::tmpfile());
    ASSERT_TRUE(saved);
    {
        OWSequenceElementGeneric pause(1, OWcommand::TimedWait, mpWorker);
        pause.SetProperty(OWfield::Ticks, 50);
        ZEFile file(saved.get(), false);
        file.SetVersion(48);
        ASSERT_TRUE(pause.Serialize(file, false));
    }
    const std::vector<unsigned char> whole = Contents(saved.get());
    ASSERT_GT(whole.size(), kCountOffset);
    std::vector<unsigned char> moreThanHeld = whole;
    // Sets the low byte of the count at offset 52. The record now claims three properties but
    // still holds one.
    moreThanHeld[kCountOffset] = 3;
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        size_t kept;
    } cases[] = {
        {"ends before the count", {whole.begin(), whole.begin() + kCountOffset}, 0},
        {"counts more than it holds", moreThanHeld, 1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        ASSERT_TRUE(stream);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), stream.get());
        std::fflush(stream.get());
        std::rewind(stream.get());
        OWSequenceElementGeneric read;
        // Must be gone in both cases. In the first, the size 0 shows that old properties are
        // cleared even when the count itself cannot be read.
        read.SetProperty(OWfield::MapPoint, ZEGeoPoint2D(3, -4));   // left from before
        ZEFile file(stream.get(), true);
        file.SetVersion(48);
        EXPECT_FALSE(read.Serialize(file, false)) << c.what;
        EXPECT_EQ(read.mmapProperties.size(), c.kept) << c.what;
        // A property that is not there reads as 0.
        EXPECT_EQ(read.GetPropertyAsInteger(OWfield::Ticks), c.kept ? 50 : 0) << c.what;
    }
}

TEST_F(SequenceSave, AMovementNamingAGateOrALineTheLevelLacksStillLoadsWithoutIt)
{
    // The record ends with the gate index (2 bytes), the line's floor and place (2 and 2), the sector
    // (2) and the post-seek byte.
    const struct
    {
        const char* what;
        size_t fromEnd;
    } cases[] = {{"gate", 9}, {"line", 7}};
    for (const auto& c : cases) {
        const std::unique_ptr<std::FILE, FileCloser> saved(std::tmpfile());
        ASSERT_TRUE(saved);
        {
            OWSequenceElementMovement walk(1, OWcommand::Move, mpWorker, OWanimation::Walk,
                                           ZEGeoPoint2D(7, 8), mpWorker, 15.0f, OWmovementFlags::FromBits(0));
            ZEFile file(saved.get(), false);
            file.SetVersion(48);
            ASSERT_TRUE(walk.Serialize(file, false)) << c.what;
        }
        std::vector<unsigned char> bytes = Contents(saved.get());
        ASSERT_GT(bytes.size(), c.fromEnd) << c.what;
        const size_t at = bytes.size() - c.fromEnd;
        // The number is stored low byte first, so 5 and 0 make 5. For the line, the next two bytes
        // give place 0 on floor 5, a pair that leads nowhere.
        bytes[at] = 5;   // a table of the level's grid that has no entry 5
        bytes[at + 1] = 0;
        // Turned into a string because comparing two char pointers would compare addresses and not
        // the text.
        if (std::string(c.what) == "line") {
            bytes[at + 2] = 0;
            bytes[at + 3] = 0;
        }

        const std::unique_ptr<std::FILE, FileCloser> patched(std::tmpfile());
        ASSERT_TRUE(patched);
        std::fwrite(bytes.data(), 1, bytes.size(), patched.get());
        std::fflush(patched.get());
        std::rewind(patched.get());
        OWSequenceElementMovement read;
        ZEFile file(patched.get(), true);
        file.SetVersion(48);
        EXPECT_TRUE(read.Serialize(file, false)) << c.what;
        EXPECT_EQ(read.mpGate, nullptr) << c.what;
        EXPECT_EQ(read.mpLine, nullptr) << c.what;
        EXPECT_EQ(read.mTargetPoint, ZEGeoPoint2D(7, 8)) << c.what;
        // Reaching the end means an index that leads nowhere still uses up its bytes. Otherwise
        // the next record in a full save would be read from the wrong place.
        EXPECT_EQ(file.GetPosition(), file.GetSize()) << c.what << ": the fields after it are read";
    }
}
