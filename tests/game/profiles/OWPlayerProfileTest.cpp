/*
 * Drives the profile manager through real files: the tests save an archive, change or cut its
 * bytes, load it again and check which profiles survive, which one is active and whether the bad
 * bytes were put aside in a ".damaged" file. An archive has a 16-byte head, then the profile
 * records, then a closing 4-byte index of the active profile. The result of Load and the profiles
 * it leaves are checked separately, since a failed load still ends with a playable profile. All
 * tests share one directory, so the fixture empties it before and after each of them.
 */
#include "ProfileTestFiles.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The archive and the profile folders lie in the private home of the test program; each test starts
// without them.
class PlayerProfiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleaning here as well as in TearDown covers a run that was aborted before its TearDown.
        // Clean leaves the folder itself alone, and on a fresh home it does not exist yet, hence
        // the next call.
        Clean();
        fs::create_directories(Folder());
    }
    void TearDown() override { Clean(); }

    static fs::path Folder() { return OWPlayerProfileManager::GetProfilesDirectory(); }
    static fs::path Archive() { return Folder() / "Profiles"; }
    static std::string Read(const fs::path& path)
    {
        std::string bytes;
        // A file that cannot be opened reads as an empty string, so an absent file and an empty
        // one look the same to the callers.
        if (std::FILE* stream = std::fopen(path.c_str(), "rb")) {
            // An int, not a char: the byte 0xFF must stay distinct from EOF, and an active index
            // of -1 ends an archive with four such bytes.
            int c = 0;
            while ((c = std::fgetc(stream)) != EOF)
                bytes.push_back(static_cast<char>(c));
            std::fclose(stream);
        }
        return bytes;
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        // Lets a test put a save file into a profile folder without making that folder first.
        fs::create_directories(path.parent_path());
        std::FILE* stream = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), stream);
        std::fclose(stream);
    }
    static void Clean()
    {
        // With an error code the iterator over a missing folder is simply empty, where the other
        // overload would throw. remove_all deletes a symbolic link itself and not its target,
        // which matters for the link to /dev/full below.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(Folder(), ignored))
            fs::remove_all(entry.path(), ignored);
    }
    // An archive of the given profiles with its active index.
    static std::string ArchiveOf(OWPlayerProfileManager& manager)
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(manager.Save());
        return Read(Archive());
    }
};

TEST_F(PlayerProfiles, AFirstStartMakesTheDefaultProfile)
{
    OWPlayerProfileManager manager;
    EXPECT_EQ(manager.GetActiveProfile(), nullptr);
    // Load alone also writes the archive; the bytes are checked below without any call of Save.
    ASSERT_TRUE(manager.Load());
    ASSERT_EQ(manager.GetProfileCount(), 1u);
    OWPlayerProfile& tarlen = Deref(manager.GetActiveProfile());
    EXPECT_EQ(tarlen.GetName(), L"Tarlen");
    EXPECT_EQ(tarlen.GetDifficultyLevel(), OWdifficulty::Normal);
    EXPECT_EQ(tarlen.GetID(), 0u);
    EXPECT_EQ(tarlen.GetRansom(), 100);
    EXPECT_EQ(tarlen.GetMinimapPosition(), ZEGeoPoint2D(65536, 65536));
    EXPECT_EQ(tarlen.GetGraphicConfig().GetScreenSize(), ZEGeoPoint2D(800, 600));
    EXPECT_TRUE(manager.AreDefaultProfilesCreated());
    EXPECT_TRUE(fs::is_directory(Folder() / "Profile_000"));
    EXPECT_EQ(tarlen.GetSaveGameDirectory(), (Folder() / "Profile_000").string());

    const std::string archive = Read(Archive());
    ASSERT_GT(archive.size(), 20u);
    // The last of these words, at offset 12, is the number of profiles. The index that closes the
    // archive is 0 here, for the first and only profile.
    EXPECT_EQ(archive.substr(0, 16), std::string("FORP") + U32(6) + U32(1) + U32(1));
    EXPECT_EQ(archive.substr(archive.size() - 4), I32(0));
}

