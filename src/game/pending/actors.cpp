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
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sight/OWDetectable.h"
#include "game/sight/OWSightObstacle.h"
#include <utility>

// Until the PCs know when they are out of order, one may be selected while it is in play and available.
bool OWElementActorPC::IsSelectable() const
{
    return IsActive() && mbAvailable;
}

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
{
    return false;
}

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D&) const
{
    return false;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::IsHurtableByArrow() const
{
    return true;
}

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

void OWElementActorHuman::SetLifePoints(int16_t, OWElement*, bool) {}

void OWElementActorHuman::GetWounded(uint32_t, OWElement*) {}

void OWElementActorHuman::SetConcussionOfTheBrain(uint16_t, OWElement*, bool) {}

bool OWElementActorHuman::IsOutOfOrder() const
{
    return false;
}

// Until swordfights are built, nobody enters one and no strike is proposed.
bool OWElementActorHuman::EnterSwordFight(OWElementActorHuman*)
{
    return false;
}

OWswordStrike OWElementActorHuman::ProposeGoodSwordStrike() const
{
    return OWswordStrike::None;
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

void OWElementActorPC::ShowSelection(const ZEGeoBoundingBox2D&, float) {}

OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile*)
    : OWElementActorNPC(OWelementKind::Civilian, blip, nullptr, nullptr)
{}

OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile*)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, nullptr)
{}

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

// Until the bodies of humans are measured, their eyes, belt, hand and bow are at their feet.
ZEGeoPoint3D OWElementActorHuman::ComputeBeltPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint(OWposture) const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint() const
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

void OWElementActorPC::HideInterface(bool) {}

bool OWElementActorPC::Translate(OWSequenceElement* element, OWcommand command)
{
    return OWElementActorHuman::Translate(element, command);
}

void OWElementActorPC::TranslateJump(OWSequenceElement*) {}

void OWElementActorPC::TranslateShoulderDamage(OWSequenceElementDamage*) {}

void OWElementActorPC::TranslateSwordDamage(OWSequenceElementDamage*, uint32_t) {}

void OWElementActorPC::TranslatePushDamage(OWSequenceElementDamage*, uint32_t) {}

void OWElementActorPC::TranslateHitDamage(OWSequenceElementDamage*) {}

void OWElementActorPC::TranslateDamage(OWSequenceElementDamage*) {}

void OWElementActorPC::TranslateArrowDamage(OWSequenceElementDamage*) {}

OWorderResult OWElementActorPC::Execute(OWOrder* order)
{
    return OWElementActorHuman::Execute(order);
}

OWFrameDictionary* OWElementActorPC::GetCurrentDictionnary() const
{
    return nullptr;
}

bool OWElementActorPC::ListenTo(const OWElement*) const
{
    return false;
}

bool OWElementActorPC::LookAt(const ZEGeoPoint2D&)
{
    return true;
}

void OWElementActorPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::DisplayInterface(bool) {}

bool OWElementActorPC::IsInterfaceDisplayed() const
{
    return false;
}

// Until the NPCs are built: their senses, orders and record.
OWElementActorNPC::OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                                     std::unique_ptr<OWArtificialIntelligence> brain)
    : OWElementActorHuman(kind, blip, status), mpBrain(std::move(brain)),
      muwRegisterNumber(guwNPCRegisterNumber++)
{}

OWElementActorNPC::~OWElementActorNPC() {}

uint16_t guwNPCRegisterNumber = 0;

bool OWElementActorNPC::Hourglass()
{
    return OWElementActorHuman::Hourglass();
}

OWChange* OWElementActorNPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorNPC::RevealBlip() {}

void OWElementActorNPC::InitializeFromProtoStream(ZEFile&) {}

void OWElementActorNPC::InitializeFromMissionStream(ZEFile&) {}

bool OWElementActorNPC::Serialize(ZEFile&)
{
    return true;
}

void OWElementActorNPC::SendCondolationCard(OWSequenceElement* element)
{
    OWElementActorHuman::SendCondolationCard(element);
}

bool OWElementActorNPC::ExecuteImmediately(OWSequenceElement* element)
{
    return OWElementActorHuman::ExecuteImmediately(element);
}

