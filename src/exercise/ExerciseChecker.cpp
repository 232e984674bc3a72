/*
 * Runs a flowchart against an exercise's tests and grades each run. CheckTest feeds the test's
 * input through string streams, runs the chart with the exercise's options, a step limit and an
 * output cap, and then Judge turns how the run ended into one failure reason or none.
 * CheckFlowchart calls CheckTest for each test in order and lets a callback stop early.
 * CheckResult's sums total the tests that ran.
 */
#include "exercise/ExerciseChecker.h"

#include "core/Options.h"
#include "exercise/OutputComparison.h"
#include "interp/RunController.h"
#include "interp/StreamRunHost.h"

#include <new>
#include <sstream>

namespace {

// Output this far beyond the expected one fails the test at once: an endless loop that writes
// would otherwise fill the memory before it reached its step limit.
constexpr size_t OutputMargin = size_t{1} << 20;

// The dialog's line breaks of a run error as spaces, so that it reads as one line.
std::string OneLine(std::string text) {
    // Trailing newlines are dropped first, so a message that ends in a break gets no trailing
    // space.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return text;
}

void Fail(TestResult& result, FailReason reason, std::string message) {
    result.Reason = reason;
    result.Message = std::move(message);
}

void Judge(TestResult& result, const Exercise& exercise, const ExerciseTest& test,
           const StreamRunHost& host, const RunController& controller, int64_t limit,
           const std::string& errors) {
    // The causes are checked in this order and only the first is reported, so a run that ran out
    // of input or steps is never compared for output as well.
    if (host.InputEnded) {
        Fail(result, FailReason::Input,
             "zabrakło danych wejściowych: program czyta więcej, niż "
             "daje test");
    } else if (controller.LineLimitReached()) {
        Fail(result, FailReason::Steps,
             "przekroczono limit " + std::to_string(limit) + " wykonanych instrukcji");
    } else if (host.OutputOverflowed) {
        Fail(result, FailReason::Output, "program wypisał znacznie więcej, niż oczekiwano");
    } else if (host.ErrorShown) {
        Fail(result, FailReason::Error, "błąd wykonania: " + OneLine(errors));
    } else if (const auto difference =
                   CompareOutput(test.Output, result.Actual, exercise.Compare)) {
        // Reached only when none of the causes above holds; a matching output leaves Reason at
        // None, which CheckTest reads as a pass.
        Fail(result, FailReason::Output, "zły wynik: " + DifferenceText(*difference));
    }
}

} // namespace

size_t CheckResult::PassedCount() const {
    size_t passed = 0;
    for (const TestResult& test : Tests) {
        passed += test.Passed ? 1 : 0;
    }
    return passed;
}

double CheckResult::Points() const {
    double points = 0;
    for (const TestResult& test : Tests) {
        points += test.Points;
    }
    return points;
}

double CheckResult::MaxPoints() const {
    double points = 0;
    for (const TestResult& test : Tests) {
        points += test.MaxPoints;
    }
    return points;
}

TestResult CheckTest(const Flowchart& chart, const Exercise& exercise, const ExerciseTest& test) {
    TestResult result;
    result.Name = test.Name;
    result.Hidden = test.Hidden;
    result.MaxPoints = test.Points;
    result.Expected = test.Output;
    Options options;
    options.HighlightBlocks = false;
    options.DynamicArrays = exercise.DynamicArrays;
    options.InitialValue = exercise.InitialValue;
    const int64_t limit = exercise.StepLimit(test);
    std::istringstream in(test.Input);
    std::ostringstream out;
    std::ostringstream errors;
    StreamRunHost host(in, out, errors);
    // For example, an expected output of 100 bytes allows 200 bytes plus OutputMargin (1 MiB)
    // before the cap is reached.
    host.SetOutputLimit(test.Output.size() * 2 + OutputMargin);
    try {
        RunController controller(chart, options, host, host);
        // Both limits are set before StartRun, which carries out the whole run; the steps, block
        // counts and output are read once it returns.
        controller.SetHistoryBudget(0);
        controller.SetLineLimit(limit);
        controller.StartRun();
        result.Steps = controller.ExecutedLines();
        result.BlockCounts = controller.BlockCounts();
        result.Actual = std::move(out).str();
        Judge(result, exercise, test, host, controller, limit, errors.str());
    } catch (const std::bad_alloc&) {
        // Arrays are bounded, so only a machine already short of memory gets here.
        Fail(result, FailReason::Error, "błąd wykonania: zabrakło pamięci");
    }
    // Passing follows from Reason alone, so a run caught by bad_alloc above also fails with no
    // points; the hint is copied only for failures.
    result.Passed = result.Reason == FailReason::None;
    result.Points = result.Passed ? test.Points : 0;
    if (!result.Passed) {
        result.Hint = test.Hint;
    }
    return result;
}

CheckResult CheckFlowchart(const Flowchart& chart, const Exercise& exercise,
                           const TestChecked& checked) {
    CheckResult result;
    for (const ExerciseTest& test : exercise.Tests) {
        result.Tests.push_back(CheckTest(chart, exercise, test));
        // A false returned after the last test does not set Cancelled, because no test was
        // skipped; without a callback, every test is checked.
        if (checked && !checked(result.Tests.back()) &&
            result.Tests.size() < exercise.Tests.size()) {
            result.Cancelled = true;
            break;
        }
    }
    return result;
}
