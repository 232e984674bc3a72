#pragma once

#include "core/Flowchart.h"

#include <QRect>
#include <functional>

// What the drawing's accessible view reads: the blocks, the one that has the focus, and where
// each is shown.
struct DrawingReader {
    std::function<const Flowchart&()> Chart;
    // The run's current block while a run goes on, else the selected one; 0 for none.
    std::function<int32_t()> FocusedBlock;
    std::function<int32_t()> SelectedBlock;
    // In the work area's pixels.
    std::function<QRect(int32_t block)> BlockRect;
};
