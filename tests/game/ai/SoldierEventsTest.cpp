// Greed among soldiers, the brawls it starts and the officer who ends them, and what befalls a soldier
// unexpectedly: an enemy lost, a call, a missing comrade back, money taken from under his nose.
#include "SoldierMindLevel.h"

#include "game/actors/npc/OWElementActorCivilian.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

// Adds the cast for the event tests: soldiers staged in the middle of a brawl or knocked out by
// one, and villagers. The tests here write straight into the soldier's mind, call one decision
// method and read back state, substate and log, without letting the level run in between.
class SoldierEvents : public SoldierMindLevel
{
protected:
    // The number is the handler's own answer and not a sign of whether anything changed: a fighter
    // who loses his enemy gets 0 below, although the lost enemy is recorded.
    int Unexpected(OWStimulus stimulus) const { return Mind().ThinkUnexpectedEvent(stimulus); }
    // Makes a soldier of the same camp as mpSoldier, already busy with the given substate.
    OWElementActorSoldier* Comrade(const ZEGeoPoint2D& at, Sub substate)
    {
        OWElementActorSoldier* comrade = Soldier(at, 1);
        // The state follows from the numeric order of OWsubstate, so moving its entries shifts
        // this border. One of these two states is given whatever the substate: a comrade made with
        // DefaultOnpost does not get State::Default.
        comrade->GetMalignity().mState =
            static_cast<unsigned>(substate) < 29 ? State::Sleeping : State::Wondering;
        comrade->GetMalignity().mSubstate = substate;
        return comrade;
    }
    // A knocked-out brawler carries three marks that belong together: the sleeping substate, the
    // unconscious flag of the actor and the victim flag of his brain.
    OWElementActorSoldier* Victim(const ZEGeoPoint2D& at)
    {
        OWElementActorSoldier* victim = Comrade(at, Sub::SleepingUnconscious);
        victim->mbUnconscious = true;
        victim->GetBrain().mbBrawlVictim = true;
        return victim;
    }
    OWElementActorNPC* Villager(const ZEGeoPoint2D& at)
    {
        auto villager = std::make_unique<OWElementActorCivilian>(false, nullptr);
        // He is placed before the pointer is moved into Keep, because the local pointer is empty
        // afterwards. The engine's list gets the bare pointer that Keep gives back.
        Stand(*villager, at);
        OWElementActorNPC* raw = Keep(std::move(villager));
        mpEngine->marrayNPCs.InsertLast(raw);
        return raw;
    }
};

