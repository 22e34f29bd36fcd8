// The game killed while it writes a saved game or the player profiles, and saves onto a full disk.
// Every step is a process of its own, started anew as the game starts, over one home that outlives
// them: what a step leaves on the disk is what the next one starts from. A step is stopped in the
// middle of a write by a limit on the size of the files it may write: the write that would pass the
// limit ends the process there and then, with the signal of a file too large, as abruptly as a kill,
// and none of the game's code runs after it. With that signal ignored the same write fails instead,
// as it fails on a full disk.

#include "play/Scenario.h"
#include "sturdy/FileDamage.h"
#include "support/MenuInput.h"
#include "support/TemporaryFolder.h"

#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/Toolbox.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ToolboxText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace std::chrono_literals;

namespace {

constexpr unsigned kStepSeconds = 60;
// A mission of the sample campaign, whose saves are written in many blocks. Its script does not run,
// so that no opening holds the start.
constexpr const char* kMission = "Rescue";
constexpr unsigned kTextNotSaved = 255;
constexpr unsigned kTextSaved = 256;
constexpr unsigned kTextLoaded = 257;
constexpr const wchar_t* kEarlierText = L"at the well";
constexpr const wchar_t* kNewText = L"by the gate";
constexpr const char* kTemporarySuffix = ".new";
constexpr uint32_t kSeed = 0x5AFE0002;
// Cuts around the first block that the stream hands to the disk; the others fall at the first byte,
// in the middle and at the last byte of the profiles, and anywhere in the files of a save.
constexpr rlim_t kBlockCuts[] = {4095, 4097};
constexpr uint32_t kShortDrawnCuts = 4;
constexpr uint32_t kShortFullDisks = 2;
constexpr uint32_t kShortKills = 3;
// About the time a save takes once its first file is begun: the save or the copy of the last quick
// save, the picture, the copy that continues the mission and the profiles, each confirmed by the disk.
constexpr std::chrono::microseconds kSaveTime{30000};
constexpr std::chrono::microseconds kWatchPause{20};
constexpr int kHung = 4;
// More than the profiles take, so that a disk with that much room holds them but not a save.
constexpr rlim_t kProfileBytes = 4096;

enum class SaveKind
{
    FirstQuickSave,
    QuickSaveOverTheLast,
    NewSaveFromTheMenu,
};

struct SaveCase
{
    const char* name;
    SaveKind kind;
    // The beginnings of the names of the temporary files that some cut must fall in, so that the
    // writes that matter were cut.
    std::vector<std::string> cutIn;
};

const std::vector<SaveCase> kSaves = {
    {"the first quick save", SaveKind::FirstQuickSave, {"QuickSave.new"}},
    {"a quick save over the last one", SaveKind::QuickSaveOverTheLast, {"ExQuickSave.new"}},
    // The menu stores the profiles with the new save's name before the game writes the save.
    {"a new save from the menu", SaveKind::NewSaveFromTheMenu, {"Profiles.new", "Savegame_"}},
};

std::string MenuText(unsigned id)
{
    return Toolbox::Convert(Toolbox::GetMenuText(id));
}

// How a step that ends on its own reports a fault: the reason on the error stream, then a status that
// no sound ending has.
[[noreturn]] void Fail(const std::string& reason)
{
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

// Files the process writes may grow to that many bytes. The write that would pass the limit ends the
// process, or fails when the limit stands for a full disk. No core is left behind.
void LimitFileSize(rlim_t bytes, bool asFullDisk)
{
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, asFullDisk ? SIG_IGN : SIG_DFL);
    rlimit size = {};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &size);
}

void LiftFileSizeLimit()
{
    rlimit size = {};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = size.rlim_max;
    setrlimit(RLIMIT_FSIZE, &size);
}

OWSaveGameManager& Saves()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        Fail("no active player");
    return profile->GetSaveGames();
}

OWSaveGame* SaveWithText(const std::wstring& text)
{
    OWSaveGameManager& saves = Saves();
    for (unsigned i = 0; i < saves.GetSaveGameCount(); ++i)
        if (saves.GetSaveGame(i)->GetText() == text)
            return saves.GetSaveGame(i);
    return nullptr;
}

