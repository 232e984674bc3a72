#include "editor/EditorState.h"

EditOverlay OverlayOf(const EditorState& state) {
    return {.SelectedBlock = state.SelectedBlock,
            .ButtonHeld = state.MouseState != MouseHold::None,
            .Dragging = state.Dragging,
            .Panning = state.ToolMode == tmPan,
            .DragRect = state.DragRect,
            .GroupActive = state.GroupActive,
            .GroupRect = state.GroupRect};
}

SelectionSnapshot SelectionOf(const EditorState& state) {
    return {state.SelectedBlock, state.GroupActive, state.GroupRect, state.GroupCount};
}

void RestoreSelection(EditorState& state, const SelectionSnapshot& selection) {
    state.SelectedBlock = selection.SelectedBlock;
    state.GroupActive = selection.GroupActive;
    state.GroupRect = selection.GroupRect;
    state.GroupCount = selection.GroupCount;
}
