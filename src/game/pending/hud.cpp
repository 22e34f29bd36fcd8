// Inert until the portraits are built: what the messenger asks of them.
#include "game/hud/OWWidgetPortrait.h"

bool OWWidgetPortrait::IsActionWidgetEnabled(OWactionPortraitID) const
{
    return false;
}
