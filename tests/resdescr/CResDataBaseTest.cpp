/*
 * Runs the static resource database through creation, saving, loading and integrity checks, using
 * real files in a temporary folder that is made the current one. The fixture sets the base
 * identifier around each test, which also empties the database, so ids start again at 1000 and the
 * counts stay exact. Texts, sounds and pictures enter through Create, go to disk with Save and
 * come back with Load, either all at once or when GetResource asks for them. The last tests work
 * through CResDescrManager, whose level records hold ids into this same database.
 */
#include "resdescr/CResDataBase.h"
#include "resdescr/CResDataPicture.h"
#include "resdescr/CResDataSoundCollection.h"
#include "resdescr/CResDataText.h"
#include "resdescr/CResDescrManager.h"

#include "support/TemporaryFolder.h"

#include "zelibng/graphics/ZEPictureSixteen.h"

#include <gtest/gtest.h>

namespace {

// Puts four bytes together with the lowest first, whatever the byte order of the host: 00 01 00 00
// gives 256. The caller must make sure that offset + 3 lies inside the string, as nothing is
// checked here.
uint32_t Word(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

// An uncompressed 16-bit TGA file of 2 by 2 pixels.
std::string Targa()
{
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = 2;
    bytes[14] = 2;
    bytes[16] = 16;
    bytes[17] = 1;
    // The length of 8 has to be given because the pixels contain a zero byte, at which a plain C
    // string would end.
    bytes += std::string("\x1f\x00\xe0\x03\x00\x7c\xff\x7f", 8);
    return bytes;
}

class Database : public testing::Test
{
protected:
    void SetUp() override
    {
        CResDataBase::SetBaseIdentifier(1000);
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
    }
    void TearDown() override
    {
        // The database outlives the fixture, so it is reset here too and leaves nothing behind for
        // whatever runs next in the process.
        CResDataBase::SetBaseIdentifier(0);
        // TearDown runs before the members are destroyed, so the process has left the folder by
        // the time mFolder goes.
        std::filesystem::current_path(mPrevious);
    }

    static uint32_t AddText(const std::wstring& text)
    {
        uint32_t id = 0;
        CResDataText::Create(id).AddString(0, text);
        return id;
    }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};

TEST_F(Database, HandsOutConsecutiveIds)
{
    EXPECT_EQ(AddText(L"a"), 1000u);
    EXPECT_EQ(AddText(L"b"), 1001u);
    EXPECT_EQ(AddText(L"c"), 1002u);
    // 999 and 1003 lie just outside the ids handed out; an unknown id gives null and does not
    // throw.
    EXPECT_EQ(CResDataBase::GetResource(999), nullptr);
    EXPECT_EQ(CResDataBase::GetResource(1003), nullptr);
    EXPECT_EQ(CResDataBase::GetResource(1001)->GetTag(), CResDataText::m_sacTag);
    EXPECT_EQ(CResDataBase::GetResourceCnt(), 3u);
}

TEST_F(Database, WritesRecordsThenTheirPositions)
{
    AddText(L"ab");
    uint32_t sounds = 0;
    // Adding at index 1 first makes the collection fill index 0 with an empty string, which is
    // then saved like any other.
    CResDataSoundCollection::Create(sounds).AddString(1, "s.wav");
    ASSERT_TRUE(CResDataBase::Save("db.res"));
    const std::string bytes = mFolder.Read("db.res");
    EXPECT_EQ(bytes.substr(0, 4), "SRES");
    EXPECT_EQ(Word(bytes, 4), 256u);
    EXPECT_EQ(Word(bytes, 8), 2u);
    // TEXT 1000, flags, one text "ab"; then WAVE 1001, flags, "" and "s.wav".
    EXPECT_EQ(bytes.substr(12, 4), "TEXT");
    EXPECT_EQ(Word(bytes, 16), 1000u);
    // The file header takes 12 bytes and the record's tag, id and flags another 12. Two bytes of
    // count, two of length and two characters of two bytes each follow, so the second record
    // starts at 32.
    const size_t second = 12 + 12 + 2 + 2 + 4;
    EXPECT_EQ(bytes.substr(second, 4), "WAVE");
    // The last word of the file gives the position of the table, so a reader can find it from the
    // end. Here it is 32 + 12 + 2 + 2 + 2 + 5 = 55, and with two positions and this word the file
    // has 67 bytes.
    const size_t table = Word(bytes, bytes.size() - 4);
    EXPECT_EQ(table, second + 12 + 2 + 2 + 2 + 5);
    EXPECT_EQ(Word(bytes, table), 12u);
    EXPECT_EQ(Word(bytes, table + 4), second);
    EXPECT_EQ(bytes.size(), table + 8 + 4);

    ASSERT_TRUE(CResDataBase::Load("db.res", false));
    EXPECT_EQ(CResDataBase::GetBaseIdentifier(), 1000u);
    auto* read = dynamic_cast<CResDataSoundCollection*>(CResDataBase::GetResource(1001));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetStrings(), (std::vector<std::string>{"", "s.wav"}));
}

TEST_F(Database, ReadsRecordsOnDemand)
{
    AddText(L"first");
    AddText(L"second");
    ASSERT_TRUE(CResDataBase::Save("db.res"));
    // Spoil the first record: an on-demand load must not read it until asked.
    std::string bytes = mFolder.Read("db.res");
    // Byte 12 is the tag of the first record. The replacement has the same length, so the
    // positions in the table still hold.
    bytes.replace(12, 4, "JUNK");
    mFolder.Write("db.res", bytes);

    ASSERT_TRUE(CResDataBase::Load("db.res", true));
    EXPECT_EQ(CResDataBase::GetResourceCnt(), 2u);
    auto* second = dynamic_cast<CResDataText*>(CResDataBase::GetResource(1001));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetStrings()[0], L"second");
    // With an on-demand load the damage shows only at this access, as an exception; the load
    // itself had already succeeded.
    EXPECT_THROW(CResDataBase::GetResource(1000), CResDataBase::SSerializeError);
    EXPECT_FALSE(CResDataBase::Load("db.res", false)) << "read all at once, the spoilt record fails";
    // A failed load leaves the database empty: neither the resources from before nor those read up
    // to the error remain.
    EXPECT_EQ(CResDataBase::GetResourceCnt(), 0u);
}

