// The small popup in which the player buys one blazon for a mission with the campaign's ransom. The
// mission description opens it over itself. Buy pays the price, adds a blazon, raises the mission's price
// and closes; Quit closes. A ransom that does not cover the price closes the popup before it shows.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

class OWBlazonSet;
class OWMission;
class ZEFont;

class OWMenuBuyBlazons : public OWMenuWindowFocus
{
public:
    OWMenuBuyBlazons(OWMenuWindow* parent, OWMenuScreen* screen);
    ~OWMenuBuyBlazons() override;

    using OWMenuWindowFocus::Create;
    bool Create(OWMission* mission, OWBlazonSet* blazonSet);
    // Fills the text, or closes the popup when the ransom is short of the price.
    void UpdateState();
    void HandleEvent(ZEUIEvent* event) override;

    // Whether the last UpdateState found the ransom short and closed the popup.
    bool IsRefused() const { return mbRefused; }
    const std::wstring& GetText() const { return mPriceLabel.mwsText; }

private:
    bool RouteEvent(ZEUIEvent* event);
    int OnBuy(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnQuit(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    OWWidgetMenuButton mBuyButton;
    OWWidgetMenuButton mQuitButton;
    OWMenuLabel mPriceLabel;
    OWMission* mpMission = nullptr;
    ZEFont* mpFont = nullptr;             // the screen's
    OWBlazonSet* mpBlazonSet = nullptr;   // the mission description's
    bool mbRefused = false;
};
