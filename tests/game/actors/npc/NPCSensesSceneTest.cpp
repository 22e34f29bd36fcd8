// Hostile townsfolk on the yard watch and listen as the level runs: a player character standing in
// front of one is noticed sooner than one crouching there, nobody is noticed behind the wall, and a
// player character running behind one is heard where walking is not.
#include "NPCLevel.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/elements/OWElementObject.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/sight/OWDetectable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ground units in one map unit along y. 200 ground units straight ahead are 200 / 1.7434468, about
// 114.7 map units.
constexpr float kGroundStretch = 1.7434468f;

// Drives one townsman at a time against one player character. A test places the two, then ticks
// the townsman and reads the first record of his enemy list.
class Senses : public NPCLevel
{
protected:
    void SetUp() override
    {
        NPCLevel::SetUp();
        // Timers read their time through this pointer. Aimed at the engine's own counter, they
        // move on with the one increment that TicksToNotice makes.
        OWArtificialIntelligence::mpUniversalFrameCounter = &mpEngine->mulFrame;
        mpEngine->mulFrame = mulFrame;
        // What a townsman's day asks of his sprite besides walking.
        AddRows(OWanimation::Bored, 1, 0);
    }

    // A townsman hostile to the gang, at the point and facing the direction, who keeps an eye on the PC.
    OWElementActorNPC* Townsman(const ZEGeoPoint2D& at, uint16_t facing, OWElementActorPC* watched)
    {
        auto townsman = std::make_unique<OWElementActorCivilian>(false, &mProfile);
        Stand(*townsman, at);
        // The current and the wanted direction are set alike, so he has no turn to make before he
        // looks the right way.
        townsman->mSprite.muwDirection = townsman->mSprite.muwWantedDirection = facing;
        townsman->muwLastViewDirection = facing;
        townsman->InitViewRadius();
        townsman->AddDetectable(watched, OWdetectableType::Enemy);
        // Keep takes over the ownership; the raw pointer stays valid for the engine's list and for
        // the caller.
        OWElementActorNPC* raw = Keep(std::move(townsman));
        mpEngine->marrayNPCs.InsertLast(raw);
        return raw;
    }
    // Needs a record in list 0, the enemies. Townsman puts it there, and the reference is fetched
    // anew on each call.
    static OWDetectable& Watch(OWElementActorNPC* npc) { return *npc->marrayDetectables[0].Get(0); }
    // The ticks until the townsman has noticed the one he watches, or kPatience.
    int TicksToNotice(OWElementActorNPC* npc)
    {
        int ticks = 0;
        // The counter moves before Hourglass, so every call sees a new tick. The result is 0 if he
        // has already noticed, and kPatience if he never does.
        while (!Watch(npc).mbDetected && ticks < kPatience) {
            ++mpEngine->mulFrame;
            npc->Hourglass();
            ++ticks;
        }
        return ticks;
    }

    OWCivilianProfile mProfile;   // hostile by default
};

TEST_F(Senses, AStandingPlayerCharacterIsNoticedSoonerThanACrouchingOne)
{
    const float ahead = 200.0f / kGroundStretch;
    OWElementActorPC* standing = Hero({100, 300 - ahead});
    OWElementActorPC* crouching = Hero({200, 300 - ahead});
    crouching->mSprite.mPosture = OWposture::Crouched;
    OWElementActorNPC* first = Townsman({100, 300}, 0, standing);
    OWElementActorNPC* second = Townsman({200, 300}, 0, crouching);
    ASSERT_EQ(first->GetCamp(), 1u);

    const int standingTicks = TicksToNotice(first);
    // The second townsman was not ticked during the first measurement, so his suspicion starts
    // from nothing here.
    const int crouchingTicks = TicksToNotice(second);
    EXPECT_LT(standingTicks, kPatience);
    EXPECT_LT(crouchingTicks, kPatience);
    // Asks for more than one and a half times the ticks: if standing took 40, crouching must take
    // over 60. That leaves a margin below the expected factor of two.
    EXPECT_GT(crouchingTicks, standingTicks + standingTicks / 2) << "about twice as long";
}

TEST_F(Senses, NobodyIsNoticedBehindTheWall)
{
    OWElementActorPC* pc = Hero({400, 250});
    OWElementActorNPC* townsman = Townsman({200, 250}, 4, pc);
    EXPECT_EQ(TicksToNotice(townsman), kPatience);
    // Not merely below the threshold: no suspicion at all may gather through the wall.
    EXPECT_EQ(townsman->marraySuspectLevels[0], 0);
    Place(*pc, {260, 250}, Yard());
    EXPECT_LT(TicksToNotice(townsman), kPatience) << "once he steps round it";
}

TEST_F(Senses, RunningIsHeardWhereWalkingIsNot)
{
    // He faces 0, toward smaller y, from y 300, and the player character crosses at y 340. That is
    // behind his back, 40 map units or about 70 ground units away at the nearest.
    for (const OWanimation gait : {OWanimation::Walk, OWanimation::Run}) {
        OWElementActorPC* pc = Hero({200, 340});
        OWElementActorNPC* townsman = Townsman({100, 300}, 0, pc);
        LaunchWalk(*pc, {20, 340}, Yard(), gait);
        bool heard = false;
        RunUntil([&] {
            // Latched, so a sound heard on one tick still counts if the flag drops later. The run
            // ends at x 30, a little before the walk's goal at 20.
            heard = heard || Watch(townsman).mbHeard;
            return heard || pc->mSprite.mpointMapPosition.x < 30;
        });
        EXPECT_EQ(heard, gait == OWanimation::Run) << (gait == OWanimation::Run ? "running" : "walking");
        EXPECT_FALSE(Watch(townsman).mbDetected) << "he was behind";
        // Both stay in the level, so they are switched off to keep the walking pair out of the
        // running pass.
        pc->SetActive(false);
        townsman->SetActive(false);
    }
}

}   // namespace

