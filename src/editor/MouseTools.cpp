/*
 * Mouse handling for the work area. Press records the press point, the kind of hold and
 * PressSelection, the selection that each undo step made on release restores. Move pans the view,
 * moves the link arrow's end, or moves the drag outline. Release ends the hold and commits the
 * result: it moves the group, sets a block's geometry, catches blocks by rubber band, or inserts a
 * block of the current tool. A link dragged from an exit handle either links to the block it is
 * released on or, released on empty space, waits in LinkFrom for InsertAtDrop. A release that
 * reaches its end puts the tool back to select.
 */
#include "editor/MouseTools.h"

#include "core/Rounding.h"
#include "core/Saturating.h"
#include "editor/CentreSnap.h"
#include "editor/ExitHandleHits.h"
#include "editor/GroupSelection.h"
#include "editor/LinkRules.h"
#include "editor/LinkedInsertion.h"
#include "editor/NewBlock.h"
#include "editor/UndoableStep.h"
#include "render/BlockLayout.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr const char* DecisionLinkHint =
    "Naciśnij CTRL (jeśli Fałsz) lub SHIFT (jeśli Prawda) i wskaż blok, do którego ma zostać "
    "podłączony zaznaczony obiekt.";
constexpr const char* LinkHint =
    "Naciśnij CTRL i wskaż blok, do którego ma zostać podłączony zaznaczony obiekt.";

// Floor for the width and height a block keeps when its dragged outline is confirmed.
constexpr int32_t MinConfirmedSize = 10;

// The distance between two coordinates, which may lie at opposite ends of 32 bits.
int32_t SpanOf(int32_t from, int32_t to) {
    // Widened to 64 bits, so -2147483648 to 2147483647 gives 4294967295, which saturates to the
    // int32 maximum instead of overflowing.
    return SaturateToInt32(std::abs(int64_t{to} - from));
}

bool StrictlyInside(const Rect& r, int32_t x, int32_t y) {
    // Strict: a point on an edge counts as outside.
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

bool IsInsertionTool(int32_t toolMode) {
    // Tool modes in the range bkStart..bkInputOutput are block kinds to insert.
    return toolMode >= bkStart && toolMode <= bkInputOutput;
}

bool HasText(int32_t kind) {
    return kind == bkProcess || kind == bkDecision || kind == bkInputOutput;
}

} // namespace

