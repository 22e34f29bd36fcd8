/*
 * Clicks through the shortcuts menu and checks which keys the active profile holds after the menu
 * closes. Each test queues its whole input first; Display then runs on that queue until a button
 * or key ends the menu, and only afterwards are the profile's active and own key sets read. The
 * fixture writes the first preset alone, so the second preset button finds no file.
 */
#include "MenuTestBed.h"

#include "game/menus/OWMenuOptions.h"
#include "game/menus/OWMenuShortcuts.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/profiles/OWPlayerProfile.h"

#include <filesystem>

namespace {

// The column of five buttons at the bottom right.
const ZEGeoPoint2D kOK(560, 292);
const ZEGeoPoint2D kPresetOne(560, 334);
const ZEGeoPoint2D kPresetTwo(560, 376);
const ZEGeoPoint2D kUserDefined(560, 418);
const ZEGeoPoint2D kCancel(560, 460);
// A preset file holds scan codes: 30 is the A key, 48 the B key.
constexpr std::uint16_t kScanA = 30;
constexpr std::uint16_t kScanB = 48;

}   // namespace

class MenuShortcuts : public MenuTestBed
{
protected:
    MenuShortcuts()
    {
        // The folder has to exist before SetToPreset writes the preset file into it.
        std::filesystem::create_directories(mFolder.Path() / "Data/Configuration");
        OWKeyConfig preset;
        preset[0] = kScanA;
        preset[1] = kScanB;
        preset.SetToPreset(0, true);
    }

    void Run(MenuInput& input)
    {
        input.Play();
        OWMenuShortcuts::Display(nullptr);
    }
};

TEST_F(MenuShortcuts, APresetTakenWithOKBecomesTheActiveKeys)
{
    // A copy, not a reference, so it still holds the player's own set as it was before the menu
    // ran.
    const OWKeyConfig userKeys = ActiveProfile().GetUserKeyConfig();
    MenuInput input(mDriver);
    input.ClickAt(kPresetOne).ClickAt(kOK);
    Run(input);
    const OWKeyConfig& keys = ActiveProfile().GetKeyConfig();
    // The file's scan codes arrive as key symbols: 30 becomes SDLK_a and 48 becomes SDLK_b.
    EXPECT_EQ(keys[0], SDLK_a);
    EXPECT_EQ(keys[1], SDLK_b);
    EXPECT_EQ(keys.GetPresetWord(), OWKeyConfig::kPresetWordOffset);
    EXPECT_EQ(ActiveProfile().GetUserKeyConfig().GetPresetWord(), userKeys.GetPresetWord())
        << "keys not edited by hand are not kept as the player's own";
}

TEST_F(MenuShortcuts, CancelKeepsTheActiveKeys)
{
    const std::uint16_t before = ActiveProfile().GetKeyConfig()[0];
    MenuInput input(mDriver);
    input.ClickAt(kPresetOne).ClickAt(kCancel);
    Run(input);
    EXPECT_EQ(ActiveProfile().GetKeyConfig()[0], before);
}

TEST_F(MenuShortcuts, AMissingPresetChangesNothing)
{
    MenuInput input(mDriver);
    // The first preset puts A in slot 0 before the second is tried, so finding A afterwards shows
    // that the failed load left the keys already chosen in the menu alone.
    input.ClickAt(kPresetOne).ClickAt(kPresetTwo).ClickAt(kOK);
    Run(input);
    EXPECT_EQ(ActiveProfile().GetKeyConfig()[0], SDLK_a) << "the second preset file is missing";
}

TEST_F(MenuShortcuts, TheOwnSetComesBackWithUserDefined)
{
    // Z is in neither slot written by the fixture, and the click on the first preset replaces it
    // in between, so it can only return from the player's own set.
    ActiveProfile().GetUserKeyConfig()[0] = SDLK_z;
    MenuInput input(mDriver);
    input.ClickAt(kPresetOne).ClickAt(kUserDefined).ClickAt(kOK);
    Run(input);
    EXPECT_EQ(ActiveProfile().GetKeyConfig()[0], SDLK_z);
}

TEST_F(MenuShortcuts, TheOptionsMenuDoesNotCountTheShortcutsAsAChange)
{
    MenuInput input(mDriver);
    // The options menu's third button opens the shortcuts; Escape leaves both.
    input.ClickAt({560, 418}).ClickAt(kPresetOne).ClickAt(kOK).Tap(SDLK_ESCAPE).Play();
    // The result is false although the active keys did change: the shortcuts menu stored them on
    // its own OK, before Escape left the options.
    EXPECT_FALSE(OWMenuOptions::Display(nullptr));
    EXPECT_EQ(ActiveProfile().GetKeyConfig()[0], SDLK_a);
}
