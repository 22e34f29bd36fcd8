#include "game/loop/OWMouseWay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A shape as a hand draws it: points every few pixels along a curve, each shaken a little.
std::vector<ZEGeoPoint2D> Draw(const std::function<ZEGeoPoint2D(double)>& curve, int points = 60)
{
    std::vector<ZEGeoPoint2D> trail;
    for (int i = 0; i < points; ++i) {
        const double t = static_cast<double>(i) / (points - 1);
        const ZEGeoPoint2D p = curve(t);
        const double shake = 1.5 * std::sin(i * 2.7);
        trail.push_back({static_cast<float>(p.x + shake), static_cast<float>(p.y - shake * 0.7)});
    }
    return trail;
}

std::vector<ZEGeoPoint2D> Line(float dx, float dy)
{
    return Draw([=](double t) {
        return ZEGeoPoint2D(static_cast<float>(300 + dx * t), static_cast<float>(200 + dy * t));
    });
}

// On the screen y grows downward, so a growing angle turns clockwise.
std::vector<ZEGeoPoint2D> Arc(double turns, bool clockwise)
{
    return Draw([=](double t) {
        const double angle = (clockwise ? 1 : -1) * 2 * kPi * turns * t;
        return ZEGeoPoint2D(static_cast<float>(300 + 60 * std::cos(angle)),
                            static_cast<float>(200 + 60 * std::sin(angle)));
    });
}

std::vector<ZEGeoPoint2D> FigureOfEight()
{
    return Draw([](double t) {
        // The stroke runs a little past where it began, so that it crosses itself at the waist.
        const double a = -0.3 + (2 * kPi + 0.6) * t;
        return ZEGeoPoint2D(static_cast<float>(300 + 80 * std::sin(a)),
                            static_cast<float>(200 + 80 * std::sin(a) * std::cos(a)));
    });
}

std::vector<ZEGeoPoint2D> Scribble()
{
    return Draw([](double t) {
        return ZEGeoPoint2D(static_cast<float>(300 + 60 * t),
                            static_cast<float>(200 + 40 * std::sin(t * 6 * kPi)));
    });
}

TEST(MouseWay, TheNineShapesAreToldApart)
{
    const ZEGeoVector2D up(0, -1);
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> trail;
        OWmouseWayPattern pattern;
    } cases[] = {
        {"thrust forward", Line(5, -120), OWmouseWayPattern::A},
        {"thrust back", Line(-10, 110), OWmouseWayPattern::B},
        {"to the left", Line(-120, 20), OWmouseWayPattern::C},
        {"to the right", Line(100, -30), OWmouseWayPattern::D},
        {"figure of eight", FigureOfEight(), OWmouseWayPattern::E},
        {"half circle clockwise", Arc(0.5, true), OWmouseWayPattern::F},
        {"half circle anticlockwise", Arc(0.55, false), OWmouseWayPattern::G},
        {"circle clockwise", Arc(0.95, true), OWmouseWayPattern::H},
        {"circle anticlockwise", Arc(1.1, false), OWmouseWayPattern::I},
        {"scribble", Scribble(), OWmouseWayPattern::Unrecognised},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecogniseMouseWay(c.trail, up), c.pattern) << c.what;
}

TEST(MouseWay, OnlyTheFacingTellsTheStraightThrustsApart)
{
    // Facing right, a stroke upward goes to the fighter's left and one to the right goes forward.
    const ZEGeoVector2D right(1, 0);
    EXPECT_EQ(RecogniseMouseWay(Line(0, -100), right), OWmouseWayPattern::C);
    EXPECT_EQ(RecogniseMouseWay(Line(0, 100), right), OWmouseWayPattern::D);
    EXPECT_EQ(RecogniseMouseWay(Line(100, 0), right), OWmouseWayPattern::A);
    EXPECT_EQ(RecogniseMouseWay(Line(-100, 0), right), OWmouseWayPattern::B);
}

TEST(MouseWay, TooLittleIsAClickOrNothing)
{
    const ZEGeoVector2D up(0, -1);
    const std::vector<ZEGeoPoint2D> none;
    const std::vector<ZEGeoPoint2D> one{{10, 10}};
    const std::vector<ZEGeoPoint2D> jitter{{10, 10}, {12, 11}, {11, 13}, {14, 12}};
    const std::vector<ZEGeoPoint2D> shortStroke{{10, 10}, {16, 10}, {22, 10}};
    EXPECT_EQ(RecogniseMouseWay(none, up), OWmouseWayPattern::Click);
    EXPECT_EQ(RecogniseMouseWay(one, up), OWmouseWayPattern::Click);
    EXPECT_EQ(RecogniseMouseWay(jitter, up), OWmouseWayPattern::Click);
    // Too short for a strike, yet too long for a click.
    EXPECT_EQ(RecogniseMouseWay(shortStroke, up), OWmouseWayPattern::Unrecognised);
}

}   // namespace
