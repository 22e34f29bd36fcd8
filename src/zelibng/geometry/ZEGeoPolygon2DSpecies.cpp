// The polygons' construction, copies and the cache of their species and orientation.
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoOutline.h"

ZEGeoPolygon2DList::ZEGeoPolygon2DList(const ZEGeoPolyLine2DList& polyline)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Unknown, ZEpolygonOrientation::Unknown, false)
{
    // Named with its class so that the polyline's Copy is chosen and not the polygon's own
    // overloads, which take species and orientation along with the points.
    ZEGeoPolyLine2DList::Copy(polyline);
}

ZEGeoPolygon2DList::ZEGeoPolygon2DList(const ZEGeoPolyLine2DArray& polyline)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Unknown, ZEpolygonOrientation::Unknown, false)
{
    ZEGeoPolyLine2DList::Copy(polyline);
}

ZEGeoPolygon2DArray::ZEGeoPolygon2DArray(const ZEGeoPolyLine2DList& polyline)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Unknown, ZEpolygonOrientation::Unknown, false)
{
    ZEGeoPolyLine2DArray::Copy(polyline);
}

ZEGeoPolygon2DArray::ZEGeoPolygon2DArray(const ZEGeoPolyLine2DArray& polyline)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Unknown, ZEpolygonOrientation::Unknown, false)
{
    ZEGeoPolyLine2DArray::Copy(polyline);
}

namespace {

// The corner order has to fit the orientation that both box constructors state. For a box from (0,
// 0) to (4, 2) the first two edges are (-4, 0) and (0, 2); their Det is -8, and
// UpdateSpeciesOfPolygon reads a negative turn as CounterClockwise.
template <typename PolyLine> void AddBoxCorners(PolyLine& outline, const ZEGeoBoundingBox2D& box)
{
    if (!box.IsSomewhere())
        return;
    const ZEGeoPoint2D& min = box.GetMin();
    const ZEGeoPoint2D& max = box.GetMax();
    outline.AddLast({max.x, min.y});
    outline.AddLast({min.x, min.y});
    outline.AddLast({min.x, max.y});
    outline.AddLast({max.x, max.y});
}

}   // namespace

// Nothing is computed for a box: species and orientation are stated up front, and a box that is
// nowhere keeps them without points.
ZEGeoPolygon2DList::ZEGeoPolygon2DList(const ZEGeoBoundingBox2D& box)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Convex, ZEpolygonOrientation::CounterClockwise, false)
{
    AddBoxCorners(static_cast<ZEGeoPolyLine2DList&>(*this), box);
}

ZEGeoPolygon2DArray::ZEGeoPolygon2DArray(const ZEGeoBoundingBox2D& box)
    : ZEGeoPolygon2DOf(ZEpolygonSpecies::Convex, ZEpolygonOrientation::CounterClockwise, false)
{
    AddBoxCorners(static_cast<ZEGeoPolyLine2DArray&>(*this), box);
}

template <typename PolyLine>
template <typename Other>
void ZEGeoPolygon2DOf<PolyLine>::CopyPolygon(const Other& other)
{
    // Delete runs before other is read, so other must not be this polygon; the list's assignment
    // tests for that. The species fields are written last, so they end up as other's whatever the
    // two calls do to them.
    Delete();
    PolyLine::Copy(other);
    mSpecies = other.mSpecies;
    mOrientation = other.mOrientation;
    mbSpeciesKnown = other.mbSpeciesKnown;
    mbOrientationKnown = other.mbOrientationKnown;
}

template <typename PolyLine> void ZEGeoPolygon2DOf<PolyLine>::Copy(const ZEGeoPolygon2DList& other)
{
    CopyPolygon(other);
}

template <typename PolyLine> void ZEGeoPolygon2DOf<PolyLine>::Copy(const ZEGeoPolygon2DArray& other)
{
    CopyPolygon(other);
}