class SavesCutShort : public Scenario
{
public:
    static void SetUpTestSuite()
    {
        // The first process shares its own home with its steps, and makes a folder for the temporary
        // folders of every step, which a step cut short cannot remove itself.
        smbFirstProcess = std::getenv(kSharedHomeVariable) == nullptr;
        if (smbFirstProcess) {
            const char* temporary = std::getenv("TMPDIR");
            sstrOldTemporary = temporary != nullptr ? temporary : "";
            smpRoot = std::make_unique<TemporaryFolder>();
            std::filesystem::create_directories(smpRoot->Path() / "tmp");
            setenv(kSharedHomeVariable, FreshHome().c_str(), 1);
            setenv("TMPDIR", (smpRoot->Path() / "tmp").c_str(), 1);
        }
        Scenario::SetUpTestSuite();
    }

    static void TearDownTestSuite()
    {
        Scenario::TearDownTestSuite();
        if (!smbFirstProcess)
            return;
        std::filesystem::remove_all(Kept());
        unsetenv(kSharedHomeVariable);
        if (sstrOldTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", sstrOldTemporary.c_str(), 1);
        smpRoot.reset();
    }

protected:
    void SetUp() override
    {
        // The game's threads cannot be forked: every step starts the test program anew.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // Every step finds the shared folders through the home it was given.
    static std::filesystem::path Home() { return std::getenv(kSharedHomeVariable); }
    static std::filesystem::path Kept() { return Home().parent_path() / "kept"; }

    // The disk as the player left it: the mission played for a while and saved through the menu.
    void MakeEarlierSave()
    {
        mbWithoutScript = true;
        ASSERT_EQ(Play(kMission), 0);
        Run(200ms);
        {
            MenuInput input(Input());
            input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
            input.Type(kEarlierText).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
            Tap(SDLK_ESCAPE);
            ASSERT_TRUE(RunUntil([&] { return Game().msGameMessage == MenuText(kTextSaved); }, 1s));
        }
        Run(200ms);
        Stop();
        std::filesystem::remove_all(Kept());
        std::filesystem::copy(Home(), Kept(), std::filesystem::copy_options::recursive);
    }

    static void RestoreEarlierDisk()
    {
        std::filesystem::remove_all(Home());
        std::filesystem::copy(Kept(), Home(), std::filesystem::copy_options::recursive);
    }

    // The size of the earlier save's file as the disk was left: every step reads the same.
    static rlim_t SaveBytes()
    {
        rlim_t largest = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Kept())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.starts_with("Savegame_") &&
                name.find('.') == std::string::npos && !name.ends_with(OWSaveGame::kThumbSuffix))
                largest = std::max<rlim_t>(largest, entry.file_size());
        }
        return largest;
    }

    static std::string ArchivePath()
    {
        return OWPlayerProfileManager::GetProfilesDirectory() + OWPlayerProfileManager::kArchiveName;
    }

    static rlim_t ProfileBytes()
    {
        return std::filesystem::file_size(Kept() / std::filesystem::relative(ArchivePath(), Home()));
    }

    // The drawn cuts fall in the save's bytes and a quarter more, for the picture written after it.
    // Wherever a cut falls, the first file to pass it is cut there: in the menu's row the profiles,
    // which it writes first, and otherwise the save or the copy that the quick save makes first.
    static std::vector<rlim_t> Cuts(rlim_t saveBytes, size_t row)
    {
        const rlim_t profileBytes = ProfileBytes();
        std::vector<rlim_t> cuts = {0, profileBytes / 2, profileBytes - 1};
        cuts.insert(cuts.end(), std::begin(kBlockCuts), std::end(kBlockCuts));
        std::mt19937 random(kSeed + static_cast<uint32_t>(row));
        const rlim_t span = saveBytes + saveBytes / 4 + 1;
        // One drawn cut in four falls within the size of the profiles.
        for (uint32_t i = 0; i < VariantsPerKind(kShortDrawnCuts); ++i)
            cuts.push_back(random() % (i % 4 == 3 ? profileBytes : span));
        return cuts;
    }

    // The temporary file that a cut at that many bytes fell in; empty when the cut fell in a file
    // written in place, whose name is given.
    static std::string FileCutAt(rlim_t bytes, std::string& inPlace)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home())) {
            if (!entry.is_regular_file() || entry.file_size() != bytes)
                continue;
            std::string name = entry.path().filename().string();
            if (name.ends_with(kTemporarySuffix))
                return name;
            inPlace = entry.path().string();
        }
        return {};
    }

    static bool HasTemporaryFile(const std::vector<std::filesystem::path>& folders)
    {
        std::error_code ignored;
        for (const std::filesystem::path& folder : folders)
            for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
                if (entry.path().filename().string().ends_with(kTemporarySuffix))
                    return true;
        return false;
    }

    // The temporary files that a kill left, by name, or a word for none.
    static std::string TemporaryFilesLeft()
    {
        std::string names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home()))
            if (entry.path().filename().string().ends_with(kTemporarySuffix))
                names += (names.empty() ? "" : ", ") + entry.path().filename().string();
        return names.empty() ? "(no temporary file)" : names;
    }

    // Where a cut fell, told by the disk it left: in a temporary file, never in one written in place.
    static void NoteCut(const SaveCase& save, rlim_t bytes, int status, std::set<std::string>& rowCuts,
                        std::map<std::string, unsigned>& cutIn)
    {
        if (!WIFSIGNALED(status)) {
            ++cutIn["(nowhere: the save was written whole)"];
            return;
        }
        std::string inPlace;
        const std::string file = FileCutAt(bytes, inPlace);
        EXPECT_FALSE(file.empty()) << save.name << ": a cut at " << bytes
                                   << " bytes fell in a file written in place: " << inPlace;
        rowCuts.insert(file);
        ++cutIn[file];
    }

    // The mission played anew from the player's saves, with a quick save made first when the case
    // saves over the last one.
    void PlayOn(SaveKind kind)
    {
        mbKeepSaves = true;
        mbWithoutScript = true;
        if (Play(kMission) != 0)
            Fail("the mission did not start");
        Run(200ms);
        if (kind == SaveKind::QuickSaveOverTheLast) {
            Game().msGameMessage.clear();
            Tap(SDLK_F5);
            if (!RunUntil([&] { return Game().msGameMessage == MenuText(kTextSaved); }, 1s))
                Fail("the first quick save was not made");
            Run(200ms);
        }
    }

    // Starts the save of the case, and plays until the game tells how it went.
    void SaveAsThePlayerDoes(SaveKind kind)
    {
        Game().msGameMessage.clear();
        if (kind == SaveKind::NewSaveFromTheMenu) {
            MenuInput input(Input());
            input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
            input.Type(kNewText).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
            Tap(SDLK_ESCAPE);
            RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s);
        } else {
            Tap(SDLK_F5);
            RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s);
        }
    }

    [[noreturn]] void SaveCutShort(SaveKind kind, rlim_t bytes)
    {
        GuardReader(kStepSeconds);
        PlayOn(kind);
        LimitFileSize(bytes, false);
        SaveAsThePlayerDoes(kind);
        Stop();
        std::_Exit(0);
    }

    // Killed that long after the save's first temporary file appeared: in a write, between a write and
    // its rename, in the copies and the profiles that follow the save. A watch of the test's own sees
    // the file appear. A step that hangs ends with a status of its own rather than with the kill.
    [[noreturn]] void SaveKilled(SaveKind kind, std::chrono::microseconds after)
    {
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(kStepSeconds));
            std::_Exit(kHung);
        }).detach();
        PlayOn(kind);
        const std::vector<std::filesystem::path> folders = {
            OWPlayerProfileManager::mInstance.GetActiveProfile()->GetSaveGameDirectory(),
            OWPlayerProfileManager::GetProfilesDirectory()};
        std::thread([after, folders] {
            while (!HasTemporaryFile(folders))
                std::this_thread::sleep_for(kWatchPause);
            std::this_thread::sleep_for(after);
            kill(getpid(), SIGKILL);
        }).detach();
        SaveAsThePlayerDoes(kind);
        Stop();
        std::_Exit(0);
    }

    [[noreturn]] void SaveOntoAFullDisk(SaveKind kind, rlim_t bytes)
    {
        GuardReader(kStepSeconds);
        PlayOn(kind);
        const std::string quickPath = SavePath(OWSaveGameManager::sSaveGameFileQuick);
        const FileBytes quick = quickPath.empty() ? FileBytes() : ReadBytes(quickPath);
        const OWSaveGame* earlier = SaveWithText(kEarlierText);
        if (earlier == nullptr)
            Fail("the earlier save is not listed");
        const FileBytes earlierBytes = ReadBytes(earlier->GetFileName());
        LimitFileSize(bytes, true);
        SaveAsThePlayerDoes(kind);
        if (Game().msGameMessage != MenuText(kTextNotSaved))
            Fail("the failed save was told as \"" + Game().msGameMessage + "\"");
        if (ReadBytes(earlier->GetFileName()) != earlierBytes)
            Fail("the earlier save was changed");
        if (!quickPath.empty() && ReadBytes(quickPath) != quick)
            Fail("the last quick save was changed");
        // No save is listed that the disk does not hold: not the one that failed, nor its copies.
        for (unsigned i = 0; i < Saves().GetSaveGameCount(); ++i)
            if (!std::filesystem::exists(Saves().GetSaveGame(i)->GetFileName()))
                Fail(Saves().GetSaveGame(i)->GetBareFileName() + " is listed without its file");
        Run(1s);
        if (Result() != 0)
            Fail("play did not go on after the failed save");
        // Once there is room again, saving works.
        LiftFileSizeLimit();
        Game().msGameMessage.clear();
        Tap(SDLK_F5);
        if (!RunUntil([&] { return Game().msGameMessage == MenuText(kTextSaved); }, 1s))
            Fail("no save could be made once there was room");
        Stop();
        std::_Exit(0);
    }

    // A fresh start on the disk the last step left: the player's profile is read back whole, every
    // listed save that the disk holds loads into the running mission, and a listed one that it does
    // not hold is refused while play goes on.
    [[noreturn]] void LoadWhatIsLeft(bool quickSaveToo)
    {
        GuardReader(kStepSeconds);
        const OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
        if (std::filesystem::exists(ArchivePath() + OWPlayerProfileManager::kDamagedSuffix))
            Fail("the profiles were set aside as damaged");
        if (profiles.GetProfileCount() != 1 || profiles.GetActiveProfile() == nullptr ||
            Toolbox::Convert(profiles.GetActiveProfile()->GetName()) != OWPlayerProfileManager::kDefaultName)
            Fail("the player's profile is lost");
        std::vector<std::string> files;
        std::set<std::string> held;
        for (unsigned i = 0; i < Saves().GetSaveGameCount(); ++i) {
            const OWSaveGame* save = Saves().GetSaveGame(i);
            files.push_back(save->GetBareFileName());
            if (std::filesystem::exists(save->GetFileName()))
                held.insert(save->GetBareFileName());
        }
        const OWSaveGame* earlier = SaveWithText(kEarlierText);
        if (earlier == nullptr || held.count(earlier->GetBareFileName()) == 0)
            Fail("the earlier save is lost");
        if (quickSaveToo && held.count(OWSaveGameManager::sSaveGameFileQuick) == 0)
            Fail("the last quick save is lost");

        mbKeepSaves = true;
        mbWithoutScript = true;
        if (Play(kMission) != 0)
            Fail("the mission did not start");
        for (const std::string& file : files) {
            // Loading the save that continues a mission opens the menu, which waits for the player.
            OWSaveGame* save = Saves().GetSaveGame(file);
            if (save == nullptr || save->IsContinue())
                continue;
            // The restart save loads without a word: that it loaded is that play goes on.
            const bool silent = save->IsRestart() || save->IsBrackfell();
            Game().msGameMessage.clear();
            Game().mOperation = OWGameOperation{OWGameOperationType::Load, save};
            RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s);
            const bool loaded = Game().msGameMessage == MenuText(kTextLoaded);
            if (Result() != 0)
                Fail("the game ended on loading " + file);
            if (!silent && loaded != (held.count(file) != 0))
                Fail(file + (loaded ? " loaded without a file" : " did not load"));
        }
        Run(400ms);
        if (Result() != 0)
            Fail("play did not go on");
        Stop();
        std::_Exit(0);
    }

    static bool smbFirstProcess;
    static std::string sstrOldTemporary;
    static std::unique_ptr<TemporaryFolder> smpRoot;
};

