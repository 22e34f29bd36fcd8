/*
 * Checks how level descriptions are named, read, kept in order and written back. Each test writes
 * small files of 32-bit words into its own current folder, loads them through CResDescrManager and
 * compares the level records. The files carry no tags or total size, so the meaning of a word
 * follows from its place and from the counts before it. A load that fails must also remove the
 * record an earlier load left for that level.
 */
#include "resdescr/CResDescrManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Level = CResDescrManager::SResDescLevel;

// Level ids are up to four characters, the first in the lowest byte.
constexpr uint32_t LevelId(const char* name)
{
    // "S01" becomes 0x00313053. The cast to uint8_t keeps characters above 127 from spreading
    // their sign into the higher bytes, and a fifth character would need a shift by 32, which is
    // undefined.
    uint32_t id = 0;
    for (int i = 0; name[i] != 0; ++i)
        id |= uint32_t(uint8_t(name[i])) << (8 * i);
    return id;
}

// Runs each test in a folder of its own, as the game runs with the description files' folder current.
class Descriptions : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs apart that share the system's temporary
        // folder.
        mFolder = std::filesystem::temp_directory_path() /
                  ("red-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder);
    }
    void TearDown() override
    {
        // The folder is left before it is deleted, so the process never stands in a directory that
        // is gone.
        std::filesystem::current_path(mPrevious);
        std::filesystem::remove_all(mFolder);
    }

    // Writes each word with its lowest byte first, independent of the host. The stream closes on
    // return, so a Load right after it sees the complete file.
    static void Write(const std::string& name, const std::vector<uint32_t>& words)
    {
        std::ofstream file(name, std::ios::binary);
        for (const uint32_t word : words)
            for (int i = 0; i < 4; ++i)
                file.put(static_cast<char>((word >> (8 * i)) & 0xFF));
    }

    std::filesystem::path mFolder;
    std::filesystem::path mPrevious;
};

// Mission 1, 2; two dialogues (the second with two portraits); two popup pictures; debriefings; briefing.
const std::vector<uint32_t> kFullLevel = {1, 2,  2,  10, 11, 0,  12, 13, 2, 14, 0xFFFFFFFF,
                                          2, 20, 21, 22, 3,  30, 1,  31, 4, 40};

TEST_F(Descriptions, NamesFilesAfterTheLevelsCharacters)
{
    std::string name;
    CResDescrManager::GenerateFilename(name, LevelId("S01"));
    EXPECT_EQ(name, "OWLevelS01.red");
    // Four characters fill the id and leave no zero byte to end the name, so the conversion has to
    // stop by count.
    CResDescrManager::GenerateFilename(name, LevelId("ABCD"));
    EXPECT_EQ(name, "OWLevelABCD.red");
}

