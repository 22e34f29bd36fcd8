// The long-lived services of one run of the game, made in a fixed order once the screen may open, and
// the outer loop that alternates the main menu and the chain of missions until the player quits. The
// launcher owns every service it makes and ends them, in their own order, in ShutDown.
#pragma once

#include "game/core/OWGameOperation.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>
#include <memory>
#include <string>

class OWCampaign;
class OWFrameHolder;
class OWGame;
class OWMenuScreen;
class OWMission;
class OWSaveGame;
class OWSound;
class ZEDrawManager;
class ZEInput;
class ZEResourceManager;
class ZEThreadedInput;

// A second request to leave, read by the outer loop and the mission chain beside the options' own. Nothing
// in the game sets it: a quit event of the window ends the program where the input is pumped.
extern std::uint8_t quit;

class OWLauncher
{
public:
    // The resource files of the interface, the texts and the voices.
    static constexpr const char* kResourceFiles[] = {"Data/Text/Level.res", "Data/Interface/DEFAULT.RES",
                                                     "Data/Sounds/Exclamations/actors.res"};
    static constexpr const char* kLoadingPicture = "Data/Interface/Start.sxt";
    static constexpr const char* kIntroSlides = "Slideshow_in.pak";
    static constexpr const char* kIntroFilm = "Data/Cinematics/Intro.ogg";
    static constexpr const char* kOutroFilm = "Data/Cinematics/Outro.ogg";
    static constexpr uint16_t kSlideSeconds = 4;
    // Films and slides are made for this screen.
    static constexpr uint16_t kFilmWidth = 640;
    static constexpr uint16_t kFilmHeight = 480;
    static constexpr uint16_t kBitsPerPixel = 16;
    // The epilogue, played when enough relics were collected in the campaign.
    static constexpr const char* kEpilogueMission = "BrackfellOutro";
    static constexpr const char* kEpilogueLevel = "Brackfell";
    static constexpr size_t kRelicsForEpilogue = 7;

    explicit OWLauncher(OWFrameHolder& frameHolder);
    ~OWLauncher();
    OWLauncher(const OWLauncher&) = delete;
    OWLauncher& operator=(const OWLauncher&) = delete;

    // Opens the screen and makes every service up to the sound engine; a failure is reported and ends
    // the program with status 1.
    void StartServices();
    // The campaign, from the tables of "Data/Configuration", with the forced mission when there is one.
    void CreateCampaign();
    void PlayIntro();
    // Returns when the player has chosen to leave.
    void RunOuterLoop();
    // Ends the services in the reverse order; a missing file asks no question afterwards.
    void ShutDown();

    // The active player's screen size, or the default one when no player is active.
    static ZEGeoVector2D GetProfileScreenSize();
    // Which of the two automatic saves "start" continues: the newer, "Restart" when both are as old;
    // null when there is neither. Taking the older one would throw away the progress of a mission that
    // was left for the menu after it started, or go back to a mission before the last one begun.
    static OWSaveGame* ChooseSaveToContinue(OWSaveGame* continueSave, OWSaveGame* restartSave);

    // Sets up the load of a saved game for the next mission; false, with nothing pending, when the
    // campaign has no mission of that save.
    bool PrepareLoad(OWSaveGame* save);
    // Reads the pending saved game into the campaign before its mission is played. The load makes the
    // campaign's missions anew, so the next mission is found again by its number; false, with nothing
    // pending and the campaign as it was, when the saved campaign does not read or lacks that mission.
    // A refused load is told to the player when the main menu shows next.
    bool LoadPendingSave();
    const OWGameOperation& GetPendingOperation() const { return mOperation; }
    OWMission* GetNextMission() const { return mpNextMission; }
    // What the chain does with the result of a game that has just returned, before the game goes:
    // false when it goes back to the main menu.
    bool ActOnGameResult(OWGame& game, int result, uint32_t missionId);

private:
    // What the player chose in the main menu: false to leave the game.
    bool RunMainMenu();
    void ClearPendingLoad();
    void RefuseLoad();
    void ReportRefusedLoad(OWMenuScreen& screen);
    // Missions one after the other until the chain goes back to the main menu.
    void RunMissionChain();
    // Plays one mission; false when the chain goes back to the main menu.
    bool PlayMission();
    bool OnMissionEnded(const OWMission* played);
    // The campaign is won and nothing more is played in it: no epilogue follows, or it has been played.
    bool IsCampaignOver() const;
    void PlayOutro();
    bool IsForcedMission() const;
    static void SwitchMouseOffAndOn();
    void SwitchToFilmScreen();
    void SwitchToProfileScreen();

    OWFrameHolder& mFrameHolder;
    std::unique_ptr<ZEDrawManager> mpDrawManager;
    std::unique_ptr<ZEInput> mpInput;
    std::unique_ptr<ZEResourceManager> mpResourceManager;
    std::unique_ptr<ZEThreadedInput> mpThreadedInput;
    std::unique_ptr<OWCampaign> mpCampaign;
    std::unique_ptr<OWSound> mpSound;
    std::string msSoundFailure;
    OWGameOperation mOperation;   // a saved game to load into the next mission
    OWMission* mpNextMission = nullptr;
    bool mbLoadRefused = false;   // a saved game was not loaded: the main menu says so
};
