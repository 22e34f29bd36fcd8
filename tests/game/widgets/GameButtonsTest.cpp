/*
 * Drives the game's buttons and picture widget with made-up input passes and checks the events,
 * messages, sounds, states and drawing positions that follow. A test makes a widget on the screen
 * surface, feeds it passes with Feed or calls Refresh itself, then compares. Messages arrive in
 * the bed's log and sounds are collected with TakeSounds, which empties the channels; the log has
 * to be cleared by hand between steps. Passes build on one another, because a widget keeps its
 * state from one to the next.
 */
#include "GameWidgetBed.h"

#include "game/core/OWMessage.h"
#include "game/widgets/OWWidgetBlinkButton.h"
#include "game/widgets/OWWidgetButton.h"
#include "game/widgets/OWWidgetFallingButton.h"
#include "game/widgets/OWWidgetNoisyButton.h"
#include "game/widgets/OWWidgetPicture.h"
#include "game/widgets/OWWidgetRadioButton.h"
#include "game/widgets/renderers/OWUIRendererShifting.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetProbe.h"

#include <SDL/SDL_timer.h>

#include <optional>

namespace {

using B = ZEUIMouseButton;
using Sounds = std::vector<uint32_t>;
using Log = std::vector<LoggedMessage>;

// The button covers 100 to 120 both ways, so (110, 110) is its middle and x = 400 is well outside.
constexpr float kOnX = 110;
constexpr float kY = 110;
constexpr float kOff = 400;
constexpr uint32_t kSimple = static_cast<uint32_t>(OWtypeMessage::Simple);

// Messages told apart by their parameter.
OWMessageSimple Message(uint32_t parameter)
{
    return OWMessageSimple(OWsubTypeSimpleMessage::MSG_TOGGLE_OUTLINES, parameter);
}

class GameButtons : public GameWidgetBed
{
protected:
    // A 20 x 20 button at (100, 100).
    template <class W> void Make(W& button, int32_t resource = kShifting)
    {
        button.Create(L"", ZEGeoBoundingBox2D(ZEGeoPoint2D(100, 100)), 0, resource);
        button.AttachToDisplay(ZEDrawManager::kScreen);
    }

    template <class W> std::optional<ZEUIMsg> Feed(W& button, const ZEUIInput& input)
    {
        const ZEUIEvent* event = button.ProcessInput(input);
        return event != nullptr ? std::optional<ZEUIMsg>(event->mKind) : std::nullopt;
    }

    OWMessageSimple mFocus = Message(1);
    OWMessageSimple mSelect = Message(2);
    OWMessageSimple mPushed = Message(3);
    OWMessageSimple mUnselect = Message(4);
    OWMessageSimple mAgain = Message(5);
};

TEST_F(GameButtons, AButtonSendsEachMessageBeforeItReports)
{
    OWWidgetButton<ZEUIRendererBitmap> button;
    ZEWidgetButton<ZEUIRendererBitmap> plain;
    Make(button);
    Make(plain);
    // A hover, a press, a click, a right click and a pass away from the button. With no message
    // attached the game's button must answer just as the toolkit's does.
    const ZEUIInput passes[] = {Pass(kOnX, kY), Pass(kOnX, kY, {B::LeftDown}), Pass(kOnX, kY, {B::LeftClick}),
                                Pass(kOnX, kY, {B::RightClick}), Pass(kOff, kY)};
    for (const ZEUIInput& pass : passes) {
        EXPECT_EQ(Feed(button, pass), Feed(plain, pass));
        EXPECT_EQ(button.mState, plain.mState);
    }
    EXPECT_TRUE(mLog.mMessages.empty()) << "no message attached";

    button.mpSelectMessage = &mSelect;
    Feed(button, Pass(kOnX, kY));
    Feed(button, Pass(kOnX, kY, {B::LeftDown}));
    EXPECT_TRUE(mLog.mMessages.empty()) << "hovering and pressing send nothing";
    // The game has the message before the window has the event.
    const ZEUIEvent* event = button.ProcessInput(Pass(kOnX, kY, {B::LeftClick}));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::Selected);
    EXPECT_EQ(mLog.mMessages, (Log{{kSimple, 2}}));

