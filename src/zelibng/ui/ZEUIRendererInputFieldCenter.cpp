/*
 * Draws the whole text before the caret and as much after it as the box width leaves, centred as
 * one line.
 */
#include "zelibng/ui/ZEUIRendererInputFieldCenter.h"

#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"
#include "zelibng/ui/ZEUIInputFieldText.h"

#include <algorithm>

int ZEUIRendererInputFieldCenter::Render(ZEResourceWidgetID state)
{
    ZEFont* font = LineFont();
    if (ZEUIRendererShadow::Render(state) == 0 || !mbEnabled || mpText == nullptr || font == nullptr)
        return 0;
    const int32_t caret = mpText->GetCaretPosition();
    // A box 200 wide with the caret at 80 leaves 120 for the text after it; a caret beyond the
    // width leaves nothing.
    const int32_t after = static_cast<int32_t>(ZEWidthOf(mTextBox)) - caret;
    const std::wstring line =
        mpText->GetTextFromCaret(ZEUIInputFieldText::Side::BeforeCaret, static_cast<uint32_t>(caret)) +
        mpText->GetTextFromCaret(ZEUIInputFieldText::Side::AfterCaret,
                                 static_cast<uint32_t>(std::max(after, 0)));
    const int32_t width = font->GetWidth(line);
    const ZEGeoPoint2D start(mTextBox.GetCenter().x - static_cast<float>(width / 2), mTextBox.GetMin().y);
    ZESimpleTextRenderer renderer;
    renderer.Render(*font, line, start, ZETextLayout::Left);
    if (!mpText->IsCaretShown())
        return 1;
    // The line begins with all the text before the caret, so the caret's distance counts from the
    // line's start.
    return DrawCaret(ZEGeoPoint2D(start.x + static_cast<float>(caret), start.y)) ? 1 : 0;
}
