// Cutting lines, half-lines, segments and polylines down to their parts inside a polygon, clipping one
// polygon by another, and turning the parts into intersection results.
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoOutline.h"

#include <limits>
#include <vector>

namespace {

// Finds where a polygon's outline meets a straight line, sorts those places along the line and
// pairs them into inside pieces; lines, half-lines and segments differ only in the range the
// pieces are then cut to. Polylines take the same path one segment at a time, and pieces are
// chained where one starts at the end of the last. The intersection operators clip first and then
// translate the pieces, with a separate index list carrying the source segments across. Polygon
// against polygon goes another way: each edge of a convex one cuts the other by a half-plane. That
// output polygon is emptied first, so it must not be one of the inputs.
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// A place where the polygon's outline meets the clipped line: its parameter t = (P - a) . d along the
// line, whether the outline runs along the line there, and the side it leaves to.
struct Event
{
    ZEGeoPoint2D point;
    // Not divided by the length of d, so it is 0 at a and d * d at b; values compare only within
    // one line.
    float t;
    bool onLine;
    // Read for runs along the line: at the end reached first it is the side the outline comes
    // from, at the other end the side it leaves to. Plain crossings and touches just store true.
    bool side;
};

// Before the first event at or beyond the same parameter: among equal parameters the newest is first.
std::size_t InsertSorted(std::vector<Event>& events, const Event& event)
{
    // A linear search is enough for one outline's events. The strict comparison stops at the first
    // equal parameter, and the returned position lets the caller put a twin directly behind the
    // new event.
    std::size_t at = 0;
    while (at < events.size() && events[at].t < event.t)
        ++at;
    events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), event);
    return at;
}

}   // namespace

