// The main of every test program: runs each program in a home folder of its own, so that no test
// ever reads or writes the real user's files, and with the font configuration of the sample Data, so
// that the windows and views which cannot be without their fonts can be built in any folder. Every
// temporary folder of the program, and of the test children that it starts to see them end, lies in
// one folder of the program's own, removed when it ends: a child that ends by a fatal report cannot
// remove its folders itself.

#include "game/core/OWFontManager.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string MakePrivateFolder()
{
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "tarlenkestrow-test-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// The fonts' files are found from the folder that a test is in when it asks for one: in the sample
// Data they draw, elsewhere they are there but draw nothing.
void ReadSampleFontConfiguration()
{
    std::error_code error;
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(TK_SAMPLE_DATA_ROOT, error);
    if (!error)
        OWFontManager::GetInstance();
    std::filesystem::current_path(previous, error);
}

}   // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = MakePrivateFolder();
    if (folder.empty())
        return 1;
    const std::filesystem::path home = folder / "home";
    std::error_code error;
    std::filesystem::create_directory(home, error);
    if (error)
        return 1;
    setenv("TMPDIR", folder.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv(kTestProgramHomeVariable, home.c_str(), 1);
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    ReadSampleFontConfiguration();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::filesystem::remove_all(folder, error);
    return result;
}
