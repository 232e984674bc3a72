/*
 * Records one redraw of a flowchart as a Picture of pen, brush, font and figure operations that
 * any surface can replay. Redraw settles the mode, clears the picture to the view's extent and
 * sets the default font. It then hands the chart, inputs, persistent state and picture to a
 * Recorder, whose steps add blocks, screen-only editing tools, the drag outline and group marks in
 * a fixed order. Most steps set their own pen and brush and put the brush back to solid white
 * afterwards, so each later step starts from a known brush. RendererState carries the last drag
 * outline and guides from one redraw to the next, so that inverted drawing can erase them.
 * RunHighlightAreas and ScreenTransform give the screen the areas a run step touches and the
 * mapping from drawing to screen.
 */
#include "render/Renderer.h"

#include "core/Rounding.h"
#include "render/BlockLayout.h"
#include "render/Connector.h"
#include "render/DecisionLabels.h"
#include "render/DrawingColours.h"
#include "render/ExitHandles.h"
#include "render/LinkRoutes.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The ellipse that rounds the corners of start, end and node shapes.
constexpr Size CornerEllipse{30, 30};
// How far each slanted side of an input/output block reaches in from the box's edge.
constexpr int32_t SlantWidth = 15;
// Each group corner mark is a square reaching this far either side of the corner, so 6 units wide.
constexpr int32_t GroupMarkHalf = 3;
// Block numbers stand in a smaller font than the drawing's, right of a breakpoint's dot.
constexpr int32_t NumberPointSize = 7;
// How far the block number stands in from the block's left edge.
constexpr int32_t NumberIndent = 8;
// The focus ring stands this far outside the block's box.
constexpr int32_t FocusRingGap = 5;

void SetBrush(Picture& picture, Color colour, BrushStyle style = BrushStyle::Solid) {
    picture.Add(SetBrushOp{{colour, style}});
}

// The metrics measure in the drawing's font; the number font is that font made smaller.
Size InNumberFont(Size measured) {
    // Scales by NumberPointSize over the default font's size, rounding up. With the default size
    // 9, a width of 20 becomes (20*7+8)/9 = 16.
    const int32_t drawing = Font{}.PointSize;
    const auto scaled = [drawing](int32_t v) {
        return (v * NumberPointSize + drawing - 1) / drawing;
    };
    return {scaled(measured.Width), scaled(measured.Height)};
}

// The tag drawn above a block that a check never reached, in place of a count.
const std::string UnreachedTag = "bez testu";

// The count followed by the multiplication sign; CountHeight measures this text with a count of 0.
std::string CountText(int64_t count) {
    return std::to_string(count) + "\xD7"; // "×" in Windows-1250
}

// One redraw's recording; the steps of a block are its member functions.
class Recorder {
public:
    // The projector look is used only on the screen. On export, Shift is set to the extent's
    // minimum corner; it is passed to DrawnBox and subtracted from group corners, so the exported
    // drawing starts at its own used area.
    Recorder(RedrawMode mode, const Flowchart& chart, const RedrawInputs& inputs,
             RendererState& state, Picture& picture)
        : Mode(mode), Chart(chart), In(inputs), State(state), Out(picture),
          Look(mode != rmExport && inputs.Opts.Projector ? ProjectorMarks : NormalMarks) {
        if (mode == rmExport) {
            Shift = {inputs.View.ExtentMinX, inputs.View.ExtentMinY};
        }
    }

    // The router is built once per redraw so that every connector draws from it. HottestCount must
    // be known before any block is drawn, since HeatOf divides by it. Breakpoints, numbers and the
    // focus ring come after all blocks, so they lie on top of them.
    void DrawBlocks() {
        if (In.Opts.OrthogonalLinks) {
            Router.emplace(Chart, Shift, In.Opts.ShowNodes, In.Metrics);
        }
        HottestCount = 0;
        if (ShowingCounts()) {
            for (int32_t i = 1; i <= Chart.Count(); ++i) {
                HottestCount = std::max(HottestCount, CountOf(i));
            }
        }
        for (int32_t i = 1; i <= Chart.Count(); ++i) {
            DrawBlock(i);
        }
        // Breakpoints whose block no longer exists in the chart are skipped.
        if (Mode != rmExport && In.Marks.Stops) {
            for (const auto& [block, breakpoint] : *In.Marks.Stops) {
                if (Chart.IsBlock(block)) {
                    DrawBreakpoint(Box(block));
                }
            }
        }
        if (Mode != rmExport && In.Opts.ShowBlockNumbers) {
            DrawBlockNumbers();
        }
        if (Mode != rmExport && In.Editor.KeyboardFocus && Chart.IsBlock(In.Editor.SelectedBlock)) {
            DrawFocusRing(Box(In.Editor.SelectedBlock));
        }
    }

