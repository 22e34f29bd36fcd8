#pragma once

// Moving blocks of picture bytes through a ZEFile, whose transfers take an int length.

#include "zelibng/files/ZEFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace ZEPictureStream {

// Opens the named file in the mode and hands it to the transfer; false when it does not open.
template <class Transfer> bool WithFile(const std::string& name, ZEfileMode mode, Transfer&& transfer)
{
    ZEFile file;
    if (file.Open(name, mode) != ZEFile::kNoError)
        return false;
    const bool done = transfer(file);
    file.Close();
    return done;
}

// Whole block or failure.
inline bool SerializeBlock(ZEFile& file, std::uint8_t* bytes, std::uint64_t length)
{
    constexpr std::uint64_t kChunk = std::uint64_t{1} << 30;
    while (length > 0) {
        const std::uint64_t part = std::min(length, kChunk);
        if (file.Serialize(bytes, static_cast<int>(part)) != ZEFile::kNoError)
            return false;
        bytes += part;
        length -= part;
    }
    return true;
}

// What is left of a stream being read.
inline std::int64_t BytesLeft(const ZEFile& file)
{
    return std::max<std::int64_t>(0, std::int64_t{file.GetSize()} - file.Tell());
}

// Moves a read stream past bytes it will not use; false when the stream has fewer.
inline bool SkipBytes(ZEFile& file, std::uint64_t length)
{
    if (length > static_cast<std::uint64_t>(BytesLeft(file)) ||
        length > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return false;
    return length == 0 || file.Skip(static_cast<int>(length), ZEseekOrigin::Current) == ZEFile::kNoError;
}

}   // namespace ZEPictureStream