TEST_F(Descriptions, ReadsAHandMadeFile)
{
    // Read in order: mission 1, 2; two dialogues, 10, 11 with no portraits and 12, 13 with two;
    // two popup pictures, whose count comes before the text id 20; then 3, 30, 1, 31 for the
    // debriefing and 4, 40 for the short briefing.
    Write("OWLevelS01.red", kFullLevel);
    CResDescrManager manager;
    ASSERT_TRUE(manager.Load(LevelId("S01")));
    const Level* level = manager.GetLevel(LevelId("S01"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mission.ulTextId, 1u);
    EXPECT_EQ(level->mission.ulPictureId, 2u);
    ASSERT_EQ(level->dialogues.aDialogues.size(), 2u);
    EXPECT_TRUE(level->dialogues.aDialogues[0].aulPortraits.empty());
    EXPECT_EQ(level->dialogues.aDialogues[1].ulSoundId, 13u);
    EXPECT_EQ(level->dialogues.aDialogues[1].aulPortraits, (std::vector<uint32_t>{14, 0xFFFFFFFF}));
    EXPECT_EQ(level->popups.ulTextId, 20u);
    EXPECT_EQ(level->popups.aulPictures, (std::vector<uint32_t>{21, 22}));
    EXPECT_EQ(level->debriefing.ulSuccessCount, 3u);
    EXPECT_EQ(level->debriefing.ulFailureTextId, 31u);
    EXPECT_EQ(level->shortBriefing.ulCount, 4u);
    EXPECT_EQ(level->shortBriefing.ulTextId, 40u);

    // With both counts zero a level shrinks to eleven words. The 7 after the second zero is the
    // popup text id, which is there even without pictures.
    Write("OWLevelE.red", {5, 6, 0, 0, 7, 1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(manager.Load(LevelId("E")));
    EXPECT_TRUE(manager.GetLevel(LevelId("E"))->dialogues.aDialogues.empty());
    EXPECT_TRUE(manager.GetLevel(LevelId("E"))->popups.aulPictures.empty());
}

TEST_F(Descriptions, DamagedFilesLeaveNoRecord)
{
    // The huge counts must be refused before memory is reserved or read for them. 0x40000000
    // portraits of four bytes come to 2^32, which is 0 in 32-bit arithmetic, so a size check done
    // there would let them pass.
    const struct
    {
        const char* what;
        std::vector<uint32_t> words;
    } cases[] = {
        {"ends inside the dialogues", std::vector<uint32_t>(kFullLevel.begin(), kFullLevel.begin() + 7)},
        {"ends inside the last pair", std::vector<uint32_t>(kFullLevel.begin(), kFullLevel.end() - 1)},
        {"a dialogue count beyond the file", {1, 2, 0xFFFFFFFF, 10, 11, 0}},
        {"a portrait count beyond the file", {1, 2, 1, 10, 11, 0x40000000}},
        {"a popup count beyond the file", {1, 2, 0, 0x7FFFFFFF, 20, 3, 30, 1, 31, 4, 40}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        CResDescrManager manager;
        // The good file is loaded first so that there is a record for the damaged one to remove.
        Write("OWLevelS01.red", kFullLevel);
        ASSERT_TRUE(manager.Load(LevelId("S01"))) << c.what;
        Write("OWLevelS01.red", c.words);
        EXPECT_FALSE(manager.Load(LevelId("S01"))) << c.what;
        EXPECT_EQ(manager.GetLevel(LevelId("S01")), nullptr) << c.what << ": also when loaded before";
    }
    CResDescrManager manager;
    EXPECT_FALSE(manager.Load(LevelId("NONE"))) << "no file";
}

TEST_F(Descriptions, KeepsLevelsSortedById)
{
    CResDescrManager manager;
    // The ids arrive out of order, and each is a single character code, so the file name built
    // here matches the one the manager derives from the id.
    for (const uint32_t id : {30u, 10u, 20u}) {
        Write("OWLevel" + std::string(1, char(id)) + ".red", kFullLevel);
        ASSERT_TRUE(manager.Load(id));
    }
    ASSERT_EQ(manager.GetLevelCount(), 3u);
    EXPECT_EQ(manager.GetLevelAt(0)->ulLevelId, 10u);
    EXPECT_EQ(manager.GetLevelAt(1)->ulLevelId, 20u);
    EXPECT_EQ(manager.GetLevelAt(2)->ulLevelId, 30u);
    EXPECT_EQ(manager.GetLevelAt(3), nullptr);
    // 15 falls between two levels and 31 after the last. A search by order ends next to a
    // neighbour in both cases and must compare the id before returning it.
    EXPECT_EQ(manager.GetLevel(15), nullptr);
    EXPECT_EQ(manager.GetLevel(31), nullptr);
    EXPECT_EQ(manager.GetLevel(20)->ulLevelId, 20u);
    manager.RemoveLevel(20);
    EXPECT_EQ(manager.GetLevel(20), nullptr);
    EXPECT_EQ(manager.GetLevel(30)->ulLevelId, 30u);
}

TEST_F(Descriptions, SavedLevelsReadBackEqualAndLoadAllFindsThem)
{
    CResDescrManager writer;
    Level& level = writer.ResizeLevels(LevelId("S01"));
    level.mission = {7, 8};
    level.dialogues.aDialogues = {{1, 2, {3, 0xFFFFFFFF}}, {4, 5, {}}};
    level.popups.ulTextId = 9;
    level.popups.aulPictures = {10, 11, 12};
    level.debriefing = {1, 13, 2, 14};
    level.shortBriefing = {3, 15};
    // This level is never filled in, so it shows that unset ids survive the round trip as kNone.
    writer.ResizeLevels(LevelId("B2"));
    ASSERT_TRUE(writer.Save());
    EXPECT_FALSE(writer.Save(LevelId("X"))) << "a level not in the table";

    // Level names have one to four characters. Load must pass over these two files and still
    // succeed, since their content is no valid level.
    std::ofstream("OWLevelTOOLONG.red") << "ignored";
    std::ofstream("OWLevel.red") << "ignored";
    CResDescrManager reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.GetLevelCount(), 2u);
    const Level* read = reader.GetLevel(LevelId("S01"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->mission.ulTextId, 7u);
    EXPECT_EQ(read->dialogues.aDialogues, level.dialogues.aDialogues);
    EXPECT_EQ(read->popups.ulTextId, 9u);
    EXPECT_EQ(read->popups.aulPictures, level.popups.aulPictures);
    EXPECT_EQ(read->debriefing.ulFailureTextId, 14u);
    EXPECT_EQ(read->shortBriefing.ulTextId, 15u);
    EXPECT_EQ(reader.GetLevel(LevelId("B2"))->mission.ulTextId, CResDescrManager::kNone);
}

}   // namespace
