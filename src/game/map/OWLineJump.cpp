#include "game/map/OWLineJump.h"

#include "game/map/OWSectorMotionArea.h"

OWLineJump::OWLineJump() : OWLine(OWlineType::Jump) {}

OWLineJump::OWLineJump(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) : OWLine(from, to, OWlineType::Jump)
{}

OWSectorMotionArea* OWLineJump::GetMotionArea() const
{
    return mpSector && mpSector->IsMotionArea() ? static_cast<OWSectorMotionArea*>(mpSector) : nullptr;
}
