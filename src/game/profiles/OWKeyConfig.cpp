#include "game/profiles/OWKeyConfig.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEKeyCodes.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include <string>

namespace {

const char* const kRecordName = "OWKeyConfig";
// The signature, the preset word and the codes.
const std::int64_t kRecordBytes = 16 + 2 + 2 * OWKeyConfig::kStoredKeyCount;

std::string PresetPath(std::uint16_t preset)
{
    if (preset >= OWKeyConfig::PresetCount)
        return {};
    return std::string(OWKeyConfig::kPresetFolder) + OWKeyConfig::kPresetFiles[preset];
}

}   // namespace

OWKeyConfig::OWKeyConfig(std::uint16_t preset)
    : muwPreset(static_cast<std::uint16_t>(preset + kPresetWordOffset))
{
    SetToPreset(preset, false);
}

int OWKeyConfig::GetKeyIndex(std::uint16_t code) const
{
    for (int i = 0; i < RealKeyCount; ++i)
        if (mKeys[static_cast<std::size_t>(i)] == code)
            return i;
    return -1;
}

void OWKeyConfig::SetToPreset(std::uint16_t preset, bool write)
{
    const std::string path = PresetPath(preset);
    if (write) {
        ZEFileReplacement replacement(path);
        if (!replacement.IsOpen() || !Serialize(replacement.GetFile()) || !replacement.Commit())
            ZEError(false, __FILE__, __LINE__, "Unable to locate file '%s'", path.c_str());
        return;
    }
    ZEFile file;
    std::string name = path;
    if (path.empty() || file.Open(name, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "Unable to locate file '%s'", path.c_str());
        return;
    }
    // A preset cut short leaves the binding as it was: converting it half read would turn the codes that
    // the file did not hold, keys of this binding already, into other keys as if they were scan codes.
    OWKeyConfig loaded(*this);
    if (!loaded.Serialize(file) || file.Tell() < kRecordBytes)
        return;
    ConvertKeys(loaded.mKeys.data(), kStoredKeyCount);
    mKeys = loaded.mKeys;
    muwPreset = static_cast<std::uint16_t>(preset + kPresetWordOffset);
}

bool OWKeyConfig::Serialize(ZEFile& file)
{
    ZERecord record(file, kRecordName);
    if (!record.Field(muwPreset).Succeeded())
        return false;
    // The codes go as they stand, and a list cut short is not the record's failure: what the file held
    // is taken, the rest keep their codes.
    for (std::uint16_t& key : mKeys)
        static_cast<void>(file.Serialize(key));
    return true;
}
