// How a swordfighter weighs the places it could fight from: which candidates go, what a blow from each
// is worth to him and his friends, and what enemies he leaves alone.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWCombatFormulas.h"
#include "game/ai/soldier/OWcombatPosition.h"
#include "game/core/OWCombatVocabulary.h"

#include <cmath>

using namespace OWBrainToolbox;

namespace {
// PlaceDistance truncates before this is compared with a strict less-than, so a friend 9.9 away
// blocks a place and one at exactly 10 does not.
constexpr uint16_t kPlaceTakenByFriend = 10;

// The fraction is dropped, not rounded, which widens inclusive limits: a place counts as on an
// enemy until the distance reaches the whole number above kCombatPlaceOnEnemy.
uint16_t PlaceDistance(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to)
{
    return static_cast<uint16_t>(std::trunc(ZEGeoVector2D(from, to).MaxNorm()));
}

// Gives the direction from the first place to the second as one of sixteen sectors, the same form
// EstimateDamage reads back from muwOpponentDirection.
uint16_t SectorFromTo(const OWposition& from, const OWposition& to)
{
    return ZEGeoVector2D(from.GetPoint(), to.GetPoint()).GetSector0to15(kZEGeoViewVerticalScale);
}
}   // namespace

// Filters the list in place and adjusts the value of what stays. The first entry is never removed,
// only marked down, so a list that came in with entries still has one afterwards. The result is
// true in every case and tells the caller nothing about how many places survived.
bool OWArtificialMalignity::CleanUpListOfCombatPositions(ZEListAutoDelete<OWcombatPosition*>& list)
{
    OWElementActorHuman* principal = mpSoldier->GetPrincipalOpponent();
    // A principal opponent with fewer than two opponents of his own binds the soldier: every place
    // against somebody else then fails. From two upwards the restriction is lifted.
    OWElementActorHuman* exclusive = principal && principal->mlistOpponents.Size() < 2 ? principal : nullptr;
    const ZEGeoPoint2D self = Position(mpSoldier, false).GetPoint();
    unsigned int index = 0;
    while (index < list.Size()) {
        OWcombatPosition* candidate = list[index];
        OWElementActorHuman* opponent = candidate->mpOpponent;
        const ZEGeoPoint2D place = candidate->mpositionFighter.GetPoint();
        // Set before any test, so the first entry carries a correct flag even when it fails and is
        // kept.
        candidate->mbNotPrimaryTarget = opponent != mpEnemy;
        bool passes = (!exclusive || opponent == exclusive) &&
                      ZEGeoVector2D(self, place).SquareNorm() <= kCombatPlaceReachSquared &&
                      (opponent == mpEnemy || (opponent && IsAllowedToAttack(opponent)));
        if (passes) {
            for (OWElementActorHuman* enemy : mlistThem) {
                const uint16_t distance = PlaceDistance(Position(enemy, false).GetPoint(), place);
                if (distance <= kCombatPlaceOnEnemy) {
                    passes = false;
                    break;
                }
                // The penalty adds up: a place within combat range of two armed enemies other than
                // the opponent loses it twice. The opponent himself is left out, since standing
                // within his range is the point of the place.
                if (enemy != opponent && enemy->mpSword &&
                    distance < enemy->mpSword->GetRange(OWWeaponDistance::Combat))
                    candidate->mswValueAdjustment =
                        static_cast<int16_t>(candidate->mswValueAdjustment - kCombatPlaceThreatPenalty);
            }
        }
        // Places that carry a table line skip this test and may lie right beside a friend.
        if (passes && !candidate->mpTableLine) {
            for (OWElementActorHuman* friendly : mlistUs) {
                if (friendly != mpSoldier &&
                    PlaceDistance(Position(friendly, false).GetPoint(), place) < kPlaceTakenByFriend) {
                    passes = false;
                    break;
                }
            }
        }
        if (passes) {
            ++index;
        } else if (index == 0) {
            candidate->mswValueAdjustment =
                static_cast<int16_t>(candidate->mswValueAdjustment - kCombatPlaceFailedPenalty);
            ++index;
        } else {
            // The index stays put because the next entry moves into the freed slot; advancing here
            // would leave that one untested.
            list.Delete(index);
            delete candidate;
        }
    }
    return true;
}

