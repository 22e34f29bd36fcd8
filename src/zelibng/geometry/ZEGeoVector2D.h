// A displacement in the float geometry, with the measures and turns that the game takes of directions.
// Most operations take a vertical scale k by which y is divided before measuring (and multiplied again
// on a produced vector): 1 for plain map or screen geometry, kZEGeoViewVerticalScale to measure on the
// ground a direction seen on the foreshortened map. Directions are also quantised into 16 sectors:
// sector 0 points up the screen and each further sector turns 22.5 degrees clockwise.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cmath>
#include <cstdint>

// sin 35 degrees: how much shorter a vertical length looks on the map than on the ground.
inline constexpr float kZEGeoViewVerticalScale = 0.57357645f;
inline constexpr float kZEGeoNoVerticalScale = 1.0f;

class ZEGeoVector2D : public ZEGeoPoint2D
{
public:
    static constexpr int kSectorCount = 16;
    // The unit direction of each sector: (sin(s x 22.5 degrees), -cos(s x 22.5 degrees)).
    static const float marraySectorX[kSectorCount];
    static const float marraySectorY[kSectorCount];

    constexpr ZEGeoVector2D() = default;
    constexpr ZEGeoVector2D(float px, float py) : ZEGeoPoint2D(px, py) {}
    constexpr explicit ZEGeoVector2D(const ZEGeoPoint2D& p) : ZEGeoPoint2D(p) {}
    // The vector from a to b.
    constexpr ZEGeoVector2D(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b) : ZEGeoPoint2D(b.x - a.x, b.y - a.y)
    {}

    void Copy(const ZEGeoPoint2D& p) { x = p.x, y = p.y; }

