// The level writer's chunks of doors, masks, sight obstacles, jumps, patches and tactical points.
#include "sampledata/level/SDLevelMap.h"

namespace {

// Begin gets one of these numbers along with each chunk's tag; kPatchesVersion serves both patch
// chunks.
constexpr uint32_t kSightObstaclesVersion = 3;
constexpr uint32_t kMasksVersion = 2;
constexpr uint32_t kJumpsVersion = 4;
constexpr uint32_t kPatchesVersion = 3;
constexpr uint32_t kTacticsVersion = 2;
// Shared by all parts inside the tactics chunk, the empty foreign ones included.
constexpr uint32_t kTacticalPartVersion = 2;

void WritePoint(SDChunkWriter& out, const SDMapPoint& point)
{
    out.I16(point.x);
    out.I16(point.y);
}

// Same layout as SDOutline::Write, for points kept as SDMapPoint: a zero byte, the count, the
// points, a zero byte. An empty list still writes both zero bytes and a count of 0.
void WritePolyLine(SDChunkWriter& out, const std::vector<SDMapPoint>& points)
{
    out.U8(0);
    out.U16(static_cast<uint16_t>(points.size()));
    for (const SDMapPoint& point : points)
        WritePoint(out, point);
    out.U8(0);
}

// The kind byte goes first because its bits decide which lists follow. Kind 0x11, for example,
// gives the base outline, the rectangle, the pixels and the obstacles, but no projectile outline.
// A list whose bit is clear is left out even if it has entries, and one whose bit is set is
// written even if it is empty.
void WriteMask(SDChunkWriter& out, const SDMapMask& mask)
{
    constexpr uint8_t kCharacters = 0x1;
    constexpr uint8_t kProjectiles = 0x2;
    constexpr uint8_t kObstacles = 0x10;
    out.U8(mask.mubKind);
    if (mask.mubKind & kCharacters)
        WritePolyLine(out, mask.mBase);
    if (mask.mubKind & kProjectiles)
        WritePolyLine(out, mask.mProjectile);
    out.I16(mask.x);
    out.I16(mask.y);
    out.I16(mask.width);
    out.I16(mask.height);
    // The length is that of the pixel data in bytes, not width times height. It has 16 bits, so
    // the data must stay within 65535 bytes.
    out.U16(static_cast<uint16_t>(mask.maubPixels.size()));
    out.Bytes(mask.maubPixels);
    if (mask.mubKind & kObstacles) {
        out.U16(static_cast<uint16_t>(mask.mObstacles.size()));
        for (uint16_t obstacle : mask.mObstacles)
            out.U16(obstacle);
    }
}

void WriteJumpLine(SDChunkWriter& out, const SDJumpLine& line)
{
    out.I16(line.x0);
    out.I16(line.y0);
    out.I16(line.mwHeight0);
    out.I16(line.x1);
    out.I16(line.y1);
    out.I16(line.mwHeight1);
    out.U16(line.muwZone);
}

void WritePatchState(SDChunkWriter& out, const SDPatchState& state)
{
    out.U16(static_cast<uint16_t>(state.mMasks.size()));
    for (const auto& [layer, index] : state.mMasks) {
        out.U16(layer);
        out.U16(index);
    }
    out.U16(static_cast<uint16_t>(state.mObstacles.size()));
    for (uint16_t obstacle : state.mObstacles)
        out.U16(obstacle);
    // No flag tells whether a zone exists, so both outlines are written in any case, an empty one
    // with a count of 0.
    state.mZone.Write(out);
    state.mObstacleZone.Write(out);
}

// The level's and the mission's patches both go through here, which keeps them to one layout and
// one version.
void WritePatchChunk(SDChunkWriter& out, const char* tag, const std::vector<SDPatch>& patches)
{
    out.Begin(tag, kPatchesVersion);
    out.U16(static_cast<uint16_t>(patches.size()));
    for (const SDPatch& patch : patches)
        patch.Write(out);
    out.End();
}

}   // namespace

// Writes a bare record: the lifts and buildings that hold doors put the number of doors before it.
// Side A and side B each carry an area and a layer, while the door's own point between them has
// neither.
void SDDoor::Write(SDChunkWriter& out) const
{
    out.U8(mubType);
    out.U8(mbActive ? 1 : 0);
    // Neither set of rights has a count before it, as both arrays are fixed at four values.
    for (uint8_t value : maubAccess)
        out.U8(value);
    for (uint8_t value : maubPatchedAccess)
        out.U8(value);
    mZone.Write(out);
    WritePoint(out, mA);
    out.U16(muwAreaA);
    out.U16(muwLayerA);
    WritePoint(out, mDoor);
    WritePoint(out, mB);
    out.U16(muwAreaB);
    out.U16(muwLayerB);
}

void SDPatch::Write(SDChunkWriter& out) const
{
    // The effect's bytes go out as they are, with no length before them, so they must form a
    // complete record by themselves.
    out.Bytes(maubEffect);
    out.U8(mbArmed ? 1 : 0);
    out.U32(mulPathFinderValue);
    // With a value of 0 the area and layer are left out altogether, so the fields after them move
    // up by four bytes.
    if (mulPathFinderValue != 0) {
        out.U16(muwPathFinderArea);
        out.U16(muwPathFinderLayer);
    }
    out.U8(mbFirstStateAnimation ? 1 : 0);
    out.U8(mbTransitionAnimation ? 1 : 0);
    out.U8(mbSecondStateAnimation ? 1 : 0);
    WritePoint(out, mPoint);
    out.U16(0);
    out.U16(muwLayer);
    out.U8(mbReversible ? 1 : 0);
    out.U8(mbBackground ? 1 : 0);
    // Both states are written whatever mbReversible says.
    WritePatchState(out, mFirst);
    WritePatchState(out, mSecond);
    mTrigger.Write(out);
    mSecondTrigger.Write(out);
    out.U8(mbDoorMode ? 1 : 0);
    out.U8(0);
    out.U16(static_cast<uint16_t>(mDoors.size()));
    for (uint16_t door : mDoors)
        out.U16(door);
    // The same layer as after the point above; the record holds it twice.
    out.U16(muwLayer);
}

