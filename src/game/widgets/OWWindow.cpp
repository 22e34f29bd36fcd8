/*
 * Keeps the list of added widgets in step with the frame window: a widget enters it only after the
 * base accepts it, and leaves it, with its resource dismissed, only after the base has let it go.
 */
#include "game/widgets/OWWindow.h"

#include "zelibng/ui/ZEWidget.h"

#include <algorithm>

OWWindow::~OWWindow() = default;

bool OWWindow::AddWidget(ZEWidget* widget)
{
    if (!ZEFrameWnd::AddWidget(widget))
        return false;
    mAddedWidgets.push_back(widget);
    return true;
}

bool OWWindow::DeleteWidget(ZEWidget* widget)
{
    if (widget == nullptr) {
        // Resources are dismissed before the list, their only record here, is cleared.
        for (ZEWidget* added : mAddedWidgets)
            DismissWidgetResource(added);
        mAddedWidgets.clear();
        return ZEFrameWnd::DeleteWidget(nullptr);
    }
    if (!ZEFrameWnd::DeleteWidget(widget))
        return false;
    DismissWidgetResource(widget);
    std::erase(mAddedWidgets, widget);
    return true;
}

void OWWindow::DismissWidgetResource(ZEWidget* widget)
{
    if (widget != nullptr)
        widget->DismissResource();
}
