// Writes an effect bank ("FXBK"), as the game's sample cache reads the effect bank and the menu bank:
// groups of sample names under an effect id. A group chooses its sample by the material of the ground
// (one name per material), at random among its names (with a weight of silence), or is a single name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum class SDSoundGroupKind : uint32_t
{
    ByMaterial = 0,
    Random = 1,
    Single = 2,
};

struct SDSoundGroup
{
    SDSoundGroupKind mKind = SDSoundGroupKind::Single;
    uint32_t mulId = 0;   // at most 65535
    uint16_t muwSilenceWeight = 0;
    std::vector<std::string> mNames;   // relative to the bank's folder, with their ".wav"
};

class SDSoundBank
{
public:
    static constexpr uint32_t kLargestId = 65535;

    // An id used twice, one beyond 65535, or a single group that is not one name, is kept as the bank's
    // fault: the game would stop on the first two and misread the third.
    void AddGroup(const SDSoundGroup& group);
    const std::vector<SDSoundGroup>& GetGroups() const { return mGroups; }

    bool Write(const std::filesystem::path& path) const;
    const std::string& GetFault() const { return mstrFault; }

private:
    std::vector<SDSoundGroup> mGroups;
    std::string mstrFault;
};
