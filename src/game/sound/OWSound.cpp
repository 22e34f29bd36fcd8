// The device, the modes, a level's start and end, and the channel primitives of the sound engine.
#include "game/sound/OWSound.h"

#include "game/actors/OWElementActor.h"
#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <SDL/SDL.h>

// SDL_mixer's callbacks are plain functions with no object, so they reach the engine through this
// pointer. It is null before the first engine is built and after the last one is gone, and the
// callbacks test for that.
OWSound* OWSound::mpSound = nullptr;
// Shared by all engines rather than held in one, so Deactivate and the destructor both have to
// empty it.
std::vector<OWsoundInfo> OWSound::glFxToPlay;

namespace {

// Closing waits for the first channel to fall silent, but never longer than this.
constexpr Uint32 kLongestCloseWaitMs = 2000;
// The setting that leaves a volume unchanged: 9 / 9 gives a factor of 1.0, and 0 gives silence.
constexpr float kSettingScale = 9.0f;
constexpr float kDialogueDucking = 0.3f;

}   // namespace

// The source manager gets this engine before the body runs, so mpSound is not yet set to it while
// the manager is being built. No device is opened here; InitializeSoundEngine does that.
OWSound::OWSound() : mpSoundSourceManager(std::make_unique<OWSoundSourceManager>(this))
{
    mpSound = this;
}

