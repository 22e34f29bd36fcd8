/*
 * Cuts an item's text into command and key and draws the two side by side in the row named by the
 * running row counter. RefreshItem handles one row per call and advances the counter itself, so
 * rows appear in the order of the calls.
 */
#include "game/widgets/renderers/OWUIRendererKeyConfigListBox.h"

#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

namespace {

constexpr const wchar_t* kCommandTail = L" : ";

}   // namespace

void OWUIRendererKeyConfigListBox::SplitItem(const std::wstring& text, std::wstring& command,
                                             std::wstring& key)
{
    // Only the first bar separates: "Jump|F2|x" gives the command "Jump" and the key "F2|x".
    const size_t bar = text.find(kColumnSeparator);
    if (bar == std::wstring::npos) {
        command = text;
        key.clear();
        return;
    }
    command = text.substr(0, bar);
    key = text.substr(bar + 1);
}

ZEFont* OWUIRendererKeyConfigListBox::FontOfRow(uint32_t flags) const
{
    const bool alternate = (flags & kAlternateFonts) != 0;
    ZEFont* font = nullptr;
    // Selection wins over focus when a row carries both flags.
    if ((flags & kSelectedRow) != 0)
        font = alternate ? mpAlternateSelectedFont : mpSelectedFont;
    else if ((flags & kFocusedRow) != 0)
        font = alternate ? mpAlternateFocusedFont : mpFocusedFont;
    else
        font = alternate ? mpAlternateNormalFont : mpNormalFont;
    // A missing special font falls back to the normal one, which may be null too; RefreshItem then
    // draws no text but still counts the row.
    return font != nullptr ? font : mpNormalFont;
}

bool OWUIRendererKeyConfigListBox::RefreshItem(const std::wstring& text, uint32_t flags)
{
    const ZEGeoBoundingBox2D row = CalculateTextBox(static_cast<uint16_t>(mwRowCounter), flags);
    const ZEGeoPoint2D min = row.GetMin();
    const ZEGeoPoint2D max = row.GetMax();
    // A row from 10 to 210 is split at 10 + 200 * 0.7 = 150.
    const float split = min.x + ZEWidthOf(row) * kCommandColumnShare;
    const ZEGeoBoundingBox2D commandBox(min.x, min.y, split, max.y);
    const ZEGeoBoundingBox2D keyBox(split, min.y, max.x, max.y);

    std::wstring command;
    std::wstring key;
    SplitItem(text, command, key);
    if (ZEFont* font = FontOfRow(flags); font != nullptr) {
        ZESimpleTextRenderer renderer;
        renderer.Render(*font, command + kCommandTail, commandBox, ZETextLayout::Left, 0, true);
        if (!key.empty())
            renderer.Render(*font, key, keyBox, ZETextLayout::Centred, 0, true);
    }
    ++mwRowCounter;
    // The counter has already moved on, so this is the box of the following row, worked out with
    // the flags of the row just drawn.
    return mBox.IsInside(CalculateTextBox(static_cast<uint16_t>(mwRowCounter), flags));
}
