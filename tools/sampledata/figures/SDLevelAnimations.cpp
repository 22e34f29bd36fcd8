/*
 * Draws the moving things of the levels procedurally and writes each as a sprite script of one
 * profile under Animations/Day. Painters take a drawing, a foot point and mostly a progress t from
 * 0 to 1; Patch and Target sample such a painter into rows of frames, while the looping, turning
 * and walking sprites build their rows themselves. The frames are made through the one sprite bank
 * that the caller passes in, and the finished profile goes to WriteProfile, which also shows it on
 * the contact sheet if there is one. SDWriteLevelAnimations runs the whole set in a fixed order
 * and reports whether each script could be written.
 */
#include "sampledata/figures/SDLevelAnimations.h"

#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/figures/SDFigurePainter.h"
#include "sampledata/figures/SDPose.h"
#include "sampledata/figures/SDPropSprites.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>

namespace {

using namespace SDPalette;

constexpr float kPi = std::numbers::pi_v<float>;
// Row numbers of the targets. Sprites that only loop, and the cart's parts, use kAtRest alone.
constexpr uint16_t kAtRest = 0;
constexpr uint16_t kSetOff = 1;
constexpr uint16_t kBack = 2;
// Row numbers of the patch effects, which have no kAtRest row: both their states are rows of their
// own, with the change between them.
constexpr uint16_t kFirstState = 148;
constexpr uint16_t kChange = 149;
constexpr uint16_t kSecondState = 150;
// Patch takes this as the number of in-between drawings, so its change row has four frames; Target
// takes it as the number of steps, so its rows have five, both ends included.
constexpr int kChangeFrames = 4;
constexpr uint16_t kChangeWait = 2;
// The wait given to the lone frame of a patch's state, which has nothing to move on to.
constexpr uint16_t kHeld = 0;
constexpr int kFlameFrames = 6;
constexpr uint16_t kFlameWait = 1;
constexpr int kRippleFrames = 4;
constexpr uint16_t kRippleWait = 3;
constexpr int kWaveFrames = 6;
constexpr uint16_t kWaveWait = 2;
constexpr int kWheelFrames = 2;
constexpr int kHorseFrames = 4;
constexpr uint16_t kPartWait = 2;

constexpr SDColour kShadowInk = SDColour{0, 0, 0, 1};
constexpr SDColour kFlameOuter = SDColour::FromBytes(232, 96, 24);
constexpr SDColour kFlameInner = SDColour::FromBytes(255, 214, 80);
constexpr SDColour kEmber = SDColour::FromBytes(170, 40, 20);
constexpr SDColour kIron = SDColour::FromBytes(70, 70, 76);
constexpr SDColour kHole = SDColour::FromBytes(24, 18, 14);
constexpr SDColour kRippleLight = SDColour::FromBytes(170, 200, 210);
constexpr SDColour kRed = SDColour::FromBytes(176, 36, 30);
constexpr SDColour kStraw = SDColour::FromBytes(214, 186, 96);
constexpr SDColour kBreeches = SDColour::FromBytes(86, 104, 140);
constexpr SDColour kBrass = SDColour::FromBytes(200, 160, 70);

// Drawing on a prop's canvas: points on the ground from its foot point, x east, y north, z up.
struct Ground
{
    int miFootX;
    int miFootY;
    SDPoint operator()(float x, float y, float z) const { return SDGroundPoint(miFootX, miFootY, x, y, z); }
};

// The darker stroke goes down first and is 1.2 wider, so 0.6 of it shows as an edge on either side
// of the coloured stroke. Swapping the two calls would bury the colour.
void Outlined(SDCanvas& c, const std::vector<SDPoint>& points, float width, const SDColour& colour)
{
    c.Polyline(points, width + 1.2f, colour.Shade(0.4f));
    c.Polyline(points, width, colour);
}

// Fills a flat face and lines its edge. The corners must run round the face in order, and there
// must be at least one, since the outline is closed by repeating the first.
void Slab(SDCanvas& c, const std::vector<SDPoint>& corners, const SDColour& colour)
{
    c.FillPolygon(corners, colour);
    std::vector<SDPoint> closed = corners;
    closed.push_back(corners.front());
    c.Polyline(closed, 1, colour.Shade(0.45f));
}

// A script that fails to write is named on the error stream and clears the flag, but the run goes
// on and the profile still reaches the sheet. The flag is never set to true here, so the caller
// must start it as true and one failure is kept to the end.
void WriteProfile(const std::filesystem::path& data, const SDLevelSprite& sprite,
                  const SDScriptProfile& profile, SDSpriteBank& bank, SDContactSheet* sheet, bool& written)
{
    const std::filesystem::path path = data / "Animations" / "Day" / (std::string(sprite.mpFile) + ".ows");
    if (!SDWriteSpriteScript(path, SDSpriteBank::kStamp, {profile})) {
        std::cerr << path.string() << ": cannot be written\n";
        written = false;
    }
    if (sheet != nullptr)
        sheet->Add(sprite.mpFile, SDShowProfile(bank, profile));
}

// The map animations.
SDScriptProfile Fire(SDSpriteBank& bank)
{
    constexpr int kWidth = 48, kHeight = 56, kFootX = SDLevelSprites::kFire.mslFootX,
                  kFootY = SDLevelSprites::kFire.mslFootY;
    SDPropProfile profile(bank, SDLevelSprites::kFire.mpProfile, kWidth, kHeight, kFootX, kFootY);
    // Drawing and profile have to share one foot point, because the painters measure everything
    // from it.
    const Ground g{kFootX, kFootY};
    std::vector<SDScriptFrame> frames;
    for (int f = 0; f < kFlameFrames; ++f) {
        SDPropDrawing d = profile.NewDrawing();
        // Each log runs from a point 8 out at angle a to the point opposite, so three angles give
        // three logs crossing in the middle.
        for (const float a : {0.4f, 2.1f, 3.7f})
            Outlined(d.mArt,
                     {g(8 * std::cos(a), 8 * std::sin(a), 1), g(-8 * std::cos(a), -8 * std::sin(a), 1)}, 3,
                     kWoodDark);
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * kPi / 4;
            d.mArt.FillCircle(g(10 * std::cos(a), 10 * std::sin(a), 1), 2.2f, kStone);
        }
        d.mArt.FillEllipse(g(0, 0, 1), 6, 2.5f, kEmber);
        for (int tongue = 0; tongue < 3; ++tongue) {
            // The three tongues burn a third of a cycle apart. The phase makes one full turn over
            // the six frames, so the frame after the last would equal the first and the loop has
            // no jump.
            const float phase = 2 * kPi * (float(f) / kFlameFrames + float(tongue) / 3);
            const float x = (float(tongue) - 1) * 3.5f + std::sin(phase) * 1.2f;
            // The middle tongue reaches 11 to 21 high; the outer two are 4 lower, 7 to 17.
            const float height = 16 + 5 * std::sin(phase) - std::fabs(float(tongue) - 1) * 4;
            const SDPoint base = g(x, 0, 2);
            const SDPoint tip = g(x + std::sin(phase * 2) * 2, 0, height);
            d.mArt.FillPolygon({{base.x - 3.5f, base.y}, {base.x + 3.5f, base.y}, tip}, kFlameOuter);
            // The inner flame's tip is a weighted mean of outer tip and base, which puts it 1/2.2,
            // or about 45 per cent, of the way up. It shares the outer tip's x, so both lean
            // together, and it must be filled after the outer flame to be seen.
            d.mArt.FillPolygon(
                {{base.x - 1.8f, base.y}, {base.x + 1.8f, base.y}, {tip.x, (tip.y + base.y * 1.2f) / 2.2f}},
                kFlameInner);
        }
        frames.push_back(profile.Frame(d, kFlameWait));
    }
    profile.AddRow(kAtRest, frames, 1);
    return profile.GetProfile();
}

