/*
 * Turns a point into a colour by sampling noise at scaled coordinates, shaping the result into a
 * blend weight and mixing two palette colours with it. No state is kept, so a colour depends on
 * nothing but the arguments and the functions can be called in any order. AgedParchment builds on
 * Parchment and DarkWood on Wood, so a change to the base surface shows in both.
 */
#include "sampledata/art/SDMaterials.h"

#include "sampledata/art/SDPalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOctaves = 4;
// The scales are reciprocals of pixel sizes: at 1/90 the noise moves on by one unit every 90
// pixels, so a larger divisor gives broader patches.
constexpr float kParchmentScale = 1.0f / 90.0f;
constexpr float kFibreScale = 1.0f / 6.0f;
constexpr float kGrainAlong = 1.0f / 160.0f;
constexpr float kGrainAcross = 1.0f / 7.0f;
constexpr float kLeafScale = 1.0f / 26.0f;
constexpr float kStoneScale = 1.0f / 30.0f;
constexpr float kFeltScale = 1.0f / 50.0f;

}   // namespace

SDColour SDMaterials::Parchment(const SDValueNoise& noise, SDPoint p)
{
    const float blotch = noise.Fractal(p.x * kParchmentScale, p.y * kParchmentScale, kOctaves);
    const float fibre = noise.Smooth(p.x * kFibreScale, p.y * kFibreScale * 0.3f);
    SDColour colour = SDMix(SDPalette::kParchmentLight, SDPalette::kParchmentDark, blotch * 0.8f);
    return colour.Shade(0.97f + fibre * 0.05f);
}

SDColour SDMaterials::AgedParchment(const SDValueNoise& noise, SDPoint p, const SDRect& box)
{
    // Distance to the nearer side as a share of the half width: 0 on the rim, 1 in the middle.
    const float dx = std::min(p.x - box.x0, box.x1 - p.x) / (box.Width() * 0.5f);
    const float dy = std::min(p.y - box.y0, box.y1 - p.y) / (box.Height() * 0.5f);
    // Browning covers the outer quarter of each half. In a box 400 wide, a point 25 from the left
    // at mid height has dx 0.125 and edge 0.5. The clamp also holds points just outside the box,
    // which ParchmentPanel asks for, at 1.
    const float edge = std::clamp(1.0f - std::min(dx, dy) * 4.0f, 0.0f, 1.0f);
    const float wobble = noise.Smooth(p.x * 0.05f, p.y * 0.05f) * 0.4f;
    return SDMix(Parchment(noise, p), SDPalette::kParchmentEdge,
                 std::clamp(edge * edge + wobble * edge, 0.0f, 0.85f));
}

SDColour SDMaterials::Wood(const SDValueNoise& noise, SDPoint p, bool upright)
{
    const float along = upright ? p.y : p.x;
    const float across = upright ? p.x : p.y;
    const float warp = noise.Fractal(along * kGrainAlong, across * kGrainAlong * 3.0f, kOctaves) * 6.0f;
    // The sine repeats about every 14.7 pixels across the grain; the slow warp bends these bands
    // so they don't run ruler-straight.
    const float ring = 0.5f + 0.5f * std::sin((across + warp * 7.0f) * kGrainAcross * 3.0f);
    const float streak = noise.Smooth(along * 0.02f, across * 0.6f);
    const float t = std::clamp(ring * 0.55f + streak * 0.45f, 0.0f, 1.0f);
    return SDMix(SDPalette::kWoodLight, SDPalette::kWoodDark, t * 0.9f);
}

SDColour SDMaterials::DarkWood(const SDValueNoise& noise, SDPoint p, bool upright)
{
    return SDMix(Wood(noise, p, upright), SDPalette::kWoodDeep, 0.55f);
}

SDColour SDMaterials::Foliage(const SDValueNoise& noise, SDPoint p)
{
    const float clump = noise.Fractal(p.x * kLeafScale, p.y * kLeafScale, kOctaves);
    const float leaf = noise.Smooth(p.x * 0.3f, p.y * 0.3f);
    const float t = std::clamp(clump * 1.3f - 0.2f + leaf * 0.15f, 0.0f, 1.0f);
    // Squaring favours the dark end: a weight of 0.5 becomes 0.25, leaving bright leaves as sparse
    // highlights.
    return SDMix(SDPalette::kForestDeep, SDPalette::kForestLight, t * t);
}

SDColour SDMaterials::Stone(const SDValueNoise& noise, SDPoint p)
{
    const float t = noise.Fractal(p.x * kStoneScale, p.y * kStoneScale, kOctaves);
    return SDMix(SDPalette::kStoneDark, SDPalette::kStone, std::clamp(t * 1.4f - 0.2f, 0.0f, 1.0f));
}

SDColour SDMaterials::Water(const SDValueNoise& noise, SDPoint p)
{
    const float ripple = noise.Smooth(p.x * 0.02f, p.y * 0.15f);
    return SDMix(SDPalette::kWater, SDPalette::kSky, ripple * 0.4f);
}

SDColour SDMaterials::Felt(const SDValueNoise& noise, SDPoint p)
{
    const float t = noise.Fractal(p.x * kFeltScale, p.y * kFeltScale, kOctaves);
    const float fibre = noise.Cell(int32_t(p.x), int32_t(p.y));
    return SDMix(SDPalette::kForestDeep, SDPalette::kForestDark, t * 0.9f + fibre * 0.1f);
}