// The share is victims x 100 / (victims + fighters + himself), and it has to lie strictly below
// the greed: 33 is under 50, but 50 is not. Five victims and no fighter give 500 / 6 = 83, which a
// greed of 100 still bears. The same 83 against a greed of 10 goes on as well, because that
// soldier has drunk.
TEST_F(SoldierEvents, HeFightsOnWhileTheShareOfKnockedOutBrawlersStaysBelowHisGreed)
{
    const struct
    {
        uint16_t greed;
        uint8_t alcohol;
        int victims, fighters;
        bool goesOn;
    } cases[] = {
        {50, 0, 1, 1, true},    // 1 x 100 / 3 = 33
        {50, 0, 2, 1, false},   // 2 x 100 / 4 = 50
        {100, 0, 5, 0, true}, {10, 1, 5, 0, true}, {1, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        // Brawlers left from the case before would count into the share, so the field is cleared.
        // mpSoldier has to be set anew here, since Mind() follows that pointer.
        ClearField();
        mpSoldier = Soldier({kFieldX, kFieldY}, 1);
        Profile(mpSoldier).moneyFightValue = c.greed;
        Mind().mubBloodAlcohol = c.alcohol;
        // Victims stand to his right and fighters to his left, 20 apart, so that no two share a
        // spot: the fifth victim is at 30 + 4 x 20 = 110.
        for (int i = 0; i < c.victims; ++i)
            Victim({kFieldX + 30.0f + 20.0f * static_cast<float>(i), kFieldY + 20});
        for (int i = 0; i < c.fighters; ++i)
            Comrade({kFieldX - 30.0f - 20.0f * static_cast<float>(i), kFieldY + 20},
                    Sub::WonderingBrawlHitting);
        EXPECT_EQ(Mind().WantsToContinueMoneyFight(), c.goesOn) << c.greed << " " << c.victims;
    }
}

// Both coins are 50 away, so their order in the list decides. The purse goes into the list first
// and would win by order as well as by distance if its layer did not count.
TEST_F(SoldierEvents, TheNearestCoinIsTheFirstOfEqualsAndAnotherLayerIsFarther)
{
    OWElementObject* first = Object({kFieldX + 50, kFieldY}, OWobjectType::Coin);
    OWElementObject* second = Object({kFieldX - 50, kFieldY}, OWobjectType::Coin);
    OWElementObject* upstairs = Object({kFieldX + 10, kFieldY}, OWobjectType::Purse);
    // On the map the purse is 10 away against 50 for the coins. The other layer alone puts it
    // behind them.
    upstairs->mSprite.muwLayer = 1;
    for (OWElementObject* money : {upstairs, first, second})
        Mind().mlistSeenMoney.InsertLast(money);
    EXPECT_EQ(Mind().GetNearestSeenMoneyAndRemoveItFromList(), first);
    EXPECT_EQ(Mind().GetNearestSeenMoneyAndRemoveItFromList(), second);
    // The coin goes back into the list after it has become inactive. It is passed over in favour
    // of the purse on the other layer, and the last call shows that it is not handed out later
    // either: with no active money left the answer is nullptr.
    second->SetActive(false);
    Mind().mlistSeenMoney.InsertLast(second);
    EXPECT_EQ(Mind().GetNearestSeenMoneyAndRemoveItFromList(), upstairs) << "money taken is gone";
    EXPECT_EQ(Mind().GetNearestSeenMoneyAndRemoveItFromList(), nullptr);
}

// The distances show that the limit lies between 100 and 520. The purse is the nearest of the
// three at 10 and stays known, so it is spared for its type and not for its distance.
TEST_F(SoldierEvents, HeForgetsTheNearbyCoinsButNeverAPurse)
{
    OWElementObject* near = Object({kFieldX + 100, kFieldY}, OWobjectType::Coin);
    OWElementObject* far = Object({kFieldX + 520, kFieldY}, OWobjectType::Coin);
    OWElementObject* purse = Object({kFieldX + 10, kFieldY}, OWobjectType::Purse);
    for (OWElementObject* money : {near, far, purse})
        mpSoldier->AddDetectable(money, OWdetectableType::Object);
    // The near coin is known in two places, as a detectable and as seen money. Both have to let go
    // of it, or he would still walk to a coin he has forgotten.
    Mind().mlistSeenMoney.InsertLast(near);
    Mind().ForgetAllNearbyCoins();
    EXPECT_FALSE(mpSoldier->FindDetectable(near, OWdetectableType::Object));
    EXPECT_TRUE(mpSoldier->FindDetectable(far, OWdetectableType::Object));
    EXPECT_TRUE(mpSoldier->FindDetectable(purse, OWdetectableType::Object));
    EXPECT_EQ(Mind().mlistSeenMoney.Size(), 0u);
}

TEST_F(SoldierEvents, AnOfficerEndsABrawlAndHasItsVictimsWokenNearestFirst)
{
    Profile(mpSoldier).rank = OWProfileRank::Officer;
    ForgetLog();
    // Called first with nobody fighting: the officer must neither pick a counterpart nor speak.
    // The log was emptied just before, so whatever Said() returned would come from this call.
    Mind().FinishBrawl();
    EXPECT_EQ(Mind().mpCounterpart, nullptr);
    EXPECT_TRUE(Said().empty()) << "no brawl, nothing to say";

    // A brawler who is hitting and one who is still approaching both count as fighting. The nearer
    // one, at 60 against 90, becomes the counterpart.
    OWElementActorSoldier* a = Comrade({kFieldX + 60, kFieldY}, Sub::WonderingBrawlHitting);
    OWElementActorSoldier* b = Comrade({kFieldX + 90, kFieldY}, Sub::WonderingBrawlApproaching);
    Mind().FinishBrawl();
    EXPECT_EQ(Mind().mpCounterpart, a);
    EXPECT_EQ(Mind().mlistUs.Size(), 2u);
    EXPECT_EQ(Said(), std::vector<uint16_t>{58});
    for (OWElementActorSoldier* brawler : {a, b}) {
        EXPECT_EQ(brawler->GetMalignity().mSubstate, Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl);
        // The last timer in the log is the one that counts, as a brawler may have started others
        // before. Its length is not fixed, so a range from 300 to 331 is checked.
        const std::vector<uint16_t> timers = Logged(brawler->GetMalignity(), OWlogLineType::Timer);
        ASSERT_FALSE(timers.empty());
        EXPECT_GE(timers.back(), 300);
        EXPECT_LE(timers.back(), 331);
    }

    // The far victim is made first, so the order of creation cannot pass for the order by
    // distance.
    OWElementActorSoldier* far = Victim({kFieldX - 120, kFieldY});
    OWElementActorSoldier* near = Victim({kFieldX - 40, kFieldY});
    // The list has to be built before the first victim is woken, because the calls below work
    // through it from the front.
    Mind().CreateListOfNearMoneyFightVictims();
    ASSERT_EQ(Mind().mlistMoneyFightVictims.Size(), 2u);
    EXPECT_EQ(Mind().mlistMoneyFightVictims.Get(0), near);
    // Each victim keeps his squared distance as the list's sort key.
    EXPECT_FLOAT_EQ(near->mfSortKey, 40.0f * 40.0f);
    EXPECT_FLOAT_EQ(far->mfSortKey, 120.0f * 120.0f);
    // Each call takes up the next victim as mpBody. With two in the list, the third call finds
    // none left and ends the officer's round.
    Mind().AwakeNextMoneyFightVictimIfAny();
    EXPECT_EQ(Mind().mpBody, near);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingApproachingBrawlVictim);
    Mind().AwakeNextMoneyFightVictimIfAny();
    EXPECT_EQ(Mind().mpBody, far);
    Mind().AwakeNextMoneyFightVictimIfAny();
    EXPECT_EQ(Mind().mState, State::Default) << "all woken, back to duty";
}

