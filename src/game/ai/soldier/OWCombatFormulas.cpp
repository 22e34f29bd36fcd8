/*
 * Weighs the figures of a swordfight into scores, damages, map positions and morale, keeping
 * nothing between calls. Directions are worked out on the ground plane: y is shrunk when a place
 * goes onto the map and stretched when a map offset comes in. Many results are cut to whole
 * numbers, so the point at which a fraction is dropped matters. The strength ratio feeds the
 * morale curve, whose value is then reduced for a wounded soldier.
 */
#include "game/ai/soldier/OWCombatFormulas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kWalkCostFactor = 0.1f;
constexpr float kOwnValueWeight = 1.5f;
constexpr uint16_t kFullPercent = 100;
constexpr uint16_t kOwnCampBackstab = 5000;
constexpr uint16_t kOtherCampBackstab = 3000;
constexpr uint16_t kOwnCampBackstabWit = 70;
constexpr uint16_t kOtherCampBackstabWit = 30;
constexpr float kLineSpacing = 30.0f;
constexpr float kStepBackLeastFloor = 10.0f;
constexpr int16_t kObserverReach = 200;
}   // namespace

int32_t CombatPlaceScore(int16_t adjustment, int16_t ownValue, uint16_t walk, int32_t friendsValue,
                         int32_t neglect)
{
    // With adjustment 0, own value 25 and a walk of 37 this is 21.3, cut to 21; times 1.5 plus 10
    // from friends makes 41.5, cut to 41. Neglect is added as it comes, so a penalty must arrive
    // negative.
    const float own = std::trunc(static_cast<float>(adjustment) + static_cast<float>(ownValue) -
                                 kWalkCostFactor * static_cast<float>(walk));
    const float score =
        own * kOwnValueWeight + static_cast<float>(friendsValue) + static_cast<float>(neglect);
    return static_cast<int32_t>(std::trunc(score));
}

int32_t FriendFightContribution(int16_t friendValue)
{
    return friendValue < 0 ? friendValue - kFriendInTroublePenalty : friendValue;
}

uint16_t StrikeDamage(const OWStrikeFigures& strike, uint16_t stunDamping)
{
    // Percentages are taken in double precision so that whole shares stay whole (80 x 0.01 x 75 is 60).
    const double parry = static_cast<double>(kFullPercent) - static_cast<double>(strike.muwProtection);
    const double damping = static_cast<double>(kFullPercent) - static_cast<double>(stunDamping);
    const auto cut = static_cast<int32_t>(std::trunc(parry * static_cast<double>(strike.muwCutting) * 0.01));
    const auto stun =
        static_cast<int32_t>(std::trunc(static_cast<double>(strike.muwStunning) * 0.01 * damping));
    // Cut and stun have lost their fractions separately by now: 2.5 and 2.5 make 4, not 5.
    return static_cast<uint16_t>(cut + stun);
}

uint16_t SwordDamageAt(const OWSwordFigures& strikes, float squaredDistance, uint16_t combatDistance,
                       uint16_t stunDamping)
{
    const float reach = static_cast<float>(combatDistance);
    if (squaredDistance > reach * reach)
        return 0;
    uint16_t sum = 0;
    for (const OWStrikeFigures& strike : strikes) {
        const auto minimum = static_cast<uint16_t>(strike.muwMinimalDistance * strike.muwMinimalDistance);
        const auto maximum = static_cast<uint16_t>(strike.muwMaximalDistance * strike.muwMaximalDistance);
        if (static_cast<float>(minimum) < squaredDistance && squaredDistance < static_cast<float>(maximum))
            sum = static_cast<uint16_t>(sum + StrikeDamage(strike, stunDamping));
    }
    // The divisor stays 9 however many strikes reached: three strikes of 30 yield 90 / 9 = 10, so
    // a distance that few strikes cover scores low.
    return static_cast<uint16_t>(sum / kSwordStrikeCount);
}

uint16_t BackstabBonus(bool fighterOfOwnCamp, uint16_t intelligence)
{
    if (fighterOfOwnCamp)
        return intelligence > kOwnCampBackstabWit ? kOwnCampBackstab : 0;
    return intelligence > kOtherCampBackstabWit ? kOtherCampBackstab : 0;
}

ZEGeoPoint2D PlaceAroundEnemy(const ZEGeoPoint2D& enemy, uint8_t sector, float reach)
{
    ZEGeoVector2D v;
    v.SetSector0to15(sector);
    v *= reach;
    v.y *= kZEGeoViewVerticalScale;
    // Subtracting makes the sector direction lead from the returned place to the enemy, not away
    // from him.
    return {enemy.x - v.x, enemy.y - v.y};
}

