/*
 * Checks lifts and buildings on their own, mostly by setting public fields by hand and then asking
 * the object a question. The lift tests cover who may enter and when, which animation a move gets,
 * and what a level record or a saved game restores. The building tests follow actors going inside
 * and what a player character's entry reveals. Records and saves go through real temporary files,
 * with the expected byte counts spelled out as sums of the field sizes.
 */
#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorLift.h"
#include "game/profiles/OWCharacterProfile.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

TEST(Lift, AMoveUpBlocksTheLiftThenLetsOnlyTheSameWayFollow)
{
    // A new lift is open both ways, so the later refusals come from the fields set below.
    OWSectorLift lift;
    EXPECT_TRUE(lift.IsAutorizedUpwards());
    EXPECT_TRUE(lift.IsAutorizedDownwards());

    lift.mswOccupants = 1;   // as SetOccupiedUpwards leaves it
    lift.mbGoingUp = true;
    lift.mulBlockingDelay = OWSectorLift::kBlockedAfterGoingUp;
    // Asking is not a pure query: each refused call uses up one step of the delay, so exactly
    // kBlockedAfterGoingUp calls fail and the next one succeeds. An extra call before or inside
    // this loop would shift the result.
    for (uint32_t i = 0; i < OWSectorLift::kBlockedAfterGoingUp; ++i)
        ASSERT_FALSE(lift.IsAutorizedUpwards()) << i;
    EXPECT_TRUE(lift.IsAutorizedUpwards());
    EXPECT_FALSE(lift.IsAutorizedDownwards());   // somebody is still going up
    EXPECT_TRUE(lift.IsAutorizedUpwards());
}

TEST(Lift, AnimationsOfTheMovesByKind)
{
    using A = OWanimation;
    // Run tells Default and Stairs apart: the first turns it into RunStairs, the second leaves it
    // as Run. The last row makes a kind from the bare number 9, for which even Run falls back to
    // WalkStairs in both directions.
    const struct
    {
        OWliftKind kind;
        A current, up, down;
    } cases[] = {
        {OWliftKind::Default, A::Run, A::RunStairs, A::RunStairs},
        {OWliftKind::Default, A::Walk, A::Walk, A::Walk},
        {OWliftKind::Stairs, A::Run, A::Run, A::Run},
        {OWliftKind::Stairs, A::Creep, A::WalkStairs, A::WalkStairs},
        {OWliftKind::Ladder, A::Run, A::LadderUpFast, A::LadderDownFast},
        {OWliftKind::Ladder, A::StanceWalk, A::StanceLadderUp, A::StanceLadderDown},
        {OWliftKind::Ladder, A::Walk, A::LadderUp, A::LadderDown},
        {OWliftKind::Wall, A::Run, A::WallUpFast, A::WallDownFast},
        {OWliftKind::Wall, A::Walk, A::WallUp, A::WallDown},
        {static_cast<OWliftKind>(9), A::Run, A::WalkStairs, A::WalkStairs},
    };
    OWSectorLift lift;
    for (const auto& c : cases) {
        lift.mLiftKind = c.kind;
        EXPECT_EQ(lift.GetActionUpwards(c.current), c.up) << static_cast<int>(c.kind);
        EXPECT_EQ(lift.GetActionDownwards(c.current), c.down) << static_cast<int>(c.kind);
    }
}

TEST(Lift, KindsOfBuildingsAndLifts)
{
    // Both classes share the bits 0x3 and differ in one other: 0x2000 for a building, 0x200 for a
    // lift.
    EXPECT_EQ(OWSectorBuilding().mKind.GetBits(), 0x2003u);
    EXPECT_EQ(OWSectorLift().mKind.GetBits(), 0x203u);
}

TEST(Lift, StairsLetThroughTheAnimalsOfTheFirstSpeciesOnly)
{
    OWSectorLift stairs;
    stairs.mLiftKind = OWliftKind::Stairs;
    const struct
    {
        OWspecies species;
        bool authorised;
    } cases[] = {
        {OWspecies::Species0, false},
        {OWspecies::Species1, true},
        {OWspecies::Species2, false},
        {OWspecies::Species4, false},   // as small as the first species, but another one
    };
    for (const auto& c : cases) {
        OWElementActorAnimal animal(c.species);
        EXPECT_EQ(stairs.IsActorAutorized(&animal), c.authorised) << static_cast<int>(c.species);
    }
}

