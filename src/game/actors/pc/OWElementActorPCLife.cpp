// A player character's life and its fights: its life points live in its campaign record, the leaders of
// the gang fall into a coma instead of dying while the gang holds amulets, life comes back slowly on the
// easy level, and in a swordfight the character parries by itself and keeps behind its shield bearer.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/combat/OWSword.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using PCMessage = OWsubTypePCMessage;

// The life a leader keeps on falling into a coma. It is above 0, so SetLifePoints does not cry the
// leader's death.
constexpr int16_t kComaLife = 5;
// SetConcussionOfTheBrain puts this in place of any other duration while the coma lasts.
constexpr uint16_t kComaConcussion = 300;
constexpr int16_t kWokenLife = 50;
constexpr int16_t kImmortalFloor = 75;
constexpr int16_t kLoudWound = 20;   // a loss of more than this is cried out
constexpr uint32_t kEasyHealingPeriod = 100;
constexpr int32_t kExperienceScore = 100;
// Half of a RAND_MAX of 2147483647; with that RAND_MAX, WillShootLiveTarget says yes about every
// second time.
constexpr int kRandomHalf = 1073741823;
// A remainder by 101 gives 0 to 100, so a dodge value of 100 can stop every arrow.
constexpr int kDodgeDraw = 101;
constexpr uint32_t kSkirmishBase = 50;
constexpr float kSkirmishSpread = 125.0f;

// Directions on the map are flattened by this factor in y. kMapDepth below is its reciprocal
// (0.57357645 * 1.7434468 is about 1) and stretches map distances back to ground distances.
constexpr float kVerticalScale = 0.57357645f;
constexpr float kMapDepth = 1.7434468f;
constexpr float kShieldAhead = 10.0f;
constexpr float kBigShieldRaise = 10.0f;
constexpr float kShieldRaise = 20.0f;
const ZEGeoVector3D kBigShieldSize(40.0f, 5.0f, 50.0f);
const ZEGeoVector3D kShieldSize(30.0f, 5.0f, 40.0f);

// The widest passage, in ground units, that still counts as closed. EnemiesAreBlockingMyMovement
// also starts both gaps at this value, so a side without an enemy is enough to leave the way open.
constexpr float kBlockGap = 70.0f;
constexpr float kAheadNear = 5.0f;
constexpr float kAheadFar = 30.0f;

// Without a messenger the message is dropped silently, so callers need no check of their own.
void Forward(PCMessage subType, OWElementActorPC* pc, uint32_t parameter = 0)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(subType, pc, parameter));
}

// True also proves that there is a campaign; GetWounded relies on this when it takes the amulet
// without testing the pointer again.
bool CampaignHasAmulet()
{
    return OWCampaign::mpCampaign && OWCampaign::mpCampaign->GetValue(OWCampaignValue::Amulets) > 0;
}

void AbortQuickActions(OWElementActorPC* pc)
{
    for (uint16_t slot = 0; slot < OWElementActorPC::kQuickActionSlotCount; ++slot)
        Forward(PCMessage::MSG_DELETE_MACRO, pc, slot);
}

// Without an active player profile the level does not count as easy, and the slow healing stays
// off.
bool IsEasy()
{
    const OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player && player->GetDifficultyLevel() == OWdifficulty::Easy;
}

// An exact test, since zero stands for "no danger point". A real danger point at exactly (0, 0, 0)
// would be read as none.
bool IsZero(const ZEGeoVector3D& point)
{
    return point.x == 0.0f && point.y == 0.0f && point.z == 0.0f;
}

}   // namespace

// Small answers.

int16_t OWElementActorPC::GetLifePoints() const
{
    // Without a campaign record the life reads as 0, and StoreLifePoints drops what it is given.
    return mpStatus ? mpStatus->mwLifePoints : 0;
}

int16_t OWElementActorPC::GetMaxLifePoints() const
{
    return kMaxLife;
}

