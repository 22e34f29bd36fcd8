// A jug of ale put down by a player character for the soldiers to find; whoever drinks it takes it off
// the map. It keeps walkers a little away.
#pragma once

#include "game/elements/OWElementObject.h"

class OWElementAle : public OWElementObject
{
public:
    OWElementAle();
    ~OWElementAle() override;

    float GetRadius() const override;

    static constexpr float kRadius = 5.0f;
};
