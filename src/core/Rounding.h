#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Floating-point values become coordinates by rounding halves to the even neighbour. Values
// past 32 bits stop at its ends and NaN becomes 0, where a plain cast would be undefined.
inline int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double Lowest = std::numeric_limits<int32_t>::min();
    constexpr double Highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, Lowest, Highest)));
}
