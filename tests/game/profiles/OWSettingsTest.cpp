/*
 * Checks how key bindings and graphic options are stored as binary records and how key presets are
 * loaded from files. Both records start with a signature, which the helpers produce with the same
 * library call instead of fixed bytes. A foreign signature is fatal, a record cut before its
 * required part fails, and one cut later keeps the old values for what is absent. Presets are
 * stricter: they are taken whole or not at all, and their scan codes are turned into key codes.
 */
#include "ProfileTestFiles.h"
#include "support/TemporaryFolder.h"

#include "game/profiles/OWGraphicConfig.h"
#include "game/profiles/OWKeyConfig.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"

#include <SDL_keysym.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

// The settings' preset files lie in the data folder of the working folder.
class Settings : public ::testing::Test
{
protected:
    // Presets are opened by relative path, so the test moves into its temporary folder. The
    // working folder belongs to the whole process and has to be restored in TearDown, or later
    // tests would run in the wrong place.
    void SetUp() override
    {
        mSavedFolder = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
    }
    void TearDown() override { std::filesystem::current_path(mSavedFolder); }

    std::string Digest(const char* name)
    {
        {
            // The inner block closes the file, so its bytes are complete when they are read.
            ZEFile file(mFolder / "digest", ZEfileMode::Write);
            Toolbox::ValidateStream(file, name);
        }
        return mFolder.Read("digest");
    }
    // A key record is the signature, a 16-bit preset word and then 16-bit codes. Passing fewer
    // than 29 codes makes a record that is cut short.
    std::string KeyRecord(std::uint16_t preset, const std::vector<std::uint16_t>& codes)
    {
        std::string bytes = Digest("OWKeyConfig") + U16(preset);
        for (std::uint16_t code : codes)
            bytes += U16(code);
        return bytes;
    }
    template <class Config> std::string Written(Config& config)
    {
        {
            ZEFile file(mFolder / "written", ZEfileMode::Write);
            EXPECT_TRUE(config.Serialize(file));
        }
        return mFolder.Read("written");
    }
    // The same Serialize call reads or writes according to the mode of the file it is given.
    template <class Config> bool ReadBack(Config& config, const std::string& bytes)
    {
        mFolder.Write("read", bytes);
        ZEFile file(mFolder / "read", ZEfileMode::Read);
        return config.Serialize(file);
    }

    TemporaryFolder mFolder;
    std::filesystem::path mSavedFolder;
};

TEST_F(Settings, APresetsScanCodesBecomeKeyCodes)
{
    // A record stores 29 codes although there are only 28 commands; the last one is converted like
    // the others.
    std::vector<std::uint16_t> codes(29, 30);   // 'a'
    codes[0] = 1;                               // escape
    codes[1] = 16;                              // q
    codes[2] = 0;
    codes[3] = 300;   // beyond every scan code
    mFolder.Write("Data/Configuration/keyset1.cfg", KeyRecord(77, codes));

    OWKeyConfig keys(0);
    EXPECT_EQ(keys[0], SDLK_ESCAPE);
    EXPECT_EQ(keys[1], SDLK_q);
    EXPECT_EQ(keys[2], 0);
    EXPECT_EQ(keys[3], 0);
    EXPECT_EQ(keys[28], SDLK_a);
    // The word is the preset's number plus 2, so preset 0 gives 2 and preset 1 gives 3, whatever
    // the file says; here it says 77.
    EXPECT_EQ(keys.GetPresetWord(), 2);   // the file's own word is not taken
    EXPECT_EQ(keys.GetKeyCount(), 28);

    // The second preset is missing: nothing changes, and a binding made for it has no keys at all.
    keys.SetToPreset(1, false);
    EXPECT_EQ(keys[0], SDLK_ESCAPE);
    EXPECT_EQ(keys.GetPresetWord(), 2);
    OWKeyConfig second(1);
    for (int i = 0; i < OWKeyConfig::kStoredKeyCount; ++i)
        EXPECT_EQ(second[i], 0) << i;
    EXPECT_EQ(second.GetPresetWord(), 3);

    // A preset cut short leaves the binding as it was.
    mFolder.Write("Data/Configuration/keyset2.cfg", KeyRecord(3, {1, 2}));
    // The file holds 2 of 29 codes. A preset is accepted only when complete, so not even the first
    // two keys change.
    keys.SetToPreset(1, false);
    EXPECT_EQ(keys[1], SDLK_q);
    EXPECT_EQ(keys.GetPresetWord(), 2);
    // Short or not, a preset of another record is fatal.
    mFolder.Write("Data/Configuration/keyset2.cfg", Digest("OWGraphicConfig") + U16(3));
    EXPECT_EXIT(keys.SetToPreset(1, false), testing::ExitedWithCode(1), "OWKeyConfig");
}

