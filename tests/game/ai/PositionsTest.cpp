// Where a brain sees things: the value operators of a place, the distances that stretch the view's
// vertical back, the ground under a place, and the turns to a direction.
#include "DutyLevel.h"
#include "SoldierMindLevel.h"

#include "game/map/OWGate.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "support/PlaneGround.h"

#include <cmath>

namespace {

// Adds nothing to DutyLevel. GoogleTest names a suite after its fixture class, so the empty class
// gives these tests a suite of their own with the inherited helpers.
class Places : public DutyLevel
{};

// The door and carrier test needs Hero, Soldier and Mind, which this fixture inherits. A suite may
// have only one fixture class, so the test cannot simply join Places.
class PlacesOfOthers : public SoldierMindLevel
{};

}   // namespace

TEST(PlaceOperators, MovesKeepTheAreaAndFloorAndEqualityWantsAllFour)
{
    // The areas stay empty because the operators are asked only whether two places hold the same
    // area pointer.
    OWSectorMotionArea yard;
    OWSectorMotionArea other;
    const OWposition p{10, 20, &yard, 3};
    const OWposition moved = p + ZEGeoPoint2D(5, -5);
    EXPECT_EQ(moved, (OWposition{15, 15, &yard, 3}));
    EXPECT_EQ(ZEGeoPoint2D(5, -5) + p, moved);
    // Taking a vector away leaves a place, so the area and floor survive even when both
    // coordinates come to 0. Taking a place away, as below, leaves a bare vector.
    EXPECT_EQ(p - ZEGeoVector2D(10, 20), (OWposition{0, 0, &yard, 3}));
    const ZEGeoVector2D between = moved - p;
    EXPECT_EQ(between, ZEGeoVector2D(5, -5));
    EXPECT_EQ(ZEGeoPoint2D(0, 0) - p, ZEGeoVector2D(-10, -20));
    EXPECT_FALSE(p == (OWposition{10, 20, &yard, 4})) << "another floor";
    EXPECT_FALSE(p == (OWposition{10, 20, &other, 3})) << "another area";
    // A place shifts a box by its coordinates alone: -1 + 10 = 9 and -2 + 20 = 18 for one corner,
    // 1 + 10 = 11 and 2 + 20 = 22 for the other.
    const ZEGeoBoundingBox2D box = ZEGeoBoundingBox2D(-1, -2, 1, 2) + p;
    EXPECT_EQ(box, ZEGeoBoundingBox2D(9, 18, 11, 22));
}

