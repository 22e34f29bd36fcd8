// The record of one input pass that the UI root builds and hands to every window and widget: the
// pointer, the wheel, the UI mouse's button bits, the UI keyboard, and the root itself, through which
// a widget takes or releases the input capture.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/ui/ZEUIMouseButtons.h"

#include <cstdint>

class ZEUI;
class ZEUIKeyboard;

struct ZEUIInput
{
    ZEGeoPoint2D mpoint;
    std::int16_t mswWheel = 0;   // kWheelUp, kWheelDown or 0
    ZEUIMouseButtons mButtons;
    ZEUIKeyboard* mpKeyboard = nullptr;
    ZEUI* mpUI = nullptr;
};