TEST_F(SoldierEvents, MoneyTakenFromUnderHisNoseStartsABrawl)
{
    Profile(mpSoldier).moneyFightValue = 60;
    OWElementObject* coin = Object({kFieldX + 40, kFieldY}, OWobjectType::Coin);
    OWElementActorSoldier* taker = Comrade({kFieldX + 50, kFieldY}, Sub::WonderingTakingMoney);
    In(State::Wondering, Sub::WonderingApproachingMoney);
    Mind().mpSeenObject = coin;
    OWStimulus away = About(Type::EventObjectAway, coin);
    // This event needs two elements: the coin that went away and the man who took it. About()
    // fills in just the first, so the taker is added by hand; he is the one expected as the
    // opponent.
    away.minfo.mpSecondElement = taker;
    Mind().ThinkUnexpectedEvent(away);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingBrawlReactiontime);
    EXPECT_EQ(Mind().mpBrawlOpponent, taker);
    // Find gives an index, so anything from 0 up means that the taker is in the list.
    EXPECT_GE(Mind().mlistMoneyFightEnemies.Find(taker), 0);

    // Ale taken away sends him back to duty.
    OWElementObject* ale = Object({kFieldX + 40, kFieldY}, OWobjectType::Ale);
    // The type of event is the same as for the coin. What differs is what he was after, so the
    // substate and the object decide the answer.
    In(State::Wondering, Sub::WonderingApproachingAle);
    Unexpected(About(Type::EventObjectAway, ale));
    EXPECT_EQ(Mind().mState, State::Default);
}

