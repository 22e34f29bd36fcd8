// The sound's part of a saved game: the listener, the music mood and the ambient sources. Reading it
// rebuilds the level's sound: the current sounds stop, the saved sources replace the level's, and the
// next frame plays the saved loop from its beginning.
#include "game/core/OWGlobalOptions.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSourceManager.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr int kReservedAfterMood = 2;

}   // namespace

bool OWSound::Serialize(ZEFile& file)
{
    const bool reading = file.IsReading();
    bool present = gGlobalOptions.bSoundEnabled;
    if (!ZERecord(file).Field(present).Succeeded())
        return false;
    if (!present)
        return true;

    bool soundOn = mbSoundOn;
    bool sound3D = mb3DSound;
    bool gameSounds = mbGameSoundsEnabled;
    if (!ZERecord(file, "OWSound").Field(soundOn).Field(sound3D).Field(gameSounds).Succeeded())
        return false;
    if (reading)
        Deactivate(false);

    uint8_t mood = static_cast<uint8_t>(meMusicMode.load());
    uint32_t quiet = mulQuietWeight.load();
    uint32_t alert = mulAlertWeight.load();
    uint32_t fight = mulFightWeight.load();
    uint32_t position = 0;
    const bool succeeded = ZERecord(file)
                               .With([this](ZEFile& stream) { return mGeometry.Serialize(stream); })
                               .Field(mood)
                               .Reserved(kReservedAfterMood)
                               .Field(quiet)
                               .Field(alert)
                               .Field(fight)
                               .Field(muwMusicLoop)
                               .Field(position)
                               .Succeeded();
    if (reading) {
        // A mood byte of 3 or more, from a damaged save, is no mood: the quiet loop would play, but the
        // first alarm, finding no quiet mood to leave, would not start its music until that loop ended.
        meMusicMode = mood < kMoodCount ? static_cast<OWmusicMode>(mood) : OWmusicMode::Quiet;
        mulQuietWeight = quiet;
        mulAlertWeight = alert;
        mulFightWeight = fight;
    }
    if (!succeeded)
        return false;
    if (!reading)
        return mpSoundSourceManager->Serialize(file);

    if (mbSoundOn)
        LoadMusicLoop(0);
    if (!mpSoundSourceManager->Serialize(file))
        return false;
    Activate(nullptr, mbNoQuietMusic);
    if (gGlobalOptions.bSoundEnabled) {
        mbNewMusicLoop = false;
        mbRestartMusicLoop = true;
        mbGeometryChanged = true;
    }
    return true;
}
