/*
 * Writes the sample tables and reads them back through the game's own profile manager, campaign
 * and key configuration, so that the game itself judges them. Each Tables test starts in a
 * temporary folder that SetUp makes the working folder and fills through SDWriteTables. Profiles()
 * then imports the tables on its first call, which also leaves a compiled profile.cpf beside them,
 * and later calls in that test share the same manager. TearDown goes back to the previous folder.
 * The last two tests need no working folder: one compares two writings byte for byte, the other
 * gives bad rows to a table of its own.
 */
#include "sampledata/tables/SDWriteTables.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/profiles/OWSoldierProfile.h"
#include "sampledata/tables/SDCsvTable.h"
#include "sampledata/tables/SDVoices.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Relative, so it names the written tables only while the temporary folder is the working folder,
// between SetUp and TearDown.
constexpr const char* kConfiguration = "Data/Configuration";

// A row that the table must hold.
template <class Profile> const Profile& Row(const Profile* profile)
{
    // A helper that returns a reference cannot use ASSERT, which needs a void function. The
    // exception ends only the current test, which googletest reports as failed, where a null
    // dereference would end the whole program.
    if (profile == nullptr)
        throw std::out_of_range("the table lacks a row");
    return *profile;
}

// The tables written into a temporary folder, which is the working folder, since the game finds its
// data below the working folder.
class Tables : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must be taken before the folder changes, or TearDown would have nothing to go back to.
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
        // A fatal failure here skips the test's body, but TearDown still runs and restores the
        // working folder.
        ASSERT_TRUE(SDWriteTables("Data"));
    }
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    // The import waits for the first call, because it reads what SetUp has written and because
    // some tests never need it. Tests about the compiled file rely on this call as the moment when
    // it appears.
    OWProfileManager& Profiles()
    {
        if (!mpProfiles)
            mpProfiles = std::make_unique<OWProfileManager>(kConfiguration);
        return *mpProfiles;
    }
    // Finds a mission by its two-character id, packed with the first character in the lowest byte:
    // "S1" is 0x53 and 0x31, which gives 0x3153. The casts to uint8_t keep a character above 127
    // from spreading its sign into the upper bytes.
    const OWMissionProfile& Mission(const char* id)
    {
        const uint32_t value = uint32_t(uint8_t(id[0])) | uint32_t(uint8_t(id[1])) << 8;
        return Row(Profiles().GetMission(Profiles().ConvertToMissionIndex(value)));
    }

    // Members are destroyed in reverse order, so the profile manager goes before the folder that
    // its data came from.
    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
    std::unique_ptr<OWProfileManager> mpProfiles;
};

// Unpacks a voice number into four characters, lowest byte first: 0x44434241 becomes "ABCD". A
// zero byte stays in the text as a character, so such a voice would not equal a shorter name.
std::string VoiceText(uint32_t voice)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += static_cast<char>(voice >> (8 * i));
    return text;
}

}   // namespace

TEST_F(Tables, TheGameImportsEveryTableWithoutAWarning)
{
    OWProfileManager& profiles = Profiles();
    // One failure for each warning, so that a single run shows them all.
    for (const std::string& warning : profiles.GetWarnings())
        ADD_FAILURE() << warning;
    EXPECT_EQ(profiles.GetHandToHandWeaponCount(), 5u);
    EXPECT_EQ(profiles.GetShootWeaponCount(), 2u);
    EXPECT_EQ(profiles.GetCharacterCount(), 10u);
    EXPECT_EQ(profiles.GetSoldierCount(), 8u);
    EXPECT_EQ(profiles.GetMissionCount(), 8u);
    EXPECT_EQ(profiles.GetCivilianCount(), 7u);
    EXPECT_TRUE(std::filesystem::exists(std::string(kConfiguration) + "/profile.cpf"));

    EXPECT_EQ(Row(profiles.GetCharacter(0)).key, "TarlenKestrow");
    EXPECT_EQ(Row(profiles.GetCharacter(0)).name, "Tarlen des bois");
    EXPECT_EQ(Row(profiles.GetCharacter(1)).key, "TarlenTown");
    EXPECT_EQ(Row(profiles.GetCharacter(1)).name, "Tarlen des villes");

    // The next start reads the compiled file instead, and finds the same tables.
    const OWProfileManager compiled(kConfiguration);
    EXPECT_EQ(compiled.GetCharacterCount(), profiles.GetCharacterCount());
    EXPECT_EQ(compiled.GetSoldierCount(), profiles.GetSoldierCount());
    EXPECT_EQ(compiled.GetCivilianCount(), profiles.GetCivilianCount());
    EXPECT_EQ(compiled.GetMissionCount(), profiles.GetMissionCount());
    // Checks a link between tables besides the counts: the compiled form must keep the mission's
    // list of characters too.
    EXPECT_EQ(Row(compiled.GetMission(6)).requiredCharacters.size(), 1u);
    EXPECT_EQ(Row(compiled.GetSoldier(7)).name, Row(profiles.GetSoldier(7)).name);
}

