// What a wondering soldier does when what he started comes to its end: the looks about, money he walks
// up to, a rival he loots, and an officer's lecture of the brawlers, passed from one to the next.
#include "SoldierCallsLevel.h"

#include "game/elements/OWElementObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

class SoldierWondering : public SoldierCallsLevel
{
protected:
    void TearDown() override
    {
        mObjects.clear();
        SoldierCallsLevel::TearDown();
    }

    OWElementObject* Coin(const ZEGeoPoint2D& at)
    {
        auto coin = std::make_unique<OWElementObject>(OWobjectType::Coin, OWaction::None, false);
        coin->mSprite.SetPosition(InYard(at.x, at.y));
        coin->mSprite.SetPositionMap(at);
        coin->mSprite.mpoint3DPosition = ZEGeoPoint3D(at.x, at.y, 0.0f);
        mObjects.push_back(std::move(coin));
        return mObjects.back().get();
    }

    std::vector<std::unique_ptr<OWElementObject>> mObjects;
};

TEST_F(SoldierWondering, TheLooksAboutGoFromOneSideToTheOther)
{
    const struct
    {
        Sub from;
        Type type;
        Sub to;
        bool looks;   // a look to the sides was launched
        uint16_t lowestTimer;
        uint16_t highestTimer;
    } cases[] = {
        {Sub::WonderingLooking1, Type::EventTimer, Sub::WonderingLooking1Sidewards, true, 0, 0},
        {Sub::WonderingLooking3, Type::EventTimer, Sub::WonderingLooking3Sidewards, true, 0, 0},
        {Sub::WonderingLooking1Sidewards, Type::EventDone, Sub::WonderingLooking2, false, 30, 37},
        {Sub::WonderingLooking2Sidewards, Type::EventDone, Sub::WonderingLooking3, false, 30, 37},
        {Sub::WonderingLooking1, Type::EventDone, Sub::WonderingLooking1, false, 0, 0},
        {Sub::WonderingHeardWhistling, Type::EventTimer, Sub::WonderingWatchingWhistling, false, 60, 60},
        {Sub::WonderingAppleChasingChild, Type::EventReachpoint, Sub::WonderingAppleChasingChildWaiting,
         false, 10, 10},
        {Sub::WonderingAppleChasingChildWaiting, Type::EventTimer, Sub::WonderingAppleChasingChild, false, 1,
         1},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        In(soldier, State::Wondering, c.from);
        Send(soldier, c.type);
        const OWArtificialMalignity& brain = soldier->GetMalignity();
        EXPECT_EQ(brain.mSubstate, c.to) << static_cast<int>(c.from);
        EXPECT_GE(LastTimer(soldier), c.lowestTimer) << static_cast<int>(c.from);
        EXPECT_LE(LastTimer(soldier), c.highestTimer) << static_cast<int>(c.from);
        const std::vector<OWSequenceElement*> launched = LastLaunched(soldier);
        const bool looked = launched.size() == 2 && (launched[0]->mCommand == OWcommand::LookLeft ||
                                                     launched[0]->mCommand == OWcommand::LookRight);
        EXPECT_EQ(looked, c.looks) << static_cast<int>(c.from);
    }
}

