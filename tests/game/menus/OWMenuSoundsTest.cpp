/*
 * Plays clicks and keys into the sound menu, then checks its return value apart from the profile's
 * settings. Touching a slider makes the result true even on Escape, while the moved level reaches
 * the profile only when Return closes the menu.
 */
#include "MenuTestBed.h"

#include "game/menus/OWMenuSounds.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/sound/OWSoundConfig.h"

namespace {

// The first notch of the third slider, the music.
const ZEGeoPoint2D kMusicOff(40, 378);
// The 3D-on choice under the 3D-off one.
const ZEGeoPoint2D k3DOn(100, 125);

}   // namespace

class MenuSounds : public MenuTestBed
{
protected:
    bool Run(MenuInput& input)
    {
        input.Play();
        return OWMenuSounds::Display(nullptr);
    }

    // Returns a reference into the active profile, so a test can set a level before the menu opens
    // and read the stored one afterwards.
    OWSoundConfig& Sound() { return ActiveProfile().GetSoundConfig(); }
};

TEST_F(MenuSounds, AMovedSliderIsKeptOnOKOnly)
{
    MenuInput cancel(mDriver);
    cancel.ClickAt(kMusicOff).Tap(SDLK_ESCAPE);
    EXPECT_TRUE(Run(cancel)) << "a touched slider counts, however the window is left";
    EXPECT_EQ(Sound().muwMusicVolume, OWSoundConfig::kFullVolume);

    MenuInput ok(mDriver);
    ok.ClickAt(kMusicOff).Tap(SDLK_RETURN);
    EXPECT_TRUE(Run(ok));
    EXPECT_EQ(Sound().muwMusicVolume, 0);
    // Only the slider that was clicked may change its level.
    EXPECT_EQ(Sound().muwEffectsVolume, OWSoundConfig::kFullVolume);
}

TEST_F(MenuSounds, ThreeDimensionalSoundCannotBeChosen)
{
    MenuInput input(mDriver);
    input.ClickAt(k3DOn).Tap(SDLK_RETURN);
    // Return would have stored a choice that was taken, so an unchanged flag means the click had
    // no effect.
    EXPECT_FALSE(Run(input));
    EXPECT_FALSE(Sound().mb3DSound);
}

TEST_F(MenuSounds, OutOfRangeLevelsOpenSafely)
{
    Sound().muwDialogueVolume = 12;
    MenuInput input(mDriver);
    input.Tap(SDLK_RETURN);
    EXPECT_FALSE(Run(input));
    EXPECT_EQ(Sound().muwDialogueVolume, 12) << "nothing touched, nothing written";
}