bool SavesCutShort::smbFirstProcess = false;
std::string SavesCutShort::sstrOldTemporary;
std::unique_ptr<TemporaryFolder> SavesCutShort::smpRoot;

}   // namespace

TEST_F(SavesCutShort, AKillInTheMiddleOfASaveLeavesTheEarlierSaveAndTheProfiles)
{
    if (smbFirstProcess)
        MakeEarlierSave();
    const rlim_t saveBytes = SaveBytes();
    std::map<std::string, unsigned> cutIn;
    for (size_t row = 0; row < kSaves.size(); ++row) {
        const SaveCase& save = kSaves[row];
        std::set<std::string> rowCuts;
        for (const rlim_t bytes : Cuts(saveBytes, row)) {
            if (smbFirstProcess)
                RestoreEarlierDisk();
            int status = 0;
            EXPECT_EXIT(
                SaveCutShort(save.kind, bytes),
                [&](int ended) {
                    status = ended;
                    return (WIFSIGNALED(ended) && WTERMSIG(ended) == SIGXFSZ) ||
                           (WIFEXITED(ended) && WEXITSTATUS(ended) == 0);
                },
                "")
                << save.name << ", cut at " << bytes << " bytes";
            if (smbFirstProcess)
                NoteCut(save, bytes, status, rowCuts, cutIn);
            EXPECT_EXIT(LoadWhatIsLeft(save.kind == SaveKind::QuickSaveOverTheLast),
                        ::testing::ExitedWithCode(0), "")
                << "after " << save.name << " cut at " << bytes << " bytes";
        }
        if (!smbFirstProcess)
            continue;
        for (const std::string& file : save.cutIn) {
            EXPECT_TRUE(std::any_of(rowCuts.begin(), rowCuts.end(),
                                    [&](const std::string& cut) { return cut.starts_with(file); }))
                << save.name << ": no cut fell in " << file;
        }
    }
    if (smbFirstProcess)
        for (const auto& [file, count] : cutIn)
            std::cout << "cut in " << file << ": " << count << "\n";
}

