// The background picture of a level, painted from its description: the ground and its patches, the
// shadows that blocks and trees throw away from the sun in the upper left, then blocks and trees from
// the back of the map to the front, each at its height as the game's view shows it, a point (x, y, z)
// at (x, y - z).
#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDValueNoise.h"
#include "sampledata/level/SDLevel.h"
#include "sampledata/level/SDLevelShapes.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a shadow falls on the ground for each pixel of height.
constexpr float kShadowAlongX = 0.45f;
constexpr float kShadowAlongY = 0.2f;
constexpr float kShadowOpacity = 0.38f;
constexpr float kGrassScale = 1.0f / 140.0f;
constexpr int kOctaves = 4;

constexpr SDColour kGrassDark = SDColour::FromBytes(70, 104, 48);
constexpr SDColour kGrassLight = SDColour::FromBytes(124, 150, 74);
constexpr SDColour kDirt = SDColour::FromBytes(150, 122, 82);
constexpr SDColour kDirtDark = SDColour::FromBytes(112, 88, 58);
constexpr SDColour kThatch = SDColour::FromBytes(176, 146, 84);
constexpr SDColour kThatchDark = SDColour::FromBytes(122, 96, 52);
constexpr SDColour kIce = SDColour::FromBytes(196, 220, 232);
constexpr SDColour kStraw = SDColour::FromBytes(206, 178, 100);
constexpr SDColour kShadow = SDColour::FromBytes(10, 16, 8);

std::vector<SDPoint> Corners(const SDOutline& outline, float raise = 0)
{
    std::vector<SDPoint> corners;
    for (const auto& point : outline.mPoints)
        corners.push_back({float(point.x), float(point.y) - raise});
    return corners;
}

SDColour GroundColour(SDGroundLook look, const SDValueNoise& noise, SDPoint p)
{
    const float n = noise.Fractal(p.x * kGrassScale, p.y * kGrassScale, kOctaves);
    const float fine = noise.Cell(int32_t(p.x) / 2, int32_t(p.y) / 2);
    switch (look) {
    case SDGroundLook::Grass:
        return SDMix(kGrassDark, kGrassLight, std::clamp(n * 1.2f - 0.1f + fine * 0.15f, 0.0f, 1.0f));
    case SDGroundLook::Road: return SDMix(kDirtDark, kDirt, std::clamp(n + fine * 0.25f, 0.0f, 1.0f));
    case SDGroundLook::Water: return SDMaterials::Water(noise, p).Shade(0.85f + n * 0.2f);
    case SDGroundLook::Bush: return SDMaterials::Foliage(noise, p).Shade(1.1f);
    case SDGroundLook::Cobbles: {
        // Rows of stones, every other row shifted by half a stone.
        constexpr float kStone = 24.0f;
        const float row = std::floor(p.y / kStone);
        const float shifted = p.x / kStone + (int(row) % 2 ? 0.5f : 0.0f);
        const float u = shifted - std::floor(shifted);
        const float v = p.y / kStone - row;
        const float joint = std::min({u, 1 - u, v, 1 - v});
        const SDColour stone =
            SDMaterials::Stone(noise, p).Shade(0.9f + noise.Cell(int(shifted), int(row)) * 0.25f);
        return joint < 0.08f ? stone.Shade(0.6f) : stone;
    }
    case SDGroundLook::Planks: return SDMaterials::Wood(noise, p);
    case SDGroundLook::Leaves: return SDMix(kDirtDark, SDPalette::kGoldDark, n).Shade(0.8f + fine * 0.3f);
    case SDGroundLook::Ice: return SDMix(kIce, SDPalette::kSky, n);
    case SDGroundLook::Straw: return SDMix(kStraw, kThatchDark, n * 0.6f + fine * 0.2f);
    case SDGroundLook::Flagstones: {
        // Square flags in straight rows, paler than the cobbles round them.
        constexpr float kFlag = 44.0f;
        const float u = p.x / kFlag - std::floor(p.x / kFlag);
        const float v = p.y / kFlag - std::floor(p.y / kFlag);
        const float joint = std::min({u, 1 - u, v, 1 - v});
        const float tone = noise.Cell(int(std::floor(p.x / kFlag)), int(std::floor(p.y / kFlag))) * 0.12f;
        const SDColour flag = SDMix(SDMaterials::Stone(noise, p), kStraw, 0.45f).Shade(1.12f + tone);
        return joint < 0.04f ? flag.Shade(0.55f) : flag;
    }
    }
    return kGrassDark;
}

