/*
 * Paints each widget state as a separate canvas from shared colours, materials and ornaments. The
 * button states pass through LookOf, which turns a state into light, rim, depth and greying; the
 * toggle borrows those looks, while field, notch and scroll bar derive their own flags from their
 * states. Text button, toggle and close button share the Plank body. Painting runs from back to
 * front, so the order of the calls decides what covers what. Nothing is kept between calls, and
 * the noise seeds are constants, so a widget's grain stays in place when its state changes.
 */
#include "sampledata/art/SDWidgetArt.h"

#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDTextPainter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kWidgetSeed = 4001;
constexpr float kPlankRadius = 7.0f;
constexpr float kRim = 2.0f;
constexpr float kDisabledGrey = 0.75f;   // share of grey in a disabled picture

// How a state changes a picture: its light, its rim and whether it is pressed in.
struct Look
{
    float light = 1.0f;
    SDColour rim = SDPalette::kGoldDark;
    bool sunken = false;
    bool grey = false;
};

// The values follow the field order of Look: light, rim, sunken, grey. The return after the switch
// covers a value outside the enumeration with the defaults, which equal the idle look.
Look LookOf(SDButtonState state)
{
    switch (state) {
    case SDButtonState::Disabled: return {0.75f, SDPalette::kStoneDark, false, true};
    case SDButtonState::Idle: return {1.0f, SDPalette::kGoldDark, false, false};
    case SDButtonState::Focused: return {1.25f, SDPalette::kGoldLight, false, false};
    case SDButtonState::Pushed: return {0.8f, SDPalette::kGold, true, false};
    }
    return {};
}

// Pulls a colour three quarters of the way to the plain average of its channels, keeping a trace
// of the hue and the same alpha.
SDColour Greyed(const SDColour& colour)
{
    const float grey = (colour.r + colour.g + colour.b) / 3.0f;
    return SDMix(colour, SDColour{grey, grey, grey, colour.a}, kDisabledGrey);
}

// A wooden plank with a rim, lit from above; a sunken one is lit from below.
void Plank(SDCanvas& canvas, const SDRect& box, float radius, const Look& look, bool dark)
{
    const SDValueNoise noise(kWidgetSeed);
    // The whole box is filled dark first; the face, inset by kRim, leaves two pixels of it showing
    // as an edge.
    canvas.FillRoundedBox(box, radius, SDPalette::kWoodDeep);
    const SDRect face = box.Inset(kRim);
    canvas.FillRoundedBoxWith(face, radius - 1, [&](SDPoint p) {
        // Runs from 0 at the top of the face to 1 at the bottom. A raised plank goes from 1.15
        // down to 0.8, a sunken one from 0.8 up to 1.1, and that reversal is what makes it look
        // pressed.
        const float across = (p.y - face.y0) / face.Height();
        const float slope = look.sunken ? 0.8f + across * 0.3f : 1.15f - across * 0.35f;
        SDColour wood = dark ? SDMaterials::DarkWood(noise, p) : SDMaterials::Wood(noise, p);
        // The slope is multiplied by the state's light: the top of a focused raised plank gets
        // 1.15 * 1.25, about 1.44. Greying comes after, so a disabled plank keeps its gradient.
        wood = wood.Shade(slope * look.light);
        return look.grey ? Greyed(wood) : wood;
    });
    canvas.StrokeRoundedBox(face.Inset(0.5f), radius - 1, 1.5f, look.rim);
    // The faint highlight under the top edge belongs to a raised plank only; it stops short of the
    // rounded corners by the radius at each end.
    if (!look.sunken)
        canvas.Line({face.x0 + radius, face.y0 + 2.5f}, {face.x1 - radius, face.y0 + 2.5f}, 1,
                    SDPalette::kWhite.WithAlpha(0.18f));
}

}   // namespace

