/*
 * Indexes a fixed set of rectangles by square cells 128 units wide so that a route only looks at
 * rectangles near it. The constructor lists each rectangle's index under every cell its corners
 * span, keyed in a hash map, and puts any rectangle spanning more than 256 cells in Huge instead.
 * Near collects Huge and the lists of the cells an area spans, then sorts them and drops
 * duplicates. An area spanning more than 256 cells gets every index, since a plain list is then
 * cheaper than the cell lookups.
 */
#include "render/RouteObstacles.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int64_t CellSize = 128;
// An area over more cells than this is faster looked at whole.
constexpr int64_t MaxCells = 256;

struct CellSpan {
    int64_t Left, Top, Right, Bottom; // inclusive
    int64_t Count() const { return (Right - Left + 1) * (Bottom - Top + 1); }
};

int64_t CellOf(int64_t coordinate) {
    // Rounds toward minus infinity so that cells have no double-width cell at zero: -1 and -128
    // fall in cell -1, and -129 falls in cell -2.
    return coordinate >= 0 ? coordinate / CellSize : -((-coordinate + CellSize - 1) / CellSize);
}

CellSpan CellsOf(const Rect& r) {
    return {CellOf(r.Left), CellOf(r.Top), CellOf(r.Right), CellOf(r.Bottom)};
}

int64_t Key(int64_t x, int64_t y) {
    // Packs the cell column into the high 32 bits and the row's low 32 bits below it, so each pair
    // of cell numbers gets its own key.
    return (x << 32) ^ (y & 0xFFFFFFFF);
}

} // namespace

RouteObstacles::RouteObstacles(std::vector<Rect> rects) : Rects(std::move(rects)) {
    for (size_t i = 0; i < Rects.size(); ++i) {
        const CellSpan span = CellsOf(Rects[i]);
        if (span.Count() > MaxCells) {
            Huge.push_back(i);
            continue;
        }
        for (int64_t x = span.Left; x <= span.Right; ++x) {
            for (int64_t y = span.Top; y <= span.Bottom; ++y) {
                Cells[Key(x, y)].push_back(i);
            }
        }
    }
}

std::vector<size_t> RouteObstacles::Near(const Rect& area) const {
    const CellSpan span = CellsOf(area);
    std::vector<size_t> near;
    if (span.Count() > MaxCells) {
        near.resize(Rects.size());
        for (size_t i = 0; i < near.size(); ++i) {
            near[i] = i;
        }
        return near;
    }
    // Starting from Huge puts the rectangles that were never listed by cell into every result.
    near = Huge;
    for (int64_t x = span.Left; x <= span.Right; ++x) {
        for (int64_t y = span.Top; y <= span.Bottom; ++y) {
            if (const auto found = Cells.find(Key(x, y)); found != Cells.end()) {
                near.insert(near.end(), found->second.begin(), found->second.end());
            }
        }
    }
    // A rectangle over several cells is found once for each of them, so sorting and unique leave
    // each index once, in ascending order.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}
