// What the focus manager of a menu window asks of a widget that takes keys itself (list boxes, input
// fields): to be handed the keyboard or to give it back. The widget uses the manager it was registered
// with to switch the window's navigation and shortcuts off while its keys are its own.
#pragma once

class OWFocusManager;
class ZEWidget;
struct ZEUIEvent;

class OWWidgetFocusable
{
public:
    virtual ~OWWidgetFocusable() = default;

    virtual ZEWidget* GetWidget() = 0;
    // The events to pass on, or null.
    virtual ZEUIEvent* SetFocusableActive(bool hasKeyboard) = 0;

    // Set by the focus manager when the widget is registered.
    void SetFocusManager(OWFocusManager* manager) { mpFocusManager = manager; }
    OWFocusManager* GetFocusManager() const { return mpFocusManager; }

protected:
    OWWidgetFocusable() = default;
    OWWidgetFocusable(const OWWidgetFocusable&) = default;
    OWWidgetFocusable& operator=(const OWWidgetFocusable&) = default;

    OWFocusManager* mpFocusManager = nullptr;   // not owned
};
