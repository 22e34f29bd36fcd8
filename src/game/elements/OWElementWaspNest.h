// A wasps' nest thrown to the ground: it lets out its wasps, which go for the soldiers, and sends the
// civilians running. It cannot be picked up again.
#pragma once

#include "game/elements/OWElementProjectile.h"

#include <cstdint>

class OWElementWaspNest : public OWElementProjectile
{
public:
    static constexpr uint16_t kWaspCount = 5;
    static constexpr uint16_t kLifeTicks = 250;
    static constexpr float kPanicDistance = 150.0f;

    explicit OWElementWaspNest(OWElementActorHuman* thrower = nullptr);
    ~OWElementWaspNest() override;

    bool Hourglass() override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    bool Serialize(ZEFile& file) override;

    uint16_t muwTicksLeft = kLifeTicks;

protected:
    bool Land() override;
};
