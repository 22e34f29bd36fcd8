/*
 * Draws with the game's renderers onto a test screen and checks the pixels, the last drawn
 * surface, the return code or the amount of text laid out. Most tests place a renderer over a box
 * with a resource whose pictures are flat colours, so one pixel tells which picture was drawn.
 * Several renderers carry state from render to render, such as a blink counter or a fade, and
 * there the number and order of renders is part of the test. The popup text tests share a fixture
 * with forty equal words, which makes lines and letters countable.
 */
#include "GameWidgetBed.h"

#include "game/widgets/renderers/OWUIRendererAlphaConstantCustom.h"
#include "game/widgets/renderers/OWUIRendererBlinking.h"
#include "game/widgets/renderers/OWUIRendererCustom.h"
#include "game/widgets/renderers/OWUIRendererKeyConfigListBox.h"
#include "game/widgets/renderers/OWUIRendererMenuTextButton.h"
#include "game/widgets/renderers/OWUIRendererPicture.h"
#include "game/widgets/renderers/OWUIRendererPopupScrollText.h"
#include "game/widgets/renderers/OWUIRendererPortrait.h"
#include "game/widgets/renderers/OWUIRendererShiftingTitbit.h"
#include "zelibng/ui/ZEWidgetLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Id = ZEResourceWidgetID;

class GameRenderers : public GameWidgetBed
{
protected:
    // Starts each test on a cleared screen, where a pixel of 0 means that nothing was drawn there.
    GameRenderers() { ClearScreen(); }

    // Sets the resource last. A box given only by its corner then takes the picture's size: the
    // thumbnail placed at (200, 100) ends at (230, 120).
    template <class R> void Place(R& renderer, const ZEGeoBoundingBox2D& box, int32_t resource)
    {
        renderer.AttachHardware(ZEDrawManager::kScreen);
        renderer.SetPosition(box);
        renderer.SetResource(resource);
    }

    // Looks up the surface to compare with the last drawn one. It stays 0 if the lookup sets
    // nothing.
    uint32_t SurfaceOf(int32_t resource, Id picture)
    {
        uint32_t surface = 0;
        mpResourceManager->GetSurfaceForResource(resource, picture, surface);
        return surface;
    }

    // The colour that fills the test picture of this state; the picture's id is the index into the
    // table.
    static uint16_t Colour(Id picture) { return kStateColours[static_cast<int>(picture)]; }
};

TEST_F(GameRenderers, TheGaugeSplitsAtItsValueWithinItsBox)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The box is 60 pixels wide, so 50 of 100 puts the split at column 30. Values outside the
    // range are held to 0 or 60 columns, and a maximum of zero or a value that is not a number
    // gives an empty gauge.
    const struct
    {
        const char* what;
        float value, maximum;
        int firstEmptyColumn;
    } cases[] = {
        {"empty", 0, 100, 0},           {"full", 100, 100, 60},
        {"half", 50, 100, 30},          {"beyond the maximum", 250, 100, 60},
        {"below nothing", -20, 100, 0}, {"no maximum", 50, 0, 0},
        {"not a number", nan, 100, 0},
    };
    for (const auto& c : cases) {
        // Every case gets a clean screen and a new gauge, so no colour of the last case can pass
        // for a result.
        ClearScreen();
        OWUIRendererCustom gauge;
        Place(gauge, ZEGeoBoundingBox2D(100, 100, 160, 110), kGaugeFull);
        gauge.mlSecondResource = kGaugeEmpty;
        gauge.mfValue = c.value;
        gauge.mfMaximum = c.maximum;
        ASSERT_EQ(gauge.Render(Id::Idle), 1) << c.what;
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(Pixel(100 + x, 105), x < c.firstEmptyColumn ? kRed565 : kBlue565)
                << c.what << " at " << x;
        // Column 160 is the first one beyond the box and must stay untouched, even when the value
        // is beyond the maximum.
        EXPECT_EQ(Pixel(160, 105), 0) << c.what;
    }
    OWUIRendererCustom lost;
    Place(lost, ZEGeoBoundingBox2D(100, 100, 160, 110), kGaugeFull);
    lost.mlSecondResource = kMissing;
    EXPECT_EQ(lost.Render(Id::Idle), 0) << "no empty gauge";

    // An empty picture slot names the screen itself: its corner must not be copied into the gauge.
    ClearScreen();
    // Paints the screen white and then only the gauge's box black. If the screen's corner were
    // copied into the gauge, white would show up in the empty half.
    mpDrawManager->Fill(ZEDrawManager::kScreen, nullptr, kWhite565, ZEBlitFlags());
    const ZEGeoBoundingBox2D gaugeBox(100, 100, 160, 110);
    mpDrawManager->Fill(ZEDrawManager::kScreen, &gaugeBox, 0, ZEBlitFlags());
    OWUIRendererCustom holed;
    Place(holed, gaugeBox, kGaugeFull);
    // This resource has no picture for the disabled state, which is the one rendered below.
    holed.mlSecondResource = kButtonNoDisabled;
    holed.mfValue = 50;
    EXPECT_EQ(holed.Render(Id::Disabled), 1);
    // Half full means a split at x = 130: 110 lies in the full part, 150 in the empty one.
    EXPECT_EQ(Pixel(110, 105), kRed565);
    EXPECT_EQ(Pixel(150, 105), 0) << "the empty half left alone";
}

