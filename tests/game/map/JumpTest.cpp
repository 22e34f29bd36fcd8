/*
 * Checks how jump zones get their heights, how the grid picks between jump zones and the walkable
 * areas beneath them, which objects it creates for levels known by name, and which masks a query
 * returns. The height tests link two bare zones without a grid. The grid tests add sectors or
 * masks and call Finalize before they ask what lies at a point or hides a box. Serials follow the
 * order of the AddZone calls, so that order is part of the set-up.
 */
#include "OWFastFindGridFixture.h"

#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWMask.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"

#include <array>

namespace {

const OWsectorTypes kArea = OWsectorTypes::FromBits(0x43);

// One jump pair between two zones: the first end heights of the two lines, and the restrict flags.
struct Pair
{
    // The zones and lines point at each other inside one object, so a copied or moved Pair would
    // still refer to the members of the first. Build it in place.
    OWSectorJump mUpper;
    OWSectorJump mLower;
    OWLineJump mHigh{{0, 0}, {10, 0}};
    OWLineJump mLow{{0, 40}, {10, 40}};

    Pair(float high, float low, bool upperRestricted, bool lowerRestricted)
    {
        mHigh.mfHeightFirst = high;
        mLow.mfHeightFirst = low;
        mHigh.mfHeightSecond = 1000.0f;   // never read
        mHigh.mpPartner = &mLow;
        mLow.mpPartner = &mHigh;
        mHigh.mpJumpZone = &mUpper;
        mLow.mpJumpZone = &mLower;
        mUpper.mbRestrict = upperRestricted;
        mLower.mbRestrict = lowerRestricted;
        mUpper.AddJumpLine(&mHigh);
        mLower.AddJumpLine(&mLow);
        // Both lines are linked and have their heights before either zone computes, because the
        // result for a line needs the height of the line across.
        mUpper.InitializeJumpHeights();
        mLower.InitializeJumpHeights();
    }
};

}   // namespace

// A jump's height is the partner's first height minus the line's own, so a fall is negative. The
// line is steep when it falls by more than 40 and at least one of the two zones is restricted: 50
// - 100 = -50 with one restricted zone is steep, 50 - 90 = -40 with both restricted is not.
TEST(JumpZone, HeightsComeFromTheFirstEndsAndDropsPastFortyAreSteepWhenRestricted)
{
    const struct
    {
        const char* what;
        float high, low;
        bool upperRestricted, lowerRestricted;
        bool steep;
    } cases[] = {
        {"a drop of 50, unrestricted", 100, 50, false, false, false},
        {"a drop of 50 from a restricted zone", 100, 50, true, false, true},
        {"a drop of 50 onto a restricted zone", 100, 50, false, true, true},
        {"a drop of exactly 40", 90, 50, true, true, false},
    };
    for (const auto& c : cases) {
        Pair pair(c.high, c.low, c.upperRestricted, c.lowerRestricted);
        EXPECT_FLOAT_EQ(pair.mUpper.GetJumpHeight(&pair.mHigh), c.low - c.high) << c.what;
        EXPECT_FLOAT_EQ(pair.mLower.GetJumpHeight(&pair.mLow), c.high - c.low) << c.what;
        EXPECT_EQ(pair.mHigh.mbSteep, c.steep) << c.what;
        EXPECT_FALSE(pair.mLow.mbSteep) << c.what << ": climbing is never steep";
        // A line the zone does not hold gives 0, the same number as a level jump, so the height
        // alone cannot tell the two apart.
        EXPECT_FLOAT_EQ(pair.mUpper.GetJumpHeight(&pair.mLow), 0.0f) << c.what << ": a line of another zone";
    }
}

TEST(JumpZone, NoPlayerCharacterJumpsWithoutOne)
{
    Pair pair(100, 0, false, false);
    EXPECT_FALSE(pair.mUpper.IsJumpable(0u, nullptr, true));
    EXPECT_FALSE(pair.mUpper.IsJumpable(1u, nullptr, true)) << "no line of that index";
    EXPECT_EQ(pair.mUpper.GetNearestJumpableJumpLine(nullptr, {}, {}, true), nullptr);
}

