/*
 * Opens the yes-no popup over a new menu screen and checks its answer to keys and a click. The
 * input is queued first, because AskForConfirmation returns only once the question is answered.
 */
#include "MenuTestBed.h"

#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"

class MenuYesNo : public MenuTestBed
{};

TEST_F(MenuYesNo, TheKeysAnswerTheQuestion)
{
    const struct
    {
        SDLKey key;
        bool yes;
    } cases[] = {{SDLK_ESCAPE, false}, {SDLK_RETURN, true}, {SDLK_KP_ENTER, true}};
    for (const auto& c : cases) {
        OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
        MenuInput input(mDriver);
        input.Tap(c.key).Play();
        EXPECT_EQ(OWMenuYesNo::AskForConfirmation(&screen, L"Leave?"), c.yes) << c.key;
    }
}

// The arrows are played before the click, so one that pressed Yes would end the popup with true
// before No is reached.
TEST_F(MenuYesNo, AClickOnNoAnswersNoAndTheArrowsPressNothing)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    MenuInput input(mDriver);
    // The popup stands in the middle of the screen, No to the right of Yes.
    input.Tap(SDLK_LEFT).Tap(SDLK_RIGHT).Tap(SDLK_UP).ClickAt({349, 290}).Play();
    EXPECT_FALSE(OWMenuYesNo::AskForConfirmation(&screen, L"Leave?"));
}
