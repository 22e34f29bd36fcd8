// Draws a list box: the scroll bar and its knob, composed once from six pictures of the widget's resource
// (bar top, middle and bottom; knob top, middle and bottom), and the rows of text in three fonts, with a
// second set of fonts for rows that ask for it.
#pragma once

#include "zelibng/ui/ZEUIRenderer.h"

#include <string>

class ZEFont;

class ZEUIRendererListbox : public ZEUIRenderer
{
public:
    // Bits of an item's second value.
    static constexpr uint32_t kAlignmentBits = 0x0F00;
    static constexpr uint32_t kAlignLeftBits = 0x000;
    static constexpr uint32_t kAlignRightBits = 0x100;
    static constexpr uint32_t kAlignCentreBits = 0x200;
    static constexpr uint32_t kAlignJustifyBits = 0x300;
    static constexpr uint32_t kFontBits = 0x00F0;
    static constexpr uint32_t kSelectedRow = 0x0010;
    static constexpr uint32_t kFocusedRow = 0x0020;
    static constexpr uint32_t kIndentedRow = 0x1000;
    static constexpr uint32_t kAlternateFonts = 0x2000;

    static constexpr uint16_t kIndent = 20;
    // The knob is drawn darkened where its pictures hold the key colour.
    static constexpr uint16_t kKnobShadowColor = 31;
    static constexpr uint16_t kKnobShadowPercent = 20;

    ZEUIRendererListbox() = default;
    ~ZEUIRendererListbox() override;

    // Takes the box and the resource number as they are: the bar's pictures are never used to size it.
    void Setup(ZEResourceManager* manager, const ZEGeoBoundingBox2D& box, int32_t resource);

    bool SetFont(ZEFont* normal, ZEFont* focused, ZEFont* selected, bool alternate);

    void SetKnobParameters(uint16_t first, uint16_t count);
    ZEGeoBoundingBox2D GetKnobPosition() const;
    ZEGeoBoundingBox2D GetScrollbarPosition() const;
    uint16_t GetKnobHeightForOneItem() const;
    uint16_t CalculateNumberOfDisplayableItem() const;
    ZEGeoBoundingBox2D CalculateTextBox(uint16_t row, uint32_t flags) const;
    uint16_t GetItemCount() const { return muwItemCount; }

    bool StartListRefresh();
    bool EndListRefresh();
    // Draws one row; whether the next row still fits wholly in the box.
    bool RefreshItem(const std::wstring& text, uint32_t flags);

    // The scroll bar and the knob; the state is not used.
    int Render(ZEResourceWidgetID state);
    // A list box is always drawn again over its restored background: it remembers no drawing.
    uint32_t GetLastRendered() const { return 0; }
    uint32_t GetLastDrawnSurface() const { return GetLastRendered(); }
    uint32_t GetWillBeRendered(ZEResourceWidgetID) const { return kForgottenSurface; }

protected:
    float BoxHeight() const;
    uint16_t FontHeight() const;
    uint16_t BarWidth() const;
    uint16_t KnobWidth() const;
    uint32_t Picture(uint32_t number) const;
    void ComposeBar(uint16_t height);
    void ComposeKnob(float height);

    ZEFont* mpNormalFont = nullptr;
    ZEFont* mpSelectedFont = nullptr;
    ZEFont* mpFocusedFont = nullptr;
    ZEFont* mpAlternateNormalFont = nullptr;
    ZEFont* mpAlternateSelectedFont = nullptr;
    ZEFont* mpAlternateFocusedFont = nullptr;
    uint32_t mulKnobPicture = kForgottenSurface;
    uint32_t mulBarPicture = kForgottenSurface;
    float mfKnobSize = 1;
    float mfKnobPosition = 0;
    uint16_t muwBuiltKnobHeight = 0;
    int16_t mwRowCounter = 0;
    uint16_t muwItemCount = 0;
    bool mbComposed = false;
};
