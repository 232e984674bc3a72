#pragma once

#include "render/Geometry.h"

#include <cstdint>

// What editing adds to the drawing: the selection, the outline being dragged and the group's
// corners. The window fills it from the mouse tools' state before each redraw.
struct EditOverlay {
    int32_t SelectedBlock = 0;
    bool ButtonHeld = false; // a mouse button is down on the work area
    bool Dragging = false;   // it moved since: the outline shows instead of the blocks
    bool Panning = false;
    Rect DragRect; // drawing units
    bool GroupActive = false;
    Rect GroupRect;
};
