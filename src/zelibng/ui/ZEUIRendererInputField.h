// Draws an input field: the picture of its state, the part of the text that fits in the text box around
// the caret, and the caret itself (picture 5 of the field's resource). While the caret is hidden it may
// also show an information text against the right end of the text box, which the owner sets directly;
// the line then stops short of it.
#pragma once

#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/ui/ZEUIRendererShadow.h"

#include <string>

class ZEFont;
class ZEUIInputFieldText;

class ZEUIRendererInputField : public ZEUIRendererShadow
{
public:
    // The caret darkens the text beneath where its picture holds the key colour.
    static constexpr uint16_t kCaretShadowColor = 31;
    static constexpr uint16_t kCaretShadowPercent = 65;

    void AttachHardware(uint32_t surface) override;
    void SetPosition(const ZEGeoBoundingBox2D& box) override;
    // Placing the field at a point gives it a box of no size there, which the resource then sizes.
    void SetPosition(const ZEGeoPoint2D& point) override { SetPosition(ZEGeoBoundingBox2D(point)); }

    void AttachToInputFieldText(ZEUIInputFieldText* text);
    // The box is relative to the renderer's top-left corner and must lie inside the renderer's box.
    bool SetTextFieldBox(const ZEGeoBoundingBox2D& box);
    const ZEGeoBoundingBox2D& GetTextFieldBox() const { return mTextBox; }

    void SetEnabled(bool enabled) { mbEnabled = enabled; }
    void SetCaretOffset(const ZEGeoVector2D& offset) { mCaretOffset = offset; }

    int Render(ZEResourceWidgetID state);
    // The part of the text that the line shows: what fits around the caret, and, while the information
    // text shows, only what fits to the left of it.
    std::wstring GetShownLine() const;

    std::wstring mwsInformationText;
    bool mbShowInformationText = false;

protected:
    // The line's font for the current enabled state and the text's shift left so that the caret stays
    // inside the text box.
    ZEFont* LineFont() const { return mbEnabled ? mpFont : mpDisabledFont; }
    int32_t Shift(int32_t caret, float width) const;
    bool IsInformationShown() const;
    // The width that the line may fill: the text box, less the information text while it shows.
    float GetLineWidth() const;
    // Draws the caret with its top-left corner at the point; false when it has no picture.
    bool DrawCaret(const ZEGeoPoint2D& corner);

    ZEFont* mpFont = nullptr;
    ZEFont* mpDisabledFont = nullptr;
    ZEUIInputFieldText* mpText = nullptr;
    ZEGeoBoundingBox2D mTextBox;
    bool mbEnabled = true;
    ZEGeoVector2D mCaretOffset{0, 0};

    // The blank kept between the end of a shown line and the information text.
    static constexpr float kInformationGap = 8.0f;
};