    ZEGeoVector2D& operator*=(float f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    ZEGeoVector2D& operator/=(float f)
    {
        x /= f;
        y /= f;
        return *this;
    }
    ZEGeoVector2D operator*(float f) const { return {f * x, f * y}; }
    ZEGeoVector2D operator/(float f) const { return {x / f, y / f}; }
    ZEGeoVector2D operator-() const { return {-x, -y}; }
    // The plain dot product; no scale.
    float operator*(const ZEGeoVector2D& w) const
    {
        return static_cast<float>(double(x) * double(w.x) + double(y) * double(w.y));
    }

    // The cross product with both y divided by k: positive when w lies clockwise of this vector within
    // half a turn.
    float Det(const ZEGeoVector2D& w, float k = kZEGeoNoVerticalScale) const
    {
        return static_cast<float>((double(x) * double(w.y) - double(y) * double(w.x)) / double(k));
    }
    float SquareNorm(float k = kZEGeoNoVerticalScale) const
    {
        const double sy = double(y) / double(k);
        return static_cast<float>(double(x) * double(x) + sy * sy);
    }
    float Norm(float k = kZEGeoNoVerticalScale) const
    {
        const double sy = double(y) / double(k);
        return static_cast<float>(std::sqrt(double(x) * double(x) + sy * sy));
    }
    float MaxNorm(float k = kZEGeoNoVerticalScale) const
    {
        const float ax = std::fabs(x);
        const float ay = static_cast<float>(std::fabs(double(y) / double(k)));
        return ax > ay ? ax : ay;
    }
    float OneNorm(float k = kZEGeoNoVerticalScale) const
    {
        return static_cast<float>(std::fabs(double(x)) + std::fabs(double(y) / double(k)));
    }

    // Scales the vector to Norm(k) = 1. A zero vector has no direction and stays as it is.
    void Normalize(float k = kZEGeoNoVerticalScale);
    ZEGeoVector2D GetNormalized(float k = kZEGeoNoVerticalScale) const;

    // A quarter turn on the ground of the same length: clockwise when the flag is set.
    void Normal(bool clockwise, float k = kZEGeoNoVerticalScale) { *this = GetNormal(clockwise, k); }
    ZEGeoVector2D GetNormal(bool clockwise, float k = kZEGeoNoVerticalScale) const
    {
        if (clockwise)
            return {static_cast<float>(-double(y) / double(k)), static_cast<float>(double(k) * double(x))};
        return {static_cast<float>(double(y) / double(k)), static_cast<float>(-double(k) * double(x))};
    }

    // Turns the vector on the ground, clockwise for a positive angle in radians.
    void Rotate(float angle, float k = kZEGeoNoVerticalScale) { *this = GetRotated(angle, k); }
    ZEGeoVector2D GetRotated(float angle, float k = kZEGeoNoVerticalScale) const;

    // The signed angle from this vector to w in (-pi, pi], positive when w lies clockwise; pi for
    // opposite vectors and whenever either vector is zero.
    float Angle(const ZEGeoVector2D& w, float k = kZEGeoNoVerticalScale) const;

    // The sector 0 to 15 in which the vector points on the ground; 0 for the zero vector. Only
    // multiplications and comparisons: this runs in the innermost loops.
    std::uint8_t GetSector0to15(float k = kZEGeoNoVerticalScale) const
    {
        constexpr double kCos = 0.98078525f;   // cos 11.25 degrees: half a sector
        constexpr double kSin = 0.19509032f;   // sin 11.25 degrees
        constexpr double kTan = 0.41421357f;   // tan 22.5 degrees: one sector
        const double u = double(k) * double(x);
        const double w = y;
        // Turned clockwise by half a sector, so that each sector starts on a quadrant's edge.
        const double turnedX = kCos * u - kSin * w;
        const double turnedY = kSin * u + kCos * w;
        const double a = std::fabs(turnedX);
        const double b = std::fabs(turnedY);
        if (turnedX >= 0 && turnedY <= 0)
            return OffsetNearVertical(a, b, kTan);
        if (turnedX >= 0)
            return 4 + OffsetNearHorizontal(a, b, kTan);
        if (turnedY > 0)
            return 8 + OffsetNearVertical(a, b, kTan);
        return 12 + OffsetNearHorizontal(a, b, kTan);
    }
    // The unit vector of a sector (only its low four bits count), its y multiplied by k.
    void SetSector0to15(std::uint8_t sector, float k = kZEGeoNoVerticalScale)
    {
        const unsigned int s = sector & (kSectorCount - 1u);
        x = marraySectorX[s];
        y = static_cast<float>(double(k) * double(marraySectorY[s]));
    }
    // Whether the vector's sector (at scale 1) lies from first to last, both included; a range whose
    // first sector is above its last wraps past 15.
    bool IsBetween(std::uint8_t first, std::uint8_t last) const
    {
        const std::uint8_t s = GetSector0to15(kZEGeoNoVerticalScale);
        if (first <= last)
            return first <= s && s <= last;
        return s >= first || s <= last;
    }

    // The sector of a relative turn in radians, positive clockwise. These sectors start at angle 0,
    // unlike the centred sectors of GetSector0to15. NaN gives sector 0.
    static std::uint8_t AngleToSector(float angle);
    // An angle inside the sector: its start plus a tenth of a radian.
    static float SectorToAngle(std::uint8_t sector);

private:
    static std::uint8_t OffsetNearVertical(double a, double b, double tan)
    {
        if (a <= b)
            return a <= tan * b ? 0 : 1;
        return b > tan * a ? 2 : 3;
    }
    static std::uint8_t OffsetNearHorizontal(double a, double b, double tan)
    {
        if (a > b)
            return b <= tan * a ? 0 : 1;
        return a > tan * b ? 2 : 3;
    }
};

inline ZEGeoVector2D operator*(float f, const ZEGeoVector2D& v)
{
    return v * f;
}

// Points move by vectors; the difference of two points is the vector between them.
inline ZEGeoPoint2D operator+(const ZEGeoPoint2D& p, const ZEGeoVector2D& v)
{
    return {p.x + v.x, p.y + v.y};
}
inline ZEGeoPoint2D operator-(const ZEGeoPoint2D& p, const ZEGeoVector2D& v)
{
    return {p.x - v.x, p.y - v.y};
}
inline ZEGeoVector2D operator-(const ZEGeoPoint2D& p, const ZEGeoPoint2D& q)
{
    return {p.x - q.x, p.y - q.y};
}
inline ZEGeoVector2D operator+(const ZEGeoVector2D& v, const ZEGeoVector2D& w)
{
    return {v.x + w.x, v.y + w.y};
}
inline ZEGeoVector2D operator-(const ZEGeoVector2D& v, const ZEGeoVector2D& w)
{
    return {v.x - w.x, v.y - w.y};
}
inline ZEGeoPoint2D& operator+=(ZEGeoPoint2D& p, const ZEGeoVector2D& v)
{
    p.x += v.x;
    p.y += v.y;
    return p;
}
inline ZEGeoPoint2D& operator-=(ZEGeoPoint2D& p, const ZEGeoVector2D& v)
{
    p.x -= v.x;
    p.y -= v.y;
    return p;
}
