#pragma once

#include "render/Picture.h"
#include "render/ViewState.h"

// Where the screen shows an active grid as faint dots: one at every grid point, in pixels of
// the screen bitmap. Only the screen shows them; print and export never do.
struct GridDots {
    bool Visible = false;
    double Step = 0;   // pixels from one dot to the next, both ways
    double FirstX = 0; // the first dot column at or right of pixel 0
    double FirstY = 0; // the first dot row at or below pixel 0
};

// Dark enough to show on a projector, lighter than any line of the drawing.
inline constexpr Color GridDotColour{145, 145, 145};

// Dots only where they help: a grid of at least 5 units, at least 4 pixels apart on screen.
GridDots ScreenGridDots(const ViewState& view);
