#pragma once

#include "core/Options.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

// The flowchart and the options of --run and --code.
struct Arguments {
    std::filesystem::path File;
    Options RunOptions;
    bool ListVariables = false;
    bool ListCounts = false;
    std::filesystem::path TraceFile;
    int64_t MaxSteps = 0;
};

// The file and the options from argv[first] on; nothing after saying what is wrong.
std::optional<Arguments> ParseArguments(int argc, char** argv, int first, std::ostream& err);
