#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A file may hold any 32-bit coordinates and sizes, so their sums can leave 32 bits. Geometry
// combines them in 64 bits and stops at the ends of the 32-bit range instead of wrapping.
constexpr int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt32(int64_t{a} + b);
}

constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
    return SaturateToInt32(int64_t{a} - b);
}
