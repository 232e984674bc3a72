#pragma once

#include "exercise/CheckReport.h"
#include "exercise/Exercise.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

// What --check and --grade are given.
struct ExerciseArguments {
    std::filesystem::path ExerciseFile;
    std::filesystem::path Target; // --check: the flowchart; --grade: the folder of flowcharts
    std::filesystem::path SecretFile;
    ReportFormat Format = ReportFormat::Text; // --check only
    double MaxGrade = 10;                     // --check only
    std::filesystem::path CsvFile;            // --grade only
    unsigned Jobs = 0;                        // --grade only; 0: one a processor
};

// What --check and --grade start from: their arguments, and the exercise with the tests of the
// secret file after its own.
struct ExerciseCall {
    ExerciseArguments Arguments;
    Exercise Task;
};

// Carries out the call from argv[2] on, for argv[1] "--check" or "--grade", with command, and
// returns its exit code; a bad call or a damaged exercise or secret file is refused before,
// saying why on err.
int RunExerciseCall(int argc, char** argv, std::ostream& err,
                    const std::function<int(const ExerciseCall&)>& command);
