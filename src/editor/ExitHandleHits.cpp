/*
 * Finds which block shows exit handles and which handle lies under the pointer. Each handle is
 * tested as a circle whose reach is in drawing units.
 */
#include "editor/ExitHandleHits.h"

#include "editor/MouseTools.h"

std::optional<ExitHandle> HandleUnder(const TBlock& block, Point at, int32_t reach) {
    for (const ExitHandle& handle : ExitHandlesOf(block)) {
        // The squares are 64-bit so they cannot overflow. The edge counts: with reach 5, a point 3
        // across and 4 down hits (9 + 16 = 25).
        const int64_t dx = int64_t{at.X} - handle.Centre.X, dy = int64_t{at.Y} - handle.Centre.Y;
        if (dx * dx + dy * dy <= int64_t{reach} * reach) {
            return handle;
        }
    }
    return std::nullopt;
}

int32_t HoveredBlock(const Flowchart& chart, Point at, int32_t reach) {
    if (const int32_t under = BlockAt(chart, at.X, at.Y)) {
        return under;
    }
    // Scans from the highest number down, so where handles of several blocks overlap, the
    // highest-numbered block wins.
    for (int32_t i = chart.Count(); i >= 1; --i) {
        if (HandleUnder(chart[i], at, reach)) {
            return i;
        }
    }
    return 0;
}

int32_t HandlesBlock(const EditorState& state, const Flowchart& chart, const ViewState& view) {
    if (state.ToolMode != tmSelect || !state.PointerOver || state.MouseState != MouseHold::None ||
        state.GroupActive) {
        return 0;
    }
    return HoveredBlock(chart, state.Pointer, view.DrawingUnits(ExitHandleRadius));
}

BlockExit ExitOf(Link link) {
    return link == Link::Next ? BlockExit::Next : BlockExit::NextAlt;
}