    void DrawDragOutline() {
        // Dotted only outside the normal mode and with no block selected.
        const bool dotted = Mode != rmNormal && In.Editor.SelectedBlock == 0;
        SetPen({Colors::Black, 1, dotted ? PenStyle::Dotted : PenStyle::Solid, PenMode::Invert});
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        std::vector<GuideLine> guides = In.Editor.Guides;
        // The previous outline and guides are drawn again with the inverting pen, which takes them
        // off the kept bitmap before the new ones go on.
        if (State.LastOutlineValid) {
            AddRectangle(State.LastOutline);
            guides.insert(guides.end(), State.LastGuides.begin(), State.LastGuides.end());
        }
        AddRectangle(In.Editor.DragRect);
        // Inverted like the outline, so that drawing the old ones again takes them away.
        if (!guides.empty()) {
            SetPen({Colors::Black, 1, PenStyle::Dotted, PenMode::Invert});
            for (const GuideLine& guide : guides) {
                AddLine(guide);
            }
        }
        // Remembered for the next redraw, which will erase them the same way.
        State.LastOutline = In.Editor.DragRect;
        State.LastGuides = In.Editor.Guides;
        State.LastOutlineValid = true;
        SetBrush(Out, Colors::White);
        SetPen({});
    }

    // The circles a link is dragged from; a decision's say which of its exits each one is.
    void DrawExitHandles() {
        const int32_t block = In.Editor.HandlesBlock;
        if (!Chart.IsBlock(block)) {
            return;
        }
        // The handle radius converted to drawing units through the view.
        const int32_t r = In.View.DrawingUnits(ExitHandleRadius);
        SetPen({DrawingColours::HandleEdge});
        for (const ExitHandle& handle : ExitHandlesOf(Chart[block])) {
            const Point c = handle.Centre;
            SetBrush(Out, DrawingColours::HandleFill);
            // A round rectangle whose corner ellipse is its whole size draws a circle of radius r.
            Out.Add(RoundRectangleOp{{c.X - r, c.Y - r}, {c.X + r, c.Y + r}, {2 * r, 2 * r}});
            if (!handle.Label.empty()) {
                const Size t = In.Metrics.Measure(handle.Label);
                SetBrush(Out, Colors::White, BrushStyle::Transparent);
                // The label is centred under the circle, one unit below it.
                Out.Add(TextOp{{c.X - t.Width / 2, c.Y + r + 1}, t, std::string(handle.Label)});
            }
        }
        SetBrush(Out, Colors::White);
        SetPen({});
    }

    // The arrow of a link being dragged, drawn with the same connector drawing as block links,
    // with its flag fixed on.
    void DrawLinkArrow() {
        SetPen({Colors::Blue});
        SetBrush(Out, Colors::Blue);
        ::DrawConnector(Out, {In.Editor.LinkArrow.From, In.Editor.LinkArrow.To}, true);
        SetBrush(Out, Colors::White);
        SetPen({});
    }

    void DrawGroupCorners() {
        const Rect& g = In.Editor.GroupRect;
        SetBrush(Out, Colors::Blue);
        for (const Point corner : {Point{g.Left, g.Top}, Point{g.Right, g.Bottom},
                                   Point{g.Right, g.Top}, Point{g.Left, g.Bottom}}) {
            // The subtraction is done in 64 bits and then clamped, so a corner far from the shift
            // cannot overflow.
            const Point c{ClampToDrawn(int64_t{corner.X} - Shift.X),
                          ClampToDrawn(int64_t{corner.Y} - Shift.Y)};
            Out.Add(FillRectangleOp{{c.X - GroupMarkHalf, c.Y - GroupMarkHalf},
                                    {c.X + GroupMarkHalf, c.Y + GroupMarkHalf}});
        }
    }

private:
    RedrawMode Mode;
    const Flowchart& Chart;
    const RedrawInputs& In;
    RendererState& State;
    Picture& Out;
    Point Shift;
    int64_t HottestCount = 0;
    // Present only when OrthogonalLinks is on; DrawConnector takes its chains from it instead of
    // drawing straight connectors.
    std::optional<LinkRouter> Router; // while links go round the blocks
    const ScreenMarks& Look;

