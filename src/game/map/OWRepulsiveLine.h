// A wall that keeps walkers off: every edge of a motion area or obstacle zone. It acts on the side its
// normal points to, on a mover whose planned step would end nearer than its reach, and bends the step
// so that the mover stops at its core or slows down as it comes closer.
#pragma once

#include "game/map/OWLine.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

class OWRepulsiveLine : public OWMotionLine
{
public:
    OWRepulsiveLine();
    OWRepulsiveLine(float core, float width);
    OWRepulsiveLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, float core, float width);

    void SetForce(float core, float width);
    // The direction and the normal of the line, for its present end points and kind. A line of no
    // length keeps them zero and never deviates anybody.
    void InitializeNormal();
    // Whether the line acts on a mover ending at the point, and its signed distance from the line.
    bool IsDeviating(const ZEGeoPoint2D& plannedEnd, float& distance) const;
    // The step that replaces the planned one, of the same length. False leaves out as it was.
    bool ComputeDeviation(ZEGeoVector2D& out, const ZEGeoVector2D& step, const ZEGeoPoint2D& current,
                          const ZEGeoPoint2D& plannedEnd, float stepLength, float distance,
                          float margin) const;
    // The line with a tick along its normal.
    void Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                 uint16_t colour) override;

    float mfOuterReach = 0.0f;
    float mfCore = 0.0f;
    float mfRampFactor = 0.0f;
    float mfRampOffset = 0.0f;
    ZEGeoVector2D mNormal;
    ZEGeoVector2D mDirection;
};
