// A widget that is only a box: it draws nothing and reports nothing, for the menu tests that need
// widgets to place, walk or name.
#pragma once

#include "zelibng/ui/ZEWidget.h"

class InertWidget : public ZEWidget
{
public:
    InertWidget(float left, float top, float width, float height)
    {
        Create(L"", ZEGeoBoundingBox2D(left, top, left + width, top + height), 0);
    }

    void AttachToDisplay(uint32_t) override {}
    void DismissResource() override {}
    bool Refresh() override { return true; }
    void Restore() override {}
    ZEUIRefresh* ProbeRefresh(uint32_t) override { return nullptr; }
    ZEUIEvent* ProcessInput(const ZEUIInput&) override { return nullptr; }
};
