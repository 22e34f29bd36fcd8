/*
 * Imports weapon, character, soldier, civilian and mission tables from files and compares the
 * resulting profiles with known cells. The tables are read in the manager's constructor, so a test
 * that rewrites or removes one has to do so before it makes the manager. Import problems fall into
 * two groups: unknown keywords and surplus cells leave a warning and a default value, while a
 * missing table ends the program. Missions point at characters and also take data from their own
 * mission files, so their checks depend on more than the mission table.
 */
#include "ProfileTables.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

class ProfileImport : public ProfileTables
{};

TEST_F(ProfileImport, WeaponTables)
{
    OWProfileManager manager(Folder());
    ASSERT_EQ(manager.GetHandToHandWeaponCount(), 2u);
    const OWHtHWeaponProfile& sword = Deref(manager.GetHandToHandWeapon(0));
    EXPECT_EQ(sword.GetRange(OWWeaponDistance::Default), 1);
    EXPECT_EQ(sword.GetRange(OWWeaponDistance::ArrowBlock), 11);
    EXPECT_FALSE(sword.isChargeWeapon);
    EXPECT_TRUE(sword.hasShield);
    EXPECT_EQ(sword.shieldHeight, 120);
    EXPECT_EQ(sword.shieldWidth, 60);
    const OWStrikeProfile& a = sword.GetStrike(OWswordStrike::A);
    EXPECT_EQ(a.target, OWthrustTarget::Chest);
    EXPECT_EQ(a.stunningEffect, 5);
    EXPECT_EQ(a.maximalDistance, 8);
    EXPECT_EQ(a.kind, OWthrustKind::Lateral);
    EXPECT_EQ(a.GetDirection(), OWWeaponThrustDirection::Right);
    // The sign is dropped on import: the cell's -30 is kept as 30.
    EXPECT_EQ(a.initialAngle, 30);   // written -30
    EXPECT_EQ(a.rotationAngle, 90);
    EXPECT_EQ(a.energy, 3);
    EXPECT_EQ(sword.GetStrike(OWswordStrike::Charge).target, OWthrustTarget::Throat);

    // A row of two cells: the rest keeps its initial values.
    const OWHtHWeaponProfile& staff = Deref(manager.GetHandToHandWeapon(1));
    // With two cells in the row, 41 is the last value it supplies, and ranges[2] is the first
    // entry left at its initial value.
    EXPECT_EQ(staff.ranges[1], 41);
    EXPECT_EQ(staff.ranges[2], 0);
    EXPECT_EQ(staff.strikes[3].kind, OWthrustKind::Straight);

    ASSERT_EQ(manager.GetShootWeaponCount(), 1u);
    const OWBowProfile& bow = Deref(manager.GetShootWeapon(0));
    const auto& direct = bow.Get(OWBowShootType::Direct);
    const auto& arcing = bow.Get(OWBowShootType::Arcing);
    EXPECT_EQ(direct.range, 300);
    EXPECT_EQ(direct.hitChance[0][5], 40);   // written -40
    // The sample chances count along rows of six, so [1][0] is 6 * 1 + 0 = 6 and [2][5] is 6 * 2 +
    // 5 = 17. The arcing ones start at 100, which makes the last 117. Swapped indexes or a wrong
    // row length would show at once.
    EXPECT_EQ(direct.hitChance[1][0], 6);
    EXPECT_EQ(direct.hitChance[2][5], 17);
    EXPECT_EQ(direct.damage, 25);
    EXPECT_TRUE(bow.hasLongShot);
    EXPECT_EQ(arcing.range, 500);
    EXPECT_EQ(arcing.hitChance[0][0], 100);
    EXPECT_EQ(arcing.hitChance[2][5], 117);
    EXPECT_EQ(arcing.damage, 35);
    // The larger of the two ranges counts, here 500 from the arcing shot against 300 from the
    // direct one.
    EXPECT_EQ(bow.GetMaximalRange(), 500);
    // The table fills two shoot types; the third entry keeps range 0.
    EXPECT_EQ(bow.shootTypes[2].range, 0);
}

