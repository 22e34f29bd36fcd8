/*
 * Checks which zone the grid picks for a point, and how active flags change what it answers. Each
 * test sizes the grid, adds zones that overlap the probed points, calls Finalize and then asks.
 * The picking calls return the serial of the chosen zone or a negative code and pass the zone back
 * through a reference; the screen calls pass back its layer too.
 */
#include "OWFastFindGridFixture.h"

#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"

namespace {

// The three kinds share bit 0x40, which picking needs: 0x43 is picked, but 0x3, the same without
// that bit, gives kNoZone. Bit 0 parts an area from an obstacle: 0x43 answers with its serial,
// 0x42 with kObstacleZone.
const OWsectorTypes kArea = OWsectorTypes::FromBits(0x43);
const OWsectorTypes kObstacle = OWsectorTypes::FromBits(0x42);
const OWsectorTypes kDoorZone = OWsectorTypes::FromBits(0x1040);
const ZEGeoPoint2D kOrigin;

}   // namespace

TEST_F(GridTest, GetSectorPicksByTheKindsPriorities)
{
    const struct
    {
        const char* what;
        std::vector<OWsectorTypes> zones;   // all under the point, in this order
        int answer;                         // index into zones, or the code
    } cases[] = {
        {"door zone over an area", {kArea, kDoorZone}, 1},
        {"obstacle zone over an area", {kArea, kObstacle}, OWFastFindGrid::kObstacleZone},
        {"two areas: the later", {kArea, kArea}, 1},
        {"no zone with the picking bit", {OWsectorTypes::FromBits(0x3)}, OWFastFindGrid::kNoZone},
        {"nothing", {}, OWFastFindGrid::kNoZone},
    };
    for (const auto& c : cases) {
        SetUp();
        Size(4, 4, 1);
        // A zone that takes serial 0, so that every answer below is a serial above 0.
        AddZone(MakeBox(kArea, 200, 200, 210, 210), 0);
        std::vector<OWSector*> zones;
        for (OWsectorTypes kind : c.zones)
            zones.push_back(AddZone(MakeBox(kind, 0, 0, 100, 100), 0));
        Grid().Finalize();
        OWSector* zone = nullptr;
        const int result = Grid().GetSector({50, 50}, kOrigin, 0, zone);
        // This split needs kObstacleZone and kNoZone to be negative. A code of 0 or above would be
        // taken for an index, and the case without zones has nothing to index.
        if (c.answer >= 0) {
            // For two areas the filler has serial 0 and the areas 1 and 2, so index 1 expects
            // serial 2. An index returned by mistake in place of a serial would fail here.
            EXPECT_EQ(result, zones[static_cast<size_t>(c.answer)]->GetSerial()) << c.what;
            EXPECT_EQ(zone, zones[static_cast<size_t>(c.answer)]) << c.what;
        } else {
            EXPECT_EQ(result, c.answer) << c.what;
        }
    }
}

// The zones are those the cell query gives, each once: an area entered a second time after another
// area stays at its first place in the order, so the other, later area is still the answer.
TEST_F(GridTest, AnAreaEnteredTwiceIsPickedAtItsFirstPlace)
{
    Size(4, 4, 1);
    AddZone(MakeBox(kArea, 200, 200, 210, 210), 0);
    OWSector* first = AddZone(MakeBox(kArea, 0, 0, 100, 100), 0);
    OWSector* later = AddZone(MakeBox(kArea, 0, 0, 100, 100), 0);
    Grid().AddSector(first, 0, false);
    Grid().Finalize();

    OWSector* zone = nullptr;
    EXPECT_EQ(Grid().GetSector({50, 50}, kOrigin, 0, zone), later->GetSerial());
    EXPECT_EQ(zone, later);
    uint16_t layer = 0;
    // Cleared so that the pointer left by GetSector cannot satisfy the check after
    // GetSectorScreen.
    zone = nullptr;
    EXPECT_EQ(Grid().GetSectorScreen({50, 50}, kOrigin, zone, layer), later->GetSerial());
    EXPECT_EQ(zone, later);
}

