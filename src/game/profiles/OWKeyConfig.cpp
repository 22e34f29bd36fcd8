#include "game/profiles/OWKeyConfig.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEKeyCodes.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include <SDL_keysym.h>

#include <string>

namespace {

const char* const kRecordName = "OWKeyConfig";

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
    // A short preset leaves the binding as it was rather than half loaded.
    OWKeyConfig loaded(*this);
    if (!loaded.Serialize(file))
        return;
    ConvertKeys(loaded.mKeys.data(), kStoredKeyCount);
    mKeys = loaded.mKeys;
    muwPreset = static_cast<std::uint16_t>(preset + kPresetWordOffset);
}

bool OWKeyConfig::Serialize(ZEFile& file)
{
    ZERecord record(file, kRecordName);
    record.Field(muwPreset);
    for (std::uint16_t& key : mKeys)
        record.Field(key);
    if (!record.Succeeded())
        return false;
    if (file.IsReading())
        for (std::uint16_t& key : mKeys)
            if (key >= SDLK_LAST)
                key = 0;
    return true;
}