// The two resources swap their parts compared with the horizontal gauge: here the second one is
// the filled portion. A value of 30, with the maximum left as it is by default, fills 3 of the 10
// rows, which are 107 to 109.
TEST_F(GameRenderers, TheVerticalGaugeFillsFromTheBottom)
{
    OWUIRendererAlphaConstantCustom gauge;
    Place(gauge, ZEGeoBoundingBox2D(100, 100, 160, 110), kGaugeFull);
    gauge.mlSecondResource = kGaugeEmpty;
    gauge.mfValue = 30;
    ASSERT_EQ(gauge.Render(Id::Idle), 1);
    EXPECT_EQ(Pixel(130, 106), kRed565) << "the upper seven rows: the widget's own picture";
    EXPECT_EQ(Pixel(130, 107), kBlue565) << "the lower three: the second resource";
}

TEST_F(GameRenderers, BlinkingCountsRendersAndStopsOnAnotherPicture)
{
    OWUIRendererBlinking blinking;
    Place(blinking, ZEGeoBoundingBox2D(0, 0, 20, 20), kShifting);
    // While idle is asked for, the idle and focused pictures take turns, 25 renders each.
    blinking.SetBlinking(Id::Idle, Id::Idle, Id::Focused, 25);
    const uint32_t idle = SurfaceOf(kShifting, Id::Idle);
    const uint32_t focused = SurfaceOf(kShifting, Id::Focused);
    for (int render = 0; render < 75; ++render) {
        EXPECT_EQ(blinking.Render(Id::Idle), 1);
        // Renders 0 to 24 show idle, 25 to 49 focused and 50 to 74 idle again.
        ASSERT_EQ(blinking.GetLastDrawnSurface(), render / 25 == 1 ? focused : idle) << "render " << render;
    }

    // Removing the entry does not stop a blink that is running. The next 25 renders are the
    // focused turn and still show it.
    blinking.RemoveBlinking(Id::Idle);
    for (int render = 0; render < 25; ++render)
        blinking.Render(Id::Idle);
    EXPECT_EQ(blinking.GetLastDrawnSurface(), focused) << "still blinking while the picture stays";
    // Asking for another picture is what ends the blink.
    blinking.Render(Id::Pushed);
    EXPECT_FALSE(blinking.IsBlinking());
    // Thirty renders go past one turn of 25, so a blink that had survived would show the focused
    // picture at the end.
    for (int render = 0; render < 30; ++render)
        blinking.Render(Id::Idle);
    EXPECT_EQ(blinking.GetLastDrawnSurface(), idle) << "no entry any more";

    // A period of 1 changes the picture at every render, and None as the second picture means a
    // turn with nothing drawn.
    blinking.SetBlinking(Id::Disabled, Id::Disabled, Id::None, 1);
    EXPECT_EQ(blinking.Render(Id::Disabled), 1);
    EXPECT_EQ(blinking.GetLastDrawnSurface(), SurfaceOf(kShifting, Id::Disabled));
    blinking.Render(Id::Disabled);
    EXPECT_EQ(blinking.GetLastDrawnSurface(), 0u) << "the disabled picture and nothing take turns";
}

