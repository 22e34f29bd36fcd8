/*
 * Paints the parts of a portrait window, each on a canvas of its own apart from DrawSign, which
 * paints on the caller's. A widget state is first turned into a Look, and Lit then applies its
 * light and grey to the colours, so the states of a picture differ by a few numbers and not by
 * separate drawings. Buttons are built in layers: Board lays the ground, Sign draws on it in units
 * of a hundredth of the box, and rims come last. The face is not drawn here but cut from the
 * speaker's dialogue portrait and scaled down.
 */
#include "sampledata/art/SDPortraitWindowArt.h"

#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDPortraits.h"

#include <algorithm>
#include <cmath>

namespace {

// The boards, the strip and the popup add 0, 1 and 2 to it for grains of their own. As it does not
// depend on the state, the grain stays in place when a button changes state.
constexpr uint32_t kPortraitSeed = 4500;
// Where the head lies in a dialogue portrait: the box cut out for the bar's small face.
constexpr SDRect kHeadBox{14, 28, 106, 130};

// What a state does to a picture. The defaults are those of an idle button, and DrawSign relies on
// them for a plain sign.
struct Look
{
    // A factor on the colours: below 1 darkens, above 1 brightens.
    float light = 1.0f;
    SDColour rim = SDPalette::kGoldDark;
    // Turns the board's shading upside down and moves an action's sign by one unit.
    bool sunken = false;
    bool grey = false;
};

// Each state differs from Idle in light and rim at least, and Pushed is the only one that is
// sunken. The return after the switch serves values outside the enum.
Look LookOf(SDButtonState state)
{
    switch (state) {
    case SDButtonState::Disabled: return {0.7f, SDPalette::kStoneDark, false, true};
    case SDButtonState::Idle: return {1.0f, SDPalette::kGoldDark, false, false};
    case SDButtonState::Focused: return {1.25f, SDPalette::kGoldLight, false, false};
    case SDButtonState::Pushed: return {0.85f, SDPalette::kGold, true, false};
    }
    return {};
}

// The first three states borrow the button looks, so a toggle that is off matches a plain button.
// The two on states are both sunken with a light gold rim, and light alone, 0.9 against 1.15,
// shows the focus.
Look LookOf(SDToggleState state)
{
    switch (state) {
    case SDToggleState::Disabled: return LookOf(SDButtonState::Disabled);
    case SDToggleState::Off: return LookOf(SDButtonState::Idle);
    case SDToggleState::OffFocused: return LookOf(SDButtonState::Focused);
    case SDToggleState::On: return {0.9f, SDPalette::kGoldLight, true, false};
    case SDToggleState::OnFocused: return {1.15f, SDPalette::kGoldLight, true, false};
    }
    return {};
}

// Moves a colour three quarters of the way to the mean of its channels, which leaves a trace of
// the hue; alpha is kept. (0.8, 0.4, 0.0) has the mean 0.4 and becomes (0.5, 0.4, 0.3).
SDColour Greyed(const SDColour& colour)
{
    const float grey = (colour.r + colour.g + colour.b) / 3.0f;
    return SDMix(colour, SDColour{grey, grey, grey, colour.a}, 0.75f);
}

// The one place where light and grey are applied to a colour. A colour that does not pass through
// here looks the same in all states.
SDColour Lit(const SDColour& colour, const Look& look)
{
    const SDColour shaded = colour.Shade(look.light);
    return look.grey ? Greyed(shaded) : shaded;
}

// The canvas brought to another size, each new pixel the average of the old ones it covers.
SDCanvas Resampled(const SDCanvas& source, const SDRect& box, int width, int height)
{
    SDCanvas result(width, height);
    // Source units for each new pixel, separately for the two axes, so a box of other proportions
    // than the target is stretched.
    const float sx = box.Width() / float(width);
    const float sy = box.Height() / float(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            SDColour sum{0, 0, 0, 0};
            int count = 0;
            // The end of one range is computed just as the start of the next, so no source pixel
            // is skipped or counted twice. With a box from 14 to 106 and a width of 40 the step is
            // 2.3: pixel 0 takes columns 14 and 15, pixel 3 takes 20 to 22. This suits shrinking;
            // with a step below 1 some ranges are empty.
            for (int v = int(box.y0 + float(y) * sy); v < int(box.y0 + float(y + 1) * sy); ++v)
                for (int u = int(box.x0 + float(x) * sx); u < int(box.x0 + float(x + 1) * sx); ++u) {
                    // Parts of the box outside the source are left out of the count too, so they
                    // do not thin the edge.
                    if (u < 0 || v < 0 || u >= source.GetWidth() || v >= source.GetHeight())
                        continue;
                    const SDColour& c = source.At(u, v);
                    // Colours are weighted by alpha, so that the hidden colour of a clear pixel
                    // does not bleed in. One opaque red pixel and one clear one give pure red at
                    // alpha 0.5.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                    ++count;
                }
            // Guards both divisions. Where nothing was covered, or all of it was clear, the pixel
            // stays as the new canvas has it.
            if (count > 0 && sum.a > 0)
                result.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / float(count)});
        }
    return result;
}

