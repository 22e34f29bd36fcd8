// The swordfight: who fights whom, when a fight begins and ends, who a strike hits, the strike as it is
// played, and the strike that suits the fight best.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

constexpr float kFightHeight = 40.0f;
// A running fight is held to looser limits than a new one. With an entry distance of 80 it lasts
// up to 120, and a height difference may grow from 40 to 60. The gap keeps fighters at the edge
// from entering and quitting again and again.
constexpr float kKeptFightHeight = 60.0f;
constexpr float kKeptFightShare = 1.5f;
constexpr float kStrikeHeight = 40.0f;
constexpr float kStraightStrikeDegrees = 45.0f;
constexpr uint16_t kMaxExhaustion = 100;
constexpr int kParryChanceRange = 150;
constexpr int kStrikeChanceRange = 100;
constexpr uint16_t kLeastStrikeWill = 50;
// The fighting ability, less the drink, that each strike asks for.
constexpr std::array<uint16_t, 9> kStrikeAbility{0, 30, 50, 0, 0, 60, 60, 80, 80};
// The position in this table is the number of the strike, and the table of abilities is indexed
// the same way. Both must follow the order of OWswordStrike.
constexpr std::array<A, 9> kStrikeAnimations{A::StrikeA, A::StrikeB, A::StrikeC, A::StrikeD, A::StrikeE,
                                             A::StrikeF, A::StrikeG, A::StrikeH, A::StrikeI};

// These postures bar a fight from starting. UpdateSwordfightDistance is more lenient and breaks a
// running fight just for the ladder and the wall, so a jump does not end it.
bool IsBlockingPosture(OWposture posture)
{
    return posture == P::OnLadder || posture == P::OnWall || posture == P::Airborne ||
           posture == P::OnShoulders;
}

bool IsCombatant(const OWElementActorHuman& human)
{
    return human.mpSword && !human.IsOutOfOrder() && human.IsActive() && !human.IsInsideBuilding() &&
           !IsBlockingPosture(human.mSprite.mPosture);
}

// Measured on the map as it is, without undoing the vertical scale of the view. The angles in
// CollectStrikeVictims do undo it, so the two must not be mixed.
float MapDistance(const OWElement& a, const OWElement& b)
{
    return (b.mSprite.mpointMapPosition - a.mSprite.mpointMapPosition).Norm();
}

float HeightDifference(const OWElement& a, const OWElement& b)
{
    return std::fabs(a.mSprite.mpoint3DPosition.z - b.mSprite.mpoint3DPosition.z);
}

// The longer range counts for both fighters, so the answer is the same whichever of them asks:
// ranges of 60 and 90 give 90. A missing sword counts as 0.
uint16_t EntryDistance(const OWElementActorHuman& a, const OWElementActorHuman& b)
{
    const uint16_t mine = a.mpSword ? a.mpSword->GetRange(OWWeaponDistance::EnterFight) : 0;
    const uint16_t theirs = b.mpSword ? b.mpSword->GetRange(OWWeaponDistance::EnterFight) : 0;
    return std::max(mine, theirs);
}

// The cast needs a player character, which the callers check beforehand.
void Forward(OWElementActorHuman& human, OWsubTypePCMessage message)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(message, static_cast<OWElementActorPC*>(&human)));
}

// The eyes are taken as if both stood upright, whatever their posture. Without a grid nothing
// blocks the view.
bool EyesSeeEachOther(const OWElementActorHuman& a, const OWElementActorHuman& b, OWsightObstacleType mask)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return !grid || grid->IsReachable(a.ComputeEyesPoint(P::Upright), b.ComputeEyesPoint(P::Upright), mask);
}

}   // namespace

OWswordStrike OWElementActorHuman::GetSwordStrikeOfAnimation(OWanimation animation)
{
    for (size_t k = 0; k < kStrikeAnimations.size(); ++k)
        if (kStrikeAnimations[k] == animation)
            return static_cast<OWswordStrike>(k);
    return OWswordStrike::None;
}

OWanimation OWElementActorHuman::GetAnimationOfSwordStrike(OWswordStrike strike)
{
    // A strike numbered outside the table gives no animation.
    const auto k = static_cast<size_t>(strike);
    return k < kStrikeAnimations.size() ? kStrikeAnimations[k] : OWanimation::None;
}