void OWElementActorNPC::Kill(OWElement* killer)
{
    OWElementActorHuman::Kill(killer);
}

bool OWElementActorNPC::Translate(OWSequenceElement* element, OWcommand command)
{
    return OWElementActorHuman::Translate(element, command);
}

void OWElementActorNPC::GetTransitionFlags(const OWSequenceElement* element, uint32_t& needed,
                                           uint32_t& wanted, uint32_t& final) const
{
    OWElementActorHuman::GetTransitionFlags(element, needed, wanted, final);
}

bool OWElementActorNPC::MakePostureTransition(OWSequenceElement* element, uint32_t flags)
{
    return OWElementActorHuman::MakePostureTransition(element, flags);
}

OWorderResult OWElementActorNPC::Execute(OWOrder* order)
{
    return OWElementActorHuman::Execute(order);
}

OWpriority OWElementActorNPC::DeterminePriority(const OWSequenceElement* element) const
{
    return OWElementActorHuman::DeterminePriority(element);
}

void OWElementActorNPC::SoundIsFinished(uint16_t) {}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorNPC::StoreLifePoints(int16_t) {}

void OWElementActorNPC::SetConcussionOfTheBrain(uint16_t, OWElement*, bool) {}

uint16_t OWElementActorNPC::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorNPC::SetAmmoAmount(OWaction, uint16_t) {}

void OWElementActorNPC::IncreaseAmmoAmount(OWaction, uint16_t) {}

void OWElementActorNPC::DecreaseAmmoAmount(OWaction, uint16_t, bool) {}

void OWElementActorNPC::SayRemark(OWremark, uint16_t) {}

uint32_t OWElementActorNPC::GetCamp() const
{
    return 0;
}

uint8_t OWElementActorNPC::GetBloodAlcohol() const
{
    return 0;
}

void OWElementActorNPC::SayOuch() {}

ZEList<OWElementActorHuman*>* OWElementActorNPC::GetUsList()
{
    return nullptr;
}

void OWElementActorNPC::NonScriptLockAI(uint8_t) {}

void OWElementActorNPC::SetTiredness(uint8_t) {}

void OWElementActorNPC::SetBloodAlcohol(uint8_t) {}

uint32_t OWElementActorNPC::GetSpeechID() const
{
    return 0;
}

bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC*)
{
    return nullptr;
}

bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return false;
}

bool OWElementActorNPC::CanGiveMoneyToBeggar(const OWElementActorHuman*) const
{
    return false;
}

void OWElementActorNPC::GiveMoneyToBeggar(OWElementActorHuman*) {}

void OWElementActorNPC::AddBeggarForAllIntelligentSeekingSoldiers(OWElementActorHuman*) {}

OWnpcMissionRecord OWElementActorNPC::ReadMissionRecordHead(ZEFile&, const char*)
{
    return {};
}

void OWElementActorNPC::PlaceFromMissionRecord(const OWnpcMissionRecord&, const char*) {}

void OWElementActorNPC::InitColors(uint32_t, uint32_t, uint32_t) {}

void OWElementActorNPC::GetAlertColor(uint8_t&, uint8_t&, uint8_t&) const {}

void OWElementActorNPC::SetUniversalFrameCounter(const uint32_t*) {}

void OWElementActorNPC::LaunchTimer(uint32_t, bool) {}

void OWElementActorNPC::KillTimer(bool) {}

void OWElementActorNPC::AttachScroll(OWElementScroll*) {}

void OWElementActorNPC::StoreInitialPositionParameters() {}

bool OWElementActorNPC::IsFellhandForest() const
{
    return false;
}

void OWElementActorNPC::SetViewStatus(OWviewStatus) {}

void OWElementActorNPC::CloseEyes() {}

void OWElementActorNPC::SlowlyOpenEyes() {}

void OWElementActorNPC::Unfocus() {}

void OWElementActorNPC::Focus(OWElement*) {}

void OWElementActorNPC::Focus(OWposition&) {}

void OWElementActorNPC::InitViewRadius() {}

void OWElementActorNPC::SetViewTarget(OWposition&, bool) {}

