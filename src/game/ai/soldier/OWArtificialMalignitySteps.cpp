// Where a soldier steps back to from an enemy, and to which side an observer of a fight steps aside.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWCombatFormulas.h"
#include "game/map/OWFastFindGrid.h"

#include <algorithm>
#include <cmath>

using namespace OWBrainToolbox;

namespace {
// Finds a soldier room around a fight by trying moves on paper; nothing here moves him, and the
// caller acts on the answer. ProposeGoodStepBackGoal tests ever shorter steps away from an enemy
// against the grid, while ProposeStepDirectionWhileObservingCombat weighs where the comrades in
// mlistUs stand. Both correct for the flattened vertical axis of the view.
constexpr float kStepBackShrink = 10.0f;

// The comrades an observer makes room for: those who watch, shoot or hold shields in the fight.
bool StandsAsideInFight(OWsubstate substate)
{
    // The two ranges rely on the order of the enumerators, so a substate inserted between their
    // ends is counted too.
    const auto s = static_cast<uint32_t>(substate);
    return s == static_cast<uint32_t>(OWsubstate::AttackingObserve) ||
           s == static_cast<uint32_t>(OWsubstate::AttackingObserveAndMove) ||
           (s >= static_cast<uint32_t>(OWsubstate::AttackingBowShooting) &&
            s <= static_cast<uint32_t>(OWsubstate::AttackingBowObservingLoading)) ||
           (s >= static_cast<uint32_t>(OWsubstate::AttackingProtectingWithShield) &&
            s <= static_cast<uint32_t>(OWsubstate::AttackingRunningToPhalanx));
}

int16_t TruncateToShort(float value)
{
    // Clamped before the cast, because converting a float outside the range of the short is
    // undefined. Fractions go toward zero: -3.7 becomes -3.
    const float clamped = std::clamp(std::trunc(value), -32768.0f, 32767.0f);
    return static_cast<int16_t>(clamped);
}
}   // namespace

// Use goal only when the result is true, as a failed search may leave the last rejected place in
// it. True with goal at his own position means he is far enough already.
bool OWArtificialMalignity::ProposeGoodStepBackGoal(const OWposition& enemy, uint16_t wantedDistance,
                                                    uint16_t minimalDistance, OWposition& goal,
                                                    float isometricFactor)
{
    const OWposition self = Position(mpSoldier, false);
    const ZEGeoVector2D away(enemy.GetPoint(), self.GetPoint());
    const float distance = away.Norm(isometricFactor);
    const uint8_t awaySector = away.GetSector0to15(isometricFactor);
    if (distance >= static_cast<float>(wantedDistance)) {
        goal = self;
        return true;
    }
    const float lower = StepBackFloor(minimalDistance, distance);
    float step = static_cast<float>(wantedDistance) - distance;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoBoundingBox2D& box = mpSoldier->mSprite.GetMoveBox(mpSoldier->mSprite.mPosture);
    // With 100 wanted and 60 present, steps of 40, 30, 20 are tried while they exceed the floor.
    // All directions are tried at one length first, so a long step aside beats a short one
    // straight back. Without a grid nothing passes.
    while (step > lower) {
        for (const uint8_t sector : StepBackSectors(awaySector)) {
            ZEGeoVector2D unit;
            unit.SetSector0to15(sector, isometricFactor);
            goal = self + unit * step;
            if (grid &&
                grid->IsStraightMovementAutorized(self.GetPoint(), goal.GetPoint(), self.muwLayer, box))
                return true;
        }
        step -= kStepBackShrink;
    }
    return false;
}

bool OWArtificialMalignity::ProposeStepDirectionWhileObservingCombat()
{
    const float k = kZEGeoViewVerticalScale;
    ZEGeoVector2D facing;
    facing.SetSector0to15(static_cast<uint8_t>(mpSoldier->mSprite.muwDirection), k);
    // A quarter turn of the facing on the ground: the vertical scale is taken out of y and put
    // back after the turn.
    const ZEGeoVector2D left(facing.y / k, -k * facing.x);
    const OWposition self = Position(mpSoldier, false);
    int16_t sum = 0;
    for (OWElementActorHuman* comrade : mlistUs) {
        // mlistUs may hold the soldier himself, as ReconsiderSwordfight puts him in first.
        if (comrade == mpSoldier || !IsSoldier(comrade))
            continue;
        const auto* soldier = static_cast<const OWElementActorSoldier*>(comrade);
        if (!StandsAsideInFight(soldier->GetBrain().mSubstate))
            continue;
        const ZEGeoVector2D offset(self.GetPoint(), Position(comrade, false).GetPoint());
        sum = static_cast<int16_t>(sum + ObserverCrowdWeight(TruncateToShort(left * offset)));
    }
    // A balance of zero, as with no comrade to make room for, gives false.
    return sum > 0;
}
