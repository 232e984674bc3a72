#pragma once

#include "core/Flowchart.h"
#include "exercise/Exercise.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Why a test failed; ResultTexts.cpp names each in this order.
enum class FailReason {
    None,
    Output, // the run reached Koniec, but printed something else (or far too much)
    Error,  // a run error ended the run
    Steps,  // the test's step limit ended the run
    Input,  // a `read` wanted more lines than the test gives
};

// What one test of a check found.
struct TestResult {
    std::string Name;
    bool Hidden = false;
    bool Passed = false;
    double Points = 0; // earned: the test's points when it passed
    double MaxPoints = 0;
    FailReason Reason = FailReason::None;
    std::string Message; // what went wrong, for the student; empty when passed
    std::string Hint;    // the test's hint, kept once it failed
    int64_t Steps = 0;   // executed lines
    std::string Expected;
    std::string Actual;
    // How often the run reached each block (index = block number), to show where it went.
    std::vector<int64_t> BlockCounts;
};

// A flowchart's results against every test of an exercise.
struct CheckResult {
    std::vector<TestResult> Tests;
    bool Cancelled = false; // stopped before the last test

    size_t PassedCount() const;
    double Points() const;
    double MaxPoints() const;
    bool AllPassed() const { return !Cancelled && PassedCount() == Tests.size(); }
};

// Runs the flowchart on one test as `trelindo --run` would, with the exercise's options and the
// test's step limit, and holds its output against the expected one. The flowchart is only read,
// and nothing is shared between two calls, so several threads may check at once.
TestResult CheckTest(const Flowchart& chart, const Exercise& exercise, const ExerciseTest& test);

// Called after each test with its result; false checks no more tests.
using TestChecked = std::function<bool(const TestResult&)>;

// Every test of the exercise in order.
CheckResult CheckFlowchart(const Flowchart& chart, const Exercise& exercise,
                           const TestChecked& checked = {});
