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
class OWSeekPoint;
class OWSector;
class OWSectorLift;
class OWSequence;
class OWSequenceElement;
class OWSequenceElementMovement;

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
    // With a command, that command's orders are appended to the element, which is never ended for
    // having none; otherwise the element's own command is translated.
    virtual bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None);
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
    // Of the seek points of the actor's area within the distance of the point, the farthest from it.
    OWSeekPoint* GetFarestSeekPoint(const ZEGeoPoint2D& point, float maximumDistance) const;
    // How far the actor stands from the edge of the material zone under it.
    float GetDistanceToBoundaryOfMaterialSector() const;
    float GetAverageSpeed() const override;
    // One step of a walk of a seek's route, which may find the seek arrived or its goal moved.
    OWorderResult PerformSeek(OWOrder* order, OWOrder* next, OWanimation animation, OWmotionMethod method,
                              float speed);
    // The sequence that runs once a seek has arrived; the actor owns it.
    void SetPostSeekSequence(std::unique_ptr<OWSequence> sequence);
    void InvalidateMovements();
    // A carried actor is moved by its carrier, whom the zones and lines follow instead.
    virtual bool IsCarried() const { return false; }
    void CheckForLineCrossing();
    void UpdateScriptSectorsAfterFlight();

    // Doors, buildings and lifts.
    bool IsPassingDoor() const;
    bool PassDoor(OWGate* gate, bool towardB);
    // Each lift mark is given once and taken back once: by leaving the lift, or by a fall from it.
    void OccupyLift(OWSector* lift, bool upwards);
    void ReleaseLift();

    // Plain commands.
    void Stop(OWpriority priority);
    void Wait(OWpriority priority);
    void MakeUpright();
    void MakeCrouched();
    void MakeFast();
    void MakeSlow();
    void FreezeExecution() { mbExecutionFrozen = true; }
    void SetActionState(OWactionState state) { mActionState = state; }
    OWactionState GetActionState() const { return mActionState; }
    // The posture through the virtual SetPosture, then the action state.
    void SetStates(OWposture posture, OWactionState state);
    bool IsVeryVeryBusy() const;
    // Whether the active profile has a row for the animation.
    bool HasAnimation(OWanimation animation) const;
    virtual void ShowDetectionPolygon(ZEGeoBoundingBox2D& view, float zoom, uint32_t surface, bool full);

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

    // Beyond this many ticks a route is built anew when its goal has moved away.
    static constexpr uint16_t kSeekRouteAge = 10;
    static constexpr float kSeekGoalDrift = 20.0f;
    static constexpr float kSeekArrivalTolerance = 4.0f;
    static constexpr float kSeekGoalTolerance = 10.0f;

protected:
    // The order that the actor turns an element of no movement into while it idles.
    OWanimation GetIdleAnimation(const OWSequenceElement* element) const;
    void Face(const ZEGeoPoint2D& point);
    ZEGeoPoint2D Snap(const ZEGeoPoint2D& point) const;
    // An order that does not move.
    void AppendOrder(OWSequenceElement* element, OWanimation animation);

private:
    void DoNextOrder();
    void RunWaitAtEnd();
    bool IsIdleWait(const OWSequenceElement* element) const;
    void TakeTransitions(OWSequenceElement* element, bool& refused);
    // Translations of the commands that the actor handles itself.
    bool TranslateMove(OWSequenceElementMovement* element);
    bool TranslateSeek(OWSequenceElementMovement* element);
    bool TranslatePassDoor(OWSequenceElementMovement* element);
    bool TranslateTurn(OWSequenceElement* element);
    // The pace a ladder or wall is asked with: a soldier walking in the stance climbs in it.
    OWanimation GetClimbingPace(OWanimation pace) const;
    // The seek: its goal, whether it has arrived, and the route that walks for it.
    bool ComputeSeekGoal(const OWSequenceElementMovement* seek, OWposition& goal, bool& snapped) const;
    bool HasSeekArrived(const OWSequenceElementMovement* seek) const;
    bool StartSeekRoute(OWSequenceElementMovement* seek);
    void EndSeek(OWSequenceElementMovement* seek);
    void OnSeekRouteCard(OWSequenceElement* element);
    bool ExecuteImmediatelyTeleport(OWSequenceElement* element);
    void AskLift();
    OWorderResult ExecuteWalk(OWOrder* order, OWanimation animation, OWmotionMethod method, float speed);
    OWorderResult ExecuteLift(OWOrder* order, OWanimation animation, float speed);
};
