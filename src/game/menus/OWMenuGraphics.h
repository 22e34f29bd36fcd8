// The graphics options: the screen size and four display options of the active player. The window
// edits a copy of the player's graphic settings and writes it back on OK when something was touched;
// it switches nothing itself (the options menu does) and saves nothing (the next save of the profiles
// does).
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/profiles/OWGraphicConfig.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuRadioButton.h"
#include "game/widgets/OWWidgetMenuToggleButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <array>

class OWMenuScreen;
class ZEUI;
class ZEWidget;

class OWMenuGraphics : public OWMenuWindowFocus
{
public:
    static constexpr int kScreenSizeCount = 3;
    static constexpr int kOptionCount = 4;
    static constexpr int kNoScreenSize = -1;

    // True when a choice was touched, however the window was left.
    static bool Display(ZEUI* previous);

    explicit OWMenuGraphics(OWMenuScreen* screen);
    ~OWMenuGraphics() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void SynchronizeWidgets();
    bool HasOptionsChanged() const { return mbChanged; }
    void HandleEvent(ZEUIEvent* event) override;

    const OWGraphicConfig& GetWorkingConfig() const { return mConfig; }
    // The choice that stands for a screen width, or kNoScreenSize.
    static int GetScreenSizeChoice(int width);

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnScreen(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnOption(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);
    // The toggle's option as the player sees it: on for a set option byte, except the plain view
    // fields, which are on while the patterned fill is off.
    bool GetOption(int toggle) const;
    void SetOption(int toggle, bool on);
    template <class Widgets> static int IndexOf(const Widgets& widgets, const ZEWidget* widget);

    OWMenuLabel mTitle;
    OWMenuLabel mScreenSizeHeading;
    OWMenuLabel mOptionsHeading;
    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mCancelButton;
    std::array<OWWidgetMenuRadioButton, kScreenSizeCount> mScreenSizes;
    std::array<OWWidgetMenuToggleButton, kOptionCount> mOptions;
    OWGraphicConfig mConfig;
    bool mbChanged = false;
};
