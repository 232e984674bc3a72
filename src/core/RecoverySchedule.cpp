/*
 * Due is the earlier of Settle after the last change and Longest after the first change still
 * waiting. With a change every second from 0, Settle never passes, so the copy falls due at 60 s.
 */
#include "core/RecoverySchedule.h"

#include <algorithm>

void RecoverySchedule::Changed(Clock::time_point now) {
    // Only the first change after Caught starts the Longest wait.
    if (!FirstWaiting) {
        FirstWaiting = now;
    }
    LastChange = now;
}

void RecoverySchedule::Caught() {
    FirstWaiting.reset();
}

std::optional<RecoverySchedule::Clock::time_point> RecoverySchedule::Due() const {
    if (!FirstWaiting) {
        return std::nullopt;
    }
    return std::min(LastChange + Settle, *FirstWaiting + Longest);
}

bool RecoverySchedule::IsDue(Clock::time_point now) const {
    const std::optional<Clock::time_point> due = Due();
    return due && now >= *due;
}
