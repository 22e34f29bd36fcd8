// A point of the map or of the screen: two floats, x to the right and y downward. Everything in the
// float geometry is built from it, and the game's own map points derive from it. The arithmetic that
// mixes points and vectors lives with ZEGeoVector2D.
#pragma once

#include <cmath>

class ZEFile;

class ZEGeoPoint2D
{
public:
    constexpr ZEGeoPoint2D() = default;
    constexpr ZEGeoPoint2D(float px, float py) : x(px), y(py) {}

    void Copy(const ZEGeoPoint2D& other) { *this = other; }
    void Destroy() {}

    // Exact: a NaN coordinate is never equal.
    constexpr bool operator==(const ZEGeoPoint2D& other) const { return x == other.x && y == other.y; }
    // Strictly closer than the tolerance on both axes.
    bool IsNear(const ZEGeoPoint2D& other, float tolerance) const
    {
        return std::fabs(x - other.x) < tolerance && std::fabs(y - other.y) < tolerance;
    }

    ZEGeoPoint2D operator*(float factor) const { return {factor * x, factor * y}; }

    // Rounds both coordinates down, in place.
    void Floor()
    {
        x = std::floor(x);
        y = std::floor(y);
    }
    void Discretize() { Floor(); }
    ZEGeoPoint2D GetFloored() const { return {std::floor(x), std::floor(y)}; }
    ZEGeoPoint2D GetDiscretized() const { return GetFloored(); }

    // Turns the point about a centre, clockwise for a positive angle in radians. The flag is kept for
    // the interface's sake and changes nothing.
    void Rotate(const ZEGeoPoint2D& centre, float angle, bool flag);
    ZEGeoPoint2D GetRotated(const ZEGeoPoint2D& centre, float angle, bool flag) const;

    // x then y as 4-byte floats; 1 on success, 0 after reporting a stream error.
    int Serialize(ZEFile& file);

    float x = 0.0f;
    float y = 0.0f;
};
