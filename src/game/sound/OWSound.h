// The game's one sound engine, from start-up to exit: the mixer device and its eight channels, the
// sample cache it derives from, the effects and the exclamations of the people, the music that follows
// the guards' mood, the menu music, the jingles, the dialogues, and the level's ambient sources heard
// from the middle of the game view. Everything runs on the main thread except the mixer's three
// callbacks; what they share with the main thread is atomic, and they never wait.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWGameVocabulary.h"
#include "game/core/OWSoundVocabulary.h"
#include "game/sound/OWPendingSoundList.h"
#include "game/sound/OWSoundCache.h"
#include "game/sound/OWSoundConfig.h"
#include "game/sound/OWSoundGeometry.h"
#include "game/sound/OWSoundTypes.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <SDL/SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWElementActor;
class OWSoundSource;
class OWSoundSourceManager;
class ZEFile;

struct OWMixMusicDeleter
{
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using OWMixMusic = std::unique_ptr<Mix_Music, OWMixMusicDeleter>;

class OWSound : public OWSoundCache
{
public:
    static constexpr int kChannelCount = 8;
    static constexpr int kFrequency = 44100;
    static constexpr int kOutputChannels = 2;
    static constexpr int kBufferSamples = 4096;
    static constexpr uint32_t kLongEffectMs = 800;   // effects this long follow the listener
    static constexpr uint32_t kMaxMoodWeight = 256;
    static constexpr uint32_t kMoodRequestWeight = 128;
    static constexpr uint32_t kNotReopened = 0xFFFFFFFF;
    static constexpr uint32_t kMoodCount = 3;

    // The one sound engine of the program; also what the mixer's callbacks reach.
    static OWSound* mpSound;
    // Short effects asked for during the frame, each with the volume it had then; the next frame
    // plays them in the order asked.
    static std::vector<OWsoundInfo> glFxToPlay;

    OWSound();
    ~OWSound();
    OWSound(const OWSound&) = delete;
    OWSound& operator=(const OWSound&) = delete;

    // The device and the modes. With sound switched off for the run nothing is opened and every
    // operation returns at once, reporting success where it has a result.
    bool InitializeSoundEngine(std::string& error);
    void ApplySoundSettings();
    bool ApplySoundSettings(uint16_t device, bool force, uint32_t& reopened, std::string& error);
    void ApplyVolumes(bool dialogue);
    int SetMode(OWsoundMode mode);
    OWsoundMode GetMode() const { return mMode; }

    // A level's sounds, from its first frame to its end. A mission profile brings its music loops.
    void Activate(const OWMissionProfile* mission, bool noQuietMusic);
    void Deactivate(bool clearSources);
    // Once a frame, after drawing.
    void Hourglass();
    void SetListenPoint(const ZEGeoPoint2D& point, float zoom);
    const OWSoundGeometry& GetGeometry() const { return mGeometry; }

    using OWSoundCache::GetCacheStats;
    void GetCacheStats(std::array<OWsampleCacheStats, kStatsCount>& stats, int& pending) const;
    int GetStreamRelativePosition() const { return 0; }
    bool IsSoundOn() const { return mbSoundOn; }
    bool AreGameSoundsEnabled() const { return mbGameSoundsEnabled; }
    bool Is3DSound() const { return mb3DSound; }

    // Effects and exclamations, heard from a point of the map.
    bool PlayFx(uint32_t effect, const ZEGeoPoint2D& point, OWmaterial material);
    bool PlayImpactFx(OWImpactKind kind, OWWeaponMaterial weapon, OWArmorMaterial armour,
                      const ZEGeoPoint2D& point);
    bool PlayStrikeFx(OWStrikeKind kind, OWWeaponMaterial first, OWWeaponMaterial second,
                      const ZEGeoPoint2D& point);
    // The speaker's SoundIsFinished hears of the end, once.
    void PlayExclamation(OWexclamationGroup group, uint32_t voice, uint16_t exclamation, int variant,
                         const ZEGeoPoint2D& point, OWElementActor* speaker);
    bool StopExclamation(OWElementActor* speaker);
    // The id is the menu group times 65536 plus the variant, 0 or 1.
    bool PlayMenuSound(uint32_t id);

    // The channel primitives the sounds above share.
    int PlaySound(const OWSoundSettings& settings, OWPlayingParameters& params, uint32_t offset);
    OWSoundCacheEntry* GetCacheEntryForSettings(const OWSoundSettings& settings, bool load);
    uint32_t GetSampleLengthMs(const OWSoundSettings& settings);
    bool GetSoundPriority(const OWSoundSettings& settings) const;
    void UpdateSound(int channel, OWPlayingParameters& params);
    void StopSound(int channel);
    void UpdateChannelInfo(int channel, OWSSType type, OWSoundCacheEntry* entry, OWSoundSource* source,
                           OWElementActor* speaker, uint32_t value);
    void UpdateAllChannelsInfo();
    const OWsoundChannelInfo& GetChannelInfo(int channel) const
    {
        return mChannels[static_cast<size_t>(channel)];
    }

