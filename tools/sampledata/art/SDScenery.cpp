/*
 * Paints the parts of a night landscape, each straight onto the caller's canvas and over what is
 * there, so the caller has to work from the far things to the near ones. Scatter and shapes come
 * from the noise passed in, read at fixed cells, so the same noise and arguments repeat the same
 * picture. Hills and trees shift sideways with an offset, and fireflies move with a phase. No
 * state is kept between calls.
 */
#include "sampledata/art/SDScenery.h"

#include "sampledata/art/SDPalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHillScale = 1.0f / 220.0f;
constexpr int kHillOctaves = 3;
constexpr float kStarCell = 9.0f;
constexpr float kStarChance = 0.035f;
constexpr float kTwoPi = 6.2831853f;

}   // namespace

// Blends from the top edge down to horizonY and keeps the horizon's colour below it. horizonY is a
// divisor and must be above zero.
void SDScenery::Sky(SDCanvas& canvas, const SDColour& top, const SDColour& horizon, float horizonY)
{
    canvas.Fill(
        canvas.GetBounds(), [](SDPoint) { return 1.0f; },
        [&](SDPoint p) { return SDMix(top, horizon, std::clamp(p.y / horizonY, 0.0f, 1.0f)); });
}

// Looks at each cell of a grid for at most one star. Only whole rows above belowY count: 100 gives
// 11 rows, and less than 9 gives no stars.
void SDScenery::Stars(SDCanvas& canvas, const SDValueNoise& noise, float belowY, float brightness)
{
    const int columns = int(float(canvas.GetWidth()) / kStarCell);
    const int rows = int(belowY / kStarCell);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (noise.Cell(column, row) > kStarChance)
                continue;
            // Place and size are read from other cells than the test above. The value that passed
            // it is at most kStarChance, so using it again would press the stars against one side
            // of their cells.
            const float x = (float(column) + noise.Cell(column + 999, row)) * kStarCell;
            const float y = (float(row) + noise.Cell(column, row + 999)) * kStarCell;
            const float size = 0.5f + noise.Cell(column + 77, row + 33) * 0.9f;
            const float fade = 1.0f - y / belowY;
            canvas.FillCircle({x, y}, size, SDPalette::kParchmentLight.WithAlpha(brightness * fade));
        }
}

void SDScenery::Moon(SDCanvas& canvas, SDPoint centre, float radius, const SDColour& colour)
{
    constexpr int kGlowRings = 24;
    // The rings overlap, so their faint alpha adds up towards the disc: the outermost, at 2.92
    // radii, lies alone, while just outside the disc all 24 cover each other. The disc then goes
    // on top.
    for (int ring = kGlowRings; ring >= 1; --ring)
        canvas.FillCircle(centre, radius * (1.0f + 0.08f * float(ring)), colour.WithAlpha(0.012f));
    canvas.FillCircle(centre, radius, colour);
    canvas.FillCircle({centre.x - radius * 0.3f, centre.y + radius * 0.2f}, radius * 0.22f,
                      colour.Shade(0.92f));
    canvas.FillCircle({centre.x + radius * 0.35f, centre.y - radius * 0.25f}, radius * 0.14f,
                      colour.Shade(0.94f));
}

void SDScenery::Hills(SDCanvas& canvas, const SDValueNoise& noise, float baseY, float amplitude,
                      const SDColour& colour, float offsetX)
{
    // The highest the ridge can rise for noise up to 1; the fill starts here, so a higher ridge
    // would be cut off flat.
    const float top = baseY - amplitude;
    canvas.Fill(
        {0, top, float(canvas.GetWidth()), float(canvas.GetHeight())},
        [&](SDPoint p) {
            // The second noise coordinate is fixed, so the height depends on x alone. With baseY
            // 200, amplitude 60 and noise 0.5 the ridge lies at y 170.
            const float ridge =
                baseY - amplitude * noise.Fractal((p.x + offsetX) * kHillScale, 0.5f, kHillOctaves);
            return SDCoverage(ridge - p.y);
        },
        [&](SDPoint) { return colour; });
}

void SDScenery::Pine(SDCanvas& canvas, SDPoint foot, float height, const SDColour& colour)
{
    const float width = height * 0.42f;
    canvas.FillRect({foot.x - height * 0.03f, foot.y - height * 0.2f, foot.x + height * 0.03f, foot.y},
                    colour.Shade(0.8f));
    // Three tiers of boughs, each narrower and higher.
    constexpr int kTiers = 3;
    // The tiers overlap: the lowest spans 0.12 to 0.67 of the height, the highest about 0.29 to
    // 1.01, so the tip ends a little above the height asked for.
    for (int tier = 0; tier < kTiers; ++tier) {
        const float t = float(tier) / kTiers;
        const float bottom = foot.y - height * (0.12f + 0.26f * t);
        const float apex = foot.y - height * (0.5f + 0.17f * float(tier + 1));
        const float half = width * 0.5f * (1.0f - 0.25f * t);
        canvas.FillPolygon({{foot.x, apex},
                            {foot.x + half, bottom},
                            {foot.x + half * 0.3f, bottom - height * 0.03f},
                            {foot.x - half * 0.3f, bottom - height * 0.03f},
                            {foot.x - half, bottom}},
                           colour);
    }
}

