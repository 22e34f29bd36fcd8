// Doors, buildings, script zones and script points as the level script works them, and handles of the
// wrong kind of map feature.
#include "ScriptYard.h"

#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementBonus.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <functional>

using Ops = OWScriptOperations;

namespace {

OWDoor* HutDoor()
{
    for (OWGate* gate : OWFastFindGrid::mpFastFindGrid->marrayGates)
        if (gate != nullptr && gate->mKind == OWgateKind::Door)
            return static_cast<OWDoor*>(gate);
    return nullptr;
}

}   // namespace

TEST_F(ScriptYard, UnlockingADoorOpensItsGateAndOnlyDoorsAreLocked)
{
    OWDoor* door = HutDoor();
    ASSERT_NE(door, nullptr);
    const OWscriptHandle handle = OWScriptLookup::HandleOf(static_cast<const OWGate*>(door));
    door->mbActive = false;
    Ops::SetDoorLockedPC(handle, true);
    EXPECT_TRUE(Ops::IsDoorLockedPC(handle));
    EXPECT_FALSE(door->mbActive);
    Ops::SetDoorLockedNPCVillain(handle, true);
    Ops::SetDoorLockedNPCCivilian(handle, true);
    Ops::SetDoorUnlockable(handle, true);
    EXPECT_TRUE(Ops::IsDoorLockedNPCVillain(handle));
    EXPECT_TRUE(Ops::IsDoorLockedNPCCivilian(handle));
    EXPECT_TRUE(Ops::IsDoorUnlockable(handle));
    Ops::SetDoorLockedPC(handle, false);
    EXPECT_FALSE(Ops::IsDoorLockedPC(handle));
    EXPECT_TRUE(door->mbActive);

    // A gate that is no door, another feature and a null door are refused and keep their state.
    OWGate plain;
    plain.mbActive = false;
    const OWscriptHandle gate = OWScriptLookup::HandleOf(&plain);
    for (OWscriptHandle other : {gate, PointAt({5, 5}), OWscriptHandle{0}}) {
        Ops::SetDoorLockedPC(other, false);
        Ops::SetDoorLockedNPCVillain(other, false);
        Ops::SetDoorUnlockable(other, true);
        Ops::ActivateDoorMouseSector(true, other);
        EXPECT_FALSE(Ops::IsDoorLockedPC(other));
        EXPECT_FALSE(Ops::IsDoorUnlockable(other));
    }
    EXPECT_FALSE(plain.mbActive);
    OWScriptHandles::Forget(&plain);
}

TEST_F(ScriptYard, ADoorsMouseZoneIsSwitchedWhenItHasOne)
{
    OWDoor* door = HutDoor();
    ASSERT_NE(door, nullptr);
    const OWscriptHandle handle = OWScriptLookup::HandleOf(static_cast<const OWGate*>(door));
    OWSectorDoor* zone = door->mpZone;
    door->mpZone = nullptr;
    Ops::ActivateDoorMouseSector(false, handle);
    door->mpZone = zone;
    if (zone != nullptr) {
        Ops::ActivateDoorMouseSector(false, handle);
        EXPECT_FALSE(zone->mbActive);
        Ops::ActivateDoorMouseSector(true, handle);
        EXPECT_TRUE(zone->mbActive);
    }
}

TEST_F(ScriptYard, ACharacterPutIntoTheHutStandsInsideBehindItsDoor)
{
    auto* hut = static_cast<OWSectorBuilding*>(Hut());
    ASSERT_NE(hut, nullptr);
    ASSERT_GT(hut->mlistGates.Size(), 0u);
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    const OWscriptHandle building = OWScriptLookup::HandleOf(hut);
    EXPECT_FALSE(Ops::IsInsideBuilding(handle, 0));
    EXPECT_FALSE(Ops::IsInsideBuilding(handle, building));

    Ops::PutActorInBulding(handle, building);
    EXPECT_FALSE(guard->IsActive());
    EXPECT_EQ(guard->mSprite.mpSector, hut);
    EXPECT_EQ(guard->mSprite.muwLayer, OWFastFindGrid::mpFastFindGrid->muwLayerCount - 1);
    EXPECT_EQ(guard->mSprite.mpointMapPosition, hut->mlistGates.Get(0)->mPointB);
    EXPECT_GE(hut->mlistOccupants.Find(guard), 0);
    EXPECT_TRUE(Ops::IsInsideBuilding(handle, 0));
    EXPECT_TRUE(Ops::IsInsideBuilding(handle, building));

    EXPECT_TRUE(Ops::CleanFromHisBuildingBeforeTeleport(handle));
    EXPECT_TRUE(guard->IsActive());
    EXPECT_LT(hut->mlistOccupants.Find(guard), 0);
}