namespace {

// Puts the player character 40 ground units in front of the townsman, where distance takes nothing
// off his visibility, so the count of refreshes depends on the townsman's state and the hero's
// profile.
class HostileDetection : public Senses
{
protected:
    void SetUp() override
    {
        Senses::SetUp();
        mHeroProfile.visibilityTown = 50;
        mpPC = Hero({100, 300 - 40.0f / kGroundStretch});
        mpPC->mpProfile = &mHeroProfile;
        mpTownsman = Townsman({100, 300}, 0, mpPC);
    }
    // The refreshes until the PC is detected, counted from the first that saw him.
    int RefreshesToDetection()
    {
        int refreshes = 0;
        for (int tick = 0; tick < kPatience && !Watch(mpTownsman).mbDetected; ++tick) {
            Sense(mpTownsman);
            // Ticks before the first sighting are left out. mbDetected is tested too, so that
            // detection on the very first sighting gives 1 and not 0.
            if (refreshes > 0 || Watch(mpTownsman).mbSeen || Watch(mpTownsman).mbDetected)
                ++refreshes;
        }
        return refreshes;
    }

    OWCharacterProfile mHeroProfile;
    OWElementActorPC* mpPC = nullptr;
    OWElementActorNPC* mpTownsman = nullptr;
};

TEST_F(HostileDetection, TheLevelMustPassItsThresholdAndSharpSightGetsThereTenTimesFaster)
{
    // Forty-nine refreshes reach 980 and the fiftieth 1000, the first value over 999.
    EXPECT_EQ(RefreshesToDetection(), 50) << "20 a refresh, over 999 on the fiftieth";
    EXPECT_EQ(mpTownsman->marraySuspectLevels[0], 0);
    // Makes the player character undetected again; otherwise the second count would return 0 at
    // once.
    mpTownsman->BlinkEnemy(nullptr);
    mpTownsman->mViewParameters.mbSharpSight = true;
    // At 200 a refresh, four reach 800 and the fifth 1000.
    EXPECT_EQ(RefreshesToDetection(), 5);
}

TEST_F(HostileDetection, ASeekingTownsmanDetectsAtOnce)
{
    mpTownsman->GetBrain().mState = OWaIState::Seeking;
    EXPECT_EQ(RefreshesToDetection(), 1);
}

TEST_F(HostileDetection, TheShadowIsSeenOncePastAHundredAndTheLevelWearsOff)
{
    // At 20 a refresh five sightings already give 100, so eight ticks leave room for a late first
    // one and stay far below 999.
    for (int tick = 0; tick < 8; ++tick)
        Sense(mpTownsman);
    EXPECT_GT(mpTownsman->marraySuspectLevels[0], 99);
    EXPECT_TRUE(Watch(mpTownsman).mbShadowSeen);
    EXPECT_FALSE(Watch(mpTownsman).mbDetected);
    EXPECT_EQ(mpTownsman->muwMaxSuspectLevel, mpTownsman->marraySuspectLevels[0]);

    Place(*mpPC, {100, 450}, Yard());
    Sense(mpTownsman, 2);
    EXPECT_FALSE(Watch(mpTownsman).mbShadowSeen) << "out of sight, the next sighting is a new one";
    mpTownsman->marraySuspectLevels[0] = 5;
    // Stops at remainder 19 without crossing a multiple of 20. The twenty ticks that follow then
    // take in each remainder once, so the level falls from 5 to 4 and no further.
    while (mpEngine->mulFrame % 20 != 19)
        Sense(mpTownsman);
    Sense(mpTownsman, 20);
    EXPECT_EQ(mpTownsman->marraySuspectLevels[0], 4) << "one less every twenty ticks";
}

TEST_F(HostileDetection, AnObjectIsAnnouncedOnceAndLeavesTheList)
{
    OWElementObject coin(OWobjectType::Coin, OWaction::None, false);
    coin.mSprite.mpointMapPosition = ZEGeoPoint2D(100, 280);
    // The coin is not stood in the level by a helper, so both its map point and its 3D point are
    // set here.
    coin.mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 280, 0);
    mpTownsman->AddDetectable(&coin, OWdetectableType::Object);
    mpTownsman->GetBrain().mState = OWaIState::Wondering;
    Sense(mpTownsman, 4);
    EXPECT_EQ(mpTownsman->marrayDetectables[2].Size(), 0u);
    coin.mbHiddenFromNPCs = true;
    mpTownsman->AddDetectable(&coin, OWdetectableType::Object);
    // Twice the ticks that were enough for the visible coin, and the record is still in the list.
    Sense(mpTownsman, 8);
    EXPECT_EQ(mpTownsman->marrayDetectables[2].Size(), 1u) << "a coin thrown to a beggar goes unseen";
}

}   // namespace
