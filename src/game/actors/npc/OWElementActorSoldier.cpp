// The soldier as an actor: his record in the mission file, what his profile makes of him, his neighbours
// in a line, the smell of an apple, the guard stance, his shield, and his tick.
#include "game/actors/npc/OWElementActorSoldier.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWNPCMissionRecord.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMissionStat.h"
#include "game/core/OWGlobalOptions.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;

constexpr const char* kRecord = "Soldier";
// The arrow block is the tenth range word of the sword's profile.
constexpr size_t kArrowBlockRange = 10;
// Taking rand() modulo 101 gives a draw from 0 to 100, both included.
constexpr int kArrowBlockDraw = 101;
constexpr float kShieldDistance = 20.0f;
constexpr uint16_t kLowShield = 40;
constexpr float kLowShieldTop = 50.0f;
constexpr float kHighShieldLift = 10.0f;
constexpr float kShieldDepth = 5.0f;
constexpr uint8_t kDrunkenNearWait = 5;
constexpr uint8_t kDrunkenFarWait = 2;
constexpr int32_t kScoreOfAnEnemy = 50;
constexpr uint16_t kDirectionMask = 0xF;

// A record naming a profile past the table would leave the soldier without one, and every query of his
// profile would then read through a null pointer: the load stops with a report instead.
const OWSoldierProfile* SoldierProfile(uint32_t index)
{
    const OWProfileManager* manager = OWProfileManager::GetInstance();
    const OWSoldierProfile* profile =
        index < manager->GetSoldierCount() ? manager->GetSoldier(static_cast<int32_t>(index)) : nullptr;
    if (profile == nullptr)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s names soldier profile %u, which does not exist !",
                kRecord, static_cast<unsigned>(index));
    return profile;
}

uint16_t Colour(uint8_t red, uint8_t green, uint8_t blue)
{
    // Without a draw manager every colour is 0, so a soldier can still be built when nothing is
    // drawn.
    const ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    return drawManager != nullptr ? drawManager->CreateColor(red, green, blue) : 0;
}

bool IsOneOf(OWsubstate substate, std::initializer_list<OWsubstate> substates)
{
    for (OWsubstate candidate : substates)
        if (candidate == substate)
            return true;
    return false;
}

}   // namespace

// The base class receives the brain and owns it; mpMalignity is a typed second pointer to the same
// object. The cast holds because the brain was made as an OWArtificialMalignity in this very call,
// so the base's brain must not be exchanged for one of another type.
OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile* profile)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, std::make_unique<OWArtificialMalignity>(this)),
      mpMalignity(static_cast<OWArtificialMalignity*>(&GetBrain()))
{
    mpMalignity->mpProfile = profile;
    muwRecordCode = OWrecordCode::Soldier;
    mbActive = true;
    // The colours depend on the profile, so this comes after the brain has been given it. The
    // profile may still be null here, and the soldier then gets the ordinary colours.
    SetOutlineColors();
}

OWElementActorSoldier::~OWElementActorSoldier()
{
    // mpHumanStatus only points into mpOwnStatus. It is cleared so that the base destructors do
    // not find a pointer to a status that is already gone.
    mpHumanStatus = nullptr;
}

void OWElementActorSoldier::InitializeFromProtoStream(ZEFile&) {}

