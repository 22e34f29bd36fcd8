// Brackfell, the camp in the greenwood: trees all round a clearing with the gang's hut and its fire, a
// rock with a ladder to look out from, a road from edge to edge, a stream that the road fords and a bush
// to hide in.
#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDLevelShapes.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSoundSources.h"

#include <array>
#include <cmath>

namespace {

constexpr uint32_t kPaintSeed = 11;
// Trees stand on a loose lattice; a jitter keeps them from looking planted.
constexpr int kTreeSpacing = 170;
constexpr int kTreeJitter = 50;

constexpr int16_t kHutLeft = 900, kHutTop = 380, kHutRight = 1100, kHutBottom = 500, kHutHeight = 80;
constexpr int16_t kRockLeft = 300, kRockTop = 300, kRockRight = 460, kRockBottom = 420, kRockHeight = 90;
constexpr int16_t kLadderX = 380;
constexpr uint8_t kBuildingDoor = 1;
constexpr auto kLadderLift = static_cast<uint8_t>(OWliftKind::Ladder);   // the gang and the soldiers climb it
constexpr size_t kHutBlock = 0;
constexpr size_t kRockBlock = 1;

SDOutline Outline(std::initializer_list<SDOutline::Point> points)
{
    return {points};
}

// A plain hash of the cell, so that the trees stand where they stood last time.
int Jitter(int column, int row, int salt)
{
    uint32_t h = uint32_t(column) * 73856093u ^ uint32_t(row) * 19349663u ^ uint32_t(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % uint32_t(2 * kTreeJitter + 1)) - kTreeJitter;
}

// Trees keep off the road, the stream, the clearing and the bush.
bool IsClear(int x, int y)
{
    struct Keep
    {
        int left, top, right, bottom;
    };
    constexpr std::array<Keep, 6> keepOff = {{
        {0, 600, 2048, 860},     // the road
        {1400, 0, 1640, 1536},   // the stream
        {740, 280, 1300, 660},   // the clearing round the hut
        {220, 200, 540, 520},    // the rock
        {560, 980, 860, 1220},   // the bush
        {0, 0, 2048, 60},        // the top edge, where crowns would leave the map
    }};
    for (const Keep& keep : keepOff)
        if (x > keep.left && x < keep.right && y > keep.top && y < keep.bottom)
            return false;
    return x > 60 && x < 1988 && y > 160 && y < 1500;
}

}   // namespace

SDLevel SDSampleMaps::Brackfell()
{
    SDLevel level("Brackfell", kBrackfellId, kWidth, kHeight);
    level.mbForest = true;
    level.mGroundMaterial = SDMaterial::Grass;
    level.mGroundLook = SDGroundLook::Grass;
    level.mulPaintSeed = kPaintSeed;

    level.AddGround({Outline({{1470, 0},
                              {1530, 0},
                              {1562, 400},
                              {1526, 800},
                              {1574, 1200},
                              {1546, 1536},
                              {1484, 1536},
                              {1512, 1200},
                              {1462, 800},
                              {1500, 400}}),
                     SDMaterial::Water, SDGroundLook::Water});
    level.AddGround({Outline({{0, 690},
                              {500, 664},
                              {1000, 716},
                              {1500, 690},
                              {2048, 728},
                              {2048, 800},
                              {1500, 762},
                              {1000, 790},
                              {500, 736},
                              {0, 764}}),
                     SDMaterial::Ground, SDGroundLook::Road});
    level.AddGround({SDLevelShapes::Octagon(700, 1100, 100), SDMaterial::Bush, SDGroundLook::Bush});
    level.AddGround({SDOutline::Box(880, 520, 1120, 580), SDMaterial::Leaves, SDGroundLook::Leaves});

    level.AddBlock({SDOutline::Box(kHutLeft, kHutTop, kHutRight, kHutBottom), kHutHeight,
                    SDBlockLook::TimberHut, SDMaterial::Wood});
    SDBlock rock{SDOutline::Box(kRockLeft, kRockTop, kRockRight, kRockBottom), kRockHeight, SDBlockLook::Rock,
                 SDMaterial::Stone};
    rock.mbWalkableTop = true;
    level.AddBlock(rock);
    level.AddFire(kBrackfellFire.x, kBrackfellFire.y);
    level.mAnimations.push_back(
        SDMapAnimation::Standing(SDLevelSprites::kFire, kBrackfellFire.x, kBrackfellFire.y,
                                 SDLevelShapes::Octagon(kBrackfellFire.x, kBrackfellFire.y, 22)));

    for (int row = 0; row * kTreeSpacing < kHeight; ++row)
        for (int column = 0; column * kTreeSpacing < kWidth; ++column) {
            const int x = column * kTreeSpacing + kTreeSpacing / 2 + Jitter(column, row, 1);
            const int y = row * kTreeSpacing + kTreeSpacing / 2 + Jitter(column, row, 2);
            if (!IsClear(x, y))
                continue;
            SDTree tree;
            tree.x = static_cast<int16_t>(x);
            tree.y = static_cast<int16_t>(y);
            tree.mwCrown = static_cast<int16_t>(48 + Jitter(column, row, 3) / 5);
            tree.mwHeight = static_cast<int16_t>(78 + Jitter(column, row, 4) / 4);
            level.AddTree(tree);
        }

    level.Derive();
    level.AddBuilding(kHutBlock, kBrackfellHutDoor.x, 0, kBuildingDoor);
    level.AddLiftUp(kRockBlock, kLadderX, 0, kLadderLift);

    SDSoundSource fire;
    fire.mulSample = SDLevelSamples::kFire;
    fire.mPoints = {kBrackfellFire};
    fire.muwNear = 60;
    fire.muwFar = 300;
    SDSoundSource stream;
    stream.mulSample = SDLevelSamples::kStream;
    stream.mPoints = {{1500, 0}, {1531, 400}, {1494, 800}, {1543, 1200}, {1515, 1536}};
    stream.muwNear = 40;
    stream.muwFar = 360;
    stream.muwNearVolume = 80;
    SDSoundSource birds;
    birds.mulSample = SDLevelSamples::kBirds;
    birds.mMode = SDPlayMode::Repeat;
    birds.muwPauseMin = 100;
    birds.muwPauseMax = 400;
    birds.muwPauseSteps = 4;
    birds.mbEverywhere = true;
    level.maubSoundSources = SDSoundSourcesPayload({fire, stream, birds});
    return level;
}
