// What an NPC keeps track of, and the refresh that rates it every tick: each list builds a detection
// level from what is seen, and a level over its threshold turns the sightings into stimuli for the
// brain. Enemies stay on their list until they die; the other kinds are announced once and dropped.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <cmath>

namespace {

// A suspicion level has to exceed this, so 100 is the first one at which HandlePredetection may
// report a shadow.
constexpr uint16_t kShadowThreshold = 99;
// Frames between two one-point losses of a suspicion level that gains nothing. A level of 100 left
// alone falls to 95 in 100 frames.
constexpr uint32_t kDecayPeriod = 20;
constexpr float kMoneyFightReach = 700.0f;
// Points added per tick for a rated visibility of 1.0, with sharp sight and without. At 20 a tick,
// a level starting from zero passes kMaxSuspectLevel on the 50th tick (1000 > 999); at 200 it does
// so on the 5th.
constexpr float kSharpIncrement = 200.0f;
constexpr float kIncrement = 20.0f;
// Weights multiply the raw visibility, and most of them also serve as the period, in phases, at
// which it is computed anew. The kept value still counts on every tick in between, so a larger
// weight makes suspicion grow faster as well as making the rating less frequent.
constexpr uint16_t kSoldierWeight = 16;
constexpr uint16_t kBodyWeight = 24;
constexpr uint16_t kObjectWeight = 4;
constexpr uint16_t kCompanionWeight = 8;
constexpr uint16_t kPCWeight = 2;
constexpr uint16_t kFullVisibilityPercent = 100;

using OWPCOrders::IsPCElement;
using OWPCOrders::IsSoldierElement;

// A civilian beggar, or anyone else sitting as one.
bool IsTrueOrFalseBeggar(const OWElement* element)
{
    // A civilian answers for itself and its posture is not looked at here; the posture test is for
    // the other humans.
    if (const auto* civilian = dynamic_cast<const OWElementActorCivilian*>(element))
        return civilian->IsTrueOrFalseBeggar();
    return IsHuman(element->GetKind()) && element->mSprite.mPosture == OWposture::Begging;
}

bool IsNPCElement(const OWElement* element)
{
    return IsNPC(element->GetKind());
}

size_t Index(OWdetectableType type)
{
    return static_cast<size_t>(type);
}

OWdetectableType TypeAt(size_t index)
{
    return static_cast<OWdetectableType>(index);
}

uint32_t CurrentFrame()
{
    const uint32_t* counter = OWArtificialIntelligence::mpUniversalFrameCounter;
    // Without a counter the frame stays 0, which every period divides, so the periodic decay then
    // happens at each refresh.
    return counter ? *counter : 0;
}

// Whatever the kind says, the element goes into the same field; the kind only tells the brain how
// to read it, as with OtherElement for objects.
OWStimulus Sighting(OWstimulusType type, OWElement* element,
                    OWStimulus::InfoKind kind = OWStimulus::InfoKind::Element)
{
    OWStimulus stimulus;
    stimulus.mType = type;
    stimulus.mInfoKind = kind;
    stimulus.minfo.mpElement = element;
    return stimulus;
}

// A weighted visibility is computed anew every k-th phase, and kept in between.
bool IsDue(uint16_t phase, uint16_t period)
{
    // The phase is cut to 16 bits, but the periods passed here are 2, 4, 8 and 16, which divide
    // 65536, so its wrap does not disturb the rhythm.
    return phase % period == 0;
}

}   // namespace

bool OWElementActorNPC::FindDetectable(const OWElement* element, OWdetectableType type) const
{
    // Types beyond the array have no list, so they must be turned away before the index is used.
    if (Index(type) >= kDetectableTypeCount)
        return false;
    for (const OWDetectable* detectable : marrayDetectables[Index(type)])
        if (detectable->mpElement == element)
            return true;
    return false;
}

