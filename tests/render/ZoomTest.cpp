#include "render/Zoom.h"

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
        EXPECT_EQ(view.OriginX, 60);
        EXPECT_EQ(view.OriginY, -15);
    }
}

} // namespace
