// A player character: a human the player selects and commands. It holds three action slots shown on its
// portrait, three quick-action slots recorded in advance, its ammunition, the body it may carry and
// the shield pairs it may form; its campaign record lives on between missions.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWheroesExpression.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/elements/OWChange.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct OWbeamMe;
struct OWCharacterProfile;
class OWFrameDictionary;
class OWElementActorNPC;
class OWElementActorSoldier;
class OWElementArrow;
class OWElementBonus;
class OWElementObject;
class OWElementProjectile;
class OWLineJump;
class OWMessagePC;
struct OWPCDescription;
class OWPCStatus;
class OWSequence;
class OWSequenceElementDamage;
class OWSequenceElementGeneric;
class OWSequenceElementInteraction;
class OWSequenceElementMovement;
class OWWidgetPortrait;
struct OWspriteRenderingInfo;

class OWElementActorPC : public OWElementActorHuman
{
public:
    static constexpr uint16_t kActionSlotCount = 3;
    static constexpr uint16_t kQuickActionSlotCount = 3;
    static constexpr size_t kPortraitMessageCount = 19;
    static constexpr int16_t kNoSlot = -1;
    // What an ammunition query answers for an action without a counter.
    static constexpr uint16_t kNoAmmoCounter = 0xFFFF;
    static constexpr uint16_t kNoBeamMe = 0xFFFF;
    static constexpr uint32_t kNoProductionZone = 12;
    static constexpr int16_t kMaxLife = 100;
    // The ticks of the fading image left behind when a PC is placed elsewhere.
    static constexpr uint16_t kPlacementGlideLength = 20;
    static constexpr uint16_t kOutlineFlashLength = 20;

    explicit OWElementActorPC(OWPCDescription* description);
    ~OWElementActorPC() override;

    // Life cycle.
    static OWElementActorPC* CreatePCFromMissionStream(ZEFile& file);
    void Initialize();
    // Places a character just built on a level's start slot.
    void InitializeFromTemplate(const OWbeamMe& slot);
    // A PC is read from the mission's own records, never from these.
    void InitializeFromProtoStream(ZEFile& file) override;
    void InitializeFromMissionStream(ZEFile& file) override;
    bool Hourglass() override;
    bool Serialize(ZEFile& file) override;

    // Who may play it.
    bool IsSelectable() const;
    // Whether it can carry out an order now; inside a building only when allowed there.
    bool CanExecuteCommands(bool allowedInBuilding, bool unused = false) const;
    void SetPlayable(bool playable) { mbPlayable = playable; }
    bool IsTarlen() const override { return mbIsTarlen; }
    bool IsVIP() const override;
    bool IsImmortal() const override { return mbImmortal; }
    bool IsTransporting() const override;
    bool IsObviouslyHostile() const override;
    bool IsInComa() const;
    void ResetComa();
    bool IsReinforcementTime() const;
    uint32_t GetCamp() const override;

    // Taking sequence elements.
    bool Instruct(OWSequenceElement* element) override;
    bool CheckSequenceElementValidity(const OWSequenceElement* element, bool checkDistance) const override;
    // Every element of the sequence is valid for its own owner.
    static bool CheckSequenceValidity(const OWSequence* sequence, bool checkDistance);
    OWpriority DeterminePriority(const OWSequenceElement* element) const override;
    void GetTransitionFlags(const OWSequenceElement* element, uint32_t& action, uint32_t& posture,
                            uint32_t& final) const override;
    bool MakeActionTransition(OWSequenceElement* element, uint32_t flags) override;
    bool MakePostureTransition(OWSequenceElement* element, uint32_t flags) override;
    OWanimation DetermineMovementAnimation(const OWSequenceElement* element) const override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    // Hands the post-seek sequence to another actor and clears its own.
    void TransferPostSeekSequence(OWElementActor* actor);

    // Elements into orders.
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    void TranslateJump(OWSequenceElement* element);
    void TranslateShoulderDamage(OWSequenceElementDamage* damage);
    // What a hit does to a PC that carries a body or stands in a climbing pair; otherwise the human's.
    void TranslateSwordDamage(OWSequenceElementDamage* damage, uint32_t flags) override;
    void TranslatePushDamage(OWSequenceElementDamage* damage, uint32_t value) override;
    void TranslateHitDamage(OWSequenceElementDamage* damage) override;
    void TranslateDamage(OWSequenceElementDamage* damage) override;
    void TranslateArrowDamage(OWSequenceElementDamage* damage) override;