// Files the element under the type if this NPC may track it so. Apart from the Body case nothing
// looks for an entry that is already there: a second call makes a second entry, and
// DeleteDetectable takes away only one at a time.
void OWElementActorNPC::AddDetectable(OWElement* element, OWdetectableType type)
{
    switch (type) {
    case OWdetectableType::Enemy:
        // Who counts as an enemy depends on the viewer. A soldier of camp 0 accepts only soldiers
        // of camp 1; any other soldier accepts soldiers of camp 0 and player characters; an NPC
        // that is no soldier accepts player characters only. Offering a player character to a camp
        // 0 soldier therefore does nothing.
        if (IsSoldierElement(this)) {
            const bool ours = GetCamp() == 0;
            const bool soldier = IsSoldierElement(element);
            const uint32_t camp =
                IsActor(element->GetKind()) ? static_cast<const OWElementActor*>(element)->GetCamp() : 0;
            if (ours ? !(soldier && camp == 1) : !((soldier && camp == 0) || IsPCElement(element)))
                return;
        } else if (!IsPCElement(element)) {
            return;
        }
        break;
    case OWdetectableType::Body:
        // Only a body already announced to everyone is searched for. A caller with any other body
        // has to look for itself first, as MyDearFriendsPleasePleaseDetectMe does.
        if (IsHuman(element->GetKind()) &&
            static_cast<const OWElementActorHuman*>(element)->mbKnownToAllNPC &&
            FindDetectable(element, type))
            return;
        break;
    case OWdetectableType::Object:
    case OWdetectableType::Soldier:
    case OWdetectableType::Partner:
    case OWdetectableType::Beggar: break;
    default: return;
    }
    // The list owns the new entry, but not the element it points to. Whoever takes an entry off
    // the list must delete it.
    marrayDetectables[Index(type)].InsertLast(new OWDetectable(element, type));
}

void OWElementActorNPC::AddDetectableForAllNPC(OWElement* element, OWdetectableType type)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i)
        engine->marrayNPCs.Get(i)->AddDetectable(element, type);
    // The mark is set after the loop, so a first announcement adds the body without searching,
    // while a repeated one reaches only the NPCs that no longer have it on their list.
    if (type == OWdetectableType::Body && IsHuman(element->GetKind()))
        static_cast<OWElementActorHuman*>(element)->mbKnownToAllNPC = true;
}

// Removes and frees the first entry for the element and tells whether there was one. The element
// itself is untouched.
bool OWElementActorNPC::DeleteDetectable(const OWElement* element, OWdetectableType type)
{
    if (Index(type) >= kDetectableTypeCount)
        return false;
    ZEList<OWDetectable*>& list = marrayDetectables[Index(type)];
    for (unsigned int i = 0; i < list.Size(); ++i) {
        OWDetectable* detectable = list.Get(i);
        if (detectable->mpElement == element) {
            list.Delete(i);
            delete detectable;
            return true;
        }
    }
    return false;
}

void OWElementActorNPC::DeleteDetectableForAllNPC(const OWElement* element, OWdetectableType type)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i)
        engine->marrayNPCs.Get(i)->DeleteDetectable(element, type);
}

// Drops entries whose reason has ended: dead enemies, inactive objects, beggars who no longer beg.
// Bodies, soldiers and partners stay until something else removes them. The element is
// dereferenced here, so it must be taken off the lists before it is destroyed.
void OWElementActorNPC::CleanUpDetectables(OWdetectableType type)
{
    if (Index(type) >= kDetectableTypeCount)
        return;
    ZEList<OWDetectable*>& list = marrayDetectables[Index(type)];
    for (unsigned int i = 0; i < list.Size();) {
        OWDetectable* detectable = list.Get(i);
        const OWElement* element = detectable->mpElement;
        bool gone = false;
        switch (type) {
        case OWdetectableType::Enemy: gone = element->IsDead(); break;
        case OWdetectableType::Object: gone = !element->IsActive(); break;
        case OWdetectableType::Beggar: gone = !IsTrueOrFalseBeggar(element); break;
        default: break;
        }
        // After a removal the next entry has moved to index i, so the index advances only past
        // entries that are kept.
        if (gone) {
            list.Delete(i);
            delete detectable;
        } else {
            ++i;
        }
    }
}

