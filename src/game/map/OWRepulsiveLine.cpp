/*
 * Bends a mover's planned step away from a line. SetForce and InitializeNormal prepare the reach,
 * the ramp and the normal that the other methods measure with. IsDeviating decides whether the
 * line acts and gives the signed distance of the planned end, which ComputeDeviation takes to work
 * out the new step.
 */
#include "game/map/OWRepulsiveLine.h"

#include "game/map/OWRepulsion.h"

#include <cmath>

namespace {

constexpr float kNormalTickLength = 4.0f;

}   // namespace

OWRepulsiveLine::OWRepulsiveLine()
{
    mKind = {OWlineType::Motion, OWlineType::Repulsive};
}

OWRepulsiveLine::OWRepulsiveLine(float core, float width) : OWRepulsiveLine()
{
    SetForce(core, width);
}

OWRepulsiveLine::OWRepulsiveLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, float core, float width)
    : OWRepulsiveLine(core, width)
{
    p0 = from;
    p1 = to;
}

// With core 4 and width 8 the reach is 12, the factor 0.125 and the offset -0.5, so the ramp runs
// from 0 at distance 4 to 1 at distance 12.
void OWRepulsiveLine::SetForce(float core, float width)
{
    OWRepulsion::ComputeRamp(core, width, mfOuterReach, mfRampFactor, mfRampOffset);
    mfCore = core;
}

// The constructors do not call this, so it has to run once the end points and kind are set, and
// again after either changes.
void OWRepulsiveLine::InitializeNormal()
{
    const ZEGeoVector2D along(p0, p1);
    if (along.SquareNorm() == 0.0f) {
        mDirection = {};
        mNormal = {};
        return;
    }
    mDirection = along.GetNormalized();
    // The walkable side of an area's edge is inside, which its turning sense puts on the other hand.
    mNormal = mDirection.GetNormal(HasKind(OWlineType::Walkable));
}

bool OWRepulsiveLine::IsDeviating(const ZEGeoPoint2D& plannedEnd, float& distance) const
{
    // Set before the tests, so the caller has the distance even when the answer is false.
    distance = ZEGeoVector2D(p0, plannedEnd) * mNormal;
    if (mNormal.x == 0.0f && mNormal.y == 0.0f)
        return false;
    if (!HasKind(OWlineType::BothSides) && distance < 0.0f)
        return false;
    if (mfOuterReach <= std::fabs(distance))
        return false;
    return IsBetween(plannedEnd);
}

bool OWRepulsiveLine::ComputeDeviation(ZEGeoVector2D& out, const ZEGeoVector2D& step,
                                       const ZEGeoPoint2D& current, const ZEGeoPoint2D&, float stepLength,
                                       float distance, float margin) const
{
    const float stop = margin + mfCore;
    const float now = ZEGeoVector2D(p0, current) * mNormal;
    // How far the step goes against the normal: the mover ends at now - r. With core 4, width 8
    // and no margin, a step from distance 10 to 8 has ramp 0.5, so r is 1 and the mover ends at 9.
    float r = 0.0f;
    if (distance > 0.0f) {
        if (distance < stop)
            r = now < stop ? -OWRepulsion::kPushOutShare * stepLength : now - stop;
        else if (distance >= margin + mfOuterReach)
            return false;
        else
            r = ((distance - margin) * mfRampFactor + mfRampOffset) * (now - distance);
    } else {
        if (distance > -stop)
            r = now > -stop ? OWRepulsion::kPushOutShare * stepLength : now + stop;
        else if (-distance >= margin + mfOuterReach)
            return false;
        else
            r = ((-distance - margin) * mfRampFactor + mfRampOffset) * (now - distance);
    }
    // No step of this length can cover r, and the root below would be taken of a negative number.
    if (std::fabs(r) > stepLength)
        return false;
    // What is left of the step slides along the line, which keeps its length: a step of 5 with r =
    // 3 slides 4.
    const float along = std::sqrt(stepLength * stepLength - r * r);
    if (step * mDirection > 0.0f)
        out = -r * mNormal + along * mDirection;
    else
        out = -r * mNormal - along * mDirection;
    return true;
}

void OWRepulsiveLine::Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                              uint16_t colour)
{
    OWLine::Display(drawManager, view, zoom, colour);
    const ZEGeoPoint2D middle((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f);
    DrawSegment(drawManager, view, zoom, {middle, middle + kNormalTickLength * mNormal}, colour);
}
