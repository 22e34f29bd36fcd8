// What every fuzz target shares. The target names the files that one input stands for, below the game
// folder, and the game's own reading of them; this writes each input over those files and has the game
// read it. The game's fatal report, which ends the process with status 1, is one of the three endings
// the game promises for a damaged file, with play and a refusal: here it ends only the input, or, for
// the whole-game targets, the process as in the game (FuzzInput.cpp).
//
// An input for several files holds them one after another, each but the last after its length (32
// bits, little-endian); a length past the end gives the rest to that file and none to those after it.
// With TK_FUZZ_SEEDS naming a folder, the target first writes its seeds there: the sample files packed
// the same way, or seeds of its own (what the game writes itself for a saved game, damaged files of the
// kinds met before, made here).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using FuzzBytes = std::vector<uint8_t>;

struct FuzzTarget
{
    FuzzTarget(std::vector<std::string> inputFiles, std::function<void()> reading)
        : files(std::move(inputFiles)), read(std::move(reading))
    {}

    // Where the game reads them, in the order of the input.
    std::vector<std::string> files;
    // Each input, once its files are written.
    std::function<void()> read;
    // The seed inputs; when empty, the files as they stand when the target is made.
    std::function<std::vector<FuzzBytes>()> seeds;
};

// Defined by each target: makes the game folder, once, and names the files and their reading.
FuzzTarget MakeFuzzTarget();

// The game folder of the file readers: the sample Data that the build writes, seen through links, and
// a screen on SDL's dummy driver. The whole-game targets use the scenarios' folder instead.
void MakeReaderFolder();

// One input split into its files' bytes, and its inverse.
std::vector<FuzzBytes> SplitInput(const uint8_t* data, size_t size, size_t files);
FuzzBytes PackInput(const std::vector<FuzzBytes>& files);

FuzzBytes ReadFile(const std::filesystem::path& path);
// Replaces the file, never writing through the link to the sample Data.
void WriteFile(const std::filesystem::path& path, const FuzzBytes& bytes);