bool OWElementActorHuman::HasAsOpponent(const OWElementActorHuman* other) const
{
    for (const OWSwordfightOpponent& opponent : mlistOpponents)
        if (opponent.mpOpponent == other)
            return true;
    return false;
}

OWElementActorHuman* OWElementActorHuman::GetPrincipalOpponent() const
{
    // The front of the list is the principal opponent, which is why MakePrincipal works by moving
    // an entry there.
    return mlistOpponents.Size() != 0 ? mlistOpponents[0].mpOpponent : nullptr;
}

// The tests come before the first change, so a refusal leaves both lists as they were. On success
// each fighter stands in the other's list, and RemoveOpponent undoes this pair.
bool OWElementActorHuman::EnterSwordFight(OWElementActorHuman* opponent, bool, OWLineJump* line)
{
    if (!opponent || opponent == this)
        return false;
    // For a pair already fighting, the call just changes who is principal. Distance, height and
    // sight are not asked again, since UpdateSwordfightDistance decides how long the fight lasts.
    if (HasAsOpponent(opponent)) {
        MakePrincipal(opponent);
        return true;
    }
    if (!IsCombatant(*this) || !IsCombatant(*opponent))
        return false;
    if (opponent->IsRider() && opponent->mActionState == S::Running)
        return false;
    if (MapDistance(*this, *opponent) > EntryDistance(*this, *opponent) ||
        HeightDifference(*this, *opponent) > kFightHeight)
        return false;
    if (!EyesSeeEachOther(*this, *opponent, OWsightObstacleType::Sight))
        return false;
    // Fighters on different layers need a jump line between them. A line from the caller is taken
    // as given, and one is searched for just when none came.
    if (mSprite.muwLayer != opponent->mSprite.muwLayer) {
        if (!line)
            line = IsTableSwordfightNeeded(opponent);
        if (!line)
            return false;
    }
    OWLine* partnerLine = line ? line->mpPartner : nullptr;

    // Noted before the two insertions, after which neither list is empty.
    const bool firstForMe = mlistOpponents.Size() == 0;
    const bool firstForThem = opponent->mlistOpponents.Size() == 0;
    // The new opponent becomes principal for this human, but this human goes to the end of the
    // other's list. An opponent already busy with someone keeps that principal. Each side gets its
    // own half of the line.
    mlistOpponents.InsertFirst(OWSwordfightOpponent{opponent, line});
    opponent->mlistOpponents.InsertLast(OWSwordfightOpponent{this, partnerLine});

    opponent->PrepareToEnterSwordFight(this);
    const bool translatingEntry = mbTranslating && GetCommand() == C::EnterSwordfight;
    if (!translatingEntry)
        PrepareToEnterSwordFight(opponent);

    // Just the first opponent changes a fighter's state: a player character loses its actions and
    // its waiting shots, and a soldier's mind is told. A second opponent sends nothing, which
    // matches RemoveOpponent, where the last one to go sends the reverse.
    for (auto [side, other, first] :
         {std::tuple{this, opponent, firstForMe}, std::tuple{opponent, this, firstForThem}}) {
        if (!first)
            continue;
        if (OWcombat::IsPC(side)) {
            Forward(*side, OWsubTypePCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP);
            side->ClearShootList();
        } else if (OWcombat::IsSoldier(side)) {
            OWcombat::Tell(*side, OWstimulusType::EventEnterSwordfight, other);
        }
    }
    return true;
}

void OWElementActorHuman::MakePrincipal(OWElementActorHuman* opponent)
{
    for (unsigned int i = 0; i < mlistOpponents.Size(); ++i) {
        if (mlistOpponents[i].mpOpponent != opponent)
            continue;
        // The entry is copied before it is deleted, so that its line moves to the front with it.
        const OWSwordfightOpponent entry = mlistOpponents[i];
        mlistOpponents.Delete(i);
        mlistOpponents.InsertFirst(entry);
        return;
    }
}

