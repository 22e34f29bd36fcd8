// How soldiers call one another: an officer gathers the men around him, a soldier runs to the nearest
// officer, a tower guard raises the alarm, a patrol hands on what one of them perceived, and the
// soldiers nearby look where one of them looks.
#include "SoldierCallsLevel.h"

#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

class SoldierAlerts : public SoldierCallsLevel
{};

// A level of open ground but for a pen of four walls in its middle, too small to draw up a single man
// in: an officer shut in there has no room for his group in any direction.
class SoldierPen : public SoldierCallsLevel
{
protected:
    static constexpr int16_t kPenX = 320;
    static constexpr int16_t kPenY = 256;

    static void SetUpTestSuite()
    {
        spFolder = std::make_unique<TemporaryFolder>();
        spLevel = std::make_unique<SDLevel>("Pen", 91, 640, 512);
        // Inside, 30 to either side and 20 up and down; the walls are 20 thick.
        const int16_t left = kPenX - 30, right = kPenX + 30, top = kPenY - 20, bottom = kPenY + 20;
        for (const SDOutline& wall :
             {SDOutline::Box(left - 20, top - 20, right + 20, top),
              SDOutline::Box(left - 20, bottom, right + 20, bottom + 20),
              SDOutline::Box(left - 20, top, left, bottom), SDOutline::Box(right, top, right + 20, bottom)})
            spLevel->AddBlock({wall, 60, SDBlockLook::StoneWall});
        spLevel->Derive();
        ASSERT_TRUE(spLevel->Write(spFolder->Path() / "Levels", spLevel->GetName()));
    }
};

TEST_F(SoldierAlerts, AnOfficerCallsOnlyTheSoldiersWithinReach)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint2D offset;
        bool called{};
    } cases[] = {
        {"499 along x", {499, 0}, true},
        {"500 along x", {500, 0}, false},
        {"400 and 400: too far as the crow flies", {400, 400}, false},
        {"353 and 353: just inside", {353, 353}, true},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* officer = Officer({40, 40});
        OWElementActorSoldier* soldier = Man(ZEGeoPoint2D(40, 40) + ZEGeoVector2D(c.offset.x, c.offset.y));
        Holds(soldier);
        OWArtificialMalignity& brain = officer->GetMalignity();
        In(officer, State::Default, Sub::DefaultOnpost);
        const bool result = brain.AlertSoldiers(InYard(100, 100), 0);
        EXPECT_EQ(result, c.called) << c.what;
        EXPECT_EQ(Queued(soldier).size(), c.called ? 1u : 0u) << c.what;
        // Nobody came: the officer stays as he was.
        EXPECT_EQ(brain.mSubstate, c.called ? Sub::SeekingOfficerWaitForGroup : Sub::DefaultOnpost) << c.what;
        EXPECT_EQ(brain.muwCurrentTaskPriority, 8u) << c.what;
        mpEngine->marraySoldiersByCamp[officer->GetCamp()].Destroy();
    }
}

TEST_F(SoldierAlerts, TheCallStopsAtTwentyAndPutsTheFarthestFirst)
{
    OWElementActorSoldier* officer = Officer({120, 160});
    std::vector<OWElementActorSoldier*> men;
    for (int i = 0; i < 21; ++i) {
        men.push_back(Man({static_cast<float>(20 + 10 * i), 480}));
        Holds(men.back());
    }
    ASSERT_TRUE(officer->GetMalignity().AlertSoldiers(InYard(120, 300), 0));
    const auto& alerted = officer->GetMalignity().mlistAlertedSoldiers;
    ASSERT_EQ(alerted.Size(), 20u);
    // The 21st is not even asked.
    EXPECT_TRUE(Queued(men[20]).empty());
    for (unsigned i = 1; i < alerted.Size(); ++i)
        EXPECT_GE(alerted.Get(i - 1)->mfSortKey, alerted.Get(i)->mfSortKey);
    // The men at 100 and 140 stand as far from him: the one called later stands before the other.
    EXPECT_FLOAT_EQ(men[8]->mfSortKey, men[12]->mfSortKey);
    EXPECT_LT(alerted.Find(men[12]), alerted.Find(men[8]));
    // Each took over the officer's report.
    EXPECT_EQ(Queued(men[0])[0].mType, Type::CallAlert);
    EXPECT_EQ(Queued(men[0])[0].minfo.mpElement, officer);
}

