/*
 * Most of these tests run the game executable in a child process and judge it by its exit status,
 * its two output streams and the files it leaves behind. The fixture gives each test a temporary
 * folder that serves as the game's working folder and holds its home, and Start turns one command
 * line into an Outcome. Runs within one test share that folder, so a later run sees what an
 * earlier one left, and a few tests depend on it. The last test starts no process: it calls
 * EvaluateArg directly and must therefore put the global options back itself between cases.
 */
#include "game/core/OWGlobalOptions.h"
#include "launcher/OWCommandLine.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

struct Outcome
{
    // Stays -1 when there is no normal exit to report; a real exit status lies between 0 and 255,
    // so the two cannot be confused.
    int status = -1;
    std::string out, err;
};

// Runs the game in its own folder with the given home; that folder holds "Data" unless asked not to.
class Executable : public testing::Test
{
protected:
    // An empty "Data" is enough for start-up to stay in this folder; without it the game moves to
    // the executable's own.
    void SetUp() override { std::filesystem::create_directories(mFolder.Path() / "Data"); }

    Outcome Start(const std::string& arguments, const std::string& environment = "",
                  const std::string& executable = TK_EXECUTABLE)
    {
        // The environment text replaces the HOME setting entirely and goes to env unquoted, so "-u
        // HOME" arrives as two words and removes the variable instead of setting it.
        const std::string home = environment.empty() ? "HOME=" + (mFolder / "home") : environment;
        // The arguments are unquoted too, so the shell splits "-NOSCRIPT --help" into two options.
        // With "&&" the game is not run at all if the change of folder fails.
        const std::string command = "cd '" + mFolder.Path().string() + "' && env " + home + " '" +
                                    executable + "' " + arguments + " >'" + (mFolder / "out") + "' 2>'" +
                                    (mFolder / "err") + "'";
        const int result = std::system(command.c_str());
        Outcome run;
        // The result of std::system is a wait status, not an exit code: on Linux an exit with 2
        // comes back as 512, and WEXITSTATUS turns it into 2 again.
        run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        // The next Start overwrites both files, so their text is copied into the Outcome now.
        run.out = mFolder.Read("out");
        run.err = mFolder.Read("err");
        return run;
    }

    TemporaryFolder mFolder;
};

}   // namespace

TEST_F(Executable, HelpListsTheLongOptionsAndEnds)
{
    // Help wins over a build version request beside it: the third case must leave standard output
    // empty, where the build facts would go.
    for (const char* arguments : {"--help", "-NOSCRIPT --help", "--help --build_version"}) {
        const Outcome run = Start(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("--help "), std::string::npos) << arguments;
        EXPECT_NE(run.err.find("show this help page\n"), std::string::npos) << arguments;
        EXPECT_NE(run.err.find("--build_version "), std::string::npos) << arguments;
        EXPECT_NE(run.err.find("show build version information\n"), std::string::npos) << arguments;
    }
    // Nothing after the long options ran: no per-user folder was made.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "home/.config"));
}

TEST_F(Executable, BuildVersionPrintsTheBuildFacts)
{
    const Outcome run = Start("--build_version");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    for (const char* start : {"Build time: ", "Build revision: ", "Build type: ", "CFLAGS: "}) {
        ASSERT_TRUE(std::getline(lines, line));
        // With a start position of 0, rfind can match only at the beginning of the line, so this
        // tests a prefix.
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        // A Release build puts a warning line after CFLAGS. It is read here to check it; as CFLAGS
        // comes last in the loop, the extra line shifts no later check.
        if (std::string(start) == "CFLAGS: " && run.out.find("Build type: Release\n") != std::string::npos) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line, "Warning: Unknown build type 'Release', CFLAGS may be incomplete!");
        }
    }
    EXPECT_NE(run.out.find("\nCXXFLAGS: "), std::string::npos);
}