namespace {

// A walkable area with jump zones over it, whose first lines lie at the given places.
class JumpPicking : public GridTest
{
protected:
    // Makes a zone 100 units square from the given left edge and files it on layer 0 with one jump
    // line. The zone gets a plain pointer, so mLines must keep the line alive; growing the vector
    // moves the unique pointers but not the lines.
    OWSectorJump* AddJumpZone(float left, ZEGeoPoint2D lineFrom, ZEGeoPoint2D lineTo)
    {
        auto* zone = MakeZone<OWSectorJump>(OWsectorTypes::FromBits(0x8040),
                                            {{left, 0}, {left + 100, 0}, {left + 100, 100}, {left, 100}});
        auto& line = mLines.emplace_back(std::make_unique<OWLineJump>(lineFrom, lineTo));
        zone->AddJumpLine(line.get());
        return static_cast<OWSectorJump*>(AddZone(zone, 0));
    }

    std::vector<std::unique_ptr<OWLineJump>> mLines;
};

}   // namespace

TEST_F(JumpPicking, AJumpZoneOverWalkableGroundWinsByItsFirstLinesNearness)
{
    // The queried point (50, 50) lies in the area and in both jump zones, so only the reference
    // decides. From (0, 0) the first line is 40 away and the second 100. From (50, 50) the nearer
    // end of either line is 30 across and 10 up or down, a tie that goes to the zone added first.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D reference;
        int answer{};   // the jump zone, or -1 for the area
    } cases[] = {
        {"nearer the first zone's line", {0, 0}, 0},
        {"nearer the second zone's line", {100, 200}, 1},
        {"as near to both: the earlier", {50, 50}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        mLines.clear();
        Size(4, 4, 1);
        AddZone(MakeBox(kArea, 200, 200, 210, 210), 0);
        OWSector* area = AddZone(MakeBox(kArea, 0, 0, 150, 150), 0);
        const std::array<OWSectorJump*, 2> zones{AddJumpZone(0, {0, 40}, {20, 40}),
                                                 AddJumpZone(0, {80, 60}, {100, 60})};
        Grid().Finalize();
        OWSector* zone = nullptr;
        const int result = Grid().GetSector({50, 50}, c.reference, 0, zone);
        OWSector* expected = c.answer < 0 ? area : zones[static_cast<size_t>(c.answer)];
        EXPECT_EQ(result, expected->GetSerial()) << c.what;
        EXPECT_EQ(zone, expected) << c.what;
    }
}

TEST_F(JumpPicking, AJumpZoneAloneIsNoAnswerAndLeadsTheAccessiblePickToItsArea)
{
    Size(4, 4, 2);
    AddZone(MakeBox(kArea, 200, 200, 210, 210), 0);
    auto* target = static_cast<OWSectorMotionArea*>(
        AddZone(MakeZone<OWSectorMotionArea>(kArea, {{0, 150}, {100, 150}, {100, 250}, {0, 250}}), 0));
    OWSectorJump* lonely = AddJumpZone(0, {0, 40}, {20, 40});
    lonely->mpMotionArea = target;
    lonely->muwLayer = 1;
    OWSector* area = AddZone(MakeBox(kArea, 150, 0, 250, 100), 0);
    OWSectorJump* covered = AddJumpZone(150, {150, 40}, {170, 40});
    covered->mpMotionArea = target;
    Grid().Finalize();

    OWSector* zone = nullptr;
    EXPECT_EQ(Grid().GetSector({50, 50}, {}, 0, zone), OWFastFindGrid::kNoZone);
    uint16_t layer = 0;
    EXPECT_EQ(Grid().GetSectorScreenAccessible({50, 50}, zone, layer), OWFastFindGrid::kObstacleZone)
        << "the jump zone alone gives no answer to lead anywhere";
    // Over the area the jump zone answers, and the accessible pick takes the walkable area itself.
    EXPECT_EQ(Grid().GetSector({200, 50}, {}, 0, zone), covered->GetSerial());
    // The answer is the area named by the jump zone's mpMotionArea, although that area starts at y
    // 150 and does not contain the point. The layer reported is the jump zone's own.
    EXPECT_EQ(Grid().GetSectorScreenAccessible({200, 50}, zone, layer), target->GetSerial());
    EXPECT_EQ(zone, target);
    EXPECT_EQ(layer, covered->GetLayer());
    (void)area;
}