    // No line thinner than the look's.
    void SetPen(Pen pen) {
        // A wider pen than asked is used when the look needs thicker lines, as the projector look
        // may.
        pen.Width = std::max(pen.Width, Look.LineWidth);
        Out.Add(SetPenOp{pen});
    }

    // Only on the screen: a check's marks belong to the student's session, not to the paper.
    bool IsUnreached(int32_t i) const {
        // An index past the end of the marks counts as reached.
        const auto at = static_cast<size_t>(i);
        return Mode != rmExport && In.Marks.Unreached && at < In.Marks.Unreached->size() &&
               (*In.Marks.Unreached)[at];
    }
    bool ShowingCounts() const {
        // Counts are dereferenced by CountOf, so every caller checks this first.
        return In.Opts.ShowCounts && In.Marks.Counts && !In.Marks.Counts->empty();
    }
    int64_t CountOf(int32_t i) const {
        const auto at = static_cast<size_t>(i);
        // A block past the end of the counts reads as 0, which HeatOf shows white.
        return at < In.Marks.Counts->size() ? (*In.Marks.Counts)[at] : 0;
    }

    // From a cold blue through a pale yellow to a hot orange by the block's share of the
    // hottest block's count; blocks the run never reached stay white.
    Color HeatOf(int32_t i) const {
        const int64_t count = CountOf(i);
        if (count == 0 || HottestCount == 0) {
            return Colors::White;
        }
        using DrawingColours::HeatCold, DrawingColours::HeatHot, DrawingColours::HeatMild;
        // The share picks a half of the scale and t runs 0 to 1 within it. With a hottest count of
        // 100, a count of 75 gives share 0.75, the upper half and t 0.5, halfway from mild to hot;
        // a count of 25 lands halfway from cold to mild; exactly 0.5 stays in the lower half with
        // t 1, which is the mild colour itself.
        const double share = static_cast<double>(count) / static_cast<double>(HottestCount);
        const bool upper = share > 0.5;
        const Color& from = upper ? HeatMild : HeatCold;
        const Color& to = upper ? HeatHot : HeatMild;
        const double t = upper ? (share - 0.5) * 2 : share * 2;
        const auto mix = [t](uint8_t a, uint8_t b) {
            // The difference is computed in int, so a falling channel goes negative without
            // wrapping; adding 0.5 rounds to nearest.
            return static_cast<uint8_t>(a + (b - a) * t + 0.5);
        };
        return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B)};
    }

    void AddRectangle(const Rect& r) { Out.Add(RectangleOp{{r.Left, r.Top}, {r.Right, r.Bottom}}); }
    void AddLine(const GuideLine& line) {
        Out.Add(MoveToOp{line.From});
        Out.Add(LineToOp{line.To});
    }

    BlockBox Box(int32_t i) const { return DrawnBox(Chart[i], Shift); }

    Pen BlockPen(int32_t i) const {
        // Selected or marked blocks get the selection pen; during a run step or error the current
        // block's run pen overrides it.
        const bool highlighted = i == In.Editor.SelectedBlock || Chart[i].Marked != 0;
        Pen pen = highlighted ? Pen{Look.Selection, Look.SelectionWidth} : Pen{};
        if (i == In.Run.CurrentBlock && Mode == rmRunStep) {
            pen = {Look.RunStep, Look.RunWidth};
        } else if (i == In.Run.CurrentBlock && Mode == rmRunError) {
            pen = {Look.RunError, Look.RunWidth};
        }
        return pen;
    }

    void DrawBlock(int32_t i) {
        const TBlock& block = Chart[i];
        const BlockBox box = Box(i);
        // Nodes never get a count, an unreached fill or a tag.
        const bool counted = ShowingCounts() && box.Kind != bkNode;
        const bool unreached = IsUnreached(i) && box.Kind != bkNode;
        const Color fill = unreached ? DrawingColours::UnreachedFill
                           : counted ? HeatOf(i)
                                     : Colors::White;
        SetBrush(Out, fill);
        Pen pen = BlockPen(i);
        SetPen(pen);
        DrawShape(box);
        if (unreached) {
            DrawTag(box, UnreachedTag);
        } else if (counted) {
            DrawTag(box, CountText(CountOf(i)));
        }
        if (box.Kind == bkDecision) {
            DrawDecisionLabels(box, block.AltIsYes != 0);
        }
        // The text stands on the block's own colour.
        SetBrush(Out, fill);
        DrawBlockText(block, box);
        SetBrush(Out, Colors::White);
        // The current line is shown only outside the normal mode, and only for blocks whose text
        // is multi-line.
        const int32_t line = Mode != rmNormal && i == In.Run.CurrentBlock ? In.Run.CurrentLine : 0;
        if (line != 0 && (box.Kind == bkProcess || box.Kind == bkInputOutput)) {
            DrawCurrentLineMarker(box, line, pen);
        }
        DrawConnector(i, block.Next, Link::Next);
        DrawConnector(i, block.NextAlt, Link::NextAlt);
        // The node's hatch is drawn after its connectors, over their ends.
        if (box.Kind == bkNode && In.Opts.ShowNodes) {
            DrawNode(box);
        }
    }

    void DrawShape(const BlockBox& b) {
        const Point topLeft{b.X, b.Y};
        const Point bottomRight{b.X + b.W, b.Y + b.H};
        switch (b.Kind) {
        case bkStart:
        case bkEnd:
            Out.Add(RoundRectangleOp{topLeft, bottomRight, CornerEllipse});
            break;
        case bkProcess:
            Out.Add(RectangleOp{topLeft, bottomRight});
            break;
        case bkInputOutput:
            // A parallelogram whose bottom edge is shifted left and top edge shifted right by
            // SlantWidth.
            Out.Add(PolygonOp{{{b.X, b.Y + b.H},
                               {b.X + b.W - SlantWidth, b.Y + b.H},
                               {b.X + b.W, b.Y},
                               {b.X + SlantWidth, b.Y}}});
            break;
        case bkDecision:
            // A diamond through the middles of the box's top, right, bottom and left edges.
            Out.Add(PolygonOp{{{b.X + b.W / 2, b.Y},
                               {b.X + b.W, b.Y + b.H / 2},
                               {b.X + b.W / 2, b.Y + b.H},
                               {b.X, b.Y + b.H / 2}}});
            break;
        default:
            break;
        }
    }

    void DrawDecisionLabels(const BlockBox& b, bool altIsYes) {
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        for (const DecisionLabel& label : DecisionLabels(b, altIsYes, In.Metrics)) {
            Out.Add(TextOp{label.TopLeft, label.Extent, std::string(label.Text)});
        }
        SetBrush(Out, Colors::White);
    }

    void DrawBlockText(const TBlock& block, const BlockBox& b) {
        switch (b.Kind) {
        case bkStart:
        case bkEnd:
        case bkDecision: {
            // Single-line text, centred in the box.
            const std::string_view text = ShownText(block);
            const Size t = In.Metrics.Measure(text);
            Out.Add(TextOp{
                {b.X + b.W / 2 - t.Width / 2, b.Y + b.H / 2 - t.Height / 2}, t, std::string(text)});
            break;
        }
        case bkProcess:
        case bkInputOutput: {
            // Multi-line text from the inner margin, measured as a whole.
            const Size t = MeasureMultiLine(In.Metrics, block.TextBytes());
            Out.Add(MultiLineTextOp{
                {b.X + BlockTextMargin, b.Y + BlockTextMargin}, t, std::string(block.TextBytes())});
            break;
        }
        default:
            break;
        }
    }

    void DrawCurrentLineMarker(const BlockBox& b, int32_t line, Pen& pen) {
        if (Mode == rmRunStep) {
            pen.Colour = Look.RunStep;
        } else if (Mode == rmRunError) {
            pen.Colour = Look.RunError;
        }
        pen.Width = 1;
        SetBrush(Out, pen.Colour);
        SetPen(pen);
        // Measuring a letter with a descender and a tall capital gives a full line's height.
        const int32_t lineHeight = In.Metrics.Measure("jT").Height;
        const int32_t top = b.Y + BlockTextMargin + (line - 1) * lineHeight;
        Out.Add(PolygonOp{{{b.X + 4, top}, {b.X + 10, top + 6}, {b.X + 4, top + 12}}});
    }

    // A link to no block draws nothing. With the router, the route is looked up by source and exit
    // alone; otherwise the ends come from the two boxes.
    void DrawConnector(int32_t from, int32_t to, Link link) {
        if (!Chart.IsBlock(to)) {
            return;
        }
        SetBrush(Out, Colors::Black);
        if (Router) {
            const RoutedLink& route = Router->Route(from, link);
            DrawChain(Out, route.Chain, route.Plain);
            return;
        }
        ::DrawConnector(Out, ConnectorEnds(Box(from), Box(to), link, In.Opts.ShowNodes),
                        In.Opts.StraightConnectors);
    }

    // Above each block, clear of its text, of its count (over its right edge) and of a
    // breakpoint's dot (on its corner); beside a node, which is too narrow.
    void DrawBlockNumbers() {
        // The smaller number font; the default font is set again at the end, so later text returns
        // to the drawing's font.
        Out.Add(SetFontOp{{Font{}.Name, NumberPointSize}});
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        for (int32_t i = 1; i <= Chart.Count(); ++i) {
            const BlockBox b = Box(i);
            if (b.Kind == bkNode && !In.Opts.ShowNodes) {
                continue;
            }
            const std::string text = std::to_string(i);
            const Size t = InNumberFont(In.Metrics.Measure(text));
            // A node's number sits right of it at its top; other blocks' numbers sit NumberIndent
            // in from the left, one unit above the block.
            const Point at = b.Kind == bkNode ? Point{b.X + b.W + 2, b.Y - t.Height}
                                              : Point{b.X + NumberIndent, b.Y - t.Height - 1};
            Out.Add(TextOp{at, t, text});
        }
        SetBrush(Out, Colors::White);
        Out.Add(SetFontOp{});
    }

    // Above the block's right corner, where a count or a check's mark goes.
    void DrawTag(const BlockBox& b, const std::string& text) {
        // Right of the block's right edge and just above its top, so it clears the shape.
        const Size t = In.Metrics.Measure(text);
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        Out.Add(TextOp{{b.X + b.W + 2, b.Y - t.Height}, t, text});
        SetBrush(Out, Colors::White);
    }

    void DrawBreakpoint(const BlockBox& b) {
        // A dot of radius 6 centred on the block's top-left corner.
        constexpr int32_t Radius = 6;
        SetPen({DrawingColours::BreakpointEdge});
        SetBrush(Out, DrawingColours::BreakpointFill);
        Out.Add(RoundRectangleOp{
            {b.X - Radius, b.Y - Radius}, {b.X + Radius, b.Y + Radius}, {2 * Radius, 2 * Radius}});
        SetBrush(Out, Colors::White);
        SetPen({});
    }

    // Dotted, a little outside the block, so that the keys' place shows whatever the block's
    // own outline says.
    void DrawFocusRing(const BlockBox& b) {
        // The gap grows with the ring's width, so a thicker ring still clears the block's outline.
        const int32_t gap = FocusRingGap + Look.FocusRingWidth;
        SetPen({Look.FocusRing, Look.FocusRingWidth, PenStyle::Dotted});
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        Out.Add(RectangleOp{{b.X - gap, b.Y - gap}, {b.X + b.W + gap, b.Y + b.H + gap}});
        SetBrush(Out, Colors::White);
        SetPen({});
    }

    // White first, since a hatch paints only its lines; the grey hatch then goes over that white
    // ground.
    void DrawNode(const BlockBox& b) {
        const Point topLeft{b.X, b.Y};
        const Point bottomRight{b.X + b.W, b.Y + b.H};
        SetBrush(Out, Colors::White);
        Out.Add(RoundRectangleOp{topLeft, bottomRight, CornerEllipse});
        SetBrush(Out, Colors::Grey, BrushStyle::ForwardDiagonalHatch);
        Out.Add(RoundRectangleOp{topLeft, bottomRight, CornerEllipse});
        // The brush is left grey; the next block sets its own fill before drawing.
        SetBrush(Out, Colors::Grey);
    }
};

} // namespace

