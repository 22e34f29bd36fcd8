// A stone thrown at an NPC: it knocks out whom it hits, unless he is too heavy, mounted or of rank.
#pragma once

#include "game/elements/OWElementProjectile.h"

class OWElementStone : public OWElementProjectile
{
public:
    static constexpr uint16_t kConcussion = 100;

    explicit OWElementStone(OWElementActorHuman* thrower = nullptr);
    ~OWElementStone() override;

protected:
    bool HitsOnTheWay() const override { return true; }
    bool IsCandidate(const OWElementActorHuman& human) const override;
    OWtargetFilter GetTargetFilter() const override;
    OWcommand GetTargetCommand() const override { return OWcommand::ActivateByStone; }
    bool HitHuman(OWElementActorHuman& human) override;
    void InformVictim(OWElementActorNPC& victim) override;
};
