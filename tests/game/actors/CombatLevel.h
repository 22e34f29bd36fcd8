// The actors' yard, with fighters: soldiers whose sprite has every row a fight plays, a sword and a bow
// from the sample weapon table, and their own soldier profile.
#pragma once

#include "ActorLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/profiles/OWBowProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWSequenceElementDamage.h"

class CombatLevel : public ActorLevel
{
protected:
    void SetUp() override;

    void TearDown() override;

    // A soldier of the camp at the point, facing the sector, with the gang sword and 100 life.
    OWElementActorSoldier* Fighter(const ZEGeoPoint2D& at, uint16_t facing = 0, uint32_t camp = 1);
    // A world tick that also flies the projectiles.
    void TickAll();
    bool RunAllUntil(const std::function<bool()>& done, int ticks = kPatience);
    void GiveBow(OWElementActorHuman& human);
    // Launches the damage, as the projectiles, the engine and the strikes launch it.
    void Hurt(OWSequenceElementDamage* damage) { Launch(damage); }

    // The gang sword of the sample table, and a bow with the sample's direct shot and no long shot.
    static OWHtHWeaponProfile GangSword();
    static OWBowProfile SampleBow();

    OWHtHWeaponProfile mSword = GangSword();
    OWBowProfile mBow = SampleBow();
    OWSoldierProfile mProfiles[2];   // of camps 0 and 1
};
