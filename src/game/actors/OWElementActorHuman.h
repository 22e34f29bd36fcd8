// A man or a woman: an actor with life, wounds, weapons, a swordfight and noise of its own. The kinds
// of human are the player characters, the soldiers and the civilians.
#pragma once

#include "game/actors/OWElementActor.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWGameVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/sight/OWnoise.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <cstdint>
#include <memory>

#include "game/actors/OWHumanStatus.h"

class OWBow;
class OWElementActorHuman;
class OWElementArrow;
class OWElementNet;
class OWLineJump;
class OWSequenceElementDamage;
class OWElementActorPC;
class OWLine;
class OWRepulsivePoint;
class OWSightObstacle;
class OWSword;

// One adversary in a swordfight, and the line of the fight table on this human's side.
struct OWSwordfightOpponent
{
    OWElementActorHuman* mpOpponent = nullptr;
    OWLine* mpLine = nullptr;
};

class OWElementActorHuman : public OWElementActor
{
public:
    OWElementActorHuman(OWelementKind kind, bool blip, OWHumanStatus* status);
    ~OWElementActorHuman() override;

    bool Hourglass() override;
    // Takes what a human out of order still may, and damage without waiting.
    bool Instruct(OWSequenceElement* element) override;
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    void SendCondolationCard(OWSequenceElement* element) override;
    OWorderResult Execute(OWOrder* order) override;
    void SetPosture(OWposture posture) override;
    bool Serialize(ZEFile& file) override;
    bool CheckSequenceElementValidity(const OWSequenceElement* element, bool askDistance) const override;
    void GetRepulsiveObjects(OWrepulsiveObjects& objects) const override;
    bool IsCarried() const override { return mpCarrier != nullptr; }
    uint16_t GetAnimalSize() const override;

    // What a human must put away or get up from before an element starts.
    void GetTransitionFlags(const OWSequenceElement* element, uint32_t& action, uint32_t& posture,
                            uint32_t& final) const override;
    bool MakeActionTransition(OWSequenceElement* element, uint32_t flags) override;
    bool MakePostureTransition(OWSequenceElement* element, uint32_t flags) override;

    // What a human is.
    virtual bool IsRider() const;
    virtual bool IsHeavy() const;
    virtual bool IsVIP() const;
    virtual bool IsTarlen() const;
    virtual bool IsAbleToFight() const;
    virtual bool IsAbleToHelp() const;
    virtual bool IsInLineFormation() const;
    virtual bool IsSoldierObservingSwordfight() const;
    bool IsInsideBuilding() const;
    // Adds life points, up to full life.
    void Heal(int16_t points);
    virtual int16_t GetLifePoints() const;
    virtual int16_t GetMaxLifePoints() const;
    bool IsDead() const override;
    // Dead, unconscious, netted, carried or tied, or a player character in a coma.
    bool IsOutOfOrder() const;
    // Stores the life as it stands: no death, no titbit. The kinds keep the life.
    virtual void StoreLifePoints(int16_t points);
    virtual void SetConcussionOfTheBrain(uint16_t value, OWElement* origin, bool forced);
    // Wounds and life, which each kind of human refines.
    virtual void SetLifePoints(int32_t points, OWElement* origin, bool forced);
    virtual void GetWounded(uint32_t wound, OWElement* origin);

    // Abilities and ammunition.
    virtual uint16_t GetFightingAbility() const;
    virtual uint16_t GetShootingAbility() const;
    virtual uint16_t GetEndurance() const;
    virtual uint8_t GetBloodAlcohol() const;
    virtual uint16_t GetAmmoAmount(OWaction action) const;
    virtual void SetAmmoAmount(OWaction action, uint16_t amount);
    virtual void IncreaseAmmoAmount(OWaction action, uint16_t amount);
    // With speak, a character left with none says so.
    virtual void DecreaseAmmoAmount(OWaction action, uint16_t amount, bool speak);