int32_t BlockAt(const Flowchart& chart, int32_t x, int32_t y) {
    // Searched from the highest number down, so where blocks overlap the later one in the table
    // wins. Gives 0 when the point hits no block.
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
    // Only x and y matter to the conversion; the button and keys are placeholders.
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
    // A right press with no hold and a non-empty chart opens the magnifier. Any other right press,
    // and any press while the magnifier shows, is ignored, and the matching release only hides the
    // magnifier.
    if (input.Button == MouseButton::Right && state.MouseState == MouseHold::None &&
        Chart().Count() > 0) {
        host.ShowMagnifier(input.X, input.Y);
        return;
    }
    if (host.MagnifierVisible() || input.Button == MouseButton::Right) {
        return;
    }
    Context.Document.BreakMerge();
    // Taken before this press changes anything, so each undo step made on release restores the
    // selection as the press found it.
    PressSelection = SelectionOf(state);
    state.RawPressX = input.X;
    state.RawPressY = input.Y;
    // Set before the run check, so a press during a run still has a hold that its Release clears.
    state.MouseState = MouseHold::Button;
    state.LinkFrom = 0;
    state.Guides.clear();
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
    // CTRL and SHIFT keep their links on the whole block.
    if (!input.Ctrl && !input.Shift && StartLinkDrag(point)) {
        Context.SelectionChanged();
        return;
    }
    const int32_t previous = state.SelectedBlock;
    // Only the select tool picks a block. An insertion tool always leaves 0 here, so its outline
    // starts at the snapped press point.
    state.SelectedBlock = state.ToolMode == tmSelect ? BlockAt(Chart(), point.X, point.Y) : 0;
    const int32_t pressed = state.SelectedBlock;
    if (pressed != 0) {
        host.SetStatusText(Chart()[pressed].Kind == bkDecision ? DecisionLinkHint : LinkHint);
        host.SetDeleteEnabled(true);
        // When both keys are held, both rules run, CTRL's first, each from previous to pressed.
        if (input.Ctrl) {
            ApplyCtrlRule(Context, previous, pressed, PressSelection);
        }
        if (input.Shift) {
            ApplyShiftRule(Context, previous, pressed, PressSelection);
        }
        // Starts as the block's own rectangle, so a release without any move confirms the same
        // geometry.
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
    // Panning shifts the origin by the pointer's offset from the unsnapped press point, computed
    // in 64 bits and saturated.
    if (state.ToolMode == tmPan && state.MouseState == MouseHold::Button) {
        view.OriginX = SaturateToInt32(int64_t{view.OriginX} + raw.X - state.PressX);
        view.OriginY = SaturateToInt32(int64_t{view.OriginY} + raw.Y - state.PressY);
        Context.Document.Notices().Announce(Change::View);
        return;
    }
    if (Context.Gate.RunActive()) {
        return;
    }
    // Hover over exit handles is tracked on every move, with or without a hold.
    FollowPointer(raw);
    if (state.MouseState == MouseHold::None) {
        return;
    }
    if (state.MouseState == MouseHold::Linking) {
        state.LinkEnd = raw;
        Context.SelectionChanged();
        return;
    }
    state.Dragging = true;
    const Point p = view.Snap(raw);
    Rect& drag = state.DragRect;
    if (state.MouseState == MouseHold::Button) {
        const int32_t s = state.SelectedBlock;
        // Rubber band or insertion: the press corner stays put, and the opposite corner follows
        // the snapped pointer.
        if (s == 0) {
            drag.Right = p.X;
            drag.Bottom = p.Y;
        } else if (Chart().IsBlock(s)) {
            const TBlock& block = Chart()[s];
            // Example: a block at Left 100 pressed at x 120 with the pointer now at 150 gives Left
            // 130. The outline keeps the block's size, then SnapToNeighbours may shift it within
            // CentreSnapPixels and supply guides.
            drag.Left = SaturateToInt32(int64_t{block.Left} + p.X - state.PressX);
            drag.Top = SaturateToInt32(int64_t{block.Top} + p.Y - state.PressY);
            drag.Right = SaturatingAdd(drag.Left, block.Width);
            drag.Bottom = SaturatingAdd(drag.Top, block.Height);
            SnappedOutline snapped =
                SnapToNeighbours(Chart(), s, drag, view.DrawingUnits(CentreSnapPixels));
            drag = snapped.Outline;
            state.Guides = std::move(snapped.Guides);
        }
        Context.SelectionChanged();
    } else if (state.MouseState == MouseHold::MovingGroup) {
        const Rect& group = state.GroupRect;
        // The group outline moves by the pointer's offset from the press and keeps GroupRect's
        // width and height.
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
    // When panning or during a run, the release only ends the hold.
    if (state.ToolMode == tmPan || Context.Gate.RunActive()) {
        state.MouseState = MouseHold::None;
        return;
    }
    if (state.MouseState == MouseHold::Linking) {
        DropLink(input, point);
        return;
    }
    state.Dragging = false;
    state.Guides.clear();
    host.ForgetDragOutline();
    const Point p = Context.View.Snap(point);
    // If the group was cleared since the press, the release falls through and is treated as an
    // ordinary one.
    if (state.MouseState == MouseHold::MovingGroup && state.GroupActive) {
        const UndoableStep step(Context, "przesunięcie grupy", PressSelection);
        MoveGroup();
        state.MouseState = MouseHold::None;
        Context.SelectionChanged();
        return;
    }
    state.MouseState = MouseHold::None;
    // Every other release drops the group; CatchByRubberBand may then build a new one.
    state.GroupActive = false;
    const int32_t s = state.SelectedBlock;
    // Sets the far corner at the release point, since Move may never have run.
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
    // After any release that gets this far, the tool returns to select, so an insertion tool
    // places a single block.
    state.ToolMode = tmSelect;
    host.ShowTool(tmSelect);
}

void MouseTools::MoveGroup() {
    const EditorState& state = Context.State;
    // Example: group Left 50 and outline Left 80 give dx 30.
    MoveGroupBy(Context, SaturatingSub(state.DragRect.Left, state.GroupRect.Left),
                SaturatingSub(state.DragRect.Top, state.GroupRect.Top));
}

void MouseTools::ConfirmSelected(int32_t s) {
    const Rect& drag = Context.State.DragRect;
    const UndoableStep step(Context, "przesunięcie bloku", PressSelection);
    Context.Document.ClearMarks();
    // The outline's spans become the block's size, each at least MinConfirmedSize, with the
    // outline's top-left corner as its position.
    Context.Document.SetGeometry(s, drag.Left, drag.Top,
                                 std::max(SpanOf(drag.Left, drag.Right), MinConfirmedSize),
                                 std::max(SpanOf(drag.Top, drag.Bottom), MinConfirmedSize));
    ShowBlock(s);
}

void MouseTools::InsertBlock() {
    const Rect& drag = Context.State.DragRect;
    const UndoableStep step(Context, "wstawienie bloku", PressSelection);
    // The press is the top-left corner whichever way the pointer went.
    Context.Document.Insert(NewBlock(Context.State.ToolMode, drag.Left, drag.Top,
                                     std::max(SpanOf(drag.Left, drag.Right), MinInsertedSize),
                                     std::max(SpanOf(drag.Top, drag.Bottom), MinInsertedSize)));
}

void MouseTools::CatchByRubberBand() {
    const Flowchart& chart = Chart();
    const Rect& drag = Context.State.DragRect;
    // Normalised, so the band works whichever way the pointer was dragged.
    const int32_t x1 = std::min(drag.Left, drag.Right), x2 = std::max(drag.Left, drag.Right);
    const int32_t y1 = std::min(drag.Top, drag.Bottom), y2 = std::max(drag.Top, drag.Bottom);
    const Rect band{x1, y1, x2, y2};
    std::vector<int32_t> caught;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const Rect r = BlockRect(chart[i]);
        // A corner inside, not any overlap: a band across a large block does not catch it.
        if (StrictlyInside(band, r.Left, r.Top) || StrictlyInside(band, r.Right, r.Bottom) ||
            StrictlyInside(band, r.Right, r.Top) || StrictlyInside(band, r.Left, r.Bottom)) {
            // Example: band (0,0,100,100) catches a block at (50,50,200,200) through its corner
            // (50,50), but not a block at (-10,40,200,60), whose four corners all lie outside.
            caught.push_back(i);
        }
    }
    // An empty band clears every mark and sets GroupCount to 0.
    MarkGroup(Context, caught);
}

void MouseTools::DoubleClick(const MouseInput& input) {
    if (Context.Gate.RunActive()) {
        return;
    }
    if (Context.State.SelectedBlock > 0) {
        Context.Host.OpenBlockProperties();
    } else {
        // With no block selected, the insert popup opens at the pointer's window coordinates.
        Context.Host.OpenInsertPopup(input.X, input.Y);
    }
}

void MouseTools::ChooseTool(int32_t toolMode) {
    // With a block selected, choosing an insertion tool inserts after that block at once, and the
    // chosen tool is never kept.
    if (IsInsertionTool(toolMode) && InsertAfterSelected(toolMode)) {
        return;
    }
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
    // The press point saved by the last press, or set by PlaceByKey.
    const Point point{state.PressX, state.PressY};
    const double x = int64_t{point.X} + view.OriginX, y = int64_t{point.Y} + view.OriginY;
    // Example: point (30,20), origin (10,0), scale 150 give window x 60 and y 30 plus
    // ToolbarHeight.
    const int32_t workAreaY = RoundHalfEven(y * view.Scale / 100.0);
    const MouseInput click{.X = RoundHalfEven(x * view.Scale / 100.0),
                           .Y = SaturatingAdd(workAreaY, ToolbarHeight)};
    // Played at the drawing point itself: the way back from pixels may miss it by a unit.
    PressAt(click, point);
    // The tool is now kind and the press selected no block, so the release inserts a block of
    // minimum size at the press point.
    ReleaseAt(click, point);
}

void MouseTools::ShowBlock(int32_t block) {
    const TBlock& b = Chart()[block];
    Context.Host.ShowBlockProperties(b.Kind, b.TextBytes(), b.AltIsYes != 0);
}

void MouseTools::ClearBlockProperties() {
    Context.Host.ShowBlockProperties(bkNone, "", false);
}

void MouseTools::Leave() {
    EditorState& state = Context.State;
    // The handle block is read before and after, so the view is redrawn only when hovering changed
    // which block shows handles.
    const int32_t shown = HandlesBlock(state, Chart(), Context.View);
    state.PointerOver = false;
    if (shown != 0) {
        Context.SelectionChanged();
    }
}

void MouseTools::FollowPointer(Point at) {
    EditorState& state = Context.State;
    const int32_t shown = HandlesBlock(state, Chart(), Context.View);
    state.PointerOver = true;
    state.Pointer = at;
    // Compared after Pointer is updated, so a change of hovered block triggers a redraw.
    if (HandlesBlock(state, Chart(), Context.View) != shown) {
        Context.SelectionChanged();
    }
}

bool MouseTools::StartLinkDrag(Point at) {
    EditorState& state = Context.State;
    // Link drags start only with the select tool and no group.
    if (state.ToolMode != tmSelect || state.GroupActive) {
        return false;
    }
    const int32_t reach = Context.View.DrawingUnits(ExitHandleRadius);
    const int32_t block = HoveredBlock(Chart(), at, reach);
    const std::optional<ExitHandle> handle =
        block != 0 ? HandleUnder(Chart()[block], at, reach) : std::nullopt;
    if (!handle) {
        return false;
    }
    state.MouseState = MouseHold::Linking;
    state.LinkFrom = block;
    state.LinkExit = ExitOf(handle->Exit);
    state.LinkStart = handle->Centre;
    state.LinkEnd = at;
    return true;
}

void MouseTools::DropLink(const MouseInput& input, Point at) {
    EditorState& state = Context.State;
    state.MouseState = MouseHold::None;
    state.LinkEnd = at;
    Context.SelectionChanged(); // the arrow goes, whatever follows
    // LinkFrom is cleared whatever follows; only the waiting case below puts it back.
    const int32_t from = std::exchange(state.LinkFrom, 0);
    if (!Chart().IsBlock(from)) {
        return; // a Delete took it meanwhile
    }
    const int32_t target = BlockAt(Chart(), at.X, at.Y);
    const int32_t reach = Context.View.DrawingUnits(ExitHandleRadius);
    if (target == from || (target == 0 && HandleUnder(Chart()[from], at, reach))) {
        // Let go on the source, or on its own handle as after a click: no link, and the block
        // is selected as a click on it would select it.
        Select(from);
    } else if (target == 0) {
        state.LinkFrom = from; // waits for the kind of block to put there
        Context.Host.OpenLinkedInsertPopup(input.X, input.Y);
    } else {
        // As a CTRL or SHIFT press on the target: it is selected, linked or refused.
        state.SelectedBlock = target;
        ApplyExitRule(Context, from, state.LinkExit, target, PressSelection);
        Select(target);
    }
}

void MouseTools::InsertAtDrop(int32_t kind) {
    EditorState& state = Context.State;
    // Taken once, so a second call finds 0 and does nothing.
    const int32_t from = std::exchange(state.LinkFrom, 0);
    if (!Chart().IsBlock(from) || Context.Gate.RunActive()) {
        return;
    }
    const ChangeBatch batch(Context.Document.Notices());
    const Point centre = state.LinkEnd;
    const int32_t added = InsertLinked(
        Context, from, state.LinkExit, kind,
        [centre](Size size) {
            // Centred on the release point: a release at (200,100) with size 60×40 gives the
            // top-left corner (170,80).
            return Point{SaturateToInt32(int64_t{centre.X} - size.Width / 2),
                         SaturateToInt32(int64_t{centre.Y} - size.Height / 2)};
        },
        PressSelection);
    PresentInserted(added);
}

bool MouseTools::PlaceByKey() {
    constexpr int32_t Margin = 40; // pixels from the work area's corner
    EditorState& state = Context.State;
    // Acts only when an insertion tool is chosen, no block is selected, no button is held and no
    // run is active.
    if (!IsInsertionTool(state.ToolMode) || Chart().IsBlock(state.SelectedBlock) ||
        state.MouseState != MouseHold::None || Context.Gate.RunActive()) {
        return false;
    }
    const ChangeBatch batch(Context.Document.Notices());
    const ViewState& view = Context.View;
    const Point corner =
        view.ToDrawing(Margin, SaturatingAdd(ToolbarHeight, Margin), ToolbarHeight);
    // A corner Margin pixels right of and below the work area's top-left, converted to drawing
    // units and snapped.
    state.PressX = view.Snap(corner.X);
    state.PressY = view.Snap(corner.Y);
    const int32_t count = Chart().Count();
    InsertFromPopup(state.ToolMode);
    // An unchanged count means no block was inserted.
    if (Chart().Count() == count) {
        return false;
    }
    // The new block is taken to be the last one in the table.
    PresentInserted(Chart().Count());
    return true;
}

bool MouseTools::InsertAfterSelected(int32_t kind) {
    EditorState& state = Context.State;
    // A marked group leaves no block selected.
    if (Context.Gate.RunActive() || state.MouseState != MouseHold::None ||
        !Chart().IsBlock(state.SelectedBlock)) {
        return false;
    }
    const ChangeBatch batch(Context.Document.Notices());
    Context.Document.BreakMerge();
    // InsertAfter makes its own undo step, places the block and makes room for it.
    const int32_t added = InsertAfter(Context, state.SelectedBlock, kind);
    state.ToolMode = tmSelect;
    Context.Host.ShowTool(tmSelect);
    if (kind == bkNode) {
        Context.Host.ShowNodes();
    }
    PresentInserted(added);
    return true;
}

void MouseTools::Select(int32_t block) {
    Context.State.SelectedBlock = block;
    ShowBlock(block);
    Context.Host.SetDeleteEnabled(true);
}

void MouseTools::PresentInserted(int32_t block) {
    Select(block);
    // Kinds that carry text open the properties at once, so the text can be typed.
    if (HasText(Chart()[block].Kind)) {
        Context.Host.OpenBlockProperties();
    }
    Context.SelectionChanged();
}