// Where the shadow of the prism falls: the footprint swept away from the sun up to its height.
void ThrowShadow(SDCanvas& shadows, const std::vector<SDPoint>& footprint, float height)
{
    constexpr int kSteps = 12;
    for (int s = 0; s <= kSteps; ++s) {
        const float t = height * float(s) / kSteps;
        std::vector<SDPoint> moved = footprint;
        for (SDPoint& p : moved) {
            p.x += t * kShadowAlongX;
            p.y += t * kShadowAlongY;
        }
        shadows.FillPolygon(moved, kShadow);
    }
}

SDColour WallColour(SDBlockLook look, const SDValueNoise& noise, SDPoint p)
{
    switch (look) {
    case SDBlockLook::Lattice: return SDMaterials::Wood(noise, p);
    case SDBlockLook::Cloth: {
        const float fold = 0.5f + 0.5f * std::sin(p.x * 0.35f);
        return SDMix(SDPalette::kParchmentLight, SDPalette::kParchmentDark, fold * 0.5f);
    }
    case SDBlockLook::TimberHut: return SDMaterials::Wood(noise, p, true);
    case SDBlockLook::Table: return SDMaterials::DarkWood(noise, p);
    case SDBlockLook::Rock: return SDMaterials::Stone(noise, p).Shade(0.9f);
    case SDBlockLook::StoneWall:
    case SDBlockLook::Rampart: {
        // Courses of dressed stone.
        constexpr float kCourse = 12.0f;
        constexpr float kLength = 26.0f;
        const float row = std::floor(p.y / kCourse);
        const float shifted = p.x / kLength + (int(row) % 2 ? 0.5f : 0.0f);
        const float u = shifted - std::floor(shifted);
        const float v = p.y / kCourse - row;
        const SDColour stone = SDMix(SDMaterials::Stone(noise, p), SDPalette::kWoodLight, 0.25f);
        return (u < 0.06f || v < 0.1f) ? stone.Shade(0.6f) : stone;
    }
    }
    return SDPalette::kStone;
}

SDColour TopColour(SDBlockLook look, const SDValueNoise& noise, SDPoint p)
{
    switch (look) {
    case SDBlockLook::Lattice: return SDMaterials::Wood(noise, p);
    case SDBlockLook::Cloth: return SDPalette::kParchmentLight;
    case SDBlockLook::TimberHut: {
        const float straw = noise.Smooth(p.x * 0.5f, p.y * 0.05f);
        return SDMix(kThatchDark, kThatch, straw);
    }
    case SDBlockLook::Table: return SDMaterials::Wood(noise, p);
    case SDBlockLook::Rock: return SDMaterials::Stone(noise, p).Shade(1.15f);
    case SDBlockLook::Rampart: return GroundColour(SDGroundLook::Cobbles, noise, p).Shade(1.1f);
    case SDBlockLook::StoneWall: return SDMaterials::Stone(noise, p).Shade(1.2f);
    }
    return SDPalette::kStone;
}

