#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// What the command-line modes share: their exit codes, their options and loading the file.

enum ExitCode {
    exReachedEnd = 0,
    exRunError = 1,
    exBadInput = 2,
    exInputEnded = 3,
    exOutputLost = 5,
};

struct Arguments {
    std::filesystem::path File;
    Options RunOptions;
    bool ListVariables = false;
};

// The file and the options from argv[first] on; nothing after saying what is wrong.
std::optional<Arguments> ParseArguments(int argc, char** argv, int first, std::ostream& err);

// Loads the file as the Open command does; false after saying why not.
bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err);

// A dialog's line breaks (CR, or CR LF) as terminal line feeds.
std::string ForTerminal(std::string_view text);