TEST_F(GameRenderers, AnAlternatePictureTakesThePlaceAndTheSizeOfTheResource)
{
    OWUIRendererPicture picture;
    Place(picture, ZEGeoBoundingBox2D(ZEGeoPoint2D(200, 100)), kThumbnail);
    EXPECT_EQ(picture.GetPosition().GetMax(), ZEGeoPoint2D(230, 120));
    const uint32_t thumbnail = mpDrawManager->CreateSurface(50, 40, 0, false);
    mpDrawManager->Fill(thumbnail, nullptr, kWhite565, ZEBlitFlags());

    // Any surface number will do here: it lets the check below see that setting the alternate
    // picture makes the renderer forget what it drew.
    picture.SetLastDrawnSurface(5);
    picture.SetAlternatePicture(thumbnail);
    EXPECT_EQ(picture.GetPosition().GetMax(), ZEGeoPoint2D(250, 140));
    EXPECT_EQ(picture.GetLastDrawnSurface(), ZEUIRenderer::kForgottenSurface) << "the widget redraws";
    EXPECT_EQ(picture.Render(Id::Disabled), 1);
    // This point is outside the 30 x 20 resource and inside the 50 x 40 alternate, so it proves
    // both the picture and the new size.
    EXPECT_EQ(Pixel(245, 135), kWhite565);
    EXPECT_EQ(picture.GetWillBeRendered(Id::Disabled), picture.GetLastDrawnSurface());

    // Brings back the resource's picture but not its size; the call with kForgottenSurface further
    // down restores that as well.
    picture.ResetAlternatePicture();
    EXPECT_EQ(picture.GetPosition().GetMax(), ZEGeoPoint2D(250, 140)) << "the box keeps its size";
    picture.Render(Id::Disabled);
    EXPECT_EQ(Pixel(205, 105), kRed565);
    picture.SetAlternatePicture(ZEUIRenderer::kForgottenSurface);
    EXPECT_EQ(picture.GetPosition().GetMax(), ZEGeoPoint2D(230, 120)) << "none: the resource's size";
    // The test made this surface and gives it back itself, once the renderer no longer refers to
    // it.
    mpDrawManager->DeleteSurface(thumbnail);
}

TEST_F(GameRenderers, AShiftedSlotDrawsItsItemCentredAndDoubled)
{
    OWUIRendererShiftingTitbit slot;
    Place(slot, ZEGeoBoundingBox2D(100, 100, 120, 120), kShifting);
    // Moves the drawing 10 pixels to the right of its box, from columns 100 to 119 to columns 110
    // to 129.
    slot.muwShift = 10;
    EXPECT_EQ(slot.Render(Id::Idle), 1);
    EXPECT_EQ(Pixel(100, 110), 0) << "moved right";
    EXPECT_EQ(Pixel(110, 110), Colour(Id::Idle));
    EXPECT_EQ(Pixel(129, 110), Colour(Id::Idle));

    ClearScreen();
    slot.mlTitbitPicture = 1;   // 6 x 4 in cells of 10 x 10: at (110 + 4 + 2, 100 + 4 + 3)
    slot.mbTitbitDoubled = true;
    EXPECT_EQ(slot.Render(Id::Focused), 1);
    // The pixels checked here and below surround the item. The first copy covers columns 116 to
    // 121 and the second 119 to 124, both in rows 107 to 110, so 115, 125 and row 111 show the
    // slot.
    EXPECT_EQ(Pixel(115, 107), Colour(Id::Focused));
    EXPECT_EQ(Pixel(116, 107), kItemColour);
    EXPECT_EQ(Pixel(121, 110), kItemColour);
    EXPECT_EQ(Pixel(124, 110), kItemColour) << "the second copy, three pixels on";
    EXPECT_EQ(Pixel(125, 110), Colour(Id::Focused));
    EXPECT_EQ(Pixel(116, 111), Colour(Id::Focused));

    ClearScreen();
    // The item's picture is still set; this flag alone hides it.
    slot.mbTitbitShown = false;
    slot.Render(Id::Focused);
    EXPECT_EQ(Pixel(116, 107), Colour(Id::Focused));
    // Returns 1 for None, unlike the portrait and the menu button, which return 0.
    EXPECT_EQ(slot.Render(Id::None), 1) << "nothing to draw is no failure here";
    EXPECT_EQ(slot.GetLastDrawnSurface(), 0u);
}

TEST_F(GameRenderers, APortraitFadesToItsNewFaceOverFourRendersOfAParity)
{
    OWUIRendererPortrait portrait;
    Place(portrait, ZEGeoBoundingBox2D(300, 100, 320, 120), kPortrait);
    portrait.SetFrameNumber(0);
    // Five renders let the first face finish its own fade, so that the next one starts from a
    // settled picture.
    for (int render = 0; render < 5; ++render)
        portrait.Render(Id::Pushed);
    const uint16_t old = Colour(Id::Pushed);
    const uint16_t face = Colour(Id::Focused);
    ASSERT_EQ(Pixel(310, 110), old);
    std::vector<uint16_t> seen;
    // The first render still shows the old face, the next three are blends that all differ, and
    // the fifth is the new face alone.
    for (int render = 0; render < 5; ++render) {
        EXPECT_EQ(portrait.Render(Id::Focused), 1);
        seen.push_back(Pixel(310, 110));
    }
    EXPECT_EQ(seen.front(), old) << "the new face at 0 percent";
    for (int render = 1; render < 4; ++render) {
        EXPECT_NE(seen[render], old) << render;
        EXPECT_NE(seen[render], face) << render;
        EXPECT_NE(seen[render], seen[render - 1]) << render;
    }
    EXPECT_EQ(seen.back(), face);

    // Odd frames keep their own fade. It has not begun yet, so its first render shows the disabled
    // picture it starts from, although even frames already show the new face.
    portrait.SetFrameNumber(1);
    portrait.Render(Id::Focused);
    EXPECT_EQ(Pixel(310, 110), Colour(Id::Disabled)) << "the other parity has a fade of its own";
    EXPECT_EQ(portrait.Render(Id::None), 0);
}

