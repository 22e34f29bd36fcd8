#include "game/widgets/renderers/OWUIRendererShifting.h"

int OWUIRendererShifting::Render(ZEResourceWidgetID state)
{
    // The shadow renderer draws into the box; the box stands at its place again afterwards, so that the
    // widget's hit test and the background it restores do not move.
    const ZEGeoBoundingBox2D home = mBox;
    mBox += ZEGeoVector2D(muwShift, 0);
    const int drawn = ZEUIRendererShadow::Render(state);
    mBox = home;
    // A picture slot left empty draws nothing.
    return drawn != 0 && GetLastDrawnSurface() != 0 ? 1 : 0;
}
