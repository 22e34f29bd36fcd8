/*
 * Reads the special lines from current and old level files and draws the elevation line with its
 * highlight. Each reader takes the end points first, then the fields of its own kind, and answers
 * the bytes it used. Obstacles are named by index and looked up at once, so their table must be
 * filled before the lines are read.
 */
#include "game/map/OWLineKinds.h"

#include "game/map/OWFastFindGrid.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

constexpr uint16_t kNoObstacle = 0xFFFF;
// Old files use 0 for none, so the entry at index 0 cannot be named by them.
constexpr uint16_t kOldNoObstacle = 0;

OWSightObstacle* ResolveObstacle(uint16_t index, uint16_t none, const ZEArray<OWSightObstacle*>& table)
{
    // The marker must be tested first: 0xFFFF would otherwise fail the range test below.
    if (index == none)
        return nullptr;
    // An index past the table would read outside it.
    if (index >= table.Size() || !table.Get(index))
        ZEError(true, __FILE__, __LINE__,
                "VERBOTEN : An elevation line names sight obstacle %u, which does not exist !",
                static_cast<unsigned>(index));
    return table.Get(index);
}

}   // namespace

int OWLineScript::InitializeFromOldLevelFile(ZEFile& file)
{
    const int start = file.GetPosition();
    InitializeFromProtoStream(file);
    file.Serialize(muwOldValueA);
    file.Serialize(muwOldValueB);
    file.Serialize(mbScripted);
    return file.GetPosition() - start;
}

void OWElevationLine::Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                              uint16_t colour)
{
    if (muwHighlightCountdown == 0) {
        DrawSegment(drawManager, view, zoom, *this, colour);
        return;
    }
    // The countdown runs by calls, not by time: each Display call uses up one of the ten.
    --muwHighlightCountdown;
    const ZEGeoVector2D down(0.0f, 1.0f);
    // The offset is added in map units before the zoom, so at zoom 2 the two lines stand 4 apart
    // on the screen. The line itself and the caller's colour are left out meanwhile.
    DrawSegment(drawManager, view, zoom, {p0 + down, p1 + down}, muwHighlightColour);
    DrawSegment(drawManager, view, zoom, {p0 - down, p1 - down}, muwHighlightColour);
}

void OWElevationLine::Highlight()
{
    // The colour must be chosen before the countdown is set again, as a countdown still running is
    // what marks a repeated crossing.
    muwHighlightColour = muwHighlightCountdown != 0 ? kHighlightAgainColour : kHighlightColour;
    muwHighlightCountdown = kHighlightLength;
}

int OWElevationLine::InitializeFromProtoStream(ZEFile& file, const ZEArray<OWSightObstacle*>& obstacles)
{
    const int start = file.GetPosition();
    OWLine::InitializeFromProtoStream(file);
    uint16_t a = 0;
    uint16_t b = 0;
    file.Serialize(a);
    file.Serialize(b);
    mpObstacleA = ResolveObstacle(a, kNoObstacle, obstacles);
    mpObstacleB = ResolveObstacle(b, kNoObstacle, obstacles);
    return file.GetPosition() - start;
}

int OWElevationLine::InitializeFromOldLevelFile(ZEFile& file, OWFastFindGrid* grid)
{
    const int start = file.GetPosition();
    OWLine::InitializeFromProtoStream(file);
    uint16_t a = 0;
    uint16_t b = 0;
    file.Serialize(a);
    file.Serialize(b);
    // The grid's table is taken even when the index means none, so the caller must pass a grid.
    mpObstacleA = ResolveObstacle(a, kOldNoObstacle, grid->marrayProjectionAreas);
    mpObstacleB = ResolveObstacle(b, kOldNoObstacle, grid->marrayProjectionAreas);
    return file.GetPosition() - start;
}

int OWCoverLine::InitializeFromOldLevelFile(ZEFile& file)
{
    const int start = file.GetPosition();
    int16_t values[6] = {};
    // All six values are read to keep the stream in step, though only the first two and the last
    // two become end points.
    for (int16_t& value : values)
        file.Serialize(value);
    p0 = {static_cast<float>(values[0]), static_cast<float>(values[1])};
    p1 = {static_cast<float>(values[4]), static_cast<float>(values[5])};
    OWSector* zone = nullptr;
    // The zone is looked up through the global grid, which must exist by now.
    OWFastFindGrid::mpFastFindGrid->SerializeSectorPointer(file, zone);
    mpCoverSector = zone;
    file.Serialize(muwOldValue);
    return file.GetPosition() - start;
}