TEST_F(SavesCutShort, AKillAtAnyMomentOfASaveLeavesTheEarlierSaveAndTheProfiles)
{
    if (smbFirstProcess)
        MakeEarlierSave();
    std::map<std::string, unsigned> leftBehind;
    for (size_t row = 0; row < kSaves.size(); ++row) {
        const SaveCase& save = kSaves[row];
        std::mt19937 random(kSeed ^ static_cast<uint32_t>(row + 7) * 2654435761u);
        for (uint32_t i = 0; i < VariantsPerKind(kShortKills); ++i) {
            const std::chrono::microseconds after(random() % kSaveTime.count());
            if (smbFirstProcess)
                RestoreEarlierDisk();
            int status = 0;
            EXPECT_EXIT(
                SaveKilled(save.kind, after),
                [&](int ended) {
                    status = ended;
                    return (WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL) ||
                           (WIFEXITED(ended) && WEXITSTATUS(ended) == 0);
                },
                "")
                << save.name << ", killed after " << after.count() << " us";
            if (smbFirstProcess)
                ++leftBehind[WIFSIGNALED(status) ? TemporaryFilesLeft() : "(nothing: the save ended first)"];
            EXPECT_EXIT(LoadWhatIsLeft(save.kind == SaveKind::QuickSaveOverTheLast),
                        ::testing::ExitedWithCode(0), "")
                << "after " << save.name << " killed after " << after.count() << " us";
        }
    }
    for (const auto& [files, count] : leftBehind)
        std::cout << "killed with " << files << " left: " << count << "\n";
}

