/*
 * Reads the byte block of a waypoint's macro. FindBranch picks the table for the direction walked,
 * ChooseAlternative draws one command list from that table by weight, and StopsAt tells whether
 * such a list brings the walker to a halt. Offsets count from the start of the block. Byte and
 * Word end the game on a read beyond it, while StopsAt just ends its scan there.
 */
#include "game/ai/OWWaypointMacro.h"

#include "game/core/OWAIVocabulary.h"
#include "game/navigation/OWPath.h"
#include "zelibng/base/ZEError.h"

#include <cstdlib>

namespace {

constexpr uint32_t kWordSize = 2;
constexpr uint32_t kBranchSize = 3;        // direction flag, table offset
constexpr uint32_t kAlternativeSize = 3;   // weight, command list offset
constexpr uint16_t kMaxBranches = 2;
// What a patrol direction takes in a list: the opcode and its direction.
constexpr uint16_t kPatrolDirectionSize = 3;

[[noreturn]] void Malformed()
{
    ZEError(true, __FILE__, __LINE__, "Waypoint macro reads beyond its waypoint's data !");
    std::abort();   // not reached: the report ends the game
}

}   // namespace

uint8_t OWWaypointMacro::Byte(uint32_t offset) const
{
    if (offset >= mBlock.size())
        Malformed();
    return mBlock[offset];
}

uint16_t OWWaypointMacro::Word(uint32_t offset) const
{
    if (offset + kWordSize > mBlock.size())
        Malformed();
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(mBlock[offset] | (mBlock[offset + 1] << 8));
}

bool OWWaypointMacro::FindBranch(const OWPath& path, uint16_t& table) const
{
    const uint16_t branches = Word(0);
    // The first branch that fits the direction wins, and branches past the second are ignored
    // whatever the count says.
    for (uint16_t i = 0; i < branches && i < kMaxBranches; ++i) {
        const uint32_t branch = kWordSize + i * kBranchSize;
        if (path.HasRightDirection(static_cast<OWdirectionFlag>(Byte(branch)))) {
            table = Word(branch + 1);
            return true;
        }
    }
    return false;
}

bool OWWaypointMacro::ChooseAlternative(uint16_t table, uint8_t random, uint16_t& first,
                                        uint16_t& length) const
{
    const uint16_t alternatives = Word(table);
    // Weights are used up in order. With weights 30 and 70, a random value of 45 passes the first,
    // leaving 15, and takes the second; 30 still takes the first. 101 outlasts both, and the
    // result is false.
    uint32_t left = random;
    for (uint16_t i = 0; i < alternatives; ++i) {
        const uint32_t alternative = table + kWordSize + i * kAlternativeSize;
        const uint8_t weight = Byte(alternative);
        if (weight < left) {
            left -= weight;
            continue;
        }
        const uint32_t list = Word(alternative + 1);
        length = Word(list);
        first = static_cast<uint16_t>(list + kWordSize);
        // Checks the whole list at once, so the range handed back lies inside the block.
        if (uint32_t{first} + length > mBlock.size())
            Malformed();
        return true;
    }
    return false;
}

bool OWWaypointMacro::StopsAt(const std::vector<uint8_t>& block, uint16_t first, uint16_t length)
{
    using Op = OWmacroOpcode;
    // 32 bits wide, as first plus length can exceed 65535.
    uint32_t at = first;
    const uint32_t end = uint32_t{first} + length;
    while (at < end && at < block.size()) {
        switch (static_cast<Op>(block[at])) {
        case Op::Run:
        case Op::Walk:
        case Op::PatrolStop:
        case Op::PatrolStart: at += 1; break;
        // The operand has to be skipped, or its bytes would be taken for opcodes: from 4 the scan
        // goes on at 7.
        case Op::PatrolDirection: at += kPatrolDirectionSize; break;
        case Op::Face:
        case Op::Wait:
        case Op::CheckFor:
        case Op::CheckForSync:
        case Op::LeavePath:
        case Op::LookLeft:
        case Op::LookRight:
        case Op::Bend: return true;
        // An opcode not listed here ends the scan with no stop found, even if one follows it.
        default: return false;
        }
    }
    return false;
}
