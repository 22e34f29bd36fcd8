// The brains in a saved game: once the data they share, then every NPC's brain field by field. Most
// references are indexes into the level's element table, resolved at once; the others are creation
// numbers. A saved game is read over a running level, so whatever the file does not hold is reset here.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSeekPoint.h"
#include "game/navigation/OWHikingGuide.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <cstdlib>
#include <ctime>

namespace {

using OWBrainToolbox::CurrentWaypoint;

constexpr uint32_t kDestinationSince = 38;
constexpr uint32_t kNeverSaySince = 33;
constexpr uint32_t kRemarkFlagsSince = 14;
constexpr uint32_t kLogSince = 12;
constexpr int kElementIndexBytes = 2;
constexpr int kLongBytes = 4;
constexpr uint16_t kNoMacroCursor = 0xFFFF;
// Walking flags a civilian cannot have: backward, with the sword, charging, galloping, riding.
constexpr uint16_t kCivilianWalkingMask = 0x27FD;

// A list of references as AI element indexes; keep says which entry read back joins the list.
template <class T, class Keep> bool SerializeList(ZEList<T*>& list, ZEFile& file, const char* tag, Keep keep)
{
    ZERecord record(file, tag);
    uint32_t count = list.Size();
    record.Field(count);
    if (!record.Succeeded() || !ZEFileHolds(file, count, kElementIndexBytes))
        return false;
    if (!file.IsReading()) {
        for (T* entry : list) {
            OWElement* element = entry;
            if (!OWArtificialIntelligence::SerializePointerToElement(element, file))
                return false;
        }
        return true;
    }
    list.Destroy();
    for (uint32_t index = 0; index < count; ++index) {
        OWElement* element = nullptr;
        if (!OWArtificialIntelligence::SerializePointerToElement(element, file))
            return false;
        if (!keep(list, element))
            return false;
    }
    return true;
}

// An entry of a list of humans or NPCs read back: none is left out, since the brains walk these lists
// without looking for holes; one of another kind than the list's refuses the load.
bool Fits(const OWElement* element, bool (*fits)(OWelementKind))
{
    if (!element)
        return false;
    if (fits(element->GetKind()))
        return true;
    OWEngine::RefuseReference();
    return false;
}

}   // namespace

bool OWArtificialIntelligence::SerializePointerToElement(OWElement*& element, ZEFile& file)
{
    const ZEArray<OWElement*>* table = OWEngine::mpEngine ? &OWEngine::mpEngine->marrayElements : nullptr;
    uint16_t index = kNoElementIndex;
    if (!file.IsReading()) {
        const int found = element && table ? table->Find(element) : -1;
        if (found >= 0 && found < kNoElementIndex)
            index = static_cast<uint16_t>(found);
        return file.Serialize(index) == ZEFile::kNoError;
    }
    if (file.Serialize(index) != ZEFile::kNoError)
        return false;
    if (index == kNoElementIndex) {
        element = nullptr;
        return true;
    }
    if (!table || index >= table->Size())
        return false;
    element = table->Get(index);
    return true;
}

bool OWArtificialIntelligence::SerializePointerToElement(OWElement*& element, ZEFile& file,
                                                         bool (*fits)(OWelementKind))
{
    if (!SerializePointerToElement(element, file))
        return false;
    if (file.IsReading() && element && !fits(element->GetKind())) {
        element = nullptr;
        OWEngine::RefuseReference();
    }
    return true;
}

bool OWArtificialIntelligence::SerializePosition(OWposition& position, ZEFile& file)
{
    return ZERecord(file, "OWArtificialIntelligencePosition")
        .Field(position.x)
        .Field(position.y)
        .Field(position.muwLayer)
        .With([&](ZEFile& f) {
            OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
            // The soldiers walk to these places on their layers: one the grid lacks refuses the load.
            if (!grid || (f.IsReading() && !grid->IsLayerOrNone(position.muwLayer)))
                return false;
            return grid->SerializeSectorPointer(f, position.mpSector);
        })
        .Succeeded();
}

