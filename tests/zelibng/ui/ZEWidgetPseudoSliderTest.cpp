/*
 * Checks how a slider made of radio button notches follows the pointer, turns a drag into a
 * selection and passes moves and redraws on to its notches. Make builds the slider from a notch
 * picture, and Feed runs one input pass and answers the kind that it reported. The slider keeps
 * its state between passes, so their order is the scenario: a hover, then a press, then the
 * release.
 */
#include "WidgetTestBed.h"

#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetPseudoSlider.h"
#include "zelibng/ui/ZEWidgetRadioButton.h"

#include <optional>

namespace {

using Notch = ZEWidgetRadioButton<ZEUIRendererShadow>;
using Slider = ZEWidgetPseudoSlider<Notch>;
using B = ZEUIMouseButton;

// Ten notches of 20 pixels from (100, 200): the slider spans x 100 to 300.
constexpr uint32_t kNotches = 10;
// Half way down the notches, which reach from y 200 to 210.
constexpr float kY = 205;

class Sliders : public WidgetTestBed
{
protected:
    // The box handed to Create is a bare point; the notch picture gives the size, 10 notches of 20
    // pixels making a width of 200.
    void Make(Slider& slider, int32_t resource = kNotch)
    {
        ASSERT_TRUE(
            slider.Create(L"", ZEGeoBoundingBox2D(100, 200, 100, 200), 1, resource, nullptr, kNotches));
        slider.AttachToDisplay(ZEDrawManager::kScreen);
    }

    // The kind is copied out because a widget reuses one event record; a silent pass becomes
    // nullopt, so that silence can be compared too.
    std::optional<ZEUIMsg> Feed(Slider& slider, const ZEUIInput& input)
    {
        const ZEUIEvent* event = slider.ProcessInput(input);
        return event != nullptr ? std::optional<ZEUIMsg>(event->mKind) : std::nullopt;
    }
};

TEST_F(Sliders, NotchesLieSideBySideAndThePointerIsTracked)
{
    Slider slider;
    Make(slider);
    EXPECT_EQ(slider.GetBox().GetMax(), ZEGeoPoint2D(300, 210));
    EXPECT_EQ(slider.GetNotch(3).GetBox().GetMin(), ZEGeoPoint2D(160, 200));
    EXPECT_EQ(Feed(slider, Pass(145, kY)), ZEUIMsg::Focused);
    // 145 is 45 pixels into the slider, and 45 / 20 gives notch 2, which reaches from 140 to 160.
    EXPECT_EQ(slider.GetTrackedIndex(), 2u);
    EXPECT_EQ(Feed(slider, Pass(150, kY)), std::nullopt);
    EXPECT_EQ(Feed(slider, Pass(165, kY)), ZEUIMsg::NotchChanged);
    EXPECT_EQ(slider.GetPosition(), Slider::kNoPosition);
}

TEST_F(Sliders, ADragReleasedBeyondTheEndSelectsTheLastNotch)
{
    Slider slider;
    Make(slider);
    // The hover has to come before the press, or the press would start no drag.
    Feed(slider, Pass(165, kY));
    Feed(slider, Pass(165, kY, {B::LeftDown}));
    EXPECT_EQ(UI().mpCaptureWidget, &slider);
    EXPECT_EQ(Feed(slider, Pass(400, 260, {B::LeftDown})), ZEUIMsg::NotchChanged) << "held at the last notch";
    EXPECT_EQ(slider.GetTrackedIndex(), kNotches - 1);
    EXPECT_EQ(Feed(slider, Pass(400, 260, {B::LeftClick})), ZEUIMsg::Selected);
    EXPECT_EQ(slider.GetPosition(), kNotches - 1);
    EXPECT_EQ(slider.mState, Slider::kDefault);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);

    Feed(slider, Pass(105, kY));
    Feed(slider, Pass(105, kY, {B::LeftDown}));
    // The release pass itself moves from notch 0 to notch 3 (65 / 20): the move is what gets
    // reported, yet the position is taken as well.
    EXPECT_EQ(Feed(slider, Pass(165, kY, {B::LeftClick})), ZEUIMsg::NotchChanged)
        << "moved in the release pass";
    EXPECT_EQ(slider.GetPosition(), 3u);
    EXPECT_FALSE(slider.GetNotch(kNotches - 1).IsSelected());
}

TEST_F(Sliders, APressStartedElsewhereIsNoDrag)
{
    Slider slider;
    Make(slider);
    EXPECT_EQ(Feed(slider, Pass(165, kY, {B::LeftDown})), std::nullopt);
    EXPECT_EQ(slider.mState, Slider::kDefault);
    EXPECT_EQ(Feed(slider, Pass(165, kY, {B::LeftClick})), ZEUIMsg::Focused);
    EXPECT_EQ(slider.mState, Slider::kFocused);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(Sliders, RightClicksNeverReachTheNotches)
{
    Slider slider;
    Make(slider);
    // The cast picks the overload that takes an index rather than a point.
    slider.SetPosition(static_cast<uint16_t>(4));
    EXPECT_EQ(slider.GetPosition(), 4u);
    Feed(slider, Pass(185, kY));
    Feed(slider, Pass(185, kY, {B::RightClick}));
    EXPECT_EQ(slider.GetPosition(), 4u);
    slider.SetPosition(static_cast<uint16_t>(kNotches));   // a stored value beyond the notches
    EXPECT_EQ(slider.GetPosition(), 4u);
}

TEST_F(Sliders, MovingTheSliderMovesItsNotchesAndProbingAsksForThem)
{
    Slider slider;
    Make(slider);
    slider.SetPosition(ZEGeoPoint2D(0, 0));
    EXPECT_EQ(slider.GetBox().GetMax(), ZEGeoPoint2D(200, 10));
    EXPECT_EQ(slider.GetNotch(9).GetBox().GetMin(), ZEGeoPoint2D(180, 0));
    const ZEUIRefresh* refresh = slider.ProbeRefresh(0);
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->mCode, ZEUIRefreshCode::RestoreAndDraw) << "shadowed notches not drawn yet";
    EXPECT_TRUE(slider.Refresh());
    refresh = slider.ProbeRefresh(0);
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->mCode, ZEUIRefreshCode::Draw) << "at least a draw, to reach the notches";
}

TEST_F(Sliders, NotchesWithoutPicturesTrackNotchZero)
{
    Slider slider;
    Make(slider, kMissing);
    EXPECT_EQ(Feed(slider, Pass(100, 200)), ZEUIMsg::Focused);
    EXPECT_EQ(slider.GetTrackedIndex(), 0u);
}

}   // namespace