// Rings spreading on still water, drawn flat. Its frames are groups of four pixels out of one
// dictionary, which the game needs no colour work for at drawing time.
SDScriptProfile Ripples(SDSpriteBank& bank)
{
    constexpr int kWidth = 64, kHeight = 32, kFootX = SDLevelSprites::kRipples.mslFootX,
                  kFootY = SDLevelSprites::kRipples.mslFootY;
    SDPropProfile profile(bank, SDLevelSprites::kRipples.mpProfile, kWidth, kHeight, kFootX, kFootY);
    // Made once, before the loop, so that the four frames share it.
    const uint16_t dictionary = bank.AddDictionary({});
    std::vector<SDScriptFrame> frames;
    for (int f = 0; f < kRippleFrames; ++f) {
        SDPropDrawing d = profile.NewDrawing();
        for (int ring = 0; ring < 2; ++ring) {
            // The second ring runs half a cycle ahead of the first. Over the four frames the first
            // has grow 0, 0.25, 0.5, 0.75 and the second 0.5, 0.75, 1, 1.25; fmod brings the last
            // two back to 0 and 0.25, where a new ring starts from the middle.
            const float grow = (float(f) + float(ring) * kRippleFrames / 2.0f) / kRippleFrames;
            // Gives radii of 6, 11.5, 17 and 22.5. The ring's alpha falls with the same value,
            // from 1 to 0.625, so it fades as it spreads.
            const float radius = 6 + 22 * std::fmod(grow, 1.0f);
            std::vector<SDPoint> rim;
            // Runs to 24 inclusive: the last point falls on the first and closes the ring.
            for (int i = 0; i <= 24; ++i) {
                const float a = 2 * kPi * float(i) / 24;
                rim.push_back(
                    {kFootX + radius * std::cos(a), kFootY + radius * SDFigure::kGroundScale * std::sin(a)});
            }
            d.mArt.Polyline(rim, 1.2f, kRippleLight.WithAlpha(1 - 0.5f * std::fmod(grow, 1.0f)));
        }
        frames.push_back(profile.VectorFrame(d, kRippleWait, dictionary));
    }
    profile.AddRow(kAtRest, frames, 1);
    return profile.GetProfile();
}