TEST_F(Tables, CharactersCoverEveryActionAndNameTheirWeapons)
{
    OWProfileManager& profiles = Profiles();
    // Gathers the actions of all characters together. A single character may lack an action, but
    // the group may not.
    std::set<OWaction> actions;
    for (size_t row = 0; row < profiles.GetCharacterCount(); ++row) {
        const OWCharacterProfile& character = Row(profiles.GetCharacter(int32_t(row)));
        actions.insert(std::begin(character.actions), std::end(character.actions));
        actions.insert(std::begin(character.contextualActions), std::end(character.contextualActions));
        EXPECT_GE(character.handToHandWeaponNumber, 1) << character.key;
        // Weapon numbers count from 1, while the rows fetched by index count from 0. With five
        // hand-to-hand weapons the numbers 1 to 5 are valid; for shooting, 0 stands for no weapon.
        EXPECT_LE(character.handToHandWeaponNumber, int32_t(profiles.GetHandToHandWeaponCount()))
            << character.key;
        EXPECT_LE(character.shootWeaponNumber, int32_t(profiles.GetShootWeaponCount())) << character.key;
        const bool bow =
            std::count(std::begin(character.actions), std::end(character.actions), OWaction::Bow) != 0;
        // Compares two truth values, so it fails both for a bow action without a weapon and for a
        // weapon without the action.
        EXPECT_EQ(character.shootWeaponNumber != 0, bow)
            << character.key << ": a bow goes with the bow action";
        EXPECT_EQ(character.visibilityTown, 100) << character.key;
        EXPECT_EQ(character.visibilityWoods, 100) << character.key;
        EXPECT_EQ(character.point.x, 48) << character.key;
        EXPECT_EQ(character.point.y, 80) << character.key;
    }
    // Steps through the numeric values from Bow to KillOnGround, so a gap in the enumeration
    // between them would be reported as an action that nobody has.
    for (uint32_t action = uint32_t(OWaction::Bow); action <= uint32_t(OWaction::KillOnGround); ++action)
        EXPECT_TRUE(actions.count(OWaction(action))) << "action " << action << " belongs to nobody";
}

TEST_F(Tables, FightersCanReachOneAnother)
{
    OWProfileManager& profiles = Profiles();
    for (size_t row = 0; row < profiles.GetHandToHandWeaponCount(); ++row) {
        const OWHtHWeaponProfile& weapon = Row(profiles.GetHandToHandWeapon(int32_t(row)));
        const uint16_t reach = weapon.GetRange(OWWeaponDistance::Reach);
        const uint16_t combat = weapon.GetRange(OWWeaponDistance::Combat);
        // The distances must be ordered: reach plus a margin of 10, then combat, which the first
        // strike must still cover and which must lie below the distance for entering a fight. A
        // reach of 30, for instance, needs a combat distance of at least 40. The sum is an int, so
        // it cannot wrap as a uint16_t would.
        EXPECT_LE(reach + 10, combat) << "weapon " << row;
        EXPECT_LE(combat, weapon.strikes[0].maximalDistance) << "weapon " << row;
        EXPECT_LT(combat, weapon.GetRange(OWWeaponDistance::EnterFight)) << "weapon " << row;
    }
    EXPECT_TRUE(Row(profiles.GetHandToHandWeapon(3)).hasShield);
    EXPECT_TRUE(Row(profiles.GetHandToHandWeapon(4)).isChargeWeapon);
    for (size_t row = 0; row < profiles.GetSoldierCount(); ++row) {
        const OWSoldierProfile& soldier = Row(profiles.GetSoldier(int32_t(row)));
        EXPECT_GE(soldier.handToHandWeaponNumber, 1) << soldier.key;
        EXPECT_LE(soldier.handToHandWeaponNumber, int32_t(profiles.GetHandToHandWeaponCount()))
            << soldier.key;
        // GetCamp must be true for all soldiers but the one whose key is "Ally".
        EXPECT_EQ(soldier.GetCamp(), soldier.key != "Ally") << soldier.key << ": the camp flag is the enemy";
        EXPECT_EQ(soldier.sizeClass, soldier.IsRider() ? 1 : 0) << soldier.key;
    }
}