    // Orders carried out.
    OWorderResult Execute(OWOrder* order) override;

    // Action slots. A slot is usable only while neither of its flags is set.
    bool HasAction(OWaction action) const;
    bool HasContextualAction(OWaction action) const;
    int16_t GetActionIndex(OWaction action) const;
    // A slot beyond the three holds no action.
    OWaction GetAction(uint16_t slot) const
    {
        return slot < kActionSlotCount ? mulActions[slot] : OWaction::None;
    }
    bool IsActionSlotEnabled(uint16_t slot) const
    {
        return !mbActionDisabled[slot] && !mbActionTempDisabled[slot];
    }
    OWaction GetCurrentAction() const { return mulCurrentAction; }
    void SetCurrentAction(OWaction action);
    void EnableAction(uint16_t slot);
    void DisableAction(uint16_t slot);
    void EnableActionTemp(uint16_t slot);
    void DisableActionTemp(uint16_t slot);
    void EnableAllActions();
    void DisableAllActions();
    void EnableAllActionsTemp();
    void DisableAllActionsTemp();
    bool DisableActionsIfIsClimbingOrInBuilding();
    // The start posture from the initial animation of the mission file or the start slot.
    void InitializeAction(OWanimation animation);
    uint16_t GetAmmoAmount(OWaction action) const override;
    uint16_t GetMaximalAmmoAmount(OWaction action) const;
    void SetAmmoAmount(OWaction action, uint16_t amount) override;
    void ForceAmmoAmount(OWaction action, uint16_t amount);
    void IncreaseAmmoAmount(OWaction action, uint16_t amount) override;
    void DecreaseAmmoAmount(OWaction action, uint16_t amount, bool speak) override;
    float GetJumpHeight() const;
    static std::wstring GetTooltipTextForAction(OWaction action);
    static int32_t GetResourceForCharacter(const std::string& name);
    static int32_t ConvertActionToResource(const std::string& name, OWaction action, uint16_t slot);
    int32_t GetFightingResourceForCharacter() const;
    OWFrameDictionary* GetCurrentDictionnary() const;

    // Seeking before acting: each takes over what it is given.
    bool AddInteractionWithSeek(OWSequenceElementInteraction* interaction, bool doubleClick,
                                unsigned int reach, uint16_t icon, bool addFlag, bool measureAtTarget,
                                uint32_t movementFlags);
    // The same with the mouse buttons of the click.
    bool AddInteractionWithSeek(OWSequenceElementInteraction* interaction, uint16_t buttons,
                                unsigned int reach, uint16_t icon, bool addFlag, bool measureAtTarget,
                                uint32_t movementFlags);
    bool AddSequenceWithSeek(OWSequence* sequence, bool doubleClick, unsigned int reach, uint16_t icon,
                             OWElementActorNPC* target, bool addFlag);
    bool AddGenericWithSeek(OWSequenceElementGeneric* element, bool doubleClick, unsigned int reach,
                            uint16_t icon, OWElementActorNPC* target, bool addFlag);
    // Appends what brings the PC back to its own posture once the sequence is done.
    void AppendPostureRecovery(OWSequence* sequence);

    // Throws, carrying and corpses.
    void ThrowNetAt(const ZEGeoPoint3D& target);
    void ThrowWaspNestAt(const ZEGeoPoint3D& target);
    void ThrowPurseAt(const ZEGeoPoint3D& target);
    void ThrowStoneAt(const OWElement* target);
    void ThrowAppleAt(const OWElement* target);
    // What the level engine's pointer asks of a PC: the throwing range and the strength of an aimed shot.
    bool IsInRangeForProjectile(OWobjectType type, ZEGeoPoint3D& point, const OWElement* element) const;
    float GetMaxThrowingApexHeight(const ZEGeoPoint2D& target) const;
    bool GetDropPosition(ZEGeoPoint2D& point) const;
    bool CanCarryOnShoulders() const;
    bool IsCorpseDroppable(OWElementActorHuman* carried, ZEGeoPoint2D& point) const;
    void DropCorpse(uint16_t directionOffset, bool inPlace);
    void TakeObject(OWElementObject* object, bool give);
    void SetBeggarFlagsOfNearCoinsOnGround(bool flag);
    void BidForMoney();