TEST_F(ScriptYard, ABuildingWithoutDoorTakesNobodyAndWrongHandlesMoveNobody)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    OWSectorBuilding shed;
    const ZEGeoPoint2D before = guard->mSprite.mpointMapPosition;
    for (OWscriptHandle building :
         {OWScriptLookup::HandleOf(&shed), ZoneOver(0, 0, 10, 10), OWscriptHandle{0}}) {
        Ops::PutActorInBulding(handle, building);
        EXPECT_TRUE(guard->IsActive());
        EXPECT_EQ(guard->mSprite.mpointMapPosition, before);
        EXPECT_EQ(guard->mSprite.mpSector, Yard());
    }
    EXPECT_EQ(shed.mlistOccupants.Size(), 0u);
    EXPECT_FALSE(Ops::CleanFromHisBuildingBeforeTeleport(handle));
    OWScriptHandles::Forget(&shed);
}

TEST_F(ScriptYard, SwitchingABuildingSwitchesItsDoors)
{
    auto* hut = static_cast<OWSectorBuilding*>(Hut());
    ASSERT_NE(hut, nullptr);
    Ops::SetBuildingActive(OWScriptLookup::HandleOf(hut), false);
    EXPECT_FALSE(hut->mbActive);
    for (OWGate* gate : hut->mlistGates)
        if (gate->mKind == OWgateKind::Door) {
            EXPECT_FALSE(gate->mbActive);
        }
    Ops::SetBuildingActive(OWScriptLookup::HandleOf(hut), true);
    EXPECT_TRUE(hut->mbActive);
}

TEST_F(ScriptYard, WhoIsInsideAScriptZone)
{
    const OWscriptHandle zone = ZoneOver(50, 200, 250, 300);
    OWElementActorSoldier* inside = Soldier(mGuard, {100, 250});
    OWElementActorSoldier* outside = Soldier(mGuard, {400, 450});
    const OWscriptHandle in = Known(inside), out = Known(outside);
    EXPECT_TRUE(Ops::IsInside(in, zone));
    EXPECT_FALSE(Ops::IsInside(out, zone));
    // An inactive character is still where it stands; an inactive object is nowhere.
    inside->SetActive(false);
    EXPECT_TRUE(Ops::IsInside(in, zone));
    inside->SetActive(true);
    OWElementBonus purse(OWobjectType::BonusRansom, false, 1);
    purse.mSprite.mpointMapPosition = ZEGeoPoint2D(120, 250);
    purse.mSprite.muwLayer = Yard()->GetLayer();
    purse.SetSector(Yard());
    const OWscriptHandle item = Unknown(&purse);
    EXPECT_TRUE(Ops::IsInside(item, zone));
    purse.SetActive(false);
    EXPECT_FALSE(Ops::IsInside(item, zone));
    // A null zone, a point and a null element answer no.
    EXPECT_FALSE(Ops::IsInside(in, 0));
    EXPECT_FALSE(Ops::IsInside(in, PointAt({100, 250})));
    EXPECT_FALSE(Ops::IsInside(0, zone));

    OWElementActorPC* hero = Hero({150, 250});
    EXPECT_TRUE(Ops::AreAllPCsInside(zone));
    OWElementActorPC* fallen = Hero({450, 450});
    EXPECT_FALSE(Ops::AreAllPCsInside(zone));
    fallen->SetLifePoints(0, nullptr, true);
    ASSERT_TRUE(fallen->IsDead());
    EXPECT_TRUE(Ops::AreAllPCsAliveInside(zone));
    EXPECT_FALSE(Ops::AreAllPCsAliveInside(PointAt({1, 1})));
    (void)hero;
}