// Slats crossing on the block's front, with the ground showing between them.
void PaintLattice(SDCanvas& canvas, const SDValueNoise& noise, const SDBlock& block)
{
    constexpr float kPitch = 14;
    const SDRect box = SDCanvas::BoundsOf(Corners(block.mFootprint));
    const float top = box.y1 - block.mwHeight;
    for (float x = box.x0 - block.mwHeight; x < box.x1; x += kPitch)
        for (const float slope : {1.0f, -1.0f}) {
            const float x0 = slope > 0 ? x : x + block.mwHeight;
            const float x1 = slope > 0 ? x + block.mwHeight : x;
            // Clip each slat to the front face.
            const float from = std::max(box.x0, std::min(x0, x1));
            const float to = std::min(box.x1, std::max(x0, x1));
            if (from >= to)
                continue;
            const auto yAt = [&](float at) { return box.y1 - (at - x0) / (x1 - x0) * block.mwHeight; };
            canvas.Line({from, yAt(from)}, {to, yAt(to)}, 2.5f,
                        SDMaterials::Wood(noise, {from, top}).Shade(0.8f));
        }
    canvas.Line({box.x0, top}, {box.x1, top}, 3, SDPalette::kWoodDark);
    canvas.Line({box.x0, box.y1}, {box.x1, box.y1}, 3, SDPalette::kWoodDark);
}

void PaintBlock(SDCanvas& canvas, const SDValueNoise& noise, const SDBlock& block)
{
    if (block.mLook == SDBlockLook::Lattice)
        return PaintLattice(canvas, noise, block);
    const auto& p = block.mFootprint.mPoints;
    const size_t n = p.size();
    // The faces turned towards the viewer: edges whose outside lies down the screen. The outline runs
    // clockwise on the screen, so its outside is to the left of each edge.
    for (size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const float normalY = float(a.x - b.x);   // the left normal of (b - a), y part
        if (normalY <= 0)
            continue;
        const float normalX = float(b.y - a.y);
        const float light = 0.62f - 0.18f * normalX / std::max(1.0f, std::hypot(normalX, normalY));
        const std::vector<SDPoint> face = {{float(a.x), float(a.y) - block.mwBottom},
                                           {float(b.x), float(b.y) - block.mwBottom},
                                           {float(b.x), float(b.y) - block.mwHeight},
                                           {float(a.x), float(a.y) - block.mwHeight}};
        canvas.FillPolygonWith(face, [&](SDPoint q) {
            // Darker at the foot, where the ground's shadow gathers.
            const float depth = std::clamp((q.y - (float(a.y) - block.mwHeight)) /
                                               std::max(1.0f, float(block.mwHeight - block.mwBottom)),
                                           0.0f, 1.0f);
            return WallColour(block.mLook, noise, q).Shade(light * (1.05f - 0.25f * depth));
        });
    }
    const std::vector<SDPoint> top = Corners(block.mFootprint, block.mwHeight);
    canvas.FillPolygonWith(top, [&](SDPoint q) { return TopColour(block.mLook, noise, q); });
    if (block.mLook == SDBlockLook::TimberHut) {
        // The ridge of the thatch, along the longer side.
        const SDRect box = SDCanvas::BoundsOf(top);
        const bool across = box.Width() >= box.Height();
        const SDPoint a = across ? SDPoint{box.x0 + 6, box.Centre().y} : SDPoint{box.Centre().x, box.y0 + 6};
        const SDPoint b = across ? SDPoint{box.x1 - 6, box.Centre().y} : SDPoint{box.Centre().x, box.y1 - 6};
        canvas.Line(a, b, 5, kThatchDark);
    }
    // A dark edge round the top keeps it apart from the walls below.
    std::vector<SDPoint> ring = top;
    ring.push_back(top.front());
    canvas.Polyline(ring, 1.5f, SDPalette::kWoodDeep.WithAlpha(0.6f));
}

