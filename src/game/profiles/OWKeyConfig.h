// A key binding of a player profile: the key of each of the 28 commands that the player may rebind.
// It is loaded from one of the two preset files of the installation or edited in the key menu, and kept
// in the profile archive. Keys are SDL key codes; 0 is no key.
#pragma once

#include <array>
#include <cstdint>

class ZEFile;

class OWKeyConfig
{
public:
    static constexpr std::uint16_t PresetCount = 2;
    static constexpr std::uint16_t RealKeyCount = 28;
    // One entry past the commands is kept and stored, and used by nothing.
    static constexpr int kStoredKeyCount = RealKeyCount + 1;
    static constexpr const char* kPresetFolder = "Data/Configuration/";
    static constexpr const char* kPresetFiles[PresetCount] = {"keyset1.cfg", "keyset2.cfg"};
    // The preset word holds the number of the preset last loaded plus this.
    static constexpr std::uint16_t kPresetWordOffset = 2;

    // No key for any command, then the preset loaded over them when its file is there.
    explicit OWKeyConfig(std::uint16_t preset = 0);

    std::uint16_t GetKeyCount() const { return RealKeyCount; }
    std::uint16_t* GetKeys() { return mKeys.data(); }
    const std::uint16_t* GetKeys() const { return mKeys.data(); }
    std::uint16_t& operator[](int index) { return mKeys[static_cast<std::size_t>(index)]; }
    std::uint16_t operator[](int index) const { return mKeys[static_cast<std::size_t>(index)]; }
    std::uint16_t GetPresetWord() const { return muwPreset; }

    // The first command bound to the code, -1 when none is.
    int GetKeyIndex(std::uint16_t code) const;

    // Loads a preset file, whose keys are scan codes, and converts them. With write set, stores this
    // binding as it stands into the preset file instead (a tool for making the presets). A file that
    // cannot be opened is reported and leaves the binding as it was.
    void SetToPreset(std::uint16_t preset, bool write);

    // The record in the profile archive and the preset files. The codes are taken as they stand; only a
    // failed signature or preset word fails the record.
    bool Serialize(ZEFile& file);

private:
    std::array<std::uint16_t, kStoredKeyCount> mKeys = {};
    std::uint16_t muwPreset = 0;
};
