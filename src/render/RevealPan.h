#pragma once

#include "render/Geometry.h"

#include <span>

// How far to move the drawing, in screen pixels, so that a block shows whole: inside the visible
// area and, where some place in it allows, clear of the windows that cover the area. All
// rectangles are in the same pixels, their right and bottom edges outside them. The shortest
// move wins, none when the block already shows; a block larger than the area shows from its
// top-left corner.
Point RevealPan(const Rect& block, const Rect& visible, std::span<const Rect> covers);