bool OWArtificialIntelligence::SerializeListOfPointersToObjects(ZEList<OWElementObject*>& list, ZEFile& file)
{
    return SerializeList(list, file, "ListOfPointerToObjects",
                         [](ZEList<OWElementObject*>& objects, OWElement* e) {
                             // Whatever is not an object is left out of the list, and the load goes on.
                             if (e && IsObject(e->GetKind()))
                                 objects.InsertLast(static_cast<OWElementObject*>(e));
                             return true;
                         });
}

bool OWArtificialIntelligence::SerializeListOfPointersToHumans(ZEList<OWElementActorHuman*>& list,
                                                               ZEFile& file)
{
    return SerializeList(list, file, "ListOfPointerToHumans",
                         [](ZEList<OWElementActorHuman*>& humans, OWElement* e) {
                             if (Fits(e, IsHuman))
                                 humans.InsertLast(static_cast<OWElementActorHuman*>(e));
                             return true;
                         });
}

bool OWArtificialIntelligence::SerializeListOfPointersToActorsNPC(ZEList<OWElementActorNPC*>& list,
                                                                  ZEFile& file)
{
    return SerializeList(list, file, "ListOfPointerToActorsNPC",
                         [](ZEList<OWElementActorNPC*>& npcs, OWElement* e) {
                             if (Fits(e, IsNPC))
                                 npcs.InsertLast(static_cast<OWElementActorNPC*>(e));
                             return true;
                         });
}

bool OWArtificialIntelligence::SerializeAllAI(ZEFile& file)
{
    ZERecord record(file, "OWArtificialIntelligence");
    record.Field(mbStupidSoldiersCheat);
    for (OWSeekPoint* point : marraySeekPoints)
        record.With([&](ZEFile& f) { return ZEVitalTransfer(f, point->SerializeStatus(f)); });
    for (OWSectorArchery* zone : marrayArcherySectors)
        record.With([&](ZEFile& f) { return ZEVitalTransfer(f, zone->Serialize(f)); });

    uint16_t green = muwGreenAlertSoldiers;
    uint16_t yellow = muwYellowAlertSoldiers;
    uint16_t red = muwRedAlertSoldiers;
    record.Field(green).Field(yellow).Field(red);
    record.Field(mCurrentOverallAlertStatus).Field(mCurrentOverallVillainAlertStatus);
    if (!file.IsReading())
        mtimeSavedRandomSeedValue = static_cast<uint32_t>(std::time(nullptr));
    record.Field(mtimeSavedRandomSeedValue);
    if (!record.Succeeded())
        return false;
    std::srand(mtimeSavedRandomSeedValue);

    if (file.IsReading()) {
        muwGreenAlertSoldiers = green;
        muwYellowAlertSoldiers = yellow;
        muwRedAlertSoldiers = red;
        for (OWforbiddenRemark* forbid : mlistForbiddenRemarks)
            delete forbid;
        mlistForbiddenRemarks.Destroy();
    }
    return true;
}

bool OWArtificialIntelligence::SerializeNeverSayRemarks(ZEFile& file)
{
    uint32_t count = mlistNeverSayRemarks.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kLongBytes))
        return false;
    if (!file.IsReading()) {
        for (OWremark& remark : mlistNeverSayRemarks)
            if (file.Serialize(remark) != ZEFile::kNoError)
                return false;
        return true;
    }
    mlistNeverSayRemarks.Destroy();
    for (uint32_t index = 0; index < count; ++index) {
        OWremark remark = OWremark::None;
        if (file.Serialize(remark) != ZEFile::kNoError)
            return false;
        mlistNeverSayRemarks.InsertLast(remark);
    }
    return true;
}

