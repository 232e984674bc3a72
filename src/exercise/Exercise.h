#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// How a run's standard output is held against the expected one.
enum class Comparison {
    Exact,  // byte for byte
    Lines,  // line by line, without blanks at the ends of lines and empty lines at the end
    Tokens, // as words between whitespace
};

// One input for the student's flowchart and what it must print for it.
struct ExerciseTest {
    std::string Name;
    std::string Input;  // the lines `read` gets, as --run takes them on standard input
    std::string Output; // what --run prints on standard output
    bool Hidden = false;
    double Points = 1;
    std::string Hint;     // shown after the test failed
    int64_t MaxSteps = 0; // 0: the exercise's limit
};

// A task for students with the tests that check a solution.
struct Exercise {
    std::string Title;
    std::string Statement;
    std::filesystem::path Starter; // the flowchart students begin with; empty for none
    bool DynamicArrays = true;
    int32_t InitialValue = 0;
    int64_t MaxSteps = 1000000;
    Comparison Compare = Comparison::Lines;
    std::vector<ExerciseTest> Tests;

    int64_t StepLimit(const ExerciseTest& test) const {
        return test.MaxSteps > 0 ? test.MaxSteps : MaxSteps;
    }
};
