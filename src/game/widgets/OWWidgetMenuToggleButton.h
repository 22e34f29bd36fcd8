// The on/off button of the menus: a state picture with its text, the menu sounds (only turning it on
// sounds), and the keyboard highlight of the focus manager. Turning it on reports a selection, turning
// it off a reselection, which the menus answer by reading the selected flag again.
#pragma once

#include "game/widgets/OWWidgetGroupable.h"
#include "game/widgets/OWWidgetNoisy.h"
#include "game/widgets/renderers/OWUIRendererMenuTextButton.h"
#include "zelibng/ui/ZEWidgetToggleButton.h"

#include <string>

class OWMenuScreen;

class OWWidgetMenuToggleButton : public ZEWidgetToggleButton<OWUIRendererMenuTextButton>,
                                 public OWWidgetNoisy,
                                 public OWWidgetGroupable
{
    using Toggle = ZEWidgetToggleButton<OWUIRendererMenuTextButton>;

public:
    OWWidgetMenuToggleButton();
    ~OWWidgetMenuToggleButton() override;

    using Toggle::Create;
    // The button takes its picture's size with its corner at the point; false when it cannot be made.
    bool Create(OWMenuScreen* screen, const std::wstring& text, const ZEGeoPoint2D& corner, int32_t resource);

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    ZEResourceWidgetID TransformStateIntoID() override;

    // The keyboard.
    ZEUIEvent* Activate() override;
    ZEWidget* GetWidget() override { return this; }
    void HideFocus(bool) override {}
    bool IsMouseInside(const ZEGeoPoint2D& point) const override;
    bool IsSleeping() const override { return true; }
    ZEUIEvent* SetGroupFocused(bool focused) override;
    ZEUIEvent* SetGroupSelected(bool selected) override;

    bool IsGroupFocused() const { return mbGroupFocused; }
    bool IsGroupSelected() const { return mbGroupSelected; }

protected:
    // One pass in each state; the names tell the state, off ("First") or on ("Second").
    virtual ZEUIEvent* ProcessInputSelectedFirst(const ZEUIInput& input);    // off, idle
    virtual ZEUIEvent* ProcessInputFocusedFirst(const ZEUIInput& input);     // off, hovered
    virtual ZEUIEvent* ProcessInputPushedFirst(const ZEUIInput& input);      // off, held
    virtual ZEUIEvent* ProcessInputSelectedSecond(const ZEUIInput& input);   // on, idle
    virtual ZEUIEvent* ProcessInputFocusedSecond(const ZEUIInput& input);    // on, hovered
    virtual ZEUIEvent* ProcessInputPushedSecond(const ZEUIInput& input);     // on, held

    bool IsOnDrawnPixel(const ZEGeoPoint2D& point) const;
    void SetToggleState(ZEUIState state);

    ZEUIEvent mSecondEvent;   // the double click, chained behind the main event
    bool mbGroupFocused = false;
    bool mbGroupSelected = false;
};
