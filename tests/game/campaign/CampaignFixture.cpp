/*
 * Turns rows of characters and missions into the comma-separated tables that a campaign loads,
 * writes them into the fixture's folder and builds the campaign from there. Fields that a row does
 * not offer get fixed values. The helpers at the end make the bytes of digests and length-prefixed
 * texts for hand-made records.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/profiles/OWProfileManager.h"
#include "zelibng/files/ToolboxSignatures.h"

#include <sstream>

namespace {

std::string YesNo(bool value)
{
    return value ? "yes" : "no";
}

// The columns are found by position, so short lists are padded and longer ones cut to three
// actions and four contextual ones. Paysan B, with one action, gives "hit,0,none,0,none,0".
std::string CharacterLine(const CharacterRow& row)
{
    std::ostringstream line;
    line << row.name << "Key," << row.name << ",none," << YesNo(row.vip) << "," << row.shooting << ","
         << row.fighting << ",50,NONE,1,0";
    for (size_t i = 0; i < 3; ++i)
        line << "," << (i < row.actions.size() ? row.actions[i] : "none") << ","
             << (i < row.ammo.size() ? row.ammo[i] : 0);
    for (size_t i = 0; i < 4; ++i)
        line << "," << (i < row.contextual.size() ? row.contextual[i] : "none");
    line << ",1,0,0,10,10,0,0,5,wood,leather,100,100\n";
    return line.str();
}

// The level also supplies the file and name columns: Brackfell gives Brackfell, BrackfellFile and
// BrackfellName.
std::string MissionLine(const MissionRow& row)
{
    std::ostringstream line;
    line << row.id << "," << row.level << "," << row.level << "File," << row.level << "Name," << row.type
         << "," << row.location << "," << YesNo(row.viaHideout) << "," << row.maxAge << ","
         << YesNo(row.obligatory) << "," << row.production << ",notes," << row.minRansom << ","
         << row.maxRansom << "," << row.required << "," << row.excluding << "," << row.minGang << ","
         << row.maxGang << "," << row.chance << "," << row.priority << ",," << YesNo(row.aresDependent);
    // One column for each letter, with anything but y read as no. The string needs its ten
    // letters, or all columns after it shift.
    for (char allowed : row.aresAllowed)
        line << "," << YesNo(allowed == 'y');
    line << "," << row.aresWon << "," << row.aresLost << "," << row.aresExpired << ",0,0,"
         << row.blazonsRequired << "," << row.blazonsDeducted << "," << row.blazonPrice << ",0,"
         << row.peasantsPerBlazon << ",green,yellow,red\n";
    return line.str();
}

}   // namespace

MissionRow Hub()
{
    MissionRow hub;
    hub.id = "HB";
    hub.level = "Brackfell";
    hub.location = "Brackfell";
    hub.maxAge = 1000;
    return hub;
}

std::vector<CharacterRow> StandardCharacters()
{
    return {
        {"Tarlen des bois", true, {"bow", "hit"}, {12, 0}, {"climb", "jump"}},
        {"Tarlen des villes", true, {"purse", "hit"}, {6, 0}, {"climb"}},
        {"Bramlet", true, {"hit hard", "eat"}, {0, 6}, {"bramlet carry", "tie"}},
        {"Paysan A", false, {"stone", "eat", "guzzle"}, {12, 6, 7}, {"search"}},
        {"Paysan B", false, {"hit"}, {0}, {"farmer carry"}},
    };
}

CampaignFixture::CampaignFixture(const std::vector<CharacterRow>& characters,
                                 const std::vector<MissionRow>& missions)
{
    // One heading line here, but two in the mission table below.
    std::string table = "key,name\n";
    for (const CharacterRow& row : characters)
        table += CharacterLine(row);
    mFolder.Write("Configuration/characters.csv", table);
    std::string missionTable = "id,level\nid,level\n";
    for (const MissionRow& row : missions)
        missionTable += MissionLine(row);
    mFolder.Write("Configuration/Missions.csv", missionTable);
    // The other tables hold only filler lines, as the rows describe nothing but characters and
    // missions.
    mFolder.Write("Configuration/Hand To Hand Weapon.csv", "a\nb\nc\n");
    mFolder.Write("Configuration/Shoot Weapon.csv", "a\nb\n");
    mFolder.Write("Configuration/soldiers.csv", "a\n");
    mFolder.Write("Configuration/civilians.csv", "a\n");
    // Comes last, because the campaign is given the folder and its tables have to be there by
    // then.
    mpCampaign = std::make_unique<OWCampaign>(mFolder / "Configuration");
}

// The id needs two characters, which become the low and the high byte: "HB" is 0x4248.
OWMission* CampaignFixture::Mission(const std::string& id)
{
    return mpCampaign->GetMission(IdOf(id));
}

const OWCharacterProfile* CampaignFixture::Character(const std::string& name)
{
    return mpCampaign->GetProfileManager().GetCharacterProfile(name);
}

// Gives the raw digest bytes, not hex text. Building from iterators keeps zero bytes that a C
// string would end at.
std::string Digest(const std::string& name)
{
    const auto raw = Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(name.c_str())).raw_digest();
    return std::string(raw.begin(), raw.end());
}

// A two-byte count, then two bytes for each character: "Bo" becomes 02 00 42 00 6F 00. The cast
// drops whatever a wchar_t holds above 16 bits.
std::string Wide(const std::wstring& text)
{
    std::string bytes = LE(static_cast<uint16_t>(text.size()));
    for (wchar_t c : text)
        bytes += LE(static_cast<uint16_t>(c));
    return bytes;
}

// The same count, but one byte for each character: "Bo" becomes 02 00 42 6F. A text longer than
// 65535 would wrap the count.
std::string Narrow(const std::string& text)
{
    return LE(static_cast<uint16_t>(text.size())) + text;
}