TEST_F(SoldierAlerts, ACallStartsAfreshWithoutTheMenOfTheLastOne)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* soldier = Man({200, 250});
    Holds(soldier);
    // A man of an earlier call, now far away and out of sight.
    OWElementActorSoldier* earlier = Man({620, 480});
    OWArtificialMalignity& brain = officer->GetMalignity();
    brain.mlistAlertedSoldiers.InsertLast(earlier);
    brain.mlistAlertedSoldiers2.InsertLast(earlier);
    brain.mlistUs.InsertLast(earlier);
    ASSERT_TRUE(brain.AlertSoldiers(InYard(100, 100), 0));
    ASSERT_EQ(brain.mlistAlertedSoldiers.Size(), 1u);
    EXPECT_EQ(brain.mlistAlertedSoldiers.Get(0), soldier);
    EXPECT_EQ(brain.mlistAlertedSoldiers2.Size(), 0u);
    EXPECT_LT(brain.mlistUs.Find(earlier), 0);
}

TEST_F(SoldierAlerts, TheGroupIsDrawnUpBeforeTheOfficerWhoTurnsCallsAndWaits)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* soldier = Man({200, 250});
    Holds(soldier);
    OWArtificialMalignity& theirs = soldier->GetMalignity();
    theirs.mpositionCommanded = InYard(7, 7);
    theirs.mbCommandedFlag = false;
    OWArtificialMalignity& brain = officer->GetMalignity();
    ASSERT_TRUE(brain.AlertSoldiers(InYard(100, 100), 0));
    // The man stands 50 before the officer, on the side he came from, and faces him.
    EXPECT_NEAR(theirs.mpositionCommanded.x, 150.0f, 0.5f);
    EXPECT_NEAR(theirs.mpositionCommanded.y, 250.0f, 0.5f);
    EXPECT_EQ(theirs.muwCommandedDirection, 12u);
    EXPECT_TRUE(theirs.mbCommandedFlag);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForGroup);
    EXPECT_EQ(LastTimer(officer), 20u);
    EXPECT_TRUE(Launched(officer, OWcommand::Turn));
    EXPECT_TRUE(Launched(officer, OWcommand::CallSoldiers));
}

TEST_F(SoldierAlerts, AGroupThatFitsStandsBeforeTheOfficerFacingHim)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* soldier = Man({200, 250});
    Holds(soldier);
    OWArtificialMalignity& brain = officer->GetMalignity();
    ASSERT_TRUE(brain.AlertSoldiers(InYard(100, 100), 0));
    const OWArtificialMalignity& theirs = soldier->GetMalignity();
    // The men stand out towards where they came from, and turn round to face him.
    const uint16_t towards = ZEGeoVector2D(1, 0).GetSector0to15(kZEGeoViewVerticalScale);
    EXPECT_TRUE(theirs.mbCommandedFlag);
    EXPECT_GT(theirs.mpositionCommanded.x, 100.0f);
    EXPECT_EQ(theirs.muwCommandedDirection, (towards + 8) % 16);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForGroup);
}

TEST_F(SoldierPen, AGroupThatFitsNowhereKeepsItsOrdersWhileTheOfficerStillCallsAndWaits)
{
    OWElementActorSoldier* officer = Officer({kPenX, kPenY});
    // One man outside the pen, east of it, and one on the officer's very point, who gives no direction.
    OWElementActorSoldier* outside = Man({kPenX + 130, kPenY});
    OWElementActorSoldier* beside = Man({kPenX, kPenY});
    for (OWElementActorSoldier* soldier : {outside, beside}) {
        Holds(soldier);
        soldier->GetMalignity().mpositionCommanded = InYard(7, 7);
        soldier->GetMalignity().muwCommandedDirection = 3;
        soldier->GetMalignity().mbCommandedFlag = false;
    }
    OWArtificialMalignity& brain = officer->GetMalignity();
    ASSERT_TRUE(brain.AlertSoldiers(InYard(100, 100), 0));
    for (OWElementActorSoldier* soldier : {outside, beside}) {
        const OWArtificialMalignity& theirs = soldier->GetMalignity();
        ASSERT_EQ(Queued(soldier).size(), 1u);
        EXPECT_EQ(Queued(soldier)[0].mType, Type::CallAlert);
        EXPECT_FLOAT_EQ(theirs.mpositionCommanded.x, 7.0f);
        EXPECT_FLOAT_EQ(theirs.mpositionCommanded.y, 7.0f);
        EXPECT_EQ(theirs.muwCommandedDirection, 3u);
        EXPECT_FALSE(theirs.mbCommandedFlag);
    }
    EXPECT_EQ(brain.mlistAlertedSoldiers.Size(), 2u);
    // He turns away from where his men stand, gestures, calls and waits.
    const uint16_t east = ZEGeoVector2D(1, 0).GetSector0to15(kZEGeoViewVerticalScale);
    EXPECT_EQ(Turning(officer), (east + 8) % 16);
    EXPECT_TRUE(Launched(officer, OWcommand::CallSoldiers));
    EXPECT_EQ(Said(officer), std::vector<uint16_t>{67});
    EXPECT_EQ(brain.mState, State::Seeking);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForGroup);
    EXPECT_EQ(LastTimer(officer), 20u);
}

