/*
 * Turns the mouse tools' state into what the renderer draws. Also takes, or puts back, the
 * selection fields that the edit history stores with each step.
 */
#include "editor/EditorState.h"

#include "editor/ExitHandleHits.h"

EditOverlay OverlayOf(const EditorState& state, const Flowchart& chart, const ViewState& view) {
    // The rubber arrow is drawn with the blocks, not inverted over them as an outline is.
    const bool linking = state.MouseState == MouseHold::Linking;
    // HandlesBlock gives 0 whenever a button is down, so while a link is dragged its source block
    // keeps its handles through LinkFrom. ButtonHeld stays false during that drag.
    return {.SelectedBlock = state.SelectedBlock,
            .ButtonHeld = state.MouseState != MouseHold::None && !linking,
            .Dragging = state.Dragging,
            .Panning = state.ToolMode == tmPan,
            .DragRect = state.DragRect,
            .GroupActive = state.GroupActive,
            .GroupRect = state.GroupRect,
            .HandlesBlock = linking ? state.LinkFrom : HandlesBlock(state, chart, view),
            .LinkDragged = linking,
            .LinkArrow = {state.LinkStart, state.LinkEnd},
            .Guides = state.Guides};
}

SelectionSnapshot SelectionOf(const EditorState& state) {
    // Only these four fields travel with a step; the tool, the drag outline and the pointer are
    // not restored.
    return {state.SelectedBlock, state.GroupActive, state.GroupRect, state.GroupCount};
}

void RestoreSelection(EditorState& state, const SelectionSnapshot& selection) {
    state.SelectedBlock = selection.SelectedBlock;
    state.GroupActive = selection.GroupActive;
    state.GroupRect = selection.GroupRect;
    state.GroupCount = selection.GroupCount;
}
