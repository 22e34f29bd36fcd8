/*
 * Checks the compiled form of the profile tables. One test builds such a file byte by byte, reads
 * it into an empty manager, compares the fields and expects the same bytes when it is written
 * back. The others build managers on a folder: the constructor reads profile.cpf when it is
 * usable, and otherwise imports the text tables and tries to write that file anew. The record
 * builders below spell out the layout, so any change to what Serialize stores has to be made in
 * them too.
 */
#include "ProfileTables.h"

#include "zelibng/files/ZEFile.h"

#include <gmock/gmock.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::string HandToHandRecord()
{
    std::string bytes;
    // Each range holds its own place in the list, so a read that is shifted by one shows up at
    // once: ranges[10] must be 11.
    for (std::uint16_t range = 1; range <= 11; ++range)
        bytes += U16(range);
    bytes += U8(1) + U8(0) + U16(120) + U16(60);
    // Only the first strike has kind 0, a straight one. All ten store side 1, so the first shows
    // that its side is hidden when asked for but still kept for writing back.
    for (int strike = 0; strike < 10; ++strike)
        bytes += I32(2) + U16(5) + U16(6) + U16(7) + U16(8) + I32(strike == 0 ? 0 : 1) + I32(1) + U16(30) +
                 U16(60) + U16(90) + U16(1) + U16(2) + U16(3);
    return bytes;
}

// The chances of one shoot type, distance by distance, the three skills of a distance together.
std::string HitChances(std::uint16_t base)
{
    // Each value tells its own place: base 100, skill 2 and distance 5 give 100 + 20 + 5 = 125.
    // Swapped loops in the reader would therefore be noticed.
    std::string bytes;
    for (std::uint16_t distance = 0; distance < 6; ++distance)
        for (std::uint16_t skill = 0; skill < 3; ++skill)
            bytes += U16(static_cast<std::uint16_t>(base + 10 * skill + distance));
    return bytes;
}

std::string ShootRecord()
{
    // The bases 0 and 100 keep the two shoot types apart. The single byte between them is the flag
    // for the long shot, which belongs to the weapon and not to a type.
    return U16(300) + HitChances(0) + U16(25) + U8(1) + U16(500) + HitChances(100) + U16(35);
}

std::string CharacterRecord(const std::string& name)
{
    // The three actions are stored as pairs of action and ammunition: 1 with 12, 2 with 0 and 4
    // with 6. The reader splits them into two lists of equal length.
    return Text("K") + Text(name) + Text("") + U8(0) + U8(1) + U16(50) + U16(60) + U16(70) + U32(0x6C726174) +
           I32(1) + I32(0) + I32(1) + U16(12) + I32(2) + U16(0) + I32(4) + U16(6) + I32(21) + I32(22) +
           I32(23) + I32(28) + U8(0) + F32(-5) + F32(-6) + F32(15) + F32(16) + U8(1) + F32(48) + F32(80) +
           U16(7) + I32(1) + I32(2) + U16(90) + U16(100);
}

std::string SoldierRecord(std::uint8_t flags)
{
    return Text("S") + Text("Garde") + Text("G") + U16(80) + U16(50) + U16(60) + U16(40) + U16(0) + U8(0) +
           U16(50) + U16(60) + U16(70) + I32(2) + U32(0x64726167) + U16(5) + U8(flags) + U16(50) + U16(6) +
           U16(40) + U16(60) + I32(2) + I32(0) + U8(1) + F32(0) + F32(0) + F32(0) + F32(0) + U8(0) + F32(48) +
           F32(80) + U16(3) + I32(1) + I32(1);
}

