/*
 * Paints the game view's bottom bar and its square buttons out of fills, strokes and polygons on
 * an SDCanvas. A button takes three steps: LookOf turns the state into a TileLook, Tile paints the
 * wood with it, and Sign lays the symbol on top with the same look, so tile and sign agree on
 * being pressed, grey or lit. Bar stands apart from that path and builds the beam in layers, from
 * the wood up to the sockets. The noise seeds are fixed and nothing is kept between calls.
 */
#include "sampledata/art/SDHudArt.h"

#include "sampledata/art/SDIcons.h"
#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDPalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBarSeed = 4400;
constexpr uint32_t kButtonSeed = 4401;
// The portraits' places along the bar, as the portrait row lays them out: five places between the two
// side columns, each portrait 112 pixels wide.
constexpr int kSideColumn = 32;
constexpr int kPlaces = 5;
constexpr int kPortraitWidth = 112;
constexpr float kTileRadius = 5.0f;

// LookOf fills these by position, so the order of the fields matters. Besides turning the shading
// over, sunken moves the sign by a pixel, and grey takes the colour out of both wood and sign.
struct TileLook
{
    float light = 1.0f;
    SDColour rim = SDPalette::kGoldDark;
    bool sunken = false;
    bool grey = false;
    bool lit = false;   // a toggle that is on: its sign glows
};

TileLook LookOf(SDButtonState state)
{
    switch (state) {
    case SDButtonState::Disabled: return {0.7f, SDPalette::kStoneDark, false, true, false};
    case SDButtonState::Idle: return {1.0f, SDPalette::kGoldDark, false, false, false};
    case SDButtonState::Focused: return {1.3f, SDPalette::kGoldLight, false, false, false};
    case SDButtonState::Pushed: return {0.8f, SDPalette::kGold, true, false, false};
    }
    // Reached only by a value outside the enum; the defaults then give a plain raised tile.
    return {};
}

// The states that are not on borrow the buttons' looks, so a change to a button's look shows in
// the toggles too. Both on states are sunken and lit and differ just in light, 0.85 against 1.1.
TileLook LookOf(SDToggleState state)
{
    switch (state) {
    case SDToggleState::Disabled: return LookOf(SDButtonState::Disabled);
    case SDToggleState::Off: return LookOf(SDButtonState::Idle);
    case SDToggleState::OffFocused: return LookOf(SDButtonState::Focused);
    case SDToggleState::On: return {0.85f, SDPalette::kGoldLight, true, false, true};
    case SDToggleState::OnFocused: return {1.1f, SDPalette::kGoldLight, true, false, true};
    }
    return {};
}

// Takes the plain average of the channels, so 0.6, 0.4 and 0.2 give a grey of 0.4. The grey
// carries the colour's own alpha, so that mixing it in does not change how opaque the wood is.
SDColour Greyed(const SDColour& colour)
{
    const float grey = (colour.r + colour.g + colour.b) / 3.0f;
    return SDMix(colour, SDColour{grey, grey, grey, colour.a}, 0.75f);
}

// At width 800 the step is (800 - 64) / 5 = 147 and 17 pixels go before the portrait, so places 0
// and 1 start at 49 and 196. The division drops the remainder, which ends up on the right. Below a
// width of 624 the step is under 112 and neighbouring places overlap.
int PlaceLeft(int width, int place)
{
    const int step = (width - 2 * kSideColumn) / kPlaces;
    return place * step + (step - kPortraitWidth) / 2 + kSideColumn;
}

// A square wooden tile with a rim; a pressed one is lit from below.
void Tile(SDCanvas& canvas, const TileLook& look)
{
    const SDValueNoise noise(kButtonSeed);
    const SDRect box = canvas.GetBounds().Inset(0.5f);
    canvas.FillRoundedBox(box, kTileRadius, SDPalette::kWoodDeep);
    const SDRect face = box.Inset(2.0f);
    canvas.FillRoundedBoxWith(face, kTileRadius - 1, [&](SDPoint p) {
        const float across = (p.y - face.y0) / face.Height();
        // A raised tile runs from 1.2 at the top to 0.8 at the bottom, a sunken one from 0.75 to
        // 1.1. The light scales this, so a pushed button goes from 0.6 to 0.88.
        const float slope = look.sunken ? 0.75f + across * 0.35f : 1.2f - across * 0.4f;
        const SDColour wood = SDMaterials::Wood(noise, p).Shade(slope * look.light);
        return look.grey ? Greyed(wood) : wood;
    });
    canvas.StrokeRoundedBox(face.Inset(0.5f), kTileRadius - 1, 1.5f, look.rim);
}

