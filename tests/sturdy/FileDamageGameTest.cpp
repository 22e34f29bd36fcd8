// The files that a mission reads, damaged and then played in the real game: the level, the mission,
// its background and a saved game. Each variant runs in a fresh process of its own that starts the
// game anew, for the game keeps threads of its own.

#include "play/Scenario.h"
#include "sturdy/FileDamage.h"
#include "support/MenuInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kShortVariants = 6;
constexpr unsigned kGameSeconds = 60;
constexpr const char* kMission = "Rescue";
// Long after a loaded save has played its frames, unless something waits for the player.
constexpr auto kBeforeAnswers = 3s;
constexpr int kAnswers = 4;

struct Found
{
    const char* file;
    uint32_t variant;
};
// Variants that once found a fault, played on every run besides the short sweep.
const std::vector<Found> kFound = {{"QuickSave", 269}, {"QuickSave", 422}};

class DamagedMission : public Scenario
{
protected:
    void SetUp() override
    {
        // The game's threads cannot be forked: every variant starts the test program anew.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // The mission started from its damaged file and played on for a while, then left. Its script
    // does not run, so that no opening holds the start.
    void PlayDamaged()
    {
        GuardReader(kGameSeconds);
        mbWithoutScript = true;
        if (Play(kMission) == 0)
            Run(2s);
        Stop();
        std::_Exit(0);
    }

    void SweepMissionFile(const std::string& file)
    {
        const std::filesystem::path path = file;
        const FileBytes original = ReadBytes(path);
        ASSERT_FALSE(original.empty()) << file;
        // Undamaged, the mission plays.
        WriteBytes(path, original);
        EXPECT_EXIT(PlayDamaged(), ::testing::ExitedWithCode(0), "") << file;
        std::vector<uint32_t> variants;
        for (uint32_t variant = 0; variant < VariantsPerKind(kShortVariants); ++variant)
            variants.push_back(variant);
        for (const Found& found : kFound)
            if (file == found.file)
                variants.push_back(found.variant);
        for (const uint32_t variant : variants) {
            const DamagedFile damaged = Damage(original, variant);
            WriteBytes(path, damaged.bytes);
            EXPECT_EXIT(PlayDamaged(), EndedSoundly, "")
                << file << ", variant " << variant << ": " << damaged.description;
        }
        WriteBytes(path, original);
        TellEndings(file);
    }

    // The mission played for a while and quick saved; the file's original bytes.
    FileBytes QuickSaveOf(const std::string& mission)
    {
        // Each variant's process plays this anew before it loads its damaged copy. The opening's pages
        // come only once the mission has loaded, however long that takes under load: Return is pressed
        // until they are read, lest a page left open hold the process before its guard is set.
        EXPECT_EQ(PlayReadThrough(mission), 0);
        Run(400ms);
        Tap(SDLK_F5);
        EXPECT_TRUE(RunUntil(
            [] { return !SavePath("QuickSave").empty() && std::filesystem::exists(SavePath("QuickSave")); },
            1s));
        return ReadBytes(SavePath("QuickSave"));
    }

    void SweepQuickSave(const std::string& mission, const char* foundName)
    {
        const FileBytes original = QuickSaveOf(mission);
        ASSERT_FALSE(original.empty()) << mission;
        const std::filesystem::path path = SavePath("QuickSave");
        const auto loadAndPlay = [&] {
            GuardReader(kGameSeconds);
            // A damaged save may leave a question open, which the player answers with Escape.
            MenuInput answers(Input());
            answers.Then([] { std::this_thread::sleep_for(kBeforeAnswers); });
            for (int answer = 0; answer < kAnswers; ++answer)
                answers.Tap(SDLK_ESCAPE);
            answers.Play();
            Tap(SDLK_F8);
            RunUntil([&] { return Result() != 0; }, 2s);
            Stop();
            std::_Exit(0);
        };
        // Undamaged, the save loads and play goes on.
        EXPECT_EXIT(loadAndPlay(), ::testing::ExitedWithCode(0), "") << mission;
        std::vector<uint32_t> variants;
        for (uint32_t variant = 0; variant < VariantsPerKind(kShortVariants); ++variant)
            variants.push_back(variant);
        for (const Found& found : kFound)
            if (std::string(found.file) == foundName)
                variants.push_back(found.variant);
        for (const uint32_t variant : variants) {
            const DamagedFile damaged = Damage(original, variant);
            WriteBytes(path, damaged.bytes);
            EXPECT_EXIT(loadAndPlay(), EndedSoundly, "")
                << mission << "'s quick save, variant " << variant << ": " << damaged.description;
        }
        TellEndings(mission + "'s quick save");
    }
};

}   // namespace

TEST_F(DamagedMission, Level)
{
    SweepMissionFile("Data/Levels/Greymarch.owp");
}

TEST_F(DamagedMission, Mission)
{
    SweepMissionFile("Data/Levels/Rescue.owm");
}

TEST_F(DamagedMission, Background)
{
    SweepMissionFile("Data/Levels/Day/Greymarch.map");
}

TEST_F(DamagedMission, SavedGame)
{
    SweepQuickSave(kYardMission, "QuickSave");
}

TEST_F(DamagedMission, SavedGameOfAMission)
{
    SweepQuickSave(kMission, "MissionQuickSave");
}