    mLog.mMessages.clear();
    button.mpFocusMessage = &mFocus;
    button.mpPushedMessage = &mPushed;
    button.mpUnselectMessage = &mUnselect;
    // The hover sends its message on each of the three passes, 1 1 1. The press then sends 3 and
    // the right click 4, with no focus message beside them.
    for (int pass = 0; pass < 3; ++pass)
        Feed(button, Pass(kOnX, kY));
    Feed(button, Pass(kOnX, kY, {B::LeftDown}));
    Feed(button, Pass(kOnX, kY, {B::RightClick}));
    Feed(button, Pass(kOff, kY));
    EXPECT_EQ(mLog.mMessages, (Log{{kSimple, 1}, {kSimple, 1}, {kSimple, 1}, {kSimple, 3}, {kSimple, 4}}))
        << "the focus on every pass, nothing on leaving";
}

TEST_F(GameButtons, ARadioButtonToldOffByARightClickStaysUnderThePointer)
{
    OWWidgetRadioButton<ZEUIRendererBitmap> ring[3];
    for (int i = 0; i < 3; ++i) {
        Make(ring[i]);
        // Closes the ring: 0 to 1, 1 to 2 and 2 back to 0. Choosing button 0 has to reach button 2
        // through these links to put it out.
        ring[i].SetNextButton(&ring[(i + 1) % 3]);
        ring[i].mpSelectMessage = &mSelect;
        ring[i].mpReselectMessage = &mAgain;
        ring[i].mpUnselectMessage = &mUnselect;
        // Messages 1 and 3 are borrowed here: in this test 1 tells of a right click on a button
        // already off and 3 of a double one, not of focus and pushing.
        ring[i].mpAlreadyUnselectedMessage = &mFocus;
        ring[i].mpReAlreadyUnselectedMessage = &mPushed;
    }
    using Toggle = ZEWidgetToggleButton<ZEUIRendererBitmap>;
    ring[2].SetSelected(true);
    // The order of the passes matters, as the state left by one decides the answer to the next: a
    // left click gives Selected on a button that is off and Reselected on one that is on.
    const struct
    {
        const char* what;
        ZEUIInput input;
        std::optional<ZEUIMsg> kind;
        ZEUIState state;
        Log messages;
    } passes[] = {
        {"chosen", Pass(kOnX, kY, {B::LeftClick}), ZEUIMsg::Selected, Toggle::kIdleOn, {{kSimple, 2}}},
        {"again", Pass(kOnX, kY, {B::LeftClick}), ZEUIMsg::Reselected, Toggle::kIdleOn, {{kSimple, 5}}},
        {"dropped",
         Pass(kOnX, kY, {B::RightClick}),
         ZEUIMsg::Unselected,
         Toggle::kFocusedOff,
         {{kSimple, 4}}},
        {"dropped again",
         Pass(kOnX, kY, {B::RightClick}),
         ZEUIMsg::AlreadyUnselected,
         Toggle::kFocusedOff,
         {{kSimple, 1}}},
        {"double",
         Pass(kOnX, kY, {B::RightDoubleClick}),
         ZEUIMsg::AlreadyUnselectedAgain,
         Toggle::kFocusedOff,
         {{kSimple, 3}}},
        {"left", Pass(kOff, kY), std::nullopt, Toggle::kIdleOff, {}},
    };
    for (const auto& pass : passes) {
        mLog.mMessages.clear();
        EXPECT_EQ(Feed(ring[0], pass.input), pass.kind) << pass.what;
        EXPECT_EQ(ring[0].mState, pass.state) << pass.what;
        EXPECT_EQ(mLog.mMessages, pass.messages) << pass.what;
    }
    EXPECT_FALSE(ring[2].IsSelected()) << "the first choice put the ring's other button out";

    ring[1].mbEnabled = false;
    EXPECT_EQ(Feed(ring[1], Pass(kOnX, kY)), ZEUIMsg::DisabledHovered) << "it has a disabled picture";
    // Enabled again, so that the second DisabledHovered comes from mbFocusable alone.
    ring[1].mbEnabled = true;
    ring[1].mbFocusable = false;
    EXPECT_EQ(Feed(ring[1], Pass(kOnX, kY)), ZEUIMsg::DisabledHovered);
}

