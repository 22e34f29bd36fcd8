/*
 * Turns one named profile of a sprite-script file into rows and an animation table, and keeps the
 * result for later loads with the same key. LoadSpriteScript drives the work: a cache hit returns
 * at once; otherwise it picks the path, opens the file, has the frame bank check it, lets
 * FindProfile stop at the wanted header and LoadRows read the records behind it. These steps share
 * one file position, so each must start exactly where the one before stopped. Bad input is
 * reported as a fatal ZEError, FindProfile's false included.
 */
#include "game/sprites/OWSpriteScriptor.h"

#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstdlib>
#include <cstring>

std::unique_ptr<OWSpriteScriptor> OWSpriteScriptor::mpInstance;

namespace {
const char* const kExtension = ".ows";
const char* const kDayFolder = "/Day/";

// The fields stand in file order: 32 bytes of name, three 16-bit values and two 32-bit ones, 32 +
// 6 + 8 = 46, which is kProfileHeaderSize. A change here must change that constant too, because
// FindProfile steps back by it.
struct OWprofileHeader
{
    char macName[OWSpriteScriptor::kProfileNameSize + 1] = {};   // one more for a terminator of our own
    uint16_t muwRows = 0;
    uint16_t muwWidest = 0;
    uint16_t muwTallest = 0;
    int32_t mlOffsetX = 0;
    int32_t mlOffsetY = 0;
};

// A damaged script ends the program, as a missing one does. Read on, a cut file would give rows of
// values that were never in it, and a count read past its end would size them out of nothing.
void FatalDamaged(const std::string& path, const char* what)
{
    ZEError(true, __FILE__, __LINE__, "OWS file %s is damaged (%s)", path.c_str(), what);
}

// T sets how many bytes are consumed, so it must match the field's width in the file; a wrong type
// shifts every later read.
template <class T> T Read(ZEFile& file, const std::string& path)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        FatalDamaged(path, "cut short");
    return value;
}

// A position past the end gives 0; cast unchecked, the negative difference would become a huge
// size and pass every bounds test.
size_t BytesLeft(const ZEFile& file)
{
    const int left = file.GetSize() - file.GetPosition();
    return left > 0 ? static_cast<size_t>(left) : 0;
}

void Skip(ZEFile& file, size_t bytes, const std::string& path)
{
    // Testing the size first also keeps the cast in range, since what is left came from an int.
    if (bytes > BytesLeft(file) ||
        file.Skip(static_cast<int>(bytes), ZEseekOrigin::Current) != ZEFile::kNoError)
        FatalDamaged(path, "cut short");
}

OWprofileHeader ReadHeader(ZEFile& file, const std::string& path)
{
    OWprofileHeader header;
    if (file.Serialize(header.macName, OWSpriteScriptor::kProfileNameSize) != ZEFile::kNoError)
        FatalDamaged(path, "cut short");
    header.muwRows = Read<uint16_t>(file, path);
    header.muwWidest = Read<uint16_t>(file, path);
    header.muwTallest = Read<uint16_t>(file, path);
    header.mlOffsetX = Read<int32_t>(file, path);
    header.mlOffsetY = Read<int32_t>(file, path);
    return header;
}

// The folders of the lights of a level, by the level's ambiance bit; any other code has none.
struct OWambianceFolder
{
    uint32_t mulAmbiance;
    const char* mpFolder;
};
constexpr OWambianceFolder kAmbianceFolders[] = {
    {static_cast<uint32_t>(OWambiance::Day), "/Day/"},
    {static_cast<uint32_t>(OWambiance::Fog), "/Fog/"},
    {static_cast<uint32_t>(OWambiance::Night), "/Night/"},
    {static_cast<uint32_t>(OWambiance::Attack), "/Attack/"},
    {0x10, "/Custom1/"},
    {0x20, "/Custom2/"},
    {0x40, "/Custom3/"},
    {0x80, "/Custom4/"},
};

const char* AmbianceFolder()
{
    // The match is by equality, not by bit test: a value of 0x30 finds neither 0x10 nor 0x20.
    if (OWEngine::mpEngine != nullptr)
        for (const OWambianceFolder& entry : kAmbianceFolders)
            if (entry.mulAmbiance == OWEngine::mpEngine->muiAmbiance)
                return entry.mpFolder;
    return "";
}
}   // namespace

