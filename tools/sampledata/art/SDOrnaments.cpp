/*
 * Builds ornaments from canvas fills that pair a coverage function, telling how much of a pixel is
 * painted, with a colour function, often one from SDMaterials. Later strokes cover earlier ones,
 * so the order inside a function runs from back to front. WoodFrame and Scroll finish with Stud,
 * Scroll lays its sheet with ParchmentPanel, and Shield takes both of its shapes from
 * ShieldOutline. Vignette instead shades the pixels already there, so it has to follow the
 * painting it should darken.
 */
#include "sampledata/art/SDOrnaments.h"

#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDPalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBevelLight = 1.25f;
constexpr float kBevelDark = 0.7f;
constexpr float kGoldLine = 1.5f;
constexpr float kRollerShare = 0.06f;   // of the scroll's height, for each roller

}   // namespace

void SDOrnaments::WoodFrame(SDCanvas& canvas, const SDRect& box, float thickness, const SDValueNoise& noise)
{
    const SDRect inner = box.Inset(thickness);
    canvas.Fill(
        box,
        [&](SDPoint p) {
            // Outer coverage times the inverse of inner coverage leaves just the band, with soft
            // edges on both sides and the middle of the canvas untouched.
            return SDCoverage(SDDistanceToRoundedBox(p, box, 3)) *
                   (1.0f - SDCoverage(SDDistanceToRoundedBox(p, inner, 1)));
        },
        [&](SDPoint p) {
            const float left = p.x - box.x0;
            const float right = box.x1 - p.x;
            const float top = p.y - box.y0;
            const float bottom = box.y1 - p.y;
            // The nearer pair of sides decides the plank, which splits the corners along a
            // diagonal like a mitre and turns the grain to follow each side.
            const bool upright = std::min(left, right) < std::min(top, bottom);
            SDColour wood = SDMaterials::Wood(noise, p, upright);
            // Light falls from the top left: the outer slope of those sides is lit, the rest shaded.
            const float outer = std::min({left, right, top, bottom}) / thickness;
            const bool lit = (upright ? left < right : top < bottom);
            // With a thickness of 20, the first 7 pixels are the outer slope, the next 8 are flat
            // and the last 5 slope inwards with light and dark swapped, which makes the frame look
            // raised.
            const float bevel = outer < 0.35f ? (lit ? kBevelLight : kBevelDark)
                                              : (outer > 0.75f ? (lit ? kBevelDark : kBevelLight) : 1.0f);
            return wood.Shade(bevel);
        });
    // The negative inset grows the box, so the gold line lies on the wood and not on the picture
    // inside.
    canvas.StrokeRoundedBox(inner.Inset(-kGoldLine), 1, kGoldLine, SDPalette::kGold);
    canvas.StrokeRoundedBox(box.Inset(0.5f), 3, 1, SDPalette::kWoodDeep);
    const float stud = thickness * 0.28f;
    const float at = thickness * 0.5f;
    Stud(canvas, {box.x0 + at, box.y0 + at}, stud);
    Stud(canvas, {box.x1 - at, box.y0 + at}, stud);
    Stud(canvas, {box.x0 + at, box.y1 - at}, stud);
    Stud(canvas, {box.x1 - at, box.y1 - at}, stud);
}

void SDOrnaments::ParchmentPanel(SDCanvas& canvas, const SDRect& box, float radius, const SDValueNoise& noise)
{
    // The fill reaches 2 pixels past the box, or bulges of the ragged rim would be cut off
    // straight.
    canvas.Fill(
        box.Inset(-2),
        [&](SDPoint p) {
            // Added to the distance before coverage is taken, the noise moves the edge itself: a
            // value of 0.25 gives -0.5 and pushes the rim half a pixel outwards.
            const float ragged = (noise.Smooth(p.x * 0.15f, p.y * 0.15f) - 0.5f) * 2.0f;
            return SDCoverage(SDDistanceToRoundedBox(p, box, radius) + ragged);
        },
        [&](SDPoint p) { return SDMaterials::AgedParchment(noise, p, box); });
}

void SDOrnaments::Scroll(SDCanvas& canvas, const SDRect& box, const SDValueNoise& noise)
{
    const float roller = std::max(8.0f, box.Height() * kRollerShare);
    // The sheet ends on the centre lines of the rollers, which are painted later and hide its
    // ends; the smaller side inset lets the rods stick out.
    const SDRect sheet{box.x0 + roller * 0.4f, box.y0 + roller * 0.5f, box.x1 - roller * 0.4f,
                       box.y1 - roller * 0.5f};
    // The shadow is made on a canvas of the same size, so drawing it at 0, 0 keeps it in register
    // with the sheet.
    SDCanvas shade(canvas.GetWidth(), canvas.GetHeight());
    shade.FillRoundedBox(sheet.Moved(3, 4), 4, SDPalette::kBlack.WithAlpha(0.45f));
    canvas.Draw(shade.Shadow(6, SDPalette::kBlack.WithAlpha(0.6f)), 0, 0);
    ParchmentPanel(canvas, sheet, 4, noise);
    for (const float y : {box.y0 + roller * 0.5f, box.y1 - roller * 0.5f}) {
        const SDRect rod{box.x0, y - roller * 0.5f, box.x1, y + roller * 0.5f};
        canvas.FillRoundedBoxWith(rod, roller * 0.5f, [&](SDPoint p) {
            const float across = (p.y - rod.y0) / roller;
            // Brightness peaks at 1.3 about a third of the way down the rod and falls to 0.39 at
            // its lower edge, which makes it look round.
            const float shine = 1.3f - std::fabs(across - 0.35f) * 1.4f;
            return SDMaterials::Wood(noise, p).Shade(shine);
        });
        canvas.StrokeRoundedBox(rod, roller * 0.5f, 1, SDPalette::kWoodDeep);
        Stud(canvas, {rod.x0 + roller * 0.5f, y}, roller * 0.3f);
        Stud(canvas, {rod.x1 - roller * 0.5f, y}, roller * 0.3f);
    }
}

