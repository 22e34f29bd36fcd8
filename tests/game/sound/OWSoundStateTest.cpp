/*
 * Checks what becomes of a level's sounds when sources are played, suspended or deleted, when a
 * game is saved and loaded, and when the device is closed or opened again. The tests begin with a
 * level of two sources, a loop in slot 0 and a single play in slot 1, both inactive until a test
 * activates them. Activating makes a sound pending, and Hourglass puts it on a channel. The
 * loading tests save one engine, stop it and read the file into a new level, so what they find
 * must come from the save.
 */
#include "SoundFixture.h"
#include "SoundTestFiles.h"

#include "game/core/OWGlobalOptions.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"
#include "zelibng/files/ZEFile.h"

#include <SDL/SDL.h>

using namespace SoundTestFiles;

namespace {

// Between 100 and 400 the distance matters, within 100 it does not: the loop at x = 50 is at its
// near volume, while the single play at x = 300 is quieter but still in range.
std::unique_ptr<OWSoundSource> SourceAt(uint32_t sample, OWsoundPlayMode mode, float x)
{
    auto source = std::make_unique<OWSoundSource>();
    source->mulSampleID = sample;
    source->mPlayMode = mode;
    source->muwNearDistance = 100;
    source->muwFarDistance = 400;
    source->muwNearVolume = 255;
    source->mAltitude = OWsoundSourceAltitude::Everywhere;
    source->mPoints.InsertLast(ZEGeoPoint2D(x, 0));
    return source;
}

// The level file's chunk of sources, empty: the test adds its own.
std::string NoSources()
{
    std::string chunk = "LOUD";
    // Four bytes for the number that follows and two for the count of sources, which is 0.
    U32(chunk, 6);
    U32(chunk, 2);
    U16(chunk, 0);
    return chunk;
}

}   // namespace

class SoundState : public SoundFixture
{
protected:
    // A level with a looping source beside the listener and a single play far off.
    OWSound& StartLevel()
    {
        OWSound& sound = StartEngine();
        mFolder.Write("level", NoSources());
        ZEFile file(mFolder / "level", ZEfileMode::Read);
        EXPECT_TRUE(sound.InitializeSoundSourcesFromProtoStream(file, 1));
        // The samples of the two sources created below; the empty chunk names none.
        sound.InitializeSoundSourceCache({1, 2});
        sound.InitializeMusic("quiet", "alert", "fight");
        auto loop = SourceAt(1, OWsoundPlayMode::Loop, 50);
        auto once = SourceAt(2, OWsoundPlayMode::OnceAndDelete, 300);
        // The order of creation fixes the slots: 0 for the loop, 1 for the single play.
        EXPECT_TRUE(sound.CreateSoundSource(loop));
        EXPECT_TRUE(sound.CreateSoundSource(once));
        EXPECT_EQ(loop, nullptr) << "the manager took it";
        sound.Activate(nullptr, false);
        return sound;
    }
    // Looks the slot up again on each call. Deleting sources or loading a save replaces what the
    // slots hold, so a pointer kept from before may no longer be valid.
    OWSoundSource* Source(uint16_t index) { return Engine().GetSoundSourceManager().GetSoundSource(index); }
};

TEST_F(SoundState, SourcesPlayByTheirModes)
{
    OWSound& sound = StartLevel();
    OWSoundSource* loop = Source(0);
    OWSoundSource* once = Source(1);
    sound.ActivateSoundSource(loop);
    sound.ActivateSoundSource(once);
    sound.Hourglass();
    EXPECT_EQ(ChannelsOf(OWSSType::SoundSource).size(), 2u);
    EXPECT_TRUE(sound.IsSoundSourcePending(loop));
    // Long enough for the single play to end, which also empties its slot. From here on slot 1 is
    // asked for through Source and the old pointer is left alone.
    RunFrames(8);
    EXPECT_TRUE(sound.IsSoundSourcePending(loop)) << "a loop never ends";
    EXPECT_EQ(Source(1), nullptr) << "a single play leaves the level once heard";
    EXPECT_EQ(ChannelsOf(OWSSType::SoundSource).size(), 1u);

    sound.SuspendAllSoundSources();
    EXPECT_FALSE(sound.IsSoundSourcePending(loop));
    // Suspending stops the sound but leaves the source active, which is how resuming knows that it
    // has to start again.
    EXPECT_TRUE(loop->mbActive);
    sound.ResumeAllSoundSources(ZEGeoPoint2D(0, 0), 1.0f);
    EXPECT_TRUE(sound.IsSoundSourcePending(loop));
}

