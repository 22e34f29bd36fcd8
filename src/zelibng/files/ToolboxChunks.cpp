#include "zelibng/files/ToolboxChunks.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>
#include <vector>

namespace {

const int kTagSize = 4;
const std::uint32_t kVersionSize = 4;

struct OpenChunk
{
    std::int64_t llStart = 0;   // the position just after the chunk's header
    std::uint32_t ulSize = 0;
};

std::vector<OpenChunk>& ChunkStack()
{
    static std::vector<OpenChunk> stack;
    return stack;
}

struct ChunkHeader
{
    char tag[kTagSize] = {};
    std::uint32_t ulSize = 0;
    std::uint32_t ulVersion = 0;

    std::string Tag() const { return std::string(tag, strnlen(tag, kTagSize)); }
};

bool ReadHeader(ZEFile& file, ChunkHeader& header, bool withVersion)
{
    return file.Serialize(header.tag, kTagSize) == ZEFile::kNoError &&
           file.Serialize(header.ulSize) == ZEFile::kNoError &&
           (!withVersion || file.Serialize(header.ulVersion) == ZEFile::kNoError);
}

std::int64_t BytesLeft(const ZEFile& file)
{
    return static_cast<std::int64_t>(file.GetSize()) - file.Tell();
}

}   // namespace

namespace Toolbox {

void ChunkStart(ZEFile& file, const std::string& expectedTag, unsigned expectedVersion)
{
    ChunkHeader header;
    if (!ReadHeader(file, header, true))
        ZEError(true, __FILE__, __LINE__, "Expected chunk %s, found the end of the file",
                expectedTag.c_str());
    const std::string tag = header.Tag();
    if (tag != expectedTag)
        ZEError(true, __FILE__, __LINE__, "Expected chunk %s, found %s", expectedTag.c_str(), tag.c_str());
    if (header.ulVersion != expectedVersion)
        ZEError(true, __FILE__, __LINE__, "Chunk version %d does not match %d in chunk %s",
                static_cast<int>(header.ulVersion), static_cast<int>(expectedVersion), tag.c_str());
    if (header.ulSize < kVersionSize)
        ZEError(true, __FILE__, __LINE__, "Chunk %s has the invalid size %u", tag.c_str(),
                static_cast<unsigned>(header.ulSize));
    ChunkStack().push_back({file.Tell(), header.ulSize});
}

void ChunkEnd(ZEFile& file)
{
    if (ChunkStack().empty())
        ZEError(true, __FILE__, __LINE__, "End of a chunk that was never started");
    const OpenChunk chunk = ChunkStack().back();
    const std::int64_t read = file.Tell() - chunk.llStart + kVersionSize;
    if (read != chunk.ulSize)
        ZEError(true, __FILE__, __LINE__, "Read size %d does not match expected size %d",
                static_cast<int>(read), static_cast<int>(chunk.ulSize));
    ChunkStack().pop_back();
}

// A chunk to skip that is cut short, or claims more than the file holds, is fatal rather than skipped to
// the end: the seek would carry the reader past every chunk after it, and with the outer chunk ending
// at the end of the file its check would pass, so that a level missing its later chunks would be
// played as if whole. A size below the version would land the reader inside the chunk's own header.
int SkipChunk(ZEFile& file)
{
    ChunkHeader header;
    if (!ReadHeader(file, header, false))
        ZEError(true, __FILE__, __LINE__, "Chunk to skip cut short at the end of the file");
    const std::string tag = header.Tag();
    if (header.ulSize < kVersionSize)
        ZEError(true, __FILE__, __LINE__, "Chunk %s has the invalid size %u", tag.c_str(),
                static_cast<unsigned>(header.ulSize));
    if (header.ulSize > BytesLeft(file))
        ZEError(true, __FILE__, __LINE__, "Chunk %s of size %u runs past the end of the file", tag.c_str(),
                static_cast<unsigned>(header.ulSize));
    return file.Skip(static_cast<int>(header.ulSize), ZEseekOrigin::Current);
}

std::string GetNextChunk(ZEFile& file)
{
    const int start = file.Tell();
    char tag[kTagSize] = {};
    const bool read = file.Serialize(tag, kTagSize) == ZEFile::kNoError;
    // A short read may still have moved the stream: go back to where we were in every case.
    file.Skip(start, ZEseekOrigin::Start);
    if (!read)
        return {};
    return std::string(tag, kTagSize);
}

bool ChunkIsFine(ZEFile& file, const std::string& tag, unsigned version)
{
    const int start = file.Tell();
    ChunkHeader header;
    const bool read = ReadHeader(file, header, true);
    file.Skip(start, ZEseekOrigin::Start);
    return read && header.Tag() == tag && header.ulVersion == version;
}

std::size_t GetOpenChunkCount()
{
    return ChunkStack().size();
}

}   // namespace Toolbox
