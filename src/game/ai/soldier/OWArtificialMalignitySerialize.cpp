// The soldier's brain in a saved game, after what every brain keeps: references as element-table
// indexes, seek points by their identifiers, archery points by sector and place, and the private seek
// points whole. A saved game is read over a running level, so every list is emptied before it is read
// and whatever the record does not hold is reset.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementObject.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSeekPoint.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <cstdint>

namespace {

constexpr uint32_t kLastDispatchedSince = 38;
constexpr uint32_t kReservedLongSince = 26;
constexpr uint32_t kReservedObjectsSince = 22;
constexpr uint32_t kLastEnemySeenSince = 20;
constexpr uint32_t kPanicCountSince = 18;
constexpr uint32_t kSeenAleSince = 11;
constexpr uint32_t kBadStrikesSince = 5;
constexpr int kPositionBytes = 12;

// One reference as an element-table index; read back, an element of another kind than the field's
// refuses the load, since the brain would act on it as one of the field's kind.
template <class T> bool Reference(ZEFile& file, T*& reference, bool (*test)(OWelementKind))
{
    OWElement* element = reference;
    if (!ZEVitalTransfer(file, OWArtificialIntelligence::SerializePointerToElement(element, file, test)))
        return false;
    if (file.IsReading())
        reference = static_cast<T*>(element);
    return true;
}

bool IsSoldierKind(OWelementKind kind)
{
    return kind == OWelementKind::Soldier;
}

bool IsPCKind(OWelementKind kind)
{
    return kind == OWelementKind::PC;
}

bool Positions(ZEFile& file, ZEList<OWposition>& list)
{
    uint32_t count = list.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kPositionBytes))
        return false;
    if (!file.IsReading()) {
        for (OWposition& position : list)
            if (!ZEVitalTransfer(file, OWArtificialIntelligence::SerializePosition(position, file)))
                return false;
        return true;
    }
    list.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        OWposition position;
        if (!ZEVitalTransfer(file, OWArtificialIntelligence::SerializePosition(position, file)))
            return false;
        list.InsertLast(position);
    }
    return true;
}

bool OwnedPositions(ZEFile& file, ZEListAutoDelete<OWposition*>& list)
{
    uint32_t count = list.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kPositionBytes))
        return false;
    if (!file.IsReading()) {
        for (OWposition* position : list)
            if (!ZEVitalTransfer(file, OWArtificialIntelligence::SerializePosition(*position, file)))
                return false;
        return true;
    }
    for (OWposition* position : list)
        delete position;
    list.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        auto* position = new OWposition;
        list.InsertLast(position);
        if (!ZEVitalTransfer(file, OWArtificialIntelligence::SerializePosition(*position, file)))
            return false;
    }
    return true;
}

// The last stimulus handed to the patrol, whose result the brain does not look at: one of a kind the
// game does not know holds nothing after its head, so reading goes on with the next field. One of a
// known kind that breaks off inside its body stays fatal: the rest of its body would be read as the
// soldier's later fields.
bool LastDispatched(ZEFile& file, OWStimulus& stimulus)
{
    if (stimulus.Serialize(file))
        return true;
    const bool unknownKind = stimulus.mInfoKind > OWStimulus::InfoKind::Value;
    return ZEVitalTransfer(file, unknownKind);
}

bool Directions(ZEFile& file, ZEList<uint16_t>& list)
{
    uint32_t count = list.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, sizeof(uint16_t)))
        return false;
    if (!file.IsReading()) {
        for (uint16_t& direction : list)
            if (file.Serialize(direction) != ZEFile::kNoError)
                return false;
        return true;
    }
    list.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t direction = 0;
        if (file.Serialize(direction) != ZEFile::kNoError)
            return false;
        list.InsertLast(direction);
    }
    return true;
}

}   // namespace