void SDLevelMap::WriteSightObstacles(SDChunkWriter& out) const
{
    out.Begin("WOAW", kSightObstaclesVersion);
    out.U16(static_cast<uint16_t>(mGroundMaterials.size()));
    for (uint16_t material : mGroundMaterials)
        out.U16(material);
    // Masks, patches and elevation lines name sight obstacles by their place in this list, so a
    // change of its order means renumbering them. The records have no length of their own here.
    out.U16(static_cast<uint16_t>(mSightObstacleRecords.size()));
    for (const std::vector<uint8_t>& record : mSightObstacleRecords)
        out.Bytes(record);
    out.End();
}

void SDLevelMap::WriteMasks(SDChunkWriter& out) const
{
    out.Begin("FACE", kMasksVersion);
    out.U16(static_cast<uint16_t>(mMasks.size()));
    for (const SDMapMask& mask : mMasks) {
        // The layer belongs to the list entry; WriteMask does not write it.
        out.U16(mask.muwLayer);
        WriteMask(out, mask);
    }
    out.End();
}

void SDLevelMap::WriteJumps(SDChunkWriter& out) const
{
    out.Begin("PPPP", kJumpsVersion);
    out.U16(static_cast<uint16_t>(mJumpZones.size()));
    for (const SDJumpZone& zone : mJumpZones) {
        zone.mOutline.Write(out);
        out.U16(zone.muwArea);
        out.U16(zone.muwLayer);
        out.U8(zone.mbRestrict ? 1 : 0);
    }
    // Each jump line names its zone by place in the list just written, so reordering mJumpZones
    // means renumbering the lines.
    out.U16(static_cast<uint16_t>(mJumpPairs.size()));
    for (const SDJumpPair& pair : mJumpPairs) {
        WriteJumpLine(out, pair.mA);
        WriteJumpLine(out, pair.mB);
        out.U8(pair.mubPair);
    }
    out.End();
}

void SDLevelMap::WritePatches(SDChunkWriter& out) const
{
    WritePatchChunk(out, "TUPO", mPatches);
}

void SDLevelMap::WriteMissionPatches(SDChunkWriter& out) const
{
    WritePatchChunk(out, "POUF", mMissionPatches);
}

void SDLevelMap::WriteTactics(SDChunkWriter& out) const
{
    // The parts written after the foreign ones: "POW ", "BUSH", "HOLE" and "NLIP". It must change
    // with them, since the total goes out before the parts do; two foreign tags give 6.
    constexpr uint16_t kOwnParts = 4;
    out.Begin("HIRN", kTacticsVersion);
    out.U16(static_cast<uint16_t>(mForeignTacticalTags.size() + kOwnParts));
    for (const std::string& tag : mForeignTacticalTags) {
        // Parts are chunks nested in the open "HIRN" chunk, each closed before the next begins. A
        // foreign part holds just a count of 0.
        out.Begin(tag, kTacticalPartVersion);
        out.U16(0);
        out.End();
    }

    // From here on the four own parts are written even when their lists are empty, because
    // kOwnParts has already counted them.
    out.Begin("POW ", kTacticalPartVersion);
    out.U16(static_cast<uint16_t>(mReinforcementPoints.size()));
    for (const SDReinforcementPoint& point : mReinforcementPoints) {
        WritePoint(out, point.mPoint);
        // Going through 16 bits first keeps a negative sign out of the upper half: -1 is written
        // as 0x0000FFFF.
        out.U32(static_cast<uint16_t>(point.mwDirection));
        out.U32(0);
        out.U16(0);
        out.U16(point.muwArea);
        out.U16(point.muwLayer);
    }
    out.End();

    out.Begin("BUSH", kTacticalPartVersion);
    out.U16(static_cast<uint16_t>(mAmbushPoints.size()));
    for (const SDAmbushPoint& point : mAmbushPoints) {
        WritePoint(out, point.mPoint);
        out.U16(point.muwArea);
        out.U16(point.muwLayer);
    }
    out.End();

    out.Begin("HOLE", kTacticalPartVersion);
    out.U16(static_cast<uint16_t>(mSearchDirections.size()));
    for (const SDSearchDirection& direction : mSearchDirections) {
        WritePoint(out, direction.mPoint);
        out.U16(direction.muwArea);
        out.U16(direction.muwLayer);
        out.U16(direction.muwDirection);
    }
    out.End();

    out.Begin("NLIP", kTacticalPartVersion);
    out.U16(static_cast<uint16_t>(mArcheryZones.size()));
    for (const SDArcheryZone& zone : mArcheryZones) {
        out.U16(zone.muwArea);
        // Neither archery zones nor their points hold a layer; a fixed zero follows the area in
        // both.
        out.U16(0);
        zone.mOutline.Write(out);
        out.U16(static_cast<uint16_t>(zone.mPoints.size()));
        for (const SDArcheryPoint& point : zone.mPoints) {
            // These coordinates are unsigned, unlike those that WritePoint puts out.
            out.U16(point.x);
            out.U16(point.y);
            out.U16(point.muwArea);
            out.U16(0);
            out.U8(point.mbShooting ? 1 : 0);
            out.U16(point.muwDirection);
        }
    }
    out.End();
    // Closes "HIRN" itself, after its last part.
    out.End();
}
