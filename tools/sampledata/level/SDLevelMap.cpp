/*
 * Builds the floors and motion areas of a level, numbers them, and writes them and several simpler
 * feature lists as tagged chunks. AddArea and SetFloorCount shape mFloors; the serial methods
 * count through it in the order in which WriteMotionGridPart writes it, so a serial holds only
 * until something is added or removed before it. The chunk writers open their chunk, put a count
 * before each list and close the chunk again, while WriteMotionGridPart needs one already open.
 * Outlines and doors write themselves into whichever chunk is open.
 */
#include "sampledata/level/SDLevelMap.h"

namespace {

constexpr uint32_t kMotionVersion = 2;
constexpr uint32_t kMaterialsVersion = 2;
constexpr uint32_t kLiftsVersion = 2;
constexpr uint32_t kLightsVersion = 2;
constexpr uint32_t kScriptVersion = 2;
constexpr uint32_t kElevationsVersion = 2;
constexpr uint32_t kBuildingsVersion = 4;

}   // namespace

// The corners are not sorted: left must be less than right and top less than bottom, or the
// outline no longer runs clockwise from the top left.
SDOutline SDOutline::Box(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void SDOutline::Write(SDChunkWriter& out) const
{
    out.U8(0);
    out.U16(static_cast<uint16_t>(mPoints.size()));
    for (const Point& point : mPoints) {
        out.I16(point.x);
        out.I16(point.y);
    }
    out.U8(0);
}

// Returns the new area for the caller to fill in. Adding another area to the same floor can move
// the areas in memory, so the reference should not be kept across such a call.
SDMotionArea& SDLevelMap::AddArea(uint16_t floor, const SDOutline& outline, bool lift)
{
    // Floors skipped on the way stay empty: asking for floor 2 on an empty map makes floors 0 and
    // 1 without areas, and the motion chunk still lists them.
    if (mFloors.size() <= floor)
        mFloors.resize(static_cast<size_t>(floor) + 1);
    SDMotionArea& area = mFloors[floor].emplace_back();
    area.mOutline = outline;
    area.mbLift = lift;
    return area;
}

// A smaller count drops the floors at the end together with their areas.
void SDLevelMap::SetFloorCount(uint16_t floors)
{
    mFloors.resize(floors);
}

// Walks the areas in order until it meets the one asked for. If floor 0 has an area with two
// obstacle zones and then one with none, their serials are 0 and 3, and the first area of floor 1
// gets 4. A floor or area that does not exist gives kNoSerial.
uint16_t SDLevelMap::SerialOfArea(uint16_t floor, uint16_t area) const
{
    uint32_t serial = 0;
    for (size_t f = 0; f <= floor && f < mFloors.size(); ++f)
        for (size_t a = 0; a < mFloors[f].size(); ++a) {
            if (f == floor && a == area)
                return static_cast<uint16_t>(serial);
            // An area takes one serial for itself and one for each of its obstacle zones.
            serial += 1 + static_cast<uint32_t>(mFloors[f][a].mObstacles.size());
        }
    return kNoSerial;
}

// Obstacle zones follow their area directly: with the area at 3, obstacle 1 has serial 5. The
// obstacle's index is not checked, so it must be one the area has.
uint16_t SDLevelMap::SerialOfObstacle(uint16_t floor, uint16_t area, uint16_t obstacle) const
{
    const uint16_t serial = SerialOfArea(floor, area);
    return serial == kNoSerial ? kNoSerial : static_cast<uint16_t>(serial + 1 + obstacle);
}

uint16_t SDLevelMap::SerialOfDefaultArea() const
{
    uint32_t serial = 0;
    for (const auto& floor : mFloors)
        for (const SDMotionArea& area : floor)
            serial += 1 + static_cast<uint32_t>(area.mObstacles.size());
    return static_cast<uint16_t>(serial);
}

// Writes a chunk with the grid's part alone. To put more after it in the same chunk, open the
// chunk and call WriteMotionGridPart instead.
void SDLevelMap::WriteMotion(SDChunkWriter& out) const
{
    out.Begin("STAT", kMotionVersion);
    WriteMotionGridPart(out);
    out.End();
}

void SDLevelMap::WriteMotionGridPart(SDChunkWriter& out) const
{
    out.U16(static_cast<uint16_t>(mFloors.size()));
    for (const auto& floor : mFloors) {
        out.U16(static_cast<uint16_t>(floor.size()));
        for (const SDMotionArea& area : floor) {
            out.U8(area.mbLift ? 1 : 0);
            out.U32(area.mulParameter);
            area.mOutline.Write(out);
            out.U16(static_cast<uint16_t>(area.mSegments.size()));
            for (const SDSegment& segment : area.mSegments) {
                out.I16(segment.x0);
                out.I16(segment.y0);
                out.I16(segment.x1);
                out.I16(segment.y1);
            }
            // This flag takes 32 bits, while the lift flag above takes one byte.
            out.U32(area.mbRestricted ? 1 : 0);
            out.U16(static_cast<uint16_t>(area.mObstacles.size()));
            for (const SDObstacleZone& obstacle : area.mObstacles) {
                out.U32(obstacle.mulParameter);
                obstacle.mOutline.Write(out);
            }
        }
    }
}

void SDLevelMap::WriteMaterials(SDChunkWriter& out) const
{
    out.Begin("TEXT", kMaterialsVersion);
    out.U16(static_cast<uint16_t>(mMaterials.size()));
    for (const SDMaterialZone& zone : mMaterials) {
        out.U8(zone.mubMaterial);
        zone.mOutline.Write(out);
    }
    out.End();
}

void SDLevelMap::WriteLifts(SDChunkWriter& out) const
{
    out.Begin(" AZ ", kLiftsVersion);
    out.U16(static_cast<uint16_t>(mLifts.size()));
    for (const SDLiftSettings& lift : mLifts) {
        // The serial must be taken once the areas and obstacle zones before the lift are complete,
        // as a later one among them would shift it.
        out.U16(lift.muwSerial);
        out.U16(0);
        out.U8(lift.mubKind);
        lift.mAssociated.Write(out);
        out.U16(static_cast<uint16_t>(lift.mDoors.size()));
        for (const SDDoor& door : lift.mDoors)
            door.Write(out);
        out.U16(lift.muwFacing);
    }
    out.End();
}

void SDLevelMap::WriteLights(SDChunkWriter& out) const
{
    out.Begin("DARK", kLightsVersion);
    out.U16(static_cast<uint16_t>(mShadows.size()));
    for (const SDShadowZone& zone : mShadows) {
        out.U16(zone.muwLayer);
        zone.mOutline.Write(out);
        out.U32(zone.mulAmbiances);
    }
    out.End();
}

void SDLevelMap::WriteScriptStuff(SDChunkWriter& out) const
{
    out.Begin("GULP", kScriptVersion);
    out.U16(static_cast<uint16_t>(mScriptPoints.size()));
    for (const SDScriptPoint& point : mScriptPoints) {
        out.I16(point.x);
        out.I16(point.y);
        out.U16(point.muwArea);
        out.U16(point.muwLayer);
    }
    out.U16(static_cast<uint16_t>(mScriptZones.size()));
    for (const SDScriptZone& zone : mScriptZones) {
        zone.mOutline.Write(out);
        out.U16(zone.muwArea);
        out.U16(zone.muwLayer);
        out.U8(zone.mstrScriptClass.empty() ? 0 : 1);
        // The length and name are there only when the flag byte is 1. The class name "Gate" gives
        // 1, then 4, then its four letters with no closing zero.
        if (!zone.mstrScriptClass.empty()) {
            out.U16(static_cast<uint16_t>(zone.mstrScriptClass.size()));
            out.Bytes({zone.mstrScriptClass.begin(), zone.mstrScriptClass.end()});
        }
    }
    out.End();
}

void SDLevelMap::WriteElevationLines(SDChunkWriter& out) const
{
    out.Begin("007 ", kElevationsVersion);
    out.U16(static_cast<uint16_t>(mElevationLines.size()));
    for (const SDElevationLine& line : mElevationLines) {
        out.I16(line.mSegment.x0);
        out.I16(line.mSegment.y0);
        out.I16(line.mSegment.x1);
        out.I16(line.mSegment.y1);
        out.U16(line.muwObstacleA);
        out.U16(line.muwObstacleB);
        out.U16(line.muwLayer);
    }
    out.End();
}

void SDLevelMap::WriteBuildings(SDChunkWriter& out) const
{
    out.Begin("FARM", kBuildingsVersion);
    // The outside doors count as one more entry, marked 0 where a building has 1. Two buildings
    // and some outside doors give a count of 3; without outside doors the extra entry is neither
    // counted nor written.
    const bool outside = !mOutsideDoors.empty();
    out.U16(static_cast<uint16_t>(mBuildings.size() + (outside ? 1 : 0)));
    for (const SDBuilding& building : mBuildings) {
        out.U8(1);
        out.U16(static_cast<uint16_t>(building.mDoors.size()));
        for (const SDDoor& door : building.mDoors)
            door.Write(out);
    }
    if (outside) {
        out.U8(0);
        out.U16(static_cast<uint16_t>(mOutsideDoors.size()));
        for (const SDDoor& door : mOutsideDoors)
            door.Write(out);
    }
    out.End();
}