TEST_F(Settings, KeyIndexesSearchOnlyTheTwentyEightCommands)
{
    OWKeyConfig keys;
    // A new binding has 0 in its first slot, and the search returns the first match.
    EXPECT_EQ(keys.GetKeyIndex(0), 0);
    for (int i = 0; i < OWKeyConfig::RealKeyCount; ++i)
        keys[i] = static_cast<std::uint16_t>(SDLK_a + i);
    keys[5] = 0;
    // Slots 0 to 27 were filled with distinct keys, so the 0 put into slot 5 is the only match.
    EXPECT_EQ(keys.GetKeyIndex(0), 5);
    EXPECT_EQ(keys.GetKeyIndex(SDLK_c), 2);
    keys[5] = SDLK_F1;
    // Slot 28 is stored with the others but lies outside the search, so its key is reported as -1.
    keys[28] = SDLK_F2;
    EXPECT_EQ(keys.GetKeyIndex(0), -1);
    EXPECT_EQ(keys.GetKeyIndex(SDLK_F2), -1);
}

TEST_F(Settings, TheKeyRecord)
{
    OWKeyConfig keys;
    std::vector<std::uint16_t> codes(29, 0);
    for (int i = 0; i < 29; ++i) {
        keys[i] = static_cast<std::uint16_t>(100 + i);
        codes[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(100 + i);
    }
    // A binding that was never given a preset writes the word 2.
    EXPECT_EQ(Written(keys), KeyRecord(2, codes));

    // The codes are taken as they stand, also those that name no key.
    codes[0] = 322;
    codes[1] = 323;
    codes[28] = 0xFFFF;
    OWKeyConfig read;
    // Reading a record directly does no conversion from scan codes, unlike loading a preset.
    ASSERT_TRUE(ReadBack(read, KeyRecord(3, codes)));
    EXPECT_EQ(read[0], 322);
    EXPECT_EQ(read[1], 323);
    EXPECT_EQ(read[2], 102);
    EXPECT_EQ(read[28], 0xFFFF);
    EXPECT_EQ(read.GetPresetWord(), 3);

    // One byte is too short for the 16-bit preset word, so the read fails before it reaches any
    // code.
    EXPECT_FALSE(ReadBack(read, Digest("OWKeyConfig") + U8(1)));
    EXPECT_EXIT(ReadBack(read, Digest("OWGraphicConfig") + U16(2)), testing::ExitedWithCode(1),
                "OWKeyConfig");
}

TEST_F(Settings, AKeyRecordCutInsideItsCodesTakesWhatItHolds)
{
    OWKeyConfig read;
    for (int i = 0; i < OWKeyConfig::kStoredKeyCount; ++i)
        read[i] = static_cast<std::uint16_t>(200 + i);
    // Three codes replace slots 0 to 2, and slots 3 to 28 keep their earlier 203 to 228. The call
    // still succeeds, whereas a preset cut like this would be refused.
    EXPECT_TRUE(ReadBack(read, KeyRecord(5, {1, 2, 3})));
    EXPECT_EQ(read.GetPresetWord(), 5);
    EXPECT_EQ(read[0], 1);
    EXPECT_EQ(read[2], 3);
    EXPECT_EQ(read[3], 203);
    EXPECT_EQ(read[28], 228);
}

TEST_F(Settings, APresetCanBeWrittenFromABinding)
{
    OWKeyConfig keys;
    // Codes are written to a preset as they stand but converted when it is loaded, so the binding
    // has to hold a scan code here for escape to come back.
    keys[0] = 1;   // the escape key's scan code
    std::filesystem::create_directories(mFolder.Path() / "Data/Configuration");
    keys.SetToPreset(0, true);
    OWKeyConfig loaded(0);
    EXPECT_EQ(loaded[0], SDLK_ESCAPE);
}

TEST_F(Settings, TheGraphicRecordStoresTheTitbitsFlagBeforeTheViewFieldFlag)
{
    OWGraphicConfig config;
    EXPECT_TRUE(config.ShowsMapAnimations());
    EXPECT_TRUE(config.UsesAlphaBlending());
    EXPECT_FALSE(config.PatternsViewFields());
    EXPECT_TRUE(config.ShowsTitbits());
    EXPECT_EQ(config.GetScreenSize(), ZEGeoPoint2D(800, 600));

    // The two flags get opposite values, so a swap of their order in the record would show.
    config.SetPatternsViewFields(true);
    config.SetShowsTitbits(false);
    config.SetShowsMapAnimations(false);
    config.SetScreenSize(ZEGeoVector2D(1024, 768));
    // The four flags are map animations, alpha blending, titbits and view fields, one byte each,
    // followed by width and height as floats.
    const std::string bytes =
        Digest("OWGraphicConfig") + U8(0) + U8(1) + U8(0) + U8(1) + F32(1024) + F32(768);
    EXPECT_EQ(Written(config), bytes);

    OWGraphicConfig read;
    ASSERT_TRUE(ReadBack(read, bytes));
    EXPECT_FALSE(read.ShowsMapAnimations());
    EXPECT_TRUE(read.UsesAlphaBlending());
    EXPECT_TRUE(read.PatternsViewFields());
    EXPECT_FALSE(read.ShowsTitbits());
    EXPECT_EQ(read.GetScreenSize(), ZEGeoPoint2D(1024, 768));
}

TEST_F(Settings, AnUnusableScreenSizeIsReadAsTheDefaultAndOnlyShortFlagsFail)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::string flags = U8(1) + U8(1) + U8(1) + U8(0);
    // One bad dimension is enough to reject the pair: 800 by -1 becomes 800 by 600. The size set
    // beforehand, 640 by 480, shows that the default is used and not the earlier value.
    for (const auto& size : {std::pair{0.0f, 600.0f}, std::pair{nan, 600.0f}, std::pair{800.0f, -1.0f},
                             std::pair{infinity, 768.0f}}) {
        OWGraphicConfig read;
        read.SetScreenSize(ZEGeoVector2D(640, 480));
        ASSERT_TRUE(ReadBack(read, Digest("OWGraphicConfig") + flags + F32(size.first) + F32(size.second)));
        EXPECT_EQ(read.GetScreenSize(), ZEGeoPoint2D(800, 600)) << size.first << " " << size.second;
    }
    OWGraphicConfig read;
    // Only one of the four flag bytes is there, and the flags are required.
    EXPECT_FALSE(ReadBack(read, Digest("OWGraphicConfig") + U8(1)));
}

TEST_F(Settings, AGraphicRecordCutInsideItsScreenSizeStillReads)
{
    OWGraphicConfig read;
    read.SetScreenSize(ZEGeoVector2D(1024, 768));
    // The record ends after the width. The width becomes 640, the height stays at the earlier 768,
    // and the pair counts as usable, so the default does not step in.
    EXPECT_TRUE(ReadBack(read, Digest("OWGraphicConfig") + U8(0) + U8(1) + U8(0) + U8(1) + F32(640)));
    EXPECT_FALSE(read.ShowsMapAnimations());
    EXPECT_FALSE(read.ShowsTitbits());
    EXPECT_TRUE(read.PatternsViewFields());
    EXPECT_EQ(read.GetScreenSize(), ZEGeoPoint2D(640, 768));
}
