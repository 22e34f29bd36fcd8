// The music that follows the guards' mood, the menu music, the jingles and the dialogues. The music,
// the menu music and the dialogue share the mixer's single music stream.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundRandom.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <SDL/SDL.h>

#include <cstdio>

namespace {

constexpr char kJingleFolder[] = "Data/Sounds/";
constexpr float kDialogueVolumeScale = 2.0f;

}   // namespace

// Adds one request's weight with a compare-exchange loop, because the main thread and the music
// callback can both add at once. When the exchange fails, value is reloaded and the capped sum
// worked out again, so no request is lost and the weight stays within kMaxMoodWeight.
bool OWSound::AddMoodWeight(std::atomic<uint32_t>& weight)
{
    uint32_t value = weight.load();
    while (!weight.compare_exchange_weak(value, std::min(value + kMoodRequestWeight, kMaxMoodWeight))) {
    }
    return true;
}

uint32_t OWSound::GetMoodWeight(OWmusicMode mode) const
{
    switch (mode) {
    case OWmusicMode::Alert: return mulAlertWeight.load();
    case OWmusicMode::Fight: return mulFightWeight.load();
    default: return mulQuietWeight.load();
    }
}

void OWSound::SetMusicMode(OWmusicMode mode)
{
    const OWmusicMode current = meMusicMode.load();
    switch (mode) {
    // Calming down adds weight but asks for no new loop, so the tense loop plays on until
    // something else asks for one, such as its own end in MusicCallback. With mbNoQuietMusic set,
    // the request counts as an alert.
    case OWmusicMode::Quiet:
        if (!mbNoQuietMusic) {
            AddMoodWeight(mulQuietWeight);
            break;
        }
        [[fallthrough]];
    case OWmusicMode::Alert:
        AddMoodWeight(mulAlertWeight);
        // Alert cuts in only on quiet music; a fight loop is left to finish.
        if (current == OWmusicMode::Quiet)
            mbNewMusicLoop = true;
        break;
    case OWmusicMode::Fight:
        AddMoodWeight(mulFightWeight);
        if (current != OWmusicMode::Fight)
            mbNewMusicLoop = true;
        break;
    }
}

// Overwrites the weights instead of adding to them, so the earlier balance is forgotten and
// ChooseMusicLoop must pick the forced mode: Fight leaves quiet and alert at 0.
void OWSound::ForceMusicMode(OWmusicMode mode)
{
    uint32_t quiet = 0;
    uint32_t alert = 0;
    uint32_t fight = 0;
    switch (mode) {
    case OWmusicMode::Alert: alert = kMoodRequestWeight; break;
    case OWmusicMode::Fight: fight = kMoodRequestWeight; break;
    case OWmusicMode::Quiet: (mbNoQuietMusic ? alert : quiet) = kMoodRequestWeight; break;
    }
    mulQuietWeight = quiet;
    mulAlertWeight = alert;
    mulFightWeight = fight;
    mbNewMusicLoop = true;
}

void OWSound::NoteAlertMood()
{
    // The counts belong to the main thread; the music callback reads this copy of their verdict.
    OWmusicMode mood = OWmusicMode::Quiet;
    // One soldier on red alert outranks any number on yellow.
    if (OWArtificialIntelligence::muwRedAlertSoldiers.load(std::memory_order_relaxed) != 0)
        mood = OWmusicMode::Fight;
    else if (OWArtificialIntelligence::muwYellowAlertSoldiers.load(std::memory_order_relaxed) != 0)
        mood = OWmusicMode::Alert;
    meAlertMood = mood;
}

// Runs when a music stream ends, called by the mixer or by HaltMusic. SDL_mixer functions must not
// be called from such a hook, so it just counts the end, adds weight for the guards' mood and
// leaves a flag for the next loop.
void OWSound::MusicCallback()
{
    OWSound* sound = mpSound;
    if (sound == nullptr)
        return;
    ++sound->mulMusicEnds;
    sound->SetMusicMode(sound->meAlertMood.load());
    sound->mbNewMusicLoop = true;
}

