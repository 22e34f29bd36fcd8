// The game's natives as a script names them: a compiled script stores only a native's index, fixed for
// good, and the number of argument words it pushes.

#pragma once

#include <optional>
#include <string_view>

struct SDNative
{
    int mslIndex = 0;
    int mslArgumentCount = 0;
};

// The native of that name, or none.
std::optional<SDNative> SearchNative(std::string_view name);

// How many natives the game has.
int GetNativeCount();