// The argument is an index into the character table of the same file. HandMadeFile stores two
// characters, so 0 and 1 are valid, while 2 and -1 make the whole file unusable.
std::string MissionRecord(std::int32_t requiredCharacter)
{
    std::string bytes = U32('H' + 256 * 'I') + Text("Greymarch") + Text("Nowhere") + Text("Assault") +
                        I32(1) + I32(7) + U8(1) + U16(1000) + U8(1) + U16(20) + I32(0) + I32(200000) +
                        I32(2) + U32('H' + 256 * '1') + U32(0x3344) + I32(0) + U16(0) + U16(99) + U16(100) +
                        U16(6) + I32(1) + I32(requiredCharacter) + U8(1);
    // Nine flags are stored with only the last one set, so the flag at index 8 is true; the tenth
    // entry in memory has no byte here and stays false.
    for (int state = 0; state < 9; ++state)
        bytes += U8(state == 8 ? 1 : 0);
    // These bytes are signed: 0xFF is read as -1.
    bytes += U8(9) + U8(0) + U8(0xFF);
    for (std::uint16_t value : {3, 4, 4, 2, 100, 50, 2})
        bytes += U16(value);
    return bytes + Text("g") + Text("y") + Text("r");
}

// Each of the six tables opens with a 32-bit count, in the order hand weapons, shooting weapons,
// characters, soldiers, missions, civilians. The missions come after the characters they refer to
// by index.
std::string HandMadeFile(std::uint8_t soldierFlags, std::int32_t requiredCharacter = 0)
{
    return I32(1) + HandToHandRecord() + I32(1) + ShootRecord() + I32(2) + CharacterRecord("N0") +
           CharacterRecord("N1") + I32(1) + SoldierRecord(soldierFlags) + I32(1) +
           MissionRecord(requiredCharacter) + I32(1) + Text("c1") + Text("c2") + Text("c3") + I32(5) +
           I32(1) + U32(0x6D766963);
}

}   // namespace

class CompiledProfiles : public ProfileTables
{
protected:
    std::string Written(OWProfileManager& manager)
    {
        const std::string path = mFolder / "written.cpf";
        {
            // The block ends the life of the file object before the bytes are read back.
            ZEFile file(path, ZEfileMode::Write);
            EXPECT_TRUE(manager.Serialize(file));
        }
        return mFolder.Read("written.cpf");
    }
    bool ReadInto(OWProfileManager& manager, const std::string& bytes)
    {
        mFolder.Write("handmade.cpf", bytes);
        ZEFile file(mFolder / "handmade.cpf", ZEfileMode::Read);
        return manager.Serialize(file);
    }
};