void OWElementActorHuman::PrepareToEnterSwordFight(OWElementActorHuman* attacker)
{
    // An armed fighter, one already carrying out the command and one about to receive it are left
    // alone. Without this, each new opponent would stop the fighter and launch the command again.
    if (IsArmed() || GetCommand() == C::EnterSwordfight ||
        OWSequenceManager::mpInstance->SequenceElementIsAboutToBeLaunched(this, C::EnterSwordfight))
        return;
    if (OWcombat::IsPC(this)) {
        static_cast<OWElementActorPC*>(this)->SetShieldProtected(nullptr);
        Stop(OWpriority::Normal);
    } else if (OWcombat::IsNPC(this)) {
        if (GetCommand() == C::WaspAttack) {
            Stop(OWpriority::Preferred);
        } else {
            static_cast<OWElementActorNPC*>(this)->Halt();
        }
    }
    if (attacker)
        Face(attacker->mSprite.mpointMapPosition);
    LaunchCommand(C::EnterSwordfight, OWpriority::Unset);
}

void OWElementActorHuman::SetAsNewPrincipalOpponent(OWElementActorHuman* opponent)
{
    // A null opponent passes through both calls: the search gives no line and EnterSwordFight
    // returns false.
    EnterSwordFight(opponent, false, IsTableSwordfightNeeded(opponent));
}

void OWElementActorHuman::RemoveOpponent(OWElementActorHuman* opponent)
{
    if (!opponent)
        return;
    const auto unlink = [](OWElementActorHuman& side, const OWElementActorHuman* other) {
        bool removed = false;
        // After a deletion the next entry has moved to this index, so the index advances just when
        // nothing was deleted.
        for (unsigned int i = 0; i < side.mlistOpponents.Size();) {
            if (side.mlistOpponents[i].mpOpponent == other) {
                side.mlistOpponents.Delete(i);
                removed = true;
            } else {
                ++i;
            }
        }
        // The message goes out when this call removed the last opponent. A call that finds nothing
        // sends none, so a repeated removal does not enable the actions twice.
        if (!removed || side.mlistOpponents.Size() != 0)
            return;
        if (OWcombat::IsPC(&side))
            Forward(side, OWsubTypePCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP);
        else if (OWcombat::IsSoldier(&side) && !side.IsOutOfOrder())
            OWcombat::Tell(side, OWstimulusType::EventQuitSwordfight);
    };
    unlink(*this, opponent);
    unlink(*opponent, this);
}

void OWElementActorHuman::QuitSwordFight()
{
    // The loop ends because each pass removes the front opponent from the list. It relies on
    // entries that are not null, as RemoveOpponent does nothing for null.
    while (mlistOpponents.Size() != 0)
        RemoveOpponent(mlistOpponents[0].mpOpponent);
}

void OWElementActorHuman::UpdateSwordfightDistance()
{
    for (unsigned int i = 0; i < mlistOpponents.Size();) {
        OWElementActorHuman* opponent = mlistOpponents[i].mpOpponent;
        const auto broken = [&](const OWElementActorHuman& side) {
            return side.IsOutOfOrder() || !side.IsActive() || side.IsInsideBuilding() ||
                   side.mSprite.mPosture == P::OnLadder || side.mSprite.mPosture == P::OnWall;
        };
        bool end = broken(*this) || broken(*opponent) ||
                   MapDistance(*this, *opponent) > kKeptFightShare * EntryDistance(*this, *opponent);
        // The height is not tested while this human is in the air, so a jump does not break the
        // fight by itself. The test on the distance still holds.
        if (!end && mSprite.mPosture != P::Airborne && HeightDifference(*this, *opponent) > kKeptFightHeight)
            end = true;
        if (end) {
            const unsigned int before = mlistOpponents.Size();
            RemoveOpponent(opponent);
            // If the list shrank, the next opponent is now at this index and must be looked at
            // there. Otherwise the index moves on, so the loop cannot stay on one entry.
            if (mlistOpponents.Size() < before)
                continue;
        }
        ++i;
    }
}

