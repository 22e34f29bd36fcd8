// An instruction to go somewhere: to a point, a line, an element or through a door, walking, running or
// creeping. When no straight way is allowed it asks the pathfinder and waits for the path; a seek keeps
// the sequence to start once it has arrived, which it owns.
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
    OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner, OWanimation animation,
                              const ZEGeoPoint2D& target, OWSector* sector, uint16_t layer,
                              OWElement* targetElement, float distance, OWmovementFlags flags);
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

    void StopMovement();

    OWSequenceElement* mpLinkedElement = nullptr;
    std::unique_ptr<OWSequence> mpPostSeekSequence;
    ZEGeoPoint2D mTargetPoint;
    uint16_t muwLayer = 0;
    OWSector* mpSector = nullptr;
    OWGate* mpGate = nullptr;
    OWLine* mpLine = nullptr;
    OWElement* mpTargetElement = nullptr;
    OWmovementFlags mulFlags;
    float mfDistance = 0.0f;
    uint16_t muwDirection = 0;
    OWanimation mAnimation = OWanimation::Walk;
    float mfSpeedFactor = 1.0f;
};
