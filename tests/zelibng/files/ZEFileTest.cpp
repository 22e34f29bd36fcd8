/*
 * Runs ZEFile against real files in a temporary folder: looking up names, reading, writing,
 * seeking, lines, dates and mapping. The alternate folders and the file-not-found callback are
 * static and apply to all files, so TearDown clears both; otherwise one test could find files or
 * trigger a callback set by another. Failures come back as codes, and the object keeps the last
 * one for GetLastError and TranslateLastError.
 */
#include "zelibng/files/ZEFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class FileStream : public testing::Test
{
protected:
    void TearDown() override
    {
        // Loops over a copy, because RemoveAlternatePath changes the list that is being read.
        for (const std::string& folder : std::vector<std::string>(ZEFile::GetAlternatePaths()))
            ZEFile::RemoveAlternatePath(folder);
        ZEFile::SetFileNotFoundCallback(nullptr);
    }

    // Asks for the full size in one read, so the file must still stand at its start.
    std::string ReadAll(ZEFile& file)
    {
        std::string bytes(static_cast<std::size_t>(file.GetSize()), '\0');
        EXPECT_EQ(file.Serialize(bytes.data(), file.GetSize()), ZEFile::kNoError);
        return bytes;
    }

    TemporaryFolder mFolder;
};

// The callback is a plain function and has no other place for its state. Tests have to reset the
// counters before they open anything.
int sCallbackCalls = 0;
int sCallbackAnswersTrue = 0;

bool CountingCallback(const std::string&)
{
    ++sCallbackCalls;
    // True asks for another try; this gives that answer for the first sCallbackAnswersTrue calls
    // and then declines.
    return sCallbackCalls <= sCallbackAnswersTrue;
}

}   // namespace

TEST_F(FileStream, BackslashesBecomeSlashesInTheCallersName)
{
    mFolder.Write("Data/Text/x.txt", "hello");
    std::string name = mFolder.Path().string() + "\\Data\\Text\\x.txt";
    ZEFile file;
    ASSERT_EQ(file.Open(name, ZEfileMode::Read), ZEFile::kNoError);
    EXPECT_EQ(name, mFolder / "Data/Text/x.txt");
    EXPECT_TRUE(file.IsReading());
    EXPECT_EQ(file.GetSize(), 5);
    EXPECT_EQ(ReadAll(file), "hello");
}

TEST_F(FileStream, OnlyTheLastComponentIgnoresLetterCase)
{
    mFolder.Write("data/levels/A.red", "level");
    ZEFile file;
    EXPECT_EQ(file.Open(mFolder / "data/levels/a.RED", ZEfileMode::Read), ZEFile::kNoError);
    EXPECT_EQ(ReadAll(file), "level");
    // The folders are really called data/levels, and folder names must match exactly.
    EXPECT_EQ(file.Open(mFolder / "Data/Levels/a.red", ZEfileMode::Read), ZEFile::kFileNotFound);
    EXPECT_EQ(file.GetLastError(), ZEFile::kFileNotFound);
    EXPECT_EQ(file.TranslateLastError(), "file not found");

    EXPECT_TRUE(ZEFile::Exists(mFolder / "data/levels/a.red"));
    EXPECT_TRUE(ZEFile::Exists(mFolder / "data/levels"));
    EXPECT_FALSE(ZEFile::Exists(mFolder / "data/levels/b.red"));
}