TEST_F(SoldierAlerts, APatrolMemberNearItsOwnChiefIsNotCalled)
{
    for (const float apart : {699.0f, 700.0f}) {
        OWElementActorSoldier* officer = Officer({100, 250});
        OWElementActorSoldier* soldier = Man({150, 250});
        OWElementActorSoldier* chief = Officer({150 - apart, 250});
        Holds(soldier);
        soldier->GetMalignity().mpPatrolChief = chief;
        EXPECT_EQ(officer->GetMalignity().CanCallThisSoldier(soldier), apart >= 700.0f) << apart;
        soldier->GetMalignity().mpPatrolChief = officer;
        EXPECT_TRUE(officer->GetMalignity().CanCallThisSoldier(soldier)) << apart;
        soldier->GetMalignity().mpCounterpart = chief;
        EXPECT_FALSE(officer->GetMalignity().CanCallThisSoldier(soldier)) << apart;
    }
}

TEST_F(SoldierAlerts, ASoldierRunsToTheNearestFreeOfficer)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* far = Officer({400, 250});
    OWElementActorSoldier* near = Officer({250, 250});
    OWElementActorSoldier* busy = Officer({150, 250});
    In(busy, State::Seeking, Sub::SeekingOfficerWaitForGroup);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.muwPendingJobs = 0x20;
    ASSERT_TRUE(brain.AlertOfficer(InYard(5, 5), 0));
    EXPECT_EQ(brain.mpCounterpart, near);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingRunningToOfficer);
    EXPECT_EQ(brain.muwCurrentTaskPriority, 8u);
    EXPECT_TRUE(soldier->FindDetectable(near, OWdetectableType::Soldier));
    // The position argument is ignored: he heads for where the officer is going.
    EXPECT_FLOAT_EQ(brain.mpositionCommanded.x, 250.0f);
    EXPECT_EQ(LastTimer(soldier), 50u);

    // With nobody free, he gives up his pending jobs.
    In(near, State::Seeking, Sub::SeekingOfficerWaitForGroup);
    In(far, State::Seeking, Sub::SeekingOfficerWaitForGroup);
    In(soldier, State::Default, Sub::DefaultOnpost);
    brain.muwPendingJobs = 0x20;
    EXPECT_FALSE(brain.AlertOfficer(InYard(5, 5), 0));
    EXPECT_EQ(brain.muwPendingJobs, 0u);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultOnpost);
}

TEST_F(SoldierAlerts, ASoldierSeenOnHisWayToAnOfficerKeepsTheOthersBack)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* reporter = Man({140, 250});
    Officer({250, 250});
    In(reporter, State::Seeking, Sub::SeekingRunningToOfficer);
    EXPECT_FALSE(soldier->GetMalignity().AlertOfficer(InYard(5, 5), 0));
    EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::DefaultOnpost);
}

TEST_F(SoldierAlerts, ATowerGuardAlarmsWithinEightHundredAndNamesHimself)
{
    OWElementActorSoldier* guard = Man({0, 250});
    guard->GetMalignity().mbTowerGuard = true;
    OWElementActorSoldier* inside = Man({799.9994f, 250});
    OWElementActorSoldier* outside = Man({0, 250});
    outside->mSprite.mpoint3DPosition.x = 800.0f;
    outside->mSprite.mpointMapPosition.x = 800.0f;
    Holds(inside);
    Holds(outside);
    guard->GetMalignity().TowerGuardCallAlert(InYard(30, 30));
    const std::vector<OWStimulus> got = Queued(inside);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mType, Type::CallTowerGuardAlert);
    EXPECT_EQ(got[0].mpSender, guard);
    EXPECT_FLOAT_EQ(got[0].minfo.mPosition.x, 30.0f);
    EXPECT_TRUE(Queued(outside).empty());
}

