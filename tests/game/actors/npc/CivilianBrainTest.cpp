// The civilian's brain on the yard: what it makes of whom it sees and hears, a stop, a panic, the
// beggar's locked brain, a soldier fetched, and the watch over a civilian that should be moving.
#include "NPCYard.h"

#include "game/sequences/OWSequenceManager.h"

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

// Builds a stimulus about an element. The kind has to match the part of minfo that is filled, here
// the element pointer. Passing it straight to Think spares the tests a real line of sight.
OWStimulus Seen(OWstimulusType type, OWElement* element)
{
    OWStimulus stimulus;
    stimulus.mType = type;
    stimulus.mInfoKind = OWStimulus::InfoKind::Element;
    stimulus.minfo.mpElement = element;
    return stimulus;
}

// The noise counterpart of Seen: kind, noise type and place are set together, and the place
// carries its sector as well as the point.
OWStimulus Heard(OWnoiseType noise, const ZEGeoPoint2D& at, OWSector* area)
{
    OWStimulus stimulus;
    stimulus.mType = Type::EventHear;
    stimulus.mInfoKind = OWStimulus::InfoKind::Noise;
    stimulus.minfo.mNoiseType = noise;
    stimulus.minfo.mPosition.SetPoint(at);
    stimulus.minfo.mPosition.mpSector = area;
    return stimulus;
}

}   // namespace

using CivilianBrain = NPCYard;

// The same royalist is shown to two civilians, so the different outcomes come from their profiles:
// one admires and records no enemy, the other records him as the enemy with his position and a
// report.
TEST_F(CivilianBrain, AFriendIsAdmiredAndAStrangerStaredAt)
{
    OWElementActorSoldier* royalist = Soldier(mRoyalist, {300, 260});
    OWElementActorCivilian* woman = Civilian(mFriendlyWoman, {200, 250});
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 280});

    woman->GetBrain().Think(Seen(Type::EventView, royalist));
    EXPECT_EQ(woman->GetBrain().mState, State::Wondering);
    EXPECT_EQ(woman->GetBrain().mSubstate, Sub::WonderingCivilianAdmiringHero);
    EXPECT_TRUE(woman->GetBrain().mbTimerRunning);
    EXPECT_EQ(woman->GetBrain().mpEnemy, nullptr);

    OWArtificialIntelligence& brain = man->GetBrain();
    brain.Think(Seen(Type::EventView, royalist));
    EXPECT_EQ(brain.mSubstate, Sub::WonderingCivilianEnemyReactiontime);
    EXPECT_EQ(brain.mpEnemy, royalist);
    EXPECT_EQ(brain.mreport.mReportType, OWreportType::Enemy);
    EXPECT_EQ(brain.mposAlert.GetPoint().x, 300.0f);
    // No tick has passed since Think, so the current frame still serves as the start: the reaction
    // time is 30 frames.
    EXPECT_EQ(brain.mulTimerEnd, mpEngine->mulFrame + 30);

    // Back to duty once the admiration is over.
    Ticks(61);
    EXPECT_EQ(woman->GetBrain().mState, State::Default);
}

TEST_F(CivilianBrain, AFightSeenMakesAnyCivilianFlee)
{
    OWElementActorSoldier* royalist = Soldier(mRoyalist, {300, 260});
    OWElementActorSoldier* guard = Soldier(mGuard, {320, 260});
    // The one difference from the admiring woman's case is this opponent: the same profile that
    // admires a royalist at peace flees from one who is fighting.
    royalist->mlistOpponents.InsertLast({guard, nullptr});
    OWElementActorCivilian* woman = Civilian(mFriendlyWoman, {200, 250});
    woman->GetBrain().Think(Seen(Type::EventView, royalist));
    EXPECT_EQ(woman->GetBrain().mState, State::Fleeing);
    royalist->mlistOpponents.Destroy();
}

TEST_F(CivilianBrain, OnlyAChildAnswersAWhistle)
{
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    OWElementActorCivilian* child = Civilian(mChild, {200, 280});
    man->GetBrain().Think(Heard(OWnoiseType::Whistle, {260, 250}, Yard()));
    EXPECT_EQ(man->GetBrain().mSubstate, Sub::DefaultOnpost);
    child->GetBrain().Think(Heard(OWnoiseType::Whistle, {260, 250}, Yard()));
    EXPECT_EQ(child->GetBrain().mSubstate, Sub::WonderingWatchingWhistling);
    EXPECT_EQ(child->GetBrain().mEmoticon, OWemoticonType::Suspicious);
    // The child watches for 70 frames. The 71 ticks that follow carry the counter one past that
    // end, when it sets off.
    EXPECT_EQ(child->GetBrain().mulTimerEnd, mpEngine->mulFrame + 70);
    Ticks(71);
    EXPECT_EQ(child->GetBrain().mSubstate, Sub::WonderingChildApproachingWhistling)
        << "it walks to the whistle";
}

