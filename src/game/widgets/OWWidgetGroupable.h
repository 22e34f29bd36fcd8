// What the focus manager of a menu window asks of a button that the arrow keys move a highlight
// through: to show or drop the keyboard highlight, to look pressed while Return is held, and to do what
// a click would do when Return is released.
#pragma once

class ZEWidget;
class ZEGeoPoint2D;
struct ZEUIEvent;

class OWWidgetGroupable
{
public:
    virtual ~OWWidgetGroupable() = default;

    virtual ZEUIEvent* Activate() = 0;
    virtual ZEWidget* GetWidget() = 0;
    // Shows or hides the highlight that the mouse gives.
    virtual void HideFocus(bool hide) = 0;
    // On a drawn, not transparent, pixel of the widget.
    virtual bool IsMouseInside(const ZEGeoPoint2D& point) const = 0;
    // At rest, so that the keyboard may take the highlight over.
    virtual bool IsSleeping() const = 0;
    virtual ZEUIEvent* SetGroupFocused(bool focused) = 0;
    virtual ZEUIEvent* SetGroupSelected(bool selected) = 0;

protected:
    OWWidgetGroupable() = default;
    OWWidgetGroupable(const OWWidgetGroupable&) = default;
    OWWidgetGroupable& operator=(const OWWidgetGroupable&) = default;
};