TEST_F(Database, TruncatedDatabasesDoNotLoad)
{
    AddText(L"some text");
    uint32_t sounds = 0;
    CResDataSoundCollection::Create(sounds).AddString(0, "x.wav");
    ASSERT_TRUE(CResDataBase::Save("db.res"));
    const std::string whole = mFolder.Read("db.res");
    // The position table starts where the records end. The records take 12 + 34 + 21 = 67 bytes
    // here and the whole file 79, so cuts at 67 to 78 still load at once but not on demand.
    const size_t recordsEnd = Word(whole, whole.size() - 4);
    for (size_t length = 0; length < whole.size(); ++length) {
        mFolder.Write("cut.res", whole.substr(0, length));
        // Read all at once, only the records count; on demand the position table must be there too.
        EXPECT_EQ(CResDataBase::Load("cut.res", false), length >= recordsEnd) << "cut at " << length;
        // An on-demand load of a cut file may fail in three ways: Load returns false, a resource
        // is null, or reading it throws. Each of them leaves this flag false.
        bool loaded = false;
        try {
            loaded = CResDataBase::Load("cut.res", true) && CResDataBase::GetResource(1001) != nullptr &&
                     CResDataBase::GetResource(1000) != nullptr;
        } catch (const CResDataBase::SSerializeError&) {
        }
        EXPECT_FALSE(loaded) << "on demand, cut at " << length;
    }
}

TEST_F(Database, ChecksItsResources)
{
    uint32_t id = 0;
    CResDataText& texts = CResDataText::Create(id);
    EXPECT_TRUE(texts.CheckIntegrity()) << "an empty table passes";
    texts.AddString(2, L"third");
    EXPECT_FALSE(texts.CheckIntegrity()) << "the two texts before it are empty";

    // The content is no real sound, yet the check passes: it asks for the file's presence,
    // relative to the current folder.
    mFolder.Write("here.wav", "x");
    CResDataSoundCollection& sounds = CResDataSoundCollection::Create(id);
    sounds.AddString(0, "here.wav");
    EXPECT_TRUE(sounds.CheckIntegrity());
    // One missing file is enough to fail the whole collection, although index 0 is still in order.
    sounds.AddString(1, "gone.wav");
    EXPECT_FALSE(sounds.CheckIntegrity());

    CResDataPicture& picture = CResDataPicture::Create(id);
    EXPECT_FALSE(picture.CheckIntegrity());
    EXPECT_FALSE(CResDataBase::Save("db.res")) << "a picture object without a picture cannot be saved";
    // The refused save must not leave a partly written file behind.
    EXPECT_FALSE(std::filesystem::exists("db.res"));
}

