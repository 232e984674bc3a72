#include "render/Renderer.h"

#include "core/Rounding.h"
#include "render/Connector.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr Size CornerEllipse{30, 30};
constexpr int32_t TextMargin = 15;
constexpr int32_t NodeSize = 15;
constexpr int32_t SlantWidth = 15;
constexpr int32_t GroupMarkHalf = 3;

void SetPen(Picture& picture, Pen pen) {
    picture.Add(SetPenOp{pen});
}
void SetBrush(Picture& picture, Color colour, BrushStyle style = BrushStyle::Solid) {
    picture.Add(SetBrushOp{{colour, style}});
}

// One redraw's recording; the steps of a block are its member functions.
class Recorder {
public:
    Recorder(RedrawMode mode, Flowchart& chart, const RedrawInputs& inputs, RendererState& state,
             Picture& picture)
        : Mode(mode), Chart(chart), In(inputs), State(state), Out(picture) {
        if (mode == rmExport) {
            Shift = {inputs.View.ExtentMinX, inputs.View.ExtentMinY};
        }
    }

    void DrawBlocks() {
        for (int32_t i = 1; i <= Chart.BlockCount; ++i) {
            const size_t firstOp = Out.Ops.size();
            if (DrawBlock(i)) {
                // The block changed size: only its drawing at the new size is kept.
                Out.Ops.erase(Out.Ops.begin() + static_cast<std::ptrdiff_t>(firstOp),
                              Out.Ops.end());
                DrawBlock(i);
            }
        }
    }

    void DrawDragOutline() {
        const bool dotted = Mode != rmNormal && In.Editor.SelectedBlock == 0;
        SetPen(Out,
               {Colors::Black, 1, dotted ? PenStyle::Dotted : PenStyle::Solid, PenMode::Invert});
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        if (State.LastOutlineValid) {
            AddRectangle(State.LastOutline);
        }
        AddRectangle(In.Editor.DragRect);
        State.LastOutline = In.Editor.DragRect;
        State.LastOutlineValid = true;
        SetBrush(Out, Colors::White);
        SetPen(Out, {});
    }

    void DrawGroupCorners() {
        const Rect& g = In.Editor.GroupRect;
        SetBrush(Out, Colors::Blue);
        for (const Point corner : {Point{g.Left, g.Top}, Point{g.Right, g.Bottom},
                                   Point{g.Right, g.Top}, Point{g.Left, g.Bottom}}) {
            const Point c{corner.X - Shift.X, corner.Y - Shift.Y};
            Out.Add(FillRectangleOp{{c.X - GroupMarkHalf, c.Y - GroupMarkHalf},
                                    {c.X + GroupMarkHalf, c.Y + GroupMarkHalf}});
        }
    }

private:
    RedrawMode Mode;
    Flowchart& Chart;
    const RedrawInputs& In;
    RendererState& State;
    Picture& Out;
    Point Shift;

    void AddRectangle(const Rect& r) { Out.Add(RectangleOp{{r.Left, r.Top}, {r.Right, r.Bottom}}); }

    BlockBox Box(int32_t i) const {
        const TBlock& b = Chart[i];
        return {b.Left - Shift.X, b.Top - Shift.Y, b.Width, b.Height, b.Kind};
    }

    Pen BlockPen(int32_t i) const {
        const bool highlighted = i == In.Editor.SelectedBlock || Chart[i].Marked;
        Pen pen{highlighted ? Colors::Blue : Colors::Black};
        if (i == In.Run.CurrentBlock && Mode == rmRunStep) {
            pen = {Colors::Green, 2};
        } else if (i == In.Run.CurrentBlock && Mode == rmRunError) {
            pen = {Colors::Red, 2};
        }
        return pen;
    }

