// A man or a woman: an actor with life, wounds, weapons, a swordfight and noise of its own. The kinds
// of human are the player characters, the soldiers and the civilians.
#pragma once

#include "game/actors/OWElementActor.h"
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
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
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
    virtual void HeroSpeaking(OWheroSpeech speech, uint16_t variant, uint8_t chance);
    virtual void SayOuch();
    virtual void WarnForStrike(OWElementActorHuman* attacker);
    // The wait, the run to the position, the turn and the fight with the enemy.
    virtual void SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                                       OWElementActorHuman* enemy);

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

    // Swordfight and bow.
    bool EnterSwordFight(OWElementActorHuman* opponent);
    bool HasAsOpponent(const OWElementActorHuman* other) const;
    void SetAsNewPrincipalOpponent(OWElementActorHuman* opponent);
    OWswordStrike ProposeGoodSwordStrike() const;
    OWbowReason CanShootWithBowAt(const OWElement* target) const;
    bool AimWithBowAt(const OWElement* target);
    // The reason, and the kind of shot that would be made (1 the arcing one).
    OWbowReason CanShootWithBowAt(const OWElement* target, uint16_t& shotKind) const;
    void AimWithBowAt(const ZEGeoPoint3D& point);
    // Whether any shot was queued.
    bool ClearShootList();
    bool IsHurtableByArrow() const;

    // The body left when a human falls, and how it fades.
    // The outline slot and thickness, whether it fades, and for how many seconds of its length.
    void StartHulk(uint16_t colour, uint16_t thickness, bool fading, float seconds);
    void ShowHulk(const ZEGeoBoundingBox2D& view, float zoom, bool full);
    void RefreshHulk();

    // Movement rules of humans.
    void DisableAnticollisionIffBlockingDoor();
    void ForecastDestinationForIA(OWposition& position, uint16_t& direction) const;
    void RefreshProducedNoise();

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
    OWswordStrike mLastStrike = OWswordStrike::None;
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