// Tears down in order of dependence: playback stops, the callbacks are unhooked, then streams,
// chunks and cache go, and the device closes last. Freeing a sample earlier could pull it from
// under a channel that still plays it. The archives close even if sound was never on.
OWSound::~OWSound()
{
    if (mbSoundOn) {
        mpSoundSourceManager->Clear();
        StopStream(mpMenuStream);
        // A paused or looping first channel would never end on its own.
        const OWSoundCacheEntry* first = mChannels[0].mpEntry;
        if (Mix_Paused(0) != 0 || (first != nullptr && first->mubLoop != 0))
            Mix_HaltChannel(0);
        const Uint32 start = SDL_GetTicks();
        // The difference of two unsigned tick counts stays right even when the counter wraps round
        // to 0.
        while (Mix_Playing(0) != 0 && SDL_GetTicks() - start < kLongestCloseWaitMs)
            SDL_Delay(1);
        Mix_HaltChannel(-1);
        Mix_HookMusicFinished(nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_HaltMusic();
        mpMusicLoop.reset();
        mpDialogueStream.reset();
        for (OWMixChunk& chunk : mJingleChunks)
            chunk.reset();
        for (OWsoundChannelInfo& channel : mChannels)
            channel = OWsoundChannelInfo{};
        Flush(true);
        Mix_CloseAudio();
        mbSoundOn = false;
    }
    // What this engine was asked to play does not outlive it.
    glFxToPlay.clear();
    ZEFile::CloseAllArchives();
    mpSoundSourceManager.reset();
    // An engine built after this one has already put itself in the pointer, and must stay
    // reachable when the older one goes.
    if (mpSound == this)
        mpSound = nullptr;
}

// The static defaults last as long as the program, so the reference stays good. Callers ask anew
// each time, since the active profile can change.
const OWSoundConfig& OWSound::GetActiveSoundConfig() const
{
    // Before any player profile is active, and while none is, the defaults are in force.
    static const OWSoundConfig defaults;
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile != nullptr ? profile->GetSoundConfig() : defaults;
}

// A true result does not mean that a device is open: with sound disabled in the global options it
// is also true, and mbSoundOn stays false. Callers that go on to play must test mbSoundOn.
bool OWSound::InitializeSound(uint16_t, bool want3D, std::string& error)
{
    if (!gGlobalOptions.bSoundEnabled) {
        mbSoundOn = false;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL_InitSubsystem: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
        error = std::string("Mix_OpenAudio: ") + SDL_GetError();
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    mb3DSound = false;
    mbSoundOn = true;
    mulChannelCount = kChannelCount;
    for (OWsoundChannelInfo& channel : mChannels)
        channel = OWsoundChannelInfo{};
    if (want3D) {
        // The missing 3D is reported but is no failure: the device stays open, and the text in
        // error comes with a true result.
        error = "Want to use 3D sound on a device that doesn't support it !";
        ZEError(false, __FILE__, __LINE__, "%s", error.c_str());
        return true;
    }
    mbGameSoundsEnabled = true;
    Mix_ChannelFinished(ChannelCallback);
    return true;
}

bool OWSound::InitializeSoundEngine(std::string& error)
{
    if (!gGlobalOptions.bSoundEnabled)
        return true;
    uint32_t reopened = kNotReopened;
    // Forced, because at start the wanted modes may equal the members' initial values, and the
    // short way through ApplySoundSettings would then never open the device.
    if (!ApplySoundSettings(0, true, reopened, error))
        return false;
    InitializeMenuCache();
    InitializeFXCache();
    InitializeExclamationCache(*OWProfileManager::GetInstance());
    return true;
}

// Volumes alone can change on the running device; a changed mode flag means closing and opening it
// again. On return, reopened is 0 if that was done and kNotReopened if not, also when opening
// failed.
bool OWSound::ApplySoundSettings(uint16_t device, bool force, uint32_t& reopened, std::string& error)
{
    const OWSoundConfig& config = GetActiveSoundConfig();
    reopened = kNotReopened;
    // The second flag is stored negated, so the wish is negated before comparing: a wish of true
    // matches a stored false.
    if (!force && config.mb3DSound == mb3DSound && !config.mbSecondFlag == mbNoSecondFlag) {
        ApplyVolumes(mbInDialogue);
        return true;
    }
    const bool want3D = config.mb3DSound;
    mbNoSecondFlag = !config.mbSecondFlag;
    bool reactivate = false;
    std::vector<OWSoundSettings> cutShort;
    if (mbSoundOn) {
        if (mbGameSoundsEnabled) {
            // Must be copied before Deactivate, which empties the pending list.
            cutShort = PendingExclamations();
            // False keeps the level's sources, merely suspended, so that Activate can start them
            // again below. Deactivate also clears mbGameSoundsEnabled, hence the local flag that
            // remembers it.
            Deactivate(false);
            reactivate = true;
        }
        StopStream(mpMenuStream);
        InvalidateCache();
        Mix_CloseAudio();
        mbSoundOn = false;
    }
    if (!InitializeSound(device, want3D, error)) {
        // Their remarks are cut off even if no device comes back, so the speakers are told on this
        // way out as well.
        TellExclamationsEnded(cutShort);
        return false;
    }
    ApplyVolumes(mbInDialogue);
    reopened = 0;
    // No mission is passed, so the music already set up for the level is kept.
    if (reactivate)
        Activate(nullptr, mbNoQuietMusic);
    TellExclamationsEnded(cutShort);
    return true;
}

// Gives copies, which outlive the clearing of the list. Entries without a speaker are left out
// here, and TellExclamationsEnded relies on that when it calls the speaker unchecked.
std::vector<OWSoundSettings> OWSound::PendingExclamations()
{
    std::vector<OWSoundSettings> exclamations;
    mPendingSounds.Walk([&](OWPendingSoundList::Serial, const OWPendingSoundInfo& info) {
        if (info.mSettings.mType == OWSSType::Exclamation && info.mSettings.mpSpeaker != nullptr)
            exclamations.push_back(info.mSettings);
    });
    return exclamations;
}

// Emptying the pending list tells nobody, and a speaker waits for the end of what he says before he
// says anything else: with the level still going, an NPC whose remark the re-opened device cut short
// would wait for good, silent, and whatever waits for that remark's end with him. So the speakers of
// the sounds that went hear of their end, once the device is back, where the level's own end or a
// loaded game (whose speakers are gone, and whose brains forget their remarks as they are read) tell
// nobody.
void OWSound::TellExclamationsEnded(const std::vector<OWSoundSettings>& exclamations)
{
    // Walks its own copies, so a speaker who answers by asking for another sound cannot disturb
    // the loop.
    for (const OWSoundSettings& settings : exclamations)
        settings.mpSpeaker->SoundIsFinished(settings.GetExclamationIndex());
}

void OWSound::ApplySoundSettings()
{
    if (!mbSoundOn)
        return;
    uint32_t reopened = kNotReopened;
    std::string error;
    if (!ApplySoundSettings(0, false, reopened, error))
        ZEError(false, __FILE__, __LINE__, "%s", error.c_str());
    // Re-opening stopped the menu stream, so it is opened and started again. The second test is
    // needed because re-opening also counts as done when sound is disabled and no device exists.
    if (reopened != kNotReopened && mbSoundOn) {
        OpenStream("Menu", mpMenuStream);
        PlayStream(mpMenuStream.get(), nullptr, true);
    }
    Mix_VolumeMusic(mGeometry.GetVolumeForMusic(false) / 2);
}

void OWSound::ApplyVolumes(bool dialogue)
{
    const OWSoundConfig& config = GetActiveSoundConfig();
    const float ducking = dialogue ? kDialogueDucking : 1.0f;
    mGeometry.mfMusicFactor = config.muwMusicVolume / kSettingScale * ducking;
    mGeometry.mfEffectsFactor = config.muwEffectsVolume / kSettingScale * ducking;
    mGeometry.mfExclamationFactor = config.muwExclamationVolume / kSettingScale * ducking;
    mGeometry.mfDialogueFactor = config.muwDialogueVolume / kSettingScale;
    mbMusicVolumeChanged = true;
    mbGeometryChanged = true;
}

void OWSound::EnterDialogue()
{
    // Remembered so that settings changed in the middle of a dialogue are applied with the
    // lowering still in force.
    mbInDialogue = true;
    ApplyVolumes(true);
}

void OWSound::LeaveDialogue()
{
    mbInDialogue = false;
    ApplyVolumes(false);
}

// Setting the present mode again does nothing, so a stream is not restarted. The result is 0 in
// either case.
int OWSound::SetMode(OWsoundMode mode)
{
    if (!mbSoundOn || mode == mMode)
        return 0;
    switch (mode) {
    case OWsoundMode::Menu:
        HaltMusic();
        OpenStream("Menu", mpMenuStream);
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // Menu sounds play on; the level's channels are only paused and go on from the same
            // place when the game resumes.
            if (mChannels[static_cast<size_t>(channel)].mType != OWSSType::MenuSound)
                Mix_Pause(channel);
        }
        PlayStream(mpMenuStream.get(), nullptr, true);
        Mix_VolumeMusic(mGeometry.GetVolumeForMusic(false) / 2);
        break;
    case OWsoundMode::Game:
        StopStream(mpMenuStream);
        // The menu halted the level's music, so a loop has to be chosen afresh. Resume, by
        // contrast, continues the paused music.
        mbNewMusicLoop = true;
        Mix_Resume(-1);
        // Set ahead of the common assignment below, so that Hourglass already runs in game mode.
        mMode = mode;
        Hourglass();
        break;
    case OWsoundMode::Resume:
        Mix_Resume(-1);
        Mix_ResumeMusic();
        break;
    default:
        Mix_Pause(-1);
        Mix_PauseMusic();
        break;
    }
    mMode = mode;
    return 0;
}

// Starts a level's sound, or takes it up again after Deactivate(false). A null mission leaves the
// music as it is.
void OWSound::Activate(const OWMissionProfile* mission, bool noQuietMusic)
{
    if (!mbSoundOn)
        return;
    if (mission != nullptr)
        InitializeMusic(*mission);
    mbNoQuietMusic = noQuietMusic;
    if (!AreAllSamplesPresent())
        ZEError(true, __FILE__, __LINE__, "FATAL: OWSound: Some samples are missing !");
    for (uint16_t i = 0; i < mpSoundSourceManager->GetCount(); ++i) {
        OWSoundSource* source = mpSoundSourceManager->GetSoundSource(i);
        if (source != nullptr && source->mbActive)
            StartSoundSource(source);
    }
    for (std::atomic<uint32_t>* weight : {&mulQuietWeight, &mulAlertWeight, &mulFightWeight})
        *weight = 0;
    mbNewMusicLoop = true;
    // Marks left by the callbacks before this point would otherwise be taken for ends of the new
    // level's jingles.
    for (std::atomic<bool>& ended : mbJingleFinished)
        ended = false;
    mbDialogueStreamFinished = false;
    mbGameSoundsEnabled = true;
    if (!glFxToPlay.empty())
        ZEError(false, __FILE__, __LINE__, "Fx to play list not empty at sound activation !");
}

// With clearSources the level is over and its sources go; without it they are suspended and the
// cached samples invalidated, ready for another Activate. Channels with menu sounds are not
// stopped in either case.
void OWSound::Deactivate(bool clearSources)
{
    if (!mbSoundOn)
        return;
    HaltMusic();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (mChannels[static_cast<size_t>(channel)].mType != OWSSType::MenuSound)
            StopSound(channel);
    }
    if (clearSources) {
        mpSoundSourceManager->Clear();
        Flush(false);
    } else {
        SuspendAllSoundSources();
        InvalidateCache();
    }
    mPendingSounds.Clear();
    // The effects asked for in the level's last frame belong to it: left in the list, a sound of one
    // level would be heard at the first frame of the next (or of the same level loaded again).
    glFxToPlay.clear();
    // The records go; a menu sound still playing keeps its sample's count, which never drops below 0.
    for (OWsoundChannelInfo& channel : mChannels)
        channel.mType = OWSSType::Free;
    mbGameSoundsEnabled = false;
}