TEST_F(ProfileImport, CharacterTable)
{
    OWProfileManager manager(Folder());
    ASSERT_EQ(manager.GetCharacterCount(), 4u);
    const OWCharacterProfile& hero = Deref(manager.GetCharacter(0));
    EXPECT_EQ(hero.key, "TarlenKestrow");
    EXPECT_EQ(hero.name, "Tarlen des bois");
    EXPECT_FALSE(hero.hasAlternateSprite);
    EXPECT_TRUE(hero.isVIP);
    EXPECT_EQ(hero.shootingAbility, 50);
    EXPECT_EQ(hero.fightingAbility, 60);
    EXPECT_EQ(hero.endurance, 70);
    EXPECT_EQ(hero.exclamationId, 0x6C726174u);
    EXPECT_EQ(hero.handToHandWeaponNumber, 1);
    EXPECT_THAT(hero.actions, ElementsAre(OWaction::Bow, OWaction::Hit, OWaction::Purse));
    // The ammunition list has an entry for each of the three actions above, 0 included, so the
    // positions in both lists stay aligned.
    EXPECT_THAT(hero.ammo, ElementsAre(12, 0, 6));
    EXPECT_THAT(hero.contextualActions,
                ElementsAre(OWaction::Climb, OWaction::Jump, OWaction::Search, OWaction::Lockpick));
    EXPECT_TRUE(hero.HasContextualAction(OWaction::Jump));
    EXPECT_FALSE(hero.HasContextualAction(OWaction::Tie));
    ASSERT_TRUE(hero.zone.IsSomewhere());
    EXPECT_EQ(hero.zone.GetMin(), ZEGeoPoint2D(-5, -6));
    EXPECT_EQ(hero.zone.GetMax(), ZEGeoPoint2D(15, 16));
    EXPECT_EQ(hero.point, ZEGeoPoint2D(48, 80));
    EXPECT_EQ(hero.concussionHealingSpeed, 7);
    EXPECT_EQ(hero.weaponMaterial, OWWeaponMaterial::Steel);
    EXPECT_EQ(hero.armorMaterial, OWArmorMaterial::Plate);
    EXPECT_EQ(hero.visibilityWoods, 90);
    EXPECT_EQ(hero.visibilityTown, 100);
    EXPECT_EQ(hero.index, 0);
    // Priority is 10 minus the position in the table: 10 for the hero at 0, and 7 for the peasant
    // at 3.
    EXPECT_EQ(hero.priority, 10);

    // Four cells only: the names and flags, every number 0 and no box.
    const OWCharacterProfile& peasant = Deref(manager.GetCharacter(3));
    EXPECT_EQ(peasant.name, "Paysan A");
    EXPECT_EQ(peasant.alternateSprite, "alt");
    EXPECT_TRUE(peasant.hasAlternateSprite);
    EXPECT_FALSE(peasant.isVIP);
    EXPECT_EQ(peasant.endurance, 0);
    EXPECT_EQ(peasant.actions[0], OWaction::None);
    EXPECT_FALSE(peasant.zone.IsSomewhere());
    EXPECT_EQ(peasant.index, 3);
    EXPECT_EQ(peasant.priority, 7);
    EXPECT_TRUE(Deref(manager.GetCharacter(2)).isVIP);   // "Yes"
}

// The priority is an unsigned 16-bit value computed as 10 minus the position. Position 10 gives 0,
// position 11 gives -1, which is stored as 65535, and position 12 gives 65534. From the twelfth
// character on, a profile therefore compares higher than the hero's 10.
TEST_F(ProfileImport, PrioritiesWrapInSixteenBitsFromTheTwelfthCharacter)
{
    // The first row is the heading and yields no profile, so the thirteen rows added below get
    // positions 0 to 12.
    Rows rows = {{"Key"}};
    for (int i = 0; i < 13; ++i)
        rows.push_back({std::to_string(100 + i), std::to_string(200 + i)});
    // Replaces the fixture's character table, which works only because the manager is made
    // afterwards.
    Table(OWProfileManager::kCharacterTable, rows);
    OWProfileManager manager(Folder());
    EXPECT_EQ(Deref(manager.GetCharacter(10)).priority, 0);
    EXPECT_EQ(Deref(manager.GetCharacter(11)).priority, 65535);
    EXPECT_EQ(Deref(manager.GetCharacter(12)).priority, 65534);
    EXPECT_GT(Deref(manager.GetCharacter(11)).priority, Deref(manager.GetCharacter(0)).priority);
}

