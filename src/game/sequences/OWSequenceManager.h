// The one owner of the launched sequences and the scheduler of their elements: it starts the queued
// elements once per world tick and deletes the finished sequences now and then. It is part of the level
// engine and ends with it, deleting every sequence still held.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWCommand.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

class OWElement;
class OWElementActor;
class OWOrder;
class OWSequence;
class OWSequenceElement;
class ZEFile;

class OWSequenceManager
{
public:
    static OWSequenceManager* mpInstance;

    OWSequenceManager();
    OWSequenceManager(const OWSequenceManager&) = delete;
    OWSequenceManager& operator=(const OWSequenceManager&) = delete;
    virtual ~OWSequenceManager();

    // Launching: the manager takes ownership of the sequence.
    OWSequence* LaunchSequence(const char* label, uint16_t code, OWSequence* sequence);
    OWSequence* LaunchSequenceElement(const char* label, uint16_t code, OWSequenceElement* element);
    void RegisterSequenceElementToGo(OWSequenceElement* element);

    // Each tick.
    void Hourglass();
    void FridayEveningCleanUp();

    // Questions.
    bool Exists(const OWSequence* sequence) const;
    bool Exists(const OWSequenceElement* element) const;
    bool Exists(const OWOrder* order) const;
    bool Exists(uint32_t sequenceID) const;
    OWSequence* GetSequenceByID(uint32_t id) const;
    bool IsOnToBeLauchedList(const OWSequenceElement* element) const;
    bool SequenceElementIsAboutToBeLaunched(const OWElement* owner, OWcommand command) const;

    // Acting on the queued elements of one owner.
    void StopNotYetLaunchedSequenceElements(const OWElement* owner, OWpriority priority);
    void CancelNotYetLaunchedMoveCommands(const OWElement* owner);
    bool TerminateSequence(OWSequence* sequence);

    // Saved games: references are read before what they point at, and resolved at the end.
    bool Serialize(ZEFile& file);
    bool PreSerializePointer(ZEFile& file, OWSequence*& sequence);
    // The flag is kept with the reference; it does not change how it is resolved.
    bool PreSerializePointer(ZEFile& file, OWSequenceElement*& element, bool flag);
    bool PreSerializePointer(ZEFile& file, OWOrder*& order);
    bool SerializeSequenceElementPointer(ZEFile& file, OWSequenceElement*& element);
    bool SetAllPreSerializedPointers();

    ZEListAutoDelete<OWSequence*> mlistSequences;   // in launch order
    ZEList<OWSequenceElement*> mlistToGo;           // the start queue; its elements are their sequences'

private:
    template <class T> struct Pending
    {
        T** mpSlot;
        uint32_t mulID = 0;
        bool mbFlag = false;
    };

    void Unlink(const std::unordered_set<const OWSequence*>& finished);
    void DeleteAllSequences();
    OWSequenceElement* FindSequenceElement(uint32_t id) const;

    std::vector<Pending<OWOrder>> mvectorPendingOrders;
    std::vector<Pending<OWSequenceElement>> mvectorPendingElements;
    std::vector<Pending<OWSequence>> mvectorPendingSequences;
};
