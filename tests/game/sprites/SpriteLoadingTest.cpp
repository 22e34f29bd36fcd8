/*
 * Loads sprites from a small bank and script files written into a temporary folder, and checks
 * names, sizes, offsets and who owns the rows. The fixture writes the data before each test, so
 * that LoadFrameInfo and the level file records find their profiles by file and profile name. Rows
 * from script files are shared between sprites through OWSpriteScriptor, while rows built from
 * bank frames belong to the sprite; several tests turn on that difference. The last test cuts a
 * saved sprite short and checks what a failed read leaves behind.
 */
#include "game/sprites/OWSprite.h"

#include "SpriteDataFiles.h"
#include "game/core/OWGlobalOptions.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kStamp = 77;

// The rows are alike, one Walk frame showing bank frame 0 with wait 1 and distance 2, so tests
// tell profiles apart by row count and size.
ScriptProfile Profile(const std::string& name, uint16_t widest, uint16_t tallest, int rows = 1)
{
    ScriptProfile profile{name, {}, widest, tallest, -16, -40};
    for (int r = 0; r < rows; ++r)
        profile.rows.push_back({uint16_t(OWanimation::Walk), 0, {{0, 1, 2}}});
    return profile;
}

class SpriteLoading : public InDataFolder
{
protected:
    void SetUp() override
    {
        // This must come first: it makes the temporary folder the current one, and the bank is
        // looked for under "Data" from there.
        InDataFolder::SetUp();
        gGlobalOptions.SetStartValues();
        // Neither frame is the larger in both directions, 6 x 2 against 3 x 9, so a size taken
        // over both must be 6 x 9 and cannot come from one frame alone.
        WriteBank(mFolder, kStamp, {},
                  {{6, 2, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}, {3, 9, std::vector<uint16_t>(18, 0xFFFF)}});
        mHolder.InitializeSpriteBank();
        WriteScript(mFolder, "Data/Characters/hero.ows", kStamp,
                    {Profile("Hero", 40, 30), Profile("Spy", 60, 20, 2)});
        WriteScript(mFolder, "Data/Characters/blip00.ows", kStamp, {Profile("Blip 00", 10, 10, 3)});
        WriteScript(mFolder, "Data/Animations/torch.ows", kStamp, {Profile("Torch", 8, 12)});
    }
    void TearDown() override
    {
        // The script cache outlives a single test, so it is dropped here; otherwise the next test
        // could be given rows loaded from this test's folder.
        OWSpriteScriptor::DeleteInstance();
        InDataFolder::TearDown();
    }
    OWFrameHolder mHolder;
};

// A level file's records of a map animation: the two names, then where it stands.
Bytes AnimationRecord(const std::string& file, const std::string& profile, int16_t x, int16_t y, uint16_t z)
{
    // Each name is a 16-bit length followed by its characters, with no closing zero. The
    // coordinates are signed, and the casts keep their bits.
    Bytes bytes;
    bytes.U16(uint16_t(file.size()));
    for (char c : file)
        bytes.U8(uint8_t(c));
    bytes.U16(uint16_t(profile.size()));
    for (char c : profile)
        bytes.U8(uint8_t(c));
    bytes.U16(uint16_t(x)).U16(uint16_t(y)).U16(z);
    return bytes;
}
}   // namespace

TEST_F(SpriteLoading, ProfilesByNameWidenTheLargestFrame)
{
    OWSprite sprite(0);
    // The last argument selects the alternate profile. Width and height grow separately: Spy is 60
    // x 20 and Hero 40 x 30, so the sprite ends at 60 x 30, a size that neither profile has.
    sprite.LoadFrameInfo(OWframeKind::Character, "hero", "Spy", true);
    sprite.LoadFrameInfo(OWframeKind::Character, "hero", "Hero", false);
    EXPECT_FALSE(sprite.mbOwnsScripts);
    EXPECT_EQ(sprite.muwMaxWidth, 60);
    EXPECT_EQ(sprite.muwMaxHeight, 30);
    EXPECT_EQ(sprite.mstrMainProfile, "Hero");
    EXPECT_EQ(sprite.mstrAlternateProfile, "Spy");
    EXPECT_EQ(sprite.mpAlternateScript->size(), 2u);
    EXPECT_EQ(sprite.mvectorSpriteOffset, ZEGeoVector2D(-16, -40)) << "the main profile gives the foot";
    EXPECT_FALSE(sprite.mbAlternateProfile);
}

