/*
 * Fills in a widget's shared fields and moves its box.
 */
#include "zelibng/ui/ZEWidget.h"

#include "zelibng/geometry/ZEGeoVector2D.h"

bool ZEWidget::Create(const std::wstring& text, const ZEGeoBoundingBox2D& box, std::uint32_t identifier)
{
    mwsText = text;
    mulIdentifier = identifier;
    mboxWidget = box;
    mbCreated = true;
    return true;
}

void ZEWidget::SetPosition(const ZEGeoPoint2D& point)
{
    // Moving a minimum corner from (10, 10) to (30, 15) gives the offset (20, 5) for the whole
    // box.
    const ZEGeoVector2D offset(point - mboxWidget.GetMin());
    mboxWidget = mboxWidget + offset;
}

void ZEWidget::SetPosition(const ZEGeoBoundingBox2D& box)
{
    mboxWidget = box;
}
