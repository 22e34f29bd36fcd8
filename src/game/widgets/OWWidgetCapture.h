// The input capture of the menu widgets: a pushed button keeps the UI root's input while the left button
// is held, so that it learns where the button is released.
#pragma once

#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"

inline void OWCaptureInput(const ZEUIInput& input, ZEWidget* widget)
{
    if (input.mpUI != nullptr)
        input.mpUI->SetCapture(widget);
}

inline void OWReleaseInput(const ZEUIInput& input)
{
    if (input.mpUI != nullptr)
        input.mpUI->ReleaseCapture();
}
