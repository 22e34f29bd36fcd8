// Reads the hexadecimal colour values written in rich texts ("COLOR=FF8000").
#pragma once

#include <cstdint>

// Only '1'-'9' and upper-case 'A'-'F' carry a value; every other character, lower-case digits
// included, counts as a 0 digit. Stored texts are written that way, so the rule stays.
std::uint32_t ahtoi(const char* text);