// The reads must keep the order and widths of the record, since one field too many or too few
// shifts everything after it. The order of the later steps matters as well: the profile comes
// before weapons, life points and sprite, and the sprite's frames before the surfaces.
void OWElementActorSoldier::InitializeFromMissionStream(ZEFile& file)
{
    using OWLevelReferences::ReadField;
    const OWnpcMissionRecord place = ReadMissionRecordHead(file, kRecord);
    OWArtificialMalignity& brain = *mpMalignity;
    brain.mbTowerGuard = ReadField<uint8_t>(file, kRecord) != 0;
    const auto company = ReadField<uint32_t>(file, kRecord);
    const auto alcohol = ReadField<uint32_t>(file, kRecord);
    const auto money = ReadField<uint32_t>(file, kRecord);
    // The count comes first and then that many identifiers; a count of 0 leaves the list as it is.
    const auto members = ReadField<uint16_t>(file, kRecord);
    for (uint16_t i = 0; i < members; ++i)
        brain.mlistSubordinateIDs.InsertLast(ReadField<uint16_t>(file, kRecord));
    brain.muwPatrolPathIndex = ReadField<uint16_t>(file, kRecord);
    brain.muwAlertPathIndex = ReadField<uint16_t>(file, kRecord);

    mulMoney = money;
    // The record holds these as 32-bit numbers, but the brain keeps only the low 8 bits of the
    // alcohol level and the low 16 of the company.
    brain.mubBloodAlcohol = static_cast<uint8_t>(alcohol);
    brain.muwCompanyNumber = static_cast<uint16_t>(company);

    const OWSoldierProfile* profile = SoldierProfile(place.mulProfile);
    brain.mpProfile = profile;
    // Chosen a second time because the constructor may have run without a profile, and only now is
    // it known whether the soldier is a VIP.
    SetOutlineColors();

    const OWProfileManager* manager = OWProfileManager::GetInstance();
    mpSword =
        std::make_unique<OWSword>(&manager->GetHandToHandWeaponOf(profile->handToHandWeaponNumber, kRecord));
    // The sword is always made, but a profile without a shooting weapon yields null here and
    // leaves the soldier without a bow.
    if (const OWBowProfile* bow = manager->GetShootWeaponOf(profile->shootWeaponNumber, kRecord))
        mpBow = std::make_unique<OWBow>(bow);
    StoreLifePoints(static_cast<int16_t>(profile->lifePoints));
    mpOwnStatus = std::make_unique<OWHumanStatus>(*profile);
    mpHumanStatus = mpOwnStatus.get();

    const bool forest = OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mbForestLevel;
    mSprite.LoadFrameInfo(forest ? OWframeKind::Character : OWframeKind::CharacterWithBlip, profile->key,
                          profile->name, false);
    // Away from the greenwood the NPC shows as a blip until a player character sees him.
    mbBlip = !forest;
    OWNPCMissionRecord::SetSizeClass(*this, profile->sizeClass, kRecord);
    if (ZEDrawManager* drawManager = mSprite.mpDrawManager) {
        // The surfaces are as large as the largest frame, so the frame information has to be
        // loaded by now. The outline surface gets extra width, because the outline reaches beyond
        // the sprite.
        const uint16_t width = mSprite.GetMaxWidth();
        const uint16_t height = mSprite.GetMaxHeight();
        muiSurface = drawManager->CreateSurface(width, height, 0, false);
        muiOutlineSurface =
            drawManager->CreateSurface(static_cast<uint16_t>(width + kOutlineMargin), height, 0, false);
    }
    PlaceFromMissionRecord(place, kRecord);

    bool hasScript = false;
    // The script class is read even when scripts are switched off, so that the stream still moves
    // past it.
    const std::string scriptClass = OWNPCMissionRecord::ReadScriptClass(file, kRecord, hasScript);
    if (hasScript && gGlobalOptions.bScriptsEnabled)
        InitializeScript(scriptClass);
}

// The base writes or reads its part first, and this class adds one field. Changing the order or
// the field would make existing saved games unreadable.
bool OWElementActorSoldier::Serialize(ZEFile& file)
{
    if (!OWElementActorNPC::Serialize(file))
        return false;
    return ZERecord(file, "OWElementActorSoldier").Field(mulAppleSmellFrames).Succeeded();
}

// The profile is kept in the brain alone, so there is no second copy to keep in step. It may be
// null, which is why the queries below test it and fall back to a plain value.
const OWSoldierProfile* OWElementActorSoldier::GetProfile() const
{
    return mpMalignity->mpProfile;
}

