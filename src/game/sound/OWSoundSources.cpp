// The level's ambient sources as the engine plays them: each active source is a pending sound that the
// listener geometry makes louder or quieter, and that ends by the source's play mode.
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"

#include <set>

namespace {

bool IsSourceEntry(const OWPendingSoundInfo& info, const OWSoundSource* source)
{
    return info.mSettings.mType == OWSSType::SoundSource && info.mSettings.mpSource == source;
}

}   // namespace

// Sources are loaded even with the sound off, so they can still mask noise. With it on, their
// samples must enter the cache before FinalizeSoundSources looks them up.
bool OWSound::InitializeSoundSourcesFromProtoStream(ZEFile& file, uint32_t variantMask)
{
    std::set<uint32_t> samples;
    const bool succeeded =
        mpSoundSourceManager->InitializeSoundSourcesFromProtoStream(file, variantMask, samples);
    if (mbSoundOn) {
        InitializeSoundSourceCache(samples);
        mpSoundSourceManager->FinalizeSoundSources();
        ResetCacheStats();
    }
    return succeeded;
}

// Returns true in every case. With game sounds disabled, the caller keeps the source.
bool OWSound::CreateSoundSource(std::unique_ptr<OWSoundSource>& source)
{
    if (mbGameSoundsEnabled)
        mpSoundSourceManager->AddSoundSource(source);
    return true;
}

// Appends without looking for an earlier entry, so callers guard against doubles:
// ActivateSoundSource by mbActive, ResumeAllSoundSources by IsSoundSourcePending.
void OWSound::StartSoundSource(OWSoundSource* source)
{
    if (!mbSoundOn || source == nullptr)
        return;
    OWSoundSettings settings;
    settings.mType = OWSSType::SoundSource;
    settings.mpSource = source;
    mPendingSounds.Append(settings);
}

bool OWSound::IsSoundSourcePending(const OWSoundSource* source) const
{
    return const_cast<OWPendingSoundList&>(mPendingSounds)
               .FindFirst([source](const OWPendingSoundInfo& info) { return IsSourceEntry(info, source); }) !=
           nullptr;
}

void OWSound::ActivateSoundSource(OWSoundSource* source)
{
    if (source == nullptr || source->mbActive)
        return;
    // Set even when the sound is off and nothing is started, so that ResumeAllSoundSources can
    // pick the source up later.
    source->mbActive = true;
    StartSoundSource(source);
}

void OWSound::DeactivateSoundSource(OWSoundSource* source)
{
    OWPendingSoundInfo* pending = mPendingSounds.FindFirst(
        [source](const OWPendingSoundInfo& info) { return IsSourceEntry(info, source); });
    if (pending == nullptr)
        return;
    // The channel may have passed to another sound since, so it is stopped only if its record
    // still names this source.
    if (pending->miChannel >= 0 && mChannels[static_cast<size_t>(pending->miChannel)].mpSource == source)
        StopSound(pending->miChannel);
    mPendingSounds.RemoveFirst(
        [source](const OWPendingSoundInfo& info) { return IsSourceEntry(info, source); });
}

// Clears the channels, then the pending sounds, and lets the manager destroy the source last,
// because the first two hold plain pointers to it.
bool OWSound::DeleteSoundSource(OWSoundSource* source)
{
    if (!mbGameSoundsEnabled || source == nullptr)
        return true;
    // A source started twice has two pending sounds; none may outlive it, nor any channel record.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const OWsoundChannelInfo& info = mChannels[static_cast<size_t>(channel)];
        if (info.mType == OWSSType::SoundSource && info.mpSource == source)
            StopSound(channel);
    }
    mPendingSounds.RemoveAll(
        [source](const OWPendingSoundInfo& info) { return IsSourceEntry(info, source); });
    return mpSoundSourceManager->DeleteSoundSource(source);
}

// Takes the sources out of the pending sounds but leaves mbActive as it is; that flag tells
// ResumeAllSoundSources which ones to start again.
void OWSound::SuspendAllSoundSources()
{
    mPendingSounds.Walk([this](OWPendingSoundList::Serial serial, OWPendingSoundInfo& info) {
        if (info.mSettings.mType != OWSSType::SoundSource)
            return;
        if (info.miChannel >= 0 &&
            mChannels[static_cast<size_t>(info.miChannel)].mpSource == info.mSettings.mpSource)
            StopSound(info.miChannel);
        mPendingSounds.Remove(serial);
    });
}

void OWSound::ResumeAllSoundSources(const ZEGeoPoint2D& point, float zoom)
{
    // The listener is placed before any source is started again, so the new sounds are appended
    // with the listen point already current.
    SetListenPoint(point, zoom);
    for (uint16_t i = 0; i < mpSoundSourceManager->GetCount(); ++i) {
        OWSoundSource* source = mpSoundSourceManager->GetSoundSource(i);
        if (source != nullptr && source->mbActive && !IsSoundSourcePending(source))
            StartSoundSource(source);
    }
}

// Applies the play mode once a source's sound has ended. The source must not be null, and with
// OnceAndDelete the caller must not use it afterwards, as it may be gone.
void OWSound::StopSoundSource(OWSoundSource* source)
{
    switch (source->mPlayMode) {
    case OWsoundPlayMode::RandomRepeat: source->DrawNextDelay(); break;
    case OWsoundPlayMode::OnceAndDelete:
        // Cleared first because DeleteSoundSource leaves the source alive when game sounds are
        // disabled; it must not count as active then.
        source->mbActive = false;
        DeleteSoundSource(source);
        break;
    case OWsoundPlayMode::Loop: break;
    // Takes OnceAndDeactivate and also unknown values, since play modes are cast from the file
    // unchecked.
    default: source->mbActive = false; break;
    }
}
