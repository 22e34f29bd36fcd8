// The small popup that asks a yes-or-no question over the menu that asks it: a line of text and two
// picture buttons, Yes (also Return and keypad Enter) and No (also Escape). It also answers the file
// stream when a data file cannot be found, on a screen of its own, asking whether to try again.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>
#include <string>

class OWMenuScreen;
class ZEFont;
class ZEWidget;

class OWMenuYesNo : public OWMenuWindowFocus
{
public:
    enum class Choice : std::int32_t
    {
        None = 0,
        Yes = 1,
        No = 2,
    };

    OWMenuYesNo(OWMenuScreen* screen, const std::wstring& question);
    ~OWMenuYesNo() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    Choice GetChoice() const { return mChoice; }
    void HandleEvent(ZEUIEvent* event) override;

    // Shows the question over the caller's window on the caller's screen; true for yes. The caller
    // restores its screen when it stays open.
    static bool AskForConfirmation(OWMenuScreen* screen, const std::wstring& question);
    // The file stream's callback for a file it cannot find: true to look for it again.
    static bool FileNotFound(const std::string& path);

private:
    bool RouteEvent(ZEUIEvent* event);
    int OnYes(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnNo(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    ZEFont* mpTextFont = nullptr;   // the screen's
    OWMenuLabel mQuestion;
    OWWidgetMenuButton mNoButton;
    OWWidgetMenuButton mYesButton;
    Choice mChoice = Choice::None;
};
