/*
 * Compares a run's output with the expected output and words the first difference for the student.
 * CompareOutput splits both texts into lines, or into words under Comparison::Tokens, and
 * FirstDifference walks the two lists side by side. LinesOfDifference and DifferenceText then take
 * the OutputDifference it returns, with the same texts, to find the lines involved and to describe
 * the difference.
 */
#include "exercise/OutputComparison.h"

#include <algorithm>
#include <vector>

namespace {

// A line feed is a blank too, once it only ends a line.
constexpr std::string_view Whitespace = " \t\r\v\f\n";

// The lines of text, each with its line feed when exact, else without it and without blanks at
// its end, and then without the empty lines at the end.
std::vector<std::string_view> Lines(std::string_view text, bool exact) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        // A line keeps its line feed, and the last line may have none, so in exact mode "a" and
        // "a\n" differ.
        const size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        std::string_view line = text.substr(0, length);
        text.remove_prefix(length);
        if (!exact) {
            // Trims trailing blanks and the feed. A line of blanks only becomes empty, because
            // npos + 1 wraps to 0.
            line = line.substr(0, line.find_last_not_of(Whitespace) + 1);
        }
        lines.push_back(line);
    }
    // For example, "a \n\n" gives ["a"] here but ["a \n", "\n"] when exact.
    while (!exact && !lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = text.find_first_not_of(Whitespace); at != std::string_view::npos;) {
        const size_t end = text.find_first_of(Whitespace, at);
        words.push_back(text.substr(at, end - at));
        at = end == std::string_view::npos ? end : text.find_first_not_of(Whitespace, end);
    }
    return words;
}

// The line that holds the number-th word (from 1); past the last word, the line after the text.
int64_t LineOfWord(std::string_view text, int64_t number) {
    int64_t line = 0;
    int64_t word = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = Whitespace.find(c) != std::string_view::npos;
        // A word starts at a non-blank that follows a blank or opens the text, and counting only
        // those starts finds the number-th word.
        if (!blank && !inWord && ++word == number) {
            return line;
        }
        inWord = !blank;
        line += c == '\n' ? 1 : 0;
    }
    return line + (text.empty() || text.back() == '\n' ? 0 : 1);
}

std::optional<OutputDifference> FirstDifference(const std::vector<std::string_view>& expected,
                                                const std::vector<std::string_view>& actual,
                                                bool word) {
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const bool haveExpected = i < expected.size();
        const bool haveActual = i < actual.size();
        if (haveExpected && haveActual && expected[i] == actual[i]) {
            continue;
        }
        // Numbered from 1. A side that has run out keeps no text, and because i stays below the
        // longer count at least one side is set.
        OutputDifference difference{word, static_cast<int64_t>(i + 1), {}, {}};
        if (haveExpected) {
            difference.Expected = std::string(expected[i]);
        }
        if (haveActual) {
            difference.Actual = std::string(actual[i]);
        }
        return difference;
    }
    return std::nullopt;
}

// A line as the student reads it; its line feed, which cannot be seen, is said in words when
// it is all that differs.
std::string Shown(std::string line, bool feedDiffers) {
    const bool feed = line.ends_with('\n');
    if (feed) {
        line.pop_back();
    }
    // Only the side that ends with a feed is marked, and only when the other side does not end
    // with one.
    return "„" + line + "”" + (feed && feedDiffers ? " (z końcem wiersza)" : "");
}

} // namespace

std::optional<OutputDifference> CompareOutput(std::string_view expected, std::string_view actual,
                                              Comparison comparison) {
    if (comparison == Comparison::Tokens) {
        return FirstDifference(Words(expected), Words(actual), true);
    }
    const bool exact = comparison == Comparison::Exact;
    return FirstDifference(Lines(expected, exact), Lines(actual, exact), false);
}

DifferenceLines LinesOfDifference(const OutputDifference& difference, std::string_view expected,
                                  std::string_view actual) {
    if (!difference.Word) {
        // A line difference's number already is its line, shifted to count from 0.
        return {difference.Number - 1, difference.Number - 1};
    }
    return {LineOfWord(expected, difference.Number), LineOfWord(actual, difference.Number)};
}

std::string DifferenceText(const OutputDifference& difference) {
    const char* unit = difference.Word ? "słowo " : "wiersz ";
    std::string text = unit + std::to_string(difference.Number) + ": ";
    if (!difference.Expected) {
        return text + (difference.Word ? "nadmiarowe słowo " : "nadmiarowy wiersz ") +
               Shown(*difference.Actual, false);
    }
    if (!difference.Actual) {
        return text + "oczekiwano " + Shown(*difference.Expected, false) + ", brak " +
               (difference.Word ? "słowa" : "wiersza");
    }
    const std::string& expected = *difference.Expected;
    const std::string& actual = *difference.Actual;
    const bool feedDiffers = expected.ends_with('\n') != actual.ends_with('\n');
    return text + "oczekiwano " + Shown(expected, feedDiffers) + ", jest " +
           Shown(actual, feedDiffers);
}
