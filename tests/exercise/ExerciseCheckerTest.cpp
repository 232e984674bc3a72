/*
 * Checks CheckTest and CheckFlowchart. CheckTest runs one flowchart against one ExerciseTest of an
 * Exercise and returns a TestResult; CheckFlowchart does so for every test in order and gathers
 * the results in a CheckResult. Named and OneTest build the exercises, and OneTest gives a single
 * test called "dodawanie" with a step limit of 1000 unless told otherwise. The cases cover a pass
 * with its points, steps and block counts, and the exercise options reaching the run. They also
 * cover each kind of failure with its message and hint, the cap on output, and a callback that
 * ends CheckFlowchart early by returning false.
 */
#include "exercise/ExerciseChecker.h"

#include "InterpTestSupport.h"

#include <gtest/gtest.h>

namespace {

ExerciseTest Named(std::string name, std::string input, std::string output) {
    ExerciseTest test;
    test.Name = std::move(name);
    test.Input = std::move(input);
    test.Output = std::move(output);
    return test;
}

// The default limit of 1000 is the one the failing cases below name in their messages.
Exercise OneTest(std::string input, std::string output, int64_t maxSteps = 1000) {
    Exercise exercise;
    exercise.MaxSteps = maxSteps;
    exercise.Tests.push_back(Named("dodawanie", std::move(input), std::move(output)));
    return exercise;
}

TEST(ExerciseChecker, APassedTestEarnsItsPointsAndTellsWhereTheRunWent) {
    // Input 2, 3, 4 reads n = 2 and then adds 3 and 4, giving s=7.
    Exercise exercise = OneTest("2\n3\n4\n", "s=7\n");
    exercise.Tests[0].Points = 3;
    const TestResult result = CheckTest(ParseChart(SumOfInputs), exercise, exercise.Tests[0]);
    EXPECT_TRUE(result.Passed);
    EXPECT_EQ(result.Reason, FailReason::None);
    EXPECT_EQ(result.Message, "");
    EXPECT_EQ(result.Points, 3);
    EXPECT_EQ(result.Actual, "s=7\n");
    EXPECT_EQ(result.Steps, 13);
    EXPECT_EQ(result.BlockCounts, (std::vector<int64_t>{0, 1, 1, 1, 3, 2, 2, 1, 1}));
}

TEST(ExerciseChecker, TheExerciseOptionsReachTheRun) {
    // No input is read. The expected output shows dim filling its three elements with the initial
    // value 5, and the write to t[5] growing the array, with 0 in the slot between.
    Exercise exercise = OneTest("", "t=(5,5,5,0,7)\n");
    exercise.InitialValue = 5;
    exercise.DynamicArrays = true;
    const Flowchart chart = ParseChart(R"(
        1 start  -> 2
        2 process dim t[3]|t[5]=7 -> 3
        3 io write t -> 4
        4 end)");
    const TestResult growing = CheckTest(chart, exercise, exercise.Tests[0]);
    EXPECT_TRUE(growing.Passed) << growing.Message;
    // Without dynamic arrays, the same write past the declared size is a run-time error, not a
    // wrong output.
    exercise.DynamicArrays = false;
    EXPECT_EQ(CheckTest(chart, exercise, exercise.Tests[0]).Reason, FailReason::Error);
}

// One failing run: the chart's text, its input, and the reason and exact message the result must
// carry.
struct FailingCase {
    const char* Chart;
    const char* Input;
    FailReason Reason;
    const char* Message;
};

class FailingTest : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FailingTest, SaysWhy) {
    const FailingCase& c = GetParam();
    Exercise exercise = OneTest(c.Input, "s=7\n");
    // The hint must come back unchanged in a failed result, and a failure must earn 0 points.
    exercise.Tests[0].Hint = "Policz jeszcze raz.";
    const TestResult result = CheckTest(ParseChart(c.Chart), exercise, exercise.Tests[0]);
    EXPECT_FALSE(result.Passed);
    EXPECT_EQ(result.Points, 0);
    EXPECT_EQ(result.Reason, c.Reason);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.Hint, "Policz jeszcze raz.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingTest,
    ::testing::Values(
        FailingCase{SumOfInputs, "2\n3\n5\n", FailReason::Output,
                    "zły wynik: wiersz 1: oczekiwano „s=7”, jest „s=8”"},
        FailingCase{SumOfInputs, "3\n3\n4\n", FailReason::Input,
                    "zabrakło danych wejściowych: program czyta więcej, niż daje test"},
        // A loop that never ends costs the test its step limit.
        FailingCase{R"(
            1 start  -> 2
            2 process x=x+1 -> 2
            3 end)",
                    "", FailReason::Steps, "przekroczono limit 1000 wykonanych instrukcji"},
        FailingCase{R"(
            1 start  -> 2
            2 process s=1/0 -> 3
            3 end)",
                    "", FailReason::Error, "błąd wykonania: Dzielenie przez zero."},
        // Blocks without instructions count too, or a file linking a node to itself would hang.
        FailingCase{R"(
            1 start  -> 2
            2 node  -> 2
            3 end)",
                    "", FailReason::Steps, "przekroczono limit 1000 wykonanych instrukcji"}));

// An endless loop that writes is stopped by its output long before its step limit.
TEST(ExerciseChecker, FarTooMuchOutputFailsTheTest) {
    // A step limit of 100000000 leaves the output cap as the only thing that can stop the endless
    // write.
    const Exercise exercise = OneTest("", "s=7\n", 100000000);
    const TestResult result = CheckTest(ParseChart(R"(
        1 start  -> 2
        2 io write s -> 2
        3 end)"),
                                        exercise, exercise.Tests[0]);
    EXPECT_EQ(result.Reason, FailReason::Output);
    EXPECT_EQ(result.Message, "program wypisał znacznie więcej, niż oczekiwano");
    // Under a million steps and at most 2^21 bytes kept: the run is cut well before its step limit
    // and the actual output stays bounded.
    EXPECT_LT(result.Steps, 1000000);
    EXPECT_LE(result.Actual.size(), size_t{1} << 21);
}

TEST(ExerciseChecker, EveryTestInOrderUntilTheCallerHasHadEnough) {
    // The second test expects s=7 from 1 and 8, so it fails. Each test is worth the default 1
    // point, so the total is 2 of 3.
    Exercise exercise = OneTest("1\n7\n", "s=7\n");
    exercise.Tests.push_back(Named("drugi", "1\n8\n", "s=7\n"));
    exercise.Tests.push_back(Named("trzeci", "0\n", "s=0\n"));
    const Flowchart chart = ParseChart(SumOfInputs);
    const CheckResult all = CheckFlowchart(chart, exercise);
    ASSERT_EQ(all.Tests.size(), 3U);
    EXPECT_EQ(all.Tests[1].Name, "drugi");
    EXPECT_EQ(all.PassedCount(), 2U);
    EXPECT_EQ(all.Points(), 2);
    EXPECT_EQ(all.MaxPoints(), 3);
    EXPECT_FALSE(all.AllPassed());
    EXPECT_FALSE(all.Cancelled);

    std::vector<std::string> seen;
    // The callback sees each result as it is made. Returning false after the first stops the run,
    // which leaves one result and sets Cancelled.
    const CheckResult first = CheckFlowchart(chart, exercise, [&seen](const TestResult& test) {
        seen.push_back(test.Name);
        return false;
    });
    EXPECT_EQ(seen, std::vector<std::string>{"dodawanie"});
    EXPECT_EQ(first.Tests.size(), 1U);
    EXPECT_TRUE(first.Cancelled);
    EXPECT_FALSE(first.AllPassed());
}

} // namespace
