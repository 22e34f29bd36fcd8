// An arrow, shot in an arc or straight. It wounds the humans and sets off the targets it meets, and one
// that lands lies there to be picked up again.
#pragma once

#include "game/elements/OWElementProjectile.h"

#include <cstdint>

class OWElementArrow : public OWElementProjectile
{
public:
    enum class ShotKind : uint8_t
    {
        Direct = 0,
        Arcing = 1,
    };

    static constexpr float kDirectGravityFactor = 0.1f;
    // Soldiers of the other side this near a landed arrow learn of it.
    static constexpr float kWarningDistance = 50.0f;

    explicit OWElementArrow(OWElementActorHuman* shooter = nullptr);
    ~OWElementArrow() override;

    bool Hourglass() override;
    bool Serialize(ZEFile& file) override;
    float GetGravityFactor() const override;

    ShotKind mubShotKind = ShotKind::Arcing;
    uint16_t muwWound = 0;

protected:
    bool HitsOnTheWay() const override { return true; }
    OWtargetFilter GetTargetFilter() const override;
    OWcommand GetTargetCommand() const override { return OWcommand::ActivateByArrow; }
    bool HitHuman(OWElementActorHuman& human) override;
    void InformVictim(OWElementActorNPC& victim) override;
    bool Land() override;
};
