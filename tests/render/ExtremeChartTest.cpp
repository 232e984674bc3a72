// Charts whose stored coordinates lie at the ends of 32 bits: opening, zooming, drawing, the
// magnifier and exporting them must stay within defined arithmetic and give usable results.
#include "FakeTextMetrics.h"
#include "core/AlgFile.h"
#include "render/EmfWriter.h"
#include "render/ExportRecording.h"
#include "render/GridDots.h"
#include "render/Magnifier.h"
#include "render/PrintLayout.h"
#include "render/Renderer.h"
#include "render/Zoom.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <variant>
#include <vector>

namespace {

// The two ends of int32_t. The cases below put corners and sizes there.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// A block as the file stores it: kind, top-left corner, size, and the block numbers, counted from
// 1, that its Next and NextAlt links lead to, with 0 where a case gives no link.
struct StoredBlock {
    int32_t Kind, Left, Top, Width, Height, Next, NextAlt;
};

// A chart for one case. Its blocks get numbers from 1 in list order, and the name labels each
// failure.
struct ExtremeCase {
    const char* name;
    std::vector<StoredBlock> blocks;
};

// Each case forces sums past 32 bits if they are made in int32_t. For example, a corner of Max - 1
// plus a width of Max, or a negative Min size added to a Min corner. The links also point back to
// earlier blocks, so routing meets the extreme positions from both sides.
const ExtremeCase Cases[] = {
    {"far right and down",
     {{bkStart, Max - 10, Max - 10, 60, 30, 2, 0},
      {bkDecision, Max, Max, 40, 40, 3, 1},
      {bkProcess, Max - 100, Max - 50, 80, 40, 0, 0}}},
    {"far left and up",
     {{bkStart, Min, Min, 60, 30, 2, 0},
      {bkInputOutput, Min + 5, Min + 100, 90, 40, 3, 0},
      {bkEnd, Min, Min + 200, 60, 30, 0, 0}}},
    {"huge sizes",
     {{bkProcess, 0, 0, Max, Max, 2, 0},
      {bkDecision, Max - 1, Max - 1, Max, Max, 1, 2},
      {bkEnd, -5, -5, Min, Min, 1, 0}}},
    {"both ends at once",
     {{bkStart, Min, Min, Max, Max, 2, 0},
      {bkNode, Max, Max, 15, 15, 3, 0},
      {bkInputOutput, Min, Max, Max, Min, 4, 1},
      {bkDecision, Max, Min, Min, Max, 1, 3}}},
};

// Builds the chart in memory and then sends it through EncodeAlgBytes and DecodeAlgBytes. Each
// test therefore works on the chart as reading the file would give it. A status other than Ok
// fails the case, but the decoded chart is still returned.
Flowchart Loaded(const ExtremeCase& c) {
    Flowchart built;
    for (const StoredBlock& s : c.blocks) {
        TBlock& b = built.Append();
        b = {s.Left, s.Top, s.Width, s.Height, s.Kind};
        b.Next = s.Next;
        b.NextAlt = s.NextAlt;
        // Two lines of text split by a carriage return, so text measuring and placement also run
        // at the extreme positions.
        b.SetTextBytes("i := i + 1\rwrite i");
    }
    Flowchart chart;
    EXPECT_EQ(DecodeAlgBytes(EncodeAlgBytes(built), chart), AlgFileStatus::Ok) << c.name;
    return chart;
}

// Collects every point a drawing operation carries: its TopLeft, BottomRight or To when the
// operation's type has that member, plus every point of a polygon. The requires checks are settled
// at compile time for each alternative of the variant, so operation types without those members
// add nothing.
std::vector<Point> PointsOf(const Picture& picture) {
    std::vector<Point> points;
    const auto add = [&points](const auto& op) {
        using Op = std::decay_t<decltype(op)>;
        if constexpr (requires { op.TopLeft; }) {
            points.push_back(op.TopLeft);
        }
        if constexpr (requires { op.BottomRight; }) {
            points.push_back(op.BottomRight);
        }
        if constexpr (requires { op.To; }) {
            points.push_back(op.To);
        }
        if constexpr (std::is_same_v<Op, PolygonOp>) {
            points.insert(points.end(), op.Points.begin(), op.Points.end());
        }
    };
    for (const PictureOp& op : picture.Ops) {
        std::visit(add, op);
    }
    return points;
}

// Drawing keeps its coordinates far enough from the 32-bit ends for the screen to scale them.
void ExpectDrawable(const Picture& picture, const char* name) {
    const std::vector<Point> points = PointsOf(picture);
    EXPECT_FALSE(points.empty()) << name;
    for (const Point p : points) {
        // A bound of 2^30 is half the int32_t range. A point beyond it could overflow once the
        // screen scales it up.
        EXPECT_LE(std::abs(int64_t{p.X}), int64_t{1} << 30) << name;
        EXPECT_LE(std::abs(int64_t{p.Y}), int64_t{1} << 30) << name;
    }
}

// Shared state for drawing. The fake metrics keep text sizes predictable. The options and edit
// overlay are changed by the tests between draws. The work area is 800 by 600 with a toolbar 40
// high.
class ExtremeChartTest : public ::testing::Test {
protected:
    FakeTextMetrics Metrics;
    Options Opts;
    EditOverlay Editor;
    RendererState State;
    const WorkAreaMeasures Area{800, 600, 40};

