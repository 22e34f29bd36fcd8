// The straight shapes against polylines and polygons: a meeting test over their segments, and the
// list of intersections along them, each asked only where the segment test says they meet.
#include "zelibng/geometry/ZEGeoOutline.h"

#include <cstdint>

namespace {

// Works for lines, half-lines and segments alike, since it needs only an IsIntersecting overload
// for a segment. It stops at the first segment met, so a true result tells nothing about where or
// how often the shapes meet.
template <typename Straight, typename Outline>
bool MeetsOutline(const Straight& shape, const Outline& outline)
{
    // How many segments an outline has is left to SegmentCount, the one place here where open and
    // closed outlines can differ. A count of 0 skips the loop and gives false.
    const unsigned int count = ZEGeoOutline::SegmentCount(outline);
    for (unsigned int i = 0; i < count; ++i) {
        if (shape.IsIntersecting(outline.GetSegment(i)))
            return true;
    }
    return false;
}

// Null stands for an empty list, which has no last index to read. The pointer refers into the
// list, so the callers finish with it before their next InsertLast.
const ZEGeoIntersection2D* LastOf(const ZEList<ZEGeoIntersection2D>& list)
{
    return list.Size() == 0 ? nullptr : &list.Get(list.Size() - 1);
}

// Lines and half-lines name the polyline segment met and drop a point already covered by the last
// entry; segments set no index and drop an exact repeat.
template <typename Straight, typename Outline>
ZEList<ZEGeoIntersection2D> CrossPolyLine(const Straight& shape, const Outline& polyline, bool indexed)
{
    ZEList<ZEGeoIntersection2D> result;
    const auto n = static_cast<std::uint16_t>(polyline.Size());
    // Written as i + 1 < n because n - 1 would be -1 for an empty polyline and turn into a huge
    // unsigned bound in the comparison. Four points give segments 0, 1 and 2; one point or none
    // gives an empty result.
    for (unsigned int i = 0; i + 1 < n; ++i) {
        const ZEGeoSegment2D segment = polyline.GetSegment(i);
        if (!shape.IsIntersecting(segment))
            continue;
        ZEGeoIntersection2D crossing = shape ^ segment;
        const ZEGeoIntersection2D* last = LastOf(result);
        if (indexed) {
            // Set before the comparison, so the candidate is complete when tested and stored. The
            // cast loses nothing, as i stays below a 16-bit count.
            crossing.SetSecondIndex(static_cast<std::uint16_t>(i));
            // When a line passes through the point shared by segments 1 and 2, the entry from
            // segment 1 stays and the one from segment 2 is dropped, so the lower index is
            // reported.
            if (last != nullptr && crossing.BelongsTo(*last))
                continue;
        } else if (last != nullptr && crossing == *last) {
            continue;
        }
        result.InsertLast(crossing);
    }
    return result;
}

// The closing edge first, then the others in order; exact repeats of the last entry are dropped.
template <typename Straight, typename Outline>
ZEList<ZEGeoIntersection2D> CrossPolygon(const Straight& shape, const Outline& polygon)
{
    ZEList<ZEGeoIntersection2D> result;
    const unsigned int n = polygon.Size();
    for (unsigned int k = 0; k < n; ++k) {
        // With four points the edges run 3-0, 0-1, 1-2, 2-3. For an empty polygon the loop never
        // starts, so n - 1 is not evaluated.
        const unsigned int from = k == 0 ? n - 1 : k - 1;
        const ZEGeoSegment2D edge(polygon.Get(from), polygon.Get(k));
        if (!shape.IsIntersecting(edge))
            continue;
        ZEGeoIntersection2D crossing = shape ^ edge;
        const ZEGeoIntersection2D* last = LastOf(result);
        // Only the latest kept entry is compared; a crossing equal to an older one is still added.
        if (last != nullptr && crossing == *last)
            continue;
        result.InsertLast(crossing);
    }
    return result;
}

}   // namespace