// The index must lie within the enemy list; the entry found is dereferenced without a test.
OWElement* OWElementActorNPC::GetEnemy(uint16_t index) const
{
    return marrayDetectables[Index(OWdetectableType::Enemy)].Get(index)->mpElement;
}

// Makes the NPC forget that it has noticed this enemy, or all its enemies when human is null. No
// EventOutofview is sent, and the next successful sighting sends EventView again.
void OWElementActorNPC::BlinkEnemy(const OWElementActorHuman* human)
{
    for (OWDetectable* detectable : marrayDetectables[Index(OWdetectableType::Enemy)]) {
        if (human && detectable->mpElement != human)
            continue;
        detectable->mbSeen = false;
        detectable->mbDetected = false;
    }
}

// Only the suspicion is wiped. The lists and the seen and detected marks of their entries stay, so
// an enemy already noticed is still known.
void OWElementActorNPC::ClearAllSuspects()
{
    marraySuspectLevels.fill(0);
    muwMaxSuspectLevel = 0;
    mulMaxSuspectType = OWdetectableType::None;
}

void OWElementActorNPC::MyDearFriendsPleasePleaseDetectMe()
{
    muwSpare = 0;
    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    const bool brawling = mpBrain && mpBrain->mbBrawlVictim;
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* other = engine->marrayNPCs.Get(i);
        if (other == this)
            continue;
        const ZEGeoVector2D apart = other->mSprite.mpointMapPosition - mSprite.mpointMapPosition;
        // The distance is the larger of the two axis distances. After a brawl, an NPC at (500,
        // 650) from the victim is not given the body, since 650 is within 700; one at (100, 701)
        // is.
        const bool nearBrawl =
            brawling && std::max(std::fabs(apart.x), std::fabs(apart.y)) <= kMoneyFightReach;
        if (!nearBrawl && !other->FindDetectable(this, OWdetectableType::Body))
            other->AddDetectable(this, OWdetectableType::Body);
        // This is done for near and far soldiers alike, also for those who were not given the body
        // above.
        if (IsSoldierElement(this) && IsSoldierElement(other))
            if (auto* soldier = dynamic_cast<OWArtificialMalignity*>(other->mpBrain.get()))
                soldier->RemoveFromListOfMoneyFightEnemies(this);
    }
}

void OWElementActorNPC::InformOnResurrection(const OWElementActorNPC* other)
{
    // InformEveryoneOnMyResurrection calls every NPC, including the one that got up, so it has to
    // be skipped here.
    if (other != this)
        DeleteDetectable(other, OWdetectableType::Body);
}

void OWElementActorNPC::InformEveryoneOnMyResurrection()
{
    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i)
        engine->marrayNPCs.Get(i)->InformOnResurrection(this);
}

// Tells whether any gain at all is enough to detect this type, without filling the level up to its
// maximum. The comparisons rely on the order of the OWaIState values. For camp 1, enemies are
// instant only from Seeking upwards, objects already from Wondering; a missing brain counts as
// Default.
bool OWElementActorNPC::InstantDetection(OWdetectableType type) const
{
    const OWaIState state = mpBrain ? mpBrain->mState : OWaIState::Default;
    const bool seeking = state >= OWaIState::Seeking;
    const bool wondering = state >= OWaIState::Wondering;
    switch (type) {
    case OWdetectableType::Enemy: return GetCamp() == 1 ? seeking : true;
    case OWdetectableType::Body: return seeking;
    case OWdetectableType::Object: return wondering;
    case OWdetectableType::Soldier:
    case OWdetectableType::Partner:
    case OWdetectableType::Beggar: return true;
    default: return false;
    }
}

