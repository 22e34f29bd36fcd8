// The sequences' part of a saved game, and the references to orders, elements and sequences that other
// parts of it hold: written as identifiers, resolved once the whole level has been read.
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <unordered_map>

namespace {
// Stands in the file for a null pointer. On reading it leaves the pointer null without any report,
// unlike an identifier that is not found.
constexpr uint32_t kNoReference = 0xFFFFFFFF;
// The smallest record of a sequence: its signature, header fields, element count and running count.
constexpr int kMinimumSequenceBytes = 16 + 1 + 2 + 2 + 2 + 4 + 4 + 2;
constexpr int kQueueEntryBytes = 4;

// A count read from the file is checked here before anything is created for it. The product is
// formed in 64 bits, so a huge count cannot wrap round to a small one: 100 sequences of at least
// 33 bytes need 3300 bytes, and with 3299 left the count is refused.
bool FitsInFile(const ZEFile& file, uint32_t count, int bytesEach)
{
    // The sign has to be tested before the cast, since a negative remainder cast to unsigned would
    // look like a vast amount of room.
    const int left = file.GetSize() - file.GetPosition();
    return left >= 0 &&
           static_cast<uint64_t>(count) * static_cast<uint64_t>(bytesEach) <= static_cast<uint64_t>(left);
}

template <class T> T* Find(const std::unordered_map<uint32_t, T*>& table, uint32_t id)
{
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

// Works in both directions: on writing the file takes the identifier set here, on reading the
// field overwrites it. The object is looked at in either case, so on reading too the pointer must
// be null or point to a live object.
template <class T> bool TransferID(ZEFile& file, T* object, uint32_t& id)
{
    id = object ? object->mulID : kNoReference;
    return ZERecord(file).Field(id).Succeeded();
}
}   // namespace

// The order is part of the format: static counters, sequences, then the start queue. Queue entries
// are resolved at once among the sequences, so those must be complete first. When reading fails,
// the sequences read so far stay in the list.
bool OWSequenceManager::Serialize(ZEFile& file)
{
    if (!ZERecord(file, "OWSequenceManager").Succeeded())
        return false;
    if (!ZEVitalTransfer(file, OWOrder::SerializeStaticStuff(file) &&
                                   OWSequence::SerializeStaticStuff(file) &&
                                   OWSequenceElement::SerializeStaticStuff(file)))
        return false;

    const bool reading = file.IsReading();
    if (reading)
        DeleteAllSequences();

    // On writing this is the count to store; on reading the field replaces it with the count from
    // the file.
    uint32_t sequenceCount = mlistSequences.Size();
    if (!ZERecord(file).Field(sequenceCount).Succeeded())
        return false;
    if (reading) {
        if (!FitsInFile(file, sequenceCount, kMinimumSequenceBytes))
            return false;
        for (uint32_t index = 0; index < sequenceCount; ++index) {
            auto* sequence = new OWSequence;
            // The sequence joins the owning list before it is read, so one that fails halfway
            // still has an owner when the function returns.
            mlistSequences.InsertLast(sequence);
            // A sequence that failed has left the file at an unknown place inside its record: the next
            // one would be read from there, askew, so the part stops.
            if (!sequence->Serialize(file, true))
                return false;
        }
    } else {
        for (OWSequence* sequence : mlistSequences) {
            if (!sequence->Serialize(file, true))
                return false;
        }
    }

    // Emptied before its size is taken, so that the queue ends up with the entries of the file and
    // no earlier ones.
    if (reading)
        mlistToGo.Destroy();
    uint32_t queueCount = mlistToGo.Size();
    if (!ZERecord(file).Field(queueCount).Succeeded())
        return false;
    if (reading) {
        if (!FitsInFile(file, queueCount, kQueueEntryBytes))
            return false;
        for (uint32_t index = 0; index < queueCount; ++index) {
            // Has to start as null, because TransferID looks at the pointer before it reads the
            // identifier.
            OWSequenceElement* element = nullptr;
            // A queue entry is always an element: a none in the queue would be started as one and crash
            // the game, so the part is refused.
            if (!SerializeSequenceElementPointer(file, element) || !element)
                return false;
            mlistToGo.InsertLast(element);
        }
        return true;
    }
    for (OWSequenceElement* element : mlistToGo) {
        if (!SerializeSequenceElementPointer(file, element))
            return false;
    }
    return true;
}

// On reading, the address of the caller's pointer is remembered, not its value. The object holding
// that pointer must therefore stay alive and in place until SetAllPreSerializedPointers has filled
// it; until then the pointer is null.
bool OWSequenceManager::PreSerializePointer(ZEFile& file, OWSequence*& sequence)
{
    uint32_t id = 0;
    if (!TransferID(file, sequence, id))
        return false;
    if (file.IsReading()) {
        sequence = nullptr;
        if (id != kNoReference)
            mvectorPendingSequences.push_back({&sequence, id});
    }
    return true;
}

bool OWSequenceManager::PreSerializePointer(ZEFile& file, OWSequenceElement*& element, bool flag)
{
    uint32_t id = 0;
    if (!TransferID(file, element, id))
        return false;
    if (file.IsReading()) {
        element = nullptr;
        if (id != kNoReference)
            mvectorPendingElements.push_back({&element, id, flag});
    }
    return true;
}

bool OWSequenceManager::PreSerializePointer(ZEFile& file, OWOrder*& order)
{
    uint32_t id = 0;
    if (!TransferID(file, order, id))
        return false;
    if (file.IsReading()) {
        order = nullptr;
        if (id != kNoReference)
            mvectorPendingOrders.push_back({&order, id});
    }
    return true;
}

// Resolves at once instead of waiting for the end, so it finds just the elements of sequences
// already read. An unknown identifier is reported and gives a null element with a result of true;
// a caller that cannot use null has to test for it, as Serialize does.
bool OWSequenceManager::SerializeSequenceElementPointer(ZEFile& file, OWSequenceElement*& element)
{
    uint32_t id = 0;
    if (!TransferID(file, element, id))
        return false;
    if (!file.IsReading())
        return true;
    element = id == kNoReference ? nullptr : FindSequenceElement(id);
    if (id != kNoReference && !element)
        ZEError(true, __FILE__, __LINE__,
                "GENERALMOBILMACHUNG ! Trying to serialize an unknown sequence element !");
    return true;
}

OWSequenceElement* OWSequenceManager::FindSequenceElement(uint32_t id) const
{
    for (const OWSequence* sequence : mlistSequences) {
        for (OWSequenceElement* element : sequence->mlistElements) {
            if (element->mulID == id)
                return element;
        }
    }
    return nullptr;
}

// To be called after the sequences and the other holders of references have been read. Missing
// references do not make it fail: the result is true in any case.
bool OWSequenceManager::SetAllPreSerializedPointers()
{
    // The identifiers are looked up in tables made once, each keeping the first holder of an identifier
    // in list order. A reference the file names but does not hold is reported and left as none.
    std::unordered_map<uint32_t, OWOrder*> orders;
    std::unordered_map<uint32_t, OWSequenceElement*> elements;
    std::unordered_map<uint32_t, OWSequence*> sequences;
    for (OWSequence* sequence : mlistSequences) {
        // emplace leaves an existing key alone, which is what lets the first holder win.
        sequences.emplace(sequence->mulID, sequence);
        for (OWSequenceElement* element : sequence->mlistElements) {
            elements.emplace(element->mulID, element);
            for (OWOrder* order : element->mlistOrders)
                orders.emplace(order->mulID, order);
        }
    }
    for (const auto& pending : mvectorPendingOrders) {
        *pending.mpSlot = Find(orders, pending.mulID);
        if (!*pending.mpSlot)
            ZEError(false, __FILE__, __LINE__, "Unable to set pre-serialized order pointer (%d).",
                    static_cast<int>(pending.mulID));
    }
    for (const auto& pending : mvectorPendingElements) {
        *pending.mpSlot = Find(elements, pending.mulID);
        if (!*pending.mpSlot)
            ZEError(false, __FILE__, __LINE__, "Unable to set pre-serialized sequence element pointer (%d).",
                    static_cast<int>(pending.mulID));
    }
    for (const auto& pending : mvectorPendingSequences) {
        *pending.mpSlot = Find(sequences, pending.mulID);
        if (!*pending.mpSlot)
            ZEError(false, __FILE__, __LINE__, "Unable to set pre-serialized sequence pointer (%d).",
                    static_cast<int>(pending.mulID));
    }
    // Checks that the elements of a sequence are chained in list order, after the loop above has
    // filled mpNext from the file. Of three elements the first must lead to the second and the
    // second to the third; the last one's link is left as it is. Writing index + 1 < count keeps
    // an empty list out, where count - 1 would wrap.
    for (OWSequence* sequence : mlistSequences) {
        const unsigned int count = sequence->mlistElements.Size();
        for (unsigned int index = 0; index + 1 < count; ++index) {
            OWSequenceElement* element = sequence->mlistElements[index];
            OWSequenceElement* following = sequence->mlistElements[index + 1];
            if (element->mpNext != following) {
                ZEError(false, __FILE__, __LINE__, "Error when loading: Sequence element linkage incorrect");
                element->mpNext = following;
            }
        }
    }
    // The entries hold raw addresses into the level just loaded, so they are dropped once used; a
    // later call would otherwise write through them again.
    mvectorPendingOrders.clear();
    mvectorPendingElements.clear();
    mvectorPendingSequences.clear();
    return true;
}
