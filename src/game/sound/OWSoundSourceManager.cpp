/*
 * Owns the level's ambient sources in a vector of slots, filled from the level file or a saved
 * game. Slots may be null, so code that walks them has to check. Loading from the level also
 * gathers the samples the sources need; these must be in the cache before FinalizeSoundSources
 * marks which of them loop.
 */
#include "game/sound/OWSoundSourceManager.h"

#include "game/sound/OWSoundCache.h"
#include "game/sound/OWSoundSource.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr unsigned kLoudVersion = 2;

}   // namespace

OWSoundSourceManager::OWSoundSourceManager(OWSoundCache* cache) : mpCache(cache) {}

OWSoundSourceManager::~OWSoundSourceManager()
{
    Clear();
}

bool OWSoundSourceManager::InitializeSoundSourcesFromProtoStream(ZEFile& file, uint32_t variantMask,
                                                                 std::set<uint32_t>& samples)
{
    Toolbox::ChunkStart(file, "LOUD", kLoudVersion);
    uint16_t count = 0;
    bool succeeded = file.Serialize(count) == ZEFile::kNoError;
    for (uint16_t i = 0; succeeded && i < count; ++i) {
        auto source = std::make_unique<OWSoundSource>();
        succeeded = source->InitializeFromProtoStream(file);
        // The masks need one bit in common: for variant mask 2, a source with mask 6 is kept and
        // one with mask 1 leaves an empty slot. A record that failed to read also ends as an empty
        // slot.
        if (succeeded && (source->mulVariantMask & variantMask) != 0) {
            samples.insert(source->mulSampleID);
            mSources.push_back(std::move(source));
        } else {
            mSources.emplace_back();
        }
    }
    // The chunk is closed after a failed record too, and the sources read before it stay.
    Toolbox::ChunkEnd(file);
    return succeeded;
}

OWSoundSource* OWSoundSourceManager::GetSoundSource(uint16_t index) const
{
    if (index >= mSources.size())
        ZEError(true, __FILE__, __LINE__, "Invalid sound source ID !");
    return mSources[index].get();
}

int OWSoundSourceManager::GetIDForSoundSource(const OWSoundSource* source) const
{
    for (size_t i = 0; i < mSources.size(); ++i) {
        // Empty slots hold null, so without the null test a null source would be found in the
        // first of them.
        if (source != nullptr && mSources[i].get() == source)
            return static_cast<int>(i);
    }
    return -1;
}

// On success and for a source already managed, the caller's pointer comes back null.
bool OWSoundSourceManager::AddSoundSource(std::unique_ptr<OWSoundSource>& source)
{
    if (source == nullptr)
        return false;
    if (GetIDForSoundSource(source.get()) != -1) {
        ZEError(false, __FILE__, __LINE__, "Sound source already managed");
        // The manager owns it already; a second owner must not delete it.
        (void)source.release();
        return false;
    }
    // OWSound::ActivateSoundSource ignores a source that is already active, so a new one must
    // start inactive to be heard.
    source->mbActive = false;
    mSources.push_back(std::move(source));
    return true;
}

// The cache must have an entry for the sample of every source kept, as the result is used
// unchecked. If sources share a sample, the one with the highest index decides whether it loops.
void OWSoundSourceManager::FinalizeSoundSources()
{
    for (const auto& source : mSources) {
        if (source != nullptr)
            mpCache->GetSourceCacheEntryForID(source->mulSampleID)->mubLoop = source->IsLooping() ? 1 : 0;
    }
}

bool OWSoundSourceManager::DeleteSoundSource(OWSoundSource* source)
{
    if (source == nullptr)
        return true;
    const int index = GetIDForSoundSource(source);
    if (index == -1)
        return false;
    // This destroys the source, so pending sounds and channels must have let go of it first, as
    // OWSound::DeleteSoundSource arranges.
    mSources[static_cast<size_t>(index)].reset();
    return true;
}

void OWSoundSourceManager::Clear()
{
    while (!mSources.empty())
        mSources.pop_back();
}

bool OWSoundSourceManager::Serialize(ZEFile& file)
{
    uint16_t count = GetCount();
    ZERecord record(file, "OWSoundSourceManager");
    if (!record.Field(count).Succeeded())
        return false;
    if (!file.IsReading()) {
        for (uint16_t i = 0; i < count; ++i) {
            OWSoundSource* source = mSources[i].get();
            // A used slot is written as its index, the source's record and its sample again; an
            // empty one as kEmptySlot alone.
            uint16_t index = source != nullptr ? i : kEmptySlot;
            if (file.Serialize(index) != ZEFile::kNoError)
                return false;
            if (source != nullptr &&
                (!source->Serialize(file) || file.Serialize(source->mulSampleID) != ZEFile::kNoError))
                return false;
        }
        return true;
    }
    // The slot count is sixteen bits: a table as long as it says is small, and a save that breaks off
    // inside it fails at the slot where it ends.
    Clear();
    mSources.resize(count);
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t index = kEmptySlot;
        if (file.Serialize(index) != ZEFile::kNoError)
            return false;
        if (index == kEmptySlot)
            continue;
        // A slot the save does not have would put the source out of reach, or beyond the array.
        if (index >= count)
            return false;
        auto source = std::make_unique<OWSoundSource>();
        // The source's record has already restored the sample; this copy is read just to reach the
        // next slot.
        uint32_t ignoredSample = 0;
        if (!source->Serialize(file) || file.Serialize(ignoredSample) != ZEFile::kNoError)
            return false;
        mSources[index] = std::move(source);
    }
    return true;
}