SDCanvas SDWidgetArt::TextButton(SDButtonState state)
{
    SDCanvas canvas(kTextButtonWidth, kTextButtonHeight);
    const Look look = LookOf(state);
    // The button is darker wood, so that the light lettering that the menus put on it reads well.
    Plank(canvas, canvas.GetBounds().Inset(0.5f), kPlankRadius, look, true);
    const float y = float(kTextButtonHeight) * 0.5f;
    for (const float x : {9.0f, float(kTextButtonWidth) - 9.0f})
        canvas.FillPolygon({{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}},
                           look.grey ? SDPalette::kGrey : look.rim);
    return canvas;
}

SDCanvas SDWidgetArt::RoundButton(SDIcon icon, const SDColour& field, SDButtonState state)
{
    SDCanvas canvas(kRoundButtonSize, kRoundButtonSize);
    const Look look = LookOf(state);
    const float size = float(kRoundButtonSize);
    const SDPoint centre{size * 0.5f, size * 0.5f};
    // For the size of 41 the centre is 20.5 and the radius 20, which leaves half a pixel for the
    // soft edge.
    const float radius = size * 0.5f - 0.5f;
    canvas.FillCircle(centre, radius, SDPalette::kWoodDeep);
    canvas.Fill(
        canvas.GetBounds(),
        [&](SDPoint p) { return SDCoverage(SDDistanceToCircle(p, centre, radius - 1.5f)); },
        [&](SDPoint p) {
            // The light falls on a spot half a radius above the centre. With radius 20 the divisor
            // is 32, so the lowest point of the metal, 18.5 below the centre, gets d = 28.5 / 32 =
            // 0.89. Raised metal darkens away from the spot, from 1.25 to about 0.8 there; sunken
            // metal brightens slightly instead.
            const float d = SDLength(p.x - centre.x, p.y - (centre.y - radius * 0.5f)) / (radius * 1.6f);
            const float shade = look.sunken ? 0.75f + d * 0.2f : 1.25f - d * 0.5f;
            const SDColour metal =
                SDMix(SDPalette::kGoldLight, SDPalette::kGoldDark, std::clamp(d, 0.0f, 1.0f));
            return look.grey ? Greyed(metal.Shade(shade * look.light)) : metal.Shade(shade * look.light);
        });
    const SDColour inner = look.grey ? Greyed(field) : field;
    // The coloured field covers the metal except for a ring between radius 15 and 18.5; it has to
    // come after the metal fill.
    canvas.FillCircle(centre, radius - 5, inner.Shade(look.light));
    canvas.StrokeCircle(centre, radius - 5, 1, SDPalette::kWoodDeep.WithAlpha(0.7f));
    // The focus ring, at radius 17.5, runs along the middle part of that metal ring.
    if (state == SDButtonState::Focused)
        canvas.StrokeCircle(centre, radius - 2.5f, 1.5f, SDPalette::kParchmentLight);
    // A pushed button moves its sign one pixel right and down, together with the sign's shadow, so
    // that it seems to sink with the surface.
    const float offset = look.sunken ? 1.0f : 0.0f;
    const SDRect iconBox{centre.x - 11 + offset, centre.y - 11 + offset, centre.x + 11 + offset,
                         centre.y + 11 + offset};
    // The shadow goes first, one pixel further right and down, so that the sign covers all but its
    // edge.
    SDIcons::Draw(canvas, icon, iconBox.Moved(1, 1), SDPalette::kBlack.WithAlpha(0.5f));
    SDIcons::Draw(canvas, icon, iconBox, look.grey ? SDPalette::kGrey : SDPalette::kParchmentLight);
    return canvas;
}