TEST_F(Places, DistancesStretchTheViewsVerticalAndLayersBelowZeroAreNone)
{
    // The two others stand 10 map units from the NPC, one straight down and one straight across.
    // Only the vertical offset is stretched, by about 1.743, so 10 down counts as 17.43 while 10
    // across stays 10.
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {200, 250});
    OWElementActorNPC* below = OnDuty(OWelementKind::Civilian, {200, 260});
    OWElementActorNPC* beside = OnDuty(OWelementKind::Civilian, {210, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    EXPECT_FLOAT_EQ(brain.Distance(beside), 10.0f);
    EXPECT_NEAR(brain.Distance(below), 17.434468f, 1e-4);
    // The square is about 304, so its tolerance is wider than that of the plain distance.
    EXPECT_NEAR(brain.SquareDistance(below), 17.434468f * 17.434468f, 1e-2);
    // The offset across is 0, so the larger of the two components is the stretched vertical one,
    // which equals the straight distance here.
    EXPECT_NEAR(brain.MaxNormDistance(below), 17.434468f, 1e-4);

    // 0xFFFF has its top bit set and so is below zero when read as a signed 16-bit number.
    // Position turns such a layer into 0, while LastKnownPosition hands it on as it is stored.
    beside->mSprite.muwLayer = 0xFFFF;
    EXPECT_EQ(brain.Position(beside, true).muwLayer, 0);
    EXPECT_EQ(brain.LastKnownPosition(beside).muwLayer, 0xFFFF);
    EXPECT_EQ(brain.Position(beside, false).GetPoint(), ZEGeoPoint2D(210, 250));
}

TEST_F(PlacesOfOthers, OneGoingThroughADoorIsWhereHeComesOutAndACarriedHeroWhereHisCarrierIs)
{
    OWElementActorPC* hero = Hero({kFieldX + 60, kFieldY});
    OWElementActorPC* carrier = Hero({kFieldX + 90, kFieldY + 20});
    OWSectorBuilding inside;
    OWDoor door;
    door.mKind = OWgateKind::Door;
    door.mpAreaA = Yard();
    door.mPointA = ZEGeoPoint2D(kFieldX + 50, kFieldY - 10);
    door.muwLayerA = 0;
    door.mpAreaB = &inside;
    door.mPointB = ZEGeoPoint2D(kFieldX + 50, kFieldY - 30);
    door.muwLayerB = 0x8001;   // below zero: a passage's side is given as it is stored
    OWSequenceElementMovement passage(1, OWcommand::PassDoor, hero);
    passage.mpGate = &door;
    const OWArtificialIntelligence& brain = Mind();
    const struct
    {
        const char* what{};
        // The side goes into the passage's muwDirection: 1 leads to the door's B side, here the
        // house, and 0 to its A side, here the yard.
        uint16_t side{};
        bool doorExit{};
        OWposition position;
    } cases[] = {
        {"into the house", 1, true, {door.mPointB.x, door.mPointB.y, &inside, 0x8001}},
        {"out of it", 0, true, {door.mPointA.x, door.mPointA.y, Yard(), 0}},
        {"where he stands, when the exit is not asked for",
         1,
         false,
         {kFieldX + 60, kFieldY, Yard(), Yard()->GetLayer()}},
    };
    // The passage is hung on the hero by hand and never launched, so the sprite stays where it was
    // placed. An answer at the door's points can therefore come only from the gate.
    hero->mpCurrentElement = &passage;
    for (const auto& c : cases) {
        passage.muwDirection = c.side;
        EXPECT_EQ(brain.Position(hero, c.doorExit), c.position) << c.what;
    }
    // The passage is a local of this test, so the hero must let go of it before it is destroyed.
    // It also leaves the carrier as the only reason for the next answer to differ from the hero's
    // own place.
    hero->mpCurrentElement = nullptr;

    hero->mSprite.mPosture = OWposture::OnShoulders;
    hero->mpCarrier = carrier;
    EXPECT_EQ(brain.Position(hero, true).GetPoint(), ZEGeoPoint2D(kFieldX + 90, kFieldY + 20));
    // Only a hero is looked for at his carrier's.
    OWElementActorSoldier* other = Soldier({kFieldX - 40, kFieldY}, 1);
    other->mSprite.mPosture = OWposture::OnShoulders;
    other->mpCarrier = carrier;
    EXPECT_EQ(brain.Position(other, true).GetPoint(), ZEGeoPoint2D(kFieldX - 40, kFieldY));
    // Both links are undone by hand, so nobody is still tied to the carrier when the fixture takes
    // the level down.
    hero->mpCarrier = nullptr;
    other->mpCarrier = nullptr;
}

TEST(GroundUnderAPlace, HeightsOfAreasSlopesAndBuildings)
{
    OWSector script(OWsectorType::Script);
    // The expected values fit a height of a*x + b*y + c for the three arguments: 10 everywhere,
    // half of y, and y + 40.
    PlaneGround level(0, 0, 10);
    PlaneGround slope(0, 0.5f, 0);
    PlaneGround vertical(0, 1, 40);
    // A building whose door's inside is at (100, 200) and whose outside stands on the slope.
    OWSectorBuilding building;
    OWDoor door;
    door.mKind = OWgateKind::Door;
    door.mpAreaA = &slope.area;
    door.mPointA = ZEGeoPoint2D(100, 220);
    door.mpAreaB = &building;
    door.mPointB = ZEGeoPoint2D(100, 200);
    // The building's own list of gates leads from an indoor place to a door, so setting the door's
    // two areas is not enough.
    building.mlistGates.InsertLast(&door);
    // A map y is the ground's y less its height. On the slope y - 0.5y = 200 gives y = 400 and
    // height 200. On the steep plane y - (y + 40) is -40 for every y, so nothing solves it and the
    // place comes back with height 0. Indoors, (110, 215) is about 18 from the door's inside point
    // and takes the slope's ground: y = 430, height 215. (100, 150) is 50 away and gets none.
    const struct
    {
        const char* what{};
        OWposition position;
        ZEGeoPoint3D point;
    } cases[] = {
        {"no area", {100, 200, nullptr, 0}, {100, 200, 0}},
        {"no motion area", {100, 200, &script, 0}, {100, 200, 0}},
        {"flat ground at 10", {100, 200, &level.area, 0}, {100, 210, 10}},
        {"a slope: the map point is lifted back", {100, 200, &slope.area, 0}, {100, 400, 200}},
        {"a slope as steep as the view has no point under it", {100, 200, &vertical.area, 0}, {100, 200, 0}},
        {"inside, near the door: the ground outside it", {110, 215, &building, 0}, {110, 430, 215}},
        {"inside, far from every door", {100, 150, &building, 0}, {100, 150, 0}},
    };
    for (const auto& c : cases) {
        const ZEGeoPoint3D p = OWArtificialIntelligence::PositionToPoint3D(c.position, true);
        EXPECT_FLOAT_EQ(p.x, c.point.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.point.y) << c.what;
        EXPECT_FLOAT_EQ(p.z, c.point.z) << c.what;
    }
}

TEST_F(Places, ATurnToTheWayAlreadyFacedEndsTheThoughtWithDoneAndLaunchesNothing)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {200, 250});
    PlainBrain& brain = Brain(npc);
    npc->mSprite.muwDirection = 4;
    const uint16_t direction = 4;
    // Facing the right way is not enough to skip the turn: with the sword drawn, a turn is
    // launched even to the direction already faced.
    const struct
    {
        const char* what;
        OWactionState state;
        uint16_t direction;
        bool turns;
    } cases[] = {
        {"idle, facing it", OWactionState::Idle, direction, false},
        {"bored, facing it", OWactionState::Bored, direction, false},
        {"sword drawn, facing it", OWactionState::SwordIdle, direction, true},
        {"idle, facing away", OWactionState::Idle, 12, true},
    };
    for (const auto& c : cases) {
        // The wanted direction is reset along with the actual one, so nothing of an earlier case's
        // turn carries over.
        npc->mSprite.muwDirection = npc->mSprite.muwWantedDirection = direction;
        npc->SetActionState(c.state);
        brain.mlistHandled.clear();
        // FaceTo runs inside the thought, as a behaviour would call it. The type check keeps it to
        // the hearing event, so an EventDone reaching this handler cannot start another turn.
        brain.mHandle = [&](const OWStimulus& s) {
            if (s.mType == OWstimulusType::EventHear)
                brain.FaceTo(c.direction, false);
        };
        brain.Think(OWstimulusType::EventHear);
        const bool done =
            std::count(brain.mlistHandled.begin(), brain.mlistHandled.end(), OWstimulusType::EventDone);
        // The two outcomes exclude each other: either the thought ends with EventDone at once, or
        // a turn is waiting to be launched.
        EXPECT_EQ(done, !c.turns) << c.what;
        EXPECT_EQ(OWSequenceManager::mpInstance->SequenceElementIsAboutToBeLaunched(npc, OWcommand::Turn),
                  c.turns)
            << c.what;
        // The waiting turn is withdrawn before the tick, or the next case could find it and take
        // it for its own.
        OWSequenceManager::mpInstance->StopNotYetLaunchedSequenceElements(npc, OWpriority::Uninterruptible);
        Tick();
    }
}

TEST_F(Places, PointingTurnsThenPointsAndAPlaceAcrossTheWallHasNoRoom)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {200, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    ASSERT_TRUE(brain.PointTo(InYard(200, 100)));
    const auto elements = LastLaunched(npc);
    // An ASSERT, because the lines below index both elements. The turn has to come before the
    // pointing.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->mCommand, OWcommand::Turn);
    EXPECT_EQ(elements[1]->mCommand, OWcommand::PointToDirection);
    EXPECT_EQ(elements[1]->muwStep, 2);

    // In the open the footprint fits where it is; across the wall's line the grid finds it no place,
    // and the place is left as it was.
    OWposition open = InYard(200, 100);
    ASSERT_TRUE(brain.FindAccessiblePosition(open));
    EXPECT_EQ(open, InYard(200, 100));
    // The wall's centre less half its width is the line of its side, so a footprint centred there
    // reaches into the wall.
    const float edge = kWallX - kWallHalfWidth;
    OWposition onEdge = InYard(edge, 250);
    EXPECT_FALSE(brain.FindAccessiblePosition(onEdge));
    // A failed search leaves its argument alone, so only the return value tells a caller that the
    // place is not accessible.
    EXPECT_EQ(onEdge, InYard(edge, 250));
}
