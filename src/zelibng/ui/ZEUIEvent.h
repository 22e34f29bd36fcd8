// The record in which a widget or a window reports what happened in one input pass. Every widget and
// window embeds one and hands back its address, and the frame windows and the UI root link those records
// through mpNext: a chain allocates nothing and is valid until the next input pass.
#pragma once

#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>

class ZEFrameWnd;
class ZEWidget;

struct ZEUIEvent
{
    ZEUIMsg mKind = ZEUIMsg::Focused;
    ZEWidget* mpWidget = nullptr;     // the reporting widget; null for a window's or a timer's record
    ZEFrameWnd* mpWindow = nullptr;   // the reporting window (kinds WindowHit and CursorRequest)
    std::uint32_t mulTimer = 0;       // the timer's identifier (kind Timer)
    std::uint32_t mulParameter = 0;
    ZEUIEvent* mpNext = nullptr;

    // Fills the record for one report of a widget; a second report in the same pass overwrites the first.
    ZEUIEvent* Post(ZEUIMsg kind, ZEWidget* widget, std::uint32_t parameter = 0)
    {
        mKind = kind;
        mpWidget = widget;
        mpWindow = nullptr;
        mulParameter = parameter;
        mpNext = nullptr;
        return this;
    }
};
