// The reader and cache of sprite scripts: the files that say which bank frames make up each row of a
// profile and which row starts each animation. Profiles are read on first demand and kept until the
// end of the mission, when the game deletes the one instance; every sprite of the same profile shares
// its rows and animation table.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "game/sprites/OWSpriteScript.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ZEFile;

// A profile as a load returns it; the rows and the table stay the cache's.
struct OWSpriteInfo
{
    OWSpriteRows* mpRows = nullptr;
    const OWanimationTable* mpConversion = nullptr;
    ZEGeoVector2D mvectorMaxFrameSize;   // widest and tallest frame
    ZEGeoVector2D mvectorSpriteOffset;   // from the drawn frame's origin to the foot point
};

class OWSpriteScriptor
{
public:
    static constexpr int kProfileNameSize = 32;
    static constexpr int kProfileHeaderSize = 46;
    static constexpr int kRowRecordSize = 14;
    static constexpr int kFrameRecordSize = 14;

    // The instance, made empty on the first call.
    static OWSpriteScriptor* GetInstance();
    // The end of a mission: every cached profile goes.
    static void DeleteInstance();

    OWSpriteScriptor() = default;
    OWSpriteScriptor(const OWSpriteScriptor&) = delete;
    OWSpriteScriptor& operator=(const OWSpriteScriptor&) = delete;
    virtual ~OWSpriteScriptor() = default;

    // The profile from the cache, read first when needed. A missing or damaged file is fatal.
    OWSpriteInfo LoadSpriteScript(OWframeKind kind, const std::string& fileName, const std::string& profile);

    // Leaves the file at the header of the named profile; false when the file has none of that name.
    // A file cut short is fatal; path names it in the report.
    static bool FindProfile(ZEFile& file, const char* name, const std::string& path);
    // Reads rows records; the table's first row of each animation is set where it is still free.
    static void LoadRows(ZEFile& file, uint16_t rows, OWSpriteRows& script, OWanimationTable& table,
                         const std::string& path);

    size_t GetCacheSize() const { return mCache.size(); }

private:
    struct CachedProfile
    {
        OWSpriteRows mRows;
        OWanimationTable mTable{};
        OWSpriteInfo mInfo;
    };

    static std::unique_ptr<OWSpriteScriptor> mpInstance;
    // By file name followed directly by profile name; the nodes of a map stay where they are.
    std::map<std::string, CachedProfile> mCache;
};