SDCanvas SDWidgetArt::FilmButton(bool outro, SDButtonState state)
{
    SDCanvas canvas(kFilmButtonWidth, kFilmButtonHeight);
    const Look look = LookOf(state);
    const SDValueNoise noise(kWidgetSeed + 1);
    // A still of the film in a wooden frame, with the film's name on a strip of parchment.
    SDCanvas still(kFilmButtonWidth - 20, kFilmButtonHeight - 20);
    // The second and third arguments are all that tells the two films' stills apart; the name on
    // the label does the rest.
    SDBackdrops::Forest(still, outro ? 2200.0f : 200.0f, outro ? 0.1f : 0.6f);
    still.Shade([&](SDPoint) { return look.light; });
    canvas.FillRect(canvas.GetBounds(), SDPalette::kWoodDeep);
    canvas.Draw(still, 10, 10);
    // A disabled still is dimmed again here, on top of its look's light. This has to happen before
    // the frame and the label are painted, which stay at full strength.
    if (look.grey)
        canvas.Shade([&](SDPoint) { return 0.6f; });
    SDOrnaments::WoodFrame(canvas, canvas.GetBounds(), 10, noise);
    // Focused and pushed share the gold line along the inner edge of the frame; the still's light,
    // 1.25 against 0.8, tells them apart.
    if (state == SDButtonState::Focused || state == SDButtonState::Pushed)
        canvas.StrokeRoundedBox(canvas.GetBounds().Inset(10), 1, 3, SDPalette::kGoldLight);
    // The strip is 140 wide and centred on the button: (90 + 230) / 2 = 160, half of
    // kFilmButtonWidth.
    const SDRect label{90, 132, 230, 160};
    SDOrnaments::ParchmentPanel(canvas, label, 3, noise);
    const SDTrueTypeFace face(SDTypeface::SerifBold, 15);
    SDTextPainter(face).PaintCentred(canvas, outro ? "Epilogue" : "Prologue", label.Centre(),
                                     look.grey ? SDPalette::kInkFaded : SDPalette::kInk);
    return canvas;
}

SDCanvas SDWidgetArt::Field(SDFieldState state)
{
    SDCanvas canvas(kFieldWidth, kFieldHeight, SDPalette::kWoodDeep);
    const SDValueNoise noise(kWidgetSeed + 2);
    // Two independent marks: on chooses bright felt over dark wood, focused the light and thicker
    // rim. Pressed sets both, so it looks like an editing field that also has the focus.
    const bool on = state == SDFieldState::Editing || state == SDFieldState::Pressed;
    const bool focused = state == SDFieldState::Focused || state == SDFieldState::Pressed;
    const bool disabled = state == SDFieldState::Disabled;
    const SDRect inside = canvas.GetBounds().Inset(3);
    canvas.Fill(
        inside, [](SDPoint) { return 1.0f; },
        [&](SDPoint p) {
            // An empty row of a list is disabled: it sinks into the felt of the menus.
            SDColour base =
                on ? SDMaterials::Felt(noise, p).Shade(1.5f)
                   : (disabled ? SDMaterials::Felt(noise, p).Shade(0.8f) : SDMaterials::DarkWood(noise, p));
            // The field is sunken: darker under its top edge.
            return base.Shade(0.8f + 0.3f * (p.y - inside.y0) / inside.Height());
        });
    // The order of the tests matters: disabled wins over everything, then focus over on, so a
    // pressed field shows the focus rim and only an editing one the plain gold.
    const SDColour rim = disabled
                             ? SDPalette::kForestDark.Shade(1.4f)
                             : (focused ? SDPalette::kGoldLight : (on ? SDPalette::kGold : SDPalette::kWood));
    canvas.StrokeRoundedBox(canvas.GetBounds().Inset(1.5f), 2, focused ? 2.5f : 2.0f, rim);
    return canvas;
}

SDCanvas SDWidgetArt::Caret()
{
    SDCanvas canvas(kCaretWidth, kCaretHeight);
    // Columns 0 to 3 are left as the new canvas has them; the bar fills columns 4 and 5 over the
    // full height.
    for (int x = kCaretLead; x < kCaretWidth; ++x)
        for (int y = 0; y < kCaretHeight; ++y)
            canvas.Set(x, y, SDPalette::kGoldLight);
    return canvas;
}