// Rates one entry for this tick; RefreshDetectionOf stores the result in mfVisibility, where the
// next ticks find it again. The tests that return zero stand before the periodic part, so closing
// the eyes, for instance, takes effect at once and not at the next due phase.
float OWElementActorNPC::ComputeVisibility(OWDetectable& detectable, uint16_t phase)
{
    const OWviewStatus status = mViewParameters.mubViewStatus;
    if (status == OWviewStatus::EyesClosed || status == OWviewStatus::EyesClosing)
        return 0.0f;
    const bool forced = status == OWviewStatus::WatchingElement || status == OWviewStatus::WatchingPoint ||
                        mViewParameters.mAlert != OWalert::Green;
    OWElement* element = detectable.mpElement;
    // Returns the kept rating unless this phase is due. Where canForce is set, an NPC that watches
    // something or is not at green alert computes anew each tick; the weight stays the same.
    const auto weighted = [&](uint16_t period, bool canForce, auto compute) -> float {
        if (!IsDue(phase, period) && !(canForce && forced))
            return detectable.mfVisibility;
        return compute();
    };
    // The cast is made before the type is known, so this pointer may be used only in the branches
    // whose elements are human. The object branch casts the element itself.
    auto* human = static_cast<OWElementActorHuman*>(element);

    // An NPC outside camp 1 rates enemies only, at the slow period and without forcing. Whatever
    // else is on its lists stays at zero and is never detected.
    if (GetCamp() != 1) {
        if (detectable.mulType != OWdetectableType::Enemy || element->IsDead())
            return 0.0f;
        return weighted(kSoldierWeight, false, [&] { return ComputeVisibility(human) * kSoldierWeight; });
    }

    switch (detectable.mulType) {
    case OWdetectableType::Enemy: {
        if (element->IsDead() || human->mbInvisible)
            return 0.0f;
        // A player character with a guard is not newly noticed, but one already detected goes on
        // being rated, so this alone does not send EventOutofview.
        if (!detectable.mbDetected && IsPCElement(element) &&
            static_cast<OWElementActorPC*>(element)->mpGuard)
            return 0.0f;
        if (IsSoldierElement(element))
            return weighted(kSoldierWeight, true, [&] { return ComputeVisibility(human) * kSoldierWeight; });
        // Soldiers were dealt with above, so an unrevealed NPC outdoors can still notice enemy
        // soldiers, but no player character.
        if (mbBlip && !IsInsideBuilding())
            return 0.0f;
        float result = weighted(kPCWeight, true, [&] {
            const auto* pc = IsPCElement(element) ? static_cast<const OWElementActorPC*>(element) : nullptr;
            uint16_t percent = kFullVisibilityPercent;
            if (pc && pc->mpProfile) {
                // Without an engine the town value is used, and without a profile the full 100
                // percent. With 50 percent, a raw visibility of 0.5 gives 0.5 * 2 * 50 * 0.01 =
                // 0.5, which adds 10 points a tick, or 100 with sharp sight.
                const bool forest = OWEngine::mpEngine && OWEngine::mpEngine->mbForestLevel;
                percent = forest ? pc->mpProfile->visibilityWoods : pc->mpProfile->visibilityTown;
            }
            return ComputeVisibility(human) * static_cast<float>(kPCWeight) * static_cast<float>(percent) *
                   0.01f;
        });
        // A begging player character is invisible unless this NPC saw him start or stop. Seeing
        // that sets mbPatrolReserved, which skips this block from then on, so the disguise no
        // longer works on this NPC; CanGiveMoneyToBeggar refuses him too. The kept rating passes
        // through here as well, so the animation is checked every tick.
        if (mpBrain && !mpBrain->mbPatrolReserved && result > 0.0f && human->GetCurrentOrder()) {
            const OWanimation animation = human->GetAnimation();
            if (animation == OWanimation::Beg)
                result = 0.0f;
            else if (animation == OWanimation::StartBegging || animation == OWanimation::StopBegging)
                mpBrain->mbPatrolReserved = true;
        }
        return result;
    }
    case OWdetectableType::Body:
        if ((mpBrain && mpBrain->IgnoreBodies()) || IsInsideBuilding())
            return 0.0f;
        return weighted(kCompanionWeight, false, [&] { return ComputeVisibility(human) * kBodyWeight; });
    case OWdetectableType::Object:
        if (IsInsideBuilding())
            return 0.0f;
        return weighted(kObjectWeight, false, [&] {
            return ComputeVisibility(static_cast<OWElementObject*>(element)) * kObjectWeight;
        });
    case OWdetectableType::Soldier:
        if (!human->IsAbleToHelp() || IsInsideBuilding())
            return 0.0f;
        return weighted(kCompanionWeight, false, [&] { return ComputeVisibility(human) * kCompanionWeight; });
    case OWdetectableType::Partner:
    case OWdetectableType::Beggar:
        if (element->IsDead() || human->mbUnconscious || IsInsideBuilding())
            return 0.0f;
        return weighted(kCompanionWeight, false, [&] { return ComputeVisibility(human) * kCompanionWeight; });
    default: return 0.0f;
    }
}

