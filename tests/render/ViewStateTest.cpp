/*
 * Checks ViewState: the extent UpdateExtent derives from a flowchart's blocks, the mapping between
 * drawing units and pixels at a percent scale, and grid snapping.
 */
#include "render/ViewState.h"

#include <gtest/gtest.h>

namespace {

// Appends a block at the given place and size and returns it so a test can set further fields.
TBlock& AddBlock(Flowchart& chart, int32_t left, int32_t top, int32_t width, int32_t height) {
    TBlock& b = chart.Append();
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = height;
    return b;
}

TEST(Extent, CoversEveryBlock) {
    Flowchart chart;
    AddBlock(chart, 20, 40, 100, 50);
    AddBlock(chart, 300, 10, 60, 30);
    ViewState view;
    UpdateExtent(chart, view);
    EXPECT_EQ(view.ExtentMinX, 20);
    EXPECT_EQ(view.ExtentMinY, 10);
    // Maxima are left plus width and top plus height: 300 + 60 = 360 and 40 + 50 = 90.
    EXPECT_EQ(view.ExtentMaxX, 360);
    EXPECT_EQ(view.ExtentMaxY, 90);
    EXPECT_EQ(view.ExtentWidth, 340);
    EXPECT_EQ(view.ExtentHeight, 80);
}

TEST(Extent, EmptyFlowchartKeepsMinimaAndMaxima) {
    ViewState view;
    view.ExtentMinX = 5;
    view.ExtentMaxY = 99;
    view.ExtentWidth = 7;
    view.ExtentHeight = 8;
    // With no blocks only width and height are reset to 0; the stored minima and maxima stay as
    // they were.
    UpdateExtent(Flowchart{}, view);
    EXPECT_EQ(view.ExtentWidth, 0);
    EXPECT_EQ(view.ExtentHeight, 0);
    EXPECT_EQ(view.ExtentMinX, 5);
    EXPECT_EQ(view.ExtentMaxY, 99);
}

TEST(ViewTransform, ScaledPixelOfADrawingPoint) {
    ViewState view;
    view.Scale = 50;
    view.OriginX = 580;
    view.OriginY = 410;
    // At 50 percent, (20 + 580) * 0.5 = 300 and (40 + 410) * 0.5 = 225.
    const PointF p = view.ToPixel(20, 40);
    EXPECT_DOUBLE_EQ(p.X, 300);
    EXPECT_DOUBLE_EQ(p.Y, 225);
}

TEST(ViewTransform, InverseRoundsHalvesToEven) {
    ViewState view;
    view.Scale = 200;
    view.OriginX = 0;
    view.OriginY = 0;
    // 5 / 2 = 2.5 -> 2, 7 / 2 = 3.5 -> 4; the toolbar height comes off y
    EXPECT_EQ(view.ToDrawing(5, 30 + 7, 30), (Point{2, 4}));
    view.Scale = 100;
    view.OriginX = -290;
    view.OriginY = 60;
    // At 100 percent: 10 - (-290) = 300, and (40 - 30) - 60 = -50.
    EXPECT_EQ(view.ToDrawing(10, 30 + 10, 30), (Point{300, -50}));
}

// A negative value moves toward zero too: -7 at step 5 gives -5, not -10.
TEST(Snap, TruncatesTowardZero) {
    const struct {
        int32_t step, in, out;
    } cases[] = {{5, -7, -5},    {5, 7, 5},   {10, 37, 30},
                 {10, -37, -30}, {1, -7, -7}, {1, 12345, 12345}};
    for (const auto& c : cases) {
        ViewState view;
        view.GridStep = c.step;
        EXPECT_EQ(view.Snap(c.in), c.out) << c.step << " " << c.in;
    }
}

} // namespace
