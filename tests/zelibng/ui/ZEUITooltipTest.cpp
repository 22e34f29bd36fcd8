/*
 * Checks where the tooltip is placed, how the area it covered comes back and how its fonts are
 * tied to a UI root. ShowAt puts a tiny widget under the pointer, runs two input passes so that
 * the tooltip appears, draws once and asks for the box of that drawing. Drawing passes are
 * numbered and the root keeps a box for each parity, odd and even, so a test has to know which
 * parity it drew last. The fixed font makes the expected boxes computable by hand.
 */
#include "ZEWidgetProbe.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/ui/ZEFrameWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr std::uint16_t kScreenWidth = 640;
constexpr std::uint16_t kScreenHeight = 480;
constexpr std::uint32_t kFontHeight = 16;
constexpr std::uint32_t kGlyphWidth = 8;

// Every printable character kGlyphWidth wide; the glyph sheets stay empty, as only measures matter here.
std::unique_ptr<ZENativeFont> MakeFixedFont()
{
    FONT_HEADER header;
    header.ulHeight = kFontHeight;
    NATIVE_FONT_HEADER native;
    native.ulBaseLine = kFontHeight - 4;
    ZENativeFont::CharacterTable characters;
    std::uint32_t x = 0;
    for (wchar_t c = L' '; c <= L'~'; ++c, x += kGlyphWidth)
        characters[c] = CharacterInfo{x, kGlyphWidth, 0, 0};
    // Taken from the filled table, so it has to follow the loop.
    native.ulCharacterCount = static_cast<std::uint32_t>(characters.size());
    return std::make_unique<ZENativeFont>(header, native, SPACING_FONT_HEADER{}, characters,
                                          ZEPictureSixteen(), ZEPictureSixteen());
}

// The tooltip's placement with that font and no cursor picture, so that the anchor is the pointer
// raised by one line.
class Tooltips : public testing::Test
{
protected:
    ZEUI& UI() { return mUI; }
    ZEFont* Font() { return mpFont.get(); }

    ZEDrawManager mDraw{false, false};
    // Declared before the root and so destroyed after it: a root detaches its fonts when it goes,
    // and they must still exist then.
    std::unique_ptr<ZENativeFont> mpFont = MakeFixedFont();
    ZEUI mUI;
    ZEInputKeyboardState mKeyboard;

    void SetUp() override
    {
        mDraw.OpenScreen(kScreenWidth, kScreenHeight, 0);
        UI().AttachToDisplay(ZEDrawManager::kScreen);
        mBackground = mDraw.CreateSurface(kScreenWidth, kScreenHeight, 0, false);
        UI().mulBackgroundSurface = mBackground;
        UI().SetFontForTooltip(Font(), nullptr);
        UI().mulTooltipDelay = 0;
        // The window starts at (0, 0) and fills the screen, so widget boxes and screen points use
        // the same numbers.
        mWindow.Create(L"", ZEGeoBoundingBox2D(0.0f, 0.0f, kScreenWidth, kScreenHeight), 0);
        mWindow.AddWidget(&mWidget);
        UI().AddWindow(&mWindow);
        ZEInputMouseState mouse;
        UI().InputLoop(mouse, mKeyboard, true);
        ZEThreadedInput::muwCurrentCursor = 0;
    }
    void TearDown() override { mDraw.DeleteSurface(mBackground); }

