// A line of the map: the edge of a zone, a wall people cannot cross, a line that sets off a script, a
// patch or a change of ground when it is crossed. The grid owns its lines.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>

class OWSector;
class ZEDrawManager;
class ZEFile;

using OWlineTypes = ZEFlags<OWlineType>;

class OWLine : public ZEGeoSegment2D
{
public:
    OWLine() = default;
    OWLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, OWlineTypes kind)
        : ZEGeoSegment2D(from, to), mKind(kind)
    {}
    OWLine(const OWLine&) = delete;
    OWLine& operator=(const OWLine&) = delete;
    virtual ~OWLine() = default;

    virtual void Display(ZEDrawManager* drawManager, uint32_t surface, float zoom,
                         const ZEGeoBoundingBox2D& view, uint16_t colour) const;
    virtual bool InitializeFromProtoStream(ZEFile& file);

    bool HasKind(OWlineType kind) const { return mKind.Has(kind); }

    OWlineTypes mKind;
    bool mbActive = true;
    OWSector* mpSector = nullptr;   // the zone whose edge the line is
};
