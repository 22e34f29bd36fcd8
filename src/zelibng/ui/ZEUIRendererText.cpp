#include "zelibng/ui/ZEUIRendererText.h"

#include "zelibng/text/ZEFont.h"

bool ZEUIRendererText::SetFont(ZEFont* disabled, ZEFont* idle, ZEFont* focused, ZEFont* selected)
{
    mpDisabledFont = disabled;
    mpIdleFont = idle;
    mpFocusedFont = focused;
    mpSelectedFont = selected;
    return true;
}

ZEFont* ZEUIRendererText::FontOfState(ZEResourceWidgetID state) const
{
    switch (state) {
    case ZEResourceWidgetID::Disabled: return mpDisabledFont;
    case ZEResourceWidgetID::Focused: return mpFocusedFont;
    case ZEResourceWidgetID::Pushed: return mpSelectedFont;
    default: return mpIdleFont;
    }
}

// What a drawing of the state would show: the state's number plus one when the state has a font of its
// own, 0 when nothing would be drawn.
uint32_t ZEUIRendererText::DrawnValue(ZEResourceWidgetID state) const
{
    const uint32_t number = static_cast<uint32_t>(state);
    if (number > static_cast<uint32_t>(ZEResourceWidgetID::Pushed))
        return 0;
    return FontOfState(state) != nullptr ? number + 1 : 0;
}

uint32_t ZEUIRendererText::GetWillBeRendered(ZEResourceWidgetID state) const
{
    if (mbForceRedraw)
        return kForgottenSurface;
    return DrawnValue(state);
}

int ZEUIRendererText::Render(ZEResourceWidgetID state)
{
    if (mlResource != 0)
        ZEUIRendererShadow::Render(state);
    mLastRenderedState = state;
    if (state == ZEResourceWidgetID::None) {
        SetLastDrawnSurface(0);
        return 0;
    }
    ZEFont* font = FontOfState(state);
    if (font == nullptr) {
        SetLastDrawnSurface(0);
        return 1;
    }
    // The drawing memory keeps what the background step recorded: the label itself decides when it is
    // probed again, and a changed text must then compare as something new to draw.
    Render(font, false);
    return 1;
}

uint16_t ZEUIRendererText::Render(ZEFont* font, bool measuring)
{
    ZESimpleTextRenderer renderer;
    renderer.SetSilentMode(measuring);
    if (ZEWidthOf(mBox) > 0) {
        const uint16_t lines = renderer.Render(*font, mText, mBox, mAlignment, muwLineOverlap, true);
        mUnrenderedText = renderer.GetUnrenderedText();
        return lines;
    }
    const int32_t width = font->GetWidth(mText);
    ZEGeoPoint2D start(0, 0);
    // Only a lone alignment bit places the line; anything else draws it at the surface's origin.
    if (mAlignment.GetBits() == static_cast<uint32_t>(ZETextLayout::Centred))
        start = mBox.GetMin() - ZEGeoVector2D(static_cast<float>(width / 2), 0);
    else if (mAlignment.GetBits() == static_cast<uint32_t>(ZETextLayout::Right))
        start = mBox.GetMin() - ZEGeoVector2D(static_cast<float>(width), 0);
    else if (mAlignment.GetBits() == static_cast<uint32_t>(ZETextLayout::Left))
        start = mBox.GetMin();
    renderer.Render(*font, mText, start, ZETextLayout::Left);
    mUnrenderedText = renderer.GetUnrenderedText();
    return 1;
}

uint32_t ZEUIRendererText::GetNeededHeight()
{
    if (mpIdleFont == nullptr)
        return 0;
    return static_cast<uint32_t>(Render(mpIdleFont, true)) * static_cast<uint32_t>(mpIdleFont->GetHeight());
}
