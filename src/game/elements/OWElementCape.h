// A coat worn by a player character in disguise; one that falls is gone.
#pragma once

#include "game/elements/OWElementProjectile.h"

class OWElementCape : public OWElementProjectile
{
public:
    explicit OWElementCape(OWElementActorHuman* thrower = nullptr);
    ~OWElementCape() override;

protected:
    bool Land() override;
};
