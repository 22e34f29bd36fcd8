// A character or an animal: an element that takes sequence elements, turns them into orders and carries
// them out tick after tick, with a script class of its own. The actor keeps no order pointer: its
// current order is the first order of its current sequence element.
#pragma once

#include "game/core/IActorScript.h"
#include "game/core/OWActorState.h"
#include "game/core/OWAnimation.h"
#include "game/core/OWCommand.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/core/VMCoreCustom.h"
#include "game/elements/OWElement.h"
#include "game/map/OWposition.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>
#include <string>

class OWGate;
class OWLine;
class OWOrder;
class OWSector;
class OWSequence;
class OWSequenceElement;

class OWElementActor : public OWElement, public VMCoreCustom, public IActorScript
{
public:
    OWElementActor(OWelementKind kind, bool blip);
    ~OWElementActor() override;

    // The tick.
    bool Hourglass() override;

    // Taking sequence elements: whether the element is taken, and at which priority.
    bool Instruct(OWSequenceElement* element) override;
    virtual OWpriority DeterminePriority(const OWSequenceElement* element) const;
    // What becomes of the newer of two elements when the older already waits.
    OWpriorityDecision DecidePriorities(OWSequenceElement* older, OWSequenceElement* newer);
    virtual bool CheckSequenceElementValidity(const OWSequenceElement* element, bool askDistance) const;
    void SendCondolationCard(OWSequenceElement* element) override;

    // Transitions needed before an element starts.
    virtual void GetTransitionFlags(const OWSequenceElement* element, uint32_t& action, uint32_t& posture,
                                    uint32_t& final) const;
    virtual bool MakeActionTransition(OWSequenceElement* element, uint32_t flags);
    virtual bool MakePostureTransition(OWSequenceElement* element, uint32_t flags);
    virtual bool MakeFinalActionTransition(OWSequenceElement* element, uint32_t flags);

    // Elements into orders, and orders carried out.
    virtual bool Translate(OWSequenceElement* element);
    bool ExecuteImmediately(OWSequenceElement* element) override;
    virtual OWorderResult Execute(OWOrder* order);
    OWOrder* GetCurrentOrder() const;
    OWanimation GetAnimation() const;
    OWcommand GetCommand() const;

    // Movement.
    virtual OWanimation DetermineMovementAnimation(const OWSequenceElement* element) const;
    virtual bool PostProcessPath(OWSequenceElement* element);
    virtual void ChangeLayerAndSector(uint16_t layer, OWSector* sector);
    bool IsInMotion() const;
    // How far the actor stands from the edge of the material zone under it.
    float GetDistanceToBoundaryOfMaterialSector() const;
    float GetAverageSpeed() const override;
    bool PerformSeek(OWSequenceElement* element);
    // The sequence that runs once a seek has arrived; the actor owns it.
    void SetPostSeekSequence(std::unique_ptr<OWSequence> sequence);
    void InvalidateMovements();
    void CheckForLineCrossing();
    void UpdateScriptSectorsAfterFlight();

    // Doors, buildings and lifts.
    bool IsPassingDoor() const;
    bool PassDoor(OWGate* gate, bool towardB);

    // Plain commands.
    void Stop(OWpriority priority);
    void Wait(OWpriority priority);
    void MakeUpright();
    void MakeCrouched();
    void MakeFast();
    void SetActionState(OWactionState state) { mActionState = state; }
    OWactionState GetActionState() const { return mActionState; }
    bool IsVeryVeryBusy() const;

    // Scripts.
    bool InitializeScript(const std::string& className);
    // The sound engine reports that this actor's exclamation of that index has ended.
    virtual void SoundIsFinished(uint16_t exclamation);
    virtual uint32_t GetCamp() const;

    bool Serialize(ZEFile& file) override;

    OWactionState mActionState = OWactionState::Idle;
    OWSequenceElement* mpCurrentElement = nullptr;   // owned by its sequence
    OWSequenceElement* mpWaitingElement = nullptr;
    OWSequence* mpSeekRoute = nullptr;   // owned by the sequence manager
    ZEGeoPoint2D mSeekGoal;
    uint16_t muwSeekAge = 0;
    std::unique_ptr<OWSequence> mpPostSeekSequence;
    uint32_t mulWaitCounter = 0;   // also the aim counter
    uint32_t mulLastOrderID = 0xFFFFFFFF;
    bool mbExecutionFrozen = false;
    bool mbAntiCollisionOff = false;
    bool mbDoorCrossed = false;
    OWSector* mpOccupiedLift = nullptr;
    bool mbLiftUpwards = false;
    OWanimation mLastActionCode = OWanimation::None;
    std::string mstrScriptClass;
    bool mbScriptSet = false;
    bool mbFirstTick = true;
};