TEST_F(SoldierAlerts, ATowerGuardsAlarmCarriesItsPlaceAndSenderButNoElement)
{
    OWElementActorSoldier* guard = Man({0, 250});
    guard->GetMalignity().mbTowerGuard = true;
    OWElementActorSoldier* near = Man({300, 250});
    Holds(near);
    guard->GetMalignity().TowerGuardCallAlert(InYard(30, 30));
    const std::vector<OWStimulus> got = Queued(near);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mType, Type::CallTowerGuardAlert);
    EXPECT_EQ(got[0].mpSender, guard);
    EXPECT_EQ(got[0].minfo.mpElement, nullptr) << "a saved queue would name the guard where no element is";
}

TEST_F(SoldierAlerts, AFarOfficerHearsOfTheAlarmThroughTheLastSoldierNearerToHim)
{
    OWElementActorSoldier* guard = Man({0, 250});
    OWElementActorSoldier* first = Man({300, 250});
    OWElementActorSoldier* second = Man({200, 250});
    OWElementActorSoldier* officer = Officer({0, 250});
    officer->mSprite.mpoint3DPosition.x = 1000.0f;
    officer->mSprite.mpointMapPosition.x = 1000.0f;
    for (OWElementActorSoldier* soldier : {first, second, officer})
        Holds(soldier);
    guard->GetMalignity().TowerGuardCallAlert(InYard(30, 30));
    EXPECT_TRUE(Queued(officer).empty());
    // Both are nearer to the officer than the guard is; the last of them carries the word.
    ASSERT_EQ(Queued(second).size(), 2u);
    EXPECT_EQ(Queued(second)[1].mType, Type::CallTowerGuardCallsMe);
    EXPECT_EQ(Queued(first).size(), 1u);
}

TEST_F(SoldierAlerts, APerceptionGoesUpToTheChiefOnceEvenInARingOfChiefs)
{
    OWElementActorSoldier* a = Man({100, 250});
    OWElementActorSoldier* b = Man({140, 250});
    OWElementActorSoldier* c = Man({180, 250});
    OWArtificialMalignity& first = a->GetMalignity();
    OWArtificialMalignity& second = b->GetMalignity();
    // Each names the other as his chief, and the third soldier is a member of both.
    first.mpPatrolChief = b;
    second.mpPatrolChief = a;
    first.mlistPatrolMembers.InsertLast(c);
    second.mlistPatrolMembers.InsertLast(c);
    Holds(c);
    OWStimulus heard;
    heard.mType = Type::EventHear;
    heard.minfo.mPosition = InYard(50, 50);
    EXPECT_TRUE(first.DispatchStimulusToWholePatrol(heard));
    // The chief at whom the ring closed handed it out.
    EXPECT_TRUE(second.mstimulusLastDispatched == heard);
    ASSERT_EQ(Queued(c).size(), 1u);
    EXPECT_TRUE(Queued(c)[0].mbDispatchedToPatrol);

    // The same noise again is swallowed.
    EXPECT_TRUE(second.DispatchStimulusToWholePatrol(heard));
    EXPECT_EQ(Queued(c).size(), 1u);
    // And what was handed out is not handed out again.
    OWStimulus handed = heard;
    handed.mbDispatchedToPatrol = true;
    EXPECT_FALSE(first.DispatchStimulusToWholePatrol(handed));

    // A chief who is his own chief hands it out himself.
    OWElementActorSoldier* lone = Man({220, 250});
    lone->GetMalignity().mpPatrolChief = lone;
    lone->GetMalignity().mlistPatrolMembers.InsertLast(c);
    OWStimulus seen;
    seen.mType = Type::EventSeesobject;
    EXPECT_TRUE(lone->GetMalignity().DispatchStimulusToWholePatrol(seen));
    EXPECT_EQ(Queued(c).size(), 2u);
}

TEST_F(SoldierAlerts, OnlyCalmSoldiersWithinTheRadiusLookThere)
{
    OWElementActorSoldier* caller = Man({100, 250});
    OWElementActorSoldier* near = Man({199, 250});
    OWElementActorSoldier* atRadius = Man({200, 250});
    OWElementActorSoldier* watching = Man({150, 250});
    OWElementActorSoldier* searching = Man({160, 250});
    In(watching, State::Seeking, Sub::SeekingJustWatchingSidewards);
    In(searching, State::Seeking, Sub::SeekingSeekpoint);
    for (OWElementActorSoldier* soldier : {near, atRadius, watching, searching})
        Holds(soldier);
    caller->GetMalignity().HeyFolksLookThere(InYard(60, 60), 100);
    EXPECT_EQ(Queued(near).size(), 1u);
    EXPECT_TRUE(Queued(atRadius).empty());
    EXPECT_EQ(Queued(watching).size(), 1u);
    EXPECT_TRUE(Queued(searching).empty());
    EXPECT_EQ(Queued(near)[0].mType, Type::CallLookthere);
    EXPECT_EQ(Queued(near)[0].mpSender, caller);
}