// Sends the place of a half-noticed player character, not the character itself. The level tested
// is that of the ticks before, because RefreshDetectionOf adds the new gain only after its loop.
void OWElementActorNPC::HandlePredetection(OWDetectable& detectable, uint16_t increment,
                                           ZEList<OWStimulus>& out)
{
    const OWdetectableType type = detectable.mulType;
    if (type == OWdetectableType::Soldier || type == OWdetectableType::Partner ||
        type == OWdetectableType::Beggar)
        return;
    OWElement* element = detectable.mpElement;
    if (!IsPCElement(element) || static_cast<OWElementActorPC*>(element)->mpGuard)
        return;
    const bool sighting = increment != 0 && marraySuspectLevels[Index(type)] > kShadowThreshold;
    // Only the change from unseen to seen sends a stimulus. The mark falls again when the
    // increment or the level drops, and a later sighting can then send another.
    const bool before = detectable.mbShadowSeen;
    detectable.mbShadowSeen = sighting;
    if (before || !sighting)
        return;
    OWStimulus stimulus;
    stimulus.mType = OWstimulusType::EventSeesShadow;
    stimulus.mInfoKind = OWStimulus::InfoKind::Position;
    element->mSprite.GetPosition(stimulus.minfo.mPosition);
    out.InsertLast(stimulus);
}

// Turns a change in what is seen into a stimulus. True means that the entry has done its work and
// the caller must remove and delete it; enemies return false, because their loss from view has to
// be reported later.
bool OWElementActorNPC::HandleDetection(OWDetectable& detectable, bool seen, ZEList<OWStimulus>& out)
{
    OWElement* element = detectable.mpElement;
    if (seen && !detectable.mbDetected) {
        switch (detectable.mulType) {
        case OWdetectableType::Enemy:
            out.InsertLast(Sighting(OWstimulusType::EventView, element));
            detectable.mbDetected = true;
            // A camp 0 NPC that notices an unrevealed NPC as an enemy reveals it.
            if (IsNPCElement(element) && GetCamp() == 0 && element->mbBlip)
                element->RevealBlip();
            return false;
        case OWdetectableType::Body:
            out.InsertLast(Sighting(OWstimulusType::EventSeesbody, element));
            return true;
        case OWdetectableType::Object:
            out.InsertLast(
                Sighting(OWstimulusType::EventSeesobject, element, OWStimulus::InfoKind::OtherElement));
            return true;
        case OWdetectableType::Soldier:
            out.InsertLast(Sighting(OWstimulusType::EventSeesSoldier, element));
            return true;
        case OWdetectableType::Partner:
            out.InsertLast(Sighting(OWstimulusType::EventSeesCharly, element));
            return true;
        case OWdetectableType::Beggar:
            out.InsertLast(Sighting(OWstimulusType::EventSeesBeggar, element));
            return true;
        default: return false;
        }
    }
    // Comes only after an EventView, since mbDetected must be set, and clearing the mark keeps it
    // from being repeated on the next tick.
    if (detectable.mulType == OWdetectableType::Enemy && !seen && detectable.mbDetected) {
        out.InsertLast(Sighting(OWstimulusType::EventOutofview, element));
        detectable.mbDetected = false;
    }
    return false;
}