void OWElementActorNPC::SetViewTarget(OWElement*, bool) {}

void OWElementActorNPC::RefreshView() {}

float OWElementActorNPC::ComputeViewRadius(const ZEGeoPoint3D&, OWSightObstacle*)
{
    return 0.0f;
}

float OWElementActorNPC::ComputeVisibility(const ZEGeoVector3D&) const
{
    return 0.0f;
}

bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D&, bool)
{
    return false;
}

float OWElementActorNPC::ComputeVisibility(OWElementActorHuman*)
{
    return 0.0f;
}

bool OWElementActorNPC::IsDetecting(OWElementActorHuman*)
{
    return false;
}

float OWElementActorNPC::ComputeVisibility(OWElementObject*)
{
    return 0.0f;
}

bool OWElementActorNPC::IsDetecting180Degrees(OWElementActorHuman*)
{
    return false;
}

bool OWElementActorNPC::IsDetecting360Degrees(const ZEGeoPoint3D&)
{
    return false;
}

bool OWElementActorNPC::IsDetecting360Degrees(OWElementActorHuman*)
{
    return false;
}

bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D&, OWSightObstacle*)
{
    return false;
}

bool OWElementActorNPC::IsDetecting(OWElementActorAnimal*, uint16_t&)
{
    return false;
}

bool OWElementActorNPC::IsDetecting(OWElementObject*, uint16_t&, uint32_t&)
{
    return false;
}

bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D&, uint16_t)
{
    return false;
}

bool OWElementActorNPC::IsInBuildingZone() const
{
    return false;
}

bool OWElementActorNPC::FindDetectable(const OWElement*, OWdetectableType) const
{
    return false;
}

void OWElementActorNPC::AddDetectable(OWElement*, OWdetectableType) {}

void OWElementActorNPC::AddDetectableForAllNPC(OWElement*, OWdetectableType) {}

bool OWElementActorNPC::DeleteDetectable(const OWElement*, OWdetectableType)
{
    return false;
}

void OWElementActorNPC::DeleteDetectableForAllNPC(const OWElement*, OWdetectableType) {}

void OWElementActorNPC::CleanUpDetectables(OWdetectableType) {}

OWElement* OWElementActorNPC::GetEnemy(uint16_t) const
{
    return nullptr;
}

void OWElementActorNPC::BlinkEnemy(const OWElementActorHuman*) {}

void OWElementActorNPC::ClearAllSuspects() {}

void OWElementActorNPC::MyDearFriendsPleasePleaseDetectMe() {}

void OWElementActorNPC::InformOnResurrection(const OWElementActorNPC*) {}

void OWElementActorNPC::InformEveryoneOnMyResurrection() {}

bool OWElementActorNPC::InstantDetection(OWdetectableType) const
{
    return false;
}

float OWElementActorNPC::ComputeVisibility(OWDetectable&, uint16_t)
{
    return 0.0f;
}

void OWElementActorNPC::RefreshDetection() {}

void OWElementActorNPC::HandlePredetection(OWDetectable&, uint16_t, ZEList<OWStimulus>&) {}

bool OWElementActorNPC::HandleDetection(OWDetectable&, bool, ZEList<OWStimulus>&)
{
    return false;
}

// Until the NPCs hear, a noise reaches nobody.
void OWElementActorNPC::Noise(OWnoiseType, OWposition&, float, OWElementActor*) {}

void OWElementActorNPC::Noise(OWnoiseType, OWposition&) {}

void OWElementActorNPC::SetNoiseVolume(OWnoise&, OWElement*) {}

uint16_t OWElementActorNPC::GetHearVolume(const OWnoise*)
{
    return 0;
}

uint16_t OWElementActorNPC::GetDeafness()
{
    return 0;
}

void OWElementActorNPC::UpdateHearing(uint8_t, uint16_t) {}

bool OWElementActorNPC::IsLastRealAction(const OWSequenceElement*) const
{
    return false;
}

void OWElementActorNPC::Halt() {}

bool OWDetectable::Serialize(ZEFile&)
{
    return true;
}

OWBow::OWBow(const Profile* profile) : mpProfile(profile) {}
