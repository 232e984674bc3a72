/*
 * Keeps the middle segments of routed links in two hash maps, vertical ones by x and horizontal
 * ones by y, each holding From <= To spans. Take adds a chain's segments. Shared adds up how far a
 * new chain's middle segments overlap the stored spans on their own line or on any line within 4
 * units of it.
 */
#include "render/TakenLines.h"

#include <algorithm>

namespace {

// Lines this close look like one.
constexpr int32_t Nearby = 4;

// Calls use(line, from, to) for each middle segment of chain, from <= to.
template <class Use> void ForEachMiddle(const std::vector<Point>& chain, Use use) {
    // Segment k joins points k-1 and k, so starting at 2 and stopping before the last point skips
    // the first and last segments; a chain of three points or fewer has none. Any segment whose
    // ends differ in x is treated as horizontal on a.Y.
    for (size_t k = 2; k + 1 < chain.size(); ++k) {
        const Point a = chain[k - 1], b = chain[k];
        const bool vertical = a.X == b.X;
        const int32_t from = vertical ? std::min(a.Y, b.Y) : std::min(a.X, b.X);
        const int32_t to = vertical ? std::max(a.Y, b.Y) : std::max(a.X, b.X);
        use(vertical, vertical ? a.X : a.Y, from, to);
    }
}

} // namespace

void TakenLines::Take(const std::vector<Point>& chain) {
    ForEachMiddle(chain, [this](bool vertical, int32_t line, int32_t from, int32_t to) {
        (vertical ? Vertical : Horizontal)[line].push_back({from, to});
    });
}

int64_t TakenLines::Shared(const std::vector<Point>& chain) const {
    int64_t shared = 0;
    ForEachMiddle(chain, [this, &shared](bool vertical, int32_t line, int32_t from, int32_t to) {
        const auto& lines = vertical ? Vertical : Horizontal;
        // Nine lines are scanned, line-4 to line+4, in 64 bits so that lines near the ends of 32
        // bits do not wrap. For example, a segment at x=100 from 0 to 50 against a taken span at
        // x=103 from 20 to 80 adds 30.
        for (int64_t near = int64_t{line} - Nearby; near <= int64_t{line} + Nearby; ++near) {
            const auto found = lines.find(static_cast<int32_t>(near));
            if (found == lines.end()) {
                continue;
            }
            for (const Span& span : found->second) {
                // Spans that only touch or miss add nothing. Every stored span counts, so a line
                // taken twice counts twice.
                shared += std::max<int64_t>(0, int64_t{std::min(to, span.To)} -
                                                   std::max(from, span.From));
            }
        }
    });
    return shared;
}
