// Whether a mover may go straight from one point to another without crossing a motion line: as a
// point, or as its box swept along the way.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/navigation/OWSweptBand.h"

namespace {

using Lines = ZEArray<OWLine*>;

// Both passes over the lines met: one crossing a side edge blocks, and so does one that starts inside
// the band.
bool IsBandClear(const OWsweptBand& band, const Lines& lines)
{
    const ZEGeoSegment2D side1 = band.GetSide1();
    const ZEGeoSegment2D side2 = band.GetSide2();
    for (const OWLine* line : lines)
        if (line->IsIntersecting(side1) || line->IsIntersecting(side2))
            return false;
    for (const OWLine* line : lines)
        if (band.IsInside(line->p0))
            return false;
    return true;
}

ZEGeoVector2D Reduced(const ZEGeoVector2D& half)
{
    return ZEGeoVector2D(half.x - 1.0f, half.y - 1.0f);
}

}   // namespace

bool OWFastFindGrid::IsReachable(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer) const
{
    const ZEGeoSegment2D way(from, to);
    Lines lines;
    GetLines(ZEGeoBoundingBox2D(way), layer, OWlineType::Motion, lines);
    for (const OWLine* line : lines)
        if (line->IsIntersecting(way))
            return false;
    return true;
}

bool OWFastFindGrid::IsReachableThick(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer,
                                      const ZEGeoVector2D& halfSize) const
{
    if (from == to)
        return true;
    const OWsweptBand band = MakeSweptBand(from, to, Reduced(halfSize));
    Lines lines;
    GetLines(band.mQueryBox, layer, OWlineType::Motion, lines);
    return lines.Size() == 0 || IsBandClear(band, lines);
}

bool OWFastFindGrid::IsReachableThickMobile(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer,
                                            const ZEGeoVector2D& halfSize) const
{
    if (from == to)
        return true;
    const OWsweptBand band = MakeSweptBand(from, to, Reduced(halfSize));
    Lines lines;
    GetLines(band.mQueryBox, layer, OWlineType::Motion, lines);
    GetMobileLines(band.mQueryBox, layer, OWlineType::Repulsive, lines);
    return lines.Size() == 0 || IsBandClear(band, lines);
}

bool OWFastFindGrid::IsStraightMovementAutorized(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                                                 uint16_t layer, const ZEGeoBoundingBox2D& box) const
{
    const ZEGeoVector2D end(to.x, to.y);
    if (!IsPositionAutorized(ZEGeoBoundingBox2D(box.GetMin() + end, box.GetMax() + end), layer))
        return false;
    return IsReachableThick(from, to, layer, ZEGeoVector2D(box.GetMax().x, box.GetMax().y));
}
