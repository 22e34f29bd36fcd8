// A player character: a human the player selects and commands. It holds three action slots shown on its
// portrait, three quick-action slots recorded in advance, its ammunition, the body it may carry and
// the shield pairs it may form; its campaign record lives on between missions.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/elements/OWChange.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct OWbeamMe;
struct OWCharacterProfile;
class OWElementActorSoldier;
class OWElementBonus;
class OWMessagePC;
struct OWPCDescription;
class OWPCStatus;
class OWSequence;
class OWSequenceElementInteraction;
class OWWidgetPortrait;
struct OWheroesExpression;

class OWElementActorPC : public OWElementActorHuman
{
public:
    static constexpr uint16_t kActionSlotCount = 3;
    static constexpr uint16_t kQuickActionSlotCount = 3;
    static constexpr size_t kPortraitMessageCount = 19;
    static constexpr int16_t kNoSlot = -1;

    explicit OWElementActorPC(OWPCDescription* description);
    ~OWElementActorPC() override;

    // Life cycle.
    static OWElementActorPC* CreatePCFromMissionStream(ZEFile& file);
    void Initialize();
    void InitializeFromTemplate(const OWElementActorPC& model);
    // Places a character just built on a level's start slot.
    void InitializeFromTemplate(const OWbeamMe& slot);
    bool Hourglass() override;
    bool Serialize(ZEFile& file) override;

    // Who may play it.
    bool IsSelectable() const;
    void SetPlayable(bool playable) { mbPlayable = playable; }
    bool IsTarlen() const override { return mbIsTarlen; }
    bool IsVIP() const override;
    bool IsImmortal() const override { return mbImmortal; }
    bool IsInComa() const;
    void ResetComa();
    bool IsReinforcementTime() const;
    uint32_t GetCamp() const override;

    // Action slots. A slot is usable only while neither of its flags is set.
    bool HasAction(OWaction action) const;
    bool HasContextualAction(OWaction action) const;
    int16_t GetActionIndex(OWaction action) const;
    OWaction GetAction(uint16_t slot) const { return mulActions[slot]; }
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
    // The life, kept in the PC's status.
    int16_t GetLifePoints() const override;
    int16_t GetMaxLifePoints() const override;
    void StoreLifePoints(int16_t points) override;
    // The human whose shield covers this PC, or none.
    void SetShieldProtected(OWElementActorHuman* bearer);
    uint16_t GetAmmoAmount(OWaction action) const override;
    void SetAmmoAmount(OWaction action, uint16_t amount) override;
    void ForceAmmoAmount(OWaction action, uint16_t amount);

    // Quick actions.
    bool HasQuickAction(uint16_t slot) const;
    void SetQuickActionSequence(uint16_t slot, std::unique_ptr<OWSequence> sequence);
    // A recorded walk or action, with the sequence that runs once the walk has arrived; the slot owns
    // both and keeps the id of the mark that shows it.
    virtual void SetQuickActionSequence(OWSequence* sequence, OWSequence* postSeek, uint16_t slot,
                                        uint32_t value);
    // A recorded click on an element, or a change of stature (no target).
    void SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value, OWElement* target = nullptr,
                                uint16_t data = 0);
    // Appends what brings the PC back to its own posture once the sequence is done.
    void AppendPostureRecovery(OWSequence* sequence);
    bool StartQuickAction(uint16_t slot);
    void AbortQuickAction(uint16_t slot);
    // The slots from slot on take over the next one; the last is emptied.
    void DoTetris(uint16_t slot);

    // Pointer, selection and interface.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    // Sends the PC to the interaction's target first when it is beyond the reach; the PC owns the
    // interaction afterwards.
    bool AddInteractionWithSeek(OWSequenceElementInteraction* interaction, bool doubleClick,
                                unsigned int reach, uint16_t icon, bool addFlag, bool measureAtTarget,
                                uint32_t movementFlags);
    // Whether the PC, from its eyes, sees the point.
    bool SeesBlip(const ZEGeoPoint3D& point) const;
    void ShowSelection();
    OWWidgetPortrait* GetPortrait() const { return mpPortrait.get(); }
    void DisplayInterface(bool withBar);
    void HideInterface(bool withBar);
    bool IsInterfaceDisplayed() const;

    // Speech.
    void HeroSpeaking(OWheroSpeech speech, uint16_t variant, uint8_t chance) override;
    bool CanHeroSay(OWheroSpeech speech) const;

    void SetGuard(OWElementActorSoldier* guard) { mpGuard = guard; }

    // What the level engine's pointer asks of a PC: the throwing range and the strength of an aimed shot.
    bool IsInRangeForProjectile(OWobjectType type, ZEGeoPoint3D& point, const OWElement* element) const;
    uint16_t CalculateShootingLevel(const OWElement* target, const ZEGeoPoint2D& point, uint16_t shotKind,
                                    bool night) const;
    // Scripts may take a PC away from the player for a while.
    bool mbAvailable = true;

    std::array<std::unique_ptr<OWMessagePC>, kPortraitMessageCount> mpPortraitMessages;
    bool mbPlayable = true;
    uint16_t muwBeamMeIndex = 0xFFFF;
    std::unique_ptr<OWWidgetPortrait> mpPortrait;
    ZEGeoPoint2D mLastDropPosition;
    OWElementBonus* mpLastDroppedBonus = nullptr;
    bool mbDropOnLastBonus = false;
    uint8_t mubLastDropDirection = 0;
    std::array<OWaction, kActionSlotCount> mulActions{};
    std::array<uint16_t, kActionSlotCount> muwMaximalAmmo{};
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
    ZEListAutoDelete<OWheroesExpression*> mHeroExpressions;
    uint16_t muwPlacementGlideLeft = 0;
    uint16_t muwPlacementGlideLength = 0;
    ZEGeoPoint2D mPlacementGlideFrom;
    bool mbFrozenByScript = false;
    OWChange mMouseChange;
    OWElementActorHuman* mpCarriedHuman = nullptr;
    OWposture mulCarriedPosture = OWposture::Unspecified;
    ZEGeoVector3D mDangerPoint;   // what a shield bearer faces for this character
    OWElementActorPC* mpShieldProtector = nullptr;
    OWElementActorPC* mpShieldProtege = nullptr;
    OWElementActorSoldier* mpGuard = nullptr;
    int32_t mlReinforcementCountdown = -1;
    uint32_t mulProductionKind = 12;
    bool mbImmortal = false;
    bool mbIsTarlen = false;
    OWPCDescription* mpDescription;   // the campaign's
    OWCharacterProfile* mpProfile = nullptr;
    OWPCStatus* mpStatus = nullptr;
    bool mbOutlineFlashRunning = false;
    bool mbDrawnLastFrame = false;
    uint8_t mubSaveReserved = 0;
};
