// The four voices of the sample data. A voice is named by four characters; the sound layer makes the
// groups of a voice's exclamations from its third and fourth, so those differ from voice to voice.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kSDPlayerVoice = "PC01";
inline constexpr std::string_view kSDSoldierVoice = "SO02";
inline constexpr std::string_view kSDCivilianVoice = "CI03";
inline constexpr std::string_view kSDNobleVoice = "VI04";
inline constexpr std::array<std::string_view, 4> kSDVoices = {kSDPlayerVoice, kSDSoldierVoice,
                                                              kSDCivilianVoice, kSDNobleVoice};

// Every voice says as many exclamations, each in as many variants, as the busiest speaker needs: the
// soldiers use 78 and ask three variants of one of them.
inline constexpr uint32_t kSDExclamationCount = 78;
inline constexpr uint32_t kSDExclamationVariants = 3;
