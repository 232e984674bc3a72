#pragma once

#include "core/Block.h"

// Whether the two blocks' rectangles share any area.
inline bool Overlap(const TBlock& a, const TBlock& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}
