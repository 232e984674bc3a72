#pragma once

#include <cstdint>

// Where the run stands and what the user asked of it.
struct RunState {
    int32_t CurrentBlock = 0;
    int32_t CurrentLine = 0; // the line last executed in CurrentBlock, 0 before the first
    bool PauseRequested = false;
    bool StopRequested = false;
    // Each step is shown: the block highlighted and its line named. Read from the host at the
    // start of each command and once per time slice of a free run, never per line.
    bool Highlighting = false;
    // The analysis window may name a line of the block, to be cleared when the run leaves it.
    bool LineNamed = false;
};
