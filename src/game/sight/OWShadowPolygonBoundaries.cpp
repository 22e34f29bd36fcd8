// The boundaries of the visible obstacles: closed outlines of corners, at their top or bottom heights,
// round the part of each prism that hides what lies behind it as the eye sees it. With the eye between
// an obstacle's planes they are bands of the side faces that face the eye; with the eye under or over
// it, one outline of the whole prism.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <deque>

namespace {

constexpr uint16_t kBoundaryColour = 0xFFFF;
constexpr uint16_t kProjectedColour = 64000;

OWShadowPolygon::OWboundaryIndex At(unsigned int point, bool top)
{
    return {static_cast<uint16_t>(point), top};
}

// Draws the closed polygon through the points, clipped to the screen box.
void DrawClosed(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& screen,
                const std::vector<ZEGeoPoint2D>& points, uint16_t colour)
{
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const ZEGeoSegment2D segment(points[i == 0 ? n - 1 : i - 1], points[i]);
        const ZEGeoIntersection2D clipped = screen.Clip(segment);
        if (clipped.GetType() == ZEintersectionKind::Segment) {
            const ZEGeoSegment2D piece = clipped.GetSegment();
            drawManager->DrawLine(ZEDrawManager::kScreen, piece.p0, piece.p1, colour);
        }
    }
}

}   // namespace

void OWShadowPolygon::BuildBoundaries()
{
    std::vector<float> determinants;
    for (const auto& visible : mVisibleObstacles) {
        const ZEList<OWObstaclePoint>& points = visible->mpObstacle->mPoints;
        const unsigned int n = points.Size();
        // d[i] belongs to the edge that ends at point i; edge 0 closes the outline.
        determinants.resize(n);
        for (unsigned int i = 0; i < n; ++i) {
            const OWObstaclePoint& cur = points.Get(i);
            const OWObstaclePoint& prev = points.Get(i == 0 ? n - 1 : i - 1);
            determinants[i] =
                (cur.mfX - prev.mfX) * (cur.mfY - mEye2D.y) - (cur.mfY - prev.mfY) * (cur.mfX - mEye2D.x);
        }
        if (visible->mbAboveTop == visible->mbBelowBottom)
            AddSideBands(visible.get(), determinants, visible->mbAboveTop);
        else
            AddUnderOrOverBoundary(visible.get(), determinants, visible->mbBelowBottom);
    }
}

// One band for every run of selected edges: edges that face the eye when it is between the planes,
// edges that turn away from it when it is both above the top and below the bottom.
void OWShadowPolygon::AddSideBands(OWvisibleObstacle* record, const std::vector<float>& d, bool fromBoth)
{
    const unsigned int n = static_cast<unsigned int>(d.size());
    // The heights that head a new band, and those that close it.
    const bool first = !fromBoth;
    const bool second = fromBoth;
    const auto selected = [&](unsigned int i) {
        if (!fromBoth)
            return d[i] > 0.0f;
        return i == 0 ? d[0] <= 0.0f : d[i] < 0.0f;
    };

    // Bands grow at both ends: a deque while building, a boundary when done.
    std::deque<std::deque<OWboundaryIndex>> bands;   // a deque keeps open valid as bands grow
    std::deque<OWboundaryIndex> wrap;
    bool hasWrap = false;
    std::deque<OWboundaryIndex>* open = nullptr;
    bool prev = selected(0);
    for (unsigned int i = 1; i < n; ++i) {
        if (!selected(i)) {
            prev = false;
        } else if (!prev) {
            bands.push_back({At(i, first), At(i - 1, first), At(i - 1, second), At(i, second)});
            open = &bands.back();
            prev = true;
        } else {
            if (i == 1) {
                hasWrap = true;
                open = &wrap;
            }
            open->push_front(At(i, first));
            open->push_back(At(i, second));
        }
    }
    if (n > 0 && selected(0)) {
        if (!prev) {
            bands.push_back({At(0, first), At(n - 1, first), At(n - 1, second), At(0, second)});
            open = &bands.back();
        } else {
            open->push_front(At(0, first));
            open->push_back(At(0, second));
        }
        // The run that ended at point 0 goes on past it: its first part joins the open band.
        if (hasWrap && open != &wrap) {
            const size_t half = wrap.size() / 2;
            open->insert(open->begin(), wrap.begin(), wrap.begin() + static_cast<std::ptrdiff_t>(half));
            open->insert(open->end(), wrap.begin() + static_cast<std::ptrdiff_t>(half), wrap.end());
        }
    }
    for (const auto& band : bands)
        record->mBoundaries.emplace_back(band.begin(), band.end());
}

