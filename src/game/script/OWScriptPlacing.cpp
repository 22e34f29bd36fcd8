/*
 * Converts between script points and positions and puts an element's sprite down on the map.
 * PositionOf and NewPoint mirror each other over x, y, layer and sector, which the point holds as
 * mpMotionArea, so a field added to one belongs in the other. PutSprite writes the sprite directly
 * but passes the sector through the element.
 */
#include "game/script/OWScriptPlacing.h"

#include "game/elements/OWElement.h"
#include "game/map/OWPointScript.h"
#include "game/script/OWScriptLookup.h"

namespace OWScriptPlacing {

OWposition PositionOf(const OWPointScript& point)
{
    OWposition position;
    position.x = point.x;
    position.y = point.y;
    position.mpSector = point.mpMotionArea;
    position.muwLayer = point.muwLayer;
    return position;
}

OWscriptHandle NewPoint(const OWposition& position)
{
    auto* point = new OWPointScript;
    point->x = position.x;
    point->y = position.y;
    point->mpMotionArea = position.mpSector;
    point->muwLayer = position.muwLayer;
    OWScript::mlistLocationStorage.InsertLast(point);
    return OWScriptLookup::HandleOf(static_cast<const OWObjectScript*>(point));
}

void PutSprite(OWElement& element, const OWposition& position)
{
    OWSprite& sprite = element.mSprite;
    const ZEGeoPoint2D point = position.GetPoint();
    sprite.mpointMapPosition = point;
    // The posture's box is relative to the sprite, so it is shifted by the new point.
    sprite.mboxMoveMap = sprite.GetMoveBox(sprite.mPosture) + ZEGeoVector2D(point);
    sprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
    sprite.muwLayer = position.muwLayer;
    element.SetSector(position.mpSector);
}

}   // namespace OWScriptPlacing