TEST_F(SavesCutShort, ASaveOntoAFullDiskIsToldAsFailedAndPlayGoesOn)
{
    if (smbFirstProcess)
        MakeEarlierSave();
    const rlim_t saveBytes = SaveBytes();
    for (size_t row = 0; row < kSaves.size(); ++row) {
        const SaveCase& save = kSaves[row];
        // No room at all, then room for the profiles but not for a save, with the save failing at
        // places drawn in it.
        std::vector<rlim_t> rooms = {0};
        std::mt19937 random(kSeed ^ static_cast<uint32_t>(row + 1) * 2654435761u);
        for (uint32_t i = 0; i < VariantsPerKind(kShortFullDisks); ++i)
            rooms.push_back(kProfileBytes + random() % (saveBytes - kProfileBytes));
        for (const rlim_t bytes : rooms) {
            if (smbFirstProcess)
                RestoreEarlierDisk();
            EXPECT_EXIT(SaveOntoAFullDisk(save.kind, bytes), ::testing::ExitedWithCode(0), "")
                << save.name << " with room for " << bytes << " bytes";
            EXPECT_EXIT(LoadWhatIsLeft(save.kind == SaveKind::QuickSaveOverTheLast),
                        ::testing::ExitedWithCode(0), "")
                << "after " << save.name << " with room for " << bytes << " bytes";
        }
    }
}