bool OWElementActorSoldier::Hourglass()
{
    // Zero means that there is no smell. The decrement happens only above zero, so the step from 1
    // to 0 occurs once and takes the titbit away with it.
    if (mulAppleSmellFrames != 0 && --mulAppleSmellFrames == 0 && OWTitbits::mpTitbitsManager != nullptr)
        OWTitbits::mpTitbitsManager->RemoveTitbit(OWtitbitKind::AppleSmell, this);

    OWArtificialMalignity& brain = *mpMalignity;
    // While he reacts to an enemy or handles the bow, the soldier faces the enemy anew on each
    // tick. Both the actual and the wanted direction are set, so no slow turn is left to carry
    // out.
    if (brain.mpEnemy != nullptr &&
        IsOneOf(brain.mSubstate,
                {Sub::AttackingReactiontimeTurning, Sub::AttackingReactiontime, Sub::AttackingBowShooting,
                 Sub::AttackingBowLoading, Sub::AttackingBowAiming})) {
        const ZEGeoPoint3D& own = mSprite.mpoint3DPosition;
        const ZEGeoPoint3D& enemy = brain.mpEnemy->mSprite.mpoint3DPosition;
        const ZEGeoVector2D toward(enemy.x - own.x, enemy.y - own.y);
        // The scale corrects for the foreshortened map, so that the sector matches the direction
        // on the ground.
        mSprite.muwDirection = toward.GetSector0to15(kZEGeoViewVerticalScale);
        mSprite.muwWantedDirection = mSprite.muwDirection;
    }
    // Runs before the base tick, so that the brain's timers and queued stimuli there already meet
    // its outcome.
    brain.AttackingReactiontimeEnemyNearTest();
    return OWElementActorNPC::Hourglass();
}

void OWElementActorSoldier::Kill(OWElement* killer)
{
    OWElementActorNPC::Kill(killer);
    // GetCamp also gives 0 for a soldier without a profile, so he is counted here too.
    if (GetCamp() == 0 && OWEngine::mpEngine != nullptr)
        ++OWEngine::mpEngine->GetMissionStat().mlCampZeroKilled;
}

void OWElementActorSoldier::GetWounded(uint32_t wound, OWElement* origin)
{
    // A soldier already dead takes no more wounds. This also means that the score below is given
    // once, by the wound that kills, because IsDead is asked again after the base has applied it.
    if (IsDead())
        return;
    OWElementActorNPC::GetWounded(wound, origin);
    if (GetCamp() == 1 && IsDead() && OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Score, kScoreOfAnEnemy);
}

// The stimulus goes straight to Think and not into the queue, so the brain handles it before this
// call returns. The info kind has to name the member that is filled in, since it tells the reader
// which one to use.
void OWElementActorSoldier::WarnForStrike(OWElementActorHuman* attacker)
{
    OWStimulus stimulus;
    stimulus.mType = OWstimulusType::EventSwordstrike;
    stimulus.mInfoKind = OWStimulus::InfoKind::Element;
    stimulus.minfo.mpElement = attacker;
    mpMalignity->Think(stimulus);
}

// The first number is the heading at the place, the second the delay; the brain's stimulus carries the
// delay first and the heading after the place.
void OWElementActorSoldier::SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                                                  OWElementActorHuman* enemy)
{
    OWStimulus stimulus;
    stimulus.mType = OWstimulusType::EventDoorCombat;
    stimulus.mInfoKind = OWStimulus::InfoKind::ValuePositionValueElement;
    stimulus.minfo.mPosition = position;
    stimulus.minfo.muwValue = second;
    stimulus.minfo.muwSecondValue = first;
    stimulus.minfo.mpElement = enemy;
    mpMalignity->Think(stimulus);
}

bool OWElementActorSoldier::IsRider() const
{
    return GetProfile() != nullptr && GetProfile()->IsRider();
}

bool OWElementActorSoldier::IsHeavy() const
{
    return GetProfile() != nullptr && GetProfile()->IsHeavy();
}

bool OWElementActorSoldier::IsVIP() const
{
    return GetProfile() != nullptr && GetProfile()->IsVIP();
}

uint16_t OWElementActorSoldier::GetConcussionHealingSpeed() const
{
    return GetProfile() != nullptr ? GetProfile()->concussionHealingSpeed : 0;
}

