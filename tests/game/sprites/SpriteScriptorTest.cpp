/*
 * Writes small banks and script files, loads them through the OWSpriteScriptor singleton and
 * checks the rows, animation table and header values that come back. The fixture first writes a
 * bank under kStamp; a script must carry the same stamp, or loading it ends the program. A test
 * then writes its .ows files and asks for a profile by kind, file name and profile name. Loaded
 * profiles stay in the singleton's cache, so the fixture deletes it after each test.
 */
#include "game/sprites/OWSpriteScriptor.h"

#include "SpriteDataFiles.h"
#include "game/core/OWGlobalOptions.h"
#include "game/sprites/OWFrameHolder.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kStamp = 0xC0FFEE;

ScriptRow Row(uint16_t animation, std::vector<ScriptFrame> frames = {{0, 1, 2, 0, 0, 0}})
{
    return {animation, 0, std::move(frames)};
}

class SpriteScripts : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        gGlobalOptions.SetStartValues();
        // The bank has to be on disk before the holder reads it. Its frames are numbers 0 to 3, so
        // index 9 lies past its end.
        WriteBank(mFolder, kStamp, {}, std::vector<BankFrame>(4, BankFrame{1, 1, {0xFFFF, 0xFFFF}}));
        mHolder.InitializeSpriteBank();
    }
    void TearDown() override
    {
        // Several tests write a different a.ows and ask for its profile P; a cache left standing
        // could answer with the rows of an earlier test.
        OWSpriteScriptor::DeleteInstance();
        InDataFolder::TearDown();
    }
    OWSpriteInfo Load(OWframeKind kind, const std::string& file, const std::string& profile)
    {
        return OWSpriteScriptor::GetInstance()->LoadSpriteScript(kind, file, profile);
    }
    OWFrameHolder mHolder;
};
}   // namespace