TEST_F(GameRenderers, AMenuButtonNeedsItsPictureButNotItsFonts)
{
    OWUIRendererMenuTextButton button;
    Place(button, ZEGeoBoundingBox2D(ZEGeoPoint2D(100, 100)), kMenuButton);
    button.SetText(L"Play");
    // Without anything to take fonts from, the fonts stay null, and rendering must cope with that.
    button.Initialize(nullptr);
    EXPECT_EQ(button.mpEnabledFont, nullptr);
    EXPECT_EQ(button.Render(Id::Focused), 1) << "no font: the picture alone";
    EXPECT_EQ(Pixel(120, 110), Colour(Id::Focused));
    button.mpEnabledFont = Font();
    button.mpDisabledFont = Font();
    EXPECT_EQ(button.Render(Id::Disabled), 1);
    EXPECT_EQ(button.Render(Id::None), 0);
    OWUIRendererMenuTextButton bare;
    // A missing picture is a failure, while a missing font is not.
    Place(bare, ZEGeoBoundingBox2D(ZEGeoPoint2D(100, 100)), kMissing);
    EXPECT_EQ(bare.Render(Id::Idle), 0);
}

class PopupTexts : public GameRenderers
{
protected:
    // Forty words of three letters: 32 pixels each with its space, so a line of W pixels holds about
    // W / 32 of them.
    PopupTexts()
    {
        for (int word = 0; word < 40; ++word)
            mwsText += L"abc ";
        Place(mText, ZEGeoBoundingBox2D(0, 0, 300, 400), 0);
        mText.SetFont(Font(), Font(), Font(), Font());
        mText.SetAlignment(ZETextLayout::Left);
        // The text is 40 words of 3 letters, so 120 letters in all; the checks below count against
        // that.
        mText.SetText(mwsText);
    }

    OWUIRendererPopupScrollText mText;
    std::wstring mwsText;
};

TEST_F(PopupTexts, TheLinesBesideTheInsetAreNarrowed)
{
    EXPECT_EQ(mText.Render(Id::Idle), 1);
    // The height needed without an inset, in lines: about nine words fit into 300 pixels, which
    // makes about five lines.
    const uint32_t plainLines = mText.GetNeededHeight() / kFontHeight;
    EXPECT_TRUE(mText.GetTextLeft().empty());

    // 64 pixels of inset are 4 lines of 16 pixels; beside it only 100 of the 300 pixels are left.
    mText.SetDroppedInitialDimensions(200, 64);
    EXPECT_EQ(mText.Render(Id::Idle), 1);
    // Four lines of 100 pixels take about 3 words each, and the 28 words left need about 4 full
    // lines. That makes about 8 lines in place of 5.
    EXPECT_GT(mText.GetRenderedLineNumber(), plainLines + 2);
    // Spaces are not counted, hence 40 * 3.
    EXPECT_EQ(mText.GetRenderedCharacterNumber(), 120u) << "every letter drawn";
    EXPECT_TRUE(mText.GetTextLeft().empty());

    // Leaves room for six lines, too few for the narrowed text.
    mText.SetPosition(ZEGeoBoundingBox2D(0, 0, 300, 6 * kFontHeight));
    mText.Render(Id::Idle);
    EXPECT_EQ(mText.GetRenderedLineNumber(), 6u);
    const std::wstring left = mText.GetTextLeft();
    EXPECT_FALSE(left.empty()) << "a page too short keeps the rest";
    // Each "a" left over stands for one whole word of 3 letters. Drawn and left letters must add
    // up to 120, so no word is lost or repeated at the page's end.
    EXPECT_EQ(mText.GetRenderedCharacterNumber() + std::count(left.begin(), left.end(), L'a') * 3, 120u);
}

