/*
 * Pins the byte layout of the campaign's saved records by comparing written files with hand-made
 * bytes and by reading damaged or older ones. A record has one routine for both directions, and
 * the file's mode decides which way the data goes. The version is set on the file from outside,
 * since the record's own bytes do not hold it. Links to characters and missions are stored as
 * positions in the campaign's tables, so a reader needs a live campaign with matching tables. The
 * tests also fix which cuts make a record fail and which are tolerated.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWPCStatus.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "porting/KIROInformation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Two identical missions and a gang of one set the limits used throughout: mission positions 0 and
// 1 exist, and of the characters only position 0.
class Records : public ::testing::Test
{
protected:
    Records() : fixture(StandardCharacters(), {Hub(), Hub()}) {}

    // Writes through the record at a version and answers the bytes.
    template <class Record> std::string Write(Record& record, uint32_t version = 48)
    {
        {
            // The inner block closes the file before its bytes are fetched; otherwise buffered
            // data could still be missing.
            ZEFile file(fixture.Path("record"), ZEfileMode::Write);
            file.SetVersion(version);
            EXPECT_TRUE(record.Serialize(file));
        }
        return fixture.Bytes("record");
    }

    // Reads the record back from hand-made bytes.
    template <class Record> bool Read(Record& record, const std::string& bytes, uint32_t version = 48)
    {
        fixture.Folder().Write("record", bytes);
        ZEFile file(fixture.Path("record"), ZEfileMode::Read);
        // This has to come before the record is read, because the version decides which fields are
        // expected.
        file.SetVersion(version);
        return record.Serialize(file);
    }

    CampaignFixture fixture;
};

std::string StatusBytes()
{
    // Capacity and experience are stored in pairs for each skill, fighting first, although memory
    // keeps them in two separate arrays: 41 and 7, then 33 and 99. The base class writes its own
    // digest and fields before the derived one begins. The name comes last, which is why a cut at
    // the end hits it first.
    return Digest("OWHumanStatus") + LE<uint32_t>(41) + LE<uint32_t>(7) + LE<uint32_t>(33) +
           LE<uint32_t>(99) + Digest("OWPCStatus") + LE<int16_t>(-3) + std::string(1, '\1') +
           LE<uint16_t>(1) /* ale */ + LE<uint16_t>(2) /* apples */ + LE<uint16_t>(3) /* arrows */ +
           LE<uint16_t>(4) /* nets */ + LE<uint16_t>(5) /* heals */ + LE<uint16_t>(6) /* purses */ +
           LE<uint16_t>(7) /* food */ + LE<uint16_t>(8) /* stones */ + LE<uint16_t>(9) /* wasps */ +
           LE<int16_t>(2) + Wide(L"Odo Marl");
}

}   // namespace

TEST_F(Records, ThePlayerCharacterStatusKeepsItsStoredOrder)
{
    OWPCStatus status;
    // Nearly all values differ, so two fields swapped in the file would show up in the comparison.
    // Negative life points have to keep their sign.
    status.maulCapacity = {41, 33};
    status.maulExperience = {7, 99};
    status.mwLifePoints = -3;
    status.mbInComa = true;
    status.muwAle = 1;
    status.muwApples = 2;
    status.muwArrows = 3;
    status.muwNets = 4;
    status.muwHeals = 5;
    status.muwPurses = 6;
    status.muwFood = 7;
    status.muwStones = 8;
    status.muwWasps = 9;
    status.mwBeamMeIndex = 2;
    status.mName = L"Odo Marl";
    EXPECT_EQ(Write(status), StatusBytes());

    OWPCStatus read;
    ASSERT_TRUE(Read(read, StatusBytes()));
    EXPECT_EQ(read.muwArrows, 3);
    EXPECT_EQ(read.muwApples, 2);
    EXPECT_EQ(read.mName, L"Odo Marl");
    EXPECT_EQ(read.GetCapacity(OWSkillName::Shooting), 33u);
}