void OWElementActorPC::StoreLifePoints(int16_t points)
{
    if (mpStatus)
        mpStatus->mwLifePoints = points;
}

bool OWElementActorPC::IsInComa() const
{
    return mpStatus && mpStatus->mbInComa;
}

uint16_t OWElementActorPC::GetConcussionHealingSpeed() const
{
    return mpProfile ? mpProfile->concussionHealingSpeed : 0;
}

uint16_t OWElementActorPC::GetFightingAbility() const
{
    return mpProfile ? mpProfile->fightingAbility : 0;
}

uint16_t OWElementActorPC::GetShootingAbility() const
{
    return mpProfile ? mpProfile->shootingAbility : 0;
}

uint16_t OWElementActorPC::GetEndurance() const
{
    return mpProfile ? mpProfile->endurance : 0;
}

bool OWElementActorPC::IsVIP() const
{
    return mpProfile && mpProfile->isVIP;
}

OWWeaponMaterial OWElementActorPC::GetWeaponMaterial() const
{
    // A missing profile gives the fallbacks wood and leather, as it gives 0 for the abilities
    // above, so callers always get a usable value.
    return mpProfile ? mpProfile->weaponMaterial : OWWeaponMaterial::Wood;
}

OWArmorMaterial OWElementActorPC::GetArmorMaterial() const
{
    return mpProfile ? mpProfile->armorMaterial : OWArmorMaterial::Leather;
}

uint32_t OWElementActorPC::GetCamp() const
{
    return static_cast<uint32_t>(OWcamp::Friendly);
}

bool OWElementActorPC::IsTransporting() const
{
    return mSprite.mPosture == OWposture::CarryingBody;
}

bool OWElementActorPC::IsReallyCreeping() const
{
    return false;
}

bool OWElementActorPC::IsObviouslyHostile() const
{
    return GetAnimation() == OWanimation::Walk;
}

bool OWElementActorPC::IsAbleToFight() const
{
    // Both hidden postures rule out a fight even for a character that is alive, awake and active.
    const OWposture posture = mSprite.mPosture;
    return !IsDead() && !mbUnconscious && IsActive() && posture != OWposture::HiddenUpright &&
           posture != OWposture::HiddenLow;
}

bool OWElementActorPC::WillShootLiveTarget() const
{
    return std::rand() > kRandomHalf;
}

uint32_t OWElementActorPC::GetFrameToWaitForSkirmish() const
{
    // The fraction spreads the wait from 50 up to about 175 frames. A fraction of 0.5 gives 62.5,
    // cut to 62, so 112 frames.
    const float fraction = static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
    return kSkirmishBase + static_cast<uint32_t>(kSkirmishSpread * fraction);
}

// Asking changes the answer: though const, each call counts one step down, so it must be called
// once per step. From 2 the calls return false, false, true and then false for good, because -1
// means that no countdown runs.
bool OWElementActorPC::IsReinforcementTime() const
{
    if (mlReinforcementCountdown == -1)
        return false;
    if (mlReinforcementCountdown == 0) {
        mlReinforcementCountdown = -1;
        return true;
    }
    --mlReinforcementCountdown;
    return false;
}

// Life and wounds.

void OWElementActorPC::SetLifePoints(int32_t points, OWElement* origin, bool forced)
{
    // The old life must be read before the human stores the new one, or the loss below would
    // always come out as 0.
    const int16_t old = GetLifePoints();
    // The human stores the life: it compares with the old value for its titbit and its shield.
    OWElementActorHuman::SetLifePoints(points, origin, forced);
    // Read back rather than taken from the argument, because the human may keep another value than
    // the one asked for.
    const int16_t life = GetLifePoints();
    // The portrait takes an unsigned level, so a negative life is first raised to 0; otherwise -1
    // would become 65535.
    if (mpPortrait)
        mpPortrait->SetLifeLevel(static_cast<uint16_t>(std::max<int16_t>(life, 0)), kMaxLife);
    // Death is cried on any call that leaves the life at 0 outside a coma. A wound needs a loss
    // above 20: from 60 to 39 is cried out, from 60 to 40 is not.
    if (life == 0 && !IsInComa())
        HeroSpeaking(OWheroSpeech::Death, 0, kAnyVariant);
    else if (life < old - kLoudWound)
        HeroSpeaking(OWheroSpeech::Wounded, 0, kAnyVariant);
}

