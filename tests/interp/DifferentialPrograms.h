#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <string>
#include <vector>

// Random flowcharts for comparing the two engines: loops over counters that only the loops
// change, so every program ends, and lines that stress what the engines must agree on: names that
// begin other names, element references inside indices, runs of signs, negative values put into
// expressions, values near the ends of the 32-bit range, growing arrays, out-of-range indices,
// division by zero, malformed lines, `set`, `read` with refused and missing input, and `write`.
struct GeneratedProgram {
    Flowchart Chart;
    std::string Input;                  // what `read` finds on standard input
    std::vector<std::string> Arguments; // options of `trelindo --run`
    int64_t Lines = 0;                  // lines written in its blocks
    std::string Listing;                // the blocks as text, for a report
};

GeneratedProgram GenerateProgram(uint64_t seed);
