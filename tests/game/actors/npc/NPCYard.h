// Soldiers and civilians of real kinds, with their real brains, on the actors' yard: each is made from
// a profile of the test's own, as the level makes it from its mission record.
#pragma once

#include "ActorLevel.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWSoldierProfile.h"

#include <initializer_list>
#include <vector>

class NPCYard : public ActorLevel
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of three frames, the middle one the action frame, for the orders of the animations.
    void AddOrderRows(std::initializer_list<OWanimation> animations);

    OWElementActorCivilian* Civilian(const OWCivilianProfile& profile, const ZEGeoPoint2D& at);
    OWElementActorSoldier* Soldier(const OWSoldierProfile& profile, const ZEGeoPoint2D& at);
    // The remarks the brain set out to say, oldest first.
    static std::vector<uint16_t> Said(const OWArtificialIntelligence& brain);
    // World ticks of the NPCs alone, and of the sequences they launch.
    void Ticks(int count);

    static OWCivilianProfile MakeCivilian(OWcivilianType type, OWattitude attitude);
    static OWSoldierProfile MakeSoldier(bool hostile, bool vip = false);

    OWCivilianProfile mHostileMan = MakeCivilian(OWcivilianType::Man, OWattitude::Hostile);
    OWCivilianProfile mFriendlyWoman = MakeCivilian(OWcivilianType::Woman, OWattitude::Friendly);
    OWCivilianProfile mChild = MakeCivilian(OWcivilianType::Child, OWattitude::Hostile);
    OWCivilianProfile mBeggar = MakeCivilian(OWcivilianType::Beggar, OWattitude::Hostile);
    OWCivilianProfile mVip = MakeCivilian(OWcivilianType::Vip, OWattitude::Friendly);
    OWSoldierProfile mGuard = MakeSoldier(true);
    OWSoldierProfile mRoyalist = MakeSoldier(false);
    OWSoldierProfile mGeneral = MakeSoldier(true, true);
};
