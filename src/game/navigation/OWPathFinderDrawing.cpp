// The debug display of the path graph: the places of the nodes and the straight moves the links allow.
// It runs on the main thread beside a search and only reads the graph's lists.
#include "game/navigation/OWPathFinder.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr uint32_t kScreenSurface = 0;
constexpr uint16_t kPlaceColour = 0xFFFF;
constexpr uint16_t kSwitchedLinkColour = 0xFA00;
constexpr uint16_t kLinkColour = 0x4BBA;
constexpr float kMarkLength = 10.0f;

// Takes a segment in map coordinates, cuts it to the view, then moves the view's minimum corner to
// the origin and scales. With that corner at (100, 50) and a zoom of 2, the point (110, 60) is
// drawn at (20, 20).
void DrawClipped(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoSegment2D& segment, uint16_t colour)
{
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    if (!drawManager || !view.IsIntersecting(segment))
        return;
    const ZEGeoIntersection2D clipped = view.Clip(segment);
    // The clip can leave something other than a segment even after the intersection test, and then
    // there are no two end points to draw.
    if (clipped.GetType() != ZEintersectionKind::Segment)
        return;
    const ZEGeoVector2D origin(view.GetMin().x, view.GetMin().y);
    drawManager->DrawLine(kScreenSurface, (clipped.GetSegment().p0 - origin) * zoom,
                          (clipped.GetSegment().p1 - origin) * zoom, colour);
}

// Walks the active lists only, so nodes that an area state has switched off are not visited.
template <class Visit> void ForEachActiveNode(Visit&& visit)
{
    for (const OWpathGraphLayer& layer : OWPathFinder::mListPathGraphLayers)
        for (const OWpathGraphArea& area : layer)
            for (const OWpathGraphObstacle& obstacle : area)
                for (const OWpathGraphNode* node : obstacle)
                    visit(*node);
}

}   // namespace

void OWPathFinder::DrawGraph(const ZEGeoBoundingBox2D& view, float zoom, uint16_t sizeClass)
{
    // This one test also covers the configurations indexed below, because the reader accepts only
    // links with one configuration per size class.
    if (sizeClass >= mListHalfDiagonals.size())
        return;
    const ZEGeoVector2D half = mListHalfDiagonals[sizeClass];
    ForEachActiveNode([&](const OWpathGraphNode& node) {
        for (const OWpathGraphLink* link : node.mListLinks) {
            const uint16_t colour = link->mulCondition != 0 ? kSwitchedLinkColour : kLinkColour;
            // Null stands for no passage at this size, so the link may still show for another size
            // class.
            const OWpathGraphLinkConfiguration* configuration = link->mListConfigurations[sizeClass];
            if (!configuration)
                continue;
            // The two place lists run in parallel: entry i of one is joined to entry i of the
            // other.
            for (size_t i = 0; i < configuration->mListFromPlaces.size(); ++i)
                DrawClipped(view, zoom,
                            ZEGeoSegment2D(DockingPoint(&node, configuration->mListFromPlaces[i], half),
                                           DockingPoint(link->mlpTo, configuration->mListToPlaces[i], half)),
                            colour);
        }
    });
}

void OWPathFinder::DrawNodes(const ZEGeoBoundingBox2D& view, float zoom, uint16_t sizeClass)
{
    if (sizeClass >= mListHalfDiagonals.size())
        return;
    // Each place bit with the diagonal its mark takes from the node. A mask of 5 holds bits 1 and
    // 4 and so draws marks towards (-10, -10) and (10, 10). The offsets are in map units, so the
    // marks grow with the zoom.
    const struct
    {
        uint8_t place;
        float dx, dy;
    } marks[] = {{1, -kMarkLength, -kMarkLength},
                 {2, kMarkLength, -kMarkLength},
                 {8, -kMarkLength, kMarkLength},
                 {4, kMarkLength, kMarkLength}};
    ForEachActiveNode([&](const OWpathGraphNode& node) {
        if (!view.IsInside(node.mPosition))
            return;
        const uint8_t places = node.marrayPlaces[sizeClass];
        for (const auto& mark : marks)
            if ((places & mark.place) != 0)
                DrawClipped(view, zoom,
                            ZEGeoSegment2D(node.mPosition, node.mPosition + ZEGeoVector2D(mark.dx, mark.dy)),
                            kPlaceColour);
    });
}
