#include "virtualmachine/SCSerialize.h"

#include "virtualmachine/SCStream.h"
#include "zelibng/base/ZEError.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'Z', 'E', 'S', 'C', 'R', 'I', 'P', 'T'};
constexpr float kVersion = 1.5f;
constexpr char kExtension[] = ".scb";

constexpr std::uint32_t kNameLimit = 255;
constexpr std::uint32_t kTypeNameLimit = 31;

// No storage can be larger than BeginFunction can size an area; a file that asks for more is corrupt.
// Without this bound a damaged size would have every machine, or every call, allocate whatever it says,
// and one bad file would take the machine's memory.
constexpr std::int32_t kStorageLimit = 0xFFFF;

// The smallest records the file can hold, to test a count against the bytes left before allocating.
constexpr std::int64_t kSmallestClass = std::int64_t{6} * 4;
constexpr std::int64_t kSmallestMember = 1 + 1 + 4 + 4;
constexpr std::int64_t kSmallestFunction = 4 + 6 * 4;

constexpr char kCorrupt[] = "Trying to load a corrupted file script file\n";

// A count read from the file (or taken from a list being written) that its records can hold.
bool CountFits(const SCStream& stream, std::int32_t count, std::int64_t recordSize)
{
    if (count < 0)
        return false;
    return !stream.IsReading() || count * recordSize <= stream.BytesLeft();
}

bool SerializeMember(SCStream& stream, MemberVariable& member, std::int32_t instanceSize)
{
    auto kind = static_cast<std::uint8_t>(member.mType);
    stream.Field(kind);
    member.mType = static_cast<SCType>(kind);
    stream.Name(member.mstrTypeName, 1, kTypeNameLimit);
    stream.Name(member.mstrName, 4, kNameLimit);
    stream.Field(member.mslOffset);
    // Saved games copy every member's cell, so it must lie inside the instance.
    return !stream.Failed() && member.mslOffset >= 0 &&
           static_cast<std::int64_t>(member.mslOffset) + kCellSize <= instanceSize;
}

bool SerializeFunction(SCStream& stream, FunctionInformations& function)
{
    stream.Name(function.mstrName, 4, kNameLimit);
    stream.Field(function.mslEntryQuad);
    for (std::int32_t& reserved : function.maslReserved)
        stream.Field(reserved);
    stream.Field(function.mslInitialVolatileSize);
    stream.Field(function.mslReservedLast);
    return !stream.Failed() && function.mslInitialVolatileSize >= 0 &&
           function.mslInitialVolatileSize <= kStorageLimit;
}

// Reading appends COUNT records made by the default constructor; writing keeps the list.
template <class Record>
bool PrepareList(SCStream& stream, std::vector<Record>& list, std::int32_t& count, std::int64_t recordSize)
{
    if (!stream.IsReading())
        count = static_cast<std::int32_t>(list.size());
    stream.Field(count);
    if (stream.Failed() || !CountFits(stream, count, recordSize))
        return false;
    if (stream.IsReading())
        list.assign(static_cast<std::size_t>(count), Record{});
    return true;
}

}   // namespace

SCSerialize::SCSerialize() = default;
SCSerialize::~SCSerialize() = default;

bool SCSerialize::OpenSCB(const std::string& path, bool reading)
{
    // The name is kept whole, however long: in a buffer of fixed size the path of a script under a deep
    // folder would run past its end, or, cut to fit, open another file than the one asked for.
    const std::string fileName = path + kExtension;
    mpFile = ZEFile::open_caseinsensitive(fileName, reading ? "rb" : "w+b");
    // A new file has no name to match yet.
    if (!mpFile && !reading)
        mpFile.reset(std::fopen(fileName.c_str(), "w+b"));
    mbReading = reading;
    if (!mpFile) {
        std::puts(reading ? "SCSerialize::OpenSCB: Could not open input file(.scb)"
                          : "SCSerialize::OpenSCB: Could not create output file(.scb)");
        return false;
    }
    return true;
}

