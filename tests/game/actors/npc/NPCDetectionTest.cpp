/*
 * Checks how an NPC's lists of things to detect, one list for each kind, are filled and emptied,
 * and which stimuli reach his brain when his senses run. The fixture puts a guard at {200, 250}
 * facing right and a hero 40 in front of him. A test adds records, lets ticks pass through Sense
 * or SenseAll, and then reads the records' flags, the suspicion levels and the stimuli. mpHeard is
 * null until a test assigns the result of Heard to it, so Seen and SeenTypes may only be called
 * after that.
 */
#include "NPCLevel.h"

#include "game/elements/OWElementObject.h"
#include "game/sight/OWDetectable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Type = OWstimulusType;
using D = OWdetectableType;

class Detection : public NPCLevel
{
protected:
    void SetUp() override
    {
        NPCLevel::SetUp();
        mpNpc = Guard({200, 250}, 4);
        mpPC = Hero({240, 250});
    }
    size_t Count(OWElementActorNPC* npc, D type) const
    {
        // The kind's enum value is the index of its list, so it may not be asked for D::None,
        // which has no list.
        return npc->marrayDetectables[static_cast<size_t>(type)].Size();
    }
    // The index follows the list of that kind, and the record must exist: the result is
    // dereferenced without a check.
    OWDetectable& Record(D type, unsigned int index = 0)
    {
        return *mpNpc->marrayDetectables[static_cast<size_t>(type)].Get(index);
    }
    // Enough ticks for every list to have had its full computation once.
    void SenseAll(int rounds = 1) { Sense(mpNpc, 16 * rounds); }
    // Counts everything since Heard was called, not just the latest ticks. That is why a second
    // sighting is expected as 2 and an unchanged view as still 1.
    size_t Seen(Type type) const
    {
        return static_cast<size_t>(std::count_if(
            mpHeard->begin(), mpHeard->end(), [type](const OWStimulus& each) { return each.mType == type; }));
    }
    std::vector<Type> SeenTypes() const
    {
        std::vector<Type> types;
        for (const OWStimulus& stimulus : *mpHeard)
            types.push_back(stimulus.mType);
        return types;
    }

    OWElementActorNPC* mpNpc = nullptr;
    OWElementActorPC* mpPC = nullptr;
    std::vector<OWStimulus>* mpHeard = nullptr;
};

TEST_F(Detection, EachListTakesWhatItsKindAllows)
{
    OWElementActorNPC* other = Guard({100, 250}, 0);
    OWElementActorHuman* soldier = Walker({120, 250});
    const struct
    {
        const char* what;
        OWElement* element;
        D type;
        size_t count;
    } cases[] = {
        {"a player character is an enemy", mpPC, D::Enemy, 1},
        {"a soldier is no enemy of a civilian", soldier, D::Enemy, 1},
        {"a body", other, D::Body, 1},
        {"the same body again, not yet known to all", other, D::Body, 2},
        {"an object", soldier, D::Object, 1},
        {"a beggar", other, D::Beggar, 1},
        {"no list of that kind", other, D::None, 0},
    };
    // The rows add to the same lists, so each count includes the rows before it. The soldier
    // leaves the enemy list at 1, the hero's record, and the repeated body brings its list to 2.
    for (const auto& c : cases) {
        mpNpc->AddDetectable(c.element, c.type);
        if (c.type != D::None) {
            EXPECT_EQ(Count(mpNpc, c.type), c.count) << c.what;
        }
        EXPECT_TRUE(c.type == D::None || mpNpc->FindDetectable(c.element, c.type) || c.count == 1) << c.what;
    }

    OWElementActorNPC::AddDetectableForAllNPC(mpPC, D::Body);
    EXPECT_TRUE(mpPC->mbKnownToAllNPC);
    // The first call set mbKnownToAllNPC on the hero, and the second adds nothing because of it.
    OWElementActorNPC::AddDetectableForAllNPC(mpPC, D::Body);
    EXPECT_EQ(Count(other, D::Body), 1u) << "a body known to all is not listed twice";

    // The list held the other guard twice and the hero once. One deletion takes it from 3 to 2, so
    // a record of the deleted body remains.
    EXPECT_TRUE(mpNpc->DeleteDetectable(other, D::Body));
    EXPECT_EQ(Count(mpNpc, D::Body), 2u) << "only the first record of it";
    EXPECT_FALSE(mpNpc->DeleteDetectable(mpPC, D::Object));
}

TEST_F(Detection, AnEnemyComesIntoViewOnceAndGoesOutOfViewOnce)
{
    mpHeard = &Heard(mpNpc);
    mpNpc->AddDetectable(mpPC, D::Enemy);
    SenseAll();
    EXPECT_EQ(SeenTypes(), (std::vector<Type>{Type::EventView}));
    EXPECT_TRUE(Record(D::Enemy).mbDetected);
    EXPECT_EQ(mpHeard->front().minfo.mpElement, mpPC);
    EXPECT_EQ(mpNpc->marraySuspectLevels[0], 0) << "a detection starts the level again";

    SenseAll(3);
    EXPECT_EQ(Seen(Type::EventView), 1u) << "no news while he stays in view";

    // The hero only changes his place; his record stays, and its flags have to follow at the next
    // full round.
    Place(*mpPC, {420, 250}, Yard());
    SenseAll();
    EXPECT_EQ(SeenTypes(), (std::vector<Type>{Type::EventView, Type::EventOutofview}));
    SenseAll(2);
    EXPECT_EQ(Seen(Type::EventOutofview), 1u);
    EXPECT_FALSE(Record(D::Enemy).mbSeen);
    EXPECT_EQ(Count(mpNpc, D::Enemy), 1u) << "an enemy stays on the list";
    EXPECT_EQ(mpNpc->mulMaxSuspectType, D::None);
}

