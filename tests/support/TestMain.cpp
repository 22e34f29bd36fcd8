// The main of every test program: runs each program in a home folder of its own, so that no test
// ever reads or writes the real user's files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string MakePrivateHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarlenkestrow-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::string home = MakePrivateHome();
    if (home.empty())
        return 1;
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
