// The actors' yard as a battlefield: soldiers of both camps with swords, bows and shields as a test
// asks, filed by the engine as the level files them, with real soldier brains that see far enough.
#pragma once

#include "CombatLevel.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/profiles/OWSoldierProfile.h"

#include <memory>
#include <vector>

class BattleYard : public CombatLevel
{
protected:
    // The open ground east of the wall, south of the rock.
    static constexpr float kFieldX = 460.0f;
    static constexpr float kFieldY = 330.0f;
    static constexpr uint16_t kSight = 700;

    void SetUp() override;
    void TearDown() override;

    // A soldier of the camp at the point, facing the sector, with a profile of his own.
    OWElementActorSoldier* Soldier(const ZEGeoPoint2D& at, uint32_t camp, uint16_t facing = 0);
    OWSoldierProfile& Profile(OWElementActorSoldier* soldier);
    // Takes everybody off the field, as the next case of a table starts afresh.
    void ClearField();
    OWArtificialMalignity& Brain(OWElementActorSoldier* soldier) { return soldier->GetMalignity(); }
    void GiveShield(OWElementActorSoldier* soldier);
    // Puts two humans in a swordfight with each other, the first opponent of each.
    static void Engage(OWElementActorHuman* a, OWElementActorHuman* b);
    // What the brain wrote in its log of that kind, oldest first.
    static std::vector<uint16_t> Logged(const OWArtificialIntelligence& brain, OWlogLineType type);
    // The commands of the elements the soldier has waiting in the sequence manager, oldest first.
    std::vector<OWcommand> Queued(const OWElement* owner) const;
    OWposition At(const ZEGeoPoint2D& point) const;

    std::vector<std::unique_ptr<OWSoldierProfile>> mlistProfiles;
    OWHtHWeaponProfile mShieldSword = GangSword();
};