TEST_F(Tables, VoicesAreDistinctAndNamedByEveryone)
{
    std::set<std::string> named;
    OWProfileManager& profiles = Profiles();
    for (size_t row = 0; row < profiles.GetCharacterCount(); ++row)
        named.insert(VoiceText(Row(profiles.GetCharacter(int32_t(row))).exclamationId));
    for (size_t row = 0; row < profiles.GetSoldierCount(); ++row)
        named.insert(VoiceText(Row(profiles.GetSoldier(int32_t(row))).exclamationId));
    for (size_t row = 0; row < profiles.GetCivilianCount(); ++row)
        named.insert(VoiceText(Row(profiles.GetCivilian(int32_t(row))).exclamationId));
    // Equality of the sets works both ways: it fails for a voice in use that the list lacks and
    // for a listed voice that nobody uses.
    EXPECT_EQ(named, std::set<std::string>(kSDVoices.begin(), kSDVoices.end()));
    std::set<std::string> groups;
    for (const std::string_view voice : kSDVoices)
        groups.insert(std::string(voice.substr(2)));
    EXPECT_EQ(groups.size(), kSDVoices.size()) << "voices that share their last two characters collide";
}

TEST_F(Tables, TheMissionTableAvoidsTheCampaignsTraps)
{
    OWProfileManager& profiles = Profiles();
    std::set<std::pair<OWmissionLocation, uint16_t>> places;
    int obligatory = 0;
    for (size_t row = 0; row < profiles.GetMissionCount(); ++row) {
        const OWMissionProfile& mission = Row(profiles.GetMission(int32_t(row)));
        EXPECT_EQ(mission.priority, row) << mission.missionName;
        EXPECT_EQ(mission.aresWhenExpired, OWMissionProfile::kAresUnchanged) << mission.missionName;
        EXPECT_EQ(mission.maxRansom, OWMissionProfile::kNoRansomLimit) << mission.missionName;
        EXPECT_EQ(mission.maxGangSize, 99) << mission.missionName;
        EXPECT_EQ(mission.accessChance, 100) << mission.missionName;
        EXPECT_EQ(mission.productionValue, 20) << mission.missionName;
        EXPECT_EQ(mission.greenMusic, "Quiet") << mission.missionName;
        EXPECT_EQ(mission.redMusic, "Fight") << mission.missionName;
        // The insertion reports false when an earlier row already has the same location and
        // priority.
        EXPECT_TRUE(places.insert({mission.location, mission.priority}).second) << mission.missionName;
        // Holds in both directions: a headquarters must lie at Brackfell, and anything at
        // Brackfell must be a headquarters.
        EXPECT_EQ(mission.location == OWmissionLocation::Brackfell,
                  mission.type == OWmissionType::Headquarters)
            << mission.missionName << ": only the camp lies at Brackfell";
        if (mission.type == OWmissionType::Attack || mission.type == OWmissionType::Pseudo) {
            EXPECT_NE(mission.peasantsPerBlazon, 0) << mission.missionName;
        }
        obligatory += mission.isObligatory;
    }
    EXPECT_EQ(obligatory, 1);

    // The rows are looked up by id, so their order here need not follow the table's.
    const struct
    {
        const char* id;
        int won, lost;
        uint16_t maxAge;
    } courses[] = {
        {"HQ", -1, -1, 1000}, {"S1", 1, 0, 1000}, {"A1", -1, -1, 1000}, {"T1", -1, -1, 1000},
        {"DD", 8, 8, 3},      {"H1", -1, -1, 1},  {"HI", 9, 0, 1000},   {"EP", 11, 11, 0},
    };
    for (const auto& c : courses) {
        EXPECT_EQ(Mission(c.id).aresWhenWon, c.won) << c.id;
        EXPECT_EQ(Mission(c.id).aresWhenLost, c.lost) << c.id;
        EXPECT_EQ(Mission(c.id).maxAge, c.maxAge) << c.id;
    }
    // Compares pointers, so the mission must refer to the manager's own character object; an equal
    // copy would fail.
    EXPECT_EQ(Mission("HQ").requiredCharacters,
              std::vector<const OWCharacterProfile*>{profiles.GetCharacter(0)});
    // The shift binds before the or, so this is 0x3153, the same packing as in Mission().
    const uint32_t rescue = 'S' | '1' << 8;
    EXPECT_EQ(Mission("A1").requiredMissions, std::vector<uint32_t>{rescue});
    // The mission names itself as an excluding mission.
    EXPECT_EQ(Mission("S1").excludingMissions, std::vector<uint32_t>{rescue}) << "played once only";
    const OWMissionProfile& assault = Mission("HI");
    EXPECT_TRUE(assault.aresDependent);
    // Only state 8 may admit this mission. That is the value the "DD" row gives for both a win and
    // a loss, while a win here gives 9, where the mission is shut again.
    for (int state = 0; state < 10; ++state)
        EXPECT_EQ(assault.aresAllowed[state], state == 8) << "state " << state;
    EXPECT_EQ(assault.blazonsRequired, 4);
    EXPECT_EQ(Mission("DD").blazonPrice, 50);
    EXPECT_EQ(Mission("DD").missionFile, "Impossible_mission");
}