TEST_F(ProfileImport, SoldierAndCivilianTables)
{
    OWProfileManager manager(Folder());
    ASSERT_EQ(manager.GetSoldierCount(), 2u);
    const OWSoldierProfile& guard = Deref(manager.GetSoldier(0));
    EXPECT_EQ(guard.thirdName, "G");
    EXPECT_EQ(guard.lifePoints, 80);
    EXPECT_EQ(guard.intelligence, 50);
    EXPECT_EQ(guard.questionValue, 40);
    EXPECT_FALSE(guard.combatPositions);
    EXPECT_EQ(guard.rank, OWProfileRank::Soldier);
    EXPECT_EQ(guard.exclamationId, 0x64726167u);
    EXPECT_EQ(guard.moveValue, 5);
    // Three separate bits make 0x29; the getters below read single properties out of this one
    // value.
    EXPECT_EQ(guard.flags.GetBits(), 0x01 | 0x08 | 0x20);
    EXPECT_TRUE(guard.GetCamp());
    EXPECT_TRUE(guard.IsVIP());
    EXPECT_FALSE(guard.IsRider());
    EXPECT_EQ(guard.moneyFightValue, 50);
    EXPECT_EQ(guard.chaseValue, 6);
    EXPECT_EQ(guard.executeValue, 40);
    EXPECT_EQ(guard.eventValue, 60);
    // Weapon numbers count from one: 2 means the hand-to-hand weapon at position 1, and 0 in the
    // next field means that the guard has no bow.
    EXPECT_EQ(guard.handToHandWeaponNumber, 2);
    EXPECT_EQ(guard.shootWeaponNumber, 0);
    EXPECT_TRUE(guard.zone.IsSomewhere());   // empty cells still mark the box
    EXPECT_EQ(guard.point, ZEGeoPoint2D(48, 80));
    EXPECT_EQ(guard.concussionHealingSpeed, 3);
    EXPECT_EQ(guard.armorMaterial, OWArmorMaterial::Chainmail);

    const OWSoldierProfile& knight = Deref(manager.GetSoldier(1));
    // Rank keywords are matched whatever their case.
    EXPECT_EQ(knight.rank, OWProfileRank::Knight);   // written in capitals
    EXPECT_EQ(knight.exclamationId, 0u);
    EXPECT_TRUE(knight.combatPositions);
    EXPECT_TRUE(knight.IsHeavy());
    EXPECT_FALSE(knight.IsRider());
    EXPECT_FALSE(knight.zone.IsSomewhere());

    ASSERT_EQ(manager.GetCivilianCount(), 2u);
    EXPECT_EQ(Deref(manager.GetCivilian(0)).attitude, OWattitude::Friendly);
    EXPECT_EQ(Deref(manager.GetCivilian(0)).exclamationId, 0x6D766963u);
    EXPECT_EQ(Deref(manager.GetCivilian(1)).type, OWcivilianType::Child);
    EXPECT_EQ(Deref(manager.GetCivilian(1)).attitude, OWattitude::Hostile);
}

