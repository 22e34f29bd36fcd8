/*
 * Runs the main menu on scripted clicks and keys and checks the operation chosen and what happens
 * to the player profiles. Most of the tests that choose something go through Run, which shows the
 * menu until it closes. The others call Create or a single handler directly, because those can
 * open a dialog of their own. The profile manager and the global options are shared state, so the
 * tests that alter them set them up or put them back themselves.
 */
#include "MenuTestBed.h"

#include "game/core/OWGlobalOptions.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuIntro.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWPlayerProfileManager.h"

namespace {

// The column of seven buttons at the bottom right of the menu.
const ZEGeoPoint2D kStart(560, 208);
// A point inside the last button of the column, as kStart is inside the first.
const ZEGeoPoint2D kExit(560, 460);

}   // namespace

class MenuIntro : public MenuTestBed
{
protected:
    OWMenuIntro::Operation Run(MenuInput& input)
    {
        OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
        OWMenuIntro menu(&screen);
        EXPECT_TRUE(menu.Create());
        input.Play();
        menu.Show(true, true);
        return menu.GetOperation();
    }
};

TEST_F(MenuIntro, ExitRefusedKeepsTheMenu)
{
    MenuInput input(mDriver);
    // The click on exit opens a question and Escape refuses it. The click on start can then only
    // give Play if the menu is still running.
    input.ClickAt(kExit).Tap(SDLK_ESCAPE).ClickAt(kStart);
    EXPECT_EQ(Run(input), OWMenuIntro::Operation::Play);
}

TEST_F(MenuIntro, ExitConfirmedSavesTheProfiles)
{
    ActiveProfile().SetName(L"Kept");
    MenuInput input(mDriver);
    input.ClickAt(kExit).Tap(SDLK_RETURN);
    EXPECT_EQ(Run(input), OWMenuIntro::Operation::Quit);
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    // Dropping the active profile and loading again makes the name below come from what quitting
    // wrote, not from the object still in memory.
    profiles.SetActiveProfile(nullptr);
    ASSERT_TRUE(profiles.Load());
    EXPECT_EQ(ActiveProfile().GetName(), L"Kept");
}

TEST_F(MenuIntro, ACancelledLoadLeavesNothingChosen)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuIntro menu(&screen);
    ASSERT_TRUE(menu.Create());
    MenuInput input(mDriver);
    // OnLoad opens the load menu and waits in it, so the Escape that cancels it has to be queued
    // before the call.
    input.Tap(SDLK_ESCAPE).Play();
    menu.OnLoad(ZEUIMsg::Selected, nullptr, nullptr);
    EXPECT_EQ(menu.GetOperation(), OWMenuIntro::Operation::None);
    EXPECT_EQ(menu.GetSaveGame(), nullptr);
}

TEST_F(MenuIntro, TheFirstRunAsksForThePlayerBeforeTheMenuShows)
{
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    // Deleting the existing profile before creating the defaults puts the manager in its first-run
    // state, which is what makes Create ask for a name.
    profiles.DeleteProfile(0u);
    profiles.CreateDefaultProfiles();
    ASSERT_TRUE(profiles.AreDefaultProfilesCreated());

    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuIntro menu(&screen);
    MenuInput input(mDriver);
    // Return ends the typing, the second one confirms.
    input.Type(L"ann").Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    // Create itself shows the name dialog here, so the input is already playing, unlike in Run,
    // where it starts after Create.
    ASSERT_TRUE(menu.Create());
    EXPECT_FALSE(profiles.AreDefaultProfilesCreated());
    ASSERT_EQ(profiles.GetProfileCount(), 1u);
    EXPECT_EQ(ActiveProfile().GetName(), L"ann");
    EXPECT_EQ(ActiveProfile().GetDifficultyLevel(), OWPlayerProfile::DifficultyLevel::Normal);
}

TEST_F(MenuIntro, ACancelledFirstRunKeepsTheDefaultPlayer)
{
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    profiles.DeleteProfile(0u);
    profiles.CreateDefaultProfiles();
    // Kept to compare the pointer afterwards: cancelling has to leave this very profile active,
    // not an equal one.
    OWPlayerProfile* first = profiles.GetActiveProfile();

    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuIntro menu(&screen);
    MenuInput input(mDriver);
    // The first Escape only ends the typing in the name field; the second cancels the dialog.
    input.Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE).Play();
    ASSERT_TRUE(menu.Create());
    // Cancelling clears the first-run mark as well, just as giving a name does.
    EXPECT_FALSE(profiles.AreDefaultProfilesCreated());
    EXPECT_EQ(profiles.GetActiveProfile(), first);
}

TEST_F(MenuIntro, WithoutMultimediaTheCreditsDoNothing)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuIntro menu(&screen);
    ASSERT_TRUE(menu.Create());
    const bool multimedia = gGlobalOptions.bSoundEnabled;
    gGlobalOptions.bSoundEnabled = false;
    // Returns at once: no input will ever end the credits.
    menu.OnCredits(ZEUIMsg::Selected, nullptr, nullptr);
    // Put back before the check, since the option is global and later tests would see the change.
    gGlobalOptions.bSoundEnabled = multimedia;
    EXPECT_EQ(menu.GetOperation(), OWMenuIntro::Operation::None);
}
