// The lists of widgets that the layout operations of the menu windows take, written in one line.
#pragma once

#include "zelibng/containers/ZEList.h"

#include <initializer_list>

class ZEWidget;

inline ZEList<ZEWidget*> OWWidgetList(std::initializer_list<ZEWidget*> widgets)
{
    ZEList<ZEWidget*> list;
    for (ZEWidget* widget : widgets)
        list.InsertLast(widget);
    return list;
}