// Puts one bad keyword or surplus cell after another into the tables and expects the import to go
// on, with a default in the field and a warning in the list. The tables are spoilt together, so
// the expected list also fixes the order of import: weapons, characters, soldiers, missions,
// civilians. Characters have to precede missions, whose required characters are pointers into the
// character table.
TEST_F(ProfileImport, UnknownKeywordsAndExtraCellsWarnAndTakeTheirDefaults)
{
    std::vector<std::string> weapon = HandToHandRows()[3];
    // Cells added by the resize hold "0". The last index becomes 145, and that surplus cell causes
    // the out of bound warning.
    weapon.resize(146, "0");
    // Strikes start at column 15 and take 13 cells each, with the target first and the kind five
    // cells later. Column 20 is thus the first strike's kind, and column 28 the second strike's
    // target.
    weapon[15] = "foot";
    weapon[15 + 5] = "spin";
    // A valid keyword in the second strike shows that a bad one in the first does not upset the
    // cells after it.
    weapon[15 + 13] = "legs";
    Table(OWProfileManager::kHandToHandWeaponTable, {{"a"}, {"b"}, {"c"}, weapon});
    // All 45 cells hold 9, and the expected list has no warning for this table.
    Table(OWProfileManager::kShootWeaponTable, {{"a"}, {"b"}, std::vector<std::string>(45, "9")});
    std::vector<std::string> character = CharacterRows()[1];
    character.push_back("extra");
    character[10] = "fly";
    character[28] = "gold";
    character[29] = "silk";
    // A row whose first cell is empty is dropped before the rows are counted.
    Table(OWProfileManager::kCharacterTable, {{"Key"}, {"", "ghost"}, character});
    std::vector<std::string> soldier = SoldierRows()[1];
    soldier.push_back("extra");
    Table(OWProfileManager::kSoldierTable, {{"Key"}, soldier});
    Table(OWProfileManager::kCivilianTable, {{"Key"}, {"c", "c", "c", "alien", "grumpy", "x", "extra"}});
    std::vector<std::string> mission(45, "");
    // One character is too short for a mission id. It draws a warning, yet the id is still built
    // from what is there: 'H' alone gives 72.
    mission[0] = "H";
    mission[4] = "raid";
    mission[5] = "Atlantis";
    // The row has 45 cells, so index 44 is the surplus one.
    mission[44] = "extra";
    Table(OWProfileManager::kMissionTable, {{"a"}, {"b"}, mission});

    OWProfileManager manager(Folder());
    // Places are given as (row, column), both from zero and with the heading rows counted: the
    // first weapon is row 3, the first mission row 2 and the first character row 1. The character
    // stays at row 1 although a ghost row stood before it, since that row was dropped before
    // counting. ElementsAre also checks order and number, so one extra warning fails the test.
    EXPECT_THAT(
        manager.GetWarnings(),
        ElementsAre(
            "In weapon profile at (3,15) : target of thrust not recognized (foot), defaulting to HEAD\n",
            "In weapon profile at (3,20) : kind of thrust not recognized (spin) defaulting to straight\n",
            "In Weapon Profile: column out of bound at line 3\n",
            "In character profile at (1,10) : action not recognized (fly) defaulting to none\n",
            "In profile at (1,28) : type of weapon material not recognized (gold), defaulting to WOOD\n",
            "In profile at (1,29) : type of armor material not recognized (silk), defaulting to LEATHER\n",
            "In Character Profile: column out of bound at line 1\n",
            "In Soldier Profile: column out of bound at line 1\n",
            "In mission profile at (2,0) : illegal mission ID\n",
            "In mission profile at (2,4) : mission type not recognized (raid) defaulting to none\n",
            "In mission profile at (2,5) : mission location not recognized (Atlantis) defaulting to none\n",
            "In Mission Profile: column out of bound at line 2\n",
            "In civilian profile at (1,3) : type of civilian not recognized (alien), defaulting to "
            "CIVILIAN_MAN\n",
            "In civilian profile at (1,4) : unknow attitude descriptor (grumpy), defaulting to friendly\n",
            "In Civilian Profile: column out of bound at line 1\n"));
    EXPECT_EQ(Deref(manager.GetHandToHandWeapon(0)).strikes[0].target, OWthrustTarget::Head);
    EXPECT_EQ(Deref(manager.GetHandToHandWeapon(0)).strikes[1].target, OWthrustTarget::Legs);
    EXPECT_EQ(Deref(manager.GetShootWeapon(0)).shootTypes[1].damage, 9);
    ASSERT_EQ(manager.GetCharacterCount(), 1u);
    EXPECT_EQ(Deref(manager.GetCharacter(0)).actions[0], OWaction::None);
    EXPECT_EQ(Deref(manager.GetCharacter(0)).weaponMaterial, OWWeaponMaterial::Wood);
    EXPECT_EQ(Deref(manager.GetMission(0)).id, 72u);
    EXPECT_EQ(Deref(manager.GetMission(0)).type, OWmissionType::None);
    EXPECT_EQ(Deref(manager.GetMission(0)).location, OWmissionLocation::None);
    EXPECT_EQ(Deref(manager.GetCivilian(0)).attitude, OWattitude::Friendly);
}

