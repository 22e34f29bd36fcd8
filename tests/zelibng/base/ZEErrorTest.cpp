#include "zelibng/base/ZEError.h"
#include "zelibng/base/HDU.h"

#include "porting/KIROInformation.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The log lives in the cache folder of the private home that every test program gets. Nothing in this
// program's own process writes the log: each test writes it in a child, which completes it on exit.
class Log : public testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        mCacheDirectory = KIRO::Information::instance().getCacheDirectory();
        std::filesystem::create_directories(mCacheDirectory);
        std::filesystem::remove(LogPath());
    }

    std::filesystem::path LogPath() const { return mCacheDirectory / "release.log"; }

    std::string ReadLog() const
    {
        std::string text;
        BZFILE* stream = BZ2_bzopen(LogPath().c_str(), "rb");
        if (stream == nullptr)
            return text;
        char buffer[4096];
        int count = 0;
        while ((count = BZ2_bzread(stream, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        BZ2_bzclose(stream);
        return text;
    }

    std::filesystem::path mCacheDirectory;
};

}   // namespace

TEST_F(Log, FatalReportWritesBannerAndMessageAndEndsWithStatusOne)
{
    // The message holds a per-cent sign of its own: it must not be formatted a second time.
    EXPECT_EXIT(
        ZEError(true, "src/somewhere/Thing.cpp", 741, "Expected chunk %s, found %s (100%%d)", "DUTY", "MEUH"),
        testing::ExitedWithCode(1), "^Expected chunk DUTY, found MEUH \\(100%d\\)\n$");
    const std::string expected = std::string(68, '=') + "\n\r\n" +
                                 "Fatal Exception in File src/somewhere/Thing.cpp, Line 741:\n\r\n" +
                                 "Expected chunk DUTY, found MEUH (100%d)\n\r\n";
    EXPECT_EQ(ReadLog(), expected);
}

TEST_F(Log, NonFatalReportWritesNothingAndReturns)
{
    EXPECT_EXIT(
        {
            ZEError(false, __FILE__, __LINE__, "Unable to find the file '%s'", "x.res");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(Log, LongLinesAreWrittenWhole)
{
    const std::string name(5000, 'n');
    EXPECT_EXIT(
        {
            Hdu.HercPrintf("Loading %s", name.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadLog(), "Loading " + name + "\n\r\n");
}

TEST_F(Log, NoLogWithoutCacheFolder)
{
    std::filesystem::remove_all(mCacheDirectory);
    EXPECT_EXIT(ZEError(true, __FILE__, __LINE__, "gone"), testing::ExitedWithCode(1), "gone");
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}
