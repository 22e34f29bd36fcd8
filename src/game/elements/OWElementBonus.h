// A bonus on the map: ammunition, food, an amulet, ransom, a blazon or a relic, worth its quantity.
#pragma once

#include "game/elements/OWElementObject.h"

#include <cstdint>

class OWElementBonus : public OWElementObject
{
public:
    OWElementBonus(OWaction action, bool blip, uint16_t quantity);
    OWElementBonus(OWobjectType type, bool blip, uint16_t quantity);
    ~OWElementBonus() override;
    // Reads a bonus of the mission file.
    static OWElementBonus* CreateBonusFromMissionStream(ZEFile& file);

    bool Serialize(ZEFile& file) override;

    bool IsRelic() const;
};
