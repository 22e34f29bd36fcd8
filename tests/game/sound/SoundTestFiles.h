// Sound files written by the tests themselves: wave files of a steady tone, effect and menu banks,
// exclamation files, and the level chunk of ambient sources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SoundTestFiles {

// A 44100 Hz, 16-bit stereo wave of a square tone of the given amplitude.
std::string Wave(uint32_t milliseconds, int16_t amplitude = 12000);

// An Ogg Vorbis stream of the same tone.
std::string OggVorbis(uint32_t milliseconds, int16_t amplitude = 12000);

struct Group
{
    uint32_t kind = 2;
    uint32_t id = 0;
    uint16_t silence = 0;
    std::vector<std::string> names;
};
// A bank with its record count; `records` overrides the count when not zero.
std::string Bank(const std::vector<Group>& groups, uint32_t records = 0);

// An exclamation file: per exclamation, its variants' resource indexes.
std::string Exclamations(uint32_t collection, const std::vector<std::vector<uint32_t>>& exclamations,
                         uint32_t version = 1);

// Little-endian fields, appended.
void U8(std::string& bytes, uint8_t value);
void U16(std::string& bytes, uint16_t value);
void U32(std::string& bytes, uint32_t value);

}   // namespace SoundTestFiles
