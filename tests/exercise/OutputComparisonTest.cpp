#include "exercise/OutputComparison.h"

#include <gtest/gtest.h>

namespace {

struct ComparisonCase {
    const char* Expected;
    const char* Actual;
    Comparison Mode;
    const char* Difference; // nullptr: the output passes
};

class OutputComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(OutputComparison, FindsTheFirstDifference) {
    const ComparisonCase& c = GetParam();
    const auto difference = CompareOutput(c.Expected, c.Actual, c.Mode);
    if (c.Difference == nullptr) {
        EXPECT_FALSE(difference) << DifferenceText(*difference);
    } else {
        ASSERT_TRUE(difference);
        EXPECT_EQ(DifferenceText(*difference), c.Difference);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputComparison,
    ::testing::Values(
        ComparisonCase{"max=9\n", "max=9\n", Comparison::Exact, nullptr},
        ComparisonCase{"max=9\n", "max=9", Comparison::Exact,
                       "wiersz 1: oczekiwano „max=9” (z końcem wiersza), jest „max=9”"},
        ComparisonCase{"a=1\n", "a=1 \n", Comparison::Exact,
                       "wiersz 1: oczekiwano „a=1”, jest „a=1 ”"},
        ComparisonCase{"a=1\nb=2\n", "a=1\nb=3\n", Comparison::Lines,
                       "wiersz 2: oczekiwano „b=2”, jest „b=3”"},
        // Blanks at the ends of lines, a carriage return and empty lines at the end pass.
        ComparisonCase{"a=1\nb=2\n", "a=1  \r\nb=2\t\n\n\n", Comparison::Lines, nullptr},
        ComparisonCase{"a=1\nb=2", "a=1\n", Comparison::Lines,
                       "wiersz 2: oczekiwano „b=2”, brak wiersza"},
        ComparisonCase{"a=1\n", "a=1\nn=0\n", Comparison::Lines,
                       "wiersz 2: nadmiarowy wiersz „n=0”"},
        // An empty line inside the output counts.
        ComparisonCase{"a=1\nb=2\n", "a=1\n\nb=2\n", Comparison::Lines,
                       "wiersz 2: oczekiwano „b=2”, jest „”"},
        // Blanks at the start of a line count.
        ComparisonCase{"a=1\n", " a=1\n", Comparison::Lines,
                       "wiersz 1: oczekiwano „a=1”, jest „ a=1”"},
        ComparisonCase{"n=3\nn=2\n", "  n=3   n=2", Comparison::Tokens, nullptr},
        ComparisonCase{"n=3 n=2", "n=3\nn=1\n", Comparison::Tokens,
                       "słowo 2: oczekiwano „n=2”, jest „n=1”"},
        ComparisonCase{"", "n=0\n", Comparison::Tokens, "słowo 1: nadmiarowe słowo „n=0”"},
        ComparisonCase{"", "\n \n", Comparison::Tokens, nullptr}));

} // namespace
