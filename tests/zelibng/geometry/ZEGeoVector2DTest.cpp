/*
 * Checks vector and point arithmetic on a plane whose y axis points down, so positive angles turn
 * clockwise and sector 0 is straight up. Many calls take a vertical scale by which y is divided
 * before anything is measured; cases at scale 1 and at the view's scale tell a missing division
 * from a right one. Directions are taken from vector to sector to angle and back, and points are
 * tested apart.
 */
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kView = kZEGeoViewVerticalScale;

TEST(Vector2D, SectorsOfDirections)
{
    // At kView the vector (1, -kView) becomes (1, -1) on the ground, 45 degrees from up, which is
    // sector 2. At scale 1 the same vector lies flatter and gives 3. The zero vector has no
    // direction and answers 0.
    const struct
    {
        ZEGeoVector2D v;
        float k{};
        int sector{};
    } cases[] = {
        {{0, -1}, 1, 0}, {{1, 0}, 1, 4},          {{0, 1}, 1, 8},      {{-1, 0}, 1, 12},
        {{0, 0}, 1, 0},  {{1, -kView}, kView, 2}, {{1, -1}, kView, 1}, {{1, -kView}, 1, 3},
        {{1, -1}, 1, 2}, {{-1, -1}, 1, 14},       {{-1, 1}, 1, 10},    {{1, 1}, 1, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.GetSector0to15(c.k), c.sector) << c.v.x << "," << c.v.y << " k " << c.k;
}

TEST(Vector2D, EverySectorRoundTripsAtBothScales)
{
    for (float k : {1.0f, kView}) {
        for (std::uint8_t s = 0; s < 16; ++s) {
            ZEGeoVector2D v;
            v.SetSector0to15(s, k);
            EXPECT_EQ(v.GetSector0to15(k), s) << int(s) << " k " << k;
            EXPECT_EQ(ZEGeoVector2D::AngleToSector(ZEGeoVector2D::SectorToAngle(s)), s);
        }
    }
    // Sector numbers past 15 wrap round: 20 - 16 = 4.
    ZEGeoVector2D wrapped, four;
    wrapped.SetSector0to15(20, 1);
    four.SetSector0to15(4, 1);
    EXPECT_EQ(wrapped, four);
}

TEST(Vector2D, IsBetweenWrapsPastFifteen)
{
    const auto inSector = [](std::uint8_t s) {
        ZEGeoVector2D v;
        v.SetSector0to15(s, 1);
        return v;
    };
    // Both ends belong to the range, which runs on from 15 to 0 when the first end is the larger.
    for (std::uint8_t s : {14, 15, 0, 1, 2})
        EXPECT_TRUE(inSector(s).IsBetween(14, 2)) << int(s);
    EXPECT_FALSE(inSector(8).IsBetween(14, 2));
    EXPECT_TRUE(inSector(3).IsBetween(3, 3));
    EXPECT_FALSE(inSector(4).IsBetween(3, 3));
}

TEST(Vector2D, AngleToSectorOfRelativeTurns)
{
    // Sectors are cut, not rounded: -0.1 wraps to about 6.18, and 6.18 / (pi / 8) = 15.7 gives 15.
    // A huge angle and a NaN give 0 rather than a number outside 0 to 15.
    const struct
    {
        float angle;
        int sector;
    } cases[] = {
        {0.0f, 0},  {-0.1f, 15},        {2 * kPi + 0.1f, 0}, {kPi / 8 + 0.01f, 1}, {-kPi / 2 - 0.1f, 11},
        {1e30f, 0}, {std::nanf(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZEGeoVector2D::AngleToSector(c.angle), c.sector) << c.angle;
}

TEST(Vector2D, SignedAngles)
{
    // A half turn must come out as +pi, and so must the angle from a zero vector.
    const struct
    {
        ZEGeoVector2D from, to;
        float angle{};
    } cases[] = {
        {{1, 0}, {0, 1}, kPi / 2},
        {{1, 0}, {0, -1}, -kPi / 2},
        {{1, 0}, {-1, 0}, kPi},
        {{1, 0}, {1, 0}, 0},
        {{0, 0}, {3, 4}, kPi},
        {{1, 0}, {-1, 1}, 3 * kPi / 4},
        {{1, 0}, {-1, -1}, -3 * kPi / 4},
        // The dot product is -0 here: the turn from left to up is still clockwise.
        {{-1, 0}, {0, -1}, kPi / 2},
        {{-1, 0}, {0, 1}, -kPi / 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.from.Angle(c.to, 1), c.angle, 1e-6)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    // The angle is taken on the ground: with the view's scale (1, -k) is 45 degrees from (1, 0).
    EXPECT_NEAR(ZEGeoVector2D(1, 0).Angle({1, -kView}, kView), -kPi / 4, 1e-6);
}

TEST(Vector2D, NormalsRotationsAndNorms)
{
    EXPECT_EQ(ZEGeoVector2D(1, 0).GetNormal(true, 1), ZEGeoVector2D(0, 1));
    EXPECT_EQ(ZEGeoVector2D(1, 0).GetNormal(false, 1), ZEGeoVector2D(0, -1));
    // The normal keeps its length on the ground: (0, -kView) is one unit up there, so a clockwise
    // quarter turn gives (1, 0).
    EXPECT_EQ(ZEGeoVector2D(0, -kView).GetNormal(true, kView), ZEGeoVector2D(1, 0));
    ZEGeoVector2D inPlace(0, -kView);
    inPlace.Normal(true, kView);
    EXPECT_EQ(inPlace, ZEGeoVector2D(1, 0));

    const ZEGeoVector2D turned = ZEGeoVector2D(1, 0).GetRotated(kPi / 2, 1);
    EXPECT_NEAR(turned.x, 0, 1e-7);
    EXPECT_NEAR(turned.y, 1, 1e-7);

    const ZEGeoVector2D v(3, -4 * kView);
    EXPECT_FLOAT_EQ(v.Norm(kView), 5);
    EXPECT_FLOAT_EQ(v.SquareNorm(kView), 25);
    EXPECT_FLOAT_EQ(v.MaxNorm(kView), 4);
    EXPECT_FLOAT_EQ(v.OneNorm(kView), 7);
    EXPECT_FLOAT_EQ(v.GetNormalized(kView).Norm(kView), 1);
    // The cross product 2 * 3 = 6 is divided by the scale 2.
    EXPECT_FLOAT_EQ(ZEGeoVector2D(2, 0).Det({0, 3}, 2), 3);

    ZEGeoVector2D zero;
    zero.Normalize(1);
    EXPECT_EQ(zero, ZEGeoVector2D(0, 0));
    EXPECT_EQ(zero.GetSector0to15(1), 0);
}

TEST(Point2D, NearnessFlooringAndArithmetic)
{
    const ZEGeoPoint2D p(1, 1);
    // Nearness is measured per axis: both differences are 0.4, though the straight distance is
    // about 0.57.
    EXPECT_TRUE(p.IsNear({1.4f, 0.6f}, 0.5f));
    EXPECT_FALSE(p.IsNear({1.5f, 1}, 0.5f));
    // The comparison is strict, so with a radius of 0 a point is not even near itself.
    EXPECT_FALSE(p.IsNear(p, 0));

    ZEGeoPoint2D q(-0.5f, 2.7f);
    q.Discretize();
    EXPECT_EQ(q, ZEGeoPoint2D(-1, 2));
    EXPECT_NE(ZEGeoPoint2D(std::nanf(""), 0), ZEGeoPoint2D(std::nanf(""), 0));

    const ZEGeoVector2D d = ZEGeoPoint2D(4, 6) - ZEGeoPoint2D(1, 2);
    EXPECT_EQ(d, ZEGeoVector2D(3, 4));
    EXPECT_EQ(ZEGeoPoint2D(1, 2) + d, ZEGeoPoint2D(4, 6));
    ZEGeoPoint2D moved(1, 1);
    moved += d;
    moved -= ZEGeoVector2D(1, 1);
    EXPECT_EQ(moved, ZEGeoPoint2D(3, 4));
    EXPECT_FLOAT_EQ(d * ZEGeoVector2D(1, 1), 7);

    const ZEGeoPoint2D turned = ZEGeoPoint2D(2, 1).GetRotated({1, 1}, kPi, false);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

}   // namespace
