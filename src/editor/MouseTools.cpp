#include "editor/MouseTools.h"

#include "core/Rounding.h"
#include "core/Saturating.h"
#include "editor/GroupSelection.h"
#include "editor/LinkRules.h"
#include "editor/UndoableStep.h"
#include "render/BlockLayout.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* DecisionLinkHint =
    "Naciśnij CTRL (jeśli Fałsz) lub SHIFT (jeśli Prawda) i wskaż blok, do którego ma zostać "
    "podłączony zaznaczony obiekt.";
constexpr const char* LinkHint =
    "Naciśnij CTRL i wskaż blok, do którego ma zostać podłączony zaznaczony obiekt.";

constexpr int32_t MinConfirmedSize = 10;
constexpr int32_t MinInsertedSize = 50;

// The distance between two coordinates, which may lie at opposite ends of 32 bits.
int32_t SpanOf(int32_t from, int32_t to) {
    return SaturateToInt32(std::abs(int64_t{to} - from));
}

bool StrictlyInside(const Rect& r, int32_t x, int32_t y) {
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

bool IsInsertionTool(int32_t toolMode) {
    return toolMode >= bkStart && toolMode <= bkInputOutput;
}

} // namespace

int32_t BlockAt(const Flowchart& chart, int32_t x, int32_t y) {
    for (int32_t i = chart.Count(); i >= 1; --i) {
        if (StrictlyInside(BlockRect(chart[i]), x, y)) {
            return i;
        }
    }
    return 0;
}

Point MouseTools::ToDrawing(const MouseInput& input) const {
    return Context.View.ToDrawing(input.X, input.Y, ToolbarHeight);
}

int32_t MouseTools::BlockUnder(int32_t x, int32_t y) const {
    const Point at = ToDrawing({x, y, MouseButton::Left, false, false});
    return BlockAt(Chart(), at.X, at.Y);
}

void MouseTools::Press(const MouseInput& input) {
    PressAt(input, ToDrawing(input));
}

void MouseTools::PressAt(const MouseInput& input, Point point) {
    const ChangeBatch batch(Context.Document.Notices());
    EditorState& state = Context.State;
    EditorHost& host = Context.Host;
    if (input.Button == MouseButton::Right && state.MouseState == MouseHold::None &&
        Chart().Count() > 0) {
        host.ShowMagnifier(input.X, input.Y);
        return;
    }
    if (host.MagnifierVisible() || input.Button == MouseButton::Right) {
        return;
    }
    Context.Document.BreakMerge();
    PressSelection = SelectionOf(state);
    state.RawPressX = input.X;
    state.RawPressY = input.Y;
    state.MouseState = MouseHold::Button;
    const Point p = Context.View.Snap(point);
    if (state.ToolMode == tmPan) {
        // Unsnapped, so that the grabbed point stays under the pointer with the grid on.
        state.PressX = point.X;
        state.PressY = point.Y;
        return;
    }
    state.PressX = p.X;
    state.PressY = p.Y;
    if (Context.Gate.RunActive()) {
        Context.Gate.RunNoticeBlink();
        return;
    }
    host.ForgetDragOutline();
    // What lies under the pointer is found at the pointer: snapping is for placing and moving.
    if (state.GroupActive && StrictlyInside(state.GroupRect, point.X, point.Y)) {
        state.MouseState = MouseHold::MovingGroup;
        state.DragRect = state.GroupRect;
        return;
    }
    const int32_t previous = state.SelectedBlock;
    state.SelectedBlock = state.ToolMode == tmSelect ? BlockAt(Chart(), point.X, point.Y) : 0;
    const int32_t pressed = state.SelectedBlock;
    if (pressed != 0) {
        host.SetStatusText(Chart()[pressed].Kind == bkDecision ? DecisionLinkHint : LinkHint);
        host.SetDeleteEnabled(true);
        if (input.Ctrl) {
            ApplyCtrlRule(Context, previous, pressed, PressSelection);
        }
        if (input.Shift) {
            ApplyShiftRule(Context, previous, pressed, PressSelection);
        }
        state.DragRect = BlockRect(Chart()[pressed]);
        if (state.MouseState == MouseHold::None) {
            // A refusal's message box swallowed the release that would have loaded the block.
            ShowBlock(pressed);
        }
    } else {
        host.SetStatusText("");
        host.SetDeleteEnabled(false);
        state.DragRect = {p.X, p.Y, p.X, p.Y};
        // No release of an insertion loads a block, and edits must not go to the one shown.
        ClearBlockProperties();
    }
    Context.SelectionChanged();
}

