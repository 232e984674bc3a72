#pragma once

#include <cstdint>
#include <map>
#include <string>

// Where a free run pauses: before the first line of the block. Breakpoints belong to the open
// document, never to its file.
struct Breakpoint {
    std::string Condition; // Windows-1250, written as a decision's line; empty: always
    int32_t HitCount = 0;  // pause only the n-th time the block is reached so; 0: every time
    bool operator==(const Breakpoint&) const = default;
};

// By block number.
using Breakpoints = std::map<int32_t, Breakpoint>;