    // Music, jingles and dialogue.
    void SetMusicMode(OWmusicMode mode);
    void ForceMusicMode(OWmusicMode mode);
    static void MusicCallback();
    void LoadMusicLoop(uint32_t unused);
    int OpenStream(const std::string& name, OWMixMusic& stream);
    void PlayStream(Mix_Music* stream, void (*hook)(), bool loop);
    void StopStream(OWMixMusic& stream);
    void PlayJingle(OWjingle jingle);
    bool PlayDialog(const std::string& path);
    bool CloseDialog();
    bool IsDialogFinished() const;
    float GetDialogVolume() const;
    void EnterDialogue();
    void LeaveDialogue();
    bool PauseDialog();
    bool ResumeDialog();
    OWmusicMode GetMusicMode() const { return meMusicMode.load(); }
    uint16_t GetMusicLoop() const { return muwMusicLoop; }
    uint32_t GetMoodWeight(OWmusicMode mode) const;
    bool IsInDialogue() const { return mbInDialogue; }

    // Ambient sources of the level; the manager owns them and knows them by index.
    bool InitializeSoundSourcesFromProtoStream(ZEFile& file, uint32_t variantMask);
    // While game sounds are enabled the manager takes the source and the pointer is left empty;
    // otherwise the caller keeps it. True either way.
    bool CreateSoundSource(std::unique_ptr<OWSoundSource>& source);
    void ActivateSoundSource(OWSoundSource* source);
    void DeactivateSoundSource(OWSoundSource* source);
    bool DeleteSoundSource(OWSoundSource* source);
    void SuspendAllSoundSources();
    void ResumeAllSoundSources(const ZEGeoPoint2D& point, float zoom);
    void StartSoundSource(OWSoundSource* source);
    bool IsSoundSourcePending(const OWSoundSource* source) const;
    void StopSoundSource(OWSoundSource* source);
    OWSoundSourceManager& GetSoundSourceManager() { return *mpSoundSourceManager; }

    // The sound's part of a saved game; reading it rebuilds the level's sound.
    bool Serialize(ZEFile& file);

private:
    // The player's settings in force: the active profile's.
    const OWSoundConfig& GetActiveSoundConfig() const;
    bool InitializeSound(uint16_t device, bool want3D, std::string& error);
    void RetirePendingSounds();
    // The exclamations under way, and the telling of their speakers that they ended.
    std::vector<OWSoundSettings> PendingExclamations();
    static void TellExclamationsEnded(const std::vector<OWSoundSettings>& exclamations);
    void ReevaluatePendingSounds();
    void StartPendingSounds();
    void ChooseMusicLoop();
    void FreeFinishedJingles();
    // The mood the guards' alert asks for, kept where the music callback may read it.
    void NoteAlertMood();
    // Halts the music stream and makes sure its finished hook hears of it, whether or not the mixer
    // calls hooks for a halt.
    void HaltMusic();
    static void ChannelCallback(int channel);
    static void DialogueCallback();
    static bool AddMoodWeight(std::atomic<uint32_t>& weight);

    OWSoundGeometry mGeometry;
    std::unique_ptr<OWSoundSourceManager> mpSoundSourceManager;
    bool mbSoundOn = false;
    bool mbGameSoundsEnabled = false;
    OWsoundMode mMode = OWsoundMode::Pause;
    bool mb3DSound = false;
    std::atomic<bool> mbNoQuietMusic = false;
    bool mbNoSecondFlag = false;   // the negated second flag last applied, to see it change
    uint32_t mulChannelCount = 0;
    std::array<OWsoundChannelInfo, kChannelCount> mChannels{};
    OWPendingSoundList mPendingSounds;
    OWMixMusic mpMusicLoop;
    OWMixMusic mpMenuStream;
    // Each jingle's chunk lives until its own channel has ended, even when another jingle started.
    std::array<OWMixChunk, kChannelCount> mJingleChunks;
    std::array<std::atomic<bool>, kChannelCount> mJinglePlaying{};
    std::array<std::atomic<bool>, kChannelCount> mbJingleFinished{};
    std::atomic<int> miJingleChannel = -1;
    OWMixMusic mpDialogueStream;
    void (*mpMusicHook)() = nullptr;          // the hook installed last
    std::atomic<uint32_t> mulMusicEnds = 0;   // ends the hooks heard of
    std::atomic<bool> mbDialogFinished = true;
    bool mbInDialogue = false;
    std::atomic<bool> mbNewMusicLoop = false;
    bool mbRestartMusicLoop = false;
    bool mbMusicVolumeChanged = false;
    bool mbGeometryChanged = false;
    std::atomic<bool> mbDialogueStreamFinished = false;
    std::atomic<OWmusicMode> meMusicMode = OWmusicMode::Quiet;
    std::atomic<OWmusicMode> meAlertMood = OWmusicMode::Quiet;
    uint16_t muwMusicLoop = 0;
    std::atomic<uint32_t> mulQuietWeight = 0;
    std::atomic<uint32_t> mulAlertWeight = 0;
    std::atomic<uint32_t> mulFightWeight = 0;
};
