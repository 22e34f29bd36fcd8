/*
 * Paints the bottom strip's pictures and returns them as one list of resources, each with its id,
 * kind and slots. Resources walks the table of members for their plates, swords and action
 * buttons, then adds the pieces that the members share. The painters each make a new canvas that
 * starts out clear; Plate lays the board under faces, actions and quick slots, and Glyph or the
 * painter itself draws on top. A slot's position in its list is its widget state, so the order of
 * the look tables must match the order in which the states are numbered.
 */
#include "sampledata/art/SDPortraitStripArt.h"

#include "sampledata/art/SDPalette.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

using namespace SDPalette;

constexpr int kPlateWidth = 112;
constexpr int kPlateHeight = 50;
constexpr int kFaceWidth = 45;   // the name is written right of this
constexpr int kGaugeHeight = 23;
constexpr int kActionHeight = 35;
constexpr int kPeasantActionWidth = 56;
// By position in the member's action list. Either row of buttons fills the plate exactly: 40 + 32
// + 40 = 112, and 56 + 56 = 112 for the peasants.
constexpr std::array<int, 3> kActionWidths = {40, 32, 40};
constexpr int kSignSize = 40;
constexpr int kTrumpetWidth = 94;
constexpr int kTrumpetHeight = 31;
constexpr int kQuickSlotSize = 33;
constexpr int kInfoWidth = 91;
constexpr int kInfoRowHeight = 24;
constexpr int kInfoTwoRowsHeight = 42;
constexpr int kPipSize = 16;
constexpr float kPi = 3.14159265f;

// Alpha 0: whatever a painter does not cover stays see-through, such as the corners outside a
// rounded box.
const SDColour kClear{0, 0, 0, 0};
constexpr SDColour kSteel = SDColour::FromBytes(196, 202, 210);
constexpr SDColour kLife = SDColour::FromBytes(70, 160, 60);
constexpr SDColour kLifeGone = SDColour::FromBytes(60, 30, 24);

// What an action button shows.
enum class Action
{
    Bow,
    Hit,
    Purse,
    HitHard,
    Whistle,
    HelpToClimb,
    Ale,
    Wasp,
    Guzzle,
    Apple,
    Net,
    Beggar,
    Stone,
    Strangle,
    Shield,
    Heal,
    Listen,
    BigShield,
    Eat,
    Lever,
};

// A gang member of the strip: his face's hair and tunic, the ids of his plate and his sword, and his
// actions with their button ids.
struct Member
{
    SDColour mHair;
    SDColour mTunic;
    bool mbBeard;
    int32_t mlPlate;
    int32_t mlSword;
    // The number of entries sets the button width: two mean a peasant, and otherwise the position
    // picks from kActionWidths, so there must be no more than three.
    std::vector<std::pair<int32_t, Action>> mActions;
};

// The widget states: the buttons' disabled, idle, focused, pushed; the toggles' disabled, off, off
// focused, on, on focused.
enum class Look
{
    Disabled,
    Idle,
    Focused,
    Pushed,
};
constexpr std::array<Look, 4> kButtonLooks = {Look::Disabled, Look::Idle, Look::Focused, Look::Pushed};
// Read together with kToggleOn, index by index, so both need the same length and order. Slots 2
// and 4 share the look Focused, and only the flag tells them apart.
constexpr std::array<Look, 5> kToggleLooks = {Look::Disabled, Look::Idle, Look::Focused, Look::Pushed,
                                              Look::Focused};
constexpr std::array<bool, 5> kToggleOn = {false, false, false, true, true};

// The board under a button: a dark box with the field laid 2 units inside it, so that the dark
// shows as a rim.
void Plate(SDCanvas& canvas, Look look, bool on = false)
{
    const SDRect box = canvas.GetBounds();
    // The order of the tests decides: Disabled wins over on, and on wins over Pushed. A toggle's
    // slot 3 is Pushed with on set, so it gets the light field and not the dark one of a pushed
    // button.
    const SDColour field = look == Look::Disabled ? kStone
                           : on                   ? kParchmentLight
                           : look == Look::Pushed ? kParchmentDark
                                                  : kParchment;
    canvas.FillRoundedBox(box, 4, look == Look::Disabled ? kStoneDark : kWoodDark);
    canvas.FillRoundedBox({box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2}, 3, field);
    // The gold line runs over the rim. A toggle that is on has it without the focus too, and then
    // always in the darker gold.
    if (look == Look::Focused || on)
        canvas.StrokeRoundedBox({box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}, 4, 2,
                                on ? kGoldDark : kGoldLight);
}