void OWElementActorPC::GetWounded(uint32_t damage, OWElement* origin)
{
    // Only a hit that leaves some life goes straight to the human: with 30 points, 29 damage is a
    // wound and 30 is fatal. Testing for life above 0 first keeps a negative life from turning
    // into a huge unsigned number in the comparison.
    const int16_t life = GetLifePoints();
    if (life > 0 && damage < static_cast<uint32_t>(life)) {
        OWElementActorHuman::GetWounded(damage, origin);
        return;
    }
    // A fatal hit on a character already in a coma has no effect, so a second amulet is not spent.
    // Smaller hits still reach the human: with 5 points, 4 damage counts and 5 is ignored.
    if (IsInComa())
        return;
    // An invulnerable character is left to the human, which keeps its life. The coma would refuse its
    // lower life and its unconsciousness and still mark it in a coma, lay it down and spend an amulet:
    // a conscious, unhurt leader recorded as in a coma.
    if (!IsVIP() || !CampaignHasAmulet() || mbInvulnerable) {
        OWElementActorHuman::GetWounded(damage, origin);
        return;
    }
    // A leader of the gang falls into a coma and spends an amulet instead of dying.
    mpStatus->mbInComa = true;
    // The coma flag is already set here, so the concussion call below is held to the coma's
    // duration. The drop to 5 points can still bring a cry of pain: from 40 points it can, from 20
    // it cannot.
    SetLifePoints(kComaLife, origin, false);
    SetConcussionOfTheBrain(kComaConcussion, origin, false);
    // One delete message goes out per quick action slot, so nothing planned beforehand is left for
    // the character to carry out.
    AbortQuickActions(this);
    if (mpPortrait)
        mpPortrait->Burn();
    SetPosture(OWposture::Lying);
    // The pointer needs no test, because CampaignHasAmulet returned true above. The count was at
    // least 1, so it cannot fall below 0 here.
    OWCampaign::mpCampaign->AddValue(OWCampaignValue::Amulets, -1);
}

void OWElementActorPC::Kill(OWElement* killer)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    // A leader killed while an amulet is left is neither reported lost nor taken out of the gang,
    // though the rest of this method still runs for it.
    if (!IsVIP() || !CampaignHasAmulet()) {
        Forward(PCMessage::MSG_CHARACTER_LOST, this);
        if (campaign)
            campaign->RemoveFromGang(mpDescription);
    }
    // Only ordinary members count as losses and can be replaced. The trumpet is enabled when the
    // gang yields a peasant for this profile, and that draw comes after RemoveFromGang has been
    // called for the dead one.
    if (!IsVIP()) {
        if (campaign && mpPortrait && campaign->GetRandomPeasantFromGang(mpProfile))
            mpPortrait->EnableTrumpet();
        if (OWEngine::mpEngine)
            ++OWEngine::mpEngine->GetMissionStat().mlGangMembersLost;
    }
    if (OWEngine::mpEngine && mpDescription)
        OWEngine::mpEngine->GetMissionStat().RemoveNewPC(*mpDescription);
    AbortQuickActions(this);
    if (mpPortrait)
        mpPortrait->Burn();
    OWElementActorHuman::Kill(killer);
}

void OWElementActorPC::SetConcussionOfTheBrain(uint16_t duration, OWElement* origin, bool forced)
{
    // In a coma the requested duration is ignored and 300 is passed on, so no other caller can
    // shorten the coma while the flag is set.
    OWElementActorHuman::SetConcussionOfTheBrain(IsInComa() ? kComaConcussion : duration, origin, forced);
    // Tested after the human has set the new state: a character that is now unconscious must not
    // stay selected.
    if (mbUnconscious && OWEngine::mpEngine && OWEngine::mpEngine->IsSelected(this))
        Forward(PCMessage::MSG_UNSELECT_CHARACTER, this);
}

