// The actors' small yard with soldiers, civilians and player characters known to the script, as a level
// script sees them: by handles of the level's table. Script points and zones are the test's own, entered
// in the table as the level enters its own.
#pragma once

#include "NPCYard.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"
#include "game/profiles/OWCharacterProfile.h"

#include <deque>
#include <memory>
#include <vector>

class ScriptYard : public NPCYard
{
protected:
    void TearDown() override;

    // The element with a script id, and its handle.
    OWscriptHandle Known(OWElement* element);
    // A handle of the element that gives it no script id.
    static OWscriptHandle Unknown(OWElement* element);
    OWElementActorPC* Hero(const ZEGeoPoint2D& at);
    // A script point on the yard's ground, or on no area at all.
    OWscriptHandle PointAt(const ZEGeoPoint2D& at, bool onYard = true);
    // A script zone of the yard's ground: a box.
    OWscriptHandle ZoneOver(float left, float top, float right, float bottom);
    OWSectorScript& ZoneOf(OWscriptHandle handle);

    std::deque<OWCharacterProfile> mProfiles;
    std::deque<OWPCDescription> mDescriptions;
    std::vector<std::unique_ptr<OWPointScript>> mPoints;
    std::vector<std::unique_ptr<OWSectorScript>> mZones;
};