SDColour InkFor(Look look)
{
    return look == Look::Disabled ? kStoneDark : kInk;
}

// Draws the sign of an action centred in b. All measures are shares of r, half the shorter side,
// so the sign keeps its proportions in buttons of different widths. A 40 x 35 button with an inset
// of 6 leaves 28 x 23, so r is 11.5; the 32 wide one leaves 20 x 23, so r is 10.
void Glyph(SDCanvas& c, Action action, const SDRect& b, const SDColour& ink)
{
    const float cx = (b.x0 + b.x1) * 0.5f;
    const float cy = (b.y0 + b.y1) * 0.5f;
    const float r = std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.5f;
    switch (action) {
    case Action::Bow: {
        std::vector<SDPoint> arc;
        // Thirteen points from -90 to 90 degrees make half an ellipse that bulges to the right.
        // The first and last lie at cy - r and cy + r on the line x = cx - 0.3 r, just where the
        // string is drawn next.
        for (int i = 0; i <= 12; ++i) {
            const float a = -kPi * 0.5f + kPi * float(i) / 12.0f;
            arc.push_back({cx - r * 0.3f + std::cos(a) * r * 0.7f, cy + std::sin(a) * r});
        }
        c.Polyline(arc, 2, kWood);
        c.Line({cx - r * 0.3f, cy - r}, {cx - r * 0.3f, cy + r}, 1, ink);
        c.Line({cx - r * 0.8f, cy}, {cx + r, cy}, 1, ink);
        c.FillPolygon({{cx + r, cy}, {cx + r * 0.6f, cy - 3}, {cx + r * 0.6f, cy + 3}}, kSteel.Shade(0.6f));
        break;
    }
    case Action::Hit:
    // Both blows share the fist; the hard one gets rays around it below.
    case Action::HitHard:
        c.FillCircle({cx, cy}, r * 0.55f, kSkin.Shade(0.9f));
        c.StrokeCircle({cx, cy}, r * 0.55f, 1, ink);
        // The lines between the fingers, at -0.4, -0.1 and 0.2 of r from the centre.
        for (int k = 0; k < 3; ++k)
            c.Line({cx - r * 0.4f + float(k) * r * 0.3f, cy - r * 0.5f},
                   {cx - r * 0.4f + float(k) * r * 0.3f, cy - r * 0.1f}, 1, ink);
        if (action == Action::HitHard)
            for (int k = 0; k < 8; ++k) {
                // Steps of 45 degrees, so eight rays close the circle. They start at 0.7 r, clear
                // of the fist, which ends at 0.55 r.
                const float a = kPi * float(k) / 4.0f;
                c.Line({cx + std::cos(a) * r * 0.7f, cy + std::sin(a) * r * 0.7f},
                       {cx + std::cos(a) * r, cy + std::sin(a) * r}, 1.5f, kBlood);
            }
        break;
    case Action::Purse:
        c.FillEllipse({cx, cy + r * 0.2f}, r * 0.65f, r * 0.7f, kWoodLight);
        c.Line({cx - r * 0.3f, cy - r * 0.45f}, {cx + r * 0.3f, cy - r * 0.45f}, 2, ink);
        c.FillCircle({cx, cy + r * 0.25f}, r * 0.2f, kGold);
        break;
    case Action::Whistle:
        c.FillRoundedBox({cx - r, cy - r * 0.25f, cx + r * 0.3f, cy + r * 0.25f}, 2, kSteel);
        // Two rings, of 0.3 r and 0.6 r, around the right end of the pipe. The count starts at 1
        // because 0 would give a ring without size.
        for (int k = 1; k <= 2; ++k)
            c.StrokeCircle({cx + r * 0.3f, cy}, r * 0.3f * float(k), 1, ink);
        break;
    case Action::HelpToClimb:
        c.Line({cx - r * 0.5f, cy + r}, {cx - r * 0.5f, cy - r}, 1.5f, kWood);
        c.Line({cx + r * 0.5f, cy + r}, {cx + r * 0.5f, cy - r}, 1.5f, kWood);
        for (int k = 0; k < 4; ++k) {
            // Four rungs, 0.5 r apart, from 0.75 r above the centre to 0.75 r below it.
            const float y = cy - r * 0.75f + float(k) * r * 0.5f;
            c.Line({cx - r * 0.5f, y}, {cx + r * 0.5f, y}, 1.5f, kWood);
        }
        break;
    case Action::Ale:
    // The same mug for both; Guzzle is told apart by the gold dot at its foot.
    case Action::Guzzle:
        c.FillRect({cx - r * 0.5f, cy - r * 0.6f, cx + r * 0.35f, cy + r * 0.8f}, kGoldDark);
        // The foam goes on after the ale and overlaps its top, from 0.6 r to 0.5 r above the
        // centre, so no gap opens between them.
        c.FillRect({cx - r * 0.5f, cy - r * 0.8f, cx + r * 0.35f, cy - r * 0.5f}, kParchmentLight);
        c.StrokeCircle({cx + r * 0.55f, cy + r * 0.1f}, r * 0.25f, 1.5f, kWoodDark);
        if (action == Action::Guzzle)
            c.FillCircle({cx - r * 0.7f, cy + r * 0.8f}, r * 0.25f, kGold);
        break;
    case Action::Wasp:
        c.FillEllipse({cx, cy}, r * 0.7f, r * 0.9f, kWoodLight);
        for (int k = 0; k < 3; ++k)
            c.Line({cx - r * 0.6f, cy - r * 0.4f + float(k) * r * 0.4f},
                   {cx + r * 0.6f, cy - r * 0.4f + float(k) * r * 0.4f}, 1, ink);
        c.FillCircle({cx, cy + r * 0.2f}, r * 0.15f, kBlack);
        break;
    case Action::Apple:
        c.FillCircle({cx, cy + r * 0.1f}, r * 0.7f, kBlood.Shade(1.3f));
        c.Line({cx, cy - r * 0.6f}, {cx + r * 0.1f, cy - r}, 1.5f, kWoodDark);
        c.FillEllipse({cx + r * 0.35f, cy - r * 0.75f}, r * 0.25f, r * 0.12f, kForestLight);
        break;
    case Action::Net:
        // Five strings each way, 0.4 r apart; the outermost lie at 0.8 r, inside the ends of the
        // crossing ones.
        for (int k = -2; k <= 2; ++k) {
            c.Line({cx + float(k) * r * 0.4f, cy - r}, {cx + float(k) * r * 0.4f, cy + r}, 1, ink);
            c.Line({cx - r, cy + float(k) * r * 0.4f}, {cx + r, cy + float(k) * r * 0.4f}, 1, ink);
        }
        break;
    case Action::Beggar:
        c.FillPolygon(
            {{cx - r, cy}, {cx + r, cy}, {cx + r * 0.6f, cy + r * 0.6f}, {cx - r * 0.6f, cy + r * 0.6f}},
            kWood);
        c.FillCircle({cx - r * 0.2f, cy - r * 0.1f}, r * 0.18f, kGold);
        c.FillCircle({cx + r * 0.25f, cy - r * 0.15f}, r * 0.18f, kGold);
        break;
    case Action::Stone:
        c.FillEllipse({cx, cy}, r * 0.6f, r * 0.45f, kStone);
        c.FillEllipse({cx - r * 0.15f, cy - r * 0.15f}, r * 0.25f, r * 0.15f, kStone.Shade(1.3f));
        break;
    case Action::Strangle:
        c.StrokeCircle({cx, cy - r * 0.2f}, r * 0.45f, 2, kWoodLight);
        c.Line({cx - r * 0.2f, cy + r * 0.2f}, {cx - r * 0.5f, cy + r}, 2, kWoodLight);
        c.Line({cx + r * 0.2f, cy + r * 0.2f}, {cx + r * 0.5f, cy + r}, 2, kWoodLight);
        break;
    case Action::Shield:
    case Action::BigShield: {
        // Only the width differs, r against 0.75 r; both shields have the same height.
        const float w = action == Action::BigShield ? r : r * 0.75f;
        c.FillPolygon({{cx - w, cy - r}, {cx + w, cy - r}, {cx + w, cy}, {cx, cy + r}, {cx - w, cy}}, kBlood);
        c.Line({cx, cy - r}, {cx, cy + r * 0.9f}, 1.5f, kGold);
        break;
    }
    case Action::Heal:
        c.FillRect({cx - r * 0.2f, cy - r * 0.7f, cx + r * 0.2f, cy + r * 0.7f}, kForest);
        c.FillRect({cx - r * 0.7f, cy - r * 0.2f, cx + r * 0.7f, cy + r * 0.2f}, kForest);
        break;
    case Action::Listen:
        c.FillEllipse({cx, cy}, r * 0.5f, r * 0.8f, kSkin);
        c.StrokeCircle({cx, cy - r * 0.1f}, r * 0.28f, 1.5f, ink);
        break;
    case Action::Eat:
        c.FillEllipse({cx - r * 0.15f, cy - r * 0.1f}, r * 0.55f, r * 0.45f, kWoodLight);
        c.Line({cx + r * 0.3f, cy + r * 0.2f}, {cx + r * 0.85f, cy + r * 0.75f}, 2.5f, kParchmentLight);
        break;
    case Action::Lever:
        c.FillRect({cx - r * 0.8f, cy + r * 0.5f, cx + r * 0.8f, cy + r * 0.8f}, kStoneDark);
        c.Line({cx, cy + r * 0.6f}, {cx + r * 0.5f, cy - r * 0.7f}, 2, kWood);
        c.FillCircle({cx + r * 0.5f, cy - r * 0.75f}, r * 0.2f, kBlood);
        break;
    }
}