// The profile switch and the flag belong together. The calls in this file are made only while
// mbBlip is set, so the sprite is switched once.
void OWElementActorNPC::RevealBlip()
{
    mSprite.SwitchAlternateProfile();
    mbBlip = false;
}

// One tick of the senses: reveal, hearing, sight, and only then the brain's thoughts on what was
// seen.
void OWElementActorNPC::RefreshDetection()
{
    if (!IsActive() && !IsInsideBuilding())
        return;
    const uint32_t frame = CurrentFrame();
    // Adding the creation number spreads the periodic work over the frames: on frame 13, the NPC
    // with number 3 is at phase 16 and does its sixteenth-phase work, while number 4 waits for
    // frame 28.
    const auto phase = static_cast<uint16_t>(frame + (GetCreationNumber() & 0xFFFF));

    // This stands before the test for the dead and the unconscious, so they can still be revealed.
    if (mbBlip && (IsSoldierElement(this) || IsCivilian(GetKind())) && phase % 16 == 0)
        RevealBlipIfSeen();

    // Leaving here keeps the suspicion levels and their maximum as they were; nothing decays
    // meanwhile.
    if (IsDead() || mbUnconscious || mSprite.mPosture == OWposture::Tied)
        return;

    if (mpBrain && mpBrain->mState != OWaIState::Attacking && phase % 3 == 0) {
        ZEList<OWDetectable*>& enemies = marrayDetectables[Index(OWdetectableType::Enemy)];
        // A thought about what was heard may change the list: it is walked by index.
        for (unsigned int i = 0; i < enemies.Size(); ++i) {
            OWElement* element = enemies.Get(i)->mpElement;
            if (!IsPCElement(element))
                continue;
            auto* pc = static_cast<OWElementActorHuman*>(element);
            // The noise box is a cheap first test; the volume is worked out only for an NPC
            // standing inside it.
            if (pc->mboxNoise.IsInside(mSprite.mpointMapPosition))
                UpdateHearing(static_cast<uint8_t>(i), GetHearVolume(&pc->mNoise));
        }
    }

    // Both maxima are built anew by the calls to RefreshDetectionOf and must start from zero each
    // tick.
    muwMaxSuspectLevel = 0;
    muwMaxVisibility = 0;
    // Hearing may have set the brain thinking, so the test from the top is made again before sight
    // is rated.
    if (!IsActive() && !IsInsideBuilding())
        return;

    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    // The box is flattened by the view's vertical scale, to match distances on the map as it is
    // drawn.
    const ZEGeoVector2D half(reach, kZEGeoViewVerticalScale * reach);
    const ZEGeoBoundingBox2D box(mSprite.mpointMapPosition - half, mSprite.mpointMapPosition + half);
    ZEList<OWStimulus> stimuli;
    for (size_t t = 0; t < kDetectableTypeCount; ++t)
        RefreshDetectionOf(TypeAt(t), phase, frame, box, stimuli);
    if (muwMaxSuspectLevel == 0)
        mulMaxSuspectType = OWdetectableType::None;

    // The brain thinks only after all lists have been walked, because its thoughts may add or
    // delete detectables. Each stimulus is copied and removed before Think is called.
    while (stimuli.Size() != 0 && mpBrain) {
        const OWStimulus stimulus = stimuli.Get(0);
        stimuli.Delete(0);
        mpBrain->Think(stimulus);
    }
}

// The search that reveals a blip: a soldier of the gang's camp shows himself at once, anyone else when
// a player character in play sees him.
void OWElementActorNPC::RevealBlipIfSeen()
{
    if (IsSoldierElement(this) && GetCamp() == 0) {
        RevealBlip();
        return;
    }
    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    for (unsigned int i = 0; i < engine->marrayPCs.Size(); ++i) {
        const OWElementActorPC* pc = engine->marrayPCs.Get(i);
        if (pc->IsActive() && pc->mbPlayable && !pc->IsDead() && !pc->mbUnconscious && pc->SeesBlip(eye)) {
            RevealBlip();
            return;
        }
    }
}

