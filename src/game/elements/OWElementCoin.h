// A gold coin thrown to the ground: every NPC may see it, and soldiers go for it.
#pragma once

#include "game/elements/OWElementProjectile.h"

class OWElementCoin : public OWElementProjectile
{
public:
    explicit OWElementCoin(OWElementActorHuman* thrower = nullptr);
    ~OWElementCoin() override;

protected:
    bool Land() override;
    OWnoiseType GetLandingNoise() const override;
};