SDScriptProfile Banner(SDSpriteBank& bank)
{
    constexpr int kWidth = 48, kHeight = 80, kFootX = SDLevelSprites::kBanner.mslFootX,
                  kFootY = SDLevelSprites::kBanner.mslFootY;
    SDPropProfile profile(bank, SDLevelSprites::kBanner.mpProfile, kWidth, kHeight, kFootX, kFootY);
    const Ground g{kFootX, kFootY};
    std::vector<SDScriptFrame> frames;
    for (int f = 0; f < kWaveFrames; ++f) {
        SDPropDrawing d = profile.NewDrawing();
        d.mShadow.FillEllipse(g(2, 0, 0), 4, 2, kShadowInk);
        d.mShadow.Line(g(0, 0, 0), g(18, -18, 0), 2, kShadowInk);
        Outlined(d.mArt, {g(0, 0, 0), g(0, 0, 78)}, 1.8f, kWoodDark);
        std::vector<SDPoint> top, bottom;
        for (int i = 0; i <= 8; ++i) {
            const float x = float(i) * 3;
            // The swing grows with the distance from the pole, from 0 at i = 0 to 2 at i = 8, so
            // the cloth stays fixed to the pole. Taking 0.7 off the phase per step makes the wave
            // travel outwards.
            const float wave =
                std::sin(2 * kPi * (float(f) / kWaveFrames) - float(i) * 0.7f) * 2 * float(i) / 8;
            top.push_back(g(x, 0, 76 + wave));
            // The lower edge sags by 0.6 a step, so the cloth is 18 deep at the pole and 22.8 at
            // its free end.
            bottom.push_back(g(x, 0, 58 + wave - float(i) * 0.6f));
        }
        std::vector<SDPoint> cloth = top;
        // The lower edge is added backwards, so that the outline runs out along the top and home
        // along the bottom. In forward order the polygon would cross itself.
        cloth.insert(cloth.end(), bottom.rbegin(), bottom.rend());
        d.mArt.FillPolygon(cloth, kRed);
        d.mArt.Polyline(top, 1, kGold);
        d.mArt.FillCircle(g(10, 0, 67), 3, kGold);
        frames.push_back(profile.Frame(d, kWaveWait));
    }
    profile.AddRow(kAtRest, frames, 1);
    return profile.GetProfile();
}

// The patch effects: the first state, the change in a few frames, the second state. The change's
// drawing t runs from 0 (first state) to 1 (second).
SDScriptProfile Patch(SDSpriteBank& bank, const SDLevelSprite& sprite, int width, int height,
                      const std::function<void(SDPropDrawing&, const Ground&, float)>& draw)
{
    const int footX = sprite.mslFootX, footY = sprite.mslFootY;
    SDPropProfile profile(bank, sprite.mpProfile, width, height, footX, footY);
    const Ground g{footX, footY};
    // Each call starts a fresh drawing, so a painter must draw the whole scene for its t and can't
    // build on the frame before.
    const auto at = [&](float t) {
        SDPropDrawing d = profile.NewDrawing();
        draw(d, g, t);
        return d;
    };
    profile.AddRow(kFirstState, {profile.Frame(at(0), kHeld)});
    std::vector<SDScriptFrame> change;
    change.reserve(kChangeFrames);
    // The two end states are left out, since they have rows of their own: four frames give t =
    // 0.2, 0.4, 0.6 and 0.8.
    for (int f = 0; f < kChangeFrames; ++f)
        change.push_back(profile.Frame(at(float(f + 1) / float(kChangeFrames + 1)), kChangeWait));
    profile.AddRow(kChange, change, 1);
    profile.AddRow(kSecondState, {profile.Frame(at(1), kHeld)});
    return profile.GetProfile();
}

