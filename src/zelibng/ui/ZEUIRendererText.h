// Draws a widget as its text, in one font per state, over an optional shadowed picture. Labels use it.
#pragma once

#include "zelibng/text/ZESimpleTextRenderer.h"
#include "zelibng/ui/ZEUIRendererShadow.h"

#include <string>

class ZEFont;

class ZEUIRendererText : public ZEUIRendererShadow
{
public:
    int Render(ZEResourceWidgetID state);
    // Lays the text out with the font, drawing it unless only measuring; the number of lines.
    uint16_t Render(ZEFont* font, bool measuring);
    uint32_t GetWillBeRendered(ZEResourceWidgetID state) const;

    // The fonts come in state order: disabled, idle, focused, selected.
    bool SetFont(ZEFont* disabled, ZEFont* idle, ZEFont* focused, ZEFont* selected);
    void SetAlignment(ZETextLayoutFlags flags) { mAlignment = flags; }
    ZETextLayoutFlags GetAlignment() const { return mAlignment; }
    void SetLineOverlap(uint16_t pixels) { muwLineOverlap = pixels; }
    void SetForceRedraw(bool force) { mbForceRedraw = force; }
    bool GetForceRedraw() const { return mbForceRedraw; }

    uint16_t GetLineOverlap() const { return muwLineOverlap; }

    const std::wstring& GetUnrenderedText() const { return mUnrenderedText; }
    uint32_t GetNeededHeight();

protected:
    ZEFont* FontOfState(ZEResourceWidgetID state) const;
    uint32_t DrawnValue(ZEResourceWidgetID state) const;

private:
    ZEFont* mpIdleFont = nullptr;
    ZEFont* mpDisabledFont = nullptr;
    ZEFont* mpFocusedFont = nullptr;
    ZEFont* mpSelectedFont = nullptr;
    ZETextLayoutFlags mAlignment = ZETextLayout::Centred;
    uint16_t muwLineOverlap = 0;   // pixels taken off each line advance when the text wraps
    std::wstring mUnrenderedText;
    bool mbForceRedraw = false;
};