TEST_F(SpriteScripts, ReadsRowsTheAnimationTableAndTheHeader)
{
    ScriptProfile walker{"Walker", {}, 40, 60, -16, -40};
    walker.rows = {Row(5, {{1, 0, 4, 1, 2, 7}, {2, 2, 4, 0, 0, 0}, {3, 3, -3, 0, 0, 0}}), Row(5), Row(7)};
    walker.rows[0].action = 2;
    walker.rows[0].x = 11;
    walker.rows[0].y = -12;
    WriteScript(mFolder, "Data/Characters/hero.ows", kStamp, {{"Other", {Row(1), Row(2)}}, walker});

    const OWSpriteInfo info = Load(OWframeKind::Character, "hero", "Walker");
    ASSERT_NE(info.mpRows, nullptr);
    ASSERT_EQ(info.mpRows->size(), 3u);
    // Two rows carry animation 5 and the table keeps the first, row 0; animation 7 is in row 2.
    // The table has 283 entries, so 283 - 2 = 281 stay without a row.
    EXPECT_EQ((*info.mpConversion)[5], 0);
    EXPECT_EQ((*info.mpConversion)[7], 2);
    int missing = 0;
    for (uint16_t entry : *info.mpConversion)
        missing += entry == kNoAnimationRow;
    EXPECT_EQ(missing, 281);
    EXPECT_EQ(info.mvectorMaxFrameSize, ZEGeoVector2D(40, 60));
    EXPECT_EQ(info.mvectorSpriteOffset, ZEGeoVector2D(-16, -40));

    const OWSpriteScript& row = info.mpRows->front();
    EXPECT_EQ(row.GetFrameCount(), 3);
    EXPECT_EQ(row.muwActionDone, 2);
    EXPECT_EQ(row.mptPoint, ZEGeoPoint2D(11, -12));
    EXPECT_EQ(row.mvBankIDs, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(row.mvWaitTimes, (std::vector<uint16_t>{0, 2, 3}));
    EXPECT_EQ(row.mvDistances, (std::vector<uint16_t>{4, 4, 3})) << "a step backwards keeps its length";
    EXPECT_EQ(row.mvOffsets[0], ZEGeoVector2D(1, 2));
    EXPECT_EQ(row.mvSoundIDs[0], 7);
    // The total keeps the sign, 4 + 4 - 3 = 5, while the speed takes the lengths, 4 + 4 + 3 = 11.
    // A wait of 0 counts as one tick, which gives 1 + 2 + 3 = 6 ticks.
    EXPECT_EQ(row.mswTotalDistance, 5);
    EXPECT_FLOAT_EQ(row.mfAverageSpeed, 11.0f / 6.0f);
}

TEST_F(SpriteScripts, AverageSpeedOfARow)
{
    WriteScript(mFolder, "Data/Characters/a.ows", kStamp,
                {{"P", {Row(0, {{0, 0, 4}, {0, 2, 4}, {0, 3, 4}}), Row(1, {})}}});
    const OWSpriteInfo info = Load(OWframeKind::Object, "a", "P");
    // Three distances of 4 over 1 + 2 + 3 ticks: 12 / 6 = 2.
    EXPECT_FLOAT_EQ((*info.mpRows)[0].mfAverageSpeed, 2.0f);
    EXPECT_EQ((*info.mpRows)[0].mswTotalDistance, 12);
    EXPECT_EQ((*info.mpRows)[1].mfAverageSpeed, 0.0f) << "a row without frames";
}

// Both rows cover a distance of 8. In the first, 65535 + 2 wraps to 1 and 8 / 1 = 8. In the second
// the wait of 0 counts as 1, so 65535 + 1 wraps to 0, which must not become a divisor.
TEST_F(SpriteScripts, TheTicksOfARowAreSummedInSixteenBits)
{
    WriteScript(mFolder, "Data/Characters/a.ows", kStamp,
                {{"P", {Row(0, {{0, 65535, 4}, {0, 2, 4}}), Row(1, {{0, 65535, 4}, {0, 0, 4}})}}});
    const OWSpriteInfo info = Load(OWframeKind::Object, "a", "P");
    EXPECT_FLOAT_EQ((*info.mpRows)[0].mfAverageSpeed, 8.0f) << "65537 ticks count as 1";
    EXPECT_EQ((*info.mpRows)[1].mfAverageSpeed, 0.0f) << "65536 ticks count as none: no speed";
}

// Loading does not compare bank indices with the bank. The holder answers for a bad one later, so
// code that draws has to expect a null pointer.
TEST_F(SpriteScripts, ABankIndexPastTheBankIsTakenAsItStands)
{
    WriteScript(mFolder, "Data/Characters/a.ows", kStamp, {{"P", {Row(0, {{9, 1, 2, 0, 0, 0}})}}});
    const OWSpriteInfo info = Load(OWframeKind::Character, "a", "P");
    ASSERT_EQ(info.mpRows->size(), 1u);
    EXPECT_EQ(info.mpRows->front().mvBankIDs, (std::vector<uint32_t>{9}));
    EXPECT_EQ(mHolder.GetSpriteWidth(9), 0) << "a frame the bank lacks has no size";
    EXPECT_EQ(mHolder.GetPackedData(9), nullptr) << "and no data to draw";
}

// Three loads leave two cache entries: profiles of one file are kept apart, and the repeated
// request for One gets the same rows and table.
TEST_F(SpriteScripts, TheCacheSharesAProfileAndReadsAnotherAnew)
{
    WriteScript(mFolder, "Data/Characters/a.ows", kStamp, {{"One", {Row(0)}}, {"Two", {Row(0), Row(1)}}});
    const OWSpriteInfo first = Load(OWframeKind::Character, "a", "One");
    const OWSpriteInfo again = Load(OWframeKind::Character, "a", "One");
    EXPECT_EQ(first.mpRows, again.mpRows);
    EXPECT_EQ(first.mpConversion, again.mpConversion);
    const OWSpriteInfo other = Load(OWframeKind::Character, "a", "Two");
    EXPECT_NE(other.mpRows, first.mpRows);
    EXPECT_EQ(other.mpRows->size(), 2u) << "the last profile of the file is found";
    EXPECT_EQ(OWSpriteScriptor::GetInstance()->GetCacheSize(), 2u);
}

TEST_F(SpriteScripts, LevelAnimationsFallBackOnTheDayFolderAndTheFolderItself)
{
    WriteScript(mFolder, "Data/Animations/Day/torch.ows", kStamp, {{"Torch", {Row(0), Row(1)}}});
    WriteScript(mFolder, "Data/Animations/smoke.ows", kStamp, {{"Smoke", {Row(0)}}});
    EXPECT_EQ(Load(OWframeKind::LevelAnimation, "torch", "Torch").mpRows->size(), 2u);
    EXPECT_EQ(Load(OWframeKind::LevelAnimation, "smoke", "Smoke").mpRows->size(), 1u);
}

using SpriteScriptsDeath = SpriteScripts;

// A refusal ends the process with code 1, so EXPECT_EXIT runs the load in a child process and
// matches the message on its error output. What the child does to the cache never reaches the next
// case.
TEST_F(SpriteScriptsDeath, MissingAndDamagedScriptsAreRefused)
{
    const std::vector<ScriptProfile> good = {{"P", {Row(0)}}};
    const size_t full = ScriptBytes(kStamp, good).Size();
    // SIZE_MAX leaves the file whole and full - 1 drops its last byte. Animation 283 is the first
    // number past the table, whose entries run from 0 to 282.
    const struct
    {
        const char* what;
        uint32_t stamp;
        std::vector<ScriptProfile> profiles;
        size_t length;
        const char* profile;
        const char* message;
    } cases[] = {
        {"another bank", kStamp + 1, good, SIZE_MAX, "P", "was not generated with the current bank"},
        {"no such profile", kStamp, good, SIZE_MAX, "Q", "Unable to read profile named Q"},
        {"no profiles at all", kStamp, {}, SIZE_MAX, "P", "Unable to read profile named P"},
        {"animation past the table", kStamp, {{"P", {Row(283)}}}, SIZE_MAX, "P", "animation 283"},
        {"frames cut short", kStamp, good, full - 1, "P", "cut short"},
        {"header cut short", kStamp, good, 20, "P", "cut short"},
    };
    for (const auto& c : cases) {
        WriteScript(mFolder, "Data/Characters/bad.ows", c.stamp, c.profiles, c.length);
        EXPECT_EXIT(Load(OWframeKind::Character, "bad", c.profile), testing::ExitedWithCode(1), c.message)
            << c.what;
    }
    EXPECT_EXIT(Load(OWframeKind::Character, "absent", "P"), testing::ExitedWithCode(1),
                "Unable to read OWS file absent in directory Data/Characters, file error");
    EXPECT_EXIT(Load(OWframeKind::LevelAnimation, "absent", "P"), testing::ExitedWithCode(1),
                "STRENG VERBOTEN : Unable to find OWS file absent in directory Data/Animations");
}

// A name of 32 characters leaves no room for a closing zero, so the comparison has to stop at the
// field's length.
TEST_F(SpriteScripts, AProfileNameFillingAllThirtyTwoBytesIsFound)
{
    const std::string name(32, 'N');
    WriteScript(mFolder, "Data/Characters/long.ows", kStamp, {{"Short", {Row(0)}}, {name, {Row(0), Row(1)}}});
    EXPECT_EQ(Load(OWframeKind::Character, "long", name).mpRows->size(), 2u);
}