SDCanvas SDWidgetArt::Toggle(SDToggleState state)
{
    SDCanvas canvas(kToggleWidth, kToggleHeight);
    const bool on = state == SDToggleState::On || state == SDToggleState::OnFocused;
    const bool focused = state == SDToggleState::OffFocused || state == SDToggleState::OnFocused;
    // The toggle has no pushed look; it takes the idle or focused one, and the disabled look
    // replaces either.
    Look look = LookOf(focused ? SDButtonState::Focused : SDButtonState::Idle);
    if (state == SDToggleState::Disabled)
        look = LookOf(SDButtonState::Disabled);
    // A chosen toggle has the light rim with or without focus, so On and OnFocused differ only in
    // the light on the wood, 1.0 against 1.25.
    if (on)
        look.rim = SDPalette::kGoldLight;
    Plank(canvas, canvas.GetBounds().Inset(0.5f), kPlankRadius, look, true);
    // A lamp in the middle, between two studs: lit green when chosen, an empty socket otherwise. The
    // choice's name is written beside the toggle, not on it.
    const SDPoint lamp{float(kToggleWidth) * 0.5f, float(kToggleHeight) * 0.5f};
    // With the lamp at (70, 20) the studs stand at x = 30 and x = 110.
    for (const float x : {lamp.x - 40, lamp.x + 40})
        canvas.FillPolygon({{x, lamp.y - 4}, {x + 4, lamp.y}, {x, lamp.y + 4}, {x - 4, lamp.y}},
                           look.grey ? SDPalette::kGrey : look.rim);
    canvas.FillCircle(lamp, 7, SDPalette::kWoodDeep);
    if (on) {
        // The translucent glow is wider than the socket, radius 9 over 7, so it spills two pixels
        // onto the wood. The lamp and its small highlight, up and to the left, must follow it to
        // stay clear.
        canvas.FillCircle(lamp, 9, SDPalette::kForestLight.WithAlpha(0.35f));
        canvas.FillCircle(lamp, 5.5f, SDPalette::kForestLight.Shade(1.3f));
        canvas.FillCircle({lamp.x - 1.5f, lamp.y - 1.5f}, 2, SDPalette::kWhite.WithAlpha(0.7f));
    } else {
        canvas.StrokeCircle(lamp, 5, 1, look.grey ? SDPalette::kGrey : SDPalette::kGoldDark);
    }
    return canvas;
}

SDCanvas SDWidgetArt::Notch(SDNotchState state)
{
    SDCanvas canvas(kNotchWidth, kNotchHeight);
    // Relies on the order of SDNotchState: the lit states must stay together at its end.
    const bool lit = state >= SDNotchState::LitIdle;
    const bool focused = state == SDNotchState::UnlitFocused || state == SDNotchState::LitFocused;
    const bool pushed = state == SDNotchState::UnlitPushed || state == SDNotchState::LitPushed;
    const SDRect box{1, 2, float(kNotchWidth) - 1, float(kNotchHeight) - 2};
    canvas.FillRoundedBox(box, 4, SDPalette::kWoodDeep);
    // State effects are layered on this base: stone replaces it when disabled, then focus
    // brightens or pushing darkens it. No state does both.
    SDColour fill = lit ? SDPalette::kGold : SDPalette::kWoodDark;
    if (state == SDNotchState::Disabled)
        fill = SDPalette::kStoneDark;
    if (focused)
        fill = fill.Shade(1.3f);
    if (pushed)
        fill = fill.Shade(0.75f);
    // The gradient is measured over the outer box, 14 high from y = 2, but fills only the inset
    // from 4 to 14, so the shade runs from about 1.14 to 0.86.
    canvas.FillRoundedBoxWith(
        box.Inset(2), 3, [&](SDPoint p) { return fill.Shade(1.2f - 0.4f * (p.y - box.y0) / box.Height()); });
    if (focused)
        canvas.StrokeRoundedBox(box.Inset(0.5f), 4, 1, SDPalette::kParchmentLight);
    return canvas;
}

