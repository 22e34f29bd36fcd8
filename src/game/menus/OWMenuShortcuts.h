// The keyboard shortcuts: the player binds the game's commands to keys in a list, or loads one of the
// two preset key sets or the player's own set. The window edits a copy of the active keys; OK stores
// it, saves the profiles and, during a mission, hands the new keys to the game at once.
#pragma once

#include "game/menus/OWMenuWindowFocus.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/widgets/OWWidgetKeyConfigListBox.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>

class OWMenuScreen;
class OWPlayerProfile;
class ZEUI;
class ZEWidget;

class OWMenuShortcuts : public OWMenuWindowFocus
{
public:
    static void Display(ZEUI* previous);

    explicit OWMenuShortcuts(OWMenuScreen* screen);
    ~OWMenuShortcuts() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;
    const OWKeyConfig& GetWorkingConfig() const { return mConfig; }

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDefault1(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDefault2(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnUserDefined(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);
    void LoadPreset(std::uint16_t preset);
    // Keys set by hand since the list was last filled are kept as the player's own set.
    void KeepEditedKeys();

    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mPresetOneButton;
    OWWidgetMenuButton mPresetTwoButton;
    OWWidgetMenuButton mUserDefinedButton;
    OWWidgetMenuButton mCancelButton;
    OWWidgetKeyConfigListBox mKeyList;
    OWKeyConfig mConfig;
    OWPlayerProfile* mpProfile;   // the player whose keys these are
};
