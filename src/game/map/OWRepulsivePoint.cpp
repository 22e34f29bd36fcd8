/*
 * Bends a mover's planned step around a point, either all round it or only within an angle set by
 * SetActionField. IsDeviating checks reach and angle and gives the distance of the planned end.
 * ComputeDeviation turns that distance into the one the mover may end at, then finds a step of
 * unchanged length that ends there.
 */
#include "game/map/OWRepulsivePoint.h"

#include "game/map/OWRepulsion.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <cmath>

// The next serial. Of the constructors here, only the default one takes it and moves it on.
uint32_t gulRepulsivePointCounter = 0;

namespace {

const OWpointTypes kRepulsiveAllRound{OWpointType::Repulsive, OWpointType::RepulsiveCorner};

}   // namespace

OWRepulsivePoint::OWRepulsivePoint() : OWPoint(kRepulsiveAllRound), mulSerial(gulRepulsivePointCounter++) {}

OWRepulsivePoint::OWRepulsivePoint(const ZEGeoPoint2D& position, float core, float width)
    : OWPoint(position, kRepulsiveAllRound)
{
    SetForce(core, width);
}

OWRepulsivePoint::OWRepulsivePoint(float core, float width) : OWPoint(kRepulsiveAllRound)
{
    SetForce(core, width);
}

OWRepulsivePoint::OWRepulsivePoint(const ZEGeoPoint2D& position) : OWPoint(position, kRepulsiveAllRound) {}

void OWRepulsivePoint::SetForce(float core, float width)
{
    OWRepulsion::ComputeRamp(core, width, mfOuterReach, mfRampFactor, mfRampOffset);
    mfCore = core;
}

// The field runs from the first vector to the second. A negative determinant means it spans more
// than half a turn: (1, 0) to (0, 1) is narrow, (0, 1) to (1, 0) is wide.
void OWRepulsivePoint::SetActionField(const ZEGeoVector2D& first, const ZEGeoVector2D& second)
{
    mKind.Clear(OWpointType::RepulsiveCorner);
    mFirstField = first;
    mSecondField = second;
    mbWideField = first.Det(second) < 0.0f;
}

bool OWRepulsivePoint::IsDeviating(const ZEGeoPoint2D& plannedEnd, float& distance) const
{
    const ZEGeoVector2D offset(*this, plannedEnd);
    distance = offset.Norm();
    if (distance > mfOuterReach)
        return false;
    if (HasKind(OWpointType::RepulsiveCorner))
        return true;
    const bool afterFirst = mFirstField.Det(offset) >= 0.0f;
    const bool beforeSecond = mSecondField.Det(offset) < 0.0f;
    // A narrow field needs both sides to agree. A wide one is left out only where both fail, in
    // the narrow gap between its vectors.
    return mbWideField ? afterFirst || beforeSecond : afterFirst && beforeSecond;
}

bool OWRepulsivePoint::ComputeDeviation(ZEGeoVector2D& out, const ZEGeoVector2D& step,
                                        const ZEGeoPoint2D& current, const ZEGeoPoint2D&, float stepLength,
                                        float distance, float margin) const
{
    const float beyondMargin = distance - margin;
    const ZEGeoVector2D toPoint(current, *this);
    const float now = toPoint.Norm();
    float target = 0.0f;
    if (beyondMargin < mfCore) {
        if (now - margin - mfCore >= 0.0f)
            target = margin + mfCore;
        else
            target = std::min(distance, now) + OWRepulsion::kStepOutShare * stepLength;
    } else if (beyondMargin >= mfOuterReach) {
        return false;
    } else {
        // The ramp t goes from 0 at the core, keeping the present distance, to 1 at the reach,
        // keeping the planned one. With core 4, width 8 and no margin, going from 10 to 8 gives t
        // = 0.5 and target 9.
        const float t = beyondMargin * mfRampFactor + mfRampOffset;
        target = t * distance + (1.0f - t) * now;
    }
    // Must come before the divisions by now.
    if (now < OWRepulsion::kNoDirection)
        return false;
    const ZEGeoVector2D toward = toPoint / now;
    // The part of the step that points at the centre, from the triangle of now, step and target:
    // 10, 5 and 9 give m = 2.2, and h is then about 4.49.
    const float m = (now * now + stepLength * stepLength - target * target) / (2.0f * now);
    if (std::fabs(m) > stepLength)
        return false;
    const float h = std::sqrt(stepLength * stepLength - m * m);
    // Picks the side the planned step already leans to, so the mover is not thrown across its own
    // path.
    const ZEGeoVector2D side =
        step.Det(toward) > 0.0f ? ZEGeoVector2D(toward.y, -toward.x) : ZEGeoVector2D(-toward.y, toward.x);
    out = m * toward + h * side;
    return true;
}

// The field order is the saved layout. Reach and ramp are stored as computed, so loading needs no
// SetForce.
bool OWRepulsivePoint::Serialize(ZEFile& file)
{
    return ZERecord(file)
        .Field(x)
        .Field(y)
        .Field(mbWideField)
        .Field(mFirstField.x)
        .Field(mFirstField.y)
        .Field(mSecondField.x)
        .Field(mSecondField.y)
        .Field(mfOuterReach)
        .Field(mfRampFactor)
        .Field(mfRampOffset)
        .Field(mfCore)
        .Field(mulSerial)
        .Field(mbActsOnPCs)
        .Field(mbActsOnSoldiers)
        .Field(mbActsOnCivilians)
        .Field(mbActsOnAnimals)
        .Succeeded();
}
