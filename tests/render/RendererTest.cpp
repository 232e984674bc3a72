/*
 * Checks what Redraw records into a Picture in each redraw mode, and which ScreenUpdate it
 * returns, by reading the recorded operations rather than pixels. The RedrawTest fixture keeps the
 * chart, view, editor overlay, run position, options, fake metrics, renderer state and picture as
 * fields that persist through a test's loop. Cases therefore clear the chart and set every field
 * they vary. Draw fits each block to its text and then calls Redraw, and FiguresOf pairs each
 * figure with the pen and brush last set before it. The fake metrics give 7 units a character and
 * 16 a line, so every size below is an exact number.
 */
#include "render/Renderer.h"

#include "FakeTextMetrics.h"
#include "render/BlockLayout.h"
#include "render/DrawingColours.h"
#include "render/ExitHandles.h"
#include "render/ExportRecording.h"
#include "render/LinkRoutes.h"
#include "render/Zoom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// A drawing operation with the pen and brush in force when it runs.
struct Figure {
    PictureOp Op;
    ::Pen Pen;
    ::Brush Brush;
};

class RedrawTest : public ::testing::Test {
protected:
    // Blocks are numbered from 1 in the order Add appends them, and the cases use 0 for no
    // selection, no current block or no link.
    Flowchart Chart;
    ViewState View;
    EditOverlay Editor;
    RunPosition Run;
    Options Opts;
    FakeTextMetrics Metrics;
    // Carries the last drag outline and snap guides from one Redraw to the next, so an inverted
    // outline can be erased by inverting it again.
    RendererState State;
    // Handed to FitBlock; at its default it leaves blocks where they stand.
    BlockAnchor Anchor;
    // Holds Redraw's output; a run step that draws nothing leaves it untouched, frame included.
    Picture Pic;

    // With the fake metrics a process block holding "abc" needs 51 by 46.
    TBlock& Add(int32_t kind, Point at, Size size, std::string_view text = "") {
        // Returning the appended block by reference lets a case set Next, Marked or AltIsYes on
        // the same line.
        TBlock& b = Chart.Append();
        b.Kind = kind;
        b.Left = at.X;
        b.Top = at.Y;
        b.Width = size.Width;
        b.Height = size.Height;
        b.SetTextBytes(text);
        return b;
    }

    // As the editing leaves them: every block fitted to its text, then drawn.
    ScreenUpdate Draw(RedrawMode mode = rmNormal) {
        // Blocks are fitted in index order from 1 to Count, matching the chart's one-based
        // indexing. For example, "abc" makes a process block 21 + 30 by 16 + 30.
        const TextSizer sizer(Metrics);
        for (int32_t i = 1; i <= Chart.Count(); ++i) {
            FitBlock(Chart[i], i, sizer, Anchor);
        }
        return DrawAsIs(mode);
    }
    // Skips the fitting, for cases that must see whether Redraw alone changes a block's size.
    ScreenUpdate DrawAsIs(RedrawMode mode) {
        return Redraw(mode, Chart, {View, Editor, Run, Opts, Metrics}, State, Pic);
    }

    template <class Op> std::vector<Figure> FiguresOf() const {
        std::vector<Figure> figures;
        // A default pen and brush stand for figures recorded before any set operation.
        Pen pen;
        Brush brush;
        for (const PictureOp& op : Pic.Ops) {
            if (const auto* p = std::get_if<SetPenOp>(&op)) {
                pen = p->Value;
            } else if (const auto* b = std::get_if<SetBrushOp>(&op)) {
                brush = b->Value;
            } else if (std::holds_alternative<Op>(op)) {
                figures.push_back({op, pen, brush});
            }
        }
        return figures;
    }

    // Unwraps FiguresOf's results where only the operations' own fields are checked.
    template <class Op> std::vector<Op> OpsOf() const {
        std::vector<Op> ops;
        for (const Figure& f : FiguresOf<Op>()) {
            ops.push_back(std::get<Op>(f.Op));
        }
        return ops;
    }
};

// One row of the outline table: the mode, which states block 1 is in, and the colour and width
// expected of its outline pen.
struct PenCase {
    const char* name;
    RedrawMode mode;
    bool selected, marked, current;
    Color colour;
    int32_t width;
};

TEST_F(RedrawTest, OutlinePenFollowsTheBlocksState) {
    const PenCase cases[] = {
        {"plain", rmNormal, false, false, false, Colors::Black, 1},
        {"selected", rmNormal, true, false, false, Colors::Blue, 1},
        {"marked", rmNormal, false, true, false, Colors::Blue, 1},
        {"current, not running", rmNormal, false, false, true, Colors::Black, 1},
        {"refresh is normal", rmRefresh, false, false, true, Colors::Black, 1},
        {"current in a run step", rmRunStep, false, false, true, Colors::Green, 2},
        {"current and selected in a run step", rmRunStep, true, false, true, Colors::Green, 2},
        {"selected, not current, in a run step", rmRunStep, true, false, false, Colors::Blue, 1},
        {"current on a run error", rmRunError, true, true, true, Colors::Red, 2},
        {"selected in an export", rmExport, true, false, false, Colors::Blue, 1},
    };
    // Selection and marking both give blue at width 1. A current block turns green and 2 wide only
    // in a run step, even when selected. A run error overrides selection and marking with red, and
    // refresh and export draw as normal does.
    for (const PenCase& c : cases) {
        Chart.Clear();
        Add(bkProcess, {10, 10}, {51, 46}, "abc").Marked = c.marked;
        Editor.SelectedBlock = c.selected ? 1 : 0;
        Run.CurrentBlock = c.current ? 1 : 0;
        Draw(c.mode);
        const std::vector<Figure> outlines = FiguresOf<RectangleOp>();
        ASSERT_EQ(outlines.size(), 1u) << c.name;
        EXPECT_EQ(outlines[0].Pen.Colour, c.colour) << c.name;
        EXPECT_EQ(outlines[0].Pen.Width, c.width) << c.name;
        EXPECT_EQ(outlines[0].Brush, (Brush{Colors::White, BrushStyle::Solid})) << c.name;
    }
}

