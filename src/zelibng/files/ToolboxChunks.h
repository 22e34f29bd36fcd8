// Reading chunked files (the level files): nested chunks of a four-character tag, a u32 size (the bytes
// after the size field: the version and the payload) and a u32 version. A chunk that does not match what
// the reader expects is a fatal report: the file is damaged or of another version.
//
// The open chunks are kept on one stack for the whole program, so one chunked file is read at a time.

#pragma once

#include <cstdint>
#include <string>

class ZEFile;

namespace Toolbox {

// Reads a chunk header and checks its tag and version; the chunk stays open until ChunkEnd.
void ChunkStart(ZEFile& file, const std::string& expectedTag, unsigned expectedVersion);
// Checks that the innermost open chunk was read exactly, and closes it.
void ChunkEnd(ZEFile& file);
// Skips the whole next chunk; the result of the skip.
int SkipChunk(ZEFile& file);
// The next chunk's tag, the position left as it was; empty at the end of the file.
std::string GetNextChunk(ZEFile& file);
// Whether the next chunk has this tag and version; the position is left as it was. Reports nothing.
bool ChunkIsFine(ZEFile& file, const std::string& tag, unsigned version);

// The number of chunks open now.
std::size_t GetOpenChunkCount();

}   // namespace Toolbox