bool OWArtificialIntelligence::SerializeLog(ZEFile& file)
{
    uint32_t count = mlistLog.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kLongBytes))
        return false;
    if (!file.IsReading()) {
        for (OWlogLine& line : mlistLog)
            if (file.Serialize(line.mLineType) != ZEFile::kNoError)
                return false;
        return true;
    }
    // Only the kinds of the lines are kept; what they said and when is gone.
    mlistLog.Destroy();
    for (uint32_t index = 0; index < count; ++index) {
        OWlogLine line;
        if (file.Serialize(line.mLineType) != ZEFile::kNoError)
            return false;
        mlistLog.InsertLast(line);
        if (mlistLog.Size() > kMaxLogLines)
            mlistLog.DeleteFirst();
    }
    return true;
}

bool OWArtificialIntelligence::SerializeQueuedStimuli(ZEFile& file)
{
    uint32_t count = mlistQueuedStimuli.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kLongBytes))
        return false;
    if (!file.IsReading()) {
        for (OWStimulus& stimulus : mlistQueuedStimuli)
            if (!ZEVitalTransfer(file, stimulus.Serialize(file)))
                return false;
        return true;
    }
    mlistQueuedStimuli.Destroy();
    for (uint32_t index = 0; index < count; ++index) {
        OWStimulus stimulus;
        if (!ZEVitalTransfer(file, stimulus.Serialize(file)))
            return false;
        mlistQueuedStimuli.InsertLast(stimulus);
    }
    return true;
}

// The cursor is kept as its offset into the current waypoint's macro; a cursor anywhere else has nothing
// to go on with after loading.
bool OWArtificialIntelligence::SerializeMacroCursor(ZEFile& file)
{
    const OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol);
    const uint8_t* block = waypoint ? waypoint->maubCommands.data() : nullptr;
    const size_t size = waypoint ? waypoint->maubCommands.size() : 0;
    uint16_t offset = kNoMacroCursor;
    if (!file.IsReading() && mpMacroCursor && block && mpMacroCursor >= block &&
        mpMacroCursor <= block + size)
        offset = static_cast<uint16_t>(mpMacroCursor - block);
    if (mbOnPath && file.Serialize(offset) != ZEFile::kNoError)
        return false;
    if (file.Serialize(mswMacroBytesLeft) != ZEFile::kNoError)
        return false;
    if (!file.IsReading())
        return true;
    const bool inBlock = mbOnPath && block && offset != kNoMacroCursor && offset <= size &&
                         (mswMacroBytesLeft <= 0 || static_cast<size_t>(mswMacroBytesLeft) <= size - offset);
    if (inBlock) {
        mpMacroCursor = block + offset;
    } else {
        mpMacroCursor = nullptr;
        mswMacroBytesLeft = 0;
    }
    return true;
}

bool OWArtificialIntelligence::SerializeWalkingFlags(ZEFile& file)
{
    uint16_t flags = muwPathWalkingFlags;
    const bool civilian = mpBrainOwner && IsCivilian(mpBrainOwner->GetKind());
    if (!file.IsReading() && civilian && (flags & ~kCivilianWalkingMask) != 0) {
        ZEError(false, __FILE__, __LINE__, "Bad walking flags for civilians written!");
        flags &= kCivilianWalkingMask;
    }
    if (file.Serialize(flags) != ZEFile::kNoError)
        return false;
    if (file.IsReading()) {
        if (civilian && (flags & ~kCivilianWalkingMask) != 0) {
            ZEError(false, __FILE__, __LINE__, "Bad walking flags for civilians read!");
            flags &= kCivilianWalkingMask;
        }
        muwPathWalkingFlags = flags;
    }
    return true;
}