TEST_F(RedrawTest, RunStepWithHighlightingOffTouchesNothing) {
    Add(bkNode, {0, 0}, {40, 30});
    Run.CurrentBlock = 1;
    Opts.HighlightBlocks = false;
    // A known frame and an empty operation list make any write by Redraw visible.
    Pic.Clear({7, 7});
    EXPECT_EQ(DrawAsIs(rmRunStep), ScreenUpdate::None);
    EXPECT_EQ(Pic.Frame, (Size{7, 7}));
    EXPECT_TRUE(Pic.Ops.empty());
    // DrawAsIs skipped the fitting, so the width of 40 shows Redraw itself did not resize the
    // node.
    EXPECT_EQ(Chart[1].Width, 40);
}

TEST_F(RedrawTest, RunErrorIsShownWithHighlightingOff) {
    Add(bkProcess, {10, 10}, {51, 46}, "abc");
    Run.CurrentBlock = 1;
    Opts.HighlightBlocks = false;
    // Unlike a run step, an error is drawn and clears the bitmap even with highlighting off.
    EXPECT_EQ(Draw(rmRunError), ScreenUpdate::ClearBitmap);
    ASSERT_EQ(FiguresOf<RectangleOp>().size(), 1u);
    EXPECT_EQ(FiguresOf<RectangleOp>()[0].Pen.Colour, Colors::Red);
}

TEST_F(RedrawTest, StartAndEndShowTheirOwnWordsCentred) {
    const struct {
        int32_t kind;
        std::string word;
        Size size;
    } cases[] = {
        {bkStart, "Start", {66, 47}}, // 35 + 30 is odd: one more each way
        {bkEnd, "Koniec", {72, 46}},
    };
    for (const auto& c : cases) {
        Chart.Clear();
        Add(c.kind, {0, 0}, {10, 10}, "x = 1");
        // The block's own text is replaced by the word. "Start" is 35 wide, so 65 grows to 66 and
        // the height grows from 46 to 47. "Koniec" at 42 gives an even 72 and keeps 46.
        Draw();
        EXPECT_EQ(Chart[1].Width, c.size.Width) << c.word;
        EXPECT_EQ(Chart[1].Height, c.size.Height) << c.word;
        const std::vector<TextOp> texts = OpsOf<TextOp>();
        ASSERT_EQ(texts.size(), 1u) << c.word;
        EXPECT_EQ(texts[0].Text, c.word);
        // Both halves use integer division: for "Start", 66 / 2 - 35 / 2 = 16 across and 47 / 2 -
        // 16 / 2 = 15 down.
        const int32_t textWidth = static_cast<int32_t>(c.word.size()) * Metrics.CharWidth;
        EXPECT_EQ(texts[0].TopLeft, (Point{c.size.Width / 2 - textWidth / 2,
                                           c.size.Height / 2 - Metrics.LineHeight / 2}));
        ASSERT_EQ(OpsOf<RoundRectangleOp>().size(), 1u);
        EXPECT_EQ(OpsOf<RoundRectangleOp>()[0].Corner, (Size{30, 30}));
    }
}

TEST_F(RedrawTest, DecisionLabelsFollowAltIsYes) {
    const struct {
        uint8_t altIsYes;
        const char* left;
        const char* right;
    } cases[] = {{1, "Nie", "Tak"}, {0, "Tak", "Nie"}};
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkDecision, {100, 100}, {72, 72}, "abcdef").AltIsYes = c.altIsYes;
        Draw();
        const std::vector<Figure> texts = FiguresOf<TextOp>();
        // Two labels come first, then the block's text. The labels use a transparent brush and the
        // text a solid one.
        ASSERT_EQ(texts.size(), 3u);
        const TextOp& left = std::get<TextOp>(texts[0].Op);
        const TextOp& right = std::get<TextOp>(texts[1].Op);
        EXPECT_EQ(left.Text, c.left);
        EXPECT_EQ(right.Text, c.right);
        // Ends at the left vertex; both sit 3 above the text height over the middle.
        EXPECT_EQ(left.TopLeft, (Point{100 - 21, 100 + 36 - 16 - 3}));
        // "Nie" and "Tak" are 21 wide each, so the left label starts at 79. The right label starts
        // at 173, one unit past the right vertex at 172.
        EXPECT_EQ(right.TopLeft, (Point{100 + 72 + 1, 100 + 36 - 16 - 3}));
        EXPECT_EQ(texts[0].Brush.Style, BrushStyle::Transparent);
        EXPECT_EQ(texts[2].Brush.Style, BrushStyle::Solid);
    }
}