int CombatNeighbourSide(uint8_t soldierFacing, uint8_t comradeFacing, const ZEGeoVector2D& offset)
{
    ZEGeoVector2D d;
    d.SetSector0to15(soldierFacing);
    ZEGeoVector2D e;
    e.SetSector0to15(comradeFacing);
    // A negative dot product means the two face more than a quarter turn apart.
    if (d * e < 0.0f)
        return 0;
    ZEGeoVector2D v = offset;
    // The facing vector is not foreshortened, so the map offset must be stretched before the
    // determinant compares them.
    v.y *= kGroundVerticalStretch;
    const float det = d.Det(v);
    return det > 0.0f ? 1 : (det < 0.0f ? -1 : 0);
}

ZEGeoPoint2D LinePlaceBeside(const ZEGeoPoint2D& neighbour, uint8_t neighbourFacing, bool toTheRight)
{
    ZEGeoVector2D d;
    d.SetSector0to15(neighbourFacing);
    // This quarter turn has a positive determinant with d, so right here agrees with +1 in
    // CombatNeighbourSide. For a facing along the x axis the place lies 30 x 0.5736, about 17.2
    // pixels, away in y.
    ZEGeoVector2D n(-d.y, d.x);
    n.y *= kZEGeoViewVerticalScale;
    const float side = toTheRight ? kLineSpacing : -kLineSpacing;
    return {neighbour.x + side * n.x, neighbour.y + side * n.y};
}

std::array<uint8_t, 7> StepBackSectors(uint8_t awaySector)
{
    std::array<uint8_t, 7> sectors{};
    sectors[0] = awaySector & 15u;
    // Fans out alternately to three sectors on either side, the mask wrapping past 15: from 15 the
    // order is 15, 0, 14, 1, 13, 2, 12.
    for (size_t turn = 1; turn <= 3; ++turn) {
        sectors[2 * turn - 1] = static_cast<uint8_t>((awaySector + turn) & 15u);
        sectors[2 * turn] = static_cast<uint8_t>((awaySector + 16 - turn) & 15u);
    }
    return sectors;
}

float StepBackFloor(uint16_t minimalDistance, float distance)
{
    // A minimum of 60 at distance 35 gives 25; at distance 55 the missing 5 is raised to 10.
    const float lower = static_cast<float>(minimalDistance) - distance;
    return lower > kStepBackLeastFloor ? lower : kStepBackLeastFloor;
}

int16_t ObserverCrowdWeight(int16_t leftOffset)
{
    // Offset 50 weighs 150 and -50 weighs -150; 0 takes the second branch with the full -200. Both
    // sides fade to 0 at 200.
    if (leftOffset >= 1 && leftOffset <= kObserverReach)
        return static_cast<int16_t>(kObserverReach - leftOffset);
    if (leftOffset >= -kObserverReach && leftOffset <= 0)
        return static_cast<int16_t>(-(leftOffset + kObserverReach));
    return 0;
}

uint16_t BattleStrengthRatio(uint32_t ourStrength, uint32_t theirStrength)
{
    // The added one avoids a division by zero when they have no strength, and turns 100 against
    // 100 into 10000 / 101 = 99.
    return static_cast<uint16_t>(static_cast<uint64_t>(ourStrength) * 100u / (uint64_t{theirStrength} + 1u));
}

uint16_t BattleMorale(uint16_t ratio)
{
    const int32_t r = ratio;
    if (r <= 99) {
        // Signed arithmetic lets ratios below 20 go negative before they are raised to 0. Ratio 60
        // gives 25.
        const int32_t morale = (50 * r - 1000) / 80;
        return static_cast<uint16_t>(std::max(morale, 0));
    }
    // Above parity the curve is flatter: 200 gives 75, and 300 reaches the cap.
    const int32_t morale = (50 * r - 5000) / 200 + 50;
    return static_cast<uint16_t>(std::min(morale, 100));
}

uint16_t WoundedMorale(uint16_t morale, int32_t lifePoints, int32_t maxLifePoints)
{
    if (maxLifePoints <= 0 || lifePoints >= maxLifePoints)
        return morale;
    // Multiplying first keeps the fraction until the end: morale 60 with 30 of 100 life gives 18.
    // Negative life counts as 0.
    return static_cast<uint16_t>(std::max(lifePoints, 0) * int32_t{morale} / maxLifePoints);
}