// One slot of an action button. The glyph has to follow the plate, which would cover it, and the
// dimming of the disabled state comes last so that it takes in both.
SDCanvas ActionButton(int width, Action action, Look look, bool on)
{
    SDCanvas canvas(width, kActionHeight, kClear);
    Plate(canvas, look, on);
    const float inset = 6.0f;
    // The inset keeps the glyph clear of the rim and the gold line.
    Glyph(canvas, action, {inset, inset, float(width) - inset, float(kActionHeight) - inset}, InkFor(look));
    if (look == Look::Disabled)
        canvas.Shade([](SDPoint) { return 0.7f; });
    return canvas;
}

// One slot of a member's plate: the face at the left, the right part left free. The parts are
// painted from back to front, so their order matters: tunic, skin, hair, beard, then eyes and
// mouth.
SDCanvas FacePlate(const Member& member, Look look)
{
    SDCanvas canvas(kPlateWidth, kPlateHeight, kClear);
    Plate(canvas, look);
    const float cx = kFaceWidth * 0.5f + 1.0f;
    // The centre lies on the lower edge of the canvas, which is 50 high, so only the upper half
    // shows, as shoulders from 40 down.
    canvas.FillEllipse({cx, 50}, 17, 10, member.mTunic);
    canvas.FillEllipse({cx, 24}, 12, 14, kSkin);
    canvas.FillEllipse({cx, 13}, 13, 6, member.mHair);
    // The hair at the temples, 3 wide on either side. It joins the cap above, whose ellipse spans
    // the same 13 to each side.
    canvas.FillRect({cx - 13, 12, cx - 10, 26}, member.mHair);
    canvas.FillRect({cx + 10, 12, cx + 13, 26}, member.mHair);
    // The beard covers 27 to 39 in height and thus the mouth's line at 31, which is why the mouth
    // is drawn after it.
    if (member.mbBeard)
        canvas.FillEllipse({cx, 33}, 9, 6, member.mHair);
    canvas.FillCircle({cx - 4.5f, 23}, 1.5f, kInk);
    canvas.FillCircle({cx + 4.5f, 23}, 1.5f, kInk);
    canvas.Line({cx - 3, 31}, {cx + 3, 31}, 1, kBloodDark);
    canvas.Line({kFaceWidth, 6}, {kFaceWidth, kPlateHeight - 6}, 1, kParchmentEdge);
    // The whole plate is darkened, face included, since Plate alone changes no more than the board
    // beneath. Idle and Focused keep their colours.
    if (look == Look::Disabled)
        canvas.Shade([](SDPoint) { return 0.7f; });
    else if (look == Look::Pushed)
        canvas.Shade([](SDPoint) { return 0.85f; });
    return canvas;
}