bool OWArtificialMalignity::SerializeAmbushStatus(ZEFile& file)
{
    uint32_t count = marrayAmbushPoints.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, sizeof(uint32_t)))
        return false;
    if (!file.IsReading()) {
        for (uint32_t i = 0; i < count; ++i) {
            // A soldier with fewer statuses than the table has points writes 0 for the rest,
            // rather than reading past the end of his array.
            OWambushPointStatus status = i < marrayAmbushStatus.Size() ? marrayAmbushStatus.Get(i) : 0;
            if (file.Serialize(status) != ZEFile::kNoError)
                return false;
        }
        return true;
    }
    // The soldier keeps the statuses the file has, whatever the level's table holds now.
    marrayAmbushStatus.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        OWambushPointStatus status = 0;
        if (file.Serialize(status) != ZEFile::kNoError)
            return false;
        marrayAmbushStatus.InsertLast(status);
    }
    return true;
}

bool OWArtificialMalignity::SerializeSeekPoints(ZEFile& file, bool& first, bool& second)
{
    if (!file.IsReading()) {
        for (unsigned i = 0; i < mlistSeekPoints.Size();) {
            if (!mlistSeekPoints.Get(i))
                mlistSeekPoints.Delete(i);
            else
                ++i;
        }
    }
    uint32_t count = mlistSeekPoints.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, sizeof(uint32_t)))
        return false;
    if (!file.IsReading()) {
        for (OWSeekPoint* point : mlistSeekPoints) {
            uint32_t id = point->muwIndex;
            if (file.Serialize(id) != ZEFile::kNoError)
                return false;
        }
        return true;
    }
    // The private points are only noted: they are read further on.
    mlistSeekPoints.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        if (file.Serialize(id) != ZEFile::kNoError)
            return false;
        if (id == kPrivateSeekPoint1Id)
            first = true;
        else if (id == kPrivateSeekPoint2Id)
            second = true;
        else if (id < marraySeekPoints.Size())
            mlistSeekPoints.InsertLast(marraySeekPoints.Get(id));
    }
    return true;
}

void OWArtificialMalignity::ResolveSeekPoints(bool first, bool second, uint32_t currentId)
{
    if (first && mpPrivateSeekPoint1)
        mlistSeekPoints.InsertFirst(mpPrivateSeekPoint1);
    if (second && mpPrivateSeekPoint2)
        mlistSeekPoints.InsertLast(mpPrivateSeekPoint2);
    if (currentId == kPrivateSeekPoint1Id)
        mpCurrentSeekPoint = mpPrivateSeekPoint1;
    else if (currentId == kPrivateSeekPoint2Id)
        mpCurrentSeekPoint = mpPrivateSeekPoint2;
    else if (currentId < marraySeekPoints.Size())
        mpCurrentSeekPoint = marraySeekPoints.Get(currentId);
    else
        mpCurrentSeekPoint = nullptr;
}

bool OWArtificialMalignity::SerializePrivateSeekPoint(ZEFile& file, OWSeekPoint*& point, uint16_t id)
{
    uint8_t present = point ? 1 : 0;
    if (file.Serialize(present) != ZEFile::kNoError)
        return false;
    if (file.IsReading()) {
        // The point the running level had is replaced by the saved one.
        delete point;
        point = nullptr;
        if (present != 1)
            return true;
        point = new OWSeekPoint;
    } else if (!point) {
        return true;
    }
    if (!ZEVitalTransfer(file, point->SerializeAllData(file)))
        return false;
    point->muwIndex = id;
    return true;
}

