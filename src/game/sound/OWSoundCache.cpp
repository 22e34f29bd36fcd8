/*
 * Turns the id of an effect, combat sound, ambient source, exclamation or menu sound into its
 * sample, loads that sample on demand and frees it again after a spell without use. The Get
 * methods find the entry, by way of a group where the bank has groups, and pass it to Lookup,
 * which loads it or extends its life and keeps the bank's statistics. UpdateCacheState, meant to
 * run once a frame, takes a step off the life of each idle entry and unloads those that reach 0.
 * An unloaded entry stays registered and can be loaded again; Flush is what destroys entries.
 */
#include "game/sound/OWSoundCache.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/sound/OWSoundRandom.h"
#include "zelibng/base/ZEError.h"

#include <cstdio>

namespace {

// Lives in aging steps: a fresh load, and what each later use adds.
constexpr uint16_t kLoadLife = 400;
// Worth 40 more idle frames to an effect and 100 to an ambient source. The gains add up, so a
// sample used often outlasts one used once.
constexpr uint16_t kHitLife = 200;
// Steps lost each frame, by bank: at 25 frames a second an effect lasts 3.2 s after its last use.
constexpr uint16_t kEffectAging = 5;
// A freshly loaded source sample lasts 200 idle frames, which is 8 s at 25 frames a second.
constexpr uint16_t kSourceAging = 2;
// A fresh load lasts 40 idle frames here, or 1.6 s.
constexpr uint16_t kMenuAging = 10;
constexpr uint32_t kMaterialCount = 9;

// MusicAt returns a reference, so the name it gives for an empty list has to outlive the call.
const std::string kNoMusic;

// The statistics are reset at each level while samples (a menu sound, say) stay loaded, so the byte
// count of a bank can be smaller than the sample that goes: it stops at 0 rather than wrap round.
void Age(OWSoundCacheEntry& entry, uint16_t step, OWsampleCacheStats& stats)
{
    // A playing sample keeps its life, because freeing its chunk would cut the sound off. At life
    // 0 there is nothing left to count down.
    if (entry.muwPlayingCount != 0 || entry.muwTimeToLive == 0)
        return;
    // The life is unsigned, so it is clamped: 3 less a step of 5 would otherwise become 65534 and
    // keep the sample loaded.
    entry.muwTimeToLive = entry.muwTimeToLive < step ? 0 : static_cast<uint16_t>(entry.muwTimeToLive - step);
    // An entry can run out of life with no sample in memory, and then it has no bytes to take off
    // the count.
    if (entry.muwTimeToLive == 0 && entry.IsLoaded()) {
        entry.UnloadSample();
        stats.mulBytes -= std::min(stats.mulBytes, entry.mulSize);
    }
}

// Freeing a chunk stops every channel that plays it, so its count of players goes too: a record that
// the device's reopening forgets must not keep the sample from ever aging again.
void Free(OWSoundCacheEntry& entry, OWsampleCacheStats& stats)
{
    // The test must come before UnloadSample, after which the entry no longer counts as loaded and
    // its bytes would stay in the total.
    if (entry.IsLoaded())
        stats.mulBytes -= std::min(stats.mulBytes, entry.mulSize);
    entry.UnloadSample();
}

// An empty list means that no music was set and yields an empty name without complaint. An index
// past the end of a filled list is reported as an error with the text in `beyond`.
const std::string& MusicAt(const ZEArray<std::string>& list, uint16_t index, const char* beyond)
{
    if (list.Size() == 0)
        return kNoMusic;
    if (index >= list.Size())
        ZEError(true, __FILE__, __LINE__, "%s", beyond);
    return list.Get(index);
}

}   // namespace

OWSoundCache::~OWSoundCache() = default;

// Does nothing but return the entry unless the start-up check is on. The check loads the sample
// with a life of 0 and unloads it at once, because Age passes over entries without life and would
// never free it. The bank's statistics are left out of this.
OWSoundCacheEntry* OWSoundCache::Register(OWSoundCacheEntry& entry)
{
    if (gGlobalOptions.bCheckSoundData) {
        if (entry.LoadSample(0)) {
            entry.UnloadSample();
        } else {
            ZEError(false, __FILE__, __LINE__, "OWSoundCache: Unable to load sample \"%s\" !\n",
                    entry.mstrName.c_str());
            // One sample that fails to load is enough, and later successes do not set the flag
            // back. The start-up check still goes on to the remaining samples.
            mbAllSamplesPresent = false;
        }
    }
    return &entry;
}