TEST_F(ProfileImport, MissionTable)
{
    OWProfileManager manager(Folder());
    ASSERT_EQ(manager.GetMissionCount(), 4u);
    const OWMissionProfile& ambush = Deref(manager.GetMission(1));
    // An id packs two characters into a number, the first in the low byte: "A1" is 65 + 256 * 49 =
    // 12609.
    EXPECT_EQ(ambush.id, 'A' + 256u * '1');
    EXPECT_EQ(ambush.levelName, "Brackfell");
    EXPECT_EQ(ambush.missionFile, "Ambush");
    EXPECT_EQ(ambush.type, OWmissionType::Ambush);
    EXPECT_EQ(ambush.location, OWmissionLocation::Cross1);
    EXPECT_TRUE(ambush.viaHideout);
    EXPECT_EQ(ambush.maxAge, 1000);
    EXPECT_TRUE(ambush.isObligatory);
    EXPECT_EQ(ambush.productionValue, 20);
    EXPECT_EQ(ambush.minRansom, 10);
    EXPECT_EQ(ambush.maxRansom, 5000);
    // List cells hold several ids separated by hyphens, and the order of the cell is kept.
    EXPECT_THAT(ambush.requiredMissions, ElementsAre('H' + 256u * 'Q', 'S' + 256u * '1'));
    EXPECT_THAT(ambush.excludingMissions, ElementsAre('A' + 256u * '1'));
    EXPECT_EQ(ambush.minGangSize, 1);
    EXPECT_EQ(ambush.maxGangSize, 6);
    EXPECT_EQ(ambush.accessChance, 100);
    EXPECT_EQ(ambush.priority, 2);
    // Names are found whatever their case.
    EXPECT_THAT(ambush.requiredCharacters, ElementsAre(manager.GetCharacter(2), manager.GetCharacter(0)));
    EXPECT_FALSE(ambush.aresDependent);
    // Ten flags, one per position; here only the first and the last are set.
    EXPECT_THAT(ambush.aresAllowed,
                ElementsAre(true, false, false, false, false, false, false, false, false, true));
    EXPECT_EQ(ambush.aresWhenWon, -1);
    EXPECT_EQ(ambush.aresWhenLost, -1);
    EXPECT_EQ(ambush.aresWhenExpired, -1);
    EXPECT_EQ(ambush.minNewPeasants, 1);
    EXPECT_EQ(ambush.maxNewPeasants, 3);
    EXPECT_EQ(ambush.blazonsRequired, 3);
    EXPECT_EQ(ambush.blazonPrice, 50);
    EXPECT_EQ(ambush.blazonPriceRise, 25);
    EXPECT_EQ(ambush.peasantsPerBlazon, 1);
    EXPECT_EQ(ambush.greenMusic, "green");
    EXPECT_EQ(ambush.redMusic, "red");
    // The slot count and the required actions come from the mission file that the row names, not
    // from the table itself.
    EXPECT_EQ(ambush.slotCount, 2);
    EXPECT_THAT(ambush.requiredActions, ElementsAre(OWaction::Climb, OWaction::Bow));

    // A trailing hyphen gives an id 0, a leading one an empty list; a misspelt character is dropped.
    const OWMissionProfile& debt = Deref(manager.GetMission(2));
    // The empty piece after the hyphen is still read as an id. It gives 0 and the first warning
    // below, whose place is (-1,-1) because ids inside a list are reported without their cell.
    EXPECT_THAT(debt.requiredMissions, ElementsAre('A' + 256u * '1', 0u));
    EXPECT_TRUE(debt.excludingMissions.empty());
    EXPECT_TRUE(debt.requiredCharacters.empty());
    EXPECT_TRUE(debt.RequiresBlazons());
    EXPECT_EQ(debt.slotCount, 1);
    EXPECT_THAT(manager.GetWarnings(),
                ElementsAre("In mission profile at (-1,-1) : illegal mission ID\n",
                            "In mission profile : character not recognized (Nobody) defaulting to none\n"));

    const OWMissionProfile& epilogue = Deref(manager.GetMission(3));
    EXPECT_EQ(epilogue.type, OWmissionType::Historical);
    EXPECT_EQ(epilogue.location, OWmissionLocation::Wyke);
    EXPECT_FALSE(epilogue.HasMissionFile());
    // Without a mission file there is nothing to count, so the slots stay at 0. The first mission
    // names a file that does not exist and ends up the same, without a warning.
    EXPECT_EQ(epilogue.slotCount, 0);
    EXPECT_EQ(Deref(manager.GetMission(0)).slotCount, 0);   // no such mission file
}