TEST_F(RedrawTest, DecisionIsASquareEvenWidthAroundItsText) {
    const struct { int32_t textWidth, side; } cases[] = {{41, 72}, {40, 70}};
    for (const auto& c : cases) {
        Chart.Clear();
        // A one-character text of width 41 gives a side of 72, and of width 40 a side of 70; the
        // block is square with an even side.
        Metrics.CharWidth = c.textWidth;
        Add(bkDecision, {0, 0}, {10, 20}, "a");
        Draw();
        EXPECT_EQ(Chart[1].Width, c.side);
        EXPECT_EQ(Chart[1].Height, c.side);
    }
}

TEST_F(RedrawTest, ProcessTextIsLaidOutLineByLine) {
    Add(bkProcess, {10, 20}, {10, 10}, "ab\rcde");
    Draw();
    // The widest line "cde" is 21 wide and the two lines are 32 high, each plus 30. The text sits
    // 15 in from the block's corner at (10, 20).
    EXPECT_EQ(Chart[1].Width, 21 + 30);
    EXPECT_EQ(Chart[1].Height, 2 * 16 + 30);
    const std::vector<Figure> texts = FiguresOf<MultiLineTextOp>();
    ASSERT_EQ(texts.size(), 1u);
    const auto& text = std::get<MultiLineTextOp>(texts[0].Op);
    EXPECT_EQ(text.TopLeft, (Point{25, 35}));
    EXPECT_EQ(text.Extent, (Size{21, 32}));
    EXPECT_EQ(text.Text, "ab\rcde");
    EXPECT_EQ(texts[0].Brush, (Brush{Colors::White, BrushStyle::Solid}));
}

TEST_F(RedrawTest, ResizedBlockIsDrawnOnceAtItsNewSize) {
    Add(bkProcess, {0, 0}, {10, 10}, "abc");
    Draw();
    const std::vector<RectangleOp> outlines = OpsOf<RectangleOp>();
    ASSERT_EQ(outlines.size(), 1u);
    // The block was fitted from 10 by 10 to 51 by 46 before drawing, so the one outline already
    // has the new corner.
    EXPECT_EQ(outlines[0].BottomRight, (Point{51, 46}));
    EXPECT_EQ(OpsOf<MultiLineTextOp>().size(), 1u);
}

TEST_F(RedrawTest, NodeIsA15By15HatchedCircle) {
    Add(bkNode, {0, 0}, {40, 30});
    Draw();
    // The node is fitted to 15 by 15 whatever size it had. It is drawn as a white circle with a
    // grey hatch laid over it.
    EXPECT_EQ(Chart[1].Width, 15);
    EXPECT_EQ(Chart[1].Height, 15);
    const std::vector<Figure> circles = FiguresOf<RoundRectangleOp>();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(std::get<RoundRectangleOp>(circles[0].Op).BottomRight, (Point{15, 15}));
    EXPECT_EQ(circles[0].Brush, (Brush{Colors::White, BrushStyle::Solid}));
    EXPECT_EQ(circles[1].Brush, (Brush{Colors::Grey, BrushStyle::ForwardDiagonalHatch}));

    Opts.ShowNodes = false;
    Draw();
    // With nodes hidden, neither circle is recorded.
    EXPECT_TRUE(OpsOf<RoundRectangleOp>().empty());
}

TEST_F(RedrawTest, HiddenNodeJoinsItsConnectorsAtItsCentreWithoutArrowhead) {
    Add(bkProcess, {0, 0}, {51, 46}, "abc").Next = 2;
    Add(bkNode, {100, 200}, {15, 15}).Next = 3;
    Add(bkProcess, {0, 400}, {51, 46}, "abc");
    Opts.ShowNodes = false;
    Draw();
    // Block 1 runs to the hidden node 2, whose centre is 100 + 15 / 2 = 107 by 207; the first line
    // ends there. The second line leaves the node for block 3. Only that final line gets an
    // arrowhead, its tip at the top middle of block 3, 51 / 2 = 25 in.
    const std::vector<LineToOp> lines = OpsOf<LineToOp>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].To, (Point{107, 207}));
    const std::vector<PolygonOp> arrows = OpsOf<PolygonOp>();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].Points[0], (Point{25, 400}));
}

TEST_F(RedrawTest, ConnectorsUseTheBlocksPenAndABlackBrush) {
    Add(bkProcess, {0, 0}, {51, 46}, "abc").Next = 2;
    Add(bkProcess, {0, 200}, {51, 46}, "abc");
    Editor.SelectedBlock = 1;
    Draw();
    const std::vector<Figure> arrows = FiguresOf<PolygonOp>();
    ASSERT_EQ(arrows.size(), 1u);
    // The pen follows block 1's selection, so it is blue. The head is filled black, its tip at the
    // top middle of block 2.
    EXPECT_EQ(arrows[0].Pen.Colour, Colors::Blue);
    EXPECT_EQ(arrows[0].Brush, (Brush{Colors::Black, BrushStyle::Solid}));
    EXPECT_EQ(std::get<PolygonOp>(arrows[0].Op).Points[0], (Point{25, 200}));
}