void OWElementActorPC::ResetComa()
{
    // The flag has to go first. While it is set, the duration of 0 passed below would be replaced
    // by 300 and the character would not wake.
    if (mpStatus)
        mpStatus->mbInComa = false;
    SetConcussionOfTheBrain(0, nullptr, true);
    HeroSpeaking(OWheroSpeech::Revived, 0, kAnyVariant);
    SetLifePoints(kWokenLife, nullptr, false);
    Wait(OWpriority::Wait);
}

void OWElementActorPC::AddExperience(OWSkillName skill, uint32_t amount)
{
    if (!mpStatus)
        return;
    // The score rises only when the added experience changes the capacity itself; points that
    // leave it as it was earn nothing. The capacity must therefore be read before the experience
    // is added.
    const uint32_t before = mpStatus->GetCapacity(skill);
    mpStatus->AddExperience(skill, amount);
    if (mpStatus->GetCapacity(skill) != before && OWCampaign::mpCampaign)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Score, kExperienceScore);
}

bool OWElementActorPC::IsHurtableByArrow(const OWElementArrow* arrow) const
{
    if (!OWElementActorHuman::IsHurtableByArrow(arrow))
        return false;
    // The sword's arrow block value works as a dodge chance. With 30, the draws 31 to 100 hurt, 70
    // out of 101; without a sword the value is 0 and only a draw of 0 misses.
    const OWHtHWeaponProfile* sword = mpSword ? mpSword->GetProfile() : nullptr;
    const uint16_t dodge = sword ? sword->GetRange(OWWeaponDistance::ArrowBlock) : 0;
    return std::rand() % kDodgeDraw > dodge;
}

// The tick: nothing while a script holds the character; the immortal get their life back at once, and
// on the easy level a wounded character out of a fight slowly heals.
bool OWElementActorPC::Hourglass()
{
    // This returns before the human's tick, so a frozen character neither acts nor heals.
    if (mbFrozenByScript)
        return true;
    if (!OWElementActorHuman::Hourglass())
        return false;
    const int16_t life = GetLifePoints();
    // An immortal at 40 points jumps to 75 and then gains one point a tick up to the maximum. The
    // easy level gives one point on frames divisible by 100, so 20 points take 2000 frames; the
    // engine is tested before its frame counter is read.
    if (mbImmortal && life < kMaxLife) {
        SetLifePoints(life < kImmortalFloor ? kImmortalFloor : static_cast<int16_t>(life + 1), nullptr, true);
    } else if (IsEasy() && life < kMaxLife && OWEngine::mpEngine &&
               OWEngine::mpEngine->mulFrame % kEasyHealingPeriod == 0) {
        // The dead stay dead: the human keeps a dead character's life at 0, and that 0 would have it cry
        // its death again every hundred ticks.
        if (mlistOpponents.Size() == 0 && !IsInComa() && !IsDead())
            SetLifePoints(static_cast<int16_t>(life + 1), nullptr, true);
    }
    return true;
}

// Fighting.

bool OWElementActorPC::EnterSwordFight(OWElementActorHuman* opponent, bool flag, OWLineJump* line)
{
    // Entering a fight gives up the cover of a shield bearer first. The link stays cut even if the
    // human then refuses the fight.
    SetShieldProtected(nullptr);
    return OWElementActorHuman::EnterSwordFight(opponent, flag, line);
}

