// What a human is to others: the outline that lights it up a moment, and the room it takes among
// walkers.
#include "ActorLevel.h"

#include "game/map/OWRepulsivePoint.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

// The length becomes a countdown of 25 ticks to the second, held between 1 and 25: 0.2 seconds
// give 5, while 3 seconds give 25 and 0 gives 1.
TEST_F(ActorLevel, TheOutlineLastsItsSecondsAndBrightensOrFades)
{
    OWElementActorHuman* human = Walker({100, 250});
    const struct
    {
        const char* what;
        bool fading;
        float seconds;
        uint16_t countdown;
        // Intensity runs from 40 by 60 parts in integer steps of a full 25, whatever the length.
        // Fading, a countdown of 24 gives 40 + 57 = 97; brightening, 42. The short row stands at 4
        // after one tick, so 25 - 4 = 21 parts make 90. When the countdown reaches 0 the value is
        // 100, not the formula's 40.
        uint16_t intensityAfterOne;
    } cases[] = {
        {"a second that fades", true, 1.0f, 25, 40 + 60 * 24 / 25},
        {"a second that brightens", false, 1.0f, 25, 40 + 60 * 1 / 25},
        {"no longer than its length", true, 3.0f, 25, 40 + 60 * 24 / 25},
        {"at least one tick", true, 0.0f, 1, 100},
        {"a fifth of a second", false, 0.2f, 5, 40 + 60 * 21 / 25},
    };
    for (const auto& c : cases) {
        // The last row's end must not decide this one's start.
        human->muwHulkIntensity = 100;
        human->StartHulk(1, 3, c.fading, c.seconds);
        EXPECT_EQ(human->muwHulkCountdown, c.countdown) << c.what;
        EXPECT_EQ(human->muwOutlineIndex, 1) << c.what;
        EXPECT_EQ(human->muwOutlineThickness, 3) << c.what;
        human->RefreshHulk();
        EXPECT_EQ(human->muwHulkIntensity, c.intensityAfterOne) << c.what;
        while (human->muwHulkCountdown > 0)
            human->RefreshHulk();
        EXPECT_TRUE(human->mbHulkFading) << c.what << ": at its end it fades again";
        EXPECT_EQ(human->mfHulkFactor, 1.0f) << c.what;
    }
}

TEST_F(ActorLevel, AHumanPushesWalkersAwayByHowItStands)
{
    OWElementActorHuman* human = Walker({100, 250});
    OWElementActorHuman* mover = Walker({130, 250});
    const struct
    {
        const char* what{};
        OWposture posture{};
        bool onCorpse{};
        bool pushes{};
        float strength{}, reach{};
        ZEGeoPoint2D at;
    } cases[] = {
        {"standing", OWposture::Upright, false, true, 4.0f, 12.0f, {100, 250}},
        {"crouched", OWposture::Crouched, false, true, 4.0f, 12.0f, {100, 250}},
        {"lying", OWposture::Lying, false, true, 10.0f, 15.0f, {100, 250}},
        {"lying on a corpse", OWposture::Dead, true, true, 5.0f, 7.0f, {100, 250}},
        {"seated, with the room behind it", OWposture::Sitting, false, true, 10.0f, 15.0f, {100, 255.74f}},
        {"on a ladder", OWposture::OnLadder, false, false, 0.0f, 0.0f, {}},
        {"carried", OWposture::Carried, false, false, 0.0f, 0.0f, {}},
    };
    for (const auto& c : cases) {
        human->mSprite.mPosture = c.posture;
        human->mSprite.muwDirection = 0;   // facing up the map
        human->mbIntersectingCorpse = c.onCorpse;
        OWrepulsiveObjects objects;
        // Distances are measured from this walker at (130, 250): 30 to the standing man, about
        // 30.5 to the seated one's point.
        objects.mpMover = mover;
        human->GetRepulsiveObjects(objects);
        ASSERT_EQ(objects.mlistPoints.Size(), c.pushes ? 1u : 0u) << c.what;
        // On a ladder or carried he adds no point, so there is nothing to fetch.
        if (!c.pushes)
            continue;
        const OWRepulsivePoint* point = objects.mlistPoints.Get(0);
        EXPECT_NEAR(point->x, c.at.x, 0.01f) << c.what;
        EXPECT_NEAR(point->y, c.at.y, 0.5f) << c.what;
        ASSERT_EQ(objects.mlistPointDistances.Size(), 1u) << c.what;
        EXPECT_NEAR(objects.mlistPointDistances.Get(0), (c.at - ZEGeoPoint2D(130, 250)).Norm(), 0.5f)
            << c.what;
        EXPECT_EQ(point->mfCore, c.strength) << c.what;
        // The outer reach is counted from the centre and includes the core: 4 + 12 = 16 standing,
        // 10 + 15 = 25 lying.
        EXPECT_EQ(point->mfOuterReach, c.strength + c.reach) << c.what;
    }
}
