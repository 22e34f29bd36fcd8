/*
 * Builds the four-cornered band of a straight box move and tests points against it. MakeSweptBand
 * lists the corners B, C, D, A clockwise on the screen for every direction, and IsInside depends
 * on that order.
 */
#include "game/navigation/OWSweptBand.h"

#include <algorithm>

namespace {

// Positive when w lies clockwise of u on the screen, zero when they are parallel.
float Det(const ZEGeoPoint2D& u, const ZEGeoPoint2D& w)
{
    return u.x * w.y - u.y * w.x;
}

ZEGeoPoint2D Corner(const ZEGeoPoint2D& p, float dx, float dy)
{
    return ZEGeoPoint2D(p.x + dx, p.y + dy);
}

ZEGeoBoundingBox2D Span(const ZEGeoPoint2D& p, const ZEGeoPoint2D& q)
{
    return ZEGeoBoundingBox2D(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
}

}   // namespace

bool OWsweptBand::IsInside(const ZEGeoPoint2D& x) const
{
    return Det(C - B, x - B) > 0 && Det(A - D, x - D) > 0 && Det(D - C, x - C) > 0 && Det(B - A, x - A) > 0;
}

OWsweptBand MakeSweptBand(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b, const ZEGeoVector2D& h)
{
    const float hx = h.x;
    const float hy = h.y;
    const auto tl = [&](const ZEGeoPoint2D& p) { return Corner(p, -hx, -hy); };
    const auto tr = [&](const ZEGeoPoint2D& p) { return Corner(p, hx, -hy); };
    const auto bl = [&](const ZEGeoPoint2D& p) { return Corner(p, -hx, hy); };
    const auto br = [&](const ZEGeoPoint2D& p) { return Corner(p, hx, hy); };
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    OWsweptBand band;
    // Also takes a move of no length. From x 0 to 100 with half width 10, the band reaches from
    // -11 to 109.
    if (dy == 0) {
        const ZEGeoPoint2D& left = dx < 0 ? b : a;
        const ZEGeoPoint2D& right = dx < 0 ? a : b;
        band.B = ZEGeoPoint2D(left.x - hx - 1, left.y - hy);
        band.C = ZEGeoPoint2D(right.x + hx - 1, right.y - hy);
        band.D = ZEGeoPoint2D(right.x + hx - 1, right.y + hy);
        band.A = ZEGeoPoint2D(left.x - hx - 1, left.y + hy);
        band.mQueryBox = Span(band.B, band.D);
    } else if (dx == 0) {
        if (dy > 0) {
            band = {tr(a), br(b), bl(b), tl(a), Span(tl(a), br(b))};
        } else {
            band = {bl(a), tl(b), tr(b), br(a), Span(tl(b), br(a))};
        }
    } else if (dx > 0) {
        // On a slant, the foremost and rearmost box corners lie outside the band, but the query
        // box still covers them.
        if (dy > 0)
            band = {tr(a), tr(b), bl(b), bl(a), Span(tl(a), br(b))};
        else
            band = {tl(a), tl(b), br(b), br(a), Span(bl(a), tr(b))};
    } else {
        if (dy < 0)
            band = {tr(b), tr(a), bl(a), bl(b), Span(tl(b), br(a))};
        else
            band = {tl(b), tl(a), br(a), br(b), Span(bl(b), tr(a))};
    }
    return band;
}