    // Shows the text with the pointer at the point and answers where the drawing pass put it.
    ZEGeoBoundingBox2D ShowAt(float x, float y, const std::wstring& text)
    {
        mWidget.mbTooltip = true;
        mWidget.mwsTooltip = text;
        // A 2 x 2 box around the point: (100, 100) gives (99, 99) to (101, 101), so the pointer is
        // over the widget and little else is.
        mWidget.SetPosition(ZEGeoBoundingBox2D(x - 1.0f, y - 1.0f, x + 1.0f, y + 1.0f));
        UI().GetMouse()->SetPosition(ZEGeoPoint2D(x, y));
        ZEInputMouseState still;
        // For a new owner the first pass has count 0 and the second has 1, which exceeds the delay
        // of 0.
        UI().InputLoop(still, mKeyboard, false);
        UI().InputLoop(still, mKeyboard, false);
        EXPECT_TRUE(UI().IsTooltipShown());
        Draw();
        ZEGeoBoundingBox2D box;
        // Draw has already raised mulDrawings, so this asks for the parity just drawn.
        EXPECT_TRUE(UI().GetTooltipBox(mulDrawings, box));
        return box;
    }
    // One drawing pass; the root counts them to choose the parity.
    void Draw() { UI().RefreshLoop(++mulDrawings); }
    void MoveAway()
    {
        // The point is off the small widget, so the tooltip hides. Nothing is drawn here: the
        // covered boxes wait for the next drawing passes.
        UI().GetMouse()->SetPosition(ZEGeoPoint2D(300.0f, 300.0f));
        ZEInputMouseState still;
        UI().InputLoop(still, mKeyboard, false);
    }

    std::uint32_t mulDrawings = 0;

    std::uint32_t mBackground = 0;
    ZEFrameWnd mWindow;
    ZEWidgetProbe mWidget{ZEGeoBoundingBox2D(0.0f, 0.0f, 1.0f, 1.0f)};
};

TEST_F(Tooltips, SitBelowAndRightOfTheCursorRaisedByOneLine)
{
    const ZEGeoBoundingBox2D box = ShowAt(100.0f, 100.0f, L"Gate");
    // The top is 100 - 16 = 84, and a line of 16 plus one pixel ends at 101.
    EXPECT_EQ(box.GetMin(), ZEGeoPoint2D(100.0f, 84.0f));
    EXPECT_EQ(box.GetMax().y, 101.0f);
    const float width = box.GetMax().x - box.GetMin().x;
    EXPECT_GE(width, 4 * kGlyphWidth + 1.0f);

    // From 620 a width of at least 33 would reach 653, past the screen's 640, so the box goes to
    // the left of the pointer.
    const ZEGeoBoundingBox2D left = ShowAt(620.0f, 100.0f, L"Gate");
    EXPECT_EQ(left.GetMax().x, 620.0f) << "near the right edge it ends at the pointer";
    EXPECT_EQ(left.GetMax().x - left.GetMin().x, width);
    EXPECT_EQ(left.GetMin().y, 84.0f);
}

TEST_F(Tooltips, WithNoRoomOnEitherSideTheTextWrapsRightOfTheAnchor)
{
    const std::wstring longText(90, L'w');   // 720 pixels on one line
    // The line is wider than the screen, so neither side can hold it. The box takes the 620 pixels
    // from 20 to 640 and three lines, 184 to 232.
    const ZEGeoBoundingBox2D box = ShowAt(20.0f, 200.0f, longText);
    EXPECT_EQ(box, ZEGeoBoundingBox2D(20.0f, 184.0f, kScreenWidth, 184.0f + 3 * kFontHeight));

    // The raised top is 454, and 454 + 48 = 502 passes the bottom by 22, so the box moves up to
    // start at 432.
    const ZEGeoBoundingBox2D low = ShowAt(20.0f, 470.0f, longText);
    EXPECT_EQ(low.GetMax().y, kScreenHeight) << "moved up to end at the bottom";
    EXPECT_EQ(low.GetMin().y, kScreenHeight - 3.0f * kFontHeight);
}

TEST_F(Tooltips, TheCoveredBoxIsPutBackAtTheSameParity)
{
    ShowAt(100.0f, 100.0f, L"Gate");   // drawn at parity 1
    MoveAway();
    EXPECT_FALSE(UI().IsTooltipShown());
    ZEGeoBoundingBox2D box;
    // This second drawing has parity 0, where no tooltip was drawn. The box of parity 1 is put
    // back by the third.
    Draw();
    EXPECT_FALSE(UI().GetTooltipBox(0, box));
    EXPECT_TRUE(UI().GetTooltipBox(1, box)) << "the other parity still waits";
    const std::uint32_t restores = mWidget.mulRestores;
    Draw();
    EXPECT_FALSE(UI().GetTooltipBox(1, box));
    EXPECT_EQ(mWidget.mulRestores, restores + 1) << "the widgets under it are drawn again";
}

