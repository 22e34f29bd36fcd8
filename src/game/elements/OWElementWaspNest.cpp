/*
 * Turns a thrown nest into a short-lived source of trouble once it comes down. Land starts the
 * life counter, releases the wasps and panics civilians nearby; Hourglass leaves the flight to the
 * projectile class and counts the life down when the phase is Lying. The wasps keep a pointer to
 * the nest and circle its landing point.
 */
#include "game/elements/OWElementWaspNest.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWAIVocabulary.h"
#include "game/elements/OWElementWasp.h"
#include "game/level/OWEngine.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr OWremark kWaspsRemark = static_cast<OWremark>(93);

}   // namespace

OWElementWaspNest::OWElementWaspNest(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::WaspNest, OWaction::Wasp, thrower)
{}

OWElementWaspNest::~OWElementWaspNest() = default;

bool OWElementWaspNest::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

bool OWElementWaspNest::Land()
{
    // A nest lets its wasps out wherever it falls.
    const OWnoiseType noise = GetLandingNoise();
    MakeLandingNoise(noise);
    muwTicksLeft = kLifeTicks;
    OWEngine* engine = OWEngine::mpEngine;
    // Without an engine the landing still counts, but no wasp is released and nobody panics.
    if (engine == nullptr)
        return true;
    for (uint16_t i = 0; i < kWaspCount; ++i) {
        auto* wasp = new OWElementWasp(this);
        wasp->Create(true);
        // The wasp takes over the nest's place before it joins the engine's elements.
        wasp->CopyPositionMapEtc(*this, false);
        engine->AddElement(wasp, false, true);
    }
    for (OWElementActorNPC* npc : engine->marrayNPCs) {
        // A civilian exactly 150 away still panics, as the test is strict.
        if (npc->GetKind() != OWelementKind::Civilian || !npc->IsActive() || npc->IsDead() ||
            GroundDistance(npc->mSprite.mpoint3DPosition, mLandingPoint) > kPanicDistance)
            continue;
        if (npc->mpBrain)
            npc->GetBrain().Say(kWaspsRemark, 0);
        Think(*npc, OWstimulusType::EventPanic, &mLanding, nullptr);
    }
    return true;
}

bool OWElementWaspNest::Hourglass()
{
    if (mubPhase != Phase::Lying)
        return OWElementProjectile::Hourglass();
    // A nest on the ground flies no more: it ticks as an object, past the projectile's flight.
    OWElementObject::Hourglass();   // NOLINT(bugprone-parent-virtual-call)
    if (!mbActive || OWSprite::IsWorldFrozen())
        return mbActive;
    // The check keeps a counter already at zero from wrapping to 65535. The tick that takes it
    // from 1 to 0 returns false.
    if (muwTicksLeft > 0)
        --muwTicksLeft;
    return muwTicksLeft > 0;
}

bool OWElementWaspNest::Serialize(ZEFile& file)
{
    if (!OWElementProjectile::Serialize(file))
        return false;
    return ZERecord(file, "OWElementWaspNest").Field(muwTicksLeft).Succeeded();
}
