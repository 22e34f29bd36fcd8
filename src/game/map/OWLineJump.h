// One of the two lines of a jump: a player character jumps from a jump zone across its line onto the
// partner line, on the other side of a gap. The grid owns the lines; the partner, the gate and the zone
// are only pointed to.
#pragma once

#include "game/map/OWLine.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWGateJump;
class OWSectorJump;
class OWSectorMotionArea;
class ZEFile;

class OWLineJump : public OWLine
{
public:
    OWLineJump();
    OWLineJump(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to);

    // Reads a line record, joins the zone of the chunk that it names, and answers the bytes it took.
    int InitializeFromProtoStream(ZEFile& file, const ZEList<OWSectorJump*>& zones);

    // The motion area the line belongs to, or null.
    OWSectorMotionArea* GetMotionArea() const;
    ZEGeoPoint2D GetMiddle() const { return {(p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f}; }

    OWLineJump* mpPartner = nullptr;
    OWGateJump* mpGate = nullptr;
    OWSectorJump* mpJumpZone = nullptr;
    uint16_t muwLayer = 0;
    float mfHeightFirst = 0.0f;   // at the first end point
    float mfHeightSecond = 0.0f;
    uint8_t mubPair = 0;    // from the pair record; the jump translation reads it
    bool mbSteep = false;   // the jump drops too far for a restricted zone
};