// A sword laid across the face, point down to the right; the rest of the plate stays clear.
SDCanvas Sword()
{
    // The same size as the face plate, so that the blade's coordinates are those of the face: it
    // runs from (6, 6) to (38, 44), left of the name at 45.
    SDCanvas canvas(kPlateWidth, kPlateHeight, kClear);
    canvas.Line({6, 6}, {38, 44}, 3, kSteel);
    // A thin white line along the middle of the steel one, for the gleam; it has to come second or
    // the steel would hide it.
    canvas.Line({6, 6}, {38, 44}, 1, kWhite);
    canvas.Line({4, 18}, {18, 6}, 3, kGoldDark);
    canvas.Line({1, 1}, {8, 9}, 3, kWoodDark);
    return canvas;
}

// One of three pictures: the strip when strip is set, whatever full says, or else the gauge full
// or empty.
SDCanvas Gauge(bool full, bool strip)
{
    SDCanvas canvas(kPlateWidth, kGaugeHeight, kClear);
    if (strip) {
        canvas.FillRoundedBox(canvas.GetBounds(), 4, kWoodDark);
        canvas.FillRoundedBox({2, 2, kPlateWidth - 2, kGaugeHeight - 2}, 3, kParchment);
        canvas.Line({6, kGaugeHeight * 0.5f}, {kPlateWidth - 6, kGaugeHeight * 0.5f}, 1, kParchmentEdge);
        return canvas;
    }
    canvas.FillRoundedBox({4, 6, kPlateWidth - 4, kGaugeHeight - 6}, 3, kWoodDeep);
    // Full and empty differ in this colour alone. The bar has the same box in both, from 6 to 106
    // and so 100 wide, and the two line up when laid over each other.
    canvas.FillRoundedBox({6, 8, kPlateWidth - 6, kGaugeHeight - 8}, 2, full ? kLife : kLifeGone);
    return canvas;
}

