/*
 * Snaps a dragged block outline so that its middle lines up with the middle of a block linked to
 * it, on each axis separately. On each axis the nearest neighbour middle within reach sets the
 * shift, and each axis that snapped yields a guide line from the moved middle to that neighbour's
 * middle.
 */
#include "editor/CentreSnap.h"

#include "core/Saturating.h"
#include "render/BlockLayout.h"

#include <cstdlib>
#include <optional>

namespace {

Point MiddleOf(const Rect& r) {
    return {SaturateToInt32(r.Left + (int64_t{r.Right} - r.Left) / 2),
            SaturateToInt32(r.Top + (int64_t{r.Bottom} - r.Top) / 2)};
}

std::vector<int32_t> LinkedNeighbours(const Flowchart& chart, int32_t block) {
    std::vector<int32_t> neighbours;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& other = chart[i];
        const TBlock& self = chart[block];
        const bool linked =
            other.Next == block || other.NextAlt == block || self.Next == i || self.NextAlt == i;
        if (i != block && linked) {
            neighbours.push_back(i);
        }
    }
    return neighbours;
}

// The nearest centre line within reach so far, as the shift onto it.
struct Pull {
    std::optional<int64_t> By;
    Point Towards; // the neighbour's middle

    void Offer(int64_t distance, Point middle, int32_t reach) {
        // Ties keep the first offer.
        if (std::abs(distance) <= reach && (!By || std::abs(distance) < std::abs(*By))) {
            By = distance;
            Towards = middle;
        }
    }
};

} // namespace

SnappedOutline SnapToNeighbours(const Flowchart& chart, int32_t block, const Rect& outline,
                                int32_t reach) {
    const Point middle = MiddleOf(outline);
    Pull across, down;
    for (const int32_t n : LinkedNeighbours(chart, block)) {
        const Point m = MiddleOf(BlockRect(chart[n]));
        // E.g. middle x 100, neighbour middles at x 105 and 96, reach 8: offers 5 and -4, so the
        // outline moves 4 left.
        across.Offer(int64_t{m.X} - middle.X, m, reach);
        down.Offer(int64_t{m.Y} - middle.Y, m, reach);
    }
    SnappedOutline snapped{outline, {}};
    Rect& r = snapped.Outline;
    const int64_t dx = across.By.value_or(0), dy = down.By.value_or(0);
    r = {SaturateToInt32(r.Left + dx), SaturateToInt32(r.Top + dy), SaturateToInt32(r.Right + dx),
         SaturateToInt32(r.Bottom + dy)};
    const Point moved = MiddleOf(r);
    if (across.By) {
        // After the shift both middles share X, so this guide is vertical.
        snapped.Guides.push_back({moved, {moved.X, across.Towards.Y}});
    }
    if (down.By) {
        snapped.Guides.push_back({moved, {down.Towards.X, moved.Y}});
    }
    return snapped;
}
