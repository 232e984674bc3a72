#pragma once

#include "editor/EditHistory.h"
#include "render/EditOverlay.h"
#include "render/Geometry.h"

#include <cstdint>

enum ToolModeValue : int32_t {
    tmSelect = 0,
    // 1..6 insert a block of that kind
    tmPan = 10,
};

enum class MouseHold {
    None,
    Button,     // a button is down: selecting, moving a block, a band, an insertion or a pan
    MovingGroup // the button went down inside the group's rectangle
};

// The mouse tools' state, read by the renderer and the view commands.
struct EditorState {
    int32_t ToolMode = tmSelect;
    int32_t SelectedBlock = 0;
    int32_t PressX = 0, PressY = 0;       // last press, drawing units, snapped but when panning
    int32_t RawPressX = 0, RawPressY = 0; // last press, client pixels
    Rect DragRect;
    MouseHold MouseState = MouseHold::None;
    bool Dragging = false; // the pointer moved while the button was down
    Rect GroupRect;
    bool GroupActive = false; // two or more blocks are marked as a group
    int32_t GroupCount = 0;
};

// What the renderer shows of the editing state.
EditOverlay OverlayOf(const EditorState& state);

SelectionSnapshot SelectionOf(const EditorState& state);
void RestoreSelection(EditorState& state, const SelectionSnapshot& selection);