TEST_F(SoldierWondering, MoneyIsTakenOnlyWithinTwentyFive)
{
    for (const float apart : {24.9f, 25.0f}) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* rival = Man({100, 300});
        OWElementActorSoldier* bystander = Man({100, 200});
        Holds(rival);
        Holds(bystander);
        In(rival, State::Wondering, Sub::WonderingRunningForMoney);
        OWElementObject* coin = Coin({100 + apart, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpSeenObject = coin;
        In(soldier, State::Wondering, Sub::WonderingApproachingMoney);
        Send(soldier, Type::EventReachpoint);
        const bool taken = apart < 25.0f;
        EXPECT_EQ(brain.mSubstate, taken ? Sub::WonderingTakingMoney : Sub::WonderingWatchingForMoreMoney)
            << apart;
        // The rivals running for the same money are told it has gone; the others are not.
        const std::vector<OWStimulus> told = Queued(rival);
        ASSERT_EQ(told.size(), taken ? 1u : 0u) << apart;
        if (taken) {
            EXPECT_EQ(told[0].mType, Type::EventObjectAway);
            EXPECT_EQ(told[0].minfo.mpElement, coin);
            EXPECT_EQ(told[0].minfo.mpSecondElement, soldier);
            EXPECT_TRUE(Launched(soldier, OWcommand::Take));
        }
        EXPECT_TRUE(Queued(bystander).empty()) << apart;
        mpEngine->marraySoldiersByCamp[soldier->GetCamp()].Destroy();
    }
}

TEST_F(SoldierWondering, EveryExpectedStimulusMakesATakerLookForTheNextCoin)
{
    for (const Type type : {Type::EventDone, Type::EventTimer, Type::EventReachpoint, Type::CallYourtalk2}) {
        OWElementActorSoldier* soldier = Man({100, 250});
        In(soldier, State::Wondering, Sub::WonderingTakingMoney);
        Send(soldier, type);
        // No coin left in sight: he watches for more.
        EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::WonderingWatchingForMoreMoney)
            << static_cast<int>(type);
        EXPECT_EQ(soldier->GetMalignity().mpSeenObject, nullptr);
    }
}

TEST_F(SoldierWondering, ARivalIsLootedWithinAHundredAndTheFindIsTold)
{
    const struct
    {
        const char* what;
        float apart;
        uint32_t found;
        bool looted;
        uint16_t remark;
    } cases[] = {
        {"at 100, with money on him", 100.0f, 5, true, 43},
        {"at 100, with nothing on him", 100.0f, 0, true, 44},
        {"just beyond 100", 100.5f, 5, false, 0},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* victim = Man({100 + c.apart, 250});
        soldier->mulMoney = 12;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpBody = victim;
        In(soldier, State::Wondering, Sub::WonderingApproachingToLoot);
        Send(soldier, Type::EventReachpoint);
        if (c.looted) {
            EXPECT_EQ(brain.mSubstate, Sub::WonderingLooting) << c.what;
            EXPECT_EQ(brain.muwLootMoneyCount, 12u) << c.what;
            ASSERT_EQ(LastLaunched(soldier).size(), 1u) << c.what;
            EXPECT_EQ(LastLaunched(soldier)[0]->mCommand, OWcommand::Search) << c.what;
            soldier->mulMoney += c.found;
            Send(soldier, Type::EventDone);
        }
        if (!c.looted) {
            // Skipped: he thinks of the loot as done at once, nothing was searched, and with nobody
            // else to loot he goes back to duty.
            EXPECT_EQ(brain.mState, State::Default) << c.what;
            EXPECT_FALSE(Launched(soldier, OWcommand::Search)) << c.what;
            continue;
        }
        const std::vector<uint16_t> said = Said(soldier);
        ASSERT_FALSE(said.empty()) << c.what;
        EXPECT_EQ(said.back(), c.remark) << c.what;
    }
}

// A rival whom another looter has taken on is passed over while he lies knocked out. Once dead or
// back on his feet he is nobody's rival any more, and the next looter who has him in his list goes to
// him.
TEST_F(SoldierWondering, ARivalTakenOnIsPassedOverOnlyWhileHeLiesKnockedOut)
{
    enum class Then
    {
        StillDown,
        Killed,
        CameTo,
    };
    const struct
    {
        const char* what;
        Then then;
        bool goneTo;
    } cases[] = {
        {"still knocked out", Then::StillDown, false},
        {"killed since", Then::Killed, true},
        {"come to since", Then::CameTo, true},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* victim = Man({140, 250});
        In(victim, State::Sleeping, Sub::SleepingUnconscious);
        victim->mbUnconscious = true;
        victim->GetBrain().mbBrawlVictim = true;
        victim->GetBrain().mbBrawlVictimHandled = true;
        if (c.then == Then::Killed)
            victim->Kill(nullptr);
        if (c.then == Then::CameTo)
            Send(victim, Type::EventFitagain);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mlistMoneyFightVictims.InsertLast(victim);
        In(soldier, State::Wondering, Sub::WonderingLooting);
        Send(soldier, Type::EventDone);
        EXPECT_EQ(brain.mpBody == victim, c.goneTo) << c.what;
        EXPECT_EQ(brain.mSubstate == Sub::WonderingApproachingToLoot, c.goneTo) << c.what;
    }
}

