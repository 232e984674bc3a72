/*
 * Fits the whole drawing into the magnifier and converts between drawing units, work-area pixels
 * and magnifier pixels. FitMagnifier comes first; its factor, size and extent corner feed the
 * window size, the placement in the bitmap, the view rectangle and the pan origin. Rounding is
 * half to even throughout.
 */
#include "render/Magnifier.h"

#include "core/Rounding.h"

#include <algorithm>
#include <cstdlib>

MagnifierFit FitMagnifier(const ViewState& view) {
    const double width = view.ExtentWidth * view.Scale / 100.0;
    const double height = view.ExtentHeight * view.Scale / 100.0;
    MagnifierFit fit;
    // The larger ratio makes the picture fit both ways, e.g. an extent of 1000 by 300 at 100 %
    // gives max(5, 2) = 5.
    fit.Factor = width / MagnifierWidth > height / MagnifierHeight ? width / MagnifierWidth
                                                                   : height / MagnifierHeight;
    // An empty extent has nothing to fit; any factor keeps the arithmetic finite.
    if (fit.Factor <= 0) {
        fit.Factor = 1;
    }
    const double shortSide = std::min(width, height) / fit.Factor;
    const double longSide = std::max(width, height) / fit.Factor;
    if (shortSide > 0 && shortSide < MagnifierShortSide) {
        // Continuing the example: factor 5 gives 200 by 60. Since 60 is below 100, the factor is
        // divided by min(100/60, 450/200) = 1.67, giving 3 and a picture of about 333 by 100.
        fit.Factor /= std::min(MagnifierShortSide / shortSide, MagnifierLongSide / longSide);
    }
    fit.Width = width / fit.Factor;
    fit.Height = height / fit.Factor;
    fit.ExtentX = view.ExtentMinX * view.Scale / 100.0 / fit.Factor;
    fit.ExtentY = view.ExtentMinY * view.Scale / 100.0 / fit.Factor;
    return fit;
}

Size MagnifierWindowSize(const MagnifierFit& fit) {
    // Adds a one-pixel frame on each side before rounding, e.g. 333.3 wide gives 335.
    return {RoundHalfEven(fit.Width + 2), RoundHalfEven(fit.Height + 2)};
}

MagnifierPlacement PlaceInMagnifier(const ViewState& view, const MagnifierFit& fit) {
    MagnifierPlacement placement;
    // Far from the origin the rounded corners can reach the ends of 32 bits: spans in 64.
    if (view.ExtentWidth > 0) {
        // The two rounded parts add back to about the picture's width less 5, which covers the
        // 3-pixel left margin and the 2-pixel right margin.
        const int64_t span = int64_t{RoundHalfEven(fit.Width - fit.ExtentX)} - 2 -
                             (3 - int64_t{RoundHalfEven(fit.ExtentX)});
        placement.ScaleX = static_cast<double>(span) / view.ExtentWidth;
    }
    if (view.ExtentHeight > 0) {
        const int64_t span = int64_t{RoundHalfEven(fit.Height - fit.ExtentY)} - 2 -
                             (3 - int64_t{RoundHalfEven(fit.ExtentY)});
        placement.ScaleY = static_cast<double>(span) / view.ExtentHeight;
    }
    // The extent's corner, not the drawing's origin, goes to (3, 3): the margin then stays put
    // however far from the origin the blocks lie.
    placement.OffsetX = 3 - view.ExtentMinX * placement.ScaleX;
    placement.OffsetY = 3 - view.ExtentMinY * placement.ScaleY;
    return placement;
}

Rect MagnifierViewRect(const ViewState& view, const MagnifierFit& fit,
                       const WorkAreaMeasures& area) {
    const double k = fit.Factor;
    // E.g. OriginX −200 at 100 % with factor 2 and ExtentX 50 gives vx = 100 − 50 = 50, so Left is
    // 51.
    const double vx = -(view.OriginX * view.Scale / 100.0) / k - fit.ExtentX;
    const double vy = -(view.OriginY * view.Scale / 100.0) / k - fit.ExtentY;
    return {RoundHalfEven(1 + vx), RoundHalfEven(1 + vy), RoundHalfEven(area.Width / k + vx),
            RoundHalfEven((area.StatusTop + 10 - area.ToolbarHeight) / k + vy)};
}

PointF MagnifierRectSize(const Rect& rect) {
    // The differences are taken in 64 bits so that extreme corners cannot overflow.
    return {static_cast<double>(std::abs(int64_t{rect.Right} - rect.Left)),
            static_cast<double>(std::abs(int64_t{rect.Bottom} - rect.Top))};
}

Point MagnifierGrabPoint(const Rect& rect) {
    const PointF size = MagnifierRectSize(rect);
    return {RoundHalfEven(rect.Left + size.X / 2), RoundHalfEven(rect.Top + size.Y / 2)};
}

Rect ClampToMagnifier(Rect rect, Size window) {
    // Each edge is clamped on its own and the size is not kept, so a rectangle wholly past an edge
    // comes back with crossed corners.
    rect.Left = std::max(rect.Left, 3);
    rect.Top = std::max(rect.Top, 3);
    rect.Right = std::min(rect.Right, window.Width - 3);
    rect.Bottom = std::min(rect.Bottom, window.Height - 3);
    return rect;
}

Point MagnifierPanOrigin(const ViewState& view, double factor, PointF rectSize, int32_t x,
                         int32_t y) {
    // Inverts the fit: drawing units per magnifier pixel, e.g. factor 2 at 200 % gives 1.
    const double unitsPerPixel = factor * 100.0 / view.Scale;
    const double minX = view.ExtentMinX, minY = view.ExtentMinY;
    return {RoundHalfEven(-minX - (x - 2 - rectSize.X / 2) * unitsPerPixel),
            RoundHalfEven(-minY - (y - 2 - rectSize.Y / 2) * unitsPerPixel)};
}
