// One wasp of a nest: it circles over the nest until it finds a soldier to sting, flies to him, stings
// and circles his head until he is rid of it.
#pragma once

#include "game/elements/OWElementProjectile.h"

#include <cstdint>

class OWElementActorSoldier;
class OWElementWaspNest;

class OWElementWasp : public OWElementProjectile
{
public:
    static constexpr float kCircleHeight = 20.0f;
    static constexpr float kCircleRadius = 8.0f;
    static constexpr uint16_t kCircleTicks = 16;   // a round
    static constexpr uint32_t kSearchPeriod = 8;
    static constexpr float kSearchDistance = 150.0f;
    static constexpr float kAppleSearchDistance = 300.0f;
    static constexpr float kSpeed = 8.0f;
    static constexpr float kStingDistance = 10.0f;
    static constexpr uint16_t kStingTicks = 500;

    explicit OWElementWasp(OWElementWaspNest* nest = nullptr);
    ~OWElementWasp() override;

    bool Hourglass() override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    bool Serialize(ZEFile& file) override;

    OWElementWaspNest* mpNest;
    bool mbStinging = false;
    uint16_t muwTicks = 0;

private:
    bool Qualifies(const OWElementActorSoldier& soldier, float reach) const;
    OWElementActorSoldier* FindVictim() const;
    void LetGo();
    void MoveTo(const ZEGeoPoint3D& point);
    ZEGeoPoint3D Circle(const ZEGeoPoint3D& centre) const;
};
