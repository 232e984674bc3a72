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
