// A soldier: an NPC of a camp with a rank, weapons, a company and the brain of a soldier.
#pragma once

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>

class OWArtificialMalignity;
struct OWSoldierProfile;

class OWElementActorSoldier : public OWElementActorNPC
{
public:
    OWElementActorSoldier(bool blip, const OWSoldierProfile* profile);
    ~OWElementActorSoldier() override;

    static OWElementActorSoldier* CreateFromMissionStream(ZEFile& file);
    bool Serialize(ZEFile& file) override;

    OWArtificialMalignity& GetMalignity() const { return *mpMalignity; }
    const OWSoldierProfile* GetProfile() const { return mpProfile; }
    bool IsRider() const override;
    bool IsHeavy() const override;
    bool IsVIP() const override;
    uint32_t GetCamp() const override;
    uint32_t GetSpeechID() const override;
    OWProfileRank GetRank() const;
    // The abilities of the soldier's profile.
    uint16_t GetFightingAbility() const override;
    uint16_t GetShootingAbility() const override;
    uint16_t GetEndurance() const override;
    uint16_t GetConcussionHealingSpeed() const override;
    // An apple that hit the soldier leaves its smell on him, which draws wasps.
    void SetAppleSmell(bool smell);
    bool HasAppleSmell() const;

    const OWSoldierProfile* mpProfile;
    OWArtificialMalignity* mpMalignity;   // the brain, as a soldier's; owned through the NPC
    uint16_t muwCompanyNumber = 0;
};
