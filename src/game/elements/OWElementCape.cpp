/*
 * Makes a cape whose landing returns false without running the base landing.
 */
#include "game/elements/OWElementCape.h"

OWElementCape::OWElementCape(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Cape, OWaction::None, thrower)
{}

OWElementCape::~OWElementCape() = default;

bool OWElementCape::Land()
{
    return false;
}
