#pragma once

#include "core/Flowchart.h"
#include "interp/TerminalText.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

// What the command-line modes share: exit codes, messages for a terminal, and opening the
// flowchart.

enum ExitCode {
    exReachedEnd = 0, // for an export: the picture was written
    exRunError = 1,
    exBadInput = 2,
    exInputEnded = 3,
    exLineLimit = 4, // --max-steps ended the run
    exOutputLost = 5,
    exDamagedExercise = 6, // --check and --grade: the exercise or its secret tests
    exBadText = 7,         // --from-text: the text is no flowchart
};

// Says that the argument is no option of this program, and where the options are described.
void ReportUnknownArgument(std::ostream& err, std::string_view argument);

// Whether the mode named by argv[1] is followed by exactly two names; false after saying on err
// that it needs them (need: what they name).
bool HasTwoNames(int argc, char** argv, std::string_view need, std::ostream& err);

// Loads the file as the Open command does; false after saying why not on err.
bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err);

// Saves the flowchart as the Save command does, never into a device or a pipe; false after
// saying why not on err.
bool SaveFlowchart(const std::filesystem::path& file, const Flowchart& chart, std::ostream& err);
