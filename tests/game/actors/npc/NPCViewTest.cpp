/*
 * Drives a guard's view cone one tick at a time by calling RefreshView directly, then reads the
 * cone's fields. Inputs are written straight into the sprite, the brain or the cone, and the next
 * refresh turns them into sweep, reach, half angle and edges. Within a test the steps build on
 * each other: the sweep and status left by one refresh are the start of the next, so reordering
 * them changes the expected values.
 */
#include "NPCLevel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A sixteenth of a full turn, the unit of muwDirection: direction 4 is 4 * pi/8 = pi/2, facing
// east. The sweep also moves by this much in a tick.
constexpr float kStep = OWviewParameters::kPi / 8.0f;

class View : public NPCLevel
{
protected:
    void SetUp() override
    {
        NPCLevel::SetUp();
        mpNpc = Guard({100, 250}, 0);
    }
    OWviewParameters& Cone() { return mpNpc->mViewParameters; }
    // The cone's angle from straight up the map, clockwise.
    float Heading() { return ZEGeoVector2D(0, -1).Angle(Cone().mDirection); }
    // The NPC watches a point of the ground, as a focus on a position sets it.
    void Watch(const ZEGeoPoint2D& point)
    {
        Cone().mFocusPoint = point;
        Cone().mubViewStatus = OWviewStatus::WatchingPoint;
        Cone().mfMaxSweepAngle = 1.3f;
    }

    OWElementActorNPC* mpNpc = nullptr;
};

TEST_F(View, ATurnOfTheBodyIsCaughtUpOneStepATick)
{
    Cone().mbViewStatusChanged = false;
    mpNpc->mSprite.muwDirection = 1;
    mpNpc->RefreshView();
    // The sweep takes back the sixteenth and settles within the same tick.
    EXPECT_FLOAT_EQ(Cone().mfSweepAngle, 0.0f);
    EXPECT_NEAR(Heading(), kStep, 1e-5f);
    EXPECT_FALSE(Cone().mbViewStatusChanged);

    // From 1 to 4 the body gains three sixteenths. The sweep takes them back so the cone stays
    // where it looked, then moves on by one: -3 + 1 = -2 steps. The two refreshes after it bring
    // the sweep to zero.
    mpNpc->mSprite.muwDirection = 4;
    mpNpc->RefreshView();
    EXPECT_NEAR(Cone().mfSweepAngle, -2.0f * kStep, 1e-5f) << "three sixteenths back, one step caught up";
    mpNpc->RefreshView();
    mpNpc->RefreshView();
    EXPECT_NEAR(Heading(), 4.0f * kStep, 1e-5f);

    mpNpc->mSprite.muwDirection = 12;
    // The last direction is set by hand to make the jump exactly eight sixteenths, pi. Clamped to
    // pi/2 and less one step, the sweep is -3 * pi/8.
    mpNpc->muwLastViewDirection = 4;
    mpNpc->RefreshView();
    EXPECT_NEAR(Cone().mfSweepAngle, -(OWviewParameters::kPi / 2.0f - kStep), 1e-5f)
        << "a half turn clamps at a quarter, then the sweep steps back";
}

TEST_F(View, EyesOpenGraduallyAndCloseFasterAndFaster)
{
    mpNpc->SlowlyOpenEyes();
    std::vector<int> radii;
    for (int tick = 0; tick < 3; ++tick) {
        mpNpc->RefreshView();
        radii.push_back(Cone().muwRadius);
    }
    EXPECT_EQ(radii, (std::vector<int>{13, 21, 29}));
    while (Cone().mubViewStatus == OWviewStatus::EyesOpening)
        mpNpc->RefreshView();
    EXPECT_EQ(Cone().muwRadius, kViewRadius);
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::Normal);

    mpNpc->SetViewStatus(OWviewStatus::EyesClosing);
    radii.clear();
    // Closing lowers the target radius, by 10, then 15, then 20, so that field is read here
    // instead of muwRadius.
    for (int tick = 0; tick < 3; ++tick) {
        mpNpc->RefreshView();
        radii.push_back(Cone().muwTargetRadius);
    }
    EXPECT_EQ(radii, (std::vector<int>{390, 375, 355}));
    int ticks = 3;   // 400 less 10 + 15 + ... turns negative with the step of 65, on the twelfth tick
    // Eleven steps take 10 + 15 + ... + 60 = 385 and leave 15 of the 400; the twelfth takes 65.
    while (Cone().mubViewStatus == OWviewStatus::EyesClosing) {
        mpNpc->RefreshView();
        ++ticks;
    }
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::EyesClosed);
    EXPECT_EQ(ticks, 12);
}

