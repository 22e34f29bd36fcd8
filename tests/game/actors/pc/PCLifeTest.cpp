/*
 * Exercises what wounds, comas, death and shield protection do to a player character, along with
 * reinforcements, blocked movement and arrows. The tests build characters through the fixture, set
 * their members directly, call one method and read back the character and whatever it should have
 * touched: campaign values, mission statistics, the speech queue or heard messages. The fixture's
 * profile list grows with the characters, so a test that changes a profile through back() does so
 * straight after adding the character it means.
 */
#include "PCFixture.h"

#include "game/actors/combat/OWSword.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWPCStatus.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/sound/OWSoundConfig.h"

namespace {

using A = OWaction;
using PCMessage = OWsubTypePCMessage;

}   // namespace

TEST_F(PCTest, ALeaderFallsIntoAComaWhileTheGangHoldsAmulets)
{
    // Two amulets are given so that spending one (2 to 1) can be told apart from losing them all.
    Campaign().AddValue(OWCampaignValue::Amulets, 2);
    OWElementActorPC* leader = AddPC({A::Hit, A::None, A::None});
    mProfiles.back().isVIP = true;
    leader->SetLifePoints(40, nullptr, false);

    // The blow is lethal, 40 - 60 = -20, yet the leader ends in a coma with 5 points instead of
    // dying, and one amulet pays for it.
    leader->GetWounded(60, nullptr);
    EXPECT_TRUE(leader->IsInComa());
    EXPECT_EQ(leader->GetLifePoints(), 5);
    EXPECT_EQ(leader->mSprite.mPosture, OWposture::Lying);
    // One message is heard for each of the three action slots, the two empty ones included.
    EXPECT_EQ(mHeard.Count(PCMessage::MSG_DELETE_MACRO), 3u) << "every quick action is dropped";
    EXPECT_EQ(Campaign().GetValue(OWCampaignValue::Amulets), 1);

    leader->GetWounded(60, nullptr);
    EXPECT_EQ(Campaign().GetValue(OWCampaignValue::Amulets), 1) << "a second wound in the coma does nothing";
    EXPECT_EQ(leader->GetLifePoints(), 5);

    // Waking does not bring back the 40 points held before the blow; the leader gets 50 whatever
    // the coma left.
    leader->ResetComa();
    EXPECT_FALSE(leader->IsInComa());
    EXPECT_EQ(leader->GetLifePoints(), 50);

    // With the players made invulnerable a lethal blow neither wounds nor spends an amulet.
    leader->mbInvulnerable = true;
    leader->GetWounded(60, nullptr);
    EXPECT_FALSE(leader->IsInComa());
    EXPECT_EQ(leader->GetLifePoints(), 50);
    EXPECT_EQ(Campaign().GetValue(OWCampaignValue::Amulets), 1);
}

TEST_F(PCTest, AFallenMemberOfTheGangIsCountedAsLostAndNoSoldierKilled)
{
    // The result is dropped: the call is made for its effect alone. No amulet is added here, which
    // is what lets the leader die further down.
    Campaign();
    OWElementActorPC* member = AddPC({A::Hit, A::None, A::None});
    OWElementActorPC* leader = AddPC({A::Hit, A::None, A::None});
    // back() is the leader's profile because the leader was added last; the member's profile keeps
    // its default.
    mProfiles.back().isVIP = true;
    // Held by reference, so the checks after each death read the current counts and not a copy
    // taken before.
    const OWMissionStat& stat = mpEngine->GetMissionStat();

    member->Kill(nullptr);
    EXPECT_EQ(stat.mlGangMembersLost, 1);
    EXPECT_EQ(stat.mlCampZeroKilled, 0);

    // A leader who dies for want of an amulet is no member lost.
    leader->Kill(nullptr);
    EXPECT_EQ(stat.mlGangMembersLost, 1);
    EXPECT_EQ(stat.mlCampZeroKilled, 0);
}

