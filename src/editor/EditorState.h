#pragma once

#include <cstdint>

enum ToolModeValue : int32_t {
    tmSelect = 0,
    // 1..6 insert a block of that kind
    tmPan = 10,
};

struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The mouse tools' state, read by the renderer and the view commands.
struct EditorState {
    int32_t ToolMode = tmSelect;
    int32_t SelectedBlock = 0;
    int32_t PressX = 0, PressY = 0;       // last press, drawing units, snapped but when panning
    int32_t RawPressX = 0, RawPressY = 0; // last press, client pixels
    Rect DragRect;
    int32_t MouseState = 0; // 0 idle, 1 button held, 2 moving a group
    int32_t Dragging = 0;
    Rect GroupRect;
    int32_t GroupActive = 0;
    int32_t GroupCount = 0;
};