// A blow, getting up, a search and a wake-up each begin by stopping what the soldier was doing: a
// macro he was in is broken off.
TEST_F(SoldierWondering, EveryBrawlActionStopsWhatTheSoldierWasDoingFirst)
{
    const struct
    {
        Sub substate;
        Type type;
        OWcommand command;
    } cases[] = {
        {Sub::WonderingBrawlApproaching, Type::EventReachpoint, OWcommand::Hit},
        {Sub::WonderingBrawlGothit, Type::EventDone, OWcommand::Recover},
        {Sub::WonderingApproachingToLoot, Type::EventReachpoint, OWcommand::Search},
        {Sub::WonderingApproachingBrawlVictim, Type::EventReachpoint, OWcommand::WakeHuman},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* rival = Man({120, 250});
        soldier->mSprite.mPosture = OWposture::Lying;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpBrawlOpponent = rival;
        brain.mpBody = rival;
        In(soldier, State::Wondering, c.substate);
        brain.mbMacroRunning = true;
        ForgetLog(soldier);
        Send(soldier, c.type);
        EXPECT_TRUE(Launched(soldier, c.command)) << static_cast<int>(c.substate);
        EXPECT_FALSE(brain.mbMacroRunning) << static_cast<int>(c.substate);
    }
}

TEST_F(SoldierWondering, ATiedRivalIsABodyFound)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* victim = Man({140, 250});
    victim->mSprite.mPosture = OWposture::Tied;
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mpBody = victim;
    In(soldier, State::Wondering, Sub::WonderingApproachingToLoot);
    Send(soldier, Type::EventReachpoint);
    EXPECT_EQ(brain.mreport.mReportType, OWreportType::BodySeen);
    EXPECT_EQ(brain.mreport.mlistHumansSeen.Size(), 1u);
    EXPECT_FLOAT_EQ(brain.mreport.mposReported.x, 140.0f);
    // He is at once at the body: a living one lying tied is woken.
    EXPECT_EQ(brain.mSubstate, Sub::SeekingBodyAwakeningSleeper);
}

TEST_F(SoldierWondering, AnOfficerLecturesTwoBrawlersAndEndsTheLectureHimself)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* first = Man({130, 250});
    OWElementActorSoldier* second = Man({160, 250});
    OWElementActorSoldier* cleaner = Man({190, 250});
    OWArtificialMalignity& brain = officer->GetMalignity();
    for (OWElementActorSoldier* brawler : {first, second}) {
        In(brawler, State::Wondering, Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl);
        brawler->GetMalignity().mpCounterpart = officer;
        brain.mlistUs.InsertLast(brawler);
    }
    brain.mpCounterpart = cleaner;
    In(officer, State::Wondering, Sub::WonderingOfficerFinishingBrawl);

    // The officer's opening line ends: the first brawler answers, so the officer says nothing more.
    Send(officer, Type::EventMytalk1);
    EXPECT_EQ(Said(first), std::vector<uint16_t>{50});
    EXPECT_TRUE(Said(officer).empty());
    // The first brawler's line ends: the word goes to the second.
    Send(first, Type::EventMytalk1);
    EXPECT_EQ(Said(second), std::vector<uint16_t>{50});
    // The second's ends: there is no third, so the officer takes the last word himself.
    Send(second, Type::EventMytalk2);
    EXPECT_EQ(Said(officer), std::vector<uint16_t>{64});
    EXPECT_EQ(brain.mSubstate, Sub::WonderingOfficerFinishingBrawl);
    // Its end ends the lecture: the brawlers go back to duty and the cleaner is sent to clean up.
    Holds(cleaner);
    Send(officer, Type::EventMytalk2);
    EXPECT_TRUE(Received(first, Type::EventReturnToDuty));
    EXPECT_TRUE(Received(second, Type::EventReturnToDuty));
    EXPECT_EQ(brain.mlistUs.Size(), 0u);
    ASSERT_EQ(Queued(cleaner).size(), 1u);
    EXPECT_EQ(Queued(cleaner)[0].mType, Type::CallCleanUpAfterBrawl);
    EXPECT_EQ(brain.mSubstate, Sub::WonderingOfficerFinishingBrawlWaiting);
    EXPECT_EQ(LastTimer(officer), 10u);
}