TEST_F(GameButtons, AFallEndsWithThePictureAndTheHitBoxInPlace)
{
    OWWidgetFallingButton<OWUIRendererShifting> button;
    Make(button);
    const ZEGeoBoundingBox2D home = button.GetBox();
    for (int fall = 0; fall < 2; ++fall) {
        // From 24 in steps of 10 the offset goes 14, 4, 0: the last step is cut to what is left
        // and does not run on to -6. The second round shows that the hit box came back exactly,
        // with no offset carried over.
        button.SetFall(24, 10);
        for (const uint16_t shift : {14, 4, 0}) {
            EXPECT_EQ(button.GenerateCode(button.TransformStateIntoID()), ZEUIRefreshCode::Draw);
            button.Refresh();
            EXPECT_EQ(button.GetRenderer().muwShift, shift);
            EXPECT_EQ(button.GetBox().GetMin().x, home.GetMin().x + shift) << "the hit box follows";
        }
        EXPECT_FALSE(button.IsFalling()) << "fall " << fall;
        EXPECT_EQ(button.GetBox().GetMin(), home.GetMin());
        EXPECT_EQ(button.GetRenderer().GetPosition().GetMin(), home.GetMin()) << "the renderer never moves";
    }

    button.SetFall(10, 4);
    for (const uint16_t shift : {6, 2, 0}) {
        button.Refresh();
        EXPECT_EQ(button.GetRenderer().muwShift, shift);
    }
    // The step is longer than the whole fall: 5 - 10 stops at 0, and afterwards no drawing is
    // asked for.
    button.SetFall(5, 10);
    button.Refresh();
    EXPECT_EQ(button.GetFallOffset(), 0);
    EXPECT_FALSE(button.IsFalling()) << "over in one refresh";
    EXPECT_EQ(button.GenerateCode(button.TransformStateIntoID()), ZEUIRefreshCode::Nothing);

    // With a step of 0 the offset stays 8 and the button keeps asking to be drawn, so a caller
    // that wants the fall to end has to give a step above 0.
    button.SetFall(8, 0);
    for (int refresh = 0; refresh < 5; ++refresh) {
        EXPECT_EQ(button.GenerateCode(button.TransformStateIntoID()), ZEUIRefreshCode::Draw);
        button.Refresh();
        EXPECT_EQ(button.GetRenderer().muwShift, 8) << "a step of 0 never ends";
    }
}

TEST_F(GameButtons, ANoisyButtonSoundsOnArrivingOnPushingAndOnTheClick)
{
    OWWidgetNoisyButton<ZEUIRendererShadow> button;
    Make(button);
    // Sample 1 sounds on a change of state, not on each pass: five hovering passes give one sound,
    // and so do two passes with the button held down. The click plays sample 0.
    for (int pass = 0; pass < 5; ++pass)
        Feed(button, Pass(kOnX, kY));
    EXPECT_EQ(TakeSounds(), Sounds{Sound(2, 1)});
    Feed(button, Pass(kOnX, kY, {B::LeftDown}));
    Feed(button, Pass(kOnX, kY, {B::LeftDown}));
    EXPECT_EQ(TakeSounds(), Sounds{Sound(2, 1)}) << "pushed: another state";
    EXPECT_EQ(Feed(button, Pass(kOnX, kY, {B::LeftClick})), ZEUIMsg::Selected);
    EXPECT_EQ(TakeSounds(), Sounds{Sound(2, 0)});
}

