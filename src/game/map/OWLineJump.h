// A jump line: one edge of a pair across which a player character may jump from one motion area to
// another. The two lines of a pair make one jump gate; the grid owns the lines, the gate and the zones.
#pragma once

#include "game/map/OWLine.h"

#include <cstdint>

class OWGateJump;
class OWSectorJump;
class OWSectorMotionArea;

class OWLineJump : public OWLine
{
public:
    OWLineJump() : OWLine(OWlineType::Jump) {}
    OWLineJump(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) : OWLine(from, to, OWlineType::Jump) {}

    // The motion area the line belongs to: its base's zone pointer.
    OWSectorMotionArea* GetMotionArea() const;
    ZEGeoPoint2D GetMiddle() const { return {(p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f}; }

    OWLineJump* mpPartner = nullptr;
    OWGateJump* mpGate = nullptr;
    OWSectorJump* mpZone = nullptr;
    uint16_t muwLayer = 0;
    float mfHeight0 = 0.0f;
    float mfHeight1 = 0.0f;
    uint8_t mubPair = 0;
    bool mbSteep = false;
};