TEST_F(RedrawTest, LinksOutsideTheTableAreSkipped) {
    TBlock& b = Add(bkDecision, {0, 0}, {72, 72}, "abcdef");
    b.Next = 2;
    // Next 2 is the only link inside the two-block table. The links -1, 0 and 99 are all skipped,
    // leaving a single line.
    b.NextAlt = -1;
    Add(bkProcess, {0, 200}, {51, 46}, "abc").Next = 0;
    Chart[2].NextAlt = 99;
    Draw();
    EXPECT_EQ(OpsOf<LineToOp>().size(), 1u);
}

TEST_F(RedrawTest, EditAnchorKeepsTheCentreOfTheBlockBeingEdited) {
    const struct {
        const char* name;
        int32_t kind;
        BlockAnchor anchor;
        Point expected;
    } cases[] = {
        {"anchored process", bkProcess, {100, 200, 40, 20, 1}, {95, 187}},
        {"anchor of another block", bkProcess, {100, 200, 40, 20, 2}, {100, 200}},
        {"no anchor", bkProcess, {}, {100, 200}},
        {"decisions keep their corner", bkDecision, {100, 200, 40, 20, 1}, {100, 200}},
    };
    // For the anchored process, the 40 by 20 block fitted to 51 by 46 keeps its centre (120, 210):
    // 120 - 51 / 2 = 95 and 210 - 46 / 2 = 187. An anchor naming block 2, no anchor, or a decision
    // leave the corner at (100, 200).
    for (const auto& c : cases) {
        Chart.Clear();
        Add(c.kind, {100, 200}, {40, 20}, "abc");
        Anchor = c.anchor;
        Draw();
        EXPECT_EQ((Point{Chart[1].Left, Chart[1].Top}), c.expected) << c.name;
        if (c.kind == bkProcess) {
            // Drawn where it now stands.
            EXPECT_EQ(OpsOf<RectangleOp>()[0].TopLeft, c.expected) << c.name;
        }
    }
}

TEST_F(RedrawTest, CurrentLineArrowPointsAtTheLine) {
    const struct {
        RedrawMode mode;
        bool drawn;
        Color colour;
    } cases[] = {
        {rmRunStep, true, Colors::Green},
        {rmRunError, true, Colors::Red},
        {rmExport, true, Colors::Black},
        {rmNormal, false, Colors::Black},
    };
    // Run {1, 2} makes block 1 current, and the arrow sits beside the second line of its text,
    // whose top is the 15 margin plus one 16-high line. The arrow is drawn in run steps, errors
    // and exports in the mode's colour, never on the normal screen.
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkProcess, {0, 0}, {37, 78}, "a\rb\rc").Next = 2;
        Add(bkProcess, {0, 200}, {51, 46}, "abc");
        Run = {1, 2};
        Draw(c.mode);
        const std::vector<Figure> polygons = FiguresOf<PolygonOp>();
        ASSERT_EQ(polygons.size(), c.drawn ? 2u : 1u) << c.mode;
        if (!c.drawn) {
            continue;
        }
        const int32_t top = 15 + 16;
        EXPECT_EQ(std::get<PolygonOp>(polygons[0].Op).Points,
                  (std::vector<Point>{{4, top}, {10, top + 6}, {4, top + 12}}));
        // The arrow keeps a 1-wide pen, although the current block's outline is 2 wide in a run
        // step.
        EXPECT_EQ(polygons[0].Pen, (Pen{c.colour, 1}));
        EXPECT_EQ(polygons[0].Brush, (Brush{c.colour, BrushStyle::Solid}));
        // The connector after it keeps the thin pen.
        EXPECT_EQ(polygons[1].Pen, (Pen{c.colour, 1}));
    }
}

TEST_F(RedrawTest, ExportShiftsTheExtentToTheOrigin) {
    Add(bkDecision, {100, 50}, {72, 72}, "abcdef").AltIsYes = 1;
    Add(bkProcess, {300, 200}, {51, 46}, "abc");
    UpdateExtent(Chart, View);
    // The extent runs from (100, 50) to (351, 246), so the frame is 251 by 196 and every figure
    // moves by (-100, -50). The decision's left vertex goes to (0, 36), the process to (200, 150),
    // and the label left of the vertex lands at a negative X. An export asks for no screen update.
    EXPECT_EQ(Draw(rmExport), ScreenUpdate::None);
    EXPECT_EQ(Pic.Frame, (Size{251, 196}));
    EXPECT_EQ(OpsOf<PolygonOp>()[0].Points[3], (Point{0, 36}));
    const TextOp leftLabel = OpsOf<TextOp>()[0];
    EXPECT_EQ(leftLabel.Text, "Nie");
    EXPECT_LT(leftLabel.TopLeft.X, 0);
    EXPECT_EQ(OpsOf<RectangleOp>()[0].TopLeft, (Point{200, 150}));
}