// Null covers two cases: both stand in the same sector and need no line, or no line fits.
// EnterSwordFight asks just when the layers differ and treats null as a refusal.
OWLineJump* OWElementActorHuman::IsTableSwordfightNeeded(const OWElementActorHuman* opponent) const
{
    if (!opponent || mSprite.mpSector == opponent->mSprite.mpSector)
        return nullptr;
    const OWSector* mine = mSprite.mpSector;
    if (!mine || !mine->IsMotionArea() || !mpSword)
        return nullptr;
    const float combat = mpSword->GetRange(OWWeaponDistance::Combat);
    const ZEGeoPoint2D there = opponent->mSprite.mpointMapPosition;
    OWLineJump* best = nullptr;
    float bestDistance = 0.0f;
    for (OWLineJump* line : static_cast<const OWSectorMotionArea*>(mine)->mlistJumpLines) {
        const OWLineJump* partner = line->mpPartner;
        if (!partner || partner->GetMotionArea() != opponent->mSprite.mpSector)
            continue;
        // The two sides are compared by their mean heights. A line from 0 to 10 has a mean of 5
        // and a partner from 40 to 50 one of 45, and the difference of 40 is just accepted.
        const float height = (partner->mfHeightFirst + partner->mfHeightSecond) / 2.0f -
                             (line->mfHeightFirst + line->mfHeightSecond) / 2.0f;
        if (std::fabs(height) > kFightHeight)
            continue;
        ZEGeoPoint2D facing;
        line->ComputeNearestPoint(facing, there);
        const float distance = (facing - there).Norm();
        // The opponent must be within combat range of the nearest point of the line, wherever this
        // human stands. The closest line wins, and the first one found wins a tie.
        if (distance > combat || (best && distance >= bestDistance))
            continue;
        best = line;
        bestDistance = distance;
    }
    return best;
}

bool OWElementActorHuman::IsCandidateForStrike(const OWElementActorHuman& other, OWswordStrike strike,
                                               const OWElement* target) const
{
    if (&other == this || !other.IsActive() || other.IsDead() || other.IsDown() ||
        other.mSprite.mPosture == P::Airborne || other.IsInsideBuilding() || !mpSword)
        return false;
    if (HeightDifference(*this, other) > kStrikeHeight)
        return false;
    // The longest reach is measured on the map and the shortest, below, on the ground from the 3D
    // positions. Both bounds belong to the strike.
    if (MapDistance(*this, other) > mpSword->GetStrikeMaximalDistance(strike))
        return false;
    if (OWcombat::GroundDistance(mSprite.mpoint3DPosition, other.mSprite.mpoint3DPosition) <
        mpSword->GetStrikeMinimalDistance(strike))
        return false;
    const bool enemy =
        (OWcombat::IsPC(&other) || OWcombat::IsSoldier(&other)) && other.GetCamp() != GetCamp();
    // Bystanders are hit just when they are player characters or soldiers of another camp. Someone
    // of the same camp is struck as the target or as an opponent, but not by merely standing in
    // the way.
    if (&other != target && !HasAsOpponent(&other) && !enemy)
        return false;
    return EyesSeeEachOther(*this, other, OWsightObstacleType::Projectiles);
}

