// An apple thrown at an NPC: a soldier it hits smells of apple, and wasps like that.
#pragma once

#include "game/elements/OWElementProjectile.h"

class OWElementApple : public OWElementProjectile
{
public:
    explicit OWElementApple(OWElementActorHuman* thrower = nullptr);
    ~OWElementApple() override;

protected:
    bool HitsOnTheWay() const override { return true; }
    bool IsCandidate(const OWElementActorHuman& human) const override;
    OWtargetFilter GetTargetFilter() const override;
    OWcommand GetTargetCommand() const override { return OWcommand::ActivateByApple; }
    bool HitHuman(OWElementActorHuman& human) override;
    void InformVictim(OWElementActorNPC& victim) override;
    bool Land() override;
};
