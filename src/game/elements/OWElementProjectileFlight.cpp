// A projectile's flight tick by tick: taking off, following its trajectory, hitting a target or a human
// on the way, landing, and its part of a saved game.
#include "game/elements/OWElementProjectile.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/elements/OWElementTarget.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sound/OWSound.h"
#include "zelibng/containers/ZEListUnique.h"
#include "zelibng/files/ZERecord.h"

#include <cmath>
#include <limits>

namespace {

constexpr OWanimation kRestAnimation = static_cast<OWanimation>(0);
constexpr OWanimation kFlyingAnimation = static_cast<OWanimation>(1);
constexpr const char* kLaunchLabel = "projectile";

// The direction sector of a vector on the map, 0 up and clockwise.
uint16_t DirectionOf(float dx, float dy)
{
    // For a zero vector -dy is negative zero and atan2 would answer half a turn, so a straight
    // drop would face down instead of up.
    if (dx == 0.0f && dy == 0.0f)
        return 0;
    constexpr float kSector = 2.0f * 3.14159265f / OWPositionInterface::kDirectionCount;
    float angle = std::atan2(dx, -dy);
    if (angle < 0.0f)
        angle += 2.0f * 3.14159265f;
    // An angle just short of a full turn rounds up to kDirectionCount, which the modulo brings
    // back to 0.
    const auto sector = static_cast<uint16_t>(std::lround(angle / kSector));
    return static_cast<uint16_t>(sector % OWPositionInterface::kDirectionCount);
}

bool IsLivingHuman(const OWElement& element)
{
    return IsHuman(element.GetKind()) && element.IsActive() && !element.IsDead();
}

bool IsShieldRaised(OWactionState state)
{
    return state == OWactionState::ShieldHeld || state == OWactionState::ShieldBlocking ||
           state == OWactionState::ShieldWalking;
}

// Whether a shield raised by someone of another camp than the thrower's stands in the segment's way.
bool MeetsRaisedShield(const OWEngine& engine, const OWElementActorHuman* thrower, const ZEGeoPoint3D& from,
                       const ZEGeoPoint3D& to)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return false;
    for (OWElement* element : engine.marrayElements) {
        // The thrower's own shield does not stop his throw.
        if (!IsHuman(element->GetKind()) || !element->IsActive() || element == thrower)
            continue;
        const auto* human = static_cast<const OWElementActorHuman*>(element);
        if (!human->mpShield || !IsShieldRaised(human->GetActionState()))
            continue;
        // Without a thrower there is no camp to compare, so any raised shield counts.
        if (thrower != nullptr && human->GetCamp() == thrower->GetCamp())
            continue;
        // Each shield is tested in a list of its own, and the first that blocks the segment
        // settles the answer.
        ZEListUnique<OWSightObstacle*> shield;
        shield.InsertLast(human->mpShield.get());
        if (!grid->IsReachable(from, to, shield, true, true))
            return true;
    }
    return false;
}

}   // namespace

// Takes the element over: without a sequence manager it is deleted here, so callers must not use
// the pointer afterwards.
void OWElementProjectile::LaunchElement(OWSequenceElement* element)
{
    if (OWSequenceManager::mpInstance == nullptr) {
        delete element;
        return;
    }
    OWSequenceManager::mpInstance->LaunchSequenceElement(kLaunchLabel, 1, element);
}

void OWElementProjectile::LaunchInteraction(OWcommand command, OWElement* owner, OWElement* other)
{
    LaunchElement(new OWSequenceElementInteraction(1, command, owner, other));
}

void OWElementProjectile::Think(OWElementActorNPC& npc, OWstimulusType type, const OWposition* where,
                                OWElement* element)
{
    // An NPC without a brain gets no stimulus.
    if (!npc.mpBrain)
        return;
    OWStimulus stimulus;
    stimulus.mType = type;
    // A place wins over an element when both are given; with neither, only the type is set.
    if (where != nullptr) {
        stimulus.mInfoKind = OWStimulus::InfoKind::Position;
        stimulus.minfo.mPosition = *where;
    } else if (element != nullptr) {
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.minfo.mpElement = element;
    }
    npc.GetBrain().Think(stimulus);
}

float OWElementProjectile::GroundDistance(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b)
{
    const float dx = b.x - a.x;
    // Map y is stretched back before the lengths are combined, so that a distance up the screen
    // counts as much as one across it. Heights are ignored.
    const float dy = (b.y - a.y) * OWPositionInterface::kScreenVerticalStretch;
    return std::sqrt(dx * dx + dy * dy);
}

