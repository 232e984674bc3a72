#pragma once

#include <chrono>
#include <optional>

// When a document's next recovery copy is due: a few seconds after its changes settle, and at
// least once a minute while they go on. The window asks it after every change and runs one
// timer to Due(); times come in from outside, so a test runs it on a fake clock.
class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;

    explicit RecoverySchedule(Clock::duration settle = std::chrono::seconds(3),
                              Clock::duration longest = std::chrono::seconds(60))
        : Settle(settle), Longest(longest) {}

    void Changed(Clock::time_point now);
    // A copy written, or the document saved or closed: nothing waits any more.
    void Caught();

    // When the next copy is due; none while no change waits for one.
    std::optional<Clock::time_point> Due() const;
    bool IsDue(Clock::time_point now) const;

private:
    Clock::duration Settle;
    Clock::duration Longest;
    std::optional<Clock::time_point> FirstWaiting;
    Clock::time_point LastChange{};
};
