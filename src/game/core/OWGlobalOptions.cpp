/*
 * Holds the one global options record and the routine that gives it its working defaults. Values
 * set earlier in the fields it assigns are lost, so it has to run before any overrides are
 * applied.
 */
#include "game/core/OWGlobalOptions.h"

#include "porting/KIROInformation.h"

// Until SetStartValues runs, the member initializers hold: the folder names are empty and switches
// such as full screen and sound are off.
OWglobalOptions gGlobalOptions;

void OWglobalOptions::SetStartValues()
{
    // Fields that nothing at all stores keep what they hold; the rest get their start values.
    uwVersionMajor = static_cast<std::uint16_t>(KIRO::Information::getVersionMajor());
    // The cast keeps the low 16 bits only.
    uwVersionMinor = static_cast<std::uint16_t>(KIRO::Information::getVersionMinor());
    uwVersionPatch = static_cast<std::uint16_t>(KIRO::Information::getVersionPatch());
    uwCaptureFrameStep = 1;
    uwCaptureParameter = 1;
    uwVersionQuery = VersionQuery::None;
    strVersionExtra.clear();
    uwForcedDifficulty = 0;
    // The folder names are relative and have no closing slash, so joining a file name needs one
    // added.
    strLevelsFolder = "Data/Levels";
    strSoundsFolder = "Data/Sounds";
    strMusicsFolder = "Data/Musics";
    strCharactersFolder = "Data/Characters";
    strAnimationsFolder = "Data/Animations";
    strInterfaceFolder = "Data/Interface";
    strTextFolder = "Data/Text";
    strCinematicsFolder = "Data/Cinematics";
    bQuitRequested = false;
    bEngineConsole = true;
    bVideoCapture = false;
    bCaptureFiltered = false;
    bFullScreen = true;
    bInputGrab = true;
    bSoundEnabled = true;
    bCheckSoundData = false;
    bReserved1 = false;
    bReserved2 = false;
    bPlayersInvulnerable = false;
    bThunderboltMode = false;
    bNukeAllowed = false;
    bShowNoises = false;
    bScriptsEnabled = true;
    bReserved3 = false;
    bRecordFrameCache = false;
    bNoDefeat = false;
    bGenerateSkipData = false;
    bSetRegistry = false;
    bSimulate = false;
    bScreenshotEveryFrame = false;
    bGamepad = false;
    bNoColourVariants = false;
    bWriteKeyPresets = false;
}
