#include "render/ViewState.h"

#include "core/Rounding.h"

#include <algorithm>
#include <cstdlib>

PointF ViewState::ToPixel(double x, double y) const {
    const double factor = Scale / 100.0;
    return {RoundHalfEven(OriginX * factor) + x * factor,
            RoundHalfEven(OriginY * factor) + y * factor};
}

Point ViewState::ToDrawing(int32_t px, int32_t py, int32_t toolbarHeight) const {
    const double factor = Scale / 100.0;
    return {RoundHalfEven((px - RoundHalfEven(OriginX * factor)) / Scale * 100.0),
            RoundHalfEven((py - RoundHalfEven(OriginY * factor) - toolbarHeight) / Scale * 100.0)};
}

void UpdateExtent(const Flowchart& chart, ViewState& view) {
    view.ExtentWidth = 0;
    view.ExtentHeight = 0;
    if (chart.Count() <= 0) {
        return;
    }
    const TBlock& first = chart[1];
    int32_t minX = first.Left, minY = first.Top;
    int32_t maxX = first.Left + first.Width, maxY = first.Top + first.Height;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& b = chart[i];
        minX = std::min(minX, b.Left);
        minY = std::min(minY, b.Top);
        maxX = std::max(maxX, b.Left + b.Width);
        maxY = std::max(maxY, b.Top + b.Height);
    }
    view.ExtentMinX = minX;
    view.ExtentMinY = minY;
    view.ExtentMaxX = maxX;
    view.ExtentMaxY = maxY;
    view.ExtentWidth = std::abs(maxX - minX);
    view.ExtentHeight = std::abs(maxY - minY);
}
