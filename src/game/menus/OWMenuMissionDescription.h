// The window that the campaign map opens for a location: the mission's title, picture and description,
// and its buttons. Start plays the mission; a mission that asks for blazons also offers to gather them by
// converting peasants, buying them, or giving the mission up for the pending missions. The choice is
// handed back to the map, and the mission to play is recorded in the campaign itself.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/renderers/OWUIRendererPopupScrollText.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <cstdint>
#include <memory>
#include <string>

class OWBlazonSet;
class OWMission;

class OWMenuMissionDescription : public OWMenuWindowFocus
{
public:
    enum Choice : int32_t
    {
        kStart = 0,      // the mission is to be played
        kExchange = 1,   // the mission was given up for the pending missions
        kNothing = 2,
    };

    OWMenuMissionDescription(OWMenuWindow* parent, OWMenuScreen* screen, OWMission* mission);
    ~OWMenuMissionDescription() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    int GetUserChoice() const { return mUserChoice; }
    void SetConversionButtonsEnabled(bool mission, bool money, bool peasants);
    void HandleEvent(ZEUIEvent* event) override;

    static int32_t GetMissionPicture(const OWMission* mission);
    static std::wstring GetMissionText(const OWMission* mission, uint32_t index);

    OWWidgetMenuButton mMoneyButton;
    OWWidgetMenuButton mPeasantsButton;
    OWWidgetMenuButton mMissionButton;
    OWWidgetMenuButton mStartButton;
    OWWidgetMenuButton mCancelButton;

    OWBlazonSet* GetBlazonSet() const { return mpBlazonSet.get(); }
    ZEWidgetLabel<OWUIRendererPopupScrollText>& GetDescription() { return mText; }

private:
    bool RouteEvent(ZEUIEvent* event);
    int OnStartMission(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnConvertPeasants(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnConvertMission(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnConvertMoney(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    // The start button at the end of the row, with its keys.
    void AddStartButton(int32_t resource, ZEList<ZEWidget*>& row);

    ZEWidgetPicture<ZEUIRendererBitmap> mPicture;
    OWMenuLabel mTitle;
    ZEWidgetLabel<OWUIRendererPopupScrollText> mText;
    OWMission* mpMission;
    std::unique_ptr<OWBlazonSet> mpBlazonSet;
    int32_t mUserChoice = kNothing;
};