void MouseTools::Move(const MouseInput& input) {
    const ChangeBatch batch(Context.Document.Notices());
    EditorState& state = Context.State;
    EditorHost& host = Context.Host;
    ViewState& view = Context.View;
    if (host.MagnifierVisible()) {
        return;
    }
    const Point raw = ToDrawing(input);
    if (state.ToolMode == tmPan && state.MouseState == MouseHold::Button) {
        view.OriginX = SaturateToInt32(int64_t{view.OriginX} + raw.X - state.PressX);
        view.OriginY = SaturateToInt32(int64_t{view.OriginY} + raw.Y - state.PressY);
        Context.Document.Notices().Announce(Change::View);
        return;
    }
    if (Context.Gate.RunActive()) {
        return;
    }
    if (state.MouseState != MouseHold::None) {
        state.Dragging = true;
    }
    const Point p = view.Snap(raw);
    Rect& drag = state.DragRect;
    if (state.MouseState == MouseHold::Button) {
        const int32_t s = state.SelectedBlock;
        if (s == 0) {
            drag.Right = p.X;
            drag.Bottom = p.Y;
        } else if (Chart().IsBlock(s)) {
            const TBlock& block = Chart()[s];
            drag.Left = SaturateToInt32(int64_t{block.Left} + p.X - state.PressX);
            drag.Top = SaturateToInt32(int64_t{block.Top} + p.Y - state.PressY);
            drag.Right = SaturatingAdd(drag.Left, block.Width);
            drag.Bottom = SaturatingAdd(drag.Top, block.Height);
        }
        Context.SelectionChanged();
    } else if (state.MouseState == MouseHold::MovingGroup) {
        const Rect& group = state.GroupRect;
        drag.Left = SaturateToInt32(int64_t{p.X} - state.PressX + group.Left);
        drag.Top = SaturateToInt32(int64_t{p.Y} - state.PressY + group.Top);
        drag.Right = SaturateToInt32(drag.Left + std::abs(int64_t{group.Right} - group.Left));
        drag.Bottom = SaturateToInt32(drag.Top + std::abs(int64_t{group.Bottom} - group.Top));
        Context.SelectionChanged();
    }
}

void MouseTools::Release(const MouseInput& input) {
    ReleaseAt(input, ToDrawing(input));
}

void MouseTools::ReleaseAt(const MouseInput& input, Point point) {
    const ChangeBatch batch(Context.Document.Notices());
    EditorState& state = Context.State;
    EditorHost& host = Context.Host;
    if (host.MagnifierVisible()) {
        host.HideMagnifier();
        return;
    }
    if (input.Button == MouseButton::Right) {
        return;
    }
    if (state.ToolMode == tmPan || Context.Gate.RunActive()) {
        state.MouseState = MouseHold::None;
        return;
    }
    state.Dragging = false;
    host.ForgetDragOutline();
    const Point p = Context.View.Snap(point);
    if (state.MouseState == MouseHold::MovingGroup && state.GroupActive) {
        const UndoableStep step(Context, "przesunięcie grupy", PressSelection);
        MoveGroup();
        state.MouseState = MouseHold::None;
        Context.SelectionChanged();
        return;
    }
    state.MouseState = MouseHold::None;
    state.GroupActive = false;
    const int32_t s = state.SelectedBlock;
    if (s == 0) {
        state.DragRect.Right = p.X;
        state.DragRect.Bottom = p.Y;
    }
    if (state.ToolMode == tmSelect && Chart().IsBlock(s)) {
        ConfirmSelected(s);
    } else if (state.ToolMode == tmSelect && s == 0) {
        ClearBlockProperties();
        CatchByRubberBand();
    } else if (IsInsertionTool(state.ToolMode)) {
        InsertBlock();
    }
    Context.SelectionChanged();
    state.ToolMode = tmSelect;
    host.ShowTool(tmSelect);
}

