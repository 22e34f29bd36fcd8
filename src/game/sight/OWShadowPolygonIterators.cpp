// The edges of a slice and the events of its sweep. The slice's outline gives limit edges, the shadows
// and the raised surfaces plain edges that move the ground or the head cover count, the unclipped fan
// alpha edges that carry the opacity; edges lying on or above the slice's top row only change a count
// over their columns.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoLine2D.h"

#include <algorithm>

namespace {

// Rows whose difference a 16.16 slope cannot take are cut: what lies above row 0 is laid onto it, what
// lies beyond row kSteepFloor is dropped.
constexpr int64_t kMaxRowSpan = 32767;
constexpr float kSteepCeiling = 0.0f;
constexpr float kSteepFloor = 1000.0f;
// Slack for comparing two points on the same side of the box, so that rounding in nearly equal
// points does not send the path all the way round.
constexpr float kSideTolerance = 0.001f;
// The faintest tint, at the rim of the fan.
constexpr int32_t kRimAlpha = 4;
constexpr int kFixedShift = 16;

// Works in 64 bits, so any 32-bit row fits after scaling, and multiplies so that negative rows
// scale like positive ones.
int64_t Fixed(int64_t value)
{
    return value * (int64_t{1} << kFixedShift);
}

}   // namespace

// The order of the active edges: by row, then ground edges before head and limit edges, then by slope.
bool OWShadowPolygon::GoesBefore(const OWdrawIterator* a, const OWdrawIterator* before)
{
    if (a->mlY != before->mlY)
        return a->mlY < before->mlY;
    // Reached only when the full 16.16 rows are equal, not merely the whole rows.
    if (a->mbHead != before->mbHead)
        return before->mbHead && !a->mbHead;
    // Rows grow downward, so the smaller slope is the higher edge in the next column. The strict
    // comparison makes equal edges go before neither, which keeps SortActiveIterators from
    // swapping them.
    return before->mlSlope > a->mlSlope;
}

// Resets the block to default values, so callers set only the fields they need. The edge is also
// listed in mIterators, whether or not it ever becomes active.
OWShadowPolygon::OWdrawIterator* OWShadowPolygon::NewIterator()
{
    OWdrawIterator* iterator = mpIteratorAllocator->AllocMem();
    *iterator = OWdrawIterator{};
    mIterators.push_back(iterator);
    return iterator;
}

// The event goes into mEvents through AddEvent, so the list stays ordered by column however the
// edges are created. The iterator is null for Cover events, which have no edge to follow.
OWShadowPolygon::OWdrawEvent* OWShadowPolygon::NewEvent(OWeventKind kind, OWeventAction action,
                                                        OWdrawIterator* iterator, int32_t x, bool head)
{
    OWdrawEvent* event = mpEventAllocator->AllocMem();
    *event = OWdrawEvent{head, kind, action, iterator, x};
    AddEvent(event);
    return event;
}

