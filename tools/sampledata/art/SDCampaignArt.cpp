/*
 * Draws the campaign map and the small pictures laid over it: towns, crossings, flags, markers,
 * arrows, the summary panel, the turns seal and the shields. Places() is the shared table: Map()
 * joins its entries with roads by index, and Town() and Arrow() take one of its entries as an
 * argument. Map() and Arrow() both find a place's middle through CentreOf(), so roads and arrows
 * meet at the same spot. Each picture is painted from back to front on a new canvas, and fixed
 * seeds stand in for chance.
 */
#include "sampledata/art/SDCampaignArt.h"

#include "sampledata/art/SDIcons.h"
#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDTextPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Town() adds 3 and Summary() adds 5, so their parchment differs from the map's.
constexpr uint32_t kMapSeed = 6101;
constexpr float kStatusStrip = 24.0f;   // the map's foot, where the campaign's figures are written
// A point on the map itself, unlike the entries of Places(), which hold the top left corner of a
// picture.
constexpr SDPoint kHideout{150, 372};
constexpr SDColour kRoad = SDColour::FromBytes(150, 110, 70);

// Where the roads meet a place and the arrows aim at it: a crossing's middle, a town's houses below
// its name.
SDPoint CentreOf(const SDMapPlace& place)
{
    // Corners are the top left of the place's picture, so the middle is found from the picture's
    // size. Changing a size constant moves the road ends and the arrows' aim along with it.
    if (place.mbTown)
        return {place.mCorner.x + float(SDCampaignArt::kTownWidth) * 0.5f,
                place.mCorner.y + float(SDCampaignArt::kTownHeight) * 0.65f};
    const float half = float(SDCampaignArt::kCrossingSize) * 0.5f;
    return {place.mCorner.x + half, place.mCorner.y + half};
}

// A road that wanders a little between two places, as drawn by hand.
void Road(SDCanvas& canvas, SDPoint from, SDPoint to, const SDValueNoise& noise)
{
    std::vector<SDPoint> points;
    constexpr int kSteps = 16;
    // A vector at right angles to the road and as long as it; divided by the length it becomes the
    // unit step for the wobble. The two ends must differ, or that length is zero.
    const float nx = -(to.y - from.y);
    const float ny = to.x - from.x;
    const float length = SDLength(nx, ny);
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps;
        // The sine is 0 at both ends and 1 halfway, so the road wanders in the middle yet still
        // meets its places. The noise depends only on the start and on t, so roads that leave the
        // same place sway by the same amounts.
        const float wobble =
            (noise.Smooth(t * 3.0f + from.x * 0.01f, from.y * 0.01f) - 0.5f) * 24.0f * std::sin(t * 3.14159f);
        points.push_back({from.x + (to.x - from.x) * t + nx / length * wobble,
                          from.y + (to.y - from.y) * t + ny / length * wobble});
    }
    canvas.Polyline(points, 3.5f, kRoad.WithAlpha(0.85f));
}

// Grows upwards from the foot. At size 20 the trunk is 8 high and the crown reaches from 5 to 23
// above the foot, so the two overlap without a gap. The index picks the green from noise column 5,
// apart from columns 1 to 3, which Map() uses for position and size.
void Tree(SDCanvas& canvas, SDPoint foot, float size, const SDValueNoise& noise, int i)
{
    const SDColour green = SDMix(SDPalette::kForest, SDPalette::kForestDark, noise.Cell(i, 5));
    canvas.Line(foot, {foot.x, foot.y - size * 0.4f}, size * 0.18f, SDPalette::kWoodDark);
    canvas.FillCircle({foot.x, foot.y - size * 0.7f}, size * 0.45f, green);
    canvas.FillCircle({foot.x - size * 0.12f, foot.y - size * 0.82f}, size * 0.18f, green.Shade(1.3f));
}

