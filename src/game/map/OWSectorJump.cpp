/*
 * Reads jump zones, works out how far each of their lines leads up or down, and picks the line a
 * player character should jump from. The heights stand in an array parallel to the lines, so they
 * must be worked out after all lines are added and paired. Choosing a line combines the gate's
 * permission with the distances from the start to the line and from its partner to the target.
 */
#include "game/map/OWSectorJump.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <limits>

namespace {

constexpr const char* kRecord = "a jump-zone record";

// The root is left out, since the results are only summed and compared.
float SquaredDistance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    const ZEGeoVector2D v(a, b);
    return v.x * v.x + v.y * v.y;
}

}   // namespace

OWSectorJump::OWSectorJump() : OWSector({OWsectorType::Jump, OWsectorType::Pickable}) {}

int OWSectorJump::InitializeFromProtoStream(ZEFile& file)
{
    const int start = file.GetPosition();
    OWSector::InitializeFromProtoStream(file, false);
    // The outline reader gives no sign of a short file, so the error is asked for here, before the
    // remaining fields.
    if (file.GetLastError() != ZEFile::kNoError)
        OWLevelReferences::ReportTruncated(kRecord);
    mpMotionArea = OWLevelReferences::ResolveMotionArea(OWLevelReferences::ReadField<uint16_t>(file, kRecord),
                                                        "A jump zone");
    // The layer comes from the record itself and is not taken from the motion area.
    muwLayer = OWLevelReferences::ReadField<uint16_t>(file, kRecord);
    mbRestrict = OWLevelReferences::ReadField<uint8_t>(file, kRecord) != 0;
    return file.GetPosition() - start;
}

void OWSectorJump::AddJumpLine(OWLineJump* line)
{
    marrayJumpLines.InsertLast(line);
}

void OWSectorJump::InitializeJumpHeights()
{
    const unsigned int count = marrayJumpLines.Size();
    while (marrayJumpHeights.Size() < count)
        marrayJumpHeights.InsertLast(0.0f);
    // Both ends of the range are deleted: with 5 heights for 3 lines, indices 3 and 4 go.
    if (marrayJumpHeights.Size() > count)
        marrayJumpHeights.Delete(count, marrayJumpHeights.Size() - 1);
    for (unsigned int i = 0; i < count; ++i) {
        OWLineJump* line = marrayJumpLines.Get(i);
        const OWLineJump* partner = line->mpPartner;
        // A line without partner keeps the height it has, 0 if its entry was just added.
        if (!partner)
            continue;
        // Only the first ends count: the files give the second ends' heights but nothing reads them.
        const float height = partner->mfHeightFirst - line->mfHeightFirst;
        marrayJumpHeights.Set(height, i);
        // A restriction on either side is enough. From height 100 to 50 the result is -50, which
        // is steep; exactly -40 is not. The flag is only ever set here, never cleared.
        const bool restricted = mbRestrict || (partner->mpJumpZone && partner->mpJumpZone->mbRestrict);
        if (height < -kSteepDrop && restricted)
            line->mbSteep = true;
    }
}

// A line not found, or added since the heights were worked out, answers 0, the same as a level
// jump.
float OWSectorJump::GetJumpHeight(OWLineJump* line) const
{
    const unsigned int count = marrayJumpLines.Size();
    for (unsigned int i = 0; i < count && i < marrayJumpHeights.Size(); ++i)
        if (marrayJumpLines.Get(i) == line)
            return marrayJumpHeights.Get(i);
    return 0.0f;
}

bool OWSectorJump::IsJumpable(unsigned int index, OWElementActorPC* pc, bool flag) const
{
    if (!pc || index >= marrayJumpLines.Size())
        return false;
    const OWLineJump* line = marrayJumpLines.Get(index);
    // The character must stand in the very sector the line belongs to.
    if (line->mpSector != pc->mSprite.mpSector)
        return false;
    // Hand-made jumps have no gate, and so let nobody over.
    const OWGateJump* gate = line->mpGate;
    if (!gate)
        return false;
    // The first argument gives the direction: true when the jump starts from the gate's second
    // line.
    return gate->IsActorAutorized(line == gate->mpLine2, pc, flag, true, false);
}

OWLineJump* OWSectorJump::GetNearestJumpableJumpLine(OWElementActorPC* pc, const ZEGeoPoint2D& from,
                                                     const ZEGeoPoint2D& to, bool flag) const
{
    OWLineJump* best = nullptr;
    float bestSum = std::numeric_limits<float>::max();
    const unsigned int count = marrayJumpLines.Size();
    for (unsigned int i = 0; i < count; ++i) {
        OWLineJump* line = marrayJumpLines.Get(i);
        if (!line->mpPartner || !IsJumpable(i, pc, flag))
            continue;
        const float sum =
            SquaredDistance(line->mpPartner->GetMiddle(), to) + SquaredDistance(line->GetMiddle(), from);
        // On equal sums the line listed first stays.
        if (sum < bestSum) {
            bestSum = sum;
            best = line;
        }
    }
    return best;
}

// Despite its name this overload answers the chosen line, null when no jump is possible.
OWLineJump* OWSectorJump::IsJumpable(OWElementActorPC* pc, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                                     bool flag) const
{
    return GetNearestJumpableJumpLine(pc, from, to, flag);
}
