/*
 * Flies as a projectile that makes a noise when it leaves, damages the humans it can hurt and
 * warns soldiers near the spot where it lands. Damage goes out as a sequence element, while
 * victims and bystanders learn of the arrow through the same stimulus with different positions.
 * The flight and the landing themselves come from the projectile base, which each override calls.
 */
#include "game/elements/OWElementArrow.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "zelibng/files/ZERecord.h"

OWElementArrow::OWElementArrow(OWElementActorHuman* shooter)
    : OWElementProjectile(OWobjectType::Arrow, OWaction::Bow, shooter)
{}

OWElementArrow::~OWElementArrow() = default;

float OWElementArrow::GetGravityFactor() const
{
    return mubShotKind == ShotKind::Direct ? kDirectGravityFactor : OWElementProjectile::GetGravityFactor();
}

bool OWElementArrow::Hourglass()
{
    // The whistle of the shot, on its first tick in the air.
    const bool leaving = mubPhase == Phase::Flying && mbActive && muwCursorEntry == 0 && muwCursorTick == 0 &&
                         !OWSprite::IsWorldFrozen();
    // The leaving test is taken before this call, because the base tick can move the phase and
    // cursor on and the first tick could then no longer be told.
    const bool alive = OWElementProjectile::Hourglass();
    if (leaving) {
        OWposition where;
        mSprite.GetPosition(where);
        OWElementActorNPC::Noise(OWnoiseType::Arrow, where, mSprite.mpoint3DPosition.z, mpThrower);
    }
    return alive;
}

OWtargetFilter OWElementArrow::GetTargetFilter() const
{
    return OWtargetFilter::Arrow;
}

bool OWElementArrow::HitHuman(OWElementActorHuman& human)
{
    if (!human.IsHurtableByArrow(this))
        return true;
    LaunchElement(new OWSequenceElementDamage(1, OWcommand::ArrowDamage, &human, mpThrower, this, muwWound));
    return false;
}

void OWElementArrow::InformVictim(OWElementActorNPC& victim)
{
    Think(victim, OWstimulusType::EventGetArrow, &mThrownFrom, nullptr);
}

bool OWElementArrow::Land()
{
    if (!OWElementProjectile::Land())
        return false;
    // A landed arrow counts as a single one.
    muwQuantity = 1;
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return true;
    // With no thrower the camp falls back to 0, so soldiers whose camp is 0 get no warning then.
    const uint32_t shooterCamp = mpThrower != nullptr ? mpThrower->GetCamp() : 0;
    for (OWElementActorSoldier* soldier : engine->marraySoldiers)
        if (soldier->IsActive() && soldier->GetCamp() != shooterCamp &&
            GroundDistance(soldier->mSprite.mpoint3DPosition, mLandingPoint) <= kWarningDistance)
            Think(*soldier, OWstimulusType::EventGetArrow, &mLanding, nullptr);
    return true;
}

bool OWElementArrow::Serialize(ZEFile& file)
{
    // The base fields come first in the record, so the order here is part of the file layout.
    if (!OWElementProjectile::Serialize(file))
        return false;
    return ZERecord(file, "OWElementArrow").Field(mubShotKind).Field(muwWound).Succeeded();
}