// The outline and the fold down the right slope go over the fill. Size 18 makes a hill 36 wide and
// 12.6 high.
void Hill(SDCanvas& canvas, SDPoint foot, float size)
{
    canvas.FillPolygon({{foot.x - size, foot.y}, {foot.x, foot.y - size * 0.7f}, {foot.x + size, foot.y}},
                       SDPalette::kParchmentDark);
    canvas.Polyline({{foot.x - size, foot.y}, {foot.x, foot.y - size * 0.7f}, {foot.x + size, foot.y}}, 1.5f,
                    SDPalette::kInkFaded);
    canvas.Line({foot.x, foot.y - size * 0.7f}, {foot.x + size * 0.3f, foot.y}, 1, SDPalette::kInkFaded);
}

// The roof starts slightly below the top of the wall and juts out on both sides, so no seam shows.
// Size 30 with its foot at 24, 72 gives walls from x 9 to 39 and a ridge at y 39.
void House(SDCanvas& canvas, SDPoint foot, float size, const SDColour& wall, const SDColour& roof)
{
    canvas.FillRect({foot.x - size * 0.5f, foot.y - size * 0.6f, foot.x + size * 0.5f, foot.y}, wall);
    canvas.FillPolygon({{foot.x - size * 0.62f, foot.y - size * 0.55f},
                        {foot.x, foot.y - size * 1.1f},
                        {foot.x + size * 0.62f, foot.y - size * 0.55f}},
                       roof);
    canvas.FillRect({foot.x - size * 0.12f, foot.y - size * 0.3f, foot.x + size * 0.12f, foot.y},
                    SDPalette::kWoodDeep);
}

}   // namespace

const std::vector<SDMapPlace>& SDCampaignArt::Places()
{
    // The order matters: Map() names these entries by index, 0 to 4 for the towns and 5 to 7 for
    // the crossings. Add new places at the end, or renumber the roads.
    static const std::vector<SDMapPlace> places = {
        {"Wyke", {126, 48}, true},       {"Thornholt", {427, 57}, true},  {"Greymarch", {307, 238}, true},
        {"Ostmere", {70, 198}, true},    {"Caldwick", {413, 339}, true},  {"Crossing", {214, 145}, false},
        {"Crossing", {240, 298}, false}, {"Crossing", {349, 137}, false},
    };
    return places;
}

