// A campaign built the way the game builds it, from profile tables written into a folder of the test's
// own: a few characters and a small mission table that each test describes in rows.
#pragma once

#include "game/campaign/OWCampaign.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CharacterRow
{
    std::string name;
    bool vip = false;
    std::vector<std::string> actions;   // up to three, with their starting amounts
    std::vector<int> ammo;
    std::vector<std::string> contextual;   // up to four
    int shooting = 10;
    int fighting = 20;
};

struct MissionRow
{
    std::string id;   // two characters
    std::string level;
    std::string type = "historical";
    std::string location = "Ostmere";
    bool viaHideout = false;
    int maxAge = 5;
    bool obligatory = false;
    int production = 10;
    int minRansom = 0;
    int maxRansom = 200000;
    std::string required;   // ids parted by hyphens
    std::string excluding;
    int minGang = 0;
    int maxGang = 20;
    int chance = 100;
    int priority = 1;
    bool aresDependent = false;
    std::string aresAllowed = "yyyyyyyyyy";   // y or n for each state 0 to 9
    int aresWon = -1;
    int aresLost = -1;
    int aresExpired = -1;
    int blazonsRequired = 0;
    int blazonsDeducted = 0;
    int blazonPrice = 0;
    int peasantsPerBlazon = 1;
};

// The hideout that every table starts with.
MissionRow Hub();
// The two heroes that the character table must start with, then a few others.
std::vector<CharacterRow> StandardCharacters();

class CampaignFixture
{
public:
    CampaignFixture(const std::vector<CharacterRow>& characters, const std::vector<MissionRow>& missions);

    OWCampaign& Campaign() { return *mpCampaign; }
    OWMission* Mission(const std::string& id);
    const OWCharacterProfile* Character(const std::string& name);
    TemporaryFolder& Folder() { return mFolder; }

    // A file of the folder, written or read through the game's stream.
    std::string Path(const std::string& name) const { return mFolder / name; }
    std::string Bytes(const std::string& name) const { return mFolder.Read(name); }

    static uint32_t IdOf(const std::string& id)
    {
        return static_cast<uint8_t>(id[0]) | static_cast<uint8_t>(id[1]) << 8;
    }

private:
    TemporaryFolder mFolder;
    std::unique_ptr<OWCampaign> mpCampaign;
};

// Little-endian bytes of a number, for hand-made records.
template <class T> std::string LE(T value)
{
    std::string bytes;
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}
inline std::string LE(float value)
{
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    __builtin_memcpy(&bits, &value, sizeof bits);
    return LE(bits);
}
std::string Digest(const std::string& name);
std::string Wide(const std::wstring& text);
std::string Narrow(const std::string& text);
