#include "MenuTestBed.h"

#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuNewPlayer.h"
#include "game/menus/OWMenuScreen.h"

namespace {

// The dialog stands in the middle of the screen, OK left of Cancel under the choices.
const ZEGeoPoint2D kOK(289, 398);
// The wooden frame of the first difficulty, left of its jewel.
const ZEGeoPoint2D kEasy(121, 270);

}   // namespace

class MenuNewPlayer : public MenuTestBed
{
protected:
    void Run(MenuInput& input)
    {
        mpDialog = std::make_unique<OWMenuNewPlayer>(&mScreen);
        ASSERT_TRUE(mpDialog->Create());
        input.Play();
        mpDialog->Show(true, true);
    }

    OWMenuScreen mScreen{0, OWFrontMenuPicture::kOptionsBackdrop, 0, nullptr};
    std::unique_ptr<OWMenuNewPlayer> mpDialog;
};

TEST_F(MenuNewPlayer, OKAtOnceGivesTheDefaultNameAtNormalDifficulty)
{
    MenuInput input(mDriver);
    // The first click ends the typing, the second presses OK.
    input.ClickAt(kOK).ClickAt(kOK);
    Run(input);
    EXPECT_TRUE(mpDialog->IsOK());
    EXPECT_EQ(mpDialog->GetName(), L"Newcomer");
    EXPECT_EQ(mpDialog->GetDifficultyLevel(), OWPlayerProfile::DifficultyLevel::Normal);
}

TEST_F(MenuNewPlayer, TheClickThatEndsTheTypingChoosesNothing)
{
    MenuInput input(mDriver);
    // The field holds the input while it is edited: the click on the first difficulty only ends the typing.
    input.Type(L"ada").ClickAt(kEasy).ClickAt(kOK);
    Run(input);
    EXPECT_TRUE(mpDialog->IsOK());
    EXPECT_EQ(mpDialog->GetName(), L"ada");
    EXPECT_EQ(mpDialog->GetDifficultyLevel(), OWPlayerProfile::DifficultyLevel::Normal);
}

TEST_F(MenuNewPlayer, ANameOfBlanksIsKept)
{
    MenuInput input(mDriver);
    input.Type(L"   ").Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    Run(input);
    EXPECT_TRUE(mpDialog->IsOK());
    EXPECT_EQ(mpDialog->GetName(), L"   ");
}

TEST_F(MenuNewPlayer, TheArrowsChooseTheDifficulty)
{
    MenuInput input(mDriver);
    // Escape ends the typing; Right walks the three choices from the first, Return turns one on.
    input.Tap(SDLK_ESCAPE).Tap(SDLK_RIGHT).Tap(SDLK_RIGHT).Tap(SDLK_RIGHT).Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    Run(input);
    EXPECT_TRUE(mpDialog->IsOK());
    EXPECT_EQ(mpDialog->GetDifficultyLevel(), OWPlayerProfile::DifficultyLevel::Hard);
}

TEST_F(MenuNewPlayer, ASecondEscapeCancels)
{
    MenuInput input(mDriver);
    input.Type(L"eve").Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE);
    Run(input);
    EXPECT_FALSE(mpDialog->IsOK());
}

TEST_F(MenuNewPlayer, TheNameTakesTwentyNineCharacters)
{
    MenuInput input(mDriver);
    input.Type(L"abcdefghijklmnopqrstuvwxyz012345").Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    Run(input);
    EXPECT_EQ(mpDialog->GetName(), L"abcdefghijklmnopqrstuvwxyz012");
}
