#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kMargin = 4.0f;   // a sprite's default anti-collision margin

// An edge as the grid makes it: core 0, width 5, from (0, 0) to (100, 0). Not walkable, it acts on
// the side of negative y.
struct Edge : OWRepulsiveLine
{
    Edge() : OWRepulsiveLine({0, 0}, {100, 0}, 0.0f, 5.0f) { InitializeNormal(); }
};

// The mover steps from current to current + step; the object either answers a deviation or none.
struct Deviation
{
    bool deviated = false;
    ZEGeoVector2D out;
};

template <class Object>
Deviation Deviate(const Object& object, const ZEGeoPoint2D& current, const ZEGeoVector2D& step)
{
    Deviation d;
    const ZEGeoPoint2D end = current + step;
    float distance = 0.0f;
    if (!object.IsDeviating(end, distance))
        return d;
    d.deviated = object.ComputeDeviation(d.out, step, current, end, step.Norm(), distance, kMargin);
    return d;
}

}   // namespace

TEST(RepulsiveLine, SlowsStopsOrIgnoresAStepByWhereItWouldEnd)
{
    const Edge line;
    EXPECT_EQ(line.mKind.GetBits(), 0x82u);
    EXPECT_EQ(line.mNormal, ZEGeoVector2D(0.0f, -1.0f));

    float distance = 0.0f;
    EXPECT_TRUE(line.IsDeviating({50, -4.5f}, distance));
    EXPECT_FLOAT_EQ(distance, 4.5f);
    EXPECT_FALSE(line.IsDeviating({50, -5.0f}, distance));    // from the outer reach on
    EXPECT_FALSE(line.IsDeviating({50, 1.0f}, distance));     // behind a one-sided line
    EXPECT_FALSE(line.IsDeviating({150, -2.0f}, distance));   // past its end

    // Inside the ramp: from 10 in front toward 4.5, the mover approaches by a tenth of that.
    const Deviation ramp = Deviate(line, {50, -10}, {0, 5.5f});
    ASSERT_TRUE(ramp.deviated);
    EXPECT_NEAR(ramp.out.y, 0.55f, 1e-5f);
    EXPECT_NEAR(ramp.out.Norm(), 5.5f, 1e-5f);

    // Within the core: the step stops at the core's edge, and spends the rest along the line.
    const Deviation stop = Deviate(line, {50, -20}, {0, 18});
    ASSERT_TRUE(stop.deviated);
    EXPECT_NEAR(-20.0f + stop.out.y, -4.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(stop.out.x), std::sqrt(68.0f), 1e-4f);
    EXPECT_NEAR(stop.out.Norm(), 18.0f, 1e-4f);
}

TEST(RepulsiveLine, ALineOfNoLengthNeverDeviates)
{
    OWRepulsiveLine dot({7, 7}, {7, 7}, 0.0f, 5.0f);
    dot.InitializeNormal();
    float distance = 1.0f;
    EXPECT_FALSE(dot.IsDeviating({7, 8}, distance));
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_EQ(dot.mNormal, ZEGeoVector2D());
}

TEST(RepulsivePoint, ActsAllRoundOrInsideItsField)
{
    OWRepulsivePoint point({0, 0}, 0.0f, 5.0f);
    EXPECT_EQ(point.mKind.GetBits(), 0x6u);
    float distance = 0.0f;
    EXPECT_TRUE(point.IsDeviating({-1, -1}, distance));
    EXPECT_FLOAT_EQ(distance, std::sqrt(2.0f));

    point.SetActionField({1, 0}, {0, 1});
    EXPECT_EQ(point.mKind.GetBits(), 0x2u);
    EXPECT_FALSE(point.mbWideField);
    EXPECT_TRUE(point.IsDeviating({1, 1}, distance));
    EXPECT_FALSE(point.IsDeviating({-1, -1}, distance));

    point.SetActionField({0, 1}, {1, 0});   // the other way round: all but that quarter
    EXPECT_TRUE(point.mbWideField);
    EXPECT_TRUE(point.IsDeviating({-1, -1}, distance));
    EXPECT_FALSE(point.IsDeviating({6, 0}, distance));   // beyond the reach
}

TEST(RepulsivePoint, AReplacementStepKeepsItsLengthAndEndsWhereTheForceWants)
{
    const OWRepulsivePoint point({0, 0}, 0.0f, 5.0f);
    // From 20 away, a step of 18 straight at the point ends within the core: it stops at margin + core.
    const Deviation stop = Deviate(point, {20, 0}, {-18, 0.5f});
    ASSERT_TRUE(stop.deviated);
    EXPECT_NEAR(stop.out.Norm(), ZEGeoVector2D(-18, 0.5f).Norm(), 1e-4f);
    EXPECT_NEAR((ZEGeoPoint2D(20, 0) + stop.out - ZEGeoPoint2D(0, 0)).Norm(), kMargin, 1e-3f);

    // Standing on the point gives no direction to go.
    EXPECT_FALSE(Deviate(point, {0, 0}, {1, 0}).deviated);
}

TEST(RepulsivePoint, DefaultsAndItsSavedRecord)
{
    gulRepulsivePointCounter = 40;
    OWRepulsivePoint saved;
    EXPECT_EQ(saved.mulSerial, 40u);
    EXPECT_EQ(gulRepulsivePointCounter, 41u);
    EXPECT_FALSE(saved.mbWideField);
    EXPECT_EQ(saved.mfOuterReach, 0.0f);
    EXPECT_EQ(saved.mfCore, 0.0f);

    saved.x = 12.5f;
    saved.y = -3.0f;
    saved.SetForce(2.0f, 8.0f);
    saved.SetActionField({0, 1}, {1, 0});
    saved.mbActsOnSoldiers = false;
    TemporaryFolder folder;
    {
        ZEFile out(folder / "point", ZEfileMode::Write);
        ASSERT_TRUE(saved.Serialize(out));
        EXPECT_EQ(out.GetPosition(), 2 * 4 + 1 + 4 * 4 + 4 * 4 + 4 + 4);
    }
    ZEFile in(folder / "point", ZEfileMode::Read);
    OWRepulsivePoint loaded(ZEGeoPoint2D(0, 0));
    ASSERT_TRUE(loaded.Serialize(in));
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loaded.mSecondField, saved.mSecondField);
    EXPECT_EQ(loaded.mfRampFactor, 1.0f / 8.0f);
    EXPECT_EQ(loaded.mfRampOffset, -2.0f / 8.0f);
    EXPECT_TRUE(loaded.mbWideField);
    EXPECT_FALSE(loaded.mbActsOnSoldiers);
    EXPECT_EQ(loaded.mulSerial, 40u);
    EXPECT_FALSE(loaded.Serialize(in));   // nothing more to read
}
