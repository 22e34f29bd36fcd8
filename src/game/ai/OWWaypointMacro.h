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

    // The alternative table of the first branch that fits the walker's sense; false when none fits.
    bool FindBranch(const OWPath& path, uint16_t& table) const;
    // The commands of the table chosen for the random value: an alternative is passed over while its
    // weight is below what is left of the value. False when every alternative is passed over.
    bool ChooseAlternative(uint16_t table, uint8_t random, uint16_t& first, uint16_t& length) const;
    // Both: the random value is drawn only once a branch fits, as the walker's chance is drawn.
    template <class Draw> bool Choose(const OWPath& path, Draw draw, uint16_t& first, uint16_t& length) const
    {
        uint16_t table = 0;
        return FindBranch(path, table) && ChooseAlternative(table, draw(), first, length);
    }
    // Whether the walker will stop here: the first command that is not a walking style or a patrol
    // order decides.
    static bool StopsAt(const std::vector<uint8_t>& block, uint16_t first, uint16_t length);

    uint8_t Byte(uint32_t offset) const;
    uint16_t Word(uint32_t offset) const;

private:
    const std::vector<uint8_t>& mBlock;
};