void OWElementActorPC::WarnForStrike(OWElementActorHuman*)
{
    // A selected character is left to the player's orders; only an unselected one that already has
    // an opponent answers by itself.
    if (mlistOpponents.Size() == 0 || (OWEngine::mpEngine && OWEngine::mpEngine->IsSelected(this)))
        return;
    const OWcommand current = GetCommand();
    // A strike under way is not interrupted. The test needs the commands from StrikeA to StrikeI
    // to stay consecutive in the enumeration.
    if (current >= OWcommand::StrikeA && current <= OWcommand::StrikeI)
        return;
    const OWcommand proposal = ProposeGoodSwordStrike(true);
    OWSequenceElement* answer = nullptr;
    if (proposal == OWcommand::Parry) {
        answer = new OWSequenceElement(1, OWcommand::Parry, this);
    } else if (proposal >= OWcommand::StrikeA && proposal <= OWcommand::StrikeI) {
        // The counterstrike goes to the first opponent in the list, not necessarily the one that
        // gave the warning; the list was found not empty above.
        answer = new OWSequenceElementInteraction(1, proposal, this, mlistOpponents[0].mpOpponent);
    }
    // A launched element is left to the manager. Without a manager it is deleted here, and
    // deleting null, when the proposal was neither parry nor strike, does nothing.
    if (answer && OWSequenceManager::mpInstance)
        OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, answer);
    else
        delete answer;
}

// The protector keeps the protege's link; losing the protector forgets the point it faced. A character
// without a protector has no link to clear.
void OWElementActorPC::SetShieldProtected(OWElementActorPC* protector)
{
    if (protector) {
        protector->mpShieldProtege = this;
    } else {
        // The protector's pointer back must be cleared while mpShieldProtector still names it,
        // before the assignment at the end.
        if (mpShieldProtector)
            mpShieldProtector->mpShieldProtege = nullptr;
        mDangerPoint = ZEGeoVector3D();
    }
    mpShieldProtector = protector;
}

void OWElementActorPC::UpdateShield()
{
    if (!mpShield)
        return;
    ZEGeoVector2D facing;
    // The same flattening as for the walk directions, so the shield lies closer on the screen when
    // the character faces up or down the map.
    facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), kVerticalScale);
    const bool big = HasAction(OWaction::BigShield);
    ZEGeoPoint3D centre = mSprite.mpoint3DPosition;
    centre.x += kShieldAhead * facing.x;
    centre.y += kShieldAhead * facing.y;
    centre.z += big ? kBigShieldRaise : kShieldRaise;
    mpShield->UpdateBox(centre, facing, big ? kBigShieldSize : kShieldSize);
}

OWanimation OWElementActorPC::FaceDangerPoint(const ZEGeoPoint2D& point)
{
    const ZEGeoPoint2D ground = GetPositionGround();
    // A known danger point comes first. Without one the character faces away from its protector,
    // and with neither it keeps its wanted direction.
    if (!IsZero(mDangerPoint)) {
        const ZEGeoVector2D toDanger(mDangerPoint.x - ground.x, mDangerPoint.y - ground.y);
        mSprite.muwWantedDirection = toDanger.GetSector0to15(kVerticalScale);
    } else if (mpShieldProtector) {
        const ZEGeoVector2D away(ground - mpShieldProtector->GetPositionGround());
        mSprite.muwWantedDirection = away.GetSector0to15(kVerticalScale);
    }
    mSprite.Turn();
    ZEGeoVector2D facing;
    // Measured from the wanted direction, not the present one, so the chosen walk does not depend
    // on how far the turn has come.
    facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwWantedDirection), kVerticalScale);
    const ZEGeoVector2D toPoint(point - ground);
    float angle = facing.Angle(toPoint, 1.0f);
    const float fullTurn = 2.0f * std::numbers::pi_v<float>;
    if (angle < 0.0f)
        angle += fullTurn;
    // The circle is cut into quarters centred on the facing: below 45 degrees or from 315 on is
    // forward. An angle of -0.5 became 5.78 above and is forward, while -1.0 became 5.28 and is a
    // side step.
    if (angle < 0.7853982f || angle >= 5.4977875f)
        return OWanimation::ShieldWalkForward;
    if (angle < 2.3561945f)
        return OWanimation::ShieldWalkSideA;
    if (angle < 3.926991f)
        return OWanimation::ShieldWalkBackward;
    return OWanimation::ShieldWalkSideB;
}

