// Draws the rows of the key-configuration list in two columns: the command's name on the left and the
// name of its key centred on the right. An item's text holds both, split at its first "|".
#pragma once

#include "zelibng/ui/ZEUIRendererListbox.h"

#include <string>

class OWUIRendererKeyConfigListBox : public ZEUIRendererListbox
{
public:
    static constexpr wchar_t kColumnSeparator = L'|';
    static constexpr float kCommandColumnShare = 0.7f;

    // Draws the next row; whether the row after it still fits wholly in the box.
    bool RefreshItem(const std::wstring& text, uint32_t flags);

    // The command name and the key name of an item's text; the key is empty without a bar.
    static void SplitItem(const std::wstring& text, std::wstring& command, std::wstring& key);

private:
    ZEFont* FontOfRow(uint32_t flags) const;
};
