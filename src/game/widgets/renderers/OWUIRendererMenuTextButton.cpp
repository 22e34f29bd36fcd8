/*
 * Lets the shadow renderer draw the button picture first and then writes the label over it. Until
 * a font has been set, the button shows its picture alone, and that still counts as drawn.
 */
#include "game/widgets/renderers/OWUIRendererMenuTextButton.h"

#include "game/menus/OWMenuScreen.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

namespace {

constexpr const char* kEnabledFontName = "MenuButtonEnabled";
constexpr const char* kDisabledFontName = "MenuButtonDisabled";

}   // namespace

void OWUIRendererMenuTextButton::Initialize(OWMenuScreen* screen)
{
    if (screen == nullptr)
        return;
    mpEnabledFont = screen->GetFont(kEnabledFontName);
    mpDisabledFont = screen->GetFont(kDisabledFontName);
}

int OWUIRendererMenuTextButton::Render(ZEResourceWidgetID state)
{
    if (ZEUIRendererShadow::Render(state) == 0)
        return 0;
    ZEFont* font = state == ZEResourceWidgetID::Disabled ? mpDisabledFont : mpEnabledFont;
    if (font == nullptr || mText.empty())
        return 1;
    const float fontHeight = static_cast<float>(font->GetHeight());
    const ZEGeoPoint2D corner = mBox.GetMin();
    // A font 20 high in a box 50 high starts 15 below the box's top. A font taller than the box
    // gives a negative offset, so the text sticks out equally above and below.
    const float top = corner.y + (ZEHeightOf(mBox) - fontHeight) / 2;
    const ZEGeoBoundingBox2D textBox(corner.x, top, mBox.GetMax().x, top + fontHeight);
    ZESimpleTextRenderer renderer;
    renderer.Render(*font, mText, textBox, ZETextLayout::Centred, 0, true);
    return 1;
}
