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

// The arguments from argv[2] on, for argv[1] "--check" or "--grade"; nothing after saying what
// is wrong.
std::optional<ExerciseArguments> ParseExerciseArguments(int argc, char** argv, std::ostream& err);

// The exercise with the tests of the secret file after its own; nothing after saying why not.
std::optional<Exercise> LoadExercise(const ExerciseArguments& arguments, std::ostream& err);
