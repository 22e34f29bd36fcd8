/*
 * Builds small archives in memory, writes them out and checks how ZEFile opens, lists and closes
 * them. The directory of members is static and shared by all open archives: opening adds names to
 * it, closing takes them out. A test must therefore close its archives, or the counts in the next
 * one would be off.
 */
#include "zelibng/files/ZEFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The two numbers come back as ulFirst and ulSecond of the directory entry.
struct Member
{
    std::string name;
    std::uint32_t first, second;
};

void Append32(std::string& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// An archive header announcing COUNT records, followed by the records of MEMBERS.
std::string Archive(std::uint32_t count, const std::vector<Member>& members)
{
    // The literal is split because \0 directly followed by 12 would be read as the single
    // character \012. The length of 12 keeps the zero byte inside.
    std::string bytes("ZEKARC\0"
                      "12345",
                      12);
    Append32(bytes, count);
    for (const Member& member : members) {
        std::string name = member.name;
        // Names fill a fixed field of 80 bytes, padded with zeros; with the two numbers a record
        // takes 88.
        name.resize(80, '\0');
        bytes += name;
        Append32(bytes, member.first);
        Append32(bytes, member.second);
    }
    return bytes;
}

std::vector<std::pair<std::string, std::uint32_t>> Directory()
{
    std::vector<std::pair<std::string, std::uint32_t>> members;
    std::string name;
    ZEFileArchiveEntry entry;
    // There is no need for the count: the first index past the last member returns false and ends
    // the loop.
    for (std::uint16_t i = 0; ZEFile::GetArchiveEntry(i, name, entry); ++i)
        members.emplace_back(name, entry.ulFirst);
    return members;
}

}   // namespace

TEST(Archives, DamagedArchivesAreRefusedWithTheirCodes)
{
    TemporaryFolder folder;
    const struct
    {
        const char* what;
        std::string bytes;
        int result;
    } cases[] = {
        {"a short header", std::string("ZEKARC\0", 7), ZEFile::kNotAnArchive},
        {"another magic", "ZEKARCH" + Archive(0, {}).substr(7), ZEFile::kNotAnArchive},
        {"fewer records than announced", Archive(3, {{"a", 1, 2}, {"b", 3, 4}}), ZEFile::kIncoherentArchive},
        {"a count no file can hold", Archive(0xFFFFFFFF, {}), ZEFile::kIncoherentArchive},
    };
    for (const auto& c : cases) {
        folder.Write("damaged.zek", c.bytes);
        EXPECT_EQ(ZEFile::OpenArchive(folder / "damaged.zek"), c.result) << c.what;
        // A refused archive must leave nothing behind, not even the two complete records of the
        // one that announces three.
        EXPECT_EQ(ZEFile::GetNumberOfArchiveEntries(), 0) << c.what;
    }
    EXPECT_EQ(ZEFile::OpenArchive(folder / "missing.zek"), ZEFile::kFileNotFound);
    EXPECT_EQ(ZEFile::CloseArchive(folder / "missing.zek"), ZEFile::kFileNotFound);
}

TEST(Archives, MembersAreListedByNameAndASharedNameStaysWithTheFirstArchive)
{
    TemporaryFolder folder;
    folder.Write("one.zek", Archive(2, {{"b.txt", 1, 2}, {"a.txt", 3, 4}}));
    folder.Write("two.zek", Archive(2, {{"a.txt", 9, 9}, {"c.txt", 5, 6}}));
    ASSERT_EQ(ZEFile::OpenArchive(folder / "one.zek"), ZEFile::kNoError);
    ASSERT_EQ(ZEFile::OpenArchive(folder / "two.zek"), ZEFile::kNoError);

    using Listing = std::vector<std::pair<std::string, std::uint32_t>>;
    EXPECT_EQ(ZEFile::GetNumberOfArchiveEntries(), 3);
    EXPECT_EQ(Directory(), (Listing{{"a.txt", 3}, {"b.txt", 1}, {"c.txt", 5}}));
    std::string name;
    ZEFileArchiveEntry entry;
    // Index 1 is b.txt, since the order is by name and not by place in the archive. The entry also
    // tells which archive the member came from.
    ASSERT_TRUE(ZEFile::GetArchiveEntry(1, name, entry));
    EXPECT_EQ(entry.strArchivePath, folder / "one.zek");
    EXPECT_EQ(entry.ulSecond, 2u);

    // Closing the second archive leaves the member that the first one brought.
    EXPECT_EQ(ZEFile::CloseArchive(folder / "two.zek"), ZEFile::kNoError);
    EXPECT_EQ(Directory(), (Listing{{"a.txt", 3}, {"b.txt", 1}}));
    EXPECT_EQ(ZEFile::CloseAllArchives(), ZEFile::kNoError);
    EXPECT_EQ(ZEFile::GetNumberOfArchiveEntries(), 0);
    EXPECT_EQ(ZEFile::CloseArchive(folder / "one.zek"), ZEFile::kFileNotFound);
}
