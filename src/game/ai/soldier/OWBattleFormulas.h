// The battle's arithmetic that needs no brain: how long a special strike is prepared, which strikes a
// soldier remembers, how near an archer may stand, how alerted soldiers are drawn up in a block, and
// the stretch of a rider's charge that his sword sweeps.
#pragma once

#include "game/core/OWCommand.h"

#include <array>
#include <cstdint>

// Ticks a soldier prepares a special strike against a player character, by the difficulty (0 easy,
// 1 normal, 2 hard) and his fighting ability; never below 0.
uint16_t SpecialStrikePreparationTime(uint32_t difficulty, uint16_t ability);

// The strikes that hurt a soldier, the most recent first, never two equal; None for an empty slot.
using OWbadStrikes = std::array<OWcommand, 3>;
// Whether the command is a sword strike (59 to 67).
bool IsSwordStrikeCommand(OWcommand command);
// Learns a strike that hurt: it goes first unless it is first already, and the soldier keeps one below
// ability 50, two up to 79, three from 80. Other commands teach nothing.
void RememberBadStrike(OWbadStrikes& strikes, OWcommand command, uint16_t fightingAbility);

// The distance below which an archer at sector offset rel (0 in front of the enemy) is too near an
// enemy in action state s.
uint16_t ArcherSafeDistance(uint16_t rel, uint32_t actionState);

// The width of the rows of a block of count soldiers: 3, wider when that would leave one alone.
uint16_t BlockRowWidth(uint16_t count);
// The side offset of the j-th soldier of a row, in steps: 0, 1, -1, 2, -2 ...
int16_t BlockLateral(uint16_t j);

// The stretch of the charge line before its tangent point that a rider's strike covers: the line's
// length brought down by 80 while it exceeds 80.
float RiderStrikeStretch(float length);