TEST_F(Database, ImportsEachPictureOnce)
{
    mFolder.Write("portrait.tga", Targa());
    uint32_t first = 0;
    uint32_t second = 0;
    CResDescrManager::GeneratePicture(L"portrait.tga", first);
    CResDescrManager::GeneratePicture(L"portrait.tga", second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(CResDataBase::GetResourceCnt(), 1u);
    auto* picture = dynamic_cast<CResDataPicture*>(CResDataBase::GetResource(first));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->CheckIntegrity());
    EXPECT_EQ(picture->GetPicture()->GetWidth(), 2);

    uint32_t missing = 0;
    // A missing file still yields an id and a resource; the fault comes out later, in
    // CheckIntegrity.
    CResDescrManager::GeneratePicture(L"missing.tga", missing);
    EXPECT_FALSE(CResDataBase::GetResource(missing)->CheckIntegrity());

    // Once the picture is gone, so is its import: the path imports anew.
    CResDataBase::SetBaseIdentifier(1000);
    uint32_t again = 0;
    EXPECT_FALSE(CResDataPicture::GetIdentifier(L"portrait.tga", again));
}

TEST_F(Database, BuildsAndChecksALevel)
{
    // The shifts bind tighter than the ors, so 'S' lands in the lowest byte and the id is
    // 0x00313053, which the reports print as S01.
    constexpr uint32_t kLevel = 'S' | '0' << 8 | '1' << 16;
    mFolder.Write("mission.tga", Targa());
    mFolder.Write("hello.wav", "x");
    CResDescrManager manager;
    // Dialogue 2 and portrait place 1 are filled first. The lists grow to hold them, and the
    // skipped entries get kNone, as the next checks show.
    manager.AddDialogue(kLevel, 2, 1, L"Hello", "hello.wav", 7);
    const auto& dialogues = manager.GetLevel(kLevel)->dialogues.aDialogues;
    ASSERT_EQ(dialogues.size(), 3u);
    EXPECT_EQ(dialogues[0].ulTextId, CResDescrManager::kNone);
    EXPECT_EQ(dialogues[2].aulPortraits, (std::vector<uint32_t>{CResDescrManager::kNone, 7}));

    // Each check replaces the report and names one problem only. The test therefore mends one
    // fault at a time and meets the next in order: mission, debriefings, short briefing,
    // dialogues.
    std::wstring report;
    EXPECT_FALSE(manager.CheckDataIntegrity(report));
    EXPECT_EQ(report, L"Level S01: missing mission description text.");

    manager.SetMissionDescription(kLevel, L"Title", L"Goal", L"Hint", L"mission.tga");
    EXPECT_FALSE(manager.CheckDataIntegrity(report));
    EXPECT_EQ(report, L"Level S01: not enough debriefings found.");
    manager.AddDebriefing(kLevel, 0, true, L"Won");
    manager.AddDebriefing(kLevel, 0, false, L"Lost");
    EXPECT_EQ(manager.GetLevel(kLevel)->debriefing.ulSuccessCount, 1u);
    EXPECT_FALSE(manager.CheckDataIntegrity(report));
    EXPECT_EQ(report, L"Level S01: short briefing text missing.");
    manager.AddShortBriefing(kLevel, 0, L"Go");
    manager.AddPopupText(kLevel, 0, L"Look", L"mission.tga");
    EXPECT_FALSE(manager.CheckDataIntegrity(report));
    EXPECT_EQ(report, L"Level S01: dialog text missing.") << "dialogues 0 and 1 were never filled";

    // A fresh manager starts without the two unfilled dialogues, so the check gets past the texts
    // and reaches the sound file.
    CResDescrManager complete;
    complete.SetMissionDescription(kLevel, L"Title", L"Goal", L"Hint", L"mission.tga");
    complete.AddDebriefing(kLevel, 0, true, L"Won");
    complete.AddDebriefing(kLevel, 0, false, L"Lost");
    complete.AddShortBriefing(kLevel, 0, L"Go");
    complete.AddDialogue(kLevel, 0, 0, L"Hello", "gone.wav", 3);
    EXPECT_FALSE(complete.CheckDataIntegrity(report));
    EXPECT_EQ(report, L"Level S01: dialog sound file missing.");
    // Adding at the same dialogue index again replaces the sound, and with it the last fault.
    complete.AddDialogue(kLevel, 0, 0, L"Hello", "hello.wav", 3);
    EXPECT_TRUE(complete.CheckDataIntegrity(report)) << std::string(report.begin(), report.end());
    EXPECT_EQ(complete.GetLevel(kLevel)->mission.ulPictureId, manager.GetLevel(kLevel)->mission.ulPictureId)
        << "the same picture file is imported once";
}

}   // namespace
