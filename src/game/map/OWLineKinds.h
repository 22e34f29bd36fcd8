// The lines that do something when crossed: the edge of a patch's trigger zone, the edge of a script
// zone, an elevation line between two grounds, and the cover lines of old levels.
#pragma once

#include "game/map/OWLine.h"
#include "game/map/OWObjectScript.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>

class OWElementActor;
class OWFastFindGrid;
class OWPatch;
class OWSectorScript;
class OWSightObstacle;

class OWLinePatch : public OWLine
{
public:
    OWLinePatch() : OWLine(OWlineType::Patch) {}

    OWPatch* mpPatch = nullptr;   // whose trigger zone the line bounds
};

class OWLineScript : public OWLine, public OWObjectScript
{
public:
    OWLineScript() : OWLine(OWlineType::Script), OWObjectScript(OWscriptObjectKind::Line) {}

    // Crossing a script line does nothing of itself: the zone's own events do the work.
    void Cross(OWElementActor*) {}
    int InitializeFromOldLevelFile(ZEFile& file);

    uint16_t muwOldValueA = 0;
    uint16_t muwOldValueB = 0;
    OWSectorScript* mpScriptSector = nullptr;
};

// Between the grounds of two sight obstacles: whoever crosses it changes the ground it stands on.
class OWElevationLine : public OWLine
{
public:
    static constexpr uint16_t kHighlightLength = 10;
    static constexpr uint16_t kHighlightAgainColour = 4000;
    static constexpr uint16_t kHighlightColour = 64000;

    OWElevationLine() : OWLine({OWlineType::Elevation, OWlineType::MaterialA}) {}

    // Shown doubled in the highlight colour for a few draws after a crossing.
    void Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                 uint16_t colour) override;
    // The record names its obstacles by their place in the table, 0xFFFF for none.
    int InitializeFromProtoStream(ZEFile& file, const ZEArray<OWSightObstacle*>& obstacles);
    // The old record names them in the projection-area table, 0 for none.
    int InitializeFromOldLevelFile(ZEFile& file, OWFastFindGrid* grid);
    // A crossing lights the line up.
    void Highlight();

    uint16_t muwHighlightCountdown = 0;
    uint16_t muwHighlightColour = 0;
    OWSightObstacle* mpObstacleA = nullptr;
    OWSightObstacle* mpObstacleB = nullptr;
};

class OWCoverLine : public OWLine
{
public:
    OWCoverLine() : OWLine(OWlineType::Cover) {}

    void Initialize() {}
    int InitializeFromOldLevelFile(ZEFile& file);

    uint16_t muwOldValue = 0;
    OWSector* mpCoverSector = nullptr;
};