namespace {

// The two points ordered by x, truncated, and the row change per column.
struct Span
{
    // The ends are ordered on the exact values and truncated afterwards. Ends at 3.2 and 3.9 both
    // become column 3, so callers must reject equal columns before they use Slope or Fill, which
    // would divide by zero.
    Span(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
    {
        const bool swapped = a.x > b.x;
        const ZEGeoPoint2D& start = swapped ? b : a;
        const ZEGeoPoint2D& end = swapped ? a : b;
        leftToRight = !swapped;
        startX = SaturatedInt32(start.x);
        startY = SaturatedInt32(start.y);
        endX = SaturatedInt32(end.x);
        endY = SaturatedInt32(end.y);
    }
    // From (10, 20) to (14, 22) the slope is 2 * 65536 / 4 = 32768, half a row per column.
    int64_t Slope() const { return Fixed(int64_t{endY} - startY) / (int64_t{endX} - startX); }
    // Sets the position at the edge's own start column. The caller sets the flags, and moves mlY
    // on if the edge starts left of the slice.
    void Fill(OWShadowPolygon::OWdrawIterator* it) const
    {
        it->mlStartX = startX;
        it->mlStartY = startY;
        it->mlEndX = endX;
        it->mlEndY = endY;
        it->mlSlope = Slope();
        it->mlY = Fixed(startY);
    }

    bool leftToRight;
    int32_t startX, startY, endX, endY;
};

}   // namespace

// Adds one edge of the slice's outline. mbDirection is set for left to right here, the opposite of
// CreateIterator, so the flag can only be read together with mbLimit.
void OWShadowPolygon::CreateLimitIterator(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    const Span span(a, b);
    if (span.startX == span.endX)
        return;
    OWdrawIterator* it = NewIterator();
    span.Fill(it);
    it->mbDirection = span.leftToRight;
    it->mbLimit = true;
    it->mbHead = true;
    if (span.startX > mlSliceLeft) {
        NewEvent(OWeventKind::Edge, OWeventAction::Start, it, span.startX, true);
    } else {
        // The edge is already running at the slice's left column, so its row is brought there: a
        // start 3 columns to the left with slope 32768 adds one and a half rows. It joins the
        // active list unsorted; PrepareSlice sorts later.
        it->mlY += (int64_t{mlSliceLeft} - span.startX) * it->mlSlope;
        mActiveIterators.push_back(it);
    }
    // An edge that goes on past the right column needs no End event, as it stays active for the
    // whole slice.
    if (span.endX <= mlSliceRight)
        NewEvent(OWeventKind::Edge, OWeventAction::End, it, span.endX, true);
}

// Adds a fan edge whose opacity changes evenly along it. Each alpha belongs to the point before it
// in the parameters, so the two change places when the points do.
void OWShadowPolygon::CreateAlphaIterator(const ZEGeoPoint2D& a, int32_t alphaA, const ZEGeoPoint2D& b,
                                          int32_t alphaB)
{
    const Span span(a, b);
    if (span.startX == span.endX || span.startX > mlSliceRight || span.endX <= mlSliceLeft)
        return;
    const int32_t startAlpha = span.leftToRight ? alphaA : alphaB;
    const int32_t endAlpha = span.leftToRight ? alphaB : alphaA;
    OWdrawIterator* it = NewIterator();
    span.Fill(it);
    it->mbDirection = span.leftToRight;
    it->mbLimit = false;
    it->mlAlpha = startAlpha << kFixedShift;
    // Alpha is stepped in 16.16 like the row: from 4 to 100 over 48 columns it gains 131072, or 2,
    // per column.
    it->mlAlphaSlope =
        static_cast<int32_t>(Fixed(int64_t{endAlpha} - startAlpha) / (span.endX - span.startX));
    if (span.startX > mlSliceLeft) {
        // Start and End tell the two borders of the fan apart here, not the beginning and end of
        // an edge: Start goes with left to right, the upper border, and End with right to left,
        // the lower one. No event marks where the edge stops.
        NewEvent(OWeventKind::Alpha, it->mbDirection ? OWeventAction::Start : OWeventAction::End, it,
                 span.startX, false);
        return;
    }
    // An edge that already runs at the left column gets no event. Row and alpha are both moved on
    // to that column, and the edge takes the upper or lower slot directly, replacing one set
    // before it.
    const int32_t columns = mlSliceLeft - span.startX;
    it->mlY += int64_t{columns} * it->mlSlope;
    it->mlAlpha += columns * it->mlAlphaSlope;
    (it->mbDirection ? mpUpperAlphaEdge : mpLowerAlphaEdge) = it;
}

// Adds an edge that moves the head count or the ground count, as head tells. The order of a and b
// carries the meaning: swapping them reverses the effect on the count.
void OWShadowPolygon::CreateIterator(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b, bool head)
{
    const Span span(a, b);
    const bool direction = !span.leftToRight;
    // An edge has no effect if it lies wholly beside or below the slice or covers no column. One
    // that only touches the left or right column is kept.
    if (span.startX > mlSliceRight || span.endX < mlSliceLeft || span.startX == span.endX ||
        (span.startY > mlSliceBottom && span.endY > mlSliceBottom))
        return;

    if (span.startY <= mlSliceTop && span.endY <= mlSliceTop) {
        // Above the slice: only the count changes over the edge's columns.
        const OWeventAction rise = direction ? OWeventAction::End : OWeventAction::Start;
        // Left to right adds one over the edge's columns and right to left takes one away; the
        // second event undoes the first. An edge from column 10 to 30 gives +1 at 10 and -1 at 30.
        const OWeventAction fall = direction ? OWeventAction::Start : OWeventAction::End;
        if (span.startX > mlSliceLeft) {
            NewEvent(OWeventKind::Cover, rise, nullptr, span.startX, head);
        } else {
            // The first event would fall on or before the left column, so its change goes straight
            // into the starting count, with the same sign.
            int16_t& count = head ? mwSecondCount : mwFirstCount;
            count = static_cast<int16_t>(count + (direction ? -1 : 1));
        }
        if (span.endX <= mlSliceRight)
            NewEvent(OWeventKind::Cover, fall, nullptr, span.endX, head);
        return;
    }

    const int64_t rows = int64_t{span.endY} - span.startY;
    if (rows < -kMaxRowSpan || rows > kMaxRowSpan) {
        const ZEGeoLine2D line(a, b);
        // Each cut moves one end to a limit row and keeps the order of the points, so the
        // direction survives and the calls come to an end. From (0, -40000) to (100, 10000) the
        // line meets row 0 at x 80, giving a flat piece from 0 to 80 and a steep one from 80 to
        // 100.
        if (a.y < kSteepCeiling) {
            const float w = line.EvalX(kSteepCeiling);
            CreateIterator(ZEGeoPoint2D(a.x, kSteepCeiling), ZEGeoPoint2D(w, kSteepCeiling), head);
            CreateIterator(ZEGeoPoint2D(w, kSteepCeiling), b, head);
        } else if (a.y > kSteepFloor) {
            CreateIterator(ZEGeoPoint2D(line.EvalX(kSteepFloor), kSteepFloor), b, head);
        } else if (b.y < kSteepCeiling) {
            const float w = line.EvalX(kSteepCeiling);
            CreateIterator(a, ZEGeoPoint2D(w, kSteepCeiling), head);
            CreateIterator(ZEGeoPoint2D(w, kSteepCeiling), ZEGeoPoint2D(b.x, kSteepCeiling), head);
        } else if (b.y > kSteepFloor) {
            CreateIterator(a, ZEGeoPoint2D(line.EvalX(kSteepFloor), kSteepFloor), head);
        }
        return;
    }

    OWdrawIterator* it = NewIterator();
    span.Fill(it);
    it->mbDirection = direction;
    it->mbLimit = false;
    it->mbHead = head;
    if (span.startX > mlSliceLeft) {
        NewEvent(OWeventKind::Edge, OWeventAction::Start, it, span.startX, head);
    } else {
        it->mlY += (int64_t{mlSliceLeft} - span.startX) * it->mlSlope;
        mActiveIterators.push_back(it);
    }
    if (span.endX <= mlSliceRight)
        NewEvent(OWeventKind::Edge, OWeventAction::End, it, span.endX, head);
}

// Closes an outline along the box's border from a to b, going clockwise on the screen: right along
// the top, down, left along the bottom, up. Only stretches of the top side create edges; the other
// sides add nothing. mpCurrentArea must be set.
void OWShadowPolygon::CreateIteratorAroundBox(const ZEGeoPoint2D& a, uint8_t& sideA, const ZEGeoPoint2D& b,
                                              uint8_t& sideB, bool head)
{
    const ZEGeoBoundingBox2D& box = mpCurrentArea->mSliceBox;
    const ZEGeoPoint2D topLeft = box.GetMin();
    const ZEGeoPoint2D topRight(box.GetMax().x, box.GetMin().y);
    const auto acrossTop = [&] { CreateIterator(topLeft, topRight, head); };
    switch (sideA) {
    case kSideTop:
        if (sideB == kSideTop) {
            // If b lies behind a on the top side, the path goes all the way round. With a box from
            // 0 to 100, a at 60 and b at 20, it covers 60 to 100 and 0 to 20, leaving the gap
            // between them.
            if (a.x <= b.x + kSideTolerance) {
                CreateIterator(a, b, head);
            } else {
                CreateIterator(a, topRight, head);
                CreateIterator(topLeft, b, head);
            }
        } else if (sideB == kSideRight || sideB == kSideBottom || sideB == kSideLeft) {
            CreateIterator(a, topRight, head);
        }
        break;
    case kSideRight:
        // From the right side the path reaches the top only if it ends there or has to go round
        // because b lies above a. The cases for the bottom and left sides follow the same rule.
        if (sideB == kSideTop)
            CreateIterator(topLeft, b, head);
        else if (sideB == kSideRight && a.y - kSideTolerance > b.y)
            acrossTop();
        break;
    case kSideBottom:
        if (sideB == kSideTop)
            CreateIterator(topLeft, b, head);
        else if (sideB == kSideRight || (sideB == kSideBottom && b.x > a.x + kSideTolerance))
            acrossTop();
        break;
    case kSideLeft:
        if (sideB == kSideTop)
            CreateIterator(topLeft, b, head);
        else if (sideB == kSideRight || sideB == kSideBottom ||
                 (sideB == kSideLeft && b.y > a.y + kSideTolerance))
            acrossTop();
        break;
    default: break;
    }
}

// Keeps mEvents ordered by column. Within one column the order depends on where the search lands,
// not on the order of creation.
void OWShadowPolygon::AddEvent(OWdrawEvent* event)
{
    if (mEvents.empty()) {
        mEvents.push_back(event);
        return;
    }
    // A halving search; among equal columns the new event goes before the first one probed.
    size_t start = 0;
    size_t count = mEvents.size();
    for (;;) {
        // The search window holds count events from start on, left of them before the probe and
        // right of them after it. Adding column 12 to 5, 9, 14 probes 9, then 14, and inserts
        // between them.
        const size_t probe = start + count / 2;
        const size_t left = count / 2;
        const size_t right = count - left - 1;
        const int32_t x = mEvents[probe]->mlX;
        if (x == event->mlX) {
            mEvents.insert(mEvents.begin() + static_cast<std::ptrdiff_t>(probe), event);
            return;
        }
        if (x < event->mlX) {
            if (right == 0) {
                mEvents.insert(mEvents.begin() + static_cast<std::ptrdiff_t>(probe + 1), event);
                return;
            }
            start = probe + 1;
            count = right;
        } else {
            if (left == 0) {
                mEvents.insert(mEvents.begin() + static_cast<std::ptrdiff_t>(probe), event);
                return;
            }
            count = left;
        }
    }
}

// Needs a list already in order, with all rows taken at the same column. The new edge goes behind
// those equal to it in row and slope; the head flag is not compared.
void OWShadowPolygon::AddToActiveIterators(OWdrawIterator* iterator)
{
    const auto place =
        std::find_if(mActiveIterators.begin(), mActiveIterators.end(), [iterator](const auto* it) {
            return it->mlY > iterator->mlY || (it->mlY == iterator->mlY && it->mlSlope > iterator->mlSlope);
        });
    mActiveIterators.insert(place, iterator);
}

void OWShadowPolygon::RemoveFromActiveIterators(OWdrawIterator* iterator)
{
    // An edge that is not there (its start lay beyond a column the sweep skipped) changes nothing.
    const auto place = std::find(mActiveIterators.begin(), mActiveIterators.end(), iterator);
    if (place != mActiveIterators.end())
        mActiveIterators.erase(place);
}

// Exchanges the edge with the one just below it, as when two edges cross. An edge that is last or
// absent leaves the list unchanged.
void OWShadowPolygon::SwapActiveIterators(OWdrawIterator* iterator)
{
    const auto place = std::find(mActiveIterators.begin(), mActiveIterators.end(), iterator);
    if (place != mActiveIterators.end() && place + 1 != mActiveIterators.end())
        std::iter_swap(place, place + 1);
}

// After each pass the lowest remaining edge is in its final place, so the next pass stops one
// earlier. A pass without a swap ends the work, which makes a nearly ordered list cheap.
void OWShadowPolygon::SortActiveIterators()
{
    const size_t n = mActiveIterators.size();
    for (size_t pass = 1; pass < n; ++pass) {
        bool swapped = false;
        for (size_t i = 1; i <= n - pass; ++i) {
            if (GoesBefore(mActiveIterators[i], mActiveIterators[i - 1])) {
                std::swap(mActiveIterators[i], mActiveIterators[i - 1]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

// Gathers the slice's edges in three steps, outline, raised surfaces and opacity, then sorts those
// active at the left column. It reads mpCurrentArea, not its argument, so that pointer and the
// slice's bounds must be set beforehand.
void OWShadowPolygon::PrepareSlice(OWprojectionArea*)
{
    const OWprojectionArea* area = mpCurrentArea;
    const OWSightObstacle* own = area->mpObstacle;
    const ZEGeoVector2D origin(mViewBox.GetMin());

    // The slice's outline.
    const ZEGeoPolygon2DList& clipped = area->mClippedFan;
    const unsigned int n = clipped.Size();
    for (unsigned int i = 0; i < n; ++i)
        CreateLimitIterator(clipped.Get(i == 0 ? n - 1 : i - 1) - origin, clipped.Get(i) - origin);

    // The outlines of the raised surfaces round it.
    ZEArray<OWSector*> zones;
    if (mpFastFindGrid)
        mpFastFindGrid->GetSectors(area->mClipBox, 0, OWsectorType::GroundPlane, zones);
    const OWSectorPlane* ownZone = own ? own->mpSectorPlane : nullptr;
    // Walks the outline in its stored order and moves only the head count.
    const auto forward = [&](const OWSector* zone) {
        const unsigned int s = zone->Size();
        for (unsigned int j = 0; j < s; ++j)
            CreateIterator(zone->Get(j == 0 ? s - 1 : j - 1) - origin, zone->Get(j) - origin, true);
    };
    const auto backward = [&](bool both) {
        if (!ownZone)
            return;
        const unsigned int m = ownZone->Size();
        // Walks the area's own outline in reverse, so each edge has the opposite effect on the
        // count from one added by forward. The loop tests k before lowering it, which lets an
        // unsigned index reach 0. With both set, the same edges also move the ground count.
        for (unsigned int k = m; k-- > 0;) {
            const ZEGeoPoint2D from = ownZone->Get(k + 1 == m ? 0 : k + 1) - origin;
            const ZEGeoPoint2D to = ownZone->Get(k) - origin;
            CreateIterator(from, to, true);
            if (both)
                CreateIterator(from, to, false);
        }
    };
    const auto above = [&](const OWSector* zone) {
        const OWSightObstacle* obstacle = static_cast<const OWSectorPlane*>(zone)->mpObstacle;
        if (zone == ownZone || !obstacle || !own)
            return false;
        // The grid can be used without a test here, because zones stays empty when there is none.
        const uint16_t top = static_cast<uint16_t>(mpFastFindGrid->muwLayerCount - 1);
        // Takes surfaces on the area's own layer or higher, except the last layer. With 4 layers
        // and an own layer of 1, layers 1 and 2 count and layer 3 does not.
        return obstacle->muwLayer >= own->muwLayer && obstacle->muwLayer != top;
    };
    // Without an obstacle of its own, and with the eye above height 0, the area takes every
    // surface found. If the eye is not above 0 and there is no obstacle, the other branch adds
    // nothing.
    if (mfEyeHeight > 0.0f && !own) {
        for (const OWSector* zone : zones)
            forward(zone);
    } else {
        backward(mfEyeHeight > 0.0f);
        for (const OWSector* zone : zones)
            if (above(zone))
                forward(zone);
    }

    // The opacity, from the eye to the rim of the unclipped fan.
    int32_t apex = muwMaxAlpha;
    // A radius beyond the full one thins the tint in proportion: full radius 300, radius 400 and a
    // maximum of 120 give 90. The apex is kept at least as strong as the rim, so the opacity
    // cannot grow outward.
    if (mfRadius > area->mfFullRadius) {
        apex = SaturatedInt32(area->mfFullRadius * static_cast<float>(muwMaxAlpha) / mfRadius);
        apex = std::max(apex, kRimAlpha);
    }
    const ZEGeoPolygon2DList& fan = area->mFan;
    const unsigned int f = fan.Size();
    for (unsigned int i = 0; i < f; ++i) {
        // Point 0 of the fan is taken as the eye. Edge 0 ends there and edge 1 starts there, so
        // only these two carry the apex value; the others are at rim strength at both ends.
        const int32_t from = i == 1 ? apex : kRimAlpha;
        const int32_t to = i == 0 ? apex : kRimAlpha;
        CreateAlphaIterator(fan.Get(i == 0 ? f - 1 : i - 1) - origin, from, fan.Get(i) - origin, to);
    }

    // The edges were appended in order of creation, and AddToActiveIterators finds its place only
    // in an ordered list.
    if (mActiveIterators.size() >= 2)
        SortActiveIterators();
}
