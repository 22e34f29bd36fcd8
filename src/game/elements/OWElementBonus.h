// A bonus on the map: ammunition, food, an amulet, ransom, a blazon or a relic, worth its quantity.
#pragma once

#include "game/elements/OWElementObject.h"

#include <cstdint>

class ZEFile;

class OWElementBonus : public OWElementObject
{
public:
    // The bonus of an action's ammunition, or of an object type; both are copies of their prototype.
    OWElementBonus(OWaction action, bool blip, uint16_t quantity);
    OWElementBonus(OWobjectType type, bool blip, uint16_t quantity);
    ~OWElementBonus() override;
    // One record of the mission's bonus chunk; an item code that is no bonus is fatal.
    static OWElementBonus* CreateBonusFromMissionStream(ZEFile& file);

    bool IsRelic() const;
    // A blazon is worth its quantity in blazons.
    bool IsBlazon() const { return mObjectType == OWobjectType::BonusBlazon; }
};