SDCanvas Sign(int width, int height, int kind, Look look)
{
    SDCanvas canvas(width, height, kClear);
    const float cx = float(width) * 0.5f;
    const float cy = float(height) * 0.5f;
    const float shade = look == Look::Focused ? 1.2f : look == Look::Pushed ? 0.8f : 1.0f;
    switch (kind) {
    case 0:   // the amulet, a four-leaved clover on a gold disc
        // The radius comes from the width alone, so this kind and the next need a square canvas;
        // at 40 x 40 it is 18.
        canvas.FillCircle({cx, cy}, cx - 2, kGold.Shade(shade));
        for (int k = 0; k < 4; ++k) {
            // The leaves sit on the diagonals, at 45, 135, 225 and 315 degrees. Neighbouring
            // centres are about 8.5 apart and the radius is 5, so the leaves overlap into one
            // clover.
            const float a = kPi * 0.5f * float(k) + kPi * 0.25f;
            canvas.FillCircle({cx + std::cos(a) * 6, cy + std::sin(a) * 6}, 5, kForest.Shade(shade));
        }
        break;
    case 1:   // the guard: a helmet on red, for a member whom a soldier holds
        canvas.FillCircle({cx, cy}, cx - 2, kBlood.Shade(shade));
        canvas.FillEllipse({cx, cy - 2}, 11, 9, kSteel);
        canvas.FillRect({cx - 13, cy + 4, cx + 13, cy + 8}, kSteel.Shade(0.7f));
        break;
    default:   // the trumpet
        // The tube ends at width - 30 and the bell starts at width - 32. At a width of 94 that is
        // 64 against 62, so they overlap by 2 and no seam shows.
        canvas.FillRect({8, cy - 3, float(width) - 30, cy + 3}, kGold.Shade(shade));
        canvas.FillPolygon({{float(width) - 32, cy - 3},
                            {float(width) - 6, cy - 12},
                            {float(width) - 6, cy + 12},
                            {float(width) - 32, cy + 3}},
                           kGold.Shade(shade));
        canvas.FillCircle({10, cy}, 4, kGoldDark);
        break;
    }
    return canvas;
}

