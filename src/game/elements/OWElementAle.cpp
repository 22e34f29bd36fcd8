/*
 * Builds the ale object and gives it a fixed radius.
 */
#include "game/elements/OWElementAle.h"

OWElementAle::OWElementAle() : OWElementObject(OWobjectType::Ale, OWaction::Ale, false) {}

OWElementAle::~OWElementAle() = default;

float OWElementAle::GetRadius() const
{
    return kRadius;
}
