/*
 * Lays out one line of text around the caret inside a text box that travels with the field. Render
 * draws the state's picture first, then the line, then either the caret or the information text.
 * AttachToInputFieldText must come before that, as text and fonts are taken there. Shift serves
 * both GetShownLine and Render, so that the cut text and the caret agree.
 */
#include "zelibng/ui/ZEUIRendererInputField.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"
#include "zelibng/ui/ZEUIInputFieldText.h"

#include <algorithm>

void ZEUIRendererInputField::AttachHardware(uint32_t surface)
{
    ZEUIRendererShadow::AttachHardware(surface);
}

void ZEUIRendererInputField::SetPosition(const ZEGeoBoundingBox2D& box)
{
    // Offset and size are read before the base call replaces mBox; afterwards the old corner, and
    // with it the relative place of the text box, would be lost.
    const ZEGeoVector2D offset = mTextBox.GetMin() - mBox.GetMin();
    const ZEGeoVector2D size = mTextBox.GetMax() - mTextBox.GetMin();
    const bool hadTextBox = mTextBox.IsSomewhere();
    ZEUIRendererShadow::SetPosition(box);
    if (!hadTextBox)
        return;
    // A move that leaves the text box outside the field keeps it where it was.
    SetTextFieldBox(ZEGeoBoundingBox2D(ZEGeoPoint2D(offset.x, offset.y),
                                       ZEGeoPoint2D(offset.x + size.x, offset.y + size.y)));
}

// The text object is not owned and must outlive its use here. Null detaches it, after which Render
// ends after the picture.
void ZEUIRendererInputField::AttachToInputFieldText(ZEUIInputFieldText* text)
{
    mpText = text;
    mpFont = text != nullptr ? text->GetFont() : nullptr;
    mpDisabledFont = text != nullptr ? text->GetDisabledFont() : nullptr;
}

bool ZEUIRendererInputField::SetTextFieldBox(const ZEGeoBoundingBox2D& box)
{
    const ZEGeoVector2D corner(mBox.GetMin().x, mBox.GetMin().y);
    // With the field at (100, 50), a box of (4, 2) to (96, 18) becomes (104, 52) to (196, 68). A
    // refused box leaves the former one in place.
    const ZEGeoBoundingBox2D moved = box + corner;
    if (!mBox.IsInside(moved)) {
        ZEError(false, __FILE__, __LINE__,
                "Unable to set the new text field box : the relative given box is not inside the widget "
                "bounding box");
        return false;
    }
    mTextBox = moved;
    return true;
}

int32_t ZEUIRendererInputField::Shift(int32_t caret, float width) const
{
    // Caret and width share one unit, counted from the start of the text. With a width of 200, a
    // caret at 250 gives -50 and one at 80 gives 0.
    if (static_cast<float>(caret) >= width)
        return static_cast<int32_t>(width - static_cast<float>(caret));
    return 0;
}

bool ZEUIRendererInputField::IsInformationShown() const
{
    return mbShowInformationText && !mwsInformationText.empty() && mpText != nullptr &&
           !mpText->IsCaretShown();
}

float ZEUIRendererInputField::GetLineWidth() const
{
    const float width = ZEWidthOf(mTextBox);
    ZEFont* font = LineFont();
    if (!IsInformationShown() || font == nullptr)
        return width;
    // A long name would otherwise run on under the information text, and neither could be read.
    const float left = width - static_cast<float>(font->GetWidth(mwsInformationText)) - kInformationGap;
    // A box of 200 with an information text of 60 leaves 132; a text wider than the box leaves 0
    // instead of a negative width.
    return std::max(left, 0.0f);
}

std::wstring ZEUIRendererInputField::GetShownLine() const
{
    if (mpText == nullptr)
        return std::wstring();
    const float width = GetLineWidth();
    const int32_t caret = mpText->GetCaretPosition();
    const int32_t shift = Shift(caret, width);
    const int32_t before = caret + shift;
    // With a width of 200, a caret at 80 asks for 80 before and 120 after it; a caret at 250 is
    // shifted to 200 and leaves 0 after it.
    const int32_t after = static_cast<int32_t>(width) - caret - shift;
    return mpText->GetTextFromCaret(ZEUIInputFieldText::Side::BeforeCaret, static_cast<uint32_t>(before)) +
           mpText->GetTextFromCaret(ZEUIInputFieldText::Side::AfterCaret,
                                    static_cast<uint32_t>(std::max(after, 0)));
}

bool ZEUIRendererInputField::DrawCaret(const ZEGeoPoint2D& corner)
{
    uint32_t caret = 0;
    if (!GetSurface(ZEResourceWidgetID::Caret, caret) || caret == 0 || mpDrawManager == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the input field renderer");
        return false;
    }
    const ZEGeoPoint2D min = corner + mCaretOffset;
    const ZEGeoBoundingBox2D box(min.x, min.y, min.x + mpDrawManager->GetWidth(caret),
                                 min.y + mpDrawManager->GetHeight(caret));
    mpDrawManager->BlitAlphaKeying(caret, nullptr, mulTargetSurface, &box, kCaretShadowColor,
                                   kCaretShadowPercent, ZEBlit::Transparent);
    return true;
}

int ZEUIRendererInputField::Render(ZEResourceWidgetID state)
{
    ZEFont* font = LineFont();
    if (ZEUIRendererShadow::Render(state) == 0 || !mbEnabled || mpText == nullptr || font == nullptr)
        return 0;
    // A text box 30 high and a base line of 18 start the text 6 below the top. The caret does not
    // get this offset.
    const float lineOffset = (ZEHeightOf(mTextBox) - static_cast<float>(font->GetBaseLine())) * 0.5f;
    const int32_t caret = mpText->GetCaretPosition();
    const int32_t before = caret + Shift(caret, GetLineWidth());
    const ZEGeoPoint2D textCorner = mTextBox.GetMin();
    ZESimpleTextRenderer renderer;
    renderer.Render(*font, GetShownLine(), ZEGeoPoint2D(textCorner.x, textCorner.y + lineOffset),
                    ZETextLayout::Left);
    if (!mpText->IsCaretShown()) {
        if (IsInformationShown())
            renderer.Render(*font, mwsInformationText,
                            ZEGeoPoint2D(mTextBox.GetMax().x, textCorner.y + lineOffset),
                            ZETextLayout::Right);
        return 1;
    }
    // The information text is off while the caret shows, so the shift behind this distance came
    // from the full text box, as in GetShownLine.
    return DrawCaret(ZEGeoPoint2D(textCorner.x + static_cast<float>(before), textCorner.y)) ? 1 : 0;
}