TEST_F(CivilianBrain, AStopHaltsAWakingCivilianForAHundredFrames)
{
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    OWElementActorCivilian* sleeper = Civilian(mHostileMan, {200, 280});
    // The sleeper gets the same stimulus as the waking man, and its unchanged substate shows that
    // a stop does not rouse it.
    sleeper->GetBrain().mState = State::Sleeping;
    sleeper->GetBrain().mSubstate = Sub::SleepingNapping;
    sleeper->GetBrain().Think(Type::EventStop);
    EXPECT_EQ(sleeper->GetBrain().mSubstate, Sub::SleepingNapping);

    man->GetBrain().Think(Type::EventStop);
    EXPECT_EQ(man->GetBrain().mSubstate, Sub::SeekingGotStopEvent);
    // After 99 ticks the halt still holds, and two more make 101, just past the hundred. What the
    // man does next is left open, so only the end of the halt is checked.
    Ticks(99);
    EXPECT_EQ(man->GetBrain().mSubstate, Sub::SeekingGotStopEvent);
    Ticks(2);
    EXPECT_NE(man->GetBrain().mSubstate, Sub::SeekingGotStopEvent);
}

TEST_F(CivilianBrain, APanicOfAnotherIsAwayFromTheOneWhoFrightens)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {320, 260});
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    man->GetBrain().Think(Seen(Type::EventPanic, guard));
    // The source is the guard's position and not the civilian's; the two differ in both
    // coordinates, so neither check can pass by chance.
    EXPECT_EQ(man->GetBrain().mpointPanicSource.x, 320.0f);
    EXPECT_EQ(man->GetBrain().mpointPanicSource.y, 260.0f);
    EXPECT_EQ(man->GetBrain().mState, State::Fleeing);
}

TEST_F(CivilianBrain, ABeggarsBrainQueuesEveryStimulusForGood)
{
    OWElementActorCivilian* beggar = Civilian(mBeggar, {200, 250});
    // The lock is looked for after this call, and the rest depends on it: a locked brain puts a
    // stimulus in its queue instead of acting on it.
    beggar->GetBrain().InitOneAI();
    ASSERT_NE(beggar->GetBrain().mubNonScriptLocks & static_cast<uint8_t>(OWaiLock::Beggar), 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(beggar->GetBrain().Think(Type::EventStop), 1);
        EXPECT_EQ(beggar->GetBrain().mlistQueuedStimuli.Size(), static_cast<unsigned>(i));
    }
    // An ordinary queue would be worked off over these ticks. The count of 3 and the default state
    // show that nothing is taken out while the lock stays.
    Ticks(20);
    EXPECT_EQ(beggar->GetBrain().mlistQueuedStimuli.Size(), 3u);
    EXPECT_EQ(beggar->GetBrain().mState, State::Default);
}

TEST_F(CivilianBrain, AHostileCivilianRunsToASoldierOfItsCampOrElseFlees)
{
    OWElementActorSoldier* royalist = Soldier(mRoyalist, {120, 250});
    OWElementActorSoldier* guard = Soldier(mGuard, {500, 420});
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    OWElementActorCivilian* other = Civilian(mChild, {200, 300});

    man->GetBrain().Think(Seen(Type::EventView, royalist));
    // One tick more than the reaction time of 30 frames, so the man has already made up his mind.
    Ticks(31);
    EXPECT_EQ(man->GetBrain().mSubstate, Sub::SeekingCivilianRunningToSoldier);
    // The royalist is just 80 away and the guard about 345, so the choice of the guard rests on
    // his camp and not on distance.
    EXPECT_EQ(man->GetBrain().mpCounterpart, guard);
    EXPECT_EQ(Said(man->GetBrain()).back(), 83u) << "A l'aide!";

    // Without an able soldier of its camp, it cries and flees.
    guard->mbUnconscious = true;
    other->GetBrain().Think(Seen(Type::EventView, royalist));
    Ticks(31);
    EXPECT_EQ(other->GetBrain().mState, State::Fleeing);
    guard->mbUnconscious = false;
}