bool OWElementProjectile::IsShown() const
{
    // A new projectile has not been put at its start yet, so it stays hidden until TakeOff.
    return mbActive && mubPhase != Phase::Struck && mubPhase != Phase::New;
}

bool OWElementProjectile::IsInFlight() const
{
    return mubPhase == Phase::Flying || mubPhase == Phase::Struck;
}

void OWElementProjectile::TakeOff()
{
    mSprite.mpoint3DPosition = mStart;
    // The previous position is set to the start as well, so the item does not seem to have moved
    // there from elsewhere.
    mSprite.mpoint3DPositionPrevious = mStart;
    mSprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Position3D);
    mSprite.ComputePositionAll();
    // The item faces the first point of its path. Without a path it keeps its direction.
    if (!mTrajectory.empty()) {
        const ZEGeoPoint3D& first = mTrajectory.front().mPoint;
        mSprite.muwDirection = DirectionOf(first.x - mStart.x, first.y - mStart.y);
        mSprite.muwWantedDirection = mSprite.muwDirection;
    }
    mSprite.ComputeDisplayOrder(nullptr, false);
    PlayAnimation(kFlyingAnimation);
    mubPhase = Phase::Flying;
}

// Runs the phases, one call a tick; false means that the item is finished. A new item spends its
// first tick on TakeOff and moves from the second on.
bool OWElementProjectile::Hourglass()
{
    OWElementObject::Hourglass();
    switch (mubPhase) {
    case Phase::New: TakeOff(); return true;
    case Phase::Struck:
        // The damage has had its tick; the victim now learns what hit it, and the item is spent.
        if (mbActive && mpVictim != nullptr && IsNPC(mpVictim->GetKind()))
            InformVictim(*static_cast<OWElementActorNPC*>(mpVictim));
        return false;
    case Phase::Lying: return mbActive;
    case Phase::Flying: break;
    }
    // Tested before the frozen world, so an item already used up ends even while the world stands
    // still.
    if (!mbActive)
        return false;
    if (OWSprite::IsWorldFrozen())
        return true;
    return Fly();
}

bool OWElementProjectile::Fly()
{
    // Covers a path that is empty or already used up, for which there is no entry to read.
    if (muwCursorEntry >= mTrajectory.size())
        return ComeDown();
    const OWtrajectoryPoint& entry = mTrajectory[muwCursorEntry];
    const ZEGeoPoint3D previous = mSprite.mpoint3DPosition;
    // Counts this tick too. The fallback of 1 keeps the division below from dividing by zero when
    // an entry has no ticks left.
    const auto remaining =
        static_cast<float>(entry.muwTicks > muwCursorTick ? entry.muwTicks - muwCursorTick : 1);
    // Covers an equal part of what is left, measured from where the item is. From 0 to 8 in four
    // ticks it moves 8/4, 6/3, 4/2 and 2/1, so the last tick ends on the point itself.
    const ZEGeoPoint3D next = previous + ZEGeoVector3D(previous, entry.mPoint) / remaining;
    // The cursor must move on before TestHits. Stop rewinds it to the start of a new path, and a
    // later increment would skip the first tick of that fall.
    if (++muwCursorTick >= entry.muwTicks) {
        ++muwCursorEntry;
        muwCursorTick = 0;
    }
    mSprite.mpoint3DPositionPrevious = previous;
    // Saved before the new position is worked out from the 3D point.
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    mSprite.mpoint3DPosition = next;
    mSprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Position3D);
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
    if (HitsOnTheWay() && !mbStopped) {
        TestHits(previous, next);
        // Still alive for one more tick, in which Hourglass informs the victim.
        if (mubPhase == Phase::Struck)
            return true;
        // A target on the way has used the item up.
        if (!mbActive)
            return false;
    }
    // Checked again so that the item lands on the tick that reaches the last point. After a Stop
    // the path holds one fresh entry, so the fall goes on next tick.
    if (muwCursorEntry >= mTrajectory.size())
        return ComeDown();
    return true;
}

// Replaces the rest of the path by a single fall and finds a new landing place, while the phase
// stays Flying. mbStopped keeps Fly from testing hits during the fall; otherwise the shield or
// human that stopped the item could stop it again tick after tick.
void OWElementProjectile::Stop()
{
    mbStopped = true;
    mTrajectory.clear();
    muwCursorEntry = 0;
    muwCursorTick = 0;
    AppendFall(mSprite.mpoint3DPosition);
}