// A board with a rim, lit from above, sunken when pressed.
void Board(SDCanvas& canvas, const SDRect& box, float radius, const Look& look, bool parchment)
{
    const SDValueNoise noise(kPortraitSeed);
    canvas.FillRoundedBox(box, radius, SDPalette::kWoodDeep);
    // The 2 units left around it show the deep wood as a dark edge.
    const SDRect face = box.Inset(2);
    canvas.FillRoundedBoxWith(face, std::max(1.0f, radius - 1), [&](SDPoint p) {
        const float across = (p.y - face.y0) / face.Height();
        // across runs from 0 at the top to 1 at the bottom. A raised board falls from 1.12 to
        // 0.82, as if lit from above; a sunken one climbs from 0.8 to 1.1, with its upper edge in
        // shadow.
        const float slope = look.sunken ? 0.8f + across * 0.3f : 1.12f - across * 0.3f;
        const SDColour base = parchment ? SDMaterials::Parchment(noise, p) : SDMaterials::DarkWood(noise, p);
        return Lit(base.Shade(slope), look);
    });
    // Drawn after the face, whose outermost pixels it covers.
    canvas.StrokeRoundedBox(face.Inset(0.5f), std::max(1.0f, radius - 1), 1.2f, look.rim);
}

// Lets the signs be drawn in hundredths of a box, with (0, 0) at its upper left and (100, 100) at
// its lower right.
struct Grid
{
    SDRect box;
    SDPoint operator()(float x, float y) const
    {
        return {box.x0 + box.Width() * x / 100.0f, box.y0 + box.Height() * y / 100.0f};
    }
    // Lengths go by the shorter side, so circles stay round in a box that is not square. In a box
    // of 40 x 30 the point (50, 50) lies 20 and 15 from the corner, and a size of 10 is 3 units.
    float Size(float units) const { return std::min(box.Width(), box.Height()) * units / 100.0f; }
};

