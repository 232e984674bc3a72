/*
 * Tests three functions. CompareOutput finds the first difference between expected and actual
 * output under the Exact, Lines or Tokens comparison, DifferenceText words that difference, and
 * LinesOfDifference places it on a line of each side. The first test reads its cases from a text
 * file, one per line. Each line has four fields split by " | ": the comparison, the expected
 * output, the actual output, and the difference's text or "-" when there is none.
 */
#include "exercise/OutputComparison.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// A field of comparisons.txt with its escapes put back.
std::string Unescaped(std::string_view field) {
    // Only \n, \r and \t are known. Any other letter after a backslash makes at throw, and a
    // backslash at the very end stays as it is.
    static const std::map<char, char> Escapes = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        const bool escape = field[i] == '\\' && i + 1 < field.size();
        text += escape ? Escapes.at(field[++i]) : field[i];
    }
    return text;
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    // Each " | " ends a field, so a field cannot hold that sequence itself.
    for (size_t bar = line.find(" | "); bar != std::string_view::npos; bar = line.find(" | ")) {
        fields.push_back(Unescaped(line.substr(0, bar)));
        line.remove_prefix(bar + 3);
    }
    fields.push_back(Unescaped(line));
    return fields;
}

TEST(OutputComparison, FindsTheFirstDifference) {
    const std::map<std::string, Comparison> comparisons = {
        {"exact", Comparison::Exact}, {"lines", Comparison::Lines}, {"tokens", Comparison::Tokens}};
    std::ifstream cases(TRELINDO_COMPARISONS);
    int count = 0;
    for (std::string line; std::getline(cases, line);) {
        if (line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> c = Fields(line);
        ASSERT_EQ(c.size(), 4U) << line;
        const auto difference = CompareOutput(c[1], c[2], comparisons.at(c[0]));
        EXPECT_EQ(difference ? DifferenceText(*difference) : "-", c[3]) << line;
        ++count;
    }
    // Exactly 13 cases are required, so a shortened or missing file fails.
    EXPECT_EQ(count, 13);
}

// The window marks these lines; under tokens each side has the differing word on its own line.
TEST(OutputComparison, PlacesTheDifferenceOnLines) {
    struct Case {
        Comparison compare;
        const char* expected;
        const char* actual;
        int64_t expectedLine, actualLine;
    };
    const Case cases[] = {
        {Comparison::Lines, "a\nb\nc\n", "a\nb\nx\n", 2, 2},
        {Comparison::Lines, "a\n", "a\nextra\n", 1, 1},
        {Comparison::Tokens, "1 2\n3 4\n", "1 2 3 5\n", 1, 0},
        {Comparison::Tokens, "1\n\n  2\n", "1\n", 2, 1},
        {Comparison::Tokens, "1 2", "1 2 3", 1, 0},
    };
    for (const Case& c : cases) {
        const auto difference = CompareOutput(c.expected, c.actual, c.compare);
        ASSERT_TRUE(difference) << c.expected;
        const DifferenceLines lines = LinesOfDifference(*difference, c.expected, c.actual);
        EXPECT_EQ(lines.Expected, c.expectedLine) << c.expected << " / " << c.actual;
        EXPECT_EQ(lines.Actual, c.actualLine) << c.expected << " / " << c.actual;
    }
}

} // namespace