// One outline of the whole prism seen from below (listed in reverse) or from above (in order): corners
// next to edges that face the eye at one height, the others at the other.
void OWShadowPolygon::AddUnderOrOverBoundary(OWvisibleObstacle* record, const std::vector<float>& d,
                                             bool fromBelow)
{
    const unsigned int n = static_cast<unsigned int>(d.size());
    const bool facingHeight = fromBelow;   // from below the facing edges show their tops
    const bool otherHeight = !fromBelow;
    std::deque<OWboundaryIndex> outline;
    const auto push = [&](unsigned int point, bool top) {
        if (fromBelow)
            outline.push_front(At(point, top));
        else
            outline.push_back(At(point, top));
    };
    bool prev = d[0] > 0.0f;
    const auto edge = [&](unsigned int from, unsigned int to, bool facing) {
        if (!facing && !prev) {
            push(to, otherHeight);
        } else if (!facing) {
            push(from, otherHeight);
            push(to, otherHeight);
            prev = false;
        } else if (!prev) {
            push(from, facingHeight);
            push(to, facingHeight);
            prev = true;
        } else {
            push(to, facingHeight);
        }
    };
    for (unsigned int i = 0; i + 1 < n; ++i)
        edge(i, i + 1, d[i + 1] > 0.0f);
    edge(n - 1, 0, d[0] > 0.0f);
    record->mBoundaries.emplace_back(outline.begin(), outline.end());
}

void OWShadowPolygon::ClipBoundaries()
{
    for (const auto& visible : mVisibleObstacles) {
        std::vector<OWboundary>& boundaries = visible->mBoundaries;
        size_t kept = 0;
        for (size_t i = 0; i < boundaries.size(); ++i) {
            if (!IsBoundaryInsideField(&visible->mpObstacle->mPoints, &boundaries[i]))
                continue;
            if (kept != i)
                boundaries[kept] = std::move(boundaries[i]);
            ++kept;
        }
        boundaries.resize(kept);
    }
}

bool OWShadowPolygon::IsBoundaryInsideField(const ZEList<OWObstaclePoint>* points,
                                            const OWboundary* boundary) const
{
    bool noLeft = true;
    bool noRight = true;
    for (const OWboundaryIndex& entry : *boundary) {
        const OWObstaclePoint& point = points->Get(entry.muwPoint);
        const ZEGeoVector2D offset(point.mfX - mEye2D.x, point.mfY - mEye2D.y);
        if (noLeft && Determinant(mLeftSide, offset) > 0.0f) {
            if (!noRight)
                return true;
            noLeft = false;
        }
        if (noRight && Determinant(mRightSide, offset) < 0.0f) {
            if (!noLeft)
                return true;
            noRight = false;
        }
    }
    return false;
}

void OWShadowPolygon::DisplayBoundaries()
{
    if (!mpDrawManager)
        return;
    const ZEGeoBoundingBox2D screen(0.0f, 0.0f,
                                    static_cast<float>(mpDrawManager->GetWidth(mulSurface)) - 1.0f,
                                    static_cast<float>(mpDrawManager->GetHeight(mulSurface)) - 1.0f);
    const ZEGeoPoint2D origin = mViewBox.GetMin();
    const OWSightObstacle* ground = mpCurrentArea ? mpCurrentArea->mpObstacle : nullptr;
    std::vector<ZEGeoPoint2D> drawn;
    for (const auto& visible : mVisibleObstacles) {
        const ZEList<OWObstaclePoint>& points = visible->mpObstacle->mPoints;
        for (const OWboundary& boundary : visible->mBoundaries) {
            drawn.clear();
            for (const OWboundaryIndex& entry : boundary) {
                const OWObstaclePoint& p = points.Get(entry.muwPoint);
                const float h = entry.mbTop ? p.mfTop : p.mfBottom;
                drawn.emplace_back(p.mfX - origin.x, (p.mfY - h) - origin.y);
            }
            DrawClosed(mpDrawManager, screen, drawn, kBoundaryColour);
        }
        if (!ground)
            continue;
        for (const std::vector<ZEGeoPoint3D>& list : visible->mBoundaryPoints) {
            drawn.clear();
            for (const ZEGeoPoint3D& p : list)
                drawn.emplace_back(p.x - origin.x,
                                   (p.y - p.z) - ground->mTopPlane.ComputeZ(p.x, p.y) - origin.y);
            DrawClosed(mpDrawManager, screen, drawn, kProjectedColour);
        }
    }
}