void Door(SDPropDrawing& d, const Ground& g, float t)
{
    // A door in a wall that faces south; it swings in, round its left post.
    Slab(d.mArt, {g(-10, 0, 0), g(10, 0, 0), g(10, 0, 30), g(-10, 0, 30)}, kHole);
    // The swing stops at 81 degrees, not 90. The open leaf then still reaches about 3 across the
    // doorway and shows as a narrow face instead of a bare line. At t = 0 it covers the dark
    // opening exactly.
    const float a = t * kPi / 2 * 0.9f;
    const float reach = 20 * std::cos(a), depth = 20 * std::sin(a);
    Slab(d.mArt, {g(-10, 0, 0), g(-10 + reach, depth, 0), g(-10 + reach, depth, 30), g(-10, 0, 30)}, kWood);
    for (const float z : {8.0f, 22.0f})
        d.mArt.Line(g(-10, 0, z), g(-10 + reach, depth, z), 1.2f, kIron);
}

void Gate(SDPropDrawing& d, const Ground& g, float t)
{
    // A wooden gate of two leaves across a gateway a hundred pixels wide, drawn at the map's own scale
    // like the blocks painted on the ground: shut, it is a plank wall with its top; it opens by swinging
    // both leaves back round their posts. The foot is the middle of the gateway's front edge.
    constexpr float kHalfWidth = 50, kDepth = 20, kHeight = 40;
    // Unlike Ground, this doesn't go through SDGroundPoint: y counts in whole map pixels and grows
    // down the picture, so north is negative here, and z is taken straight off.
    const auto at = [&g](float x, float y, float z) {
        return SDPoint{float(g.miFootX) + x, float(g.miFootY) + y - z};
    };
    // Patch passes exactly 0 for the first state, so the shut gate is drawn only there; the first
    // frame of the change, at t = 0.2, already has the two leaves.
    if (t <= 0) {
        Slab(d.mArt,
             {at(-kHalfWidth, 0, 0), at(kHalfWidth, 0, 0), at(kHalfWidth, 0, kHeight),
              at(-kHalfWidth, 0, kHeight)},
             kWood);
        Slab(d.mArt,
             {at(-kHalfWidth, -kDepth, kHeight), at(kHalfWidth, -kDepth, kHeight), at(kHalfWidth, 0, kHeight),
              at(-kHalfWidth, 0, kHeight)},
             kWoodLight);
        // Starts and stops one plank short of the ends, where the slab's own outline already draws
        // the edge: lines at -40 to 40.
        for (float x = -kHalfWidth + 10; x < kHalfWidth; x += 10)
            d.mArt.Line(at(x, 0, 1), at(x, 0, kHeight - 1), 1, kWoodDark);
        for (const float z : {8.0f, 32.0f})
            d.mArt.Line(at(-kHalfWidth, 0, z), at(kHalfWidth, 0, z), 1.4f, kIron);
        return;
    }
    const float a = t * kPi / 2 * 0.9f;
    for (const float side : {-1.0f, 1.0f}) {
        const float hinge = side * kHalfWidth;
        // Both leaves come from one formula, mirrored by side. For the left one, fully open at 81
        // degrees, the hinge is at -50 and the end at about -42, 59 north of the front edge. With
        // the height of 40 its top corner lies some 99 pixels above the foot, so the canvas needs
        // that much room there.
        const float endX = hinge - side * kHalfWidth * std::cos(a);
        const float endY = -kDepth / 2 - kHalfWidth * std::sin(a);
        Slab(d.mArt,
             {at(hinge, -kDepth / 2, 0), at(endX, endY, 0), at(endX, endY, kHeight),
              at(hinge, -kDepth / 2, kHeight)},
             kWood);
        for (const float z : {8.0f, 32.0f})
            d.mArt.Line(at(hinge, -kDepth / 2, z), at(endX, endY, z), 1.2f, kIron);
        Outlined(d.mArt, {at(hinge, -kDepth / 2, 0), at(hinge, -kDepth / 2, kHeight + 4)}, 2.4f, kWoodDark);
    }
}