TEST_F(View, AWatchedPointDrawsTheConeWithinItsSweep)
{
    OWposition ahead;
    ahead.SetPoint({100, 250});
    mpNpc->Focus(ahead);
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::WatchingPoint);
    EXPECT_FLOAT_EQ(Cone().mfMaxSweepAngle, 1.3f);
    OWposition onTheYard;
    onTheYard.SetPoint({300, 250});
    onTheYard.mpSector = Yard();
    mpNpc->Focus(onTheYard);
    EXPECT_EQ(Cone().mFocusPoint, ZEGeoPoint2D(300, 250)) << "the yard's ground is level";
    Watch({100, 250});
    mpNpc->RefreshView();
    EXPECT_NEAR(Heading(), 0.0f, 1e-5f) << "a point at the NPC's feet leaves the cone to the body";
    EXPECT_EQ(Cone().muwEffectiveRadius, 560) << "watching lengthens the sight";
    EXPECT_FLOAT_EQ(Cone().mfHalfAngle, 0.35f);

    // The point lies due east, pi/2 = 1.571 from the front and past the limit of 1.3. Three steps
    // make 1.178 and a fourth would make 1.571, hence the tolerance of one step.
    Watch({300, 250});
    for (int tick = 0; tick < 5; ++tick)
        mpNpc->RefreshView();
    EXPECT_NEAR(Cone().mfSweepAngle, 1.3f, kStep) << "stopped by the largest sweep";
    EXPECT_LE(Cone().mfSweepAngle, 1.3f + kStep);

    Watch({100, 400});
    for (int tick = 0; tick < 6; ++tick)
        mpNpc->RefreshView();
    EXPECT_FLOAT_EQ(Cone().mfSweepAngle, 0.0f) << "a point behind turns the cone back to the front";
    EXPECT_NEAR(Heading(), 0.0f, 1e-5f);

    mpNpc->Unfocus();
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().muwEffectiveRadius, kViewRadius);
}

TEST_F(View, AWatchedElementThatIsGoneLeavesThePointItWasAt)
{
    Watch({300, 250});
    mpNpc->RefreshView();
    Cone().mubViewStatus = OWviewStatus::WatchingElement;
    // With the element null the refresh has to go on with the stored point. The second tick adds a
    // second step toward it, so the sweep exceeds kStep.
    Cone().mpFocusElement = nullptr;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mFocusPoint, ZEGeoPoint2D(300, 250));
    EXPECT_GT(Cone().mfSweepAngle, kStep);
}

TEST_F(View, LookingAsideEndsWithTheLookAndTheConeComesBack)
{
    mpNpc->SetViewStatus(OWviewStatus::LookingLeft);
    // The status falls back within this refresh, though the side still counts for the sweep: left
    // is negative. The next refresh therefore starts the return.
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::Normal) << "no look order runs";
    EXPECT_NEAR(Cone().mfSweepAngle, -kStep, 1e-5f) << "this tick still turned toward the side";
    mpNpc->RefreshView();
    EXPECT_FLOAT_EQ(Cone().mfSweepAngle, 0.0f);
}

TEST_F(View, DrinkNarrowsAndShortensTheSightButNeverBeyondNothing)
{
    mpNpc->RefreshView();
    const auto phases = mpNpc->marrayWobblePhases;
    EXPECT_EQ(phases, (std::array<float, 4>{})) << "a sober NPC does not wobble";

    mpNpc->GetBrain().mubBloodAlcohol = 50;
    mpNpc->RefreshView();
    EXPECT_FLOAT_EQ(mpNpc->marrayWobblePhases[0], 0.1f);
    EXPECT_LT(Cone().muwEffectiveRadius, kViewRadius);
    EXPECT_GT(Cone().muwEffectiveRadius, 0);
    EXPECT_LT(Cone().mfHalfAngle, 0.5f);

    mpNpc->GetBrain().mubBloodAlcohol = 255;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().muwEffectiveRadius, 0) << "the reach stops at nothing instead of wrapping";
}

TEST_F(View, ConeEdgesAreForeshortenedAndStandStillInABuilding)
{
    mpNpc->RefreshView();
    // The foreshortening is in y alone: with a half angle of 0.5, x is -0.479 and y is -0.878 *
    // 0.574 = -0.503.
    EXPECT_NEAR(Cone().mLeftEdge.x, -std::sin(0.5f), 1e-5f);
    EXPECT_NEAR(Cone().mLeftEdge.y, -std::cos(0.5f) * 0.57357645f, 1e-5f);
    EXPECT_NEAR(Cone().mRightEdge.x, std::sin(0.5f), 1e-5f);

    const ZEGeoVector2D edge = Cone().mLeftEdge;
    Place(*mpNpc, {140, 410}, Hut());
    // Turned half round, so edges worked out anew would differ from the saved one.
    mpNpc->mSprite.muwDirection = 8;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mLeftEdge, edge);
}

TEST_F(View, TheEyesCloseForTheUnconsciousAndTheTiedButKeepClosing)
{
    mpNpc->mbUnconscious = true;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::EyesClosed);
    // Unconsciousness is cleared first, since it would force the eyes shut and hide what being
    // tied does.
    mpNpc->mbUnconscious = false;
    Cone().mubViewStatus = OWviewStatus::EyesClosing;
    mpNpc->mSprite.mPosture = OWposture::Tied;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::EyesClosing);

    mpNpc->mSprite.mPosture = OWposture::LeaningOut;
    Cone().mubViewStatus = OWviewStatus::Normal;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::Leaning);
    EXPECT_TRUE(Cone().mbSharpSight);
    EXPECT_FLOAT_EQ(Cone().mfHalfAngle, 1.5207964f);
    mpNpc->mSprite.mPosture = OWposture::Upright;
    mpNpc->RefreshView();
    EXPECT_EQ(Cone().mubViewStatus, OWviewStatus::Normal);
    EXPECT_FALSE(Cone().mbSharpSight);
}

}   // namespace
