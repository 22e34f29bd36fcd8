// The radio button of the menus: a menu toggle button of a ring, of which turning one on turns the
// others off. Clicking the one that is on leaves it on.
#pragma once

#include "game/widgets/OWWidgetMenuToggleButton.h"

class OWWidgetMenuRadioButton : public OWWidgetMenuToggleButton
{
public:
    // The ring: each button linked to the next and the last to the first. Not owned.
    void SetNextWidget(OWWidgetMenuRadioButton* next) { mpNext = next; }
    OWWidgetMenuRadioButton* GetNextWidget() const { return mpNext; }

    // Turns off every button of the ring from this one on that is on, the active one apart. The walk
    // ends at the active button, at a button without a link, or back at this one.
    void SetActive(OWWidgetMenuRadioButton* active);

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    ZEUIEvent* Activate() override;

protected:
    ZEUIEvent* ProcessInputPushedSecond(const ZEUIInput& input) override;

private:
    // Turns the button off, keeping the pointer's part of its state.
    void TurnOff();

    OWWidgetMenuRadioButton* mpNext = nullptr;
};