TEST_F(Executable, VersionQueriesEndWithTheVersionAsStatus)
{
    // When several queries are given, the last one decides: major then "-GETBUILOWER" ends with 0,
    // and the reverse order ends with 1, even with another option between them.
    const struct
    {
        const char* arguments;
        int status;
    } cases[] = {
        {"-GETMAJORVER", 1},
        {"-GETMINORVER", 2},
        {"-GETBUILOWER", 0},
        {"-GETMAJORVER -GETBUILOWER", 0},
        {"-GETBUILOWER -NOSCRIPT -GETMAJORVER", 1},
    };
    for (const auto& c : cases) {
        const Outcome run = Start(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Status 1 is also how a run with an unknown argument ends, but that run prints a
        // complaint here; empty output tells the two apart.
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    // The per-user folders are made before the options are read.
    for (const char* folder : {"home/.cache/Vantorel/tarlenkestrow", "home/.config/Vantorel/tarlenkestrow",
                               "home/.local/share/Vantorel/tarlenkestrow"})
        EXPECT_TRUE(std::filesystem::is_directory(mFolder.Path() / folder)) << folder;
}

TEST_F(Executable, AnUnknownArgumentEndsTheOptions)
{
    // The version query after the unknown word is not read, so the game goes on to start; in a Data
    // folder with nothing in it, it stops for want of its sprite bank.
    const auto startsWith = [](const std::string& text, const std::string& start) {
        return text.compare(0, start.size(), start) == 0;
    };
    const Outcome run = Start("-NOSCRIPT bogus -GETMINORVER");
    // Had the query after "bogus" been read, the status would be 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(startsWith(run.out, "Invalid arguments bogus on command line\n")) << run.out;
    // Options are whole words with their letter case; long options are never abbreviated.
    EXPECT_TRUE(startsWith(Start("-getminorver").out, "Invalid arguments -getminorver on command line\n"));
    // Matching by prefix would take this for -GETMINORVER and end with 2.
    EXPECT_EQ(Start("-GETMINORVERS").status, 1);
    EXPECT_TRUE(startsWith(Start("--hel").out, "Invalid arguments --hel on command line\n"));
}

TEST_F(Executable, FailuresBeforeTheGameStartsEndWithStatusOne)
{
    const Outcome malformed = Start("--help=yes");
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.err.find("help"), std::string::npos);

    const Outcome noHome = Start("-GETMINORVER", "-u HOME");
    EXPECT_EQ(noHome.status, 1);
    EXPECT_EQ(noHome.err, "Environment variable HOME not set\n");

    // A plain file as home makes it impossible to create the per-user folders beneath it. The
    // wording of the error is left open; there only has to be one.
    mFolder.Write("plainfile", "x");
    const Outcome blocked = Start("-GETMINORVER", "HOME=" + (mFolder / "plainfile"));
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.err, "");
}

TEST_F(Executable, TheLogAppearsFromTheSecondRunOnAndIsReplacedEachRun)
{
    const std::filesystem::path log = mFolder.Path() / "home/.cache/Vantorel/tarlenkestrow/release.log";
    EXPECT_EQ(Start("-GETMINORVER").status, 2);
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(Start("-GETMINORVER").status, 2);
    ASSERT_TRUE(std::filesystem::exists(log));
    // A complete bzip2 stream that holds nothing.
    const std::string stream = mFolder.Read("home/.cache/Vantorel/tarlenkestrow/release.log");
    EXPECT_EQ(stream.substr(0, 3), "BZh");
    // Getting exactly the earlier stream back shows that the run replaces the file; appending
    // would keep "old contents" in front.
    mFolder.Write("home/.cache/Vantorel/tarlenkestrow/release.log", "old contents");
    EXPECT_EQ(Start("-GETMINORVER").status, 2);
    EXPECT_EQ(mFolder.Read("home/.cache/Vantorel/tarlenkestrow/release.log"), stream);
}

TEST_F(Executable, StartedElsewhereItMovesToItsOwnFolder)
{
    // This remove deletes a folder only when it is empty, which "Data" still is.
    std::filesystem::remove(mFolder.Path() / "Data");
    const Outcome run = Start("-GETMINORVER");
    EXPECT_EQ(run.status, 2);
    const std::string folder = std::filesystem::path(TK_EXECUTABLE).parent_path().string();
    EXPECT_EQ(run.err,
              "Program run from a different path...\nChanging working directory to " + folder + "\n");
}

