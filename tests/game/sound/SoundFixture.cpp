/*
 * Builds the folder the sound tests run in and drives a sound engine over it. The constructor
 * writes banks, effects and music into a temporary folder and makes that the working folder,
 * because the sound paths in the global options are relative. A test then starts the engine, runs
 * frames and asks which channels play; those helpers dereference the engine, so StartEngine must
 * come first.
 */
#include "SoundFixture.h"

#include "SoundTestFiles.h"
#include "game/core/OWGlobalOptions.h"

#include <SDL/SDL.h>

using namespace SoundTestFiles;

SoundFixture::SoundFixture()
{
    mPreviousFolder = std::filesystem::current_path();
    std::filesystem::current_path(mFolder.Path());
    gGlobalOptions.bSoundEnabled = true;
    gGlobalOptions.bCheckSoundData = false;
    gGlobalOptions.strSoundsFolder = "Data/Sounds";
    gGlobalOptions.strMusicsFolder = "Data/Musics";

    mFolder.Write("Data/Sounds/tarlen kestrow.fxg", Bank({{2, kShortEffect, 0, {"short"}},
                                                          {2, kLongEffect, 0, {"lasting"}},
                                                          {0, kMaterialEffect, 0, {"ground", "timber"}},
                                                          {2, kMissingEffect, 0, {"nowhere"}}}));
    mFolder.Write("Data/Sounds/Menu/menu.fxg",
                  Bank({{0, 1, 0, {"click", "clack", "cluck"}}, {0, 2, 0, {"single"}}}));
    for (const char* name : {"short", "ground", "timber", "Menu/click", "Menu/clack", "Menu/cluck",
                             "Menu/single", "snd_001", "snd_002"})
        mFolder.Write(std::string("Data/Sounds/") + name + ".wav", Wave(200));
    mFolder.Write("Data/Sounds/lasting.wav", Wave(1500));
    mFolder.Write("Data/Sounds/ssw1wost.wav", Wave(100));
    mFolder.Write("Data/Sounds/iha_swpl.wav", Wave(100));
    for (int jingle = 1; jingle <= 8; ++jingle)
        mFolder.Write("Data/Sounds/jingle_0" + std::to_string(jingle) + ".ogg", Wave(150));
    const std::string loop = OggVorbis(3000, 3000);
    for (const char* name : {"Menu", "quiet", "alert", "fight"})
        mFolder.Write(std::string("Data/Musics/") + name + ".ogg", loop);
}

SoundFixture::~SoundFixture()
{
    // The engine stops while its relative paths still resolve, and the working folder moves off
    // mFolder before that member is destroyed.
    StopEngine();
    std::filesystem::current_path(mPreviousFolder);
}

OWSound& SoundFixture::StartEngine()
{
    mpEngine = std::make_unique<OWSound>();
    std::string error;
    // ASSERT cannot be used in a function that returns a value, so a failed start is recorded and
    // the test carries on.
    EXPECT_TRUE(mpEngine->InitializeSoundEngine(error)) << error;
    mpEngine->SetListenPoint(ZEGeoPoint2D(0, 0), 1.0f);
    return *mpEngine;
}

void SoundFixture::StopEngine()
{
    mpEngine.reset();
}

std::vector<int> SoundFixture::ChannelsOf(OWSSType type) const
{
    std::vector<int> channels;
    for (int channel = 0; channel < OWSound::kChannelCount; ++channel) {
        // The recorded type must match and the mixer must report the channel as playing; SDL_mixer
        // counts a paused channel as playing too.
        if (mpEngine->GetChannelInfo(channel).mType == type && Mix_Playing(channel) != 0)
            channels.push_back(channel);
    }
    return channels;
}

void SoundFixture::RunFrames(int frames, uint32_t millisecondsEach)
{
    // Time passes for real: 10 frames at the default 40 ms last at least 400 ms, enough to outlast
    // the 200 ms effect.
    for (int i = 0; i < frames; ++i) {
        mpEngine->Hourglass();
        SDL_Delay(millisecondsEach);
    }
}
