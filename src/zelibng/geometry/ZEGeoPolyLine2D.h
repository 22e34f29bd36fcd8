// What the two polyline classes share: an ordered run of points joined by straight segments, open (no
// segment joins the last point to the first). ZEGeoPolyLine2DList keeps its points in a ZEList, for
// paths that grow at both ends; ZEGeoPolyLine2DArray in a ZEArray, for fixed outlines read from level
// data. Both have every operation here with the same behaviour.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>

class ZEGeoBoundingBox2D;
class ZEGeoPolyLine2DList;
class ZEGeoPolyLine2DArray;
class ZEGeoPolygon2DList;
class ZEGeoPolygon2DArray;

// Points is ZEList<ZEGeoPoint2D> or ZEArray<ZEGeoPoint2D>.
template <typename Points> class ZEGeoPolyLine2DOf
{
public:
    unsigned int Size() const { return mPoints.Size(); }
    // A list polyline reaches its points through the list's cursor: read them in index order.
    ZEGeoPoint2D& Get(unsigned int i) { return mPoints.Get(i); }
    const ZEGeoPoint2D& Get(unsigned int i) const { return mPoints.Get(i); }
    // Overwrites in place: the list's cursor stays, the array's changed mark is not set.
    void Set(const ZEGeoPoint2D& p, unsigned int i) { mPoints.Get(i) = p; }
    // From point i to point i + 1.
    ZEGeoSegment2D GetSegment(unsigned int i) const { return {Get(i), Get(i + 1)}; }
    const Points& GetPoints() const { return mPoints; }

    void AddLast(const ZEGeoPoint2D& p) { mPoints.InsertLast(p); }
    void AddFirst(const ZEGeoPoint2D& p) { mPoints.InsertFirst(p); }
    // Before point i; i equal to Size appends.
    void Add(const ZEGeoPoint2D& p, unsigned int i) { mPoints.Insert(p, i); }
    void AddLast(const ZEList<ZEGeoPoint2D>& source) { AddLastOf(source); }
    void AddLast(const ZEArray<ZEGeoPoint2D>& source) { AddLastOf(source); }
    // Each point goes before the current first one, so the source ends up reversed in front.
    void AddFirst(const ZEList<ZEGeoPoint2D>& source) { AddFirstOf(source); }
    void AddFirst(const ZEArray<ZEGeoPoint2D>& source) { AddFirstOf(source); }
    // The source keeps its order, starting before point i.
    void Add(const ZEList<ZEGeoPoint2D>& source, unsigned int i) { AddOf(source, i); }
    void Add(const ZEArray<ZEGeoPoint2D>& source, unsigned int i) { AddOf(source, i); }

    void Delete()
    {
        if (Size() > 0)
            mPoints.Delete(0, Size() - 1);
    }
    void Delete(unsigned int i) { mPoints.Delete(i); }
    // Points i to j, both included.
    void Delete(unsigned int i, unsigned int j) { mPoints.Delete(i, j); }
    void DeleteFirst() { mPoints.Delete(0); }
    void DeleteLast() { mPoints.Delete(Size() - 1); }

    // Appends the other's points; the target is not emptied first.
    void Copy(const ZEGeoPolyLine2DList& other);
    void Copy(const ZEGeoPolyLine2DArray& other);

    // Moves every point; counts in 16 bits, as the stored outlines do.
    ZEGeoPolyLine2DOf& operator+=(const ZEGeoVector2D& v);

    // Whether two segments that share no point meet.
    bool IsSelfIntersecting() const;
    bool IsIntersecting(const ZEGeoBoundingBox2D& box) const;
    bool IsIntersecting(const ZEGeoLine2D& line) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& halfLine) const;
    bool IsIntersecting(const ZEGeoSegment2D& segment) const;
    bool IsIntersecting(const ZEGeoPolyLine2DList& other) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& other) const;
    // Against the polygon's outline only: a polyline wholly inside does not meet it.
    bool IsIntersecting(const ZEGeoPolygon2DList& polygon) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& polygon) const;

    // The first index of each entry names this polyline's segment, the second the other's.
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoLine2D& line) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoHalfLine2D& halfLine) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoSegment2D& segment) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DList& other) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DArray& other) const;

protected:
    ZEGeoPolyLine2DOf() = default;

    // A polyline may be given its own points: they are copied before the walk that edits them.
    template <typename Source> void AddLastOf(const Source& source)
    {
        if (IsOwn(source))
            return AddLastOf(Source(source));
        for (const ZEGeoPoint2D& p : source)
            mPoints.InsertLast(p);
    }
    template <typename Source> void AddFirstOf(const Source& source)
    {
        if (IsOwn(source))
            return AddFirstOf(Source(source));
        for (const ZEGeoPoint2D& p : source)
            mPoints.InsertFirst(p);
    }
    template <typename Source> void AddOf(const Source& source, unsigned int i)
    {
        if (IsOwn(source))
            return AddOf(Source(source), i);
        for (const ZEGeoPoint2D& p : source)
            mPoints.Insert(p, i++);
    }
    template <typename Source> bool IsOwn(const Source& source) const
    {
        return static_cast<const void*>(&source) == static_cast<const void*>(&mPoints);
    }

    Points mPoints;
};

extern template class ZEGeoPolyLine2DOf<ZEList<ZEGeoPoint2D>>;
extern template class ZEGeoPolyLine2DOf<ZEArray<ZEGeoPoint2D>>;