// A walkway: each stretch's top where it is seen, lighter where it climbs towards the viewer's eye and
// darker where it falls away, planks with their joints across it, with a parapet along both sides that ends
// in a low face at each foot.
void PaintRamp(SDCanvas& canvas, const SDValueNoise& noise, const SDRamp& ramp)
{
    constexpr float kPlank = 9;
    const bool planks = ramp.mLook == SDGroundLook::Planks;
    const auto& stops = ramp.mProfile;
    const float left = ramp.mwLeft, right = ramp.mwRight;
    const auto seen = [](const SDRamp::Stop& stop, float lift) {
        return float(stop.y - stop.mwHeight) - lift;
    };
    const auto side = [&](SDPoint q, float shade) {
        return (planks ? SDMaterials::DarkWood(noise, q) : WallColour(SDBlockLook::StoneWall, noise, q))
            .Shade(shade);
    };
    for (size_t s = 0; s + 1 < stops.size(); ++s) {
        const SDRamp::Stop& near = stops[s];
        const SDRamp::Stop& far = stops[s + 1];
        const float light = far.mwHeight > near.mwHeight   ? 1.18f
                            : far.mwHeight < near.mwHeight ? 0.62f
                                                           : 0.95f;
        canvas.FillPolygonWith(
            {{left, seen(far, 0)}, {right, seen(far, 0)}, {right, seen(near, 0)}, {left, seen(near, 0)}},
            [&](SDPoint q) { return GroundColour(ramp.mLook, noise, q).Shade(light); });
        if (!planks)
            continue;
        // The joints lie a plank apart along the ground, closer on the map where the stretch falls away.
        for (float y = float(far.y); y < float(near.y); y += kPlank) {
            const float k = (y - float(far.y)) / float(near.y - far.y);
            const float z = float(far.mwHeight) + k * float(near.mwHeight - far.mwHeight);
            canvas.Line({left, y - z}, {right, y - z}, 1, SDPalette::kWoodDeep.WithAlpha(0.55f));
        }
    }
    constexpr float kLift = SDRamp::kParapetHeight;
    for (const float x0 : {left, right - SDRamp::kParapet}) {
        const float x1 = x0 + SDRamp::kParapet;
        for (size_t s = 0; s + 1 < stops.size(); ++s)
            canvas.FillPolygonWith({{x0, seen(stops[s + 1], kLift)},
                                    {x1, seen(stops[s + 1], kLift)},
                                    {x1, seen(stops[s], kLift)},
                                    {x0, seen(stops[s], kLift)}},
                                   [&](SDPoint q) { return side(q, 1.1f); });
        // The parapet's end at the front foot faces the viewer.
        const float foot = stops.front().y;
        canvas.FillRect(SDRect{x0, foot - kLift, x1, foot}, side({x0, foot}, 0.7f));
        const float inner = x0 == left ? x1 : x0;
        canvas.Line({inner, seen(stops.back(), kLift)}, {inner, foot - kLift}, 1.5f,
                    SDPalette::kWoodDeep.WithAlpha(0.7f));
    }
}

void PaintTree(SDCanvas& canvas, const SDValueNoise& noise, const SDTree& tree)
{
    const float x = tree.x, y = tree.y;
    const float trunk = tree.mwTrunk * 0.6f;
    canvas.FillPolygonWith({{x - trunk, y},
                            {x + trunk, y},
                            {x + trunk * 0.7f, y - tree.mwHeight},
                            {x - trunk * 0.7f, y - tree.mwHeight}},
                           [&](SDPoint q) { return SDMaterials::DarkWood(noise, q, true); });
    const SDPoint crown{x, y - tree.mwHeight};
    const float r = tree.mwCrown;
    canvas.FillCircle(crown, r, SDPalette::kForestDeep);
    // Clumps of leaves, lit from the upper left.
    constexpr int kClumps = 7;
    for (int k = 0; k < kClumps; ++k) {
        const float angle = 0.9f * float(k) + noise.Cell(tree.x, k) * 0.6f;
        const float reach = r * (k == 0 ? 0.0f : 0.45f);
        const SDPoint c{crown.x + reach * std::cos(angle), crown.y + reach * std::sin(angle)};
        const float cr = r * (k == 0 ? 0.7f : 0.5f);
        canvas.Fill(
            SDRect{c.x - cr, c.y - cr, c.x + cr, c.y + cr},
            [&](SDPoint q) { return SDCoverage(SDDistanceToCircle(q, c, cr)); },
            [&](SDPoint q) {
                const float lit = std::clamp(1.0f - ((q.x - c.x) + (q.y - c.y)) / (2.4f * cr), 0.4f, 1.4f);
                return SDMaterials::Foliage(noise, q).Shade(lit * 1.25f);
            });
    }
}