TEST_F(SpriteLoading, ACharacterBehindABlipShowsTheBlip)
{
    OWSprite sprite(0);
    // The caller names no blip, yet the alternate profile is filled and switched on. The count of
    // 3 rows proves that the blip is current, as Hero has one.
    sprite.LoadFrameInfo(OWframeKind::CharacterWithBlip, "hero", "Hero", false);
    EXPECT_TRUE(sprite.mbAlternateProfile);
    EXPECT_EQ(sprite.mstrAlternateProfile, "Blip 00");
    EXPECT_EQ(sprite.GetCurrentScript()->size(), 3u);
}

TEST_F(SpriteLoading, AMapAnimationOfTheLevelFileStandsOnItsFoot)
{
    const std::string name = std::string(70, 'x');   // longer than the level editor ever wrote
    Bytes bytes = AnimationRecord("torch", "Torch", 100, 50, 20);
    bytes.Append(AnimationRecord(name, "Torch", 0, 0, 0));
    bytes.Write(mFolder / "level.bin");
    ZEFile file;
    ASSERT_EQ(file.Open(mFolder / "level.bin", ZEfileMode::Read), ZEFile::kNoError);

    OWSprite sprite(0);
    sprite.muwMaxWidth = 99;
    ASSERT_TRUE(sprite.LoadSpriteFromFile(file, OWframeKind::LevelAnimation));
    EXPECT_EQ(sprite.mstrMainProfile, "torch");
    EXPECT_EQ(sprite.muwMaxWidth, 8) << "set from the profile, not widened";
    EXPECT_EQ(sprite.muwMaxHeight, 12);
    // The foot offset (-16, -40) moves the point (100, 50) to (84, 10) on the map. The 3D position
    // adds the height 20 to y, giving 30, so map y is 3D y less z.
    EXPECT_EQ(sprite.mpoint3DPosition, ZEGeoPoint3D(84, 30, 20));
    EXPECT_EQ(sprite.mpointMapPosition, ZEGeoPoint2D(84, 10));

    // The read goes on at the second record. No script has that name, so the load ends the
    // process, which the death test runs apart from this one.
    EXPECT_EXIT(OWSprite(0).LoadSpriteFromFile(file, OWframeKind::LevelAnimation), testing::ExitedWithCode(1),
                "Unable to find OWS file x+ in directory")
        << "a long name is read whole";
    OWSprite cut(0);
    // Counting from the end makes the position independent of the read before. One byte is left,
    // too few for the 16-bit length of the first name.
    file.Skip(-1, ZEseekOrigin::End);
    EXPECT_FALSE(cut.LoadFrameInfoFromFile(file, OWframeKind::LevelAnimation)) << "a record cut short";
}