TEST_F(SoundState, DeletingASourceForgetsEveryOneOfItsSounds)
{
    OWSound& sound = StartLevel();
    OWSoundSource* loop = Source(0);
    // Activated before the level's activation starts it again: two pending sounds of one source.
    sound.ActivateSoundSource(loop);
    sound.ResumeAllSoundSources(ZEGeoPoint2D(0, 0), 1.0f);
    sound.StartSoundSource(loop);
    sound.Hourglass();
    EXPECT_EQ(ChannelsOf(OWSSType::SoundSource).size(), 2u);
    EXPECT_TRUE(sound.DeleteSoundSource(loop));
    // Both sounds must be gone at once, before another Hourglass runs. Removing only the first
    // match would leave a channel playing for a source that no longer exists.
    EXPECT_FALSE(sound.IsSoundSourcePending(loop));
    EXPECT_TRUE(ChannelsOf(OWSSType::SoundSource).empty());
    sound.Hourglass();
    EXPECT_EQ(Source(0), nullptr);
}

TEST_F(SoundState, ASavedGameRestoresTheLevelsSound)
{
    {
        OWSound& sound = StartLevel();
        sound.ActivateSoundSource(Source(0));
        sound.DeleteSoundSource(Source(1));
        sound.SetListenPoint(ZEGeoPoint2D(12, 34), 0.75f);
        sound.ForceMusicMode(OWmusicMode::Fight);
        sound.Hourglass();
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(sound.Serialize(file));
        StopEngine();
    }
    // The new level has two sources again, so an empty slot 1 after loading shows that the saved
    // table replaced them.
    OWSound& sound = StartLevel();
    ZEFile file(mFolder / "save", ZEfileMode::Read);
    ASSERT_TRUE(sound.Serialize(file));
    EXPECT_EQ(sound.GetGeometry().mListenPoint, ZEGeoPoint2D(12, 34));
    EXPECT_EQ(sound.GetGeometry().GetZoomFactor(), 0.75f);
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight);
    EXPECT_EQ(sound.GetMoodWeight(OWmusicMode::Fight), 0u) << "activation clears the weights";
    ASSERT_EQ(sound.GetSoundSourceManager().GetCount(), 2);
    EXPECT_EQ(Source(1), nullptr) << "an empty slot stays empty";
    ASSERT_NE(Source(0), nullptr);
    EXPECT_TRUE(Source(0)->mbActive);
    // The saved source is active, so loading starts it without a call to ActivateSoundSource.
    EXPECT_TRUE(sound.IsSoundSourcePending(Source(0)));
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight) << "the saved loop plays again";
    EXPECT_NE(Mix_PlayingMusic(), 0);
}

TEST_F(SoundState, ASaveCutShortInItsSourcesLeavesTheSoundStopped)
{
    {
        OWSound& sound = StartLevel();
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(sound.Serialize(file));
        StopEngine();
    }
    const std::string save = mFolder.Read("save");
    // The sources come last in the save, so losing two bytes leaves the parts before them whole.
    mFolder.Write("cut", save.substr(0, save.size() - 2));
    OWSound& sound = StartLevel();
    // Gives the level a pending sound before the load, which the failed read must not leave
    // behind.
    sound.ActivateSoundSource(Source(0));
    ZEFile file(mFolder / "cut", ZEfileMode::Read);
    EXPECT_FALSE(sound.Serialize(file));
    EXPECT_FALSE(sound.AreGameSoundsEnabled()) << "no sound is started from a save that failed";
    sound.Hourglass();
    EXPECT_TRUE(ChannelsOf(OWSSType::SoundSource).empty());
}

TEST_F(SoundState, ASaveWithoutSoundHoldsOnlyItsPresence)
{
    OWSound& sound = StartLevel();
    // The engine stays open with its level; only the option is off while the game is saved.
    gGlobalOptions.bSoundEnabled = false;
    {
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(sound.Serialize(file));
    }
    // The single zero byte says that no sound follows. Reading it succeeds and leaves the running
    // level as it is.
    EXPECT_EQ(mFolder.Read("save"), std::string(1, '\0'));
    gGlobalOptions.bSoundEnabled = true;
    sound.ActivateSoundSource(Source(0));
    ZEFile file(mFolder / "save", ZEfileMode::Read);
    ASSERT_TRUE(sound.Serialize(file));
    EXPECT_TRUE(sound.IsSoundSourcePending(Source(0))) << "the level's sound goes on";
}

