/*
 * Drives a running OWSound and reads the outcome both from the engine and from SDL_mixer. Requests
 * for a mood are followed by an Hourglass before the mode is read, since that is where the engine
 * settles which music plays. Jingles, sentences and the pause modes are checked straight after the
 * call. The guard counts that decide the mood when the music ends are static, so the tests share
 * them. The last test makes similar calls with sound switched off.
 */
#include "SoundFixture.h"
#include "SoundTestFiles.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWMissionProfile.h"

#include <SDL/SDL.h>

class SoundMusic : public SoundFixture
{
protected:
    OWSound& StartMission()
    {
        OWSound& sound = StartEngine();
        // These counts outlive a test, so a guard left over from another one could choose the mood
        // here.
        OWArtificialIntelligence::muwRedAlertSoldiers = 0;
        OWArtificialIntelligence::muwYellowAlertSoldiers = 0;
        OWMissionProfile mission;
        mission.greenMusic = "quiet";
        mission.yellowMusic = "alert";
        mission.redMusic = "fight";
        sound.Activate(&mission, false);
        sound.Hourglass();
        return sound;
    }
};

TEST_F(SoundMusic, TheMusicFollowsTheAlert)
{
    OWSound& sound = StartMission();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Quiet) << "a mission starts quietly";
    EXPECT_NE(Mix_PlayingMusic(), 0);

    sound.SetMusicMode(OWmusicMode::Fight);
    sound.SetMusicMode(OWmusicMode::Fight);
    // Two requests are enough to fill the weight to its limit.
    EXPECT_EQ(sound.GetMoodWeight(OWmusicMode::Fight), OWSound::kMaxMoodWeight);
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight);
    EXPECT_NE(Mix_PlayingMusic(), 0);

    // Calm requests wait for the music to stop for another reason.
    sound.SetMusicMode(OWmusicMode::Quiet);
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight);

    sound.ForceMusicMode(OWmusicMode::Alert);
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Alert);
    // Forcing leaves the mood with the weight of one request, less the 1 that the single Hourglass
    // since then has taken off.
    EXPECT_EQ(sound.GetMoodWeight(OWmusicMode::Alert), OWSound::kMoodRequestWeight - 1);
}

TEST_F(SoundMusic, WhenTheMusicStopsTheGuardsChooseTheNextMood)
{
    OWSound& sound = StartMission();
    OWArtificialIntelligence::muwRedAlertSoldiers = 1;
    // A guard on red alert does not interrupt music that is still playing, so the mood stays quiet
    // for now.
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Quiet);
    // The won-mission fanfare silences the music; the music's end asks the guards for a mood.
    sound.PlayJingle(OWjingle::MissionWon);
    // Gives the audio thread time to end the music before Hourglass looks for the next mood.
    SDL_Delay(200);
    sound.Hourglass();
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight);
    OWArtificialIntelligence::muwRedAlertSoldiers = 0;
}

TEST_F(SoundMusic, AMissionWithoutFightMusicIsSilentInFight)
{
    OWSound& sound = StartEngine();
    sound.InitializeMusic("quiet", "alert", "");
    sound.Activate(nullptr, false);
    sound.ForceMusicMode(OWmusicMode::Fight);
    sound.Hourglass();
    // Mood and playback are separate: the mode becomes Fight even though no music plays for it.
    EXPECT_EQ(sound.GetMusicMode(), OWmusicMode::Fight);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundMusic, EachJingleKeepsItsSampleUntilItsChannelEnds)
{
    OWSound& sound = StartMission();
    sound.PlayJingle(OWjingle::Reinforcement);
    sound.PlayJingle(OWjingle::Money);
    EXPECT_EQ(ChannelsOf(OWSSType::Jingle).size(), 2u) << "both fanfares play at once";
    EXPECT_NE(Mix_PlayingMusic(), 0) << "these play over the music";
    RunFrames(10);
    EXPECT_TRUE(ChannelsOf(OWSSType::Jingle).empty());

    // With every channel taken the jingle is not played, and its sample is not kept.
    for (int i = 0; i < OWSound::kChannelCount; ++i)
        sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None);
    // From here on each channel has to hold an effect that is still playing, or the jingle would
    // find room. That is why the loop uses the long effect.
    sound.Hourglass();
    sound.PlayJingle(OWjingle::Trap);
    EXPECT_TRUE(ChannelsOf(OWSSType::Jingle).empty());
}

