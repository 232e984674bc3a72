#pragma once

#include "render/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The rectangles routes go round, kept in square cells so that a route looks only at those
// near it.
class RouteObstacles {
public:
    explicit RouteObstacles(std::vector<Rect> rects);

    const std::vector<Rect>& All() const { return Rects; }
    // The indices of the rectangles that may meet area, each once, in ascending order.
    std::vector<size_t> Near(const Rect& area) const;

private:
    std::vector<Rect> Rects;
    std::unordered_map<int64_t, std::vector<size_t>> Cells;
    std::vector<size_t> Huge; // too many cells to list in: looked at by every area
};