// Signs are drawn in a 100-unit grid laid over the middle of the tile.
struct Grid
{
    // Held by value, because Sign builds the shadow's grid from a temporary rectangle.
    SDRect box;
    SDPoint operator()(float x, float y) const
    {
        return {box.x0 + box.Width() * x / 100.0f, box.y0 + box.Height() * y / 100.0f};
    }
    // Follows the width alone, which fits the square box Sign uses: 16 pixels wide, so 11 units
    // are 1.76 pixels.
    float Size(float units) const { return box.Width() * units / 100.0f; }
};

void Magnifier(SDCanvas& canvas, const Grid& g, const SDColour& c, bool plus)
{
    canvas.StrokeCircle(g(42, 42), g.Size(28), g.Size(11), c);
    canvas.Line(g(64, 64), g(90, 90), g.Size(17), c);
    canvas.Line(g(28, 42), g(56, 42), g.Size(10), c);
    if (plus)
        canvas.Line(g(42, 28), g(42, 56), g.Size(10), c);
}

// The down arrow is the up arrow with y turned into 100 - y, so (50, 6) becomes (50, 94). A change
// to one list needs the same change in the other.
void Arrow(SDCanvas& canvas, const Grid& g, const SDColour& c, bool up)
{
    if (up)
        canvas.FillPolygon({g(50, 6), g(92, 52), g(66, 52), g(66, 94), g(34, 94), g(34, 52), g(8, 52)}, c);
    else
        canvas.FillPolygon({g(50, 94), g(92, 48), g(66, 48), g(66, 6), g(34, 6), g(34, 48), g(8, 48)}, c);
}

// Mirrored in x instead, with the points of the right-hand one listed the other way round.
void Chevron(SDCanvas& canvas, const Grid& g, const SDColour& c, bool left)
{
    if (left)
        canvas.FillPolygon({g(70, 10), g(82, 22), g(54, 50), g(82, 78), g(70, 90), g(30, 50)}, c);
    else
        canvas.FillPolygon({g(30, 10), g(70, 50), g(30, 90), g(18, 78), g(46, 50), g(18, 22)}, c);
}

// The fan takes a share of the given alpha, not a fixed one, so it stays fainter than the eye in
// the shadow pass too: 0.55 * 0.45 is about 0.25.
void Eye(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    // The field of view fans out from the eye.
    canvas.FillPolygon({g(30, 50), g(96, 14), g(96, 86)}, c.WithAlpha(c.a * 0.45f));
    canvas.FillEllipse(g(34, 50), g.Size(30), g.Size(18), c);
    canvas.FillCircle(g(34, 50), g.Size(11), SDPalette::kWoodDeep);
}

void RecordDot(SDCanvas& canvas, const Grid& g, bool grey)
{
    const SDColour red = grey ? SDPalette::kGrey : SDPalette::kBlood.Shade(1.4f);
    canvas.FillCircle(g(50, 50), g.Size(36), SDPalette::kWoodDeep.WithAlpha(0.8f));
    canvas.FillCircle(g(50, 50), g.Size(30), red);
    canvas.FillCircle(g(40, 40), g.Size(9), SDPalette::kWhite.WithAlpha(0.35f));
}

void PlayAll(SDCanvas& canvas, const Grid& g, const SDColour& c)
{
    canvas.FillPolygon({g(8, 14), g(52, 50), g(8, 86)}, c);
    canvas.FillPolygon({g(48, 14), g(92, 50), g(48, 86)}, c);
}

// An arrow that leaves through a doorway: the frame stands open on its right, where the arrow goes out,
// and the dark of the room shows behind it.
void Leave(SDCanvas& canvas, const Grid& g, const SDColour& c, bool face)
{
    // Left out of the shadow pass, where it would lay the dark room down a second time, one pixel
    // off.
    if (face)
        canvas.FillRect({g(4, 2).x, g(4, 2).y, g(48, 98).x, g(48, 98).y},
                        SDPalette::kWoodDeep.WithAlpha(0.8f));
    canvas.Polyline({g(48, 16), g(48, 2), g(4, 2), g(4, 98), g(48, 98), g(48, 84)}, g.Size(11), c);
    canvas.Line(g(30, 50), g(66, 50), g.Size(18), c);
    canvas.FillPolygon({g(60, 22), g(100, 50), g(60, 78)}, c);
}

