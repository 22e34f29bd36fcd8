// The key preset files store keys as PC scan codes (set 1, with 0x80 added for the extended keys);
// ConvertKeys turns them into SDL key symbols.

#pragma once

#include <cstdint>

// Replaces each of the count codes by its SDL key symbol, in place; codes that are no key give 0.
// Answers count.
int ConvertKeys(std::uint16_t* codes, int count);
