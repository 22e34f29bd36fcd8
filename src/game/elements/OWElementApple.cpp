/*
 * Throws an apple that only NPCs are candidates for, and only soldiers react to it: one takes on
 * the smell and gets the apple stimulus.
 */
#include "game/elements/OWElementApple.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/core/OWAIVocabulary.h"

OWElementApple::OWElementApple(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Apple, OWaction::Apple, thrower)
{}

OWElementApple::~OWElementApple() = default;

bool OWElementApple::IsCandidate(const OWElementActorHuman& human) const
{
    return IsNPC(human.GetKind());
}

OWtargetFilter OWElementApple::GetTargetFilter() const
{
    return OWtargetFilter::Apple;
}

bool OWElementApple::HitHuman(OWElementActorHuman& human)
{
    // IsCandidate admits other NPCs too, so this kind check is what makes the downcast valid.
    if (human.GetKind() == OWelementKind::Soldier)
        static_cast<OWElementActorSoldier&>(human).SetAppleSmell(true);
    return false;
}

void OWElementApple::InformVictim(OWElementActorNPC& victim)
{
    if (victim.GetKind() == OWelementKind::Soldier)
        Think(victim, OWstimulusType::EventApple, &mThrownFrom, nullptr);
}

bool OWElementApple::Land()
{
    // An apple that falls is lost.
    OWElementProjectile::Land();
    // The base landing still runs for its effects, but its result is dropped.
    return false;
}
