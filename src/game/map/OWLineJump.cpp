#include "game/map/OWLineJump.h"

#include "game/map/OWSectorMotionArea.h"

OWSectorMotionArea* OWLineJump::GetMotionArea() const
{
    return mpSector && mpSector->IsMotionArea() ? static_cast<OWSectorMotionArea*>(mpSector) : nullptr;
}