    // Speech.
    virtual void HeroSpeaking(OWheroSpeech speech, uint16_t flags, uint16_t variant);
    virtual void SayOuch();
    // A strike of the attacker is about to land on this human.
    virtual void WarnForStrike(OWElementActorHuman* attacker);
    // The wait, the run to the position, the turn and the fight with the enemy.
    virtual void SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                                       OWElementActorHuman* enemy);

    // The pointer: a body that the player character may pick up.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;

    // Points of the body, for sight, aim and marks.
    ZEGeoPoint3D ComputeEyesPoint() const;
    ZEGeoPoint3D ComputeDetectionPoint() const;
    ZEGeoPoint3D ComputeHandPoint() const;
    ZEGeoPoint3D ComputeBowPoint() const;
    ZEGeoPoint3D ComputeBeltPoint() const;
    ZEGeoPoint3D ComputeStarsPoint() const;
    // The eyes in a posture; the hand in the frame of an animation's row for a direction and posture;
    // the bow for a kind of shot and a direction.
    ZEGeoPoint3D ComputeEyesPoint(OWposture posture) const;
    ZEGeoPoint3D ComputeHandPoint(uint16_t direction, OWanimation animation, OWposture posture) const;
    ZEGeoPoint3D ComputeBowPoint(OWBowShootType kind, uint16_t direction) const;
    // The hand in the current frame, at a height above the feet; kTableHandHeight for the posture's.
    ZEGeoPoint3D ComputeHandPoint(float height) const;
    static constexpr float kTableHandHeight = -666.0f;

    // Life, blows and weapons: what the kinds override and the brains, the engine and the player
    // characters call. The bool of the two setters means forced: it passes mbInvulnerable.
    void Kill(OWElement* killer) override;
    virtual void AddConcussionOfTheBrain(uint16_t amount, OWElement* origin);
    // Thousandths of a concussion point healed each tick.
    virtual uint16_t GetConcussionHealingSpeed() const;
    virtual void AddExperience(OWSkillName skill, uint32_t points);
    // A player character's capacity; an NPC's fighting or shooting ability.
    uint16_t GetSkill(OWSkillName skill) const;
    virtual OWWeaponMaterial GetWeaponMaterial() const;
    virtual OWArmorMaterial GetArmorMaterial() const;
    bool IsDown() const;
    bool IsArmed() const;
    bool CanHaveUnconsciousStars() const;
    // Healing, exhaustion, the fight's distance, the shield and what damage left undone, each tick.
    void CombatHourglass();
    void HealConcussion();
    void Tire();
    void Settle();
    void SheatheWhenIdle();
    // A damage or collapse current, postponed or about to be launched.
    bool HasDamageUnderWay() const;
    // Launches a plain command for this human.
    void LaunchCommand(OWcommand command, OWpriority priority);

    // Damage.
    void ApplyDamage(OWSequenceElementDamage* damage);
    void CheckIfViolationOfInternationalWar(OWElement* origin);
    // The translations of damage only append orders.
    virtual void TranslateDamage(OWSequenceElementDamage* damage);
    // Flags 1: the blow stuns.
    virtual void TranslateSwordDamage(OWSequenceElementDamage* damage, uint32_t flags);
    virtual void TranslateArrowDamage(OWSequenceElementDamage* damage);
    virtual void TranslateHitDamage(OWSequenceElementDamage* damage);
    virtual void TranslatePushDamage(OWSequenceElementDamage* damage, uint32_t push);
    void TranslateRoll(OWSequenceElement* element);
    virtual void TranslateLadderWallFall(OWSequenceElement* element);
    void FindPlaceToDie();

    // Swordfight. The opponent lists are symmetric; the first opponent is the principal one.
    virtual bool EnterSwordFight(OWElementActorHuman* opponent, bool flag = false,
                                 OWLineJump* line = nullptr);
    virtual void PrepareToEnterSwordFight(OWElementActorHuman* attacker);
    bool HasAsOpponent(const OWElementActorHuman* other) const;
    void SetAsNewPrincipalOpponent(OWElementActorHuman* opponent);
    OWElementActorHuman* GetPrincipalOpponent() const;
    void RemoveOpponent(OWElementActorHuman* opponent);
    void QuitSwordFight();
    void UpdateSwordfightDistance();
    // The jump line across which the fight with the opponent must be fought, or none.
    OWLineJump* IsTableSwordfightNeeded(const OWElementActorHuman* opponent) const;
    // 52 to parry, the command of a strike, or None.
    OWcommand ProposeGoodSwordStrike(bool parryAllowed) const;
    static OWswordStrike GetSwordStrikeOfAnimation(OWanimation animation);
    static OWanimation GetAnimationOfSwordStrike(OWswordStrike strike);
    // Whether the human would be hit now by the strike aimed at the target.
    bool IsCandidateForStrike(const OWElementActorHuman& other, OWswordStrike strike,
                              const OWElement* target) const;
    void CollectStrikeVictims(OWswordStrike strike, const OWElement* target,
                              ZEList<OWElementActorHuman*>& victims) const;
    // The line-formation neighbours are the soldier brain's: the human keeps none.
    virtual OWElementActorHuman* GetLeftCombatNeighbour() const { return nullptr; }
    virtual OWElementActorHuman* GetRightCombatNeighbour() const { return nullptr; }
    virtual void UpdateLeftCombatNeighbour(OWElementActorHuman*) {}
    virtual void UpdateRightCombatNeighbour(OWElementActorHuman*) {}
    virtual void UpdateShield();
    // The rider's charge: whoever it runs down is struck.
    OWorderResult ExecuteRiderCharge(OWOrder* order);

    // Bow.
    OWbowReason CanShootWithBowAt(const OWElement* target) const;
    // The reason, and the kind of shot that would be made (1 the arcing one).
    OWbowReason CanShootWithBowAt(const OWElement* target, uint16_t& shotKind) const;
    void AimWithBowAt(const ZEGeoPoint3D& point);
    virtual void ShootWithBowAt(OWElement* target);
    // The point a shot at the element aims at.
    static ZEGeoPoint3D GetAimPoint(const OWElement& target);
    // Whether any shot was queued.
    bool ClearShootList();
    // Whether the arrow wounds this human.
    virtual bool IsHurtableByArrow(const OWElementArrow* arrow) const;
    // The active nets of the level that cover this human.
    void ComputeNetsCoveringMe(ZEList<OWElementNet*>& nets) const;
    // The weapons of the tables' rows, counted from 0: a sword always, a bow unless its row is -1. A row
    // that the table lacks gives no weapon.
    void InitializeWeapons(int32_t swordRow, int32_t bowRow);
    // The carrier: none makes the wanted direction the facing.
    void SetCarrier(OWElementActorPC* carrier);

    // The body left when a human falls, and how it fades.
    // The outline slot and thickness, whether it fades, and for how many seconds of its length.
    void StartHulk(uint16_t colour, uint16_t thickness, bool fading, float seconds);
    void ShowHulk(const ZEGeoBoundingBox2D& view, float zoom, bool full);
    void RefreshHulk();

    // Movement rules of humans.
    void DisableAnticollisionIffBlockingDoor();
    void ForecastDestinationForIA(OWposition& position, uint16_t& direction) const;
    void RefreshProducedNoise();

    // The parts of the combat side.
    bool IsHeldOutOfOrder() const;
    bool IsParried(const OWSequenceElementDamage& damage) const;
    bool TranslateDamageElement(OWSequenceElementDamage* damage);
    void PlayImpact(OWImpactKind kind, const OWElementActorHuman* striker) const;
    void PlayImpact(OWImpactKind kind, const OWElementActorHuman* striker, OWWeaponMaterial weapon) const;
    void PlayStrike(OWStrikeKind kind, const OWElementActorHuman* striker) const;
    enum class Reaction
    {
        Plain,
        Stunned,
        Push,
    };
    void AppendReaction(OWSequenceElementDamage* damage, Reaction reaction, float push);
    // A fall pushed away from the element's origin, or from a ladder or wall.
    void AppendFall(OWSequenceElement* element, float push, OWflightstyle style);
    void MakePrincipal(OWElementActorHuman* opponent);
    OWElement* GetStrikeTarget(const OWSequenceElement* element) const;
    OWorderResult ExecuteStrike(OWOrder* order, OWswordStrike strike);
    OWorderResult PlayOrder(OWOrder* order, OWanimation animation, OWframeProgression progression);
    OWorderResult TurnAndPlay(OWOrder* order, OWanimation animation, OWframeProgression progression);
    void FaceElement(const OWElement* element);
    bool TranslateCombat(OWSequenceElement* element, OWcommand command, bool explicitly, bool& handled);
    bool Refuse(OWSequenceElement* element);
    void AppendDrawBow(OWSequenceElement* element);
    bool TranslateShot(OWSequenceElement* element, OWcommand command, bool checked);
    bool TranslateEnterSwordfight(OWSequenceElement* element, bool checked);
    bool TranslateOnTarget(OWSequenceElement* element, bool checked, OWanimation animation);
    void TurnToDanger(OWSequenceElement* element, bool atOnce);
    void LaunchShot(OWElement* target);
    // An NPC whose eyes were closing opens them after a blow.
    void CloseEyesAfterBlow();
    OWorderResult ExecuteCombat(OWOrder* order, bool& handled);
    OWorderResult ExecuteFall(OWOrder* order);
    OWorderResult ExecuteParryHold(OWOrder* order);
    OWorderResult ExecuteBowHandling(OWOrder* order);
    OWorderResult ExecuteShot(OWOrder* order);
    OWorderResult ExecuteDizzy(OWOrder* order);
    OWorderResult ExecuteOnTarget(OWOrder* order);
    ZEGeoPoint3D ComputeBodyPoint(OWposture posture, float height, bool shifted) const;
    bool SerializeWeapons(ZEFile& file);
    bool SerializeOpponents(ZEFile& file);
    bool SerializeShots(ZEFile& file);
    bool IsBodyToCarry(const OWElementActorPC* pc) const;
    void StrikeWhoeverIsRunDown(const ZEGeoPoint2D& goal);

    static constexpr uint16_t kKnockOutConcussionLevel = 70;
    static constexpr uint32_t kWitnessedViolation = 4;
    bool mbTranslating = false;   // inside its own Translate

    OWHumanStatus* mpHumanStatus;   // the campaign's or the mission's; not owned

    // Life, blows and weapons.
    bool mbUnconscious = false;
    bool mbInvulnerable = false;
    bool mbDeadFromStart = false;
    bool mbKnownToAllNPC = false;
    uint16_t muwConcussion = 0;   // 0 to 300
    uint16_t muwConcussionRest = 0;
    uint16_t muwExhaustion = 0;   // 0 to 100
    uint16_t muwNetCount = 0;
    OWElementActorPC* mpCarrier = nullptr;
    std::unique_ptr<OWSword> mpSword;
    std::unique_ptr<OWBow> mpBow;
    ZEList<OWSwordfightOpponent> mlistOpponents;   // the principal opponent first
    uint16_t muwEngagedAttackers = 0;   // soldiers engaged against it, counted by their battle decisions
    float mfSortKey = 0.0f;             // scratch of the brains' sorted lists
    // A shooter's scratch for its friends: their squared ground distance and angle from its facing.
    float mfShotSquareDistance = 0.0f;
    float mfShotAngle = 0.0f;
    OWswordStrike mLastStrike = OWswordStrike::None;   // its own latest strikes
    OWswordStrike mLastButOneStrike = OWswordStrike::None;
    ZEList<OWElement*> mlistShots;   // the targets of queued shots
    bool mbChargeStruck = false;
    std::unique_ptr<OWSightObstacle> mpShield;   // the box of the shield it holds
    std::unique_ptr<OWRepulsivePoint> mpRepulsivePoint;

    bool mbInvisible = false;
    bool mbIntersectingCorpse = false;
    uint16_t muwHulkCountdown = 0;
    uint16_t muwHulkLength = kHulkLength;
    bool mbHulkFading = true;
    float mfHulkFactor = 1.0f;
    uint16_t muwHulkIntensity = 100;
    OWnoise mNoise;   // what its steps make heard; not saved
    ZEGeoBoundingBox2D mboxNoise;

    static constexpr uint16_t kHulkLength = 25;
    // Only inside this reach of the noise does an NPC forget that it heard it.
    static constexpr float kNoiseBoxReach = 250.0f;
    static constexpr float kRangeOfTargetCheck = 60.0f;
};
