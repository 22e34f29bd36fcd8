// A text of the running level in a scroll over the game view, with a picture in its top right corner
// when the text has one, page after page until the text is used up. Scripts and sequences show the
// level's popup texts by number; any other text can be shown the same way.
#pragma once

#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/renderers/OWUIRendererPopupScrollText.h"
#include "zelibng/text/ZESimpleTextRenderer.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <cstdint>
#include <string>
#include <vector>

class OWMenuScreen;
class OWSequenceElement;
class ZEFont;
class ZEWidget;
struct ZEUIEvent;

class OWMenuPopupScroll : public OWMenuWindowFocus
{
public:
    static constexpr uint32_t kNoFrame = 0xFFFFFFFF;

    OWMenuPopupScroll(OWMenuScreen* screen, const std::wstring& text, uint32_t pictureIndex,
                      const std::string& fontName, ZETextLayoutFlags alignment);
    OWMenuPopupScroll(OWMenuScreen* screen, uint32_t id, const std::string& fontName,
                      ZETextLayoutFlags alignment);
    OWMenuPopupScroll(OWMenuScreen* screen, const std::wstring& text, const std::string& fontName,
                      ZETextLayoutFlags alignment);
    ~OWMenuPopupScroll() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;
    const std::wstring& GetTextLeft() const { return mwsTextLeft; }
    bool HasTextLeft() const { return !mwsTextLeft.empty(); }
    int32_t GetPictureResource() const { return mlPictureResource; }

    // Forgets the last popup's tick: a mission starts, or a saved game was loaded.
    static void Initialize();
    // No popup has been shown in this world tick yet, so the game view must be recoloured.
    static bool NeededBkgndColorization();
    static std::wstring GetText(uint32_t id);
    static int32_t GetPicture(uint32_t index);
    static int32_t GetDefaultPicture();

    static void Display(uint32_t id);
    static void Display(const std::vector<uint32_t>& ids);
    // Shows the text the element names and then marks it done.
    static void Display(OWSequenceElement* element);
    static void Display(const std::wstring& text, const std::string& fontName, ZETextLayoutFlags alignment);
    static void DisplaySingle(OWMenuScreen* screen, uint32_t id, const std::string& fontName,
                              ZETextLayoutFlags alignment);
    static void DisplaySingle(OWMenuScreen* screen, const std::wstring& text, const std::string& fontName,
                              ZETextLayoutFlags alignment);
    static void DisplayAll();

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    // The level engine's tick at the end of the last popup; kNoFrame before the first.
    static uint32_t ulLastFrame;

    OWWidgetMenuButton mOKButton;
    ZEWidgetLabel<OWUIRendererPopupScrollText> mTextLabel;
    ZEWidgetPicture<ZEUIRendererBitmap> mPicture;

private:
    OWMenuPopupScroll(OWMenuScreen* screen, const std::string& fontName, ZETextLayoutFlags alignment);
    static void DisplayPages(OWMenuScreen* screen, const std::wstring& text, const uint32_t* pictureIndex,
                             const std::string& fontName, ZETextLayoutFlags alignment);

    ZEFont* mpFont;
    std::wstring mwsText;
    std::wstring mwsTextLeft;
    int32_t mlPictureResource = 0;
    ZETextLayoutFlags mAlignment;
};
