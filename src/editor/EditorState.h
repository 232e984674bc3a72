#pragma once

#include "editor/EditHistory.h"
#include "render/EditOverlay.h"
#include "render/Geometry.h"
#include "render/ViewState.h"

#include <cstdint>
#include <vector>

enum ToolModeValue : int32_t {
    tmSelect = 0,
    // 1..6 insert a block of that kind
    tmPan = 10,
};

enum class MouseHold {
    None,
    Button,      // a button is down: selecting, moving a block, a band, an insertion or a pan
    MovingGroup, // the button went down inside the group's rectangle
    Linking      // the button went down on an exit handle: a link is dragged from it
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
    // Where the pointer rests over the work area, drawing units: its block shows exit handles.
    bool PointerOver = false;
    Point Pointer;
    // The exit a link is dragged from and where the pointer took it; after a drop on empty space
    // it waits there for the kind of block to insert.
    int32_t LinkFrom = 0;
    BlockExit LinkExit = BlockExit::Next;
    Point LinkStart, LinkEnd;
    // The neighbours' centre lines the moved block snapped to.
    std::vector<GuideLine> Guides;
};

// What the renderer shows of the editing state.
EditOverlay OverlayOf(const EditorState& state, const Flowchart& chart, const ViewState& view);

SelectionSnapshot SelectionOf(const EditorState& state);
void RestoreSelection(EditorState& state, const SelectionSnapshot& selection);
