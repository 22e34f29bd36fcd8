// The options menu: a few words on the computer and the way to the graphics, sound and keyboard
// options. It applies at once what must take effect at once: a new screen size switches the screen and
// builds the menu again at that size, and new sound settings go to the sound engine.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>
#include <string>

class OWMenuScreen;
class ZEHardware;
class ZEUI;
class ZEWidget;

class OWMenuOptions : public OWMenuWindowFocus
{
public:
    // Set when the screen size changed: Display then builds the menu again at the new size.
    static bool bReDisplay;

    // True when the graphics or the sound options reported a change while the menu was open.
    static bool Display(ZEUI* previous);

    explicit OWMenuOptions(OWMenuScreen* screen);
    ~OWMenuOptions() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;
    bool HasChanged() const { return mbChanged; }

    static std::wstring GetHardwareDescription();
    static std::wstring GetHardwareDescription(const ZEHardware& hardware, std::uint32_t memory);

    int OnGraphics(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnSounds(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnShortcuts(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnBack(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);

    OWMenuLabel mTitle;
    OWMenuLabel mHardware;
    OWWidgetMenuButton mGraphicsButton;
    OWWidgetMenuButton mSoundsButton;
    OWWidgetMenuButton mShortcutsButton;
    OWWidgetMenuButton mBackButton;
    bool mbChanged = false;
};
