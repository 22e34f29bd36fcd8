/*
 * Gives list and array polylines one body of code, instantiated for both storages at the end.
 * Boxes and straight shapes do the work themselves: the polyline is passed to their operation, and
 * for ^ the indexes are then swapped so that the first names the polyline's segment. Polyline and
 * polygon operands are instead met here, one segment of this polyline at a time.
 */
#include "zelibng/geometry/ZEGeoPolyLine2D.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoOutline.h"

#include <cstdint>
#include <type_traits>

template <typename Points> void ZEGeoPolyLine2DOf<Points>::Copy(const ZEGeoPolyLine2DList& other)
{
    AddLastOf(other.GetPoints());
}

template <typename Points> void ZEGeoPolyLine2DOf<Points>::Copy(const ZEGeoPolyLine2DArray& other)
{
    AddLastOf(other.GetPoints());
}

template <typename Points>
ZEGeoPolyLine2DOf<Points>& ZEGeoPolyLine2DOf<Points>::operator+=(const ZEGeoVector2D& v)
{
    // The count is held in 16 bits, so the loop reaches every point for sizes up to 65535.
    const auto count = static_cast<std::uint16_t>(Size());
    for (unsigned int i = 0; i < count; ++i)
        mPoints.Get(i) += v;
    return *this;
}

// Tests each segment against those at least two places before it; direct neighbours share a point
// and are skipped. With 5 points the segments are 0 to 3, and the pairs tried are 3-1, 3-0 and
// 2-0.
template <typename Points> bool ZEGeoPolyLine2DOf<Points>::IsSelfIntersecting() const
{
    const unsigned int n = Size();
    // Three points give only two neighbouring segments, so there is nothing to test. The guard
    // also keeps the unsigned n - 2 below from wrapping for 0 or 1 points.
    if (n < 4)
        return false;
    for (unsigned int m = n - 2; m >= 2; --m) {
        const ZEGeoSegment2D later = GetSegment(m);
        // The decrement happens in the condition, so the body starts at m - 2 and still runs for 0
        // without the unsigned index wrapping into it.
        for (unsigned int j = m - 1; j-- > 0;) {
            if (later.IsIntersecting(GetSegment(j)))
                return true;
        }
    }
    return false;
}

namespace {

// The polyline class of a given storage, for handing a polyline on as itself.
template <typename Points> const auto& AsPolyLine(const ZEGeoPolyLine2DOf<Points>& polyline)
{
    // The downcast requires that the object really is the list or array class. It is needed
    // because the other shapes overload on those two classes, not on this template.
    if constexpr (std::is_same_v<Points, ZEList<ZEGeoPoint2D>>)
        return static_cast<const ZEGeoPolyLine2DList&>(polyline);
    else
        return static_cast<const ZEGeoPolyLine2DArray&>(polyline);
}

// Stops at the first segment that meets the other shape. Self arrives as a polyline class, so it
// counts as open: 4 points give segments 0 to 2, and fewer than two points give none and the
// answer false.
template <typename Self, typename Other> bool SegmentsMeet(const Self& self, const Other& other)
{
    const unsigned int count = ZEGeoOutline::SegmentCount(self);
    for (unsigned int i = 0; i < count; ++i) {
        if (self.GetSegment(i).IsIntersecting(other))
            return true;
    }
    return false;
}

// Computes shape ^ polyline, whose second index names the polyline's segment, and swaps the
// indexes in place to suit polyline ^ shape. An entry with second index 2 comes out with first
// index 2; the order of the entries is unchanged.
template <typename Straight, typename Self>
ZEList<ZEGeoIntersection2D> Reversed(const Straight& shape, const Self& self)
{
    ZEList<ZEGeoIntersection2D> result = shape ^ self;
    for (ZEGeoIntersection2D& entry : result)
        entry.ReverseIndexes();
    return result;
}

// Tries every pair of segments, so the cost grows with the product of both sizes. Entries are
// ordered by this polyline's segment, then by the other's.
template <typename Self, typename Other>
ZEList<ZEGeoIntersection2D> CrossPolyLines(const Self& self, const Other& other)
{
    ZEList<ZEGeoIntersection2D> result;
    const auto n = static_cast<std::uint16_t>(self.Size());
    const auto m = static_cast<std::uint16_t>(other.Size());
    if (n < 2 || m < 2)
        return result;
    for (unsigned int i = 0; i + 1 < n; ++i) {
        const ZEGeoSegment2D mine = self.GetSegment(i);
        for (unsigned int j = 0; j + 1 < m; ++j) {
            const ZEGeoSegment2D theirs = other.GetSegment(j);
            // The exact test decides first, so a pair that would meet only through the tolerance
            // of ^ is not reported.
            if (!mine.IsIntersecting(theirs))
                continue;
            ZEGeoIntersection2D crossing = mine ^ theirs;
            // Both indexes are set here for each pair. The casts lose nothing, since i and j stay
            // below sizes already held in 16 bits.
            crossing.SetFirstIndex(static_cast<std::uint16_t>(i))
                .SetSecondIndex(static_cast<std::uint16_t>(j));
            // Kept even when it repeats the previous entry: each pair of segments reports its own.
            result.InsertLast(crossing);
        }
    }
    return result;
}

}   // namespace

