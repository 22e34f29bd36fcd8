// A list of instructions run step by step: the elements of one step start together, and the next step
// starts when they are all done. The sequence owns its elements; the sequence manager owns launched
// sequences, and a character owns the sequences it keeps for later (quick actions, a seek's sequel).
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElement;
class OWElementActor;
class OWLine;
class OWSector;
class OWSectorDoor;
class OWSequenceElement;
class ZEFile;

class OWSequence
{
public:
    OWSequence();
    OWSequence(const OWSequence&) = delete;
    OWSequence& operator=(const OWSequence&) = delete;
    virtual ~OWSequence();

    // Takes ownership of the element.
    void Append(OWSequenceElement* element);

    bool Launch();
    void NextSequenceElementsGo();
    void Ready(OWSequenceElement* done);
    bool IsToBeDeleted() const;
    void SetAsDeleted();
    bool HasOwner(const OWElement* owner) const;
    OWSequenceElement* GetLastMoveElement() const;
    void SplitAndInsert(OWSequenceElement* first, OWSequenceElement* second);

    // Building a walk: the elements that take the actor from where it stands to a point, a line or a
    // door, through the gates between the motion areas, each element a step of its own from the step
    // counter on. False when no route was found; the elements appended so far stay.
    bool AppendMoveToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                              const ZEGeoPoint2D& start, OWSector* startSector, uint16_t startLayer,
                              const ZEGeoPoint2D& goal, OWSector* goalSector, uint16_t goalLayer,
                              OWElement* target, float distance, uint32_t flags, float speedFactor);
    bool AppendMoveToLineToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                                    const ZEGeoPoint2D& start, OWSector* startSector, uint16_t startLayer,
                                    OWSector*& goalSector, uint16_t& goalLayer, OWElement* target,
                                    OWLine* line, float distance, uint32_t flags);
    // The place at the door is where the route reaches it.
    bool AppendMoveToDoorToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                                    const ZEGeoPoint2D& start, OWSector* startSector, uint16_t startLayer,
                                    ZEGeoPoint2D& doorPoint, OWSector*& doorSector, uint16_t& doorLayer,
                                    OWElement* target, OWSectorDoor* door, float distance, uint32_t flags);

    // Saved games; template sequences that a character keeps are saved without the elements' links.
    bool Serialize(ZEFile& file, bool withLinks);
    static bool SerializeStaticStuff(ZEFile& file);

    uint32_t mulID;
    ZEListAutoDelete<OWSequenceElement*> mlistElements;
    uint16_t muwNextIndex = 0;
    uint16_t muwCurrentStep = 0;
    uint16_t muwStepPending = 0;
    uint16_t muwRunning = 0;
    bool mbLaunched = false;

    inline static uint32_t mulNextID = 1;
};
