/*
 * Checks the layer between the game and the system: the user's folders, the build's names and
 * version, the processor and memory figures, the making of folders, and the finding of the
 * program's own file. Most tests run a table of inputs and expected results through one call, and
 * name the failing row in the message. The tests of the user's folders share a fixture that
 * changes real environment variables of the process, so each must build its information object
 * after setting them. The others work on a temporary folder, on plain strings or on the running
 * program itself.
 */
#include "porting/KIROBinReloc.h"
#include "porting/KIROFilesystem.h"
#include "porting/KIROHardware.h"
#include "porting/KIROInformation.h"
#include "porting/KIROYexception.h"

#include "support/TemporaryFolder.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// Sets or clears the four variables for one test and puts them back afterwards.
class Environment : public testing::Test
{
protected:
    // The values are copied into strings, because the pointer from getenv may no longer hold once
    // setenv has run. A variable that was not set is kept as nullopt, apart from one set to
    // nothing, so that TearDown can clear it again.
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            mSaved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : mSaved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    // A null pointer clears the variable, while "" sets it to an empty value; the tests need both
    // cases.
    void Set(const char* home, const char* data, const char* config, const char* cache)
    {
        const char* values[] = {home, data, config, cache};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(kNames[i], values[i], 1);
            else
                unsetenv(kNames[i]);
        }
    }

    // The order must match the parameters of Set, which pairs names and values by index.
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> mSaved;
};

// The br_ functions return C strings that are released with free, not delete. unique_ptr does not
// call this for a null pointer, so a null result can be held too.
struct Freed
{
    void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, Freed>;

}   // namespace

TEST_F(Environment, UserDirectoriesFollowTheXdgRules)
{
    const struct
    {
        const char* what;
        const char *home, *data, *config, *cache;
        std::string dataDir, configDir, cacheDir;
    } cases[] = {
        {"home only", "/home/u", nullptr, nullptr, nullptr, "/home/u/.local/share/Vantorel/tarlenkestrow",
         "/home/u/.config/Vantorel/tarlenkestrow", "/home/u/.cache/Vantorel/tarlenkestrow"},
        {"relative and empty values are ignored", "/home/u", "", "/tmp/cfg", "rel/cache",
         "/home/u/.local/share/Vantorel/tarlenkestrow", "/tmp/cfg/Vantorel/tarlenkestrow",
         "/home/u/.cache/Vantorel/tarlenkestrow"},
        {"no home needed when all are absolute", nullptr, "/d", "/c", "/k", "/d/Vantorel/tarlenkestrow",
         "/c/Vantorel/tarlenkestrow", "/k/Vantorel/tarlenkestrow"},
    };
    // A new object for each row, since one that has read the environment keeps it. In the second
    // row the empty data folder and the relative "rel/cache" fall back to places under /home/u,
    // while the absolute /tmp/cfg is used as it is.
    for (const auto& c : cases) {
        Set(c.home, c.data, c.config, c.cache);
        KIRO::InformationLinux information;
        EXPECT_EQ(information.getDataDirectory(), c.dataDir) << c.what;
        EXPECT_EQ(information.getConfigDirectory(), c.configDir) << c.what;
        EXPECT_EQ(information.getCacheDirectory(), c.cacheDir) << c.what;
    }
}

TEST_F(Environment, TheEnvironmentIsReadOnce)
{
    Set("/home/first", nullptr, nullptr, nullptr);
    KIRO::InformationLinux information;
    EXPECT_EQ(information.getCacheDirectory(), "/home/first/.cache/Vantorel/tarlenkestrow");
    setenv("HOME", "/home/second", 1);
    // Asks for a different folder than before the change, so it shows that the environment itself
    // was kept and not just the one finished path.
    EXPECT_EQ(information.getConfigDirectory(), "/home/first/.config/Vantorel/tarlenkestrow");
}

TEST_F(Environment, NoUsableHomeThrows)
{
    // The cast gives both entries the same type; a bare nullptr beside "" would leave the list's
    // type undeduced. Unset and empty must end in the same message.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        Set(home, nullptr, nullptr, nullptr);
        KIRO::InformationLinux information;
        try {
            information.getCacheDirectory();
            ADD_FAILURE() << "no exception";
        } catch (const KIRO::Yexception& exception) {
            EXPECT_EQ(KIRO::MessageOf(exception), "Environment variable HOME not set");
        }
    }
}

