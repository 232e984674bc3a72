#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the run stands and what the user asked of it.
struct RunState {
    int32_t CurrentBlock = 0;
    int32_t CurrentLine = 0; // the line last executed in CurrentBlock, 0 before the first
    std::vector<std::string> BlockLines; // the lines of CurrentBlock, Windows-1250
    bool PauseRequested = false;
    bool StopRequested = false;
};
