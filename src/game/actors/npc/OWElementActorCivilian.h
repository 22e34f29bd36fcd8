// A civilian: a man, a woman, an old man, a child, a beggar or a VIP, with the brain of a civilian.
#pragma once

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>

class OWArtificialBonhomie;
struct OWCivilianProfile;

class OWElementActorCivilian : public OWElementActorNPC
{
public:
    OWElementActorCivilian(bool blip, const OWCivilianProfile* profile);
    ~OWElementActorCivilian() override;

    static OWElementActorCivilian* CreateFromMissionStream(ZEFile& file);
    bool Serialize(ZEFile& file) override;

    OWArtificialBonhomie& GetBonhomie() const { return *mpBonhomie; }
    OWcivilianType GetCivilianType() const;
    bool IsCivilianVIP() const;
    bool IsTrueOrFalseBeggar() const;
    uint32_t GetSpeechID() const override;

    const OWCivilianProfile* mpProfile;
    OWArtificialBonhomie* mpBonhomie;   // the brain, as a civilian's; owned through the NPC
};