OWSpriteScriptor* OWSpriteScriptor::GetInstance()
{
    if (!mpInstance)
        mpInstance = std::make_unique<OWSpriteScriptor>();
    return mpInstance.get();
}

// The pointers in every OWSpriteInfo handed out lead into this instance's cache and dangle after
// this call. The next GetInstance starts with an empty cache.
void OWSpriteScriptor::DeleteInstance()
{
    mpInstance.reset();
}

OWSpriteInfo OWSpriteScriptor::LoadSpriteScript(OWframeKind kind, const std::string& fileName,
                                                const std::string& profile)
{
    const std::string key = fileName + profile;
    // A hit does not look at the level's ambiance again, so the folder chosen on the first load
    // holds until DeleteInstance.
    if (const auto cached = mCache.find(key); cached != mCache.end())
        return cached->second.mInfo;

    ZEFile file;
    std::string folder;
    std::string path;
    if (kind == OWframeKind::LevelAnimation) {
        folder = gGlobalOptions.strAnimationsFolder;
        const std::string ambiance = AmbianceFolder();
        // In order of preference: on a fog level the Fog folder comes first, then Day, then the
        // animations folder itself, so a file without a variant for the light can still load.
        const std::string candidates[] = {folder + ambiance + fileName + kExtension,
                                          folder + kDayFolder + fileName + kExtension,
                                          folder + "/" + fileName + kExtension};
        for (const std::string& candidate : candidates)
            if (ZEFile::Exists(candidate)) {
                path = candidate;
                break;
            }
        if (path.empty())
            ZEError(true, __FILE__, __LINE__,
                    "STRENG VERBOTEN : Unable to find OWS file %s in directory %s (ambiance %s), file error",
                    fileName.c_str(), folder.c_str(), ambiance.c_str());
        if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError)
            ZEError(true, __FILE__, __LINE__,
                    "VERBOTEN : Unable to read OWS file %s in directory %s (ambiance %s), file error",
                    fileName.c_str(), folder.c_str(), ambiance.c_str());
    } else {
        folder = gGlobalOptions.strCharactersFolder;
        path = folder + "/" + fileName + kExtension;
        if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError)
            ZEError(true, __FILE__, __LINE__, "Unable to read OWS file %s in directory %s, file error",
                    fileName.c_str(), folder.c_str());
    }

    const OWFrameHolder* bank = OWFrameHolder::mpFrameHolder;
    if (bank == nullptr || !bank->CheckFileValidity(file))
        ZEError(true, __FILE__, __LINE__, "OWS file %s/%s was not generated with the current bank",
                folder.c_str(), fileName.c_str());
    if (!FindProfile(file, profile.c_str(), path))
        ZEError(true, __FILE__, __LINE__, "Unable to read profile named %s from the ows file",
                profile.c_str());
    // FindProfile stepped back over the header, so it is read here a second time, which leaves the
    // file at the first row record.
    const OWprofileHeader header = ReadHeader(file, path);

    CachedProfile& entry = mCache[key];
    // LoadRows claims only entries that still hold kNoAnimationRow; left at the zeros of mTable,
    // every animation would seem to start at row 0.
    entry.mTable.fill(kNoAnimationRow);
    LoadRows(file, header.muwRows, entry.mRows, entry.mTable, path);
    file.Close();

    entry.mInfo.mpRows = &entry.mRows;
    entry.mInfo.mpConversion = &entry.mTable;
    entry.mInfo.mvectorMaxFrameSize =
        ZEGeoVector2D(static_cast<float>(header.muwWidest), static_cast<float>(header.muwTallest));
    entry.mInfo.mvectorSpriteOffset =
        ZEGeoVector2D(static_cast<float>(header.mlOffsetX), static_cast<float>(header.mlOffsetY));
    return entry.mInfo;
}