TEST_F(PCTest, AHeavyWoundAndDeathAreCriedOut)
{
    mpPlayer->GetSoundConfig().muwFifthSetting = 9;
    OWElementActorPC* pc = AddPC({A::Hit, A::None, A::None});
    // The first two rows put the limit for a cry of pain between a loss of 20 and one of 25. A
    // target of -12 must be stored as 0, and an invulnerable character keeps its 100 points and
    // stays silent.
    const struct
    {
        int16_t from;
        int32_t to;
        bool invulnerable;
        int16_t life;   // what the character has afterwards
        int expected;   // the speech, or -1 for none
    } cases[] = {
        {100, 75, false, 75, static_cast<int>(OWheroSpeech::Wounded)},
        {100, 80, false, 80, -1},
        {30, 0, false, 0, static_cast<int>(OWheroSpeech::Death)},
        {30, -12, false, 0, static_cast<int>(OWheroSpeech::Death)},
        {100, 40, true, 100, -1},
    };
    for (const auto& c : cases) {
        // One character serves all the rows, so life, invulnerability, queued speeches and the
        // timer are set afresh each time; a speech left from the row before would spoil the count.
        pc->StoreLifePoints(c.from);
        pc->mbInvulnerable = c.invulnerable;
        pc->mHeroExpressions.Destroy();
        guwChorusTimer = 0;
        pc->SetLifePoints(c.to, nullptr, false);
        EXPECT_EQ(pc->GetLifePoints(), c.life) << c.from << " to " << c.to;
        if (c.expected < 0) {
            EXPECT_EQ(pc->mHeroExpressions.Size(), 0u) << c.from << " to " << c.to;
            continue;
        }
        // Stops the test unless there is exactly one speech, since the next line reads entry 0.
        ASSERT_EQ(pc->mHeroExpressions.Size(), 1u) << c.from << " to " << c.to;
        EXPECT_EQ(pc->mHeroExpressions.Get(0).muwSpeech, c.expected);
    }
}

TEST_F(PCTest, AReinforcementComesOnTheHundredAndFirstTick)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    EXPECT_FALSE(pc->IsReinforcementTime());
    // Each call counts as one tick. With 100 set, calls 1 to 100 answer false and call 101 answers
    // true, once only; an extra query in between would shift the result.
    pc->mlReinforcementCountdown = 100;
    for (int tick = 0; tick < 100; ++tick)
        ASSERT_FALSE(pc->IsReinforcementTime()) << tick;
    EXPECT_TRUE(pc->IsReinforcementTime());
    EXPECT_FALSE(pc->IsReinforcementTime());
}

TEST_F(PCTest, EnemiesJustAheadOnBothSidesBlockTheWay)
{
    OWElementActorPC* pc = AddPC({A::Hit, A::None, A::None});
    // The step from y 110 to y 100 makes the character move up the map, so "ahead" means a smaller
    // y.
    pc->mSprite.mpointMapPositionPrevious = ZEGeoPoint2D(100, 110);
    pc->mSprite.mpointMapPosition = ZEGeoPoint2D(100, 100);
    OWElementActorPC* left = AddPC({A::None, A::None, A::None});
    OWElementActorPC* right = AddPC({A::None, A::None, A::None});
    pc->mlistOpponents.InsertLast(OWSwordfightOpponent{left, nullptr});
    EXPECT_FALSE(pc->EnemiesAreBlockingMyMovement()) << "one opponent never blocks";
    pc->mlistOpponents.InsertLast(OWSwordfightOpponent{right, nullptr});
    // 20 / 1.7434468 is about 11.5, which puts both opponents at y 88.5, just in front of the
    // character at y 100.
    const float ahead = 100.0f - 20.0f / 1.7434468f;
    // The same depth is tried with two gaps: 30 to each side blocks the way, 40 leaves room to
    // pass.
    for (const auto& [side, blocked] : {std::pair{30.0f, true}, std::pair{40.0f, false}}) {
        left->mSprite.mpointMapPosition = ZEGeoPoint2D(100.0f - side, ahead);
        right->mSprite.mpointMapPosition = ZEGeoPoint2D(100.0f + side, ahead);
        EXPECT_EQ(pc->EnemiesAreBlockingMyMovement(), blocked) << side;
    }
}