TEST_F(Records, AStatusCutInsideItsNameAndADescriptionWithoutItsFlagStillRead)
{
    const std::string bytes = StatusBytes();
    OWPCStatus status;
    status.mName = L"Old name";
    // Three bytes short, the name is incomplete. The status still counts as read and keeps its old
    // name, and the start slot before it has been taken over. One byte lost before the name is
    // different and fails the record.
    EXPECT_TRUE(Read(status, bytes.substr(0, bytes.size() - 3)));
    EXPECT_EQ(status.mwBeamMeIndex, 2);
    EXPECT_EQ(status.mName, L"Old name");
    // Cut before the name is written in full is still a failure.
    EXPECT_FALSE(Read(status, bytes.substr(0, bytes.size() - Wide(L"Odo Marl").size() - 1)));

    OWPCDescription description;
    description.mbInLevel = true;
    // The bytes end after the profile's position, where the flag would follow. Reading succeeds
    // and the flag keeps the value it had, which is why it was set to true beforehand.
    ASSERT_TRUE(Read(description, bytes + LE<int32_t>(0)));
    EXPECT_EQ(description.mpProfile, OWProfileManager::GetInstance()->GetCharacter(0));
    EXPECT_EQ(description.mStatus.mName, L"Odo Marl");
    EXPECT_TRUE(description.mbInLevel);
}

TEST_F(Records, AMissionRecordHasItsFourFreeBytesAndItsProfilePosition)
{
    // A copy, so that the changes do not touch the campaign's own hideout mission.
    OWMission mission = *fixture.Campaign().GetHub();
    mission.muwAge = 3;
    mission.muwBlazonPrice = 250;
    mission.mlStatus = OWmissionStatus::Won;
    // The four bytes between the status and the profile's position carry nothing and are written
    // as zeros, but they must stay in place or the position would be read from the wrong offset.
    const std::string expected = Digest("OWMission") + LE<uint16_t>(3) + LE<uint16_t>(250) + LE<uint32_t>(1) +
                                 std::string(4, '\0') + LE<int32_t>(0);
    EXPECT_EQ(Write(mission), expected);

    const std::string head = Digest("OWMission") + LE<uint16_t>(3) + LE<uint16_t>(250);
    // The position of the profile is tested against the table, the status is not: with two
    // profiles position 2 fails, while status 3 is accepted. The first row fills the free bytes
    // with other values to show that reading ignores them.
    const struct
    {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"the second profile", head + LE<uint32_t>(2) + "\x01\x02\x03\x04" + LE<int32_t>(1), true},
        {"a profile beyond the table", head + LE<uint32_t>(2) + std::string(4, '\0') + LE<int32_t>(2), false},
        {"a status that is none, taken as it stands",
         head + LE<uint32_t>(3) + std::string(4, '\0') + LE<int32_t>(0), true},
        {"cut short", head + LE<uint32_t>(2), false},
    };
    for (const auto& c : cases) {
        OWMission read;
        EXPECT_EQ(Read(read, c.bytes), c.read) << c.what;
    }
    OWMission odd;
    // Read once more to see that the unusual status is really stored as 3 and not replaced by a
    // valid one.
    ASSERT_TRUE(Read(odd, head + LE<uint32_t>(3) + std::string(4, '\0') + LE<int32_t>(1)));
    EXPECT_EQ(static_cast<uint32_t>(odd.mlStatus), 3u);
    EXPECT_EQ(odd.mpProfile, OWProfileManager::GetInstance()->GetMission(1));
}

