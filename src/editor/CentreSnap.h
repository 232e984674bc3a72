#pragma once

#include "core/Flowchart.h"
#include "render/EditOverlay.h"
#include "render/Geometry.h"

#include <cstdint>
#include <vector>

// Screen pixels: how near a moved block's middle must come to a neighbour's centre line.
inline constexpr int32_t CentreSnapPixels = 6;

struct SnappedOutline {
    Rect Outline;
    // From the outline's middle to the middle of each neighbour it snapped to.
    std::vector<GuideLine> Guides;
};

// The outline of block, being moved, with its middle pulled onto the vertical and onto the
// horizontal centre line of the nearest linked neighbour (a block it links to or one linking to
// it) within reach, drawing units.
SnappedOutline SnapToNeighbours(const Flowchart& chart, int32_t block, const Rect& outline,
                                int32_t reach);
