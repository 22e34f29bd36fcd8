// The window that asks whether to start or leave a mission: where it stands, and how it grows out of
// its button and shrinks back into it, frame by frame.
#include "InertWidget.h"
#include "MenuTestBed.h"

#include "game/menus/OWWindowMissionState.h"

#include <vector>

namespace {

// Where the drawn box stands between the button's box and the window's place, at progress t.
void ExpectBetween(const ZEGeoBoundingBox2D& drawn, const ZEGeoBoundingBox2D& from,
                   const ZEGeoBoundingBox2D& to, float t, int frame)
{
    const float tolerance = 0.6f;
    EXPECT_NEAR(drawn.GetMin().x, from.GetMin().x + (to.GetMin().x - from.GetMin().x) * t, tolerance)
        << frame;
    EXPECT_NEAR(drawn.GetMin().y, from.GetMin().y + (to.GetMin().y - from.GetMin().y) * t, tolerance)
        << frame;
    EXPECT_NEAR(drawn.GetMax().x, from.GetMax().x + (to.GetMax().x - from.GetMax().x) * t, tolerance)
        << frame;
    EXPECT_NEAR(drawn.GetMax().y, from.GetMax().y + (to.GetMax().y - from.GetMax().y) * t, tolerance)
        << frame;
}

}   // namespace

class MissionState : public MenuTestBed
{};

TEST_F(MissionState, GrowsOutOfItsButtonAsksAndOnNoShrinksBackInSevenFrames)
{
    // The game's own pictures of the window and its buttons.
    mpResources->AttachResourceFile(std::filesystem::path(TK_SAMPLE_DATA_ROOT) /
                                    "Data/Interface/DEFAULT.RES");
    OWWindowMissionState window;
    ASSERT_TRUE(window.Create());
    window.AttachToDisplay(0);
    // Centred on the profile's 640 x 480 screen, whatever the window's own box: the picture is 400 x 200.
    const ZEGeoBoundingBox2D target = window.GetTargetBox();
    EXPECT_EQ(target.GetMin().x, 120);
    EXPECT_EQ(target.GetMin().y, 140);
    EXPECT_EQ(target.GetMax().x, 520);
    EXPECT_EQ(target.GetMax().y, 340);

    InertWidget button(20, 430, 40, 30);
    window.SetOrigin(&button, true);
    window.SetText(L"Leave the mission?");
    window.InitializeTransition(true);
    window.SetEnable(true);
    ASSERT_TRUE(window.IsTransitionRunning());

    const std::vector<float> opening = {0.0f, 0.3333f, 0.556f, 0.704f, 0.802f, 0.868f, 0.912f, 0.941f};
    for (size_t frame = 0; frame < opening.size(); ++frame) {
        window.Refresh();
        ASSERT_TRUE(window.IsTransitionRunning()) << frame;
        ExpectBetween(window.GetDrawnBox(), button.GetBox(), target, opening[frame], static_cast<int>(frame));
    }
    window.Refresh();
    ExpectBetween(window.GetDrawnBox(), button.GetBox(), target, 1.0f, 9);
    ASSERT_TRUE(window.IsTransitionRunning()) << "the ninth frame stands in place; the tenth asks";

    {
        MenuInput input(mDriver);
        input.Tap(SDLK_ESCAPE).Play();
        window.Refresh();
    }
    ASSERT_TRUE(window.IsTransitionRunning()) << "no shrinks the window back";
    EXPECT_FALSE(window.IsOpening());
    EXPECT_TRUE(window.IsEnabled());

    const std::vector<float> closing = {0.925f, 0.8875f, 0.831f, 0.747f, 0.620f, 0.430f, 0.146f};
    for (size_t frame = 0; frame < closing.size(); ++frame) {
        ASSERT_TRUE(window.IsEnabled()) << frame;
        window.Refresh();
        ExpectBetween(window.GetDrawnBox(), button.GetBox(), target, closing[frame], static_cast<int>(frame));
    }
    EXPECT_FALSE(window.IsTransitionRunning());
    EXPECT_FALSE(window.IsEnabled()) << "hidden after the seventh frame";
}
