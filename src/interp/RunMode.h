#pragma once

enum RunMode { rnStart, rnResume, rnStartPaused };

// Why the steps of a free run stopped.
enum class FreeRunEnd {
    Breakpoint, // before a block with a breakpoint whose condition holds
    Waiting,    // at Koniec, or asked to pause or stop
    Ended,      // a step ended the run: an error, the user or the line limit
};
