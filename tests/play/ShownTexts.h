// What the menu in front of the player reads at this moment: the texts of its windows' widgets, window by
// window from the back; outside menus, those of the game's own interface.
#pragma once

#include "game/loop/OWGame.h"
#include "game/menus/OWMenuScreen.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEWidget.h"

#include <algorithm>
#include <string>
#include <vector>

inline std::vector<std::wstring> ShownTexts()
{
    std::vector<std::wstring> texts;
    const ZEUI* ui = OWMenuScreen::GetLooping() != nullptr ? &OWMenuScreen::GetLooping()->GetUI()
                     : OWGame::mpInstance != nullptr       ? OWGame::mpInstance->mpUI.get()
                                                           : nullptr;
    if (ui == nullptr)
        return texts;
    for (const ZEFrameWnd* window : ui->GetWindows())
        for (const ZEWidget* widget : window->GetWidgets())
            if (!widget->mwsText.empty())
                texts.push_back(widget->mwsText);
    return texts;
}

inline bool Reads(const std::vector<std::wstring>& texts, const std::wstring& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
