/*
 * Draws the rows of a list box and its scrollbar by separate paths. StartListRefresh resets a row
 * counter and each RefreshItem draws at that row and moves the counter on, while Render draws only
 * the bar and the knob. Both are composed on surfaces of their own at the first Render that has a
 * draw manager; until then their widths read 0 and the rows run across the full box. The fonts and
 * SetKnobParameters feed the geometry, so they have to be set before rows and knob are placed.
 */
#include "zelibng/ui/ZEUIRendererListbox.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

namespace {

// The pictures of a list box resource.
constexpr uint32_t kBarTop = 0;
constexpr uint32_t kBarMiddle = 1;
constexpr uint32_t kBarBottom = 2;
constexpr uint32_t kKnobTop = 3;
constexpr uint32_t kKnobMiddle = 4;
constexpr uint32_t kKnobBottom = 5;

// The knob runs one pixel inside the bar at either end.
constexpr float kKnobMargin = 1;

}   // namespace

ZEUIRendererListbox::~ZEUIRendererListbox()
{
    ZEDrawManager* drawManager = mpDrawManager != nullptr ? mpDrawManager : ZEDrawManager::mpDrawManager;
    if (drawManager == nullptr)
        return;
    if (mulKnobPicture != kForgottenSurface)
        drawManager->DeleteSurface(mulKnobPicture);
    if (mulBarPicture != kForgottenSurface)
        drawManager->DeleteSurface(mulBarPicture);
}

void ZEUIRendererListbox::Setup(ZEResourceManager* manager, const ZEGeoBoundingBox2D& box, int32_t resource)
{
    mpResourceManager = manager;
    SetPosition(box);
    // The number is stored directly, not through SetResource, so a box given with a width keeps
    // its size instead of taking that of a picture.
    mlResource = resource;
}

namespace {

uint32_t HeightOf(const ZEFont* font)
{
    return font != nullptr ? font->GetHeight() : 0;
}

}   // namespace

// The fonts are stored before the check, so they stay in place even when the result is false.
// Heights must agree because rows are spaced by the normal font alone. A null font counts as
// height 0: three nulls pass, one null among real fonts does not. The alternate set is compared
// with the normal one, which must therefore be set first.
bool ZEUIRendererListbox::SetFont(ZEFont* normal, ZEFont* focused, ZEFont* selected, bool alternate)
{
    if (!alternate) {
        mpNormalFont = normal;
        mpFocusedFont = focused;
        mpSelectedFont = selected;
        if (HeightOf(normal) != HeightOf(focused) || HeightOf(normal) != HeightOf(selected)) {
            ZEError(false, __FILE__, __LINE__, "Inconsistency in font.");
            return false;
        }
        return true;
    }
    mpAlternateNormalFont = normal;
    mpAlternateFocusedFont = focused;
    mpAlternateSelectedFont = selected;
    if (HeightOf(mpNormalFont) != HeightOf(normal) || HeightOf(mpFocusedFont) != HeightOf(focused) ||
        HeightOf(mpSelectedFont) != HeightOf(selected)) {
        ZEError(false, __FILE__, __LINE__, "Inconsistency in alternate font.");
        return false;
    }
    return true;
}

float ZEUIRendererListbox::BoxHeight() const
{
    return ZEHeightOf(mBox);
}

uint16_t ZEUIRendererListbox::FontHeight() const
{
    return mpNormalFont != nullptr ? static_cast<uint16_t>(mpNormalFont->GetHeight()) : 0;
}

uint16_t ZEUIRendererListbox::BarWidth() const
{
    if (mulBarPicture == kForgottenSurface || mpDrawManager == nullptr)
        return 0;
    return mpDrawManager->GetWidth(mulBarPicture);
}

uint16_t ZEUIRendererListbox::KnobWidth() const
{
    if (mulKnobPicture == kForgottenSurface || mpDrawManager == nullptr)
        return 0;
    return mpDrawManager->GetWidth(mulKnobPicture);
}

uint16_t ZEUIRendererListbox::CalculateNumberOfDisplayableItem() const
{
    const uint16_t height = FontHeight();
    if (height == 0)
        return 0;
    // Only whole rows count: a box 205 high with a font of 20 gives 10.
    return static_cast<uint16_t>(BoxHeight() / height);
}

void ZEUIRendererListbox::SetKnobParameters(uint16_t first, uint16_t count)
{
    muwItemCount = count;
    const uint16_t rows = CalculateNumberOfDisplayableItem();
    // A list shorter than the box gets a knob over the whole run. The test for 0 items also guards
    // the divisions below when there are no rows either.
    if (count == 0 || count < rows) {
        mfKnobSize = 1;
        mfKnobPosition = 0;
        return;
    }
    // With 10 rows, 40 items and item 20 on top, the size is 0.25 and the position 0.5 of the run.
    mfKnobSize = static_cast<float>(rows) / count;
    mfKnobPosition = static_cast<float>(first) / count;
}