TEST_F(PlayerProfiles, AFirstStartWithoutTheConfigurationFolderStillGivesTheProfileItsFolder)
{
    // This takes away the folder that SetUp made, so Load has to create the parent as well as
    // Profile_000.
    fs::remove_all(Folder());
    OWPlayerProfileManager manager;
    ASSERT_TRUE(manager.Load());
    EXPECT_TRUE(fs::is_directory(Folder() / "Profile_000"));
}

// A second load empties the list only once the archive's header is usable: without an archive, or with
// a damaged header, the profiles held before stay and the default profile joins them, active.
TEST_F(PlayerProfiles, ALoadReplacesTheProfilesHeldBeforeOnlyWithAUsableHeader)
{
    for (const char* archive : {"", "damaged"}) {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        manager.AddProfile(L"Bob", OWdifficulty::Normal);
        // The first Load has already left a good archive, which must go or the second Load would
        // read it and drop Bob.
        fs::remove(Archive());
        if (*archive != '\0')
            Write(Archive(), archive);
        EXPECT_TRUE(manager.Load()) << archive;
        // Tarlen and Bob from before plus the new default profile make three. Two of them are now
        // called Tarlen, so the active one is told apart by its index, 2.
        ASSERT_EQ(manager.GetProfileCount(), 3u) << archive;
        EXPECT_EQ(Deref(manager.GetProfile(1)).GetName(), L"Bob") << archive;
        EXPECT_EQ(manager.GetActiveProfile(), manager.GetProfile(2)) << archive;
        EXPECT_EQ(Deref(manager.GetActiveProfile()).GetName(), L"Tarlen") << archive;
        Clean();
    }
    OWPlayerProfileManager manager;
    ASSERT_TRUE(manager.Load());
    ASSERT_TRUE(manager.Save());
    // Bob is added after the save, so the archive holds Tarlen alone and reading it must drop Bob.
    manager.AddProfile(L"Bob", OWdifficulty::Normal);
    EXPECT_TRUE(manager.Load());
    EXPECT_EQ(manager.GetProfileCount(), 1u);
}

TEST_F(PlayerProfiles, TheArchiveKeepsEveryProfileAndTheActiveOne)
{
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        OWPlayerProfile& ann = Deref(manager.AddProfile(L"Ann\u00e9", OWdifficulty::Hard));
        ann.GetGraphicConfig().SetScreenSize(ZEGeoVector2D(1024, 768));
        ann.GetGraphicConfig().SetShowsTitbits(false);
        ann.GetKeyConfig()[3] = 97;
        ann.SetMinimapPosition(ZEGeoPoint2D(12, 34));
        manager.AddProfile(L"\U0001F600", OWdifficulty::Easy);   // a character beyond 16 bits
        manager.SetActiveProfile(1u);
        ASSERT_TRUE(manager.Save());
    }
    OWPlayerProfileManager manager;
    ASSERT_TRUE(manager.Load());
    // The flag tells whether this load had to make the default profile; here all three came from
    // the archive.
    EXPECT_FALSE(manager.AreDefaultProfilesCreated());
    ASSERT_EQ(manager.GetProfileCount(), 3u);
    OWPlayerProfile& ann = Deref(manager.GetActiveProfile());
    EXPECT_EQ(manager.GetPlayerProfileIndex(&ann), 1);
    EXPECT_EQ(ann.GetName(), L"Ann\u00e9");
    EXPECT_EQ(ann.GetID(), 1u);
    EXPECT_EQ(ann.GetDifficultyLevel(), OWdifficulty::Hard);
    EXPECT_EQ(ann.GetGraphicConfig().GetScreenSize(), ZEGeoPoint2D(1024, 768));
    EXPECT_FALSE(ann.GetGraphicConfig().ShowsTitbits());
    EXPECT_EQ(ann.GetKeyConfig()[3], 97);
    EXPECT_EQ(ann.GetMinimapPosition(), ZEGeoPoint2D(12, 34));
    EXPECT_EQ(ann.GetSaveGames().GetSaveGameCount(), 0u);
    // The archive keeps names in 16-bit units, so only the low half of the character survives:
    // 0x1F600 becomes 0xF600.
    EXPECT_EQ(Deref(manager.GetProfile(2)).GetName(), std::wstring(1, static_cast<wchar_t>(0xF600)));
    EXPECT_TRUE(manager.HasProfile(L"Tarlen"));
    // Names are compared with their case.
    EXPECT_FALSE(manager.HasProfile(L"tarlen"));
    // An index just past the end gives null.
    EXPECT_EQ(manager.GetProfile(3), nullptr);
}