bool OWElementActorPC::EnemiesAreBlockingMyMovement() const
{
    // With fewer than two opponents one side is always open.
    if (mlistOpponents.Size() < 2)
        return false;
    ZEGeoVector2D move(mSprite.mpointMapPosition - mSprite.mpointMapPositionPrevious);
    // Both this vector and those to the opponents are stretched in y, so that gaps and distances
    // are measured on the ground and not on the flattened map.
    move.y *= kMapDepth;
    const float length = move.Norm(1.0f);
    // A character that did not move has no direction to be blocked in, and the division below
    // would be by zero.
    if (length == 0.0f)
        return false;
    move = ZEGeoVector2D(move.x / length, move.y / length);
    const ZEGeoVector2D side = move.GetNormal(true, 1.0f);
    float leftGap = kBlockGap;
    float rightGap = kBlockGap;
    for (const OWSwordfightOpponent& each : mlistOpponents) {
        ZEGeoVector2D towards(each.mpOpponent->mSprite.mpointMapPosition - mSprite.mpointMapPosition);
        towards.y *= kMapDepth;
        const float ahead = towards.x * move.x + towards.y * move.y;
        // Only opponents 5 to 30 units ahead along the move count; those beside, behind or farther
        // off do not close the way.
        if (ahead < kAheadNear || ahead > kAheadFar)
            continue;
        const float across = towards.x * side.x + towards.y * side.y;
        if (across >= 0.0f)
            leftGap = std::min(leftGap, across);
        else
            rightGap = std::min(rightGap, -across);
    }
    // Opponents 25 to one side and 30 to the other leave 55, which is blocked. One alone at 25
    // gives 25 + 70 = 95, which is open, and exactly 70 is open too.
    return leftGap + rightGap < kBlockGap;
}

void OWElementActorPC::SendBeforeDoorToFight(OWposition position, uint16_t first, uint16_t second,
                                             OWElementActorHuman* enemy)
{
    auto* sequence = new OWSequence;
    uint16_t step = 1;
    auto* wait = new OWSequenceElementGeneric(step++, OWcommand::TimedWait, this);
    // The second number is the wait in ticks, while the first is the direction to face on arrival.
    wait->SetProperty(OWfield::Ticks, static_cast<unsigned int>(second));
    sequence->Append(wait);
    // The start of the run is taken now, not after the wait, so the route assumes that the
    // character stays where it is until then.
    const ZEGeoPoint2D ground = GetPositionGround();
    sequence->AppendMoveToSequence(step, this, OWanimation::Run, ground, mSprite.mpSector, mSprite.muwLayer,
                                   position.GetPoint(), position.mpSector, position.muwLayer, nullptr, 0.0f,
                                   0, 1.0f);
    auto* turn = new OWSequenceElementGeneric(step++, OWcommand::Turn, this);
    turn->SetProperty(OWfield::Direction, static_cast<unsigned int>(first));
    sequence->Append(turn);
    // Against a VIP only a character for which IsTarlen holds goes on to fight; another one just
    // runs there and turns.
    if (enemy && (IsTarlen() || !enemy->IsVIP())) {
        auto* fight = new OWSequenceElementGeneric(step, OWcommand::EnterSwordfight, this);
        fight->SetProperty(OWfield::Opponent, static_cast<OWElement*>(enemy));
        fight->SetProperty(OWfield::JumpLineExit, 0);
        fight->SetProperty(OWfield::SwordfightFlag, 0);
        sequence->Append(fight);
    }
    // The sequence goes to the manager, or is deleted here with its steps unlaunched when there is
    // none.
    if (OWSequenceManager::mpInstance)
        OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    else
        delete sequence;
}