bool OWSpriteScriptor::FindProfile(ZEFile& file, const char* name, const std::string& path)
{
    const uint16_t profiles = Read<uint16_t>(file, path);
    if (profiles == 0)
        return false;
    OWprofileHeader header = ReadHeader(file, path);
    // The search uses no index: profiles before the wanted one are passed row by row. Of 3
    // profiles, a mismatch on the third has passed at 2, and 2 + 1 >= 3 ends the search before
    // anything behind it is read.
    for (uint16_t passed = 0; std::strncmp(header.macName, name, kProfileNameSize) != 0; ++passed) {
        if (passed + 1 >= profiles)
            return false;
        for (uint16_t row = 0; row < header.muwRows; ++row) {
            // Only the frame count is needed to step over a row: with 3 frames, 2 bytes are read,
            // then 12 and 42 skipped, 56 in all.
            const uint16_t frames = Read<uint16_t>(file, path);
            Skip(file, kRowRecordSize - sizeof frames, path);
            Skip(file, static_cast<size_t>(frames) * kFrameRecordSize, path);
        }
        header = ReadHeader(file, path);
    }
    file.Skip(-kProfileHeaderSize, ZEseekOrigin::Current);
    return true;
}

void OWSpriteScriptor::LoadRows(ZEFile& file, uint16_t rows, OWSpriteRows& script, OWanimationTable& table,
                                const std::string& path)
{
    // Checked before the rows are allocated; it covers the row records alone, as their frame
    // counts are not known yet.
    if (static_cast<size_t>(rows) * kRowRecordSize > BytesLeft(file))
        FatalDamaged(path, "rows cut short");
    script.assign(rows, OWSpriteScript{});
    for (uint16_t r = 0; r < rows; ++r) {
        OWSpriteScript& row = script[r];
        const uint16_t frames = Read<uint16_t>(file, path);
        row.muwActionDone = Read<uint16_t>(file, path);
        const auto x = Read<int32_t>(file, path);
        const auto y = Read<int32_t>(file, path);
        const auto animation = Read<uint16_t>(file, path);
        // The table has no entry for it: the row would be written past its end.
        if (animation >= kAnimationTableSize)
            ZEError(true, __FILE__, __LINE__, "OWS file %s is damaged (animation %u)", path.c_str(),
                    static_cast<unsigned>(animation));
        if (table[animation] == kNoAnimationRow)
            table[animation] = r;   // the first row of an animation wins
        row.mptPoint = ZEGeoPoint2D(static_cast<float>(x), static_cast<float>(y));

        if (static_cast<size_t>(frames) * kFrameRecordSize > BytesLeft(file))
            FatalDamaged(path, "frames cut short");
        row.SetFrameCount(frames);
        float distanceSum = 0.0f;
        uint16_t totalDistance = 0;
        uint16_t ticks = 0;
        for (uint16_t j = 0; j < frames; ++j) {
            const auto bankIndex = Read<uint32_t>(file, path);
            const auto wait = Read<uint16_t>(file, path);
            const auto distance = Read<int16_t>(file, path);
            const auto offsetX = Read<int16_t>(file, path);
            const auto offsetY = Read<int16_t>(file, path);
            const auto sound = Read<uint16_t>(file, path);
            // Widened to int first, -32768 gives 32768, which 16 unsigned bits still hold.
            const auto magnitude = static_cast<uint16_t>(std::abs(static_cast<int>(distance)));
            row.mvBankIDs[j] = bankIndex;
            row.mvWaitTimes[j] = wait;
            row.mvDistances[j] = magnitude;
            row.mvOffsets[j] = ZEGeoVector2D(static_cast<float>(offsetX), static_cast<float>(offsetY));
            row.mvSoundIDs[j] = sound;
            // A step backwards counts its length in the speed, as it does in the frame's distance: read
            // as unsigned it would give a row that steps back a speed of thousands of pixels a tick.
            distanceSum += static_cast<float>(magnitude);
            // This sum keeps the sign, modulo 65536: steps of 5 and -3 add 5 and 65533, which
            // wraps to 2, while distanceSum reaches 8. With waits of 0 and 3 the ticks are 1 + 3 =
            // 4, so the speed is 2.
            totalDistance = static_cast<uint16_t>(totalDistance + static_cast<uint16_t>(distance));
            ticks = static_cast<uint16_t>(ticks + (wait == 0 ? 1u : wait));
        }
        // A row without frames has no speed; it is never shown or advanced. Nor has a row whose ticks
        // wrap to none in their 16 bits: its speed would be infinite.
        row.mfAverageSpeed = ticks == 0 ? 0.0f : distanceSum / static_cast<float>(ticks);
        row.mswTotalDistance = static_cast<int16_t>(totalDistance);
    }
}