void OWSound::GetCacheStats(std::array<OWsampleCacheStats, kStatsCount>& stats, int& pending) const
{
    OWSoundCache::GetCacheStats(stats);
    pending = static_cast<int>(mPendingSounds.Size());
}

void OWSound::SetListenPoint(const ZEGeoPoint2D& point, float zoom)
{
    // Flags are raised only on a real change, so repeating the same view costs no recalculation.
    // Zoom also affects the music's volume; the point does not.
    if (!(point == mGeometry.mListenPoint)) {
        mGeometry.mListenPoint = point;
        mbGeometryChanged = true;
    }
    if (!(zoom == mGeometry.GetZoomFactor())) {
        mGeometry.SetZoomFactor(zoom);
        mbMusicVolumeChanged = true;
        mbGeometryChanged = true;
    }
}

// With load set, an entry comes back only if its sample is really loaded. Without it this is a
// mere lookup, whose entry may hold no sample yet. Null also answers a source sound without a
// source, and types not listed.
OWSoundCacheEntry* OWSound::GetCacheEntryForSettings(const OWSoundSettings& settings, bool load)
{
    OWSoundCacheEntry* entry = nullptr;
    switch (settings.mType) {
    case OWSSType::SoundSource:
        if (settings.mpSource != nullptr)
            entry = GetSourceSample(load, settings.mpSource->mulSampleID, settings.mpSource->IsLooping());
        break;
    case OWSSType::Effect:
    case OWSSType::MenuSound:
        entry = GetFXSample(load, settings.mulSoundID, static_cast<OWmaterial>(settings.mulExtra));
        break;
    case OWSSType::CombatEffect: entry = GetCombatFXSample(load, settings.mulSoundID); break;
    case OWSSType::Exclamation:
        entry = GetExclamationSample(load, settings.mulSoundID, static_cast<int>(settings.mulExtra));
        break;
    default: break;
    }
    if (load && entry != nullptr && !entry->IsLoaded())
        return nullptr;
    return entry;
}