OWWeaponMaterial OWElementActorSoldier::GetWeaponMaterial() const
{
    return GetProfile() != nullptr ? GetProfile()->weaponMaterial : OWWeaponMaterial::Wood;
}

OWArmorMaterial OWElementActorSoldier::GetArmorMaterial() const
{
    return GetProfile() != nullptr ? GetProfile()->armorMaterial : OWArmorMaterial::Leather;
}

// The base class can rule the hit out first. Then the arrow wounds only if the draw is above the
// block value: a block of 30 lets 70 of the 101 draws through, and a block of 100 stops them all.
// Without a sword the block is 0, and only a draw of 0 saves him.
bool OWElementActorSoldier::IsHurtableByArrow(const OWElementArrow* arrow) const
{
    if (!OWElementActorNPC::IsHurtableByArrow(arrow))
        return false;
    const unsigned draw = static_cast<unsigned>(std::rand()) % kArrowBlockDraw;
    const uint16_t block = mpSword != nullptr ? mpSword->GetProfile()->ranges[kArrowBlockRange] : 0;
    return block < draw;
}

uint32_t OWElementActorSoldier::GetCamp() const
{
    return GetProfile() != nullptr && GetProfile()->GetCamp() ? 1 : 0;
}

uint32_t OWElementActorSoldier::GetSpeechID() const
{
    return GetProfile() != nullptr ? GetProfile()->exclamationId : 0;
}

uint16_t OWElementActorSoldier::GetEndurance() const
{
    return GetProfile() != nullptr ? GetProfile()->endurance : 0;
}

uint16_t OWElementActorSoldier::GetFightingAbility() const
{
    if (GetProfile() == nullptr)
        return 0;
    return mpMalignity->GetModifiedCapacity(GetProfile()->fightingAbility, 0.5f, 2.0f, 100);
}

uint16_t OWElementActorSoldier::GetShootingAbility() const
{
    if (GetProfile() == nullptr)
        return 0;
    const uint16_t capacity =
        mpMalignity->GetModifiedCapacity(GetProfile()->shootingAbility, 0.5f, 2.0f, 100);
    // Alcohol lowers the aim in a straight line after the brain's own adjustment: a capacity of 60
    // at a level of 50 becomes 30. The result is cut to a whole number.
    const uint8_t alcohol = mpMalignity->mubBloodAlcohol;
    if (alcohol == 0)
        return capacity;
    // Drink as strong as a hundred leaves no aim at all.
    const float factor = 1.0f - 0.01f * static_cast<float>(alcohol);
    // The test also covers levels above 100, where a negative factor must not be cast to an
    // unsigned number.
    return factor <= 0.0f ? 0 : static_cast<uint16_t>(static_cast<float>(capacity) * factor);
}

int16_t OWElementActorSoldier::GetMaxLifePoints() const
{
    if (GetProfile() == nullptr)
        return 0;
    return static_cast<int16_t>(
        mpMalignity->GetModifiedCapacity(GetProfile()->lifePoints, 0.5f, 1.5f, 10000));
}

bool OWElementActorSoldier::IsSoldierObservingSwordfight() const
{
    return IsOneOf(mpMalignity->mSubstate,
                   {Sub::AttackingObserve, Sub::AttackingObserveAndMove, Sub::AttackingLastReserve});
}

// The body is asked first and the brain second. A fighting soldier counts as able except while he
// is hit, getting up from a hit or striking, and any state not listed means no.
bool OWElementActorSoldier::IsAbleToFight() const
{
    if (IsDead() || mbUnconscious || mSprite.mPosture == OWposture::Tied || IsCarried() || !IsActive())
        return false;
    switch (mpMalignity->mState) {
    case OWaIState::Default:
    case OWaIState::Wondering:
    case OWaIState::Seeking: return true;
    case OWaIState::Attacking:
        return !IsOneOf(mpMalignity->mSubstate,
                        {Sub::AttackingGotHit, Sub::AttackingGotHitStandingUp, Sub::AttackingHitting});
    default: return false;
    }
}

