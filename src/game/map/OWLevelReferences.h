// How the records of a level file name the zones of earlier chunks: by serial, with 0xFFFF for the
// level's default motion area or for none. A reference that names no zone of the asked kind is a fault
// of the file, reported as fatal rather than followed.
#pragma once

#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWSector;
class OWSectorMotionArea;

namespace OWLevelReferences {

// A record or a chunk that ends before its fields do comes from a damaged file.
[[noreturn]] void ReportTruncated(const char* record);
[[noreturn]] void ReportTruncatedChunk(const char* tag);

template <typename T> T ReadField(ZEFile& file, const char* record)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ReportTruncated(record);
    return value;
}

template <typename T> T ReadChunkField(ZEFile& file, const char* tag)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ReportTruncatedChunk(tag);
    return value;
}

// A point of a record: two signed 16-bit coordinates in map units. A coordinate the stream no longer
// holds reads as 0.
ZEGeoPoint2D ReadPoint(ZEFile& file);

// 0xFFFF gives the default motion area; anything else must be a motion area of the sector table.
OWSectorMotionArea* ResolveMotionArea(uint16_t serial, const char* record);
// 0xFFFF gives the default motion area; anything else is the zone of the sector table at that index,
// whatever its kind, and must be there.
OWSector* ResolveZone(uint16_t serial, const char* record);
// 0xFFFF gives none; anything else must be a motion area of the sector table.
OWSector* ResolveOptionalMotionArea(uint16_t serial, const char* record);
// The layer of a place that is on the map must be one of the level's grid: the grid's queries index
// their cells by it.
void CheckLayer(uint16_t layer, const char* record);

}   // namespace OWLevelReferences
