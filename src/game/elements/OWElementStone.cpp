/*
 * Supplies the stone's answers to the general projectile code: whom it can strike, which targets
 * it sets off and what a hit does. Flight and landing stay with OWElementProjectile.
 */
#include "game/elements/OWElementStone.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWAIVocabulary.h"
#include "game/sequences/OWSequenceElementDamage.h"

OWElementStone::OWElementStone(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Stone, OWaction::Stone, thrower)
{}

OWElementStone::~OWElementStone() = default;

// Player characters are passed over; only NPC kinds can be struck.
bool OWElementStone::IsCandidate(const OWElementActorHuman& human) const
{
    return IsNPC(human.GetKind());
}

OWtargetFilter OWElementStone::GetTargetFilter() const
{
    return OWtargetFilter::Stone;
}

bool OWElementStone::HitHuman(OWElementActorHuman& human)
{
    // Heavy, mounted and VIP humans get no damage element at all, and the answer is false for them
    // as for the others.
    if (!human.IsHeavy() && !human.IsRider() && !human.IsVIP())
        LaunchElement(new OWSequenceElementDamage(1, OWcommand::StoneDamage, &human, mpThrower,
                                                  static_cast<uint16_t>(0), kConcussion));
    return false;
}

void OWElementStone::InformVictim(OWElementActorNPC& victim)
{
    // Only those the stone left conscious know what hit them.
    if (!victim.mbUnconscious && !victim.IsDead())
        Think(victim, OWstimulusType::EventStone, &mThrownFrom, nullptr);
}
