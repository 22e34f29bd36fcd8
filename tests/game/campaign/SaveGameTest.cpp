/*
 * Writes saves into a folder of the fixture's own, damages or cuts some of them, and checks what
 * comes back. A profile hands out the save entries, and each entry writes its own file: a header,
 * then two campaign records. WriteArchive stores the list of entries in a separate file, which a
 * second TestProfile on the same folder reads to stand for a later start of the game.
 * LoadFromSaveGame takes the first record of a save and ReadFile the second, so the tests pick the
 * call by the record they want to see. The fixture is built anew for each test, so numbering
 * starts again at 000.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/campaign/OWSaveGameManager.h"
#include "porting/KIROInformation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

// The saves of one player, in a folder of the test's own.
class TestProfile : public OWSaveGameManager
{
public:
    explicit TestProfile(std::string folder) : mFolder(std::move(folder)) {}
    std::string GetSaveGameDirectory() const override { return mFolder; }
    void SetNextNumber(uint32_t number) { mulNextSaveGameNumber = number; }

private:
    std::string mFolder;
};

class SaveGames : public ::testing::Test
{
protected:
    SaveGames() : fixture(StandardCharacters(), {Hub(), Hub()}), profile(fixture.Folder().Path().string())
    {
        // No backup is left from another test: a save made without one must still read back.
        std::filesystem::remove(OWCampaign::GetBackupPath());
    }

    // Serialize works in both directions: the mode the file is opened with decides whether the
    // manager is written out or filled in. ReadArchive therefore has to name the same path as this
    // method.
    bool WriteArchive(OWSaveGameManager& manager)
    {
        ZEFile file(fixture.Path("Profiles"), ZEfileMode::Write);
        return manager.Serialize(file);
    }
    bool ReadArchive(OWSaveGameManager& manager)
    {
        ZEFile file(fixture.Path("Profiles"), ZEfileMode::Read);
        return manager.Serialize(file);
    }

    // The fixture must stay declared before the profile, because members are built in declaration
    // order and the profile's constructor argument comes from the fixture's folder.
    CampaignFixture fixture;
    TestProfile profile;
};

// Writes beyond this size fail for as long as it lives, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write return an error, which is what the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit limit = mOld;
        // Lowering the soft limit alone keeps the hard one as it was, so the destructor can raise
        // the soft limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &mOld); }

private:
    rlimit mOld{};
};

}   // namespace

TEST_F(SaveGames, NumberedNamesAreNeverUsedTwice)
{
    EXPECT_EQ(profile.GetSaveGame(profile.CreateSaveGame(L"one"))->GetBareFileName(), "Savegame_000");
    EXPECT_EQ(profile.GetSaveGame(profile.CreateSaveGame(L"two"))->GetBareFileName(), "Savegame_001");
    // The highest number is freed before the archive is written. A next name derived from the
    // remaining saves would be 001 again; the expected 002 shows that the counter itself travels
    // in the archive.
    profile.RemoveSaveGame(1u);
    ASSERT_TRUE(WriteArchive(profile));
    TestProfile again(profile.GetSaveGameDirectory());
    ASSERT_TRUE(ReadArchive(again));
    ASSERT_EQ(again.GetSaveGameCount(), 1u);
    EXPECT_EQ(again.GetSaveGame(0u)->GetText(), L"one");
    EXPECT_EQ(again.GetNextSaveGameFileName(), "Savegame_002");
    // Three digits are a minimum width: 1000 comes out whole, not cut to fit.
    again.SetNextNumber(1000);
    EXPECT_EQ(again.GetNextSaveGameFileName(), "Savegame_1000");

    // A reserved name is found again rather than made twice.
    OWSaveGame* first = again.CreateSaveGame(L"first", "Continue");
    // The second call returns the same entry and replaces its text, so the count below is two:
    // "one" and "Continue".
    EXPECT_EQ(again.CreateSaveGame(L"second", "Continue"), first);
    EXPECT_EQ(first->GetText(), L"second");
    EXPECT_TRUE(first->IsSpecial());
    EXPECT_TRUE(first->IsContinue());
    EXPECT_EQ(again.GetSaveGameCount(), 2u);
}

TEST_F(SaveGames, ASaveReadsBackWithOrWithoutABackupOfTheMissionStart)
{
    OWCampaign& campaign = fixture.Campaign();
    OWSaveGame& save = *profile.GetSaveGame(profile.CreateSaveGame(L"mine"));
    campaign.SetValue(OWCampaignValue::Score, 77);
    ASSERT_TRUE(save.WriteFile(0x4241, campaign, nullptr));
    // The header is 16 bytes: the magic and three little-endian words, with the mission id in the
    // middle one and 48 on both sides of it.
    EXPECT_EQ(fixture.Bytes("Savegame_000").substr(0, 16),
              std::string("OWSG") + LE<uint32_t>(48) + LE<uint32_t>(0x4241) + LE<uint32_t>(48));
    EXPECT_EQ(save.GetMissionID(), 0x4241);
    EXPECT_NE(save.GetTime().uwYear, 0);

    // Cleared first, so that the 77 can come from nowhere but the file.
    campaign.SetValue(OWCampaignValue::Score, 0);
    ASSERT_TRUE(save.ReadFile(campaign, nullptr));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 77);

    // With a backup, the first record is the campaign as the mission began.
    std::filesystem::create_directories(KIRO::Information::instance().getCacheDirectory());
    campaign.SetValue(OWCampaignValue::Score, 5);
    ASSERT_TRUE(campaign.CreateBackup());
    campaign.SetValue(OWCampaignValue::Score, 6);
    // The backup holds score 5 and the live campaign 6, so the two records now differ.
    // LoadFromSaveGame must give 5 and ReadFile 6; the zero set in between rules out a value left
    // in memory.
    ASSERT_TRUE(save.WriteFile(0x4241, campaign, nullptr));
    campaign.SetValue(OWCampaignValue::Score, 0);
    ASSERT_TRUE(campaign.LoadFromSaveGame(save));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 5);
    ASSERT_TRUE(save.ReadFile(campaign, nullptr));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 6);
}

TEST_F(SaveGames, AWriteThatFailsHalfWayLeavesTheOldSaveReadable)
{
    OWCampaign& campaign = fixture.Campaign();
    OWSaveGame& save = *profile.GetSaveGame(profile.CreateSaveGame(L"mine"));
    campaign.SetValue(OWCampaignValue::Score, 1);
    ASSERT_TRUE(save.WriteFile(1, campaign, nullptr));
    const std::string before = fixture.Bytes("Savegame_000");
    campaign.SetValue(OWCampaignValue::Score, 2);
    {
        // Half the size of the good save makes the new write break off part of the way through.
        // The inner block ends the limit before the files are looked at and read again.
        FileSizeLimit limit(before.size() / 2);
        EXPECT_FALSE(save.WriteFile(1, campaign, nullptr));
    }
    EXPECT_EQ(fixture.Bytes("Savegame_000"), before);
    // The failed write must not leave its partial file behind under the ".new" name either.
    EXPECT_FALSE(std::filesystem::exists(save.GetFileName() + ".new"));
    ASSERT_TRUE(save.ReadFile(campaign, nullptr));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 1);
}

TEST_F(SaveGames, ASaveWhoseCampaignBreaksOffLeavesTheCampaignAsItWas)
{
    OWCampaign& campaign = fixture.Campaign();
    // ForceNextMission is given a pointer into the campaign's own list, not to a copy, so the
    // comparison by address two lines down holds.
    auto& missions = const_cast<std::deque<OWMission>&>(campaign.GetMissions());
    campaign.ForceNextMission(&missions[1]);
    ASSERT_EQ(campaign.DetermineNextMission(), &missions[1]);
    campaign.SetValue(OWCampaignValue::Score, 40);
    OWSaveGame& save = *profile.GetSaveGame(profile.CreateSaveGame(L"mine"));
    ASSERT_TRUE(save.WriteFile(missions[1].GetID(), campaign, nullptr));
    const std::string whole = fixture.Bytes("Savegame_000");

    // The campaign in memory has moved on from the save's.
    campaign.SetValue(OWCampaignValue::Score, 90);
    // Score and ARES now differ from what was saved, so a load that fails after taking over some
    // values would show in the checks below.
    campaign.SetARES(3);
    const size_t gang = campaign.GetGang().size();
    // The save holds its header, then the campaign twice: cut inside the values, inside the lists, and
    // among the pointers at the end of the first copy that name the current mission, where the first
    // copy still reads but the rest of the save is gone.
    const size_t header = 16;
    // With no backup both records hold the same campaign and are equally long, so halving what
    // follows the header gives one record. For a save of 2016 bytes a record is 1000, and the cuts
    // fall at 56, 516 and 1010 bytes.
    const size_t record = (whole.size() - header) / 2;
    for (const size_t kept : {header + 40, header + record / 2, header + record - 6}) {
        fixture.Folder().Write("Savegame_000", whole.substr(0, kept));
        EXPECT_FALSE(campaign.LoadFromSaveGame(save)) << kept;
        EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 90) << kept;
        EXPECT_EQ(campaign.GetARES(), 3) << kept;
        EXPECT_EQ(campaign.GetGang().size(), gang) << kept;
        ASSERT_NE(campaign.GetCurrentMission(), nullptr) << kept;
        EXPECT_EQ(campaign.GetCurrentMission()->GetID(), missions[1].GetID()) << kept;
        // The blazon maximum goes with the current mission's profile, so it is checked along with
        // the mission itself.
        EXPECT_EQ(campaign.GetMaxNumberOfBlazons(), missions[1].mpProfile->blazonsRequired) << kept;
    }
    // Whole again, it reads.
    fixture.Folder().Write("Savegame_000", whole);
    ASSERT_TRUE(campaign.LoadFromSaveGame(save));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Score), 40);
}

TEST_F(SaveGames, ADamagedSaveDoesNotKeepTheOthersFromBeingListed)
{
    OWCampaign& campaign = fixture.Campaign();
    for (const wchar_t* text : {L"first", L"damaged", L"short", L"last"})
        ASSERT_TRUE(profile.GetSaveGame(profile.CreateSaveGame(text))->WriteFile(0x10, campaign, nullptr));
    // Files are numbered in the order of creation, so index 1 is the garbage and index 2 stops one
    // byte after the magic. The entries 0 and 3 around them stay whole.
    fixture.Folder().Write("Savegame_001", "garbage that is no save at all");
    fixture.Folder().Write("Savegame_002", "OWSG\x30");
    ASSERT_TRUE(WriteArchive(profile));

    TestProfile listed(profile.GetSaveGameDirectory());
    ASSERT_TRUE(ReadArchive(listed));
    ASSERT_EQ(listed.GetSaveGameCount(), 4u);
    EXPECT_EQ(listed.GetSaveGame(0u)->GetMissionID(), 0x10);
    EXPECT_EQ(listed.GetSaveGame(3u)->GetMissionID(), 0x10);
    // The entry of the short file is listed with 2989, not with the 0x10 that was written before
    // it was cut.
    EXPECT_EQ(listed.GetSaveGame(2u)->GetMissionID(), 2989);
    OWSaveGame::Header header;
    ZEFile damaged(listed.GetSaveGame(1u)->GetFileName(), ZEfileMode::Read);
    EXPECT_FALSE(OWSaveGame::SerializeHeader(damaged, header));
    EXPECT_FALSE(listed.GetSaveGame(1u)->ReadFile(campaign, nullptr));
    EXPECT_FALSE(campaign.LoadFromSaveGame(*listed.GetSaveGame(1u)));

    // Sorting puts a save whose file is gone first.
    std::filesystem::remove(listed.GetSaveGame(3u)->GetFileName());
    // Read from the archive again after the removal: the entry is still listed there although its
    // file is gone.
    TestProfile sorted(profile.GetSaveGameDirectory());
    ASSERT_TRUE(ReadArchive(sorted));
    sorted.SortSaveGames();
    EXPECT_EQ(sorted.GetSaveGame(0u)->GetText(), L"last");
}

TEST_F(SaveGames, AHeaderEndingBeforeItsVersionWordAnswersByItsMagic)
{
    // The explicit length of 4 is needed, since a string built from the bare literal would end at
    // the first zero byte.
    const std::string head =
        std::string("OWSG") + std::string("\x30\0\0\0", 4) + std::string("\x22\0\0\0", 4);
    const struct
    {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"a save's header without the version word", head, true},
        {"another file's header without the version word", "OWSX" + head.substr(4), false},
        {"cut inside the mission id", head.substr(0, 10), false},
    };
    for (const auto& c : cases) {
        fixture.Folder().Write("Header", c.bytes);
        ZEFile file(fixture.Path("Header"), ZEfileMode::Read);
        OWSaveGame::Header header;
        EXPECT_EQ(OWSaveGame::SerializeHeader(file, header), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(header.mulMissionID, 0x22u) << c.what;
            // With the last word missing, the version is the 48 held in the second word.
            EXPECT_EQ(file.GetVersion(), 48u) << c.what;
        }
    }
}

TEST_F(SaveGames, AnArchiveWithNamesThatLeaveTheFolderIsRefused)
{
    // An archive built by hand for one entry: the manager's digest, 3, the count, then the entry's
    // digest. The loop adds the file name, the thumbnail name and the text.
    const std::string head =
        Digest("OWSaveGameManager") + LE<uint32_t>(3) + LE<int32_t>(1) + Digest("OWSaveGame");
    const struct
    {
        const char* name;
        bool read;
    } cases[] = {{"Savegame_000", true}, {"../Profiles", false}, {"a/b", false}, {"a\\b", false},
                 {"..", false},          {".", false},           {"", false}};
    for (const auto& c : cases) {
        fixture.Folder().Write("Profiles",
                               head + Narrow(c.name) + Narrow(std::string(c.name) + "_t") + Wide(L"x"));
        TestProfile read(profile.GetSaveGameDirectory());
        // An unusable name drops that save only: the archive itself still reads.
        EXPECT_TRUE(ReadArchive(read)) << c.name;
        EXPECT_EQ(read.GetSaveGameCount(), c.read ? 1u : 0u) << c.name;
    }
    // A count of 100000 with no entries behind it must fail the whole archive and leave the list
    // empty, unlike a bad name, which costs one entry.
    fixture.Folder().Write("Profiles", Digest("OWSaveGameManager") + LE<uint32_t>(3) + LE<int32_t>(100000));
    TestProfile many(profile.GetSaveGameDirectory());
    EXPECT_FALSE(ReadArchive(many));
    EXPECT_EQ(many.GetSaveGameCount(), 0u);
}

TEST_F(SaveGames, ACopyIsByteForByteAndRemovalTakesBothFiles)
{
    OWSaveGame& source = *profile.GetSaveGame(profile.CreateSaveGame(L"source"));
    ASSERT_TRUE(source.WriteFile(3, fixture.Campaign(), nullptr));
    fixture.Folder().Write("Savegame_000_t", "thumbnail");
    // The text "246" is a placeholder that CreateCopy must replace with "copy".
    OWSaveGame* target = profile.CreateSaveGame(L"246", "Continue");
    profile.CreateCopy(source, *target, L"copy");
    EXPECT_EQ(fixture.Bytes("Continue"), fixture.Bytes("Savegame_000"));
    EXPECT_EQ(fixture.Bytes("Continue_t"), "thumbnail");
    EXPECT_EQ(target->GetMissionID(), 3);
    EXPECT_EQ(target->GetText(), L"copy");
    // This removes by text instead of by index, and takes the thumbnail along with the save. The
    // copy has files of its own, so one entry remains.
    profile.RemoveSaveGame(std::wstring(L"source"));
    EXPECT_FALSE(std::filesystem::exists(fixture.Path("Savegame_000")));
    EXPECT_FALSE(std::filesystem::exists(fixture.Path("Savegame_000_t")));
    EXPECT_EQ(profile.GetSaveGameCount(), 1u);
}
