/*
 * Throws a coin that becomes a detectable object for the NPCs once the base landing has succeeded,
 * and that names no noise for its landing.
 */
#include "game/elements/OWElementCoin.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWSenseVocabulary.h"

OWElementCoin::OWElementCoin(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Coin, OWaction::None, thrower)
{}

OWElementCoin::~OWElementCoin() = default;

bool OWElementCoin::Land()
{
    if (!OWElementProjectile::Land())
        return false;
    OWElementActorNPC::AddDetectableForAllNPC(this, OWdetectableType::Object);
    return true;
}

OWnoiseType OWElementCoin::GetLandingNoise() const
{
    return OWnoiseType::None;
}
