// What a soldier makes of what he sees and hears himself, and of the alarms that reach him: the state he
// takes, the report he keeps, the remark and the delay he reacts with.
#include "SoldierMindLevel.h"

#include "game/sight/OWnoise.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;
using R = OWreportType;

using SoldierPerception = SoldierMindLevel;

// Distance decides how he begins: at 40 he chooses his battle without a timer, at 120 he first
// turns to the enemy for 20. The report and the first remark are the same either way.
TEST_F(SoldierPerception, AnEnemyInViewIsFacedOrFoughtAtOnceAndReported)
{
    const struct
    {
        float distance;
        uint16_t timer;   // 0: none, he decides at once
    } cases[] = {{40, 0}, {120, 20}};
    for (const auto& c : cases) {
        // Clears the actors of the case before, after which mpSoldier must be set again, as Mind()
        // is read through the new soldier from here on.
        ClearField();
        mpSoldier = Soldier({kFieldX, kFieldY}, 1);
        OWElementActorSoldier* enemy = Soldier({kFieldX + c.distance, kFieldY}, 0);
        // The enemy is made detected before the view procedure is called, as it is called directly
        // here and no look around the field comes first.
        Detect(enemy);
        In(State::Default, Sub::DefaultOnpost);
        Mind().mreport.mReportType = R::None;
        ForgetLog();
        Mind().EventViewStandardProcedure(enemy);
        EXPECT_EQ(Mind().mState, State::Attacking) << c.distance;
        EXPECT_EQ(Mind().mpEnemy, enemy);
        EXPECT_EQ(Mind().mreport.mReportType, R::Enemy);
        EXPECT_FLOAT_EQ(Mind().mreport.mposReported.x, kFieldX + c.distance);
        // Only the first remark is fixed; deciding the battle may add others after it.
        EXPECT_EQ(Said().at(0), 3);
        EXPECT_EQ(Mind().mlistThem.Size(), 1u);
        if (c.timer != 0) {
            EXPECT_EQ(Mind().mSubstate, Sub::AttackingReactiontimeTurning);
            EXPECT_EQ(Timers(), std::vector<uint16_t>{c.timer});
        } else {
            EXPECT_FALSE(Logged(Mind(), OWlogLineType::Decision).empty()) << "he decides his battle at once";
        }
    }
}

// Three reasons to ignore an enemy, each checked by the state staying Default, with one
// counter-example in which the hostile soldier does attack.
TEST_F(SoldierPerception, SomeEnemiesInViewAreLeftAlone)
{
    // The last argument sets the sides: this one gets 0, against the 1 used for comrades of the
    // tested soldier.
    OWElementActorSoldier* enemy = Soldier({kFieldX + 120, kFieldY}, 0);
    // A drunk takes nothing new on.
    Mind().mubBloodAlcohol = 3;
    Mind().EventViewStandardProcedure(enemy);
    EXPECT_EQ(Mind().mState, State::Default);
    Mind().mubBloodAlcohol = 0;

    // A friendly soldier does not fight the unconscious; a hostile one does.
    OWElementActorSoldier* friendly = Soldier({kFieldX, kFieldY + 60}, 0);
    friendly->GetMalignity().mState = State::Default;
    friendly->GetMalignity().mSubstate = Sub::DefaultOnpost;
    OWElementActorSoldier* sleeper = Soldier({kFieldX + 60, kFieldY + 60}, 1);
    sleeper->mbUnconscious = true;
    friendly->GetMalignity().EventViewStandardProcedure(sleeper);
    EXPECT_EQ(friendly->GetMalignity().mState, State::Default);
    enemy->mbUnconscious = true;
    // He is still in Default because the drunken try above changed nothing, so the attack comes
    // from this call alone.
    Mind().EventViewStandardProcedure(enemy);
    EXPECT_EQ(Mind().mState, State::Attacking);

    // A guarded player character is nobody's enemy in view.
    OWElementActorPC* hero = Hero({kFieldX + 80, kFieldY});
    // Being guarded is what protects the hero; the guard is the friendly soldier made above. The
    // state is then reset, since the soldier has just been attacking.
    hero->SetGuard(friendly);
    In(State::Default, Sub::DefaultOnpost);
    Mind().EventViewStandardProcedure(hero);
    EXPECT_EQ(Mind().mState, State::Default);
}

