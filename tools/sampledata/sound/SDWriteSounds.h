// Writes the sound of the Data tree: the menu bank and the effect bank of "Sounds/" with their samples,
// the combat samples named by rule, the exclamation file of every voice with its babbles and the
// voices' sample tables ("Sounds/Exclamations/actors.res"), and the menu music "Musics/Menu.ogg".
#pragma once

#include <cstdint>
#include <filesystem>

// Resource ids of the voices' sample tables, one after the other in the order of the voices.
inline constexpr int32_t kSDFirstVoiceTable = 3000001;

// Effect ids of the effect bank.
enum class SDEffect : uint32_t
{
    Burst = 1476,            // the titbits' burst
    FirstLanding = 0x3001,   // the landing of a thrown thing, by its record code, to the last below
    LastLanding = 0x300A,
    Step = 9001,
    Swish = 9002,
    Thud = 9003,
};

// False, with the reason on standard error, when a file cannot be written.
bool SDWriteSounds(const std::filesystem::path& data);
