/*
 * Saves a sound configuration with distinct volumes, checks the bytes on disk one by one and loads
 * them into a fresh object, so that a swapped pair of fields shows up even if writing and reading
 * swap it alike.
 */
#include "game/sound/OWSoundConfig.h"

#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

TEST(SoundConfig, DefaultsAndStoredOrder)
{
    TemporaryFolder folder;
    const std::string path = folder / "config";
    OWSoundConfig written;
    written.muwMusicVolume = 1;
    written.muwDialogueVolume = 2;
    written.muwEffectsVolume = 3;
    written.muwExclamationVolume = 4;
    written.mbSecondFlag = true;
    {
        // The inner scope ends the writer before the bytes are read back.
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_TRUE(written.Serialize(file));
    }
    // After the 16-byte marker: the 3D flag, the second flag, then dialogue, exclamation, effects, music.
    const std::string bytes = folder.Read("config");
    ASSERT_EQ(bytes.size(), 16u + 2 + 5 * 2);
    // The explicit length is needed because the first byte is zero and would otherwise end the
    // string.
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x00\x01\x02\x00", 4));
    EXPECT_EQ(bytes[20], 4);
    EXPECT_EQ(bytes[22], 3);
    EXPECT_EQ(bytes[24], 1);
    EXPECT_EQ(bytes[26], 5);

    OWSoundConfig read;
    EXPECT_EQ(read.muwMusicVolume, 9);
    EXPECT_EQ(read.muwFifthSetting, 5);
    ZEFile file(path, ZEfileMode::Read);
    ASSERT_TRUE(read.Serialize(file));
    EXPECT_EQ(read.muwMusicVolume, 1);
    EXPECT_EQ(read.muwDialogueVolume, 2);
    EXPECT_EQ(read.muwEffectsVolume, 3);
    EXPECT_EQ(read.muwExclamationVolume, 4);
    EXPECT_FALSE(read.mb3DSound);
    EXPECT_TRUE(read.mbSecondFlag);
}