ScreenUpdate Redraw(RedrawMode mode, const Flowchart& chart, const RedrawInputs& inputs,
                    RendererState& state, Picture& picture) {
    // A refresh draws like the normal mode. A run step without HighlightBlocks returns before the
    // picture is cleared, so it stays as it was.
    if (mode == rmRefresh) {
        mode = rmNormal;
    } else if (mode == rmRunStep && !inputs.Opts.HighlightBlocks) {
        return ScreenUpdate::None;
    }
    const EditOverlay& editor = inputs.Editor;
    picture.Clear({inputs.View.ExtentWidth, inputs.View.ExtentHeight});
    picture.Add(SetFontOp{});
    Recorder recorder(mode, chart, inputs, state, picture);
    // While dragging, blocks are not recorded; the kept bitmap shows them and only the inverted
    // outline changes.
    if (!editor.Dragging) {
        recorder.DrawBlocks();
    }
    // Tools of the screen alone: never on paper, in a file or over a run.
    if (mode == rmNormal && !editor.Dragging) {
        recorder.DrawExitHandles();
        if (editor.LinkDragged) {
            recorder.DrawLinkArrow();
        }
    }
    if (editor.ButtonHeld && editor.Dragging) {
        recorder.DrawDragOutline();
    }
    if (editor.GroupActive) {
        recorder.DrawGroupCorners();
    }
    // An export leaves the screen's bitmap alone.
    if (mode == rmExport) {
        return ScreenUpdate::None;
    }
    // The bitmap is cleared only when no button is held and nothing is dragged, or while panning;
    // otherwise it is kept so the inverted outline can erase its last copy.
    const bool clear = (!editor.ButtonHeld && !editor.Dragging) || editor.Panning;
    return clear ? ScreenUpdate::ClearBitmap : ScreenUpdate::KeepBitmap;
}