TEST_F(CompiledProfiles, RecordsMatchTheirByteLayout)
{
    // This manager is given no folder, so all it holds comes from the bytes handed to Serialize.
    OWProfileManager manager;
    ASSERT_TRUE(ReadInto(manager, HandMadeFile(0xC9)));

    const OWHtHWeaponProfile& sword = Deref(manager.GetHandToHandWeapon(0));
    EXPECT_EQ(sword.ranges[10], 11);
    EXPECT_TRUE(sword.isChargeWeapon);
    EXPECT_EQ(sword.shieldWidth, 60);
    EXPECT_EQ(sword.strikes[0].target, OWthrustTarget::Chest);
    EXPECT_EQ(sword.strikes[0].kind, OWthrustKind::Straight);
    EXPECT_EQ(sword.strikes[0].GetDirection(),
              OWWeaponThrustDirection::None);   // a straight strike has no side
    EXPECT_EQ(sword.strikes[1].GetDirection(), OWWeaponThrustDirection::Right);
    EXPECT_EQ(sword.strikes[9].energy, 3);

    const OWBowProfile& bow = Deref(manager.GetShootWeapon(0));
    EXPECT_EQ(bow.shootTypes[0].hitChance[0][0], 0);
    EXPECT_EQ(bow.shootTypes[0].hitChance[2][0], 20);   // skill 100, distance 0: the third value stored
    EXPECT_EQ(bow.shootTypes[0].hitChance[0][1], 1);    // skill 0, distance 20 %: the fourth
    EXPECT_EQ(bow.shootTypes[0].hitChance[1][5], 15);
    EXPECT_EQ(bow.shootTypes[1].hitChance[2][5], 125);
    EXPECT_TRUE(bow.hasLongShot);
    EXPECT_EQ(bow.shootTypes[1].damage, 35);

    const OWCharacterProfile& second = Deref(manager.GetCharacter(1));
    EXPECT_EQ(second.name, "N1");
    EXPECT_EQ(second.index, 1);
    // No field of the record holds 9. The priority goes with the place in the table: index 1 has 9
    // here, and index 3 has 7 in the next test.
    EXPECT_EQ(second.priority, 9);
    EXPECT_THAT(second.actions, ElementsAre(OWaction::Bow, OWaction::Hit, OWaction::Purse));
    EXPECT_THAT(second.ammo, ElementsAre(12, 0, 6));
    EXPECT_EQ(second.contextualActions[3], OWaction::Lockpick);
    EXPECT_EQ(second.zone.GetMax(), ZEGeoPoint2D(15, 16));
    EXPECT_EQ(second.point, ZEGeoPoint2D(48, 80));
    EXPECT_EQ(second.armorMaterial, OWArmorMaterial::Plate);
    EXPECT_EQ(second.visibilityWoods, 90);   // woods before town
    EXPECT_EQ(second.visibilityTown, 100);

    const OWSoldierProfile& soldier = Deref(manager.GetSoldier(0));
    EXPECT_EQ(soldier.rank, OWProfileRank::Knight);
    EXPECT_EQ(soldier.flags.GetBits(), 0x09);   // camp and VIP; the two high bits are dropped
    EXPECT_EQ(soldier.sizeClass, 1);
    // The soldier's four zone numbers are all zero, which counts as no zone.
    EXPECT_FALSE(soldier.zone.IsSomewhere());

    const OWMissionProfile& mission = Deref(manager.GetMission(0));
    EXPECT_EQ(mission.id, 0x4948u);
    EXPECT_EQ(mission.type, OWmissionType::Attack);
    EXPECT_EQ(mission.location, OWmissionLocation::Greymarch);
    // Required missions stay plain ids. Neither of these two belongs to a mission in this file,
    // and both are kept all the same.
    EXPECT_THAT(mission.requiredMissions, ElementsAre('H' + 256u * '1', 0x3344u));
    EXPECT_THAT(mission.excludingMissions, IsEmpty());
    EXPECT_EQ(mission.maxGangSize, 99);
    EXPECT_EQ(mission.priority, 6);
    // The stored index 0 has become a pointer to that character in this manager's own table.
    EXPECT_THAT(mission.requiredCharacters, ElementsAre(manager.GetCharacter(0)));
    EXPECT_THAT(mission.aresAllowed,
                ElementsAre(false, false, false, false, false, false, false, false, true, false));
    EXPECT_EQ(mission.aresWhenWon, 9);
    EXPECT_EQ(mission.aresWhenExpired, -1);
    EXPECT_EQ(mission.minNewPeasants, 3);
    EXPECT_EQ(mission.peasantsPerBlazon, 2);
    EXPECT_EQ(mission.redMusic, "r");

    EXPECT_EQ(Deref(manager.GetCivilian(0)).type, OWcivilianType::Vip);

    // Written back, every byte is where it was read from, the soldier's flags as the byte 9.
    EXPECT_EQ(Written(manager), HandMadeFile(0x09));
}