void MouseTools::MoveGroup() {
    const EditorState& state = Context.State;
    MoveGroupBy(Context, SaturatingSub(state.DragRect.Left, state.GroupRect.Left),
                SaturatingSub(state.DragRect.Top, state.GroupRect.Top));
}

void MouseTools::ConfirmSelected(int32_t s) {
    const Rect& drag = Context.State.DragRect;
    const UndoableStep step(Context, "przesunięcie bloku", PressSelection);
    Context.Document.ClearMarks();
    Context.Document.SetGeometry(s, drag.Left, drag.Top,
                                 std::max(SpanOf(drag.Left, drag.Right), MinConfirmedSize),
                                 std::max(SpanOf(drag.Top, drag.Bottom), MinConfirmedSize));
    ShowBlock(s);
}

void MouseTools::InsertBlock() {
    const Rect& drag = Context.State.DragRect;
    const UndoableStep step(Context, "wstawienie bloku", PressSelection);
    TBlock block;
    // The press is the top-left corner whichever way the pointer went.
    block.Left = drag.Left;
    block.Top = drag.Top;
    block.Width = std::max(SpanOf(drag.Left, drag.Right), MinInsertedSize);
    block.Height = std::max(SpanOf(drag.Top, drag.Bottom), MinInsertedSize);
    block.Kind = Context.State.ToolMode;
    block.AltIsYes = 1;
    block.SetTextBytes(" ");
    Context.Document.Insert(block);
}

void MouseTools::CatchByRubberBand() {
    const Flowchart& chart = Chart();
    const Rect& drag = Context.State.DragRect;
    const int32_t x1 = std::min(drag.Left, drag.Right), x2 = std::max(drag.Left, drag.Right);
    const int32_t y1 = std::min(drag.Top, drag.Bottom), y2 = std::max(drag.Top, drag.Bottom);
    const Rect band{x1, y1, x2, y2};
    std::vector<int32_t> caught;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const Rect r = BlockRect(chart[i]);
        // A corner inside, not any overlap: a band across a large block does not catch it.
        if (StrictlyInside(band, r.Left, r.Top) || StrictlyInside(band, r.Right, r.Bottom) ||
            StrictlyInside(band, r.Right, r.Top) || StrictlyInside(band, r.Left, r.Bottom)) {
            caught.push_back(i);
        }
    }
    MarkGroup(Context, caught);
}

void MouseTools::DoubleClick(const MouseInput& input) {
    if (Context.Gate.RunActive()) {
        return;
    }
    if (Context.State.SelectedBlock > 0) {
        Context.Host.OpenBlockProperties();
    } else {
        Context.Host.OpenInsertPopup(input.X, input.Y);
    }
}

void MouseTools::ChooseTool(int32_t toolMode) {
    Context.State.ToolMode = toolMode;
    Context.Host.ShowTool(toolMode);
    if (toolMode == bkNode) {
        // Nodes are placed where they can be seen.
        Context.Host.ShowNodes();
    }
}

void MouseTools::InsertFromPopup(int32_t kind) {
    const ChangeBatch batch(Context.Document.Notices());
    EditorState& state = Context.State;
    const ViewState& view = Context.View;
    state.ToolMode = kind;
    const Point point{state.PressX, state.PressY};
    const double x = int64_t{point.X} + view.OriginX, y = int64_t{point.Y} + view.OriginY;
    const int32_t workAreaY = RoundHalfEven(y * view.Scale / 100.0);
    const MouseInput click{.X = RoundHalfEven(x * view.Scale / 100.0),
                           .Y = SaturatingAdd(workAreaY, ToolbarHeight)};
    // Played at the drawing point itself: the way back from pixels may miss it by a unit.
    PressAt(click, point);
    ReleaseAt(click, point);
}

void MouseTools::ShowBlock(int32_t block) {
    const TBlock& b = Chart()[block];
    Context.Host.ShowBlockProperties(b.Kind, b.TextBytes(), b.AltIsYes != 0);
}

void MouseTools::ClearBlockProperties() {
    Context.Host.ShowBlockProperties(bkNone, "", false);
}