TEST_F(Records, ASectorWorkerStandsOnNoObstacleInOlderSaves)
{
    OWPCDescription* hero = fixture.Campaign().GetGang().front();
    // In order: type, value, amount, produced amount, the flag for a full stock, the number of
    // workers, and then the worker's position in the gang and his place on the ground.
    const std::string head = Digest("OWSectorProduction") + LE<int32_t>(10) + LE<uint16_t>(500) +
                             LE<uint16_t>(4) + LE<uint16_t>(2) + std::string(1, '\1') + LE<int32_t>(1) +
                             LE<int32_t>(0) + LE(12.5f) + LE(-4.0f);
    // The obstacle counts from version 47 on. At 46 the two bytes are there but have no effect,
    // and at 45 they are absent; in both cases the worker ends with 0xFFFF, the mark for no
    // obstacle.
    const struct
    {
        uint32_t version;
        std::string tail;
        uint16_t obstacle;
    } cases[] = {{47, LE<uint16_t>(9), 9}, {46, LE<uint16_t>(9), 0xFFFF}, {45, "", 0xFFFF}};
    for (const auto& c : cases) {
        OWSectorProduction sector;
        ASSERT_TRUE(Read(sector, head + c.tail, c.version)) << c.version;
        EXPECT_EQ(sector.GetType(), OWSectorProductionType::FightingTraining);
        EXPECT_EQ(sector.GetValue(), 500);
        EXPECT_TRUE(sector.MaxAmountReached());
        ASSERT_EQ(sector.GetOccupantCount(), 1u);
        EXPECT_EQ(sector.GetOccupants()[0].mpCharacter, hero);
        EXPECT_EQ(sector.GetOccupants()[0].mPosition.x, 12.5f);
        EXPECT_EQ(sector.GetOccupants()[0].muwObstacle, c.obstacle) << c.version;
    }
    OWSectorProduction sector(OWSectorProductionType::FightingTraining);
    // The seven zero bytes are three 16-bit numbers (value, amount, produced amount) and the flag;
    // a count of 0 follows.
    EXPECT_EQ(Write(sector),
              Digest("OWSectorProduction") + LE<int32_t>(10) + std::string(7, '\0') + LE<int32_t>(0));
}

TEST_F(Records, ASectorWhoseWorkerListBreaksOffStillAnswersForItsHead)
{
    OWPCDescription* hero = fixture.Campaign().GetGang().front();
    const std::string head = Digest("OWSectorProduction") + LE<int32_t>(3) + LE<uint16_t>(40) +
                             LE<uint16_t>(6) + LE<uint16_t>(2) + std::string(1, '\0');
    const std::string worker = LE<int32_t>(0) + LE(1.5f) + LE(2.0f) + LE<uint16_t>(4);
    // Position 7 lies outside the gang of one. All the bytes of this worker are present, so only
    // the test of the position can stop the reading.
    const std::string stranger = LE<int32_t>(7) + LE(1.5f) + LE(2.0f) + LE<uint16_t>(4);
    const struct
    {
        const char* what;
        std::string tail;
        size_t workers;
    } cases[] = {
        {"the file ends before the count", "", 0},
        {"the file ends inside the first worker", LE<int32_t>(1) + LE<int32_t>(0), 0},
        {"the second worker names no character", LE<int32_t>(2) + worker + stranger, 1},
    };
    // The sector fails, so that the campaign reads nothing more from the wrong place; what it read
    // before the break stays.
    for (const auto& c : cases) {
        // A new sector for each row, so that the values checked afterwards can only come from the
        // bytes before the break.
        OWSectorProduction sector;
        EXPECT_FALSE(Read(sector, head + c.tail)) << c.what;
        EXPECT_EQ(sector.GetType(), OWSectorProductionType::Apples) << c.what;
        EXPECT_EQ(sector.GetAmount(), 6) << c.what;
        EXPECT_EQ(sector.GetProducedAmount(), 2) << c.what;
        ASSERT_EQ(sector.GetOccupantCount(), c.workers) << c.what;
        // The first row and the second leave no worker, so there is no element to look at.
        if (c.workers != 0) {
            EXPECT_EQ(sector.GetOccupants()[0].mpCharacter, hero);
            EXPECT_EQ(sector.GetOccupants()[0].muwObstacle, 4);
        }
    }
}

