#include "render/PrintLayout.h"

#include <gtest/gtest.h>

namespace {

// A4 at 600 dpi with a 100-pixel margin: a printable area of 4760 by 6814.
constexpr PrinterPage A4At600{600, 600, {4960, 7014}, {100, 100}};

struct PlacementCase {
    const char* Name;
    Size Drawing;
    PrinterPage Page;
    PrintPlacement Expected;
};

class PlaceOnPageTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceOnPageTest, LandsWhereExpected) {
    const PlacementCase& c = GetParam();
    const PrintPlacement placed = PlaceOnPage(c.Drawing, c.Page);
    EXPECT_EQ(placed.TopLeft, c.Expected.TopLeft);
    EXPECT_EQ(placed.Extent, c.Expected.Extent);
    EXPECT_EQ(placed.Scaled, c.Expected.Scaled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnPageTest,
    ::testing::Values(
        // 4166.67 by 2500 pixels: fits, centred at its own size.
        PlacementCase{"FitsAndIsCentred", {500, 300}, A4At600, {{397, 2257}, {4167, 2500}, false}},
        // 5833.33 by 7500: the width overflows by the larger share, r = 4760 / 5833.33.
        PlacementCase{"TooWideIsScaled", {700, 900}, A4At600, {{100, 447}, {4760, 6120}, true}},
        // Exactly the printable area (10 pixels a unit): fits without scaling.
        PlacementCase{"ExactFit",
                      {480, 680},
                      {720, 720, {5000, 7000}, {100, 100}},
                      {{100, 100}, {4800, 6800}, false}},
        // Landscape, 8000 by 5800: the width overflows by more pixels (1186 against 1040) but
        // the height by the larger share; scaling by the width would leave 4940 pixels of
        // height on a 4760 area.
        PlacementCase{"BothOverflowHeightByLargerShare",
                      {960, 696},
                      {600, 600, {7014, 4960}, {100, 100}},
                      {{224, 100}, {6566, 4760}, true}},
        // Different resolutions across and down scale each axis on its own.
        PlacementCase{"UnequalResolutions",
                      {72, 72},
                      {300, 600, {2000, 2000}, {0, 0}},
                      {{850, 700}, {300, 600}, false}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

TEST(PrinterPixelsPerUnitTest, OneUnitIsAPoint) {
    const PointF perUnit = PrinterPixelsPerUnit({600, 300, {}, {}});
    EXPECT_DOUBLE_EQ(perUnit.X, 600.0 / 72);
    EXPECT_DOUBLE_EQ(perUnit.Y, 300.0 / 72);
}

} // namespace
