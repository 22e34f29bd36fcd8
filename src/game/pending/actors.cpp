// Inert until the player characters, the NPCs and combat are built: what the messenger asks of the
// player characters, and what the core asks of a human's wounds.
#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sight/OWSightObstacle.h"
#include <utility>

// Until the PCs know when they are out of order, one may be selected while it is in play and available.
bool OWElementActorPC::IsSelectable() const
{
    return IsActive() && mbAvailable;
}

void OWElementActorPC::SetCurrentAction(OWaction action)
{
    mulCurrentAction = action;
}

int16_t OWElementActorPC::GetActionIndex(OWaction) const
{
    return kNoSlot;
}

bool OWElementActorPC::HasQuickAction(uint16_t) const
{
    return false;
}

void OWElementActorPC::EnableAction(uint16_t) {}

void OWElementActorPC::DisableAction(uint16_t) {}

bool OWElementActorPC::HasContextualAction(OWaction) const
{
    return false;
}

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
{
    return false;
}

// Until the player characters walk to what they use, an interaction handed to them is dropped.
bool OWElementActorPC::AddInteractionWithSeek(OWSequenceElementInteraction* interaction, bool, unsigned int,
                                              uint16_t, bool, bool, uint32_t)
{
    delete interaction;
    return false;
}

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D&) const
{
    return false;
}

// Until the NPCs hear, a noise reaches nobody.
void OWElementActorNPC::Noise(OWnoiseType, OWposition&, float, OWElementActor*) {}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::IsHurtableByArrow() const
{
    return true;
}

void OWElementActorNPC::MyDearFriendsPleasePleaseDetectMe() {}

void OWElementActorNPC::InformEveryoneOnMyResurrection() {}

void OWElementActorNPC::AddDetectableForAllNPC(OWElement*, OWdetectableType) {}

void OWElementActorSoldier::SetAppleSmell(bool) {}

bool OWElementActorSoldier::HasAppleSmell() const
{
    return false;
}

// Until humans can be wounded, none dies.
bool OWElementActorHuman::IsDead() const
{
    return false;
}

// Until the humans keep their life, the gauges show none.
int16_t OWElementActorHuman::GetLifePoints() const
{
    return 0;
}

int16_t OWElementActorHuman::GetMaxLifePoints() const
{
    return 0;
}

// Until the NPCs and player characters are built, what the view's debug displays and marks ask of them.
ZEGeoPoint3D OWElementActorHuman::ComputeDetectionPoint() const
{
    return mSprite.mpoint3DPosition;
}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::ShowSelection() {}

// What a hero says and shows, until the heroes speak.
struct OWheroesExpression
{};

OWElementActorNPC::OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                                     std::unique_ptr<OWArtificialIntelligence> brain)
    : OWElementActorHuman(kind, blip, status), mpBrain(std::move(brain))
{}

OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile*)
    : OWElementActorNPC(OWelementKind::Civilian, blip, nullptr, nullptr)
{}

OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile*)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, nullptr)
{}

// A PC is saved under its own record code, by which loading makes it again.
OWElementActorPC::OWElementActorPC(OWPCDescription* description)
    : OWElementActorHuman(OWelementKind::PC, false, nullptr), mpDescription(description)
{
    muwRecordCode = OWrecordCode::PC;
}

OWElementActorNPC::~OWElementActorNPC() {}

void OWElementActorNPC::SetUniversalFrameCounter(const uint32_t*) {}

bool OWElementActorNPC::Hourglass()
{
    return {};
}

OWChange* OWElementActorNPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorNPC::RevealBlip() {}

void OWElementActorNPC::SendCondolationCard(OWSequenceElement*) {}

bool OWElementActorNPC::ExecuteImmediately(OWSequenceElement*)
{
    return {};
}

void OWElementActorNPC::Kill(OWElement*) {}

bool OWElementActorNPC::Translate(OWSequenceElement*, OWcommand)
{
    return {};
}

OWorderResult OWElementActorNPC::Execute(OWOrder*)
{
    return {};
}

OWpriority OWElementActorNPC::DeterminePriority(const OWSequenceElement*) const
{
    return {};
}

bool OWElementActorNPC::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

void OWElementActorNPC::SoundIsFinished(uint16_t) {}

void OWElementActorNPC::SayOuch() {}

uint16_t OWElementActorNPC::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorNPC::SetAmmoAmount(OWaction, uint16_t) {}

uint8_t OWElementActorNPC::GetBloodAlcohol() const
{
    return {};
}

void OWElementActorNPC::SetBloodAlcohol(uint8_t) {}

void OWElementActorNPC::SetTiredness(uint8_t) {}

void OWElementActorNPC::NonScriptLockAI(uint8_t) {}

uint32_t OWElementActorNPC::GetCamp() const
{
    return {};
}

OWElementActorCivilian::~OWElementActorCivilian() {}

bool OWElementActorCivilian::Serialize(ZEFile&)
{
    return true;
}

uint32_t OWElementActorCivilian::GetSpeechID() const
{
    return {};
}

