// The jumps of three test levels, made from numbers here because their level files were drawn before
// the files could hold jumps. Their pairs have no jump gate: routes never cross them.
#include "game/map/OWFastFindGrid.h"

#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <strings.h>
#include <vector>

namespace {

// One side of a pair: the line, the zone it is jumped from, and where the line lies.
struct HardcodedSide
{
    ZEGeoPoint2D mFrom;
    ZEGeoPoint2D mTo;
    float mfHeight = 0.0f;   // at both ends
    std::array<ZEGeoPoint2D, 4> mZone;
    uint16_t muwArea = 0;   // its sector-table entry
    uint16_t muwLayer = 0;
};

struct HardcodedPair
{
    HardcodedSide mFirst;
    HardcodedSide mSecond;
};

struct HardcodedLevel
{
    const char* mpName;
    std::vector<uint16_t> mAreas;   // entries that must be motion areas
    std::vector<HardcodedPair> mPairs;
    std::vector<uint16_t> mRestrictedAreas;
    bool mbReinforcementDoor = false;
};

// The demo's roof reached from the yard.
constexpr uint16_t kDemoYard = 0;
constexpr uint16_t kDemoRoof = 36;
constexpr uint16_t kDemoShed = 37;
constexpr float kDemoRoofHeight = 62.0f;
// Where the demo's reinforcements come from, below the middle of the map's bottom edge.
constexpr float kDemoReinforcementBeyond = 70.0f;
constexpr float kDemoReinforcementInside = 100.0f;

constexpr uint16_t kTableFloor = 0;
constexpr uint16_t kTableNear = 40;
constexpr uint16_t kTableFar = 41;
constexpr float kTableHeight = 35.0f;

constexpr uint16_t kTestGround = 0;
constexpr uint16_t kTestWall = 6;
constexpr uint16_t kTestTower = 7;
constexpr float kTestWallHeight = 127.0f;
constexpr float kTestTowerHeight = 142.0f;

constexpr uint16_t kGround = 0;
constexpr uint16_t kUpper = 1;

HardcodedSide Side(ZEGeoPoint2D from, ZEGeoPoint2D to, float height, std::array<ZEGeoPoint2D, 4> zone,
                   uint16_t area, uint16_t layer)
{
    return {from, to, height, zone, area, layer};
}

ZEGeoPoint2D Moved(ZEGeoPoint2D point, std::initializer_list<ZEGeoVector2D> steps)
{
    for (const ZEGeoVector2D& step : steps)
        point += step;
    return point;
}

// A table top: its edge line up on the table and the matching line on the floor in front of it, with a
// strip of zone behind each line.
HardcodedPair TablePair(ZEGeoPoint2D base, uint16_t table)
{
    const ZEGeoVector2D back(10.0f, -17.0f);
    const ZEGeoVector2D along(17.0f, 10.0f);
    const ZEGeoVector2D down(0.0f, 35.0f);
    const ZEGeoPoint2D top = base;
    const ZEGeoPoint2D floor = Moved(base, {down});
    return {Side(top, Moved(top, {along}), kTableHeight,
                 {top, Moved(top, {along}), Moved(top, {along, back}), Moved(top, {back})}, table, kUpper),
            Side(floor, Moved(floor, {along}), 0.0f,
                 {floor, Moved(floor, {along}), Moved(floor, {along, -back}), Moved(floor, {-back})},
                 kTableFloor, kGround)};
}

std::vector<HardcodedLevel> Levels()
{
    return {
        {"DEMOLEVEL",
         {kDemoYard, kDemoRoof, kDemoShed},
         {{Side({307, 623}, {379, 570}, kDemoRoofHeight, {{{283, 619}, {367, 558}, {392, 568}, {306, 630}}},
                kDemoRoof, kUpper),
           Side({398, 646}, {322, 693}, 0.0f, {{{307, 695}, {402, 638}, {422, 648}, {337, 707}}}, kDemoYard,
                kGround)},
          {Side({707, 623}, {779, 570}, kDemoRoofHeight, {{{683, 619}, {767, 558}, {792, 568}, {706, 630}}},
                kDemoShed, kUpper),
           Side({798, 646}, {722, 693}, 0.0f, {{{707, 695}, {802, 638}, {822, 648}, {737, 707}}}, kDemoYard,
                kGround)}},
         {},
         true},
        {"TABLEDANCE",
         {kTableFloor, kTableNear, kTableFar},
         {TablePair({591, 565}, kTableNear), TablePair({683, 584}, kTableNear),
          TablePair({527, 655}, kTableFar), TablePair({621, 672}, kTableFar)},
         {},
         false},
        {"TESTLEVEL",
         {kTestGround, kTestWall, kTestTower},
         {{Side({200, 300}, {280, 300}, kTestWallHeight, {{{200, 300}, {280, 300}, {280, 280}, {200, 280}}},
                kTestWall, kUpper),
           Side({200, 340}, {280, 340}, 0.0f, {{{200, 340}, {280, 340}, {280, 360}, {200, 360}}}, kTestGround,
                kGround)},
          {Side({300, 200}, {300, 260}, kTestWallHeight, {{{300, 200}, {300, 260}, {280, 260}, {280, 200}}},
                kTestWall, kUpper),
           Side({330, 200}, {330, 260}, kTestTowerHeight, {{{330, 200}, {330, 260}, {350, 260}, {350, 200}}},
                kTestTower, kUpper)}},
         {kTestWall, kTestTower},
         false},
    };
}

OWSectorMotionArea* AreaOf(const OWFastFindGrid& grid, uint16_t serial)
{
    return static_cast<OWSectorMotionArea*>(grid.GetSectorBySerial(serial));
}

void AddPair(OWFastFindGrid& grid, const HardcodedPair& pair)
{
    std::array<OWLineJump*, 2> lines{};
    std::array<OWSectorJump*, 2> zones{};
    const std::array<const HardcodedSide*, 2> sides{&pair.mFirst, &pair.mSecond};
    for (size_t i = 0; i < 2; ++i) {
        const HardcodedSide& side = *sides[i];
        lines[i] = new OWLineJump(side.mFrom, side.mTo);
        lines[i]->mfHeightFirst = lines[i]->mfHeightSecond = side.mfHeight;
        zones[i] = new OWSectorJump;
        for (const ZEGeoPoint2D& corner : side.mZone) {
            zones[i]->AddLast(corner);
            zones[i]->mboxBounds.Expand(corner);
        }
        zones[i]->UpdateSpeciesOfPolygon();
        zones[i]->muwLayer = side.muwLayer;
    }
    for (size_t i = 0; i < 2; ++i) {
        const HardcodedSide& side = *sides[i];
        OWLineJump* line = lines[i];
        line->mpPartner = lines[1 - i];
        line->mpJumpZone = zones[i];
        line->mpSector = AreaOf(grid, side.muwArea);
        line->muwLayer = side.muwLayer;
        zones[i]->AddJumpLine(line);
        AreaOf(grid, side.muwArea)->AddJumpLine(line);
        // A zone leads to the area of the line across the gap.
        zones[i]->mpMotionArea = AreaOf(grid, sides[1 - i]->muwArea);
    }
    for (size_t i = 0; i < 2; ++i)
        zones[i]->InitializeJumpHeights();
    for (size_t i = 0; i < 2; ++i)
        grid.AddSector(zones[i], zones[i]->GetLayer(), true);
    for (size_t i = 0; i < 2; ++i)
        grid.AddLine(lines[i], lines[i]->muwLayer, true);
}

void AddHardcodedReinforcementDoor(OWFastFindGrid& grid, uint16_t inside)
{
    const float middle = OWFastFindGrid::kBlockSize / 2.0f * grid.muwWidth;
    const float bottom = OWFastFindGrid::kBlockSize * grid.muwHeight;
    auto* door = new OWDoor;
    door->mDoorType = OWdoorType::Reinforcement;
    door->mActions.fill(OWanimation::Walk);
    door->mpAreaA = grid.mpDefaultMotionArea;
    door->muwLayerA = grid.muwLayerCount;
    door->mPointA = {middle, bottom + kDemoReinforcementBeyond};
    door->mDoorPoint = {middle, bottom};
    door->mpAreaB = AreaOf(grid, inside);
    door->muwLayerB = kGround;
    door->mPointB = {middle, bottom - kDemoReinforcementInside};
    grid.AddReinforcementDoor(door);
}

}   // namespace

void OWFastFindGrid::CreateHardcodedObjects(const char* levelName)
{
    if (!levelName || mbFinalized)
        return;
    for (const HardcodedLevel& level : Levels()) {
        if (strcasecmp(levelName, level.mpName) != 0)
            continue;
        // Both layers of the jumps must exist, and the areas they join. The upper one may be the grid's
        // extra layer above the last floor, which every grid has.
        if (muwLayerCount < kUpper)
            return;
        for (uint16_t serial : level.mAreas) {
            const OWSector* area = GetSectorBySerial(serial);
            if (!area || !area->IsMotionArea())
                return;
        }
        for (uint16_t serial : level.mRestrictedAreas)
            static_cast<OWSectorMotionArea*>(GetSectorBySerial(serial))->mbRestricted = true;
        for (const HardcodedPair& pair : level.mPairs)
            AddPair(*this, pair);
        if (level.mbReinforcementDoor)
            AddHardcodedReinforcementDoor(*this, kDemoYard);
        return;
    }
}
