/*
 * Tests the magnifier's geometry as one sequence. FitMagnifier scales the drawing's extent to
 * about 200 by 150 and gives the drawing units per magnifier pixel. PlaceInMagnifier maps the
 * extent into that picture inside a 3-pixel margin. MagnifierViewRect frames what the work area
 * shows, and ClampToMagnifier and MagnifierGrabPoint turn that frame into the outline drawn and
 * the point grabbed. MagnifierPanOrigin maps a pointer position back to a view origin. The last
 * test chains these calls and checks that grabbing at the grab point moves the view by at most one
 * magnifier pixel.
 */
#include "render/Magnifier.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A view whose extent starts at (minX, minY) with the given size, at a zoom in percent, where 100
// is full size.
ViewState Drawing(int32_t minX, int32_t minY, int32_t width, int32_t height, double scale = 100) {
    ViewState view;
    view.Scale = scale;
    view.ExtentMinX = minX;
    view.ExtentMinY = minY;
    view.ExtentWidth = width;
    view.ExtentHeight = height;
    return view;
}

// An 800 by 600 work area with a toolbar 30 high, the toolbar height the view-rectangle cases
// subtract.
const WorkAreaMeasures Area{800, 600, 30};

TEST(Magnifier, FitsTheDrawingInto200By150UnlessThatMakesAStrip) {
    const struct {
        const char* name;
        int32_t width, height;
        double scale;
        double factor, fittedWidth, fittedHeight;
        Size window;
    } cases[] = {
        {"large: the width decides", 1000, 600, 100, 5, 200, 120, {202, 122}},
        {"small drawings are enlarged", 100, 60, 100, 0.5, 200, 120, {202, 122}},
        {"the zoom counts", 1000, 600, 50, 2.5, 200, 120, {202, 122}},
        {"square: the height decides", 300, 300, 100, 2, 150, 150, {152, 152}},
        {"equal ratios", 300, 225, 100, 1.5, 200, 150, {202, 152}},
        // 50 by 150 would be a strip: taller until it is 100 wide.
        {"tall", 300, 900, 100, 3, 100, 300, {102, 302}},
        // 12.5 by 150: as tall as the bound lets it be.
        {"very tall", 250, 3000, 100, 20.0 / 3, 37.5, 450, {40, 452}},
        {"very wide", 3000, 100, 100, 20.0 / 3, 450, 15, {452, 17}},
        {"empty extent stays finite", 0, 0, 100, 1, 0, 0, {2, 2}},
    };
    // Factor is drawing units per magnifier pixel at the current zoom. A 1000-wide drawing at 100
    // % fitted to 200 gives 5, and the 500 screen pixels it covers at 50 % give 2.5. For the 300
    // by 300 square, fitting the width gives a factor of 1.5 and a height of 200, which exceeds
    // 150, so the height decides instead. The window adds 2 to the fitted size after rounding up,
    // so 37.5 becomes 38 and then 40.
    for (const auto& c : cases) {
        const MagnifierFit fit = FitMagnifier(Drawing(40, 20, c.width, c.height, c.scale));
        EXPECT_DOUBLE_EQ(fit.Factor, c.factor) << c.name;
        EXPECT_DOUBLE_EQ(fit.Width, c.fittedWidth) << c.name;
        EXPECT_DOUBLE_EQ(fit.Height, c.fittedHeight) << c.name;
        EXPECT_EQ(MagnifierWindowSize(fit), c.window) << c.name;
    }
}

TEST(Magnifier, ExtentFillsThePictureWithinItsMargins) {
    const struct {
        const char* name;
        ViewState view;
        double right, bottom; // where the extent's far corner lands
    } cases[] = {
        {"at the origin", Drawing(0, 0, 1000, 600), 198, 118},
        // Far from the origin the blocks must not slide out of the window.
        {"far from the origin", Drawing(2000, 100, 300, 200), 198, 132},
        {"at 200 %", Drawing(-50, -30, 100, 60, 200), 198, 118},
    };
    // The extent's near corner must land at (3, 3) and its far corner at the listed point. The
    // offsets therefore have to cancel the extent's minimum, wherever the extent lies.
    for (const auto& c : cases) {
        const MagnifierPlacement place = PlaceInMagnifier(c.view, FitMagnifier(c.view));
        const double minX = c.view.ExtentMinX, minY = c.view.ExtentMinY;
        EXPECT_NEAR(place.OffsetX + minX * place.ScaleX, 3, 1e-9) << c.name;
        EXPECT_NEAR(place.OffsetY + minY * place.ScaleY, 3, 1e-9) << c.name;
        EXPECT_NEAR(place.OffsetX + (minX + c.view.ExtentWidth) * place.ScaleX, c.right, 1e-9)
            << c.name;
        EXPECT_NEAR(place.OffsetY + (minY + c.view.ExtentHeight) * place.ScaleY, c.bottom, 1e-9)
            << c.name;
    }
}

TEST(Magnifier, EmptyExtentPlacesNothing) {
    const ViewState view = Drawing(10, 10, 0, 0);
    const MagnifierPlacement place = PlaceInMagnifier(view, FitMagnifier(view));
    // A zero-sized extent gives scales of 0, so nothing is mapped into the picture.
    EXPECT_EQ(place.ScaleX, 0);
    EXPECT_EQ(place.ScaleY, 0);
}