// Draws one sign over what the canvas already holds. Later shapes cover earlier ones, so the calls
// within a case run from back to front.
void Sign(SDCanvas& canvas, SDActionSign sign, const Grid& g, const Look& look)
{
    // Wraps each palette colour, so that the sign is dimmed, brightened or greyed together with
    // its board.
    const auto c = [&](const SDColour& colour) { return Lit(colour, look); };
    const SDColour ink = c(SDPalette::kParchmentLight);
    switch (sign) {
    case SDActionSign::Bow:
        // The limb starts and ends at (30, 8) and (30, 92), which are the ends of the string drawn
        // next.
        canvas.Polyline({g(30, 8), g(58, 30), g(64, 50), g(58, 70), g(30, 92)}, g.Size(9),
                        c(SDPalette::kWoodLight));
        canvas.Line(g(30, 8), g(30, 92), g.Size(3), ink);
        canvas.Line(g(14, 50), g(90, 50), g.Size(5), ink);
        canvas.FillPolygon({g(92, 50), g(78, 40), g(78, 60)}, c(SDPalette::kStone));
        break;
    case SDActionSign::Hit:
    case SDActionSign::HitHard: {
        // The radius of the club's head, and through the factor 0.6 the width of its handle too:
        // 9.6 for Hit, 14.4 for HitHard. The hard blow also gets three gold strokes around the
        // head.
        const float w = sign == SDActionSign::HitHard ? 24.0f : 16.0f;
        canvas.Line(g(20, 86), g(62, 30), g.Size(w * 0.6f), c(SDPalette::kWoodLight));
        canvas.FillCircle(g(66, 26), g.Size(w), c(SDPalette::kWood));
        if (sign == SDActionSign::HitHard)
            for (const auto& [x, y] :
                 {std::pair{88.0f, 10.0f}, std::pair{92.0f, 40.0f}, std::pair{60.0f, 4.0f}})
                canvas.Line(g(x - 6, y + 2), g(x + 4, y - 2), g.Size(5), c(SDPalette::kGoldLight));
        break;
    }
    case SDActionSign::Purse:
        canvas.FillEllipse(g(50, 62), g.Size(32), g.Size(28), c(SDPalette::kWood));
        canvas.FillPolygon({g(36, 36), g(64, 36), g(56, 24), g(44, 24)}, c(SDPalette::kWood));
        canvas.Line(g(36, 36), g(64, 36), g.Size(5), c(SDPalette::kGold));
        canvas.FillCircle(g(50, 64), g.Size(10), c(SDPalette::kGold));
        break;
    case SDActionSign::Whistle:
        canvas.FillEllipse(g(36, 74), g.Size(14), g.Size(10), ink);
        canvas.Line(g(48, 72), g(48, 16), g.Size(6), ink);
        canvas.Polyline({g(48, 16), g(72, 26), g(72, 40)}, g.Size(6), ink);
        canvas.StrokeCircle(g(80, 62), g.Size(8), g.Size(4), ink.WithAlpha(0.6f));
        break;
    case SDActionSign::HelpToClimb:
        for (const float x : {30.0f, 70.0f})
            canvas.Line(g(x, 8), g(x, 92), g.Size(7), c(SDPalette::kWoodLight));
        for (const float y : {22.0f, 44.0f, 66.0f, 88.0f})
            canvas.Line(g(30, y), g(70, y), g.Size(6), c(SDPalette::kWoodLight));
        break;
    case SDActionSign::Ale:
        // A rectangle takes four numbers while the grid yields points, so each corner is asked
        // twice, once for x and once for y.
        canvas.FillRoundedBox({g(24, 28).x, g(24, 28).y, g(66, 92).x, g(66, 92).y}, g.Size(6),
                              c(SDPalette::kWood));
        canvas.FillRect({g(26, 20).x, g(26, 20).y, g(64, 32).x, g(64, 32).y}, c(SDPalette::kParchmentLight));
        canvas.StrokeCircle(g(72, 58), g.Size(14), g.Size(6), c(SDPalette::kWood));
        break;
    case SDActionSign::Wasp:
        canvas.FillEllipse(g(36, 32), g.Size(16), g.Size(12), ink.WithAlpha(0.7f));
        canvas.FillEllipse(g(64, 32), g.Size(16), g.Size(12), ink.WithAlpha(0.7f));
        canvas.FillEllipse(g(50, 62), g.Size(18), g.Size(28), c(SDPalette::kGold));
        for (const float y : {52.0f, 66.0f, 80.0f})
            canvas.Line(g(34, y), g(66, y), g.Size(6), c(SDPalette::kInk));
        break;
    // These two share a case but no shapes; the test inside picks the drawing.
    case SDActionSign::Guzzle:
    case SDActionSign::Eat:
        if (sign == SDActionSign::Guzzle) {
            canvas.FillEllipse(g(42, 42), g.Size(28), g.Size(22), c(SDPalette::kWood.Shade(1.3f)));
            canvas.Line(g(60, 58), g(86, 86), g.Size(9), ink);
            canvas.FillCircle(g(88, 88), g.Size(7), ink);
        } else {
            canvas.FillEllipse(g(50, 56), g.Size(38), g.Size(24), c(SDPalette::kGold.Shade(0.8f)));
            for (const float x : {34.0f, 50.0f, 66.0f})
                canvas.Line(g(x - 4, 46), g(x + 4, 60), g.Size(4), c(SDPalette::kWood));
        }
        break;
    case SDActionSign::Apple:
        canvas.FillCircle(g(50, 58), g.Size(32), c(SDPalette::kBlood.Shade(1.4f)));
        canvas.Line(g(50, 30), g(56, 12), g.Size(5), c(SDPalette::kWood));
        canvas.FillEllipse(g(66, 20), g.Size(12), g.Size(6), c(SDPalette::kForestLight));
        break;
    case SDActionSign::Net:
        canvas.StrokeCircle(g(50, 50), g.Size(38), g.Size(5), ink);
        // Offsets from the middle, which put the strings at 30, 50 and 70 both ways.
        for (const float t : {-20.0f, 0.0f, 20.0f}) {
            canvas.Line(g(50 + t, 14), g(50 + t, 86), g.Size(3), ink);
            canvas.Line(g(14, 50 + t), g(86, 50 + t), g.Size(3), ink);
        }
        break;
    case SDActionSign::Beggar:
        canvas.FillPolygon({g(14, 50), g(86, 50), g(70, 80), g(30, 80)}, c(SDPalette::kWood));
        canvas.FillCircle(g(42, 40), g.Size(10), c(SDPalette::kGold));
        canvas.FillCircle(g(60, 36), g.Size(10), c(SDPalette::kGold));
        break;
    case SDActionSign::Stone:
        canvas.FillPolygon({g(20, 60), g(34, 30), g(66, 24), g(84, 48), g(74, 80), g(36, 84)},
                           c(SDPalette::kStone));
        canvas.Line(g(40, 40), g(60, 36), g.Size(4), c(SDPalette::kStone.Shade(1.3f)));
        break;
    case SDActionSign::Strangle:
        canvas.StrokeCircle(g(50, 42), g.Size(26), g.Size(8), c(SDPalette::kParchmentDark));
        canvas.Polyline({g(40, 66), g(34, 92)}, g.Size(8), c(SDPalette::kParchmentDark));
        canvas.Polyline({g(60, 66), g(68, 92)}, g.Size(8), c(SDPalette::kParchmentDark));
        break;
    case SDActionSign::Shield:
    case SDActionSign::BigShield: {
        // The smaller the inset, the bigger the shield. With 16 it spans 16 to 84 across and 9.6
        // to 93.6 down, with 4 it spans 4 to 96 and 2.4 to 98.4.
        const float inset = sign == SDActionSign::BigShield ? 4.0f : 16.0f;
        const SDRect shield{g(inset, inset * 0.6f).x, g(inset, inset * 0.6f).y, g(100 - inset, 0).x,
                            g(0, 100 - inset * 0.4f).y};
        SDOrnaments::Shield(canvas, shield, c(SDPalette::kForest), c(SDPalette::kGold));
        break;
    }
    case SDActionSign::Heal:
        // A light cross with a red one on top. The red is 12 wide against 20, which leaves a light
        // border of 4 on each long side.
        canvas.Line(g(50, 16), g(50, 84), g.Size(20), c(SDPalette::kParchmentLight));
        canvas.Line(g(16, 50), g(84, 50), g.Size(20), c(SDPalette::kParchmentLight));
        canvas.Line(g(50, 22), g(50, 78), g.Size(12), c(SDPalette::kBlood.Shade(1.3f)));
        canvas.Line(g(22, 50), g(78, 50), g.Size(12), c(SDPalette::kBlood.Shade(1.3f)));
        break;
    case SDActionSign::Listen:
        canvas.Polyline(
            {g(36, 24), g(50, 12), g(68, 18), g(74, 38), g(64, 56), g(56, 72), g(44, 86), g(32, 80)},
            g.Size(9), c(SDPalette::kSkin));
        canvas.Polyline({g(48, 34), g(58, 30), g(60, 44), g(52, 52)}, g.Size(6),
                        c(SDPalette::kSkin.Shade(0.7f)));
        break;
    case SDActionSign::Lever:
        canvas.FillPolygon({g(40, 88), g(60, 88), g(50, 66)}, c(SDPalette::kStone));
        canvas.Line(g(12, 80), g(90, 40), g.Size(8), c(SDPalette::kWoodLight));
        break;
    }
}

}   // namespace