TEST_F(Records, MissionStatisticsAndCountsThatTheFileCannotHold)
{
    OWMissionStat statistics;
    statistics.mlRansomGained = 120;
    statistics.mlScoreGained = -5;
    statistics.mNewPCNames = {L"Ann"};
    // The ransom comes first and the score last of the counters, with 28 bytes of others between
    // them. The number of names and the names follow.
    const std::string expected = Digest("OWMissionStat") + LE<int32_t>(120) + std::string(28, '\0') +
                                 LE<int32_t>(-5) + LE<int32_t>(1) + Wide(L"Ann");
    EXPECT_EQ(Write(statistics), expected);

    // The same counters all at zero: 4 + 28 + 4 = 36 bytes.
    const std::string counters = Digest("OWMissionStat") + std::string(36, '\0');
    OWMissionStat read;
    // A count larger than the file could hold has to fail before the list is sized by it, and a
    // negative one must not turn into a huge size.
    EXPECT_FALSE(Read(read, counters + LE<int32_t>(1000000) + Wide(L"Ann")));
    EXPECT_FALSE(Read(read, counters + LE<int32_t>(-1)));
    EXPECT_TRUE(Read(read, counters + LE<int32_t>(1) + Wide(L"Bo")));
    // The same object went through two failed reads before this, and the list holds only the new
    // name.
    EXPECT_EQ(read.mNewPCNames, std::vector<std::wstring>{L"Bo"});
}

TEST_F(Records, PointersIntoTheCampaignAreRangeTested)
{
    OWCampaign& campaign = fixture.Campaign();
    // Missions are stored as 16-bit positions, where 0xFFFF means none and is a valid answer. Of
    // the two missions 1 is the last, so 2 fails.
    const struct
    {
        std::string bytes;
        bool read;
        bool none;
    } missions[] = {
        {LE<uint16_t>(0xFFFF), true, true}, {LE<uint16_t>(1), true, false}, {LE<uint16_t>(2), false, false}};
    for (const auto& c : missions) {
        fixture.Folder().Write("pointer", c.bytes);
        ZEFile file(fixture.Path("pointer"), ZEfileMode::Read);
        // Starts out pointing at a mission, so that a null afterwards must have been set by the
        // reading.
        OWMission* mission = campaign.GetHub();
        EXPECT_EQ(campaign.SerializeMissionPointer(file, mission), c.read);
        if (c.read) {
            // What the pointer holds after a failed read is left open here; callers should look at
            // the result first.
            EXPECT_EQ(mission == nullptr, c.none);
        }
    }
    // For characters there is no mark for none: -1 fails just like 1, the first position past the
    // gang of one.
    for (int32_t index : {-1, 1, 7}) {
        fixture.Folder().Write("pointer", LE<int32_t>(index));
        ZEFile file(fixture.Path("pointer"), ZEfileMode::Read);
        OWPCDescription* description = nullptr;
        EXPECT_FALSE(campaign.SerializePCDescriptionPointer(file, description)) << index;
    }
}