TEST_F(ScriptYard, TheOccupantsOfAZoneAndWhetherAnyOfThemIsAnAbleEnemy)
{
    const OWscriptHandle zone = ZoneOver(50, 200, 250, 300);
    OWSectorScript& sector = ZoneOf(zone);
    EXPECT_TRUE(Ops::AreAllEnemiesInsideHS(zone));
    EXPECT_EQ(Ops::GetAnyActorInsideBuilding(zone), 0);

    OWElementActorSoldier* tied = Soldier(mGuard, {100, 250});
    tied->SetPosture(OWposture::Tied);
    const OWscriptHandle tiedHandle = Known(tied);
    EXPECT_TRUE(Ops::AddToScriptZoneAfterTeleport(tiedHandle, zone));
    EXPECT_TRUE(Ops::AreAllEnemiesInsideHS(zone));
    EXPECT_EQ(Ops::GetNumberOfActorsInSector(zone), 1);
    EXPECT_EQ(Ops::GetActorInSector(zone, 0), tiedHandle);
    EXPECT_EQ(Ops::GetAnyActorInsideBuilding(zone), tiedHandle);

    OWElementActorSoldier* faraway = Soldier(mGuard, {400, 450});
    EXPECT_FALSE(Ops::AddToScriptZoneAfterTeleport(Known(faraway), zone));
    EXPECT_EQ(Ops::GetNumberOfActorsInSector(zone), 1);

    OWElementActorSoldier* able = Soldier(mGuard, {120, 250});
    ASSERT_EQ(able->GetCamp(), 1u);
    sector.mlistOccupants.InsertLast(able);
    EXPECT_FALSE(Ops::AreAllEnemiesInsideHS(zone));
    for (int32_t index : {2, -1, 0x7FFFFFFF})
        EXPECT_EQ(Ops::GetActorInSector(zone, index), 0) << index;

    // Cleaning out an occupant runs the zone's leave; one who is not inside is refused.
    EXPECT_TRUE(Ops::CleanFromScriptZoneBeforeTeleport(tiedHandle, zone));
    EXPECT_FALSE(Ops::CleanFromScriptZoneBeforeTeleport(tiedHandle, zone));
    EXPECT_EQ(Ops::GetNumberOfActorsInSector(zone), 1);

    // Not a zone.
    const OWscriptHandle point = PointAt({1, 1});
    EXPECT_EQ(Ops::GetNumberOfActorsInSector(point), 0);
    EXPECT_FALSE(Ops::AreAllEnemiesInsideHS(point));
    EXPECT_FALSE(Ops::AddToScriptZoneAfterTeleport(tiedHandle, point));
    EXPECT_FALSE(Ops::CleanFromScriptZoneBeforeTeleport(Known(able), point));
}

TEST_F(ScriptYard, AFlatTrajectoryZoneIsMadeOnlyOfAnUnscriptedZone)
{
    const OWscriptHandle point = PointAt({30, 40});
    Ops::DefineFlatTrajectoryZone(point, 50);
    const OWPointScript* place = OWScriptLookup::Point(point);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x, 30.0f);
    EXPECT_EQ(place->muwLayer, Yard()->GetLayer());

    const OWscriptHandle scripted = ZoneOver(0, 0, 10, 10);
    ZoneOf(scripted).mbScripted = true;
    Ops::DefineFlatTrajectoryZone(scripted, 50);
    EXPECT_TRUE(ZoneOf(scripted).HasKind(OWsectorType::Script));

    const OWscriptHandle zone = ZoneOver(0, 0, 10, 10);
    Ops::DefineFlatTrajectoryZone(zone, 50);
    EXPECT_TRUE(ZoneOf(zone).HasKind(OWsectorType::FlatTrajectory));
    EXPECT_EQ(ZoneOf(zone).mfApexHeight, 50.0f);
}

