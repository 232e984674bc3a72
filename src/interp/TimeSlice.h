#pragma once

#include <chrono>
#include <cstdint>

// Tells a loop of steps when to hand the window its messages: once per slice of time. The clock
// is read only every so many steps, that number adapting to what the steps cost, so cheap steps
// pay next to nothing for it and dear ones (a dialog, a huge array) still end their slice soon.
class TimeSlice {
public:
    using Clock = std::chrono::steady_clock;

    // A length of 0 ends the slice after every step.
    explicit TimeSlice(Clock::duration length) : Length(length) {}

    void Restart();
    // Counts one step; true when the slice is over, which starts the next.
    bool Step() { return --UntilLook <= 0 && Look(); }

private:
    bool Look();

    Clock::duration Length;
    Clock::time_point Started;
    Clock::time_point LastLook;
    int64_t Every = 1;
    int64_t UntilLook = 1;
};