// The trough and the rim are alike for both kinds; a full gauge adds the red filling and the
// gleam.
SDCanvas SDPortraitWindowArt::Gauge(bool full, SDButtonState state)
{
    SDCanvas canvas(kWidth, kStripHeight);
    const Look look = LookOf(state);
    const SDRect box = canvas.GetBounds().Inset(0.5f);
    canvas.FillRoundedBox(box, 4, SDPalette::kWoodDeep);
    const SDRect inner = box.Inset(3);
    if (full)
        canvas.FillRoundedBoxWith(inner, 2, [&](SDPoint p) {
            // From 0 at the top to 1 at the bottom, so the filling darkens downwards and looks
            // round.
            const float down = (p.y - inner.y0) / inner.Height();
            return Lit(SDMix(SDPalette::kBlood.Shade(1.6f), SDPalette::kBloodDark, down), look);
        });
    else
        canvas.FillRoundedBox(inner, 2, Lit(SDPalette::kWoodDeep.Shade(1.4f), look));
    canvas.StrokeRoundedBox(box.Inset(1), 3, 1.2f, look.rim);
    // The gleam along the top of the filling; it is left out of an empty gauge.
    if (full)
        canvas.Line({inner.x0 + 3, inner.y0 + 3}, {inner.x1 - 3, inner.y0 + 3}, 1.5f,
                    SDPalette::kWhite.WithAlpha(0.3f));
    return canvas;
}