// The same event gets two answers, depending on what the soldier is doing when his enemy goes out
// of view.
TEST_F(SoldierEvents, AnArcherAboveHisLostEnemyOnlyCountsHisEnemiesAgain)
{
    OWElementActorSoldier* enemy = Soldier({kFieldX + 200, kFieldY}, 0);
    Detect(enemy);
    In(State::Attacking, Sub::AttackingBowAiming);
    // Aiming from above, he keeps his substate and refills mlistThem, where the detected enemy is
    // the single entry.
    Mind().mbEnemyIsBelowMe = true;
    EXPECT_EQ(Unexpected(About(Type::EventOutofview, enemy)), 1);
    EXPECT_EQ(Mind().mlistThem.Size(), 1u);
    EXPECT_EQ(Mind().mSubstate, Sub::AttackingBowAiming);

    // A fighter who lost him forecasts where he goes.
    In(State::Attacking, Sub::AttackingHitting);
    EXPECT_EQ(Unexpected(About(Type::EventOutofview, enemy)), 0);
    EXPECT_EQ(Mind().mpLostEnemy, enemy);
    EXPECT_TRUE(Mind().mbLostEnemyForecast);
}

// Runs several events through one soldier. In() puts him back to a known state before most of
// them, as the answer depends on it.
TEST_F(SoldierEvents, BrawlsCallsAndAComradeBackEachHaveTheirOwnAnswer)
{
    OWElementActorSoldier* brawler = Comrade({kFieldX + 60, kFieldY}, Sub::WonderingBrawlHitting);
    // Sober, he takes note of the brawl; with a blood alcohol of 3 he joins in.
    for (uint8_t alcohol : {uint8_t(0), uint8_t(3)}) {
        In(State::Default, Sub::DefaultOnpost);
        Mind().mubBloodAlcohol = alcohol;
        Unexpected(About(Type::EventSeesBrawl, brawler));
        EXPECT_EQ(Mind().mSubstate,
                  alcohol == 0 ? Sub::WonderingOfficerSeeingBrawl : Sub::WonderingBrawlReactiontime);
    }
    Mind().mubBloodAlcohol = 0;

    // The missing comrade is back: a dead one is looked at longer.
    OWElementActorSoldier* charly = Comrade({kFieldX + 80, kFieldY}, Sub::DefaultOnpost);
    // The living pass has to come first, because nothing gives the comrade his life points back
    // after the second.
    for (bool dead : {false, true}) {
        if (dead)
            charly->StoreLifePoints(0);
        In(State::Seeking, Sub::SeekingSeekpoint);
        Mind().mreport.mpConcernedNPC = charly;
        // A job is left pending so that the 0 expected below shows it was dropped, and did not
        // just stay at its starting value.
        Mind().muwPendingJobs = 0x10;
        // Timers() returns everything logged since the last clearing, so without this the second
        // pass would also see the timer of the first.
        ForgetLog();
        Unexpected(About(Type::CallCharlyIsBack, charly));
        EXPECT_EQ(Mind().mSubstate, Sub::SeekingLookingResurrectedCharly);
        EXPECT_EQ(Mind().muwPendingJobs, 0);
        EXPECT_EQ(Timers(), std::vector<uint16_t>{dead ? uint16_t(200) : uint16_t(20)});
    }

    // A call without a caller is nobody's call.
    In(State::Default, Sub::DefaultOnpost);
    // Without an element About() marks the stimulus as carrying no information. The answer is 0
    // and he stays at his post.
    EXPECT_EQ(Unexpected(About(Type::CallMrOfficerIAmBack, nullptr)), 0);
    EXPECT_EQ(Mind().mSubstate, Sub::DefaultOnpost);
    EXPECT_EQ(Unexpected(About(Type::CallGoToOfficer, brawler)), 1);
    EXPECT_TRUE(Mind().mbSentToOfficer);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingCharlySentToOfficer);

    // The comrade reports back to the officer, who greets him before he waits for what he says.
    In(State::Default, Sub::DefaultOnpost);
    ForgetLog();
    EXPECT_EQ(Unexpected(About(Type::CallMrOfficerIAmBack, charly)), 1);
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingOfficerWaitForCharly);
    // Said() and Timers() filter one kind each and so lose the order between the two. The log is
    // read once here for both kinds, to show that the greeting comes before the wait.
    std::vector<OWlogLineType> kinds;
    for (const OWlogLine& line : Mind().mlistLog)
        if (line.mLineType == OWlogLineType::Said || line.mLineType == OWlogLineType::Timer)
            kinds.push_back(line.mLineType);
    EXPECT_EQ(kinds, (std::vector<OWlogLineType>{OWlogLineType::Said, OWlogLineType::Timer}));
    EXPECT_EQ(Said(), std::vector<uint16_t>{23});
    EXPECT_EQ(Timers(), std::vector<uint16_t>{20});
}