ZEGeoBoundingBox2D ZEUIRendererListbox::GetKnobPosition() const
{
    const ZEGeoPoint2D min = mBox.GetMin();
    const ZEGeoPoint2D max = mBox.GetMax();
    const float run = BoxHeight() - 2 * kKnobMargin;
    const float right = max.x - kKnobMargin;
    // A box 202 high has a run of 200; position 0.5 and size 0.25 put the knob from 101 to 151
    // below the box's top.
    return ZEGeoBoundingBox2D(right - KnobWidth(), min.y + kKnobMargin + run * mfKnobPosition, right,
                              min.y + kKnobMargin + run * (mfKnobPosition + mfKnobSize));
}

ZEGeoBoundingBox2D ZEUIRendererListbox::GetScrollbarPosition() const
{
    if (mulBarPicture == kForgottenSurface)
        return ZEGeoBoundingBox2D(ZEGeoPoint2D(0, 0));
    const ZEGeoPoint2D min = mBox.GetMin();
    const ZEGeoPoint2D max = mBox.GetMax();
    return ZEGeoBoundingBox2D(max.x - BarWidth(), min.y, max.x, max.y);
}

uint16_t ZEUIRendererListbox::GetKnobHeightForOneItem() const
{
    if (muwItemCount == 0)
        return 0;
    // A box 202 high with 40 items gives 5 pixels per item. The fraction is dropped, so more than
    // 200 items in that box give 0, and a caller that divides by the result has to allow for it.
    return static_cast<uint16_t>((BoxHeight() - 2 * kKnobMargin) / muwItemCount);
}

ZEGeoBoundingBox2D ZEUIRendererListbox::CalculateTextBox(uint16_t row, uint32_t flags) const
{
    const ZEGeoPoint2D min = mBox.GetMin();
    const ZEGeoPoint2D max = mBox.GetMax();
    const float height = FontHeight();
    const float left = min.x + ((flags & kIndentedRow) != 0 ? kIndent : 0);
    // Rows count from 0: with a font of 20, row 2 spans 40 to 60 below the top. The right edge
    // stops at the bar.
    return ZEGeoBoundingBox2D(left, min.y + row * height, max.x - BarWidth(), min.y + (row + 1) * height);
}

bool ZEUIRendererListbox::StartListRefresh()
{
    mwRowCounter = 0;
    return true;
}

bool ZEUIRendererListbox::EndListRefresh()
{
    mwRowCounter = 0;
    return true;
}

bool ZEUIRendererListbox::RefreshItem(const std::wstring& text, uint32_t flags)
{
    const ZEGeoBoundingBox2D textBox = CalculateTextBox(static_cast<uint16_t>(mwRowCounter), flags);
    ZETextLayout alignment = ZETextLayout::Centred;
    switch (flags & kAlignmentBits) {
    case kAlignLeftBits: alignment = ZETextLayout::Left; break;
    case kAlignRightBits: alignment = ZETextLayout::Right; break;
    case kAlignJustifyBits: alignment = ZETextLayout::Justified; break;
    default: alignment = ZETextLayout::Centred; break;
    }
    const bool alternate = (flags & kAlternateFonts) != 0;
    ZEFont* font = nullptr;
    switch (flags & kFontBits) {
    case 0: font = alternate ? mpAlternateNormalFont : mpNormalFont; break;
    case kSelectedRow: font = alternate ? mpAlternateSelectedFont : mpSelectedFont; break;
    case kFocusedRow: font = alternate ? mpAlternateFocusedFont : mpFocusedFont; break;
    default: break;   // no font: the row stays empty but still counts
    }
    if (font != nullptr) {
        ZESimpleTextRenderer renderer;
        renderer.Render(*font, text, textBox, alignment, 0, true);
    }
    ++mwRowCounter;
    // The counter already points at the next row, so the result says whether another item still
    // fits. In a box 205 high with rows of 20, the tenth item returns false, because the next row
    // would span 200 to 220.
    return mBox.IsInside(CalculateTextBox(static_cast<uint16_t>(mwRowCounter), flags));
}

uint32_t ZEUIRendererListbox::Picture(uint32_t number) const
{
    uint32_t surface = 0;
    if (mpResourceManager == nullptr || !mpResourceManager->GetSurfaceForResource(
                                            mlResource, static_cast<ZEResourceWidgetID>(number), surface))
        return 0;
    return surface;
}