TEST_F(GridTest, ScreenPickingSearchesTheFloorsFromTheTop)
{
    Size(4, 4, 3);
    OWSector* ground = AddZone(MakeBox(kArea, 0, 0, 100, 100), 0);
    OWSector* roof = AddZone(MakeBox(kArea, 0, 0, 100, 100), 2);
    OWSector* tower = AddZone(MakeBox(kArea, 150, 0, 200, 50), 2);
    Grid().Finalize();

    OWSector* zone = nullptr;
    uint16_t layer = 0;
    EXPECT_EQ(Grid().GetSectorScreen({50, 50}, kOrigin, zone, layer), roof->GetSerial());
    EXPECT_EQ(layer, 2);
    // The variables still hold the answer for the roof on layer 2, so the checks also show that
    // the hidden search overwrites both with the ground zone and layer 0.
    EXPECT_EQ(Grid().GetSectorScreenHidden({50, 50}, kOrigin, zone, layer), ground->GetSerial());
    EXPECT_EQ(zone, ground);
    EXPECT_EQ(layer, 0);
    // With the area on one floor only, both answer it.
    EXPECT_EQ(Grid().GetSectorScreenHidden({170, 20}, kOrigin, zone, layer), tower->GetSerial());
    EXPECT_EQ(zone, tower);
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(Grid().GetSectorScreen({170, 20}, kOrigin, zone, layer), tower->GetSerial());
    // Nothing under the point.
    EXPECT_EQ(Grid().GetSectorScreen({230, 230}, kOrigin, zone, layer), -1);
    // A miss overwrites the layer with 0xFFFF, which no floor uses. The two searches report it
    // with different codes, -1 here and -2 below, so comparing with one code does not cover both.
    EXPECT_EQ(layer, 0xFFFF);
    EXPECT_EQ(Grid().GetSectorScreenHidden({230, 230}, kOrigin, zone, layer), -2);
    EXPECT_EQ(Grid().GetSectorScreenAccessible({50, 50}, zone, layer), roof->GetSerial());
    EXPECT_EQ(layer, 2);
}

TEST_F(GridTest, ShadowZonesAnswerOnlyWhileActive)
{
    Size(4, 4, 1);
    OWSector* shadow = AddZone(MakeBox(OWsectorType::Shadow, 0, 0, 100, 100), 0);
    Grid().Finalize();
    EXPECT_TRUE(Grid().IsInShadowSector({50, 50}, 0));
    EXPECT_FALSE(Grid().IsInShadowSector({150, 50}, 0));
    // The flag changes after Finalize and the next query already obeys it, so it is read at query
    // time and not fixed when the cells are built.
    shadow->mbActive = false;
    EXPECT_FALSE(Grid().IsInShadowSector({50, 50}, 0));
}

TEST_F(GridTest, AnAreasOutlineIsSwitchedOnItsFloorOnly)
{
    Size(4, 4, 2);
    OWSector* area = AddZone(MakeBox(kArea, 0, 0, 100, 100), 1);
    OWSector* other = AddZone(MakeBox(kArea, 120, 0, 200, 100), 1);
    Grid().AddSectorLines(area, 1, true);
    Grid().AddSectorLines(other, 1, true);
    // The same area's serial on floor 0, as a copy would carry it.
    auto* below = new OWRepulsiveLine({0, 0}, {10, 0}, 0, 5);
    // Lines are matched to their area by this serial. Giving it to a line on floor 0 shows that
    // the switch on floor 1 also goes by the layer.
    below->muwMotionArea = area->GetSerial();
    Grid().AddLine(below, 0, true);
    Grid().Finalize();

    Grid().SetLineForMotionSectorActive(false, 1, area);
    for (OWLine* line : Grid().GetLayer(1).marrayLines)
        EXPECT_EQ(line->mbActive, static_cast<OWRepulsiveLine*>(line)->muwMotionArea != area->GetSerial());
    EXPECT_TRUE(below->mbActive);
    ZEArray<OWLine*> lines;
    Grid().GetLines(ZEGeoBoundingBox2D(0, 0, 100, 100), 1, OWlineType::Motion, lines);
    for (OWLine* line : lines)
        EXPECT_EQ(static_cast<OWRepulsiveLine*>(line)->muwMotionArea, other->GetSerial());
    Grid().SetLineForMotionSectorActive(true, 1, area);
    for (OWLine* line : Grid().GetLayer(1).marrayLines)
        EXPECT_TRUE(line->mbActive);
}
