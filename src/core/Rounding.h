#pragma once

#include <cmath>
#include <cstdint>

// Floating-point values become coordinates by rounding halves to the even neighbour.
inline int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}
