// The archive directory of ZEFile: archive files ("ZEKARC") whose members are listed by name.

#include "zelibng/files/ZEFile.h"

#include "zelibng/base/ZEError.h"

#include <cstring>
#include <new>

#include <sys/stat.h>

namespace {

const int kHeaderSize = 16;
const int kMagicSize = 7;
const char kMagic[kMagicSize] = {'Z', 'E', 'K', 'A', 'R', 'C', '\0'};
const int kCountOffset = 12;

// Builds the number from single bytes, lowest first, so neither the alignment of the buffer nor
// the byte order of the machine matters: 01 02 00 00 gives 1 + 2 * 256 = 513.
std::uint32_t ReadU32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}   // namespace

// Neither map is touched until the whole directory has been read, so a failed return leaves both
// as they were, and the local stream closes the file by itself. A path that is already open
// answers kNoError without being read again.
int ZEFile::OpenArchive(const std::string& path)
{
    if (mapArchive.count(path) != 0)
        return kNoError;

    struct stat status = {};
    const bool haveTimes = stat(path.c_str(), &status) == 0;
    ZEStdioStream stream(std::fopen(path.c_str(), "rb"));
    if (!stream)
        return kFileNotFound;

    unsigned char header[kHeaderSize];
    // The comparison takes in the zero after the six letters. A file shorter than the 16 header
    // bytes is answered as kNotAnArchive too.
    if (std::fread(header, 1, kHeaderSize, stream.get()) != kHeaderSize ||
        std::memcmp(header, kMagic, kMagicSize) != 0)
        return kNotAnArchive;
    const std::uint32_t count = ReadU32(header + kCountOffset);

    // The count comes from the file: it must fit in the bytes that follow before anything is allocated.
    std::fseek(stream.get(), 0, SEEK_END);
    const long end = std::ftell(stream.get());
    std::fseek(stream.get(), kHeaderSize, SEEK_SET);
    // The product is taken in 64 bits because a large count times 88 would wrap in 32. A file of
    // 104 bytes has 88 after its header, so a count of 1 passes and a count of 2 (176 bytes) is
    // refused.
    if (static_cast<std::uint64_t>(count) * ZEArchiveRecord::kSize >
        static_cast<std::uint64_t>(end - kHeaderSize))
        return kIncoherentArchive;

    ZEArchiveEntry archive;
    try {
        archive.records.resize(count);
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    for (ZEArchiveRecord& record : archive.records) {
        unsigned char bytes[ZEArchiveRecord::kSize];
        if (std::fread(bytes, 1, ZEArchiveRecord::kSize, stream.get()) != ZEArchiveRecord::kSize)
            return kIncoherentArchive;
        const auto* name = reinterpret_cast<const char*>(bytes);
        // A name may fill all 80 bytes and then has no closing zero, so the length is bounded
        // here.
        record.strName.assign(name, strnlen(name, ZEArchiveRecord::kNameSize));
        record.ulFirst = ReadU32(bytes + ZEArchiveRecord::kNameSize);
        record.ulSecond = ReadU32(bytes + ZEArchiveRecord::kNameSize + 4);
    }

    archive.ulCount = count;
    // Moving the stream's owner does not change the FILE pointer itself, so the raw pointers taken
    // in the loop below stay good after the archive moves into the map.
    archive.pStream = std::move(stream);
    for (const ZEArchiveRecord& record : archive.records) {
        // The first holder of a name keeps it, whether the repeat comes from another archive or
        // from this one.
        if (mapVirtualFile.count(record.strName) != 0)
            continue;
        ZEFileArchiveEntry entry;
        entry.strArchivePath = path;
        entry.pArchiveStream = archive.pStream.get();
        entry.ulFirst = record.ulFirst;
        entry.ulSecond = record.ulSecond;
        if (haveTimes) {
            entry.statusChangeTime = status.st_ctime;
            entry.accessTime = status.st_atime;
            entry.writeTime = status.st_mtime;
        }
        mapVirtualFile.emplace(record.strName, entry);
    }
    mapArchive.emplace(path, std::move(archive));
    return kNoError;
}

int ZEFile::CloseArchive(const std::string& path)
{
    const auto archive = mapArchive.find(path);
    if (archive == mapArchive.end())
        return kFileNotFound;
    for (const ZEArchiveRecord& record : archive->second.records) {
        // A name that another archive brought first stays with that archive.
        const auto member = mapVirtualFile.find(record.strName);
        if (member == mapVirtualFile.end() || member->second.strArchivePath != path) {
            ZEError(false, __FILE__, __LINE__,
                    "Warning, unable to find a file entry while closing an archive");
            continue;
        }
        mapVirtualFile.erase(member);
    }
    // This closes the stream, so the member entries that point to it have to be gone first.
    // CloseAllArchives passes the map's own key as path, which dies here with the entry: path must
    // not be used after this line.
    mapArchive.erase(archive);
    return kNoError;
}

int ZEFile::CloseAllArchives()
{
    int result = kNoError;
    while (!mapArchive.empty() && result == kNoError)
        result = CloseArchive(mapArchive.begin()->first);
    return result;
}

std::uint16_t ZEFile::GetNumberOfArchiveEntries()
{
    return static_cast<std::uint16_t>(mapVirtualFile.size());
}

bool ZEFile::GetArchiveEntry(std::uint16_t index, std::string& name, ZEFileArchiveEntry& entry)
{
    if (index >= mapVirtualFile.size())
        return false;
    // The index counts in the sorted order of the names, so opening or closing an archive can
    // shift it. Each call walks from the start of the map.
    auto member = mapVirtualFile.begin();
    std::advance(member, index);
    name = member->first;
    entry = member->second;
    return true;
}
