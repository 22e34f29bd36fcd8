// The one way a float becomes a narrower integer. A plain cast is undefined for NaN and for values out
// of range; this one truncates toward zero into a 64-bit integer (NaN gives 0, values beyond the 64-bit
// range stop at its ends) and then narrows that as integers narrow: modulo the target's range, which is
// what the stored formats and the screen arithmetic were made with (-1.0 becomes 65535 as a u16).

#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

template <class Integer, class Real> constexpr Integer ZENarrow(Real value)
{
    static_assert(std::is_integral_v<Integer> && std::is_floating_point_v<Real>);
    // 2^63 is exact in every floating type; anything at or beyond it does not fit an int64_t.
    constexpr Real kTwoToThe63 = static_cast<Real>(9223372036854775808.0);
    std::int64_t wide = 0;
    if (std::isnan(value))
        wide = 0;
    else if (value >= kTwoToThe63)
        wide = INT64_MAX;
    else if (value < -kTwoToThe63)
        wide = INT64_MIN;
    else
        wide = static_cast<std::int64_t>(value);
    return static_cast<Integer>(wide);
}
