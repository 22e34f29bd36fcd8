// The sound engine of the game: the mixer device and its channels, the cache of samples, the effects and
// the exclamations of the people, the music and its moods, the jingles, the dialogues, and the ambient
// sources of the level heard from where the camera looks. The sources of a level belong to its
// manager and are cleared when the level ends.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWGameVocabulary.h"
#include "game/core/OWSoundVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>
#include <string>

class OWElementActor;
struct OWMissionProfile;
class OWSoundSource;
class OWSoundSourceManager;
class ZEFile;

class OWSound
{
public:
    // The one sound engine of the program.
    static OWSound* mpSound;

    OWSound();
    virtual ~OWSound();
    OWSound(const OWSound&) = delete;
    OWSound& operator=(const OWSound&) = delete;

    // The device and the modes.
    bool InitializeSoundEngine(std::string& error);
    bool ApplySoundSettings();
    bool ApplySoundSettings(uint16_t device, bool force, uint32_t& reopened, std::string& error);
    void ApplyVolumes(bool dialogue);
    int SetMode(OWsoundMode mode);

    // A level's sounds, from its start to its end.
    bool Activate(const OWMissionProfile* mission, bool noQuietMusic);
    void Deactivate(bool clearSources);
    void Hourglass();
    void SetListenPoint(const ZEGeoPoint2D& point, float zoom);
    void SetZoomFactor(float zoom);

    // Effects and exclamations, heard from a point of the map.
    int PlayFx(uint32_t effect, const ZEGeoPoint2D& point, OWmaterial material);
    int PlayImpactFx(OWImpactKind kind, OWWeaponMaterial weapon, OWArmorMaterial armour,
                     const ZEGeoPoint2D& point);
    int PlayStrikeFx(OWStrikeKind kind, OWWeaponMaterial first, OWWeaponMaterial second,
                     const ZEGeoPoint2D& point);
    int PlayExclamation(OWexclamationGroup group, uint32_t voice, uint16_t exclamation, int variant,
                        const ZEGeoPoint2D& point, OWElementActor* speaker);
    void StopExclamation(OWElementActor* speaker);
    void PlayMenuSound(uint32_t id);

    // Music, jingles and dialogue.
    void SetMusicMode(OWmusicMode mode);
    void ForceMusicMode(OWmusicMode mode);
    static void MusicCallback();
    void PlayJingle(OWjingle jingle);
    bool PlayDialog(const std::string& path);
    void CloseDialog();
    bool IsDialogFinished() const;
    void EnterDialogue();
    void LeaveDialogue();
    float GetDialogVolume() const;

    // Ambient sources of the level. The manager owns them; a script holds them by index.
    OWSoundSource* CreateSoundSource();
    void DeleteSoundSource(OWSoundSource* source);
    void ActivateSoundSource(OWSoundSource* source);
    void DeactivateSoundSource(OWSoundSource* source);
    void StartSoundSource(OWSoundSource* source);
    void StopSoundSource(OWSoundSource* source);
    bool IsSoundSourcePending(const OWSoundSource* source) const;
    void SuspendAllSoundSources();
    void ResumeAllSoundSources();
    bool InitializeSoundSourcesFromProtoStream(ZEFile& file);
    OWSoundSourceManager& GetSoundSourceManager() { return *mpSourceManager; }

    // The sound state of a saved game; reading activates the sound again.
    bool Serialize(ZEFile& file);

    OWsoundMode mMode = OWsoundMode::Pause;
    OWmusicMode meMusicMode = OWmusicMode::Quiet;
    bool mbInDialogue = false;
    bool mbDialogFinished = true;
    bool mbNoQuietMusic = false;
    bool mbMusicVolumeChanged = false;
    bool mbGeometryChanged = false;

private:
    std::unique_ptr<OWSoundSourceManager> mpSourceManager;
};