TEST_F(Tables, KeyPresetsBindTheirCommands)
{
    // file_size throws for a missing file, so absence fails the test as well as a wrong length.
    for (const char* file : {"keyset1.cfg", "keyset2.cfg"})
        EXPECT_EQ(std::filesystem::file_size(std::string(kConfiguration) + "/" + file), 76u) << file;
    // Printable keys are expected as their ASCII codes, such as 49 for 1 and 103 for a small g.
    const struct
    {
        uint16_t preset;
        int command;
        uint16_t key;
    } cases[] = {
        {0, 0, 273},    // scroll up: Up
        {0, 3, 275},    // scroll right: Right
        {0, 4, 270},    // zoom in: keypad +
        {0, 6, 49},     // first portrait: 1
        {0, 17, 304},   // multi-selection: left Shift
        {0, 21, 32},    // start the quick actions: Space
        {0, 27, 282},   // console: F1
        {0, 28, 0},     // the spare entry
        {1, 0, 264},    // scroll up: keypad 8
        {1, 3, 262},    // scroll right: keypad 6
        {1, 12, 103},   // first action: G, as in the first set
    };
    for (const auto& c : cases) {
        const OWKeyConfig keys(c.preset);
        EXPECT_EQ(keys[c.command], c.key) << "preset " << c.preset << ", command " << c.command;
    }
    const OWKeyConfig keys(0);
    // Two commands on one key would collapse into one element and leave the set short. Only the
    // first preset is checked, and only its first RealKeyCount entries.
    std::set<uint16_t> bound(keys.GetKeys(), keys.GetKeys() + OWKeyConfig::RealKeyCount);
    EXPECT_EQ(bound.size(), size_t(OWKeyConfig::RealKeyCount)) << "each command has a key of its own";
}

TEST_F(Tables, WritingTheTablesDropsTheCompiledProfiles)
{
    // Called for its side effect, the compiled file. The assertion below proves that the file was
    // there, since otherwise the final check would pass with nothing dropped.
    Profiles();
    const std::string compiled = std::string(kConfiguration) + "/profile.cpf";
    ASSERT_TRUE(std::filesystem::exists(compiled));
    // If the compiled file outlived this call, the next start would read it in place of the new
    // tables.
    ASSERT_TRUE(SDWriteTables("Data"));
    EXPECT_FALSE(std::filesystem::exists(compiled));
}

TEST_F(Tables, TheCampaignOpensOnTheRescue)
{
    OWCampaign campaign(kConfiguration);
    EXPECT_EQ(campaign.GetMissions().size(), 8u);
    EXPECT_EQ(campaign.GetHub()->mpProfile->missionFile, "Hideout");
    // Asked of a new campaign in which nothing has been played.
    const OWMission* first = campaign.DetermineNextMission();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mpProfile->missionFile, "Rescue") << "the rescue starts at once";
}

TEST(TableFiles, TheSameBytesOnEveryRun)
{
    TemporaryFolder first, second;
    ASSERT_TRUE(SDWriteTables(first.Path()));
    ASSERT_TRUE(SDWriteTables(second.Path()));
    for (const char* file : {"Hand To Hand Weapon.csv", "Shoot Weapon.csv", "characters.csv", "soldiers.csv",
                             "Missions.csv", "civilians.csv", "keyset1.cfg", "keyset2.cfg"}) {
        const std::string name = std::string("Configuration/") + file;
        // Two empty reads would compare equal, so the content is checked first.
        EXPECT_FALSE(first.Read(name).empty()) << name;
        EXPECT_EQ(first.Read(name), second.Read(name)) << name;
    }
}

TEST(CsvTable, RefusesCellsTheReaderWouldSplitOrDrop)
{
    const struct
    {
        const char* what;
        std::vector<std::string> row;
    } cases[] = {
        {"a comma", {"a", "b,c"}},
        {"a semicolon", {"a", "b;c"}},
        {"an empty first cell", {"", "b"}},
        {"a cell of 80 characters", {"a", std::string(80, 'x')}},
        {"more cells than columns", {"a", "b", "c", "d"}},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        // Three columns make the row of four cells one too many.
        SDCsvTable table(3);
        table.AddRow({"key", std::string(79, 'x')});
        table.AddRow(c.row);
        // AddRow only records the fault, and Write must then refuse the table as a whole.
        EXPECT_FALSE(table.GetFault().empty()) << c.what;
        EXPECT_FALSE(table.Write(folder.Path() / "refused.csv")) << c.what;
    }
}