// The templates are local to this file, so each pairing of shape and outline container needs its
// own member here to be callable from elsewhere.
bool ZEGeoLine2D::IsIntersecting(const ZEGeoPolyLine2DList& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoLine2D::IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoLine2D::IsIntersecting(const ZEGeoPolygon2DList& polygon) const
{
    return MeetsOutline(*this, polygon);
}
bool ZEGeoLine2D::IsIntersecting(const ZEGeoPolygon2DArray& polygon) const
{
    return MeetsOutline(*this, polygon);
}
bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoPolyLine2DList& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoPolygon2DList& polygon) const
{
    return MeetsOutline(*this, polygon);
}
bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoPolygon2DArray& polygon) const
{
    return MeetsOutline(*this, polygon);
}
bool ZEGeoSegment2D::IsIntersecting(const ZEGeoPolyLine2DList& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoSegment2D::IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const
{
    return MeetsOutline(*this, polyline);
}
bool ZEGeoSegment2D::IsIntersecting(const ZEGeoPolygon2DList& polygon) const
{
    return MeetsOutline(*this, polygon);
}
bool ZEGeoSegment2D::IsIntersecting(const ZEGeoPolygon2DArray& polygon) const
{
    return MeetsOutline(*this, polygon);
}

// True makes each entry carry the index of its polyline segment.
ZEList<ZEGeoIntersection2D> ZEGeoLine2D::operator^(const ZEGeoPolyLine2DList& polyline) const
{
    return CrossPolyLine(*this, polyline, true);
}
ZEList<ZEGeoIntersection2D> ZEGeoLine2D::operator^(const ZEGeoPolyLine2DArray& polyline) const
{
    return CrossPolyLine(*this, polyline, true);
}
// Polygon crossings get no edge index here, even for a line.
ZEList<ZEGeoIntersection2D> ZEGeoLine2D::operator^(const ZEGeoPolygon2DList& polygon) const
{
    return CrossPolygon(*this, polygon);
}
ZEList<ZEGeoIntersection2D> ZEGeoLine2D::operator^(const ZEGeoPolygon2DArray& polygon) const
{
    return CrossPolygon(*this, polygon);
}
ZEList<ZEGeoIntersection2D> ZEGeoHalfLine2D::operator^(const ZEGeoPolyLine2DList& polyline) const
{
    return CrossPolyLine(*this, polyline, true);
}
ZEList<ZEGeoIntersection2D> ZEGeoHalfLine2D::operator^(const ZEGeoPolyLine2DArray& polyline) const
{
    return CrossPolyLine(*this, polyline, true);
}
ZEList<ZEGeoIntersection2D> ZEGeoHalfLine2D::operator^(const ZEGeoPolygon2DList& polygon) const
{
    return CrossPolygon(*this, polygon);
}
ZEList<ZEGeoIntersection2D> ZEGeoHalfLine2D::operator^(const ZEGeoPolygon2DArray& polygon) const
{
    return CrossPolygon(*this, polygon);
}
// False selects the exact comparison and leaves the index unset, unlike the line and half-line
// versions.
ZEList<ZEGeoIntersection2D> ZEGeoSegment2D::operator^(const ZEGeoPolyLine2DList& polyline) const
{
    return CrossPolyLine(*this, polyline, false);
}
ZEList<ZEGeoIntersection2D> ZEGeoSegment2D::operator^(const ZEGeoPolyLine2DArray& polyline) const
{
    return CrossPolyLine(*this, polyline, false);
}
ZEList<ZEGeoIntersection2D> ZEGeoSegment2D::operator^(const ZEGeoPolygon2DList& polygon) const
{
    return CrossPolygon(*this, polygon);
}
ZEList<ZEGeoIntersection2D> ZEGeoSegment2D::operator^(const ZEGeoPolygon2DArray& polygon) const
{
    return CrossPolygon(*this, polygon);
}
