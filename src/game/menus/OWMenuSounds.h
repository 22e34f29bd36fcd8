// The sound options: five levels from 0 to 9 on sliders and two two-way choices (3D sound and the
// second device option) of the active player. The window edits a copy of the player's sound settings
// and writes it back on OK when something was touched; the options menu then has the sound engine
// apply them.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/sound/OWSoundConfig.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuRadioButton.h"
#include "game/widgets/OWWidgetMenuSlider.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <array>
#include <cstdint>

class OWMenuScreen;
class ZEUI;
class ZEWidget;

class OWMenuSounds : public OWMenuWindowFocus
{
public:
    static constexpr int kSliderCount = 5;
    static constexpr int kStepCount = 10;

    // True when a choice or a slider was touched, however the window was left.
    static bool Display(ZEUI* previous);

    explicit OWMenuSounds(OWMenuScreen* screen);
    ~OWMenuSounds() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void SynchronizeWidgets();
    bool HasOptionsChanged() const { return mbChanged; }
    void HandleEvent(ZEUIEvent* event) override;

    const OWSoundConfig& GetWorkingConfig() const { return mConfig; }
    // The slider position that shows a stored level; a level beyond the last step shows as the last.
    static int GetSliderPosition(std::uint16_t level);

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnChange(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);
    // The level that slider i edits, in the order the sliders stand: effects, dialogue, music,
    // exclamations, talk.
    std::uint16_t& SliderLevel(int slider);
    int FindSlider(const ZEWidget* widget) const;

    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mCancelButton;
    OWWidgetMenuRadioButton m3DOff;
    OWWidgetMenuRadioButton m3DOn;
    OWWidgetMenuRadioButton mDeviceOff;
    OWWidgetMenuRadioButton mDeviceOn;
    std::array<OWWidgetMenuSlider, kSliderCount> mSliders;
    OWMenuLabel mTitle;
    std::array<OWMenuLabel, kSliderCount> mSliderLabels;
    OWSoundConfig mConfig;
    bool mbChanged = false;
};