// The table gives, for one noise each, the state, the remark if there is one, and whether the
// noise goes into the report. An impact and a purse both make him watch, yet only the impact makes
// him speak, and neither is reported.
TEST_F(SoldierPerception, EachNoiseDrawsItsOwnReaction)
{
    // The profile decides about whistles: with 1 he reacts to one and reports it, with 0 below he
    // does neither.
    Profile(mpSoldier).eventValue = 1;   // curious: he answers a whistle
    const struct
    {
        OWnoiseType type;
        State state;
        Sub substate;
        std::vector<uint16_t> said;
        R report;
    } cases[] = {
        {OWnoiseType::Impact, State::Wondering, Sub::WonderingWatching, {28}, R::None},
        {OWnoiseType::Purse, State::Wondering, Sub::WonderingWatching, {}, R::None},
        {OWnoiseType::Script0, State::Wondering, Sub::WonderingWatching, {}, R::None},
        {OWnoiseType::Steps, State::Seeking, Sub::SeekingHeardstepsPreReactiontime, {47}, R::Noise},
        {OWnoiseType::Pain, State::Seeking, Sub::SeekingHeardstepsPreReactiontime, {}, R::Noise},
        {OWnoiseType::Whistle, State::Wondering, Sub::WonderingHeardWhistling, {47}, R::Noise},
        {OWnoiseType::Arrow, State::Default, Sub::DefaultOnpost, {}, R::None},
    };
    for (const auto& c : cases) {
        In(State::Default, Sub::DefaultOnpost);
        // Reset for every case, because a report only rises: the Noise left by the steps would
        // otherwise still stand when the arrow is checked.
        Mind().mreport.mReportType = R::None;
        ForgetLog();
        OWnoise noise;
        noise.meType = c.type;
        noise.mPosition = At({kFieldX + 100, kFieldY});
        Mind().EventHearStandardProcedure(&noise);
        EXPECT_EQ(Mind().mState, c.state) << static_cast<int>(c.type);
        EXPECT_EQ(Mind().mSubstate, c.substate) << static_cast<int>(c.type);
        EXPECT_EQ(Said(), c.said) << static_cast<int>(c.type);
        EXPECT_EQ(Mind().mreport.mReportType, c.report) << static_cast<int>(c.type);
    }

    // Not curious, he only watches a whistle, and his report stays as it is.
    Profile(mpSoldier).eventValue = 0;
    In(State::Default, Sub::DefaultOnpost);
    Mind().mreport.mReportType = R::None;
    OWnoise whistle;
    whistle.meType = OWnoiseType::Whistle;
    whistle.mPosition = At({kFieldX + 100, kFieldY});
    Mind().EventHearStandardProcedure(&whistle);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingJustWatching);
    EXPECT_EQ(Mind().mreport.mReportType, R::None);

    // Seeking, a soldier goes after steps at once; an officer first stops to listen.
    OWnoise steps;
    steps.meType = OWnoiseType::Steps;
    steps.mPosition = At({kFieldX + 100, kFieldY});
    In(State::Seeking, Sub::SeekingSeekpoint);
    Mind().EventHearStandardProcedure(&steps);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingHeardstepsReactiontime);
    // The rank stays Officer until the end of this test, so the last check below is made with an
    // officer too.
    Profile(mpSoldier).rank = OWProfileRank::Officer;
    In(State::Seeking, Sub::SeekingSeekpoint);
    Mind().EventHearStandardProcedure(&steps);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingHeardstepsPreReactiontime);

    // The report never falls: steps heard after an enemy was seen leave it at the enemy.
    Mind().mreport.mReportType = R::Enemy;
    // A place far from the noise, so that the check can tell a kept position from one overwritten
    // with the steps' position.
    Mind().mreport.mposReported = At({10, 10});
    In(State::Default, Sub::DefaultOnpost);
    Mind().EventHearStandardProcedure(&steps);
    EXPECT_EQ(Mind().mreport.mReportType, R::Enemy);
    EXPECT_FLOAT_EQ(Mind().mreport.mposReported.x, 10.0f);
}

