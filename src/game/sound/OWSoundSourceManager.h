// The ambient sources of the running level, by index: the index is what scripts, carts and saved
// games know a source by, so a removed source leaves its slot empty and later indexes stay.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class OWSoundCache;
class OWSoundSource;
class ZEFile;

class OWSoundSourceManager
{
public:
    static constexpr uint16_t kEmptySlot = 0xFFFF;

    explicit OWSoundSourceManager(OWSoundCache* cache);
    ~OWSoundSourceManager();
    OWSoundSourceManager(const OWSoundSourceManager&) = delete;
    OWSoundSourceManager& operator=(const OWSoundSourceManager&) = delete;

    // The "LOUD" chunk of the proto-level. Sources of other level variants leave empty slots; the
    // samples of those kept join the set.
    bool InitializeSoundSourcesFromProtoStream(ZEFile& file, uint32_t variantMask,
                                               std::set<uint32_t>& samples);

    uint16_t GetCount() const { return static_cast<uint16_t>(mSources.size()); }
    // Possibly none; an index beyond the slots is fatal.
    OWSoundSource* GetSoundSource(uint16_t index) const;
    int GetIDForSoundSource(const OWSoundSource* source) const;

    // Takes the source inactive into a new slot; false for a source already managed.
    bool AddSoundSource(std::unique_ptr<OWSoundSource>& source);
    // Once the level's samples are registered: each kept source's sample loops when the source does.
    void FinalizeSoundSources();
    // True for none; false for a source that is not managed.
    bool DeleteSoundSource(OWSoundSource* source);
    void Clear();

    bool Serialize(ZEFile& file);

private:
    OWSoundCache* mpCache;   // not owned
    std::vector<std::unique_ptr<OWSoundSource>> mSources;
};