// Two stimuli wait in the queue while the script holds him. The release empties the queue, thinks
// the net and skips the waiting entry of its own kind, which would otherwise show up as a second
// logged stimulus.
TEST_F(SoldierEvents, TheEndOfAScriptsHoldReplaysWhatWaitedAndDropsItsOwnKind)
{
    Mind().mlistQueuedStimuli.InsertLast(About(Type::EventAfterScriptGoOn, nullptr));
    Mind().mlistQueuedStimuli.InsertLast(About(Type::EventNetAway, nullptr));
    In(State::Default, Sub::DefaultOnpost);
    ForgetLog();
    Unexpected(About(Type::EventAfterScriptGoOn, nullptr));
    EXPECT_EQ(Mind().mlistQueuedStimuli.Size(), 0u);
    EXPECT_EQ(Logged(Mind(), OWlogLineType::Stimulus), std::vector<uint16_t>{30})
        << "only the net is thought";
    // The substate comes from the replayed net and not from the release itself.
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingLooking1);

    // The same release reaches a soldier who is seeking, with the queue now empty: he must not be
    // pulled out of his search.
    In(State::Seeking, Sub::SeekingSeekpoint);
    Unexpected(About(Type::EventAfterScriptGoOn, nullptr));
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingSeekpoint) << "not on duty, nothing to take up";
}

// Whichever rank finds him, the villager is treated as detected and nothing more. The procedure is
// handed an NPC, so it has to tell soldiers from other people before it uses anything that belongs
// to soldiers.
TEST_F(SoldierEvents, ACivilianCharlyIsNoSoldierToSendToTheOfficer)
{
    OWElementActorNPC* villager = Villager({kFieldX + 60, kFieldY});
    for (OWProfileRank rank : {OWProfileRank::Officer, OWProfileRank::Soldier}) {
        Profile(mpSoldier).rank = rank;
        // The first pass ends in SeekingDetectedCharly, so without this line the second would find
        // its expected substate already there.
        In(State::Seeking, Sub::SeekingCharly);
        Mind().mpCounterpart = villager;
        Mind().EventSeesCharlyStandardProcedure(villager);
        EXPECT_EQ(Mind().mSubstate, Sub::SeekingDetectedCharly) << static_cast<int>(rank);
        // What he was doing before is kept in two fields, state and substate.
        EXPECT_EQ(Mind().mStateBeforeCharly, State::Seeking);
        EXPECT_EQ(Mind().mSubstateBeforeCharly, Sub::SeekingCharly);
    }
}

}   // namespace
