/*
 * Draws small one-colour signs as lines and polygons on a canvas. Draw lays a 100-unit grid over
 * the box it is given and passes it to the function for the chosen sign, which places its points
 * through the grid and takes its line widths from Grid::Size. The signs therefore scale with the
 * box, and tones within a sign come from shading the one colour or lowering its alpha.
 */
#include "sampledata/art/SDIcons.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

// Drawing on a 100 x 100 grid laid over the box.
struct Grid
{
    // A reference, so the rectangle must outlive the grid; Draw's own parameter does.
    const SDRect& box;
    SDPoint operator()(float x, float y) const
    {
        return {box.x0 + box.Width() * x / 100.0f, box.y0 + box.Height() * y / 100.0f};
    }
    // Uses the shorter side, so lines keep an even width when a box is not square. In a box of 40
    // by 20 the points stretch, but 17 units are 3.4 pixels both ways.
    float Size(float s) const { return std::min(box.Width(), box.Height()) * s / 100.0f; }
};

void Tick(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.Polyline({g(14, 52), g(40, 78), g(88, 22)}, g.Size(17), c);
}

void Cross(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.Line(g(20, 20), g(80, 80), g.Size(17), c);
    canvas.Line(g(80, 20), g(20, 80), g.Size(17), c);
}

// Both pages share the spine's points at (50, 30) and (50, 82); moving one means moving it in both
// outlines and in the spine line.
void Book(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    const float w = g.Size(6);
    canvas.Polyline({g(50, 30), g(30, 22), g(10, 26), g(10, 78), g(30, 74), g(50, 82)}, w, c);
    canvas.Polyline({g(50, 30), g(70, 22), g(90, 26), g(90, 78), g(70, 74), g(50, 82)}, w, c);
    canvas.Line(g(50, 30), g(50, 82), w, c);
    for (const float y : {38.0f, 50.0f, 62.0f}) {
        canvas.Line(g(18, y), g(42, y + 3), g.Size(4), c.WithAlpha(c.a * 0.8f));
        canvas.Line(g(58, y + 3), g(82, y), g.Size(4), c.WithAlpha(c.a * 0.8f));
    }
}

void Restart(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    std::vector<SDPoint> arc;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        // Runs from 0.35 to 1.8 pi, about 63 to 324 degrees. The sine is subtracted because y
        // grows downwards, so the arc goes from the upper right over the top and the left side to
        // the lower right.
        const float a = kPi * (0.35f + 1.45f * float(i) / kSteps);
        arc.push_back(g(50 + 32 * std::cos(a), 52 - 32 * std::sin(a)));
    }
    canvas.Polyline(arc, g.Size(12), c);
    // The head sits on the arc's first point, near (64, 24), and points right, which makes the
    // turn clockwise. Its corners are offsets in Size units, so it keeps its shape in a box that
    // is not square.
    const SDPoint end = arc.front();
    canvas.FillPolygon({{end.x + g.Size(16), end.y - g.Size(2)},
                        {end.x - g.Size(10), end.y - g.Size(14)},
                        {end.x - g.Size(4), end.y + g.Size(14)}},
                       c);
}

void Coins(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    // From the bottom coin up, so that each coin overlaps the one below. The darker ellipse
    // underneath shows as the coin's edge.
    for (const float y : {72.0f, 58.0f, 44.0f}) {
        canvas.FillEllipse(g(44, y), g.Size(30), g.Size(11), c.Shade(0.7f));
        canvas.FillEllipse(g(44, y - 3), g.Size(30), g.Size(10), c);
    }
    canvas.FillCircle(g(72, 30), g.Size(20), c.Shade(0.75f));
    canvas.FillCircle(g(72, 30), g.Size(16), c);
    canvas.FillRect({g(70, 20).x, g(70, 20).y, g(74, 40).x, g(74, 40).y}, c.Shade(0.6f));
}

void Pitchfork(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.Line(g(50, 40), g(50, 94), g.Size(9), c);
    canvas.Polyline({g(26, 8), g(26, 34), g(50, 44), g(74, 34), g(74, 8)}, g.Size(8), c);
    canvas.Line(g(50, 8), g(50, 44), g.Size(8), c);
}

void ScrollSign(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.FillRoundedBox({g(22, 18).x, g(22, 18).y, g(78, 82).x, g(78, 82).y}, g.Size(4),
                          c.WithAlpha(c.a * 0.35f));
    canvas.StrokeRoundedBox({g(22, 18).x, g(22, 18).y, g(78, 82).x, g(78, 82).y}, g.Size(4), g.Size(6), c);
    canvas.Line(g(14, 16), g(86, 16), g.Size(12), c);
    canvas.Line(g(14, 84), g(86, 84), g.Size(12), c);
    for (const float y : {34.0f, 46.0f, 58.0f, 70.0f})
        canvas.Line(g(32, y), g(68, y), g.Size(4), c);
}

void Pennant(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.Line(g(22, 8), g(22, 94), g.Size(9), c);
    canvas.FillPolygon({g(26, 10), g(88, 26), g(26, 46)}, c);
}

void Castle(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    // One closed outline, walked from the lower left over the battlements to the lower right and
    // symmetrical about x = 50. New points must go in at their place along the walk.
    canvas.FillPolygon({g(10, 92), g(10, 30), g(22, 30), g(22, 40), g(34, 40), g(34, 30), g(40, 30),
                        g(40, 16), g(48, 16), g(48, 8),  g(52, 8),  g(52, 16), g(60, 16), g(60, 30),
                        g(66, 30), g(66, 40), g(78, 40), g(78, 30), g(90, 30), g(90, 92)},
                       c);
}

void Hourglass(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.Line(g(20, 10), g(80, 10), g.Size(9), c);
    canvas.Line(g(20, 90), g(80, 90), g.Size(9), c);
    canvas.Polyline({g(28, 12), g(48, 50), g(28, 88)}, g.Size(6), c);
    canvas.Polyline({g(72, 12), g(52, 50), g(72, 88)}, g.Size(6), c);
    canvas.FillPolygon({g(36, 88), g(50, 66), g(64, 88)}, c);
}

}   // namespace

void SDIcons::Draw(SDCanvas& canvas, SDIcon icon, const SDRect& box, const SDColour& colour)
{
    const Grid grid{box};
    // A value outside the enum matches no case and leaves the canvas as it was.
    switch (icon) {
    case SDIcon::Tick: return Tick(canvas, grid, colour);
    case SDIcon::Cross: return Cross(canvas, grid, colour);
    case SDIcon::Book: return Book(canvas, grid, colour);
    case SDIcon::Restart: return Restart(canvas, grid, colour);
    case SDIcon::Coins: return Coins(canvas, grid, colour);
    case SDIcon::Pitchfork: return Pitchfork(canvas, grid, colour);
    case SDIcon::Scroll: return ScrollSign(canvas, grid, colour);
    case SDIcon::Pennant: return Pennant(canvas, grid, colour);
    case SDIcon::Castle: return Castle(canvas, grid, colour);
    case SDIcon::Hourglass: return Hourglass(canvas, grid, colour);
    }
}