// A count is drawn above its block: the view from the top-left corner, fitted or not, keeps the
// topmost block's count below the work area's top edge.
TEST_F(RedrawTest, TheTopLeftViewLeavesRoomForTheCountOverTheTopBlock) {
    Add(bkProcess, {-50, 25}, {51, 46}, "abc");
    Add(bkProcess, {200, 300}, {51, 46}, "abc");
    UpdateExtent(Chart, View);
    View.RoomAbove = CountHeight(Metrics);
    Opts.ShowCounts = true;
    // Counts are indexed by block number with slot 0 unused, so the topmost block 1 shows 7.
    // Either way of placing the view must keep that count's top at pixel row 0 or below.
    const std::vector<int64_t> counts{0, 7, 3};
    for (const bool fitted : {false, true}) {
        if (fitted) {
            FitToWorkArea(View, {800, 600, 30});
        } else {
            ShowFromTopLeft(View);
        }
        Redraw(rmNormal, Chart, {View, Editor, Run, Opts, Metrics, {nullptr, &counts}}, State, Pic);
        const TextOp top = OpsOf<TextOp>()[0];
        ASSERT_EQ(top.Text, "7\xD7") << fitted;
        EXPECT_GE(View.ToPixel(top.TopLeft.X, top.TopLeft.Y).Y, 0) << fitted;
    }
}

TEST_F(RedrawTest, DragOutlineInvertsTheOldAndTheNewRectangleOnly) {
    const struct {
        const char* name;
        RedrawMode mode;
        int32_t selected;
        bool lastValid;
        size_t rectangles;
        PenStyle style;
    } cases[] = {
        {"first move", rmNormal, 1, false, 1, PenStyle::Solid},
        {"later move", rmNormal, 1, true, 2, PenStyle::Solid},
        {"rubber band while running", rmRunStep, 0, true, 2, PenStyle::Dotted},
    };
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkProcess, {0, 0}, {51, 46}, "abc");
        Editor.ButtonHeld = true;
        Editor.Dragging = true;
        Editor.SelectedBlock = c.selected;
        Editor.DragRect = {10, 10, 60, 40};
        State.LastOutline = {0, 0, 50, 30};
        // The previous outline needs erasing only when LastOutlineValid is set. That gives one
        // rectangle on the first move, and the old then the new on later ones. A rubber band drawn
        // during a run with nothing selected is dotted.
        State.LastOutlineValid = c.lastValid;
        EXPECT_EQ(Draw(c.mode), ScreenUpdate::KeepBitmap) << c.name;
        // Every rectangle is inverted with a transparent brush, the last one at the new DragRect.
        // No text is recorded, the bitmap is kept, and the state keeps the new rectangle as valid
        // for the next move.
        const std::vector<Figure> outlines = FiguresOf<RectangleOp>();
        ASSERT_EQ(outlines.size(), c.rectangles) << c.name;
        for (const Figure& f : outlines) {
            EXPECT_EQ(f.Pen.Mode, PenMode::Invert) << c.name;
            EXPECT_EQ(f.Pen.Style, c.style) << c.name;
            EXPECT_EQ(f.Brush.Style, BrushStyle::Transparent) << c.name;
        }
        EXPECT_EQ(std::get<RectangleOp>(outlines.back().Op).TopLeft, (Point{10, 10})) << c.name;
        EXPECT_TRUE(OpsOf<MultiLineTextOp>().empty()) << c.name;
        EXPECT_TRUE(State.LastOutlineValid);
        EXPECT_EQ(State.LastOutline, (Rect{10, 10, 60, 40}));
    }
}

TEST_F(RedrawTest, GroupCornersAreBlueSquares) {
    Editor.GroupActive = true;
    Editor.GroupRect = {10, 20, 110, 80};
    View.ExtentMinX = 10;
    View.ExtentMinY = 20;
    for (const RedrawMode mode : {rmNormal, rmExport}) {
        // In an export the group rectangle moves by the extent's minimum (10, 20), like every
        // other figure.
        const Point shift = mode == rmExport ? Point{10, 20} : Point{};
        Draw(mode);
        const std::vector<Figure> squares = FiguresOf<FillRectangleOp>();
        ASSERT_EQ(squares.size(), 4u);
        // Squares 6 units across are centred on the rectangle's corners in this order: top-left,
        // bottom-right, top-right, bottom-left.
        const Point centres[] = {{10, 20}, {110, 80}, {110, 20}, {10, 80}};
        for (size_t k = 0; k < 4; ++k) {
            const auto& square = std::get<FillRectangleOp>(squares[k].Op);
            const Point c{centres[k].X - shift.X, centres[k].Y - shift.Y};
            EXPECT_EQ(square.TopLeft, (Point{c.X - 3, c.Y - 3}));
            EXPECT_EQ(square.BottomRight, (Point{c.X + 3, c.Y + 3}));
            EXPECT_EQ(squares[k].Brush, (Brush{Colors::Blue, BrushStyle::Solid}));
        }
    }
}