TEST_F(PlayerProfiles, NewProfilesTakeTheActiveScreenSizeAndNeverAnOldId)
{
    OWPlayerProfileManager manager;
    ASSERT_TRUE(manager.Load());
    Deref(manager.GetActiveProfile()).GetGraphicConfig().SetScreenSize(ZEGeoVector2D(640, 480));
    OWPlayerProfile* bob = manager.AddProfile(L"Bob", OWdifficulty::Normal);
    EXPECT_EQ(Deref(bob).GetGraphicConfig().GetScreenSize(), ZEGeoPoint2D(640, 480));
    EXPECT_EQ(Deref(bob).GetID(), 1u);

    // Deleting the active profile leaves none active, and its id and folder are not handed out again.
    Write(Folder() / "Profile_000" / "Savegame_000", "save");
    EXPECT_TRUE(manager.DeleteProfile(manager.GetActiveProfile()));
    EXPECT_EQ(manager.GetActiveProfile(), nullptr);
    EXPECT_FALSE(fs::exists(Folder() / "Profile_000"));
    // An index without a profile is refused with false; Bob, now the only profile, stays.
    EXPECT_FALSE(manager.DeleteProfile(5u));
    OWPlayerProfile* cid = manager.AddProfile(L"Cid", OWdifficulty::Easy);
    EXPECT_EQ(Deref(cid).GetID(), 2u);
    EXPECT_TRUE(fs::is_directory(Folder() / "Profile_002"));
    // No profile is active at this point, so the size is the default 800 by 600 and not the 640 by
    // 480 that Bob still has.
    EXPECT_EQ(Deref(cid).GetGraphicConfig().GetScreenSize(), ZEGeoPoint2D(800, 600));

    // A folder with something else in it stays, without its save files.
    Write(Folder() / "Profile_001" / "Savegame_000", "save");
    fs::create_directories(Folder() / "Profile_001" / "kept");
    // Bob moved up to index 0 when the first profile was deleted, but his folder still carries his
    // id, 1. Index and id must not be mixed up.
    EXPECT_TRUE(manager.DeleteProfile(0u));
    EXPECT_TRUE(fs::is_directory(Folder() / "Profile_001" / "kept"));
    EXPECT_FALSE(fs::exists(Folder() / "Profile_001" / "Savegame_000"));
}

TEST_F(PlayerProfiles, UnusableArchivesAreReplacedAndKeptAside)
{
    std::string good;
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        manager.AddProfile(L"Bob", OWdifficulty::Hard);
        // The cases below splice this archive at fixed offsets: magic at 0, version at 4, profile
        // count at 12 and the first record at 16.
        good = ArchiveOf(manager);
    }
    // The two results are independent. A wrong magic or version answers true although the bytes
    // are put aside, a usable header whose records cannot be read answers false, and a list of
    // zero profiles is no damage, so nothing is put aside. In each case the default profile is
    // made.
    const struct
    {
        const char* what;
        std::string bytes;
        bool answer;
        bool kept;
    } cases[] = {
        {"an empty list", std::string("FORP") + U32(6) + U32(3) + U32(0) + I32(-1), true, false},
        {"an empty list ending the archive", std::string("FORP") + U32(6) + U32(3) + U32(0), true, false},
        {"another magic", std::string("PROF") + good.substr(4), true, true},
        {"another version", std::string("FORP") + U32(48) + good.substr(8), true, true},
        {"a count larger than the archive", good.substr(0, 12) + U32(1000000) + good.substr(16), false, true},
        {"a record of another signature under a count that fits", good.substr(0, 16) + "X" + good.substr(17),
         false, true},
    };
    for (const auto& c : cases) {
        Clean();
        Write(Archive(), c.bytes);
        OWPlayerProfileManager manager;
        EXPECT_EQ(manager.Load(), c.answer) << c.what;
        ASSERT_EQ(manager.GetProfileCount(), 1u) << c.what;
        EXPECT_EQ(Deref(manager.GetActiveProfile()).GetName(), L"Tarlen") << c.what;
        EXPECT_TRUE(manager.AreDefaultProfilesCreated()) << c.what;
        // The += appends to the file name without a separator, giving Profiles.damaged, where /
        // would name an entry below it. For a case that keeps nothing, the absent file reads as an
        // empty string.
        EXPECT_EQ(Read(fs::path(Archive()) += ".damaged"), c.kept ? c.bytes : "") << c.what;
    }
}

