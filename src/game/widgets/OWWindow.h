// The base of the game's windows: a frame window that remembers the widgets added to it, in order, so
// that a derived window can walk them. It never owns them; the derived window that made them deletes them.
#pragma once

#include "zelibng/ui/ZEFrameWnd.h"

#include <vector>

class ZEWidget;

class OWWindow : public ZEFrameWnd
{
public:
    ~OWWindow() override;

    bool AddWidget(ZEWidget* widget) override;
    bool DeleteWidget(ZEWidget* widget) override;

protected:
    OWWindow() = default;

    std::vector<ZEWidget*> mAddedWidgets;
};
