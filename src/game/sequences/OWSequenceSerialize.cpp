// Sequences and the base part of their elements in a saved game.
#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <memory>

namespace {
// The first saved games without the quick-action mark.
constexpr uint32_t kVersionWithQuickAction = 40;
// The smallest record of an element: its kind code, signature and base fields.
constexpr int kMinimumElementBytes = 1 + 16 + 4 + 4 + 2 + 4 + 4 + 4 + 4 + 1 + 4 + 4;
// The smallest record of an order.
constexpr int kOrderBytes = 16 + 4 + 6 + 4 + 4 + 8 + 12 + 8 + 4;

bool FitsInFile(const ZEFile& file, uint32_t count, int bytesEach)
{
    const int left = file.GetSize() - file.GetPosition();
    return left >= 0 &&
           static_cast<uint64_t>(count) * static_cast<uint64_t>(bytesEach) <= static_cast<uint64_t>(left);
}

std::unique_ptr<OWSequenceElement> MakeElementForReading(OWsequenceElementKind kind)
{
    switch (kind) {
    case OWsequenceElementKind::Plain: return std::make_unique<OWSequenceElement>();
    case OWsequenceElementKind::Damage: return std::make_unique<OWSequenceElementDamage>();
    case OWsequenceElementKind::Generic: return std::make_unique<OWSequenceElementGeneric>();
    case OWsequenceElementKind::Interaction: return std::make_unique<OWSequenceElementInteraction>();
    case OWsequenceElementKind::Movement: return std::make_unique<OWSequenceElementMovement>();
    }
    return nullptr;
}
}   // namespace

bool OWSequence::SerializeStaticStuff(ZEFile& file)
{
    return ZERecord(file, "OWSequence::SerializeStaticStuff").Field(mulNextID).Succeeded();
}

bool OWSequence::Serialize(ZEFile& file, bool withLinks)
{
    const bool reading = file.IsReading();
    uint32_t count = mlistElements.Size();
    if (!ZERecord(file, "OWSequence")
             .Field(mbLaunched)
             .Field(muwCurrentStep)
             .Field(muwStepPending)
             .Field(muwNextIndex)
             .Field(mulID)
             .Field(count)
             .Succeeded())
        return false;

    if (reading) {
        // The elements before the next index have been started: there cannot be fewer, and a next index
        // past the elements would have the step's bookkeeping read beyond the list.
        if (muwNextIndex > count || !FitsInFile(file, count, kMinimumElementBytes))
            return false;
        for (uint32_t index = 0; index < count; ++index) {
            OWsequenceElementKind kind = OWsequenceElementKind::Plain;
            if (!ZERecord(file).Field(kind).Succeeded())
                return false;
            std::unique_ptr<OWSequenceElement> element = MakeElementForReading(kind);
            if (!element) {
                // Nothing tells where the record of an unknown kind ends: reading on from here would take
                // its bytes for kind codes and element records, which ends the game on a signature that
                // does not match or reads the rest of the level askew. The sequence is refused instead.
                ZEError(false, __FILE__, __LINE__, "Invalid sequence element code!");
                return false;
            }
            OWSequenceElement* held = element.release();
            mlistElements.InsertLast(held);
            held->mpSequence = this;
            if (!held->Serialize(file, withLinks))
                return false;
            held->mpSequence = this;
        }
    } else {
        for (OWSequenceElement* element : mlistElements) {
            if (!ZERecord(file).Field(element->mubKind).Succeeded() || !element->Serialize(file, withLinks))
                return false;
        }
    }

    if (!ZERecord(file).Field(muwRunning).Succeeded())
        return false;
    if (reading && !withLinks) {
        const unsigned int elementCount = mlistElements.Size();
        for (unsigned int index = 0; index < elementCount; ++index) {
            OWSequenceElement* element = mlistElements[index];
            element->mpNext = index + 1 < elementCount ? mlistElements[index + 1] : nullptr;
            element->mpPostponed = nullptr;
        }
    }
    return true;
}

bool OWSequenceElement::SerializeStaticStuff(ZEFile& file)
{
    return ZERecord(file, "OWSequenceElement::SerializeStaticStuff").Field(mulNextID).Succeeded();
}

bool OWSequenceElement::Serialize(ZEFile& file, bool withLinks)
{
    const bool reading = file.IsReading();
    uint32_t orderCount = mlistOrders.Size();
    ZERecord record(file, "OWSequenceElement::Serialize");
    record.Field(mCommand)
        .Field(mState)
        .Field(muwStep)
        .Field(mPriority)
        .Field(mulID)
        .Field(mPosture)
        .Field(mActionState)
        .Field(mbDeleted);
    if (reading)
        mbQuickAction = false;
    record.Since(kVersionWithQuickAction).Field(mbQuickAction).Since(0);
    record.With([&](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpOwner); }).Field(orderCount);
    if (!record.Succeeded())
        return false;

    if (reading) {
        DeleteAllOrders();
        if (!FitsInFile(file, orderCount, kOrderBytes))
            return false;
        for (uint32_t index = 0; index < orderCount; ++index) {
            auto* order = new OWOrder;
            mlistOrders.InsertLast(order);
            if (!order->Serialize(file, this))
                return false;
        }
    } else {
        for (OWOrder* order : mlistOrders) {
            if (!order->Serialize(file, this))
                return false;
        }
    }

    if (withLinks) {
        OWSequenceManager& manager = *OWSequenceManager::mpInstance;
        return manager.PreSerializePointer(file, mpNext, false) &&
               manager.PreSerializePointer(file, mpPostponed, false) &&
               manager.PreSerializePointer(file, mpSequence);
    }
    if (reading) {
        mpNext = nullptr;
        mpPostponed = nullptr;
    }
    return true;
}

bool OWSequenceElementInteraction::Serialize(ZEFile& file, bool withLinks)
{
    return OWSequenceElement::Serialize(file, withLinks) && OWEngine::SerializeElementPointer(file, mpTarget);
}