// Looks for what the last tick's segment met and leaves the outcome in the state that Fly reads
// next: a new path after Stop, mbActive cleared, or the phase Struck.
void OWElementProjectile::TestHits(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    // Shields come first, so one in the way stops the item even if a target or human on the
    // segment is nearer.
    if (MeetsRaisedShield(*engine, mpThrower, from, to)) {
        Stop();
        return;
    }
    const auto filter = static_cast<uint32_t>(GetTargetFilter());
    OWElement* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (OWElement* element : engine->marrayElements) {
        // The thrower cannot hit himself, although the flight starts close to him.
        if (!element->IsActive() || element == mpThrower)
            continue;
        if (element->GetKind() == OWelementKind::Target) {
            // A target must share at least one bit with the item's filter.
            if ((static_cast<const OWElementTarget*>(element)->mFilter.GetBits() & filter) == 0)
                continue;
        } else if (IsLivingHuman(*element)) {
            const auto* human = static_cast<const OWElementActorHuman*>(element);
            if (human->IsInsideBuilding() || !IsCandidate(*human))
                continue;
        } else {
            continue;
        }
        if (!Touches(from, to, *element))
            continue;
        const float distance = ZEGeoVector3D(from, element->mSprite.mpoint3DPosition).Norm();
        // Several elements may touch one segment; the one nearest to its start is hit. At equal
        // distance the earlier in the engine's list stays.
        if (distance < best) {
            best = distance;
            nearest = element;
        }
    }
    if (nearest == nullptr)
        return;
    if (nearest->GetKind() == OWelementKind::Target) {
        // The target owns the command and the thrower is the other party. Clearing mbActive then
        // ends the item without a landing.
        LaunchInteraction(GetTargetCommand(), nearest, mpThrower);
        mbActive = false;
        return;
    }
    auto* human = static_cast<OWElementActorHuman*>(nearest);
    // The kind of item decides: true drops it at the human's feet or below, false makes him the
    // victim.
    if (HitHuman(*human)) {
        Stop();
        return;
    }
    mpVictim = human;
    mubPhase = Phase::Struck;
}

// TestHits has already left out the dead, those inside buildings and the thrower, so an override
// only has to narrow the choice further.
bool OWElementProjectile::IsCandidate(const OWElementActorHuman&) const
{
    return true;
}

// Zero shares no bit with any target, so by default targets are flown past. A kind that returns
// bits here needs a command from GetTargetCommand as well.
OWtargetFilter OWElementProjectile::GetTargetFilter() const
{
    return static_cast<OWtargetFilter>(0);
}

OWcommand OWElementProjectile::GetTargetCommand() const
{
    return OWcommand::None;
}

// By default a human merely stops the item and does not become its victim.
bool OWElementProjectile::HitHuman(OWElementActorHuman&)
{
    return true;
}

void OWElementProjectile::InformVictim(OWElementActorNPC&) {}

// Moves the item to the landing that AppendFall worked out, and from then on Hourglass only
// reports whether it is active.
void OWElementProjectile::LieDown()
{
    mSprite.SetPosition(mLanding);
    // Set after SetPosition, so that the exact landing point with its height is the one that
    // stays.
    mSprite.mpoint3DPosition = mLandingPoint;
    // The material must be known before ComeDown picks the sound and tests for water.
    mSprite.SetObstacleAndMaterial(mpLandingObstacle);
    mSprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
    PlayAnimation(kRestAnimation);
    mubPhase = Phase::Lying;
    muwMinimapCode = 1;
}

// Lies the item down first, because the sound, the splash and the water test all read the sprite's
// new place and material.
bool OWElementProjectile::ComeDown()
{
    LieDown();
    OWEngine* engine = OWEngine::mpEngine;
    if (engine != nullptr && engine->mpSound != nullptr)
        engine->mpSound->PlayFx(static_cast<uint32_t>(muwRecordCode), mSprite.mpointMapPosition,
                                mSprite.mMaterial);
    // Water counts only where a floor was found. The item is then spent: it skips Land, so it
    // makes no landing noise for the NPCs, though its sound has been played.
    if (mLanding.muwLayer != OWPositionInterface::kNoLayer && mSprite.mMaterial == OWmaterial::Water) {
        if (engine != nullptr && engine->mpTitbits)
            engine->mpTitbits->AddTitbit(mSprite.mpoint3DPosition, mLanding.muwLayer,
                                         OWtitbitKind::ProjectileSplash, nullptr, 0, nullptr, false);
        return false;
    }
    return Land();
}

