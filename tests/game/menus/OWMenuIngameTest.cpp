/*
 * Plays scripted keys into the pause menu and checks the operation it hands back, the layout of
 * its button column and the way it works with the save menu it opens. The fixture builds a fresh
 * screen and menu for each script, queues the keys and then runs the menu until it closes. A
 * script therefore has to finish with the key that closes the menu.
 */
#include "MenuTestBed.h"

#include "game/campaign/OWSaveGame.h"
#include "game/menus/OWMenuIngame.h"
#include "game/menus/OWMenuScreen.h"

class MenuIngame : public MenuTestBed
{
protected:
    // The menu as the game shows it, over the screen's last picture; the operation chosen.
    OWGameOperation Show(MenuInput& input, bool* optionsChanged = nullptr)
    {
        OWMenuScreen screen(0, 0, true, true, nullptr);
        OWMenuIngame menu(&screen, false);
        EXPECT_TRUE(menu.Create());
        // The keys are queued first because Show does not return until the menu has closed.
        input.Play();
        menu.Show(true, true);
        if (optionsChanged != nullptr)
            *optionsChanged = menu.HasOptionsChanged();
        EXPECT_FALSE(menu.ReDisplay());
        return menu.GetGameOperation();
    }
};

TEST_F(MenuIngame, TheButtonsStandInTheBottomRightCornerInTheirOrder)
{
    OWMenuScreen screen(0, 0, true, true, nullptr);
    OWMenuIngame menu(&screen, false);
    ASSERT_TRUE(menu.Create());
    const OWWidgetMenuButton* column[] = {&menu.mContinueButton, &menu.mLoadButton,    &menu.mSaveButton,
                                          &menu.mOptionsButton,  &menu.mRestartButton, &menu.mQuitButton};
    // Only the quit button is measured against the bottom edge; the loop below ties the others to
    // it, each 2 pixels under the one before.
    EXPECT_EQ(column[5]->GetBox().GetMax().y, 480) << "the last one sits on the bottom edge";
    for (const OWWidgetMenuButton* button : column)
        EXPECT_EQ(button->GetBox().GetMax().x, 640);
    for (size_t i = 1; i < std::size(column); ++i)
        EXPECT_EQ(column[i]->GetBox().GetMin().y, column[i - 1]->GetBox().GetMax().y + 2) << i;
    EXPECT_TRUE(menu.mRestartButton.mbEnabled) << "only the hideout cannot be restarted";
}

TEST_F(MenuIngame, EachButtonHandsBackItsOperation)
{
    // The keyboard walks the column from the top; Escape is the continue button's own.
    const struct
    {
        const char* what;
        // The first Down selects the top button, so button i takes i + 1 presses: restart, at
        // index 4, takes five. Up goes straight to quit, the last one. After quit the next key
        // answers its question: Return is yes, Escape is no.
        std::vector<SDLKey> keys;
        OWGameOperationType type;
    } cases[] = {
        {"Escape continues", {SDLK_ESCAPE}, OWGameOperationType::None},
        {"continue", {SDLK_DOWN, SDLK_RETURN}, OWGameOperationType::None},
        {"restart, without a question",
         {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN},
         OWGameOperationType::Restart},
        {"quit, answered yes", {SDLK_UP, SDLK_RETURN, SDLK_RETURN}, OWGameOperationType::QuitToMenu},
        {"quit, answered no, then continue",
         {SDLK_UP, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE},
         OWGameOperationType::None},
    };
    for (const auto& c : cases) {
        MenuInput input(mDriver);
        for (SDLKey key : c.keys)
            input.Tap(key);
        EXPECT_EQ(Show(input).mType, c.type) << c.what;
    }
}

TEST_F(MenuIngame, CancellingTheSaveMenuKeepsTheMenuOpenAndSavingClosesIt)
{
    // The save menu's name field takes the first Escape, the menu the second, the pause menu the third.
    MenuInput cancelled(mDriver);
    // Three Downs reach the save button at index 2, and Return opens the save menu.
    cancelled.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
    cancelled.Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE);
    const OWGameOperation none = Show(cancelled);
    EXPECT_EQ(none.mType, OWGameOperationType::None);
    EXPECT_EQ(none.mpSaveGame, nullptr);

    MenuInput saved(mDriver);
    saved.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN).Type(L"by the mill");
    // The first Return ends the typing and the second saves. No key follows for the pause menu, so
    // saving has to close it too.
    saved.Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    const OWGameOperation save = Show(saved);
    EXPECT_EQ(save.mType, OWGameOperationType::Save);
    // The save has to outlive the menu and the screen, which were destroyed when Show returned.
    ASSERT_NE(save.mpSaveGame, nullptr);
    EXPECT_EQ(save.mpSaveGame->GetText(), L"by the mill");
}