// Works from the parchment up: river, hills, trees, roads, hideout, lettering and compass, then
// the vignette, and last the foot and the border.
SDCanvas SDCampaignArt::Map()
{
    SDCanvas canvas(kMapWidth, kMapHeight);
    const SDValueNoise noise(kMapSeed);
    const SDRect sheet = canvas.GetBounds();
    canvas.Fill(
        sheet, [](SDPoint) { return 1.0f; },
        [&](SDPoint p) { return SDMaterials::AgedParchment(noise, p, sheet); });
    // The river Fell runs from the northern hills to the sea in the south-east.
    std::vector<SDPoint> river;
    for (int i = 0; i <= 30; ++i) {
        const float t = float(i) / 30.0f;
        // The course starts at 300, 0, passes about 424, 235 halfway and ends near 462, 470, which
        // is a drift to the right with a sine bend on top.
        river.push_back({300 + std::sin(t * 5.0f) * 40.0f + t * 200.0f, t * 470.0f});
    }
    canvas.Polyline(river, 5, SDPalette::kWater.WithAlpha(0.75f));
    canvas.Polyline(river, 1.5f, SDPalette::kSky.WithAlpha(0.6f));
    for (int i = 0; i < 9; ++i)
        Hill(canvas, {380 + float(i % 5) * 44 + float(i / 5) * 20, 40 + float(i / 5) * 36}, 18);
    // The forest of Brackfell fills the west of the map.
    for (int i = 0; i < 160; ++i) {
        // 160 spots are tried, but only those inside an ellipse around 160, 300 with radii 140 and
        // 170 get a tree. A spot at 40, 140 gives a ring of about 1.27 and is left out. This
        // rounds off the forest, and the number of trees is below the number of tries.
        const float x = 20 + noise.Cell(i, 1) * 260;
        const float y = 120 + noise.Cell(i, 2) * 320;
        const float ring = SDLength((x - 160) / 140, (y - 300) / 170);
        if (ring < 1.0f)
            Tree(canvas, {x, y}, 11 + noise.Cell(i, 3) * 6, noise, i);
    }
    const auto& places = Places();
    // Looks up a place by its position in the table, without a range check.
    const auto centre = [&](size_t i) { return CentreOf(places[i]); };
    Road(canvas, centre(0), centre(5), noise);   // Wyke to the first crossing
    Road(canvas, centre(5), centre(7), noise);
    Road(canvas, centre(7), centre(1), noise);   // on to Thornholt
    Road(canvas, centre(5), centre(3), noise);   // Ostmere
    Road(canvas, centre(5), centre(6), noise);
    Road(canvas, centre(6), centre(2), noise);   // Greymarch
    Road(canvas, centre(2), centre(4), noise);   // Caldwick
    Road(canvas, centre(6), kHideout, noise);
    // The hideout: a camp fire among the trees, with its name.
    canvas.FillCircle(kHideout, 10, SDPalette::kParchmentLight.WithAlpha(0.8f));
    canvas.FillPolygon(
        {{kHideout.x - 6, kHideout.y + 4}, {kHideout.x, kHideout.y - 7}, {kHideout.x + 6, kHideout.y + 4}},
        SDPalette::kBlood);
    const SDTrueTypeFace italic(SDTypeface::SerifItalic, 13);
    SDTextPainter(italic).PaintCentred(canvas, "Brackfell", {kHideout.x, kHideout.y + 20}, SDPalette::kInk);
    const SDTrueTypeFace title(SDTypeface::SerifBold, 18);
    SDTextPainter(title).PaintCentred(canvas, "The March of Greymarch", {200, 18},
                                      SDPalette::kInk.WithAlpha(0.8f));
    // A compass rose in the south-west corner.
    const SDPoint rose{560, 400};
    canvas.StrokeCircle(rose, 20, 1.5f, SDPalette::kInkFaded);
    canvas.FillPolygon(
        {{rose.x, rose.y - 30}, {rose.x + 6, rose.y}, {rose.x, rose.y + 30}, {rose.x - 6, rose.y}},
        SDPalette::kInk);
    canvas.FillPolygon(
        {{rose.x - 30, rose.y}, {rose.x, rose.y - 5}, {rose.x + 30, rose.y}, {rose.x, rose.y + 5}},
        SDPalette::kInkFaded);
    SDTextPainter(italic).PaintCentred(canvas, "N", {rose.x, rose.y - 40}, SDPalette::kInk);
    // Done before the foot and the border, which keep their full colours that way.
    SDOrnaments::Vignette(canvas, 0.25f);
    // The foot of the map is dark wood, since the campaign's figures are written there in light letters.
    const SDRect strip{0, float(kMapHeight) - kStatusStrip, float(kMapWidth), float(kMapHeight)};
    canvas.Fill(
        strip, [](SDPoint) { return 1.0f; }, [&](SDPoint p) { return SDMaterials::DarkWood(noise, p); });
    canvas.Line({0, strip.y0}, {float(kMapWidth), strip.y0}, 2, SDPalette::kGoldDark);
    canvas.StrokeRoundedBox(sheet.Inset(1), 0, 2, SDPalette::kWoodDark);
    return canvas;
}

