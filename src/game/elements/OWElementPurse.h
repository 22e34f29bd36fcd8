// A purse of money thrown to the ground: it spills coins round itself, so that soldiers have several
// things to fight over. Taking it takes the coins that still lie about.
#pragma once

#include "game/elements/OWElementProjectile.h"

#include <cstdint>
#include <vector>

class OWElementCoin;

class OWElementPurse : public OWElementProjectile
{
public:
    static constexpr uint16_t kStartingCoins = 5;
    static constexpr uint16_t kCoinWorth = 10;
    // The coins fly from a little above the purse to points round it, in these direction sectors.
    static constexpr float kSpillHeight = 5.0f;
    static constexpr float kSpillDistance = 25.0f;
    static constexpr uint16_t kSpillDirections[] = {2, 6, 10, 14};
    static constexpr float kCoinRise = 1.0f;
    static constexpr float kCoinGravity = 0.1f;

    explicit OWElementPurse(OWElementActorHuman* thrower = nullptr);
    ~OWElementPurse() override;

    bool Serialize(ZEFile& file) override;
    // Takes the spilled coins off the map; answers what they were worth.
    uint16_t HasBeenTaken();

    uint16_t muwCoins = kStartingCoins;   // the money in the purse
    std::vector<OWElementCoin*> mCoins;   // the engine's

protected:
    bool Land() override;
    OWnoiseType GetLandingNoise() const override;

private:
    void SpillCoin(uint16_t direction);
};
