#pragma once

#include "core/Flowchart.h"

#include <filesystem>
#include <iosfwd>
#include <string>

// What `trelindo --run FILE` shows of a flowchart, run in this process; with everything, also
// its variables, counts and trace (--vars --counts --trace).
struct RunResult {
    std::string Out;
    std::string Err;
    std::string Trace;
    int Exit = -1;
    friend bool operator==(const RunResult&, const RunResult&) = default;
};

// For the tests' messages.
void PrintTo(const RunResult& result, std::ostream* out);

// The examples by name, without ".alg", with what their runs read.
struct ExampleRun {
    const char* Name;
    const char* Input;
};
inline constexpr ExampleRun ExampleRuns[] = {
    {"suma", "10\n"},
    {"najwieksza", ""},
    {"sortowanie", ""},
    {"odliczanie", "3\n"},
};

// The chart is written into the folder and run there with the input.
RunResult RunThroughCommandLine(const Flowchart& chart, const std::filesystem::path& folder,
                                const std::string& input, bool everything);