TEST_F(PopupTexts, WithoutAnInsetTheTextLeftIsThePlainRenderers)
{
    mText.SetPosition(ZEGeoBoundingBox2D(0, 0, 300, 40));
    mText.Render(Id::Idle);
    EXPECT_FALSE(mText.GetTextLeft().empty());
    // With no inset set, the text left must be exactly what the plain renderer reports as not
    // rendered.
    EXPECT_EQ(mText.GetTextLeft(), mText.GetUnrenderedText());
}

TEST_F(PopupTexts, AnOverlapAsTallAsTheFontStillLaysTheTextOut)
{
    // The overlap is 4 pixels more than the font's height, so taking it off plainly would move
    // each line up instead of down. The layout must still come to an end with lines drawn.
    mText.SetLineOverlap(kFontHeight + 4);
    mText.SetDroppedInitialDimensions(130, 20);
    EXPECT_EQ(mText.Render(Id::Idle), 1);
    EXPECT_GT(mText.GetRenderedLineNumber(), 0u);

    // No fonts still counts as success; asking for no picture does not.
    mText.SetFont(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mText.Render(Id::Idle), 1) << "no font: nothing drawn, no failure";
    EXPECT_EQ(mText.Render(Id::None), 0);
}

// The dialogue puts each new sentence into its label: flowing around the portrait or
// not, the label draws it at both frame parities.
TEST_F(PopupTexts, ALabelDrawsItsNewTextWithOrWithoutAnInset)
{
    const struct
    {
        uint32_t width, height;
    } insets[] = {{0, 0}, {130, 40}};
    // Runs the same steps on a new label without an inset and with one.
    for (const auto& inset : insets) {
        ZEWidgetLabel<OWUIRendererPopupScrollText> label;
        label.Create(L"first words", ZEGeoBoundingBox2D(0, 0, 300, 400), 1, 0);
        label.GetRenderer().SetFont(Font(), Font(), Font(), Font());
        label.GetRenderer().SetDroppedInitialDimensions(inset.width, inset.height);
        label.AttachToDisplay(ZEDrawManager::kScreen);
        // Draws the first text at an even and an odd frame, so that neither parity has anything
        // outstanding when the text changes.
        for (uint32_t frame : {0u, 1u}) {
            ASSERT_NE(label.ProbeRefresh(frame), nullptr);
            label.Refresh();
        }
        label.SetText(L"other words");
        // Both parities have to ask for a draw again. If one did not, its frames would go on
        // showing the old words.
        for (uint32_t frame : {2u, 3u}) {
            const ZEUIRefresh* refresh = label.ProbeRefresh(frame);
            ASSERT_NE(refresh, nullptr);
            EXPECT_EQ(refresh->mCode, ZEUIRefreshCode::Draw)
                << "inset " << inset.width << ", frame " << frame;
        }
    }
}

TEST_F(GameRenderers, AKeyRowSplitsAtItsFirstBar)
{
    // Only the first bar splits, so a key may contain bars itself: "Pick up|Page|Up" gives the key
    // "Page|Up". Without a bar the whole text is the command and the key is empty.
    const struct
    {
        const wchar_t* text;
        const wchar_t* command;
        const wchar_t* key;
    } cases[] = {
        {L"Run|R", L"Run", L"R"},
        {L"Run|", L"Run", L""},
        {L"Run", L"Run", L""},
        {L"Pick up|Page|Up", L"Pick up", L"Page|Up"},
    };
    for (const auto& c : cases) {
        std::wstring command;
        std::wstring key;
        OWUIRendererKeyConfigListBox::SplitItem(c.text, command, key);
        EXPECT_EQ(command, c.command);
        EXPECT_EQ(key, c.key);
    }

    OWUIRendererKeyConfigListBox rows;
    rows.AttachHardware(ZEDrawManager::kScreen);
    // The box has room for exactly three rows.
    rows.Setup(mpResourceManager.get(), ZEGeoBoundingBox2D(0, 0, 200, 3 * kFontHeight), kListBar);
    rows.SetFont(Font(), Font(), Font(), false);
    // Rows are added between the start and the end of a refresh. The result tells whether there is
    // room for another row, so the first two give true and the third, which takes the last place,
    // gives false.
    rows.StartListRefresh();
    EXPECT_TRUE(rows.RefreshItem(L"Run|R", 0));
    EXPECT_TRUE(rows.RefreshItem(L"Walk|W", ZEUIRendererListbox::kSelectedRow));
    EXPECT_FALSE(
        rows.RefreshItem(L"Crawl|C", ZEUIRendererListbox::kFocusedRow | ZEUIRendererListbox::kAlternateFonts))
        << "a fourth row would not fit";
    rows.EndListRefresh();
}

}   // namespace