// Covers the search from an id to a position and the missions added after the import. Added
// missions go behind the table's own, so existing positions keep their meaning.
TEST_F(ProfileImport, MissionIndexesAndForcedMissions)
{
    OWProfileManager manager(Folder());
    // "DD" is 68 + 256 * 68 = 17476, the id of the mission at position 2.
    EXPECT_EQ(manager.ConvertToMissionIndex('D' + 256u * 'D'), 2);
    // An unknown id also answers 0, which is a valid position; only the warning distinguishes it
    // from a hit on the first mission.
    EXPECT_EQ(manager.ConvertToMissionIndex(12345), 0);
    EXPECT_EQ(manager.GetWarnings().back(), "In mission profile : mission ID 12345 not found\n");

    // Kept to show that adding missions does not move the existing profiles, since callers hold
    // plain pointers to them.
    const OWMissionProfile* first = manager.GetMission(0);
    const OWMissionProfile* outro = manager.AddForcedMission("Brackfell", "BrackfellOutro", "BrackfellOutro");
    const OWMissionProfile* other = manager.AddForcedMission("Greymarch", "Elsewhere", "Elsewhere");
    EXPECT_EQ(manager.GetMission(0), first);
    // The four imported missions take positions 0 to 3, so the first forced one gets 4.
    EXPECT_EQ(manager.GetProfileIndex(outro), 4);
    EXPECT_EQ(outro->levelName, "Brackfell");
    EXPECT_EQ(outro->missionName, "BrackfellOutro");
    // This outro sets the same value for a win and a loss, so the outcome makes no difference.
    EXPECT_EQ(outro->aresWhenWon, 11);
    EXPECT_EQ(outro->aresWhenLost, 11);
    EXPECT_EQ(outro->id, 0u);
    EXPECT_EQ(outro->type, OWmissionType::None);
    EXPECT_EQ(outro->location, OWmissionLocation::None);
    EXPECT_EQ(outro->slotCount, 0);
    // Any other forced mission leaves the campaign's state alone, whatever its outcome.
    EXPECT_EQ(other->aresWhenWon, OWMissionProfile::kAresUnchanged);
    EXPECT_EQ(other->aresWhenLost, OWMissionProfile::kAresUnchanged);
    EXPECT_EQ(other->aresWhenExpired, OWMissionProfile::kAresUnchanged);
}

TEST_F(ProfileImport, AMissingTableIsFatalAndNamesTheFile)
{
    // The base set-up has already written the table, so it is removed here, before the constructor
    // looks for it.
    std::filesystem::remove(mFolder.Path() / "soldiers.csv");
    // The constructor runs in the death test's child process, so the exit does not stop the other
    // tests. The last argument is matched against the error output, which has to name the file.
    EXPECT_EXIT(OWProfileManager manager(Folder()), testing::ExitedWithCode(1), "soldiers.csv");
}