    Picture Draw(const Flowchart& chart, const ViewState& view, RedrawMode mode) {
        // One count of 7 for each block, sized Count() + 1 so that blocks numbered from 1 each
        // have an entry. Together with the stop on block 1, this gives the counts and stop marks
        // something to draw when the options show them.
        const std::vector<int64_t> counts(static_cast<size_t>(chart.Count()) + 1, 7);
        const Breakpoints stops{{1, {}}};
        Picture picture;
        Redraw(mode, chart, {view, Editor, {1, 2}, Opts, Metrics, {&stops, &counts}}, State,
               picture);
        return picture;
    }
};

TEST_F(ExtremeChartTest, ExtentStaysOrderedAndNonNegative) {
    for (const ExtremeCase& c : Cases) {
        ViewState view;
        UpdateExtent(Loaded(c), view);
        EXPECT_GE(view.ExtentWidth, 0) << c.name;
        EXPECT_GE(view.ExtentHeight, 0) << c.name;
        EXPECT_LE(view.ExtentMinX, view.ExtentMaxX) << c.name;
        EXPECT_LE(view.ExtentMinY, view.ExtentMaxY) << c.name;
    }
}

TEST_F(ExtremeChartTest, EveryZoomDrawsWithinTheDrawableRange) {
    for (const ExtremeCase& c : Cases) {
        const Flowchart chart = Loaded(c);
        ViewState view;
        view.GridStep = 10;
        UpdateExtent(chart, view);
        // The group rectangle spans the whole extent, so its frame is drawn at the extreme corners
        // too.
        Editor.GroupActive = true;
        Editor.GroupRect = {view.ExtentMinX, view.ExtentMinY, view.ExtentMaxX, view.ExtentMaxY};
        for (const bool straight : {true, false}) {
            // Both connector styles are drawn, with counts shown only alongside the non-straight
            // ones, so each style is also paired with one count setting.
            Opts.StraightConnectors = straight;
            Opts.ShowCounts = !straight;
            for (const double scale : {10.0, 100.0, 400.0}) {
                ZoomTo(view, scale, Area);
                ExpectDrawable(Draw(chart, view, rmRunStep), c.name);
                const GridDots dots = ScreenGridDots(view);
                EXPECT_TRUE(std::isfinite(dots.FirstX) && std::isfinite(dots.FirstY)) << c.name;
                // Zooms about the work-area centre, maps that pixel into the drawing and back, and
                // requires a finite pixel even when the drawing point lies near the 32-bit ends.
                ZoomAbout(view, scale * 1.1, 400, 300);
                const Point under = view.ToDrawing(400, 300, Area.ToolbarHeight);
                EXPECT_TRUE(std::isfinite(view.ToPixel(under.X, under.Y).X)) << c.name;
            }
        }
        // After all the zooms, fitting the whole extent into the work area must still leave a
        // positive scale and a drawable picture.
        FitToWorkArea(view, Area);
        EXPECT_GT(view.Scale, 0) << c.name;
        ExpectDrawable(Draw(chart, view, rmNormal), c.name);
    }
}

TEST_F(ExtremeChartTest, MagnifierKeepsItsWindowAndPans) {
    for (const ExtremeCase& c : Cases) {
        ViewState view;
        UpdateExtent(Loaded(c), view);
        for (const double scale : {10.0, 400.0}) {
            ZoomTo(view, scale, Area);
            // The fit, window size, placement and view rectangle are worked out in the order the
            // magnifier uses them. Each call takes the previous result.
            const MagnifierFit fit = FitMagnifier(view);
            const Size window = MagnifierWindowSize(fit);
            EXPECT_LE(window.Width, MagnifierLongSide + 2) << c.name;
            EXPECT_LE(window.Height, MagnifierLongSide + 2) << c.name;
            PlaceInMagnifier(view, fit);
            const Rect rect = MagnifierViewRect(view, fit, Area);
            const PointF size = MagnifierRectSize(rect);
            EXPECT_GE(size.X, 0) << c.name;
            EXPECT_GE(size.Y, 0) << c.name;
            // The clamp, the grab point and the pan origin are computed here too, so their
            // arithmetic also runs on extreme extents.
            ClampToMagnifier(rect, window);
            MagnifierGrabPoint(rect);
            MagnifierPanOrigin(view, fit.Factor, size, window.Width / 2, window.Height / 2);
        }
    }
}

TEST_F(ExtremeChartTest, ExportRecordsAMetafileAndAPage) {
    // Paper of 4960 by 7016 is A4 at 600 dots per inch. A placed picture must fit on it whatever
    // the chart's coordinates.
    const PrinterPage a4{600, 600, {4960, 7016}, {100, 100}};
    for (const ExtremeCase& c : Cases) {
        const Picture picture = RecordWholeFlowchart(Loaded(c), Opts, Metrics);
        EXPECT_GE(picture.Frame.Width, 0) << c.name;
        EXPECT_GE(picture.Frame.Height, 0) << c.name;
        ExpectDrawable(picture, c.name);
        // The metafile is written with a default reference and must not come out empty.
        EXPECT_FALSE(WriteEmf(picture, EmfReference{}).empty()) << c.name;
        const PrintPlacement placed = PlaceOnPage(picture.Frame, a4);
        EXPECT_LE(placed.Extent.Width, a4.Paper.Width) << c.name;
        EXPECT_LE(placed.Extent.Height, a4.Paper.Height) << c.name;
    }
}

} // namespace
