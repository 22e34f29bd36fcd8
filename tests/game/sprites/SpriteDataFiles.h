// Hand-made sprite banks and sprite scripts for the tests, written field by field as the game's own
// files are, and a test folder that the test program works in, since the bank lies at a fixed path
// under "Data".
#pragma once

#include "support/TemporaryFolder.h"
#include "zelibng/resources/ResourceBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct BankFrame
{
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint16_t> data;
    uint16_t slot = 0xFFFF;   // dictionary slot; none for an RLE frame
};

// Writes "Data/tarlenkestrow.bks" and "Data/tarlenkestrow.dic" into the folder; the dictionaries are
// lists of pixels, four to an entry. A frame whose position is odd has bit 0 set in its record.
inline void WriteBank(const TemporaryFolder& folder, uint32_t stamp,
                      const std::vector<std::vector<uint16_t>>& dictionaries,
                      const std::vector<BankFrame>& frames, bool oddPositions = false)
{
    Bytes bank;
    Bytes index;
    index.U32(stamp).U16(uint16_t(dictionaries.size()));
    for (const auto& dictionary : dictionaries) {
        index.U16(uint16_t(dictionary.size() / 4));
        for (uint16_t pixel : dictionary)
            index.U16(pixel);
    }
    index.U32(uint32_t(frames.size()));
    for (const BankFrame& frame : frames) {
        const auto position = uint32_t(bank.Size());
        for (uint16_t word : frame.data)
            bank.U16(word);
        index.U16(frame.width).U16(frame.height).U32(position | (oddPositions ? 1u : 0u));
        index.U32(uint32_t(frame.data.size() * 2)).U16(frame.slot);
    }
    std::filesystem::create_directories(folder.Path() / "Data");
    bank.Write(folder / "Data/tarlenkestrow.bks");
    index.Write(folder / "Data/tarlenkestrow.dic");
}

struct ScriptFrame
{
    uint32_t bank = 0;
    uint16_t wait = 0;
    int16_t distance = 0;
    int16_t offsetX = 0;
    int16_t offsetY = 0;
    uint16_t sound = 0;
};

struct ScriptRow
{
    uint16_t animation = 0;
    uint16_t action = 0;
    std::vector<ScriptFrame> frames;
    int32_t x = 0;
    int32_t y = 0;
};

struct ScriptProfile
{
    std::string name;
    std::vector<ScriptRow> rows;
    uint16_t widest = 0;
    uint16_t tallest = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
};

inline Bytes ScriptBytes(uint32_t stamp, const std::vector<ScriptProfile>& profiles)
{
    Bytes bytes;
    bytes.U32(stamp).U16(uint16_t(profiles.size()));
    for (const ScriptProfile& profile : profiles) {
        for (size_t i = 0; i < 32; ++i)
            bytes.U8(i < profile.name.size() ? uint8_t(profile.name[i]) : 0);
        bytes.U16(uint16_t(profile.rows.size())).U16(profile.widest).U16(profile.tallest);
        bytes.U32(uint32_t(profile.offsetX)).U32(uint32_t(profile.offsetY));
        for (const ScriptRow& row : profile.rows) {
            bytes.U16(uint16_t(row.frames.size())).U16(row.action).U32(uint32_t(row.x)).U32(uint32_t(row.y));
            bytes.U16(row.animation);
            for (const ScriptFrame& frame : row.frames)
                bytes.U32(frame.bank)
                    .U16(frame.wait)
                    .U16(uint16_t(frame.distance))
                    .U16(uint16_t(frame.offsetX))
                    .U16(uint16_t(frame.offsetY))
                    .U16(frame.sound);
        }
    }
    return bytes;
}

inline void WriteScript(const TemporaryFolder& folder, const std::string& path, uint32_t stamp,
                        const std::vector<ScriptProfile>& profiles, size_t length = SIZE_MAX)
{
    std::filesystem::create_directories(std::filesystem::path(folder / path).parent_path());
    ScriptBytes(stamp, profiles).Write(folder / path, length);
}

// A test that runs inside a folder of its own, where "Data" is looked for.
class InDataFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
    }
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};
