// A game folder of test sounds in a temporary folder, made the working folder, and a sound engine on
// the real mixer (SDL's dummy driver unless a test asks for another).
#pragma once

#include "game/sound/OWSound.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class SoundFixture : public testing::Test
{
protected:
    // Effect ids of the test bank.
    static constexpr uint32_t kShortEffect = 1;      // 200 ms
    static constexpr uint32_t kLongEffect = 2;       // 1500 ms
    static constexpr uint32_t kMaterialEffect = 3;   // ground 0 and wood 1 only
    static constexpr uint32_t kMissingEffect = 4;    // its file is not there
    static constexpr uint32_t kVoice = 0x32314241;   // "AB12" in memory order
    static constexpr int32_t kVoiceCollection = 77;

    SoundFixture();
    ~SoundFixture() override;

    // The engine, started as start-up starts it.
    OWSound& StartEngine();
    void StopEngine();
    OWSound& Engine() { return *mpEngine; }

    // The channels that play a kind of sound now.
    std::vector<int> ChannelsOf(OWSSType type) const;
    void RunFrames(int frames, uint32_t millisecondsEach = 40);

    TemporaryFolder mFolder;
    std::filesystem::path mPreviousFolder;
    std::unique_ptr<OWSound> mpEngine;
};