TEST_F(Records, TheCampaignRecordComesBackAndOlderVersionsLackTheirLaterFields)
{
    OWCampaign& campaign = fixture.Campaign();
    campaign.AddNewPeasantToGang(0);
    campaign.SetValue(OWCampaignValue::Score, 4321);
    campaign.SetARES(3);
    campaign.mbSecretAgentsAreBack = true;
    campaign.AddRelicToCollection(OWobjectType::RelicCrown);
    const std::string current = Write(campaign, 48);
    // The same campaign written at an old version, so any difference in length comes from the
    // fields added since.
    const std::string old = Write(campaign, 27);
    // The secret-agents byte, the empty history's count, the pseudo mission's status and id.
    EXPECT_EQ(current.size() - old.size(), 1u + 4u + 4u + 4u);

    CampaignFixture other(StandardCharacters(), {Hub(), Hub()});
    ASSERT_TRUE(Read(other.Campaign(), current));
    EXPECT_EQ(other.Campaign().GetValue(OWCampaignValue::Score), 4321);
    EXPECT_EQ(other.Campaign().GetARES(), 3);
    EXPECT_TRUE(other.Campaign().mbSecretAgentsAreBack);
    EXPECT_EQ(other.Campaign().GetGang().size(), 2u);
    EXPECT_EQ(other.Campaign().GetCollectedRelics(), std::vector<OWobjectType>{OWobjectType::RelicCrown});
    // The team has to point to the character of the campaign that was read into, not to the one
    // that was written.
    EXPECT_EQ(other.Campaign().GetMissionTeam().front(), other.Campaign().GetGang().front());

    // Cleared by hand because version 27 lacks this byte. If the reader took it from the file
    // anyway, it would shift all that follows, and the score would not come back.
    other.Campaign().mbSecretAgentsAreBack = false;
    ASSERT_TRUE(Read(other.Campaign(), old, 27));
    EXPECT_FALSE(other.Campaign().mbSecretAgentsAreBack);
    EXPECT_EQ(other.Campaign().GetValue(OWCampaignValue::Score), 4321);
    // Cut inside the history's count, the record fails.
    EXPECT_FALSE(Read(other.Campaign(), current.substr(0, current.size() - 10)));
}

// What closes the record (the four mission pointers, the pseudo mission's status and id) is read
// without a check: a file that ends inside it still gives the campaign.
TEST_F(Records, AFileEndingInsideTheClosingFieldsStillReads)
{
    OWCampaign& campaign = fixture.Campaign();
    // The score lies well before the cuts, so finding it again shows that the part before them was
    // loaded.
    campaign.SetValue(OWCampaignValue::Score, 4321);
    const struct
    {
        uint32_t version;
        // Bytes taken off the end. Of the last 8 at version 48, 4 belong to the pseudo mission's
        // status and 4 to its id, so the second row removes both and the first only half of a
        // field.
        size_t cut;
    } cases[] = {{48, 2}, {48, 8}, {29, 2}};
    // Every record is written before a second campaign takes over the profile tables.
    std::vector<std::string> written;
    for (const auto& c : cases)
        written.push_back(Write(campaign, c.version));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string& bytes = written[i];
        // A new campaign for each row, so that no score from the row before can pass for one that
        // was read.
        CampaignFixture other(StandardCharacters(), {Hub(), Hub()});
        EXPECT_TRUE(Read(other.Campaign(), bytes.substr(0, bytes.size() - c.cut), c.version))
            << c.version << " " << c.cut;
        EXPECT_EQ(other.Campaign().GetValue(OWCampaignValue::Score), 4321) << c.version << " " << c.cut;
    }
}

TEST_F(Records, TheBackupStartsWithItsVersionWhichTheCopyDrops)
{
    // The folder is made first, because a backup that cannot be opened for writing would fail the
    // test for a reason of its own.
    std::filesystem::create_directories(KIRO::Information::instance().getCacheDirectory());
    OWCampaign& campaign = fixture.Campaign();
    ASSERT_TRUE(campaign.CreateBackup());
    ZEFile backupFile(OWCampaign::GetBackupPath(), ZEfileMode::Read);
    uint32_t version = 0;
    // The file's own routine answers 0 for success, unlike the records, which answer true.
    ASSERT_EQ(backupFile.Serialize(version), 0);
    EXPECT_EQ(version, 48u);
    // The size includes the leading version number of 4 bytes.
    const int size = backupFile.GetSize();
    // Closed before the copy, which has to open the same file itself.
    backupFile.Close();
    {
        ZEFile copy(fixture.Path("copy"), ZEfileMode::Write);
        ASSERT_TRUE(campaign.CopyBackupTo(copy));
    }
    EXPECT_EQ(static_cast<int>(fixture.Bytes("copy").size()), size - 4);
    // Without the version the copy equals the record written directly, so it can be embedded in a
    // file that keeps its version elsewhere.
    EXPECT_EQ(fixture.Bytes("copy"), Write(campaign));
}