// Walks the outline once and records an event wherever it meets the line, then reads the sorted
// events in pairs: 0 to 1 is inside, 1 to 2 outside, 2 to 3 inside. The two passes after the walk
// keep that parity right for edges lying on the line. The bounds are applied last, because the
// parity has to be counted along the whole line, from outside the polygon.
template <typename PolyLine>
ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::ClipSegmentOrWhatever(const ZEGeoLine2D& line,
                                                                         bool startBounded,
                                                                         bool endBounded) const
{
    ZEList<ZEGeoSegment2D> pieces;
    const unsigned int n = Size();
    if (n < 2)
        return pieces;
    const ZEGeoPoint2D& a = line.p0;
    const ZEGeoPoint2D& b = line.p1;
    const ZEGeoVector2D d = b - a;
    // Only the signs of the side values and the ratio between two of them are used, so the
    // normal's length does not affect the result.
    const ZEGeoVector2D normal = d.GetNormal(true);
    const float tMin = startBounded ? 0.0f : -kLargestFloat;
    // The parameter of b. With a = (1, 0) and b = (3, 0), d is (2, 0) and the segment covers 0 to
    // 4.
    const float tMax = endBounded ? d * d : kLargestFloat;
    const auto sideOf = [&](const ZEGeoPoint2D& p) { return (p - a) * normal; };
    const auto paramOf = [&](const ZEGeoPoint2D& p) { return (p - a) * d; };

    std::vector<Event> events;
    for (unsigned int k = 0; k < n; ++k) {
        // Three neighbouring points, wrapping past the end. Adding n before subtracting keeps the
        // unsigned index from going below zero: for k = 0 and n = 4 they are points 2, 3 and 0.
        const ZEGeoPoint2D& q = Get((k + n - 2) % n);
        const ZEGeoPoint2D& r = Get((k + n - 1) % n);
        const ZEGeoPoint2D& t = Get(k);
        const float sQ = sideOf(q), sR = sideOf(r), sT = sideOf(t);
        // The edge from r to t crosses strictly between its ends. Both signs are strict, so the
        // divisor cannot be zero: sides 3 and -1 give 3 / 4 of the way from r. Ends lying on the
        // line are left to the vertex cases below, so that no meeting is counted twice.
        if ((sR > 0 && sT < 0) || (sR < 0 && sT > 0)) {
            const ZEGeoPoint2D crossing = r + (t - r) * (sR / (sR - sT));
            InsertSorted(events, {crossing, paramOf(crossing), false, true});
            continue;
        }
        // From here on only a vertex lying on the line matters, and it is handled in the one turn
        // where it is r.
        if (sR != 0)
            continue;
        const float tR = paramOf(r);
        const auto touch = [&](bool onLine, bool side) {
            return InsertSorted(events, {r, tR, onLine, side});
        };
        // The outline touches the line and turns back to the same side. Two events leave the
        // parity as it was: met from outside they make a zero-length piece, met from inside they
        // end one piece and start the next at the same point. The twin is inserted right behind
        // the first so that nothing comes between them.
        const auto touchTwice = [&] {
            const std::size_t at = touch(false, true);
            events.insert(events.begin() + static_cast<std::ptrdiff_t>(at) + 1, Event{r, tR, false, true});
        };
        // The outline was already on the line. If t is on it too, r is in the middle of a run and
        // gives no event; otherwise r ends the run.
        if (sQ == 0) {
            if (sT != 0)
                touch(true, sT > 0);
        } else if (sQ < 0) {
            // A run begins at r, and the side stored is the one q lies on, to be compared with the
            // side at the run's other end.
            if (sT == 0)
                touch(true, false);
            else if (sT > 0)
                touch(false, true);
            else
                touchTwice();
        } else {
            if (sT == 0)
                touch(true, true);
            else if (sT < 0)
                touch(false, true);
            else
                touchTwice();
        }
    }

    // Where the outline runs along the line and leaves to the other side, it crosses the line.
    for (std::size_t k = 0; k + 1 < events.size();) {
        // A run that changes sides must count as one event, not two. At an even position a piece
        // is opening, so the nearer end is kept; at an odd one a piece is closing, so the farther
        // end is kept. Either way the run itself belongs to the piece.
        if (events[k].onLine && events[k].side != events[k + 1].side) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(k % 2 == 0 ? k + 1 : k));
            // After the erase, position k holds the surviving end whichever one was removed.
            // Clearing the mark makes it an ordinary crossing for the joining pass.
            events[k].onLine = false;
            ++k;
        } else if (events[k].onLine) {
            // Both ends leave to the same side and both stay. A square from (0, 0) to (2, 2)
            // clipped by the line y = 0 keeps its bottom edge as the piece from (0, 0) to (2, 0).
            k += 2;
        } else {
            ++k;
        }
    }
    // A touch from inside, or a run along the line, joins the pieces on either side.
    for (std::size_t k = 2; k < events.size();) {
        if (events[k - 1].point == events[k].point || (events[k - 1].onLine && events[k].onLine))
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(k - 1),
                         events.begin() + static_cast<std::ptrdiff_t>(k + 1));
        else
            k += 2;
    }
    for (std::size_t k = 0; k + 1 < events.size(); k += 2) {
        // No finite parameter lies beyond kLargestFloat, so an end is clamped only where a bound
        // was asked for. For the segment from (1, 0) to (3, 0) and a polygon covering x from 0 to
        // 2, the events are at -2 and 2; the start is clamped to 0 and the piece runs from (1, 0)
        // to (2, 0).
        const bool clampStart = events[k].t < tMin;
        const bool clampEnd = events[k + 1].t > tMax;
        const float startT = clampStart ? tMin : events[k].t;
        const float endT = clampEnd ? tMax : events[k + 1].t;
        // A piece wholly before the start or after the end has its range reversed by the clamping
        // and is dropped; one that only reaches a bound stays as a zero-length piece. A clamped
        // end returns a or b itself, free of rounding, which MyClip relies on to chain
        // neighbouring segments.
        if (startT <= endT)
            pieces.InsertLast({clampStart ? a : events[k].point, clampEnd ? b : events[k + 1].point});
    }
    return pieces;
}

namespace {

// Deduces the base polyline from the polygon and returns a reference to it, so the bounding box is
// built from the polyline type without copying points.
template <typename PolyLine> const auto& AsPolyLineOf(const ZEGeoPolygon2DOf<PolyLine>& polygon)
{
    return static_cast<const PolyLine&>(polygon);
}

}   // namespace

template <typename PolyLine>
ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoLine2D& line) const
{
    // The box is built anew from the points on each call, and a miss saves the walk over the
    // outline with its sorted events.
    if (!ZEGeoBoundingBox2D(AsPolyLineOf(*this)).IsIntersecting(line))
        return {};
    return ClipSegmentOrWhatever(line, false, false);
}

template <typename PolyLine>
ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoHalfLine2D& halfLine) const
{
    if (!ZEGeoBoundingBox2D(AsPolyLineOf(*this)).IsIntersecting(halfLine))
        return {};
    return ClipSegmentOrWhatever(halfLine, true, false);
}