uint32_t OWSound::GetSampleLengthMs(const OWSoundSettings& settings)
{
    const OWSoundCacheEntry* entry = GetCacheEntryForSettings(settings, false);
    return entry != nullptr ? entry->mulLength : 0;
}

bool OWSound::GetSoundPriority(const OWSoundSettings& settings) const
{
    return settings.mType == OWSSType::Effect && IsMaterialFX(settings.mulSoundID);
}

// Answers the mixer channel, or -1 if the sample is missing or no channel is free. The caller's
// params are filled in on the way.
int OWSound::PlaySound(const OWSoundSettings& settings, OWPlayingParameters& params, uint32_t)
{
    OWSoundCacheEntry* entry = GetCacheEntryForSettings(settings, true);
    if (entry == nullptr)
        return -1;
    mGeometry.Get2DPlayingParams(params);
    // The first -1 takes any free channel, the last sets no time limit; a loop count of -1 repeats
    // endlessly and 0 plays once.
    const int channel = Mix_PlayChannelTimed(-1, entry->GetChunk(), entry->mubLoop != 0 ? -1 : 0, -1);
    if (channel < 0)
        return -1;
    Mix_Volume(channel, params.muwMixerVolume);
    switch (settings.mType) {
    case OWSSType::SoundSource:
        UpdateChannelInfo(channel, settings.mType, entry, settings.mpSource, nullptr, 0);
        break;
    case OWSSType::Effect:
    case OWSSType::CombatEffect:
    case OWSSType::MenuSound: UpdateChannelInfo(channel, settings.mType, entry, nullptr, nullptr, 0); break;
    case OWSSType::Exclamation:
        UpdateChannelInfo(channel, settings.mType, entry, nullptr, settings.mpSpeaker, settings.mulSoundID);
        break;
    default: break;
    }
    return channel;
}