TEST_F(Tooltips, HidingPutsTheCoveredBoxBackAtOnceAndForgetsTheTooltip)
{
    constexpr std::uint16_t kBehind = 0x1234;
    constexpr std::uint16_t kShown = 0x4321;
    mDraw.Fill(mBackground, nullptr, kBehind, ZEBlitFlags());
    // Background and screen get different colours, so a pixel tells whether it was copied from the
    // background.
    mDraw.Fill(ZEDrawManager::kScreen, nullptr, kShown, ZEBlitFlags());
    const ZEGeoBoundingBox2D box = ShowAt(100.0f, 100.0f, L"Gate");
    const std::uint32_t restores = mWidget.mulRestores;

    UI().HideTooltip();
    EXPECT_FALSE(UI().IsTooltipShown());
    ZEGeoBoundingBox2D left;
    EXPECT_FALSE(UI().GetTooltipBox(0, left));
    EXPECT_FALSE(UI().GetTooltipBox(1, left));
    EXPECT_EQ(mWidget.mulRestores, restores + 1) << "the widget under it is drawn again";
    ZEDrawViewport view;
    ASSERT_TRUE(mDraw.GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
    // The box starts at (100, 84), so the pixels read are (101, 85), inside it, and (90, 85), to
    // its left.
    const auto x = static_cast<std::uint16_t>(box.GetMin().x);
    const auto y = static_cast<std::uint16_t>(box.GetMin().y + 1.0f);
    const std::uint16_t under = view.GetPixel(static_cast<std::uint16_t>(x + 1), y);
    const std::uint16_t beside = view.GetPixel(static_cast<std::uint16_t>(x - 10), y);
    mDraw.ReleaseSurfaceViewport(view);
    EXPECT_EQ(under, kBehind) << "what the tooltip covered is on the screen before any drawing pass";
    EXPECT_EQ(beside, kShown) << "only the tooltip's box";

    // The pointer has not moved: the tooltip starts counting again instead of coming straight back.
    UI().mulTooltipDelay = 5;
    ZEInputMouseState still;
    UI().InputLoop(still, mKeyboard, false);
    Draw();
    EXPECT_FALSE(UI().IsTooltipShown());
    EXPECT_FALSE(UI().GetTooltipBox(mulDrawings, left));
}

TEST_F(Tooltips, TheFontsLeaveTheRootThatGoesOrReplacesThem)
{
    // Created outside the block, so it outlives the root that uses it and can still be asked
    // afterwards.
    const std::unique_ptr<ZENativeFont> shadow = MakeFixedFont();
    {
        ZEUI menu;
        menu.SetFontForTooltip(Font(), shadow.get());
        // A font tied to nothing answers true for null, so false here means that the root has
        // attached it.
        ASSERT_FALSE(Font()->IsAttachedTo(nullptr));
        ASSERT_FALSE(shadow->IsAttachedTo(nullptr));
    }
    EXPECT_TRUE(Font()->IsAttachedTo(nullptr)) << "a font kept by the next screen must not point here";
    EXPECT_TRUE(shadow->IsAttachedTo(nullptr));

    ZEUI next;
    next.SetFontForTooltip(shadow.get(), nullptr);
    next.SetFontForTooltip(Font(), nullptr);
    EXPECT_TRUE(shadow->IsAttachedTo(nullptr)) << "replaced";
    EXPECT_FALSE(Font()->IsAttachedTo(nullptr));
}

TEST_F(Tooltips, AFontThatAnotherScreenTookAndLeftDrawsHereAgain)
{
    {
        ZEUI menu;
        menu.SetFontForTooltip(Font(), nullptr);
    }
    ASSERT_TRUE(Font()->IsAttachedTo(nullptr));
    // The other root took the font from the fixture's and left it unattached. No one sets it again
    // here, so showing the tooltip has to attach it.
    ShowAt(100.0f, 100.0f, L"Gate");
    EXPECT_FALSE(Font()->IsAttachedTo(nullptr));
}

}   // namespace