OWnoiseType OWElementProjectile::GetLandingNoise() const
{
    return OWnoiseType::Impact;
}

void OWElementProjectile::MakeLandingNoise(OWnoiseType noise)
{
    // Only the sector and layer are replaced below; the point stays that of the landing.
    OWposition where = mLanding;
    // An item that lands on no ground is heard on the ground it was thrown from.
    if (mLanding.muwLayer == OWPositionInterface::kNoLayer) {
        where.mpSector = mThrownFrom.mpSector;
        where.muwLayer = mThrownFrom.muwLayer;
    }
    OWElementActorNPC::Noise(noise, where, mLandingPoint.z, mpThrower);
}

// The noise is made even when there is no ground. The item itself stays only if FindLandingPlace
// found a floor, otherwise false ends it.
bool OWElementProjectile::Land()
{
    if (const OWnoiseType noise = GetLandingNoise(); noise != OWnoiseType::None)
        MakeLandingNoise(noise);
    return mLanding.muwLayer != OWPositionInterface::kNoLayer;
}

// Serves both saving and loading. Without a grid the sector cannot be translated, so the call
// fails.
bool OWElementProjectile::SerializePosition(ZEFile& file, OWposition& position)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return ZERecord(file)
        .Field(position.x)
        .Field(position.y)
        .With([&](ZEFile& stream) {
            return grid != nullptr && grid->SerializeSectorPointer(stream, position.mpSector);
        })
        .Field(position.muwLayer)
        // A thrown thing lands on this layer, or tells whom it hits where it came from: a layer the grid
        // lacks would be looked up in cells past the grid's end, so it refuses the load.
        .With([&](ZEFile& stream) {
            // Checked after the layer has been read, and only on loading.
            return !stream.IsReading() || (grid != nullptr && grid->IsLayerOrNone(position.muwLayer));
        })
        .Succeeded();
}

// The order of the fields is the layout of the saved game, so it must stay the same for writing
// and reading. The base part comes first, and the count before the entries it announces.
bool OWElementProjectile::Serialize(ZEFile& file)
{
    if (!OWElementObject::Serialize(file))
        return false;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    auto count = static_cast<uint32_t>(mTrajectory.size());
    ZERecord record(file, "OWElementProjectile");
    record.Field(mubPhase)
        .Field(mbStopped)
        .Field(mbIgnoreObstacles)
        .With([this](ZEFile& stream) { return SerializeReference(stream, mpThrower); })
        .With([this](ZEFile& stream) { return SerializeReference(stream, mpVictim); })
        .With([this](ZEFile& stream) { return SerializePosition(stream, mThrownFrom); })
        .Field(mStart.x)
        .Field(mStart.y)
        .Field(mStart.z)
        .Field(count);
    if (!record.Succeeded())
        return false;
    if (file.IsReading()) {
        // Three floats and a 16-bit tick count make 14 bytes, so a count of 10 needs 140 more
        // bytes in the file. This is checked before the vector is sized, so a damaged count fails
        // the load instead of asking for a huge block of memory.
        constexpr int kEntryBytes = 3 * 4 + 2;
        if (!ZEFileHolds(file, count, kEntryBytes))
            return false;
        // Sized in advance, so the loop below can fill the entries on loading just as it writes
        // them on saving.
        mTrajectory.assign(count, OWtrajectoryPoint());
    }
    for (OWtrajectoryPoint& entry : mTrajectory)
        record.Field(entry.mPoint.x).Field(entry.mPoint.y).Field(entry.mPoint.z).Field(entry.muwTicks);
    record.Field(muwCursorEntry)
        .Field(muwCursorTick)
        .With([this](ZEFile& stream) { return SerializePosition(stream, mLanding); })
        .With([&](ZEFile& stream) {
            return grid != nullptr && grid->SerializeProjectionAreaPointer(stream, mpLandingObstacle);
        });
    // The landing point is not saved by itself: a finished path ends on it, so the last entry
    // gives it back.
    if (record.Succeeded() && file.IsReading() && !mTrajectory.empty())
        mLandingPoint = mTrajectory.back().mPoint;
    return record.Succeeded();
}