// On duty he reacts to what he sees; when already busy with the same kind of thing he stays in his
// sub-state and only lists the object.
TEST_F(SoldierPerception, MoneyAndAleDistractHimOrWaitTheirTurn)
{
    OWElementObject* coin = Object({kFieldX + 60, kFieldY}, OWobjectType::Coin);
    OWElementObject* ale = Object({kFieldX - 60, kFieldY}, OWobjectType::Ale);
    for (OWProfileRank rank : {OWProfileRank::Soldier, OWProfileRank::Officer}) {
        Profile(mpSoldier).rank = rank;
        In(State::Default, Sub::DefaultOnpost);
        ForgetLog();
        Mind().EventSeesObjectStandardProcedure(coin);
        EXPECT_EQ(Mind().mSubstate, Sub::WonderingMoneyReactiontime);
        EXPECT_EQ(Mind().mpSeenObject, coin);
        // The whole list is compared, so exactly one timer was started: 30 for a soldier, 60 for
        // an officer.
        EXPECT_EQ(Timers(),
                  std::vector<uint16_t>{rank == OWProfileRank::Officer ? uint16_t(60) : uint16_t(30)});
    }
    // Busy with money, more money waits in his list; busy with ale, more ale does.
    In(State::Wondering, Sub::WonderingBrawlHitting);
    Mind().EventSeesObjectStandardProcedure(coin);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingBrawlHitting);
    EXPECT_EQ(Mind().mlistSeenMoney.Size(), 1u);
    In(State::Wondering, Sub::WonderingDrinkingAle);
    Mind().EventSeesObjectStandardProcedure(ale);
    EXPECT_EQ(Mind().mlistSeenAle.Size(), 1u);

    In(State::Default, Sub::DefaultOnpost);
    // Intelligence sets the delay for ale: at 100 it is down to 1, even for the officer he still
    // is after the loop.
    Profile(mpSoldier).intelligence = 100;
    ForgetLog();
    Mind().EventSeesObjectStandardProcedure(ale);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingAleReactiontime);
    EXPECT_EQ(Timers(), std::vector<uint16_t>{1}) << "the reaction delay of a bright soldier";
}

TEST_F(SoldierPerception, ASeenObjectIsFacedAtItsHeightInTheWorld)
{
    // The ale stands 60 higher than the soldier, on a ledge: he looks up at it, not at its picture's size.
    OWElementObject* ale = Object({kFieldX + 60, kFieldY}, OWobjectType::Ale);
    // The height is added to the soldier's own, so the difference is 60 whatever ground he stands
    // on.
    ale->mSprite.mpoint3DPosition.z = mpSoldier->mSprite.mpoint3DPosition.z + 60.0f;
    In(State::Default, Sub::DefaultOnpost);
    Mind().EventSeesObjectStandardProcedure(ale);
    ASSERT_EQ(Mind().mSubstate, Sub::WonderingAleReactiontime);
    // The ale is 60 to the side and 60 higher, so the expected sector is that of (60, 60),
    // flattened by the same vertical scale as the view.
    EXPECT_EQ(Turning(), ZEGeoVector2D(60, 60).GetSector0to15(kZEGeoViewVerticalScale));
}

// Booking the body and reacting to it are separate steps: a drunk does the first without the
// second.
TEST_F(SoldierPerception, ABodyIsBookedEvenWhenHeTakesNothingOn)
{
    OWElementActorSoldier* body = Soldier({kFieldX + 70, kFieldY}, 1);
    body->StoreLifePoints(0);
    Mind().mubBloodAlcohol = 2;
    Mind().EventSeesBodyStandardProcedure(body);
    EXPECT_EQ(Mind().mState, State::Default) << "drunk";
    EXPECT_EQ(Mind().mreport.mReportType, R::BodySeen);
    EXPECT_EQ(Mind().mreport.mlistHumansSeen.Size(), 1u);
    // Find gives the index in the list, so 0 or more means that the body is in it. As a known
    // charly he is not looked for later as missing.
    EXPECT_GE(Mind().mlistKnownCharlies.Find(body), 0) << "a dead comrade is missed by nobody";

    Mind().mubBloodAlcohol = 0;
    ForgetLog();
    // The same body again, now sober: he reacts, but the list of known charlies stays at one
    // because a body is not entered twice.
    Mind().EventSeesBodyStandardProcedure(body);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingBodyReactiontime);
    EXPECT_EQ(Mind().mpBody, body);
    EXPECT_EQ(Said(), std::vector<uint16_t>{0});
    EXPECT_EQ(Mind().mlistKnownCharlies.Size(), 1u);

    // Busy with one body, he keeps the next for later.
    OWElementActorSoldier* other = Soldier({kFieldX - 70, kFieldY}, 1);
    // A second body does not replace the first in mpBody; it waits in mlistSeenBodies.
    Mind().EventSeesBodyStandardProcedure(other);
    EXPECT_EQ(Mind().mpBody, body);
    EXPECT_EQ(Mind().mlistSeenBodies.Size(), 1u);
}