TEST_F(SoundMusic, AMissingJingleIsFatal)
{
    OWSound& sound = StartEngine();
    // Removed after the engine has started, so the loss is noticed only when the jingle is played.
    std::filesystem::remove("Data/Sounds/jingle_05.ogg");
    EXPECT_EXIT(sound.PlayJingle(OWjingle::QuickActionStarted), testing::ExitedWithCode(1),
                "MISSING FILE \"Data/Sounds/jingle_05.ogg\"");
}

TEST_F(SoundMusic, Dialogues)
{
    mFolder.Write("Data/Text/sentence.ogg", SoundTestFiles::OggVorbis(150));
    OWSound& sound = StartEngine();
    sound.EnterDialogue();
    EXPECT_NEAR(sound.GetGeometry().mfMusicFactor, 0.3f, 1e-6);
    EXPECT_NEAR(sound.GetGeometry().mfDialogueFactor, 1.0f, 1e-6);
    ASSERT_TRUE(sound.PlayDialog("Data/Text/sentence.ogg"));
    EXPECT_FALSE(sound.IsDialogFinished());
    // Stream volumes are on twice the mixer's scale: 254 here is 127 for SDL_mixer.
    EXPECT_EQ(sound.GetDialogVolume(), 2.0f * 127) << "the dialogue is not lowered";
    // The second sentence replaces the first; the end of the first must not end the second.
    ASSERT_TRUE(sound.PlayDialog("Data/Text/sentence.ogg"));
    sound.Hourglass();
    EXPECT_FALSE(sound.IsDialogFinished());
    EXPECT_NE(Mix_PlayingMusic(), 0);
    // Long enough for the second sentence to end by itself. The end is noticed without another
    // Hourglass.
    SDL_Delay(400);
    EXPECT_TRUE(sound.IsDialogFinished());

    // A sentence that cannot be read holds the dialogue until the player moves on.
    EXPECT_TRUE(sound.PlayDialog("Data/Text/missing.ogg"));
    SDL_Delay(100);
    EXPECT_FALSE(sound.IsDialogFinished());
    EXPECT_TRUE(sound.CloseDialog());
    sound.LeaveDialogue();
    EXPECT_NEAR(sound.GetGeometry().mfMusicFactor, 1.0f, 1e-6);
}

TEST_F(SoundMusic, ModesPauseAndResume)
{
    OWSound& sound = StartMission();
    sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None);
    sound.Hourglass();
    // The channel number is kept because the same channel is checked again after the return to the
    // game. If no effect is playing, at throws and the test fails here.
    const int effect = ChannelsOf(OWSSType::Effect).at(0);
    sound.SetMode(OWsoundMode::Menu);
    EXPECT_NE(Mix_Paused(effect), 0);
    EXPECT_TRUE(sound.PlayMenuSound(1u << 16));
    EXPECT_NE(Mix_PlayingMusic(), 0) << "the menu music";
    sound.SetMode(OWsoundMode::Game);
    EXPECT_EQ(Mix_Paused(effect), 0);
    EXPECT_EQ(sound.SetMode(OWsoundMode::Game), 0);
    sound.SetMode(OWsoundMode::Pause);
    EXPECT_NE(Mix_PausedMusic(), 0);
    sound.SetMode(OWsoundMode::Resume);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // Resume remains the current mode after the music goes on; the engine does not turn it back
    // into Game.
    EXPECT_EQ(sound.GetMode(), OWsoundMode::Resume);
}

TEST(SoundSwitchedOff, NothingOpensAndEverythingAnswers)
{
    gGlobalOptions.bSoundEnabled = false;
    OWSound sound;
    std::string error;
    // Sound that is switched off counts as success, not as an error. The calls below answer true
    // in the same way, and a sentence counts as finished at once, so a dialogue does not wait for
    // something nobody hears.
    EXPECT_TRUE(sound.InitializeSoundEngine(error));
    EXPECT_FALSE(sound.IsSoundOn());
    EXPECT_EQ(sound.SetMode(OWsoundMode::Menu), 0);
    EXPECT_TRUE(sound.PlayMenuSound(0));
    EXPECT_TRUE(sound.PlayDialog("nothing.ogg"));
    EXPECT_TRUE(sound.IsDialogFinished());
    EXPECT_EQ(sound.GetDialogVolume(), 0.0f);
    EXPECT_TRUE(sound.PlayFx(1, ZEGeoPoint2D(0, 0), OWmaterial::None));
    EXPECT_TRUE(sound.StopExclamation(nullptr));
    sound.PlayJingle(OWjingle::Trap);
    sound.Activate(nullptr, false);
    sound.Hourglass();
}