TEST_F(CompiledProfiles, TheSecondStartReadsWhatTheFirstImported)
{
    // No compiled file exists yet, so this constructor imports the tables and writes one, which
    // the second manager below then finds.
    OWProfileManager imported(Folder());
    ASSERT_TRUE(std::filesystem::exists(CompiledFile()));
    const std::string compiled = mFolder.Read("profile.cpf");
    // Edits of the tables count only once the compiled file is gone.
    Table(OWProfileManager::kCharacterTable, {{"Key"}, {"Other", "Other"}});

    OWProfileManager loaded(Folder());
    EXPECT_EQ(Written(loaded), compiled);
    // The changed table has a single character called "Other", so four characters with the old
    // names prove that it was not read.
    ASSERT_EQ(loaded.GetCharacterCount(), 4u);
    EXPECT_EQ(Deref(loaded.GetCharacter(0)).name, "Tarlen des bois");
    EXPECT_EQ(Deref(loaded.GetCharacter(3)).index, 3);
    EXPECT_EQ(Deref(loaded.GetCharacter(3)).priority, 7);
    EXPECT_EQ(Deref(loaded.GetShootWeapon(0)).shootTypes[0].hitChance[0][5], 40);

    const OWMissionProfile& ambush = Deref(loaded.GetMission(1));
    // The order of the required characters survives the file: index 2 before index 0, not sorted.
    EXPECT_THAT(ambush.requiredCharacters, ElementsAre(loaded.GetCharacter(2), loaded.GetCharacter(0)));
    EXPECT_EQ(ambush.slotCount, 2);
    EXPECT_THAT(ambush.requiredActions, ElementsAre(OWaction::Climb, OWaction::Bow));
    // The compiled file keeps nine ARES flags, and pseudo missions get no start slots from it.
    EXPECT_TRUE(Deref(imported.GetMission(1)).aresAllowed[9]);
    EXPECT_FALSE(ambush.aresAllowed[9]);
    EXPECT_TRUE(ambush.aresAllowed[0]);
    EXPECT_EQ(Deref(imported.GetMission(2)).slotCount, 1);
    EXPECT_EQ(Deref(loaded.GetMission(2)).slotCount, 0);
    EXPECT_THAT(Deref(loaded.GetMission(2)).requiredActions, IsEmpty());
}

TEST_F(CompiledProfiles, ADamagedFileIsReplacedByTheTables)
{
    std::string good;
    {
        // Built only for the file its constructor writes, which each damaged case below must turn
        // back into.
        OWProfileManager imported(Folder());
        good = mFolder.Read("profile.cpf");
    }
    // The file has to end exactly with its last table, so one byte too few and one too many are
    // both refused. The last two cases have a correct layout and fail only on the index of the
    // required character.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut in the last table", good.substr(0, good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"a count larger than the file", I32(0x7FFFFFFF) + good.substr(4)},
        {"a negative count", I32(-1) + good.substr(4)},
        {"empty", ""},
        {"a required character outside its table", HandMadeFile(0, 2)},
        {"no required character", HandMadeFile(0, -1)},
    };
    for (const auto& c : cases) {
        mFolder.Write("profile.cpf", c.bytes);
        OWProfileManager manager(Folder());
        // The hand-made file has two characters and one mission, the tables four of each, so these
        // counts also show that nothing of a refused file is left in the lists.
        EXPECT_EQ(manager.GetCharacterCount(), 4u) << c.what;
        EXPECT_EQ(manager.GetMissionCount(), 4u) << c.what;
        EXPECT_EQ(manager.GetCivilianCount(), 2u) << c.what;
        EXPECT_EQ(Deref(manager.GetMission(2)).slotCount, 1)
            << c.what;   // imported, so the pseudo slots are read
        // The import has replaced the damaged file with the same bytes as the first one.
        EXPECT_EQ(mFolder.Read("profile.cpf"), good) << c.what;
    }
}

TEST_F(CompiledProfiles, AFailedWriteLeavesNoCompiledFile)
{
    // The disk fills up half-way, or the new file cannot even be made.
    std::filesystem::create_symlink("/dev/full", CompiledFile() + ".new");
    {
        // The import itself does not depend on the write: the tables are complete in memory even
        // when they cannot be stored.
        OWProfileManager manager(Folder());
        EXPECT_EQ(manager.GetCharacterCount(), 4u);
        EXPECT_EQ(manager.GetMissionCount(), 4u);
    }
    // The data goes to the ".new" file first, so a failed write leaves nothing under the final
    // name that a later start might read.
    EXPECT_FALSE(std::filesystem::exists(CompiledFile()));
    EXPECT_FALSE(std::filesystem::is_symlink(CompiledFile() + ".new"));

    // A directory under this name cannot be opened as a file, so this time the write fails at its
    // start. The link from before must be gone by now, or the name would be taken.
    std::filesystem::create_directory(CompiledFile() + ".new");
    {
        OWProfileManager manager(Folder());
        EXPECT_EQ(manager.GetCivilianCount(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(CompiledFile()));
}
