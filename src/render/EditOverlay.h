#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <vector>

// A straight line in drawing units.
struct GuideLine {
    Point From;
    Point To;
    friend bool operator==(const GuideLine&, const GuideLine&) = default;
};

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
    // The block whose exit handles show, 0 for none.
    int32_t HandlesBlock = 0;
    // A link is being dragged: the rubber arrow from its exit to the pointer.
    bool LinkDragged = false;
    GuideLine LinkArrow;
    // The neighbours' centre lines the dragged outline snapped to, drawn with it.
    std::vector<GuideLine> Guides;
    // The drawing has the keyboard: the selected block shows the focus ring.
    bool KeyboardFocus = false;
};