TEST_F(SoundState, ClosingWaitsNeitherForALoopNorForAPause)
{
    for (const bool pause : {false, true}) {
        OWSound& sound = StartLevel();
        if (pause) {
            sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None);
            sound.SetMode(OWsoundMode::Game);
            sound.SetMode(OWsoundMode::Pause);
            ASSERT_NE(Mix_Paused(0), 0);
        } else {
            sound.ActivateSoundSource(Source(0));
            sound.Hourglass();
        }
        // Mix_Playing also counts a paused channel, so this holds in both rounds. It makes sure
        // that there is something closing could wait for.
        ASSERT_NE(Mix_Playing(0), 0);
        const Uint32 start = SDL_GetTicks();
        StopEngine();
        // Neither a loop nor a paused channel ends by itself, so a close that waited for the
        // channels to finish would not return within this time.
        EXPECT_LT(SDL_GetTicks() - start, 500u) << (pause ? "paused" : "looping");
    }
}

TEST_F(SoundState, OpeningTheDeviceAgainKeepsTheLevelsSound)
{
    OWSound& sound = StartLevel();
    sound.ActivateSoundSource(Source(0));
    sound.Hourglass();
    uint32_t reopened = OWSound::kNotReopened;
    std::string error;
    ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
    EXPECT_NE(reopened, OWSound::kNotReopened);
    EXPECT_TRUE(sound.IsSoundOn());
    EXPECT_TRUE(sound.AreGameSoundsEnabled());
    EXPECT_TRUE(sound.IsSoundSourcePending(Source(0)));
    sound.Hourglass();
    EXPECT_EQ(ChannelsOf(OWSSType::SoundSource).size(), 1u);

    // The same settings again change nothing.
    ASSERT_TRUE(sound.ApplySoundSettings(0, false, reopened, error));
    // The variable still held the answer of the first call, so the second one has to write
    // kNotReopened itself.
    EXPECT_EQ(reopened, OWSound::kNotReopened);
    EXPECT_EQ(ChannelsOf(OWSSType::SoundSource).size(), 1u);
}

// A save whose table of sources names more slots than it holds: the level's sources go all the same,
// and the table has the slots the save names, with the sources it could read in their places.
TEST_F(SoundState, ASaveWhoseSourceTableBreaksOffStillReplacesTheLevelsSources)
{
    {
        OWSound& sound = StartLevel();
        // Leaves an empty slot among the saved ones, to tell a slot saved as empty from one the
        // file never reaches.
        sound.DeleteSoundSource(Source(1));
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(sound.Serialize(file));
        StopEngine();
    }
    // Presence, marker and flags, the geometry part, the mood to the stream position, the table's
    // marker, then its slot count.
    constexpr size_t kTableCount = 1 + 16 + 3 + 16 + 12 + 1 + 2 + 12 + 2 + 4 + 16;
    // Below 256 on purpose: the count is stored low byte first and its high byte is already 0, so
    // changing one byte turns 2 into 200.
    constexpr uint16_t kSlotsNamed = 200;
    std::string save = mFolder.Read("save");
    // The sizes above add up to 85. If the layout of the save changes, the test stops here instead
    // of altering some other field. The length 2 is given because the text contains a zero byte,
    // which would otherwise end it.
    ASSERT_EQ(save.substr(kTableCount, 2), std::string("\x02\x00", 2)) << "two slots saved";
    save[kTableCount] = static_cast<char>(kSlotsNamed);
    mFolder.Write("cut", save);
    OWSound& sound = StartLevel();
    ZEFile file(mFolder / "cut", ZEfileMode::Read);
    EXPECT_FALSE(sound.Serialize(file));
    // The table takes its size from the count before the slots are read, so the slots the file
    // does not reach exist and are empty.
    ASSERT_EQ(sound.GetSoundSourceManager().GetCount(), kSlotsNamed);
    ASSERT_NE(Source(0), nullptr) << "the saved source is read";
    EXPECT_EQ(Source(1), nullptr) << "an empty slot stays empty";
    EXPECT_EQ(Source(2), nullptr);
}