TEST(Building, APlayerCharacterComingInSeesTheUnconsciousAndTheDeadOnly)
{
    OWSectorBuilding building;
    // Knocked out and tied up where he lies.
    OWElementActorSoldier tiedUp(false, nullptr);
    tiedUp.mbUnconscious = true;
    tiedUp.mSprite.mPosture = OWposture::Tied;
    // Lying down, but awake.
    OWElementActorCivilian awake(false, nullptr);
    awake.mSprite.mPosture = OWposture::Lying;
    OWElementActorCivilian dead(false, nullptr);
    dead.muwLifePoints = 0;
    dead.mSprite.mPosture = OWposture::DeadOnBack;
    for (OWElementActor* occupant :
         {static_cast<OWElementActor*>(&tiedUp), static_cast<OWElementActor*>(&awake),
          static_cast<OWElementActor*>(&dead)}) {
        // The occupants go in before the player character, because it is his entry that makes some
        // of them active again. Each must be inactive first, or the checks after his entry would
        // prove nothing.
        building.Enter(occupant);
        ASSERT_FALSE(occupant->IsActive());
    }

    OWCharacterProfile profile;
    OWPCDescription description;
    description.mpProfile = &profile;
    OWElementActorPC pc(&description);
    building.Enter(&pc);
    EXPECT_TRUE(tiedUp.IsActive());
    EXPECT_FALSE(awake.IsActive());
    EXPECT_TRUE(dead.IsActive());
    EXPECT_FALSE(pc.IsActive());
}

TEST(Building, ABuildingWithoutDoorTakesNoTenant)
{
    OWSectorBuilding building;
    EXPECT_FALSE(building.InitOccupant(nullptr));
    EXPECT_EQ(building.mlistOccupants.Size(), 0u);
    // The count starts at 7 to tell an untouched argument from one set to zero: with nobody
    // inside, the method does not write it.
    uint16_t count = 7;
    EXPECT_EQ(building.GetKindOfOccupants(count), OWSectorBuilding::Occupants::Nobody);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(building.muwCapacity, OWSectorBuilding::kNoCapacity);
}

TEST(Lift, AnOldDefaultLiftIsReadAsStairs)
{
    OWFastFindGrid grid;
    grid.SizeMap(10, 10);
    grid.SetLayerCount(2);
    // The outline takes 1 + 2 + 3 * 4 + 1 = 16 bytes, so with the kind byte in front and the two
    // 16-bit values behind, the reader must report 21 bytes.
    RecordFile file(MapRecord().U8(0).Outline({{0, 0}, {10, 0}, {10, 10}}).U16(0).U16(0x1234));
    OWSectorLift lift;
    EXPECT_EQ(lift.InitializeFromProtoStream(*file, &grid), 1 + 16 + 2 + 2);
    EXPECT_EQ(lift.mLiftKind, OWliftKind::Stairs);
    // A lift still of the Default kind would answer RunStairs here and Walk on the next line, so
    // these two checks show that the changed kind reaches the animations.
    EXPECT_EQ(lift.GetActionUpwards(OWanimation::Run), OWanimation::Run);
    EXPECT_EQ(lift.GetActionDownwards(OWanimation::Walk), OWanimation::WalkStairs);
    EXPECT_EQ(lift.GetFacing(), 4);
    EXPECT_EQ(lift.mpLowestDoor, nullptr);   // a lift without doors: the fall code must test them
    EXPECT_EQ(lift.mpHighestDoor, nullptr);
    ASSERT_NE(lift.mpAssociatedZone, nullptr);
    EXPECT_EQ(lift.mpAssociatedZone->mKind.GetBits(), 0x440u);
    EXPECT_EQ(lift.mpAssociatedZone->mpLift, &lift);
    EXPECT_EQ(lift.mpAssociatedZone->Size(), 3u);
    EXPECT_EQ(grid.GetSectorBySerial(lift.mpAssociatedZone->GetSerial()), nullptr);   // in no table
}

TEST(Lift, ItsTrafficSurvivesARoundTrip)
{
    OWSectorLift lift;
    // The two counts differ and just one direction flag is set, so fields swapped between writing
    // and reading would show.
    lift.mswPCOccupants = 1;
    lift.mswOccupants = 2;
    lift.mbGoingDown = true;
    lift.mulBlockingDelay = 37;
    TemporaryFolder folder;
    {
        ZEFile out(folder / "lift", ZEfileMode::Write);
        ASSERT_TRUE(lift.Serialize(out));
        // Two 16-bit counts, two flag bytes and the 32-bit delay follow the first 16 bytes, 26 in
        // all. The inner block ends the writer before the same path is opened for reading.
        EXPECT_EQ(out.GetPosition(), 16 + 2 + 2 + 1 + 1 + 4);
    }
    ZEFile in(folder / "lift", ZEfileMode::Read);
    OWSectorLift loaded;
    ASSERT_TRUE(loaded.Serialize(in));
    EXPECT_EQ(loaded.mswPCOccupants, 1);
    EXPECT_EQ(loaded.mswOccupants, 2);
    EXPECT_FALSE(loaded.mbGoingUp);
    EXPECT_TRUE(loaded.mbGoingDown);
    EXPECT_EQ(loaded.mulBlockingDelay, 37u);

    OWSectorBuilding building;
    building.mbTenants = true;
    {
        ZEFile out(folder / "building", ZEfileMode::Write);
        ASSERT_TRUE(building.Serialize(out));
        EXPECT_EQ(out.GetPosition(), 16 + 2 + 1);
    }
    ZEFile buildingIn(folder / "building", ZEfileMode::Read);
    OWSectorBuilding reloaded;
    ASSERT_TRUE(reloaded.Serialize(buildingIn));
    EXPECT_TRUE(reloaded.mbTenants);
}