TEST_F(FileStream, AlternateFoldersAreTriedInTheOrderTheyWereAdded)
{
    const std::string english = mFolder / "1033";
    const std::string german = mFolder / "1031";
    mFolder.Write("1033/both.txt", "english");
    mFolder.Write("1031/both.txt", "german");
    mFolder.Write("1031/Only.txt", "german only");
    mFolder.Write("here.txt", "here");
    EXPECT_EQ(ZEFile::AddAlternatePath(english), ZEFile::kNoError);
    // Adding a folder twice is refused and does not change the order or the count.
    EXPECT_EQ(ZEFile::AddAlternatePath(english), ZEFile::kPathAlreadyListed);
    EXPECT_EQ(ZEFile::AddAlternatePath(german), ZEFile::kNoError);
    EXPECT_EQ(ZEFile::GetAlternatePaths().size(), 2u);

    // Alternate folders hold names relative to them; the working folder is the test's own.
    const auto relative = [&](const std::string& name) {
        return std::filesystem::relative(mFolder.Path() / name, std::filesystem::current_path()).string();
    };
    const struct
    {
        // both.txt is in both folders and comes from the one added first. only.txt is stored as
        // Only.txt, so letter case is ignored in alternate folders too.
        std::string name, contents;
    } cases[] = {{"both.txt", "english"}, {"only.txt", "german only"}};
    for (const auto& c : cases) {
        ZEFile file;
        ASSERT_EQ(file.Open(c.name, ZEfileMode::Read), ZEFile::kNoError) << c.name;
        EXPECT_EQ(ReadAll(file), c.contents) << c.name;
    }
    ZEFile here;
    EXPECT_EQ(here.Open(relative("here.txt"), ZEfileMode::Read), ZEFile::kNoError);

    std::string valid = "both.txt";
    // Replaces the name with the path where the file was found.
    EXPECT_EQ(ZEFile::GetValidPath(valid, false), ZEFile::kNoError);
    EXPECT_EQ(valid, english + "/both.txt");
    std::string missing = "none.txt";
    EXPECT_EQ(ZEFile::GetValidPath(missing, false), ZEFile::kFileNotFound);

    EXPECT_EQ(ZEFile::RemoveAlternatePath(german), ZEFile::kNoError);
    EXPECT_EQ(ZEFile::RemoveAlternatePath(german), ZEFile::kPathNotListed);
}

TEST_F(FileStream, TheFileNotFoundCallbackRetriesABoundedNumberOfTimes)
{
    ZEFile::SetFileNotFoundCallback(CountingCallback);
    const struct
    {
        // With 0 the first answer is no, so one call is made. With 2 there are two retries and a
        // third call that declines. With 1000 the callback would go on agreeing, but Open gives up
        // after 8 calls.
        int answersTrue, expectedCalls;
    } cases[] = {{0, 1}, {2, 3}, {1000, 8}};
    for (const auto& c : cases) {
        sCallbackCalls = 0;
        sCallbackAnswersTrue = c.answersTrue;
        ZEFile file;
        EXPECT_EQ(file.Open(mFolder / "missing.pak", ZEfileMode::Read), ZEFile::kFileNotFound);
        EXPECT_EQ(sCallbackCalls, c.expectedCalls) << c.answersTrue;
    }

    // Writing into a missing folder fails quietly and never asks.
    sCallbackCalls = 0;
    ZEFile file;
    EXPECT_EQ(file.Open(mFolder / "no/such/folder/out.bin", ZEfileMode::Write), ZEFile::kFileNotFound);
    EXPECT_EQ(sCallbackCalls, 0);
}

namespace {

bool ReentrantCallback(const std::string&)
{
    // The question itself needs files; one of them missing must not ask again.
    ++sCallbackCalls;
    ZEFile font;
    font.Open(std::string("/nonexistent/Fonts/manager.cfg"), ZEfileMode::Read);
    return false;
}

}   // namespace

TEST_F(FileStream, AMissingFileWhileTheCallbackRunsJustFails)
{
    sCallbackCalls = 0;
    ZEFile::SetFileNotFoundCallback(ReentrantCallback);
    ZEFile file;
    EXPECT_EQ(file.Open(mFolder / "missing.pak", ZEfileMode::Read), ZEFile::kFileNotFound);
    // Exactly one call: the missing font inside the callback did not ask again, which would
    // otherwise never end.
    EXPECT_EQ(sCallbackCalls, 1);
}

