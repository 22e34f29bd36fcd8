// An instruction to go somewhere: to a point, a line, an element or through a door, walking, running or
// creeping, or to turn on the spot. When no straight way is allowed the owner asks the pathfinder and the
// element waits for the path; a seek keeps the sequence to start once it has arrived, which it owns.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWGate;
class OWLine;
class OWSector;

using OWmovementFlags = ZEFlags<OWmovementFlag>;

class OWSequenceElementMovement : public OWSequenceElement
{
public:
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              OWmovementFlags flags);
    // A turn towards a direction sector.
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, const ZEGeoPoint2D& point,
                              OWSector* sector, int16_t direction, OWmovementFlags flags);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWSector* sector,
                              const ZEGeoPoint2D& point, OWElement* element, float distance,
                              OWmovementFlags flags);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              const ZEGeoPoint2D& point, OWSector* sector, uint16_t layer, float distance,
                              OWmovementFlags flags);
    // Through a gate: kept for old callers, the goal point is left unset.
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              OWGate* gate, OWSector* sector, uint16_t layer, float distance,
                              OWmovementFlags flags);
    // To a line: the goal point is its middle.
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              OWLine* line, OWSector* sector, uint16_t layer, float distance,
                              OWmovementFlags flags);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              OWLine* line, float distance, OWmovementFlags flags);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              OWElement* element, float distance, OWmovementFlags flags);
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              const ZEGeoPoint2D& point, OWElement* element, float distance,
                              OWmovementFlags flags);
    // The form a saved game is read into.
    OWSequenceElementMovement();
    ~OWSequenceElementMovement() override;

    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;
    void SetState(OWsequenceState state, OWstateFlags flags) override;
    void Stop(OWpriority priority) override;
    void MakeSlow() override;
    void MakeFast() override;
    void MakeUpright() override;
    void MakeCrouched() override;
    void SetActionRecursive(OWanimation animation) override;
    float GetSpeedFactor() const override { return mfSpeedFactor; }

    void MaybeCancelPathRequest();
    void StopMovement();
    // The start and the end of a path get the transition animation over the given length.
    void InsertTransitionStart(OWanimation transition, OWanimation replaced, float length,
                               const ZEGeoPoint2D& start);
    void InsertTransitionEnd(OWanimation transition, OWanimation replaced, float length,
                             const ZEGeoPoint2D& start);
    void CleanUp();
    bool IsNextMovementOrJump() const;

    OWSequenceElement* mpLinkedElement = nullptr;
    // A copy takes it over from its source, which is why a copy may change it.
    mutable std::unique_ptr<OWSequence> mpPostSeekSequence;
    ZEGeoPoint2D mTargetPoint;
    uint16_t muwLayer = 0;
    OWSector* mpSector = nullptr;
    OWGate* mpGate = nullptr;
    OWLine* mpLine = nullptr;
    OWElement* mpTargetElement = nullptr;
    OWmovementFlags mulFlags;
    float mfDistance = 0.0f;
    uint16_t muwDirection = 0;
    OWanimation mAnimation{};   // like every field a constructor does not take, zero until given
    float mfSpeedFactor = 1.0f;
};