// Stricter than IsAbleToFight about what he is doing: an attacking soldier is not available, and a
// seeking one only while he reacts to steps or a body, or runs to or reports to an officer.
bool OWElementActorSoldier::IsAbleToHelp() const
{
    if (IsDead() || mbUnconscious)
        return false;
    switch (mpMalignity->mState) {
    case OWaIState::Default:
    case OWaIState::Wondering: return true;
    case OWaIState::Seeking:
        return IsOneOf(mpMalignity->mSubstate,
                       {Sub::SeekingHeardstepsReactiontime, Sub::SeekingSoldierGiveReportToOfficer,
                        Sub::SeekingSoldierGiveAlertingReportToOfficerStart,
                        Sub::SeekingSoldierGiveAlertingReportToOfficerPoint,
                        Sub::SeekingSoldierGiveAlertingReportToOfficerEnd, Sub::SeekingBodyReactiontime,
                        Sub::SeekingRunningToOfficer, Sub::SeekingRunningToOfficerSeen});
    default: return false;
    }
}

// One neighbour on either side is enough, so the soldiers at both ends of a line count as well.
bool OWElementActorSoldier::IsInLineFormation() const
{
    return GetLeftCombatNeighbour() != nullptr || GetRightCombatNeighbour() != nullptr;
}

OWElementActorHuman* OWElementActorSoldier::GetLeftCombatNeighbour() const
{
    return mpMalignity->mpLeftCombatNeighbour;
}

OWElementActorHuman* OWElementActorSoldier::GetRightCombatNeighbour() const
{
    return mpMalignity->mpRightCombatNeighbour;
}

// Sets this side only. The Update methods use it to keep both ends of a link in agreement; calling
// it alone leaves the other soldier's pointer as it was.
void OWElementActorSoldier::SetLeftCombatNeighbour(OWElementActorHuman* human)
{
    mpMalignity->mpLeftCombatNeighbour = human;
}

void OWElementActorSoldier::SetRightCombatNeighbour(OWElementActorHuman* human)
{
    mpMalignity->mpRightCombatNeighbour = human;
}

// Keeps the rule that my left neighbour has me on his right. If B stands left of C, and X with Y
// on his right is to take that place, then B loses his right, C gets X, Y loses his left and X
// gets C. Null simply detaches. The human must be a soldier, as the casts are unchecked.
void OWElementActorSoldier::UpdateLeftCombatNeighbour(OWElementActorHuman* human)
{
    if (auto* old = static_cast<OWElementActorSoldier*>(GetLeftCombatNeighbour()))
        old->SetRightCombatNeighbour(nullptr);
    SetLeftCombatNeighbour(human);
    if (auto* neighbour = static_cast<OWElementActorSoldier*>(human)) {
        // Frees the newcomer from his former right neighbour before he is linked here. The null
        // argument ends the mutual calls after one level.
        neighbour->UpdateRightCombatNeighbour(nullptr);
        neighbour->SetRightCombatNeighbour(this);
    }
}

// The mirror image of UpdateLeftCombatNeighbour; the two have to be changed together.
void OWElementActorSoldier::UpdateRightCombatNeighbour(OWElementActorHuman* human)
{
    if (auto* old = static_cast<OWElementActorSoldier*>(GetRightCombatNeighbour()))
        old->SetLeftCombatNeighbour(nullptr);
    SetRightCombatNeighbour(human);
    if (auto* neighbour = static_cast<OWElementActorSoldier*>(human)) {
        neighbour->UpdateLeftCombatNeighbour(nullptr);
        neighbour->SetLeftCombatNeighbour(this);
    }
}

void OWElementActorSoldier::SetAppleSmell(bool smell)
{
    if (!smell) {
        mulAppleSmellFrames = 0;
        return;
    }
    // A titbit is added only when no smell is running, so a second apple restarts the time without
    // putting a second titbit on the soldier.
    if (mulAppleSmellFrames == 0 && OWTitbits::mpTitbitsManager != nullptr)
        OWTitbits::mpTitbitsManager->AddTitbit(ComputeStarsPoint(), mSprite.muwLayer,
                                               OWtitbitKind::AppleSmell, this, 3, nullptr, false,
                                               OWTitbits::kNoID);
    mulAppleSmellFrames = kAppleSmellFrames;
}