void SCSerialize::CloseSCB()
{
    mpFile.reset();
}

int SCSerialize::ReadSCB()
{
    std::vector<std::uint8_t> bytes;
    if (mpFile && mbReading) {
        std::uint8_t block[4096];
        std::size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, mpFile.get())) > 0)
            bytes.insert(bytes.end(), block, block + got);
    }
    SCStream stream(std::move(bytes));
    bool magicOk = false;
    float version = 0.0f;
    const bool read = Serialize(stream, magicOk, version);
    if (!magicOk)
        ZEError(true, __FILE__, __LINE__, "%s", kCorrupt);
    else if (version != kVersion)
        ZEError(true, __FILE__, __LINE__, "File version of .scb not good expecting %f got %f.\n",
                static_cast<double>(kVersion), static_cast<double>(version));
    else if (!read)
        ZEError(true, __FILE__, __LINE__, "%s", kCorrupt);
    return 1;
}

bool SCSerialize::WriteSCB()
{
    if (!mpFile || mbReading)
        return false;
    SCStream stream;
    bool magicOk = true;
    float version = kVersion;
    if (!Serialize(stream, magicOk, version))
        return false;
    const std::vector<std::uint8_t>& bytes = stream.GetBytes();
    return std::fwrite(bytes.data(), 1, bytes.size(), mpFile.get()) == bytes.size() &&
           std::fflush(mpFile.get()) == 0;
}

void SCSerialize::Destroy()
{
    mlClasses.clear();
}

void SCSerialize::AddClass(ClassInformations information)
{
    mlClasses.push_back(std::make_unique<ClassInformations>(std::move(information)));
}

bool SCSerialize::Serialize(SCStream& stream, bool& magicOk, float& version)
{
    char magic[sizeof kMagic];
    std::memcpy(magic, kMagic, sizeof magic);
    stream.Raw(magic, sizeof magic);
    stream.Field(version);
    std::int32_t classCount = static_cast<std::int32_t>(mlClasses.size());
    stream.Field(classCount);
    magicOk = !stream.Failed() && std::memcmp(magic, kMagic, sizeof magic) == 0;
    if (!magicOk || version != kVersion)
        return false;

    if (!stream.IsReading()) {
        for (const auto& information : mlClasses)
            if (!SerializeClass(stream, *information))
                return false;
        return true;
    }
    // A count of 0 or less means a file without classes.
    if (classCount > 0 && !CountFits(stream, classCount, kSmallestClass))
        return false;
    for (std::int32_t i = 0; i < classCount; ++i) {
        auto information = std::make_unique<ClassInformations>();
        if (!SerializeClass(stream, *information))
            return false;
        mlClasses.push_back(std::move(information));
    }
    return true;
}

bool SCSerialize::SerializeClass(SCStream& stream, ClassInformations& information)
{
    stream.Name(information.mstrFirstName, 4, kNameLimit);
    stream.Name(information.mstrClassName, 4, kNameLimit);

    std::int32_t count = 0;
    if (!PrepareList(stream, information.marrayMembers, count, kSmallestMember))
        return false;
    stream.Field(information.mslInstanceSize);
    if (stream.Failed() || information.mslInstanceSize < 0 || information.mslInstanceSize > kStorageLimit)
        return false;
    for (MemberVariable& member : information.marrayMembers)
        if (!SerializeMember(stream, member, information.mslInstanceSize))
            return false;

    if (!PrepareList(stream, information.marrayFunctions, count, kSmallestFunction))
        return false;
    for (FunctionInformations& function : information.marrayFunctions)
        if (!SerializeFunction(stream, function))
            return false;

    if (!PrepareList(stream, information.marrayQuads, count, VMQuad::kFileSize))
        return false;
    for (VMQuad& quad : information.marrayQuads) {
        stream.Field(quad.mubOpcode);
        stream.Raw(quad.maubOperands.data(), quad.maubOperands.size());
    }
    return !stream.Failed();
}
