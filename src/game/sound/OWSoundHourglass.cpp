// The frame step of the sound engine: delayed sources, finished jingles and dialogues, the music mood,
// the short effects asked for during the frame, and the pending sounds that start, follow the listener
// and end.
#include "game/actors/OWElementActor.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"

#include <SDL/SDL.h>

namespace {

// Whether a channel still plays what the pending sound started there: a sample that ended early may
// have left its channel to another sound.
bool PlaysPendingSound(const OWsoundChannelInfo& channel, const OWPendingSoundInfo& info)
{
    if (channel.mType != info.mSettings.mType)
        return false;
    if (channel.mType == OWSSType::SoundSource)
        return channel.mpSource == info.mSettings.mpSource;
    if (channel.mType == OWSSType::Exclamation)
        return channel.mpSpeaker == info.mSettings.mpSpeaker && channel.mulValue == info.mSettings.mulSoundID;
    return true;
}

}   // namespace

void OWSound::Hourglass()
{
    if (!mbGameSoundsEnabled)
        return;
    NoteAlertMood();
    for (uint16_t i = 0; i < mpSoundSourceManager->GetCount(); ++i) {
        OWSoundSource* source = mpSoundSourceManager->GetSoundSource(i);
        if (source == nullptr || source->mPlayMode != OWsoundPlayMode::RandomRepeat || !source->mbActive ||
            IsSoundSourcePending(source))
            continue;
        if (source->muwDelayCountdown == 0)
            StartSoundSource(source);
        else
            --source->muwDelayCountdown;
    }
    UpdateAllChannelsInfo();
    FreeFinishedJingles();
    if (mbDialogueStreamFinished.exchange(false))
        mpDialogueStream.reset();
    for (std::atomic<uint32_t>* weight : {&mulQuietWeight, &mulAlertWeight, &mulFightWeight}) {
        uint32_t value = weight->load();
        while (value != 0 && !weight->compare_exchange_weak(value, value - 1)) {
        }
    }

    bool start = mbRestartMusicLoop;
    if (mbNewMusicLoop) {
        ChooseMusicLoop();
        LoadMusicLoop(0);
        // Halting the old loop called the music hook, which asked for a new loop again.
        mbNewMusicLoop = false;
        start = true;
    }
    if (start) {
        PlayStream(mpMusicLoop.get(), MusicCallback, true);
        mbRestartMusicLoop = false;
        mbMusicVolumeChanged = true;
    }
    if (mbMusicVolumeChanged) {
        Mix_VolumeMusic(mGeometry.GetVolumeForMusic(true) / 2);
        mbMusicVolumeChanged = false;
    }

    // Playing may not add to the list, but a copy costs nothing and keeps that true.
    std::vector<OWsoundInfo> effects;
    effects.swap(glFxToPlay);
    for (OWsoundInfo& effect : effects)
        PlaySound(effect.mSettings, effect.mParameters, 0);

    RetirePendingSounds();
    if (mbGeometryChanged) {
        ReevaluatePendingSounds();
        mbGeometryChanged = false;
    }
    StartPendingSounds();
    UpdateCacheState();
}

void OWSound::RetirePendingSounds()
{
    const uint32_t now = SDL_GetTicks();
    mPendingSounds.Walk([&](OWPendingSoundList::Serial serial, OWPendingSoundInfo& info) {
        bool expired = false;
        if (info.mulLength == 0) {
            info.mulStartTime = now;
            info.mulLength = GetSampleLengthMs(info.mSettings);
            expired = info.mulLength == 0;
        } else {
            const bool loops = info.mSettings.mType == OWSSType::SoundSource &&
                               info.mSettings.mpSource != nullptr && info.mSettings.mpSource->IsLooping();
            const uint32_t elapsed = loops ? 0 : now - info.mulStartTime;
            expired = elapsed >= info.mulLength;
        }
        if (!expired)
            return;
        // Out of the list first: whoever is told may start or stop sounds of its own at once.
        const OWSoundSettings settings = info.mSettings;
        mPendingSounds.Remove(serial);
        if (settings.mType == OWSSType::SoundSource && settings.mpSource != nullptr)
            StopSoundSource(settings.mpSource);
        else if (settings.mType == OWSSType::Exclamation && settings.mpSpeaker != nullptr)
            settings.mpSpeaker->SoundIsFinished(settings.GetExclamationIndex());
    });
}

void OWSound::ReevaluatePendingSounds()
{
    mPendingSounds.Walk([&](OWPendingSoundList::Serial, OWPendingSoundInfo& info) {
        OWPlayingParameters params;
        const bool audible =
            mGeometry.GetLogicalPlayingParams(info.mSettings, GetSoundPriority(info.mSettings), params);
        const bool playing =
            info.miChannel >= 0 && PlaysPendingSound(mChannels[static_cast<size_t>(info.miChannel)], info);
        if (audible) {
            if (info.miChannel == OWPendingSoundInfo::kInaudible)
                info.miChannel = OWPendingSoundInfo::kNotStarted;
            else if (playing)
                UpdateSound(info.miChannel, params);
        } else {
            if (playing)
                StopSound(info.miChannel);
            info.miChannel = OWPendingSoundInfo::kInaudible;
        }
    });
}

void OWSound::StartPendingSounds()
{
    mPendingSounds.Walk([&](OWPendingSoundList::Serial, OWPendingSoundInfo& info) {
        if (info.miChannel != OWPendingSoundInfo::kNotStarted)
            return;
        OWPlayingParameters params;
        if (!mGeometry.GetLogicalPlayingParams(info.mSettings, GetSoundPriority(info.mSettings), params)) {
            info.miChannel = OWPendingSoundInfo::kInaudible;
            return;
        }
        const int channel = PlaySound(info.mSettings, params, 0);
        if (channel != -1)
            info.miChannel = channel;
    });
}
