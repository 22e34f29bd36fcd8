/*
 * Checks what error reports and log lines leave behind on standard error, in the exit status and
 * in the compressed log. Each test lets a child process do the writing and exit, and then the
 * parent decompresses the file and compares it whole. The fixture removes the old log first, so
 * that text from an earlier test cannot slip into the comparison.
 */
#include "zelibng/base/ZEError.h"
#include "zelibng/base/HDU.h"
#include "zelibng/base/ZELogFile.h"

#include "porting/KIROInformation.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The log lives in the cache folder of the private home that every test program gets. Nothing in this
// program's own process writes the log: each test writes it in a child, which completes it on exit.
class Log : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fast style forks the child from the running test, so it starts with the folder state
        // that the test has prepared.
        GTEST_FLAG_SET(death_test_style, "fast");
        mCacheDirectory = KIRO::Information::instance().getCacheDirectory();
        std::filesystem::create_directories(mCacheDirectory);
        std::filesystem::remove(LogPath());
    }

    std::filesystem::path LogPath() const { return mCacheDirectory / "release.log"; }

    // The whole log, every compressed stream of it one after the other, as the bzip2 tool reads it.
    std::string ReadLog() const
    {
        std::string text;
        std::FILE* file = std::fopen(LogPath().c_str(), "rb");
        if (file == nullptr)
            return text;
        // Holds bytes that bzlib read from the file past the end of one stream. They belong to the
        // next stream and must be passed to its open call, or its beginning would be lost. The
        // first pass starts with none.
        std::vector<char> unused;
        for (;;) {
            int error = BZ_OK;
            BZFILE* stream =
                BZ2_bzReadOpen(&error, file, 0, 0, unused.data(), static_cast<int>(unused.size()));
            if (error != BZ_OK)
                break;
            char buffer[4096];
            do {
                const int count = BZ2_bzRead(&error, stream, buffer, sizeof buffer);
                // The final read also delivers bytes, so BZ_STREAM_END must append as well; after
                // any other result the count is not usable.
                if (error == BZ_OK || error == BZ_STREAM_END)
                    text.append(buffer, static_cast<std::size_t>(count));
            } while (error == BZ_OK);
            // Kept aside because the two calls below overwrite error.
            const bool ended = error == BZ_STREAM_END;
            void* rest = nullptr;
            int restSize = 0;
            if (ended)
                BZ2_bzReadGetUnused(&error, stream, &rest, &restSize);
            // Copied before the close, since rest points into memory owned by the stream. If the
            // stream did not end properly, the size is 0 and the vector becomes empty.
            unused.assign(static_cast<char*>(rest), static_cast<char*>(rest) + restSize);
            BZ2_bzReadClose(&error, stream);
            // Leftover bytes mean that another stream follows even when the file itself is at its
            // end, so both conditions are needed to stop.
            if (!ended || (unused.empty() && std::feof(file)))
                break;
        }
        std::fclose(file);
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
    // Status 0 can only come from the exit call after the report, which proves that ZEError
    // returned.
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
    // Also longer than the 4096-byte buffer in ReadLog, so the text comes back in more than one
    // piece.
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
    // Without the folder the report still reaches standard error and ends with status 1; only the
    // log is left out.
    std::filesystem::remove_all(mCacheDirectory);
    EXPECT_EXIT(ZEError(true, __FILE__, __LINE__, "gone"), testing::ExitedWithCode(1), "gone");
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(Log, AFlushedLogGoesOnInAFurtherStream)
{
    // Each Flush closes a stream, and the third line is completed by the exit alone. ReadLog must
    // join all the streams for the comparison to hold.
    EXPECT_EXIT(
        {
            ZELogFile& log = ZELogFile::Instance();
            log.LogLine("first");
            log.Flush();
            log.LogLine("second");
            log.Flush();
            log.LogLine("third");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadLog(), "first\r\nsecond\r\nthird\r\n");
}
