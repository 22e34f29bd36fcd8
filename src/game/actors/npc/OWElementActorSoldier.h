// A soldier: an NPC of a camp with a profile, weapons, neighbours in a line, a guard stance, drink in
// him now and then, and the brain of a soldier. The level loader makes every soldier from its record of
// the mission file.
#pragma once

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>
#include <memory>

class OWArtificialMalignity;
struct OWSoldierProfile;

class OWElementActorSoldier : public OWElementActorNPC
{
public:
    // An apple's smell lasts a minute.
    static constexpr uint32_t kAppleSmellFrames = 1500;

    OWElementActorSoldier(bool blip, const OWSoldierProfile* profile);
    ~OWElementActorSoldier() override;

    void InitializeFromProtoStream(ZEFile& file) override;
    void InitializeFromMissionStream(ZEFile& file) override;
    bool Serialize(ZEFile& file) override;
    bool Hourglass() override;
    void Kill(OWElement* killer) override;
    // What his brain hears of a strike coming, and of a fight waiting before a door.
    void WarnForStrike(OWElementActorHuman* attacker) override;
    void SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                               OWElementActorHuman* enemy) override;
    void GetWounded(uint32_t wound, OWElement* origin) override;

    // Instructions and orders.
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    void GetTransitionFlags(const OWSequenceElement* element, uint32_t& action, uint32_t& posture,
                            uint32_t& final) const override;
    bool MakeActionTransition(OWSequenceElement* element, uint32_t flags) override;
    bool MakePostureTransition(OWSequenceElement* element, uint32_t flags) override;
    bool MakeFinalActionTransition(OWSequenceElement* element, uint32_t flags) override;
    OWorderResult Execute(OWOrder* order) override;
    OWpriority DeterminePriority(const OWSequenceElement* element) const override;
    bool PostProcessPath(OWSequenceElement* element) override;
    void SendCondolationCard(OWSequenceElement* element) override;

    // The pointer.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;

    // What the soldier is.
    OWArtificialMalignity& GetMalignity() const { return *mpMalignity; }
    const OWSoldierProfile* GetProfile() const;
    bool IsRider() const override;
    bool IsHeavy() const override;
    bool IsVIP() const override;
    bool IsAbleToFight() const override;
    bool IsAbleToHelp() const override;
    bool IsSoldierObservingSwordfight() const override;
    uint16_t GetFightingAbility() const override;
    uint16_t GetShootingAbility() const override;
    uint16_t GetEndurance() const override;
    int16_t GetMaxLifePoints() const override;
    // Thousandths of a concussion point healed each tick, the profile's.
    uint16_t GetConcussionHealingSpeed() const override;
    OWWeaponMaterial GetWeaponMaterial() const override;
    OWArmorMaterial GetArmorMaterial() const override;
    // His shield stops an arrow as often as its block says.
    bool IsHurtableByArrow(const OWElementArrow* arrow) const override;
    uint32_t GetCamp() const override;
    uint32_t GetSpeechID() const override;
    OWProfileRank GetRank() const;

    // Neighbours in a line formation; the Update forms keep both sides of each link.
    bool IsInLineFormation() const override;
    OWElementActorHuman* GetLeftCombatNeighbour() const override;
    OWElementActorHuman* GetRightCombatNeighbour() const override;
    void SetLeftCombatNeighbour(OWElementActorHuman* human);
    void SetRightCombatNeighbour(OWElementActorHuman* human);
    void UpdateLeftCombatNeighbour(OWElementActorHuman* human) override;
    void UpdateRightCombatNeighbour(OWElementActorHuman* human) override;

    // An apple that hit the soldier leaves its smell on him, which draws wasps.
    void SetAppleSmell(bool smell);
    bool HasAppleSmell() const { return mulAppleSmellFrames != 0; }
    void SetAttentiveMode(bool on, bool alternate);
    void SetOutlineColors();
    // A drunken soldier turns slowly, and slower still when he is nearly facing his way.
    void TurnDrunken();
    void UpdateShield() override;

    OWArtificialMalignity* mpMalignity;   // the brain, as a soldier's; owned through the NPC
    uint32_t mulAppleSmellFrames = 0;

private:
    bool TranslateWait(OWSequenceElement* element, OWcommand command);
    // A walk of the stance, or of a drunk who turns slowly; a seek walks the seek's way.
    OWorderResult WalkWith(OWOrder* order, OWanimation animation, OWmotionMethod method, float speed,
                           bool drunken = false);
    OWorderResult ExecuteTake(OWOrder* order);
    OWorderResult ExecuteAle(OWOrder* order);
    OWorderResult ExecuteWasp(OWOrder* order);
    // A charge on foot that strikes the enemy at its blow, and an arrow shot while leaning out.
    OWorderResult ExecuteCharge(OWOrder* order);
    OWorderResult ExecuteLeaningShot(OWOrder* order);
    void StaggerPath(OWSequenceElement* element);
    std::unique_ptr<OWHumanStatus> mpOwnStatus;   // built from the profile by the mission record
};