TEST(Magnifier, ViewRectFramesWhatTheWorkAreaShows) {
    const struct {
        const char* name;
        int32_t minX, minY, originX, originY;
        double scale;
        Rect rect;
    } cases[] = {
        // 800 / 5 wide; (600 + 10 - 30) / 5 tall.
        {"whole drawing from its corner", 0, 0, 0, 0, 100, {1, 1, 160, 116}},
        {"panned", 0, 0, -500, -100, 100, {101, 21, 260, 136}},
        {"extent away from the origin", 100, 50, -100, -50, 100, {1, 1, 160, 116}},
        // At 200 % k doubles, so the same work area frames half as much.
        {"zoomed in", 0, 0, -250, -50, 200, {51, 11, 130, 68}},
    };
    // Panning by (-500, -100) at a factor of 5 moves the frame by 500 / 5 = 100 and 100 / 5 = 20
    // pixels, from (1, 1) to (101, 21). When the extent starts at (100, 50), an origin of (-100,
    // -50) frames the same picture as an extent at zero with no pan.
    for (const auto& c : cases) {
        ViewState view = Drawing(c.minX, c.minY, 1000, 600, c.scale);
        view.OriginX = c.originX;
        view.OriginY = c.originY;
        EXPECT_EQ(MagnifierViewRect(view, FitMagnifier(view), Area), c.rect) << c.name;
    }
}

TEST(Magnifier, ClampKeepsTheRectangleThreePixelsInside) {
    const struct {
        Rect rect, clamped;
    } cases[] = {
        // The view shows more than the whole drawing.
        {{1, 1, 1600, 1160}, {3, 3, 199, 119}},
        {{-40, -9, 100, 60}, {3, 3, 100, 60}},
        {{10, 20, 100, 60}, {10, 20, 100, 60}},
    };
    // For a 202 by 122 window, the frame is kept between 3 and 199 across and between 3 and 119
    // down. A negative corner moves to 3, and a frame already inside is returned unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(ClampToMagnifier(c.rect, {202, 122}), c.clamped);
    }
}

TEST(Magnifier, GrabPointIsTheCentreOfTheUnclampedRectangle) {
    EXPECT_EQ(MagnifierGrabPoint({1, 1, 160, 116}), (Point{80, 58}));     // 80.5 and 58.5 to even
    EXPECT_EQ(MagnifierGrabPoint({101, 21, 260, 136}), (Point{180, 78})); // 180.5, 78.5 to even
    // The size is taken as the absolute span, so a rectangle running from 160 to 1 is still 159
    // wide.
    EXPECT_EQ(MagnifierRectSize({160, 116, 1, 1}).X, 159);
}

TEST(Magnifier, PanBringsTheRectangleCentreUnderThePointer) {
    const struct {
        const char* name;
        int32_t minX, minY;
        double scale, factor;
        int32_t x, y;
        Point origin;
    } cases[] = {
        {"at the centre", 0, 0, 100, 5, 82, 60, {0, 0}},
        {"ten pixels on", 0, 0, 100, 5, 92, 70, {-50, -50}},
        {"zoomed in", 0, 0, 200, 5, 92, 70, {-25, -25}},
        {"extent away from the origin", 100, 50, 100, 5, 92, 70, {-150, -100}},
        {"halves to even", 0, 0, 100, 0.5, 83, 65, {0, -2}}, // -0.5 and -2.5
    };
    // Ten magnifier pixels at a factor of 5 are 50 drawing units, so the origin moves by -50. An
    // extent starting at (100, 50) shifts the origin further by that minimum, to (-150, -100).
    for (const auto& c : cases) {
        const ViewState view = Drawing(c.minX, c.minY, 1000, 600, c.scale);
        EXPECT_EQ(MagnifierPanOrigin(view, c.factor, {160, 116}, c.x, c.y), c.origin) << c.name;
    }
}

// Opening puts the grab point (bitmap pixels, shown one pixel in) under the pointer; moving the
// pointer there must leave the view about where it was.
TEST(Magnifier, PointerAtTheGrabPointKeepsTheView) {
    const struct {
        int32_t minX, minY, width, height, originX, originY;
        double scale;
    } cases[] = {
        {0, 0, 1000, 600, 0, 0, 100},     {0, 0, 1000, 600, -500, -100, 100},
        {120, 40, 400, 300, -80, 10, 50}, {-300, 200, 2500, 900, 400, -250, 150},
        {10, 10, 100, 60, 0, 0, 100},
    };
    for (const auto& c : cases) {
        ViewState view = Drawing(c.minX, c.minY, c.width, c.height, c.scale);
        view.OriginX = c.originX;
        view.OriginY = c.originY;
        const MagnifierFit fit = FitMagnifier(view);
        const Rect rect = MagnifierViewRect(view, fit, Area);
        const Point grab = MagnifierGrabPoint(rect);
        const Point origin =
            MagnifierPanOrigin(view, fit.Factor, MagnifierRectSize(rect), grab.X + 1, grab.Y + 1);
        // At a factor of 5 and 100 % one magnifier pixel is 5 units here, so rounding in the round
        // trip may move the origin by up to that much.
        const double pixel = fit.Factor * 100 / c.scale; // drawing units per magnifier pixel
        EXPECT_LE(std::abs(origin.X - c.originX), pixel) << c.minX << "," << c.originX;
        EXPECT_LE(std::abs(origin.Y - c.originY), pixel) << c.minY << "," << c.originY;
    }
}

} // namespace