void SDScenery::TreeLine(SDCanvas& canvas, const SDValueNoise& noise, float baseY, float height,
                         float spacing, const SDColour& colour, float offsetX)
{
    // Trees are numbered along the scrolled ground, not the screen, so each keeps its shape and
    // place as offsetX changes. The spare ones on both sides keep the edges filled: with offset
    // 100, spacing 30 and width 320, trees 1 to 15 stand from x -70 to 350 before the jitter.
    // floor keeps this right for negative offsets; spacing must be above zero.
    const int first = int(std::floor(offsetX / spacing)) - 2;
    const int last = first + int(float(canvas.GetWidth()) / spacing) + 4;
    for (int i = first; i <= last; ++i) {
        const float x = float(i) * spacing - offsetX + (noise.Cell(i, 7) - 0.5f) * spacing * 0.8f;
        const float h = height * (0.6f + 0.6f * noise.Cell(i, 13));
        const float y = baseY + (noise.Cell(i, 21) - 0.5f) * height * 0.15f;
        Pine(canvas, {x, y}, h, colour);
    }
    canvas.FillRect({0, baseY, float(canvas.GetWidth()), float(canvas.GetHeight())}, colour);
}

void SDScenery::Archer(SDCanvas& canvas, SDPoint foot, float height, const SDColour& colour)
{
    const float u = height / 100.0f;   // the figure is drawn on a grid of a hundredth of its height
    // Grid to canvas: x to the right of the foot, y upwards from it. At height 200, at(40, 78)
    // lies 80 right of the foot and 156 above it.
    auto at = [&](float x, float y) { return SDPoint{foot.x + x * u, foot.y - y * u}; };
    // Legs apart, braced for the shot.
    canvas.Polyline({at(-12, 0), at(-4, 40), at(2, 44)}, 7 * u, colour);
    canvas.Polyline({at(14, 0), at(6, 40)}, 7 * u, colour);
    // The cloak and body.
    canvas.FillPolygon({at(-10, 40), at(-4, 78), at(8, 78), at(12, 40), at(2, 36)}, colour);
    canvas.FillPolygon({at(-8, 78), at(-20, 38), at(-16, 30), at(-2, 60)}, colour);
    // The hood, peaked at the back.
    canvas.FillPolygon({at(-6, 80), at(-12, 96), at(2, 100), at(10, 92), at(8, 80)}, colour);
    // Arms: the left held out along the arrow, the right drawing the string back to the cheek.
    canvas.Polyline({at(6, 74), at(22, 76), at(40, 78)}, 5 * u, colour);
    // The hand ends at (10, 84), which the string and the arrow below use too; the three must move
    // together.
    canvas.Polyline({at(4, 74), at(14, 80), at(10, 84)}, 5 * u, colour);
    // The bow: a curve through the left hand, and its string to the right hand.
    std::vector<SDPoint> bow;
    constexpr int kBowSteps = 14;
    for (int i = 0; i <= kBowSteps; ++i) {
        // t runs from -1 to 1, so the tips lie at x 40 and the middle bulges to 48. The upper tip
        // is at y 114, above the figure's own height.
        const float t = float(i) / kBowSteps * 2.0f - 1.0f;
        bow.push_back(at(40 + 8 * (1.0f - t * t), 78 + t * 36));
    }
    canvas.Polyline(bow, 3 * u, colour);
    canvas.Polyline({bow.front(), at(10, 84), bow.back()}, 1.0f * u, colour);
    // The arrow, nocked.
    canvas.Line(at(10, 84), at(58, 78), 1.6f * u, colour);
    canvas.FillPolygon({at(62, 77.5f), at(55, 81), at(55, 75)}, colour);
}

void SDScenery::Fireflies(SDCanvas& canvas, const SDValueNoise& noise, const SDRect& area, int count,
                          float phase)
{
    for (int i = 0; i < count; ++i) {
        const float baseX = area.x0 + noise.Cell(i, 1) * area.Width();
        const float baseY = area.y0 + noise.Cell(i, 2) * area.Height();
        // Each firefly starts at its own point of the cycle, so they don't glow in step.
        const float swing = phase * kTwoPi + noise.Cell(i, 3) * kTwoPi;
        // The drift can carry a firefly up to 14 pixels sideways and 8 up or down out of the area.
        const SDPoint p{baseX + std::sin(swing * 0.7f) * 14.0f, baseY + std::cos(swing) * 8.0f};
        const float glow = 0.5f + 0.5f * std::sin(swing * 2.0f);
        canvas.FillCircle(p, 4.5f, SDPalette::kGoldLight.WithAlpha(0.12f * glow));
        // The core never falls below an alpha of 0.4, while the halo above fades out fully.
        canvas.FillCircle(p, 1.4f, SDPalette::kGoldLight.WithAlpha(0.4f + 0.6f * glow));
    }
}
