// The grid's part of a saved game, and the codecs that save references to its features as numbers that
// come out the same each time the level is built again from its files.
#include "game/map/OWFastFindGrid.h"

#include "game/map/OWGate.h"
#include "game/map/OWLine.h"
#include "game/map/OWPatch.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorScript.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"

namespace {

// Both constants stand for a null pointer in a saved reference: this one where the number is
// unsigned, kNullIndex where it is signed. Every decoder tests for them before its range check.
constexpr uint16_t kNullNumber = 0xFFFF;
constexpr int16_t kNullIndex = -1;
// Saved games up to this version carry a block that nothing reads any more.
constexpr uint32_t kLastVersionWithObsoleteBlock = 3;

// One call serves both directions, since the file's mode decides whether value is written or
// filled. A failure is logged without being fatal, and callers pass the false on.
bool Transfer(ZEFile& file, auto& value)
{
    if (file.Serialize(value) == ZEFile::kNoError)
        return true;
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

// Decides which sectors have a record in the stream. Writing and reading both ask it, so a changed
// answer would shift everything saved after the sectors.
bool HasSavedState(const OWSector* sector)
{
    return sector->HasKind(OWsectorType::Door) || sector->HasKind(OWsectorType::Building) ||
           sector->HasKind(OWsectorType::Lift);
}

// Saves a pointer as its place in the table: the fourth gate is written as 3 and read back with
// Get(3). This holds only if the table is filled in the same order on each load.
template <typename T> bool SerializeTableIndex(ZEFile& file, const ZEArray<T*>& table, T*& pointer)
{
    int16_t index = kNullIndex;
    if (!file.IsReading()) {
        if (pointer)
            index = static_cast<int16_t>(table.Find(pointer));
        return Transfer(file, index);
    }
    if (!Transfer(file, index))
        return false;
    if (index == kNullIndex) {
        pointer = nullptr;
        return true;
    }
    // Rejects negative values other than -1 and places past the end, such as 12 in a table of 12.
    // The caller's pointer is then left as it was.
    if (index < 0 || static_cast<unsigned int>(index) >= table.Size())
        return false;
    pointer = table.Get(static_cast<unsigned int>(index));
    return true;
}

}   // namespace

// The patches, gates, script zones and sectors are saved without counts or names. Reading relies
// on the level having been built already with the same features in the same order, and the blocks
// below must keep their sequence in both directions.
bool OWFastFindGrid::Serialize(ZEFile& file)
{
    if (Toolbox::ValidateStream(file, "OWFastFindGrid") != ZEFile::kNoError)
        return false;
    const bool reading = file.IsReading();
    if (reading)
        for (uint16_t floor = 0; floor < muwLayerCount; ++floor) {
            const ZEArray<OWPatch*>& patches = mLayers[floor].marrayPatches;
            // Runs from the last patch to the first. With an unsigned index, three patches give 2,
            // 1, 0, and an empty list gives no turn. All floors are reset before the first patch
            // record is read.
            for (unsigned int i = patches.Size(); i-- > 0;)
                patches.Get(i)->ForceReset();
        }
    for (uint16_t floor = 0; floor < muwLayerCount; ++floor)
        for (OWPatch* patch : mLayers[floor].marrayPatches)
            if (!patch->Serialize(file))
                return false;
    for (OWGate* gate : marrayGates)
        if (!gate->Serialize(file))
            return false;
    for (OWObjectScript* object : marrayScriptObjects)
        if (object->GetScriptObjectKind() == OWscriptObjectKind::Zone &&
            !static_cast<OWSectorScript*>(object)->Serialize(file))
            return false;
    // The sector table can hold null entries, which have no record.
    for (OWSector* sector : marraySectors)
        if (sector && HasSavedState(sector) && !sector->Serialize(file))
            return false;

    // The old block must be read to reach the point count behind it. It holds a flag, a count and
    // two 32-bit numbers per pair, so three pairs take 1 + 2 + 24 = 27 bytes. Writing leaves it
    // out.
    if (reading && file.GetVersion() <= kLastVersionWithObsoleteBlock) {
        uint8_t unusedFlag = 0;
        uint16_t pairs = 0;
        if (!Transfer(file, unusedFlag) || !Transfer(file, pairs))
            return false;
        for (uint16_t i = 0; i < pairs; ++i) {
            uint32_t first = 0, second = 0;
            if (!Transfer(file, first) || !Transfer(file, second))
                return false;
        }
    }

    uint32_t count = static_cast<uint32_t>(mStaticRepulsivePoints.size());
    if (!reading) {
        if (!Transfer(file, count))
            return false;
        // A point's record reports its own failure; the grid answers for its own fields, and a stream
        // that failed inside a point fails the layer after it.
        for (size_t i = 0; i < mStaticRepulsivePoints.size(); ++i) {
            static_cast<void>(mStaticRepulsivePoints[i].Serialize(file));
            if (!Transfer(file, mStaticRepulsivePointLayers[i]))
                return false;
        }
        return true;
    }
    // Both lists are emptied before the count is read, so a failed load leaves the points read so
    // far and none from before.
    mStaticRepulsivePoints.clear();
    mStaticRepulsivePointLayers.clear();
    if (!Transfer(file, count))
        return false;
    // The count is not trusted for a reservation: the reads end it.
    for (uint32_t i = 0; i < count; ++i) {
        OWRepulsivePoint point;
        uint16_t layer = 0;
        static_cast<void>(point.Serialize(file));
        if (!Transfer(file, layer))
            return false;
        // The two lists run in parallel, the same index naming a point and its layer. They grow
        // together, after the layer has been read, so a failure cannot leave them uneven.
        mStaticRepulsivePoints.push_back(point);
        mStaticRepulsivePointLayers.push_back(layer);
    }
    return true;
}

// A line is saved as a floor and its place in that floor's list. The search stops at the first
// floor that holds the line, and a line found on no floor is saved as null.
bool OWFastFindGrid::SerializeLinePointer(ZEFile& file, OWLine*& line)
{
    uint16_t floor = kNullNumber;
    uint16_t position = kNullNumber;
    if (!file.IsReading()) {
        for (uint16_t n = 0; line && n < muwLayerCount && position == kNullNumber; ++n) {
            const int found = mLayers[n].marrayLines.Find(line);
            if (found >= 0) {
                floor = n;
                position = static_cast<uint16_t>(found);
            }
        }
        // Matters when a line sits at place 65535, which becomes the null number itself. The floor
        // is then cleared too, so the pair reads as null.
        if (position == kNullNumber)
            floor = kNullNumber;
        return Transfer(file, floor) && Transfer(file, position);
    }
    if (!Transfer(file, floor) || !Transfer(file, position))
        return false;
    if (position == kNullNumber) {
        line = nullptr;
        return true;
    }
    // The floor is tested first because the second test uses it as an index.
    if (floor >= muwLayerCount || position >= mLayers[floor].marrayLines.Size())
        return false;
    line = mLayers[floor].marrayLines.Get(position);
    return true;
}

bool OWFastFindGrid::SerializeSightObstaclePointer(ZEFile& file, OWSightObstacle*& obstacle)
{
    // The level loader files its sight obstacles on layer 0, so that layer's list gives the
    // numbering.
    const ZEArray<OWSightObstacle*>* own = mLayers.empty() ? nullptr : &mLayers[0].marrayObstacles;
    int16_t value = kNullIndex;
    if (!file.IsReading()) {
        // The identifier counts the default ground first, so it is one past the place in the list. An
        // obstacle of no list (a cart's, a shield) has no number that reads back to it.
        if (obstacle && obstacle->mulID > 0 && own) {
            // Identifier 5 means place 4. Zero was excluded above, as subtracting from it would
            // wrap around. Comparing the pointer confirms that the obstacle really sits there;
            // otherwise -1 is saved and null comes back.
            const uint32_t place = obstacle->mulID - 1;
            if (place < own->Size() && own->Get(place) == obstacle)
                value = static_cast<int16_t>(place);
        }
        return Transfer(file, value);
    }
    if (!Transfer(file, value))
        return false;
    if (value == kNullIndex) {
        obstacle = nullptr;
        return true;
    }
    if (value < 0 || !own || static_cast<unsigned int>(value) >= own->Size())
        return false;
    obstacle = own->Get(static_cast<unsigned int>(value));
    return true;
}

// This table also holds the default ground, which the loader inserts ahead of the chunk's own
// ground obstacles.
bool OWFastFindGrid::SerializeProjectionAreaPointer(ZEFile& file, OWSightObstacle*& obstacle)
{
    return SerializeTableIndex(file, marrayProjectionAreas, obstacle);
}

bool OWFastFindGrid::SerializeGatePointer(ZEFile& file, OWGate*& gate)
{
    return SerializeTableIndex(file, marrayGates, gate);
}

bool OWFastFindGrid::SerializePatchPointer(ZEFile& file, OWPatch*& patch)
{
    return SerializeTableIndex(file, marrayPatches, patch);
}

// Uses the sector's serial as its place in marraySectors. Here an unknown number is fatal, while
// the other pointer codecs return false.
bool OWFastFindGrid::SerializeSectorPointer(ZEFile& file, OWSector*& sector)
{
    uint16_t serial = kNullNumber;
    if (!file.IsReading()) {
        if (sector) {
            serial = sector->GetSerial();
            if (serial >= marraySectors.Size())
                ZEError(true, __FILE__, __LINE__, "VERBOTEN : Serializing unknown sector.");
        }
        return Transfer(file, serial);
    }
    if (!Transfer(file, serial))
        return false;
    if (serial == kNullNumber) {
        sector = nullptr;
        return true;
    }
    if (serial >= marraySectors.Size())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Serializing unknown sector.");
    // The entry may itself be null, so success does not promise a sector.
    sector = marraySectors.Get(serial);
    return true;
}