// The state only changes colours, the glow and the gold edge, so the shapes stay put when a button
// changes state. The name decides the building: the castle needs the exact text "Greymarch", and
// another name gets a steeple and two houses. Renaming that entry in Places() therefore means
// changing the comparison too.
SDCanvas SDCampaignArt::Town(const SDMapPlace& place, SDButtonState state)
{
    SDCanvas canvas(kTownWidth, kTownHeight);
    const bool dull = state == SDButtonState::Disabled;
    // Normal and disabled both end at 1; the disabled look comes from the grey colours below.
    const float light =
        state == SDButtonState::Focused ? 1.25f : (state == SDButtonState::Pushed ? 0.8f : 1.0f);
    const SDColour wall = (dull ? SDPalette::kGrey : SDPalette::kParchmentLight).Shade(light);
    const SDColour roof = (dull ? SDPalette::kStoneDark : SDPalette::kBlood).Shade(light);
    const SDColour stone = (dull ? SDPalette::kGrey : SDPalette::kStone).Shade(light);
    if (state == SDButtonState::Focused)
        canvas.FillEllipse({45, 42}, 44, 37, SDPalette::kGoldLight.WithAlpha(0.55f));
    canvas.FillEllipse({45, 72}, 40, 8, SDPalette::kForestDark.WithAlpha(dull ? 0.3f : 0.6f));
    // The roofs of the tallest buildings rise above the name board, which hangs in front of the town.
    if (place.mstrName == "Greymarch") {
        // The castle: the keep behind a curtain wall between two towers.
        canvas.FillRect({30, 30, 60, 74}, stone.Shade(0.85f));
        canvas.FillRect({14, 46, 76, 76}, stone);
        // The towers stand on the ends of the curtain wall, at 14 to 26 and 64 to 76, and their
        // roofs overhang by 2 on each side.
        for (const float x : {14.0f, 64.0f}) {
            canvas.FillRect({x, 8, x + 12, 76}, stone.Shade(0.9f));
            canvas.FillPolygon({{x - 2, 10}, {x + 6, 0}, {x + 14, 10}}, roof);
        }
        canvas.FillRoundedBox({39, 60, 51, 76}, 5, SDPalette::kWoodDeep);
    } else {
        // The steeple comes first, so that the houses stand in front of it. Its tip at y 0 is well
        // above their ridges at 39 and about 45.
        canvas.FillRect({41, 8, 49, 70}, stone);
        canvas.FillPolygon({{39, 10}, {45, 0}, {51, 10}}, roof.Shade(0.8f));
        House(canvas, {24, 72}, 30, wall, roof);
        House(canvas, {66, 75}, 27, wall.Shade(0.93f), roof.Shade(0.9f));
    }
    // The board goes over the buildings. Its seed is the same for all towns and states, so the
    // grain does not change when the button lights up.
    SDOrnaments::ParchmentPanel(canvas, kNameBoard, 3, SDValueNoise(kMapSeed + 3));
    if (state == SDButtonState::Focused || state == SDButtonState::Pushed)
        canvas.StrokeRoundedBox(kNameBoard, 3, 1.5f, SDPalette::kGold);
    const SDTrueTypeFace face(SDTypeface::SerifBold, 11);
    SDTextPainter(face).PaintCentred(canvas, place.mstrName, kNameBoard.Centre(),
                                     dull ? SDPalette::kInkFaded : SDPalette::kInk);
    return canvas;
}

