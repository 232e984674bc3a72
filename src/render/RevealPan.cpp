#include "render/RevealPan.h"

#include "core/Saturating.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Pixels far out of the screen need more than 32 bits once moved.
struct Span {
    int64_t Low;
    int64_t High;
};

// The least move along one axis that brings span within area; a span longer than the area
// shows from its start.
int64_t FitWithin(Span span, Span area) {
    if (span.High - span.Low > area.High - area.Low || span.Low < area.Low) {
        return area.Low - span.Low;
    }
    return span.High > area.High ? area.High - span.High : 0;
}

bool Overlap(Span a, Span b) {
    return a.Low < b.High && b.Low < a.High;
}

bool Within(Span a, Span area) {
    return a.Low >= area.Low && a.High <= area.High;
}

Span Moved(Span span, int64_t by) {
    return {span.Low + by, span.High + by};
}

} // namespace

Point RevealPan(const Rect& block, const Rect& visible, std::span<const Rect> covers) {
    const Span blockX{block.Left, block.Right}, blockY{block.Top, block.Bottom};
    const Span areaX{visible.Left, visible.Right}, areaY{visible.Top, visible.Bottom};
    const int64_t fitX = FitWithin(blockX, areaX);
    const int64_t fitY = FitWithin(blockY, areaY);
    // The moves worth trying along each axis: none, into the area, and just past either side of
    // each window.
    std::vector<int64_t> movesX{0, fitX}, movesY{0, fitY};
    for (const Rect& cover : covers) {
        movesX.insert(movesX.end(),
                      {int64_t{cover.Left} - block.Right, int64_t{cover.Right} - block.Left});
        movesY.insert(movesY.end(),
                      {int64_t{cover.Top} - block.Bottom, int64_t{cover.Bottom} - block.Top});
    }
    std::optional<std::pair<int64_t, int64_t>> best;
    int64_t bestLength = 0;
    for (const int64_t dx : movesX) {
        for (const int64_t dy : movesY) {
            const Span x = Moved(blockX, dx), y = Moved(blockY, dy);
            const bool clear = std::none_of(covers.begin(), covers.end(), [&](const Rect& c) {
                return Overlap(x, {c.Left, c.Right}) && Overlap(y, {c.Top, c.Bottom});
            });
            const int64_t length = std::abs(dx) + std::abs(dy);
            if (clear && Within(x, areaX) && Within(y, areaY) && (!best || length < bestLength)) {
                best = {dx, dy};
                bestLength = length;
            }
        }
    }
    const auto [dx, dy] = best.value_or(std::pair{fitX, fitY});
    return {SaturateToInt32(dx), SaturateToInt32(dy)};
}