TEST_F(SoldierPerception, AnArrowMakesAnOfficerWatchAndASoldierReact)
{
    const OWposition struck = At({kFieldX + 90, kFieldY});
    // The procedure takes a pointer to a position it could change, so it gets a copy, and the copy
    // is filled again before the officer's turn.
    OWposition where = struck;
    ForgetLog();
    Mind().EventGetArrowStandardProcedure(&where);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingArrowReactiontime);
    EXPECT_EQ(Mind().muwCurrentTaskPriority, 10);
    EXPECT_EQ(Mind().mreport.mReportType, R::Enemy);

    Profile(mpSoldier).rank = OWProfileRank::Officer;
    In(State::Default, Sub::DefaultOnpost);
    ForgetLog();
    where = struck;
    Mind().EventGetArrowStandardProcedure(&where);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingArrowJustWatching);
    // The officer's watch has a fixed length of 60, the only timer he starts.
    EXPECT_EQ(Timers(), std::vector<uint16_t>{60});
}

// On the run the count stops at 20: from 19 it goes to 20, from 20 it stays. In hiding it goes on
// past that, 40 to 41, and a run for arrows is not counted at all.
TEST_F(SoldierPerception, AFleeingSoldierPanicsAgainOnlyTwentyTimesUnlessHiding)
{
    OWElementActorSoldier* enemy = Soldier({kFieldX + 100, kFieldY}, 0);
    OWStimulus seen = About(Type::EventView, enemy);
    const struct
    {
        Sub substate;
        uint16_t count, after;
    } cases[] = {{Sub::FleeingRunToHide, 19, 20},
                 {Sub::FleeingRunToHide, 20, 20},
                 {Sub::FleeingHiding, 40, 41},
                 {Sub::FleeingRunForArrowReserves, 0, 0}};
    for (const auto& c : cases) {
        In(State::Fleeing, c.substate);
        Mind().muwPanicCount = c.count;
        Mind().ThinkAlertingEvent(seen);
        EXPECT_EQ(Mind().muwPanicCount, c.after) << static_cast<int>(c.substate);
    }
}

