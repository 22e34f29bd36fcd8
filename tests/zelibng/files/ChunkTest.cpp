/*
 * Builds tagged chunks as byte strings, writes them to a file and reads them back with the Toolbox
 * functions. ChunkStart and ChunkEnd pair up like brackets, the inner chunk closed before the
 * outer one, while GetNextChunk and ChunkIsFine only peek and leave the position alone. The count
 * of open chunks is asked for without naming a file, so it is shared state. Damage ends the
 * process with a message, which is why those cases run as exit tests.
 */
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Low byte first: 4 becomes 04 00 00 00.
std::string U32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// The size counts the version and the payload, but neither the tag nor itself: "lift" gives 8 and
// an empty payload 4, the smallest valid size. The tag must have four characters.
std::string Chunk(const std::string& tag, std::uint32_t version, const std::string& payload)
{
    return tag + U32(static_cast<std::uint32_t>(payload.size() + 4)) + U32(version) + payload;
}

class Chunks : public testing::Test
{
protected:
    // Overwrites the same file and reopens the same stream, so a reference from an earlier call
    // now reads the new bytes.
    ZEFile& Open(const std::string& bytes)
    {
        mFolder.Write("level.owp", bytes);
        mFile.Open(mFolder / "level.owp", ZEfileMode::Read);
        return mFile;
    }

    TemporaryFolder mFolder;
    ZEFile mFile;
};

}   // namespace

TEST_F(Chunks, NestedChunksAreReadAndChecked)
{
    const std::string inner = Chunk(" AZ ", 2, "lift");
    // The outer size covers the version, the whole inner chunk and the tail: 4 + 16 + 4 = 24.
    ZEFile& file = Open(Chunk("MEUH", 4, inner + "tail") + Chunk("SKIP", 1, "") + Chunk("DUTY", 3, "xy"));

    EXPECT_EQ(Toolbox::GetNextChunk(file), "MEUH");
    EXPECT_TRUE(Toolbox::ChunkIsFine(file, "MEUH", 4));
    EXPECT_FALSE(Toolbox::ChunkIsFine(file, "MEUH", 3));
    EXPECT_EQ(file.Tell(), 0);

    Toolbox::ChunkStart(file, "MEUH", 4);
    Toolbox::ChunkStart(file, " AZ ", 2);
    char payload[4];
    file.Serialize(payload, 4);
    Toolbox::ChunkEnd(file);
    // These four bytes are the tail, which belongs to the outer chunk; ChunkEnd expects the
    // payload to be read completely.
    file.Serialize(payload, 4);
    Toolbox::ChunkEnd(file);
    EXPECT_EQ(Toolbox::GetOpenChunkCount(), 0u);

    const int before = file.Tell();
    EXPECT_EQ(Toolbox::SkipChunk(file), ZEFile::kNoError);
    // An empty chunk is 12 bytes long: tag, size and version.
    EXPECT_EQ(file.Tell(), before + 12);
    EXPECT_EQ(Toolbox::GetNextChunk(file), "DUTY");
    EXPECT_EQ(Toolbox::SkipChunk(file), ZEFile::kNoError);

    // At the end a peek finds nothing and stays where it is.
    const int end = file.Tell();
    EXPECT_EQ(Toolbox::GetNextChunk(file), "");
    EXPECT_FALSE(Toolbox::ChunkIsFine(file, "DUTY", 3));
    EXPECT_EQ(file.Tell(), end);
}

TEST_F(Chunks, APeekAtAShortTailKeepsThePosition)
{
    ZEFile& file = Open("MEU");
    EXPECT_EQ(Toolbox::GetNextChunk(file), "");
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_FALSE(Toolbox::ChunkIsFine(file, "MEUH", 1));
    EXPECT_EQ(file.Tell(), 0);
}

TEST_F(Chunks, DamagedChunksAreRefusedWithAFatalReport)
{
    const struct
    {
        const char* what;
        std::string bytes;
        void (*read)(ZEFile&);
        const char* message;
    } cases[] = {
        {"other tag", Chunk("DUTY", 2, ""), [](ZEFile& f) { Toolbox::ChunkStart(f, "MEUH", 2); },
         "^Expected chunk MEUH, found DUTY\n$"},
        {"other version", Chunk("DUTY", 3, ""), [](ZEFile& f) { Toolbox::ChunkStart(f, "DUTY", 2); },
         "^Chunk version 3 does not match 2 in chunk DUTY\n$"},
        {"payload not read", Chunk("DUTY", 2, "abcd"),
         [](ZEFile& f) {
             // Only the version has been read by now, 4 of the 8 bytes that the size announces.
             Toolbox::ChunkStart(f, "DUTY", 2);
             Toolbox::ChunkEnd(f);
         },
         "^Read size 4 does not match expected size 8\n$"},
        {"short header", "DUTY" + U32(4), [](ZEFile& f) { Toolbox::ChunkStart(f, "DUTY", 2); },
         "^Expected chunk DUTY, found the end of the file\n$"},
        {"size below the version", "DUTY" + U32(2) + U32(2),
         [](ZEFile& f) { Toolbox::ChunkStart(f, "DUTY", 2); }, "^Chunk DUTY has the invalid size 2\n$"},
        {"skip of a size below the version", "DUTY" + U32(0) + U32(2),
         [](ZEFile& f) { Toolbox::SkipChunk(f); }, "^Chunk DUTY has the invalid size 0\n$"},
        {"skip past the end", "DUTY" + U32(100) + U32(2), [](ZEFile& f) { Toolbox::SkipChunk(f); },
         "^Chunk DUTY of size 100 runs past the end of the file\n$"},
        {"skip of a huge size", "DUTY" + U32(0xFFFFFFF0u) + U32(2), [](ZEFile& f) { Toolbox::SkipChunk(f); },
         "^Chunk DUTY of size 4294967280 runs past the end of the file\n$"},
        {"skip of a cut header", "DU", [](ZEFile& f) { Toolbox::SkipChunk(f); },
         "^Chunk to skip cut short at the end of the file\n$"},
        {"end without start", "", [](ZEFile& f) { Toolbox::ChunkEnd(f); },
         "^End of a chunk that was never started\n$"},
    };
    for (const auto& c : cases) {
        ZEFile& file = Open(c.bytes);
        // The read runs in a child process, so neither its exit nor a chunk it leaves open reaches
        // the next row.
        EXPECT_EXIT(c.read(file), testing::ExitedWithCode(1), c.message) << c.what;
    }
}
