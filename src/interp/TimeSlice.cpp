#include "interp/TimeSlice.h"

#include <algorithm>

namespace {

// Enough steps between two looks at the clock to make its cost vanish (~20 ns a look).
constexpr int64_t MostStepsBetweenLooks = 1 << 14;

} // namespace

void TimeSlice::Restart() {
    Started = LastLook = Clock::now();
    Every = UntilLook = 1;
}

bool TimeSlice::Look() {
    const Clock::time_point now = Clock::now();
    const Clock::duration gap = now - LastLook;
    // Several looks per slice, so that the slice ends close to its length.
    if (gap * 16 < Length) {
        Every = std::min(Every * 2, MostStepsBetweenLooks);
    } else if (gap * 4 > Length) {
        Every = std::max<int64_t>(Every / 2, 1);
    }
    LastLook = now;
    UntilLook = Every;
    if (now - Started < Length) {
        return false;
    }
    Started = now;
    return true;
}