SDCanvas SDPortraitWindowArt::Strip(SDButtonState state)
{
    SDCanvas canvas(kWidth, kStripHeight);
    const Look look = LookOf(state);
    const SDValueNoise noise(kPortraitSeed + 1);
    // Set in by 6 at both ends to leave room for the rods.
    const SDRect sheet{6, 3, float(kWidth) - 6, float(kStripHeight) - 3};
    canvas.FillRoundedBoxWith(sheet, 2,
                              [&](SDPoint p) { return Lit(SDMaterials::Parchment(noise, p), look); });
    // A rod at each end, 8 wide and reaching higher and lower than the sheet. They come after the
    // sheet and overlap it by 2 units, so no gap shows between them.
    for (const float x : {4.0f, float(kWidth) - 4.0f})
        canvas.FillRoundedBox({x - 4, 1, x + 4, float(kStripHeight) - 1}, 3, Lit(SDPalette::kWood, look));
    canvas.StrokeRoundedBox(sheet, 2, 1, SDPalette::kParchmentEdge);
    return canvas;
}

// Cuts the head out of the speaker's portrait. kHeadBox is 92 x 102, so a width and height near
// that ratio keep the face from being squashed.
SDCanvas SDPortraitWindowArt::Head(int speaker, int width, int height)
{
    return Resampled(SDPortraits::Portrait(speaker, 0), kHeadBox, width, height);
}