TEST_F(ScriptYard, DistancesAndPointsBetweenPoints)
{
    const OWscriptHandle a = PointAt({10, 20});
    const OWscriptHandle b = PointAt({13, 24});
    EXPECT_EQ(Ops::GetDistance(a, b), 5);
    const struct
    {
        float t{};
        ZEGeoPoint2D expected;
    } cases[] = {{0.5f, {11.5f, 22.0f}}, {2.0f, {16.0f, 28.0f}}, {0.0f, {10.0f, 20.0f}}};
    for (const auto& c : cases) {
        const OWPointScript* made = OWScriptLookup::Point(Ops::ComputeLocationBetween(a, b, c.t));
        ASSERT_NE(made, nullptr) << c.t;
        EXPECT_EQ(ZEGeoPoint2D(made->x, made->y), c.expected) << c.t;
        EXPECT_EQ(made->mpMotionArea, Yard());
    }
    EXPECT_EQ(OWScript::mlistLocationStorage.Size(), 3u);
    // Points of other areas, zones and null handles give nothing.
    const OWscriptHandle nowhere = PointAt({0, 0}, false);
    const OWscriptHandle zone = ZoneOver(0, 0, 10, 10);
    for (OWscriptHandle other : {nowhere, zone, OWscriptHandle{0}}) {
        EXPECT_EQ(Ops::ComputeLocationBetween(a, other, 0.5f), 0) << other;
    }
    EXPECT_EQ(Ops::GetDistance(zone, b), 0);
    EXPECT_EQ(Ops::GetDistance(a, 0), 0);
    EXPECT_EQ(Ops::AddRepulsivePoint(zone, 5.0f, 5.0f, 1), 0);
    EXPECT_EQ(OWScript::mlistLocationStorage.Size(), 3u);
}

TEST_F(ScriptYard, WalkingIntoABuildingTakesADoorCloserThan300Units)
{
    OWDoor* door = HutDoor();
    ASSERT_NE(door, nullptr);
    const OWscriptHandle hero = Known(Hero({60, 60}));
    ASSERT_TRUE(Ops::Start());
    struct Case
    {
        float dx;
        bool found;
    };
    for (const Case c : {Case{300.0f, false}, Case{299.5f, true}}) {
        SCOPED_TRACE(c.dx);
        const ZEGeoPoint2D near(door->mDoorPoint.x + c.dx, door->mDoorPoint.y);
        EXPECT_EQ(Ops::RecordMoveIntoBuilding(hero, PointAt(near, false), 0), c.found);
    }
    // The movement leads to the door's first side.
    ASSERT_EQ(OWScript::mlistMotionTargets.Size(), 1u);
    EXPECT_EQ(OWScript::mlistMotionTargets[0].GetPoint(), door->mPointA);
    EXPECT_EQ(OWScript::mlistMotionTargets[0].muwLayer, door->muwLayerA);
    EXPECT_TRUE(Ops::Thanx());
}

// Walking onto or off the map is a walk to a point and nothing more: the script point's area and layer
// stay with the motion target and are not put into the movement.
TEST_F(ScriptYard, EnteringAndLeavingTheGameWalkToAPointWithNoAreaLayerOrTarget)
{
    const OWscriptHandle hero = Known(Hero({60, 60}));
    const ZEGeoPoint2D gate(80.0f, 70.0f);
    ASSERT_TRUE(Ops::Start());
    struct Case
    {
        const char* what;
        std::function<void()> record;
    } cases[] = {
        {"enter", [&] { Ops::RecordEnterGame(hero, PointAt(gate), 4, 1); }},
        {"leave", [&] { Ops::RecordLeaveGame(hero, PointAt(gate), 4, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.record();
        const auto& elements = OWScript::mpSequence->mlistElements;
        ASSERT_GT(elements.Size(), 0u);
        OWSequenceElement* last = elements[elements.Size() - 1];
        ASSERT_EQ(last->mubKind, OWsequenceElementKind::Movement);
        const auto* move = static_cast<const OWSequenceElementMovement*>(last);
        EXPECT_EQ(move->mCommand, OWcommand::Move);
        EXPECT_EQ(move->mpSector, nullptr);
        EXPECT_EQ(move->muwLayer, 0);
        EXPECT_EQ(move->mpTargetElement, nullptr);
        EXPECT_EQ(move->mfDistance, 0.0f);
        EXPECT_EQ(move->mulFlags, OWmovementFlags(OWmovementFlag::OffMap));
    }
    EXPECT_TRUE(Ops::Thanx());
}