SDCanvas SDWidgetArt::ScrollBar(SDScrollBarPart part)
{
    // Relies on the order of SDScrollBarPart: the bar pieces come before the knob pieces.
    const bool knob = part >= SDScrollBarPart::KnobTop;
    SDCanvas canvas(knob ? kKnobWidth : kBarSize, knob ? kKnobHeight : kBarSize);
    const float w = float(canvas.GetWidth());
    const float h = float(canvas.GetHeight());
    const bool top = part == SDScrollBarPart::BarTop || part == SDScrollBarPart::KnobTop;
    const bool bottom = part == SDScrollBarPart::BarBottom || part == SDScrollBarPart::KnobBottom;
    // Pieces join into one rod: only the end pieces are rounded.
    const SDRect box{0.5f, top ? 0.5f : -8.0f, w - 0.5f, bottom ? h - 0.5f : h + 8.0f};
    // The radius is 7 for the bar and 6 for the knob, less than the 8 pixels by which a box
    // overhangs at a joining end. The rounding there falls outside the canvas and the cut is
    // straight.
    const float radius = w * 0.5f - 1;
    if (knob) {
        // The gold changes only across the width, so stacked knob pieces show no seam.
        canvas.FillRoundedBoxWith(box, radius, [&](SDPoint p) {
            return SDMix(SDPalette::kGoldLight, SDPalette::kGoldDark, std::clamp(p.x / w, 0.0f, 1.0f));
        });
    } else {
        canvas.FillRoundedBox(box, radius, SDPalette::kWoodDeep);
        canvas.FillRoundedBox(box.Inset(3), radius - 3, SDPalette::kWoodDark.Shade(0.8f));
    }
    return canvas;
}

SDCanvas SDWidgetArt::CloseButton(SDButtonState state)
{
    SDCanvas canvas(kCloseSize, kCloseSize);
    const Look look = LookOf(state);
    Plank(canvas, canvas.GetBounds().Inset(0.5f), 4, look, true);
    // The cross gets an 11 by 11 box in the middle and, unlike the round button's sign, does not
    // move when pushed; the plank alone shows the press.
    SDIcons::Draw(canvas, SDIcon::Cross, canvas.GetBounds().Inset(5),
                  look.grey ? SDPalette::kGrey : SDPalette::kParchmentLight);
    return canvas;
}

namespace {

// Seven corners starting from the tip at (1, 1), moved by the offset. The lowest is at y = 22, so
// the shadow's offset of 2 just reaches the canvas's edge at 24; a larger one would be cut off.
std::vector<SDPoint> ArrowOutline(float dx, float dy)
{
    return {{1 + dx, 1 + dy},   {1 + dx, 19 + dy},  {6 + dx, 15 + dy}, {10 + dx, 22 + dy},
            {13 + dx, 21 + dy}, {10 + dx, 14 + dy}, {16 + dx, 14 + dy}};
}

}   // namespace

SDCanvas SDWidgetArt::Pointer()
{
    SDCanvas canvas(kCursorSize, kCursorSize);
    const auto outline = ArrowOutline(0, 0);
    canvas.FillPolygon(outline, SDPalette::kWoodDeep);
    // The gold fades along the diagonal from the tip, where (1 + 1) / 30 is about 0.07, to the
    // tail, where (10 + 22) / 30 exceeds 1 and is clamped.
    canvas.FillPolygonWith(ArrowOutline(0, 0), [&](SDPoint p) {
        return SDMix(SDPalette::kGoldLight, SDPalette::kGoldDark,
                     std::clamp((p.x + p.y) / 30.0f, 0.0f, 1.0f));
    });
    // The first corner is repeated at the end to close the line, which is drawn last so that it
    // covers the edges of both fills.
    canvas.Polyline(
        {outline[0], outline[1], outline[2], outline[3], outline[4], outline[5], outline[6], outline[0]},
        1.2f, SDPalette::kWoodDeep);
    return canvas;
}

SDCanvas SDWidgetArt::PointerShadow()
{
    SDCanvas canvas(kCursorSize, kCursorSize);
    // The same canvas size as the arrow, so both pictures can be laid at one position and the
    // shadow still falls two pixels right and down.
    canvas.FillPolygon(ArrowOutline(2, 2), SDPalette::kBlack);
    return canvas;
}
