/*
 * Reads jump lines from a level file and ties each to its jump zone, in both directions. The zones
 * of the chunk must be in the list before the first line is read.
 */
#include "game/map/OWLineJump.h"

#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

namespace {

constexpr const char* kRecord = "a jump-line record";

// The height stands between the two points in the stream, so both coordinates and the height must
// be read in this order.
ZEGeoPoint2D ReadEnd(ZEFile& file, float& height)
{
    const auto x = OWLevelReferences::ReadField<int16_t>(file, kRecord);
    const auto y = OWLevelReferences::ReadField<int16_t>(file, kRecord);
    height = OWLevelReferences::ReadField<int16_t>(file, kRecord);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}   // namespace

OWLineJump::OWLineJump() : OWLine(OWlineType::Jump) {}

OWLineJump::OWLineJump(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) : OWLine(from, to, OWlineType::Jump)
{}

int OWLineJump::InitializeFromProtoStream(ZEFile& file, const ZEList<OWSectorJump*>& zones)
{
    const int start = file.GetPosition();
    p0 = ReadEnd(file, mfHeightFirst);
    p1 = ReadEnd(file, mfHeightSecond);
    const auto position = OWLevelReferences::ReadField<uint16_t>(file, kRecord);
    // The number is a place in the list handed in, not a sector serial.
    if (position >= zones.Size())
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A jump-line names jump-zone %u of %u !",
                static_cast<unsigned>(position), zones.Size());
    mpJumpZone = zones.Get(position);
    mpJumpZone->AddJumpLine(this);
    // Two ends of three 16-bit fields and the zone's position make 14 bytes.
    return file.GetPosition() - start;
}

OWSectorMotionArea* OWLineJump::GetMotionArea() const
{
    return mpSector && mpSector->IsMotionArea() ? static_cast<OWSectorMotionArea*>(mpSector) : nullptr;
}
