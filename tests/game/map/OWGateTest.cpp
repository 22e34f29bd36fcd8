/*
 * Writes door records to a temporary file, reads them back as OWDoor objects and checks what each
 * door made of its record. SetUp lays out a yard on layer 0, a hall on layer 1 and an obstacle
 * zone; Record fills in the serials of yard and hall, and Read parses the result, so both depend
 * on SetUp having run. Most tests change a few fields of DoorRecord to reach one case. Records
 * with impossible sides are read in a child process, because reading them ends the program instead
 * of returning false.
 */
#include "OWFastFindGridFixture.h"

#include "game/actors/OWElementActorAnimal.h"

#include "game/map/OWGate.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWposition.h"
#include "sampledata/level/SDChunkWriter.h"
#include "sampledata/level/SDLevelMap.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <cmath>
#include <memory>

namespace {

// The door the tests start from: between the yard and the hall, locked for player characters.
SDDoor DoorRecord()
{
    SDDoor door;
    door.maubAccess = {1, 1, 0, 0};   // locked for PCs, unlockable, villains, civilians
    // Each flag is the opposite of the one above, so swapping the two sets changes all four.
    door.maubPatchedAccess = {0, 0, 1, 1};
    // The box straddles x = 100, the border between yard and hall, and is centred on the door
    // point.
    door.mZone = SDOutline::Box(90, 40, 110, 60);
    // Side A lies 20 before the door point and side B 30 beyond it, so a mix-up of the two
    // distances shows.
    door.mA = {80, 50};
    door.mDoor = {100, 50};
    door.mB = {130, 50};
    door.muwLayerB = 1;
    return door;
}

class Doors : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The 2 is the number of floors, which the fatal messages about layers quote further down.
        Size(4, 4, 2);
        // The cast down from the base type holds because MakeZone has just built a motion area.
        mpYard = static_cast<OWSectorMotionArea*>(
            AddZone(MakeZone<OWSectorMotionArea>({OWsectorType::Walkable, OWsectorType::Motion},
                                                 {{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
                    0));
        // The hall shares the edge x = 100 with the yard but lies one layer up, which is why the
        // record gives side B layer 1.
        mpHall = static_cast<OWSectorMotionArea*>(
            AddZone(MakeZone<OWSectorMotionArea>({OWsectorType::Walkable, OWsectorType::Motion},
                                                 {{100, 0}, {200, 0}, {200, 100}, {100, 100}}),
                    1));
        // Motion without Walkable makes this an obstacle: it has a valid serial, yet a door cannot
        // have it as a side.
        mpWall = AddZone(MakeBox({OWsectorType::Motion}, 0, 150, 50, 200), 0);
    }

    // An area of 0 stands for the fixture's own yard or hall, so a test names an area only when it
    // wants another one. The record is taken by value, so filling it in leaves the caller's
    // untouched. Each call writes the same path again, so a file should be read before the next
    // record is made.
    std::unique_ptr<ZEFile> Record(SDDoor record)
    {
        if (record.muwAreaA == 0)
            record.muwAreaA = mpYard->GetSerial();
        if (record.muwAreaB == 0)
            record.muwAreaB = mpHall->GetSerial();
        SDChunkWriter out;
        record.Write(out);
        const std::string path = mFolder / "door";
        EXPECT_TRUE(out.Write(path));
        return std::make_unique<ZEFile>(path, ZEfileMode::Read);
    }

    // The door lives on the heap because its zone keeps a pointer back to it; its address must not
    // change after reading.
    std::unique_ptr<OWDoor> Read(const SDDoor& record)
    {
        auto door = std::make_unique<OWDoor>();
        auto file = Record(record);
        EXPECT_TRUE(door->InitializeFromProtoStream(*file, nullptr));
        return door;
    }

    TemporaryFolder mFolder;
    OWSectorMotionArea* mpYard = nullptr;
    OWSectorMotionArea* mpHall = nullptr;
    OWSector* mpWall = nullptr;
};

TEST_F(Doors, ARecordGivesSidesRightsZoneAndCost)
{
    auto door = Read(DoorRecord());
    EXPECT_EQ(door->mKind, OWgateKind::Door);
    EXPECT_TRUE(door->mbActive);
    EXPECT_TRUE(door->mAccess.mbLockedForPCs);
    EXPECT_TRUE(door->mAccess.mbUnlockable);
    EXPECT_FALSE(door->mAccess.mbLockedForVillains);
    EXPECT_TRUE(door->mPatchedAccess.mbLockedForCivilians);
    EXPECT_EQ(door->mpAreaA, mpYard);
    EXPECT_EQ(door->mpAreaB, mpHall);
    EXPECT_EQ(door->muwLayerB, 1);
    EXPECT_EQ(door->mPointB, ZEGeoPoint2D(130, 50));
    // The cost is the straight distance between the two side points, 130 - 80 = 50, plus 50 for
    // this kind of door.
    EXPECT_FLOAT_EQ(door->mfCost, 50.0f + 50.0f);
    // An assertion rather than an expectation: the lines below go through this pointer.
    ASSERT_NE(door->mpZone, nullptr);
    EXPECT_EQ(door->mpZone->mpDoor, door.get());
    EXPECT_EQ(door->mpZone->GetLayer(), 1);   // the higher side's
    // Reading the door also enters its zone in the grid, under a serial of its own.
    EXPECT_EQ(Grid().GetSectorBySerial(door->mpZone->GetSerial()), door->mpZone);
    // Both areas learn of the door while it is read; no separate call registers it.
    EXPECT_EQ(mpYard->mlistGates.Size(), 1u);
    EXPECT_EQ(mpHall->mlistGates.Size(), 1u);
    for (OWanimation action : door->mActions)
        EXPECT_EQ(action, OWanimation::Walk);
}

TEST_F(Doors, TypesSetActionsCostAndSideB)
{
    SDDoor stairs = DoorRecord();
    stairs.mubType = static_cast<uint8_t>(OWdoorType::BuildingStairs);
    stairs.mB.x = 100;
    stairs.mB.y = 10;   // 40 above the door point: moved to 60
    auto door = Read(stairs);
    // y grows downward, so 60 above the door point is 50 - 60 = -10.
    EXPECT_EQ(door->mPointB, ZEGeoPoint2D(100, -10));
    // The cost uses the moved point: 100 - 80 = 20 across and 50 + 10 = 60 up, about 63.2, plus
    // 100 for stairs instead of the plain door's 50.
    EXPECT_FLOAT_EQ(door->mfCost, std::hypot(20.0f, 60.0f) + 100.0f);
    // The flag picks the way through the door. With true the ladder action comes second; with
    // false it comes first, and the caller's own Run is handed back after it.
    EXPECT_EQ(door->GetAction1(true, OWanimation::Walk), OWanimation::Walk);
    EXPECT_EQ(door->GetAction2(true, OWanimation::Walk), OWanimation::LadderEnterTop);
    EXPECT_EQ(door->GetAction1(false, OWanimation::Run), OWanimation::LadderLeaveTop);
    EXPECT_EQ(door->GetAction2(false, OWanimation::Run), OWanimation::Run);

    SDDoor plain = DoorRecord();
    plain.mZone.mPoints.clear();   // no zone
    auto outside = Read(plain);
    EXPECT_EQ(outside->mpZone, nullptr);
    // A plain door hands back the movement it is given, here Creep, whereas the lift door below
    // answers Walk to a caller that passes Bored.
    EXPECT_EQ(outside->GetAction1(true, OWanimation::Creep), OWanimation::Creep);

    // A lift door whose side B is no lift keeps its points.
    SDDoor lift = DoorRecord();
    lift.mubType = static_cast<uint8_t>(OWdoorType::LiftUp);
    auto liftDoor = Read(lift);
    EXPECT_EQ(liftDoor->mPointB, ZEGeoPoint2D(130, 50));
    EXPECT_EQ(liftDoor->GetAction1(true, OWanimation::Bored), OWanimation::Walk);
}

TEST_F(Doors, SidesThatTheLevelLacksAreFatal)
{
    const struct
    {
        const char* what;
        // Zeros are replaced by the yard and the hall in Record, so each case breaks one side
        // only.
        uint16_t areaA, areaB;
        uint16_t layerA, layerB;
        bool zone;
        const char* message;
    } cases[] = {
        {"beyond the table", 900, 0, 0, 1, true, "no motion area"},
        {"an obstacle zone", 0, mpWall->GetSerial(), 0, 1, true, "no motion area"},
        // Without a zone nothing else looks at the layers.
        {"side A above the floors", 0, 0, 3, 1, false, "A door on layer 3 of a level of 2 floors"},
        {"side B above the floors", 0, 0, 0, 0xFFFF, false, "A door on layer 65535 of a level of 2 floors"},
    };
    for (const auto& c : cases) {
        SDDoor record = DoorRecord();
        record.muwAreaA = c.areaA;
        record.muwAreaB = c.areaB;
        record.muwLayerA = c.layerA;
        record.muwLayerB = c.layerB;
        if (!c.zone)
            record.mZone.mPoints.clear();
        auto file = Record(record);
        OWDoor door;
        // The read ends the process with code 1, so it runs in a child process and the loop can go
        // on to the next case.
        EXPECT_EXIT(door.InitializeFromProtoStream(*file, nullptr), testing::ExitedWithCode(1), c.message)
            << c.what;
    }
    // The layer above the floors is one a door may lead to.
    SDDoor roof = DoorRecord();
    // Floors count from 0, so 2 is one past the last of two floors and is still accepted. The zone
    // is left out because it would take the higher side's layer.
    roof.muwLayerB = 2;
    roof.mZone.mPoints.clear();
    EXPECT_EQ(Read(roof)->muwLayerB, 2);
}

TEST_F(Doors, PatchSwapsTheRightsAndTheSavedRecordRoundTrips)
{
    auto door = Read(DoorRecord());
    door->SwapRightsPatch();
    EXPECT_FALSE(door->mAccess.mbLockedForPCs);
    EXPECT_TRUE(door->mAccess.mbLockedForCivilians);
    EXPECT_TRUE(door->mPatchedAccess.mbLockedForPCs);
    door->SpecialAutorisation(nullptr, true);
    // 513 is 0x0201, so a value cut down to one byte would come back as 1.
    door->muwSavedValueB = 513;
    {
        // The inner scope closes the file before it is opened again for reading.
        ZEFile out(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(door->Serialize(out));
    }
    // The copy never saw a door record, so the rights checked below can only come from the save,
    // and they are the swapped ones.
    OWDoor copy;
    ZEFile in(mFolder / "save", ZEfileMode::Read);
    ASSERT_TRUE(copy.Serialize(in));
    EXPECT_TRUE(copy.mAccess.mbLockedForCivilians);
    EXPECT_TRUE(copy.mAccess.mbLockedForVillains);
    EXPECT_FALSE(copy.mAccess.mbLockedForPCs);
    EXPECT_TRUE(copy.mbSpecialAuthorisation);
    EXPECT_EQ(copy.muwSavedValueB, 513);
}

TEST_F(Doors, ABodyBlocksWithinTwentyUnitsOfItsSide)
{
    auto door = Read(DoorRecord());
    // The body's area picks the side point that is measured. At (80, 50) a body in the yard stands
    // on side A's point, but one in the hall is 50 away from side B's and blocks nothing. The
    // limit itself counts: x = 60 is exactly 20 from 80 and blocks, while 59.9 does not.
    const struct
    {
        const char* what;
        float x, y;
        OWSector* area;
        bool blocks;
    } cases[] = {
        {"on side A's point", 80, 50, nullptr, true},
        {"exactly 20 from side A", 60, 50, nullptr, true},
        {"just beyond", 59.9f, 50, nullptr, false},
        {"near side A, in the hall", 80, 50, mpHall, false},
        {"near side B, in the hall", 130, 70, mpHall, true},
    };
    for (const auto& c : cases) {
        OWposition body;
        body.x = c.x;
        body.y = c.y;
        // A null area in the table means the yard.
        body.mpSector = c.area ? c.area : mpYard;
        EXPECT_EQ(door->ABodyThereWouldBlockThisDoor(body), c.blocks) << c.what;
    }
}

TEST_F(Doors, LinksFollowSharedAreas)
{
    auto first = Read({});
    auto second = Read({});
    // The list is global, so it is emptied first; the count of 2 below then covers this call
    // alone.
    glistAllGateLinks.Destroy();
    first->Link(second.get());
    // Same pair of areas: the side-B link and the side-A link.
    ASSERT_EQ(first->mlistLinksB.Size(), 1u);
    ASSERT_EQ(first->mlistLinksA.Size(), 1u);
    EXPECT_EQ(second->mlistLinksB.Size(), 1u);
    EXPECT_EQ(second->mlistLinksA.Size(), 1u);
    const OWlinkGate* link = first->mlistLinksB.Get(0);
    EXPECT_EQ(link->mpOther, second.get());
    EXPECT_EQ(link->mpMaker, first.get());
    EXPECT_EQ(link->mpArea, mpHall);
    // The doors' lists hold four entries between them, but only two links were made, one for each
    // shared area.
    EXPECT_EQ(glistAllGateLinks.Size(), 2u);
    // The test frees the links itself and then empties the list, so that no later test finds
    // dangling pointers in it.
    for (OWlinkGate* each : glistAllGateLinks)
        delete each;
    glistAllGateLinks.Destroy();
}

TEST_F(Doors, AReinforcementDoorNeedsLeaveAndNobodyPassesWithoutAnActor)
{
    OWDoor door;
    door.mDoorType = OWdoorType::Reinforcement;
    EXPECT_FALSE(door.IsActorAutorized(true, nullptr, false, false, false));
    // The base gate refuses a missing actor even with the last flag set.
    EXPECT_FALSE(OWGate().IsActorAutorized(true, nullptr, false, false, true));
    EXPECT_EQ(door.mfCost, 0.0f);
}

TEST_F(Doors, AnOrdinaryDoorLetsThroughTheAnimalsOfTheSeventhSpeciesOnly)
{
    const struct
    {
        OWspecies species;
        bool lockedForCivilians;
        bool authorised;
    } cases[] = {
        {OWspecies::Species7, false, true},
        {OWspecies::Species7, true, false},
        {OWspecies::Species3, false, false},   // as small as the seventh species, but another one
        {OWspecies::Species0, false, false},
    };
    for (const auto& c : cases) {
        OWDoor door;
        // The civilians' lock is the one that holds for animals too: it turns away even the
        // species that may otherwise pass.
        door.mAccess.mbLockedForCivilians = c.lockedForCivilians;
        OWElementActorAnimal animal(c.species);
        EXPECT_EQ(door.IsActorAutorized(true, &animal, false, false, true), c.authorised)
            << static_cast<int>(c.species) << (c.lockedForCivilians ? " locked for civilians" : "");
    }
}

}   // namespace