TEST_F(CivilianBrain, TheGuardFetchedIsTheNearestFreeOneUnlessOneIsSeenFighting)
{
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    // 100 away but a floor up, 120 away on the ground, and the nearest one busy with a script.
    OWElementActorSoldier* upstairs = Soldier(mGuard, {300, 250});
    upstairs->mSprite.muwLayer = static_cast<uint16_t>(Yard()->GetLayer() + 1);
    OWElementActorSoldier* ground = Soldier(mGuard, {200, 370});
    OWElementActorSoldier* scripted = Soldier(mGuard, {210, 250});
    // This guard is just 10 away and would win on distance, so his absence from the result is due
    // to the script's lock.
    scripted->GetBrain().mbScriptLocked = true;
    for (OWElementActorSoldier* guard : {upstairs, ground, scripted})
        guard->GetBrain().mState = State::Default;
    OWArtificialBonhomie& brain = man->GetBonhomie();
    const OWposition where = brain.Position(man, false);
    ASSERT_TRUE(brain.AlertSoldier(where, 0));
    // The guard upstairs is 100 away, but with the floor he counts as 1100, so the one at 120 on
    // the ground is nearer.
    EXPECT_EQ(brain.mpCounterpart, ground) << "a floor counts 1000";
    EXPECT_EQ(brain.mSubstate, Sub::SeekingCivilianRunningToSoldier);
    // The search adds both free guards to the civilian's soldier list, the one not chosen as well.
    EXPECT_TRUE(man->FindDetectable(upstairs, OWdetectableType::Soldier));
    EXPECT_TRUE(man->FindDetectable(ground, OWdetectableType::Soldier));
    EXPECT_FALSE(man->FindDetectable(scripted, OWdetectableType::Soldier)) << "a script's soldier is left be";

    // A guard seen fighting, even after the best one in the list, makes the civilian give up at once.
    OWElementActorCivilian* other = Civilian(mHostileMan, {200, 300});
    other->mViewParameters.muwEffectiveRadius = 300;
    OWElementActorSoldier* fighter = Soldier(mGuard, {150, 300});
    // The fighter stands 50 away, inside the view radius of 300 set above. The guard on the ground
    // is still free at 70, so the refusal comes from the fight seen and not from a lack of
    // candidates.
    fighter->GetBrain().mState = State::Attacking;
    OWArtificialBonhomie& second = other->GetBonhomie();
    EXPECT_FALSE(second.AlertSoldier(second.Position(other, false), 0));
    // Giving up also undoes the search: the soldiers listed on the way are removed and no
    // counterpart is left.
    EXPECT_EQ(other->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)].Size(), 0u);
    EXPECT_EQ(second.mpCounterpart, nullptr);
}

TEST_F(CivilianBrain, AMovingCivilianThatStandsStillIsRestartedAtTheFourthCheck)
{
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    OWArtificialBonhomie& brain = man->GetBonhomie();
    // The state says that he is on his way to a point 60 off, yet he has no walk under way: the
    // contradiction that the watch looks for.
    brain.mState = State::Default;
    brain.mSubstate = Sub::DefaultEnroute;
    brain.mposDestination.SetPoint({260, 250});
    brain.mposDestination.mpSector = Yard();
    brain.mposDestination.muwLayer = Yard()->GetLayer();
    // The argument is a frame number, and the count moves on multiples of 64. Frame 0 counts three
    // times, 16 leaves it at 3, and 64 is the fourth check, which restarts the move and sets the
    // count back to 0.
    for (uint16_t expected : {1, 2, 3}) {
        brain.The16thFrame(0);
        EXPECT_EQ(brain.muwStuckCount, expected);
    }
    brain.The16thFrame(16);   // not a 64th frame
    EXPECT_EQ(brain.muwStuckCount, 3);
    brain.The16thFrame(64);
    EXPECT_EQ(brain.muwStuckCount, 0);
    // The restarted move is merely queued, so the manager has to run once before the civilian has
    // an element.
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_NE(man->mpCurrentElement, nullptr) << "its last move again";

    brain.mSubstate = Sub::DefaultOnpost;
    // From 2 a watched civilian would go to 3 at this frame; on his post the count is cleared
    // instead.
    brain.muwStuckCount = 2;
    brain.The16thFrame(0);
    EXPECT_EQ(brain.muwStuckCount, 0) << "a civilian on its post is not watched";
}

TEST_F(CivilianBrain, ACivilianWithoutAPathStartsOnItsPost)
{
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    man->GetBrain().InitOneAI();
    EXPECT_FALSE(man->GetBrain().mbOnPath);
    EXPECT_EQ(man->GetBrain().mSubstate, OWsubstate::DefaultOnpost);
    EXPECT_TRUE(man->GetBrain().mbTimerRunning);

    // A path the level has not is a fault of the mission, reported where the civilian stands.
    mpEngine->mpPathFinder->TurnOff();
    man->GetBrain().muwPatrolPathIndex = 40;
    // The exit happens in the child, so the test itself goes on. The pattern takes one or more
    // zeros after the decimal point, so it does not depend on how many are printed.
    EXPECT_EXIT(man->GetBrain().InitOneAI(), testing::ExitedWithCode(1),
                "Assigned illegal path on point \\(200\\.0+,250\\.0+\\) !");
}
