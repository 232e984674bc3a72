#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Relative luminance as the web's contrast rules (WCAG 2.1) define it: 0 for black, 1 for white.
inline double Luminance(uint8_t r, uint8_t g, uint8_t b) {
    const auto linear = [](uint8_t channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// From 1 (the same luminance) to 21 (black on white).
inline double ContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

// What the rules ask: text 4.5:1, lines, borders and marks that must be seen 3:1.
inline constexpr double TextContrast = 4.5;
inline constexpr double GraphicContrast = 3.0;