bool OWArtificialIntelligence::SerializeThisAI(ZEFile& file)
{
    const bool reading = file.IsReading();
    const auto element = [](OWElement*& reference) {
        return
            [&reference](ZEFile& f) { return ZEVitalTransfer(f, SerializePointerToElement(reference, f)); };
    };
    // The references that the brain acts on as a human's or an object's.
    const auto kindOf = [](OWElement*& reference, bool (*fits)(OWelementKind)) {
        return [&reference, fits](ZEFile& f) {
            return ZEVitalTransfer(f, SerializePointerToElement(reference, f, fits));
        };
    };
    // A place, or one of the NPC lists after the queued stimuli, that does not transfer ends the brain
    // as a plain field does; the other blocks that fail leave it beyond repair. Reading on past such a
    // block would misread the file: a list that stops at an entry naming no element of the level leaves
    // its remaining entries to be taken for the fields after it, and a place on a layer the level lacks
    // would send the NPC off the grid.
    const auto position = [](OWposition& where) {
        return [&where](ZEFile& f) { return SerializePosition(where, f); };
    };
    const auto npcs = [](ZEList<OWElementActorNPC*>& list) {
        return [&list](ZEFile& f) { return ZEVitalTransfer(f, SerializeListOfPointersToActorsNPC(list, f)); };
    };
    const auto laterNpcs = [](ZEList<OWElementActorNPC*>& list) {
        return [&list](ZEFile& f) { return SerializeListOfPointersToActorsNPC(list, f); };
    };
    const auto numbered = [](auto*& reference) {
        return [&reference](ZEFile& f) {
            return ZEVitalTransfer(f, OWEngine::SerializeElementPointer(f, reference));
        };
    };

    ZERecord record(file, "OWArtificialIntelligenceLocalAI");
    record.Since(kDestinationSince)
        .With(position(mposDestination))
        .Field(muwDestinationFlags)
        .Field(muwStuckCount)
        .Since(0);
    if (reading && file.GetVersion() < kDestinationSince)
        mposDestination.mpSector = nullptr;
    record.Since(kNeverSaySince).With([&](ZEFile& f) { return SerializeNeverSayRemarks(f); }).Since(0);
    record.Since(kRemarkFlagsSince).Field(muwCurrentRemarkFlags).Since(0);
    record.Since(kLogSince).With([&](ZEFile& f) { return SerializeLog(f); }).Since(0);

    // The brain stays its NPC's whatever the file says: another owner would leave two brains driving
    // one NPC and this one none.
    OWElement* owner = mpBrainOwner;
    record.With(element(owner));
    record.Field(mState).Field(mPreviousState).Field(mSubstate).Field(mAlert).Field(mTimerSubstate);
    record.Field(mulDispositionLevel).Field(mubBloodAlcohol).Field(mulInitialAction);
    record.Field(mubFriendCheckCount).Field(mbPathReserved).Field(mbGoNear).Field(mbGoNearExact);
    record.Field(muwGoNearDistance);
    record.With([&](ZEFile& f) { return ZEVitalTransfer(f, mpathPatrol.SerializeStatus(f)); });
    record.Field(mbOnPath).With([&](ZEFile& f) { return SerializeMacroCursor(f); }).Field(mbMacroRunning);
    record.With(kindOf(mpEnemy, IsHuman))
        .With(kindOf(mpBrawlOpponent, IsHuman))
        .With(kindOf(mpBody, IsHuman))
        .With(kindOf(mpSeenObject, IsObject))
        .With(kindOf(mpCounterpart, IsHuman))
        .With(element(mpLastStimulusElement));
    record.Field(mbTimerRunning).Field(mulTimerEnd).Field(mbMacroTimerRunning).Field(mulMacroTimerEnd);
    record.Field(muwStimulusReserved).Field(muwCharlyDetectionLevel);
    for (uint32_t& type : maReservedStimulusTypes)
        record.Field(type);
    for (uint16_t& count : mauwReservedCounts)
        record.Field(count);
    record.Field(mbSelfAlerted).With(element(mpAlerter));
    record.With(position(mposAlert)).With(position(mposReport));
    record.Field(mbPanicRunStarted).Field(mpointPanicSource.x).Field(mpointPanicSource.y);
    record.Field(mubPanicRunsLeft).Field(mbPanicAwayFromSource);
    record.With([&](ZEFile& f) { return ZEVitalTransfer(f, SerializeListOfPointersToHumans(mlistUs, f)); });
    record.With(npcs(mlistAlertedSoldiers)).With(npcs(mlistAlertedSoldiers2));
    record.Field(mbPendingCouldntReachPoint).Field(mbPendingReachPoint).Field(mbPendingDone);
    record.Field(mbPostPosture8).Field(mbPostPosture24).Field(mbPostReserved).Field(mbBattleAlertGiven);
    record.Field(mbStartsInHouse).Field(mubNonScriptLocks).Field(mbWasVeryBusy);
    record.With([&](ZEFile& f) { return SerializeQueuedStimuli(f); });
    record.Field(mbScriptLocked).Field(mbQueueWhileScriptLocked).Field(muwHouseOccupantIndex);
    record.Field(mulInitFrame).Field(mulInitReserved);
    record.With([&](ZEFile& f) {
        OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        return ZEVitalTransfer(f, grid && grid->SerializeGatePointer(f, mpGate));
    });
    record.With([&](ZEFile& f) {
        return ZEVitalTransfer(f, SerializeListOfPointersToObjects(mlistPostponedObjects, f));
    });
    record.With(numbered(mpObjectInProgress))
        .With(numbered(mpCheckpointCharly))
        .With(numbered(mpCheckpointPartner));
    record.Field(mbHalting).Field(mbMacroWithoutWait).With(laterNpcs(mlistSyncWaiters));
    record.With([&](ZEFile& f) { return SerializeWalkingFlags(f); }).Field(mbWalkingReserved);
    record.Field(mCurrentRemark);
    record.Field(mubMacroRandForecast).Field(mbMacroRandForecastValid).Field(mbMacroRandForecastValid);
    record.Field(mEmoticon).Field(mulEmoticonEnd).Field(mbTransientEmoticon);
    record.With([&](ZEFile& f) { return ZEVitalTransfer(f, mreport.Serialize(f)); });
    record.Field(mbBrawlVictim).Field(mbPatrolReserved).With(numbered(mpPatrolChief));
    record.With(laterNpcs(mlistPatrolMembers))
        .With(laterNpcs(mlistMissingPatrolMembers))
        .With(laterNpcs(mlistSubordinates));
    record.Field(mbPatrolStopped).Field(muwInstructedPatrolDirection);
    if (!record.Succeeded())
        return false;

    if (reading) {
        // Whether a looter has taken this victim on is not in the record. Kept from before the load, a
        // set flag would name a looter who is no longer on his way, and nobody would ever loot or wake
        // the victim again.
        mbBrawlVictimHandled = false;
        // A remark that was being said when the game was saved has ended; its end is thought about once
        // the whole level is back: a thought here would act on a brain half read, whose later fields
        // and brain part then overwrite what it did, and on NPCs not read yet.
        muwRemarkFlagsInterruptedBySave = 0;
        if (mCurrentRemark != OWremark::None) {
            muwRemarkFlagsInterruptedBySave = muwCurrentRemarkFlags;
            mCurrentRemark = OWremark::None;
            muwCurrentRemarkFlags = 0;
        }
    }
    return SerializeExactlyThisAI(file);
}

void OWArtificialIntelligence::FinishRemarksInterruptedBySave()
{
    if (!OWEngine::mpEngine)
        return;
    ZEArray<OWElementActorNPC*>& npcs = OWEngine::mpEngine->marrayNPCs;
    for (unsigned int index = 0; index < npcs.Size(); ++index) {
        OWElementActorNPC* npc = npcs.Get(index);
        if (!npc || !npc->mpBrain)
            continue;
        OWArtificialIntelligence& brain = npc->GetBrain();
        const uint16_t flags = brain.muwRemarkFlagsInterruptedBySave;
        brain.muwRemarkFlagsInterruptedBySave = 0;
        if (flags != 0)
            brain.InformAIOnFinishedRemark(flags);
    }
}