template <typename Points> bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoBoundingBox2D& box) const
{
    return box.IsIntersecting(AsPolyLine(*this));
}

template <typename Points> bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoLine2D& line) const
{
    return line.IsIntersecting(AsPolyLine(*this));
}

template <typename Points>
bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoHalfLine2D& halfLine) const
{
    return halfLine.IsIntersecting(AsPolyLine(*this));
}

template <typename Points> bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoSegment2D& segment) const
{
    return segment.IsIntersecting(AsPolyLine(*this));
}

template <typename Points>
bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoPolyLine2DList& other) const
{
    return SegmentsMeet(AsPolyLine(*this), other);
}

template <typename Points>
bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoPolyLine2DArray& other) const
{
    return SegmentsMeet(AsPolyLine(*this), other);
}

template <typename Points>
bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoPolygon2DList& polygon) const
{
    return SegmentsMeet(AsPolyLine(*this), polygon);
}

template <typename Points>
bool ZEGeoPolyLine2DOf<Points>::IsIntersecting(const ZEGeoPolygon2DArray& polygon) const
{
    return SegmentsMeet(AsPolyLine(*this), polygon);
}

template <typename Points>
ZEList<ZEGeoIntersection2D> ZEGeoPolyLine2DOf<Points>::operator^(const ZEGeoLine2D& line) const
{
    return Reversed(line, AsPolyLine(*this));
}

template <typename Points>
ZEList<ZEGeoIntersection2D> ZEGeoPolyLine2DOf<Points>::operator^(const ZEGeoHalfLine2D& halfLine) const
{
    return Reversed(halfLine, AsPolyLine(*this));
}

template <typename Points>
ZEList<ZEGeoIntersection2D> ZEGeoPolyLine2DOf<Points>::operator^(const ZEGeoSegment2D& segment) const
{
    return Reversed(segment, AsPolyLine(*this));
}

template <typename Points>
ZEList<ZEGeoIntersection2D> ZEGeoPolyLine2DOf<Points>::operator^(const ZEGeoPolyLine2DList& other) const
{
    return CrossPolyLines(AsPolyLine(*this), other);
}

template <typename Points>
ZEList<ZEGeoIntersection2D> ZEGeoPolyLine2DOf<Points>::operator^(const ZEGeoPolyLine2DArray& other) const
{
    return CrossPolyLines(AsPolyLine(*this), other);
}

// The member bodies are visible only in this source, so a further storage type would need its own
// instantiation here, and its own branch in AsPolyLine, which takes everything but the list for
// the array.
template class ZEGeoPolyLine2DOf<ZEList<ZEGeoPoint2D>>;
template class ZEGeoPolyLine2DOf<ZEArray<ZEGeoPoint2D>>;
