// The NPC's part of a saved game: its own fields, its view, its post, its brain, its hearing and the
// lists of what it keeps track of, then the human's part. The widths are those of the saved games; the
// places where memory addresses once stood are written as zeros and skipped when read.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/elements/OWElementScroll.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <memory>

namespace {

// Saved games up to this version carry no scroll with the NPC.
constexpr uint32_t kLastVersionWithoutScroll = 2;
// The fewest bytes a saved detectable takes: its signature, type, four flags, visibility and element.
constexpr int kDetectableBytes = 16 + 4 + 4 + 4 + 2;

void Fatal()
{
    ZEError(true, __FILE__, __LINE__, "Serialization failed");
}

// An object lying about is an object; everything else an NPC keeps track of is a human.
bool FitsDetectable(const OWElement* element, OWdetectableType type)
{
    const OWelementKind kind = element->GetKind();
    return type == OWdetectableType::Object ? IsObject(kind) : IsHuman(kind);
}

ZERecord& Vector(ZERecord& record, ZEGeoPoint2D& v)
{
    return record.Field(v.x).Field(v.y);
}

}   // namespace

bool OWDetectable::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWDetectable");
    record.Field(mulType)
        .Field(mbDetected)
        .Field(mbSeen)
        .Field(mbShadowSeen)
        .Field(mbHeard)
        .Field(mfVisibility);
    if (!record.Succeeded())
        return false;
    return OWArtificialIntelligence::SerializePointerToElement(mpElement, file);
}

bool OWElementActorNPC::Serialize(ZEFile& file)
{
    const bool reading = file.IsReading();
    ZERecord record(file, "OWElementActorNPC");
    record.Field(muwLifePoints).Field(muwAmmoAmount).Field(muwLastViewDirection).Field(muwRegisterNumber);
    if (file.GetVersion() <= kLastVersionWithoutScroll) {
        record.Reserved(4);
        if (reading)
            mpScroll = nullptr;
    } else {
        record.With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpScroll); });
    }
    record.Field(mbAnnounceBody).Field(mulMoney).Field(mbWaspVictim).Field(muwSpare);
    if (!record.Succeeded() || !SerializeViewParameters(file))
        return false;

    ZERecord tail(file);
    for (float& phase : marrayWobblePhases)
        tail.Field(phase);
    tail.Field(mubSpare1).Reserved(3);
    // A watched element that the file cannot name reads as none; the cone then keeps the point it saw.
    tail.With([&](ZEFile& stream) {
        return OWEngine::SerializeElementPointer(stream, mViewParameters.mpFocusElement);
    });
    if (!tail.Succeeded() || !SerializePost(file))
        return false;
    ZERecord spare(file);
    spare.Field(mubSpare2);
    if (!spare.Succeeded())
        return false;

    if (!mpBrain)
        Fatal();
    if (!ZEVitalTransfer(file, mpBrain->SerializeThisAI(file)))
        return false;

    ZERecord hearing(file);
    hearing.Field(muwDeafness).Field(mulDeafnessFrame);
    if (!hearing.Succeeded() || !SerializeDetectables(file))
        return false;

    ZERecord rest(file);
    rest.Field(muwMaxSuspectLevel).Field(mulMaxSuspectType);
    for (int32_t& value : marrayCustomValues)
        rest.Field(value);
    rest.Field(mbGaveMoneyToBeggar);
    if (!rest.Succeeded())
        return false;
    if (reading) {
        muwStuckFrames = 0;
        mbShowDoubleStatusBar = false;
    }
    return OWElementActorHuman::Serialize(file);
}

bool OWElementActorNPC::SerializeViewParameters(ZEFile& file)
{
    OWviewParameters& v = mViewParameters;
    ZERecord record(file);
    record.Field(v.mbSharpSight)
        .Reserved(3)
        .Field(v.mAlert)
        .Field(v.mubViewStatus)
        .Field(v.mbViewStatusChanged);
    record.Field(v.muwCloseCountdown);
    record.Field(v.mfMaxSweepAngle).Field(v.mfSpareSettled).Field(v.mfSpareStep).Field(v.mfSweepStep);
    record.Field(v.mfSweepAngle).Field(v.mfTargetHalfAngle).Field(v.mfHalfAngle);
    for (float& value : v.mafSpare)
        record.Field(value);
    record.Field(v.mubSpare1).Reserved(3);
    for (float& value : v.mafSpare2)
        record.Field(value);
    record.Field(v.mubSpare2).Reserved(3).Field(v.mfSpare3);
    Vector(record, v.mDirection);
    Vector(record, v.mLeftEdge);
    Vector(record, v.mRightEdge);
    Vector(record, v.mFocusPoint);
    record.Reserved(4);
    record.Field(v.muwTargetRadius).Field(v.muwRadius).Field(v.muwSpare).Field(v.muwShrinkStep);
    record.Field(v.mfRadiusFactor).Field(v.muwEffectiveRadius).Reserved(2);
    return record.Succeeded();
}

bool OWElementActorNPC::SerializePost(ZEFile& file)
{
    ZERecord record(file);
    Vector(record, mPostPosition);
    record.Reserved(4).Field(muwPostLayer).Reserved(2);
    if (!record.Succeeded())
        return false;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        Fatal();
    if (!ZEVitalTransfer(file, grid->SerializeSectorPointer(file, mpPostSector)))
        return false;
    ZERecord direction(file);
    Vector(direction, mPostDirection);
    return direction.Succeeded();
}

bool OWElementActorNPC::SerializeDetectables(ZEFile& file)
{
    const bool reading = file.IsReading();
    for (size_t t = 0; t < kDetectableTypeCount; ++t) {
        ZEList<OWDetectable*>& list = marrayDetectables[t];
        auto count = static_cast<uint32_t>(list.Size());
        ZERecord head(file);
        head.Field(count);
        if (!head.Succeeded())
            return false;
        if (reading) {
            for (OWDetectable* detectable : list)
                delete detectable;
            list.Destroy();
            const int left = file.GetSize() - file.Tell();
            if (static_cast<uint64_t>(count) * kDetectableBytes > static_cast<uint64_t>(left < 0 ? 0 : left))
                Fatal();
            for (uint32_t i = 0; i < count; ++i) {
                auto detectable = std::make_unique<OWDetectable>(nullptr, static_cast<OWdetectableType>(t));
                if (!detectable->Serialize(file))
                    Fatal();
                // The record is of its list's kind, and its element what that kind is about: the
                // detection casts the one and indexes by the other.
                if (detectable->mulType != static_cast<OWdetectableType>(t) ||
                    (detectable->mpElement && !FitsDetectable(detectable->mpElement, detectable->mulType))) {
                    OWEngine::RefuseReference();
                    continue;
                }
                // A record whose element the file does not name is dropped: the detection refresh and
                // the hearing reach through every record's element, and a record of none would crash them.
                if (detectable->mpElement)
                    list.InsertLast(detectable.release());
            }
        } else {
            for (OWDetectable* detectable : list)
                if (!detectable->Serialize(file))
                    return false;
        }
        ZERecord level(file);
        level.Field(marraySuspectLevels[t]);
        if (!level.Succeeded())
            return false;
    }
    return true;
}