void OWSoundCache::InitializeSoundSourceCache(const std::set<uint32_t>& samples)
{
    for (const uint32_t id : samples)
        RegisterSourceSample(id, false);
}

// Creates the entry on the first call for an id; later calls return the same entry and change just
// its loop flag. Id 7 becomes "snd_007.wav" and id 75 "snd_075.ogg".
OWSoundCacheEntry* OWSoundCache::RegisterSourceSample(uint32_t id, bool loop)
{
    auto& slot = mSourceSamples[id];
    if (slot == nullptr) {
        // Two of the level samples were always Ogg files.
        const bool ogg = id == 75 || id == 76;
        char name[32];
        std::snprintf(name, sizeof name, ogg ? "snd_%03u.ogg" : "snd_%03u.wav", id);
        slot = std::make_unique<OWSoundCacheEntry>(name);
        Register(*slot);
    }
    slot->mubLoop = loop ? 1 : 0;
    return slot.get();
}

uint32_t OWSoundCache::GetIDForSourceCacheEntry(const OWSoundCacheEntry* entry) const
{
    for (const auto& [id, candidate] : mSourceSamples) {
        if (candidate.get() == entry)
            return id;
    }
    ZEError(true, __FILE__, __LINE__, "Unable to find ID for cache entry %p !",
            static_cast<const void*>(entry));
    return 0;
}

// Frees the sample even if a channel plays it, and ignores an unknown id. The entry remains, so
// GetSourceSample can load it again.
void OWSoundCache::UnloadSourceSample(uint32_t id)
{
    const auto found = mSourceSamples.find(id);
    if (found != mSourceSamples.end())
        Free(*found->second, mSourceStats);
}

void OWSoundCache::InitializeMusic(const OWMissionProfile& mission)
{
    InitializeMusic(mission.greenMusic, mission.yellowMusic, mission.redMusic);
}

void OWSoundCache::InitializeMusic(const std::string& quiet, const std::string& alert,
                                   const std::string& fight)
{
    const struct
    {
        ZEArray<std::string>& list;
        const std::string& name;
        const char* missing;
    } moods[] = {{mQuietMusic, quiet, "OWSoundCache: missing green music loop"},
                 {mAlertMusic, alert, "OWSoundCache: missing yellow music loop"},
                 {mFightMusic, fight, "OWSoundCache: missing red music loop"}};
    // The table holds references, so the loop changes the member lists themselves although the
    // table is const.
    for (const auto& mood : moods) {
        mood.list.Destroy();
        // The name goes in even when it is empty. Each list therefore holds exactly one name
        // afterwards, and 0 is the one valid index.
        mood.list.InsertLast(mood.name);
        if (gGlobalOptions.bCheckSoundData && mood.name.empty())
            ZEError(false, __FILE__, __LINE__, "%s", mood.missing);
    }
}

// The step shared by the lookups. With load, a sample in memory counts as a hit and gains life,
// and another is read and counted as a load. The entry comes back even when reading fails, so a
// caller must not take a non-null result to mean that the sample is in memory.
OWSoundCacheEntry* OWSoundCache::Lookup(OWSoundCacheEntry* entry, bool load, OWsampleCacheStats& stats)
{
    if (entry == nullptr)
        return nullptr;
    if (load) {
        if (entry->IsLoaded()) {
            ++stats.mulHits;
            entry->muwTimeToLive = static_cast<uint16_t>(entry->muwTimeToLive + kHitLife);
        } else if (entry->LoadSample(kLoadLife)) {
            ++stats.mulLoads;
            stats.mulBytes += entry->mulSize;
        }
        return entry;
    }
    // Without load the caller wants to know about the sample, not to play it. It is read just when
    // its length is still 0, and a sample already in memory gains neither a hit nor life.
    if (entry->mulLength == 0 && !entry->IsLoaded() && entry->LoadSample(kLoadLife)) {
        ++stats.mulLoads;
        stats.mulBytes += entry->mulSize;
    }
    return entry;
}

