/*
 * Turns the serials, layers and coordinates of level records into zones and points, checked
 * against the grid in OWFastFindGrid::mpFastFindGrid. The sector table and the default motion area
 * must therefore be filled before a record that names them is resolved. A grid that does not exist
 * yet is reported like a zone that is not there. The caller's wording for its record goes into the
 * message, so the report tells which kind of record was bad.
 */
#include "game/map/OWLevelReferences.h"

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/base/ZEError.h"

#include <cstdlib>

namespace {

// The size test comes before Get, so in a table of 10 zones serial 10 leaves the sector null
// instead of reading past the end. A missing zone and one of the wrong kind share one message.
OWSectorMotionArea* LookUp(uint16_t serial, const char* record)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWSector* sector = nullptr;
    if (grid && serial < grid->marraySectors.Size())
        sector = grid->marraySectors.Get(serial);
    if (!sector || !sector->IsMotionArea())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s names sector %u, which is no motion area !", record,
                static_cast<unsigned>(serial));
    // The cast is unchecked and rests on the IsMotionArea test above.
    return static_cast<OWSectorMotionArea*>(sector);
}

}   // namespace

namespace OWLevelReferences {

ZEGeoPoint2D ReadPoint(ZEFile& file)
{
    int16_t x = 0;
    int16_t y = 0;
    file.Serialize(x);
    file.Serialize(y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void ReportTruncated(const char* record)
{
    ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside %s !", record);
    // ReadField counts on this function not coming back, or it would hand out a field that was
    // never read.
    std::abort();
}

void ReportTruncatedChunk(const char* tag)
{
    ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside chunk \"%s\" !", tag);
    std::abort();
}

OWSectorMotionArea* ResolveMotionArea(uint16_t serial, const char* record)
{
    // The marker is handled before the lookup because 0xFFFF is no index into the table.
    if (serial == OWSector::kNoSerial) {
        OWSectorMotionArea* area =
            OWFastFindGrid::mpFastFindGrid ? OWFastFindGrid::mpFastFindGrid->mpDefaultMotionArea : nullptr;
        if (!area)
            ZEError(true, __FILE__, __LINE__,
                    "VERBOTEN : %s names the default motion area before it exists !", record);
        return area;
    }
    return LookUp(serial, record);
}

OWSector* ResolveZone(uint16_t serial, const char* record)
{
    // Only the marker goes this way, so ResolveMotionArea answers with the default area and its
    // check of the zone's kind is not reached.
    if (serial == OWSector::kNoSerial)
        return ResolveMotionArea(serial, record);
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWSector* sector = nullptr;
    if (grid && serial < grid->marraySectors.Size())
        sector = grid->marraySectors.Get(serial);
    // Whatever zone the entry holds is taken; only a zone that is not there would leave the record without
    // a layer.
    if (!sector)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s names sector %u, which the level does not have !",
                record, static_cast<unsigned>(serial));
    return sector;
}

OWSector* ResolveOptionalMotionArea(uint16_t serial, const char* record)
{
    // Null is a regular answer here, so callers must test for it.
    return serial == OWSector::kNoSerial ? nullptr : LookUp(serial, record);
}

void CheckLayer(uint16_t layer, const char* record)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // A level record always stands somewhere: none is refused with the layers the grid lacks.
    if (!grid || layer == OWSector::kNoLayer || !grid->IsLayerOrNone(layer))
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s on layer %u of a level of %u floors !", record,
                static_cast<unsigned>(layer), grid ? static_cast<unsigned>(grid->muwLayerCount) : 0u);
}

}   // namespace OWLevelReferences
