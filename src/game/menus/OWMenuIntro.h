// The main menu: start or continue, load, player, options, movies, credits and exit, with the active
// player's name and a summary of the player's campaign. It hands start-up what to do next and, for a
// load, the saved game chosen. On the very first run it asks for the first player before it shows.
#pragma once

#include "game/core/OWGameOperation.h"
#include "game/core/OWGameVocabulary.h"
#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>
#include <string>

class OWMenuScreen;
class OWPlayerProfile;
class OWSaveGame;
class ZEWidget;

class OWMenuIntro : public OWMenuWindowFocus
{
public:
    using Operation = OWmainMenuOperation;

    // The part of the credits picture on the screen at one scroll offset: the picture row at the top
    // edge of the screen, negative while the picture has not reached it.
    struct CreditsStrip
    {
        bool mbShown = false;
        ZEGeoBoundingBox2D mboxSource;        // in the picture
        ZEGeoBoundingBox2D mboxDestination;   // on the screen, of the same size
    };

    explicit OWMenuIntro(OWMenuScreen* screen);
    ~OWMenuIntro() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    Operation GetOperation() const { return mOperation; }
    OWSaveGame* GetSaveGame() const { return mLoadResult.mpSaveGame; }
    void HandleEvent(ZEUIEvent* event) override;

    void UpdatePlayerProfile();
    void PlayCredits();
    static std::uint32_t CreateBkgndTextured(int resource, unsigned short colour);

    // The summary under the player's name.
    static std::wstring GetProfileDetails(const OWPlayerProfile& profile);
    static CreditsStrip GetCreditsStrip(int scroll, int screenWidth, int screenHeight, int creditsWidth,
                                        int creditsHeight);
    // The scroll offset at which the credits stop and stay.
    static int GetCreditsEnd(int screenHeight, int creditsHeight);

    int OnStartGame(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLoad(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnSelectPlayer(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnOptions(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnMovies(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCredits(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnExit(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);
    void AskForFirstPlayer();
    // The active player's screen size, or the screen's own without an active player.
    static ZEGeoVector2D GetActiveScreenSize();
    static void SwitchToActiveScreenSize();

    OWWidgetMenuButton mStartButton;
    OWWidgetMenuButton mLoadButton;
    OWWidgetMenuButton mPlayerButton;
    OWWidgetMenuButton mMoviesButton;
    OWWidgetMenuButton mCreditsButton;
    OWWidgetMenuButton mExitButton;
    OWWidgetMenuButton mOptionsButton;
    OWMenuLabel mNameLabel;
    OWMenuLabel mDetailsLabel;
    Operation mOperation = Operation::None;
    OWGameOperation mLoadResult;
};