template <typename PolyLine>
ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoSegment2D& segment) const
{
    if (!ZEGeoBoundingBox2D(AsPolyLineOf(*this)).IsIntersecting(segment))
        return {};
    return ClipSegmentOrWhatever(segment, true, true);
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoLine2D& line) const
{
    return ConvertToIntersectionList(Clip(line));
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoHalfLine2D& halfLine) const
{
    return ConvertToIntersectionList(Clip(halfLine));
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoSegment2D& segment) const
{
    return ConvertToIntersectionList(Clip(segment));
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D>
ZEGeoPolygon2DOf<PolyLine>::ConvertToIntersectionList(const ZEList<ZEGeoSegment2D>& pieces)
{
    ZEList<ZEGeoIntersection2D> results;
    for (const ZEGeoSegment2D& piece : pieces) {
        // A piece of zero length, such as a corner touched from outside, is reported as a point
        // instead of a segment.
        if (piece.p0 == piece.p1)
            results.InsertLast(ZEGeoIntersection2D(piece.p0));
        else
            results.InsertLast(ZEGeoIntersection2D(piece));
    }
    return results;
}

// Clips segment by segment and grows the current piece while each new part starts where the last
// one ended. Across a square from (0, 0) to (2, 2), the polyline (-1, 1), (1, 1), (3, 1) gives
// parts (0, 1) to (1, 1) and (1, 1) to (2, 1), chained into one piece of three points with indexes
// 0 and 1. Indexes are appended without clearing the list, so callers pass an empty one.
template <typename PolyLine>
std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>>
ZEGeoPolygon2DOf<PolyLine>::MyClip(const ZEGeoPolyLine2DList& polyline, ZEList<unsigned int>& indexes) const
{
    auto result = std::make_unique<ZEListAutoDelete<ZEGeoPolyLine2DList*>>();
    const unsigned int m = polyline.Size();
    if (m == 0 || ZEGeoBoundingBox2D(AsPolyLineOf(*this)).IsTriviallyRejected(polyline))
        return result;
    // A single point has no segment to clip, so it is tested directly; its piece gets no index.
    if (m == 1) {
        if (IsInside(polyline.Get(0)))
            result->InsertLast(new ZEGeoPolyLine2DList(polyline.Get(0)));
        return result;
    }
    std::unique_ptr<ZEGeoPolyLine2DList> current;
    ZEGeoPoint2D lastEnd;
    for (unsigned int i = 0; i + 1 < m; ++i) {
        const ZEList<ZEGeoSegment2D> pieces = Clip(polyline.GetSegment(i));
        bool firstPiece = true;
        for (const ZEGeoSegment2D& piece : pieces) {
            const ZEGeoPoint2D& s = piece.p0;
            const ZEGeoPoint2D& e = piece.p1;
            if (!current) {
                current = std::make_unique<ZEGeoPolyLine2DList>(s);
            } else if (!firstPiece || !(s == lastEnd)) {
                result->InsertLast(current.release());
                current = std::make_unique<ZEGeoPolyLine2DList>(s);
            }
            if (current->Size() == 2 && current->Get(0) == current->Get(1)) {
                current->DeleteLast();
                if (indexes.Size() > 0)
                    indexes.DeleteLast();
            }
            // A zero-length part adds neither a point nor an index. This keeps the rule that
            // ConvertToIntersectionList counts on: a piece of c points has c - 1 indexes.
            if (!(s == e)) {
                current->AddLast(e);
                indexes.InsertLast(i);
            }
            lastEnd = e;
            firstPiece = false;
        }
    }
    // Pieces are stored only when the next one opens, so the last is still held here.
    if (current && current->Size() > 0)
        result->InsertLast(current.release());
    return result;
}

template <typename PolyLine>
std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>>
ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoPolyLine2DList& polyline) const
{
    ZEList<unsigned int> indexes;
    return MyClip(polyline, indexes);
}

template <typename PolyLine>
std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>>
ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoPolyLine2DArray& polyline) const
{
    // The indexes are not wanted here, but MyClip fills a list in any case; it also takes only
    // list polylines, hence the converted copy.
    ZEList<unsigned int> indexes;
    return MyClip(ZEGeoPolyLine2DList(polyline), indexes);
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoPolyLine2DList& polyline) const
{
    ZEList<unsigned int> indexes;
    const auto pieces = MyClip(polyline, indexes);
    return ConvertToIntersectionList(*pieces, indexes);
}