std::vector<SDPoint> SDOrnaments::ShieldOutline(const SDRect& box)
{
    const float w = box.Width();
    const float h = box.Height();
    std::vector<SDPoint> corners{{box.x0, box.y0}, {box.x1, box.y0}};
    // The two flanks curve into the point at the bottom.
    constexpr int kSteps = 12;
    // The right flank runs down to the point. In a 100 by 120 box at the origin, step 6 gives y 81
    // and x about 85.4, and step 12 lands on the bottom centre.
    for (int i = 1; i <= kSteps; ++i) {
        const float t = float(i) / kSteps;
        const float y = box.y0 + h * (0.35f + 0.65f * t);
        const float x = box.x1 - w * 0.5f * (1.0f - std::cos(t * 1.5707963f));
        corners.push_back({x, y});
    }
    // The left flank climbs back from step 11, since step 12 would repeat the point; the corners
    // thus stay in order around the outline.
    for (int i = kSteps - 1; i >= 1; --i) {
        const float t = float(i) / kSteps;
        const float y = box.y0 + h * (0.35f + 0.65f * t);
        const float x = box.x0 + w * 0.5f * (1.0f - std::cos(t * 1.5707963f));
        corners.push_back({x, y});
    }
    return corners;
}

void SDOrnaments::Shield(SDCanvas& canvas, const SDRect& box, const SDColour& field, const SDColour& rim)
{
    const auto outline = ShieldOutline(box);
    const float rimWidth = std::max(1.0f, box.Width() * 0.09f);
    canvas.FillPolygon(outline, rim);
    // The rim is what the smaller inner shield leaves uncovered, so the rim colour must be filled
    // first.
    const auto inner = ShieldOutline(box.Inset(rimWidth));
    canvas.FillPolygonWith(inner, [&](SDPoint p) {
        const float light = 1.15f - (p.y - box.y0) / box.Height() * 0.35f;
        return field.Shade(light);
    });
}

void SDOrnaments::Stud(SDCanvas& canvas, SDPoint centre, float radius)
{
    canvas.FillCircle({centre.x + radius * 0.2f, centre.y + radius * 0.3f}, radius,
                      SDPalette::kWoodDeep.WithAlpha(0.6f));
    canvas.Fill(
        {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
        [&](SDPoint p) { return SDCoverage(SDDistanceToCircle(p, centre, radius)); },
        [&](SDPoint p) {
            const float d = SDLength(p.x - (centre.x - radius * 0.35f), p.y - (centre.y - radius * 0.35f));
            // The gradient starts up and left of the centre, so the far rim lies about 1.5 radii
            // away and needs the clamp.
            return SDMix(SDPalette::kGoldLight, SDPalette::kGoldDark,
                         std::clamp(d / (radius * 1.4f), 0.0f, 1.0f));
        });
}

void SDOrnaments::Vignette(SDCanvas& canvas, float strength)
{
    const float cx = float(canvas.GetWidth()) * 0.5f;
    const float cy = float(canvas.GetHeight()) * 0.45f;
    // Reach is measured to the top corners. At strength 0.6 they keep 0.4 of their light, while
    // the bottom corners, further from the raised centre, keep less.
    const float reach = SDLength(cx, cy);
    canvas.Shade([&](SDPoint p) {
        const float d = SDLength(p.x - cx, p.y - cy) / reach;
        return 1.0f - strength * d * d;
    });
}

void SDOrnaments::Rule(SDCanvas& canvas, SDPoint from, SDPoint to, const SDColour& colour)
{
    canvas.Line(from, to, 1.2f, colour);
    const SDPoint middle{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
    constexpr float kDiamond = 3.5f;
    // The offsets go along x alone, so the diamonds sit on the line when it is level.
    for (const float offset : {-12.0f, 0.0f, 12.0f}) {
        const SDPoint c{middle.x + offset, middle.y};
        const float size = offset == 0 ? kDiamond : kDiamond * 0.6f;
        canvas.FillPolygon({{c.x, c.y - size}, {c.x + size, c.y}, {c.x, c.y + size}, {c.x - size, c.y}},
                           colour);
    }
}
