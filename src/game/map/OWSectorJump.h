// A zone from which a player character may jump over a gap onto another zone: a wall top, a table, a
// ledge. Each of its jump lines has a partner in the zone on the other side. The grid owns the zones and
// the lines; a zone only lists its lines.
#pragma once

#include "game/map/OWSector.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

class OWElementActorPC;
class OWLineJump;
class OWSectorMotionArea;
class ZEFile;

class OWSectorJump : public OWSector
{
public:
    // A drop of more than this from a restricted zone is steep.
    static constexpr float kSteepDrop = 40.0f;

    OWSectorJump();

    // Reads a zone record and answers the bytes it took.
    using OWSector::InitializeFromProtoStream;
    int InitializeFromProtoStream(ZEFile& file);

    // The lines, and their heights once every pair of the chunk is read.
    void AddJumpLine(OWLineJump* line);
    void InitializeJumpHeights();
    float GetJumpHeight(OWLineJump* line) const;

    // Whether the character can jump over the line of that index now, and the jumpable line that fits a
    // jump from one point to another best.
    bool IsJumpable(unsigned int line, OWElementActorPC* pc, bool flag) const;
    OWLineJump* GetNearestJumpableJumpLine(OWElementActorPC* pc, const ZEGeoPoint2D& from,
                                           const ZEGeoPoint2D& to, bool flag) const;
    OWLineJump* IsJumpable(OWElementActorPC* pc, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                           bool flag) const;

    ZEArray<OWLineJump*> marrayJumpLines;
    ZEArray<float> marrayJumpHeights;
    OWSectorMotionArea* mpMotionArea = nullptr;   // the area that picking on the zone answers
    bool mbRestrict = false;
};