void ZEUIRendererListbox::ComposeBar(uint16_t height)
{
    const uint32_t top = Picture(kBarTop);
    const uint32_t middle = Picture(kBarMiddle);
    const uint32_t bottom = Picture(kBarBottom);
    mulBarPicture = mpDrawManager->CreateSurface(mpDrawManager->GetWidth(top), height, 0, false);
    const float topHeight = mpDrawManager->GetHeight(top);
    const float middleHeight = mpDrawManager->GetHeight(middle);
    const float bottomHeight = mpDrawManager->GetHeight(bottom);
    const float width = mpDrawManager->GetWidth(bottom);
    const float boxHeight = BoxHeight();
    const ZEGeoBoundingBox2D topBox(0, 0, mpDrawManager->GetWidth(top), topHeight);
    mpDrawManager->Blit(top, nullptr, mulBarPicture, &topBox, ZEBlitFlags());
    // A middle picture of no height would never reach the bottom.
    if (middleHeight > 0) {
        // The last tile may run into the bottom cap's place, so the cap is drawn afterwards. At a
        // height of 100 with caps of 10 and tiles of 30, the tiles start at 10, 40 and 70, and the
        // last one reaches 100.
        for (float y = topHeight; y < boxHeight - bottomHeight; y += middleHeight) {
            const ZEGeoBoundingBox2D box(0, y, width, y + middleHeight);
            mpDrawManager->Blit(middle, nullptr, mulBarPicture, &box, ZEBlitFlags());
        }
    }
    const ZEGeoBoundingBox2D bottomBox(0, boxHeight - bottomHeight, width, boxHeight);
    mpDrawManager->Blit(bottom, nullptr, mulBarPicture, &bottomBox, ZEBlitFlags());
}

void ZEUIRendererListbox::ComposeKnob(float height)
{
    const uint32_t top = Picture(kKnobTop);
    const uint32_t middle = Picture(kKnobMiddle);
    const uint32_t bottom = Picture(kKnobBottom);
    muwBuiltKnobHeight = static_cast<uint16_t>(height);
    const float topHeight = mpDrawManager->GetHeight(top);
    const float bottomHeight = mpDrawManager->GetHeight(bottom);
    const float width = mpDrawManager->GetWidth(bottom);
    const ZEGeoBoundingBox2D topBox(0, 0, mpDrawManager->GetWidth(top), topHeight);
    mpDrawManager->Blit(top, nullptr, mulKnobPicture, &topBox, ZEBlitFlags());
    const ZEGeoBoundingBox2D bottomBox(0, height - bottomHeight, width, height);
    mpDrawManager->Blit(bottom, nullptr, mulKnobPicture, &bottomBox, ZEBlitFlags());
    // The middle is a single blit into the gap between the caps: a knob of 50 with caps of 6 gets
    // it from 6 to 44.
    const ZEGeoBoundingBox2D middleBox(0, topHeight, width, height - bottomHeight);
    mpDrawManager->Blit(middle, nullptr, mulKnobPicture, &middleBox, ZEBlitFlags());
}

int ZEUIRendererListbox::Render(ZEResourceWidgetID)
{
    if (mpDrawManager == nullptr)
        return 1;
    const uint16_t height = static_cast<uint16_t>(BoxHeight());
    // Composed once, even when the draw manager could not give a surface, so that nothing leaks.
    if (!mbComposed) {
        mbComposed = true;
        mulKnobPicture =
            mpDrawManager->CreateSurface(mpDrawManager->GetWidth(Picture(kKnobTop)), height, 0, false);
        // The full height is only a starting value: the knob is at least two pixels shorter, so
        // the comparison below composes it in this first pass.
        muwBuiltKnobHeight = height;
        ComposeBar(height);
    }
    const ZEGeoPoint2D min = mBox.GetMin();
    const ZEGeoPoint2D max = mBox.GetMax();
    const ZEGeoBoundingBox2D barBox(max.x - BarWidth(), min.y, max.x, max.y);
    mpDrawManager->Blit(mulBarPicture, nullptr, mulTargetSurface, &barBox, ZEBlit::Transparent);

    // Asked for only after the composing above, since the knob's width reads 0 before that.
    const ZEGeoBoundingBox2D knobBox = GetKnobPosition();
    const float knobHeight = ZEHeightOf(knobBox);
    if (knobHeight != static_cast<float>(muwBuiltKnobHeight))
        ComposeKnob(knobHeight);
    // The knob surface is as high as the box was when composed and may still hold the lower part
    // of a taller knob, so only the current height is copied.
    const ZEGeoBoundingBox2D knobPart(0, 0, KnobWidth(), knobHeight);
    mpDrawManager->BlitAlphaKeying(mulKnobPicture, &knobPart, mulTargetSurface, &knobBox, kKnobShadowColor,
                                   kKnobShadowPercent, ZEBlit::Transparent);
    return 1;
}
