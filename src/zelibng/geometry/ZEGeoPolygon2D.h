// What the two polygon classes share: a polyline closed by an edge from its last point back to its
// first, with a cache of its species (valid, convex, concave) and orientation. Edits keep the cached
// values and only clear their "known" marks; the Is tests trust a stored value, the IsReally tests and
// the updates recompute. The point test takes a shortcut for a polygon stored as convex, so code that
// builds polygons which may be concave runs UpdateSpeciesOfPolygon before asking IsInside.
#pragma once

#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"

#include <cstdint>
#include <memory>

enum class ZEpolygonSpecies : std::int16_t
{
    Unknown = 0,
    Invalid = 1,   // two edges that share no point cross
    Valid = 2,     // no such crossing; convexity not decided yet
    Convex = 3,
    Concave = 4,
};

enum class ZEpolygonOrientation : std::int16_t
{
    Unknown = 0,   // also: a concave polygon has none
    Empty = 1,     // what the update answers for a polygon without points; never stored
    Clockwise = 5,
    CounterClockwise = 6,
    OnALine = 7,   // no turn at all
};

class ZEGeoBoundingBox2D;

// PolyLine is ZEGeoPolyLine2DList or ZEGeoPolyLine2DArray.
template <typename PolyLine> class ZEGeoPolygon2DOf : public PolyLine
{
public:
    using PolyLine::Add;
    using PolyLine::AddFirst;
    using PolyLine::AddLast;
    using PolyLine::Copy;
    using PolyLine::Get;
    using PolyLine::Size;

    // Edits of the points forget what was known of the shape.
    void Set(const ZEGeoPoint2D& p, unsigned int i) { Forget(), PolyLine::Set(p, i); }
    void Add(const ZEGeoPoint2D& p, unsigned int i) { Forget(), PolyLine::Add(p, i); }
    void AddFirst(const ZEGeoPoint2D& p) { Forget(), PolyLine::AddFirst(p); }
    void AddLast(const ZEGeoPoint2D& p) { Forget(), PolyLine::AddLast(p); }
    void Delete() { Forget(), PolyLine::Delete(); }
    void Delete(unsigned int i) { Forget(), PolyLine::Delete(i); }
    void Delete(unsigned int i, unsigned int j) { Forget(), PolyLine::Delete(i, j); }
    void DeleteFirst() { Forget(), PolyLine::DeleteFirst(); }
    void DeleteLast() { Forget(), PolyLine::DeleteLast(); }
    void Destroy() {}
    // Replaces the points and takes the other's species and orientation.
    void Copy(const ZEGeoPolygon2DList& other);
    void Copy(const ZEGeoPolygon2DArray& other);

    // Edge i runs from point i to point i + 1; edge Size() - 1 closes the polygon.
    ZEGeoSegment2D GetSegment(unsigned int i) const
    {
        const unsigned int next = i + 1 == Size() ? 0 : i + 1;
        return {Get(i), Get(next)};
    }

    ZEpolygonSpecies GetSpeciesOfPolygon() const { return mSpecies; }
    ZEpolygonOrientation GetOrientationOfPolygon() const { return mOrientation; }
    void SetSpeciesOfPolygon(ZEpolygonSpecies species);
    void SetOrientationOfPolygon(ZEpolygonOrientation orientation);
    ZEpolygonSpecies UpdateSpeciesOfPolygon() const;
    ZEpolygonOrientation UpdateOrientationOfPolygon() const;
    bool IsReallyConvex() const { return UpdateSpeciesOfPolygon() == ZEpolygonSpecies::Convex; }
    bool IsReallyConcave() const { return UpdateSpeciesOfPolygon() == ZEpolygonSpecies::Concave; }
    bool IsReallyClockwise() const { return UpdateOrientationOfPolygon() == ZEpolygonOrientation::Clockwise; }
    bool IsReallyCounterClockwise() const
    {
        return UpdateOrientationOfPolygon() == ZEpolygonOrientation::CounterClockwise;
    }
    bool IsReallyOnALine() const { return UpdateOrientationOfPolygon() == ZEpolygonOrientation::OnALine; }
    bool IsClockwise() const { return HasOrientation(ZEpolygonOrientation::Clockwise); }
    bool IsCounterClockwise() const { return HasOrientation(ZEpolygonOrientation::CounterClockwise); }
    bool IsOnALine() const { return HasOrientation(ZEpolygonOrientation::OnALine); }
    bool IsValid() const;
    bool IsConvex() const;
    bool IsConcave() const;
    // Recomputes whether two edges that share no point cross.
    bool IsReallyValid() const;
    // Orientation of any polygon by its summed turning angles; stores nothing.
    bool IsClockwiseForConcavePolygons() const;

    // Even-odd, with the outline counted as inside.
    bool IsInside(const ZEGeoPoint2D& p) const;
    bool IsInside(const ZEGeoSegment2D& segment) const;
    bool IsInside(const ZEGeoPolygon2DList& other) const;
    bool IsInside(const ZEGeoPolygon2DArray& other) const;
    bool IsIntersecting(const ZEGeoBoundingBox2D& box) const;
    bool IsIntersecting(const ZEGeoLine2D& line) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& halfLine) const;
    bool IsIntersecting(const ZEGeoSegment2D& segment) const;
    // Outlines only: a polygon wholly inside the other does not meet it.
    bool IsIntersecting(const ZEGeoPolygon2DList& other) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& other) const;
    // True as soon as a point of the polyline lies inside.
    bool IsIntersecting(const ZEGeoPolyLine2DList& polyline) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const;
    // A cheap distance to the outline, never more than the one-norm to the nearest point; y is
    // multiplied by verticalFactor before measuring.
    float GetApproximativeDistanceToBoundary(const ZEGeoPoint2D& p, float verticalFactor) const;

    // The pieces of the shape inside the polygon, in order along it; a piece may have zero length.
    ZEList<ZEGeoSegment2D> Clip(const ZEGeoLine2D& line) const;
    ZEList<ZEGeoSegment2D> Clip(const ZEGeoHalfLine2D& halfLine) const;
    ZEList<ZEGeoSegment2D> Clip(const ZEGeoSegment2D& segment) const;
    ZEList<ZEGeoSegment2D> ClipSegmentOrWhatever(const ZEGeoLine2D& line, bool startBounded,
                                                 bool endBounded) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoLine2D& line) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoHalfLine2D& halfLine) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoSegment2D& segment) const;
    static ZEList<ZEGeoIntersection2D> ConvertToIntersectionList(const ZEList<ZEGeoSegment2D>& pieces);

    // The pieces of a polyline inside the polygon; for every segment of every piece, the index of the
    // source segment it came from is appended to indexes.
    std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> MyClip(const ZEGeoPolyLine2DList& polyline,
                                                                   ZEList<unsigned int>& indexes) const;
    std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> Clip(const ZEGeoPolyLine2DList& polyline) const;
    std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> Clip(const ZEGeoPolyLine2DArray& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DArray& polyline) const;
    static ZEList<ZEGeoIntersection2D>
    ConvertToIntersectionList(const ZEListAutoDelete<ZEGeoPolyLine2DList*>& pieces,
                              const ZEList<unsigned int>& indexes);

    // One Sutherland-Hodgman pass: keeps the side where (P - point) . normal >= 0.
    static void ClipPolygonAgainstHalfplane(const ZEGeoPolygon2DList& source, const ZEGeoVector2D& normal,
                                            const ZEGeoPoint2D& point, ZEGeoPolygon2DList& destination);
    // This polygon clipped by the other or the other by this, whichever is convex; empty when neither.
    void ClipAttached(const ZEGeoPolygon2DList& other, ZEGeoPolygon2DList& output) const;
    void ClipAttached(const ZEGeoPolygon2DArray& other, ZEGeoPolygon2DList& output) const;
    void ClipAttached(const ZEGeoBoundingBox2D& box, ZEGeoPolygon2DList& output) const;

protected:
    // A fresh polygon is a convex one on a line, and says it knows.
    ZEGeoPolygon2DOf() = default;
    ZEGeoPolygon2DOf(ZEpolygonSpecies species, ZEpolygonOrientation orientation, bool known)
        : mSpecies(species), mOrientation(orientation), mbSpeciesKnown(known), mbOrientationKnown(known)
    {}
    void Forget() const { mbSpeciesKnown = mbOrientationKnown = false; }
    bool HasOrientation(ZEpolygonOrientation orientation) const;
    template <typename Other> void CopyPolygon(const Other& other);

private:
    template <typename> friend class ZEGeoPolygon2DOf;

    // A cache of what the points make, filled by the tests that read it: mutable.
    mutable ZEpolygonSpecies mSpecies = ZEpolygonSpecies::Convex;
    mutable ZEpolygonOrientation mOrientation = ZEpolygonOrientation::OnALine;
    mutable bool mbSpeciesKnown = true;
    mutable bool mbOrientationKnown = true;
};

extern template class ZEGeoPolygon2DOf<ZEGeoPolyLine2DList>;
extern template class ZEGeoPolygon2DOf<ZEGeoPolyLine2DArray>;
