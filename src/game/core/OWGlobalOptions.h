// The program-wide switchboard: version numbers, data folder names, screen and input choices and the
// debug switches. Start-up gives every field its start value and the command line's single-dash options
// then change some; after that most of the game reads the record directly.

#pragma once

#include <cstdint>
#include <string>

struct OWglobalOptions
{
    // Version queries of the command line: main ends with that number as its exit status.
    enum class VersionQuery : std::uint16_t
    {
        None = 0,
        Major = 1,
        Minor = 2,
        Patch = 3,
    };

    // Every field back to the value start-up gives it, before the command line is read.
    void SetStartValues();

    std::uint16_t uwVersionMajor = 0;
    std::uint16_t uwVersionMinor = 0;
    std::uint16_t uwVersionPatch = 0;
    std::uint16_t uwCaptureFrameStep = 0;   // while capturing video, every n-th frame
    std::uint16_t uwCaptureParameter = 0;
    VersionQuery uwVersionQuery = VersionQuery::None;
    std::string strVersionExtra;
    std::string strReserved;
    std::string strForcedLevel;     // empty: the forced mission's name is its level's too
    std::string strForcedMission;   // not empty: play this mission directly, without menus
    std::string strGangOverride;
    std::uint16_t uwForcedDifficulty = 0;   // 1 to 3 set the profile's difficulty 0 to 2; 0 leaves it
    std::string strLevelsFolder;
    std::string strSoundsFolder;
    std::string strMusicsFolder;
    std::string strCharactersFolder;
    std::string strAnimationsFolder;
    std::string strInterfaceFolder;
    std::string strTextFolder;
    std::string strCinematicsFolder;
    bool bQuitRequested = false;
    bool bEngineConsole = false;
    bool bVideoCapture = false;
    bool bCaptureFiltered = false;
    bool bFullScreen = false;
    bool bInputGrab = false;
    bool bSoundEnabled = false;
    bool bCheckSoundData = false;
    bool bReserved1 = false;
    bool bReserved2 = false;
    bool bPlayersInvulnerable = false;
    bool bNpcsInvulnerable = false;
    bool bAiAttributeDisplay = false;
    bool bThunderboltMode = false;
    bool bNukeAllowed = false;
    bool bShowNoises = false;
    bool bGoldenEyeMode = false;
    bool bScriptsEnabled = false;
    bool bDeferredCursorRefresh = false;
    bool bReserved3 = false;
    bool bRecordFrameCache = false;
    bool bNoDefeat = false;
    bool bGenerateSkipData = false;
    bool bSetRegistry = false;
    bool bSimulate = false;
    bool bScreenshotEveryFrame = false;
    bool bGamepad = false;
    bool bNoColourVariants = false;
    bool bWriteKeyPresets = false;
};

extern OWglobalOptions gGlobalOptions;
