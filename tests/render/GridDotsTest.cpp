#include "render/GridDots.h"

#include "ColourContrast.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct DotsCase {
    const char* name;
    int32_t gridStep;
    double scale;
    int32_t originX, originY;
    bool visible;
    double step, firstX, firstY;
};

class GridDotsTest : public testing::TestWithParam<DotsCase> {};

TEST_P(GridDotsTest, ShowsTheGridPointsWhereTheyHelp) {
    const DotsCase& c = GetParam();
    ViewState view;
    view.GridStep = c.gridStep;
    view.Scale = c.scale;
    view.OriginX = c.originX;
    view.OriginY = c.originY;
    const GridDots dots = ScreenGridDots(view);
    ASSERT_EQ(dots.Visible, c.visible);
    if (c.visible) {
        EXPECT_DOUBLE_EQ(dots.Step, c.step);
        EXPECT_DOUBLE_EQ(dots.FirstX, c.firstX);
        EXPECT_DOUBLE_EQ(dots.FirstY, c.firstY);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDotsTest,
    testing::Values(DotsCase{"NoGrid", 1, 100, 0, 0, false, 0, 0, 0},
                    DotsCase{"StepBelowFiveUnits", 4, 400, 0, 0, false, 0, 0, 0},
                    DotsCase{"FiveUnitsAtFullSize", 5, 100, 0, 0, true, 5, 0, 0},
                    DotsCase{"TooDenseWhenZoomedOut", 10, 25, 0, 0, false, 0, 0, 0},
                    DotsCase{"FourPixelsApartIsEnough", 16, 25, 0, 0, true, 4, 0, 0},
                    // Drawing point 0 at pixel (33, -47): dots at 33 - 20k and -47 + 20k.
                    DotsCase{"PannedView", 20, 100, 33, -47, true, 20, 13, 13},
                    DotsCase{"ZoomedIn", 10, 150, 10, 0, true, 15, 0, 0}),
    [](const testing::TestParamInfo<DotsCase>& info) { return info.param.name; });

double Luminance(Color c) {
    return ::Luminance(c.R, c.G, c.B);
}

double Contrast(Color a, Color b) {
    return ContrastRatio(Luminance(a), Luminance(b));
}

// A projector washes faint greys out: the dots need the contrast the web asks of graphics
// (3:1 on the white paper), yet stay lighter than the lightest line (the grey of the nodes).
TEST(GridDotColour, ShowsOnAProjectorYetStaysLighterThanTheLines) {
    EXPECT_GE(Contrast(GridDotColour, Colors::White), 3.0);
    EXPECT_GT(Luminance(GridDotColour), Luminance(Colors::Grey));
}

} // namespace