void OWSound::UpdateSound(int channel, OWPlayingParameters& params)
{
    // The channel must be a real one: SDL_mixer takes -1 for all channels, so a failed PlaySound's
    // result must not be passed on.
    mGeometry.Get2DPlayingParams(params);
    Mix_Volume(channel, params.muwMixerVolume);
}

void OWSound::StopSound(int channel)
{
    // Without this test a -1 from PlaySound would halt every channel.
    if (channel < 0 || channel >= kChannelCount)
        return;
    Mix_HaltChannel(channel);
    // Follows the halt, so the sample counts as in use until the mixer has let go of it.
    UpdateChannelInfo(channel, OWSSType::Free, nullptr, nullptr, nullptr, 0);
}

// Keeps each sample's count of players in step with the channels: the old record gives up its
// sample before the new one claims its own. Replaying the same sample on its channel takes the
// count from 1 to 0 and back to 1.
void OWSound::UpdateChannelInfo(int channel, OWSSType type, OWSoundCacheEntry* entry, OWSoundSource* source,
                                OWElementActor* speaker, uint32_t value)
{
    if (channel < 0 || channel >= kChannelCount)
        return;
    OWsoundChannelInfo& info = mChannels[static_cast<size_t>(channel)];
    if (info.mpEntry != nullptr)
        info.mpEntry->RemovePlayer();
    info = OWsoundChannelInfo{};
    info.mType = type;
    info.mpEntry = entry;
    if (type == OWSSType::SoundSource)
        info.mpSource = source;
    if (type == OWSSType::Exclamation) {
        info.mpSpeaker = speaker;
        info.mulValue = value;
    }
    if (entry != nullptr)
        entry->AddPlayer();
}

void OWSound::UpdateAllChannelsInfo()
{
    for (int channel = 0; channel < static_cast<int>(mulChannelCount); ++channel) {
        // SDL_mixer counts a paused channel as playing, so records of sounds paused by the menu
        // survive this.
        if (Mix_Playing(channel) == 0)
            UpdateChannelInfo(channel, OWSSType::Free, nullptr, nullptr, nullptr, 0);
    }
}

// With sound off there is nothing to play, which counts as success; false means a missing sample
// or no free channel.
bool OWSound::PlayMenuSound(uint32_t id)
{
    if (!mbSoundOn)
        return true;
    OWSoundCacheEntry* entry = GetMenuSample(id);
    if (entry == nullptr || !entry->IsLoaded())
        return false;
    const int channel = Mix_PlayChannelTimed(-1, entry->GetChunk(), 0, -1);
    if (channel < 0)
        return false;
    // An effects setting of 4 gives 4 / 9 * 255, about 113. SDL_mixer caps a channel at 128, which
    // settings from 5 up reach.
    Mix_Volume(channel, OWTruncate(mGeometry.mfEffectsFactor * 255.0f));
    UpdateChannelInfo(channel, OWSSType::MenuSound, entry, nullptr, nullptr, 0);
    return true;
}

// May run on the mixer's own thread, where SDL_mixer functions must not be called, so it only
// leaves marks in atomics for the engine to find later.
void OWSound::ChannelCallback(int channel)
{
    OWSound* sound = mpSound;
    if (sound == nullptr || channel < 0 || channel >= kChannelCount)
        return;
    if (sound->mJinglePlaying[static_cast<size_t>(channel)].load())
        sound->mbJingleFinished[static_cast<size_t>(channel)].store(true);
    int expected = channel;
    // Clears the jingle's channel only if it is still this one. If a jingle plays on 3 and channel
    // 5 ends, the 3 stays; a plain store would lose it.
    sound->miJingleChannel.compare_exchange_strong(expected, -1);
}

void OWSound::DialogueCallback()
{
    OWSound* sound = mpSound;
    if (sound == nullptr)
        return;
    // The count tells several ends apart where the flags, once set, cannot.
    ++sound->mulMusicEnds;
    sound->mbDialogFinished = true;
    sound->mbDialogueStreamFinished = true;
}
