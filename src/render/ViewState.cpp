/*
 * Converts between drawing units and screen pixels through Scale (percent) and an origin kept in
 * drawing units, and works out the flowchart's extent from its blocks. Both conversions first
 * round the origin to a whole pixel, so ToDrawing undoes ToPixel's offset exactly.
 */
#include "render/ViewState.h"

#include "core/Rounding.h"
#include "core/Saturating.h"

#include <algorithm>
#include <cstdlib>

PointF ViewState::ToPixel(double x, double y) const {
    const double factor = Scale / 100.0;
    return {RoundHalfEven(OriginX * factor) + x * factor,
            RoundHalfEven(OriginY * factor) + y * factor};
}

Point ViewState::ToDrawing(int32_t px, int32_t py, int32_t toolbarHeight) const {
    const double factor = Scale / 100.0;
    // For example, at Scale 150 with OriginX 10 the origin sits at pixel 15, and pixel 45 maps
    // back to (45 - 15) / 150 * 100 = 20.
    const int64_t x = px - int64_t{RoundHalfEven(OriginX * factor)};
    // The toolbar's height is taken off because py counts from the top of the window's client
    // area, not from the top of the work area.
    const int64_t y = py - int64_t{RoundHalfEven(OriginY * factor)} - toolbarHeight;
    return {RoundHalfEven(x / Scale * 100.0), RoundHalfEven(y / Scale * 100.0)};
}

int32_t ViewState::DrawingUnits(int32_t pixels) const {
    // At Scale 200 one pixel is 0.5 units, which rounds to 0 and is raised to 1.
    return std::max(1, RoundHalfEven(pixels * 100.0 / Scale));
}

void UpdateExtent(const Flowchart& chart, ViewState& view) {
    view.ExtentWidth = 0;
    view.ExtentHeight = 0;
    if (chart.Count() <= 0) {
        return;
    }
    // The far corners of blocks at the ends of 32 bits lie past them: 64 bits until stored.
    const TBlock& first = chart[1];
    // Blocks are numbered from 1. Starting from block 1 rather than from zero keeps a chart that
    // lies away from the origin from stretching back to 0.
    int64_t minX = first.Left, minY = first.Top;
    int64_t maxX = int64_t{first.Left} + first.Width, maxY = int64_t{first.Top} + first.Height;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& b = chart[i];
        minX = std::min<int64_t>(minX, b.Left);
        minY = std::min<int64_t>(minY, b.Top);
        maxX = std::max(maxX, int64_t{b.Left} + b.Width);
        maxY = std::max(maxY, int64_t{b.Top} + b.Height);
    }
    StoreExtent(view, minX, minY, maxX, maxY);
}

void StoreExtent(ViewState& view, int64_t minX, int64_t minY, int64_t maxX, int64_t maxY) {
    view.ExtentMinX = SaturateToInt32(minX);
    view.ExtentMinY = SaturateToInt32(minY);
    view.ExtentMaxX = SaturateToInt32(maxX);
    view.ExtentMaxY = SaturateToInt32(maxY);
    // The extent is measured in 64 bits, so a chart spanning the whole 32-bit range saturates at
    // the largest int32 instead of wrapping.
    view.ExtentWidth = SaturateToInt32(std::abs(maxX - minX));
    view.ExtentHeight = SaturateToInt32(std::abs(maxY - minY));
}