template <typename PolyLine> void ZEGeoPolygon2DOf<PolyLine>::SetSpeciesOfPolygon(ZEpolygonSpecies species)
{
    mSpecies = species;
    // These three are final. Valid says only that no edges cross, so it doesn't raise the flag,
    // and convex or concave stays open.
    if (species == ZEpolygonSpecies::Invalid || species == ZEpolygonSpecies::Convex ||
        species == ZEpolygonSpecies::Concave)
        mbSpeciesKnown = true;
}

template <typename PolyLine>
void ZEGeoPolygon2DOf<PolyLine>::SetOrientationOfPolygon(ZEpolygonOrientation orientation)
{
    mOrientation = orientation;
    if (orientation != ZEpolygonOrientation::Unknown)
        mbOrientationKnown = true;
}

// Walks the turns from the one at the last point. A zero turn never makes a polygon concave; a
// positive turn (clockwise on the screen) gives Clockwise.
template <typename PolyLine> ZEpolygonSpecies ZEGeoPolygon2DOf<PolyLine>::UpdateSpeciesOfPolygon() const
{
    if (mbSpeciesKnown)
        return mSpecies;
    const unsigned int n = Size();
    // Too few points to turn both ways, so convex; the orientation is left to its own walk.
    if (n < 3) {
        mSpecies = ZEpolygonSpecies::Convex;
        mbSpeciesKnown = true;
        return mSpecies;
    }
    if (mSpecies == ZEpolygonSpecies::Invalid)
        return mSpecies;
    // The first turn is the one at the last point, between the edge into it and the closing edge,
    // so n passes see each corner once. For the square (0, 0), (4, 0), (4, 4), (0, 4) it is (-4,
    // 0) against (0, -4), a Det of 16: Clockwise.
    ZEGeoVector2D previous = Get(n - 1) - Get(n - 2);
    ZEGeoPoint2D pivot = Get(n - 1);
    bool positive = false;
    bool negative = false;
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D& point = Get(i);
        const ZEGeoVector2D next = point - pivot;
        const float turn = previous.Det(next);
        positive = positive || turn > 0.0f;
        negative = negative || turn < 0.0f;
        if (positive && negative) {
            mSpecies = ZEpolygonSpecies::Concave;
            // With turns both ways, a single turn can't tell the orientation. Unknown is stored as
            // the known answer, so UpdateOrientationOfPolygon returns it without a walk.
            mOrientation = ZEpolygonOrientation::Unknown;
            mbSpeciesKnown = mbOrientationKnown = true;
            return mSpecies;
        }
        previous = next;
        pivot = point;
    }
    mOrientation = positive   ? ZEpolygonOrientation::Clockwise
                   : negative ? ZEpolygonOrientation::CounterClockwise
                              : ZEpolygonOrientation::OnALine;
    mSpecies = ZEpolygonSpecies::Convex;
    mbSpeciesKnown = mbOrientationKnown = true;
    return mSpecies;
}

