// The base of the game's windows: a frame window that remembers the widgets added through it, in order,
// so that taking them out again also gives their pictures back to the resource manager, which frees the
// surfaces and reloads them on next use. It never owns the widgets; the derived window that made them
// deletes them.
#pragma once

#include "zelibng/ui/ZEFrameWnd.h"

#include <vector>

class ZEWidget;

class OWWindow : public ZEFrameWnd
{
public:
    ~OWWindow() override;

    bool AddWidget(ZEWidget* widget) override;
    // Null takes every widget out; only widgets added through this window are told to dismiss.
    bool DeleteWidget(ZEWidget* widget) override;

    static void DismissWidgetResource(ZEWidget* widget);

    const std::vector<ZEWidget*>& GetAddedWidgets() const { return mAddedWidgets; }

protected:
    OWWindow() = default;

    std::vector<ZEWidget*> mAddedWidgets;
};