TEST_F(SoldierWondering, ABrawlerAnswersTheOfficerWithAValueOfOne)
{
    OWElementActorSoldier* brawler = Man({100, 250});
    In(brawler, State::Wondering, Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl);
    EXPECT_EQ(Send(brawler, Type::CallYourtalk1), 1);
    EXPECT_LT(OWArtificialIntelligence::muwCurrentSpeechVariant, 3u);
    EXPECT_EQ(Send(brawler, Type::CallYourtalk3), 1);
    EXPECT_EQ(Send(brawler, Type::EventDone), 0);
}

TEST_F(SoldierWondering, ABrawlerReachingASleepingOpponentStopsWithoutHim)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* opponent = Man({120, 250});
    In(opponent, State::Sleeping, Sub::SleepingUnconscious);
    opponent->mbUnconscious = true;
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mpBrawlOpponent = opponent;
    brain.mlistMoneyFightEnemies.InsertLast(opponent);
    In(soldier, State::Wondering, Sub::WonderingBrawlApproaching);
    Send(soldier, Type::EventReachpoint);
    // The hit he then thinks of as done finds no opponent to ask about, and the brawl goes on without
    // him.
    EXPECT_EQ(brain.mpBrawlOpponent, nullptr);
    EXPECT_FALSE(brain.mlistMoneyFightEnemies.Find(opponent) >= 0);
    EXPECT_NE(brain.mSubstate, Sub::WonderingBrawlApproaching);
}

TEST_F(SoldierWondering, AnOpponentWhoMovedNoMoreThanThreeIsNotFollowed)
{
    for (const float moved : {3.0f, 3.5f}) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* opponent = Man({150 + moved, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpBrawlOpponent = opponent;
        brain.mposAlert = InYard(150, 250);
        In(soldier, State::Wondering, Sub::WonderingBrawlApproaching);
        ForgetLog(soldier);
        Send(soldier, Type::EventTimer);
        EXPECT_EQ(LastTimer(soldier), moved > 3.0f ? 1u : 0u) << moved;
        EXPECT_FLOAT_EQ(brain.mposAlert.x, moved > 3.0f ? 150 + moved : 150.0f) << moved;
    }
}

TEST_F(SoldierWondering, WithoutMoneyInViewThereIsNoAngryOfficerToFear)
{
    mSoldierProfile.moneyFightValue = 50;
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* officer = Officer({120, 250});
    In(officer, State::Wondering, Sub::WonderingOfficerSeeingBrawl);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mpSeenObject = nullptr;
    In(soldier, State::Wondering, Sub::WonderingMoneyReactiontime);
    Send(soldier, Type::EventTimer);
    // He goes for money, finds none left in sight and goes back to duty.
    EXPECT_EQ(Said(soldier), std::vector<uint16_t>{40});
    EXPECT_EQ(brain.mState, State::Default);
    mSoldierProfile.moneyFightValue = 0;
}

}   // namespace