TEST_F(PCTest, AProtectedCharacterFacesAwayFromItsShieldBearer)
{
    OWElementActorPC* protege = AddPC({A::None, A::None, A::None});
    OWElementActorPC* bearer = AddPC({A::Shield, A::None, A::None});
    protege->SetShieldProtected(nullptr);   // nobody to let go of
    EXPECT_EQ(protege->mpShieldProtector, nullptr);

    protege->SetShieldProtected(bearer);
    EXPECT_EQ(bearer->mpShieldProtege, protege);
    Put(*bearer, 100, 100);
    Put(*protege, 100, 50);   // up the map from the bearer: sector 0
    protege->mSprite.muwDirection = 0;
    // The point at y 0 lies ahead of a character at y 50 facing sector 0, so it walks forward. The
    // point at y 90 lies behind it, towards the bearer, so it walks backward.
    EXPECT_EQ(protege->FaceDangerPoint(ZEGeoPoint2D(100, 0)), OWanimation::ShieldWalkForward);
    EXPECT_EQ(protege->mSprite.muwWantedDirection, 0);
    EXPECT_EQ(protege->FaceDangerPoint(ZEGeoPoint2D(100, 90)), OWanimation::ShieldWalkBackward);

    protege->mDangerPoint = ZEGeoVector3D(1, 2, 3);
    // Letting go works on both ends: the bearer's link to its protege is cleared too, though only
    // the protege is called.
    protege->SetShieldProtected(nullptr);
    EXPECT_EQ(bearer->mpShieldProtege, nullptr);
    EXPECT_EQ(protege->mDangerPoint.z, 0.0f) << "the point it faced is forgotten";
}

// Drawing the sword lets go of the shield: the point a bearer faced alone is forgotten as well, so that a
// shield raised after the fight does not turn back to it.
TEST_F(PCTest, ASwordfightForgetsTheDangerPointOfACharacterWithoutAProtector)
{
    OWElementActorPC* bearer = AddPC({A::Shield, A::None, A::None});
    OWElementActorPC* other = AddPC({A::Hit, A::None, A::None});
    // Every component is non-zero, so each of the three checks below can fail by itself.
    bearer->mDangerPoint = ZEGeoVector3D(120, 80, 10);
    // The point must be forgotten even though there is no protector to let go of, so the test
    // first makes sure of that state.
    ASSERT_EQ(bearer->mpShieldProtector, nullptr);

    bearer->EnterSwordFight(other, false, nullptr);
    EXPECT_EQ(bearer->mDangerPoint.x, 0.0f);
    EXPECT_EQ(bearer->mDangerPoint.y, 0.0f);
    EXPECT_EQ(bearer->mDangerPoint.z, 0.0f);
}

TEST_F(PCTest, ASwordThatDodgesEveryArrow)
{
    OWElementActorPC* pc = AddPC({A::Hit, A::None, A::None});
    OWHtHWeaponProfile blade;
    blade.ranges[static_cast<int>(OWWeaponDistance::ArrowBlock)] = 100;
    // The sword keeps a pointer to the profile: the change to blade further down takes effect
    // without building a new sword.
    pc->mpSword = std::make_unique<OWSword>(&blade);
    int hurt = 0;
    for (int arrow = 0; arrow < 200; ++arrow)
        hurt += pc->IsHurtableByArrow(nullptr) ? 1 : 0;
    EXPECT_EQ(hurt, 0);
    blade.ranges[static_cast<int>(OWWeaponDistance::ArrowBlock)] = 0;
    for (int arrow = 0; arrow < 200; ++arrow)
        hurt += pc->IsHurtableByArrow(nullptr) ? 1 : 0;
    // A block value of 0 is not held to exactly 200 hits; up to 19 arrows may still miss before
    // this fails.
    EXPECT_GT(hurt, 180);
    // The blade is a local that the sword points to, so the sword has to go before the blade's
    // scope ends.
    pc->mpSword.reset();
}