void Bridge(SDPropDrawing& d, const Ground& g, float t)
{
    // A plank bridge that is let down over a gap, hinged at its north end.
    const float a = (1 - t) * kPi / 2;
    const float reach = 30 * std::cos(a), rise = 30 * std::sin(a);
    Slab(d.mArt, {g(-10, 15, 0), g(10, 15, 0), g(10, 15 - reach, rise), g(-10, 15 - reach, rise)},
         kWoodLight);
    for (int i = 1; i < 5; ++i) {
        const float k = float(i) / 5;
        d.mArt.Line(g(-10, 15 - reach * k, rise * k), g(10, 15 - reach * k, rise * k), 1, kWoodDark);
    }
    // The far edge of the shadow is pushed east and south by 0.3 of the rise, and meets the
    // planks' own edge once the bridge is down.
    d.mShadow.FillPolygon({g(-10, 15, 0), g(10, 15, 0), g(10 + rise * 0.3f, 15 - reach - rise * 0.3f, 0),
                           g(-10 + rise * 0.3f, 15 - reach - rise * 0.3f, 0)},
                          kShadowInk);
}

void Trap(SDPropDrawing& d, const Ground& g, float t)
{
    // A pit under a cover of branches that gives way.
    d.mArt.FillEllipse(g(0, 0, 0), 14, 14 * SDFigure::kGroundScale, kHole.WithAlpha(t));
    const float fall = t * 6;
    // Seven angles over half a turn are enough, as each branch crosses the middle to the other
    // side. As t grows the branches shrink to 0.3 of their length, and the term with the cosine
    // drops their ends by different amounts so that they fall askew.
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * kPi / 7;
        const float k = 1 - t * 0.7f;
        Outlined(d.mArt,
                 {g(-13 * std::cos(a) * k, -13 * std::sin(a) * k, -fall * (1 - std::cos(a))),
                  g(13 * std::cos(a) * k, 13 * std::sin(a) * k, -fall)},
                 1.2f, kWood);
    }
    // The leaves fade as the cover goes and are skipped at t = 1, where they would be fully
    // transparent. Their places come from i alone, so they lie still from frame to frame.
    if (t < 0.99f)
        for (int i = 0; i < 6; ++i)
            d.mArt.FillCircle(g(float(i * 5 - 12), float((i * 7) % 9 - 4), 0), 2, kForest.WithAlpha(1 - t));
}

// The targets: at rest, set off (its last frame held) and back to rest.
SDScriptProfile Target(SDSpriteBank& bank, const SDLevelSprite& sprite, int width, int height,
                       const std::function<void(SDPropDrawing&, const Ground&, float)>& draw)
{
    const int footX = sprite.mslFootX, footY = sprite.mslFootY;
    SDPropProfile profile(bank, sprite.mpProfile, width, height, footX, footY);
    const Ground g{footX, footY};
    // Unlike the helper in Patch, this returns a finished frame, with the same wait for the
    // resting frame as for the moving ones.
    const auto at = [&](float t) {
        SDPropDrawing d = profile.NewDrawing();
        draw(d, g, t);
        return profile.Frame(d, kChangeWait);
    };
    std::vector<SDScriptFrame> forth, back;
    // The bound is inclusive: setting off takes t = 0, 0.25, 0.5, 0.75, 1 and the way back the
    // same values reversed. The back row therefore starts on the drawing that the set-off row
    // ended with, and ends on the resting one.
    for (int f = 0; f <= kChangeFrames; ++f) {
        forth.push_back(at(float(f) / kChangeFrames));
        back.push_back(at(1 - float(f) / kChangeFrames));
    }
    profile.AddRow(kAtRest, {at(0)});
    profile.AddRow(kSetOff, forth, 1);
    profile.AddRow(kBack, back, 1);
    return profile.GetProfile();
}

void LeverDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    d.mShadow.FillEllipse(g(3, -2, 0), 8, 3, kShadowInk);
    Slab(d.mArt, {g(-6, 0, 0), g(6, 0, 0), g(6, 0, 6), g(-6, 0, 6)}, kStoneDark);
    // The angle from upright, in radians: -0.6 leans west at rest, 0 is upright at half way, 0.6
    // leans east once set off.
    const float a = (-0.6f + 1.2f * t);
    Outlined(d.mArt, {g(0, 0, 4), g(16 * std::sin(a), 0, 4 + 16 * std::cos(a))}, 2, kIron);
    d.mArt.FillCircle(g(16 * std::sin(a), 0, 4 + 16 * std::cos(a)), 2.4f, kRed);
}

void BellDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    d.mShadow.Line(g(-8, 0, 0), g(8, 0, 0), 3, kShadowInk);
    for (const float x : {-8.0f, 8.0f})
        Outlined(d.mArt, {g(x, 0, 0), g(x, 0, 30)}, 2, kWoodDark);
    Outlined(d.mArt, {g(-9, 0, 30), g(9, 0, 30)}, 2, kWoodDark);
    // One full swing that is upright again at both ends. In Target's five frames the angle is 0,
    // 0.5, 0, -0.5 and 0, so the bell's held last frame looks like its rest.
    const float swing = std::sin(t * 2 * kPi) * 0.5f;
    const SDPoint top = g(0, 0, 29);
    const SDPoint mouth = g(10 * std::sin(swing), 0, 29 - 12 * std::cos(swing));
    d.mArt.FillPolygon(
        {{top.x - 2, top.y}, {top.x + 2, top.y}, {mouth.x + 5, mouth.y}, {mouth.x - 5, mouth.y}}, kBrass);
    d.mArt.Line({mouth.x - 5, mouth.y}, {mouth.x + 5, mouth.y}, 1.2f, kGoldDark);
}

void ChestDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    d.mShadow.FillEllipse(g(3, -2, 0), 12, 5, kShadowInk);
    Slab(d.mArt, {g(-10, -5, 0), g(10, -5, 0), g(10, -5, 10), g(-10, -5, 10)}, kWood);
    // The dark inside is drawn before the lid, which at t = 0 lies exactly over it and hides it.
    Slab(d.mArt, {g(-10, -5, 10), g(10, -5, 10), g(10, 5, 10), g(-10, 5, 10)}, kHole);
    // The lid turns about the back edge at y = 5 through 99 degrees, so when open it leans a
    // little past upright.
    const float a = t * kPi * 0.55f;
    Slab(d.mArt,
         {g(-10, 5, 10), g(10, 5, 10), g(10, 5 - 10 * std::cos(a), 10 + 10 * std::sin(a)),
          g(-10, 5 - 10 * std::cos(a), 10 + 10 * std::sin(a))},
         kWoodLight);
    d.mArt.FillCircle(g(0, -5, 7), 1.5f, kGold);
    // At exactly half way the gold isn't shown yet; it appears in the frames for 0.75 and 1, and
    // goes again as the lid comes back.
    if (t > 0.5f)
        d.mArt.FillCircle(g(-3, 0, 10), 2, kGold);
}

void DummyDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    // Three half waves, so the shake is nil at both ends. The frames get about 0, 1.4, -2, 1.4 and
    // 0; the post takes only 0.3 of it and its foot none, so the dummy rocks on a fixed base.
    const float shake = std::sin(t * 3 * kPi) * 2;
    d.mShadow.FillEllipse(g(4, -3, 0), 7, 3, kShadowInk);
    Outlined(d.mArt, {g(0, 0, 0), g(shake * 0.3f, 0, 34)}, 2, kWoodDark);
    Outlined(d.mArt, {g(-10 + shake, 0, 26), g(10 + shake, 0, 26)}, 2, kWoodDark);
    d.mArt.FillEllipse(g(shake, 0, 20), 6, 9, kStraw);
    d.mArt.FillCircle(g(shake, 0, 33), 4, kStraw);
    d.mArt.FillCircle(g(shake, 0, 20), 2.5f, kRed);
}

void WoundedDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    // A man lying hurt who sits up when he is tended.
    const float a = t * kPi / 3;
    d.mShadow.FillEllipse(g(0, 0, 0), 14, 4, kShadowInk);
    Outlined(d.mArt, {g(-12, 0, 2), g(0, 0, 2)}, 4.5f, kBreeches);
    // The hips stay at the origin and the trunk, 14 long, lifts through 60 degrees: the neck goes
    // from (14, 2) to about (7, 14) in x and height. The head is set from the neck in canvas
    // pixels, so it follows.
    const SDPoint neck = g(0 + 14 * std::cos(a), 0, 2 + 14 * std::sin(a));
    Outlined(d.mArt, {g(0, 0, 2), neck}, 7, kParchmentDark);
    d.mArt.FillCircle({neck.x + 3, neck.y - 2}, 3.6f, kSkin);
    d.mArt.Line(g(2, 0, 3), g(6, 0, 4), 2.5f, kWhite);
}

void AlmsBowlDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    d.mShadow.FillEllipse(g(2, -1, 0), 7, 3, kShadowInk);
    d.mArt.FillEllipse(g(0, 0, 2), 7, 3.5f, kWood);
    d.mArt.FillEllipse(g(0, 0, 3.5f), 5.5f, 2.4f, kHole);
    // The cast rounds down, so Target's steps of a quarter put 0, 1, 2, 3 and 4 coins in the bowl.
    // With another kChangeFrames the coins would no longer come one a frame.
    for (int i = 0; i < int(t * 4); ++i)
        d.mArt.FillEllipse(g(float(i) * 2 - 3, float(i % 2), 3.8f), 1.6f, 0.9f, kGold);
}

void BarrelDrawing(SDPropDrawing& d, const Ground& g, float t)
{
    // Rocks once each way and stands straight at both ends. At t = 0.25 the top is 3 to the east,
    // while the base stays put.
    const float tip = std::sin(t * 2 * kPi) * 0.15f;
    d.mShadow.FillEllipse(g(4, -3, 0), 9, 4, kShadowInk);
    const SDPoint base = g(0, 0, 0), top = g(20 * tip, 0, 20);
    d.mArt.FillPolygon({{base.x - 8, base.y}, {base.x + 8, base.y}, {top.x + 8, top.y}, {top.x - 8, top.y}},
                       kWood);
    // Each hoop is shifted by its share of the lean, so it stays on the staves when the barrel
    // tips.
    for (const float k : {0.2f, 0.8f})
        d.mArt.Line({base.x - 8 + (top.x - base.x) * k, base.y + (top.y - base.y) * k},
                    {base.x + 8 + (top.x - base.x) * k, base.y + (top.y - base.y) * k}, 1.4f, kIron);
    d.mArt.FillEllipse(top, 8, 3.4f, kWoodLight);
}

// The cart's parts, turned to each of the sixteen facings.
SDScriptProfile Wagon(SDSpriteBank& bank)
{
    constexpr int kSize = 96, kFootX = SDLevelSprites::kWagon.mslFootX,
                  kFootY = SDLevelSprites::kWagon.mslFootY;
    SDPropProfile profile(bank, SDLevelSprites::kWagon.mpProfile, kSize, kSize, kFootX, kFootY);
    const Ground g{kFootX, kFootY};
    for (int facing = 0; facing < SDFigure::kFacings; ++facing) {
        // At facing 0 the wagon's length points north. A quarter turn, sin 1 and cos 0, sends its
        // y axis east and its left side, negative x, north.
        const float theta = float(facing) * 2 * kPi / SDFigure::kFacings;
        const float c = std::cos(theta), s = std::sin(theta);
        // From the wagon's frame (x across, y along, z up) to the map.
        const auto at = [&](float x, float y, float z) { return g(x * c + y * s, -x * s + y * c, z); };
        std::vector<SDScriptFrame> frames;
        for (int f = 0; f < kWheelFrames; ++f) {
            SDPropDrawing d = profile.NewDrawing();
            const auto wheel = [&](float x, float y) {
                const SDPoint centre = at(x, y, 6);
                // A wheel is round when seen from the side and narrows with |s| as the wagon turns
                // north or south. The lower limits keep a thin wheel visible edge on, where the
                // width would fall to nothing.
                d.mArt.FillEllipse(centre, std::max(1.5f, 6 * std::fabs(s)) + 0.5f, 5.5f, kWoodDark);
                d.mArt.FillEllipse(centre, std::max(1.0f, 5 * std::fabs(s)), 4.5f, kWood);
                // The two frames put the spoke level and at 45 degrees, and its sideways part is
                // narrowed like the wheel.
                const float spoke = float(f) * kPi / 4;
                d.mArt.Line({centre.x - std::cos(spoke) * 4 * std::fabs(s), centre.y - std::sin(spoke) * 4},
                            {centre.x + std::cos(spoke) * 4 * std::fabs(s), centre.y + std::sin(spoke) * 4},
                            0.8f, kWoodDark);
            };
            d.mShadow.FillPolygon({at(-9, -16, 0), at(9, -16, 0), at(9, 16, 0), at(-9, 16, 0)}, kShadowInk);
            // The wheels on the far side first, then the bed, then the near ones.
            const bool leftFar = s > 0;   // the wagon's left side lies north of its right
            for (const float y : {-10.0f, 10.0f})
                wheel(leftFar ? -9.5f : 9.5f, y);
            Slab(d.mArt, {at(-9, -16, 8), at(9, -16, 8), at(9, 16, 8), at(-9, 16, 8)}, kWood);
            Slab(d.mArt, {at(-9, -16, 14), at(9, -16, 14), at(9, 16, 14), at(-9, 16, 14)}, kWoodLight);
            d.mArt.FillEllipse(at(-3, -6, 17), 5, 3.5f, kParchmentDark);
            d.mArt.FillEllipse(at(3, 4, 17), 5, 3.5f, kParchmentDark.Shade(0.85f));
            Outlined(d.mArt, {at(-4, 16, 10), at(-4, 28, 10)}, 1.2f, kWoodDark);
            Outlined(d.mArt, {at(4, 16, 10), at(4, 28, 10)}, 1.2f, kWoodDark);
            for (const float y : {-10.0f, 10.0f})
                wheel(leftFar ? 9.5f : -9.5f, y);
            frames.push_back(profile.Frame(d, kPartWait));
        }
        // The rows of all facings carry the same number and are told apart by the order they are
        // added in, so the loop has to run through the facings in turn.
        profile.AddRow(kAtRest, frames, 1);
    }
    return profile.GetProfile();
}