// Each rectangle covers a part of the drawing that a run step's highlight changes for the block:
// its box and its links.
std::vector<RectF> RunHighlightAreas(const Flowchart& chart, const Options& options,
                                     const TextMetrics& metrics, int32_t block) {
    if (!chart.IsBlock(block)) {
        return {};
    }
    // Past the outline: the thick pen, the line marker's arrow, an arrowhead's width.
    constexpr double Margin = 8;
    // Ends may come in either order; the rectangle is normalised and widened by Margin on every
    // side.
    const auto around = [](double left, double top, double right, double bottom) {
        return RectF{{std::min(left, right) - Margin, std::min(top, bottom) - Margin},
                     {std::max(left, right) + Margin, std::max(top, bottom) + Margin}};
    };
    // As the screen draws them: unshifted, clamped to what drawing handles.
    const auto box = [&chart](int32_t i) { return DrawnBox(chart[i], {}); };
    const BlockBox drawn = box(block);
    std::vector<RectF> areas{around(drawn.X, drawn.Y, static_cast<double>(drawn.X) + drawn.W,
                                    static_cast<double>(drawn.Y) + drawn.H)};
    // A router is built for this call alone. Each segment of both exits' chains gets its own
    // rectangle, so an L-shaped route does not cover the whole box between its ends; a chain of
    // fewer than two points adds none.
    if (options.OrthogonalLinks) {
        const LinkRouter router(chart, {}, options.ShowNodes, metrics);
        for (const Link link : {Link::Next, Link::NextAlt}) {
            const std::vector<Point>& chain = router.Route(block, link).Chain;
            for (size_t k = 1; k < chain.size(); ++k) {
                areas.push_back(around(chain[k - 1].X, chain[k - 1].Y, chain[k].X, chain[k].Y));
            }
        }
        return areas;
    }
    const TBlock& b = chart[block];
    // Without routing, each link to an existing block is covered by one rectangle from its start
    // to its end.
    for (const auto& [to, link] : {std::pair{b.Next, Link::Next}, {b.NextAlt, Link::NextAlt}}) {
        if (chart.IsBlock(to)) {
            const Connector c = ConnectorEnds(drawn, box(to), link, options.ShowNodes);
            areas.push_back(around(c.Start.X, c.Start.Y, c.End.X, c.End.Y));
        }
    }
    return areas;
}

// The height of a count tag, used to leave room above blocks.
int32_t CountHeight(const TextMetrics& metrics) {
    return metrics.Measure(CountText(0)).Height;
}

// Scale is a percentage: 150 gives a factor of 1.5, and an origin X of 101 gives 151.5, rounded
// half to even to an offset of 152.
PictureTransform ScreenTransform(const ViewState& view) {
    const double factor = view.Scale / 100.0;
    return {factor, static_cast<double>(RoundHalfEven(view.OriginX * factor)),
            static_cast<double>(RoundHalfEven(view.OriginY * factor))};
}
