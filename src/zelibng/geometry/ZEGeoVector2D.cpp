#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kSectorFraction = 0.0625f;   // one sector of a full turn
// Where inside a sector SectorToAngle lands, so that AngleToSector gives the sector back.
constexpr double kSectorAngleOffset = 0.1;

}   // namespace

const float ZEGeoVector2D::marraySectorX[kSectorCount] = {
    0.0f, 0.38268343f,  0.70710677f,  0.9238795f,  1.0f,  0.9238795f,  0.70710677f,  0.38268343f,
    0.0f, -0.38268343f, -0.70710677f, -0.9238795f, -1.0f, -0.9238795f, -0.70710677f, -0.38268343f,
};
const float ZEGeoVector2D::marraySectorY[kSectorCount] = {
    -1.0f, -0.9238795f, -0.70710677f, -0.38268343f, 0.0f, 0.38268343f,  0.70710677f,  0.9238795f,
    1.0f,  0.9238795f,  0.70710677f,  0.38268343f,  0.0f, -0.38268343f, -0.70710677f, -0.9238795f,
};

void ZEGeoVector2D::Normalize(float k)
{
    *this = GetNormalized(k);
}

ZEGeoVector2D ZEGeoVector2D::GetNormalized(float k) const
{
    const double sy = double(y) / double(k);
    const double norm = std::sqrt(double(x) * double(x) + sy * sy);
    if (norm == 0.0)
        return *this;
    return {static_cast<float>(double(x) / norm), static_cast<float>(double(y) / norm)};
}

ZEGeoVector2D ZEGeoVector2D::GetRotated(float angle, float k) const
{
    const double groundY = double(y) / double(k);
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    return {static_cast<float>(c * double(x) - s * groundY),
            static_cast<float>(double(k) * (s * double(x) + c * groundY))};
}

float ZEGeoVector2D::Angle(const ZEGeoVector2D& w, float k) const
{
    // Measured on the ground; only the dot product and the determinant are rounded to floats.
    const double fromY = double(y) / double(k);
    const double toY = double(w.y) / double(k);
    const float a = static_cast<float>(double(x) * double(w.x) + fromY * toY);
    const float b = static_cast<float>(double(x) * toY - fromY * double(w.x));
    if (b == 0.0f)
        return a > 0.0f ? 0.0f : kPi;
    // Perpendicular vectors: the arctangent of b / 0 would take the sign of a zero that may be -0.
    if (a == 0.0f)
        return b > 0.0f ? kPi / 2.0f : -kPi / 2.0f;
    const float turn = std::atan(b / a);
    if (a < 0.0f)
        return static_cast<float>(b > 0.0f ? double(turn) + double(kPi) : double(turn) - double(kPi));
    return turn;
}

std::uint8_t ZEGeoVector2D::AngleToSector(float angle)
{
    if (std::isnan(angle))
        return 0;
    if (angle < 0.0f)
        return static_cast<std::uint8_t>(kSectorCount - 1 - AngleToSector(-angle));
    const double turns = double(angle) / double(kTwoPi) * kSectorCount;
    // Every double this large is a whole multiple of the sector count.
    constexpr double kBeyondInt64 = 9223372036854775808.0;
    if (turns >= kBeyondInt64)
        return 0;
    const auto whole = static_cast<std::int64_t>(turns);
    return static_cast<std::uint8_t>(whole & (kSectorCount - 1));
}

float ZEGeoVector2D::SectorToAngle(std::uint8_t sector)
{
    return static_cast<float>(double(sector) * double(kSectorFraction) * 2.0 * double(kPi) +
                              kSectorAngleOffset);
}