void Sign(SDCanvas& canvas, SDHudSign sign, const TileLook& look)
{
    const float offset = look.sunken ? 1.0f : 0.0f;
    // The middle 16 pixels of the 32-pixel tile; on a sunken tile they shift to 9..25, so the sign
    // goes down with the wood.
    const Grid grid{SDRect{8 + offset, 8 + offset, 24 + offset, 24 + offset}};
    const Grid shadow{grid.box.Moved(1, 1)};
    const SDColour ink =
        look.grey ? SDPalette::kGrey : (look.lit ? SDPalette::kGoldLight : SDPalette::kParchmentLight);
    const SDColour dark = SDPalette::kBlack.WithAlpha(0.55f);
    // The shadow has to come first, so that the face covers it except for the pixel it sticks out.
    for (const bool face : {false, true}) {
        const Grid& g = face ? grid : shadow;
        const SDColour& c = face ? ink : dark;
        switch (sign) {
        case SDHudSign::ZoomIn: Magnifier(canvas, g, c, true); break;
        case SDHudSign::ZoomOut: Magnifier(canvas, g, c, false); break;
        case SDHudSign::StandUp: Arrow(canvas, g, c, true); break;
        case SDHudSign::Crouch: Arrow(canvas, g, c, false); break;
        case SDHudSign::PortraitsLeft: Chevron(canvas, g, c, true); break;
        case SDHudSign::PortraitsRight: Chevron(canvas, g, c, false); break;
        case SDHudSign::ViewCone: Eye(canvas, g, c); break;
        // The dot picks its own colours and ignores c, so a shadow pass would paint a second red
        // dot.
        case SDHudSign::Record:
            if (face)
                RecordDot(canvas, g, look.grey);
            break;
        case SDHudSign::StartQuickActions: PlayAll(canvas, g, c); break;
        case SDHudSign::StartMission:
            SDIcons::Draw(canvas, SDIcon::Pennant, g.box,
                          face && !look.grey ? SDPalette::kForestLight.Shade(1.3f) : c);
            break;
        case SDHudSign::QuitMission: Leave(canvas, g, c, face); break;
        }
    }
}

// A dark hollow in the beam where a portrait stands.
void Socket(SDCanvas& canvas, const SDRect& box)
{
    canvas.FillRoundedBox(box.Moved(0, -1), 4, SDPalette::kBlack.WithAlpha(0.5f));
    canvas.FillRoundedBoxWith(box, 4, [&](SDPoint p) {
        const float down = (p.y - box.y0) / box.Height();
        return SDPalette::kWoodDeep.Shade(0.7f + 0.5f * down);
    });
    canvas.StrokeRoundedBox(box.Inset(-0.5f), 4, 1.0f, SDPalette::kGoldDark);
}

}   // namespace

SDCanvas SDHudArt::Bar(int width)
{
    const SDValueNoise noise(kBarSeed);
    SDCanvas canvas(width, kBarHeight, SDPalette::kWoodDeep);
    const float w = float(width);
    const float h = float(kBarHeight);
    canvas.FillRect({0, 0, w, h}, SDPalette::kWoodDeep);
    // The first function gives full coverage everywhere, so the second one alone decides the look
    // of the beam.
    canvas.Fill(
        {0, 0, w, h}, [](SDPoint) { return 1.0f; },
        [&](SDPoint p) {
            const float down = p.y / h;
            return SDMaterials::DarkWood(noise, p).Shade(1.15f - 0.35f * down);
        });
    // A gilt moulding along the top edge, where the beam meets the view.
    canvas.FillRect({0, 0, w, 4}, SDPalette::kGoldDark);
    canvas.FillRect({0, 1, w, 2}, SDPalette::kGoldLight);
    canvas.FillRect({0, 4, w, 6}, SDPalette::kBlack.WithAlpha(0.45f));
    // The side columns are a plank of their own, set off by an upright gold line.
    for (const float x : {float(kSideColumn), w - float(kSideColumn)}) {
        // Starts at 4 so that the upright line does not cut through the moulding.
        canvas.FillRect({x - 1.5f, 4, x + 1.5f, h}, SDPalette::kWoodDeep);
        canvas.FillRect({x - 0.5f, 4, x + 0.5f, h}, SDPalette::kGoldDark);
    }
    // The sockets go over the finished wood; with a bar 80 high each box runs from 8 to 78.
    for (int place = 0; place < kPlaces; ++place) {
        const float left = float(PlaceLeft(width, place));
        Socket(canvas, {left, 8, left + kPortraitWidth, h - 2});
    }
    return canvas;
}

SDCanvas SDHudArt::Button(SDHudSign sign, SDButtonState state)
{
    SDCanvas canvas(kButtonSize, kButtonSize);
    const TileLook look = LookOf(state);
    Tile(canvas, look);
    Sign(canvas, sign, look);
    return canvas;
}

SDCanvas SDHudArt::Toggle(SDHudSign sign, SDToggleState state)
{
    SDCanvas canvas(kButtonSize, kButtonSize);
    const TileLook look = LookOf(state);
    Tile(canvas, look);
    // Drawn between tile and sign, so that the sign stays on top of the glowing line.
    if (look.lit)
        canvas.StrokeRoundedBox(canvas.GetBounds().Inset(3.5f), kTileRadius - 2, 1.0f,
                                SDPalette::kGoldLight.WithAlpha(0.7f));
    Sign(canvas, sign, look);
    return canvas;
}

SDCanvas SDHudArt::Blank()
{
    return SDCanvas(kButtonSize, kButtonSize);
}
