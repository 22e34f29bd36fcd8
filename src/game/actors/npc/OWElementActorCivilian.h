// A civilian: a man, a woman, an old man, a child, a beggar or a VIP, with the brain of a civilian. A
// beggar keeps ten groups of scrolls of the level and, each time it is paid, reveals the next group.
#pragma once

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWCampaignVocabulary.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class OWArtificialBonhomie;
struct OWCivilianProfile;

class OWElementActorCivilian : public OWElementActorNPC
{
public:
    static constexpr size_t kScrollGroupCount = 10;
    using ScrollGroups = std::array<std::vector<uint16_t>, kScrollGroupCount>;

    OWElementActorCivilian(bool blip, const OWCivilianProfile* profile);
    ~OWElementActorCivilian() override;

    void InitializeFromMissionStream(ZEFile& file) override;
    bool Serialize(ZEFile& file) override;

    // Instructions, orders and life.
    bool Instruct(OWSequenceElement* element) override;
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    void GetTransitionFlags(const OWSequenceElement* element, uint32_t& action, uint32_t& posture,
                            uint32_t& final) const override;
    OWorderResult Execute(OWOrder* order) override;
    OWpriority DeterminePriority(const OWSequenceElement* element) const override;
    int16_t GetMaxLifePoints() const override;
    // A civilian who carries a scroll for the level's story takes no harm.
    void GetWounded(uint32_t wound, OWElement* origin) override;
    void AddConcussionOfTheBrain(uint16_t amount, OWElement* origin) override;
    uint16_t GetConcussionHealingSpeed() const override;
    OWWeaponMaterial GetWeaponMaterial() const override;
    OWArmorMaterial GetArmorMaterial() const override;

    // The pointer.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;

    // What the civilian is.
    OWArtificialBonhomie& GetBonhomie() const { return *mpBonhomie; }
    bool IsChild() const;
    bool IsBeggar() const;
    bool IsCivilianVIP() const;
    // A beggar, or a civilian sitting as one.
    bool IsTrueOrFalseBeggar() const;
    uint32_t GetCamp() const override;
    uint32_t GetSpeechID() const override;

    // The beggar's scrolls. A scroll number that names no scroll of the level is never revealable.
    bool AreThereRevealableScrolls() const;
    bool ContainRevealableScrolls(uint32_t group) const;
    void RevealScrolls();
    void RevealScroll(uint16_t number);
    bool IsScrollRevealable(uint16_t number) const;
    void InitializeScrollIDFromMissionStream(ZEFile& file);

    std::unique_ptr<ScrollGroups> mpScrollGroups;   // a beggar's only
    uint32_t mulNextScrollGroup = 0;                // kScrollGroupCount when all are used
    const OWCivilianProfile* mpCivilianProfile;
    OWArtificialBonhomie* mpBonhomie;   // the brain, as a civilian's; owned through the NPC

private:
    std::unique_ptr<OWHumanStatus> mpOwnStatus;   // empty; handed to the human part
};