// Victims are appended to the list, so callers pass an empty one. Nothing else changes, which lets
// ExecuteStrike use it for the warning and the blow, and ProposeGoodSwordStrike try out strikes
// that are not played.
void OWElementActorHuman::CollectStrikeVictims(OWswordStrike strike, const OWElement* target,
                                               ZEList<OWElementActorHuman*>& victims) const
{
    if (!mpSword || !OWEngine::mpEngine)
        return;
    const OWthrustKind kind = mpSword->GetStrikeKind(strike);
    const bool mirrored = mpSword->GetStrikeDirection(strike) == OWWeaponThrustDirection::Right;
    // The initial angle lies on one side of the facing and the final angle on the other. With 30
    // and 90 the arc runs from -30 to 90 degrees clockwise. A strike to the right flips the
    // measured angle and so covers -90 to 30.
    const float from = -static_cast<float>(mpSword->GetStrikeInitialAngle(strike));
    const float to = static_cast<float>(mpSword->GetStrikeFinalAngle(strike));
    ZEGeoVector2D facing;
    facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), kZEGeoViewVerticalScale);
    // The angle from the facing to the human on the ground, positive clockwise, in degrees.
    const auto angleTo = [&](const OWElementActorHuman& other) {
        ZEGeoVector2D way(mSprite.mpointMapPosition, other.mSprite.mpointMapPosition);
        ZEGeoVector2D ground(facing.x, facing.y / kZEGeoViewVerticalScale);
        // Both vectors are brought from the view to the ground before the angle is taken.
        // Comparing a flattened one with the other would bend the arc towards the sides of the
        // screen.
        way.y /= kZEGeoViewVerticalScale;
        const float a = ground.Angle(way) * 180.0f / std::numbers::pi_v<float>;
        return mirrored ? -a : a;
    };
    const auto inArc = [&](float a) { return a >= from && a <= to; };

    OWElementActorHuman* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (OWElementActor* actor : OWEngine::mpEngine->marrayActors) {
        // The engine's array also holds actors that are not human, for which the cast would be
        // invalid.
        if (!IsHuman(actor->GetKind()))
            continue;
        auto* other = static_cast<OWElementActorHuman*>(actor);
        if (!IsCandidateForStrike(*other, strike, target))
            continue;
        const float a = angleTo(*other);
        switch (kind) {
        case OWthrustKind::Straight:
            if (other == target && std::fabs(a) <= kStraightStrikeDegrees)
                victims.InsertLast(other);
            break;
        case OWthrustKind::Lateral:
            // A lateral strike hits one human, the nearest in its arc. That one is known after the
            // whole array has been seen, so it joins the list below the loop.
            if (inArc(a) && (!nearest || MapDistance(*this, *other) < nearestDistance)) {
                nearest = other;
                nearestDistance = MapDistance(*this, *other);
            }
            break;
        case OWthrustKind::PushAside:
        case OWthrustKind::TrueHalfCircle:
        case OWthrustKind::FalseHalfCircle:
            if (inArc(a))
                victims.InsertLast(other);
            break;
        case OWthrustKind::TrueCircle:
        case OWthrustKind::FalseCircle: victims.InsertLast(other); break;
        }
    }
    if (nearest)
        victims.InsertLast(nearest);
}

// An interaction names its own target. Without an interaction, or with an empty one, the principal
// opponent is taken, which is null outside a fight.
OWElement* OWElementActorHuman::GetStrikeTarget(const OWSequenceElement* element) const
{
    if (element && element->mubKind == OWsequenceElementKind::Interaction)
        if (OWElement* target = static_cast<const OWSequenceElementInteraction*>(element)->mpTarget)
            return target;
    return GetPrincipalOpponent();
}

// Called while the strike is played: the first tick turns the striker and warns, the action frame
// does the damage, and the end may bring weakness. A sword is required from the start.
OWorderResult OWElementActorHuman::ExecuteStrike(OWOrder* order, OWswordStrike strike)
{
    OWSequenceElement* element = mpCurrentElement;
    OWElement* target = GetStrikeTarget(element);
    if (mbFirstTick) {
        if (target) {
            const ZEGeoVector2D way = target->mSprite.mpointMapPosition - mSprite.mpointMapPosition;
            // On the same spot there is no direction to turn to, so the old one stays. Otherwise
            // the turn is made at once and before the victims are collected, since their angles
            // are measured from this direction.
            if (way.x != 0.0f || way.y != 0.0f) {
                mSprite.muwDirection = way.GetSector0to15(kZEGeoViewVerticalScale);
                mSprite.muwWantedDirection = mSprite.muwDirection;
            }
        }
        SetStates(P::Upright, S::SwordIdle);
    }
    // The true circle turns the striker round on its action frame.
    const OWframeProgression progression = mpSword->GetStrikeKind(strike) == OWthrustKind::TrueCircle
                                               ? OWframeProgression::PROGRESSION_SPIN_AT_ACTION
                                               : OWframeProgression::PROGRESSION_LOOP;
    const OWorderResult result = PlayOrder(order, order->mAnimation, progression);
    // Those warned are not yet those hit. The victims are collected anew on the action frame, so a
    // human who has left the arc by then escapes and one who has stepped in is struck.
    if (mbFirstTick) {
        ZEList<OWElementActorHuman*> warned;
        CollectStrikeVictims(strike, target, warned);
        for (OWElementActorHuman* victim : warned)
            victim->WarnForStrike(this);
    }
    if (result == OWorderResult::ActionFrame) {
        if (OWSound* sound = OWSound::mpSound)
            sound->PlayStrikeFx(OWStrikeKind::Swing, GetWeaponMaterial(), GetWeaponMaterial(),
                                mSprite.mpointMapPosition);
        ZEList<OWElementActorHuman*> victims;
        CollectStrikeVictims(strike, target, victims);
        for (OWElementActorHuman* victim : victims)
            OWSequenceManager::mpInstance->LaunchSequenceElement(
                "", 0, new OWSequenceElementDamage(1, C::SwordDamage, victim, this, mpSword.get(), strike));
        // The older strike must be moved first, or both fields would hold the new one.
        mLastButOneStrike = mLastStrike;
        mLastStrike = strike;
        // Exhaustion stops at 100, so 95 and a strike of 10 give 100. Weakness follows below once
        // the strike has finished, which lets the motion play to its end.
        muwExhaustion = std::min<uint16_t>(kMaxExhaustion, muwExhaustion + mpSword->GetStrikeEnergy(strike));
    }
    if (result == OWorderResult::Finished && muwExhaustion >= kMaxExhaustion)
        LaunchCommand(C::Weakness, OWpriority::Unset);
    return result;
}