bool OWArtificialMalignity::SerializeArchery(ZEFile& file)
{
    if (!file.IsReading()) {
        uint16_t sectorIndex = kNoArcheryIndex;
        uint16_t pointIndex = 0;
        if (mpShootingPoint) {
            for (unsigned s = 0; s < marrayArcherySectors.Size() && sectorIndex == kNoArcheryIndex; ++s) {
                const int found = marrayArcherySectors.Get(s)->marrayPoints.Find(mpShootingPoint);
                if (found >= 0) {
                    sectorIndex = static_cast<uint16_t>(s);
                    pointIndex = static_cast<uint16_t>(found);
                }
            }
            if (sectorIndex == kNoArcheryIndex)
                return false;
        }
        if (file.Serialize(sectorIndex) != ZEFile::kNoError)
            return false;
        if (sectorIndex != kNoArcheryIndex && file.Serialize(pointIndex) != ZEFile::kNoError)
            return false;
        uint16_t zoneIndex = kNoArcheryIndex;
        if (mpArcherySector) {
            const int found = marrayArcherySectors.Find(mpArcherySector);
            if (found < 0)
                return false;
            zoneIndex = static_cast<uint16_t>(found);
        }
        return file.Serialize(zoneIndex) == ZEFile::kNoError;
    }

    uint16_t sectorIndex = kNoArcheryIndex;
    if (file.Serialize(sectorIndex) != ZEFile::kNoError)
        return false;
    mpShootingPoint = nullptr;
    if (sectorIndex != kNoArcheryIndex) {
        uint16_t pointIndex = 0;
        if (file.Serialize(pointIndex) != ZEFile::kNoError)
            return false;
        if (sectorIndex < marrayArcherySectors.Size()) {
            const auto& points = marrayArcherySectors.Get(sectorIndex)->marrayPoints;
            if (pointIndex < points.Size())
                mpShootingPoint = points.Get(pointIndex);
        }
    }
    uint16_t zoneIndex = kNoArcheryIndex;
    if (file.Serialize(zoneIndex) != ZEFile::kNoError)
        return false;
    mpArcherySector = zoneIndex < marrayArcherySectors.Size() ? marrayArcherySectors.Get(zoneIndex) : nullptr;
    return true;
}

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile& file)
{
    const bool reading = file.IsReading();
    const auto humans = [](ZEList<OWElementActorHuman*>& list) {
        return [&list](ZEFile& f) { return ZEVitalTransfer(f, SerializeListOfPointersToHumans(list, f)); };
    };
    const auto npcs = [](ZEList<OWElementActorNPC*>& list) {
        return [&list](ZEFile& f) { return ZEVitalTransfer(f, SerializeListOfPointersToActorsNPC(list, f)); };
    };
    const auto objects = [](ZEList<OWElementObject*>& list) {
        return [&list](ZEFile& f) { return ZEVitalTransfer(f, SerializeListOfPointersToObjects(list, f)); };
    };
    const auto position = [](OWposition& where) {
        return [&where](ZEFile& f) { return ZEVitalTransfer(f, SerializePosition(where, f)); };
    };
    const auto human = [](OWElementActorHuman*& reference) {
        return [&reference](ZEFile& f) { return Reference(f, reference, IsHuman); };
    };
    const auto soldier = [](OWElementActorSoldier*& reference) {
        return [&reference](ZEFile& f) { return Reference(f, reference, IsSoldierKind); };
    };

    ZERecord record(file, "OWArtificialMalignity");
    record.Since(kLastDispatchedSince)
        .With([&](ZEFile& f) { return LastDispatched(f, mstimulusLastDispatched); })
        .Since(kReservedLongSince)
        .Field(mulReserved)
        .Since(kReservedObjectsSince)
        .With(objects(mlistReservedObjects))
        .Since(kLastEnemySeenSince)
        .Field(mulLastEnemySeenTime)
        .Since(kPanicCountSince)
        .Field(muwPanicCount)
        .Since(kSeenAleSince)
        .With(objects(mlistSeenAle))
        .Since(0);
    record.Field(muwLostEnemyDirection).With(position(mpositionReserved)).With(human(mpLostEnemy));
    record.Field(mbReserved1).With(human(mpSoughtHuman)).Field(mbLostEnemyForecast);
    record.With([&](ZEFile& f) { return OwnedPositions(f, mlistCharlyPositions); });
    record.Field(muwCurrentTaskPriority).Field(muwDefaultTaskPriority).Field(muwNewTaskPriority);
    record.Field(mubReserved).Field(muwCharlyWorryStep).With(npcs(mlistKnownCharlies));
    record.With(humans(mlistSeenBodies)).With(humans(mlistSoughtHumans));
    record.Field(mbReserved2).Field(mubLifeAtStart).Field(mubLifeAtStart2).With(humans(mlistThem));
    record.Field(muwReserved).Field(mbReserved3).Field(mbAmbushStatusDirty);
    record.With([&](ZEFile& f) { return SerializeAmbushStatus(f); });
    bool firstPrivate = false;
    bool secondPrivate = false;
    uint32_t currentSeekPoint = mpCurrentSeekPoint ? mpCurrentSeekPoint->muwIndex : kNoCurrentSeekPointId;
    record.With([&](ZEFile& f) { return SerializeSeekPoints(f, firstPrivate, secondPrivate); });
    record.Field(currentSeekPoint);
    // The directions to watch come here, and once more after the search centre: the second stays.
    record.With([&](ZEFile& f) { return Directions(f, mlistDirectionsToWatch); });
    record.With(
        [&](ZEFile& f) { return SerializePrivateSeekPoint(f, mpPrivateSeekPoint1, kPrivateSeekPoint1Id); });
    record.With(
        [&](ZEFile& f) { return SerializePrivateSeekPoint(f, mpPrivateSeekPoint2, kPrivateSeekPoint2Id); });
    if (reading && record.Succeeded())
        ResolveSeekPoints(firstPrivate, secondPrivate, currentSeekPoint);
    record.With(position(mpositionSearchCentre));
    record.With([&](ZEFile& f) { return Directions(f, mlistDirectionsToWatch); });
    record.With([&](ZEFile& f) { return Positions(f, mlistSoughtPositions); });
    record.Field(muwPendingJobs).Field(mForcedDecision).Field(mbForcedDecisionFlag).Field(muwSyncWaypoint);
    record.Field(mbDeadBodyAnnounced).Field(mbCharlySearched);
    uint32_t reserved = 0;
    record.Field(reserved).Field(muwPendingJobs).Field(muwCompanyNumber);
    record.With(human(mpLeftCombatNeighbour)).With(human(mpRightCombatNeighbour));
    record.Field(mbAttentivePosture).Field(mbAttentiveMode).Field(mbForcedAttentiveMode);
    record.With([&](ZEFile& f) { return Reference(f, mpGuardedPC, IsPCKind); });
    record.Field(mbTowerGuard).Field(mbCombatTrainer);
    record.With(position(mpositionCommanded)).Field(muwCommandedDirection).Field(mbCommandedFlag);
    record.With(position(mpositionGoBack)).Field(mStateBeforeCharly).Field(mSubstateBeforeCharly);
    record.Field(mbSentToOfficer).Field(muwOfficerWaitCount).Field(muwLootMoneyCount);
    record.With(objects(mlistSeenMoney))
        .With(npcs(mlistMoneyFightEnemies))
        .With(npcs(mlistMoneyFightVictims));
    record.With(soldier(mpArcherBehindMe)).With(soldier(mpShieldBearerBeforeMe));
    record.With(humans(mlistBodiesLookedAt));
    record.With([&](ZEFile& f) {
        OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        return ZEVitalTransfer(f, grid && grid->SerializeLinePointer(f, mpTableSwordfightLine));
    });
    record.Field(muwPhalanxDirection).Field(mbPhalanxBroken).Field(mbOnAlertPath);
    record.With([&](ZEFile& f) { return SerializeArchery(f); });
    record.Field(muwArcheryPathSector).Field(muwArcheryPathWaypoint);
    record.Field(msbArcheryPathStep).Field(mbEnemyIsBelowMe).Field(muwArcheryEnemyHeight);
    // The bad strikes are tested too: a file that ends inside them leaves a command half read, which the
    // soldier would strike with.
    record.Since(kBadStrikesSince)
        .Field(mcommandBadStrike1)
        .Field(mcommandBadStrike2)
        .Field(mcommandBadStrike3);
    if (!record.Succeeded())
        return false;
    // The place left for a distraction is not in the record. Kept from before the load, it would send
    // the soldier back to where he stood in another game, through a zone of a level that may be gone:
    // after a load there is no distraction to go back from.
    if (reading)
        mpositionBeforeDistraction = OWposition();
    return true;
}
