/*
 * Checks how a manager built from the fixture's tables finds profiles again: by exact name, by
 * position, by a weapon number counted from one, and through pointers saved to a file. The fixture
 * builds a fresh manager for each test once the base set-up has run. Pointers are written as
 * positions in their own tables, so a load gives the right profile only if it asks for the same
 * types in the same order. The last test follows which manager the static instance names after one
 * is destroyed.
 */
#include "ProfileTables.h"

#include "zelibng/files/ZEFile.h"

class ProfileLookups : public ProfileTables
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the manager reads the tables of Folder()
        // while it is being constructed.
        ProfileTables::SetUp();
        mpManager = std::make_unique<OWProfileManager>(Folder());
    }
    OWProfileManager& Manager() { return *mpManager; }

    std::unique_ptr<OWProfileManager> mpManager;
};

TEST_F(ProfileLookups, CharactersAreFoundByTheirExactNameOrFallBackToTheHero)
{
    EXPECT_EQ(Manager().GetCharacterProfile("Bramlet"), Manager().GetCharacter(2));
    EXPECT_EQ(Manager().GetCharacterProfile("Tarlen des villes"), Manager().GetCharacter(1));
    // The match respects case, so "bramlet" misses "Bramlet" and ends at position 0, just like a
    // name that nobody has.
    EXPECT_EQ(Manager().GetCharacterProfile("bramlet"), Manager().GetCharacter(0));
    EXPECT_EQ(Manager().GetCharacterProfile("Nobody"), Manager().GetCharacter(0));
    // The table holds positions 0 to 3, so 4 and -1 are the nearest values outside it. A bad
    // position gives null, while a bad name gives the hero.
    EXPECT_EQ(Manager().GetCharacter(4), nullptr);
    EXPECT_EQ(Manager().GetCharacter(-1), nullptr);
}

TEST_F(ProfileLookups, ProfilePointersAreSavedAsTheirPositions)
{
    const OWCharacterProfile* foreign = nullptr;
    OWCharacterProfile stranger;
    const std::string path = mFolder / "pointers";
    {
        // The inner block closes the file before its bytes are read back below.
        ZEFile file(path, ZEfileMode::Write);
        const OWCharacterProfile* hero = Manager().GetCharacter(0);
        const OWCharacterProfile* none = nullptr;
        const OWMissionProfile* debt = Manager().GetMission(2);
        const OWHtHWeaponProfile* staff = Manager().GetHandToHandWeapon(1);
        const OWBowProfile* bow = Manager().GetShootWeapon(0);
        // This profile belongs to no table, so it is saved as -1, the same as null, and comes back
        // as null.
        foreign = &stranger;
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, hero));
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, none));
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, debt));
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, staff));
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, bow));
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, foreign));
    }
    // Positions count within each table, so 0 stands for both the hero and the bow; only the
    // pointer type passed on loading tells them apart.
    EXPECT_EQ(mFolder.Read("pointers"), I32(0) + I32(-1) + I32(2) + I32(1) + I32(0) + I32(-1));

    ZEFile file(path, ZEfileMode::Read);
    const OWCharacterProfile* hero = nullptr;
    // Starts as a real profile, so the null expected below can only come from the -1 in the file.
    const OWCharacterProfile* none = Manager().GetCharacter(1);
    const OWMissionProfile* debt = nullptr;
    const OWHtHWeaponProfile* staff = nullptr;
    const OWBowProfile* bow = nullptr;
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, hero));
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, none));
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, debt));
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, staff));
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, bow));
    EXPECT_TRUE(Manager().SerializeProfilePointer(file, foreign));
    EXPECT_EQ(hero, Manager().GetCharacter(0));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(debt, Manager().GetMission(2));
    EXPECT_EQ(staff, Manager().GetHandToHandWeapon(1));
    EXPECT_EQ(bow, Manager().GetShootWeapon(0));
    EXPECT_EQ(foreign, nullptr);
    // The end of the file.
    EXPECT_FALSE(Manager().SerializeProfilePointer(file, hero));
}

TEST_F(ProfileLookups, APositionOutsideItsTableFailsTheLoad)
{
    // A forced mission of an earlier run is not in this run's table.
    const OWMissionProfile* forced =
        Manager().AddForcedMission("Brackfell", "BrackfellOutro", "BrackfellOutro");
    const std::string path = mFolder / "forced";
    {
        ZEFile file(path, ZEfileMode::Write);
        EXPECT_TRUE(Manager().SerializeProfilePointer(file, forced));
    }
    // The new manager is complete before the old one is destroyed, which also frees the forced
    // mission; `forced` must not be used from here on.
    mpManager = std::make_unique<OWProfileManager>(Folder());
    // The list is built before the first pass, so the saved bytes are read before the loop
    // overwrites them. They hold position 4, one past the four imported missions; -2 lies just
    // below the -1 that means null.
    for (const std::string& bytes : {mFolder.Read("forced"), I32(-2), I32(4)}) {
        mFolder.Write("forced", bytes);
        ZEFile file(path, ZEfileMode::Read);
        // A valid pointer to begin with shows that a failed load also clears it.
        const OWMissionProfile* mission = Manager().GetMission(0);
        EXPECT_FALSE(Manager().SerializeProfilePointer(file, mission));
        EXPECT_EQ(mission, nullptr);
    }
}

TEST_F(ProfileLookups, WeaponNumbersCountFromOne)
{
    // Number 2 is position 1. This lookup returns a reference, so it cannot answer "no weapon",
    // whereas the shooting one returns null for number 0.
    EXPECT_EQ(&Manager().GetHandToHandWeaponOf(2, "Guard"), Manager().GetHandToHandWeapon(1));
    EXPECT_EQ(Manager().GetShootWeaponOf(0, "Guard"), nullptr);
    EXPECT_EQ(Manager().GetShootWeaponOf(1, "Guard"), Manager().GetShootWeapon(0));
    // A short row gives the hand-to-hand number 0, which names no weapon.
    EXPECT_EXIT(Manager().GetHandToHandWeaponOf(0, "Paysan A"), testing::ExitedWithCode(1), "Paysan A");
    // One bow exists, so number 2 is out of range and ends the program with the owner's name in
    // the message.
    EXPECT_EXIT(Manager().GetShootWeaponOf(2, "Archer"), testing::ExitedWithCode(1), "Archer");
}

TEST_F(ProfileLookups, TheInstanceIsTheLastManagerMadeAndNeverOneThatIsGone)
{
    EXPECT_EQ(OWProfileManager::GetInstance(), mpManager.get());
    // Once the last manager is gone, the instance is an empty one, and a second call gives that
    // same object again.
    mpManager.reset();
    OWProfileManager* fallback = OWProfileManager::GetInstance();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetCharacterCount(), 0u);
    EXPECT_EQ(OWProfileManager::GetInstance(), fallback);
}