// A sequence is launched only when the mode really changes, so repeated calls do not restart the
// animation. Without a sequence manager the mode is still recorded, just without the movement.
void OWElementActorSoldier::SetAttentiveMode(bool on, bool alternate)
{
    OWArtificialMalignity& brain = *mpMalignity;
    if (on != brain.mbAttentiveMode && OWSequenceManager::mpInstance != nullptr) {
        OWcommand command = OWcommand::EnterStance;
        if (!on) {
            // The alternate way of leaving the stance is used only if this sprite has the
            // animation; otherwise the ordinary one takes its place. It has no influence on
            // entering.
            const bool altered = alternate && HasAnimation(OWanimation::LeaveStanceAlternate);
            command = altered ? OWcommand::LeaveStanceAlternate : OWcommand::LeaveStance;
        }
        OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, new OWSequenceElement(1, command, this));
    }
    // Stored last, because the test above compares the request with the old mode.
    brain.mbAttentiveMode = on;
}

void OWElementActorSoldier::SetOutlineColors()
{
    // Returns a reference, so that the assignments below write directly into the colour table.
    auto slot = [this](OWoutlineColour which) -> uint16_t& {
        return mauwOutlineColours[static_cast<size_t>(which)];
    };
    if (GetProfile() != nullptr && GetProfile()->IsVIP()) {
        const uint16_t purple = Colour(115, 40, 203);
        slot(OWoutlineColour::Masked) = purple;
        slot(OWoutlineColour::Focus) = purple;
        slot(OWoutlineColour::Secondary) = purple;
        // A VIP gets only these three slots; the strike warning and spare colours keep the values
        // they had.
        return;
    }
    const uint16_t red = Colour(255, 0, 0);
    slot(OWoutlineColour::Masked) = red;
    slot(OWoutlineColour::Focus) = red;
    slot(OWoutlineColour::Secondary) = red;
    slot(OWoutlineColour::StrikeWarning) = Colour(255, 255, 0);
    slot(OWoutlineColour::Spare) = Colour(0, 120, 255);
}

void OWElementActorSoldier::TurnDrunken()
{
    // The mask takes the difference round the circle of 16 sectors. From 15 to 1 it is -14, which
    // becomes 2, so the soldier is near; 14 and 15 stand for two sectors and one sector the other
    // way.
    const uint16_t difference = (mSprite.muwWantedDirection - mSprite.muwDirection) & kDirectionMask;
    const bool near = difference <= 2 || difference >= 14;
    mSprite.TurnSlow(near ? kDrunkenNearWait : kDrunkenFarWait);
}

void OWElementActorSoldier::UpdateShield()
{
    // The shield's size comes from the sword's profile, so both are needed.
    if (!mpShield || !mpSword)
        return;
    const OWHtHWeaponProfile* weapon = mpSword->GetProfile();
    const uint16_t height = weapon->shieldHeight;
    ZEGeoVector2D direction;
    // The vertical scale is put into the direction, so the distance to the shield shrinks on the
    // map as the ground does.
    direction.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), kZEGeoViewVerticalScale);
    const ZEGeoPoint3D& own = mSprite.mpoint3DPosition;
    // A low shield is raised until its top is at 50: a height of 30 is lifted by 20. From 40
    // upwards the lift is a fixed 10, which also gives 50 at a height of 40, so there is no jump
    // between the two cases.
    const float lift = height < kLowShield ? kLowShieldTop - static_cast<float>(height) : kHighShieldLift;
    const ZEGeoPoint3D base(own.x + kShieldDistance * direction.x, own.y + kShieldDistance * direction.y,
                            own.z + lift);
    mpShield->UpdateBox(
        base, direction,
        ZEGeoVector3D(static_cast<float>(weapon->shieldWidth), kShieldDepth, static_cast<float>(height)));
}
