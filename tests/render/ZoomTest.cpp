/*
 * Checks the zoom functions: ZoomTo sets a percent scale and centres the extent, FitToWorkArea
 * takes the smaller of the width and height scales, WheelZoomScale steps a scale by wheel angle,
 * and ZoomAbout rescales while keeping the point under the pointer. Drawing builds a ViewState
 * with only its extent set. The work area is given as width, status bar top and toolbar height.
 */
#include "render/Zoom.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

ViewState Drawing(int32_t minX, int32_t minY, int32_t width, int32_t height) {
    ViewState view;
    view.ExtentMinX = minX;
    view.ExtentMinY = minY;
    view.ExtentWidth = width;
    view.ExtentHeight = height;
    return view;
}

TEST(Zoom, FiftyPercentCentresTheDrawing) {
    ViewState view = Drawing(20, 40, 400, 300);
    // At 50 percent the 400-wide drawing spans 200 pixels, and origin 580 puts its left edge at
    // (20 + 580) * 0.5 = 300, leaving 300 pixels on each side of the 800.
    ZoomTo(view, 50, {800, 600, 30});
    EXPECT_EQ(view.Scale, 50.0);
    EXPECT_EQ(view.OriginX, 580);
    EXPECT_EQ(view.OriginY, 410);
    EXPECT_DOUBLE_EQ(view.ToPixel(20, 40).X, 300);
}

TEST(Zoom, FitTakesTheSmallerScaleAndLeavesTenPixels) {
    const struct {
        int32_t width, height, areaWidth, statusTop;
        double scale;
    } cases[] = {
        {790, 100, 800, 1000, 100.0}, // the width decides
        {100, 390, 2000, 430, 100.0}, // the height decides: 430 - 30 - 10 = 390
        {395, 0, 800, 600, 200.0},    // a flat drawing fits by its width alone
        {0, 0, 800, 600, 100.0},      // nothing to fit
    };
    for (const auto& c : cases) {
        ViewState view = Drawing(-50, 25, c.width, c.height);
        FitToWorkArea(view, {c.areaWidth, c.statusTop, 30});
        EXPECT_DOUBLE_EQ(view.Scale, c.scale) << c.width << "x" << c.height;
        // The origin is the same in every case, 10 - (-50) = 60 and 10 - 25 = -15, whatever the
        // scale.
        EXPECT_EQ(view.OriginX, 60);
        EXPECT_EQ(view.OriginY, -15);
    }
}

TEST(Zoom, WheelStepsByATenthInWholePercentsWithinTheLimits) {
    const struct {
        double scale;
        int32_t angle;
        double expected;
    } cases[] = {
        {100, 120, 110}, {110, 120, 121}, {121, -120, 110}, {110, -120, 100}, {100, 240, 121},
        {100, 15, 101},  {10, 15, 11},    {100, -15, 99},   {87.6, 120, 96},  {390, 120, 400},
        {400, 120, 400}, {11, -120, 10},  {10, -120, 10},   {900, 120, 900},  {900, -120, 818},
        {5, -120, 5},    {100, 0, 100},
    };
    // Each 120 of angle multiplies by 1.1 going up or divides by it going down: 110 * 1.1 = 121,
    // 900 / 1.1 = 818.2 gives 818. Results stop at 10 and 400, while a scale already beyond a
    // limit, 900 or 5, stays put when the step points further out.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(WheelZoomScale(c.scale, c.angle), c.expected)
            << c.scale << " turned " << c.angle;
    }
}

TEST(Zoom, AboutAPointKeepsItUnderThePointer) {
    const struct {
        double from, to;
        int32_t originX, originY, x, y;
    } cases[] = {
        {100, 110, 0, 0, 300, 200},   {110, 100, -27, -18, 300, 200}, {100, 400, 15, -40, 7, 513},
        {400, 10, 15, -40, 640, 480}, {87.6, 96, 33, 12, 0, 0},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.Scale = c.from;
        view.OriginX = c.originX;
        view.OriginY = c.originY;
        // A toolbar height of 0 keeps the pointer's pixel y unshifted.
        const Point before = view.ToDrawing(c.x, c.y, 0);
        ZoomAbout(view, c.to, c.x, c.y);
        EXPECT_EQ(view.Scale, c.to);
        // Within a pixel at the smaller scale and a unit of the origin's rounding.
        const double slack = 1 + 100 / std::min(c.from, c.to);
        const Point after = view.ToDrawing(c.x, c.y, 0);
        EXPECT_LE(std::abs(after.X - before.X), slack) << c.from << " to " << c.to;
        EXPECT_LE(std::abs(after.Y - before.Y), slack) << c.from << " to " << c.to;
    }
}

} // namespace