// Draws one number over the samples and the silence weight together. With 3 samples and a weight
// of 2 there are 5 draws: 0 to 2 pick a sample, while 3 and 4 return null. Callers must therefore
// treat null as a normal outcome, not as a failure.
OWSoundCacheEntry* OWSoundCache::DrawFromGroup(const OWsoundGroup& group, OWcacheData& entries, bool load,
                                               OWsampleCacheStats& stats)
{
    const uint32_t count = static_cast<uint32_t>(group.mSamples.size());
    const uint32_t draws = count + group.muwSilenceWeight;
    if (count == 0 || draws == 0)
        return nullptr;
    const uint32_t index = OWSoundChoice(draws);
    if (index >= count)
        return nullptr;   // silence
    return Lookup(entries[group.mSamples[index]].get(), load, stats);
}

OWSoundCacheEntry* OWSoundCache::GetFXSample(bool load, uint32_t id, OWmaterial material)
{
    const auto found = mEffectGroups.find(id);
    if (found == mEffectGroups.end())
        return nullptr;
    const OWsoundGroup& group = *found->second;
    switch (group.mKind) {
    case OWsoundGroupType::ByMaterial: {
        const auto index = static_cast<uint32_t>(material);
        // A material outside the known range points to wrong data and is reported. One that is
        // merely beyond the samples of this group just has no sound.
        if (index >= kMaterialCount) {
            ZEError(
                false, __FILE__, __LINE__,
                "Warning: Incorrect material type supplied (SFX id %u). Probably due an inccorect edition of "
                "the animation !",
                id);
            return nullptr;
        }
        if (index >= group.mSamples.size())
            return nullptr;
        return Lookup(mEffectEntries[group.mSamples[index]].get(), load, mEffectStats);
    }
    case OWsoundGroupType::Random: return DrawFromGroup(group, mEffectEntries, load, mEffectStats);
    case OWsoundGroupType::Single:
        if (group.mSamples.empty())
            return nullptr;
        return Lookup(mEffectEntries[group.mSamples.front()].get(), load, mEffectStats);
    }
    return nullptr;
}

OWSoundCacheEntry* OWSoundCache::GetCombatFXSample(bool load, uint32_t id)
{
    const auto found = mCombatEffects.find(id);
    return found == mCombatEffects.end() ? nullptr : Lookup(found->second.get(), load, mCombatStats);
}

OWSoundCacheEntry* OWSoundCache::GetSourceSample(bool load, uint32_t id, bool loop)
{
    const auto found = mSourceSamples.find(id);
    if (found == mSourceSamples.end())
        return nullptr;
    // The flag belongs to the entry, not to the request, so the last caller decides for everyone
    // who shares this sample.
    found->second->mubLoop = loop ? 1 : 0;
    return Lookup(found->second.get(), load, mSourceStats);
}

// The id is the upper half of the voice plus the number of the exclamation, as ReadExclamationFile
// builds it. Variant -1 draws one at random; any other value must be an existing index, or the
// call reports it and returns null.
OWSoundCacheEntry* OWSoundCache::GetExclamationSample(bool load, uint32_t id, int variant)
{
    const auto found = mExclamationGroups.find(id);
    if (found == mExclamationGroups.end())
        return nullptr;
    const OWsoundGroup& group = *found->second;
    if (group.mKind != OWsoundGroupType::Random)
        ZEError(true, __FILE__, __LINE__, "Speech groups MUST be random ones !");
    if (variant == -1)
        return DrawFromGroup(group, mExclamationEntries, load, mExclamationStats);
    if (variant < 0 || static_cast<size_t>(variant) >= group.mSamples.size()) {
        ZEError(false, __FILE__, __LINE__, "Trying to get a speech variant that doesn't exists !");
        return nullptr;
    }
    return Lookup(mExclamationEntries[group.mSamples[static_cast<size_t>(variant)]].get(), load,
                  mExclamationStats);
}

// There is no load flag, as the sample is loaded on each request. The key is the menu group times
// 65536 plus the variant.
OWSoundCacheEntry* OWSoundCache::GetMenuSample(uint32_t id)
{
    const auto found = mMenuSamples.find(id);
    return found == mMenuSamples.end() ? nullptr : Lookup(found->second.get(), true, mSourceStats);
}

// Unlike GetSourceSample, this treats an unregistered id as an error, and it touches neither the
// sample, its life nor its loop flag.
OWSoundCacheEntry* OWSoundCache::GetSourceCacheEntryForID(uint32_t id)
{
    const auto found = mSourceSamples.find(id);
    if (found == mSourceSamples.end())
        ZEError(true, __FILE__, __LINE__, "Unable to find cache entry for id %u !", id);
    return found->second.get();
}