TEST_F(RedrawTest, BitmapIsClearedUnlessAnOutlineIsBeingDragged) {
    const struct {
        bool buttonHeld, dragging, panning;
        ScreenUpdate expected;
    } cases[] = {
        {false, false, false, ScreenUpdate::ClearBitmap},
        {true, false, false, ScreenUpdate::KeepBitmap},
        {true, true, false, ScreenUpdate::KeepBitmap},
        {false, true, false, ScreenUpdate::KeepBitmap},
        {true, false, true, ScreenUpdate::ClearBitmap},
        {true, true, true, ScreenUpdate::ClearBitmap},
    };
    // Holding the button or dragging keeps the bitmap, so inverted outlines can be laid over it;
    // panning clears it in either case. Every field that varies is set again each time, since the
    // editor persists across cases.
    for (const auto& c : cases) {
        Editor.ButtonHeld = c.buttonHeld;
        Editor.Dragging = c.dragging;
        Editor.Panning = c.panning;
        EXPECT_EQ(Draw(), c.expected) << c.buttonHeld << c.dragging << c.panning;
    }
}

// Numbers as the run's messages give them, in a smaller font: above a block, right of a
// breakpoint's dot and left of its count; beside a node. Never on paper or in a file.
TEST_F(RedrawTest, BlockNumbersAreShownOnTheScreenOnly) {
    const struct {
        const char* name;
        RedrawMode mode;
        bool option, nodesShown;
        std::vector<std::string> numbers;
    } cases[] = {
        {"on the screen", rmNormal, true, true, {"1", "2"}},
        {"during a run", rmRunStep, true, true, {"1", "2"}},
        {"not beside a hidden node", rmNormal, true, false, {"1"}},
        {"not while the option is off", rmNormal, false, true, {}},
        {"not in an export with the option on", rmExport, true, true, {}},
    };
    const std::vector<int64_t> counts{0, 12, 0};
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkProcess, {0, 100}, {51, 46}, "abc").Next = 2;
        Add(bkNode, {20, 300}, {15, 15});
        // Fits the blocks before their extent is taken; only the Redraw that follows is examined.
        Draw(c.mode);
        UpdateExtent(Chart, View);
        Opts.ShowBlockNumbers = c.option;
        Opts.ShowNodes = c.nodesShown;
        Opts.ShowCounts = true;
        Redraw(c.mode, Chart, {View, Editor, Run, Opts, Metrics, {nullptr, &counts}}, State, Pic);
        std::vector<TextOp> numbers;
        std::optional<TextOp> count;
        Font font;
        // Numbers are told apart from the count by a font smaller than the default, and block 1's
        // count of 12 is found by its text.
        for (const PictureOp& op : Pic.Ops) {
            if (const auto* f = std::get_if<SetFontOp>(&op)) {
                font = f->Value;
            } else if (const auto* t = std::get_if<TextOp>(&op)) {
                if (font.PointSize < Font{}.PointSize) {
                    numbers.push_back(*t);
                } else if (t->Text == "12\xD7") {
                    count = *t;
                }
            }
        }
        EXPECT_EQ(font, Font{}) << c.name; // the drawing's font again after them
        std::vector<std::string> texts;
        for (const TextOp& t : numbers) {
            texts.push_back(t.Text);
        }
        ASSERT_EQ(texts, c.numbers) << c.name;
        if (numbers.empty()) {
            continue;
        }
        // 7/9 of the fake metrics' 7 by 16, rounded up.
        EXPECT_EQ(numbers[0].Extent, (Size{6, 13})) << c.name;
        // Block 1's number, 13 high, ends one unit above the block's top at y 100, and it must end
        // at or left of the count.
        EXPECT_EQ(numbers[0].TopLeft, (Point{8, 100 - 13 - 1})) << c.name;
        ASSERT_TRUE(count) << c.name;
        EXPECT_LE(numbers[0].TopLeft.X + numbers[0].Extent.Width, count->TopLeft.X) << c.name;
        if (c.nodesShown) {
            // The node's number starts 2 units right of the node's edge at 20 + 15, and its bottom
            // meets the node's top at 300.
            EXPECT_EQ(numbers[1].TopLeft, (Point{20 + 15 + 2, 300 - 13})) << c.name;
        }
    }
}

// At right angles the link is the router's chain, drawn with the block's pen and an arrowhead
// on its last segment; an export's frame grows to hold a chain that passes beside the blocks.
TEST_F(RedrawTest, OrthogonalLinksAreDrawnAsTheRoutedChain) {
    Opts.OrthogonalLinks = true;
    Opts.StraightConnectors = false; // has no say here
    Editor.SelectedBlock = 1;
    Add(bkDecision, {100, 0}, {72, 72}, "abcdef").Next = 2;
    Add(bkProcess, {0, 200}, {51, 46}, "abc").Next = 1;
    Draw();
    // Out of the left vertex under "Tak", down onto the block's top, where the arrowhead is.
    const std::vector<Figure> lines = FiguresOf<LineToOp>();
    ASSERT_GE(lines.size(), 2u);
    // Block 1, selected, is a decision. The chain leaves its left vertex (100, 36), runs left to x
    // 25 above block 2's middle, then down to 13 above its top, where the arrowhead takes over.
    // Polygon 0 is the decision's own outline, so the arrowhead is the second polygon.
    const std::vector<Point> drawn{OpsOf<MoveToOp>().front().To, std::get<LineToOp>(lines[0].Op).To,
                                   std::get<LineToOp>(lines[1].Op).To,
                                   OpsOf<PolygonOp>()[1].Points[0]};
    EXPECT_EQ(drawn, (std::vector<Point>{{100, 36}, {25, 36}, {25, 200 - 13}, {25, 200}}));
    EXPECT_EQ(lines[0].Pen.Colour, Colors::Blue);

    // The loop back runs beside both blocks, past the extent of the blocks alone.
    UpdateExtent(Chart, View);
    const Size blocksOnly{View.ExtentWidth, View.ExtentHeight};
    // The whole chart is recorded as for a file. Its frame must exceed the blocks' extent in some
    // direction and hold every line end.
    Pic = RecordWholeFlowchart(Chart, Opts, Metrics);
    EXPECT_TRUE(Pic.Frame.Width > blocksOnly.Width || Pic.Frame.Height > blocksOnly.Height);
    std::vector<Point> ends;
    for (const MoveToOp& move : OpsOf<MoveToOp>()) {
        ends.push_back(move.To);
    }
    for (const LineToOp& line : OpsOf<LineToOp>()) {
        ends.push_back(line.To);
    }
    for (const Point p : ends) {
        EXPECT_TRUE(p.X >= 0 && p.Y >= 0 && p.X <= Pic.Frame.Width && p.Y <= Pic.Frame.Height)
            << p.X << "," << p.Y;
    }
}