namespace {

// A level with the sector table that the demo level's jumps need: entries 0, 36 and 37 motion areas.
class HardcodedJumps : public GridTest
{
protected:
    // Fills the sector table with serials 0 to lastArea inclusive, so Build(37) makes 38 areas.
    // They can share one small square because the jumps find them by serial. lastArea must stay
    // below 65535, or the 16-bit counter wraps and the loop does not end.
    void Build(uint16_t lastArea)
    {
        Size(20, 20, 2);
        for (uint16_t serial = 0; serial <= lastArea; ++serial)
            AddZone(MakeZone<OWSectorMotionArea>(kArea, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0);
    }
};

}   // namespace

TEST_F(HardcodedJumps, TheDemoLevelGetsItsJumpsWhateverTheCaseOfItsName)
{
    Build(37);
    // Added after Build, this becomes entry 38 and leaves the entries the demo relies on in place.
    // It also puts walkable ground on layer 1, which the pick of the roof's jump zone needs.
    AddZone(MakeBox(kArea, 0, 0, 1200, 1200), 1);
    Grid().CreateHardcodedObjects("demolevel");
    ASSERT_EQ(Grid().marrayReinforcementDoors.Size(), 1u);
    const OWDoor* door = Grid().marrayReinforcementDoors.Get(0);
    EXPECT_EQ(door->mDoorType, OWdoorType::Reinforcement);
    EXPECT_EQ(door->mPointA, ZEGeoPoint2D(32 * 20, 64 * 24 + 70));
    EXPECT_EQ(door->mDoorPoint, ZEGeoPoint2D(32 * 20, 64 * 24));
    EXPECT_EQ(door->mpAreaB, Grid().GetSectorBySerial(0));
    EXPECT_EQ(door->muwLayerA, 2);
    Grid().Finalize();

    // The first pair: the roof line at 62 in its zone, the yard line at 0, no gate.
    OWSector* zone = nullptr;
    ASSERT_GE(Grid().GetSector({337, 594}, {}, 1, zone), 0);
    ASSERT_TRUE(zone->HasKind(OWsectorType::Jump)) << "the roof's jump zone over an area of layer 1";
    const auto* roof = static_cast<const OWSectorJump*>(zone);
    ASSERT_EQ(roof->marrayJumpLines.Size(), 1u);
    OWLineJump* line = roof->marrayJumpLines.Get(0);
    EXPECT_EQ(line->p0, ZEGeoPoint2D(307, 623));
    EXPECT_EQ(line->mpGate, nullptr);
    EXPECT_FLOAT_EQ(line->mfHeightFirst, 62.0f);
    EXPECT_FLOAT_EQ(line->mpPartner->mfHeightFirst, 0.0f);
    EXPECT_FLOAT_EQ(roof->GetJumpHeight(line), -62.0f);
    EXPECT_EQ(line->mpSector, Grid().GetSectorBySerial(36));
}

// Creation is all or nothing. With lastArea 36 even the reinforcement door is left out, though the
// area it leads to, entry 0, exists. The first case has a table long enough for both known levels
// and gets nothing because of its name.
TEST_F(HardcodedJumps, OtherLevelsAndIncompleteTablesGetNothing)
{
    const struct
    {
        const char* what;
        const char* level;
        uint16_t lastArea;
    } cases[] = {
        {"another level", "castle", 41},
        {"the demo without entry 37", "DEMOLEVEL", 36},
        {"the tables without entry 41", "TableDance", 40},
    };
    for (const auto& c : cases) {
        SetUp();
        Build(c.lastArea);
        const unsigned int sectors = Grid().marraySectors.Size();
        Grid().CreateHardcodedObjects(c.level);
        EXPECT_EQ(Grid().marraySectors.Size(), sectors) << c.what;
        EXPECT_EQ(Grid().marrayReinforcementDoors.Size(), 0u) << c.what;
    }
}

TEST_F(HardcodedJumps, TheTestLevelRestrictsItsWallAndTower)
{
    Build(7);
    Grid().CreateHardcodedObjects("TESTLEVEL");
    for (uint16_t serial : {6, 7})
        EXPECT_TRUE(static_cast<OWSectorMotionArea*>(Grid().GetSectorBySerial(serial))->mbRestricted);
    EXPECT_FALSE(static_cast<OWSectorMotionArea*>(Grid().GetSectorBySerial(0))->mbRestricted);
    // Two pairs of two zones each.
    EXPECT_EQ(Grid().marraySectors.Size(), 8u + 4u);
}

TEST_F(GridTest, MaskQueriesKeepTheMasksThatHideWhatIsAsked)
{
    Size(8, 8, 1);
    // A wall from x 100 to 200 whose outline lies at y 150, hiding characters and projectiles.
    auto* wall = new OWMask;
    wall->mKind = {OWmaskType::Characters, OWmaskType::Projectiles};
    for (const ZEGeoPoint2D& point : {ZEGeoPoint2D(100, 150), ZEGeoPoint2D(200, 150)}) {
        wall->mBasePolyLine.AddLast(point);
        wall->mProjectilePolyLine.AddLast(point);
    }
    wall->mboxBounds = ZEGeoBoundingBox2D(100, 80, 200, 150);
    mpGrid->AddMask(wall, 0, true);
    // The copy has the same outline and box and differs only in being inactive. If inactive masks
    // counted, the hidden cases would find 2 masks.
    auto* off = new OWMask(*wall);
    off->mbActive = false;
    mpGrid->AddMask(off, 0, true);
    Grid().Finalize();

    const ZEGeoBoundingBox2D sprite(140, 90, 160, 140);
    const struct
    {
        const char* what{};
        ZEGeoPoint2D foot;
        bool hidden{};
    } cases[] = {
        {"behind the wall", {150, 140}, true},
        {"on its outline", {150, 150}, false},
        {"in front of it", {150, 160}, false},
    };
    for (const auto& c : cases) {
        ZEArray<OWMask*> masks;
        Grid().GetMasksAppliedToCharacter(sprite, 0, c.foot, masks);
        EXPECT_EQ(masks.Size(), c.hidden ? 1u : 0u) << c.what;
        ZEArray<OWMask*> projectiles;
        // The y compared with the outline is the position's own, not lowered by the height of 30:
        // for foot y 160 a subtraction would give 130, less than the outline's 150, and the
        // projectile would count as hidden.
        Grid().GetMasksAppliedToProjectile(sprite, 0, {c.foot.x, c.foot.y, 30}, false, projectiles);
        EXPECT_EQ(projectiles.Size(), c.hidden ? 1u : 0u) << c.what;
    }
    ZEArray<OWMask*> centre;
    Grid().GetMasksAppliedToBoxCenter(sprite, 0, centre);
    EXPECT_EQ(centre.Size(), 1u);
    // A box beside the mask's box finds nothing, though both lie in one cell.
    ZEArray<OWMask*> beside;
    // The foot (150, 140) is behind the wall as in the first case, so it is the box, starting at x
    // 210 beyond the mask's right edge at 200, that rules the mask out.
    Grid().GetMasksAppliedToCharacter(ZEGeoBoundingBox2D(210, 90, 220, 140), 0, {150, 140}, beside);
    EXPECT_EQ(beside.Size(), 0u);
    // Carts are found only with a level running: none here.
    ZEArray<OWLine*> lines;
    Grid().GetMobileLines(ZEGeoBoundingBox2D(0, 0, 500, 500), 0, OWlineType::Repulsive, lines);
    EXPECT_EQ(lines.Size(), 0u);
}

TEST_F(HardcodedJumps, AOneFloorLevelStillGetsTheDemosJumpsOnItsTopLayer)
{
    // One floor: the grid's layers are 0 and the extra layer 1, so every layer the jumps name exists.
    Size(20, 20, 1);
    for (uint16_t serial = 0; serial <= 37; ++serial)
        AddZone(MakeZone<OWSectorMotionArea>(kArea, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0);
    const unsigned int sectors = Grid().marraySectors.Size();
    Grid().CreateHardcodedObjects("DEMOLEVEL");
    EXPECT_EQ(Grid().marraySectors.Size(), sectors + 4) << "two pairs of two jump zones";
    EXPECT_EQ(Grid().marrayReinforcementDoors.Size(), 1u);
    Grid().Finalize();
}
