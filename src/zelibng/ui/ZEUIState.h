// A widget's interaction state. Its values belong to each widget kind (buttons, toggles, list boxes,
// input fields each number their own), so it stays a plain number here.
#pragma once

#include <cstdint>

using ZEUIState = std::uint32_t;
