// Where a fighter stands or would stand in a swordfight, and whom it fights from there: the soldiers
// weigh such places against one another before they move.
#pragma once

#include "game/map/OWposition.h"

#include <cstdint>

class OWElementActorHuman;
class OWLineJump;

struct OWcombatPosition
{
    static constexpr uint16_t kDamageNotEstimated = 6666;
    static constexpr int16_t kLinePlaceBonus = 500;

    OWElementActorHuman* mpFighter = nullptr;
    OWposition mpositionFighter;
    OWElementActorHuman* mpOpponent = nullptr;
    OWposition mpositionOpponent;
    uint16_t muwOpponentDirection = 0;   // the sector the opponent faces
    bool mbMoveNeeded = false;
    bool mbNotPrimaryTarget = false;
    int16_t mswValueAdjustment = 0;
    uint16_t muwDamageEstimate = kDamageNotEstimated;
    bool mbLinePlace = false;
    OWElementActorHuman* mpLeftNeighbour = nullptr;
    OWElementActorHuman* mpRightNeighbour = nullptr;
    OWLineJump* mpTableLine = nullptr;
};
