// The little programs a waypoint carries for the walker who reaches it: up to two branches for the two
// senses of walking, each a table of weighted alternatives, each a list of commands. Every number is
// read through an offset of the block itself, and a read that would leave the block is a fault of the
// level's making: it ends the game with a report, like the macro's other design errors.
#pragma once

#include <cstdint>
#include <vector>

class OWPath;

class OWWaypointMacro
{
public:
    explicit OWWaypointMacro(const std::vector<uint8_t>& block) : mBlock(block) {}

    // The commands chosen for the random value, through the first branch that fits the walker's
    // sense: an alternative is passed over while its weight is below what is left of the value. False
    // when no branch fits or every alternative is passed over.
    bool Choose(const OWPath& path, uint8_t random, uint16_t& first, uint16_t& length) const;
    // Whether the walker will stop here: the first command that is not a walking style or a patrol
    // order decides.
    static bool StopsAt(const std::vector<uint8_t>& block, uint16_t first, uint16_t length);

    uint8_t Byte(uint32_t offset) const;
    uint16_t Word(uint32_t offset) const;

private:
    const std::vector<uint8_t>& mBlock;
};
