/*
 * Checks widgets that mainly show something: pictures, pictures with a shadow, multi-pictures and
 * text labels. Input passes test which pixels and keys a picture answers to. The redraw tests rest
 * on a probe for a frame number, followed by a refresh that draws; even and odd frames are tracked
 * apart, and Restore makes a widget ask for drawing again. Pictures compare what they would show
 * with what was last drawn, while a label counts a request as served once it is probed.
 */
#include "WidgetTestBed.h"

#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEUIRendererText.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <SDL/SDL.h>

#include <optional>

namespace {

using Picture = ZEWidgetPicture<ZEUIRendererBitmap>;
using ShadowPicture = ZEWidgetPicture<ZEUIRendererShadow>;
using MultiPicture = ZEWidgetMultiPicture<ZEUIRendererBitmap>;
using Label = ZEWidgetLabel<ZEUIRendererText>;
using B = ZEUIMouseButton;

// The test picture lies at (50, 50), 30 x 20, with its right half transparent.
constexpr float kOnX = 55, kOnY = 60;
// Column 20 of the picture, in its transparent right half.
constexpr float kHoleX = 70;
constexpr uint16_t kShortcut = 'p';
// Long enough that the next tap is not taken as the second half of a double press.
constexpr uint32_t kLongerThanDoublePressMs = 520;

class Pictures : public WidgetTestBed
{
protected:
    template <class W> void Make(W& widget, int32_t resource)
    {
        widget.Create(L"", ZEGeoBoundingBox2D(50, 50, 50, 50), 1, resource);
        widget.AttachToDisplay(ZEDrawManager::kScreen);
    }

    template <class W> std::optional<ZEUIMsg> Feed(W& widget, const ZEUIInput& input)
    {
        const ZEUIEvent* event = widget.ProcessInput(input);
        return event != nullptr ? std::optional<ZEUIMsg>(event->mKind) : std::nullopt;
    }

