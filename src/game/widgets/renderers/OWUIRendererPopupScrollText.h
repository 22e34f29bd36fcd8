// Draws the text of a popup around a picture set into its top right corner: the lines beside the inset
// are narrowed by its width, those below it run the full width, and what does not fit is kept for the
// next page.
#pragma once

#include "zelibng/ui/ZEUIRendererText.h"

#include <string>

class OWUIRendererPopupScrollText : public ZEUIRendererText
{
public:
    void SetDroppedInitialDimensions(uint32_t width, uint32_t height);
    float GetInsetWidth() const { return mfInsetWidth; }
    float GetInsetHeight() const { return mfInsetHeight; }

    int Render(ZEResourceWidgetID state);

    // With no inset this is the plain text renderer's text left over.
    const std::wstring& GetTextLeft() const;
    uint32_t GetRenderedCharacterNumber() const { return mulRenderedCharacters; }
    uint32_t GetRenderedLineNumber() const { return mulRenderedLines; }

private:
    bool HasInset() const { return mfInsetWidth != 0 || mfInsetHeight != 0; }
    void InternalRender(ZEFont& font);

    float mfInsetWidth = 0;
    float mfInsetHeight = 0;
    std::wstring mTextLeft;
    uint32_t mulRenderedCharacters = 0;
    uint32_t mulRenderedLines = 0;
};
