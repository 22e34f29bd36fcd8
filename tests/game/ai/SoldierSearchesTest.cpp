// What a seeking soldier does as his own search goes on: the directions he watches at a seek point, the
// beggar he examines on the way, and the body he reaches.
#include "SoldierCallsLevel.h"

#include "game/map/OWSeekPoint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

class SoldierSearches : public SoldierCallsLevel
{
protected:
    void TearDown() override
    {
        mSeekPoints.clear();
        SoldierCallsLevel::TearDown();
    }

    OWSeekPoint* SeekPoint(const ZEGeoPoint2D& at, const std::vector<uint16_t>& directions)
    {
        auto point = std::make_unique<OWSeekPoint>();
        point->mPosition = InYard(at.x, at.y);
        for (const uint16_t direction : directions)
            point->marrayDirections.InsertLast(direction);
        mSeekPoints.push_back(std::move(point));
        return mSeekPoints.back().get();
    }

    std::vector<std::unique_ptr<OWSeekPoint>> mSeekPoints;
};

TEST_F(SoldierSearches, ASoldierWatchesOnlyTheDirectionsAheadOfHim)
{
    const struct
    {
        const char* what;
        std::vector<uint16_t> directions;   // relative to his facing
        size_t watched;
    } cases[] = {
        {"all behind him", {7, 8, 9}, 0},
        {"ahead, aside and behind", {0, 4, 8, 12, 6, 10}, 5},
        {"one just beside the back", {10}, 1},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Man({100, 250});
        soldier->mSprite.muwDirection = 3;
        std::vector<uint16_t> absolute;
        for (const uint16_t d : c.directions)
            absolute.push_back(static_cast<uint16_t>((d + 3) % 16));
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpCurrentSeekPoint = SeekPoint({100, 250}, absolute);
        OWSeekPoint* next = SeekPoint({200, 250}, {0});
        brain.mlistSeekPoints.InsertLast(next);
        In(soldier, State::Seeking, Sub::SeekingSeekpoint);
        Send(soldier, Type::EventReachpoint);
        if (c.watched == 0) {
            // Nothing to watch here: he goes on to the next seek point at once.
            EXPECT_EQ(brain.mpCurrentSeekPoint, next) << c.what;
            continue;
        }
        EXPECT_EQ(brain.mSubstate, Sub::SeekingSeekpointWatching) << c.what;
        EXPECT_EQ(brain.mlistDirectionsToWatch.Size() + 1, c.watched) << c.what;
        EXPECT_EQ(LastTimer(soldier), 20u) << c.what;
        for (const uint16_t d : brain.mlistDirectionsToWatch) {
            const uint16_t relative = static_cast<uint16_t>((d + 16 - 3) % 16);
            EXPECT_TRUE(relative < 7 || relative > 9) << c.what;
        }
    }
}

TEST_F(SoldierSearches, WithoutASeekPointArrivingDoesNothing)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    In(soldier, State::Seeking, Sub::SeekingSeekpoint);
    ForgetLog(soldier);
    Send(soldier, Type::EventReachpoint);
    EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::SeekingSeekpoint);
    EXPECT_EQ(LastTimer(soldier), 0u);
}

TEST_F(SoldierSearches, AtASeekPointAnEvenDrawLooksRightFirst)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        OWElementActorSoldier* soldier = Man({100, 250});
        In(soldier, State::Seeking, Sub::SeekingSeekpointWatching);
        std::srand(seed);
        const bool even = std::rand() % 2 == 0;
        std::srand(seed);
        Send(soldier, Type::EventTimer);
        EXPECT_EQ(soldier->GetMalignity().mSubstate, Sub::SeekingSeekpointWatchingSidewards);
        const std::vector<OWSequenceElement*> look = LastLaunched(soldier);
        ASSERT_EQ(look.size(), 2u);
        EXPECT_EQ(look[0]->mCommand, even ? OWcommand::LookRight : OWcommand::LookLeft) << seed;
    }
}

