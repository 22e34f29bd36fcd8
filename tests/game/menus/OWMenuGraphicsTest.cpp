/*
 * Plays mouse and key input into the graphics menu and checks both its return value and what it
 * wrote to the active profile.
 */
#include "MenuTestBed.h"

#include "game/menus/OWMenuGraphics.h"
#include "game/profiles/OWPlayerProfile.h"

namespace {

// The third screen size, 1024 by 768, under the heading at the top left.
const ZEGeoPoint2D kLargest(100, 190);
// The first display option, the plain view fields.
const ZEGeoPoint2D kPlainViewFields(100, 265);

}   // namespace

class MenuGraphics : public MenuTestBed
{
protected:
    bool Run(MenuInput& input)
    {
        // The input must be started first, because Display holds this thread in the menu until the
        // window is left.
        input.Play();
        return OWMenuGraphics::Display(nullptr);
    }

    ZEGeoVector2D Size() { return ActiveProfile().GetGraphicConfig().GetScreenSize(); }
};

TEST_F(MenuGraphics, AChosenSizeIsKeptOnOKOnly)
{
    MenuInput ok(mDriver);
    ok.ClickAt(kLargest).Tap(SDLK_RETURN);
    EXPECT_TRUE(Run(ok));
    EXPECT_EQ(Size(), ZEGeoVector2D(1024, 768));

    // Sets a size other than the one clicked, so that a choice kept in spite of Escape would show.
    ActiveProfile().GetGraphicConfig().SetScreenSize(ZEGeoVector2D(800, 600));
    MenuInput cancel(mDriver);
    cancel.ClickAt(kLargest).Tap(SDLK_ESCAPE);
    EXPECT_TRUE(Run(cancel)) << "a touched choice counts, however the window is left";
    EXPECT_EQ(Size(), ZEGeoVector2D(800, 600));
}

TEST_F(MenuGraphics, OKWithoutATouchWritesNothing)
{
    ActiveProfile().GetGraphicConfig().SetScreenSize(ZEGeoVector2D(1280, 1024));
    MenuInput input(mDriver);
    input.Tap(SDLK_RETURN);
    EXPECT_FALSE(Run(input));
    EXPECT_EQ(Size(), ZEGeoVector2D(1280, 1024)) << "a size the menu does not offer stays";
}

TEST_F(MenuGraphics, ThePlainViewFieldsToggleShowsTheInverseOfThePattern)
{
    // With patterns on, the plain toggle starts off; the click turns it on, and OK stores the
    // opposite, patterns off.
    ActiveProfile().GetGraphicConfig().SetPatternsViewFields(true);
    MenuInput input(mDriver);
    input.ClickAt(kPlainViewFields).Tap(SDLK_RETURN);
    EXPECT_TRUE(Run(input));
    EXPECT_FALSE(ActiveProfile().GetGraphicConfig().PatternsViewFields());
}
