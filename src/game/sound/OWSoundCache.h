// Every sample the game can play, known by name from the effect bank, the menu bank, the exclamation
// files of the voices, the combat naming rule and the level's ambient sources; only those used lately
// stay in memory. It also holds the mission's music loop names. The sound engine derives from it.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/sound/OWSoundCacheEntry.h"
#include "zelibng/containers/ZEArray.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class OWProfileManager;
class ZEFile;
struct OWMissionProfile;

enum class OWsoundGroupType : uint32_t
{
    ByMaterial = 0,
    Random = 1,
    Single = 2,
};

// A group of an effect bank or of an exclamation file: indexes into its bank's entries.
struct OWsoundGroup
{
    OWsoundGroupType mKind = OWsoundGroupType::Single;
    std::vector<uint32_t> mSamples;
    uint16_t muwSilenceWeight = 0;   // random groups: draws that play nothing
};

// The entries of one bank, addressed by the indexes its groups keep. Entries never move.
using OWcacheData = std::vector<std::unique_ptr<OWSoundCacheEntry>>;
using OWcacheMap = std::map<uint32_t, std::unique_ptr<OWSoundCacheEntry>>;
using OWgroupMap = std::map<uint32_t, std::unique_ptr<OWsoundGroup>>;

enum class OWcacheStatsKind
{
    Effects = 0,
    Sources = 1,
    Exclamations = 2,
    Total = 3,
};

class OWSoundCache
{
public:
    static constexpr uint32_t kMaxEffectID = 65535;
    static constexpr uint32_t kMenuVariants = 2;
    static constexpr uint32_t kMenuGroupShift = 16;
    static constexpr size_t kStatsCount = 4;

    OWSoundCache() = default;
    ~OWSoundCache();
    OWSoundCache(const OWSoundCache&) = delete;
    OWSoundCache& operator=(const OWSoundCache&) = delete;

    // The banks, read once when the engine starts. A missing or damaged bank is fatal.
    void InitializeMenuCache();
    void InitializeFXCache();
    // The exclamation file of every voice that a character, soldier or civilian profile names.
    void InitializeExclamationCache(const OWProfileManager& profiles);
    // One exclamation file per voice; equal voices are read once and voice 0 has none.
    void InitializeExclamationCache(const std::vector<uint32_t>& voices);
    // The ambient source samples of the level.
    void InitializeSoundSourceCache(const std::set<uint32_t>& samples);
    // The mission's loop names for the quiet, alert and fight moods.
    void InitializeMusic(const OWMissionProfile& mission);
    void InitializeMusic(const std::string& quiet, const std::string& alert, const std::string& fight);

    // Lookups; with load, an entry comes back in memory if it can be, and each use extends its life.
    OWSoundCacheEntry* GetFXSample(bool load, uint32_t id, OWmaterial material);
    OWSoundCacheEntry* GetCombatFXSample(bool load, uint32_t id);
    OWSoundCacheEntry* GetSourceSample(bool load, uint32_t id, bool loop);
    OWSoundCacheEntry* GetExclamationSample(bool load, uint32_t id, int variant);
    OWSoundCacheEntry* GetMenuSample(uint32_t id);
    OWSoundCacheEntry* GetSourceCacheEntryForID(uint32_t id);
    bool IsMaterialFX(uint32_t id) const;
    // Kept with the source samples though the game never needs them: the id of an entry (fatal when
    // none has it), unloading one sample, and registering one with its loop flag.
    uint32_t GetIDForSourceCacheEntry(const OWSoundCacheEntry* entry) const;
    void UnloadSourceSample(uint32_t id);
    OWSoundCacheEntry* RegisterSourceSample(uint32_t id, bool loop);

    const std::string& GetQuietMusic(uint16_t index) const;
    const std::string& GetAlertMusic(uint16_t index) const;
    const std::string& GetFightMusic(uint16_t index) const;
    const ZEArray<std::string>& GetMusicList(uint32_t mood) const;

    // Once a frame: samples no channel plays age, and are freed when their life runs out.
    void UpdateCacheState();
    // Frees every loaded sample and keeps every entry.
    void InvalidateCache();
    // Forgets the level's samples and music; with the banks, forgets everything.
    void Flush(bool banks);

    void ResetCacheStats();
    void GetCacheStats(std::array<OWsampleCacheStats, kStatsCount>& stats) const;
    bool AreAllSamplesPresent() const { return mbAllSamplesPresent; }

protected:
    // Registration of one sample, with the start-up check when it is asked for.
    OWSoundCacheEntry* Register(OWSoundCacheEntry& entry);

private:
    void ReadFXBank(const std::string& path, bool menu);
    void ReadExclamationFile(uint32_t voice, const std::string& fileName);
    void RegisterCombatEffects();
    OWSoundCacheEntry* Lookup(OWSoundCacheEntry* entry, bool load, OWsampleCacheStats& stats);
    OWSoundCacheEntry* DrawFromGroup(const OWsoundGroup& group, OWcacheData& entries, bool load,
                                     OWsampleCacheStats& stats);

    OWcacheData mEffectEntries;
    OWgroupMap mEffectGroups;
    OWsampleCacheStats mEffectStats;
    OWcacheMap mCombatEffects;
    OWsampleCacheStats mCombatStats;
    OWcacheMap mSourceSamples;
    OWsampleCacheStats mSourceStats;   // menu samples count here too
    OWcacheData mExclamationEntries;
    OWgroupMap mExclamationGroups;
    OWsampleCacheStats mExclamationStats;
    OWcacheMap mMenuSamples;
    ZEArray<std::string> mQuietMusic;
    ZEArray<std::string> mAlertMusic;
    ZEArray<std::string> mFightMusic;
    bool mbAllSamplesPresent = true;
};
