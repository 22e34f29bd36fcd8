// The pause menu of a running mission: continue, load, save, options, restart and quit stacked in the
// bottom right corner, and the mission's short briefings on the left. It never saves, loads or quits
// by itself: it hands the game the operation the player chose, with the saved game picked in the load
// and save menu.
#pragma once

#include "game/core/OWGameOperation.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <memory>

class OWMenuScreen;
class OWShortBriefings;
class ZEWidget;
struct ZEUIEvent;

class OWMenuIngame : public OWMenuWindowFocus
{
public:
    // With ownBriefings set the menu lists every short briefing of the level, not the mission's own.
    OWMenuIngame(OWMenuScreen* screen, bool ownBriefings);
    ~OWMenuIngame() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    const OWGameOperation& GetGameOperation() const { return mOperation; }
    // The options changed the screen resolution: the caller opens the menu again at the new size.
    bool ReDisplay() const { return mbReDisplay; }
    bool HasOptionsChanged() const { return mbOptionsChanged; }
    void HandleEvent(ZEUIEvent* event) override;

    // Every short briefing of the level at once, for checking the texts.
    static void DisplayAll();

    int OnContinue(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLoad(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnSave(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnOptions(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnRestart(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnQuitGame(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    OWWidgetMenuButton mContinueButton;
    OWWidgetMenuButton mLoadButton;
    OWWidgetMenuButton mSaveButton;
    OWWidgetMenuButton mOptionsButton;
    OWWidgetMenuButton mRestartButton;
    OWWidgetMenuButton mQuitButton;

private:
    bool RouteEvent(ZEUIEvent* event);
    // The load and save menu's answer; the menu closes when it is of the wanted type.
    int OnLoadSave(bool load, OWGameOperationType wanted);

    OWGameOperation mOperation;
    bool mbOwnsBriefings;
    std::unique_ptr<OWShortBriefings> mpOwnBriefings;
    OWShortBriefings* mpShortBriefings;
    bool mbReDisplay = false;
    bool mbOptionsChanged = false;
};
