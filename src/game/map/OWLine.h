// A line of the map: the edge of a zone, a wall people cannot cross, a line that sets off a script, a
// patch or a change of ground when it is crossed. Nearly all lines are made by the grid from the edges
// of zones; the grid owns every line.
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
    explicit OWLine(OWlineTypes kind) : mKind(kind) {}
    OWLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, OWlineTypes kind)
        : ZEGeoSegment2D(from, to), mKind(kind)
    {}
    OWLine(const OWLine&) = delete;
    OWLine& operator=(const OWLine&) = delete;
    virtual ~OWLine() = default;

    // Draws the line in view coordinates on the screen, whatever its active flag.
    virtual void Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                         uint16_t colour);
    // Reads the two end points.
    void InitializeFromProtoStream(ZEFile& file);

    float GetXMin() const { return p0.x < p1.x ? p0.x : p1.x; }
    float GetXMax() const { return p0.x < p1.x ? p1.x : p0.x; }
    float GetYMin() const { return p0.y < p1.y ? p0.y : p1.y; }
    float GetYMax() const { return p0.y < p1.y ? p1.y : p0.y; }
    // Whether a move along the segment crosses the line. A move that starts on the line's support never
    // does, so whoever stands exactly on a line leaves it without crossing it a second time.
    bool IsCrossed(const ZEGeoSegment2D& move) const;

    bool HasKind(OWlineType kind) const { return mKind.Has(kind); }
    bool HasKinds(OWlineTypes kinds) const { return (mKind & kinds) == kinds; }

    OWlineTypes mKind;
    bool mbActive = true;
    OWSector* mpSector = nullptr;   // the zone whose edge the line is

protected:
    // The segment clipped to the view and drawn on the screen.
    static void DrawSegment(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                            const ZEGeoSegment2D& segment, uint16_t colour);
};

// An edge of a motion area or obstacle zone: people collide with it.
class OWMotionLine : public OWLine
{
public:
    OWMotionLine() : OWLine(OWlineType::Motion) {}

    uint16_t muwMotionArea = 0xFFFF;   // serial of the zone whose edge the line is
};
