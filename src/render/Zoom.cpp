#include "render/Zoom.h"

#include "core/Rounding.h"

#include <algorithm>

void FitToWorkArea(ViewState& view, const WorkAreaMeasures& area) {
    view.OriginX = 10 - view.ExtentMinX;
    view.OriginY = 10 - view.ExtentMinY;
    // A drawing without width or height (one block's outline at most) fits along the other
    // measure alone; with neither, it stays at its natural size.
    const double across = view.ExtentWidth > 0 ? (area.Width - 10) * 100.0 / view.ExtentWidth : 0;
    const double down = view.ExtentHeight > 0
                            ? (area.StatusTop - area.ToolbarHeight - 10) * 100.0 / view.ExtentHeight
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
    view.OriginX =
        RoundHalfEven((area.Width / 2 - RoundHalfEven(view.ExtentWidth * scale / 100) / 2) * 100 /
                      scale) -
        view.ExtentMinX;
    view.OriginY =
        RoundHalfEven((area.StatusTop / 2 - RoundHalfEven(view.ExtentHeight * scale / 100) / 2) *
                      100 / scale) -
        view.ExtentMinY;
}