template <typename PolyLine>
ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoPolyLine2DArray& polyline) const
{
    return *this ^ ZEGeoPolyLine2DList(polyline);
}

// Each entry's first index names the source segment of the piece's first segment.
template <typename PolyLine>
ZEList<ZEGeoIntersection2D>
ZEGeoPolygon2DOf<PolyLine>::ConvertToIntersectionList(const ZEListAutoDelete<ZEGeoPolyLine2DList*>& pieces,
                                                      const ZEList<unsigned int>& indexes)
{
    ZEList<ZEGeoIntersection2D> results;
    unsigned int nextIndex = 0;
    for (const ZEGeoPolyLine2DList* piece : pieces) {
        const unsigned int count = piece->Size();
        ZEGeoIntersection2D entry;
        if (count == 1 || (count == 2 && piece->Get(0) == piece->Get(1)))
            entry.SetPoint(piece->Get(0));
        else if (count == 2)
            entry.SetSegment(piece->GetSegment(0));
        else
            entry.SetPolyLine(*piece);
        // Steps through indexes in the same order as MyClip filled it. With pieces of 3 and 2
        // points and indexes 0, 1, 4, the first entry gets 0, two are passed over, and the second
        // gets 4. A one-point piece has no index, so its entry's first index is not set. The cast
        // keeps only the low 16 bits.
        if (count >= 2 && nextIndex < indexes.Size()) {
            entry.SetFirstIndex(static_cast<std::uint16_t>(indexes.Get(nextIndex)));
            nextIndex += count - 1;
        }
        results.InsertLast(entry);
    }
    return results;
}

template <typename PolyLine>
void ZEGeoPolygon2DOf<PolyLine>::ClipPolygonAgainstHalfplane(const ZEGeoPolygon2DList& source,
                                                             const ZEGeoVector2D& normal,
                                                             const ZEGeoPoint2D& point,
                                                             ZEGeoPolygon2DList& destination)
{
    // Emptied before the source is read, so source and destination must be two different polygons.
    destination.Delete();
    const unsigned int n = source.Size();
    if (n == 0)
        return;
    const auto sideOf = [&](const ZEGeoPoint2D& p) { return (p - point) * normal; };
    // Starting from the last point makes the closing edge the first one examined.
    ZEGeoPoint2D prev = source.Get(n - 1);
    float sPrev = sideOf(prev);
    bool out = sPrev < 0;
    bool on = sPrev == 0;
    // Called only when prev and cur lie strictly on opposite sides, so the divisor is not zero:
    // sides -1 and 3 give a quarter of the way. It reads prev and sPrev by reference, so these may
    // be moved on only at the end of the turn.
    const auto crossing = [&](const ZEGeoPoint2D& cur, float s) {
        return prev + (cur - prev) * (-sPrev / (s - sPrev));
    };
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D cur = source.Get(i);
        const float s = sideOf(cur);
        // Keeping x >= 1 of the square (0, 0), (2, 0), (2, 2), (0, 2) gives sides -1, 1, 1, -1.
        // The walk adds (1, 0) and (2, 0) on entering, then (2, 2), and (1, 2) on leaving.
        if (s > 0) {
            if (out)
                destination.AddLast(crossing(cur, s));
            destination.AddLast(cur);
            out = on = false;
        } else if (s == 0) {
            // A point on the border is kept as it is, and no crossing is computed next to it,
            // which would repeat the same point. A source that only touches the border thus leaves
            // just its touching points.
            destination.AddLast(cur);
            on = true;
            out = false;
        } else {
            if (!out && !on)
                destination.AddLast(crossing(cur, s));
            out = true;
            on = false;
        }
        prev = cur;
        sPrev = s;
    }
}

namespace {

// The convex polygon cuts the other down by the half-plane of each of its edges.
template <typename Convex, typename Other>
void ClipByConvex(const Convex& convex, const Other& other, ZEGeoPolygon2DList& output)
{
    output = other;
    // The orientation decides which of an edge's two perpendiculars faces the inside; with the
    // wrong one the passes would keep the outside. It is read once, as the convex polygon does not
    // change during the cuts.
    const bool side = !convex.IsClockwise();
    const unsigned int n = convex.Size();
    ZEGeoPoint2D prev = convex.Get(n - 1);
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D cur = convex.Get(i);
        // A repeated point makes an edge without direction, which has no normal to cut by.
        if (!(cur == prev)) {
            const ZEGeoVector2D inward = (prev - cur).GetNormal(side);
            // The pass empties its destination before reading, so each cut works from a copy of
            // the last result. Once nothing is left, the remaining passes return at once.
            const ZEGeoPolygon2DList before(output);
            Convex::ClipPolygonAgainstHalfplane(before, inward, cur, output);
        }
        prev = cur;
    }
}

