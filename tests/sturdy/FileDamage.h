// Damaged copies of the game's files: each variant is the file cut short or with bytes flipped or
// overwritten at places drawn from a fixed seed, so that a variant that shows a fault can be named by
// its number and played again. A reader given a damaged file may play on, refuse the file or end the
// game with its fatal report (status 1); a signal, a hang or a sanitizer report is a fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using FileBytes = std::vector<uint8_t>;

struct DamagedFile
{
    FileBytes bytes;
    std::string description;   // what was done, for the failure message
};

// The variant with that number of a file's bytes.
DamagedFile Damage(const FileBytes& original, uint32_t variant);

// How many variants each kind of file is given: the short count unless TK_DAMAGE_VARIANTS sets another
// (the long sweep is run by hand).
uint32_t VariantsPerKind(uint32_t shortCount);

FileBytes ReadBytes(const std::filesystem::path& path);
// Writes the bytes as a file of its own at the path, replacing a link to the sample Data rather than
// writing through it.
void WriteBytes(const std::filesystem::path& path, const FileBytes& bytes);

// Run first in the process that reads a damaged file: a reader that has not ended after that many
// seconds is killed, and a sanitizer report ends the process with kSanitizerStatus, so that
// neither passes for a refused load or a fatal report.
constexpr int kSanitizerStatus = 86;
void GuardReader(unsigned seconds);

// Whether the process ended as a damaged file may end it: on its own with status 0 or 1.
bool EndedSoundly(int status);

// The endings that EndedSoundly has judged in this process, by kind: the figures of a sweep.
struct Endings
{
    uint32_t played = 0;    // status 0: played on, or the file refused
    uint32_t fatal = 0;     // status 1: the fatal report
    uint32_t unsound = 0;   // a signal, a hang, a sanitizer report or another status
};
// Prints the endings judged since the last call, under that name, and starts the count anew.
void TellEndings(const std::string& name);