SDCanvas SDCampaignArt::Crossing(SDButtonState state)
{
    SDCanvas canvas(kCrossingSize, kCrossingSize);
    const bool dull = state == SDButtonState::Disabled;
    const float light =
        state == SDButtonState::Focused ? 1.3f : (state == SDButtonState::Pushed ? 0.8f : 1.0f);
    // The whole drawing is laid out around this fixed point, so a change of kCrossingSize needs
    // new numbers here.
    const SDPoint c{17.5f, 17.5f};
    if (state == SDButtonState::Focused)
        canvas.FillCircle(c, 17, SDPalette::kGoldLight.WithAlpha(0.6f));
    // The dark disc leaves a ring of 4 from the glow beneath it, and the lighter disc leaves a rim
    // of 1.5 from the dark one.
    canvas.FillCircle(c, 13, SDPalette::kWoodDeep);
    canvas.FillCircle(c, 11.5f, (dull ? SDPalette::kGrey : SDPalette::kParchment).Shade(light));
    // A signpost at the meeting of the roads.
    const SDColour post = (dull ? SDPalette::kStoneDark : SDPalette::kWood).Shade(light);
    canvas.Line({c.x, c.y + 9}, {c.x, c.y - 9}, 2.5f, post);
    // The upper board points right and the lower one left, with a gap of 2 between them.
    canvas.FillPolygon(
        {{c.x - 8, c.y - 8}, {c.x + 5, c.y - 8}, {c.x + 9, c.y - 5}, {c.x + 5, c.y - 2}, {c.x - 8, c.y - 2}},
        post);
    canvas.FillPolygon(
        {{c.x + 8, c.y}, {c.x - 5, c.y}, {c.x - 9, c.y + 3}, {c.x - 5, c.y + 6}, {c.x + 8, c.y + 6}},
        post.Shade(0.85f));
    return canvas;
}

SDCanvas SDCampaignArt::Flag()
{
    SDCanvas canvas(kMarkerWidth, kMarkerHeight);
    canvas.Line({4, 2}, {4, 23}, 2, SDPalette::kWoodDeep);
    // The point at 15, 9 cuts the notch between the two tails at x 19. The shade falls from 1.2 at
    // the top edge to 0.65 at the bottom.
    canvas.FillPolygonWith({{5, 2}, {19, 6}, {15, 9}, {19, 12}, {5, 13}},
                           [](SDPoint p) { return SDPalette::kForest.Shade(1.3f - p.y / 20.0f); });
    canvas.FillCircle({10, 7.5f}, 2, SDPalette::kGold);
    return canvas;
}

// Same canvas size as Flag(). A town gets a red shield with a castle, a crossing a green one with
// a pennant.
SDCanvas SDCampaignArt::Marker(bool town)
{
    SDCanvas canvas(kMarkerWidth, kMarkerHeight);
    SDOrnaments::Shield(canvas, {1, 1, 19, 23}, town ? SDPalette::kBlood : SDPalette::kForest,
                        SDPalette::kGold);
    SDIcons::Draw(canvas, town ? SDIcon::Castle : SDIcon::Pennant, {5, 5, 15, 15},
                  SDPalette::kParchmentLight);
    return canvas;
}

// The corner is where the arrow's box lies on the map, needed because the direction runs from the
// middle of the box to the target. Without a target the arrow points right.
SDCanvas SDCampaignArt::Arrow(SDPoint corner, const SDMapPlace* target)
{
    SDCanvas canvas(kArrowWidth, kArrowHeight);
    const SDPoint mid{float(kArrowWidth) * 0.5f, float(kArrowHeight) * 0.5f};
    float dx = 1;
    float dy = 0;
    if (target != nullptr) {
        const SDPoint aim = CentreOf(*target);
        dx = aim.x - (corner.x + mid.x);
        dy = aim.y - (corner.y + mid.y);
        // Held to at least 1, so that a target right under the box's middle does not cause a
        // division by zero.
        const float length = std::max(1.0f, SDLength(dx, dy));
        dx /= length;
        dy /= length;
    }
    // As long as the box lets it be along that direction, with room for the head.
    const float reach = std::min(std::fabs(dx) > 0.01f ? (mid.x - 8) / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 0.01f ? (mid.y - 8) / std::fabs(dy) : 1e9f);
    // Tail and tip lie equally far from the middle, and the reach is set by the side that is met
    // first, less a margin of 8. In a box of 100 by 60 with direction 0.6, 0.8 the limits are 70
    // and 27.5, so the tip lands at 66.5, 52, which is 8 above the lower edge.
    const SDPoint tail{mid.x - dx * reach, mid.y - dy * reach};
    const SDPoint tip{mid.x + dx * reach, mid.y + dy * reach};
    const SDPoint base{tip.x - dx * 16, tip.y - dy * 16};
    // The direction turned by a right angle, which makes the head 20 wide at its base, 16 behind
    // the tip.
    const SDPoint side{-dy * 10, dx * 10};
    // The first pass is the shadow, moved by 1.5; the second puts the red arrow over it.
    for (const auto& [offset, colour] :
         {std::pair{1.5f, SDPalette::kBlack.WithAlpha(0.5f)}, std::pair{0.0f, SDPalette::kBlood}}) {
        canvas.Line({tail.x + offset, tail.y + offset}, {base.x + offset, base.y + offset}, 7, colour);
        canvas.FillPolygon({{tip.x + offset, tip.y + offset},
                            {base.x + side.x + offset, base.y + side.y + offset},
                            {base.x - side.x + offset, base.y - side.y + offset}},
                           colour);
    }
    canvas.Line(tail, base, 2, SDPalette::kBloodDark);
    return canvas;
}

