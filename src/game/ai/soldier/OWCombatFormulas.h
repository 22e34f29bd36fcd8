// The swordfight's arithmetic that needs no brain: how a soldier scores a place to fight from, what a
// blow from there is worth, and where it steps back to or aside. The brain gathers the figures from the
// fighters and their swords; these functions only weigh them.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <cstdint>

// How far from an enemy a fighting place must lie (max-norm, pixels): nearer, the place is on him.
inline constexpr uint16_t kCombatPlaceOnEnemy = 19;
// The farthest a candidate place may lie from the soldier: 200 pixels, squared.
inline constexpr float kCombatPlaceReachSquared = 40000.0f;
// What a present place that failed the clean-up loses; it is still kept so that a choice remains.
inline constexpr int16_t kCombatPlaceFailedPenalty = 1000;
// What every further enemy within his own combat distance of a place takes off its value.
inline constexpr int16_t kCombatPlaceThreatPenalty = 20;
// What an enemy that nobody attacks costs a place that leaves him alone.
inline constexpr int32_t kNeglectedEnemyPenalty = 1000;
// A friend's fight that goes badly counts this much more against the place.
inline constexpr int32_t kFriendInTroublePenalty = 50;
// The number of sword strikes a damage estimate averages over.
inline constexpr int kSwordStrikeCount = 9;
// Stretches a foreshortened map y back onto the ground (1 / kZEGeoViewVerticalScale).
inline constexpr float kGroundVerticalStretch = 1.7434468f;

// A place's score: its adjustment and its own value less a tenth of the walk, weighed by one and a
// half, then the friends' value and the neglected enemies; each step truncated toward zero.
int32_t CombatPlaceScore(int16_t adjustment, int16_t ownValue, uint16_t walk, int32_t friendsValue,
                         int32_t neglect);
// What one friend's fight adds to a place's friends' value: a losing fight weighs 50 more.
int32_t FriendFightContribution(int16_t friendValue);

// One strike of a sword as a damage estimate sees it.
struct OWStrikeFigures
{
    uint16_t muwMinimalDistance = 0;
    uint16_t muwMaximalDistance = 0;
    uint16_t muwCutting = 0;      // the cutting effect for the wielder
    uint16_t muwStunning = 0;     // the stunning effect
    uint16_t muwProtection = 0;   // the opponent's parry against the strike's thrust, percent
};
using OWSwordFigures = std::array<OWStrikeFigures, kSwordStrikeCount>;

// What a strike deals: the cut less the parry's share, and the stun less the weapon's damping.
uint16_t StrikeDamage(const OWStrikeFigures& strike, uint16_t stunDamping);
// The mean damage of the strikes whose distances bracket the squared distance strictly (the squares of
// the strike distances kept in 16 bits); 0 beyond the combat distance.
uint16_t SwordDamageAt(const OWSwordFigures& strikes, float squaredDistance, uint16_t combatDistance,
                       uint16_t stunDamping);
// What a blow in the back adds: a bright soldier (over 70) sees his own side's chance, one over 30 the
// other side's.
uint16_t BackstabBonus(bool fighterOfOwnCamp, uint16_t intelligence);

// The place from which a fighter of the given reach attacks an enemy at E from direction sector i.
ZEGeoPoint2D PlaceAroundEnemy(const ZEGeoPoint2D& enemy, uint8_t sector, float reach);
// Which side of a soldier facing sector d a comrade facing sector e at offset v stands: +1 right, -1
// left, 0 when they face opposite ways or stand on the soldier's facing line.
int CombatNeighbourSide(uint8_t soldierFacing, uint8_t comradeFacing, const ZEGeoVector2D& offset);
// The line place beside a neighbour facing sector d: 30 pixels to his right (or left), on the map.
ZEGeoPoint2D LinePlaceBeside(const ZEGeoPoint2D& neighbour, uint8_t neighbourFacing, bool toTheRight);

// The order in which a soldier stepping back away along sector h tries directions.
std::array<uint8_t, 7> StepBackSectors(uint8_t awaySector);
// The step length below or at which a soldier at distance D gives up stepping back.
float StepBackFloor(uint16_t minimalDistance, float distance);
// What a comrade at signed distance m along the soldier's left-hand normal weighs when it chooses a
// side to step to: near ones on the left count up, near ones on the right (or on the line) count down.
int16_t ObserverCrowdWeight(int16_t leftOffset);

// Our strength against theirs as a percentage: (ours x 100) / (theirs + 1), kept in 16 bits.
uint16_t BattleStrengthRatio(uint32_t ourStrength, uint32_t theirStrength);
// A soldier's fighting spirit, 0 to 100, by that ratio: 0 up to one against five, 50 at parity and
// 100 from three against one.
uint16_t BattleMorale(uint16_t ratio);
// The spirit a wounded soldier keeps, in proportion to the life he has left.
uint16_t WoundedMorale(uint16_t morale, int32_t lifePoints, int32_t maxLifePoints);