// Picks the heaviest mood, then a random loop from its list. With quiet 3, alert 5 and fight 5,
// alert beats quiet, and fight, being no heavier, does not replace it.
void OWSound::ChooseMusicLoop()
{
    const uint32_t quiet = mulQuietWeight.load();
    const uint32_t alert = mulAlertWeight.load();
    const uint32_t fight = mulFightWeight.load();
    // Equal weights favour the calmer mood.
    OWmusicMode mood = quiet < alert ? OWmusicMode::Alert : OWmusicMode::Quiet;
    if ((mood == OWmusicMode::Alert ? alert : quiet) < fight)
        mood = OWmusicMode::Fight;
    meMusicMode = mood;
    const unsigned count = GetMusicList(static_cast<uint32_t>(mood)).Size();
    muwMusicLoop = count == 0 ? 0 : static_cast<uint16_t>(OWSoundChoice(count));
}

// Opens the loop named by meMusicMode and muwMusicLoop, so both must be set beforehand, by
// ChooseMusicLoop or from a save. An empty name leaves mpMusicLoop null.
void OWSound::LoadMusicLoop(uint32_t)
{
    const std::string* name = nullptr;
    switch (meMusicMode.load()) {
    case OWmusicMode::Alert: name = &GetAlertMusic(muwMusicLoop); break;
    case OWmusicMode::Fight: name = &GetFightMusic(muwMusicLoop); break;
    default: name = &GetQuietMusic(muwMusicLoop); break;
    }
    const std::string loop = *name;
    StopStream(mpMusicLoop);
    if (!loop.empty())
        OpenStream(loop, mpMusicLoop);
}

// The return value is 0 even when loading fails; a null stream is the sign of failure.
int OWSound::OpenStream(const std::string& name, OWMixMusic& stream)
{
    stream.reset();
    const std::string path = gGlobalOptions.strMusicsFolder + "/" + name + ".ogg";
    stream.reset(Mix_LoadMUS(path.c_str()));
    if (stream == nullptr)
        ZEError(false, __FILE__, __LINE__, "Unable to load stream: %s", Mix_GetError());
    return 0;
}

void OWSound::PlayStream(Mix_Music* stream, void (*hook)(), bool loop)
{
    // A null stream changes nothing: the hook installed earlier stays.
    if (stream == nullptr)
        return;
    if (hook != nullptr) {
        Mix_HookMusicFinished(hook);
        // Kept so that HaltMusic can call the hook itself.
        mpMusicHook = hook;
    }
    Mix_PlayMusic(stream, loop ? -1 : 0);
}

// Makes sure a halted stream reports its end. Whether music plays is asked first, as the halt
// clears it. If mulMusicEnds has not moved across the halt, the hook has not been counted as run,
// and it is called here.
void OWSound::HaltMusic()
{
    const bool playing = Mix_PlayingMusic() != 0;
    const uint32_t heard = mulMusicEnds.load();
    Mix_HaltMusic();
    if (playing && mulMusicEnds.load() == heard && mpMusicHook != nullptr)
        mpMusicHook();
}

// The halt stops whatever music is playing, even when it is not this stream. It comes before the
// reset because the mixer must not read a freed stream.
void OWSound::StopStream(OWMixMusic& stream)
{
    HaltMusic();
    stream.reset();
}