// A run step repaints the links leaving the current block where they run, however they bend.
TEST_F(RedrawTest, RunHighlightCoversTheRoutedLinks) {
    Add(bkProcess, {0, 200}, {51, 46}, "abc").Next = 2;
    Add(bkProcess, {0, 0}, {51, 46}, "abc");
    Draw();
    Opts.OrthogonalLinks = true;
    // Block 1 lies below block 2, so its Next link goes upward and the router bends it. Each chain
    // point must lie strictly inside some highlight area.
    const std::vector<RectF> areas = RunHighlightAreas(Chart, Opts, Metrics, 1);
    const LinkRouter router(Chart, {}, Opts.ShowNodes, Metrics);
    const std::vector<Point> chain = router.Route(1, Link::Next).Chain;
    ASSERT_GE(chain.size(), 3u);
    for (const Point p : chain) {
        const bool covered = std::any_of(areas.begin(), areas.end(), [p](const RectF& a) {
            return a.TopLeft.X < p.X && p.X < a.BottomRight.X && a.TopLeft.Y < p.Y &&
                   p.Y < a.BottomRight.Y;
        });
        EXPECT_TRUE(covered) << p.X << "," << p.Y;
    }
}

TEST_F(RedrawTest, ExitHandlesAndTheRubberArrowAreOnTheScreenOnly) {
    Add(bkDecision, {100, 100}, {40, 40}, "a");
    Editor.HandlesBlock = 1;
    Editor.LinkDragged = true;
    Editor.LinkArrow = {{100, 120}, {300, 300}};
    const struct {
        const char* name;
        RedrawMode mode;
        double scale;
        bool shown;
        int32_t radius; // six pixels in drawing units
    } cases[] = {
        {"screen", rmNormal, 100, true, 6},
        {"zoomed in", rmNormal, 200, true, 3},
        {"file", rmExport, 100, false, 0},
        {"run step", rmRunStep, 100, false, 0},
    };
    for (const auto& c : cases) {
        View.Scale = c.scale;
        Draw(c.mode);
        // Handles come from ExitHandlesOf on the fitted block. Each is a circle whose corner size
        // is its diameter and whose radius is six pixels at any scale: 6 units at 100 percent, 3
        // at 200.
        const std::vector<ExitHandle> handles = ExitHandlesOf(Chart[1]);
        const std::vector<RoundRectangleOp> circles = OpsOf<RoundRectangleOp>();
        ASSERT_EQ(circles.size(), c.shown ? handles.size() : 0u) << c.name;
        for (size_t k = 0; k < circles.size(); ++k) {
            const Point centre = handles[k].Centre;
            EXPECT_EQ(circles[k].TopLeft, (Point{centre.X - c.radius, centre.Y - c.radius}));
            EXPECT_EQ(circles[k].Corner, (Size{2 * c.radius, 2 * c.radius})) << c.name;
        }
        size_t tak = 0;
        for (const TextOp& text : OpsOf<TextOp>()) {
            tak += text.Text == "Tak" ? 1 : 0;
        }
        EXPECT_EQ(tak, c.shown ? 2u : 1u)
            << c.name << ": the decision's own label and the handle's";
        size_t arrowheads = 0;
        for (const PolygonOp& polygon : OpsOf<PolygonOp>()) {
            // The rubber arrow's head has its tip at the dragged point (300, 300).
            arrowheads += polygon.Points.front() == Point{300, 300} ? 1 : 0;
        }
        EXPECT_EQ(arrowheads, c.shown ? 1u : 0u) << c.name;
    }
}

TEST_F(RedrawTest, SnapGuidesAreInvertedWithTheOutlineAndGoWithIt) {
    Add(bkProcess, {0, 0}, {51, 46}, "abc");
    Editor.ButtonHeld = true;
    Editor.Dragging = true;
    Editor.SelectedBlock = 1;
    Editor.DragRect = {10, 10, 60, 40};
    Editor.Guides = {{{35, 25}, {35, 200}}};
    State.LastOutline = {0, 0, 50, 30};
    State.LastGuides = {{{25, 15}, {200, 15}}};
    State.LastOutlineValid = true;
    Draw();
    const std::vector<Figure> lines = FiguresOf<LineToOp>();
    // The new guide is inverted first, then the old one is inverted away, the reverse of the
    // outlines' order. The state then holds the new guides.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::get<LineToOp>(lines[0].Op).To, (Point{35, 200}));
    EXPECT_EQ(std::get<LineToOp>(lines[1].Op).To, (Point{200, 15}));
    for (const Figure& line : lines) {
        EXPECT_EQ(line.Pen.Mode, PenMode::Invert);
    }
    EXPECT_EQ(State.LastGuides, Editor.Guides);
}

