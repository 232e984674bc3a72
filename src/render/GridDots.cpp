#include "render/GridDots.h"

#include <cmath>

namespace {

constexpr int32_t MinGridStep = 5;
constexpr double MinPixelStep = 4.0;

// The first of the pixels origin + k * step (k an integer) that is not left of 0.
double FirstAtOrAfterZero(double origin, double step) {
    return origin - std::floor(origin / step) * step;
}

} // namespace

GridDots ScreenGridDots(const ViewState& view) {
    const double step = view.GridStep * view.Scale / 100.0;
    if (view.GridStep < MinGridStep || step < MinPixelStep) {
        return {};
    }
    // Grid points are the multiples of the step in drawing units; drawing point 0 lies here.
    const PointF zero = view.ToPixel(0, 0);
    return {true, step, FirstAtOrAfterZero(zero.X, step), FirstAtOrAfterZero(zero.Y, step)};
}