    // Quick actions.
    bool HasQuickAction(uint16_t slot) const;
    void SetQuickActionSequence(uint16_t slot, std::unique_ptr<OWSequence> sequence);
    // A recorded walk or action, with the sequence that runs once the walk has arrived; the slot owns
    // both and keeps the id of the mark that shows it.
    virtual void SetQuickActionSequence(OWSequence* sequence, OWSequence* postSeek, uint16_t slot,
                                        uint32_t value);
    // A recorded change of stature: only the kind and the mark are stored, so a click recorded in the
    // slot before keeps its target and buttons.
    void SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value);
    // A recorded click on an element, with its mouse buttons.
    void SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value, OWElement* target,
                                uint16_t data);
    bool StartQuickAction(uint16_t slot);
    void MakeFastQA(uint16_t slot);
    void AbortQuickAction(uint16_t slot);
    // The slots from slot on take over the next one; the last is emptied.
    void DoTetris(uint16_t slot);

    // Pointer, selection and interface.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    virtual uint16_t CalculateShootingLevel(const OWElement* target, const ZEGeoPoint2D& point,
                                            uint16_t shotKind, bool night) const;
    // Whether the PC, from its eyes, sees the point.
    bool SeesBlip(const ZEGeoPoint3D& point) const;
    bool ListenTo(const OWElement* element) const;
    bool LookAt(const ZEGeoPoint2D& point);
    void ShowSelection(const ZEGeoBoundingBox2D& view, float zoom);
    void ShowDetectionPolygon(ZEGeoBoundingBox2D& view, float zoom, uint32_t surface, bool full) override;
    OWWidgetPortrait* GetPortrait() const { return mpPortrait.get(); }
    void DisplayInterface(bool withBar);
    void HideInterface(bool withBar);
    bool IsInterfaceDisplayed() const;

    // Speech.
    // Flags: kSpeakAnyway speaks even when the hero should keep quiet, kStopSpeechFirst cuts short the
    // speech still being said. A variant of kAnyVariant lets the sound engine choose; any other is asked
    // for as it stands, and one that the voice does not have is not heard.
    void HeroSpeaking(OWheroSpeech speech, uint16_t flags, uint16_t variant) override;
    bool CanHeroSay(OWheroSpeech speech) const;
    void RefreshHeroMouth();
    void SoundIsFinished(uint16_t exclamation) override;
    static bool IsSpeechHeardAtLevel(uint16_t type, uint16_t level);
    static constexpr uint16_t kSpeakAnyway = 0x8;
    static constexpr uint16_t kStopSpeechFirst = 0x2;
    static constexpr uint16_t kAnyVariant = 255;
    static constexpr uint16_t kNoSound = 0xFFFF;

    // Life, wounds, coma and fighting: the PC's answers to the human's combat operations.
    int16_t GetLifePoints() const override;
    int16_t GetMaxLifePoints() const override;
    void StoreLifePoints(int16_t points) override;
    void SetLifePoints(int32_t points, OWElement* origin, bool forced) override;
    void GetWounded(uint32_t damage, OWElement* origin) override;
    void Kill(OWElement* killer) override;
    void SetConcussionOfTheBrain(uint16_t duration, OWElement* origin, bool forced) override;
    uint16_t GetConcussionHealingSpeed() const override;
    void AddExperience(OWSkillName skill, uint32_t amount) override;
    bool IsHurtableByArrow(const OWElementArrow* arrow) const override;
    OWWeaponMaterial GetWeaponMaterial() const override;
    OWArmorMaterial GetArmorMaterial() const override;
    uint16_t GetFightingAbility() const override;
    uint16_t GetShootingAbility() const override;
    uint16_t GetEndurance() const override;
    bool IsAbleToFight() const override;
    bool EnterSwordFight(OWElementActorHuman* opponent, bool flag, OWLineJump* line) override;
    void WarnForStrike(OWElementActorHuman* attacker) override;
    void SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                               OWElementActorHuman* enemy) override;
    void SetShieldProtected(OWElementActorPC* protector);
    void UpdateShield() override;
    OWanimation FaceDangerPoint(const ZEGeoPoint2D& point);
    bool EnemiesAreBlockingMyMovement() const;
    void SetGuard(OWElementActorSoldier* guard) { mpGuard = guard; }
    virtual uint32_t GetFrameToWaitForSkirmish() const;
    virtual bool WillShootLiveTarget() const;
    virtual bool IsReallyCreeping() const;

    // Scripts may take a PC away from the player for a while.
    bool mbAvailable = true;
    // The maximal ammunition of each slot as the profile gives it.
    std::array<uint16_t, kActionSlotCount> muwMaximalAmmo{};
    std::array<OWaction, kActionSlotCount> mulActions{};

    std::array<std::unique_ptr<OWMessagePC>, kPortraitMessageCount> mpPortraitMessages;
    bool mbPlayable = true;
    uint16_t muwBeamMeIndex = kNoBeamMe;
    std::unique_ptr<OWWidgetPortrait> mpPortrait;
    ZEGeoPoint2D mLastDropPosition;
    OWElementBonus* mpLastDroppedBonus = nullptr;
    bool mbDropOnLastBonus = false;
    uint8_t mubLastDropDirection = 0;
    OWaction mulCurrentAction = OWaction::None;
    OWaction mulActionBeforeTempDisable = OWaction::None;
    std::array<bool, kActionSlotCount> mbActionDisabled{};
    std::array<bool, kActionSlotCount> mbActionTempDisabled{};
    std::array<uint16_t, kQuickActionSlotCount> muwQuickActionReserved{};
    std::array<std::unique_ptr<OWSequence>, kQuickActionSlotCount> mpQuickActionSequence;
    std::array<std::unique_ptr<OWSequence>, kQuickActionSlotCount> mpQuickActionPostSeekSequence;
    std::array<OWquickitos, kQuickActionSlotCount> mulQuickActionKind{};
    std::array<uint32_t, kQuickActionSlotCount> mulQuickActionValue{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    std::array<OWElement*, kQuickActionSlotCount> mpQuickActionTarget{};
    std::array<uint16_t, kQuickActionSlotCount> muwQuickActionData{};
    std::array<bool, kQuickActionSlotCount> mbSelectionFlags{};
    uint16_t muwHeroSpeechSound = 0xFFFF;
    ZEList<OWheroesExpression> mHeroExpressions;
    uint16_t muwPlacementGlideLeft = 0;
    uint16_t muwPlacementGlideLength = kPlacementGlideLength;
    ZEGeoPoint2D mPlacementGlideFrom;
    bool mbFrozenByScript = false;
    OWChange mMouseChange;
    OWElementActorHuman* mpCarriedHuman = nullptr;
    OWposture mulCarriedPosture = OWposture::Unspecified;
    ZEGeoVector3D mDangerPoint;   // what a shield bearer faces for this character
    OWElementActorPC* mpShieldProtector = nullptr;
    OWElementActorPC* mpShieldProtege = nullptr;
    OWElementActorSoldier* mpGuard = nullptr;
    mutable int32_t mlReinforcementCountdown = -1;
    // The production of the hideout's script sector it stands in, which is also the icon shown over its
    // head; kNoProductionZone shows none.
    uint32_t mulProductionKind = kNoProductionZone;
    bool mbImmortal = false;
    bool mbIsTarlen = false;
    OWPCDescription* mpDescription;   // the campaign's
    const OWCharacterProfile* mpProfile = nullptr;
    OWPCStatus* mpStatus = nullptr;
    bool mbOutlineFlashRunning = false;
    bool mbDrawnLastFrame = false;
    uint8_t mubSaveReserved = 0;

private:
    bool TryPurseThrow(const ZEGeoPoint3D& target) const;
    bool TranslateWait(OWSequenceElement* element, OWcommand command);
    bool TranslateRaiseShield(OWSequenceElement* element);
    bool TranslatePCDamage(OWSequenceElementDamage* damage);
    // The words the cases of Execute share.
    OWorderResult Play(OWOrder* order, OWanimation animation,
                       OWframeProgression progression = OWframeProgression::PROGRESSION_LOOP);
    OWorderResult TurnAndPlay(OWOrder* order, OWanimation animation, bool slowedWhileTurning);
    OWorderResult WalkWith(OWOrder* order, OWanimation animation, OWmotionMethod method, float speed);
    float CurrentSpeed() const;
    bool CheckCurrent(bool checkDistance) const;
    void FacePoint(const ZEGeoPoint2D& from, const ZEGeoPoint2D& point, float scale);
    OWLineJump* CurrentJumpLine(OWfield key) const;
    void FaceLine();
    void Speak(OWheroSpeech speech);
    void StartClimbing();
    void EndClimbing();
    // The cases of Execute, by concern.
    OWorderResult ExecuteMove(OWOrder* order, bool& handled);
    OWorderResult ExecuteRemark(OWOrder* order, bool& handled);
    OWorderResult ExecuteSteal(OWOrder* order, OWElement* target);
    OWorderResult ExecuteHeal(OWOrder* order, OWElement* target);
    OWorderResult ExecuteStrangle(OWOrder* order, OWElement* target);
    OWorderResult ExecuteDrop(OWOrder* order);
    void TakeFromGround(OWElementObject* object);
    OWorderResult ExecuteListen(OWOrder* order);
    OWorderResult ExecuteThrownOff(OWOrder* order);
    OWorderResult ExecuteWalkWithClimber(OWOrder* order);
    OWorderResult ExecuteSetClimberDown(OWOrder* order);
    OWorderResult ExecuteGetOff(OWOrder* order);
    OWorderResult ExecuteBody(OWOrder* order);
    // Makes the other PC want to face the point.
    static void FacePointOf(OWElementActorPC& other, const ZEGeoPoint2D& point);
    void LeaveSpecialPosture(OWaction action);
    OWorderResult ExecuteStep3D(OWOrder* order);
    OWorderResult ExecuteAction(OWOrder* order, bool& handled);
    OWorderResult ExecutePair(OWOrder* order, bool& handled);
    OWorderResult ExecuteState(OWOrder* order, bool& handled);

public:
    // How a throw flies: its apex, its gravity, its steps (0 lets it choose) and the action it spends.
    struct ThrowParameters
    {
        float mfApex;
        float mfGravity;
        uint16_t muwSteps;
        OWaction mAction;
    };

private:
    // On the map, with its layer, area, ground and facing; the reports name a start slot or the mission.
    void Place(const ZEGeoPoint2D& point, uint16_t layer, uint16_t sectorIndex, uint16_t obstacleIndex,
               OWmaterial material, uint32_t direction, bool fromSlot);
    void Throw(OWElementProjectile* projectile, const ZEGeoPoint3D& target, const ThrowParameters& throwing,
               const OWElementActor* lead);

    // The pointer and the drawing.
    bool IsPixelTouched(const ZEGeoPoint2D& point) const;
    bool IsHealable(const ZEGeoPoint2D& point, OWfocus focus) const;
    void RequestFocusOutline();
    float GetCarryReach() const;
    bool RefreshOutline(uint32_t mark);
    OWspriteRenderingInfo RenderingInfo(bool outlined) const;
    void DrawPicture(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, bool outlined);
    uint16_t GlideAlpha() const;
    void DrawPlacementGlide(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, bool outlined);
    void DrawAimCircle(const ZEGeoBoundingBox2D& view, float zoom);

    // Showing the state of a slot on the portrait, through the bar when the portrait is in it.
    bool IsPortraitInBar() const;
    void ShowActionEnabled(uint16_t slot);
    void ShowActionDisabled(uint16_t slot);
    void ShowAllActionsDisabled();
    void ShowAmmo(OWaction action, uint16_t amount);

    // Starting a quick action.
    void FizzleQuickAction(uint16_t slot);
    bool StartQuickActionKind(uint16_t slot);
    bool StartQuickActionSequences(uint16_t slot);
    bool ClickQuickActionTarget(uint16_t slot);
    bool IsQuickActionStillValid(uint16_t slot) const;

    // Seeking before acting.
    OWanimation GetSeekAnimation(bool doubleClick) const;
    uint32_t AddQuickActionMark(OWElement* target, uint16_t icon, bool running);
    void StoreOrLaunch(OWSequence* sequence, uint32_t mark, bool disableIfClimbing);
    OWSequence* BuildSeekTo(OWElementActorNPC* target, bool doubleClick, unsigned int distance, bool addFlag,
                            std::unique_ptr<OWSequence> sequel);
};