// Every record inside a profile opens with its signature; one damaged in the second profile ends the
// reading there, as a cut would: the first profile plays on and the archive is kept aside.
TEST_F(PlayerProfiles, ARecordOfAnotherSignatureKeepsTheProfilesReadBefore)
{
    std::string good;
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        // Bob needs a saved game, or the archive would hold no OWSaveGame record to damage.
        Deref(manager.AddProfile(L"Bob", OWdifficulty::Hard)).GetSaveGames().CreateSaveGame(L"first");
        good = ArchiveOf(manager);
    }
    for (const char* record : {"OWPlayerProfile", "OWKeyConfig", "OWSoundConfig", "OWGraphicConfig",
                               "OWSaveGameManager", "OWSaveGame"}) {
        // A signature is the 16-byte MD5 digest of the record's class name, so it can be searched
        // for in the raw bytes.
        const MD5::Digest digest =
            Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(record)).GetDigest();
        std::string damaged = good;
        // The last one is Bob's.
        const std::size_t at = damaged.rfind(std::string(digest.begin(), digest.end()));
        ASSERT_NE(at, std::string::npos) << record;
        // Inverting the byte changes it whatever its value was, and the length and all other bytes
        // stay as they were.
        damaged[at] = static_cast<char>(~damaged[at]);
        Clean();
        Write(Archive(), damaged);
        OWPlayerProfileManager manager;
        EXPECT_FALSE(manager.Load()) << record;
        ASSERT_EQ(manager.GetProfileCount(), 1u) << record;
        EXPECT_EQ(Deref(manager.GetActiveProfile()).GetName(), L"Tarlen") << record;
        // Tarlen was read from the archive before the damage, so no default profile had to be
        // made.
        EXPECT_FALSE(manager.AreDefaultProfilesCreated()) << record;
        EXPECT_EQ(Read(fs::path(Archive()) += ".damaged"), damaged) << record;
        // The next write gives an archive that reads in full.
        ASSERT_TRUE(manager.Save()) << record;
        OWPlayerProfileManager reread;
        EXPECT_TRUE(reread.Load()) << record;
        EXPECT_EQ(reread.GetProfileCount(), 1u) << record;
    }
}

TEST_F(PlayerProfiles, WithoutAValidActiveIndexTheFirstProfilePlays)
{
    std::string good;
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        manager.AddProfile(L"Bob", OWdifficulty::Hard);
        // With no active profile the archive ends in the index -1.
        manager.SetActiveProfile(nullptr);
        good = ArchiveOf(manager);
    }
    EXPECT_EQ(good.substr(good.size() - 4), I32(-1));
    // With two profiles only 0 and 1 are valid. The list tries the -1 that Save itself writes, 2
    // as the first index past the end, and another negative number; none of them counts as damage,
    // so Load still answers true.
    for (const std::string& active : {I32(-1), I32(2), I32(-7)}) {
        Write(Archive(), good.substr(0, good.size() - 4) + active);
        OWPlayerProfileManager manager;
        EXPECT_TRUE(manager.Load());
        EXPECT_EQ(manager.GetActiveProfile(), manager.GetProfile(0));
    }
}

TEST_F(PlayerProfiles, ACutArchiveKeepsTheProfilesReadInFull)
{
    std::string good;
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        manager.AddProfile(L"Bob", OWdifficulty::Hard);
        good = ArchiveOf(manager);
    }
    // Ten bytes are the 4-byte active index and the last six bytes of Bob's record. Bob is
    // therefore incomplete and dropped as a whole, and with no index to read the first profile
    // becomes active.
    Write(Archive(), good.substr(0, good.size() - 10));
    OWPlayerProfileManager manager;
    EXPECT_FALSE(manager.Load());
    ASSERT_EQ(manager.GetProfileCount(), 1u);
    EXPECT_EQ(Deref(manager.GetActiveProfile()).GetName(), L"Tarlen");
    EXPECT_EQ(Read(fs::path(Archive()) += ".damaged"), good.substr(0, good.size() - 10));
}

