#include "render/Zoom.h"

#include "core/Rounding.h"
#include "core/Saturating.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Margin = 10;

// The origin along one axis that puts the middle of the extent in the middle of the area. An
// extent near the ends of 32 bits stops the origin at them.
int32_t CentringOrigin(int32_t area, int32_t extentLength, int32_t extentMin, double scale) {
    const int64_t margin = area / 2 - RoundHalfEven(extentLength * scale / 100) / 2;
    return SaturatingSub(RoundHalfEven(margin * 100 / scale), extentMin);
}

} // namespace

void ShowFromTopLeft(ViewState& view) {
    view.OriginX = SaturatingSub(Margin, view.ExtentMinX);
    view.OriginY = SaturatingSub(Margin + view.RoomAbove, view.ExtentMinY);
}

void FitToWorkArea(ViewState& view, const WorkAreaMeasures& area) {
    ShowFromTopLeft(view);
    // A drawing without width or height (one block's outline at most) fits along the other
    // measure alone; with neither, it stays at its natural size.
    const double across =
        view.ExtentWidth > 0 ? (area.Width - Margin) * 100.0 / view.ExtentWidth : 0;
    const double down = view.ExtentHeight > 0
                            ? (area.StatusTop - area.ToolbarHeight - Margin - view.RoomAbove) *
                                  100.0 / view.ExtentHeight
                            : 0;
    if (across > 0 && down > 0) {
        view.Scale = across < down ? across : down;
    } else if (across > 0 || down > 0) {
        view.Scale = std::max(across, down);
    } else {
        view.Scale = 100.0;
    }
}

void ZoomTo(ViewState& view, double scale, const WorkAreaMeasures& area) {
    view.Scale = scale;
    view.OriginX = CentringOrigin(area.Width, view.ExtentWidth, view.ExtentMinX, scale);
    view.OriginY = CentringOrigin(area.StatusTop, view.ExtentHeight, view.ExtentMinY, scale);
}

double WheelZoomScale(double scale, int32_t angle) {
    constexpr double MinScale = 10.0, MaxScale = 400.0, NotchFactor = 1.1;
    if (angle == 0) {
        return scale;
    }
    double next = RoundHalfEven(scale * std::pow(NotchFactor, angle / 120.0));
    // A touchpad's small turns each move a percent at least, or rounding would swallow them all.
    next = angle > 0 ? std::max(next, std::floor(scale) + 1) : std::min(next, std::ceil(scale) - 1);
    return std::clamp(next, std::min(MinScale, scale), std::max(MaxScale, scale));
}

void ZoomAbout(ViewState& view, double scale, int32_t x, int32_t y) {
    const double before = view.Scale / 100.0;
    const double after = scale / 100.0;
    // Unrounded: ToDrawing's rounding would add up over many turns.
    const double pointX = (x - int64_t{RoundHalfEven(view.OriginX * before)}) / before;
    const double pointY = (y - int64_t{RoundHalfEven(view.OriginY * before)}) / before;
    view.Scale = scale;
    view.OriginX = RoundHalfEven(x / after - pointX);
    view.OriginY = RoundHalfEven(y / after - pointY);
}
