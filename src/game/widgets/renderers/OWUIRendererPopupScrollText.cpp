#include "game/widgets/renderers/OWUIRendererPopupScrollText.h"

#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <algorithm>
#include <cmath>

void OWUIRendererPopupScrollText::SetDroppedInitialDimensions(uint32_t width, uint32_t height)
{
    mfInsetWidth = static_cast<float>(width);
    mfInsetHeight = static_cast<float>(height);
}

const std::wstring& OWUIRendererPopupScrollText::GetTextLeft() const
{
    return HasInset() ? mTextLeft : GetUnrenderedText();
}

int OWUIRendererPopupScrollText::Render(ZEResourceWidgetID state)
{
    if (!HasInset())
        return ZEUIRendererText::Render(state);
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
    if (ZEWidthOf(mBox) <= 0)
        return 0;
    // Like the plain text path, the layout records nothing as drawn: the label decides when it is probed
    // again, and its next text must then compare as something new to draw.
    InternalRender(*font);
    return 1;
}

void OWUIRendererPopupScrollText::InternalRender(ZEFont& font)
{
    const float overlap = GetLineOverlap();
    // A font no taller than the overlap would give lines of no height.
    const float step = std::max(static_cast<float>(font.GetHeight()) - overlap, 1.0f);
    const float insetLines = std::ceil(mfInsetHeight / step);
    const ZEGeoPoint2D min = mBox.GetMin();
    const ZEGeoPoint2D max = mBox.GetMax();
    const float narrowing = std::min(mfInsetWidth, ZEWidthOf(mBox));

    ZESimpleTextRenderer beside;
    const ZEGeoBoundingBox2D besideBox(min.x, min.y, max.x - narrowing, min.y + overlap + insetLines * step);
    mulRenderedLines = beside.Render(font, mText, besideBox, GetAlignment(), GetLineOverlap(), true);
    mulRenderedCharacters = beside.GetRenderedCharacterNumber();

    ZESimpleTextRenderer below;
    const ZEGeoBoundingBox2D belowBox(min.x, min.y + insetLines * step, max.x, max.y);
    mulRenderedLines +=
        below.Render(font, beside.GetUnrenderedText(), belowBox, GetAlignment(), GetLineOverlap(), true);
    mulRenderedCharacters += below.GetRenderedCharacterNumber();
    mTextLeft = below.GetUnrenderedText();
}