OWElementActorSoldier::~OWElementActorSoldier() {}

bool OWElementActorSoldier::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorSoldier::IsRider() const
{
    return {};
}

bool OWElementActorSoldier::IsHeavy() const
{
    return {};
}

bool OWElementActorSoldier::IsVIP() const
{
    return {};
}

uint32_t OWElementActorSoldier::GetCamp() const
{
    return {};
}

uint32_t OWElementActorSoldier::GetSpeechID() const
{
    return {};
}

OWElementActorPC::~OWElementActorPC() {}

OWElementActorPC* OWElementActorPC::CreatePCFromMissionStream(ZEFile&)
{
    return {};
}

void OWElementActorPC::Initialize() {}

void OWElementActorPC::InitializeFromTemplate(const OWElementActorPC&) {}

void OWElementActorPC::InitializeFromTemplate(const OWbeamMe&) {}

bool OWElementActorPC::Hourglass()
{
    return {};
}

bool OWElementActorPC::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorPC::IsVIP() const
{
    return {};
}

uint32_t OWElementActorPC::GetCamp() const
{
    return {};
}

uint16_t OWElementActorPC::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorPC::SetAmmoAmount(OWaction, uint16_t) {}

bool OWElementActorPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementActorPC::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementActorPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

OWChange* OWElementActorPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorPC::HeroSpeaking(OWheroSpeech, uint16_t, uint8_t) {}

// Until the bodies of humans are measured, their eyes, belt, hand and bow are at their feet.
ZEGeoPoint3D OWElementActorHuman::ComputeBeltPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint(OWposture) const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint(uint16_t, OWanimation, OWposture) const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeBowPoint(OWBowShootType, uint16_t) const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::HasAsOpponent(const OWElementActorHuman* other) const
{
    for (const OWSwordfightOpponent& opponent : mlistOpponents)
        if (opponent.mpOpponent == other)
            return true;
    return false;
}

// Until the bow is built, no shot can be taken.
OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement*) const
{
    return OWbowReason::Unable;
}

OWSword::OWSword(const OWHtHWeaponProfile* profile) : mpProfile(profile) {}

// Until swords are measured, a strike reaches no farther than the striker.
uint16_t OWSword::GetStrikeMaximalDistance(OWswordStrike) const
{
    return 0;
}

// Until the quick actions run, a recorded slot only keeps what it is given.
void OWElementActorPC::SetQuickActionSequence(OWSequence* sequence, OWSequence* postSeek, uint16_t slot,
                                              uint32_t value)
{
    if (slot >= kQuickActionSlotCount) {
        delete sequence;
        delete postSeek;
        return;
    }
    mulQuickActionKind[slot] = OWquickitos::Sequences;
    mpQuickActionSequence[slot].reset(sequence);
    mpQuickActionPostSeekSequence[slot].reset(postSeek);
    mulQuickActionValue[slot] = value;
}

void OWElementActorPC::SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value,
                                              OWElement* target, uint16_t data)
{
    if (slot >= kQuickActionSlotCount)
        return;
    SetQuickActionSequence(nullptr, nullptr, slot, OWTitbits::kNoID);
    mulQuickActionKind[slot] = kind;
    mulQuickActionValue[slot] = value;
    mpQuickActionTarget[slot] = target;
    muwQuickActionData[slot] = data;
}

void OWElementActorPC::AppendPostureRecovery(OWSequence*) {}

// Until the PCs keep their status and the bow is drawn, the level engine's tick and pointer find no
// coma, no reinforcement due and no shot, and a PC cannot throw.
void OWElementActorHuman::AimWithBowAt(const ZEGeoPoint3D&) {}

OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement*, uint16_t& shotKind) const
{
    shotKind = 0;
    return OWbowReason::Unable;
}

bool OWElementActorHuman::ClearShootList()
{
    const bool held = mlistShots.Size() != 0;
    mlistShots.Destroy();
    return held;
}

uint16_t OWElementActorPC::CalculateShootingLevel(const OWElement*, const ZEGeoPoint2D&, uint16_t, bool) const
{
    return 0;
}

bool OWElementActorPC::HasAction(OWaction) const
{
    return false;
}

void OWElementActorPC::HideInterface(bool) {}

bool OWElementActorPC::IsInComa() const
{
    return false;
}

void OWElementActorPC::ResetComa() {}

bool OWElementActorPC::IsInRangeForProjectile(OWobjectType, ZEGeoPoint3D&, const OWElement*) const
{
    return false;
}

bool OWElementActorPC::IsReinforcementTime() const
{
    return false;
}

void OWElementActorPC::DisableAllActionsTemp() {}

void OWElementActorPC::EnableAllActionsTemp() {}

void OWElementActorPC::DoTetris(uint16_t) {}

void OWElementActorPC::MakeFastQA(uint16_t) {}

void OWElementActorPC::AbortQuickAction(uint16_t) {}

bool OWElementActorPC::StartQuickAction(uint16_t)
{
    return false;
}
