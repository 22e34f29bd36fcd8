// A widget that shows a text and ignores input. It asks to be drawn once per frame parity after its text
// changed or after a restore, and never otherwise.
#pragma once

#include "zelibng/ui/ZEWidgetRendered.h"

template <class R> class ZEWidgetLabel : public ZEWidgetRendered<R>
{
public:
    void SetText(const std::wstring& text) override
    {
        mbRedraw[0] = mbRedraw[1] = true;
        ZEWidgetRendered<R>::SetText(text);
    }

    void Restore() override
    {
        mbRedraw[0] = mbRedraw[1] = true;
        ZEWidgetRendered<R>::Restore();
    }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        bool& redraw = mbRedraw[frame & 1];
        if (!redraw)
            return nullptr;
        redraw = false;
        return ZEWidgetRendered<R>::ProbeRefresh(frame);
    }

    ZEUIEvent* ProcessInput(const ZEUIInput&) override { return nullptr; }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        return this->mbEnabled ? ZEResourceWidgetID::Idle : ZEResourceWidgetID::None;
    }

private:
    bool mbRedraw[2] = {true, true};
};