TEST_F(SoldierSearches, ABeggarIsExaminedOnlyWithinAHundred)
{
    for (const float apart : {99.9f, 100.0f}) {
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorNPC* beggar = Villager({100 + apart, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpSoughtHuman = beggar;
        In(soldier, State::Seeking, Sub::SeekingSeekpointApproachingBeggar);
        ForgetLog(soldier);
        Send(soldier, Type::EventReachpoint);
        if (apart >= 100.0f) {
            EXPECT_NE(brain.mSubstate, Sub::SeekingSeekpointIdentifyingBeggar1) << apart;
            continue;
        }
        EXPECT_EQ(brain.mSubstate, Sub::SeekingSeekpointIdentifyingBeggar1);
        EXPECT_EQ(Said(soldier), std::vector<uint16_t>{48});
        const std::vector<OWSequenceElement*> launched = LastLaunched(soldier);
        ASSERT_EQ(launched.size(), 2u);
        EXPECT_EQ(launched[0]->mCommand, OWcommand::TurnFast);
        // Without a bow he menaces the beggar.
        EXPECT_EQ(launched[1]->mCommand, OWcommand::StartMenacing);
        EXPECT_EQ(LastTimer(soldier), 30u);
    }
}

TEST_F(SoldierSearches, ABodyWithinSixtyIsLookedAtOrWoken)
{
    const struct
    {
        const char* what;
        ZEGeoVector2D apart;
        bool dead;
        bool tied;
        bool rider;
        Sub after;
    } cases[] = {
        {"a dead body at 60", {60, 0}, true, false, false, Sub::SeekingBodyLookingDeadBody},
        // Reached in the world's own measure: 45 down the screen is no farther than 45 across it.
        {"a dead body 45 down the screen", {0, 45}, true, false, false, Sub::SeekingBodyLookingDeadBody},
        {"a tied one at 60", {60, 0}, false, true, false, Sub::SeekingBodyAwakeningSleeper},
        {"a living one, seen by a rider", {40, 0}, false, true, true, Sub::SeekingBodyLookingDeadBody},
        {"one standing goes back to duty", {40, 0}, false, false, false, Sub::DefaultOnpost},
    };
    for (const auto& c : cases) {
        mSoldierProfile.flags.Set(OWsoldierFlag::Rider, c.rider);
        OWElementActorSoldier* soldier = Man({100, 250});
        OWElementActorSoldier* body = Man({100 + c.apart.x, 250 + c.apart.y});
        if (c.dead)
            body->muwLifePoints = 0;
        if (c.tied)
            body->mSprite.mPosture = OWposture::Tied;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpBody = body;
        In(soldier, State::Seeking, Sub::SeekingBody);
        Send(soldier, Type::EventReachpoint);
        EXPECT_EQ(brain.mSubstate, c.after) << c.what;
        EXPECT_EQ(brain.mlistBodiesLookedAt.Find(body) >= 0, c.after == Sub::SeekingBodyLookingDeadBody)
            << c.what;
        if (c.after == Sub::SeekingBodyAwakeningSleeper) {
            EXPECT_EQ(Said(soldier), std::vector<uint16_t>{1}) << c.what;
            EXPECT_TRUE(Launched(soldier, OWcommand::WakeHuman)) << c.what;
        }
    }
    mSoldierProfile.flags.Set(OWsoldierFlag::Rider, false);
}

TEST_F(SoldierSearches, AnUnconsciousBodyFartherThanSixtyIsNotedBeforeTheSearch)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* body = Man({200, 250});
    body->mbUnconscious = true;
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mpBody = body;
    In(soldier, State::Seeking, Sub::SeekingBody);
    Send(soldier, Type::EventReachpoint);
    EXPECT_TRUE(soldier->FindDetectable(body, OWdetectableType::Body));
    // A plain soldier searches around where he stands.
    EXPECT_FLOAT_EQ(brain.mpositionSearchCentre.x, 100.0f);
}

}   // namespace