// Rates every entry of one type, adds their joint gain to the type's single level, and hands
// entries to HandleDetection when that level is full or detection is instant. A dead enemy is
// dropped by the clean-up first, so it sends no EventOutofview.
void OWElementActorNPC::RefreshDetectionOf(OWdetectableType type, uint16_t phase, uint32_t frame,
                                           const ZEGeoBoundingBox2D& box, ZEList<OWStimulus>& stimuli)
{
    const size_t t = Index(type);
    CleanUpDetectables(type);
    ZEList<OWDetectable*>& list = marrayDetectables[t];
    uint16_t gain = 0;
    for (OWDetectable* detectable : list) {
        // An entry outside the box is skipped only if it was already invisible; one that was
        // visible must be rated once more so that its sighting can end. Inside a building the box
        // is not used at all.
        if (!(detectable->mfVisibility > 0.0f) && !IsInsideBuilding() &&
            !box.IsInside(detectable->mpElement->mSprite.mpointMapPosition)) {
            detectable->mbSeen = false;
            detectable->mfVisibility = 0.0f;
            continue;
        }
        const float v = ComputeVisibility(*detectable, phase);
        const float scale = mViewParameters.mbSharpSight ? kSharpIncrement : kIncrement;
        const auto increment = static_cast<uint16_t>(ZENarrow<int32_t>(v * scale));
        HandlePredetection(*detectable, increment, stimuli);
        // An enemy already detected adds nothing, so the level can decay while only known enemies
        // are in view. It still counts for the highest visibility below.
        if (!detectable->mbDetected)
            gain = static_cast<uint16_t>(gain + increment);
        muwMaxVisibility = std::max(muwMaxVisibility, increment);
        detectable->mbSeen = increment != 0;
        detectable->mfVisibility = v;
    }

    marraySuspectLevels[t] = static_cast<uint16_t>(marraySuspectLevels[t] + gain);
    // The lowest-numbered type with a gain wins and is kept until no suspicion is left, when
    // RefreshDetection sets it back to None.
    if (gain != 0 && static_cast<uint32_t>(mulMaxSuspectType) > static_cast<uint32_t>(type))
        mulMaxSuspectType = type;

    // A level of 980 with a gain of 20 reaches 1000 and triggers. All entries seen on this tick
    // are then announced together, however little each added, and the level starts again from
    // zero.
    if (marraySuspectLevels[t] > kMaxSuspectLevel || (InstantDetection(type) && gain != 0)) {
        marraySuspectLevels[t] = 0;
        for (unsigned int i = 0; i < list.Size();) {
            OWDetectable* detectable = list.Get(i);
            if (HandleDetection(*detectable, detectable->mbSeen, stimuli)) {
                list.Delete(i);
                delete detectable;
            } else {
                ++i;
            }
        }
    } else {
        // Below the threshold only lost sight is handled, so EventOutofview does not wait for the
        // level to fill.
        for (unsigned int i = 0; i < list.Size();) {
            OWDetectable* detectable = list.Get(i);
            if (!detectable->mbSeen && HandleDetection(*detectable, false, stimuli)) {
                list.Delete(i);
                delete detectable;
            } else {
                ++i;
            }
        }
    }

    // The test for zero keeps the unsigned level from wrapping round. The plain frame is used
    // here, not the phase, so NPCs lose their points on the same frames.
    if (gain == 0 && marraySuspectLevels[t] != 0 && frame % kDecayPeriod == 0)
        --marraySuspectLevels[t];
    // Types numbered above Object are left out of the overall maximum; their levels do not show as
    // suspicion.
    if (t <= Index(OWdetectableType::Object))
        muwMaxSuspectLevel = std::max(muwMaxSuspectLevel, marraySuspectLevels[t]);
}