// A new version number has to be entered here as well, both as text and in its three parts. The
// revision differs from commit to commit, so it only has to be there.
TEST(BuildFacts, VersionAndNames)
{
    EXPECT_EQ(KIRO::getVersion(), "1.2.0");
    EXPECT_EQ(KIRO::Information::getVersionMajor(), 1);
    EXPECT_EQ(KIRO::Information::getVersionMinor(), 2);
    EXPECT_EQ(KIRO::Information::getVersionPatch(), 0);
    EXPECT_EQ(KIRO::Information::getCompanyNameShort(), "Vantorel");
    EXPECT_EQ(KIRO::Information::getProductNameShort(), "tarlenkestrow");
    EXPECT_EQ(KIRO::getVersionExtra(), "");
    EXPECT_FALSE(KIRO::getGitRevision().empty());
}

TEST(Hardware, FrequencyTakesTheWholeMegahertz)
{
    TemporaryFolder folder;
    const struct
    {
        std::string contents;
        std::uint64_t unit, expected;
    } cases[] = {
        {"processor\t: 0\ncpu MHz\t\t: 2394.458\ncpu MHz\t\t: 100\n", 1, 2394000000ull},
        {"cpu MHz\t\t: 2394.458\n", 1000000, 2394},
        {"processor\t: 0\n", 1, 0},
    };
    // The fraction is dropped before the unit is applied: 2394.458 becomes 2394, which is
    // 2394000000 in units of 1 and 2394 in units of 1000000. The first "cpu MHz" line counts, not
    // the later 100, and a file without one gives 0.
    for (const auto& c : cases) {
        folder.Write("cpuinfo", c.contents);
        KIRO::HardwareLinux hardware(folder / "cpuinfo");
        EXPECT_EQ(hardware.getCurrentCpuFrequency(c.unit), c.expected) << c.contents;
    }
    // A file that cannot be found reads as 0, like one without the line.
    KIRO::HardwareLinux missing(folder / "none");
    EXPECT_EQ(missing.getCurrentCpuFrequency(), 0u);
    EXPECT_GT(KIRO::Hardware::instance().getTotalInstalledSizeOfRam(std::uint64_t{1024} * 1024), 0u);
}

TEST(Filesystem, CreatesFoldersWithTheirParents)
{
    TemporaryFolder folder;
    const std::string deep = folder / "a/b/c";
    EXPECT_TRUE(KIRO::Filesystem::createDirectories(deep));
    // The second call returns false because nothing was left to create, which is not an error. A
    // plain file in the place of a parent does throw, as checked below.
    EXPECT_FALSE(KIRO::Filesystem::createDirectories(deep));
    EXPECT_TRUE(KIRO::Filesystem::isDirectory(deep));
    EXPECT_FALSE(KIRO::Filesystem::isDirectory(folder / "a/none"));
    folder.Write("file", "x");
    EXPECT_THROW(KIRO::Filesystem::createDirectories(folder / "file/sub"),
                 boost::filesystem::filesystem_error);
}

TEST(BinReloc, LocatesThisProgram)
{
    const Text located(br_locate(reinterpret_cast<const void*>(&br_locate)));
    ASSERT_NE(located, nullptr);
    // "/test_porting" has 13 characters, so the path must end with it; the test therefore depends
    // on the program's file name.
    EXPECT_EQ(std::string(located.get()).rfind("/test_porting"), std::string(located.get()).size() - 13);
    EXPECT_EQ(br_locate(nullptr), nullptr);
    // An address on the stack belongs to no program or library file, so there is nothing to name.
    int onTheStack = 0;
    EXPECT_EQ(br_locate(&onTheStack), nullptr);
    br_thread_local_store(br_strcat("kept", nullptr));
    br_thread_local_store(br_strcat("replaced", ""));
}

TEST(BinReloc, PathPieces)
{
    const struct
    {
        const char* path;
        const char *dir, *prefix;
    } cases[] = {
        {"/usr/games/bin/tarlenkestrow", "/usr/games/bin", "/usr/games"},
        {"/usr//bin", "/usr", "/usr"},
        {"/tarlenkestrow", "/", "/"},
        {"tarlenkestrow", ".", "tarlenkestrow"},
        {"a/b", "a", "a"},
    };
    // The prefix loses two pieces from the end, the folder one. In "/usr//bin" the nothing between
    // the slashes counts as a piece, so the prefix is still "/usr". Without any slash the folder
    // is "." and the prefix is the name unchanged.
    for (const auto& c : cases) {
        EXPECT_STREQ(Text(br_extract_dir(c.path)).get(), c.dir) << c.path;
        EXPECT_STREQ(Text(br_extract_prefix(c.path)).get(), c.prefix) << c.path;
    }
    // A null piece joins as if it were empty, but a null path gives null back.
    EXPECT_STREQ(Text(br_strcat(nullptr, "x")).get(), "x");
    EXPECT_EQ(br_extract_dir(nullptr), nullptr);
}
