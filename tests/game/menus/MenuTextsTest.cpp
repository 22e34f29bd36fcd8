// The texts that the front menus make of the player's profile, the machine and the settings.
#include "MenuTextFile.h"

#include "game/menus/OWMenuGraphics.h"
#include "game/menus/OWMenuIntro.h"
#include "game/menus/OWMenuOptions.h"
#include "game/menus/OWMenuSelectPlayer.h"
#include "game/menus/OWMenuSounds.h"
#include "game/profiles/OWPlayerProfile.h"
#include "support/TemporaryFolder.h"
#include "zelibng/base/ZEHardware.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

// The static functions under test are handed no string table; attaching the file to the resource
// manager is what puts these texts within their reach. mFolder is declared before mResources, so
// it exists when the file is written and outlives the manager that has the file attached.
class MenuTexts : public testing::Test
{
protected:
    MenuTexts()
    {
        // The ransom text carries a doubled percent sign and a stray %s on purpose, to show what
        // the formatting does with more than its one number. Numbers left out, such as 37, would
        // show as "#37".
        WriteMenuTextFile(mFolder / "texts.res", {
                                                     {34, L"Easy"},
                                                     {35, L"Normal"},
                                                     {36, L"Hard"},
                                                     {38, L"Processor"},
                                                     {39, L"Memory"},
                                                     {40, L"MB"},
                                                     {41, L"MHz"},
                                                     {63, L"Ransom: %d crowns (100%%) %s"},
                                                     {64, L"Score"},
                                                     {65, L"Spared"},
                                                     {66, L"Progression"},
                                                     {67, L"Difficulty"},
                                                     {258, L"Playing time"},
                                                 });
        mResources.AttachResourceFile(mFolder / "texts.res");
    }

    TemporaryFolder mFolder;
    ZEResourceManager mResources;
};

TEST_F(MenuTexts, TheMainMenuSummarisesTheActivePlayer)
{
    const OWPlayerProfile profile;
    // A new profile gives zero for each number and text 35 for the difficulty. In the ransom line
    // %d takes the 0 and %% becomes a single sign, while %s stays as written because there is no
    // argument for it.
    EXPECT_EQ(OWMenuIntro::GetProfileDetails(profile), L"Difficulty : Normal\n"
                                                       L"Ransom: 0 crowns (100%) %s\n"
                                                       L"Score : 0\n"
                                                       L"Spared : 0 %\n"
                                                       L"Progression : 0 %\n"
                                                       L"Playing time : 00:00");
}

TEST_F(MenuTexts, ThePlayerListShowsDifficultyAndProgression)
{
    OWPlayerProfile profile;
    // The list uses the same difficulty text as the main menu but leaves out the labels.
    EXPECT_EQ(OWMenuSelectPlayer::GetProfileInfo(&profile), L"Normal / 0 %");
}

TEST_F(MenuTexts, TheHardwareIsDescribedWithTheWholeMemory)
{
    // Only the two features set here may appear after the processor's name; the remaining ones
    // keep their defaults.
    const ZEHardware machine("i686", ZEHardware::Features{.bMMX = true, .bSSE = true}, 2400);
    EXPECT_EQ(OWMenuOptions::GetHardwareDescription(machine, 512), L"Processor : i686 MMX SSE, 2400 MHz\n"
                                                                   L"Memory : 512 MB");
    // 65536 + 4096 is 69632. A size held in 16 bits would wrap to 4096, so this value tells the
    // two apart.
    EXPECT_EQ(OWMenuOptions::GetHardwareDescription(machine, 65536 + 4096),
              L"Processor : i686 MMX SSE, 2400 MHz\n"
              L"Memory : 69632 MB")
        << "not cut to 16 bits";
}

TEST(MenuSettings, ScreenWidthsChooseTheirSize)
{
    // The choice is an index into the sizes offered. A width that matches none of them, 0
    // included, gives kNoScreenSize and not the nearest size.
    const struct
    {
        int width;
        int choice;
    } cases[] = {{640, 0},
                 {800, 1},
                 {1024, 2},
                 {1280, OWMenuGraphics::kNoScreenSize},
                 {0, OWMenuGraphics::kNoScreenSize}};
    for (const auto& c : cases)
        EXPECT_EQ(OWMenuGraphics::GetScreenSizeChoice(c.width), c.choice) << c.width;
}

TEST(MenuSettings, SoundLevelsBeyondTheSliderShowAsItsLastStep)
{
    // The slider has the positions 0 to 9. Levels up to 9 pass through unchanged, and anything
    // above, up to the largest 16-bit value, is held at 9.
    EXPECT_EQ(OWMenuSounds::GetSliderPosition(0), 0);
    EXPECT_EQ(OWMenuSounds::GetSliderPosition(9), 9);
    EXPECT_EQ(OWMenuSounds::GetSliderPosition(10), 9);
    EXPECT_EQ(OWMenuSounds::GetSliderPosition(65535), 9);
}