template <typename Polygon, typename Other>
void ClipPolygons(const Polygon& a, const Other& b, ZEGeoPolygon2DList& output)
{
    // Done before any test, so each early return leaves an empty result and no points from an
    // earlier call.
    output.Delete();
    if (a.Size() < 2 || b.Size() < 2)
        return;
    // Boxes that cannot meet end the work early. A polygon on a line has no inside for its edge
    // normals to face, so it yields nothing either.
    if (ZEGeoBoundingBox2D(AsPolyLineOf(a)).IsTriviallyRejected(b) || a.IsOnALine() || b.IsOnALine())
        return;
    // When both are convex, a does the cutting and b supplies the starting points.
    if (a.IsConvex())
        ClipByConvex(a, b, output);
    else if (b.IsConvex())
        ClipByConvex(b, a, output);
}

}   // namespace

template <typename PolyLine>
void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoPolygon2DList& other,
                                              ZEGeoPolygon2DList& output) const
{
    ClipPolygons(ZEGeoOutline::AsPolygon(*this), other, output);
}

template <typename PolyLine>
void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoPolygon2DArray& other,
                                              ZEGeoPolygon2DList& output) const
{
    ClipPolygons(ZEGeoOutline::AsPolygon(*this), other, output);
}

template <typename PolyLine>
void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoBoundingBox2D& box, ZEGeoPolygon2DList& output) const
{
    box.ClipAttached(ZEGeoOutline::AsPolygon(*this), output);
}

// The template bodies are in this file while the header declares the class templates extern, so
// callers elsewhere link against these instantiations. A clip member added here needs its line in
// the macro too, or such callers fail to link.
#define ZE_POLYGON_CLIP_FOR(PolyLine)                                                                        \
    template ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::ClipSegmentOrWhatever(const ZEGeoLine2D&,    \
                                                                                      bool, bool) const;     \
    template ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoLine2D&) const;              \
    template ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoHalfLine2D&) const;          \
    template ZEList<ZEGeoSegment2D> ZEGeoPolygon2DOf<PolyLine>::Clip(const ZEGeoSegment2D&) const;           \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoLine2D&) const;    \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoHalfLine2D&)       \
        const;                                                                                               \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoSegment2D&) const; \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::ConvertToIntersectionList(              \
        const ZEList<ZEGeoSegment2D>&);                                                                      \
    template std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> ZEGeoPolygon2DOf<PolyLine>::MyClip(     \
        const ZEGeoPolyLine2DList&, ZEList<unsigned int>&) const;                                            \
    template std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> ZEGeoPolygon2DOf<PolyLine>::Clip(       \
        const ZEGeoPolyLine2DList&) const;                                                                   \
    template std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> ZEGeoPolygon2DOf<PolyLine>::Clip(       \
        const ZEGeoPolyLine2DArray&) const;                                                                  \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoPolyLine2DList&)   \
        const;                                                                                               \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::operator^(const ZEGeoPolyLine2DArray&)  \
        const;                                                                                               \
    template ZEList<ZEGeoIntersection2D> ZEGeoPolygon2DOf<PolyLine>::ConvertToIntersectionList(              \
        const ZEListAutoDelete<ZEGeoPolyLine2DList*>&, const ZEList<unsigned int>&);                         \
    template void ZEGeoPolygon2DOf<PolyLine>::ClipPolygonAgainstHalfplane(                                   \
        const ZEGeoPolygon2DList&, const ZEGeoVector2D&, const ZEGeoPoint2D&, ZEGeoPolygon2DList&);          \
    template void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoPolygon2DList&, ZEGeoPolygon2DList&)   \
        const;                                                                                               \
    template void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoPolygon2DArray&, ZEGeoPolygon2DList&)  \
        const;                                                                                               \
    template void ZEGeoPolygon2DOf<PolyLine>::ClipAttached(const ZEGeoBoundingBox2D&, ZEGeoPolygon2DList&)   \
        const;

// One expansion for each way of storing points, matching the two extern declarations in the
// header.
ZE_POLYGON_CLIP_FOR(ZEGeoPolyLine2DList)
ZE_POLYGON_CLIP_FOR(ZEGeoPolyLine2DArray)