SDCanvas QuickSlot(bool recording, Look look)
{
    SDCanvas canvas(kQuickSlotSize, kQuickSlotSize, kClear);
    Plate(canvas, look);
    const SDPoint centre{kQuickSlotSize * 0.5f, kQuickSlotSize * 0.5f};
    // Recording shows as a red dot, which also brightens with the focus; the other slot shows an
    // arrowhead pointing right.
    if (recording)
        canvas.FillCircle(centre, 8, kBlood.Shade(look == Look::Focused ? 1.3f : 1.0f));
    else
        canvas.FillPolygon({{11, 8}, {24, 16.5f}, {11, 25}}, InkFor(look));
    return canvas;
}

// The width is fixed and the height is the caller's: 24 for one row, 42 for two.
SDCanvas InfoPopup(int height)
{
    SDCanvas canvas(kInfoWidth, height, kClear);
    canvas.FillRoundedBox(canvas.GetBounds(), 4, kWoodDark);
    canvas.FillRoundedBox({1, 1, kInfoWidth - 1, float(height) - 1}, 3, kParchmentLight);
    return canvas;
}

// A small arrow when shooting, a small sword otherwise, both pointing up to the right on a clear
// ground.
SDCanvas Pip(bool shooting)
{
    SDCanvas canvas(kPipSize, kPipSize, kClear);
    if (shooting) {
        canvas.Line({2, 14}, {14, 2}, 2, kWood);
        canvas.FillPolygon({{14, 2}, {9, 3}, {13, 7}}, kSteel);
    } else {
        canvas.Line({3, 13}, {13, 3}, 2.5f, kSteel);
        canvas.Line({2, 9}, {7, 14}, 2, kGoldDark);
    }
    return canvas;
}

// The table behind the member part of the strip. It is built on the first call and kept, so the
// reference and the pointers into it stay valid. Its order is the order of the output, and within
// a member the order of the actions decides which button gets which width.
const std::vector<Member>& Members()
{
    static const std::vector<Member> members = {
        // The hero, Bramlet, Dunmolt, Ysmere, Quellin, Penwick, in the order of their action buttons.
        {SDColour::FromBytes(150, 80, 30),
         kForest,
         false,
         71,
         299,
         {{76, Action::Bow}, {77, Action::Hit}, {78, Action::Purse}}},
        {SDColour::FromBytes(60, 40, 24),
         kWood,
         true,
         42,
         302,
         {{43, Action::HitHard}, {44, Action::Whistle}, {45, Action::HelpToClimb}}},
        {SDColour::FromBytes(130, 130, 120),
         SDColour::FromBytes(120, 60, 40),
         true,
         72,
         303,
         {{79, Action::Ale}, {80, Action::Wasp}, {81, Action::Guzzle}}},
        {SDColour::FromBytes(230, 200, 120),
         SDColour::FromBytes(70, 80, 140),
         false,
         73,
         304,
         {{82, Action::Bow}, {83, Action::Heal}, {84, Action::Listen}}},
        {SDColour::FromBytes(30, 26, 22),
         SDColour::FromBytes(110, 40, 90),
         false,
         74,
         300,
         {{85, Action::Apple}, {86, Action::Net}, {87, Action::Beggar}}},
        {SDColour::FromBytes(180, 60, 20),
         SDColour::FromBytes(90, 110, 60),
         false,
         75,
         301,
         {{88, Action::Stone}, {89, Action::Strangle}, {90, Action::Shield}}},
        // The peasants A, B and C, with their two actions.
        {SDColour::FromBytes(110, 80, 50),
         kStone,
         false,
         113,
         305,
         {{192, Action::BigShield}, {193, Action::Eat}}},
        {SDColour::FromBytes(200, 170, 110),
         kStoneDark,
         true,
         114,
         306,
         {{116, Action::Bow}, {117, Action::Lever}}},
        {SDColour::FromBytes(70, 50, 40),
         kWoodLight,
         false,
         115,
         307,
         {{194, Action::Hit}, {195, Action::Heal}}},
    };
    return members;
}