TEST_F(FileStream, AShortReadFailsAndKeepsThePosition)
{
    mFolder.Write("abc", "abcdefg");
    ZEFile file(mFolder / "abc", ZEfileMode::Read);
    char bytes[4] = {};
    ASSERT_EQ(file.Serialize(bytes, 4), ZEFile::kNoError);
    EXPECT_EQ(file.GetPosition(), 4);
    // Three of the seven bytes are left, too few for four. The position stays at 4 instead of
    // moving to the end.
    EXPECT_EQ(file.Serialize(bytes, 4), ZEFile::kReadError);
    EXPECT_EQ(file.GetPosition(), 4);
    EXPECT_EQ(file.TranslateLastError(), "read error");
    // Reading nothing succeeds even right after a failed read.
    EXPECT_EQ(file.Serialize(bytes, 0), ZEFile::kNoError);

    ZEFile closed;
    EXPECT_EQ(closed.Serialize(bytes, 1), ZEFile::kNotOpened);
    EXPECT_EQ(closed.TranslateLastError(), "no file actually opened");
    EXPECT_EQ(closed.Skip(0, ZEseekOrigin::Start), ZEFile::kNotOpened);
    // Would land 96 bytes before the start of the file.
    EXPECT_EQ(file.Skip(-100, ZEseekOrigin::Current), ZEFile::kSeekError);
    EXPECT_EQ(file.TranslateLastError(), "seek error");
}

TEST_F(FileStream, NumbersAreStoredLittleEndianInTheirOwnWidth)
{
    enum class Kind : std::uint16_t
    {
        Door = 0x0102,
    };
    {
        ZEFile out(mFolder / "numbers", ZEfileMode::Rewrite);
        std::uint32_t ulValue = 0x11223344;
        std::int16_t wValue = -2;
        Kind kind = Kind::Door;
        bool flag = true;
        float real = 1.5f;
        EXPECT_FALSE(out.IsReading());
        EXPECT_EQ(out.Serialize(ulValue), ZEFile::kNoError);
        EXPECT_EQ(out.Serialize(wValue), ZEFile::kNoError);
        EXPECT_EQ(out.Serialize(kind), ZEFile::kNoError);
        EXPECT_EQ(out.Serialize(flag), ZEFile::kNoError);
        EXPECT_EQ(out.Serialize(real), ZEFile::kNoError);
    }
    // In order: 0x11223344, then -2 as fe ff, 0x0102 as 02 01, the flag in one byte, and 1.5f,
    // whose bits are 0x3fc00000. The length of 13 is needed because the literal contains zeros.
    EXPECT_EQ(mFolder.Read("numbers"),
              std::string("\x44\x33\x22\x11\xfe\xff\x02\x01\x01\x00\x00\xc0\x3f", 13));

    ZEFile in(mFolder / "numbers", ZEfileMode::Read);
    std::uint32_t ulValue = 0;
    std::int16_t wValue = 0;
    Kind kind{};
    bool flag = false;
    float real = 0;
    in.Serialize(ulValue);
    in.Serialize(wValue);
    in.Serialize(kind);
    in.Serialize(flag);
    in.Serialize(real);
    EXPECT_EQ(ulValue, 0x11223344u);
    EXPECT_EQ(wValue, -2);
    EXPECT_EQ(kind, Kind::Door);
    EXPECT_TRUE(flag);
    EXPECT_EQ(real, 1.5f);
}

TEST_F(FileStream, ReadLineTakesLfAndCrLfEnds)
{
    const struct
    {
        const char* what;
        std::string bytes;
        // The bool tells whether more follows, not whether a line was read. The last line arrives
        // together with false, so a loop must use the line before it stops. A newline at the very
        // end does not start another line.
        std::vector<std::pair<std::string, bool>> lines;
    } cases[] = {
        {"cr lf then a last line", "a\r\nb", {{"a", true}, {"b", false}}},
        {"one line with lf", "a\n", {{"a", false}}},
        {"empty file", "", {{"", false}}},
        {"lone cr is dropped", "a\rb\nc", {{"ab", true}, {"c", false}}},
    };
    for (const auto& c : cases) {
        mFolder.Write("lines", c.bytes);
        ZEFile file(mFolder / "lines", ZEfileMode::Read);
        for (const auto& [expected, more] : c.lines) {
            std::string line;
            EXPECT_EQ(file.ReadLine(line), more) << c.what;
            EXPECT_EQ(line, expected) << c.what;
        }
    }
}

TEST_F(FileStream, WideLinesKeepTheirEnds)
{
    // Units are two bytes, low byte first. The literal is split because an a right after \xff
    // would be taken as another hex digit.
    mFolder.Write("wide", std::string("\xfe\xff"
                                      "a\0\n\0b\0",
                                      8));
    ZEFile file(mFolder / "wide", ZEfileMode::Read);
    EXPECT_TRUE(file.IsUnicode());
    std::wstring line;
    EXPECT_TRUE(file.ReadLine(line));
    // Unlike the narrow ReadLine, the wide one leaves the line end in the text.
    EXPECT_EQ(line, L"a\n");
    // Also true for the last line, where the narrow version returns false.
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, L"b");
}