bool OWSoundCache::IsMaterialFX(uint32_t id) const
{
    const auto found = mEffectGroups.find(id);
    return found != mEffectGroups.end() && found->second->mKind == OWsoundGroupType::ByMaterial;
}

const std::string& OWSoundCache::GetQuietMusic(uint16_t index) const
{
    return MusicAt(mQuietMusic, index, "Trying to get an non existing music loop for quiet mode");
}

const std::string& OWSoundCache::GetAlertMusic(uint16_t index) const
{
    return MusicAt(mAlertMusic, index, "Trying to get an non existing music loop for alert mode");
}

const std::string& OWSoundCache::GetFightMusic(uint16_t index) const
{
    return MusicAt(mFightMusic, index, "Trying to get an non existing music loop for fight mode");
}

// Any mood other than 1 and 2 gives the quiet list, so an odd value is no error here.
const ZEArray<std::string>& OWSoundCache::GetMusicList(uint32_t mood) const
{
    switch (mood) {
    case 1: return mAlertMusic;
    case 2: return mFightMusic;
    default: return mQuietMusic;
    }
}

// Each bank ages against the same statistics that Lookup added its bytes to. Menu samples
// therefore go with the source statistics but at their own, faster step.
void OWSoundCache::UpdateCacheState()
{
    for (auto& entry : mEffectEntries)
        Age(*entry, kEffectAging, mEffectStats);
    for (auto& [id, entry] : mCombatEffects)
        Age(*entry, kEffectAging, mCombatStats);
    for (auto& entry : mExclamationEntries)
        Age(*entry, kEffectAging, mExclamationStats);
    for (auto& [id, entry] : mSourceSamples)
        Age(*entry, kSourceAging, mSourceStats);
    for (auto& [id, entry] : mMenuSamples)
        Age(*entry, kMenuAging, mSourceStats);
}

// Unlike aging, this ignores lives and players and stops whatever plays the samples. Entries,
// groups and ids stay valid, and the next lookup with load reads the sample again.
void OWSoundCache::InvalidateCache()
{
    for (auto& entry : mEffectEntries)
        Free(*entry, mEffectStats);
    for (auto& [id, entry] : mCombatEffects)
        Free(*entry, mCombatStats);
    for (auto& entry : mExclamationEntries)
        Free(*entry, mExclamationStats);
    for (auto& [id, entry] : mSourceSamples)
        Free(*entry, mSourceStats);
    for (auto& [id, entry] : mMenuSamples)
        Free(*entry, mSourceStats);
}

// Destroys the entries themselves, so pointers handed out by the lookups dangle afterwards and
// channels must have let go of them first. Without `banks`, the effects, combat sounds,
// exclamations and menu sounds survive, though their statistics start from 0 again.
void OWSoundCache::Flush(bool banks)
{
    mSourceSamples.clear();
    mQuietMusic.Destroy();
    mAlertMusic.Destroy();
    mFightMusic.Destroy();
    ResetCacheStats();
    if (!banks)
        return;
    // Groups hold indexes into the entry vectors, so both must go together: a group left behind
    // would point past the end or at another bank's sample.
    mEffectGroups.clear();
    mEffectEntries.clear();
    mCombatEffects.clear();
    mExclamationGroups.clear();
    mExclamationEntries.clear();
    mMenuSamples.clear();
}

void OWSoundCache::ResetCacheStats()
{
    for (OWsampleCacheStats* stats : {&mEffectStats, &mCombatStats, &mSourceStats, &mExclamationStats})
        *stats = OWsampleCacheStats{};
}

void OWSoundCache::GetCacheStats(std::array<OWsampleCacheStats, kStatsCount>& stats) const
{
    stats[static_cast<size_t>(OWcacheStatsKind::Effects)] = mEffectStats;
    stats[static_cast<size_t>(OWcacheStatsKind::Sources)] = mSourceStats;
    stats[static_cast<size_t>(OWcacheStatsKind::Exclamations)] = mExclamationStats;
    OWsampleCacheStats& total = stats[static_cast<size_t>(OWcacheStatsKind::Total)];
    // The sums below only add, so whatever the caller's array held before has to be cleared first.
    total = OWsampleCacheStats{};
    for (const OWsampleCacheStats* part : {&mEffectStats, &mSourceStats, &mExclamationStats}) {
        total.mulHits += part->mulHits;
        total.mulLoads += part->mulLoads;
        total.mulBytes += part->mulBytes;
    }
}