// The plate is built from the outside in: the board, the wooden frame, the head inside it, and the
// outlines last, over the edges of what lies beneath.
SDCanvas SDPortraitWindowArt::Face(int speaker, SDButtonState state)
{
    SDCanvas canvas(kWidth, kFaceHeight);
    const Look look = LookOf(state);
    Board(canvas, canvas.GetBounds(), 4, look, true);
    // The head of the dialogue portrait, framed in wood at the left.
    const SDRect frame{1, 1, float(kFaceWidth) - 1, float(kFaceHeight) - 1};
    canvas.FillRoundedBox(frame, 3, SDPalette::kWoodDark);
    // Drawn at (3, 3) and 6 smaller than the face's place, it leaves 2 units of the frame visible
    // all round, as the frame itself starts at 1.
    SDCanvas head = Head(speaker, kFaceWidth - 6, kFaceHeight - 6);
    // The head comes with finished colours and cannot go through Lit while it is drawn, so the
    // same light, and then the same grey, is applied to its pixels afterwards.
    head.Shade([&](SDPoint) { return look.light; });
    if (look.grey)
        for (int y = 0; y < head.GetHeight(); ++y)
            for (int x = 0; x < head.GetWidth(); ++x)
                head.Set(x, y, Greyed(head.At(x, y)));
    canvas.Draw(head, 3, 3);
    canvas.StrokeRoundedBox(frame.Inset(0.5f), 3, 1.5f, look.rim);
    canvas.StrokeRoundedBox(canvas.GetBounds().Inset(0.5f), 4, 1, SDPalette::kWoodDeep);
    return canvas;
}

SDCanvas SDPortraitWindowArt::Action(SDActionSign sign, int width, SDToggleState state)
{
    SDCanvas canvas(width, kButtonHeight);
    const Look look = LookOf(state);
    Board(canvas, canvas.GetBounds(), 4, look, false);
    // The side of the square that holds the sign, 5 units clear of the nearer edges. The width
    // must be more than 10, or the square would turn inside out.
    const float size = std::min(float(width) - 10, float(kButtonHeight) - 10);
    // A pressed sign moves one unit right and down together with its board.
    const float offset = look.sunken ? 1.0f : 0.0f;
    const SDPoint centre{float(width) * 0.5f + offset, float(kButtonHeight) * 0.5f + offset};
    const Grid grid{
        {centre.x - size * 0.5f, centre.y - size * 0.5f, centre.x + size * 0.5f, centre.y + size * 0.5f}};
    Sign(canvas, sign, grid, look);
    // A second gold line inside the rim marks both states in which the toggle is on.
    if (state == SDToggleState::On || state == SDToggleState::OnFocused)
        canvas.StrokeRoundedBox(canvas.GetBounds().Inset(3.5f), 3, 1.5f, SDPalette::kGoldLight);
    return canvas;
}

// Gives the bare sign for use elsewhere, without a board and in its plain colours, as the default
// Look neither shades nor greys.
void SDPortraitWindowArt::DrawSign(SDCanvas& canvas, SDActionSign sign, const SDRect& box)
{
    Sign(canvas, sign, Grid{box}, Look{});
}

SDCanvas SDPortraitWindowArt::Sword()
{
    // The same size as the canvas of Face, so the two fit over each other without an offset.
    SDCanvas canvas(kWidth, kFaceHeight);
    canvas.Line({6, 44}, {38, 8}, 3.5f, SDPalette::kGrey.Shade(1.4f));
    canvas.Line({8, 42}, {36, 10}, 1, SDPalette::kWhite.WithAlpha(0.6f));
    canvas.Line({2, 36}, {14, 48}, 3, SDPalette::kGold);
    canvas.Line({4, 46}, {0, 50}, 3, SDPalette::kWood);
    return canvas;
}