// Scores one place by gathering five figures for CombatPlaceScore: the adjustment left by
// CleanUpListOfCombatPositions, the soldier's own exchange of blows, the walk, the friends' fights
// and the enemies nobody engages.
int32_t OWArtificialMalignity::EvaluateCombatPosition(OWcombatPosition* candidate,
                                                      ZEListAutoDelete<OWcombatPosition*>& friends,
                                                      ZEListAutoDelete<OWcombatPosition*>& enemies)
{
    // The opponent will turn to face the soldier once he stands there.
    for (const OWcombatPosition* enemy : enemies) {
        // This must come before the evaluation below: EstimateDamage uses the direction to decide
        // on a stab in the back and then stores its result, so a later change of direction would
        // have no effect.
        if (enemy->mpOpponent == candidate->mpFighter && enemy->mpFighter == candidate->mpOpponent)
            candidate->muwOpponentDirection =
                SectorFromTo(candidate->mpositionOpponent, candidate->mpositionFighter);
    }
    const uint16_t walk = candidate->mbMoveNeeded ? PlaceDistance(Position(mpSoldier, false).GetPoint(),
                                                                  candidate->mpositionFighter.GetPoint())
                                                  : 0;
    const int16_t own = EvaluateSingleCombatPosition(candidate, enemies);

    int32_t friendsValue = 0;
    for (OWcombatPosition* friendly : friends) {
        // The soldier's own fight is already in the candidate's value, and counting his record
        // here would add it twice.
        if (friendly->mpFighter == mpSoldier)
            continue;
        for (const OWcombatPosition* enemy : enemies) {
            if (enemy->mpOpponent == mpSoldier && enemy->mpFighter == friendly->mpOpponent)
                friendly->muwOpponentDirection =
                    SectorFromTo(candidate->mpositionOpponent, candidate->mpositionFighter);
        }
        friendsValue += FriendFightContribution(EvaluateSingleCombatPosition(friendly, enemies));
    }

    int32_t neglect = 0;
    unsigned int counted = 0;
    // Looks at no more enemies than there are enemy records. With three records and five enemies
    // in mlistThem, only the first three can cost a penalty, so the order of that list matters.
    for (OWElementActorHuman* enemy : mlistThem) {
        if (counted++ >= enemies.Size())
            break;
        if (enemy->muwEngagedAttackers == 0 && enemy != candidate->mpOpponent)
            neglect -= kNeglectedEnemyPenalty;
    }
    return CombatPlaceScore(candidate->mswValueAdjustment, own, walk, friendsValue, neglect);
}

// Damage dealt minus damage taken: a blow worth 40 against two enemies who strike back for 15 and
// 10 gives 15. The value turns negative when the fighter gets the worst of it.
int16_t OWArtificialMalignity::EvaluateSingleCombatPosition(OWcombatPosition* record,
                                                            ZEListAutoDelete<OWcombatPosition*>& list)
{
    int32_t value = EstimateDamage(record);
    for (OWcombatPosition* other : list) {
        if (other->mpOpponent == record->mpFighter)
            value -= EstimateDamage(other);
    }
    return static_cast<int16_t>(value);
}

// Works out a record once and keeps the answer in it, zero included, so anything the estimate
// depends on must be set before the first call.
uint16_t OWArtificialMalignity::EstimateDamage(OWcombatPosition* record)
{
    if (record->muwDamageEstimate != OWcombatPosition::kDamageNotEstimated)
        return record->muwDamageEstimate;
    OWElementActorHuman* fighter = record->mpFighter;
    OWElementActorHuman* opponent = record->mpOpponent;
    if (!opponent || !fighter || !fighter->mpSword) {
        record->muwDamageEstimate = 0;
        return 0;
    }
    ZEGeoVector2D facing;
    facing.SetSector0to15(static_cast<uint8_t>(record->muwOpponentDirection));
    ZEGeoVector2D toOpponent(record->mpositionFighter.GetPoint(), record->mpositionOpponent.GetPoint());
    // The stretch has to precede both the facing test and the squared distance, as both use this
    // vector.
    toOpponent.y *= kGroundVerticalStretch;
    // A positive product means the opponent looks the same way as the line from the fighter to
    // him, so his back is turned to the fighter.
    const bool behind = facing * toOpponent > 0.0f;

    const OWSword& sword = *fighter->mpSword;
    const float reach = sword.GetRange(OWWeaponDistance::Combat);
    const float squaredDistance = toOpponent.SquareNorm();
    // Comparing squares saves a root: a reach of 50 admits squared distances up to and including
    // 2500.
    if (squaredDistance > reach * reach) {
        record->muwDamageEstimate = 0;
        return 0;
    }
    const OWSword& own = mpSoldier->mpSword ? *mpSoldier->mpSword : sword;
    OWSwordFigures strikes{};
    for (int i = 0; i < kSwordStrikeCount; ++i) {
        const auto strike = static_cast<OWswordStrike>(i);
        OWStrikeFigures& figures = strikes[static_cast<size_t>(i)];
        figures.muwMinimalDistance = sword.GetStrikeMinimalDistance(strike);
        figures.muwMaximalDistance = sword.GetStrikeMaximalDistance(strike);
        figures.muwCutting = static_cast<uint16_t>(sword.GetStrikeCuttingEffect(strike, *fighter));
        figures.muwStunning = sword.GetStrikeStunningEffect(strike);
        const auto direction = static_cast<uint16_t>(own.GetStrikeDirection(strike));
        // An opponent without a sword parries nothing, so his protection is zero for every strike.
        figures.muwProtection =
            opponent->mpSword ? opponent->mpSword->GetProtection(*opponent, *fighter, direction) : 0;
    }
    uint16_t estimate = SwordDamageAt(strikes, squaredDistance, sword.GetRange(OWWeaponDistance::Combat),
                                      sword.GetRange(OWWeaponDistance::StunDamping));
    // Reached only within range, so being behind a distant opponent earns nothing. The bonus
    // depends on whether the fighter is of the soldier's own camp and on the soldier's IQ.
    if (behind)
        estimate = static_cast<uint16_t>(estimate +
                                         BackstabBonus(fighter->GetCamp() == mpSoldier->GetCamp(), GetIQ()));
    record->muwDamageEstimate = estimate;
    return estimate;
}