TEST_F(Executable, StartedElsewhereItMovesToItsOwnFolderWhateverThatHolds)
{
    // Neither the working folder nor the executable's own holds "Data": start-up moves all the same and
    // goes on, so the version query still answers.
    std::filesystem::remove(mFolder.Path() / "Data");
    const std::filesystem::path bin = mFolder.Path() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(TK_EXECUTABLE, bin / "tarlenkestrow");
    // The empty environment keeps the default home, so only the executable's place differs from
    // the other runs.
    const Outcome run = Start("-GETMINORVER", "", (bin / "tarlenkestrow").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Program run from a different path...\nChanging working directory to " + bin.string() + "\n");
}

TEST_F(Executable, ExtractHunkWritesTheChunkListAndGoesOn)
{
    const Outcome run = Start("-EXTRACTHUNK -GETMINORVER");
    EXPECT_EQ(run.status, 2);
    // Each tag is four characters wide with its blanks counted, as in "007 " and " AZ ", so the
    // spacing is part of what is compared.
    const std::string expected =
        "Mask[ FACE, 2 ]\nMotion[ STAT, 2 ]\nAnimation[ FLIM, 2 ]\nSight[ WOAW, 3 ]\n"
        "Miscellaneous[ SPOK, 3 ]\nBond[ 007 , 2 ]\nPatch[ TUPO, 3 ]\nSound[ LOUD, 2 ]\n"
        "Material[ TEXT, 2 ]\nLift[  AZ , 2 ]\nBuilding[ FARM, 4 ]\nLight[ DARK, 2 ]\n"
        "Jump[ PPPP, 4 ]\nHeader[ FOOT, 4 ]\nActor[ BOYZ, 3 ]\nTactic[ HIRN, 2 ]\n"
        "Mobile[ TING, 3 ]\nPath[ RAIL, 3 ]\nScroll[ SKRO, 4 ]\nBonus[ ZORG, 2 ]\n"
        "Script[ GULP, 2 ]\nTenant[ CAVE, 3 ]\n";
    EXPECT_EQ(mFolder.Read("hunk.cfg"), expected);
}

TEST(SingleDashOptions, EachOptionSetsItsField)
{
    // The options are global to the test process, so they are reset before the copy is taken that
    // each case starts from.
    gGlobalOptions.SetStartValues();
    const OWglobalOptions start = gGlobalOptions;
    EXPECT_TRUE(start.bFullScreen);
    EXPECT_TRUE(start.bInputGrab);
    EXPECT_TRUE(start.bScriptsEnabled);
    EXPECT_TRUE(start.bSoundEnabled);
    EXPECT_TRUE(start.bEngineConsole);
    EXPECT_EQ(start.uwCaptureFrameStep, 1);
    EXPECT_EQ(start.strLevelsFolder, "Data/Levels");
    EXPECT_EQ(start.strCinematicsFolder, "Data/Cinematics");
    EXPECT_EQ(start.uwVersionMajor, 1);
    EXPECT_EQ(start.uwVersionMinor, 2);

    const struct
    {
        const char* option;
        bool (*changed)(const OWglobalOptions&);
    } cases[] = {
        {"-NOINPUTGRAB", [](const OWglobalOptions& o) { return !o.bInputGrab; }},
        {"-NOFULLSCREEN", [](const OWglobalOptions& o) { return !o.bFullScreen; }},
        {"-NOSCRIPT", [](const OWglobalOptions& o) { return !o.bScriptsEnabled; }},
        {"-CHECKSOUNDDATA", [](const OWglobalOptions& o) { return o.bCheckSoundData; }},
        {"-GENERATESKIPDATA", [](const OWglobalOptions& o) { return o.bGenerateSkipData; }},
        {"-SETREG", [](const OWglobalOptions& o) { return o.bSetRegistry; }},
        {"-SIMULATE", [](const OWglobalOptions& o) { return o.bSimulate; }},
        {"-GAMEPAD", [](const OWglobalOptions& o) { return o.bGamepad; }},
        {"-GETMINORVER",
         [](const OWglobalOptions& o) { return o.uwVersionQuery == OWglobalOptions::VersionQuery::Minor; }},
    };
    for (const auto& c : cases) {
        gGlobalOptions = start;
        // EvaluateArg takes writable char pointers, so the literal is copied into a string that
        // outlives the call. Slot 0, the program's name, may be null because reading begins at
        // index 1.
        std::string option = c.option;
        char* argv[] = {nullptr, option.data()};
        unsigned index = 1;
        EXPECT_TRUE(EvaluateArg(argv, index, 2)) << c.option;
        // An accepted option moves the index past itself, from 1 to 2.
        EXPECT_EQ(index, 2u) << c.option;
        EXPECT_TRUE(c.changed(gGlobalOptions)) << c.option;
    }

    // The index runs through three words: "-NOFULLSCREEN" takes it from 1 to 2, "-FULLSCREEN" to 3
    // and turns the flag on again. "-FULLSCREENX" is refused and the index stays at 3, still
    // pointing at the refused word.
    gGlobalOptions = start;
    std::string no = "-NOFULLSCREEN", yes = "-FULLSCREEN", other = "-FULLSCREENX";
    char* argv[] = {nullptr, no.data(), yes.data(), other.data()};
    unsigned index = 1;
    EXPECT_TRUE(EvaluateArg(argv, index, 4));
    EXPECT_TRUE(EvaluateArg(argv, index, 4));
    EXPECT_TRUE(gGlobalOptions.bFullScreen);
    EXPECT_FALSE(EvaluateArg(argv, index, 4));
    EXPECT_EQ(index, 3u);
}
