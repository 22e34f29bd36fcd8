/*
 * Makes the handles, heroes, points and zones the script tests work with, and keeps the points and
 * zones alive until the base yard has been torn down.
 */
#include "ScriptYard.h"

#include "game/core/OWScriptHandles.h"
#include "game/script/OWScriptLookup.h"

// The player characters leave the engine first, then the base yard goes, and the zones and points
// are freed last so that they outlast it.
void ScriptYard::TearDown()
{
    mpEngine->marrayPCs.Destroy();
    NPCYard::TearDown();
    mZones.clear();
    mPoints.clear();
}

OWscriptHandle ScriptYard::Known(OWElement* element)
{
    OWScript::AddElement(element);
    return OWScriptLookup::HandleOf(element);
}

OWscriptHandle ScriptYard::Unknown(OWElement* element)
{
    return OWScriptLookup::HandleOf(element);
}

OWElementActorPC* ScriptYard::Hero(const ZEGeoPoint2D& at)
{
    // Deques keep earlier profiles and descriptions at their addresses as more heroes are added.
    OWCharacterProfile& profile = mProfiles.emplace_back();
    profile.key = "Tester";
    profile.name = "Bramlet";
    mDescriptions.emplace_back(&profile, false, OWdifficulty::Normal);
    return AddPC(mDescriptions.back(), at);
}

OWscriptHandle ScriptYard::PointAt(const ZEGeoPoint2D& at, bool onYard)
{
    auto& point = mPoints.emplace_back(std::make_unique<OWPointScript>());
    point->x = at.x;
    point->y = at.y;
    point->mpMotionArea = onYard ? Yard() : nullptr;
    point->muwLayer = onYard ? Yard()->GetLayer() : 0;
    return OWScriptLookup::HandleOf(static_cast<const OWObjectScript*>(point.get()));
}

OWscriptHandle ScriptYard::ZoneOver(float left, float top, float right, float bottom)
{
    auto& zone = mZones.emplace_back(std::make_unique<OWSectorScript>());
    for (const ZEGeoPoint2D& corner : {ZEGeoPoint2D(left, top), ZEGeoPoint2D(right, top),
                                       ZEGeoPoint2D(right, bottom), ZEGeoPoint2D(left, bottom)}) {
        zone->AddLast(corner);
        zone->mboxBounds.Expand(corner);
    }
    // Has to follow the loop, since the kind of polygon depends on all its corners.
    zone->UpdateSpeciesOfPolygon();
    zone->muwLayer = Yard()->GetLayer();
    zone->muwMotionArea = Yard()->GetSerial();
    return OWScriptLookup::HandleOf(static_cast<const OWObjectScript*>(zone.get()));
}

OWSectorScript& ScriptYard::ZoneOf(OWscriptHandle handle)
{
    // The result is dereferenced at once, so the handle must name a zone.
    return *OWScriptLookup::Zone(handle);
}