// A null argument blinks away the enemy in view, whoever he is. One that names somebody else
// leaves the hero's record as it was. The first round reports the hero, the blink clears
// mbDetected, and the second round reports him again, which makes two views.
TEST_F(Detection, ABlinkForgetsTheSightingSoItIsReportedAgain)
{
    mpHeard = &Heard(mpNpc);
    mpNpc->AddDetectable(mpPC, D::Enemy);
    SenseAll();
    mpNpc->BlinkEnemy(nullptr);
    EXPECT_FALSE(Record(D::Enemy).mbDetected);
    SenseAll();
    EXPECT_EQ(Seen(Type::EventView), 2u);
    mpNpc->BlinkEnemy(Walker({300, 400}));
    EXPECT_TRUE(Record(D::Enemy).mbDetected) << "a blink of someone else";
}

TEST_F(Detection, OnlyEnemiesGainForAnNPCOfTheGangsCamp)
{
    mpHeard = &Heard(mpNpc);
    // Body and soldier both stand close by on the side the guard faces, so it is their kind and
    // not their place that keeps 64 ticks silent.
    OWElementActorNPC* body = Guard({260, 250}, 0);
    mpNpc->AddDetectable(body, D::Body);
    mpNpc->AddDetectable(Walker({250, 260}), D::Soldier);
    SenseAll(4);
    EXPECT_TRUE(mpHeard->empty());
    EXPECT_EQ(Count(mpNpc, D::Body), 1u);
    EXPECT_EQ(mpNpc->marraySuspectLevels[static_cast<size_t>(D::Body)], 0);
}

TEST_F(Detection, WhatLiesOutsideTheSearchBoxIsNotLookedAt)
{
    mpNpc->AddDetectable(mpPC, D::Enemy);
    // Set by hand, so that finding it false after a single tick proves that the tick cleared it.
    Record(D::Enemy).mbSeen = true;
    Place(*mpPC, {620, 250}, Yard());
    // The hero is now 420 away and the radius only 100, which puts him well outside the box
    // searched around the guard.
    mpNpc->mViewParameters.muwRadius = 100;
    Sense(mpNpc);
    EXPECT_FALSE(Record(D::Enemy).mbSeen);
    EXPECT_EQ(Record(D::Enemy).mfVisibility, 0.0f);
}

TEST_F(Detection, ObjectsThatLeaveThePlayLeaveTheList)
{
    auto object = std::make_unique<OWElementObject>(OWobjectType::Coin, OWaction::None, false);
    // The list gets a plain pointer while the test keeps the ownership, so the object has to
    // outlive its record.
    mpNpc->AddDetectable(object.get(), D::Object);
    mpNpc->CleanUpDetectables(D::Object);
    EXPECT_EQ(Count(mpNpc, D::Object), 1u);
    object->SetActive(false);
    mpNpc->CleanUpDetectables(D::Object);
    EXPECT_EQ(Count(mpNpc, D::Object), 0u);
}

TEST_F(Detection, AFallenNPCAsksTheOthersToFindHimAndIsForgottenWhenUp)
{
    OWElementActorNPC* friend1 = Guard({100, 250}, 0);
    OWElementActorNPC* friend2 = Guard({150, 250}, 0);
    // Any value other than zero would do here; asking the friends has to reset it.
    mpNpc->muwSpare = 7;
    mpNpc->MyDearFriendsPleasePleaseDetectMe();
    mpNpc->MyDearFriendsPleasePleaseDetectMe();
    EXPECT_EQ(mpNpc->muwSpare, 0);
    EXPECT_EQ(Count(friend1, D::Body), 1u) << "once, however often he asks";
    EXPECT_EQ(Count(friend2, D::Body), 1u);
    EXPECT_EQ(Count(mpNpc, D::Body), 0u) << "not himself";

    mpNpc->GetBrain().mbBrawlVictim = true;
    // Both records are taken away first, so that the counts below show only what the next request
    // adds.
    friend1->DeleteDetectable(mpNpc, D::Body);
    friend2->DeleteDetectable(mpNpc, D::Body);
    // This friend is now 750 from the fallen NPC, the other still 100. After a brawl only the far
    // one gets a record.
    friend2->mSprite.mpointMapPosition = ZEGeoPoint2D(950, 250);
    mpNpc->MyDearFriendsPleasePleaseDetectMe();
    EXPECT_EQ(Count(friend1, D::Body), 0u) << "a brawl's loser is left to those nearby";
    EXPECT_EQ(Count(friend2, D::Body), 1u) << "farther than 700";

    mpNpc->InformEveryoneOnMyResurrection();
    EXPECT_EQ(Count(friend2, D::Body), 0u);
}

TEST_F(Detection, AllSuspicionsAreClearedTogether)
{
    // Every level, the maximum and its kind start out set, so that one left behind by the clearing
    // would show.
    mpNpc->marraySuspectLevels.fill(300);
    mpNpc->muwMaxSuspectLevel = 300;
    mpNpc->mulMaxSuspectType = D::Object;
    mpNpc->ClearAllSuspects();
    EXPECT_EQ(mpNpc->marraySuspectLevels, (std::array<uint16_t, 6>{}));
    EXPECT_EQ(mpNpc->muwMaxSuspectLevel, 0);
    EXPECT_EQ(mpNpc->mulMaxSuspectType, D::None);
}

}   // namespace