TEST_F(SoldierAlerts, OfficersBusyWithABrawlOrTheSameNoiseOrBodyAreFound)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* officer = Officer({200, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    In(officer, State::Wondering, Sub::WonderingOfficerApproachingBrawl);
    EXPECT_TRUE(brain.IsAnyAngryOfficerNear(InYard(200 + 149, 250)));
    EXPECT_FALSE(brain.IsAnyAngryOfficerNear(InYard(200 + 150, 250)));

    OWposition noise = InYard(60, 70);
    officer->GetMalignity().mposAlert = noise;
    EXPECT_EQ(brain.NearOfficerWhoIsWonderningAboutTheSameNoise(noise), officer);
    OWposition other = InYard(61, 70);
    EXPECT_EQ(brain.NearOfficerWhoIsWonderningAboutTheSameNoise(other), nullptr);
    officer->GetMalignity().mbScriptLocked = true;
    EXPECT_EQ(brain.NearOfficerWhoIsWonderningAboutTheSameNoise(noise), nullptr);
    officer->GetMalignity().mbScriptLocked = false;

    OWElementActorHuman* body = Walker({120, 300});
    EXPECT_EQ(brain.NearOfficerWhoIsInformedAboutThisBody(body), officer);
    officer->AddDetectable(body, OWdetectableType::Body);
    EXPECT_EQ(brain.NearOfficerWhoIsInformedAboutThisBody(body), nullptr);
}

TEST_F(SoldierAlerts, AnOfficerSendsTheMenWhoSeeHimIntoTheFight)
{
    for (const float far : {151.0f, 150.0f}) {
        OWElementActorSoldier* officer = Officer({60, 250});
        OWElementActorSoldier* near = Man({120, 250});
        OWElementActorSoldier* beside = Man({60, 250});    // on the officer's very point
        OWElementActorSoldier* tooFar = Man({570, 480});   // in sight, but 510 away
        for (OWElementActorSoldier* soldier : {near, beside, tooFar})
            Holds(soldier);
        OWArtificialMalignity& brain = officer->GetMalignity();
        ASSERT_TRUE(brain.CommandSoldiersToAttack(InYard(60 + far, 250))) << far;
        ASSERT_EQ(Queued(near).size(), 1u) << far;
        EXPECT_EQ(Queued(near)[0].mType, Type::CallCombatAlert);
        EXPECT_FLOAT_EQ(Queued(near)[0].minfo.mPosition.x, 60 + far);
        EXPECT_EQ(Queued(beside).size(), 1u) << far;
        EXPECT_TRUE(Queued(tooFar).empty()) << far;
        EXPECT_EQ(brain.mState, State::Attacking);
        EXPECT_EQ(brain.mSubstate, Sub::AttackingOfficerGivingOrders);
        EXPECT_EQ(LastTimer(officer), 20u);
        // Beyond 150 he first turns to his men and calls them, then points.
        EXPECT_EQ(Launched(officer, OWcommand::CallSoldiers), far > 150.0f) << far;
        // The man on his very point adds nothing to the direction of his men, who stand east.
        if (far > 150.0f) {
            EXPECT_EQ(Turning(officer), ZEGeoVector2D(1, 0).GetSector0to15(kZEGeoViewVerticalScale));
        }
        EXPECT_TRUE(Launched(officer, OWcommand::PointToDirection)) << far;
        mpEngine->marraySoldiersByCamp[officer->GetCamp()].Destroy();
        mpEngine->marrayNPCs.Destroy();
    }
}

TEST_F(SoldierAlerts, AnOfficerLooksForTheFirstManOfHisPatrol)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* member = Man({160, 250});
    OWArtificialMalignity& brain = officer->GetMalignity();
    brain.mlistPatrolMembers.InsertLast(member);
    brain.mposAlert = InYard(130, 300);
    // The man stands 60 higher than the officer: the officer looks up at him, at his height.
    member->mSprite.mpoint3DPosition.z = officer->mSprite.mpoint3DPosition.z + 60.0f;
    brain.OfficerLookForSoldier(OWreportType::Noise);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerLookingForSoldiers1);
    EXPECT_EQ(LastTimer(officer), 20u);
    EXPECT_TRUE(officer->FindDetectable(member, OWdetectableType::Soldier));
    EXPECT_EQ(Turning(officer), ZEGeoVector2D(60, 60).GetSector0to15(kZEGeoViewVerticalScale));
}

}   // namespace