SDScriptProfile CartHorse(SDSpriteBank& bank)
{
    constexpr SDColour kHarness = SDColour::FromBytes(96, 60, 32);
    // SDFigure paints the horse on its own canvas round its own foot point. If the sprite's
    // declared foot differed, the horse would stand off its place, so a change to either stops the
    // build.
    static_assert(SDLevelSprites::kCartHorse.mslFootX == SDFigure::kFootX &&
                  SDLevelSprites::kCartHorse.mslFootY == SDFigure::kFootY);
    SDPropProfile profile(bank, SDLevelSprites::kCartHorse.mpProfile, SDFigure::kCanvasSize,
                          SDFigure::kCanvasSize, SDFigure::kFootX, SDFigure::kFootY);
    for (int facing = 0; facing < SDFigure::kFacings; ++facing) {
        std::vector<SDScriptFrame> frames;
        for (int f = 0; f < kHorseFrames; ++f) {
            // Picks evenly spaced samples of one walk. f stops short of kHorseFrames, so the pose
            // that closes the cycle isn't shown twice when the row repeats.
            const ZEPictureSixteen horse = SDFigure::PaintHorse(
                SDPoseAt(SDPoseKind::Walk, f * SDSamplesOf(SDPoseKind::Walk) / kHorseFrames), facing,
                kHarness);
            frames.push_back(profile.Frame(horse, kPartWait));
        }
        profile.AddRow(kAtRest, frames, 1);
    }
    return profile.GetProfile();
}

}   // namespace

// Holds the same sprites in the same order as the writes in SDWriteLevelAnimations. Nothing ties
// the two lists together, so a new sprite has to be added to both.
std::vector<SDLevelSprite> SDAllLevelSprites()
{
    using namespace SDLevelSprites;
    return {kFire, kRipples, kBanner, kDoor,    kGate,     kBridge, kTrap,  kLever,
            kBell, kChest,   kDummy,  kWounded, kAlmsBowl, kBarrel, kWagon, kCartHorse};
}

// Returns true only if every script was written; a failure doesn't stop the ones after it. The
// sheet may be null, the bank is required.
bool SDWriteLevelAnimations(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet)
{
    using namespace SDLevelSprites;
    bool written = true;
    const auto write = [&](const SDLevelSprite& sprite, const SDScriptProfile& profile) {
        WriteProfile(data, sprite, profile, bank, sheet, written);
    };
    write(kFire, Fire(bank));
    write(kRipples, Ripples(bank));
    write(kBanner, Banner(bank));
    // The two numbers are the canvas width and height in pixels, and must leave room for the
    // painter's widest and tallest t, not only for its state at rest.
    write(kDoor, Patch(bank, kDoor, 40, 48, Door));
    write(kGate, Patch(bank, kGate, 112, 110, Gate));
    write(kBridge, Patch(bank, kBridge, 64, 64, Bridge));
    write(kTrap, Patch(bank, kTrap, 48, 32, Trap));
    write(kLever, Target(bank, kLever, 48, 48, LeverDrawing));
    write(kBell, Target(bank, kBell, 48, 56, BellDrawing));
    write(kChest, Target(bank, kChest, 48, 48, ChestDrawing));
    write(kDummy, Target(bank, kDummy, 48, 56, DummyDrawing));
    write(kWounded, Target(bank, kWounded, 56, 40, WoundedDrawing));
    write(kAlmsBowl, Target(bank, kAlmsBowl, 32, 24, AlmsBowlDrawing));
    write(kBarrel, Target(bank, kBarrel, 48, 48, BarrelDrawing));
    write(kWagon, Wagon(bank));
    write(kCartHorse, CartHorse(bank));
    return written;
}