TEST_F(SpriteLoading, RowsOfItsOwnOverFramesOfTheBank)
{
    OWSprite sprite(0);
    ZEArray<ZEGeoVector2D> offsets;
    offsets.InsertLast(ZEGeoVector2D(1, 2));
    offsets.InsertLast(ZEGeoVector2D(3, 4));
    ASSERT_TRUE(sprite.SetNumberOfFixedRow(2));
    // Fills row 1 with bank frames 0 and 1, both with wait 2 and distance 5, and takes one offset
    // per frame from the array. The size becomes 6 x 9, the width from frame 0 and the height from
    // frame 1.
    ASSERT_TRUE(sprite.InitializeScriptRowFromLoadedFrame(1, 0, 2, 2, 5, offsets));
    EXPECT_TRUE(sprite.mbOwnsScripts);
    const OWSpriteScript* row = sprite.GetRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mvBankIDs, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(row->mvWaitTimes, (std::vector<uint16_t>{2, 2}));
    EXPECT_EQ(row->mvDistances, (std::vector<uint16_t>{5, 5}));
    EXPECT_EQ(row->mvOffsets[1], ZEGeoVector2D(3, 4));
    EXPECT_EQ(sprite.muwMaxWidth, 6);
    EXPECT_EQ(sprite.muwMaxHeight, 9);
    EXPECT_EQ(sprite.GetNumberOfFrameForSprite(0), 0) << "the other row stays empty";
    EXPECT_FALSE(sprite.InitializeScriptRowFromLoadedFrame(2, 0, 1, 2, 0, offsets))
        << "a row it does not have";

    // Replaces both rows with a single one showing bank frame 1, so the width falls from 6 to 3.
    ASSERT_TRUE(sprite.InitializeScriptFromLoadedFrame(1, 1, 2, 0, offsets));
    EXPECT_EQ(sprite.GetCurrentScript()->size(), 1u);
    EXPECT_EQ(sprite.muwMaxWidth, 3) << "sizes start again from the new row";

    // Rows loaded by name are not the sprite's own, and other sprites may point at them, so the
    // call must refuse before it writes.
    OWSprite shared(0);
    shared.LoadFrameInfo(OWframeKind::Character, "hero", "Hero", false);
    EXPECT_FALSE(shared.InitializeScriptRowFromLoadedFrame(0, 0, 1, 2, 0, offsets))
        << "the rows of the script cache are not written";
    EXPECT_EQ(shared.GetRow(0)->mvBankIDs.front(), 0u);
}

TEST_F(SpriteLoading, ACloneSharesTheProfiles)
{
    OWSprite original(0);
    original.LoadFrameInfo(OWframeKind::Character, "hero", "Hero", false);
    original.LoadFrameInfo(OWframeKind::Character, "hero", "Spy", true);
    OWSprite clone(0);
    EXPECT_TRUE(clone.CloneSpriteScriptFrom(original));
    // Equal pointers show that the rows are shared and not copied, which is why the clone must not
    // count as their owner.
    EXPECT_EQ(clone.mpMainScript, original.mpMainScript);
    EXPECT_EQ(clone.mpAlternateConversion, original.mpAlternateConversion);
    EXPECT_EQ(clone.mstrMainProfile, "Hero");
    EXPECT_EQ(clone.muwMaxWidth, 60);
    EXPECT_EQ(clone.mvectorSpriteOffset, original.mvectorSpriteOffset);
    EXPECT_FALSE(clone.mbOwnsScripts);
}

TEST_F(SpriteLoading, ASavedStateCutShortIsRefusedAndKeepsWhatWasRead)
{
    OWSprite saved(0);
    // Three different values, so that fields read back in the wrong order would be noticed.
    saved.muwCurrentRow = 3;
    saved.muwCurrentFrame = 4;
    saved.muwWaitCounter = 5;
    {
        // Serialize both writes and reads, according to the mode the file was opened in. The block
        // ends the life of the file object before its bytes are read back.
        ZEFile file;
        ASSERT_EQ(file.Open(mFolder / "sprite.sav", ZEfileMode::Write), ZEFile::kNoError);
        saved.Serialize(file);
    }
    const std::string bytes = mFolder.Read("sprite.sav");
    ASSERT_GE(bytes.size(), 22u);
    mFolder.Write("cut.sav", bytes.substr(0, 22));   // the signature and three fields
    ZEFile file;
    ASSERT_EQ(file.Open(mFolder / "cut.sav", ZEfileMode::Read), ZEFile::kNoError);
    OWSprite loaded(0);
    // A false result does not mean that the sprite is unchanged: the fields read before the cut
    // have already been stored.
    EXPECT_FALSE(loaded.Serialize(file));
    EXPECT_EQ(loaded.muwCurrentRow, 3);
    EXPECT_EQ(loaded.muwCurrentFrame, 4);
    EXPECT_EQ(loaded.muwWaitCounter, 5);
    EXPECT_EQ(loaded.muwMaxHeight, 0) << "the fields after the cut are left alone";
}
