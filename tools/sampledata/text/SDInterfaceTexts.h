// The interface texts of the game, in English: the menu words, questions and tooltips, the sentences of
// the mission and hideout reports, the peasants' names, the key commands and the names of the keys.
// Each is found by its number in the interface text table; a number that nothing uses holds "#" and the
// number, so that a stray reference shows on screen for what it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kSDInterfaceTextTable = 1000507;
inline constexpr size_t kSDInterfaceTextCount = 415;
// The names of the loading steps; the loading screen looks them up without drawing them.
inline constexpr int32_t kSDLoadingStepTable = 37;
inline constexpr size_t kSDLoadingStepCount = 29;

// How a text is used as a format: with one integer, several, one wide string, or not at all.
enum class SDTextFormat
{
    Plain,
    OneInteger,
    TwoIntegers,
    ThreeIntegers,
    OneString,
};

struct SDInterfaceText
{
    uint16_t muwNumber = 0;
    SDTextFormat mFormat = SDTextFormat::Plain;
    const wchar_t* mpText = L"";
};

// The texts that the game uses, in increasing number.
const std::vector<SDInterfaceText>& SDUsedInterfaceTexts();
// The whole table, unused numbers filled in.
std::vector<std::wstring> SDInterfaceTextTable();
std::vector<std::wstring> SDLoadingStepTable();