// The projector's look is the screen's alone: thicker lines, wider and darker marks; paper
// and pictures are drawn as ever.
TEST_F(RedrawTest, ProjectorModeThickensTheScreensLinesOnly) {
    const struct {
        const char* name;
        RedrawMode mode;
        bool selected, current;
        Pen outline;
        int32_t leastWidth;
    } cases[] = {
        {"plain", rmNormal, false, false, {Colors::Black, 2}, 2},
        {"selected", rmNormal, true, false, {ProjectorMarks.Selection, 3}, 2},
        {"run step", rmRunStep, false, true, {ProjectorMarks.RunStep, 4}, 2},
        {"run error", rmRunError, false, true, {ProjectorMarks.RunError, 4}, 2},
        {"export", rmExport, true, false, {Colors::Blue, 1}, 1},
    };
    // Projector mode holds for every case. On the screen every pen set is at least 2 wide and the
    // outline takes the projector marks, while an export keeps the plain blue 1-wide selection.
    Opts.Projector = true;
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkProcess, {10, 10}, {51, 46}, "abc").Next = 2;
        // An End block is a rounded rectangle, so the process's outline stays the only
        // RectangleOp.
        Add(bkEnd, {10, 200}, {60, 30});
        Editor.SelectedBlock = c.selected ? 1 : 0;
        Run.CurrentBlock = c.current ? 1 : 0;
        Draw(c.mode);
        const std::vector<Figure> outlines = FiguresOf<RectangleOp>();
        ASSERT_EQ(outlines.size(), 1u) << c.name;
        EXPECT_EQ(outlines[0].Pen, c.outline) << c.name;
        for (const PictureOp& op : Pic.Ops) {
            if (const auto* pen = std::get_if<SetPenOp>(&op)) {
                EXPECT_GE(pen->Value.Width, c.leastWidth) << c.name;
            }
        }
    }
}

// While the drawing has the keys the selected block wears a dotted ring just outside it, on
// the screen only; without the keys or a selection there is none.
TEST_F(RedrawTest, TheFocusRingSurroundsTheSelectedBlockOnTheScreen) {
    struct RingCase {
        const char* name;
        bool ring; // expected
        RedrawMode mode;
        int32_t selected;
        bool focused, projector;
    };
    const RingCase cases[] = {
        {"focused", true, rmNormal, 1, true, false},
        {"focused in a run step", true, rmRunStep, 1, true, false},
        {"projector", true, rmNormal, 1, true, true},
        {"without the keys", false, rmNormal, 1, false, false},
        {"nothing selected", false, rmNormal, 0, true, false},
        {"export", false, rmExport, 1, true, false},
    };
    for (const auto& c : cases) {
        Chart.Clear();
        Add(bkProcess, {10, 10}, {51, 46}, "abc");
        Editor.SelectedBlock = c.selected;
        Editor.KeyboardFocus = c.focused;
        Opts.Projector = c.projector;
        Draw(c.mode);
        const std::vector<Figure> rectangles = FiguresOf<RectangleOp>();
        // The ring is the second rectangle, after the block's outline.
        ASSERT_EQ(rectangles.size(), c.ring ? 2u : 1u) << c.name;
        if (!c.ring) {
            continue;
        }
        const ScreenMarks& look = c.projector ? ProjectorMarks : NormalMarks;
        const Figure& ring = rectangles[1];
        // The ring's pen comes from NormalMarks or ProjectorMarks according to the projector
        // option.
        EXPECT_EQ(ring.Pen, (Pen{look.FocusRing, look.FocusRingWidth, PenStyle::Dotted})) << c.name;
        EXPECT_EQ(ring.Brush.Style, BrushStyle::Transparent) << c.name;
        const RectangleOp& r = std::get<RectangleOp>(ring.Op);
        const RectangleOp& block = std::get<RectangleOp>(rectangles[0].Op);
        // Clear of the block's own outline, yet close enough to belong to it.
        EXPECT_LT(r.TopLeft.X, block.TopLeft.X - look.FocusRingWidth) << c.name;
        EXPECT_GT(r.TopLeft.X, block.TopLeft.X - 12) << c.name;
        EXPECT_GT(r.BottomRight.Y, block.BottomRight.Y + look.FocusRingWidth) << c.name;
    }
}

TEST_F(RedrawTest, EmptyFlowchartLeavesAWhiteArea) {
    // With no blocks only the font is set, and the bitmap is cleared so the area shows white.
    EXPECT_EQ(Draw(), ScreenUpdate::ClearBitmap);
    EXPECT_EQ(Pic.Ops.size(), 1u); // the font only
    EXPECT_TRUE(std::holds_alternative<SetFontOp>(Pic.Ops[0]));
}

} // namespace
