/*
 * Checks how a label's text splits into display lines and how its measured size follows from them.
 */
#include "FakeTextMetrics.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// "\r", "\r\n" and "\n" each end a line, a trailing break adds no empty line, "&&" shows as one
// "&", and a lone "&" is dropped.
TEST(DisplayLines, BreaksLinesAndHidesAccessKeyMarks) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\rbc", {"a", "bc"}},
        {"a\r\nbc", {"a", "bc"}},
        {"a\nbc", {"a", "bc"}},
        {"a\r", {"a"}},
        {"a\r\rb", {"a", "", "b"}},
        {"x&&y", {"x&y"}},
        {"&Tak", {"Tak"}},
        {"a&", {"a"}},
        {"&&&x\r&&", {"&x", "&"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayLines(c.text), c.lines) << c.text;
    }
}

TEST(MeasureMultiLine, WidestLineBySumOfLineHeights) {
    FakeTextMetrics metrics;
    // Each line counts 16 high: two lines give 32, while "a&&b\r" is the single line "a&b".
    EXPECT_EQ(MeasureMultiLine(metrics, "ab\rcde"), (Size{21, 32}));
    EXPECT_EQ(MeasureMultiLine(metrics, "a&&b\r"), (Size{21, 16}));
    EXPECT_EQ(MeasureMultiLine(metrics, ""), (Size{0, 0}));
}

} // namespace
