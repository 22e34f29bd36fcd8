// A net thrown over people: where it can spread it catches, once, everybody standing under it, and lays
// them down until somebody takes it off. Where it cannot spread it lies folded.
#pragma once

#include "game/elements/OWElementProjectile.h"
#include "zelibng/containers/ZEList.h"

class OWElementNet : public OWElementProjectile
{
public:
    static constexpr float kSpreadRadius = 35.0f;
    // The ground must be this flat, and the net's edge free, for it to spread.
    static constexpr float kFlatGroundNormal = 0.8f;
    static constexpr float kSpreadTestHeight = 10.0f;
    static constexpr uint16_t kSpreadTestPoints = 8;

    explicit OWElementNet(OWElementActorHuman* thrower = nullptr);
    ~OWElementNet() override;

    bool Hourglass() override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    float GetRadius() const override;
    OWframeProgression GetProgression() const override;
    bool Serialize(ZEFile& file) override;

    // Decides, once the flight is known, whether the net will spread where it lands.
    void InitializeTrajectory();
    bool IsSpread() const { return mubPhase == Phase::Lying && !mbCannotSpread; }
    // Whether a human may be caught by a spread net.
    static bool CanBeCaught(const OWElementActorHuman& human);

    bool mbCannotSpread = false;
    ZEList<OWElementActorHuman*> mlistVictims;

protected:
    bool Land() override;
    OWnoiseType GetLandingNoise() const override;

private:
    void Catch(OWElementActorHuman& human);
    void ReleaseVictims();
};
