#pragma once

#include "exercise/CheckReport.h"
#include "exercise/Exercise.h"

#include <filesystem>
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

// The call from argv[2] on, for argv[1] "--check" or "--grade". Nothing after saying what is
// wrong on err, with the exit code in exitCode: a bad call, or a damaged exercise or secret file.
std::optional<ExerciseCall> PrepareExerciseCall(int argc, char** argv, std::ostream& err,
                                                int& exitCode);