// Without a hitter there is nobody to turn against, so a sword fight and a menace go on as they
// were. Only on duty does the blow have an effect here, which is to clear the enemy he remembers.
TEST_F(SoldierPerception, ABlowWithoutAHitterChangesNoFightAndNoMenace)
{
    OWElementActorSoldier* enemy = Soldier({kFieldX + 30, kFieldY}, 0);
    OWStimulus blind = About(Type::EventGothit, nullptr);
    Engage(mpSoldier, enemy);
    In(State::Attacking, Sub::AttackingSwordfight);
    Mind().ThinkAlertingEvent(blind);
    EXPECT_EQ(mpSoldier->mlistOpponents.Size(), 1u);
    EXPECT_EQ(Mind().mSubstate, Sub::AttackingSwordfight);
    // An engagement is held on both sides, so both lists are emptied; otherwise the two would
    // still count as opponents in the checks below.
    mpSoldier->mlistOpponents.Destroy();
    enemy->mlistOpponents.Destroy();

    In(State::Menacing, Sub::MenacingPcInComa);
    Mind().ThinkAlertingEvent(blind);
    EXPECT_EQ(Mind().mSubstate, Sub::MenacingPcInComa);

    In(State::Default, Sub::DefaultOnpost);
    Mind().mpEnemy = enemy;
    Mind().ThinkAlertingEvent(blind);
    EXPECT_EQ(Mind().mpEnemy, nullptr) << "he forgets his enemy";

    // A blow from a brawling comrade is part of the brawl; from a calm one it only dazes.
    OWElementActorSoldier* comrade = Soldier({kFieldX - 30, kFieldY}, 1);
    // The hitter's own sub-state decides how the blow is taken, so only the comrade's changes
    // between the two hits along with the soldier's starting state.
    comrade->GetMalignity().mSubstate = Sub::WonderingBrawlHitting;
    OWStimulus hit = About(Type::EventGothit, comrade);
    In(State::Wondering, Sub::WonderingBrawlApproaching);
    Mind().ThinkAlertingEvent(hit);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingBrawlGothit);
    EXPECT_EQ(Mind().mpBrawlOpponent, comrade);
    comrade->GetMalignity().mSubstate = Sub::DefaultOnpost;
    In(State::Default, Sub::DefaultOnpost);
    Mind().ThinkAlertingEvent(hit);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost);
    // Dazed, he closes his eyes but keeps his state, so the view status is the only sign of the
    // blow.
    EXPECT_EQ(mpSoldier->mViewParameters.mubViewStatus, OWviewStatus::EyesClosing);
}

TEST_F(SoldierPerception, CallsAndAlarmsSetWhereHeLooksAndHowHighHeReports)
{
    OWElementActorSoldier* guard = Soldier({kFieldX + 150, kFieldY}, 1);
    // The place lies 50 further out and 40 lower on the map than the guard, so the checks below
    // can tell whether he looks at the place or at the sender.
    OWStimulus alarm = Where(Type::CallTowerGuardAlert, At({kFieldX + 200, kFieldY + 40}));
    alarm.mpSender = guard;   // the guard names himself only as the sender
    for (OWProfileRank rank : {OWProfileRank::Soldier, OWProfileRank::Knight}) {
        Profile(mpSoldier).rank = rank;
        In(State::Default, Sub::DefaultOnpost);
        // Starts from the lower Noise, so reaching Enemy shows that the alarm raised the report.
        Mind().mreport.mReportType = R::Noise;
        Mind().ThinkAlertingEvent(alarm);
        EXPECT_EQ(Mind().mSubstate, rank == OWProfileRank::Knight ? Sub::SeekingKnightWatchingTowerGuard
                                                                  : Sub::WonderingWatchingTowerGuard);
        EXPECT_EQ(Mind().mreport.mReportType, R::Enemy);
        EXPECT_FLOAT_EQ(Mind().mposAlert.x, kFieldX + 200);
        EXPECT_EQ(mpSoldier->mViewParameters.mFocusPoint.x, kFieldX + 200) << "he watches the place";
    }

    OWStimulus stop = About(Type::EventStop, nullptr);
    // The same stop event is sent twice: a fencer ignores it, a soldier who is looking around
    // obeys.
    In(State::Attacking, Sub::AttackingSwordfightParade);
    Mind().ThinkAlertingEvent(stop);
    EXPECT_EQ(Mind().mSubstate, Sub::AttackingSwordfightParade) << "a fencer is not stopped";
    In(State::Wondering, Sub::WonderingLooking2);
    Mind().ThinkAlertingEvent(stop);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingGotStopEvent);

    // Sent to fight before a door: heading 5 at the place, after 37 frames.
    In(State::Default, Sub::DefaultOnpost);
    ForgetLog();
    // The four arguments come out one by one in the checks below: the place in mposAlert, 5 as the
    // commanded direction, 37 as the timer and the guard as the enemy.
    mpSoldier->SendBeforeDoorToFight(At({kFieldX + 50, kFieldY}), 5, 37, guard);
    EXPECT_EQ(Mind().mSubstate, Sub::AttackingDoorFightDelay);
    EXPECT_EQ(Mind().muwCommandedDirection, 5);
    EXPECT_EQ(Timers(), std::vector<uint16_t>{37});
    EXPECT_EQ(Mind().mpEnemy, guard);
    EXPECT_FLOAT_EQ(Mind().mposAlert.x, kFieldX + 50);
}

}   // namespace