// Each lift is painted as what its kind makes of it: steps that are walked up, a wall that is climbed,
// or a ladder.
void PaintLadder(SDCanvas& canvas, float x, float foot, float top, uint8_t kind)
{
    if (kind == static_cast<uint8_t>(OWliftKind::Stairs)) {
        constexpr float kStep = 10;
        for (float y = foot; y > top; y -= kStep)
            canvas.FillRect(SDRect{x - 14, y - kStep, x + 14, y},
                            SDPalette::kStone.Shade(0.8f + 0.3f * ((foot - y) / (foot - top))));
        return;
    }
    if (kind == static_cast<uint8_t>(OWliftKind::Wall)) {
        // Ivy that a climber holds on to.
        for (float y = foot; y > top; y -= 7)
            canvas.FillCircle({x + 6 * std::sin(y * 0.2f), y}, 6, SDPalette::kForest);
        return;
    }
    constexpr float kHalfWidth = 9;
    constexpr float kRung = 11;
    canvas.Line({x - kHalfWidth, foot}, {x - kHalfWidth, top - 6}, 3, SDPalette::kWoodDark);
    canvas.Line({x + kHalfWidth, foot}, {x + kHalfWidth, top - 6}, 3, SDPalette::kWoodDark);
    for (float y = foot - kRung / 2; y > top; y -= kRung)
        canvas.Line({x - kHalfWidth, y}, {x + kHalfWidth, y}, 2.5f, SDPalette::kWoodLight);
}

// The bed of embers in a fire's ring; the flames are the fire's own animation.
void PaintEmbers(SDCanvas& canvas, const SDValueNoise& noise, float x, float y)
{
    constexpr SDColour kAsh = SDColour::FromBytes(70, 60, 52);
    constexpr SDColour kEmber = SDColour::FromBytes(200, 70, 24);
    canvas.FillEllipse({x, y - 8}, 15, 8, kAsh);
    for (int k = 0; k < 7; ++k)
        canvas.FillCircle({x - 10 + 3.2f * float(k), y - 8 + (noise.Cell(k, 5) - 0.5f) * 8}, 2.2f, kEmber);
}

// Round bushes filling the patch, lit from the upper left.
void PaintBushes(SDCanvas& canvas, const SDValueNoise& noise, const SDOutline& outline)
{
    constexpr float kSpacing = 26;
    constexpr float kRadius = 20;
    const SDRect box = SDCanvas::BoundsOf(Corners(outline));
    for (float y = box.y0 + kRadius * 0.6f; y < box.y1; y += kSpacing * 0.8f)
        for (float x = box.x0 + kRadius * 0.6f; x < box.x1; x += kSpacing) {
            const float jx = (noise.Cell(int(x), int(y)) - 0.5f) * 10;
            const float jy = (noise.Cell(int(y), int(x)) - 0.5f) * 8;
            const SDPoint c{x + jx, y + jy};
            if (!SDLevelShapes::IsInside(outline, c.x, c.y))
                continue;
            canvas.Fill(
                SDRect{c.x - kRadius, c.y - kRadius, c.x + kRadius, c.y + kRadius},
                [&](SDPoint q) { return SDCoverage(SDDistanceToCircle(q, c, kRadius)); },
                [&](SDPoint q) {
                    const float lit =
                        std::clamp(1.1f - ((q.x - c.x) + (q.y - c.y)) / (2.5f * kRadius), 0.5f, 1.5f);
                    return SDMaterials::Foliage(noise, q).Shade(lit * 1.3f);
                });
        }
}

// What is drawn in front of what: the front edge of a block, the foot of a tree.
float Depth(const SDBlock& block)
{
    int16_t lowest = block.mFootprint.mPoints.front().y;
    for (const auto& point : block.mFootprint.mPoints)
        lowest = std::max(lowest, point.y);
    return lowest;
}

}   // namespace

