// One instruction of a sequence: a command for its owner, or for the level when it has none, with a step
// number that tells which instructions start together. The owner turns it into orders, which the
// element owns; the sequence owns the element.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWAnimation.h"
#include "game/core/OWCommand.h"
#include "game/core/OWSequenceVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEListAutoDelete.h"

#include <cstdint>
#include <memory>

class OWElement;
class OWOrder;
class OWSequence;
class ZEFile;

using OWstateFlags = ZEFlags<OWstateFlag>;

class OWSequenceElement
{
public:
    OWSequenceElement(uint16_t step, OWcommand command, OWElement* owner);
    // The form a saved game is read into.
    OWSequenceElement();
    OWSequenceElement(const OWSequenceElement&) = delete;
    OWSequenceElement& operator=(const OWSequenceElement&) = delete;
    virtual ~OWSequenceElement();

    virtual std::unique_ptr<OWSequenceElement> CreateCopy() const;
    void AppendToSequence(OWSequence* sequence);

    // The orders: the first is the current one. Empty orders are deleted instead of inserted.
    void InsertOrderAsFirst(OWOrder* order);
    void InsertOrderAsLast(OWOrder* order);
    void InsertOrder(OWOrder* order, uint16_t index);
    OWOrder* GetCurrentOrder() const;
    OWOrder* Proceed();
    OWOrder* GetNextOrder() const;
    void DeleteAllOrders();
    bool ContainsAction(OWanimation animation) const;

    // Questions and forwarding to the movement.
    bool IsPartOfMovement() const;
    bool CanInterruptNow() const { return true; }
    virtual float GetSpeedFactor() const { return 1.0f; }
    virtual void MakeSlow();
    virtual void MakeFast();
    virtual void MakeUpright();
    virtual void MakeCrouched();
    virtual void SetActionRecursive(OWanimation animation);

    // Running.
    bool ExecutedImmediately();
    void Go();
    virtual void SetState(OWsequenceState state, OWstateFlags flags);
    virtual void Stop(OWpriority priority);
    void Postpone(OWSequenceElement* current);
    void TakeOverPostponedSequenceElementFrom(OWSequenceElement* other);
    void StartPostponedSequenceElement();

    virtual bool Serialize(ZEFile& file, bool withLinks);
    static bool SerializeStaticStuff(ZEFile& file);

    OWsequenceElementKind mubKind = OWsequenceElementKind::Plain;
    uint32_t mulID = 0;
    bool mbDeleted = false;
    OWcommand mCommand = OWcommand::None;
    uint16_t muwStep = 0;
    ZEListAutoDelete<OWOrder*> mlistOrders;
    OWposture mPosture = OWposture::Unspecified;   // the owner's when it took the element
    OWactionState mActionState = OWactionState::Idle;
    OWElement* mpOwner = nullptr;   // none for an instruction to the level
    OWSequenceElement* mpNext = nullptr;
    OWSequenceElement* mpPostponed = nullptr;   // the first of those waiting behind this one
    OWSequence* mpSequence = nullptr;
    OWsequenceState mState = OWsequenceState::New;
    OWpriority mPriority = OWpriority::Unset;
    bool mbQuickAction = false;

    inline static uint32_t mulNextID = 1;

protected:
    // What a copy takes over from its source once it is built from the step, command and owner.
    void Copy(const OWSequenceElement& source);

private:
    bool IsOwnedByCharacter() const;
    void PassStateOn(OWsequenceState state, OWstateFlags flags);
};

// An instruction that acts on another element.
class OWSequenceElementInteraction : public OWSequenceElement
{
public:
    OWSequenceElementInteraction(uint16_t step, OWcommand command, OWElement* owner, OWElement* target);
    OWSequenceElementInteraction();
    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;

    OWElement* mpTarget = nullptr;
};