OWcommand OWElementActorHuman::ProposeGoodSwordStrike(bool parryAllowed) const
{
    const OWcommand command = GetCommand();
    // The two ranges rely on the order of OWcommand: whatever is listed between their ends counts
    // as being hit, weak or already striking.
    if (mlistOpponents.Size() == 0 || !IsArmed() || !mpSword ||
        (command >= C::Damage && command <= C::Weakness) || (command >= C::StrikeA && command <= C::StrikeI))
        return C::None;
    const uint16_t ability = GetFightingAbility();
    if (parryAllowed) {
        const uint32_t parryFrames = mSprite.GetFramesFromStartTillActionDone(A::StartParry);
        bool threatened = false;
        for (const OWSwordfightOpponent& entry : mlistOpponents) {
            const OWElementActorHuman* opponent = entry.mpOpponent;
            if (GetSwordStrikeOfAnimation(opponent->GetAnimation()) == OWswordStrike::None)
                continue;
            const int32_t left = opponent->mSprite.GetFramesFromNowTillActionDone();
            // A parry helps when it is up before the blow lands. With 8 frames for the parry, a
            // blow 12 frames away can be met and one 5 frames away cannot. A blow already struck
            // gives no threat.
            if (left > 0 && static_cast<uint32_t>(left) > parryFrames)
                threatened = true;
        }
        // An ability of 75 parries half of the time, and one of 100 two times in three.
        if (threatened && std::rand() % kParryChanceRange < ability)
            return C::Parry;
    }
    // The floor of 50 lets even a poor fighter strike at about every second chance. An ability of
    // 100 passes each time.
    if (std::rand() % kStrikeChanceRange >= std::max<int>(ability, kLeastStrikeWill))
        return C::None;
    const int skill = std::max<int>(ability - GetBloodAlcohol(), 0);
    const OWElementActorHuman* principal = GetPrincipalOpponent();
    double bestWorth = 0.0;
    OWcommand best = C::None;
    for (size_t k = 0; k < kStrikeAbility.size(); ++k) {
        const auto strike = static_cast<OWswordStrike>(k);
        // A strike that would bring exhaustion to 100 is passed over, so a fighter at 90 does not
        // choose one that costs 10.
        if (skill < kStrikeAbility[k] || muwExhaustion + mpSword->GetStrikeEnergy(strike) >= kMaxExhaustion)
            continue;
        ZEList<OWElementActorHuman*> victims;
        CollectStrikeVictims(strike, principal, victims);
        double worth = 0.0;
        for (const OWElementActorHuman* victim : victims) {
            double cut = 0.0;
            double stun = 0.0;
            mpSword->ComputeDamage(strike, *this, *victim, cut, stun);
            worth += cut + stun;
        }
        // Repetition is made less attractive. A strike worth 40 that was used both last and last
        // but one counts as 10.
        if (strike == mLastStrike)
            worth /= 2.0;
        if (strike == mLastButOneStrike)
            worth /= 2.0;
        // A strike without victims is worth 0 and is not proposed. Among equals the one listed
        // first stays.
        if (worth > bestWorth) {
            bestWorth = worth;
            best = StrikeCommand(strike);
        }
    }
    return best;
}