SDCanvas SDLevel::Paint() const
{
    const SDValueNoise noise(mulPaintSeed);
    SDCanvas canvas(mwWidth, mwHeight);
    canvas.Fill(
        canvas.GetBounds(), [](SDPoint) { return 1.0f; },
        [&](SDPoint p) { return GroundColour(mGroundLook, noise, p); });
    for (const SDGroundPatch& patch : mGrounds) {
        const std::vector<SDPoint> corners = Corners(patch.mOutline);
        canvas.FillPolygonWith(corners, [&](SDPoint p) { return GroundColour(patch.mLook, noise, p); });
        if (patch.mLook == SDGroundLook::Bush)
            PaintBushes(canvas, noise, patch.mOutline);
        if (patch.mLook == SDGroundLook::Water) {
            std::vector<SDPoint> bank = corners;
            bank.push_back(corners.front());
            canvas.Polyline(bank, 4, kDirtDark.WithAlpha(0.7f));
        }
    }

    // A block that stands only in some states of the map (a gate that opens) is drawn by the patch that
    // takes it away, not on the ground, which must show what lies under it once it is gone.
    SDCanvas shadows(mwWidth, mwHeight);
    for (const SDBlock& block : mBlocks)
        if (block.mwBottom == 0 && block.mulCondition == 0)
            ThrowShadow(shadows, Corners(block.mFootprint), block.mwHeight);
    for (const SDRamp& ramp : mRamps) {
        int16_t highest = 0;
        for (const SDRamp::Stop& stop : ramp.mProfile)
            highest = std::max(highest, stop.mwHeight);
        ThrowShadow(shadows,
                    Corners(SDOutline::Box(ramp.mwLeft, ramp.mProfile.back().y, ramp.mwRight,
                                           ramp.mProfile.front().y)),
                    highest);
    }
    for (const SDTree& tree : mTrees) {
        const float h = tree.mwHeight;
        shadows.FillEllipse({tree.x + h * kShadowAlongX, tree.y + h * kShadowAlongY}, tree.mwCrown * 1.05f,
                            tree.mwCrown * 0.7f, kShadow);
        shadows.Line({float(tree.x), float(tree.y)}, {tree.x + h * kShadowAlongX, tree.y + h * kShadowAlongY},
                     tree.mwTrunk, kShadow);
    }
    canvas.Draw(shadows, 0, 0, kShadowOpacity);

    // Back to front, so that nearer things overlap farther ones.
    struct Item
    {
        float mfDepth;
        const SDBlock* mpBlock;
        const SDTree* mpTree;
        const SDRamp* mpRamp;
    };
    std::vector<Item> items;
    for (const SDBlock& block : mBlocks)
        if (block.mulCondition == 0)
            items.push_back({Depth(block), &block, nullptr, nullptr});
    for (const SDTree& tree : mTrees)
        items.push_back({float(tree.y), nullptr, &tree, nullptr});
    for (const SDRamp& ramp : mRamps)
        items.push_back({float(ramp.mProfile.front().y), nullptr, nullptr, &ramp});
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.mfDepth < b.mfDepth; });
    for (const Item& item : items) {
        if (item.mpBlock != nullptr)
            PaintBlock(canvas, noise, *item.mpBlock);
        else if (item.mpTree != nullptr)
            PaintTree(canvas, noise, *item.mpTree);
        else
            PaintRamp(canvas, noise, *item.mpRamp);
    }
    for (const SDMapPoint& doorway : mDoorways) {
        const float x = doorway.x, y = doorway.y;
        canvas.FillRoundedBoxWith(SDRect{x - 14, y - 52, x + 14, y}, 4,
                                  [&](SDPoint q) { return SDMaterials::DarkWood(noise, q, true); });
        canvas.FillCircle({x + 8, y - 26}, 2, SDPalette::kGold);
    }
    for (const SDMapPoint& hole : mHoles)
        canvas.FillEllipse({float(hole.x), float(hole.y) - 14}, 22, 14, SDPalette::kWoodDeep);
    for (const SDMapPoint& fire : mFires)
        PaintEmbers(canvas, noise, fire.x, fire.y);
    for (const Ladder& ladder : mLadders)
        PaintLadder(canvas, ladder.x, ladder.mwFoot, ladder.mwTop, ladder.mubKind);
    return canvas;
}