// A button whose slot 0, the state in which it is not shown, is wholly clear.
std::vector<SDCanvas> BlankFirst(const std::function<SDCanvas(Look)>& paint, int width, int height)
{
    std::vector<SDCanvas> slots = {SDCanvas(width, height, kClear)};
    // Starts at 1 to pass over Disabled, whose place the clear canvas has taken. A painter handed
    // in here is therefore called three times and never with Disabled.
    for (size_t k = 1; k < kButtonLooks.size(); ++k)
        slots.push_back(paint(kButtonLooks[k]));
    return slots;
}

}   // namespace

// Paints everything anew on each call and hands the list to the caller. The ids, in the table and
// below, are all different, and a new one has to keep it so.
std::vector<SDPortraitStripArt::Resource> SDPortraitStripArt::Resources()
{
    std::vector<Resource> out;
    for (const Member& member : Members()) {
        Resource plate{member.mlPlate, ZEResourceType::Button, {}};
        for (const Look look : kButtonLooks)
            plate.mSlots.push_back(FacePlate(member, look));
        out.push_back(std::move(plate));
        out.push_back({member.mlSword, ZEResourceType::Picture, {Sword()}});
        // Told by the number of actions alone; a third action for a peasant would change his
        // button widths as well.
        const bool peasant = member.mActions.size() == 2;
        for (size_t a = 0; a < member.mActions.size(); ++a) {
            const int width = peasant ? kPeasantActionWidth : kActionWidths[a];
            Resource button{member.mActions[a].first, ZEResourceType::ToggleButton, {}};
            // Five slots for a toggle, against the four of a plain button.
            for (size_t s = 0; s < kToggleLooks.size(); ++s)
                button.mSlots.push_back(
                    ActionButton(width, member.mActions[a].second, kToggleLooks[s], kToggleOn[s]));
            out.push_back(std::move(button));
        }
    }
    // The gauges ignore the look, so the three visible slots hold the same picture.
    out.push_back({39, ZEResourceType::Button,
                   BlankFirst([](Look) { return Gauge(true, false); }, kPlateWidth, kGaugeHeight)});
    out.push_back({40, ZEResourceType::Button,
                   BlankFirst([](Look) { return Gauge(false, false); }, kPlateWidth, kGaugeHeight)});
    // The strip is painted once and copied into all four slots. Unlike the gauges it has no clear
    // slot, so it is there in the disabled state too.
    out.push_back(
        {41, ZEResourceType::Button, std::vector<SDCanvas>(kButtonLooks.size(), Gauge(false, true))});
    // The sign's kind is the third argument: 0 here, then 1, then 2, which falls to the default
    // branch.
    out.push_back(
        {165, ZEResourceType::Button,
         BlankFirst([](Look look) { return Sign(kSignSize, kSignSize, 0, look); }, kSignSize, kSignSize)});
    out.push_back(
        {209, ZEResourceType::Button,
         BlankFirst([](Look look) { return Sign(kSignSize, kSignSize, 1, look); }, kSignSize, kSignSize)});
    out.push_back({224, ZEResourceType::Button,
                   BlankFirst([](Look look) { return Sign(kTrumpetWidth, kTrumpetHeight, 2, look); },
                              kTrumpetWidth, kTrumpetHeight)});
    out.push_back(
        {14, ZEResourceType::Button,
         BlankFirst([](Look look) { return QuickSlot(false, look); }, kQuickSlotSize, kQuickSlotSize)});
    // Filled by hand and not through BlankFirst, so that slot 0 is a visible, greyed plate, where
    // its neighbour 14 has a clear one.
    Resource recording{15, ZEResourceType::Button, {}};
    for (const Look look : kButtonLooks)
        recording.mSlots.push_back(QuickSlot(true, look));
    out.push_back(std::move(recording));
    out.push_back({218, ZEResourceType::Picture, {InfoPopup(kInfoRowHeight)}});
    out.push_back({219, ZEResourceType::Picture, {InfoPopup(kInfoTwoRowsHeight)}});
    // The ids run against the flag: 217 is the sword and 216 the arrow.
    out.push_back({217, ZEResourceType::Picture, {Pip(false)}});
    out.push_back({216, ZEResourceType::Picture, {Pip(true)}});
    return out;
}