    // For widgets expected to answer with a code. A picture with nothing to do answers Nothing,
    // whereas a label returns null, so the label test probes directly where it expects silence.
    template <class W> ZEUIRefreshCode Probe(W& widget, uint32_t frame)
    {
        const ZEUIRefresh* refresh = widget.ProbeRefresh(frame);
        EXPECT_NE(refresh, nullptr);
        // EXPECT_NE does not stop the test, so a null answer is turned into Nothing instead of
        // being read.
        return refresh != nullptr ? refresh->mCode : ZEUIRefreshCode::Nothing;
    }
};

TEST_F(Pictures, APictureAnswersOnItsVisiblePixelsOnly)
{
    Picture picture;
    Make(picture, kPicture);
    const struct
    {
        const char* what{};
        ZEUIInput input;
        std::optional<ZEUIMsg> kind;
    } cases[] = {
        {"hovered", Pass(kOnX, kOnY), ZEUIMsg::Focused},
        {"hovered again", Pass(kOnX, kOnY), ZEUIMsg::Focused},
        {"clicked", Pass(kOnX, kOnY, {B::LeftClick}), ZEUIMsg::Selected},
        {"clicked again without a hover between", Pass(kOnX, kOnY, {B::LeftClick}), ZEUIMsg::Reselected},
        {"clicked on a transparent pixel", Pass(kHoleX, kOnY, {B::LeftClick}), std::nullopt},
        {"clicked beside it", Pass(200, 200, {B::LeftClick}), std::nullopt},
    };
    // The order matters: the second click is a Reselected because the event before it was a
    // Selected. Hovering is reported on every pass, not just on entering.
    for (const auto& c : cases)
        EXPECT_EQ(Feed(picture, c.input), c.kind) << c.what;
    EXPECT_EQ(picture.mState, 0u);

    picture.mbEnabled = false;
    EXPECT_EQ(Feed(picture, Pass(kOnX, kOnY, {B::LeftClick})), std::nullopt);
    EXPECT_EQ(picture.TransformStateIntoID(), ZEResourceWidgetID::None);
}

TEST_F(Pictures, AReleasedShortcutSelectsAPictureButADoublePressDoesNot)
{
    Picture picture;
    Make(picture, kPicture);
    picture.muwShortcutKey = kShortcut;
    WaitPastFirstDoublePress();
    Keys({kShortcut});
    // The key goes down and up before the pass, so the picture answers to the release, with the
    // pointer well away from it.
    Keys({});
    EXPECT_EQ(Feed(picture, Pass(200, 200)), ZEUIMsg::Selected);
    SDL_Delay(kLongerThanDoublePressMs);
    Keys({kShortcut});
    Keys({});
    EXPECT_EQ(Feed(picture, Pass(200, 200)), ZEUIMsg::Reselected);
    // No wait this time: the tap joins the previous one as a double press, which a picture leaves
    // unreported, where a button reports DoubleSelected.
    Keys({kShortcut});
    Keys({});
    EXPECT_EQ(Feed(picture, Pass(200, 200)), std::nullopt) << "a double press";
}

TEST_F(Pictures, TheProbeComparesWithWhatWasDrawnAtTheSameParity)
{
    Picture picture;
    Make(picture, kPicture);
    EXPECT_EQ(Probe(picture, 0), ZEUIRefreshCode::Draw);
    // The drawing is recorded for the parity probed last, here the even one. Frame 2 therefore
    // finds nothing to do, while frame 1 still has to draw.
    EXPECT_TRUE(picture.Refresh());
    EXPECT_EQ(Probe(picture, 2), ZEUIRefreshCode::Nothing);
    EXPECT_EQ(Probe(picture, 1), ZEUIRefreshCode::Draw) << "the other parity drew nothing yet";
    // A disabled picture shows nothing, but the even frame still holds the old drawing, so the
    // background has to be put back once.
    picture.mbEnabled = false;
    EXPECT_EQ(Probe(picture, 0), ZEUIRefreshCode::RestoreBackground);
    picture.Refresh();
    EXPECT_EQ(Probe(picture, 0), ZEUIRefreshCode::Nothing);
    picture.mbEnabled = true;
    // Restore discards the record of what was drawn, so the picture is drawn again even if it has
    // not changed.
    picture.Restore();
    EXPECT_EQ(Probe(picture, 0), ZEUIRefreshCode::Draw);

    ShadowPicture shadowed;
    Make(shadowed, kPicture);
    shadowed.Refresh();
    EXPECT_EQ(Probe(shadowed, 0), ZEUIRefreshCode::Nothing);
    // Drawing a shadow twice on the same pixels would darken them again, so the background is
    // restored first.
    shadowed.Restore();
    EXPECT_EQ(Probe(shadowed, 0), ZEUIRefreshCode::RestoreAndDraw) << "a shadow is never drawn over itself";

    Picture hidden;
    hidden.Create(L"", ZEGeoBoundingBox2D(0, 0, 10, 10), 1, 0);
    hidden.mbEnabled = false;
    EXPECT_EQ(Probe(hidden, 0), ZEUIRefreshCode::Nothing) << "nothing shown, nothing drawn";
    // After Restore it is no longer known that nothing was drawn here, so even a hidden picture
    // asks for its background.
    hidden.Restore();
    EXPECT_EQ(Probe(hidden, 0), ZEUIRefreshCode::RestoreBackground);
}

TEST_F(Pictures, CreationSizesAZeroWidthBoxFromTheResource)
{
    Picture sized;
    // The 30 x 20 picture stretches the empty box at (10, 20) to (40, 40), for the widget and its
    // renderer alike.
    sized.Create(L"", ZEGeoBoundingBox2D(10, 20, 10, 20), 1, kPicture);
    EXPECT_EQ(sized.GetBox().GetMax(), ZEGeoPoint2D(40, 40));
    EXPECT_EQ(sized.GetRenderer().GetPosition().GetMax(), ZEGeoPoint2D(40, 40));

    Picture given;
    given.Create(L"", ZEGeoBoundingBox2D(10, 20, 50, 30), 1, 0);
    // Resource 0 leaves the renderer without a picture, so the given size is kept.
    EXPECT_EQ(given.GetRenderer().GetResource(), ZEUIRenderer::kNoResource);
    EXPECT_EQ(given.GetBox().GetMax(), ZEGeoPoint2D(50, 30));

    sized.SetPosition(ZEGeoPoint2D(100, 100));
    EXPECT_EQ(sized.GetBox().GetMax(), ZEGeoPoint2D(130, 120));
    EXPECT_EQ(sized.GetRenderer().GetPosition().GetMax(), ZEGeoPoint2D(130, 120));
    // A new resource replaces the given size of 40 x 10 by the button's 20 x 10, which ends at
    // (30, 30).
    given.SetResource(kButton);
    EXPECT_EQ(given.GetBox().GetMax(), ZEGeoPoint2D(30, 30)) << "the renderer's box, sized from the button";
}

TEST_F(Pictures, AMultiPictureShowsThePictureItIsGiven)
{
    MultiPicture multi;
    Make(multi, kButton);
    multi.SelectPicture(2);
    EXPECT_EQ(multi.GetPicture(), 2u);
    EXPECT_EQ(multi.TransformStateIntoID(), ZEResourceWidgetID::Focused);
    multi.mbEnabled = false;
    // A choice made while disabled is kept, and shows once the widget is enabled again: number 2
    // gave Focused, 3 gives Pushed.
    multi.SelectPicture(3);
    EXPECT_EQ(multi.TransformStateIntoID(), ZEResourceWidgetID::None);
    multi.mbEnabled = true;
    EXPECT_EQ(multi.TransformStateIntoID(), ZEResourceWidgetID::Pushed);
}

TEST_F(Pictures, ALabelRedrawsOnlyAfterItsTextChangesOrARestore)
{
    Label label;
    label.Create(L"Hello", ZEGeoBoundingBox2D(0, 0, 200, 20), 1, 0);
    label.GetRenderer().SetFont(Font(), Font(), Font(), Font());
    label.AttachToDisplay(ZEDrawManager::kScreen);
    EXPECT_EQ(label.ProcessInput(Pass(10, 10, {B::LeftClick})), nullptr);
    // Both parities have to be drawn once before the label falls silent.
    for (uint32_t frame : {0u, 1u}) {
        ASSERT_NE(label.ProbeRefresh(frame), nullptr);
        label.Refresh();
    }
    EXPECT_EQ(label.ProbeRefresh(2), nullptr);
    EXPECT_EQ(label.ProbeRefresh(3), nullptr);

    label.SetText(L"Bye");
    EXPECT_EQ(Probe(label, 4), ZEUIRefreshCode::Draw) << "the new text is drawn";
    // No Refresh came between the two probes: the first one already used up the request for even
    // frames. A caller that gets an answer has to draw, or the new text stays missing there.
    EXPECT_EQ(label.ProbeRefresh(4), nullptr) << "once per parity";
    EXPECT_EQ(Probe(label, 5), ZEUIRefreshCode::Draw) << "and at the other parity too";
    label.Restore();
    EXPECT_EQ(Probe(label, 6), ZEUIRefreshCode::Draw);
    label.mbEnabled = false;
    EXPECT_EQ(label.TransformStateIntoID(), ZEResourceWidgetID::None);
}

}   // namespace