// Only the empty panel; no text is written on it here.
SDCanvas SDCampaignArt::Summary()
{
    SDCanvas canvas(kSummaryWidth, kSummaryHeight);
    SDOrnaments::ParchmentPanel(canvas, canvas.GetBounds().Inset(2), 5, SDValueNoise(kMapSeed + 5));
    canvas.StrokeRoundedBox(canvas.GetBounds().Inset(2), 5, 1.5f, SDPalette::kParchmentEdge);
    return canvas;
}

SDCanvas SDCampaignArt::TurnsLeft(int turns)
{
    SDCanvas canvas(kTurnsSize, kTurnsSize);
    const SDPoint c{16, 16};
    // A wax seal with as many notches lit as turns remain.
    canvas.FillCircle(c, 15, SDPalette::kBloodDark);
    canvas.FillCircle(c, 12.5f, SDPalette::kBlood);
    SDIcons::Draw(canvas, SDIcon::Hourglass, {10, 8, 22, 24}, SDPalette::kParchmentLight);
    for (int i = 0; i < kTurnsShown - 1; ++i) {
        // Starts at the top and goes clockwise by quarter turns, so with 2 turns the top and right
        // dots are lit. Zero or less lights none, and a large number lights all. There is room for
        // four dots; a fifth would fall on the first, so kTurnsShown must not exceed 5.
        const float a = -1.5708f + float(i) * 1.5708f;
        const SDPoint dot{c.x + std::cos(a) * 12.5f, c.y + std::sin(a) * 12.5f};
        canvas.FillCircle(dot, 2.6f, i < turns ? SDPalette::kGoldLight : SDPalette::kWoodDeep);
    }
    return canvas;
}

SDCanvas SDCampaignArt::Blazon(SDBlazon kind, int width, int height)
{
    SDCanvas canvas(width, height);
    const SDRect box{0.5f, 0.5f, float(width) - 0.5f, float(height) - 0.5f};
    switch (kind) {
    case SDBlazon::Missing: SDOrnaments::Shield(canvas, box, SDPalette::kStoneDark, SDPalette::kGrey); break;
    case SDBlazon::Held:
        SDOrnaments::Shield(canvas, box, SDPalette::kForest, SDPalette::kGold);
        // Up to a width of 16 the shield stays plain and its colour alone tells the kind. At width
        // 40 the inset of 10 leaves the icon 19 across.
        if (width > 16)
            SDIcons::Draw(canvas, SDIcon::Pennant, box.Inset(float(width) * 0.25f), SDPalette::kGoldLight);
        break;
    case SDBlazon::Castle:
        SDOrnaments::Shield(canvas, box, SDPalette::kBlood, SDPalette::kGold);
        if (width > 16)
            SDIcons::Draw(canvas, SDIcon::Castle, box.Inset(float(width) * 0.22f),
                          SDPalette::kParchmentLight);
        break;
    }
    return canvas;
}