TEST_F(GameButtons, ABlinkingButtonTakesItsCompanionAlong)
{
    OWWidgetBlinkButton<ZEUIRendererBitmap> button;
    Make(button);
    // The label begins at y = 130, below the button's end at 120, so it is redrawn because it is
    // attached and not because the two overlap.
    ZEWidgetProbe label(ZEGeoBoundingBox2D(100, 130, 140, 140));
    button.SetAttachedWidget(&label);
    constexpr uint32_t kPeriodMs = 30;
    button.SetBlinking(true, kPeriodMs);
    // Waits 5 ms longer than the period, so that the next ProbeRefresh finds a flip due. The same
    // wait inside the loop makes the pictures alternate Focused, Idle, Focused.
    SDL_Delay(kPeriodMs + 5);
    std::vector<ZEResourceWidgetID> pictures;
    for (int flip = 0; flip < 3; ++flip) {
        button.ProbeRefresh(0);
        pictures.push_back(button.TransformStateIntoID());
        SDL_Delay(kPeriodMs + 5);
    }
    EXPECT_EQ(pictures,
              (std::vector<ZEResourceWidgetID>{ZEResourceWidgetID::Focused, ZEResourceWidgetID::Idle,
                                               ZEResourceWidgetID::Focused}));
    EXPECT_GT(label.mulRestores, 0u) << "redrawn with the button";

    button.Refresh();
    // The flips above did not draw the label themselves: its count reaches 1 with this Refresh of
    // the button.
    EXPECT_EQ(label.mulRefreshes, 1u);
    label.mbEnabled = false;
    button.Refresh();
    EXPECT_EQ(label.mulRefreshes, 1u) << "a disabled companion is not drawn";

    Feed(button, Pass(kOnX, kY));
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Focused) << "hovered: no blinking";
    button.SetBlinking(false, kPeriodMs);
    Feed(button, Pass(kOff, kY));
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Idle);
}

TEST_F(GameButtons, APictureWidgetShowsAThumbnailInItsBox)
{
    OWWidgetPicture picture;
    picture.Create(L"", ZEGeoBoundingBox2D(ZEGeoPoint2D(200, 100)), 0, kThumbnail);
    picture.AttachToDisplay(ZEDrawManager::kScreen);
    const uint32_t thumbnail = mpDrawManager->CreateSurface(64, 48, 0, false);
    picture.SetAlternatePicture(thumbnail);
    // The corner stays at (200, 100) and the size is the surface's: 200 + 64 = 264 and 100 + 48 =
    // 148, not the 30 x 20 of the picture the widget was created with.
    EXPECT_EQ(picture.GetRenderer().GetPosition().GetMax(), ZEGeoPoint2D(264, 148));
    EXPECT_EQ(picture.GetRenderer().GetAlternatePicture(), thumbnail);
    picture.ResetAlternatePicture();
    EXPECT_EQ(picture.GetRenderer().GetAlternatePicture(), ZEUIRenderer::kForgottenSurface);
    mpDrawManager->DeleteSurface(thumbnail);
}

TEST_F(GameButtons, APictureWidgetKeepsItsBoxWhileItShowsAThumbnail)
{
    OWWidgetPicture picture;
    picture.Create(L"", ZEGeoBoundingBox2D(ZEGeoPoint2D(200, 100)), 0, kThumbnail);
    picture.AttachToDisplay(ZEDrawManager::kScreen);
    // Taken before the thumbnail is set, to show that the renderer's position and the widget's own
    // box part ways. Code that needs the size drawn has to ask the renderer, as GetBox still gives
    // the old one.
    const ZEGeoBoundingBox2D created = picture.GetBox();
    const uint32_t thumbnail = mpDrawManager->CreateSurface(64, 48, 0, false);

    picture.SetAlternatePicture(thumbnail);
    EXPECT_EQ(picture.GetRenderer().GetPosition().GetMax(), ZEGeoPoint2D(264, 148))
        << "the drawing takes its size";
    EXPECT_EQ(picture.GetBox().GetMin(), created.GetMin());
    EXPECT_EQ(picture.GetBox().GetMax(), created.GetMax()) << "the widget itself is only told to draw it";
    mpDrawManager->DeleteSurface(thumbnail);
}

}   // namespace