TEST_F(FileStream, AppendWritesAtTheEnd)
{
    mFolder.Write("log", "ab");
    {
        ZEFile file(mFolder / "log", ZEfileMode::Append);
        char c = 'c';
        EXPECT_EQ(file.Serialize(&c, 1), ZEFile::kNoError);
        // The position counts from the start of the file: two old bytes and the new one.
        EXPECT_EQ(file.Tell(), 3);
    }
    EXPECT_EQ(mFolder.Read("log"), "abc");
    // Opening an existing file in this mode empties it.
    ZEFile empty(mFolder / "log", ZEfileMode::Write);
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST_F(FileStream, SkippingPastTheEndWhileWritingLeavesZeros)
{
    {
        ZEFile file(mFolder / "gap", ZEfileMode::Write);
        char c = 'x';
        file.Serialize(&c, 1);
        // Goes from 1 to 4, so the next byte lands at index 4 and the three in between read as
        // zero.
        EXPECT_EQ(file.Skip(3, ZEseekOrigin::Current), ZEFile::kNoError);
        EXPECT_EQ(file.GetPosition(), 4);
        file.Serialize(&c, 1);
    }
    EXPECT_EQ(mFolder.Read("gap"), std::string("x\0\0\0x", 5));
}

TEST_F(FileStream, DatesComeFromTheFileActuallyOpened)
{
    mFolder.Write("Saves/Continue", "save");
    // 400 days back is always in an earlier year, so the current date cannot pass for the right
    // one.
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(mFolder.Path() / "Saves/Continue", written);

    // Opened with other letter case than on disk, so a date looked up under the requested name
    // would not be found.
    ZEFile file(mFolder / "Saves/CONTINUE", ZEfileMode::Read);
    ASSERT_EQ(file.GetLastError(), ZEFile::kNoError);
    ZEFileDate date;
    ASSERT_TRUE(file.GetLastWriteDate(date));
    // The file clock may count from another starting point than the system clock, so the time is
    // converted before it is split into local date fields.
    const std::time_t expected =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local = {};
    localtime_r(&expected, &local);
    // tm_year counts from 1900 and tm_mon from 0, while the date holds the calendar values.
    EXPECT_EQ(date.uwYear, local.tm_year + 1900);
    EXPECT_EQ(date.uwMonth, local.tm_mon + 1);
    EXPECT_EQ(date.uwDay, local.tm_mday);
    EXPECT_EQ(date.uwMilliseconds, 0);
}

TEST_F(FileStream, MappingReadsTheWholeFile)
{
    ZEFile file;
    EXPECT_EQ(file.MapFileInMemory(mFolder / "missing.bks", ZEFile::kMapRead), nullptr);

    mFolder.Write("bank.bks", "sprites");
    const void* mapped = file.MapFileInMemory(mFolder / "bank.bks", ZEFile::kMapRead);
    ASSERT_NE(mapped, nullptr);
    // Mapped bytes have no closing zero, so the length has to be passed along.
    EXPECT_EQ(std::string(static_cast<const char*>(mapped), file.GetMappedLength()), "sprites");
}

TEST_F(FileStream, PlainFileOperations)
{
    EXPECT_TRUE(ZEFile::CreateNewDirectory(mFolder / "Profile_001"));
    // A folder that already exists counts as a failure.
    EXPECT_FALSE(ZEFile::CreateNewDirectory(mFolder / "Profile_001"));
    mFolder.Write("a", "1");
    EXPECT_TRUE(ZEFile::Rename(mFolder / "a", mFolder / "Profile_001/b"));
    EXPECT_EQ(mFolder.Read("Profile_001/b"), "1");
    EXPECT_TRUE(ZEFile::Delete(mFolder / "Profile_001/b"));
    // Delete takes folders too; this one has just been emptied.
    EXPECT_TRUE(ZEFile::Delete(mFolder / "Profile_001"));
    EXPECT_FALSE(ZEFile::Exists(mFolder / "Profile_001"));
}