TEST_F(PlayerProfiles, AnArchiveCutInsideASavedGameOfItsFirstProfileStillStarts)
{
    std::string good;
    {
        OWPlayerProfileManager manager;
        ASSERT_TRUE(manager.Load());
        // Both saves belong to the first profile, so a cut inside them leaves no profile that was
        // read in full.
        OWSaveGameManager& saves = Deref(manager.GetProfile(0)).GetSaveGames();
        saves.CreateSaveGame(L"first");
        saves.CreateSaveGame(L"second");
        manager.AddProfile(L"Bob", OWdifficulty::Hard);
        good = ArchiveOf(manager);
    }
    // Cut inside the text of the second save: Bob's record, which would come next, is not there.
    const std::size_t text = good.find(std::string("s\0e\0c\0", 6));
    ASSERT_NE(text, std::string::npos);
    // Keeps the "s", its zero byte and the "e", so the text ends in the middle of its second
    // 16-bit unit.
    const std::string cut = good.substr(0, text + 3);
    Write(Archive(), cut);
    OWPlayerProfileManager manager;
    EXPECT_FALSE(manager.Load());
    ASSERT_EQ(manager.GetProfileCount(), 1u);
    // This single profile is a newly made one and not the half-read Tarlen, unlike after a cut in
    // the second profile.
    EXPECT_TRUE(manager.AreDefaultProfilesCreated());
    EXPECT_EQ(Read(fs::path(Archive()) += ".damaged"), cut);
}

TEST_F(PlayerProfiles, AWriteThatFailsHalfWayLeavesTheOldArchive)
{
    OWPlayerProfileManager manager;
    ASSERT_TRUE(manager.Load());
    const std::string old = Read(Archive());
    manager.AddProfile(L"Bob", OWdifficulty::Hard);
    // The disk is full: the new archive cannot be written out.
    fs::create_symlink("/dev/full", fs::path(Archive()) += ".new");
    // Save writes to Profiles.new first, here a link to a device that refuses all data, and the
    // old archive is replaced only by a complete new one.
    EXPECT_FALSE(manager.Save());
    EXPECT_EQ(Read(Archive()), old);
    // is_symlink looks at the link itself, where exists would follow it to the device. A link left
    // behind would make the next Save fail too.
    EXPECT_FALSE(fs::is_symlink(fs::path(Archive()) += ".new"));

    OWPlayerProfileManager reread;
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetProfileCount(), 1u);
    // The failed write did not change the list in memory, so the same manager can try again and
    // now stores both profiles.
    EXPECT_TRUE(manager.Save());
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetProfileCount(), 2u);
}

TEST_F(PlayerProfiles, ANameLongerThanTheArchiveFailsTheRecord)
{
    OWPlayerProfile profile(4, L"Ann", OWdifficulty::Easy);
    const std::string path = (Folder() / "record").string();
    {
        // The block ends the life of the file object before the same path is read back.
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_TRUE(profile.Serialize(file));
    }
    std::string bytes = Read(path);
    // The name's count stands just before its three units.
    const std::size_t at = bytes.find(std::string("A\0n\0n\0", 6)) - 4;
    ASSERT_EQ(bytes.substr(at, 4), U32(3));
    // At two bytes a unit this count asks for 2^31 bytes, far more than the file holds, so reading
    // the name must fail.
    bytes.replace(at, 4, U32(0x40000000));
    Write(path, bytes);
    // The same Serialize both writes and reads; the mode of the file decides which.
    ZEFile file(path, ZEfileMode::Read);
    OWPlayerProfile read;
    EXPECT_FALSE(read.Serialize(file));
}

TEST(SparedPercentage, IsTruncatedAndNeverDividesByZero)
{
    const struct
    {
        // The result is cut, not rounded: 2 of 3 is 66.67 and gives 66. In the last case the sum,
        // 4000000000, is beyond 32 signed bits, so the calculation needs a wider type to reach 50.
        std::int32_t alive, dead, percent;
    } cases[] = {
        {0, 0, 0}, {1, 2, 33}, {2, 1, 66}, {5, 0, 100}, {0, 5, 0}, {2000000000, 2000000000, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWPlayerProfile::ComputeSparedPercentage(c.alive, c.dead), c.percent)
            << c.alive << " " << c.dead;
}