void OWSound::PlayJingle(OWjingle jingle)
{
    if (!mbSoundOn)
        return;
    char name[32];
    // File numbers start at 1, so a jingle of value 0 plays jingle_01.ogg.
    std::snprintf(name, sizeof name, "jingle_%02d.ogg", static_cast<int>(jingle) + 1);
    const std::string path = std::string(kJingleFolder) + name;
    // The fanfares of a mission's end silence the music; its hook brings a new loop next frame.
    if (jingle == OWjingle::MissionWon || jingle == OWjingle::MissionLost)
        HaltMusic();
    OWMixChunk chunk(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (chunk == nullptr)
        ZEError(true, __FILE__, __LINE__, "FATAL: MISSING FILE \"%s\". Unable to open jingle stream !",
                path.c_str());
    // The channel callback must not see the channel before its chunk is filed.
    OWMixChunk ended;
    SDL_LockAudio();
    const int channel = Mix_PlayChannelTimed(-1, chunk.get(), 0, -1);
    if (channel >= 0) {
        const auto slot = static_cast<size_t>(channel);
        // The slot's previous chunk moves into ended and is released when the function returns,
        // after the audio lock is given back.
        ended = std::move(mJingleChunks[slot]);
        mJingleChunks[slot] = std::move(chunk);
        mJinglePlaying[slot] = true;
        // A finished flag left by the slot's previous jingle would make FreeFinishedJingles
        // release the new chunk while it plays.
        mbJingleFinished[slot] = false;
        miJingleChannel = channel;
    }
    SDL_UnlockAudio();
    if (channel < 0)
        return;   // no free channel: the chunk goes at once
    // Halving brings the volume to the mixer's 0 to 128 scale; 255 would become 127.
    Mix_Volume(channel, mGeometry.GetVolumeForJingle() / 2);
    UpdateChannelInfo(channel, OWSSType::Jingle, nullptr, nullptr, nullptr, 0);
}

// Frees chunks here, outside the channel callback, where SDL_mixer calls are not allowed. The
// exchange reads and clears the flag in one step, so an end reported in between is not lost.
void OWSound::FreeFinishedJingles()
{
    for (size_t slot = 0; slot < mJingleChunks.size(); ++slot) {
        if (mbJingleFinished[slot].exchange(false)) {
            mJinglePlaying[slot] = false;
            mJingleChunks[slot].reset();
        }
    }
}

bool OWSound::PlayDialog(const std::string& path)
{
    // With the sound off nothing plays, yet this succeeds, and IsDialogFinished answers true so
    // that nobody waits for the sentence.
    if (!mbSoundOn)
        return true;
    StopStream(mpDialogueStream);
    // Halting the previous sentence reported its end; that report must not free the next one.
    mbDialogueStreamFinished = false;
    mbDialogFinished = true;
    std::string resolved = path;
    ZEFile::GetValidPath(resolved, true);
    mpDialogueStream.reset(Mix_LoadMUS(resolved.c_str()));
    if (mpDialogueStream == nullptr)
        ZEError(false, __FILE__, __LINE__, "Unable to load dialog stream: %s", Mix_GetError());
    // Even without a stream the sentence counts as playing: the dialogue window holds it until the
    // player skips or stops.
    PlayStream(mpDialogueStream.get(), DialogueCallback, false);
    Mix_VolumeMusic(mGeometry.GetVolumeForDialogue() / 2);
    mbDialogFinished = false;
    return true;
}

// Halting goes through HaltMusic, so a sentence cut short still reports its end.
bool OWSound::CloseDialog()
{
    if (mbSoundOn)
        StopStream(mpDialogueStream);
    return true;
}

bool OWSound::IsDialogFinished() const
{
    return mbSoundOn ? mbDialogFinished.load() : true;
}

float OWSound::GetDialogVolume() const
{
    // An argument of -1 reads the volume without changing it. Doubling undoes the halving in
    // PlayDialog up to rounding: 101 is set as 50 and read back as 100.
    return mbSoundOn ? kDialogueVolumeScale * static_cast<float>(Mix_VolumeMusic(-1)) : 0.0f;
}

bool OWSound::PauseDialog()
{
    // Pausing acts on the shared music stream, whatever it is playing.
    if (mbSoundOn)
        Mix_PauseMusic();
    return true;
}

bool OWSound::ResumeDialog()
{
    if (mbSoundOn)
        Mix_ResumeMusic();
    return true;
}
