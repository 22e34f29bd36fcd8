/*
 * Draws the small things that are shot, thrown, dropped or picked up, and writes a sprite script
 * for each. Items() is the one table behind it: a row gives a thing's names, its kind and, for two
 * of the kinds, the function that draws it. ProfileOf turns a row into a profile, choosing by kind
 * which animations to make and painting each frame on a fresh drawing. SDWriteItemSprites runs it
 * over the whole table, while SDItemSprites lists the names without drawing. The drawing functions
 * keep no state and place their art around a foot point, so a frame depends only on its arguments.
 */
#include "sampledata/figures/SDItemSprites.h"

#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/figures/SDFigurePainter.h"
#include "sampledata/figures/SDPropSprites.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>

namespace {

using namespace SDPalette;

// The foot point is where a thing touches the ground. On this canvas it leaves 32 rows above for
// height and 16 below.
constexpr int kCanvas = 48;
constexpr int kFootX = 24;
constexpr int kFootY = 32;
// The net needs a wider canvas with its own foot point. At() and GroundShadow() use the small
// canvas's foot, so they would put things in the wrong place on this one.
constexpr int kNetWidth = 84;
constexpr int kNetHeight = 56;
constexpr int kNetFootX = 42;
constexpr int kNetFootY = 30;
constexpr float kPi = std::numbers::pi_v<float>;

// The animation numbers under which ProfileOf adds its rows. Only the net has the third.
constexpr uint16_t kAtRest = 0;
constexpr uint16_t kFlying = 1;
constexpr uint16_t kSpread = 2;
constexpr uint16_t kGlintWait = 3;
// Also the length of the wasp's wing beat. It has to stay even, or the two wing positions would no
// longer alternate from the last frame to the first, and at least 3, or Glint loses one of its two
// sizes.
constexpr int kGlintFrames = 4;
// With four frames t takes the values 0, 0.25, 0.5 and 0.75. It never reaches 1, because a full
// turn would show the first frame a second time.
constexpr int kTumbleFrames = 4;
constexpr uint16_t kTumbleWait = 0;
constexpr uint16_t kHeldWait = 0;
constexpr float kFlightHeight = 3;   // a thing in flight is drawn off the ground, without its shadow

constexpr SDColour kIron = SDColour::FromBytes(112, 112, 118);
constexpr SDColour kSteelLight = SDColour::FromBytes(214, 218, 226);
constexpr SDColour kApple = SDColour::FromBytes(196, 40, 30);
constexpr SDColour kLeaf = SDColour::FromBytes(70, 140, 50);
constexpr SDColour kFoam = SDColour::FromBytes(246, 240, 220);
constexpr SDColour kNest = SDColour::FromBytes(150, 130, 96);
constexpr SDColour kWaspYellow = SDColour::FromBytes(236, 196, 40);
constexpr SDColour kWing = SDColour::FromBytes(220, 230, 240);
constexpr SDColour kRope = SDColour::FromBytes(196, 170, 110);
constexpr SDColour kMeat = SDColour::FromBytes(176, 82, 64);
constexpr SDColour kBone = SDColour::FromBytes(236, 226, 200);
constexpr SDColour kGlint = SDColour::FromBytes(255, 252, 230);
constexpr SDColour kShadowInk = SDColour{0, 0, 0, 1};
constexpr SDColour kGlass = SDColour::FromBytes(150, 190, 200);
constexpr SDColour kJewel = SDColour::FromBytes(40, 120, 200);

// Turns an offset from the foot point into canvas coordinates. The y axis runs down, so heights
// are negative: At(0, -8) is (24, 24), eight above the ground.
SDPoint At(float x, float y)
{
    return {kFootX + x, kFootY + y};
}

// A little shadow on the ground under a thing of that reach.
void GroundShadow(SDPropDrawing& drawing, float radius)
{
    // The shift to the right and down suits a light from the north-west, and the 0.45 flattens the
    // circle as seen at a slant: a radius of 4 gives 4 by 1.8. It goes to mShadow, not mArt, so it
    // may be drawn before or after the thing, but before Frame takes the drawing.
    drawing.mShadow.FillEllipse({kFootX + 1.5f, kFootY + 0.5f}, radius, radius * 0.45f, kShadowInk);
}

// Paints the line twice, first wider in the dark shade and then in its own colour, which leaves a
// rim of 0.6 on either side. In the other order the rim would cover the line.
void Outlined(SDCanvas& c, const std::vector<SDPoint>& points, float width, const SDColour& colour)
{
    c.Polyline(points, width + 1.2f, colour.Shade(0.4f));
    c.Polyline(points, width, colour);
}

// The same two passes for a circle. The rim lies outside the radius, so a disc of 1.1 takes up
// 1.7.
void Disc(SDCanvas& c, SDPoint centre, float radius, const SDColour& colour)
{
    c.FillCircle(centre, radius + 0.6f, colour.Shade(0.4f));
    c.FillCircle(centre, radius, colour);
}

// The same for an ellipse. Allow for the extra 0.6 all round when placing one near the edge of the
// canvas.
void Blob(SDCanvas& c, SDPoint centre, float rx, float ry, const SDColour& colour)
{
    c.FillEllipse(centre, rx + 0.6f, ry + 0.6f, colour.Shade(0.4f));
    c.FillEllipse(centre, rx, ry, colour);
}

// A four-pointed sparkle that makes a bonus catch the eye.
void Glint(SDCanvas& c, SDPoint centre, int frame)
{
    // Frame 1 is the large sparkle and frame 2 the small one. Any other frame, so 0 and 3 of the
    // four, draws nothing, and the thing is seen plain for half of the loop.
    const float size = frame == 1 ? 3.5f : frame == 2 ? 2.2f : 0;
    if (size <= 0)
        return;
    c.Line({centre.x - size, centre.y}, {centre.x + size, centre.y}, 1, kGlint);
    c.Line({centre.x, centre.y - size}, {centre.x, centre.y + size}, 1, kGlint);
}

// The drawings; t runs through a thing's turn in flight, from 0 to 1.
void Arrow(SDCanvas& c, float dx, float dy, float lift)
{
    // (dx, dy) is the facing with its depth already foreshortened, and the arrow reaches 9 times
    // that to both sides of the foot point. Facing right it is (1, 0) and the arrow is 18 long;
    // facing up it is (0, -0.574) and the arrow is about 10.3 long.
    const SDPoint tip = At(dx * 9, dy * 9 - lift), tail = At(-dx * 9, -dy * 9 - lift);
    Outlined(c, {tail, tip}, 1.2f, kWoodLight);
    Disc(c, tip, 1.1f, kIron);
    // The two feathers start at the tail and run 3.5 towards the tip. (-dy, dx) is the facing
    // turned by a right angle, and adding it here and subtracting it in the next line opens them
    // into a V.
    c.Line(tail, {tail.x + dx * 3.5f - dy * 1.5f, tail.y + dy * 3.5f + dx * 1.5f}, 1.6f, kWhite);
    c.Line(tail, {tail.x + dx * 3.5f + dy * 1.5f, tail.y + dy * 3.5f - dx * 1.5f}, 1.6f, kWhite);
}

void Stone(SDCanvas& c, float lift, float t)
{
    Blob(c, At(0, -2.5f - lift), 4, 3, kStone);
    // Only the highlight moves, so that the stone seems to roll: over the four frames its x goes
    // 0.8, -1.2, -3.2, -1.2.
    c.FillCircle(At(-1.2f + 2 * std::cos(2 * kPi * t), -3.5f - lift), 1.1f, kParchmentLight.WithAlpha(0.7f));
}

void Apple(SDCanvas& c, float lift, float t)
{
    Disc(c, At(0, -3.5f - lift), 3.5f, kApple);
    const float a = 2 * kPi * t;
    // The foot of the stalk stays put and its top swings by the sine, 0, 2, 0, -2 over the four
    // frames. The leaf takes the same swing so that it stays by the stalk.
    c.Line(At(0, -6.5f - lift), At(std::sin(a) * 2, -8.5f - lift), 1, kWoodDark);
    c.FillEllipse(At(std::sin(a) * 2 + 1.5f, -8 - lift), 1.6f, 0.9f, kLeaf);
}

void MoneyBag(SDCanvas& c, float lift, float t)
{
    // Only the tied neck sways, by 0, 1.5, 0, -1.5. The bag and its gold mark hold still.
    const float sway = std::sin(2 * kPi * t) * 1.5f;
    Blob(c, At(0, -4 - lift), 4.5f, 4, kWood);
    Outlined(c, {At(-1.5f + sway, -8 - lift), At(1.5f + sway, -8 - lift)}, 1.6f, kWoodDark);
    c.FillCircle(At(0, -4 - lift), 1.4f, kGold);
}

void WaspNest(SDCanvas& c, float lift, float t)
{
    Blob(c, At(0, -5 - lift), 4, 5.5f, kNest);
    for (const float y : {-7.0f, -4.5f, -2.0f})
        c.Line(At(-3.5f, y - lift), At(3.5f, y - lift), 0.8f, kNest.Shade(0.7f));
    c.FillCircle(At(0, -3 - lift), 1.1f, kInk);
    // One wasp circles the nest on a flat ellipse, 6 wide and 2 high to each side. It is drawn
    // last, so it passes in front of the nest on the far half of its round too.
    const float a = 2 * kPi * t;
    c.FillCircle(At(6 * std::cos(a), -7 + 2 * std::sin(a) - lift), 0.9f, kWaspYellow);
}

void Coat(SDCanvas& c, float lift, bool open)
{
    // The half width of the hem. The top edge is 2 narrower on each side, so an open coat runs
    // from 18 wide below to 14 above, and a closed one from 12 to 8.
    const float w = open ? 9 : 6;
    c.FillPolygon({At(-w, -2 - lift), At(w, -2 - lift), At(w - 2, -8 - lift), At(2 - w, -8 - lift)},
                  kBloodDark.Shade(1.2f));
    c.Line(At(-w, -2 - lift), At(w, -2 - lift), 1.4f, kBloodDark.Shade(0.6f));
    c.Line(At(0, -2 - lift), At(0, -7 - lift), 0.8f, kBloodDark.Shade(0.6f));
}

void Coin(SDCanvas& c, float lift, float t)
{
    // The coin turns about its upright axis, so only its width changes: 3, about 2.3, 0.6, about
    // 2.3. Both faces look alike, so half a turn closes the loop and kPi is enough where the
    // others use 2 * kPi. The 0.6 keeps the coin visible edge on.
    const float width = 2.4f * std::fabs(std::cos(kPi * t)) + 0.6f;
    Blob(c, At(0, -2.5f - lift), width, 2.4f, kGold);
}

void Wasp(SDCanvas& c, int frame)
{
    Blob(c, At(0, -8), 2.4f, 1.4f, kWaspYellow);
    c.Line(At(-0.5f, -9.2f), At(-0.5f, -6.8f), 0.7f, kInk);
    c.Line(At(1, -9.2f), At(1, -6.8f), 0.7f, kInk);
    // The wings are the only part that differs between frames: high for frame 0, low for any
    // other.
    const float up = frame == 0 ? 3 : 1;
    c.FillEllipse(At(-0.5f, -9 - up), 1.8f, 1.2f, kWing.WithAlpha(0.8f));
    c.FillEllipse(At(1.5f, -9 - up), 1.8f, 1.2f, kWing.WithAlpha(0.8f));
}

void Tankard(SDCanvas& c, SDPoint base)
{
    c.FillRect({base.x - 3.5f, base.y - 9, base.x + 3.5f, base.y}, kWood);
    c.StrokeRoundedBox({base.x - 3.5f, base.y - 9, base.x + 3.5f, base.y}, 1, 0.9f, kWoodDark);
    c.StrokeCircle({base.x + 4.5f, base.y - 4.5f}, 2, 1.1f, kWoodDark);
    // The foam comes last, because it has to cover the top edge of the box.
    c.FillEllipse({base.x, base.y - 9}, 3.8f, 1.6f, kFoam);
}

// The nets: folded in a bundle, or spread over the ground to the given part of its full size.
void Net(SDCanvas& c, float spread, float lift)
{
    // No spread means the folded bundle. The test also keeps the rim below from shrinking to a
    // point.
    if (spread <= 0) {
        Blob(c, {float(kNetFootX), kNetFootY - 3 - lift}, 5, 3.5f, kRope);
        c.Line({kNetFootX - 4.0f, kNetFootY - 3 - lift}, {kNetFootX + 4.0f, kNetFootY - 4 - lift}, 0.8f,
               kRope.Shade(0.6f));
        return;
    }
    // ProfileOf asks for at most 0.55 + 0.6 * 0.75 = 1, which puts the rim at x 7 to 77 and y 10
    // to 50. That fits the 84 by 56 canvas, so a larger spread or half axis needs a larger canvas.
    const float rx = 35 * spread, ry = 20 * spread;
    const SDPoint centre{float(kNetFootX), kNetFootY - lift};
    std::vector<SDPoint> rim;
    constexpr int kKnots = 16;
    // The loop includes kKnots itself, so the 17th point falls on the first again and closes the
    // rim.
    for (int i = 0; i <= kKnots; ++i) {
        const float a = 2 * kPi * float(i) / kKnots;
        rim.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    c.Polyline(rim, 1.4f, kRope.Shade(0.8f));
    // Each knot of the first half is joined to the one opposite, 0 to 8 and so on up to 7 to 15,
    // which gives eight cords through the centre. kKnots must be even for this.
    for (int i = 0; i < kKnots / 2; ++i)
        c.Line(rim[size_t(i)], rim[size_t(i) + size_t{kKnots / 2}], 0.8f, kRope);
    for (const float k : {0.35f, 0.7f}) {
        std::vector<SDPoint> ring;
        for (int i = 0; i <= kKnots; ++i) {
            const float a = 2 * kPi * float(i) / kKnots;
            ring.push_back({centre.x + rx * k * std::cos(a), centre.y + ry * k * std::sin(a)});
        }
        c.Polyline(ring, 0.8f, kRope);
    }
}

// The bonuses and relics, each drawn standing at the foot point, and where its glint shows.
using Draw = std::function<SDPoint(SDCanvas&)>;

// Like the other functions of type Draw, it paints the same picture at each call and returns the
// spot for the glint. The glint itself is left to the caller, which draws it on top.
SDPoint BonusAle(SDCanvas& c)
{
    Blob(c, At(0, -6), 6, 7, kWood);
    for (const float y : {-10.5f, -1.5f})
        c.Line(At(-5.5f, y), At(5.5f, y), 1.2f, kIron);
    Disc(c, At(0, -6), 1.2f, kWoodDark);
    return At(-3, -11);
}

SDPoint Clover(SDCanvas& c)
{
    c.Line(At(0, 0), At(1, -5), 1, kForest);
    for (int i = 0; i < 4; ++i) {
        // The quarter of pi sets the leaves on the diagonals. The first is at about (2.8, -6.4),
        // and the stalk ends just below their middle.
        const float a = kPi / 4 + float(i) * kPi / 2;
        Disc(c, At(1 + 2.6f * std::cos(a), -8 + 2.2f * std::sin(a)), 2.1f, kForestLight);
    }
    return At(3, -11);
}

SDPoint Apples(SDCanvas& c)
{
    c.FillPolygon({At(-7, -6), At(7, -6), At(5, 0), At(-5, 0)}, kWoodLight);
    c.Line(At(-7, -6), At(7, -6), 1.2f, kWoodDark);
    // The apples come after the basket and hang over its rim: the rim is at -6, and a centre of
    // -7.5 with radius 2.5 reaches down to -5.
    for (const float x : {-3.5f, 0.5f, 4.0f})
        Disc(c, At(x, -7.5f), 2.5f, kApple);
    return At(1, -10);
}

SDPoint Arrows(SDCanvas& c)
{
    // The shafts fan out because x is scaled by 1.5 at the foot and by 2.5 at the top: the outer
    // ones go from 3 to 5 off the middle.
    for (const float x : {-2.0f, 0.0f, 2.0f})
        Outlined(c, {At(x * 1.5f, 0), At(x * 2.5f, -14)}, 2, kWoodLight);
    c.Line(At(-3, -5), At(3, -5), 2, kRope);
    for (const float x : {-2.0f, 0.0f, 2.0f})
        c.FillCircle(At(x * 2.5f, -14), 1.3f, kWhite);
    return At(0, -15);
}

// A blazon: the town's shield of arms hung on a stake, to be seen across a yard at night.
SDPoint Shield(SDCanvas& c)
{
    Outlined(c, {At(0, 0), At(0, -12)}, 1.6f, kWoodDark);
    const SDPoint top = At(-7, -24);
    const SDPoint bottom = At(7, -7);
    // The namespace has to be written out, since the plain name would find the function we are in.
    // The box runs from (17, 8) to (31, 25) and covers the upper part of the stake.
    SDOrnaments::Shield(c, {top.x, top.y, bottom.x, bottom.y}, kBlood.Shade(1.2f), kGold);
    return At(-3, -20);
}

SDPoint Lamb(SDCanvas& c)
{
    Blob(c, At(-1, -4), 5, 3.5f, kMeat);
    Outlined(c, {At(3, -4), At(8, -7)}, 1.6f, kBone);
    return At(-2, -6);
}

// Unlike Net(), this draws with At() on the small canvas, because the bonus is of the looped kind.
SDPoint Nets(SDCanvas& c)
{
    for (const float x : {-3.0f, 3.0f}) {
        Blob(c, At(x, -3.5f), 4, 3, kRope);
        c.Line(At(x - 3, -3.5f), At(x + 3, -4), 0.7f, kRope.Shade(0.6f));
    }
    return At(0, -6);
}

SDPoint Plants(SDCanvas& c)
{
    // Five stalks from one root, the outer ones shorter: their tips are at heights 9, 10, 11, 10,
    // 9. The rope is drawn after them so that it ties them together.
    for (int i = -2; i <= 2; ++i)
        Outlined(c, {At(0, 0), At(float(i) * 2.5f, -11 + std::fabs(float(i)))}, 1.1f, kForestLight);
    c.Line(At(-2, -3), At(2, -3), 1.6f, kRope);
    return At(2, -11);
}

SDPoint Bags(SDCanvas& c)
{
    for (const float x : {-4.0f, 4.0f}) {
        Blob(c, At(x, -4), 4, 3.8f, kWood);
        c.FillCircle(At(x, -4), 1.2f, kGold);
    }
    // The third bag is drawn last so that it lies on top of the other two.
    Blob(c, At(0, -8), 4, 3.8f, kWoodLight);
    c.FillCircle(At(0, -8), 1.2f, kGold);
    return At(1, -11);
}

SDPoint Stones(SDCanvas& c)
{
    Blob(c, At(-3, -2.5f), 3.5f, 2.6f, kStone);
    Blob(c, At(3, -2.5f), 3.2f, 2.4f, kStoneDark.Shade(1.3f));
    Blob(c, At(0, -5.5f), 3.2f, 2.5f, kStone);
    return At(-1, -7);
}

SDPoint NestOnStick(SDCanvas& c)
{
    Outlined(c, {At(-6, 0), At(4, -12)}, 1.4f, kWood);
    Blob(c, At(2, -8), 3.6f, 5, kNest);
    c.FillCircle(At(2, -7), 1, kInk);
    return At(4, -12);
}

SDPoint Parchment(SDCanvas& c)
{
    // FillRect takes edges instead of points, so the foot point is added by hand here. The rolls
    // then cover the sheet's two ends, and the red band goes over the writing.
    c.FillRect({kFootX - 6.0f, kFootY - 8.0f, kFootX + 6.0f, kFootY - 2.0f}, kParchment);
    for (const float x : {-6.0f, 6.0f})
        Blob(c, At(x, -5), 1.6f, 3.4f, kParchmentDark);
    c.Line(At(-3, -5), At(3, -5), 0.8f, kInk);
    c.Line(At(0, -8), At(0, -2), 1.2f, kBlood);
    return At(3, -8);
}

SDPoint Ransom(SDCanvas& c)
{
    Blob(c, At(0, -6), 7, 6.5f, kParchmentDark);
    Outlined(c, {At(-2, -13), At(2, -13)}, 2, kWoodDark);
    c.FillCircle(At(0, -6), 3, kGold);
    c.FillCircle(At(0, -6), 1.5f, kGoldDark);
    return At(-3, -11);
}

SDPoint Ampulla(SDCanvas& c)
{
    Blob(c, At(0, -5), 4, 4.5f, kGlass);
    // The neck starts inside the body, whose top is at -9.5, and the stopper overlaps the neck by
    // 0.5, so no gap shows between the parts.
    c.FillRect({kFootX - 1.2f, kFootY - 13.0f, kFootX + 1.2f, kFootY - 9.0f}, kGlass);
    c.FillRect({kFootX - 1.6f, kFootY - 14.5f, kFootX + 1.6f, kFootY - 12.5f}, kGold);
    return At(-2, -7);
}

SDPoint Spoon(SDCanvas& c)
{
    Outlined(c, {At(-7, -1), At(3, -4)}, 1.4f, kGold);
    Blob(c, At(5, -4.5f), 2.8f, 1.8f, kGold);
    return At(5, -6);
}

SDPoint Crown(SDCanvas& c)
{
    // From the base the outline climbs the right side and comes back over the points: 9 high at
    // the sides, 11 in the middle, 6 in the dips. The glint sits on the middle point.
    c.FillPolygon({At(-7, -2), At(7, -2), At(7, -9), At(3.5f, -6), At(0, -11), At(-3.5f, -6), At(-7, -9)},
                  kGold);
    c.Line(At(-7, -2), At(7, -2), 1.4f, kGoldDark);
    Disc(c, At(0, -4), 1.2f, kBlood);
    return At(0, -11);
}

SDPoint Seal(SDCanvas& c)
{
    c.FillRect({kFootX - 2.5f, kFootY - 10.0f, kFootX + 2.5f, kFootY - 3.0f}, kWoodDark);
    Blob(c, At(0, -2), 4, 1.8f, kGold);
    Disc(c, At(0, -11), 2, kWoodDark);
    return At(3, -3);
}

SDPoint Sceptre(SDCanvas& c)
{
    Outlined(c, {At(-6, 0), At(4, -13)}, 3, kGold);
    Disc(c, At(4.5f, -14), 2.4f, kJewel);
    return At(5, -15);
}

SDPoint Book(SDCanvas& c)
{
    c.FillPolygon({At(-7, -1), At(6, -2), At(7, -8), At(-6, -7)}, kBloodDark.Shade(1.3f));
    c.Line(At(-7, -1), At(6, -2), 1.4f, kParchment);
    c.Line(At(-1, -7.5f), At(0, -1.5f), 1, kGold);
    return At(5, -8);
}

SDPoint RelicSword(SDCanvas& c)
{
    Outlined(c, {At(-9, -1), At(6, -5)}, 1.6f, kSteelLight);
    Outlined(c, {At(6.5f, -8), At(7.5f, -2)}, 1.4f, kGold);
    Outlined(c, {At(7, -5), At(10, -6)}, 1.6f, kGold);
    return At(-4, -3);
}

// One row of the table. The kind decides which of the two functions is called, and the other may
// stay empty.
struct Item
{
    SDItemSprite mSprite;
    enum class Kind
    {
        Arrow,
        Thrown,   // lying, then turning in flight
        Looped,   // a glint running over it
        Ale,
        Wasp,
        Net,
        Coat,
    } mKind;
    // Must be set for Thrown, as calling an empty std::function throws. Here lift is the height
    // above the ground.
    std::function<void(SDCanvas&, float lift, float t)> mThrown;
    // Must be set for Looped, for the same reason. Ale and Wasp share that case in ProfileOf but
    // are drawn by functions of their own.
    Draw mLooped;
};

// Builds the table anew at each call, in a fixed order. The names do not always tell the drawing:
// ACCESSORIES_Wasp is the thrown nest and ACCESSORIES_WaspSting the insect, ACCESSORIES_Ale is a
// tankard and BONUS_Ale a barrel.
std::vector<Item> Items()
{
    using K = Item::Kind;
    return {
        {{"ACCESSORIES_Arrow", "ACCESSOIRES Fleche"}, K::Arrow, nullptr, nullptr},
        {{"ACCESSORIES_Stone", "ACCESSOIRES Cailloux"}, K::Thrown, Stone, nullptr},
        {{"ACCESSORIES_Ale", "ACCESSOIRES Ale"}, K::Ale, nullptr, nullptr},
        {{"ACCESSORIES_Apple", "ACCESSOIRES Pomme"}, K::Thrown, Apple, nullptr},
        {{"ACCESSORIES_MoneyBag", "ACCESSOIRES Bourse d'argent"}, K::Thrown, MoneyBag, nullptr},
        {{"ACCESSORIES_Wasp", "ACCESSOIRES Guepes"}, K::Thrown, WaspNest, nullptr},
        {{"ACCESSORIES_Coat", "Manteau"}, K::Coat, nullptr, nullptr},
        {{"ACCESSORIES_Net", "ACCESSOIRES Filet"}, K::Net, nullptr, nullptr},
        {{"ACCESSORIES_Coin", "ACCESSOIRES Piece d'or"}, K::Thrown, Coin, nullptr},
        {{"ACCESSORIES_WaspSting", "Guepe"}, K::Wasp, nullptr, nullptr},
        {{"BONUS_Ale", "BONUS Ale"}, K::Looped, nullptr, BonusAle},
        {{"BONUS_FourLeavedClover", "BONUS Trefle"}, K::Looped, nullptr, Clover},
        {{"BONUS_Apples", "BONUS Pommes"}, K::Looped, nullptr, Apples},
        {{"BONUS_Arrows", "BONUS Fleches"}, K::Looped, nullptr, Arrows},
        {{"BONUS_Shield", "Shield"}, K::Looped, nullptr, Shield},
        {{"BONUS_LegOfLamb", "BONUS Gigots"}, K::Looped, nullptr, Lamb},
        {{"BONUS_Nets", "BONUS Filets"}, K::Looped, nullptr, Nets},
        {{"BONUS_Plants", "BONUS Plantes"}, K::Looped, nullptr, Plants},
        {{"BONUS_MoneyBag", "BONUS Bourses d'argent"}, K::Looped, nullptr, Bags},
        {{"BONUS_Stones", "BONUS Cailloux"}, K::Looped, nullptr, Stones},
        {{"BONUS_WaspsNest", "BONUS Guepes"}, K::Looped, nullptr, NestOnStick},
        {{"BONUS_Parchment", "BONUS Parchemin"}, K::Looped, nullptr, Parchment},
        {{"BONUS_GoldBagsRansom", "BONUS Sac d'or rancon"}, K::Looped, nullptr, Ransom},
        {{"RELIC_Ampulla", "Huile"}, K::Looped, nullptr, Ampulla},
        {{"RELIC_Spoon", "Cuillere"}, K::Looped, nullptr, Spoon},
        {{"RELIC_Crown", "Couronne"}, K::Looped, nullptr, Crown},
        {{"RELIC_Stamp", "Sceau"}, K::Looped, nullptr, Seal},
        {{"RELIC_Sceptre", "Sceptre"}, K::Looped, nullptr, Sceptre},
        {{"RELIC_Book", "Registre"}, K::Looped, nullptr, Book},
        {{"RELIC_Sword", "Epee"}, K::Looped, nullptr, RelicSword},
    };
}

SDScriptProfile ProfileOf(const Item& item, SDSpriteBank& bank)
{
    // Canvas and foot point must change together, or the art no longer stands on the foot point
    // given to the profile.
    const bool net = item.mKind == Item::Kind::Net;
    SDPropProfile profile(bank, item.mSprite.mpProfile, net ? kNetWidth : kCanvas, net ? kNetHeight : kCanvas,
                          net ? kNetFootX : kFootX, net ? kNetFootY : kFootY);
    // Makes the frames of a moving thing by calling draw with t from 0 to 0.75, each time on a new
    // drawing so that nothing of the last frame remains. It adds no shadow.
    const auto tumble = [&](const std::function<void(SDCanvas&, float)>& draw) {
        std::vector<SDScriptFrame> frames;
        for (int i = 0; i < kTumbleFrames; ++i) {
            SDPropDrawing drawing = profile.NewDrawing();
            draw(drawing.mArt, float(i) / kTumbleFrames);
            frames.push_back(profile.Frame(drawing, kTumbleWait));
        }
        return frames;
    };
    switch (item.mKind) {
    case Item::Kind::Arrow:
        // One row per facing, lying and flying, the arrow along its facing.
        for (const uint16_t animation : {kAtRest, kFlying})
            for (int facing = 0; facing < SDFigure::kFacings; ++facing) {
                // Facing 0 is up the screen and the rest follow clockwise in steps of 22.5
                // degrees, so x is the sine and y the negative cosine. Facing 4 gives (1, 0). Only
                // y is foreshortened.
                const float theta = float(facing) * 2 * kPi / SDFigure::kFacings;
                SDPropDrawing drawing = profile.NewDrawing();
                Arrow(drawing.mArt, std::sin(theta), -std::cos(theta) * SDFigure::kGroundScale,
                      animation == kFlying ? kFlightHeight : 0.5f);
                if (animation == kAtRest)
                    GroundShadow(drawing, 4);
                // AddRow is not told the facing. Only the order of the calls carries it, so the
                // inner loop must count up from 0.
                profile.AddRow(animation, {profile.Frame(drawing, kHeldWait)});
            }
        break;
    case Item::Kind::Thrown: {
        SDPropDrawing lying = profile.NewDrawing();
        // With no lift and t at 0 this is the first frame of the flight, let down to the ground.
        item.mThrown(lying.mArt, 0, 0);
        GroundShadow(lying, 4.5f);
        profile.AddRow(kAtRest, {profile.Frame(lying, kHeldWait)});
        profile.AddRow(kFlying, tumble([&](SDCanvas& c, float t) { item.mThrown(c, kFlightHeight, t); }));
        break;
    }
    case Item::Kind::Coat: {
        SDPropDrawing lying = profile.NewDrawing();
        Coat(lying.mArt, 0, false);
        GroundShadow(lying, 7);
        profile.AddRow(kAtRest, {profile.Frame(lying, kHeldWait)});
        // The coat is closed in the first two frames and flies open in the last two.
        profile.AddRow(kFlying, tumble([&](SDCanvas& c, float t) { Coat(c, kFlightHeight, t >= 0.5f); }));
        break;
    }
    case Item::Kind::Net: {
        SDPropDrawing folded = profile.NewDrawing();
        Net(folded.mArt, 0, 0);
        profile.AddRow(kAtRest, {profile.Frame(folded, kHeldWait)});
        // In flight the net opens from 0.15 to 0.375 of its size, 9 above the ground. The next row
        // goes on from 0.55 to 1 at ground level.
        profile.AddRow(kFlying,
                       tumble([&](SDCanvas& c, float t) { Net(c, 0.15f + 0.3f * t, kFlightHeight * 3); }));
        // Spreading over the ground; the last frame is held.
        profile.AddRow(kSpread, tumble([&](SDCanvas& c, float t) { Net(c, 0.55f + 0.6f * t, 0); }));
        break;
    }
    case Item::Kind::Ale:
    case Item::Kind::Wasp:
    case Item::Kind::Looped: {
        std::vector<SDScriptFrame> frames;
        for (int i = 0; i < kGlintFrames; ++i) {
            SDPropDrawing drawing = profile.NewDrawing();
            if (item.mKind == Item::Kind::Wasp) {
                // Four frames give the two wing positions twice over. The wasp hangs in the air,
                // so it gets neither shadow nor glint.
                Wasp(drawing.mArt, i % 2);
            } else if (item.mKind == Item::Kind::Ale) {
                Tankard(drawing.mArt, At(0, 0));
                GroundShadow(drawing, 5);
                Glint(drawing.mArt, At(-2, -10), i);
            } else {
                // The art is the same in all four frames. Only the glint, drawn over it at the
                // returned spot, makes them differ.
                const SDPoint glint = item.mLooped(drawing.mArt);
                GroundShadow(drawing, 6);
                Glint(drawing.mArt, glint, i);
            }
            frames.push_back(
                profile.Frame(drawing, item.mKind == Item::Kind::Wasp ? kTumbleWait : kGlintWait));
        }
        profile.AddRow(kAtRest, std::move(frames), 1);
        break;
    }
    }
    return profile.GetProfile();
}

}   // namespace

const std::vector<SDItemSprite>& SDItemSprites()
{
    // Built at the first call and kept, so the reference stays good for the rest of the run. The
    // names are string literals, so the copies do not depend on the table, which is gone after the
    // loop.
    static const std::vector<SDItemSprite> sprites = [] {
        std::vector<SDItemSprite> all;
        for (const Item& item : Items())
            all.push_back(item.mSprite);
        return all;
    }();
    return sprites;
}

// A script that cannot be written is reported and the loop goes on, so one run names every
// failure. The result is true only if all were written.
bool SDWriteItemSprites(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet)
{
    bool written = true;
    for (const Item& item : Items()) {
        const SDScriptProfile profile = ProfileOf(item, bank);
        const std::filesystem::path path = data / "Characters" / (std::string(item.mSprite.mpFile) + ".ows");
        if (!SDWriteSpriteScript(path, SDSpriteBank::kStamp, {profile})) {
            std::cerr << path.string() << ": cannot be written\n";
            written = false;
        }
        // The sheet is optional, and a null pointer leaves it out. A thing is shown on it even if
        // its script could not be written.
        if (sheet != nullptr)
            sheet->Add(item.mSprite.mpFile, SDShowProfile(bank, profile));
    }
    return written;
}
