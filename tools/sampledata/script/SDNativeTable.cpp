/*
 * Looks up the game's natives by name in a table built at compile time from the game's own list.
 */
#include "sampledata/script/SDNativeTable.h"

#include "game/core/OWNativeList.h"

#include <cstddef>

namespace {

struct Entry
{
    int number;
    std::string_view name;
    // Counted from the argument types that follow the result in the list, so the result is not
    // included.
    int argumentCount;
};

// The game's own list of natives, so that the assembler names each by the number the game gives it.
constexpr Entry kNatives[] = {
#define TK_NATIVE_ENTRY(number, name, result, ...)                                                           \
    {number, #name, [] {                                                                                     \
         using namespace OWnative;                                                                           \
         return kArity<__VA_ARGS__>;                                                                         \
     }()},
    TK_SCRIPT_NATIVES(TK_NATIVE_ENTRY)
#undef TK_NATIVE_ENTRY
};

// The build stops if the list and the game's own count of natives disagree.
static_assert(std::size(kNatives) == OWnative::kCount);

}   // namespace

std::optional<SDNative> SearchNative(std::string_view name)
{
    for (const Entry& entry : kNatives)
        if (entry.name == name)
            return SDNative{entry.number, entry.argumentCount};
    // Names must match exactly, case included; an unknown one gives an empty result.
    return std::nullopt;
}

int GetNativeCount()
{
    return static_cast<int>(std::size(kNatives));
}
