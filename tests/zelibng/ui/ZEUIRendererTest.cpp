/*
 * Checks the widget renderers on their own: how a resource sizes a bitmap's box, what a render
 * answers and records, where a picture can be hit, which font a text state uses and how a constant
 * alpha slides. Render's return value and the last drawn surface are checked separately, because
 * one can change without the other. The alpha test needs neither the fixture nor a screen.
 */
#include "WidgetTestBed.h"

#include "zelibng/ui/ZEUIRendererAlphaConstant.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEUIRendererText.h"

namespace {

using Renderers = WidgetTestBed;

TEST_F(Renderers, SetResourceSizesTheBoxByItsWidthOnly)
{
    ZEUIRendererBitmap renderer;
    // A false answer does not drop the resource: the id is kept, and the next SetPosition with a
    // zero-width box applies the 20 x 10 picture, so (10, 10) grows to (30, 20).
    EXPECT_FALSE(renderer.SetResource(kButton)) << "no box yet";
    EXPECT_EQ(renderer.GetResource(), kButton);
    renderer.SetPosition(ZEGeoBoundingBox2D(10, 10, 10, 10));
    EXPECT_EQ(renderer.GetPosition().GetMax(), ZEGeoPoint2D(30, 20)) << "a zero-width box takes the size";

    // Only the width is compared: 20 equals the picture's 20 and the height of 50 stays, while 40
    // differs and the whole box becomes 20 x 10.
    renderer.SetPosition(ZEGeoBoundingBox2D(0, 0, 20, 50));
    EXPECT_TRUE(renderer.SetResource(kButton));
    EXPECT_EQ(renderer.GetPosition().GetMax(), ZEGeoPoint2D(20, 50)) << "as wide: the height stays";
    renderer.SetPosition(ZEGeoBoundingBox2D(0, 0, 40, 50));
    EXPECT_TRUE(renderer.SetResource(kButton));
    EXPECT_EQ(renderer.GetPosition().GetMax(), ZEGeoPoint2D(20, 10));

    EXPECT_FALSE(renderer.SetResource(kMissing));
    EXPECT_EQ(renderer.GetResource(), kMissing);
    renderer.SetPosition(ZEGeoPoint2D(5, 5));
    EXPECT_EQ(renderer.GetPosition().GetMin(), ZEGeoPoint2D(5, 5));
}

TEST_F(Renderers, FailedAndEmptyDrawingsLeaveTheirMark)
{
    ZEUIRendererBitmap bitmap;
    bitmap.AttachHardware(ZEDrawManager::kScreen);
    bitmap.SetPosition(ZEGeoBoundingBox2D(0, 0, 20, 10));
    EXPECT_EQ(bitmap.Render(ZEResourceWidgetID::Idle), 0) << "no resource";

    bitmap.SetResource(kButtonNoDisabled);
    EXPECT_EQ(bitmap.Render(ZEResourceWidgetID::Idle), 1);
    const uint32_t idle = bitmap.GetLastDrawnSurface();
    EXPECT_NE(idle, 0u);
    // Two kinds of nothing: a state outside the button's range answers 0 and leaves the recorded
    // surface alone, whereas an empty slot inside it answers 1 and records 0.
    EXPECT_EQ(bitmap.Render(ZEResourceWidgetID::SelectedFocused), 0) << "beyond the button's pictures";
    EXPECT_EQ(bitmap.GetLastDrawnSurface(), idle);
    EXPECT_EQ(bitmap.Render(ZEResourceWidgetID::Disabled), 1) << "an empty slot";
    EXPECT_EQ(bitmap.GetLastDrawnSurface(), 0u);
    EXPECT_EQ(bitmap.Render(ZEResourceWidgetID::None), 0);

    ZEUIRendererShadow shadow;
    shadow.AttachHardware(ZEDrawManager::kScreen);
    shadow.SetPosition(ZEGeoBoundingBox2D(0, 0, 20, 10));
    // A nonzero record shows that a shadow render without a resource answers 0 and still resets
    // the record.
    shadow.SetLastDrawnSurface(7);
    EXPECT_EQ(shadow.Render(ZEResourceWidgetID::Idle), 0);
    EXPECT_EQ(shadow.GetLastDrawnSurface(), 0u) << "silently nothing";
    shadow.SetResource(kButton);
    EXPECT_EQ(shadow.GetWillBeRendered(ZEResourceWidgetID::Idle), ZEUIRenderer::kForgottenSurface);
    shadow.Render(ZEResourceWidgetID::Idle);
    EXPECT_EQ(shadow.GetWillBeRendered(ZEResourceWidgetID::Idle), shadow.GetLastDrawnSurface());
}

TEST_F(Renderers, TheHitTestReadsOnlyThePicture)
{
    ZEUIRendererBitmap renderer;
    renderer.AttachHardware(ZEDrawManager::kScreen);
    renderer.SetPosition(ZEGeoBoundingBox2D(0, 0, 100, 100));   // larger than the 20 x 10 picture
    renderer.SetResource(kButtonNoDisabled);
    // Set again because SetResource shrank the box to 20 x 10; otherwise the points beside and
    // below the picture would lie outside the box too.
    renderer.SetPosition(ZEGeoBoundingBox2D(0, 0, 100, 100));
    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        bool hit{};
    } cases[] = {
        {"opaque", {10, 5}, true},
        {"transparent", {2, 5}, false},
        {"right of the picture", {60, 5}, false},
        {"below the picture", {10, 50}, false},
        {"last pixel", {19.9f, 9.9f}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderer.IsRealPoint(c.point), c.hit) << c.what;

    ZEUIRendererBitmap none;
    none.AttachHardware(ZEDrawManager::kScreen);
    EXPECT_FALSE(none.IsRealPoint({1, 1}));
}

TEST_F(Renderers, TextFontsComeInStateOrder)
{
    ZEUIRendererText text;
    text.SetText(L"Fine");
    text.SetPosition(ZEGeoBoundingBox2D(0, 0, 200, 40));
    text.AttachHardware(ZEDrawManager::kScreen);
    // Only the first slot is filled, the font of Disabled, so the forecast is 1 there and 0 for
    // Idle. Render answers 1 for both, so its answer does not tell whether a font was there.
    text.SetFont(Font(), nullptr, nullptr, nullptr);
    EXPECT_EQ(text.GetWillBeRendered(ZEResourceWidgetID::Disabled), 1u);
    EXPECT_EQ(text.GetWillBeRendered(ZEResourceWidgetID::Idle), 0u);
    EXPECT_EQ(text.Render(ZEResourceWidgetID::Disabled), 1);
    EXPECT_EQ(text.GetLastDrawnSurface(), 0u) << "what the background step recorded: no picture";
    EXPECT_EQ(text.Render(ZEResourceWidgetID::Idle), 1);
    EXPECT_EQ(text.GetLastDrawnSurface(), 0u) << "no idle font";
    text.SetForceRedraw(true);
    EXPECT_EQ(text.GetWillBeRendered(ZEResourceWidgetID::Disabled), ZEUIRenderer::kForgottenSurface);

    text.SetFont(nullptr, Font(), nullptr, nullptr);
    // The 33 characters do not fit into a width of 200 and wrap to two lines. The needed height
    // counts those lines, not the box's 40.
    text.SetText(L"one two three four five six seven");
    EXPECT_EQ(text.GetNeededHeight(), 2 * kFontHeight);
}

TEST(AlphaConstantRenderer, SlidesTowardsItsLevel)
{
    ZEUIRendererAlphaConstant renderer;
    // The last argument holds back one call, which answers 0. Steps of 9 then give 9 and 18, and
    // 27 is cut to 20.
    renderer.SetSlidingAlphaLevel(20, true, 0, 1);
    EXPECT_EQ(renderer.IncrementSliding(), 0) << "the delay";
    EXPECT_EQ(renderer.IncrementSliding(), 9);
    EXPECT_EQ(renderer.IncrementSliding(), 18);
    EXPECT_EQ(renderer.IncrementSliding(), 20);
    EXPECT_EQ(renderer.IncrementSliding(), 20);
    renderer.SetSlidingAlphaLevel(0, false, 10, 0);
    EXPECT_EQ(renderer.IncrementSliding(), 3);
    // Another full step down from 3 would pass zero, so the level stops there.
    EXPECT_EQ(renderer.IncrementSliding(), 0);
    renderer.SetAlphaLevel(0);
    EXPECT_FALSE(renderer.IsRealPoint({1, 1}));
}

}   // namespace