SDCanvas SDPortraitWindowArt::Amulet(SDButtonState state)
{
    SDCanvas canvas(40, 40);
    const Look look = LookOf(state);
    // The ribbon comes first, and its lower tip at 16 is then covered by the disc, whose top lies
    // at 14.
    canvas.Polyline({{8, 4}, {20, 16}, {32, 4}}, 2, Lit(SDPalette::kGold, look));
    canvas.FillCircle({20, 25}, 11, Lit(SDPalette::kGold, look));
    canvas.FillCircle({20, 25}, 7, Lit(SDPalette::kForestLight, look));
    // The ring has a radius of 13 around the disc's 11; focus therefore shows in the outline as
    // well as in the brighter colours.
    if (state == SDButtonState::Focused)
        canvas.StrokeCircle({20, 25}, 13, 1.5f, SDPalette::kGoldLight);
    return canvas;
}

SDCanvas SDPortraitWindowArt::Guard(SDButtonState state)
{
    SDCanvas canvas(40, 40);
    const Look look = LookOf(state);
    // The Look's rim is not used here, so the state shows in the shield's own colours.
    SDOrnaments::Shield(canvas, {6, 4, 34, 37}, Lit(SDPalette::kBlood, look), Lit(SDPalette::kGold, look));
    return canvas;
}

SDCanvas SDPortraitWindowArt::Trumpet(SDButtonState state)
{
    SDCanvas canvas(94, 31);
    const Look look = LookOf(state);
    canvas.FillRoundedBox({2, 2, 92, 29}, 6, SDPalette::kWoodDeep.WithAlpha(0.75f));
    canvas.Line({18, 15.5f}, {62, 15.5f}, 4, Lit(SDPalette::kGold, look));
    // The bell's tip at 60 lies inside the tube, which runs on to 62, so the two join without a
    // seam.
    canvas.FillPolygon({{60, 15.5f}, {82, 5}, {82, 26}}, Lit(SDPalette::kGold, look));
    canvas.FillCircle({16, 15.5f}, 4, Lit(SDPalette::kGoldDark, look));
    canvas.StrokeRoundedBox({2.5f, 2.5f, 91.5f, 28.5f}, 6, 1.5f, look.rim);
    return canvas;
}

// Only the ground and the frame of a slot, with the middle left free.
SDCanvas SDPortraitWindowArt::QuickActionSlot(bool recording, SDButtonState state)
{
    SDCanvas canvas(33, 33);
    const Look look = LookOf(state);
    canvas.FillRoundedBox({1, 1, 32, 32}, 5, SDPalette::kWoodDeep.WithAlpha(0.85f));
    // Recording takes precedence over the state: the rim is red then, whatever the Look holds.
    canvas.StrokeRoundedBox({1.5f, 1.5f, 31.5f, 31.5f}, 5, 1.5f,
                            recording ? SDPalette::kBlood.Shade(1.6f) : look.rim);
    if (recording)
        canvas.FillCircle({26, 7}, 3, SDPalette::kBlood.Shade(1.6f));
    return canvas;
}

// The width is fixed and the caller gives the height. A dark outline is drawn over the parchment's
// edge.
SDCanvas SDPortraitWindowArt::PopupPanel(int height)
{
    SDCanvas canvas(91, height);
    const SDValueNoise noise(kPortraitSeed + 2);
    SDOrnaments::ParchmentPanel(canvas, canvas.GetBounds(), 4, noise);
    canvas.StrokeRoundedBox(canvas.GetBounds().Inset(0.5f), 4, 1, SDPalette::kWoodDark);
    return canvas;
}

SDCanvas SDPortraitWindowArt::Pip(bool shooting)
{
    SDCanvas canvas(16, 16);
    if (shooting) {
        canvas.Line({3, 13}, {13, 3}, 2, SDPalette::kWoodDark);
        canvas.FillPolygon({{14, 2}, {8, 4}, {12, 8}}, SDPalette::kStoneDark);
    } else {
        canvas.Line({3, 13}, {12, 4}, 2.5f, SDPalette::kStoneDark);
        canvas.Line({2, 9}, {7, 14}, 2, SDPalette::kGoldDark);
    }
    return canvas;
}
