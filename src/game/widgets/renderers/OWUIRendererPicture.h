// Draws a widget's picture, or in its place a surface that someone else made (the thumbnail of a saved
// game), copied whole onto the widget's box.
#pragma once

#include "zelibng/ui/ZEUIRendererBitmap.h"

class OWUIRendererPicture : public ZEUIRendererBitmap
{
public:
    // The box keeps its corner and takes the surface's size, or the resource picture's size for none.
    void SetAlternatePicture(uint32_t surface);
    // Back to the resource's picture; the box keeps its size.
    void ResetAlternatePicture();
    uint32_t GetAlternatePicture() const { return mulAlternatePicture; }

    int Render(ZEResourceWidgetID state);
    // The alternate surface while there is one, so that the widget redraws when it changes.
    uint32_t GetWillBeRendered(ZEResourceWidgetID state) const;

private:
    uint32_t mulAlternatePicture = kForgottenSurface;   // not owned
};