    // Returns whether the block's stored size changed.
    bool DrawBlock(int32_t i) {
        TBlock& block = Chart[i];
        const BlockBox box = Box(i);
        SetBrush(Out, Colors::White);
        Pen pen = BlockPen(i);
        SetPen(Out, pen);
        DrawShape(box);
        if (box.Kind == bkDecision) {
            DrawDecisionLabels(box, block.AltIsYes != 0);
        }
        const Size measured = LayoutBlockText(i, box);
        const int32_t line = Mode != rmNormal && i == In.Run.CurrentBlock ? In.Run.CurrentLine : 0;
        if (line != 0 && (box.Kind == bkProcess || box.Kind == bkInputOutput)) {
            DrawCurrentLineMarker(box, line, pen);
        }
        bool changed = false;
        if (measured.Width != box.W) {
            block.Width = measured.Width;
            if (box.Kind == bkDecision) {
                block.Height = measured.Width;
            }
            changed = true;
        }
        if (box.Kind != bkDecision && measured.Height != box.H) {
            block.Height = measured.Height;
            changed = true;
        }
        DrawConnector(i, block.Next, Link::Next);
        DrawConnector(i, block.NextAlt, Link::NextAlt);
        if (box.Kind == bkNode && In.Opts.ShowNodes) {
            DrawNode(box);
        }
        return changed;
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
            Out.Add(PolygonOp{{{b.X, b.Y + b.H},
                               {b.X + b.W - SlantWidth, b.Y + b.H},
                               {b.X + b.W, b.Y},
                               {b.X + SlantWidth, b.Y}}});
            break;
        case bkDecision:
            Out.Add(PolygonOp{{{b.X + b.W / 2, b.Y},
                               {b.X + b.W, b.Y + b.H / 2},
                               {b.X + b.W / 2, b.Y + b.H},
                               {b.X, b.Y + b.H / 2}}});
            break;
        default:
            break;
        }
    }

    // The left vertex is where Next leaves, the right one where NextAlt leaves.
    void DrawDecisionLabels(const BlockBox& b, bool altIsYes) {
        const std::string_view left = altIsYes ? "Nie" : "Tak";
        const std::string_view right = altIsYes ? "Tak" : "Nie";
        const Size leftSize = In.Metrics.Measure(left);
        const Size rightSize = In.Metrics.Measure(right);
        SetBrush(Out, Colors::White, BrushStyle::Transparent);
        Out.Add(TextOp{{b.X - leftSize.Width, b.Y + b.H / 2 - leftSize.Height - 3},
                       leftSize,
                       std::string(left)});
        Out.Add(TextOp{
            {b.X + b.W + 1, b.Y + b.H / 2 - rightSize.Height - 3}, rightSize, std::string(right)});
        SetBrush(Out, Colors::White);
    }

    // Draws the block's text and returns the size the block needs for it.
    Size LayoutBlockText(int32_t i, const BlockBox& b) {
        TBlock& block = Chart[i];
        Size needed{b.W, b.H};
        switch (b.Kind) {
        case bkNode:
            needed = {NodeSize, NodeSize};
            break;
        case bkStart:
        case bkEnd:
        case bkDecision: {
            const std::string_view text = b.Kind == bkStart ? "Start"
                                          : b.Kind == bkEnd ? "Koniec"
                                                            : block.TextBytes();
            const Size t = In.Metrics.Measure(text);
            Out.Add(TextOp{
                {b.X + b.W / 2 - t.Width / 2, b.Y + b.H / 2 - t.Height / 2}, t, std::string(text)});
            needed = {t.Width + 2 * TextMargin, t.Height + 2 * TextMargin};
            if (needed.Width % 2 != 0) {
                ++needed.Width;
                ++needed.Height;
            }
            break;
        }
        case bkProcess:
        case bkInputOutput: {
            const Size t = MeasureMultiLine(In.Metrics, block.TextBytes());
            Out.Add(MultiLineTextOp{
                {b.X + TextMargin, b.Y + TextMargin}, t, std::string(block.TextBytes())});
            needed = {t.Width + 2 * TextMargin, t.Height + 2 * TextMargin};
            break;
        }
        default:
            break;
        }
        if (b.Kind != bkDecision) {
            KeepAnchoredCentre(i, needed);
        }
        return needed;
    }

    void KeepAnchoredCentre(int32_t i, Size needed) {
        const BlockAnchor& a = State.EditAnchor;
        TBlock& block = Chart[i];
        if (a.Block != i) {
            return;
        }
        if (needed.Width != block.Width && a.Left != -1) {
            block.Left = a.Left + a.Width / 2 - needed.Width / 2;
        }
        if (needed.Height != block.Height && a.Top != -1) {
            block.Top = a.Top + a.Height / 2 - needed.Height / 2;
        }
    }

    void DrawCurrentLineMarker(const BlockBox& b, int32_t line, Pen& pen) {
        if (Mode == rmRunStep) {
            pen.Colour = Colors::Green;
        } else if (Mode == rmRunError) {
            pen.Colour = Colors::Red;
        }
        pen.Width = 1;
        SetBrush(Out, pen.Colour);
        SetPen(Out, pen);
        const int32_t lineHeight = In.Metrics.Measure("jT").Height;
        const int32_t top = b.Y + TextMargin + (line - 1) * lineHeight;
        Out.Add(PolygonOp{{{b.X + 4, top}, {b.X + 10, top + 6}, {b.X + 4, top + 12}}});
    }

    void DrawConnector(int32_t from, int32_t to, Link link) {
        if (!Chart.IsBlock(to)) {
            return;
        }
        SetBrush(Out, Colors::Black);
        ::DrawConnector(Out, ConnectorEnds(Box(from), Box(to), link, In.Opts.ShowNodes),
                        In.Opts.StraightConnectors);
    }

    void DrawNode(const BlockBox& b) {
        const Point topLeft{b.X, b.Y};
        const Point bottomRight{b.X + b.W, b.Y + b.H};
        SetBrush(Out, Colors::White);
        Out.Add(RoundRectangleOp{topLeft, bottomRight, CornerEllipse});
        SetBrush(Out, Colors::Grey, BrushStyle::ForwardDiagonalHatch);
        Out.Add(RoundRectangleOp{topLeft, bottomRight, CornerEllipse});
        SetBrush(Out, Colors::Grey);
    }
};

} // namespace

ScreenUpdate Redraw(RedrawMode mode, Flowchart& chart, const RedrawInputs& inputs,
                    RendererState& state, Picture& picture) {
    if (mode == rmRefresh) {
        mode = rmNormal;
    } else if (mode == rmRunStep && !inputs.Opts.HighlightBlocks) {
        return ScreenUpdate::None;
    }
    const EditorState& editor = inputs.Editor;
    picture.Clear({inputs.View.ExtentWidth, inputs.View.ExtentHeight});
    picture.Add(SetFontOp{});
    Recorder recorder(mode, chart, inputs, state, picture);
    if (editor.Dragging == 0) {
        recorder.DrawBlocks();
    }
    if (editor.MouseState != 0 && editor.Dragging == 1) {
        recorder.DrawDragOutline();
    }
    if (editor.GroupActive == 1) {
        recorder.DrawGroupCorners();
    }
    if (mode == rmExport) {
        return ScreenUpdate::None;
    }
    const bool clear = (editor.MouseState == 0 && editor.Dragging != 1) || editor.ToolMode == tmPan;
    return clear ? ScreenUpdate::ClearBitmap : ScreenUpdate::KeepBitmap;
}

PictureTransform ScreenTransform(const ViewState& view) {
    const double factor = view.Scale / 100.0;
    return {factor, static_cast<double>(RoundHalfEven(view.OriginX * factor)),
            static_cast<double>(RoundHalfEven(view.OriginY * factor))};
}