// Only the first non-zero turn counts, which is exact for convex polygons. This walk pairs a positive
// turn with CounterClockwise (as with y pointing up), the reverse of the species walk; stored
// polygons were classified with both, so each keeps its own.
template <typename PolyLine>
ZEpolygonOrientation ZEGeoPolygon2DOf<PolyLine>::UpdateOrientationOfPolygon() const
{
    if (mbOrientationKnown)
        return mOrientation;
    const unsigned int n = Size();
    // Empty is answered but not stored, so a known orientation isn't left behind for points added
    // later.
    if (n == 0)
        return ZEpolygonOrientation::Empty;
    ZEGeoVector2D previous = Get(0) - Get(n - 1);
    ZEGeoPoint2D pivot = Get(0);
    for (unsigned int i = 1; i < n; ++i) {
        const ZEGeoPoint2D& point = Get(i);
        const ZEGeoVector2D next = point - pivot;
        const float turn = previous.Det(next);
        // The square of the species walk starts here with (0, -4) against (4, 0), also a Det of
        // 16, and is CounterClockwise.
        if (turn != 0.0f) {
            mOrientation =
                turn > 0.0f ? ZEpolygonOrientation::CounterClockwise : ZEpolygonOrientation::Clockwise;
            mbOrientationKnown = true;
            return mOrientation;
        }
        previous = next;
        pivot = point;
    }
    mOrientation = ZEpolygonOrientation::OnALine;
    mbOrientationKnown = true;
    return mOrientation;
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::HasOrientation(ZEpolygonOrientation orientation) const
{
    // A stored orientation is taken as it stands, whichever walk or constructor set it. After a
    // Concave verdict of the species walk, the call below answers Unknown.
    if (mOrientation != ZEpolygonOrientation::Unknown)
        return mOrientation == orientation;
    return UpdateOrientationOfPolygon() == orientation;
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsValid() const
{
    if (mSpecies == ZEpolygonSpecies::Unknown)
        return IsReallyValid();
    return mSpecies != ZEpolygonSpecies::Invalid;
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsConvex() const
{
    if (mSpecies == ZEpolygonSpecies::Convex)
        return true;
    // Called for its effect: it turns Unknown into Valid or Invalid, which the last line reads. An
    // empty polygon stays Unknown, so IsConvex and IsConcave are then both false.
    if (mSpecies == ZEpolygonSpecies::Unknown)
        IsReallyValid();
    return mSpecies == ZEpolygonSpecies::Valid && IsReallyConvex();
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsConcave() const
{
    if (mSpecies == ZEpolygonSpecies::Concave)
        return true;
    if (mSpecies == ZEpolygonSpecies::Unknown)
        IsReallyValid();
    return mSpecies == ZEpolygonSpecies::Valid && !IsReallyConvex();
}

// Touching at an end point and collinear overlaps of edges do not make a polygon invalid.
template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsReallyValid() const
{
    const unsigned int n = Size();
    if (n == 0)
        return true;
    // Each edge is compared with the earlier ones that aren't its neighbours: j stops at k - 2,
    // and the closing edge also skips edge 0, which it meets at point 0. Four points leave the
    // pairs 2-0 and 3-1; a triangle has none and is valid.
    for (unsigned int k = 2; k < n; ++k) {
        const ZEGeoSegment2D later = GetSegment(k);
        const unsigned int first = k == n - 1 ? 1 : 0;
        for (unsigned int j = first; j + 1 < k; ++j) {
            const ZEGeoSegment2D earlier = GetSegment(j);
            const ZEGeoIntersection2D crossing = later ^ earlier;
            if (crossing.GetType() != ZEintersectionKind::Point)
                continue;
            const ZEGeoPoint2D& q = crossing.GetPoint();
            if (q == later.p0 || q == later.p1 || q == earlier.p0 || q == earlier.p1)
                continue;
            mSpecies = ZEpolygonSpecies::Invalid;
            mbSpeciesKnown = true;
            return false;
        }
    }
    // The known flag isn't raised, because convex or concave is still open. This overwrites the
    // stored species, so IsValid, IsConvex and IsConcave call it only while that is Unknown.
    mSpecies = ZEpolygonSpecies::Valid;
    return true;
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsClockwiseForConcavePolygons() const
{
    const unsigned int n = Size();
    if (n <= 2)
        return true;
    // Adds up the turns at all points but the last. An outline that doesn't cross itself turns
    // through one full circle, and the turn left out is less than half of one, so the sum keeps
    // its sign: a square still gives three quarters.
    ZEGeoVector2D previous = Get(0) - Get(n - 1);
    ZEGeoPoint2D pivot = Get(0);
    float sum = 0.0f;
    for (unsigned int i = 1; i < n; ++i) {
        const ZEGeoPoint2D& point = Get(i);
        const ZEGeoVector2D next = point - pivot;
        sum += previous.Angle(next);
        previous = next;
        pivot = point;
    }
    return sum < 0.0f;
}

// The header declares both polygons' instantiations extern, so they are defined here: every member
// written in the header or in this file. The members written in the other polygon files are
// instantiated at the end of each of them.
template class ZEGeoPolygon2DOf<ZEGeoPolyLine2DList>;
template class ZEGeoPolygon2DOf<ZEGeoPolyLine2DArray>;
