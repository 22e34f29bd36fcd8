// A menu window that can be used with the keyboard: its focus manager walks its buttons and input
// widgets, and left Alt with Return or G switches full screen or the input grab in any such menu. A
// full restore takes the highlight and the keyboard off every widget.
#pragma once

#include "game/menus/OWFocusManager.h"
#include "game/menus/OWMenuWindow.h"
#include "game/widgets/OWWidgetMenuButton.h"

#include <initializer_list>

class OWMenuWindowFocus : public OWMenuWindow
{
public:
    OWMenuWindowFocus(OWMenuWindow* parent, OWMenuScreen* screen, int backgroundResource,
                      OWFocusManager::GroupOrientation orientation, bool capture);
    OWMenuWindowFocus(OWMenuWindow* parent, OWMenuScreen* screen,
                      OWFocusManager::GroupOrientation orientation, bool capture);
    ~OWMenuWindowFocus() override = default;

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    using OWMenuWindow::Restore;
    void Restore() override;

    OWFocusManager& GetFocusManager() { return mFocusManager; }

protected:
    struct AnswerButton
    {
        OWWidgetMenuButton& button;
        unsigned text = 0;
    };
    // A row of text buttons, named by their menu texts, in the window's bottom right corner and in the
    // focus order in which they are given; the first answers Return and keypad Enter, the last Escape.
    void CreateAnswerRow(std::initializer_list<AnswerButton> buttons, unsigned gap);

    OWFocusManager mFocusManager;
};
